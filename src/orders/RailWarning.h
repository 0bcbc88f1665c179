// The warning before an order meets a full rail, which ends the game: for the last seconds
// of the countdown while the rail's entry slot is taken, the next-order counter turns to its
// danger card with a warning triangle, a barrier with words stands across the rail's empty
// entry, both pulse, and a short tick sounds at each whole second. Not by colour alone: the
// triangle, the barrier's stripes and its words say it too. Serving a plate frees the entry
// and lifts the warning at once.
//
//   auto& w = railObj.AddComponent<RailWarning>();    // after the PlateManager: its ticks
//   w.rail = pm;  w.entrySign = barrier;  w.counter = nextOrderGroup;  ...  // come first
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"

#include <string>

namespace fs {

class PlateManager;

class RailWarning : public Behaviour {
public:
    static constexpr float kWarningSeconds = 5.0f; // the countdown's last seconds
    static constexpr float kPulseSeconds = 0.5f;   // one swell and back
    static constexpr float kPulseScale = 0.08f;    // how much the counter and barrier swell

    // Scene settings.
    Ref<PlateManager> rail;
    Ref<GameObject> entrySign; // shown across the rail's empty entry while warning
    Ref<GameObject> counter;   // the next-order counter's group, pulsed
    Ref<SpriteRenderer> counterCard;
    Ref<SpriteRenderer> counterIcon;
    Ref<TextMesh> counterNumber;
    Ref<TextMesh> counterCaption;
    std::string calmCard, dangerCard, calmIcon, dangerIcon;
    Color calmNumber{0, 0, 0, 1};
    Color calmCaption{0, 0, 0, 1};
    Color dangerText{1, 1, 1, 1}; // number and caption on the danger card

    // True while the next order is due within kWarningSeconds and the entry slot is taken.
    bool Warning() const { return warning_; }
    // Seconds the warning has been up (game time: it stands still while the game is paused).
    float WarningClock() const { return clock_; }

    void Update() override;
    void OnDraw() override;
    void OnDisable() override;

private:
    bool Due() const;
    void Look(bool danger, float swell);
    bool warning_ = false;
    float clock_ = 0;
    float lastTimer_ = 0;
};

} // namespace fs
