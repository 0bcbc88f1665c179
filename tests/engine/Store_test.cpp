// The contract every KeyValueStore keeps, run over each kind of store the game can get:
// the test store, the file store (reopened from disk where the case says so), and the
// file store that fell back to memory because its folder cannot exist.
#include "common/TempFolder.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace fs {
namespace {

// Runs the same cases against the rows of kKinds through the KeyValueStore interface alone. SetUp
// makes a store inside the test's own temporary folder; most cases then write, call Reopen and
// read back. For a persistent kind those reads come from a second instance over the same folder,
// for the others from the instance that did the writing. A case may therefore expect its data
// after Reopen whatever the kind, and a new kind needs only a row in the table.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
    bool persistent; // a new instance sees what the old one wrote
};

// GoogleTest takes the name as the last part of the test name, so names must be unique and hold
// only letters, digits and underscores.
const StoreKind kKinds[] = {
    {"Memory", [](const TempFolder&) { return std::make_unique<MemoryStore>(); }, false},
    {"Sqlite", [](const TempFolder& t) { return SqliteStore::Open(t / "data/store.db"); }, true},
    {"SqliteFallback",
     [](const TempFolder& t) {
         // The temporary stream closes at the end of this statement, so a plain file stands at
         // "blocker" before Open runs. A path that needs that file to be a folder cannot be
         // created, which forces the fallback.
         std::ofstream(t / "blocker") << "a file where the data folder should be";
         return SqliteStore::Open(t / "blocker/store.db");
     },
     false},
};

class StoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { store_ = GetParam().make(folder_); }

    KeyValueStore& store() { return *store_; }
    // For a file store: close it and read everything back from the file.
    void Reopen() {
        // A second instance of these kinds would start empty, so the case carries on with the one
        // it has.
        if (!GetParam().persistent) return;
        // The old store goes before the new one is made. Assigning straight away would open the
        // file a second time while the first instance still held it, and the reads would not prove
        // that closing saved the data.
        store_.reset();
        store_ = GetParam().make(folder_);
    }

    // Declared before store_ because members are destroyed in reverse order: the store lets go of
    // its file before the folder goes away.
    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContract, AbsentKeysGiveTheDefault) {
    EXPECT_EQ(store().GetInt("missing"), 0);
    EXPECT_EQ(store().GetInt("missing", 42), 42);
    EXPECT_EQ(store().GetString("missing"), "");
    EXPECT_EQ(store().GetString("missing", "Zestra"), "Zestra");
    EXPECT_FALSE(store().HasKey("missing"));
}

TEST_P(StoreContract, ValuesRoundTrip) {
    const int ints[] = {0, 1, -1, 190, INT_MAX, INT_MIN};
    // Text must come back byte for byte, including empty, non-ASCII and multi-line text. The last
    // entry gives its length, 3 + 1 + 6 = 10, because a string made from the bare literal would
    // end at the nul.
    const std::string strings[] = {"",
                                   "Zestra",
                                   "  two  blanks ",
                                   "Grüße, 火锅, مرحبا 🍳",
                                   "line\nbreak",
                                   std::string("nul\0inside", 10)};
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i)
        store().SetInt("int" + std::to_string(i), ints[i]);
    for (int i = 0; i < static_cast<int>(std::size(strings)); ++i)
        store().SetString("str" + std::to_string(i), strings[i]);
    Reopen();
    // The defaults here, 7 and "default", are not among the stored values, so a lost 0 or a lost
    // empty string cannot pass as a default.
    for (int i = 0; i < static_cast<int>(std::size(ints)); ++i)
        EXPECT_EQ(store().GetInt("int" + std::to_string(i), 7), ints[i]) << i;
    for (int i = 0; i < static_cast<int>(std::size(strings)); ++i)
        EXPECT_EQ(store().GetString("str" + std::to_string(i), "default"), strings[i]) << i;
}

TEST_P(StoreContract, AKeyHoldsOneTypeAtATime) {
    // Text that reads as a number is still text: GetInt below must return its default of -1, not
    // 12.
    store().SetString("asText", "12");
    store().SetInt("asInt", 12);
    store().SetString("changes", "was text");
    // The later write decides the type, and the earlier text must not remain readable beside the
    // number.
    store().SetInt("changes", 5);
    Reopen();
    EXPECT_EQ(store().GetInt("asText", -1), -1);
    EXPECT_EQ(store().GetString("asInt", "none"), "none");
    EXPECT_TRUE(store().HasKey("asText"));
    EXPECT_EQ(store().GetInt("changes", -1), 5);
    EXPECT_EQ(store().GetString("changes", "none"), "none");
}

TEST_P(StoreContract, SnapshotHoldsEveryValueSortedByKey) {
    // Written as b, a, c so that insertion order differs from key order; the deleted c must not
    // appear at all.
    store().SetString("b", "two");
    store().SetInt("a", 1);
    store().SetInt("c", 3);
    store().DeleteKey("c");
    Reopen();
    EXPECT_EQ(store().Snapshot(), (std::vector<StoredValue>{{"a", 1}, {"b", std::string("two")}}));
}

