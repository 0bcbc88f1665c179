// The file store's own promises: a file it cannot use is moved aside and replaced, a
// disk that refuses writes costs one log line per kind and no values, and no file is
// ever left half-written by a write or a batch.
#include "common/FailingVfs.h"
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs {
namespace {

namespace fsys = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    if (!fsys::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void RunSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours with a few values in it, closed again.
void WriteGoodStore(const std::string& file) {
    auto store = SqliteStore::Open(file);
    for (int i = 0; i < 50; ++i)
        store->SetString("key" + std::to_string(i), std::string(60, 'v'));
}

// The names the store moved things to, side files left out.
std::vector<std::string> MovedAside(const TempFolder& folder) {
    std::vector<std::string> moved;
    for (const auto& entry : fsys::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("store.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            moved.push_back(entry.path().string());
    }
    return moved;
}

struct UnusableFile {
    const char* name;
    std::function<void(const std::string& file)> make;
};

const UnusableFile kUnusableFiles[] = {
    {"GarbageBytes",
     [](const std::string& f) {
         std::string junk;
         for (int i = 0; i < 4096; ++i)
             junk += static_cast<char>((i * 37 + 11) % 251);
         WriteFile(f, junk);
         WriteFile(f + "-wal", "a journal that belongs to the junk");
     }},
    {"ZeroFilled", [](const std::string& f) { WriteFile(f, std::string(8192, '\0')); }},
    // No tables and no mark, but a damaged free list: it must not pass for a new file.
    {"EmptyButDamaged",
     [](const std::string& f) {
         std::ifstream in(std::string(FS_SOURCE_ROOT) + "/tests/corpus/store/damaged-freelist",
                          std::ios::binary);
         const std::string input(std::istreambuf_iterator<char>(in), {});
         WriteFile(f, input.substr(1)); // the fuzzer's first byte says "raw file"
     }},
    {"ShortJunk", [](const std::string& f) { WriteFile(f, "this is not a database\n"); }},
    {"TruncatedHeader",
     [](const std::string& f) {
         WriteGoodStore(f);
         fsys::resize_file(f, 60);
     }},
    {"TruncatedPages",
     [](const std::string& f) {
         WriteGoodStore(f);
         fsys::resize_file(f, fsys::file_size(f) / 2 + 100);
     }},
    {"ForeignSchema",
     [](const std::string& f) {
         RunSql(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
                   "CREATE TABLE orders(id INTEGER, total REAL);"
                   "INSERT INTO users VALUES(1, 'somebody');");
     }},
    {"LookalikeWithoutOurMark",
     [](const std::string& f) {
         RunSql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER,"
                   " svalue TEXT); INSERT INTO kv VALUES('k', 0, 5, NULL);");
     }},
    {"OursFromANewerLayout",
     [](const std::string& f) {
         WriteGoodStore(f);
         RunSql(f, "PRAGMA user_version = 2;");
     }},
    {"FolderInTheWay",
     [](const std::string& f) {
         fsys::create_directories(f);
         WriteFile(f + "/inside.txt", "kept");
     }},
};

class SqliteStoreUnusableFile : public ::testing::TestWithParam<UnusableFile> {
protected:
    TempFolder folder_;
    const std::string file_ = folder_ / "store.db";
};

TEST_P(SqliteStoreUnusableFile, IsMovedAsideWithOneLogLineAndAFreshStoreTakesItsPlace) {
    GetParam().make(file_);
    const std::optional<std::string> before = ReadFile(file_);
    const std::optional<std::string> walBefore = ReadFile(file_ + "-wal");

    std::unique_ptr<SqliteStore> store;
    {
        LogCapture log;
        store = SqliteStore::Open(file_);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_NE(line.find("\"" + file_ + "\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"" + file_ + ".broken-"), std::string::npos) << line;
        EXPECT_NE(line.find("fresh store"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    EXPECT_FALSE(store->inMemoryOnly());

    const std::vector<std::string> moved = MovedAside(folder_);
    ASSERT_EQ(moved.size(), 1u);
    if (before) {
        EXPECT_EQ(ReadFile(moved[0]), before) << "moved, not rewritten";
    } else {
        EXPECT_TRUE(fsys::is_regular_file(moved[0] + "/inside.txt"));
    }
    if (walBefore) {
        EXPECT_EQ(ReadFile(moved[0] + "-wal"), walBefore);
    }

    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 7), 7);
    store->SetInt("after", 1);
    store.reset();

    LogCapture log;
    store = SqliteStore::Open(file_);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store->GetInt("after", 0), 1);
    EXPECT_EQ(MovedAside(folder_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, SqliteStoreUnusableFile, ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, CreatesItsFoldersAndReopensWithoutComplaint) {
    TempFolder folder;
    const std::string file = folder / "a/b/frying-station/store.db";
    {
        LogCapture log;
        auto store = SqliteStore::Open(file);
        store->SetInt("soundOn", 0);
        EXPECT_EQ(log.lines(), std::vector<std::string>{});
    }
    EXPECT_TRUE(fsys::is_regular_file(file));
    LogCapture log;
    auto store = SqliteStore::Open(file);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store->GetInt("soundOn", 1), 0);
    EXPECT_TRUE(MovedAside(folder).empty());
}

TEST(SqliteStore, FallsBackToMemoryWhenTheFileCannotBeMade) {
    TempFolder folder;
    WriteFile(folder / "notAFolder", "x");
    LogCapture log;
    auto store = SqliteStore::Open(folder / "notAFolder/store.db");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(store->inMemoryOnly());
    store->SetInt("RegT", 1);
    EXPECT_EQ(store->GetInt("RegT", 0), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(SqliteStore, LeavesAGoodFileThatAnotherProgramHoldsLocked) {
    TempFolder folder;
    const std::string file = folder / "store.db";
    WriteGoodStore(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = SqliteStore::Open(file);
        EXPECT_TRUE(store->inMemoryOnly());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("locked"), std::string::npos) << log.lines()[0];
    }
    sqlite3_close(holder);
    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_EQ(SqliteStore::Open(file)->GetString("key3", ""), std::string(60, 'v'));
}

class SqliteStoreFailingDisk : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::string file_ = folder_ / "store.db";
    FailingVfs vfs_;
    std::unique_ptr<SqliteStore> store_ = SqliteStore::Open(file_);
};

TEST_F(SqliteStoreFailingDisk, LogsOncePerKindAndKeepsTheValuesInMemory) {
    store_->SetInt("before", 1);
    LogCapture log;

    vfs_.FailWrites(SQLITE_FULL);
    for (int i = 0; i < 5; ++i)
        store_->SetInt("full" + std::to_string(i), i);
    store_->SetString("fullText", "kept");
    store_->DeleteKey("before");
    ASSERT_GT(vfs_.refusals(), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"" + file_ + "\""), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("full"), std::string::npos) << log.lines()[0];

    vfs_.FailWrites(SQLITE_OK);
    vfs_.FailSyncs(SQLITE_IOERR_FSYNC);
    store_->SetInt("syncFails", 1);
    store_->SetInt("syncFailsAgain", 2);
    EXPECT_EQ(log.lines().size(), 2u) << "a new kind of failure gets its own line";

    vfs_.FailSyncs(SQLITE_OK);
    store_->SetInt("recovered", 3);
    EXPECT_EQ(log.lines().size(), 2u);

    EXPECT_EQ(store_->GetInt("full4", 0), 4);
    EXPECT_EQ(store_->GetString("fullText", ""), "kept");
    EXPECT_FALSE(store_->HasKey("before"));
    EXPECT_EQ(store_->GetInt("recovered", 0), 3);

    // The file holds what it accepted, and is still a good store.
    store_.reset();
    log.Clear();
    store_ = SqliteStore::Open(file_);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store_->GetInt("recovered", 0), 3);
    EXPECT_FALSE(store_->HasKey("full0"));
    EXPECT_EQ(store_->GetInt("before", 0), 1);
}

TEST_F(SqliteStoreFailingDisk, ABatchTheDiskRefusesLandsNowhereOnDisk) {
    LogCapture log;
    store_->Batch([&] {
        for (int i = 0; i < 20; ++i) {
            if (i == 10) vfs_.FailWrites(SQLITE_IOERR_WRITE);
            store_->SetInt("b" + std::to_string(i), i);
        }
    });
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(store_->GetInt("b19", 0), 19);
    EXPECT_EQ(store_->GetInt("b0", 0), 0);

    vfs_.FailWrites(SQLITE_OK);
    store_->Batch([&] { store_->SetInt("next", 1); });
    store_.reset();
    store_ = SqliteStore::Open(file_);
    int present = 0;
    for (int i = 0; i < 20; ++i)
        present += store_->HasKey("b" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(present, 0);
    EXPECT_EQ(store_->GetInt("next", 0), 1);
}

} // namespace
} // namespace fs
