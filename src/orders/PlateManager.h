// The order rail: five slots along which order plates queue towards the front. It counts
// down to the next order, creates each plate at the back with an order sized by mode and
// progress, pays and records completed plates, and ends the game when an order is due
// while the back slot is still taken. It sits under the playing field, so it never runs
// in the menu.
//
//   PlateManager::instance->ClearAllPlates();          // leaving a game
//   pm.OnPlateCreated.Add(Delegate<Plate*>::Bind<&Tutorial::PlateManager_OnPlateCreated>(t));
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Renderers.h"
#include "orders/PlateSlot.h"

#include <cstdint>
#include <vector>

namespace fs {

class Plate;

class PlateManager : public Behaviour {
public:
    // Orders never stop: where the interval formula gives zero or less, the next order is due
    // one tick later instead (see CreateFoodsForNewPlate). Positive values are kept as given.
    static constexpr float kMinPlateInterval = 1.0f / 60.0f;
    // Plates enter here; an order due while it is taken ends the game.
    static constexpr std::int32_t kEntrySlot = 4;

    static Ref<PlateManager> instance;

    std::int32_t maxPlatesNo = 5;
    Ref<GameObject> plateFinalPos; // slot 0, the front of the rail
    Ref<GameObject> plateStartPos; // where new plates appear; placed at start
    Ref<GameObject> plateDistRef;  // slot 1: fixes the distance between slots
    Ref<GameObject> plateVanishPoint;
    Ref<GameObject> plateTemplate;
    Ref<GameObject> platesContainer;
    Ref<TextMesh> textPlateTimerLabel;
    float nextPlateTimer = 2; // 0 or less: the countdown is stopped
    std::vector<PlateSlot> slots;
    Ref<TextMesh> plateCounterText;
    std::int32_t completedPlatesCount = 0;
    Event<Plate*> OnPlateCreated;
    std::int32_t spawnedPlatesCount = 0;

    void CreateNewPlate();
    void CreateFoodsForNewPlate(Plate* plate);
    void NewPlateCompleted(std::int32_t slotIndex, std::int32_t totalPrice, float finalPlateScore);
    // All plates removed, rail empty, counters zero, arrival timer 2 seconds.
    void ClearAllPlates();
    std::int32_t GetFilledSlots() const;
    Vector3 GetSlotPosition(std::int32_t slotIndex) const;
    bool IsSlotEmpty(std::int32_t index) const;
    void ShiftSlotState(std::int32_t slotIndex);
    void FreeSlot(std::int32_t index);
    Vector3 GetPlateVanishPoint() const;
    // From the game over until the rail is cleared: the end panel shows the final score,
    // so a food still flying to a plate then serves nothing, counts nothing and pays nothing.
    bool gameOver() const { return gameOver_; }

    void Start() override;
    void Update() override;

private:
    static constexpr std::int32_t kFullRail = 5;
    PlateSlot* Slot(std::int32_t index);
    const PlateSlot* Slot(std::int32_t index) const;
    void ShowCounter();

    bool gameOver_ = false;
};

} // namespace fs
