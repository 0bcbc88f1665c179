// What a player who cannot tell colours apart sees of a food's cooking: a different set of
// shapes at each stage, a flash exactly once when it turns ready, and on a calm screen the
// same cues standing still. The cues are put in place when a frame is drawn, so these
// tests draw one after every tick, as a window does.
#include "game/ReducedMotion.h"
#include "kitchen/DonenessCues.h"
#include "kitchen/Pan.h"
#include "kitchen/PanFlame.h"
#include "support/KitchenHarness.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs {
namespace {

using Shapes = std::set<std::string>;

Shapes ShownCues(const DonenessCues& c) {
    Shapes out;
    const auto on = [](const Ref<SpriteRenderer>& r) {
        return r && r->gameObject().activeInHierarchy();
    };
    const auto anyOn = [&](const Puffs& p) {
        for (const auto& r : p.puffs)
            if (on(r)) return true;
        return false;
    };
    if (on(c.sheen)) out.insert("sheen");
    if (on(c.charMarks)) out.insert("char");
    if (on(c.readyRing)) out.insert("ring");
    if (on(c.readyStar)) out.insert("star");
    if (anyOn(c.steam)) out.insert("steam");
    if (anyOn(c.smoke)) out.insert("smoke");
    return out;
}

struct Poses {
    std::vector<Vector3> at;
    std::vector<float> alpha;
    bool operator==(const Poses&) const = default;
};

Poses PosesOf(const Puffs& p) {
    Poses out;
    for (const auto& r : p.puffs) {
        out.at.push_back(r->gameObject().transform.localPosition);
        out.alpha.push_back(r->color.a);
    }
    return out;
}

class DonenessCuesTest : public testing::KitchenFixture {
public:
    DonenessCuesTest() { DrawEveryTick(); }
    // An egg (the quickest food) taken from its shelf into the first pan.
    Food& EggInPan() {
        StartGame("classic");
        OpenDrawerOf(FoodID::EGG);
        Food* food = ShelfFood(FoodID::EGG);
        Drag(food->transform().position(), PanAt(0));
        return *food;
    }
    static DonenessCues& CuesOf(Food& f) { return *f.gameObject().GetComponent<DonenessCues>(); }
};

TEST_F(DonenessCuesTest, EveryStageShowsItsOwnShapesAndTheReadyFlashComesOnce) {
    StartGame("classic");
    OpenDrawerOf(FoodID::EGG);
    Food& food = *ShelfFood(FoodID::EGG);
    DonenessCues& cues = CuesOf(food);
    std::map<Doneness, Shapes> seen{{Doneness::Raw, ShownCues(cues)}};
    EXPECT_FALSE(cues.enabled()) << "asleep while the food waits on its shelf";
    Drag(food.transform().position(), PanAt(0));
    EXPECT_TRUE(cues.enabled()) << "woken by the pan it is thrown to";
    int flashFrames = 0;
    // A bound of a minute: an egg burns in a few seconds.
    for (int i = 0; i < 60 * 60 && cues.Stage() != Doneness::Burnt; ++i) {
        Tick();
        const Shapes now = ShownCues(cues);
        if (now.contains("ring")) {
            ++flashFrames;
            EXPECT_EQ(cues.Stage(), Doneness::Ready) << "the flash belongs to the turn to ready";
        }
        Shapes lasting = now;
        lasting.erase("ring");
        lasting.erase("star");
        if (!seen.contains(cues.Stage())) seen[cues.Stage()] = lasting;
        EXPECT_EQ(seen[cues.Stage()], lasting) << "a stage keeps its shapes while it lasts";
    }
    Tick(30);
    EXPECT_EQ(cues.Stage(), Doneness::Burnt);
    EXPECT_EQ(cues.readyCues(), 1);
    EXPECT_GT(flashFrames, 0);
    EXPECT_LE(flashFrames, static_cast<int>(DonenessCues::kReadyFlashSeconds * 60) + 1);

    const std::map<Doneness, Shapes> expected{{Doneness::Raw, {}},
                                              {Doneness::Cooking, {"steam"}},
                                              {Doneness::Ready, {"steam", "sheen"}},
                                              {Doneness::Burning, {"smoke"}},
                                              {Doneness::Burnt, {"smoke", "char"}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(DonenessCuesTest, FoodsOffThePanCarryNoCues) {
    Food& food = EggInPan();
    DonenessCues& cues = CuesOf(food);
    auto* flame = PanIn(0)->gameObject().GetComponent<PanFlame>();
    ASSERT_GE(TickUntil([&] { return food.GetState() == FoodState::COOKED_READY; }), 0);
    ASSERT_FALSE(ShownCues(cues).empty());
    ASSERT_TRUE(flame->flame->gameObject().activeSelf());
    food.ThrowToTrashBin(&Object("FoodPos"));
    EXPECT_FALSE(flame->enabled()) << "an empty pan's flame sleeps";
    EXPECT_FALSE(flame->flame->gameObject().activeSelf()) << "and is out at once";
    Tick(2); // well inside the flight, before the bin takes the food away
    EXPECT_EQ(cues.Stage(), Doneness::Served);
    EXPECT_EQ(ShownCues(cues), Shapes{});
    EXPECT_FALSE(cues.enabled()) << "a served food's cues sleep, all put away";
}

TEST_F(DonenessCuesTest, ACalmScreenKeepsTheCuesButStopsEveryMotion) {
    engine->store().SetInt(ReducedMotion::kKey, 1);
    Food& food = EggInPan();
    DonenessCues& cues = CuesOf(food);
    ASSERT_GE(TickUntil([&] { return cues.Stage() == Doneness::Cooking; }), 0);
    Tick();
    EXPECT_EQ(ShownCues(cues), Shapes{"steam"}) << "the steam cue stays, as one still puff";
    int shownPuffs = 0;
    for (const auto& r : cues.steam.puffs)
        shownPuffs += r->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shownPuffs, 1);
    const Poses before = PosesOf(cues.steam);
    auto* flame = PanIn(0)->gameObject().GetComponent<PanFlame>();
    ASSERT_TRUE(flame && flame->lit());
    const Vector3 flameScale = flame->flame->gameObject().transform.localScale;

    // A press on the pan would wobble it; here it stays upright.
    Tap(PanRim(0));
    for (int i = 0; i < 20; ++i) {
        Tick();
        EXPECT_EQ(PosesOf(cues.steam), before);
        EXPECT_EQ(flame->flame->gameObject().transform.localScale, flameScale);
        EXPECT_EQ(PanIn(0)->panSprite->gameObject().parent()->transform.localRotation, 0.0f);
    }
}

TEST_F(DonenessCuesTest, TheSameTicksPlaceThePuffsTheSameAndTheyMove) {
    World& w = world();
    const auto pool = [&](const std::string& name) {
        Puffs p;
        GameObject& emitter = w.CreateObject(name);
        for (int i = 0; i < 4; ++i)
            p.puffs.emplace_back(
                w.CreateObject(name + std::to_string(i), &emitter).AddComponent<SpriteRenderer>());
        return p;
    };
    Puffs a = pool("A");
    Puffs b = pool("B");
    // The same steps in a different order of calls between them.
    std::vector<Poses> trackA;
    for (int i = 0; i < 90; ++i) {
        a.Tick(1.0f / 60, true);
        a.Show(false);
        trackA.push_back(PosesOf(a));
    }
    for (int i = 0; i < 90; ++i) {
        b.Tick(1.0f / 60, true);
        b.Show(false);
        EXPECT_EQ(PosesOf(b), trackA[static_cast<std::size_t>(i)]) << "tick " << i;
    }
    // Shown only now and then (a headless run, a window's skipped frames), they stand
    // where shown after every tick.
    Puffs c = pool("C");
    for (int i = 0; i < 90; ++i) {
        c.Tick(1.0f / 60, true);
        if (i % 7 == 6 || i == 89) {
            c.Show(false);
            EXPECT_EQ(PosesOf(c), trackA[static_cast<std::size_t>(i)]) << "tick " << i;
        }
    }
    EXPECT_NE(trackA.front(), trackA[30]) << "flowing puffs move";
    for (const auto& r : a.puffs)
        EXPECT_LE(r->gameObject().transform.localScale.x, 1.0f) << "puffs never outgrow their size";
}

} // namespace
} // namespace fs
