/*
 * Turns one look at the kitchen into at most one gesture. Next builds a Plan that pairs every
 * frying need with at most one food already in a pan, then tries its helpers in a fixed order and
 * returns the first gesture one of them offers, so that order is the priority. Nothing is kept
 * between calls: the plan is rebuilt from each view, and the effect of a gesture is seen only
 * through a later look. The helpers index panNeed by position in k.pans, so a plan must be used
 * only with the view it was made from.
 */
#include "autoplay/AutoplayCook.h"

#include "engine/World.h"
#include "kitchen/Pan.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
// A food may leave its pan for a plate from 80 % of its cooking on (0.4 on the bar); a
// little margin covers the bar's step between the look and the release.
constexpr float kEarlyServe = 0.42f;
// Past this the burnt look is well on its way: serve before anything else.
constexpr float kAboutToBurn = 0.8f;
// How many of the most urgent needs may be reordered to use the drawer already open.
constexpr std::size_t kDrawerLookAhead = 3;
// A serve from a pan, from the look to the release, at the hands' slowest.
constexpr float kServeGestureTicks = 45;

// A food still flying to its pan counts, or a second one of its kind would be started for the same
// need. Burnt food does not count, so its need becomes uncovered again and gets a fresh food.
bool InPan(FoodState s) {
    return s == FoodState::THROW_TO_PAN || s == FoodState::COOKING || s == FoodState::COOKED_READY;
}

