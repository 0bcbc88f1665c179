/*
 * Checks the food table that Game keeps in static state, the names looked up for it and the way
 * money is written. Tests that look up foods call InitFoodData first, since the table is shared
 * and none may rely on another having filled it. A record holds only a name key; the text comes
 * from a LanguageManager living in a World, which reads its files below the Resources root. That
 * root and the Platform locale are shared too, so the tests that change them set them again
 * afterwards.
 */
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/Game.h"
#include "localization/LanguageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs {
namespace {

// Filling the table twice must work even though AddNewFoodData throws on a kind it already has.
TEST(FoodCatalogueTest, HoldsTheFifteenKindsWithTheirPrices) {
    Game::InitFoodData();
    Game::InitFoodData(); // again: still one record per kind
    ASSERT_EQ(Game::foodsData->size(), 15u);
    // The id is held both as the map's key and inside the record, and the two must agree.
    for (const auto& [id, info] : *Game::foodsData)
        EXPECT_EQ(info.id, id);
    // Prices are in hundredths of the currency unit: FormatMoney writes 1250 as $12.50, so beef
    // costs 12.00.
    EXPECT_EQ(Game::GetFoodPrice(FoodID::BEEF), 1200);
    EXPECT_EQ(Game::GetFoodPrice(FoodID::PORK), 1000);
    for (FoodID cheapest : {FoodID::TOMATO, FoodID::CABBAGE, FoodID::BREAD})
        EXPECT_EQ(Game::GetFoodPrice(cheapest), 300);
    EXPECT_FLOAT_EQ(Game::GetFoodInfo(FoodID::TOMATO)->soundLength, 0.775f);
    EXPECT_EQ(Game::GetFoodInfo(FoodID::SHRIMP)->nameKey, "food_shrimp");
}

// GetFoodInfo answers null for NONE, so its callers must check, while price and name fall back to
// 0 and empty. The count comes last to catch a lookup that inserts a record.
TEST(FoodCatalogueTest, NoneHasNoRecordPriceOrName) {
    Game::InitFoodData();
    EXPECT_EQ(Game::GetFoodInfo(FoodID::NONE), nullptr);
    EXPECT_EQ(Game::GetFoodPrice(FoodID::NONE), 0);
    EXPECT_EQ(Game::GetFoodName(FoodID::NONE), "");
    EXPECT_EQ(Game::foodsData->count(FoodID::NONE), 0u); // a lookup adds nothing
}

// InitFoodData has already added EGG, so this single call is the duplicate.
TEST(FoodCatalogueTest, AddingAKindTwiceIsRejected) {
    Game::InitFoodData();
    EXPECT_THROW(Game::AddNewFoodData(FoodID::EGG, "food_egg", 1, 1.0f), std::invalid_argument);
}

TEST(FoodCatalogueTest, NamesComeFromTheLanguageFileAtEveryCall) {
    Game::InitFoodData();
    World world;
    GameObject& o = world.CreateObject("lang");
    // The object stays inactive until the languages are set, so the manager does not start up with
    // an empty list.
    o.SetActive(false);
    auto& lm = o.AddComponent<LanguageManager>();
    lm.supportedLanguages = {DeviceLanguage::English, DeviceLanguage::German};
    o.SetActive(true);
    const std::string english = Game::GetFoodName(FoodID::TOMATO);
    // Switching between two lookups shows that the name is not kept from the first call.
    lm.SetLanguage(DeviceLanguage::German);
    const std::string german = Game::GetFoodName(FoodID::TOMATO);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(german.empty());
    EXPECT_NE(english, german);
}

// A translation that lacks a food's name shows the base file's name on the plates and the
// pantry's label, never a blank, and says so once.
TEST(FoodCatalogueTest, ANameMissingFromTheLanguageFileShowsTheBaseName) {
    Game::InitFoodData();
    TempFolder assets;
    const std::string savedRoot = Resources::Root();
    Resources::SetRoot(assets.path());
    std::filesystem::create_directories(assets / "Languages");
    // The base file has both foods and the German one only the egg, so the tomato alone has to
    // fall back.
    std::ofstream(assets / "Languages/values") << "food_tomato=Tomato\nfood_egg=Egg\n";
    std::ofstream(assets / "Languages/values_de") << "food_egg=Ei\n";
    LogCapture log;
    {
        // The inner scope ends the world, and the manager with it, before the resource root is put
        // back.
        World world;
        GameObject& o = world.CreateObject("lang");
        o.SetActive(false);
        auto& lm = o.AddComponent<LanguageManager>();
        lm.supportedLanguages = {DeviceLanguage::English, DeviceLanguage::German};
        lm.defaultLanguage = DeviceLanguage::German;
        o.SetActive(true);
        // Three lookups of the same missing key must leave one log entry, counted below.
        for (int plate = 0; plate < 3; ++plate)
            EXPECT_EQ(Game::GetFoodName(FoodID::TOMATO), "Tomato");
        EXPECT_EQ(Game::GetFoodName(FoodID::EGG), "Ei");
    }
    Resources::SetRoot(savedRoot);
    EXPECT_EQ(log.Count("LANGUAGE MANAGER: Missing key: food_tomato in \"Languages/values_de\", "
                        "showing the base file's text"),
              1);
}

struct MoneyCase {
    const char* locale;
    int amount;
    const char* expected;
};

class FormatMoneyCases : public ::testing::TestWithParam<MoneyCase> {
protected:
    // The locale would otherwise stay at the last row's value for whatever test runs next.
    void TearDown() override { Platform::SetLocale("en_US"); }
};

// The amounts are small enough for a float to hold exactly, so the cast loses nothing.
TEST_P(FormatMoneyCases, UsesTheLocalesCurrencyFormatWithTwoDecimals) {
    Platform::SetLocale(GetParam().locale);
    EXPECT_EQ(Game::FormatMoney(static_cast<float>(GetParam().amount)), GetParam().expected);
}

// Yen keeps two decimals here although the currency normally has none. No-break spaces and
// direction marks are written as escapes because they cannot be seen in the source.
INSTANTIATE_TEST_SUITE_P(
    Locales, FormatMoneyCases,
    ::testing::Values(
        MoneyCase{"en_US", 1250, "$12.50"}, MoneyCase{"en_US", 0, "$0.00"},
        MoneyCase{"en_US", 5000, "$50.00"}, MoneyCase{"en_US", -300, "-$3.00"},
        MoneyCase{"en_GB", 123456, "\u00a31,234.56"}, MoneyCase{"de_DE", 1250, "12,50\u00a0\u20ac"},
        MoneyCase{"de_DE", -300, "-3,00\u00a0\u20ac"}, MoneyCase{"pt_BR", 5000, "R$\u00a050,00"},
        MoneyCase{"ja_JP", 1250, "\uffe512.50"},
        MoneyCase{"ar_EG", 1250, "\u200f\u0661\u0662\u066b\u0665\u0660\u00a0\u062c.\u0645.\u200f"},
        MoneyCase{"de", 1250, "12,50\u00a0\u20ac"}, // a language alone: its likeliest country
        MoneyCase{"", 1250, "$12.50"}));            // a C locale: US dollars

} // namespace
} // namespace fs
