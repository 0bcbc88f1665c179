// Every translated text on the game's screens fits its box in every shipped language, measured
// with the fonts the game draws with (the language's own font, shaped and wrapped as the
// window does it). The texts are found on the built scene, not listed here: a label placed
// with a key, or any text that shows a base-file translation (a caption set from code), is
// checked as soon as a screen shows it.
#if FS_HAVE_SDL

#include "engine/Resources.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextCache.h"
#include "localization/LanguageFile.h"
#include "localization/LanguageManager.h"
#include "localization/LanguagePair.h"
#include "localization/TranslatedText.h"
#include "support/GameSceneFixture.h"
#include "tutorial/Tutorial.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace fs {
namespace {

// A box holds its text when the block fits it, give or take a pixel of rounding.
constexpr int kSlack = 1;

struct Box {
    std::string widget; // where it is, for the report
    std::string key;
    std::string before, after; // text shown around the translation (a price on the next line)
    int fontPixels = 0;        // at the reference size, one canvas unit a pixel
    int width = 0, height = 0;
    bool operator<(const Box& o) const {
        return std::tie(key, width, height, fontPixels, before, after) <
               std::tie(o.key, o.width, o.height, o.fontPixels, o.before, o.after);
    }
};

struct Language {
    std::string name, tag;
    LanguageFields fields;
    Font font;
};

std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        path = p->name + "/" + path;
    return path;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class TextOverflow : public ::testing::Test, public testing::GameSceneHarness {
public:
    TextOverflow() {
        if (!Resources::LoadText("Languages/values")) return;
        ParseLanguageFile(*Resources::LoadText("Languages/values"), base_);
        for (const auto& [key, value] : base_)
            keysOf_[value].push_back(key);
    }

    // Every text box the world holds now, shown or not, with the key it shows.
    void Collect() {
        std::vector<UIText*> texts;
        for (std::size_t i = 0; i < world().rootCount(); ++i)
            world().root(i).GetComponentsInChildren<UIText>(texts, true);
        for (UIText* t : texts) {
            Box box;
            box.widget = PathOf(t->gameObject());
            const Vector2 scale = t->transform().lossyScale();
            box.width = static_cast<int>(std::lround(t->size.x * scale.x));
            box.height = static_cast<int>(std::lround(t->size.y * scale.y));
            box.fontPixels = static_cast<int>(std::lround(t->fontSize * scale.y));
            if (box.fontPixels <= 0) continue;
            const auto* tt = t->gameObject().GetComponent<TranslatedText>();
            const bool keyed = tt && !tt->key.empty();
            const bool shown = t->gameObject().activeInHierarchy() && !t->text.empty();
            if (keyed) {
                box.key = tt->key;
                boxes_.insert(box); // as placed, whether shown yet or not
            }
            if (!shown) continue;
            // As shown: the line that reads as a translation, with what code put around it
            // (a price under the word), or any base-file text a caption got from code.
            const std::vector<std::string> lines = Lines(t->text);
            for (std::size_t l = 0; l < lines.size(); ++l) {
                std::vector<std::string> keys;
                if (keyed && lines[l] == base_[tt->key]) keys = {tt->key};
                if (auto it = keysOf_.find(lines[l]); !keyed && it != keysOf_.end())
                    keys = it->second;
                box.before.clear();
                box.after.clear();
                for (std::size_t o = 0; o < l; ++o)
                    box.before += lines[o] + "\n";
                for (std::size_t o = l + 1; o < lines.size(); ++o)
                    box.after += "\n" + lines[o];
                for (const std::string& key : keys) {
                    box.key = key;
                    boxes_.insert(box);
                }
            }
        }
    }

    std::vector<Language> Languages() {
        const LanguageManager* lm = LanguageManager::Instance();
        std::vector<Language> out;
        std::set<std::string> seen;
        for (const auto& [language, tag] : LanguagePair::languageTags()) {
            if (!seen.insert(tag).second) continue;
            Language l{DeviceLanguageName(language), tag, {}, lm ? lm->defaultFont : Font{}};
            const auto text = Resources::LoadText("Languages/values" + tag);
            EXPECT_TRUE(text) << "no file for " << l.name;
            if (!text) continue;
            ParseLanguageFile(*text, l.fields);
            if (lm)
                for (const FontCategory& c : lm->specialFonts)
                    if (std::find(c.languages.begin(), c.languages.end(), language) !=
                        c.languages.end()) {
                        l.font = c.font;
                        break;
                    }
            out.push_back(std::move(l));
        }
        return out;
    }

    // One line per text that does not fit: key, language, and by how much.
    std::string Overflows() {
        EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
        std::string report;
        {
            FontLibrary fonts;
            TextCache texts(nullptr, fonts);
            for (const Language& l : Languages()) {
                for (const Box& b : boxes_) {
                    auto it = l.fields.find(b.key);
                    const std::string& value = it != l.fields.end() ? it->second : base_[b.key];
                    const std::string shown = b.before + value + b.after;
                    const TextExtent e = texts.Extent(shown, l.font, b.fontPixels, b.width);
                    const int dx = e.width - b.width, dy = e.height - b.height;
                    if (dx <= kSlack && dy <= kSlack) continue;
                    report += b.key + " [" + l.name + "] \"" + value + "\" in " + b.widget + ": " +
                              std::to_string(e.width) + "x" + std::to_string(e.height) + " (" +
                              std::to_string(e.lines) + " lines) in a box of " +
                              std::to_string(b.width) + "x" + std::to_string(b.height) + "\n";
                }
            }
        }
        TTF_Quit();
        return report;
    }

    std::set<Box> boxes_;
    LanguageFields base_;
    std::map<std::string, std::vector<std::string>> keysOf_;
};

TEST_F(TextOverflow, EveryTranslationFitsItsBox) {
    ASSERT_FALSE(base_.empty()) << "the base language file is not found";
    Collect(); // every screen's labels, and the menu's captions
    PressButton("SoundButton");
    Collect(); // the sound switch's other caption
    PressButton("SoundButton");
    ChooseMode("adventure");
    TickSeconds(0.5);
    Collect(); // the kitchen's texts, the shop's prices
    ASSERT_GT(boxes_.size(), 40u) << "too few texts found: is the scene built?";
    EXPECT_EQ(Overflows(), "");
}

// A tutorial card keeps its box while its words change with the stage: each stage's words
// are measured on the card that shows them, both tutorials played through.
TEST_F(TextOverflow, EveryTutorialStagesWordsFitTheirCard) {
    ASSERT_FALSE(base_.empty()) << "the base language file is not found";
    for (const char* mode : {"classic", "adventure"}) {
        engine->store().SetInt("RegT", 0);
        engine->store().SetInt("AdvT", 0);
        ChooseMode(mode);
        Tick();
        for (int press = 0; press < 12 && Tutorial::isOn; ++press) {
            Collect();
            // The cheese cooks, and then flies to the plate, before the next card.
            for (int t = 0; t < 60 * 20 && Tutorial::isOn && !Game::gameplayPaused; ++t)
                Tick();
            Tutorial::instance->Continue();
            Tick();
        }
        ASSERT_FALSE(Tutorial::isOn) << mode << ": the tutorial did not end";
        Game::GoToMenu();
        Tick();
    }
    EXPECT_GT(boxes_.size(), 10u);
    EXPECT_EQ(Overflows(), "");
}

} // namespace
} // namespace fs

#endif
