// How an order plate moves to the eye, apart from its place on the rail: it pops onto the
// rail when it arrives, tips a little into its slide from slot to slot and settles, and
// swells with a ring of light when its order is complete and it rises away. Only the
// plate's picture moves; its place, collider and foods are the plate's own business.
// The ticks follow the plate (its age, its slide, its completion); the picture is posed
// only before a frame is drawn.
//
//   auto& feel = plateObj.AddComponent<PlateFeel>();
//   feel.image = imageObj;  feel.doneRing = ringRenderer;
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"

namespace fs {

class Plate;

class PlateFeel : public Behaviour {
public:
    static constexpr float kArrivalSeconds = 0.35f;
    static constexpr float kArrivalFrom = 0.6f;  // scale the plate pops in from
    static constexpr float kArrivalPeak = 1.08f; // its overshoot
    static constexpr float kRiseScale = 1.12f;   // the complete plate's swell
    static constexpr float kRingScale = 1.5f;    // the ring's largest scale
    static constexpr float kMaxTilt = 5.0f;      // degrees while sliding

    Ref<GameObject> image;
    Ref<SpriteRenderer> doneRing;

    void Start() override;
    void Update() override;
    void OnDraw() override;

private:
    float age_ = 0; // stops once the arrival is over
    float doneTime_ = -1;
    float tilt_ = 0;
    float lastX_ = 0;
    Vector3 lastLocal_; // where lastX_ was read: the rail keeps still, so same place, same x
    bool started_ = false;
    Ref<Plate> plate_;
};

} // namespace fs
