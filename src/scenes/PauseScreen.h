// The scene author's pause screen: the pause button on the in-game interface and the
// modal pause panel with resume and quit, wired to the interface's InGameUI.
//
//   GameObject& inGame = world.CreateObject("InGameUI", &canvas);
//   BuildPauseScreen(inGame);
#pragma once

namespace fs {

class GameObject;

// Puts InGameUI on the in-game interface and builds "PauseButton" on it and the
// "PausePanel" (buttons "Resume" and "QuitToMenu") over it.
void BuildPauseScreen(GameObject& inGameUI);

} // namespace fs
