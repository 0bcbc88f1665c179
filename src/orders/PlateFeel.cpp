/*
 * Animates the plate's picture without touching the plate's own position or state. Update keeps
 * the clocks and works out the tilt from how fast the plate slides, and OnDraw turns these into
 * rotation, scale and the ring shown on completion. Both wait for Start, which records the
 * position that the first speed is measured from.
 */
#include "orders/PlateFeel.h"

#include "engine/World.h"
#include "game/ReducedMotion.h"
#include "orders/Plate.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kRingSeconds = 0.6f;
} // namespace

void PlateFeel::Start() {
    lastX_ = transform().position().x;
    lastLocal_ = transform().localPosition;
    started_ = true;
    // Looked up once: the plate and its feel are made and go together.
    plate_ = gameObject().GetComponent<Plate>();
    if (SpriteRenderer* r = doneRing.get()) r->gameObject().SetActive(false);
}

void PlateFeel::Update() {
    if (!image || !started_) return;
    const float dt = gameObject().world().deltaTime();
    if (age_ < kArrivalSeconds) age_ += dt;

    const Plate* plate = plate_.get();
    // A negative doneTime_ means not completed yet; setting it to 0 starts the ring's clock once.
    if (plate && !plate->destroying() && plate->IsCompleted() && doneTime_ < 0) doneTime_ = 0;
    if (doneTime_ >= 0) {
        // Rising away: upright from here on, whatever the plate does.
        doneTime_ += dt;
        tilt_ += (0.0f - tilt_) * std::min(1.0f, 10.0f * dt);
        if (std::fabs(tilt_) < 0.01f) tilt_ = 0;
        return;
    }

    // Tips against its slide, like a plate pushed along a rail, and rights itself.
    const Vector3 local = transform().localPosition;
    float x = lastX_;
    // The world position is read only after a local move; otherwise x stays lastX_ and the speed
    // is 0.
    if (!(local == lastLocal_)) {
        x = transform().position().x;
        lastLocal_ = local;
    }
    const float speed = dt > 0 ? (x - lastX_) / dt : 0;
    lastX_ = x;
    if (speed == 0 && tilt_ == 0) return; // still and upright, calm or not
    const float goal = ReducedMotion::On() ? 0.0f : std::clamp(-speed * 0.9f, -kMaxTilt, kMaxTilt);
    // Closes part of the gap each frame, a fifth at a dt of 0.02; the cap at 1 stops a long frame
    // from overshooting the goal.
    tilt_ += (goal - tilt_) * std::min(1.0f, 10.0f * dt);
    if (std::fabs(tilt_) < 0.01f) tilt_ = 0;
}

void PlateFeel::OnDraw() {
    GameObject* img = image.get();
    if (!img || !started_) return;
    const bool calm = ReducedMotion::On();
    float scale = 1.0f;
    if (!calm && age_ < kArrivalSeconds) {
        const float u = age_ / kArrivalSeconds;
        // Grows from kArrivalFrom to exactly 1, with a bump that is zero at both ends; the next
        // line cuts it off at kArrivalPeak.
        scale = kArrivalFrom + (1.0f - kArrivalFrom) * u +
                (kArrivalPeak - 1.0f) * 2.0f * std::sin(kPi * u) * (1.0f - u) * 2.0f;
        scale = std::min(scale, kArrivalPeak);
    }
    if (doneTime_ >= 0) {
        const float u = std::min(1.0f, doneTime_ / kRingSeconds);
        // The factor 3 brings the plate to full size in the first third, 0.2 of the ring's 0.6
        // seconds.
        scale = calm ? kRiseScale : 1.0f + (kRiseScale - 1.0f) * std::min(1.0f, 3 * u);
        if (SpriteRenderer* r = doneRing.get()) {
            r->gameObject().SetActive(u < 1.0f);
            const float k = calm ? 1.0f : 0.7f + (kRingScale - 0.7f) * u;
            r->gameObject().transform.localScale = {k, k, 1};
            r->color.a = 1.0f - u * u;
        }
    }
    img->transform.localRotation = tilt_;
    img->transform.localScale = {scale, scale, 1};
}

} // namespace fs
