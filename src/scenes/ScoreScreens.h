// The scene author's part for the high scores: the scores screen with its two lists (opened
// by the main menu's Scores button), the platform leaderboard button (shown only where the
// platform has a social service), the name entry panel's contents and the end panel's
// button that offers it.
//
//   BuildScoreScreens(menu, endPanel, enterNamePanel);   // after the screens exist
#pragma once

namespace fs {

class GameObject;

// menu carries MainMenu with its "Scores" button; endPanel is the end-of-game panel;
// enterNamePanel is the empty modal that becomes the name entry. The scores screen goes on
// the menu's canvas, above everything on it.
void BuildScoreScreens(GameObject& menu, GameObject& endPanel, GameObject& enterNamePanel);

} // namespace fs
