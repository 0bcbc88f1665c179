/*
 * Builds an order, takes in the foods thrown at it and moves the plate, all steered by
 * requiredFoods: an empty list is what counts as completed. Orders are filled through
 * AddRequiredFood, which keeps the names and the price in step. A press hands the selected food
 * its throw, and AddFood later strikes the landed food off and reports the last one to the plate
 * manager. From then on Update lifts the plate away; until then it slides towards its slot and
 * claims the next free one, so slotIndex has to agree with the manager's slots.
 */
#include "orders/Plate.h"

#include "adventure/Adventure.h"
#include "audio/GameSounds.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/Game.h"
#include "helpchef/CookHelpScreen.h"
#include "kitchen/Food.h"
#include "orders/PlateManager.h"
#include "play/PlayGate.h"

#include <algorithm>

namespace fs {

// Relies on Random::Range leaving out its upper bound: an index of N would read past the table.
template <std::size_t N> FoodID Plate::Draw(const std::array<FoodID, N>& table) {
    return table[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

void Plate::SetPlateManager(PlateManager* manager) {
    plateManager = manager;
}

void Plate::CreateOneFoodTask() {
    AddRequiredFood(Draw(FoodPlate_All));
}

// The tests run upwards, so each branch needs only its upper bound: 72 fails the test for 70,
// passes the one for 75 and gives a FoodPlate_MeatOthers food with tomato. The two sides of every
// pair share no food, so an order never asks for the same one twice.
void Plate::CreateTwoFoodTask(int randVal) {
    FoodID first;
    FoodID second;
    if (randVal < 0) { // the tutorial's fixed order
        first = FoodID::CHEESE;
        second = FoodID::TOMATO;
    } else if (randVal < 70) {
        first = Draw(FoodPlate_PotMush);
        second = Draw(FoodPlate_MeatOthers);
    } else if (randVal < 75) {
        first = Draw(FoodPlate_MeatOthers);
        second = FoodID::TOMATO;
    } else if (randVal < 80) {
        first = Draw(FoodPlate_MeatOthers);
        second = FoodID::CABBAGE;
    } else if (randVal < 85) {
        first = Draw(FoodPlate_MeatOthers);
        second = FoodID::BREAD;
    } else if (randVal < 90) {
        first = Draw(FoodPlate_PotMush);
        second = FoodID::TOMATO;
    } else if (randVal < 95) {
        first = Draw(FoodPlate_PotMush);
        second = FoodID::CABBAGE;
    } else {
        first = Draw(FoodPlate_PotMush);
        second = FoodID::BREAD;
    }
    CreateFullPlate(first, second, FoodID::NONE);
}

void Plate::CreateThreeFoodTask(int randVal) {
    const FoodID a = Draw(FoodPlate_MeatOthers);
    FoodID b = Draw(FoodPlate_MeatOthers);
    // Both draws land on the plate when randVal is below 20, so they must differ. The table needs
    // at least two different foods or this loop would not end.
    while (b == a)
        b = Draw(FoodPlate_MeatOthers);
    FoodID first;
    FoodID third;
    if (randVal < 20) {
        first = Draw(FoodPlate_PotMush);
        third = b;
    } else if (randVal < 40) {
        first = Draw(FoodPlate_PotMush);
        third = FoodID::TOMATO;
    } else if (randVal < 80) {
        first = Draw(FoodPlate_PotMush);
        third = FoodID::CABBAGE;
    } else {
        // The wider vegetable table fits here because bread is not in it; beside a fixed tomato or
        // cabbage it could draw the same food twice.
        first = Draw(FoodPlate_Veg);
        third = FoodID::BREAD;
    }
    CreateFullPlate(first, a, third);
}

void Plate::CreateFullPlate(FoodID food1, FoodID food2, FoodID food3) {
    for (FoodID f : {food1, food2, food3})
        if (f != FoodID::NONE) AddRequiredFood(f);
}

void Plate::AddRequiredFood(FoodID newFood) {
    // A food beyond the limit is dropped silently, leaving names and price as they were.
    if (static_cast<std::int32_t>(requiredFoods.size()) >= maxFoodsNumber) return;
    requiredFoods.push_back(newFood);
    UpdateFoodNamesText();
    ComputePlatePrice();
}

bool Plate::HasRequiredFood(FoodID foodID) const {
    return std::find(requiredFoods.begin(), requiredFoods.end(), foodID) != requiredFoods.end();
}

void Plate::PushIncoming(Food* food) {
    if (std::find(incoming.begin(), incoming.end(), food) == incoming.end())
        incoming.push_back(food);
}

// True when the foods in flight cover all that is missing: 2 needed with 2 incoming gives 0, 3
// with 2 gives 1 and false. The signed casts let the difference go below zero instead of wrapping.
bool Plate::AlmostCompleted() const {
    return static_cast<std::int32_t>(requiredFoods.size()) -
               static_cast<std::int32_t>(incoming.size()) <
           1;
}

void Plate::AddFood(Food* food) {
    if (!food || !HasRequiredFood(food->id)) return;
    // The local position is relative to the parent, so it is zeroed only after the food hangs on
    // the holder.
    if (GameObject* holder = foodHolder.get()) {
        food->gameObject().SetParent(holder, true);
        food->transform().localPosition = {0, 0, 0};
    }
    // Strikes off a single entry, so a kind listed twice would need two foods.
    requiredFoods.erase(std::find(requiredFoods.begin(), requiredFoods.end(), food->id));
    if (auto it = std::find(incoming.begin(), incoming.end(), food); it != incoming.end())
        incoming.erase(it);
    cookTimeSum = cookTimeSum + food->GetFoodSatisfaction();
    cookTimeSumFoodsCount = cookTimeSumFoodsCount + 1;
    UpdateFoodNamesText();
    // Reached with an empty list only once per order, as the check at the top turns away later
    // foods. The score is the mean satisfaction, so 0.5 and 1.0 report 0.75; the count was just
    // raised and cannot be zero.
    if (IsCompleted()) {
        GameSounds::PlayPlateCompletedSound();
        if (PlateManager* pm = plateManager.get())
            pm->NewPlateCompleted(slotIndex, totalPrice,
                                  cookTimeSum / static_cast<float>(cookTimeSumFoodsCount));
    }
}

bool Plate::CheckIfFoodCanBeThrown() {
    if (PlayGate::Paused()) return false;
    if (const PlateManager* pm = plateManager.get(); pm && pm->gameOver()) return false;
    Food* food = Game::GetSelectedFood().get();
    if (!food) return false;
    if (!food->ThrowToPlate(this)) return false;
    // The selection is dropped only after an accepted throw; a refused food stays selected for
    // another plate.
    Game::FoodSelected(nullptr);
    return true;
}

void Plate::ForceRemove() {
    // The slot is given back while slotIndex still names it; DestroyPlate alone does not tell the
    // manager.
    if (PlateManager* pm = plateManager.get()) pm->FreeSlot(slotIndex);
    DestroyPlate();
}

void Plate::DestroyPlate() {
    gameObject().world().Destroy(gameObject()); // with the foods lying on it
}

// Not called when a food lands, so totalPrice stays the price of the whole order although
// requiredFoods shrinks.
void Plate::ComputePlatePrice() {
    std::int32_t sum = 0;
    for (FoodID f : requiredFoods)
        sum += Game::GetFoodPrice(f);
    totalPrice = sum;
    if (TextMesh* t = priceText.get()) t->text = Game::FormatMoney(static_cast<float>(totalPrice));
}

void Plate::UpdateFoodNamesText() {
    std::string text;
    for (FoodID f : requiredFoods) {
        if (!text.empty()) text += "\n";
        text += Game::GetFoodName(f);
    }
    if (TextMesh* t = foodNamesText.get()) t->text = text;
}

void Plate::Awake() {
    if (TextMesh* t = priceText.get()) t->gameObject().SetActive(Adventure::isEnabled);
}

void Plate::Start() {
    plateImage = gameObject().GetComponentInChildren<SpriteRenderer>(true);
}

void Plate::Update() {
    PlateManager* pm = plateManager.get();
    // A plate the rail has cleared is gone for the game even before the frame ends: moving
    // on now would mark a slot of the next game's rail as taken by a plate that no longer
    // exists (a replay clears and starts in the same frame).
    if (PlayGate::Paused() || !pm || gameObject().destroying()) return;
    Vector3 pos = transform().position();
    if (IsCompleted()) {
        pos.y += 2 * plateMoveSpeed;
        transform().SetPosition(pos);
        if (pos.y >= pm->GetPlateVanishPoint().y) DestroyPlate();
        // Leaving here keeps a rising plate from sliding on or claiming another slot.
        return;
    }
    const Vector3 target = pm->GetSlotPosition(slotIndex);
    if (target.x > pos.x) {
        moving = true;
        pos.x += plateMoveSpeed;
        transform().SetPosition(pos);
        // A step can overshoot, so the plate is set exactly on its slot, which also ends the
        // slide.
        if (pos.x >= target.x) {
            moving = false;
            transform().SetPosition(target);
        }
    }
    if (!moving && slotIndex > 0 && pm->IsSlotEmpty(slotIndex - 1)) {
        // The manager is told the old index before it changes here. The plate claims the slot
        // first and slides into it from the next frame.
        pm->ShiftSlotState(slotIndex);
        slotIndex = slotIndex - 1;
    }
}

void Plate::OnPointerDown() {
    // The removal screen pauses the game, so a press there never throws food.
    if (PlayGate::HelperScreenUp() && !IsCompleted() && !AlmostCompleted()) {
        Log::Write("Plate to remove selected");
        CookHelpScreen::SelectPlate(this);
    }
    if (!PlayGate::Paused()) CheckIfFoodCanBeThrown();
}

} // namespace fs
