// One customer order on the rail. It asks for one to three foods drawn from the order
// tables, shows their names (and in adventure games the price), takes the foods it still
// needs as they land, and when the last one lands reports its price and plate score to
// the plate manager, rises off the rail and is removed. It moves one slot at a time
// towards the front whenever the slot ahead is free.
//
//   plate.CreateTwoFoodTask(randVal);     // the plate manager fills a new order
//   if (plate.HasRequiredFood(FoodID::TOMATO)) ...
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "game/FoodID.h"
#include "orders/FoodList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fs {

class Food;
class PlateManager;

class Plate : public Behaviour {
public:
    static constexpr std::array<FoodID, 14> FoodPlate_All{
        FoodID::TOMATO,      FoodID::POTATO,       FoodID::MUSHROOM, FoodID::CABBAGE,
        FoodID::CHICKEN_LEG, FoodID::CHICKEN_WING, FoodID::PORK,     FoodID::BEEF,
        FoodID::SAUSAGES,    FoodID::MEATBALLS,    FoodID::EGG,      FoodID::CHEESE,
        FoodID::SHRIMP,      FoodID::FISH};
    static constexpr std::array<FoodID, 2> FoodPlate_PotMush{FoodID::POTATO, FoodID::MUSHROOM};
    static constexpr std::array<FoodID, 10> FoodPlate_MeatOthers{
        FoodID::CHICKEN_LEG, FoodID::CHICKEN_WING, FoodID::PORK,   FoodID::BEEF,   FoodID::SAUSAGES,
        FoodID::MEATBALLS,   FoodID::EGG,          FoodID::CHEESE, FoodID::SHRIMP, FoodID::FISH};
    static constexpr std::array<FoodID, 4> FoodPlate_Veg{FoodID::TOMATO, FoodID::POTATO,
                                                         FoodID::MUSHROOM, FoodID::CABBAGE};

    Ref<PlateManager> plateManager;
    FoodList requiredFoods; // still missing, in order of drawing; may outlive the plate
    std::int32_t maxFoodsNumber = 3;
    float plateMoveSpeed = 0.1f; // world units per frame
    Ref<TextMesh> foodNamesText;
    Ref<TextMesh> priceText;
    std::int32_t totalPrice = 0;
    std::int32_t slotIndex = 0;
    bool moving = false;
    float cookTimeSum = 0; // sum of the satisfaction of the foods received
    std::int32_t cookTimeSumFoodsCount = 0;
    Ref<SpriteRenderer> plateImage;
    Ref<GameObject> foodHolder;
    std::vector<Ref<Food>> incoming; // thrown at this plate and still in flight

    void SetPlateManager(PlateManager* manager);
    void SetSlot(std::int32_t slot) { slotIndex = slot; }
    void CreateOneFoodTask();
    void CreateTwoFoodTask(int randVal);
    void CreateThreeFoodTask(int randVal);
    void CreateFullPlate(FoodID food1, FoodID food2, FoodID food3);
    void AddRequiredFood(FoodID newFood);
    const std::vector<FoodID>& GetRequiredFoods() const { return requiredFoods.foods(); }
    bool HasRequiredFood(FoodID foodID) const;
    bool NeedsFood(FoodID foodID) const { return HasRequiredFood(foodID); }
    void PushIncoming(Food* food);
    void AddFood(Food* food);
    bool IsCompleted() const { return requiredFoods.empty(); }
    bool AlmostCompleted() const;
    bool CheckIfFoodCanBeThrown();
    void ForceRemove();
    void DestroyPlate();
    void ComputePlatePrice();
    void UpdateFoodNamesText();

    // The price tag's visibility is set here, inside the call that makes the plate: a plate
    // is drawn once before its first Start.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;

private:
    template <std::size_t N> static FoodID Draw(const std::array<FoodID, N>& table);
};

} // namespace fs
