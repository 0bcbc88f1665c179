/*
 * Runs the order rail as a countdown that feeds itself: Update lowers nextPlateTimer,
 * CreateNewPlate puts a plate in the entry slot when it runs out, and CreateFoodsForNewPlate both
 * sizes the order and sets the next interval. The filled flags in slots are the shared state: set
 * on entry, handed forward by ShiftSlotState and cleared by FreeSlot. Start has to run first,
 * since it builds the slots. A game over leaves the timer at zero, and ClearAllPlates sets it
 * going again.
 */
#include "orders/PlateManager.h"

#include "adventure/Adventure.h"
#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/GameStats.h"
#include "game/Relaxed.h"
#include "kitchen/Pan.h"
#include "orders/Plate.h"
#include "play/PlayGate.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace fs {

Ref<PlateManager> PlateManager::instance;

namespace {
Vector3 PositionOf(const Ref<GameObject>& o) {
    const GameObject* g = o.get();
    return g ? g->transform.position() : Vector3{};
}

// A float as the shortest text that reads back as the same value ("0.5", "0.4016667").
std::string FloatText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
} // namespace

void PlateManager::Start() {
    instance = this;
    const Vector3 finalPos = PositionOf(plateFinalPos);
    // Points towards the front, so subtracting it walks back along the rail. With the front at x
    // 10 and the reference at x 7 the step is 3: slot 1 lies at 7, slot 4 at -2, and new plates
    // start at 10 - 3 * 6 = -8.
    const Vector3 step = finalPos - PositionOf(plateDistRef);
    if (GameObject* start = plateStartPos.get())
        start->transform.SetPosition(finalPos - step * static_cast<float>(maxPlatesNo + 1));
    slots.assign(static_cast<std::size_t>(std::max(maxPlatesNo, 0)), PlateSlot{});
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].pos = finalPos - step * static_cast<float>(i);
    // With the rail empty, the first Update that is not paused cuts this to zero, so the first
    // plate does not wait two seconds.
    nextPlateTimer = 2;
}

void PlateManager::Update() {
    if (PlayGate::Paused()) return;
    const float t0 = nextPlateTimer;
    if (!(t0 > 0)) return;
    nextPlateTimer = t0 - Time::deltaTime();
    // True only on the tick that crosses 5 seconds, such as 5.01 to 4.99, so the sound plays once
    // per countdown.
    if (t0 >= 5 && nextPlateTimer < 5 && GetFilledSlots() == kFullRail)
        GameSounds::PlayHurryUpSound();
    // An empty rail calls the next order at once.
    if (nextPlateTimer > 0 && GetFilledSlots() == 0) nextPlateTimer = 0;
    if (nextPlateTimer <= 0) CreateNewPlate();
    // The seconds shown change once a second: the label is written only then.
    if (TextMesh* label = textPlateTimerLabel.get()) {
        char buf[16];
        // The cast drops the fraction: 9.98 shows as 9 and 0.4 as 0.
        const auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, static_cast<int>(nextPlateTimer));
        const std::string_view shown(buf, static_cast<std::size_t>(end - buf));
        if (ec == std::errc() && label->text != shown) label->text.assign(shown);
    }
}

void PlateManager::CreateNewPlate() {
    if (!IsSlotEmpty(kEntrySlot)) {
        Log::Write("GAME OVER");
        nextPlateTimer = 0;
        // Set before GameEnded, so whatever that call runs already reads gameOver() as true.
        gameOver_ = true;
        Game::GameEnded();
        return;
    }
    const GameObject* tmpl = plateTemplate.get();
    if (!tmpl) return;
    GameObject& obj = gameObject().world().Instantiate(*tmpl, PositionOf(plateStartPos), 0,
                                                       platesContainer.get());
    Plate* plate = obj.GetComponent<Plate>();
    if (!plate) return;
    plate->SetPlateManager(this);
    if (PlateSlot* entry = Slot(kEntrySlot)) entry->filled = true;
    plate->SetSlot(kEntrySlot);
    // Reads spawnedPlatesCount before it goes up below, so the first two plates are seen as 0 and
    // 1.
    CreateFoodsForNewPlate(plate);
    spawnedPlatesCount = spawnedPlatesCount + 1;
    GameSounds::PlayNewPlateSound();
    OnPlateCreated.Raise(plate);
    GameSounds::PlayFoodNameSound(plate);
}

