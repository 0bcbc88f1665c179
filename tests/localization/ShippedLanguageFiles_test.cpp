/*
 * Checks the language files in the source assets folder against the language table and the key
 * list. The table's suffixes decide which files must exist, and kTextKeys which keys each of them
 * must hold. File names are read straight from disk through kFolder, while contents go through
 * Resources, whose root the fixture points at the same assets for the length of a test. Parsed
 * files are then compared with the base file, so that all translations keep one shared key set.
 */
#include "engine/Resources.h"
#include "localization/LanguageFile.h"
#include "localization/LanguagePair.h"
#include "localization/TextKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace fs {
namespace {

const std::string kFolder = std::string(FS_SOURCE_ASSETS) + "/Languages";

// Well-formed UTF-8 as far as a text editor would care: lead bytes with their continuations.
bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80           ? 1
                              : (c >> 5) == 0x6  ? 2
                              : (c >> 4) == 0xE  ? 3
                              : (c >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte gives n = 0, which would otherwise leave i stuck; the length
        // test keeps the inner loop inside the string. 0xC0 and 0xC1 could only start overlong
        // forms of ASCII, so two-byte leads begin at 0xC2.
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::set<std::string> ShippedSuffixes() {
    // Languages may share a file: Chinese and ChineseTraditional both map to _cn_tr, and the set
    // folds them into one suffix.
    std::set<std::string> suffixes;
    for (const auto& [language, tag] : LanguagePair::languageTags())
        suffixes.insert(tag);
    return suffixes;
}

class ShippedLanguageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        Resources::SetRoot(FS_SOURCE_ASSETS);
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }

private:
    std::string savedRoot_;
};

TEST_F(ShippedLanguageFiles, KeyListHasNoRepeats) {
    std::set<std::string_view> seen;
    for (std::string_view key : kTextKeys) {
        EXPECT_TRUE(seen.insert(key).second) << "listed twice: " << key;
        EXPECT_FALSE(key.empty());
        EXPECT_EQ(key.find_first_of("=# \r\n"), std::string_view::npos) << key;
    }
}

TEST_F(ShippedLanguageFiles, ExactlyOneFilePerSuffix) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder))
        files.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const std::string& suffix : ShippedSuffixes())
        expected.insert("values" + suffix);
    EXPECT_EQ(files, expected);
    // The comparison above still passes if a suffix and its file disappear together; the fixed
    // count does not.
    EXPECT_EQ(expected.size(), 16u);
}

TEST_F(ShippedLanguageFiles, EveryFileHasEveryKeyTheGameUses) {
    LanguageFields base;
    ParseLanguageFile(Resources::LoadText("Languages/values").value_or(""), base);

    for (const std::string& suffix : ShippedSuffixes()) {
        SCOPED_TRACE("file values" + suffix);
        const auto text = Resources::LoadText("Languages/values" + suffix);
        ASSERT_TRUE(text.has_value());

        // Written the way the files are meant to be kept: a comment naming the language
        // first, no byte-order mark (it would become part of the first key), "\n" ends.
        ASSERT_FALSE(text->empty());
        EXPECT_EQ(text->front(), '#');
        EXPECT_EQ(text->back(), '\n');
        EXPECT_EQ(text->find('\r'), std::string::npos);
        EXPECT_TRUE(IsUtf8(*text));

        LanguageFields fields;
        EXPECT_NO_THROW(ParseLanguageFile(*text, fields)) << "a key is repeated";
        for (std::string_view key : kTextKeys) {
            const auto it = fields.find(std::string(key));
            if (it == fields.end()) {
                ADD_FAILURE() << "missing key " << key;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << "empty value for " << key;
            EXPECT_NE(it->second.front(), ' ') << "leading blank in " << key;
            EXPECT_NE(it->second.back(), ' ') << "trailing blank in " << key;
        }
        // The same keys in every language, so a typo in one file cannot hide.
        for (const auto& [key, value] : fields)
            EXPECT_TRUE(base.contains(key)) << "key not in the base file: " << key;
        // The loop above shows that no key is extra, so equal counts mean equal key sets: a base
        // key outside kTextKeys can't be absent from a translation unnoticed.
        EXPECT_EQ(fields.size(), base.size());
    }
}

} // namespace
} // namespace fs
