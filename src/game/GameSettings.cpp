/*
 * Turns stored integers into bounded settings, and those into mixer gains and a canvas scale. The
 * step functions only return a new value; storing and applying it is left to the caller. The
 * look-related queries compare scales through Canvas::ScaleFor, since different percentages can
 * come out equally large on a given screen.
 */
#include "game/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fs {

namespace {
int Volume(KeyValueStore& store, const char* key) {
    // A missing key gives 100; a stored 250 also gives 100, and -5 gives 0.
    return std::clamp(store.GetInt(key, 100), 0, 100);
}

float Gain(int volume) {
    return static_cast<float>(volume) / 100.0f;
}
} // namespace

GameSettings GameSettings::Load(KeyValueStore& store) {
    GameSettings s;
    s.musicVolume = Volume(store, kMusicVolume);
    s.effectsVolume = Volume(store, kEffectsVolume);
    s.fullscreen = store.GetInt(kFullscreen, 0) != 0;
    s.uiScale = NearestUiScale(store.GetInt(kUiScale, 100));
    s.reducedMotion = store.GetInt(kReducedMotion, 0) != 0;
    return s;
}

int GameSettings::StepVolume(int volume, int direction) {
    const int step = direction > 0 ? kVolumeStep : direction < 0 ? -kVolumeStep : 0;
    // Back onto the grid first, so a stored 95 steps to 100 or 90, not 105 or 85.
    const int onGrid = (std::clamp(volume, 0, 100) + kVolumeStep / 2) / kVolumeStep * kVolumeStep;
    // Direction 0 only snaps to the grid: 43 gives (43 + 5) / 10 * 10 = 40.
    return std::clamp(onGrid + step, 0, 100);
}

int GameSettings::NearestUiScale(int percent) {
    // Only a strictly nearer scale replaces best, so on a tie 95 stays at 100, while 85 gives 80,
    // met before 90.
    int best = 100;
    for (int s : kUiScales)
        if (std::abs(s - percent) < std::abs(best - percent)) best = s;
    return best;
}

int GameSettings::StepUiScale(int percent, int direction) {
    // The search cannot miss, as NearestUiScale returns a member of the list; at either end the
    // step stays put.
    const auto* at = std::find(kUiScales.begin(), kUiScales.end(), NearestUiScale(percent));
    if (direction > 0 && at + 1 != kUiScales.end()) ++at;
    if (direction < 0 && at != kUiScales.begin()) --at;
    return *at;
}

namespace {
// Less than this apart, two scales look the same.
constexpr float kSameLook = 0.005f;

float ScaleAt(const Canvas& canvas, Vector2 screen, int percent) {
    return canvas.ScaleFor(screen, static_cast<float>(percent) / 100.0f);
}
} // namespace

std::vector<int> GameSettings::OfferedUiScales(const Canvas& canvas, Vector2 screen) {
    std::vector<int> offered;
    float last = 0;
    for (int s : kUiScales) {
        const float k = ScaleAt(canvas, screen, s);
        // Compared with the last scale kept, not the last one tried, so small differences cannot
        // add up unseen.
        if (!offered.empty() && std::fabs(k - last) <= kSameLook * last) continue;
        offered.push_back(s);
        last = k;
    }
    return offered;
}

int GameSettings::ShownUiScale(int percent, const std::vector<int>& offered, const Canvas& canvas,
                               Vector2 screen) {
    const float k = ScaleAt(canvas, screen, NearestUiScale(percent));
    // The last match wins, which relies on offered being smallest first. If 150 looks like 125
    // here, and 125 is the largest offered, 125 is shown.
    int shown = offered.empty() ? 100 : offered.front();
    for (int s : offered)
        if (ScaleAt(canvas, screen, s) <= k * (1 + kSameLook)) shown = s;
    return shown;
}

int GameSettings::UiScaleLook(int percent, const Canvas& canvas, Vector2 screen) {
    const float designed = ScaleAt(canvas, screen, 100);
    // Guards the division below.
    if (designed <= 0) return percent;
    // With 1.2 as designed and 1.296 for percent, this gives 108.
    return static_cast<int>(std::lround(100.0f * ScaleAt(canvas, screen, percent) / designed));
}

void GameSettings::ApplyVolumes(AudioMixer& mixer) const {
    mixer.SetGroupVolume("Music", Gain(musicVolume));
    mixer.SetGroupVolume("Effects", Gain(effectsVolume));
    mixer.SetGroupVolume("Voices", Gain(effectsVolume));
}

void GameSettings::ApplyUiScale(Canvas& canvas) const {
    canvas.userScale = static_cast<float>(uiScale) / 100.0f;
}

} // namespace fs