void PlateManager::CreateFoodsForNewPlate(Plate* plate) {
    const int a = Random::Range(0, 100);
    const int randVal = Random::Range(0, 100);
    const std::int32_t c = completedPlatesCount;
    const std::int32_t s = spawnedPlatesCount;
    if (!plate) return;

    // Here the credit decides the size, not the completed plates. Below PanPrice[0] an order has
    // one food; from there up to the sum of the next two prices it has two, or one when a is under
    // 10; beyond that three, with two for a from 3 to 9 and one below 3.
    if (Adventure::isEnabled) {
        const std::int32_t credit = Adventure::totalCredit;
        const std::int32_t richer = Pan::PanPrice[1] + Pan::PanPrice[2];
        if (s <= 1 || credit < Pan::PanPrice[0] || (credit < richer && a < 10))
            plate->CreateOneFoodTask();
        else if (credit < richer)
            plate->CreateTwoFoodTask(randVal);
        else if (a < 3)
            plate->CreateOneFoodTask();
        else if (a < 10)
            plate->CreateTwoFoodTask(randVal);
        else
            plate->CreateThreeFoodTask(randVal);
        // Starts at 13 seconds and loses one for every 20 completed plates, down to the floor of 5
        // at 160 plates.
        nextPlateTimer = std::max(static_cast<float>(c) * -0.05f + 13.0f, 5.0f);
        return;
    }

    // Gives 10 seconds at 0 completed plates and 6.5 at 100; the relaxed formula below replaces it
    // with 18 and 12.
    nextPlateTimer = static_cast<float>(100 - c) * 3.5f / 100.0f + 6.5f;
    if (Relaxed::IsEnabled) nextPlateTimer = static_cast<float>(100 - c) * 6.0f / 100.0f + 12.0f;
    // These formulas reach zero at 286 plates (classic) and 300 (relaxed), and a zero or
    // negative interval stops the countdown for good: no order would ever come again and
    // the game could not end. Only there the next order is due on the next tick, so the
    // rail fills and the game ends; every positive interval, however short, stands.
    if (nextPlateTimer <= 0) nextPlateTimer = kMinPlateInterval;

    // The order of the tests matters, as each branch relies on the earlier ones having failed.
    // With 15 completed plates and a at 55, the tests up to 10 plates fail, a is not under 40, and
    // the order gets two foods.
    if (PlayGate::Scripted())
        plate->CreateTwoFoodTask(-1);
    else if (s <= 1 || (c <= 5 && a < 40))
        plate->CreateOneFoodTask();
    else if (c <= 5)
        plate->CreateTwoFoodTask(randVal);
    else if (c <= 10)
        plate->CreateThreeFoodTask(randVal);
    else if (c <= 20 && a < 40)
        plate->CreateThreeFoodTask(randVal);
    else if (c <= 20)
        plate->CreateTwoFoodTask(randVal);
    else
        plate->CreateThreeFoodTask(randVal);
}

void PlateManager::NewPlateCompleted(std::int32_t slotIndex, std::int32_t totalPrice,
                                     float finalPlateScore) {
    // The slot is still freed, but credit, counter and statistics stay as they were when the game
    // ended.
    if (gameOver_) {
        FreeSlot(slotIndex);
        Log::Write("Plate completed after the game was over: not counted");
        return;
    }
    Adventure::AddToCredit(totalPrice); // in every mode; shown in adventure games only
    // Shortens only the intervals set from now on; the countdown already running keeps its length.
    completedPlatesCount = completedPlatesCount + 1;
    ShowCounter();
    FreeSlot(slotIndex);
    GameStats::AddNewCompletedPlate(finalPlateScore);
    Log::Write("Completed plate, score: " + FloatText(finalPlateScore));
}

void PlateManager::ClearAllPlates() {
    Log::Write("Destroying plates");
    for (auto& slot : slots)
        slot.filled = false;
    if (GameObject* container = platesContainer.get()) {
        // The children are gathered first because SetParent below takes each one off the
        // container, which would shift the indices of a direct loop.
        std::vector<Ref<GameObject>> plates;
        for (std::size_t i = 0; i < container->childCount(); ++i)
            plates.emplace_back(container->child(i));
        for (const auto& p : plates) {
            GameObject* plate = p.get();
            if (!plate) continue;
            plate->SetParent(nullptr, true); // off the container now, gone at the frame's end
            gameObject().world().Destroy(*plate);
        }
    }
    spawnedPlatesCount = 0;
    gameOver_ = false;
    nextPlateTimer = 2;
    completedPlatesCount = 0;
    ShowCounter();
}

void PlateManager::ShowCounter() {
    if (TextMesh* t = plateCounterText.get()) t->text = std::to_string(completedPlatesCount);
}

// Gives null for an index off the rail, and for every index before Start has filled slots, so
// callers check the result.
PlateSlot* PlateManager::Slot(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(slots.size())) return nullptr;
    return &slots[static_cast<std::size_t>(index)];
}

const PlateSlot* PlateManager::Slot(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(slots.size())) return nullptr;
    return &slots[static_cast<std::size_t>(index)];
}

std::int32_t PlateManager::GetFilledSlots() const {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < maxPlatesNo; ++i)
        if (const PlateSlot* s = Slot(i); s && s->filled) ++n;
    return n;
}

Vector3 PlateManager::GetSlotPosition(std::int32_t slotIndex) const {
    const PlateSlot* s = Slot(slotIndex);
    return s ? s->pos : Vector3{};
}

bool PlateManager::IsSlotEmpty(std::int32_t index) const {
    const PlateSlot* s = Slot(index);
    return !s || !s->filled;
}

// Hands the flag one slot towards the front and moves no plate itself. From slot 4 to 3 it empties
// the entry for the next order; if the slot ahead is taken, or slotIndex is 0, nothing changes.
void PlateManager::ShiftSlotState(std::int32_t slotIndex) {
    PlateSlot* here = Slot(slotIndex);
    PlateSlot* ahead = Slot(slotIndex - 1);
    if (slotIndex < 1 || !here || !ahead || !here->filled || ahead->filled) return;
    here->filled = false;
    ahead->filled = true;
}

void PlateManager::FreeSlot(std::int32_t index) {
    if (PlateSlot* s = Slot(index)) s->filled = false;
}

Vector3 PlateManager::GetPlateVanishPoint() const {
    return PositionOf(plateVanishPoint);
}

} // namespace fs
