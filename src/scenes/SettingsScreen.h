// The settings screen, opened from the main menu's Settings button: music and effects volume,
// UI scale, fullscreen and reduced motion, one row each, and a back button. Also applies the
// stored settings to the freshly built scene.
#pragma once

namespace fs {

class GameObject;
class MainMenu;

// The screen goes on the menu's canvas, over the menu; the button into the menu.
void BuildSettingsScreen(GameObject& canvas, GameObject& menu, MainMenu& mainMenu);
// Once the whole scene is built: every canvas takes the stored UI scale, the mixer the volumes.
void ApplyStoredSettings();

} // namespace fs
