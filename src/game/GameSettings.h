// The player's settings as the store keeps them: music and effects volume, fullscreen, the
// UI scale and reduced motion. Load reads and bounds them (a value edited by hand or from an
// older build is brought into range, never trusted); the Apply calls put them to work.
//
//   GameSettings s = GameSettings::Load(store);
//   s.musicVolume = GameSettings::StepVolume(s.musicVolume, +1);
//   store.SetInt(GameSettings::kMusicVolume, s.musicVolume);  s.ApplyVolumes(AudioMixer::Get());
//
// Volumes scale the mixer's groups; the sound switch mutes the master group over them, so
// either can be changed without losing the other.
#pragma once

#include "engine/Audio.h"
#include "engine/Store.h"
#include "engine/UI.h"

#include <array>
#include <vector>

namespace fs {

struct GameSettings {
    static constexpr const char* kMusicVolume = "musicVolume";
    static constexpr const char* kEffectsVolume = "effectsVolume";
    static constexpr const char* kFullscreen = "fullscreen";
    static constexpr const char* kUiScale = "uiScale";
    static constexpr const char* kReducedMotion = "reducedMotion";
    static constexpr int kVolumeStep = 10;
    static constexpr std::array<int, 5> kUiScales{80, 90, 100, 125, 150};

    int musicVolume = 100;   // 0..100
    int effectsVolume = 100; // 0..100, the spoken orders with the effects
    bool fullscreen = false;
    int uiScale = 100; // percent, one of kUiScales
    bool reducedMotion = false;

    static GameSettings Load(KeyValueStore& store);

    // One step up (direction > 0) or down, kept in range.
    static int StepVolume(int volume, int direction);
    static int StepUiScale(int percent, int direction);
    // The nearest scale on offer.
    static int NearestUiScale(int percent);
    // The scales worth offering on this canvas at this window size, smallest first: a scale
    // that looks as the one below it (the canvas can grow no further there) is left out.
    static std::vector<int> OfferedUiScales(const Canvas& canvas, Vector2 screenSize);
    // Among those, the one that looks as percent does (a larger one kept from a larger window
    // reads as the largest that still makes a difference here).
    static int ShownUiScale(int percent, const std::vector<int>& offered, const Canvas& canvas,
                            Vector2 screenSize);
    // How large a scale looks here, in percent of the designed size: what the setting shows,
    // as the largest screens must still fit the window (125 % may look as 108 %).
    static int UiScaleLook(int percent, const Canvas& canvas, Vector2 screenSize);

    void ApplyVolumes(AudioMixer& mixer) const;
    void ApplyUiScale(Canvas& canvas) const;
};

} // namespace fs
