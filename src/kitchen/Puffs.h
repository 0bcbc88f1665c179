// A small pool of puffs (steam, smoke) that rise, sway and fade over their life, each a
// fixed share of the life behind the one before, so the stream never stops or bunches up.
// Positions come from the time ticked in alone, never from the shared random generator,
// so the same ticks place every puff the same and a replay's game is untouched.
// The ticks only count the time the stream is on; the puffs are shown and placed when a
// frame is drawn. The clock runs on a calm screen too, which shows one still puff instead.
//
//   Puffs steam;  steam.puffs = {...};  steam.rise = 1.2f;
//   steam.Tick(dt, on);     // each tick: whether the stream is on
//   steam.Show(calm);       // before a frame is drawn
#pragma once

#include "engine/Renderers.h"

#include <vector>

namespace fs {

class Puffs {
public:
    enum class Mode { Off, Still, Flowing };

    std::vector<Ref<SpriteRenderer>> puffs; // objects placed from the pool's origin
    float lifetime = 1.2f;                  // seconds a puff takes to rise and fade
    float rise = 1.0f;                      // world units over a life
    float sway = 0.15f;                     // sideways swing, world units
    float spread = 0.5f;                    // width of the row the puffs start from
    float startScale = 0.55f;               // a puff grows to scale 1 as it fades
    float peakAlpha = 0.8f;

    void Tick(float dt, bool on);
    // Shows, hides and places the puffs as the ticks so far leave them: none while the
    // stream is off, one still puff on a calm screen, else the flowing stream.
    void Show(bool calm);
    bool on() const { return on_; }
    // What the last Show put on screen.
    Mode shownMode() const { return shownMode_; }

private:
    void Place(std::size_t i, float u);

    float time_ = 0;
    bool on_ = false;
    Mode shownMode_ = Mode::Off;
    bool shown_ = false; // the active flags match shownMode_
};

} // namespace fs