TEST_P(StoreContract, OverwriteAndDelete) {
    store().SetInt("bgMusic", 1);
    // Overwrites with 0 and reads with default 9 below, which tells a stored zero from an absent
    // key.
    store().SetInt("bgMusic", 0);
    store().SetString("name", "first");
    store().SetString("name", "second");
    store().SetInt("gone", 3);
    store().DeleteKey("gone");
    // Deleting an absent key does nothing, and in particular does not create it.
    store().DeleteKey("never there");
    Reopen();
    EXPECT_EQ(store().GetInt("bgMusic", 9), 0);
    EXPECT_EQ(store().GetString("name"), "second");
    EXPECT_FALSE(store().HasKey("gone"));
    EXPECT_EQ(store().GetInt("gone", 9), 9);
    EXPECT_FALSE(store().HasKey("never there"));
}

TEST_P(StoreContract, KeysThatLookLikeSqlAreStoredVerbatim) {
    const std::string keys[] = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE kv; --",
        "a; DELETE FROM kv WHERE 1=1; --",
        "' OR '1'='1",
        "%_*?[]",
        "ZestraScores.ClassicName0",
        "zestrascores.classicname0", // differs only by case: a different key
        "",
        "名前 ✓",
        std::string(5000, 'k'),
    };
    // Stands apart from the odd keys: if one of them ran as SQL and dropped the table or emptied
    // it, this value would be gone too.
    store().SetInt("sentinel", 77);
    // The value contains its own key, so two keys that were folded together, such as the pair
    // differing only by case, would show up as a wrong value.
    for (const std::string& key : keys)
        store().SetString(key, key + "|value");
    Reopen();
    EXPECT_EQ(store().GetInt("sentinel"), 77);
    for (const std::string& key : keys) {
        EXPECT_TRUE(store().HasKey(key)) << key;
        EXPECT_EQ(store().GetString(key), key + "|value") << key;
    }
    // Removes the DROP TABLE key alone; its neighbour, the DELETE key, and the sentinel must
    // survive.
    store().DeleteKey(keys[2]);
    Reopen();
    EXPECT_FALSE(store().HasKey(keys[2]));
    EXPECT_TRUE(store().HasKey(keys[3]));
    EXPECT_EQ(store().GetInt("sentinel"), 77);
}

TEST_P(StoreContract, BatchLandsAsAWhole) {
    store().Batch([&] {
        for (int i = 0; i < 20; ++i) {
            store().SetString("name" + std::to_string(i), "Zestra");
            // Scores fall by 10 from 190, so i = 3 stores 190 - 30 = 160, the value read back
            // inside the batch.
            store().SetInt("score" + std::to_string(i), 190 - 10 * i);
        }
        // Visible inside the batch already.
        EXPECT_EQ(store().GetInt("score3"), 160);
    });
    Reopen();
    EXPECT_EQ(store().GetString("name19"), "Zestra");
    EXPECT_EQ(store().GetInt("score19"), 0);
    EXPECT_EQ(store().GetInt("score0"), 190);
}

TEST_P(StoreContract, BatchThatThrowsLeavesEverythingAsItWas) {
    store().SetInt("score", 1);
    store().SetString("name", "keep");
    // Batch has to undo the writes and still pass the exception on to its caller. The body covers
    // an overwrite, a new key, a delete and a second write that changes the type of the new key.
    EXPECT_THROW(store().Batch([&] {
        store().SetInt("score", 2);
        store().SetString("added", "no");
        store().DeleteKey("name");
        store().SetInt("added", 3); // the same key twice: undone to before the first
        throw std::runtime_error("fn failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store().GetInt("score"), 1);
    EXPECT_EQ(store().GetString("name"), "keep");
    EXPECT_FALSE(store().HasKey("added"));

    // The store goes on working after the rollback.
    store().SetInt("after", 4);
    // The checks above read the live instance; these repeat them on a reopened one, so a rollback
    // that mended only one of the two views would be caught.
    Reopen();
    EXPECT_EQ(store().GetInt("score"), 1);
    EXPECT_EQ(store().GetString("name"), "keep");
    EXPECT_FALSE(store().HasKey("added"));
    EXPECT_EQ(store().GetInt("after"), 4);
}

TEST_P(StoreContract, NestedBatchesJoinTheOuterOne) {
    store().Batch([&] {
        store().SetInt("outer", 1);
        // An inner batch that throws takes back only its own writes.
        try {
            // The exception is caught within the outer function, so the outer batch still commits.
            // "outer" goes 1, 99 and back to 1, the value it had when the inner batch began, not
            // its absence before the outer one.
            store().Batch([&] {
                store().SetInt("inner", 2);
                store().SetInt("outer", 99);
                throw std::runtime_error("inner failed");
            });
        } catch (const std::runtime_error&) {
        }
        store().Batch([&] { store().SetInt("innerOk", 3); });
    });
    Reopen();
    EXPECT_EQ(store().GetInt("outer"), 1);
    EXPECT_FALSE(store().HasKey("inner"));
    EXPECT_EQ(store().GetInt("innerOk"), 3);

    // When the outer one throws, the inner batches that finished go with it.
    EXPECT_THROW(store().Batch([&] {
        // An inner batch that returns normally is not final: its write lasts only if the outer
        // batch finishes too.
        store().Batch([&] { store().SetInt("innerDone", 4); });
        throw std::runtime_error("outer failed");
    }),
                 std::runtime_error);
    Reopen();
    EXPECT_FALSE(store().HasKey("innerDone"));
    // Committed by the first outer batch, so the failure of the second must not touch it.
    EXPECT_EQ(store().GetInt("outer"), 1);
}

// With the empty prefix, tests are named like StoreContract.ValuesRoundTrip/Sqlite.
INSTANTIATE_TEST_SUITE_P(, StoreContract, ::testing::ValuesIn(kKinds),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
