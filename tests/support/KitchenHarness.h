// The real game scene with a hand in the kitchen: find shelf foods, pans and plates, and
// play them with the headless pointer as a person would (press, drag, release).
//
//   KitchenHarness k;  k.StartGame("classic");
//   k.OpenDrawerOf(FoodID::CHEESE);
//   k.Drag(k.ShelfFood(FoodID::CHEESE)->transform().position(), k.PanAt(0));
#pragma once

#include "engine/Random.h"
#include "game/NewGamePanel.h"
#include "game/Relaxed.h"
#include "helpchef/CookHelpScreen.h"
#include "kitchen/Food.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "support/GameSceneFixture.h"
#include "tutorial/Tutorial.h"

#include <functional>
#include <string>
#include <vector>

namespace fs::testing {

class KitchenHarness : public GameSceneHarness {
public:
    // Class-level state starts from its defaults in every test (ResetClassStatePerTest).
    explicit KitchenHarness(std::uint64_t seed = 1, std::unique_ptr<KeyValueStore> store = nullptr,
                            Tutorials tutorials = Tutorials::Seen)
        : GameSceneHarness({}, std::move(store), tutorials) {
        Random::Seed(seed);
    }

    // As a player would: once the kitchen has set itself up, the mode is chosen on the
    // menu's buttons. The first order comes in the first frame of the game (the tick of
    // the click); one more tick lets the pans the game set up start.
    void StartGame(const std::string& mode) {
        TickSeconds(0.2);
        ChooseMode(mode);
        Tick();
    }

    PlateManager& Rail() { return *PlateManager::instance; }
    Pan* PanIn(int slot) { return GasCooker::GetGamePan(slot); }
    Vector3 PanAt(int slot) { return PanIn(slot)->transform().position(); }
    // Inside the pan's collider but outside the food sitting in it.
    Vector3 PanRim(int slot) { return PanAt(slot) + Vector3{0.8f, 0, 0}; }
    Vector3 BinAt() { return Object("TrashBin").transform.position(); }

    std::vector<Plate*> Plates() {
        std::vector<Plate*> out;
        GameObject& box = Object("Plates");
        for (std::size_t i = 0; i < box.childCount(); ++i)
            if (auto* p = box.child(i).GetComponent<Plate>(); p && !box.child(i).destroying())
                out.push_back(p);
        return out;
    }
    Vector3 PlateAt(Plate* p) { return p->transform().position(); }

    // The shelf spot that makes this kind, and the drawer it sits in.
    GameObject& SpotOf(FoodID id, std::string* drawer = nullptr) {
        for (const char* name : {"Veggies", "Meat", "Others"}) {
            GameObject& holder = Object(std::string("Holder_") + name);
            for (std::size_t i = 0; i < holder.childCount(); ++i) {
                GameObject& spot = holder.child(i);
                auto* gen = spot.GetComponent<FoodGenerator>();
                if (gen && gen->foodTemplate && gen->foodTemplate->id == id) {
                    if (drawer) *drawer = name;
                    return spot;
                }
            }
        }
        ADD_FAILURE() << "no shelf spot for food " << static_cast<int>(id);
        return Object("Pantry");
    }
    std::vector<Food*> ShelfFoods(FoodID id) {
        std::vector<Food*> out;
        GameObject& spot = SpotOf(id);
        for (std::size_t i = 0; i < spot.childCount(); ++i)
            if (auto* f = spot.child(i).GetComponent<Food>(); f && !spot.child(i).destroying())
                out.push_back(f);
        return out;
    }
    Food* ShelfFood(FoodID id) {
        auto foods = ShelfFoods(id);
        return foods.empty() ? nullptr : foods.front();
    }

    // A food of this kind made from its template, started, belonging to no shelf.
    Food& NewFood(FoodID id, Vector3 at = {}) {
        const Food* tmpl = SpotOf(id).GetComponent<FoodGenerator>()->foodTemplate.get();
        GameObject& o = world().Instantiate(tmpl->gameObject(), at, 0, nullptr);
        Tick();
        return *o.GetComponent<Food>();
    }
    // An empty plate on the rail's container, served by the rail.
    Plate& NewPlate(Vector3 at) {
        GameObject& o =
            world().Instantiate(*Rail().plateTemplate, at, 0, Rail().platesContainer.get());
        Plate& p = *o.GetComponent<Plate>();
        p.SetPlateManager(&Rail());
        return p;
    }

    void Tap(Vector3 at) {
        headless->PressWorld(at);
        Tick();
        headless->Release();
        Tick();
    }
    void OpenDrawerOf(FoodID id) {
        std::string drawer;
        SpotOf(id, &drawer);
        Tap(Object("Drawer_" + drawer).transform.position());
    }
    // Press, then move in two steps (each well past the drag threshold); the pointer stays down.
    void PressAndMove(Vector3 from, Vector3 to) {
        headless->PressWorld(from);
        Tick();
        headless->MoveWorld(from + (to - from) * 0.5f);
        Tick();
        headless->MoveWorld(to);
        Tick();
    }
    void Drag(Vector3 from, Vector3 to) {
        PressAndMove(from, to);
        headless->Release();
        Tick();
    }
    // Ticks until the condition holds; the number of ticks, or -1 after max of them.
    int TickUntil(const std::function<bool()>& done, int max = 60 * 60) {
        for (int i = 0; i < max; ++i) {
            if (done()) return i;
            Tick();
        }
        return done() ? max : -1;
    }
    // A shelf food of this kind, cooked in the pan of this slot up to the moment it is ready.
    Food* CookUntilReady(FoodID id, int slot) {
        OpenDrawerOf(id);
        Food* food = ShelfFood(id);
        Drag(food->transform().position(), PanAt(slot));
        TickUntil([&] { return food->GetState() == FoodState::COOKED_READY; });
        return food;
    }
};

class KitchenFixture : public ::testing::Test, public KitchenHarness {};

} // namespace fs::testing