// Depth is left out, so foods and pans compare by their place on the screen plane alone.
float Distance2D(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

// Needs follow the order of k.plates, so plates at the front claim pan food first, and each claim
// takes the food furthest along. With one kind wanted by two plates and cooking at 0.30 and 0.45,
// the front plate gets the 0.45 pan and the next one the 0.30 pan.
AutoplayCook::Plan AutoplayCook::MakePlan(const KitchenView& k) {
    Plan plan;
    plan.panNeed.assign(k.pans.size(), -1);
    for (std::size_t p = 0; p < k.plates.size(); ++p)
        for (FoodID kind : k.plates[p].missing)
            plan.needs.push_back({p, kind});
    int uncovered = 0;
    for (std::size_t i = 0; i < plan.needs.size(); ++i) {
        Need& need = plan.needs[i];
        // Such a need keeps pan at -1 too, so code looking for uncovered frying needs must test
        // needsFrying as well as pan.
        if (!k.Know(need.kind).needsFrying) continue;
        int best = -1;
        for (std::size_t j = 0; j < k.pans.size(); ++j) {
            const PanView& pan = k.pans[j];
            // A pan already claimed is passed over, which keeps each food promised to a single
            // need.
            if (!pan.food || pan.kind != need.kind || !InPan(pan.state) || plan.panNeed[j] >= 0)
                continue;
            if (best < 0 || pan.progress > k.pans[static_cast<std::size_t>(best)].progress)
                best = static_cast<int>(j);
        }
        if (best >= 0) {
            need.pan = best;
            plan.panNeed[static_cast<std::size_t>(best)] = static_cast<int>(i);
        } else {
            ++uncovered;
        }
    }
    int freePans = 0;
    for (const PanView& pan : k.pans)
        if (pan.free()) ++freePans;
    // Two uncovered needs with one free pan count as pressed, and so do three plates even when
    // pans are idle. Next uses the flag only to allow serving before the food is ready.
    plan.pressed = uncovered > freePans || k.plates.size() >= 3;
    return plan;
}

bool AutoplayCook::Servable(const PanView& pan, bool early) {
    if (pan.state == FoodState::COOKED_READY) return true;
    // Early serving is for food still cooking and past the early mark; flying and burnt food never
    // passes.
    if (!early || pan.state != FoodState::COOKING || pan.progress < kEarlyServe) return false;
    // A food that turns ready in the hand can be pressed again, so the release finds the
    // food itself under the finger and it jumps back: wait for ready instead.
    const float perTick = 0.5f * Pan::SpeedOf(pan.speedIndex) / std::max(pan.cookTime, 0.1f) *
                          static_cast<float>(World::kTickSeconds);
    // The bar reaches ready at 0.5, so the rest of the way must take longer than the whole
    // gesture. At 0.42 there is 0.08 left, which passes only if the bar moves less than about
    // 0.0018 a tick; faster pans wait for ready. The floor of 0.1 on the cooking time above keeps
    // the division from blowing up.
    return (0.5f - pan.progress) > perTick * kServeGestureTicks;
}

Gesture AutoplayCook::ToPlate(const PanView& pan, const PlateView& plate) {
    return Gesture::Drag(PointerTarget::At(pan.foodPosition),
                         PointerTarget::Follow(plate.object, plate.position), "serve from pan");
}

// Of the pans that pass, the one furthest along goes first, as it is nearest to burning. Food
// without a claim in panNeed is left where it is; MakeRoom deals with it.
std::optional<Gesture> AutoplayCook::Serve(const KitchenView& k, const Plan& plan,
                                           float minProgress, bool early) {
    int best = -1;
    for (std::size_t j = 0; j < k.pans.size(); ++j) {
        const PanView& pan = k.pans[j];
        if (plan.panNeed[j] < 0 || !Servable(pan, early) || pan.progress < minProgress) continue;
        if (best < 0 || pan.progress > k.pans[static_cast<std::size_t>(best)].progress)
            best = static_cast<int>(j);
    }
    if (best < 0) return std::nullopt;
    const Need& need =
        plan.needs[static_cast<std::size_t>(plan.panNeed[static_cast<std::size_t>(best)])];
    return ToPlate(k.pans[static_cast<std::size_t>(best)], k.plates[need.plate]);
}

// The first burnt food in pan order goes. Without a bin it stays in its pan and the later steps
// work around it.
std::optional<Gesture> AutoplayCook::BinBurnt(const KitchenView& k) {
    if (!k.hasBin) return std::nullopt;
    for (const PanView& pan : k.pans)
        if (pan.food && pan.state == FoodState::BURNT)
            return Gesture::Drag(PointerTarget::At(pan.foodPosition),
                                 PointerTarget::At(k.binPosition), "burnt food to the bin");
    return std::nullopt;
}

// The shelf lists only what the open drawer shows, so null means "not in reach now". The pointer
// leads into k.shelf and lives no longer than the view.
const ShelfFoodView* AutoplayCook::OnShelf(const KitchenView& k, FoodID kind) {
    for (const ShelfFoodView& f : k.shelf)
        if (f.kind == kind) return &f;
    return nullptr;
}

// Gives nothing when the kind's drawer is not known, is out of range or is already open, so an
// open drawer is never tapped again.
std::optional<Gesture> AutoplayCook::OpenDrawerFor(const KitchenView& k, FoodID kind) {
    const int d = k.Know(kind).drawer;
    if (d < 0 || static_cast<std::size_t>(d) >= k.drawers.size() ||
        k.drawers[static_cast<std::size_t>(d)].open)
        return std::nullopt;
    return Gesture::Tap(PointerTarget::At(k.drawers[static_cast<std::size_t>(d)].position),
                        "open drawer");
}

std::optional<Gesture> AutoplayCook::StartFrying(const KitchenView& k, const Plan& plan) {
    bool anyFree = false;
    for (const PanView& pan : k.pans)
        anyFree = anyFree || pan.free();
    if (!anyFree) return std::nullopt;
    const int open = k.openDrawer();
    const Need* pick = nullptr;
    std::size_t seen = 0;
    // Only the first three uncovered frying needs are weighed. If the first wants drawer 1, the
    // second drawer 2 and drawer 2 is open, the second is fried first and saves a tap; a match in
    // fourth place is ignored and the first need's drawer is opened instead.
    for (const Need& need : plan.needs) {
        if (need.pan >= 0 || !k.Know(need.kind).needsFrying) continue;
        if (!pick) pick = &need;
        if (k.Know(need.kind).drawer == open) {
            pick = &need;
            break;
        }
        if (++seen >= kDrawerLookAhead) break;
    }
    if (!pick) return std::nullopt;
    if (k.Know(pick->kind).drawer != open) return OpenDrawerFor(k, pick->kind);
    const ShelfFoodView* food = OnShelf(k, pick->kind);
    if (!food) return std::nullopt; // the shelf refills in a moment
    // The free pan nearest to the food keeps the drag short. The check at the top has shown that
    // one is free, so target is set when the gesture is built.
    const PanView* target = nullptr;
    for (const PanView& pan : k.pans)
        if (pan.free() && (!target || Distance2D(pan.position, food->position) <
                                          Distance2D(target->position, food->position)))
            target = &pan;
    return Gesture::Drag(PointerTarget::At(food->position), PointerTarget::At(target->position),
                         "shelf to pan");
}

// Any need the open drawer can meet right now goes before an earlier one that would cost a drawer
// change. Only if there is none is the drawer of the first such need opened; if that one is open
// but empty, the result is nothing and Next goes on.
std::optional<Gesture> AutoplayCook::ServeFromShelf(const KitchenView& k, const Plan& plan) {
    const int open = k.openDrawer();
    const Need* first = nullptr;
    for (const Need& need : plan.needs) {
        if (k.Know(need.kind).needsFrying) continue;
        if (k.Know(need.kind).drawer == open)
            if (const ShelfFoodView* food = OnShelf(k, need.kind)) {
                const PlateView& plate = k.plates[need.plate];
                return Gesture::Drag(PointerTarget::At(food->position),
                                     PointerTarget::Follow(plate.object, plate.position),
                                     "shelf to plate");
            }
        if (!first) first = &need;
    }
    return first ? OpenDrawerFor(k, first->kind) : std::nullopt;
}

// Acts only when a frying need has no food in a pan and no pan is free; otherwise unwanted food
// may stay, since an order to come could still claim it.
std::optional<Gesture> AutoplayCook::MakeRoom(const KitchenView& k, const Plan& plan) {
    bool waiting = false;
    for (const Need& need : plan.needs)
        waiting = waiting || (need.pan < 0 && k.Know(need.kind).needsFrying);
    if (!waiting || !k.hasBin) return std::nullopt;
    for (const PanView& pan : k.pans)
        if (pan.free()) return std::nullopt;
    // Food that no order wants any more only blocks a pan.
    for (std::size_t j = 0; j < k.pans.size(); ++j) {
        const PanView& pan = k.pans[j];
        if (plan.panNeed[j] < 0 && pan.food &&
            (pan.state == FoodState::COOKING || pan.state == FoodState::COOKED_READY))
            return Gesture::Drag(PointerTarget::At(pan.foodPosition),
                                 PointerTarget::At(k.binPosition), "unwanted food to the bin");
    }
    return std::nullopt;
}

// The order matters: food close to burning is saved first, burnt food is cleared so its pan can be
// used, and free pans are filled before ready food is served, because ready food can wait a little
// and an idle pan gains nothing.
std::optional<Gesture> AutoplayCook::Next(const KitchenView& k) const {
    if (k.paused) return std::nullopt;
    const Plan plan = MakePlan(k);
    if (auto g = Serve(k, plan, kAboutToBurn, true)) return g;
    if (auto g = BinBurnt(k)) return g;
    if (auto g = StartFrying(k, plan)) return g;
    if (auto g = Serve(k, plan, 0, plan.pressed)) return g;
    if (auto g = ServeFromShelf(k, plan)) return g;
    if (auto g = MakeRoom(k, plan)) return g;
    // Nothing to do now: have the drawer ready for the next pan that frees up.
    bool anyPan = false;
    for (const PanView& pan : k.pans)
        anyPan = anyPan || pan.exists;
    if (!anyPan) return std::nullopt;
    // The first uncovered need in rail order decides the drawer; later ones are not tried, even if
    // its drawer is already open.
    for (const Need& need : plan.needs)
        if (need.pan < 0 && k.Know(need.kind).needsFrying) return OpenDrawerFor(k, need.kind);
    return std::nullopt;
}

} // namespace fs
