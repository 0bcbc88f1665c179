// A frying pan on the cooker. It holds at most one food (taken already while the food flies
// in), seats it when it lands, shows the frying progress bar that the food drives, wobbles
// when pressed, and cooks at the speed of its level. The bar's blink near the end of
// burning is only seen, so it is set when a frame is drawn.
//
//   if (pan.IsEmpty()) ...;
//   pan.SetProgress(0.5f);             // half: the food has just become ready
//   pan.UpgradePan("Sprites/Kitchen/pan_speed1");
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Renderers.h"

#include <array>
#include <cstdint>
#include <string>

namespace fs {

class Food;

class Pan : public Behaviour {
public:
    // Cooking rate and price by speed index. PanPrice[0] buys a pan, PanPrice[i] upgrades
    // from i - 1 to i.
    static constexpr std::array<float, 4> PanSpeed{1.0f, 2.0f, 3.0f, 4.0f};
    static constexpr std::array<std::int32_t, 4> PanPrice{10000, 10000, 15000, 20000};

    Ref<GameObject> foodPosition;
    Ref<Food> food;
    Ref<Animator> animator;
    std::int32_t speedIndex = 0;
    Ref<GameObject> progressObj;
    Ref<GameObject> progressBarColor;
    Ref<GameObject> progressBarMask;
    float currProgressValue = 0;
    Ref<SpriteRenderer> panSprite;

    // The rate of a speed index, held to the table (a bad setting never reads past it).
    static float SpeedOf(std::int32_t index);

    bool IsEmpty() const { return !food; }
    void LinkFood(Food* pantryFood);
    void RemoveFood();
    void ClearFood();
    void ThrowFood(Food* pantryFood);
    void FoodDropped(Food* landed);
    void ShowFryProgress(bool on);
    void SetProgress(float normVal);
    void Wobble();
    void UpgradePan(const std::string& newImage);
    std::int32_t NextPrice() const;
    bool CheckIfFoodCanBeThrown();

    void Start() override;
    void OnDraw() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    static bool TouchBlocked();
};

} // namespace fs
