#include "kitchen/Food.h"

#include "adventure/Adventure.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/Relaxed.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pan.h"
#include "kitchen/Pantry.h"
#include "kitchen/Trash.h"
#include "localization/LanguageManager.h"
#include "orders/Plate.h"
#include "play/PlayGate.h"

#include <algorithm>

namespace fs {

Event<Food*> Food::OnStateChange;

void Food::Start() {
    for (const Ref<SpriteRenderer>* s : {&pantrySprite, &throwSprite, &rawSprite, &cookedSprite,
                                         &burntSprite, &plateOverlaySprite, &sauceSprite})
        if (*s) sprites.push_back(*s);
    // Removed first, so that a food is never subscribed twice.
    const auto selected = Delegate<Food*>::Bind<&Food::FoodSelected>(this);
    const auto quit = Delegate<bool>::Bind<&Food::QuitToMenu>(this);
    Game::foodSelectEvent.Remove(selected);
    Game::foodSelectEvent.Add(selected);
    Game::quitToMenuEvent.Remove(quit);
    Game::quitToMenuEvent.Add(quit);
    animator = gameObject().GetComponent<Animator>();
    startPosition = transform().position();
    boxCollider = gameObject().GetComponentInChildren<BoxCollider2D>(true);
    SetState(FoodState::PANTRY);
}

void Food::OnDestroy() {
    Game::foodSelectEvent.Remove(Delegate<Food*>::Bind<&Food::FoodSelected>(this));
    Game::quitToMenuEvent.Remove(Delegate<bool>::Bind<&Food::QuitToMenu>(this));
}

void Food::Show(const Ref<SpriteRenderer>& sprite, bool on) {
    if (SpriteRenderer* s = sprite.get()) s->gameObject().SetActive(on);
}

void Food::SetColliderEnabled(bool on) {
    if (BoxCollider2D* c = boxCollider.get()) c->enabled = on;
}

void Food::SetState(FoodState newState) {
    state = newState;
    switch (newState) {
    case FoodState::PANTRY:
        startPosition = transform().position();
        SetColliderEnabled(true);
        Show(pantrySprite, true);
        Show(throwSprite, false);
        Show(rawSprite, false);
        Show(cookedSprite, false);
        Show(burntSprite, false);
        Show(plateOverlaySprite, false);
        Show(sauceSprite, false);
        break;
    case FoodState::THROW_TO_PAN:
        SetColliderEnabled(false);
        Show(pantrySprite, false);
        Show(throwSprite, true);
        Show(rawSprite, false);
        Show(cookedSprite, false);
        Show(burntSprite, false);
        Show(plateOverlaySprite, false);
        Show(sauceSprite, false);
        ChangeToFlyingSortingLayer();
        break;
    case FoodState::COOKING:
        // Taken before the pan seats the food: the point the last flight step reached.
        ExitFromFlyingSortingLayer();
        startPosition = transform().position();
        SetColliderEnabled(true);
        Show(pantrySprite, false);
        Show(throwSprite, false);
        Show(rawSprite, true);
        Show(cookedSprite, true);
        Show(burntSprite, false);
        Show(plateOverlaySprite, false);
        Show(sauceSprite, false);
        cookCurrTimer = 0;
        UpdateCooking(0);
        if (Pan* p = pan.get()) p->FoodDropped(this);
        break;
    case FoodState::COOKED_READY:
        SetColliderEnabled(true);
        Show(pantrySprite, false);
        Show(throwSprite, false);
        Show(rawSprite, false);
        Show(cookedSprite, true);
        Show(burntSprite, true);
        Show(plateOverlaySprite, false);
        Show(sauceSprite, false);
        burnCurrTimer = 0;
        UpdateCooking(0);
        break;
    case FoodState::BURNT:
        SetColliderEnabled(true);
        Show(pantrySprite, false);
        Show(throwSprite, false);
        Show(rawSprite, false);
        Show(cookedSprite, false);
        Show(burntSprite, true);
        Show(plateOverlaySprite, false);
        Show(sauceSprite, false);
        // Held while it burns (even mid-drag), its label says so over its home, where a
        // refused drop puts it back, as that of one taken up burnt does.
        if (Game::GetSelectedFood().get() == this)
            Pantry::SetSelectedFoodText(startPosition, LanguageManager::ShownOrThrow("food_burnt"));
        break;
    case FoodState::THROW_TO_PLATE:
        SetColliderEnabled(false);
        ChangeToFlyingSortingLayer();
        break;
    case FoodState::PLATE:
        ExitFromFlyingSortingLayer();
        Log::Trace("State plate");
        SetColliderEnabled(false);
        Show(pantrySprite, false);
        Show(throwSprite, false);
        if (!needsFrying) Show(rawSprite, true);
        Show(plateOverlaySprite, true);
        Show(sauceSprite, true);
        break;
    case FoodState::THROW_TO_BIN:
        break;
    }
    OnStateChange.Raise(this);
}

void Food::Update() {
    if (PlayGate::Paused()) return;
    const float dt = Time::deltaTime();
    switch (state) {
    case FoodState::THROW_TO_PAN:
        throwCurrTimer += dt;
        if (throwCurrTimer >= throwDuration) {
            throwCurrTimer = throwDuration;
            SetState(FoodState::COOKING);
        }
        UpdateFlying();
        break;
    case FoodState::COOKING:
    case FoodState::COOKED_READY:
        UpdateCooking(dt);
        break;
    case FoodState::THROW_TO_PLATE:
        throwCurrTimer += dt;
        if (!plate) {
            gameObject().world().Destroy(gameObject());
            return;
        }
        if (throwCurrTimer >= throwDuration) {
            throwCurrTimer = throwDuration;
            plate->AddFood(this);
            SetState(FoodState::PLATE);
        }
        // The plate may have moved along the rail since the throw.
        if (Plate* p = plate.get())
            if (GameObject* holder = p->foodHolder.get())
                throwEndPos = holder->transform.position();
        UpdateFlying();
        break;
    case FoodState::THROW_TO_BIN:
        throwCurrTimer += dt;
        if (throwCurrTimer >= throwDuration) {
            throwCurrTimer = throwDuration;
            gameObject().world().Destroy(gameObject()); // at the end of the frame
        }
        UpdateFlying();
        break;
    case FoodState::PANTRY:
    case FoodState::BURNT:
    case FoodState::PLATE:
        break;
    }
}

void Food::UpdateCooking(float dt) {
    Pan* p = pan.get();
    const float r = p ? Pan::SpeedOf(p->speedIndex) : 1.0f;
    if (state == FoodState::COOKING) {
        cookCurrTimer += r * dt;
        if (cookCurrTimer >= cookTime) {
            cookCurrTimer = cookTime;
            SetState(FoodState::COOKED_READY);
        }
        const float f = cookCurrTimer / cookTime;
        cookingColor1.a = f;
        if (SpriteRenderer* s = cookedSprite.get()) s->color = cookingColor1;
        if (Pan* q = pan.get()) q->SetProgress(0.5f * f);
    }
    if (state == FoodState::COOKED_READY) {
        if (Adventure::isEnabled || !Relaxed::IsEnabled)
            burnCurrTimer += r * dt;
        else
            burnCurrTimer += 0.5f * dt; // relaxed: half speed whatever the pan
        if (burnCurrTimer >= cookTime) {
            burnCurrTimer = cookTime;
            SetState(FoodState::BURNT);
            return;
        }
        const float g = burnCurrTimer / cookTime;
        cookingColor1.a = g;
        if (SpriteRenderer* s = burntSprite.get()) s->color = cookingColor1;
        if (Pan* q = pan.get()) q->SetProgress(0.5f + 0.5f * g);
    }
}

void Food::ComputeFlight(Vector3 target) {
    const Vector3 current = transform().position();
    throwStartPos = current;
    throwEndPos = target;
    const float d1 = Vector3::Distance(current, target);
    const float d0 = Vector3::Distance(startPosition, target);
    // Not clamped: a food released farther away than its home flies longer than usual.
    throwCurrTimer = throwDuration * (1.0f - d1 / d0);
}

void Food::UpdateFlying() {
    const float T = throwDuration;
    const float t = throwCurrTimer;
    const float u = t / T;
    transform().SetPosition(throwStartPos + (throwEndPos - throwStartPos) * u);
    float s;
    if (state == FoodState::THROW_TO_BIN) {
        s = 1.0f - 0.7f * u; // shrinks to 30 % of its size as it falls into the bin
    } else {
        const float h = t < T / 2 ? t : T - t;
        s = 1.0f + (maxThrowScale - 1.0f) * h / (T / 2);
    }
    transform().localScale = {s, s, 1};
    transform().localRotation = 360.0f * u;
}

void Food::SetSpritesLayer(const std::string& layer) {
    for (const auto& s : sprites)
        if (SpriteRenderer* r = s.get()) r->sortingLayerName = layer;
}

void Food::ChangeToFlyingSortingLayer() {
    SetSpritesLayer("FlyingFoods");
}

void Food::ExitFromFlyingSortingLayer() {
    SetSpritesLayer("Foods");
}

void Food::ComputeFoodSatisfaction() {
    if (state == FoodState::COOKED_READY)
        satisfaction = 0.5f + 0.5f * burnCurrTimer / cookTime;
    else if (state == FoodState::COOKING)
        satisfaction = 0.5f * cookCurrTimer / cookTime;
}

void Food::SetFoodGenerator(FoodGenerator* gen) {
    foodGenerator = gen;
}

void Food::QuitToMenu(bool) {
    // Shelf foods stay for the next game; nothing may touch this food after the call.
    if (state != FoodState::PANTRY) gameObject().world().Destroy(gameObject());
}

void Food::FoodSelected(Food* selectedFood) {
    if (selectedFood == this) {
        const std::string text = state == FoodState::BURNT
                                     ? LanguageManager::ShownOrThrow("food_burnt")
                                     : Game::GetFoodName(id);
        Pantry::SetSelectedFoodText(transform().position(), text);
    }
    if (state == FoodState::PANTRY)
        if (Animator* a = animator.get(); a && a->isActiveAndEnabled())
            a->SetBool("selected", selectedFood == this);
}

void Food::DisableDirectSelection() {
    SetColliderEnabled(false);
}

void Food::ThrowToPan(Pan* selectedPan) {
    // Only a shelf food goes into a pan. A food in flight to a plate, or a burnt one on its
    // way to the bin, has no pan either: taking it would make a second shelf food on a spot
    // that already has one, or start a burnt food cooking again.
    if (!selectedPan || !needsFrying || pan || state != FoodState::PANTRY) return;
    if (!selectedPan->IsEmpty()) {
        Log::Write("Frying pan is not empty!");
        Pantry::ReportRefusal(this, RefusalReason::PAN_TAKEN);
        return;
    }
    DisableDirectSelection();
    Pantry::DetachFoodFromShelf(this);
    if (FoodGenerator* gen = foodGenerator.get()) gen->CreateNewFood(true);
    pan = selectedPan;
    selectedPan->LinkFood(this);
    const GameObject* target = selectedPan->foodPosition.get();
    ComputeFlight(target ? target->transform.position() : selectedPan->transform().position());
    SetState(FoodState::THROW_TO_PAN);
}

bool Food::ThrowToPlate(Plate* selectedPlate) {
    if (!selectedPlate) return false;
    // The log keeps the rules' own order; the player is told the most telling reason: a
    // plate that does not want this food at all says so before "fry it first".
    const bool wanted = selectedPlate->HasRequiredFood(id);
    auto refuse = [&](const char* line, RefusalReason reason) {
        Log::Write(line);
        const bool burnt = reason == RefusalReason::BURNT;
        Pantry::ReportRefusal(this, wanted || burnt ? reason : RefusalReason::NOT_REQUIRED);
        return false;
    };
    if (state == FoodState::BURNT) return refuse("THIS FOOD IS BURNT", RefusalReason::BURNT);
    // Below 80 % cooked (2 × 0.4 of cookTime, in double as the rule is written) it is too
    // raw for a plate; from there on its satisfaction is 0.4 or more.
    if (state == FoodState::COOKING &&
        2.0 * static_cast<double>(cookTime) * 0.4 > static_cast<double>(cookCurrTimer))
        return refuse("THIS FOOD IS NOT YET READY", RefusalReason::NOT_YET_READY);
    if (state == FoodState::PANTRY && needsFrying)
        return refuse("THIS FOOD NEEDS FRYING", RefusalReason::NEEDS_FRYING);
    if (!wanted)
        return refuse("THIS FOOD IS NOT REQUIRED ON THIS PLATE", RefusalReason::NOT_REQUIRED);
    ComputeFoodSatisfaction();
    DisableDirectSelection();
    Game::FoodSelected(nullptr);
    if (Pan* p = pan.get()) p->RemoveFood();
    pan = nullptr;
    // Only a throw that takes the food off its shelf earns a replacement: a food re-thrown
    // in flight from one plate to another was replaced already.
    const bool leavesShelf = state == FoodState::PANTRY;
    if (!needsFrying) SetState(FoodState::PLATE); // it flies with its plate look
    Pantry::DetachFoodFromShelf(this);
    if (!needsFrying && leavesShelf)
        if (FoodGenerator* gen = foodGenerator.get()) gen->CreateNewFood(true);
    plate = selectedPlate;
    const GameObject* holder = selectedPlate->foodHolder.get();
    ComputeFlight(holder ? holder->transform.position() : selectedPlate->transform().position());
    selectedPlate->PushIncoming(this);
    SetState(FoodState::THROW_TO_PLATE);
    return true;
}

void Food::ThrowToTrashBin(GameObject* trashTr) {
    Pan* p = pan.get();
    if (!p || !trashTr) return;
    p->RemoveFood();
    pan = nullptr;
    DisableDirectSelection();
    // It stays a child of the pan's food position during this flight.
    ComputeFlight(trashTr->transform.position());
    SetState(FoodState::THROW_TO_BIN);
}

bool Food::TouchBlocked() {
    return !PlayGate::PlayerMayTouchKitchen();
}

// An adventure cooker starts without pans: a drop on a bare burner is no throw at all, but
// the player meant one and is told what is missing.
void Food::ReportEmptyBurner(Vector3 point) {
    const GasCooker* cooker = GasCooker::instance.get();
    if (!cooker || !cooker->EmptySlotAt(point.xy())) return;
    Pantry::ReportRefusal(this,
                          needsFrying ? RefusalReason::NO_PAN : RefusalReason::NO_FRYING_NEEDED);
}

void Food::GoBackHome() {
    transform().SetPosition(startPosition);
}

void Food::OnPointerDown() {
    if (TouchBlocked()) return;
    SetColliderEnabled(false); // so that the release sees what lies under the food
    if (state != FoodState::PLATE) Game::FoodSelected(this);
}

void Food::OnPointerDrag() {
    if (TouchBlocked() || state == FoodState::PLATE) return;
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::GetTouch(0);
    if (!dragging) {
        // A finger that moved less than 0.075 inch (about 2 mm) is a tap, not a drag.
        if (touch.deltaPosition.Length() < 0.075f * Screen::dpi()) return;
        dragging = true;
    }
    const Vector3 p = Screen::ScreenToWorld(touch.position);
    // Only the depth is kept: asked alone, it costs no walk of the parents' maps.
    transform().SetPosition({p.x, p.y, transform().worldZ()});
}

void Food::OnPointerUp() {
    if (PlayGate::Scripted()) return;
    dragging = false;
    if (state == FoodState::PLATE) {
        Log::Write("Mouse up plate");
        return;
    }
    // The mouse is the first touch too; a finger is read from its touch.
    Vector2 px = Input::mousePosition();
    if (Input::touchCount() > 0 && Input::GetTouch(0).fingerId >= 0)
        px = Input::GetTouch(0).position;
    const Vector3 point = Screen::ScreenToWorld(px);
    // The press switched the food's collider off, but a state entered during the drag (ready,
    // burnt) switches it on again under the finger: the food never answers for itself.
    BoxCollider2D* hit =
        Physics2D::OverlapPoint(gameObject().world(), point.xy(), boxCollider.get());
    if (!hit) {
        ReportEmptyBurner(point);
        GoBackHome();
        SetColliderEnabled(true);
        return;
    }
    GameObject& target = hit->gameObject();
    Log::Trace("collider=" + target.name);
    if (Pan* p = target.GetComponent<Pan>()) {
        if (pan && pan.get() != p) GoBackHome();
        if (!p->CheckIfFoodCanBeThrown()) GoBackHome();
    } else if (Plate* pl = target.GetComponent<Plate>()) {
        if (!pl->CheckIfFoodCanBeThrown()) GoBackHome();
    } else if (Trash* t = target.GetComponent<Trash>()) {
        if (!t->CheckIfFoodCanBeThrownToTrash()) GoBackHome();
    } else {
        // A food cooking in a pan covers most of it: a drop there has met a taken pan.
        if (const Food* other = target.GetComponent<Food>(); other && other->pan)
            Pantry::ReportRefusal(this, RefusalReason::PAN_TAKEN);
        else
            ReportEmptyBurner(point);
        GoBackHome();
    }
    // Also after a throw: a food thrown by dragging can be pressed again in flight.
    SetColliderEnabled(true);
}

} // namespace fs
