// What a food in a pan tells a player who cannot tell its colours apart: shapes over the
// pictures for each stage of cooking. Cooking steams (thin wisps); ready steams and shines
// (a white gleam), and the moment it turns ready a ring and a star flash once; from half
// way to burnt it smokes (round clouds) instead; burnt, it smokes with char marks on it.
// Off the pan (shelf, plate, flights) nothing is drawn over the food. The ticks follow the
// stage and count the cues' time; what that shows is put in place only before a frame is
// drawn (OnDraw), so a headless run pays for none of it. While the food waits on a shelf
// or once it is served, the cues sleep (disabled, nothing shown); the pan a food is thrown
// to wakes them (Wake), before the food can start cooking.
//
//   auto& cues = foodObj.AddComponent<DonenessCues>();  // with its overlay pictures set
//   cues.Stage();  cues.readyCues();                     // what shows, and how often it flashed
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "kitchen/Puffs.h"

namespace fs {

class Food;

enum class Doneness { Raw, Cooking, Ready, Burning, Burnt, Served };

class DonenessCues : public Behaviour {
public:
    // Share of the burning time after which a ready food counts as burning.
    static constexpr float kBurningFrom = 0.5f;
    static constexpr float kReadyFlashSeconds = 0.5f;
    // Largest scale the flash reaches (the ring grows to it; the star pops to 1.2).
    static constexpr float kRingScale = 1.4f;

    Ref<Food> food;
    Ref<SpriteRenderer> sheen;
    Ref<SpriteRenderer> charMarks;
    Ref<SpriteRenderer> readyRing;
    Ref<SpriteRenderer> readyStar;
    Puffs steam;
    Puffs smoke;

    static Doneness Of(const Food& food);
    // The stage last followed: a food thrown from its shelf straight to a plate is never
    // followed, so its cues stay Raw, which shows the same as Served (nothing).
    Doneness Stage() const { return stage_; }
    int readyCues() const { return readyCues_; }
    bool flashing() const { return flashTime_ >= 0; }

    // Follows the food again from the next update on.
    void Wake();

    void Start() override;
    void Update() override;
    void OnDraw() override;

private:
    // One tick of a stage that is not a settled quiet one.
    void Follow(Doneness now);
    // Puts every cue away and stops following the food.
    void Sleep();
    void Flash(bool calm);

    Doneness stage_ = Doneness::Raw;
    bool settled_ = false;  // a quiet stage with everything put away
    float flashTime_ = -1;  // seconds into the ready flash; below 0 while none plays
    float flashShown_ = -1; // the flash's time as the last tick showed it; below 0: none
    float time_ = 0;
    int readyCues_ = 0;
};

} // namespace fs
