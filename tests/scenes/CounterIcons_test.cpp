// The counters at the top say what they count in every mode: a picture and a translated
// caption beside each number; in adventure the credit has its coins and caption too.
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

// The credit flag is tested both ways: true demands the credit's icon and caption, false demands
// that both are hidden.
struct CounterCase {
    const char* mode;
    bool credit;
};

class CounterIcons : public ::testing::TestWithParam<CounterCase>, public testing::KitchenHarness {
public:
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    // The part is looked up as a child of the counter. A missing one records a failure and gives
    // "", so the other checks still run.
    std::string SpriteOf(const std::string& counter, const char* part) {
        GameObject* o = Object(counter).FindChild(part);
        EXPECT_NE(o, nullptr) << counter << " has no " << part;
        const auto* s = o ? o->GetComponent<SpriteRenderer>() : nullptr;
        return s ? s->sprite : "";
    }
    // TextMesh wins over UIText. An object with neither reads as "" without a failure of its own.
    std::string TextOf(const std::string& name) {
        GameObject& o = Object(name);
        if (const auto* t = o.GetComponent<TextMesh>()) return t->text;
        const auto* u = o.GetComponent<UIText>();
        return u ? u->text : "";
    }
};

TEST_P(CounterIcons, EachCounterShowsItsPictureAndCaption) {
    StartGame(GetParam().mode);
    struct Counter {
        const char* name;
        const char* icon;
        const char* caption;
        const char* number;
    };
    for (const Counter& c :
         {Counter{"ServedCounter", "Sprites/UI/hud_served", "hud_served", "PlateCounter"},
          Counter{"NextOrderCounter", "Sprites/UI/hud_next_order", "hud_next_order",
                  "PlateTimer"}}) {
        EXPECT_TRUE(Shown(c.name)) << c.name;
        EXPECT_EQ(SpriteOf(c.name, "Icon"), c.icon);
        // The caption is found by its own name, ServedCounter giving ServedCounterCaption, and
        // compared with the LanguageManager's answer, so no language's wording is fixed here.
        EXPECT_EQ(TextOf(std::string(c.name) + "Caption"), LanguageManager::Get(c.caption));
        EXPECT_EQ(Object(c.number).parent(), &Object(c.name)) << "the number sits on its card";
    }
    EXPECT_EQ(TextOf("PlateCounter"), "0");
    EXPECT_EQ(Shown("CreditIcon"), GetParam().credit);
    EXPECT_EQ(Shown("CreditCaption"), GetParam().credit);
    if (GetParam().credit) {
        // Read directly as a UIImage, because SpriteOf looks only for a SpriteRenderer and would
        // give "" without one.
        EXPECT_EQ(Object("CreditIcon").GetComponent<UIImage>()->sprite, "Sprites/UI/hud_credit");
        EXPECT_EQ(TextOf("CreditCaption"), LanguageManager::Get("hud_credit"));
    }
}

// The mode string also ends the test's name, so each must be unique and hold only letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryMode, CounterIcons,
                         ::testing::Values(CounterCase{"classic", false},
                                           CounterCase{"relaxed", false},
                                           CounterCase{"adventure", true}),
                         [](const auto& row) { return std::string(row.param.mode); });

} // namespace
} // namespace fs
