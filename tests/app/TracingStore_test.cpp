// The write trace must tell a crash driver exactly which writes came back from the store:
// written through TracingStore and read back with StoreTrace, every write, batch and
// thrown batch is there as it happened, and a run killed part-way shows as uncompleted.
#include "app/StoreTrace.h"
#include "app/TracingStore.h"
#include "common/TempFolder.h"
#include "engine/MemoryStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TracedWrite Int(const std::string& key, int value) {
    return {key, value};
}
TracedWrite Text(const std::string& key, const std::string& value) {
    return {key, value};
}
TracedWrite Deleted(const std::string& key) {
    return {key, std::nullopt};
}

class TracingStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto memory = std::make_unique<MemoryStore>();
        inner = memory.get();
        store = TracingStore::Open(std::move(memory), trace());
        ASSERT_NE(store, nullptr);
    }
    std::string trace() const { return folder / "trace.txt"; }
    StoreTrace Read() const { return StoreTrace::Read(ReadAll(trace())); }

    TempFolder folder;
    MemoryStore* inner = nullptr;
    std::unique_ptr<TracingStore> store;
};

TEST_F(TracingStoreTest, WritesEveryWriteAndBatchAsCompletedChanges) {
    // Keys and texts a line format could trip on: blanks, line ends, nothing at all.
    store->SetInt("BurntT", 1);
    store->SetString("name with spaces\nand a line end", "");
    store->Batch([&] {
        store->SetString("", "Zestra = 1");
        store->Batch([&] { store->SetInt("inner", -7); });
        store->DeleteKey("BurntT");
    });

    const StoreTrace trace = Read();
    EXPECT_EQ(trace.runs, 1);
    EXPECT_EQ(trace.badLines, 0);
    const std::vector<TracedChange> expected = {
        {{Int("BurntT", 1)}, false, true, 0},
        {{Text("name with spaces\nand a line end", "")}, false, true, 0},
        {{Text("", "Zestra = 1"), Int("inner", -7), Deleted("BurntT")}, true, true, 0},
    };
    EXPECT_EQ(trace.changes, expected);
    // Nothing else changes: the writes reached the store inside.
    EXPECT_EQ(inner->GetInt("inner", 0), -7);
    EXPECT_FALSE(store->HasKey("BurntT"));
    EXPECT_EQ(store->Snapshot(), inner->Snapshot());
}

TEST_F(TracingStoreTest, ThrownBatchLeavesOnlyWhatSurvivedIt) {
    store->Batch([&] {
        store->SetInt("kept", 1);
        try {
            store->Batch([&] {
                store->SetInt("undone", 2);
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
    });
    EXPECT_THROW(store->Batch([&] {
        store->SetInt("all undone", 3);
        throw std::runtime_error("outer");
    }),
                 std::runtime_error);

    const std::vector<TracedChange> expected = {
        {{Int("kept", 1)}, true, true, 0},
        {{}, true, true, 0},
    };
    EXPECT_EQ(Read().changes, expected);
    EXPECT_FALSE(inner->HasKey("undone"));
    EXPECT_FALSE(inner->HasKey("all undone"));
}

TEST_F(TracingStoreTest, ReopenedTraceAppendsANewRun) {
    store->SetInt("a", 1);
    store.reset();
    store = TracingStore::Open(std::make_unique<MemoryStore>(), trace());
    store->SetInt("a", 2);
    const StoreTrace trace = Read();
    EXPECT_EQ(trace.runs, 2);
    ASSERT_EQ(trace.changes.size(), 2u);
    EXPECT_EQ(trace.changes[1].run, 1);
    EXPECT_EQ(trace.changes[1].writes, std::vector<TracedWrite>{Int("a", 2)});
}

TEST(TracingStoreOpenTest, GivesNothingWhenTheTraceCannotBeOpened) {
    TempFolder folder;
    EXPECT_EQ(TracingStore::Open(std::make_unique<MemoryStore>(), folder / "no/such/folder/t"),
              nullptr);
}

} // namespace
} // namespace fs
