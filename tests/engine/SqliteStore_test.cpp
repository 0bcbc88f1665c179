// The file store's own promises: a file that is not a store of ours is moved aside and
// replaced, a good file behind a passing fault is left exactly as it is, a disk that
// refuses writes costs one log line per kind and no values, a lock costs no frame and no
// write, and no file is ever left half-written by a write or a batch.
#include "common/FailingVfs.h"
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs {
namespace {

namespace fsys = std::filesystem;

// These tests run SqliteStore on real files in a temporary folder and judge it by three things:
// the log lines it writes, the values it answers with and what is left on disk. Most of them
// prepare a file, open the store under a LogCapture, then close it by resetting the pointer and
// open it again, so that the second answers can come from the file alone. Two tables of cases
// drive the parameterised tests. Disk faults come from a FailingVfs created before the store under
// test opens, and locks from a second sqlite3 connection to the same file.
std::optional<std::string> ReadFile(const std::string& path) {
    if (!fsys::is_regular_file(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the bytes are flushed and the file is closed before this returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Uses a connection of its own and closes it before returning, so this handle is gone when the
// store next meets the file. The sql may hold several statements, which sqlite3_exec runs in turn.
// ASSERT_EQ needs a void function, and a failure there leaves only this helper, not the test that
// called it.
void RunSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of ours with a few values in it, closed again.
void WriteGoodStore(const std::string& file) {
    auto store = SqliteStore::Open(file);
    // Writes key0 to key49. Tests below count on key1, key3 and key4 being there, and on the
    // 60-character value.
    for (int i = 0; i < 50; ++i)
        store->SetString("key" + std::to_string(i), std::string(60, 'v'));
}

// The names the store moved things to, side files left out.
std::vector<std::string> MovedAside(const TempFolder& folder) {
    std::vector<std::string> moved;
    for (const auto& entry : fsys::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, so this is a prefix test. Leaving out
        // the -wal and -shm names makes one move count once, even when a journal went along with
        // the file.
        if (name.rfind("store.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            moved.push_back(entry.path().string());
    }
    return moved;
}

// One row of the table below. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores. The function is given a path in an empty folder and must leave
// something there that the store cannot use.
struct UnusableFile {
    const char* name;
    std::function<void(const std::string& file)> make;
};

const UnusableFile kUnusableFiles[] = {
    {"GarbageBytes",
     [](const std::string& f) {
         std::string junk;
         // Gives the same bytes on every run: 11, 48, 85 and so on, wrapping at 251, so that i = 7
         // gives 270 % 251 = 19. The first byte is 11, not the 'S' that begins an SQLite header.
         for (int i = 0; i < 4096; ++i)
             junk += static_cast<char>((i * 37 + 11) % 251);
         WriteFile(f, junk);
         // The journal has to move together with its file; left behind, it would lie beside the
         // fresh store under the name SQLite uses for that store's own journal.
         WriteFile(f + "-wal", "a journal that belongs to the junk");
     }},
    {"ZeroFilled", [](const std::string& f) { WriteFile(f, std::string(8192, '\0')); }},
    // No tables and no mark, but a damaged free list: it must not pass for a new file.
    {"EmptyButDamaged",
     [](const std::string& f) {
         std::ifstream in(std::string(FS_SOURCE_ROOT) + "/tests/corpus/store/damaged-freelist",
                          std::ios::binary);
         const std::string input(std::istreambuf_iterator<char>(in), {});
         // If the corpus file could not be read, input is empty and substr(1) throws, so the case
         // fails instead of quietly testing an empty file.
         WriteFile(f, input.substr(1)); // the fuzzer's first byte says "raw file"
     }},
    {"ShortJunk", [](const std::string& f) { WriteFile(f, "this is not a database\n"); }},
    {"TruncatedHeader",
     [](const std::string& f) {
         WriteGoodStore(f);
         // An SQLite header is 100 bytes long and starts with a 16-byte magic string. At 60 bytes
         // the string is still right but the header is cut short.
         fsys::resize_file(f, 60);
     }},
    {"TruncatedPages",
     [](const std::string& f) {
         WriteGoodStore(f);
         // The extra 100 bytes keep the cut off a page boundary. A file of 16384 bytes with pages
         // of 4096 would be left with 8292: two whole pages and a piece of a third, behind an
         // intact header.
         fsys::resize_file(f, fsys::file_size(f) / 2 + 100);
     }},
    {"ForeignSchema",
     [](const std::string& f) {
         // A sound database that SQLite opens without an error, so only its content can show that
         // it belongs to something else.
         RunSql(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT);"
                   "CREATE TABLE orders(id INTEGER, total REAL);"
                   "INSERT INTO users VALUES(1, 'somebody');");
     }},
    {"LookalikeWithoutOurMark",
     [](const std::string& f) {
         // The table has the store's name and takes the same four-value rows, so matching the
         // table alone would accept it. The test then asks for k and must not get this 5.
         RunSql(f, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER,"
                   " svalue TEXT); INSERT INTO kv VALUES('k', 0, 5, NULL);");
     }},
    {"OursFromANewerLayout",
     [](const std::string& f) {
         WriteGoodStore(f);
         // Tables and values stay good here; the version number is all that tells this file from a
         // usable one.
         RunSql(f, "PRAGMA user_version = 2;");
     }},
    {"FolderInTheWay",
     [](const std::string& f) {
         // ReadFile gives nullopt for a folder, which sends the test down its other branch: there
         // inside.txt shows that the folder was moved with its content.
         fsys::create_directories(f);
         WriteFile(f + "/inside.txt", "kept");
     }},
};

class SqliteStoreUnusableFile : public ::testing::TestWithParam<UnusableFile> {
protected:
    TempFolder folder_;
    // Built from folder_, so it must stay declared after it; members are initialised in the order
    // of declaration.
    const std::string file_ = folder_ / "store.db";
};

TEST_P(SqliteStoreUnusableFile, IsMovedAsideWithOneLogLineAndAFreshStoreTakesItsPlace) {
    GetParam().make(file_);
    // Both snapshots are taken after the file is made and before the store sees it, so they can be
    // compared byte for byte with what was moved aside.
    const std::optional<std::string> before = ReadFile(file_);
    const std::optional<std::string> walBefore = ReadFile(file_ + "-wal");

    std::unique_ptr<SqliteStore> store;
    {
        LogCapture log;
        store = SqliteStore::Open(file_);
        // An ASSERT, since the next line indexes the first entry and must not run on an empty
        // list.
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

    // key1 is in the rows built from a good store and k is in the lookalike. Neither may show
    // through, so k gives the default 7 and not the 5 in the old file.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 7), 7);
    store->SetInt("after", 1);
    // Closes the store before the second open, so that "after" has to come from the file.
    store.reset();

    LogCapture log;
    store = SqliteStore::Open(file_);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store->GetInt("after", 0), 1);
    // Still one: the fresh store was accepted as the store's own on the second start and nothing
    // more was moved.
    EXPECT_EQ(MovedAside(folder_).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, SqliteStoreUnusableFile, ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& row) { return std::string(row.param.name); });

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
    // The default differs from the stored value, so a 0 here can only be the value that was saved.
    EXPECT_EQ(store->GetInt("soundOn", 1), 0);
    EXPECT_TRUE(MovedAside(folder).empty());
}

TEST(SqliteStore, FallsBackToMemoryWhenTheFileCannotBeMade) {
    TempFolder folder;
    // A plain file stands where a folder is needed, so no folder can be created below it, whatever
    // rights the test runs with.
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

// A good store (key3 holds 60 'v's) met at start by a fault that passes: what makes the
// fault, and what it stops the store from doing. The fault lasts while the returned
// holder lives.
struct PassingFault {
    const char* name;
    // Runs on a closed, good store. Faults that live in the vfs return an empty holder, and the
    // test ends those by resetting the switches; the others end when the holder's deleter runs.
    std::function<std::shared_ptr<void>(const std::string& file, FailingVfs& vfs)> make;
    const char* cause; // in the one log line
    bool valuesLoaded; // the run still plays from the file's values
};

// Takes ownership of the connection. Closing it rolls back its open transaction and so drops its
// locks. The deleter gets a void pointer, hence the cast.
std::shared_ptr<void> Holding(sqlite3* db) {
    return std::shared_ptr<void>(db, [](void* p) { sqlite3_close(static_cast<sqlite3*>(p)); });
}

// SQLite records in the file whether it uses a write-ahead log, so the change outlasts this
// connection and the store meets a file in rollback-journal mode.
void OldJournalMode(const std::string& file) {
    RunSql(file, "PRAGMA journal_mode = DELETE;");
}

const PassingFault kPassingFaults[] = {
    {"IoErrorOnFirstRead",
     [](const std::string&, FailingVfs& vfs) {
         vfs.FailReads(SQLITE_IOERR_READ);
         return std::shared_ptr<void>();
     },
     "I/O error", false},
    {"DiskFullInOldJournalMode",
     [](const std::string& f, FailingVfs& vfs) {
         // Has to come before the fault is switched on, because changing the journal mode writes
         // to the file.
         OldJournalMode(f);
         vfs.FailWrites(SQLITE_FULL);
         return std::shared_ptr<void>();
     },
     "full", true},
    {"JournalNameTakenByAFolder",
     [](const std::string& f, FailingVfs&) {
         // SQLite keeps its write-ahead log under this name, and with a folder there it cannot
         // create one.
         fsys::create_directory(f + "-wal");
         // The holder owns a null pointer but still has a deleter, which runs when the last copy
         // goes and removes the empty folder. Testing this holder for null would say nothing about
         // whether the fault is on.
         return std::shared_ptr<void>(nullptr, [f](void*) { fsys::remove(f + "-wal"); });
     },
     "could not be opened", true},
    {"ReadOnlyInOldJournalMode",
     [](const std::string& f, FailingVfs& vfs) {
         OldJournalMode(f);
         vfs.OpenReadOnly(true);
         return std::shared_ptr<void>();
     },
     "read-only", true},
    {"ReadOnlyMount",
     [](const std::string&, FailingVfs& vfs) {
         // Unlike the case before, the file keeps the journal mode the store gave it, so this is
         // reading without the right to write and nothing else.
         vfs.OpenReadOnly(true);
         return std::shared_ptr<void>();
     },
     "read-only", true},
    {"PermissionDenied",
     [](const std::string&, FailingVfs& vfs) {
         vfs.FailOpens(SQLITE_CANTOPEN);
         return std::shared_ptr<void>();
     },
     "unable to open", false},
    {"LockedByAnotherProgram",
     [](const std::string& f, FailingVfs&) {
         sqlite3* holder = nullptr;
         sqlite3_open(f.c_str(), &holder);
         // With a write-ahead log, BEGIN EXCLUSIVE alone would still let others read. The
         // exclusive locking mode shuts readers out too, which is why no values are loaded in this
         // case.
         sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                      nullptr);
         return Holding(holder);
     },
     "locked", false},
};

class SqliteStorePassingFault : public ::testing::TestWithParam<PassingFault> {
protected:
    TempFolder folder_;
    const std::string file_ = folder_ / "store.db";
    FailingVfs vfs_;
};

TEST_P(SqliteStorePassingFault, LeavesTheFileAsItIsAndTheNextStartUsesIt) {
    WriteGoodStore(file_);
    // The holder must be kept in a variable: dropped at once, it would end the lock or remove the
    // folder before the store opens.
    std::shared_ptr<void> fault = GetParam().make(file_, vfs_);
    // Read after the fault is made, so a change of journal mode done by the case itself does not
    // count as a change by the store.
    const std::optional<std::string> before = ReadFile(file_);
    {
        LogCapture log;
        auto store = SqliteStore::Open(file_);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_NE(line.find("\"" + file_ + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(GetParam().cause), std::string::npos) << line;
        EXPECT_EQ(line.find("moved"), std::string::npos) << line;
        EXPECT_EQ(store->GetString("key3", ""),
                  GetParam().valuesLoaded ? std::string(60, 'v') : "");
        // Changes made during the fault must work for the rest of the run, both a new key and the
        // removal of one that the file holds, without a second log line.
        store->SetInt("during", 1);
        store->DeleteKey("key4");
        EXPECT_EQ(store->GetInt("during", 0), 1);
        EXPECT_FALSE(store->HasKey("key4"));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The store is closed by now, so this also shows that closing wrote nothing to the file.
    EXPECT_EQ(ReadFile(file_), before) << "untouched";
    EXPECT_TRUE(MovedAside(folder_).empty());

    // The holder ends the faults made outside the vfs and the four calls below end those inside
    // it. All of them run for every case, so the test need not know which fault it had.
    fault.reset();
    vfs_.FailReads(SQLITE_OK);
    vfs_.FailWrites(SQLITE_OK);
    vfs_.FailOpens(SQLITE_OK);
    vfs_.OpenReadOnly(false);
    LogCapture log;
    auto store = SqliteStore::Open(file_);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_FALSE(store->readOnly());
    // key4 was deleted in the faulty run and is back, because that delete never reached the file.
    EXPECT_EQ(store->GetString("key4", ""), std::string(60, 'v'));
    EXPECT_FALSE(store->HasKey("during")) << "that run kept its changes in memory";
}

INSTANTIATE_TEST_SUITE_P(, SqliteStorePassingFault, ::testing::ValuesIn(kPassingFaults),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SqliteStore, FollowsALinkOnlyToAFileThatExists) {
    TempFolder folder;
    const std::string real = folder / "elsewhere/real.db";
    fsys::create_directories(folder / "data");
    const std::string link = folder / "data/store.db";
    // The link dangles at first: neither the file it names nor the folder around it exists yet.
    fsys::create_symlink(real, link);
    {
        LogCapture log;
        auto store = SqliteStore::Open(link);
        EXPECT_TRUE(store->inMemoryOnly());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("link"), std::string::npos) << log.lines()[0];
        store->SetInt("k", 1);
    }
    EXPECT_FALSE(fsys::exists(folder / "elsewhere")) << "nothing made where it points";
    // The link itself must be neither replaced by a new file nor moved aside.
    EXPECT_TRUE(fsys::is_symlink(link));

    fsys::create_directories(folder / "elsewhere");
    WriteGoodStore(real);
    LogCapture log;
    auto store = SqliteStore::Open(link);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    EXPECT_EQ(store->GetString("key3", ""), std::string(60, 'v'));
}

TEST(SqliteStore, ANumberTooLargeForTheGameReadsAsAbsentWithOneLineNamingTheKey) {
    TempFolder folder;
    const std::string file = folder / "store.db";
    WriteGoodStore(file);
    // 4294967296 is 2^32, one more than 32 bits can hold, and cutting it to an int would give 0.
    // -2147483648 is the smallest 32-bit int and must still be read.
    RunSql(file, "INSERT INTO kv VALUES('BestScore', 0, 4294967296, NULL);"
                 "INSERT INTO kv VALUES('Fine', 0, -2147483648, NULL);");
    LogCapture log;
    auto store = SqliteStore::Open(file);
    EXPECT_FALSE(store->HasKey("BestScore"));
    EXPECT_EQ(store->GetInt("BestScore", 7), 7);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(store->GetInt("Fine", 0), -2147483647 - 1);
    // The key is asked for twice above, yet it is reported once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"BestScore\""), std::string::npos) << log.lines()[0];
}

// Another program holds the write lock while the game writes.
class SqliteStoreLocked : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(file_.c_str(), &holder_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once instead of at the first write. With a write-ahead
        // log others can still read, which OnDisk relies on.
        ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(holder_); }
    // Ends the transaction opened in SetUp, so it can be called once per test; a second COMMIT
    // would find no transaction and fail.
    void LetGo() {
        ASSERT_EQ(sqlite3_exec(holder_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // What a fresh reader finds in the file right now.
    std::optional<long long> OnDisk(const char* key) {
        sqlite3* reader = nullptr;
        sqlite3_open(file_.c_str(), &reader);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(reader, "SELECT ivalue FROM kv WHERE key = ?1", -1, &q, nullptr);
        // SQLITE_STATIC means SQLite keeps the pointer without copying the text, so key must stay
        // valid until the statement is finalized.
        sqlite3_bind_text(q, 1, key, -1, SQLITE_STATIC);
        std::optional<long long> value;
        if (sqlite3_step(q) == SQLITE_ROW) value = sqlite3_column_int64(q, 0);
        // The statement goes first: sqlite3_close refuses to close a connection that still has one
        // open.
        sqlite3_finalize(q);
        sqlite3_close(reader);
        return value;
    }

    TempFolder folder_;
    const std::string file_ = folder_ / "store.db";
    // Opened while the fixture is being built, before SetUp takes the lock, so the store starts
    // normally and meets the lock only when it writes.
    std::unique_ptr<SqliteStore> store_ = SqliteStore::Open(file_);
    sqlite3* holder_ = nullptr;
};

TEST_F(SqliteStoreLocked, WritesWaitInMemoryWithoutStallingAndLandInOrder) {
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    store_->SetInt("a", 1);
    // Two sets of one key and then a delete inside the batch: replayed in any other order, "a"
    // would be left in the file.
    store_->SetInt("a", 2);
    store_->Batch([&] {
        for (int i = 0; i < 20; ++i)
            store_->SetInt("b" + std::to_string(i), i);
        store_->DeleteKey("a");
    });
    store_->SetInt("c", 3);
    store_->Poll();
    // Before, each of these waited out a two-second timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(store_->GetInt("c", 0), 3);
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_GT(store_->heldBack(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("locked"), std::string::npos) << log.lines()[0];

    LetGo();
    // Held writes are retried at intervals, so a single Poll may come too early. The loop allows
    // 100 rounds of 20 ms, about two seconds, and stops as soon as nothing is held.
    for (int i = 0; i < 100 && store_->heldBack() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        store_->Poll();
    }
    EXPECT_EQ(store_->heldBack(), 0u);
    EXPECT_EQ(OnDisk("a"), std::nullopt) << "the delete came after both sets";
    EXPECT_EQ(OnDisk("b19"), 19);
    EXPECT_EQ(OnDisk("c"), 3);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqliteStoreLocked, WritesStillHeldAtCloseAreSavedOnceTheLockGoes) {
    store_->SetInt("late", 5);
    // The lock goes 200 ms later from another thread, while this one is inside the store's
    // destructor. Joining before the reset would free the lock first and leave nothing to wait
    // for.
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        LetGo();
    });
    store_.reset(); // waits a moment for the lock at close
    release.join();
    EXPECT_EQ(OnDisk("late"), 5);
}

// Writes and the retries of held ones run on the frame path: while another program holds
// the lock they must not wait for it at all.
TEST(SqliteStoreLockedFrames, WritesAndRetriesNeverSleepOnTheLock) {
    TempFolder folder;
    const std::string file = folder / "store.db";
    FailingVfs vfs;
    auto store = SqliteStore::Open(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // SQLite's own lock waits sleep through the vfs and show up in this counter. Only the
    // difference from here on counts; the test's own sleeps below are not part of it.
    const long long before = vfs.sleptMicros();
    store->SetInt("a", 1);
    store->Batch([&] { store->SetInt("b", 2); });
    // Each round lets the interval pass so that Poll really retries, then adds a write on top of
    // those already held.
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(120)); // past the retry interval
        store->Poll();
        store->SetInt("c", i);
    }
    EXPECT_GT(store->heldBack(), 0u);
    EXPECT_EQ(vfs.sleptMicros() - before, 0) << "microseconds waited for the lock";
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    store->Poll();
    EXPECT_EQ(store->heldBack(), 0u);
}

class SqliteStoreFailingDisk : public ::testing::Test {
protected:
    TempFolder folder_;
    const std::string file_ = folder_ / "store.db";
    FailingVfs vfs_;
    // Declared after vfs_, so the store opens with the vfs in place and, being destroyed in
    // reverse order, is gone before it.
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
    // Without a refused write the checks below would prove nothing, so the test stops here if the
    // fault was never hit.
    ASSERT_GT(vfs_.refusals(), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("\"" + file_ + "\""), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("full"), std::string::npos) << log.lines()[0];

    vfs_.FailWrites(SQLITE_OK);
    // Writes succeed again and only the sync fails. Two such failures add one line, which makes
    // two in all.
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
    // The delete was refused, so the file still has the old value although memory had dropped it.
    // Writes lost to a full disk are not made up for later, unlike those held back by a lock.
    EXPECT_EQ(store_->GetInt("before", 0), 1);
}

TEST_F(SqliteStoreFailingDisk, ABatchTheDiskRefusesLandsNowhereOnDisk) {
    LogCapture log;
    store_->Batch([&] {
        for (int i = 0; i < 20; ++i) {
            // b0 to b9 are set before the fault and b10 to b19 after it, so a store that saved the
            // batch piecemeal would leave ten keys behind.
            if (i == 10) vfs_.FailWrites(SQLITE_IOERR_WRITE);
            store_->SetInt("b" + std::to_string(i), i);
        }
    });
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(store_->GetInt("b19", 0), 19);
    EXPECT_EQ(store_->GetInt("b0", 0), 0);

    vfs_.FailWrites(SQLITE_OK);
    // A later batch must land by itself, without bringing along anything from the refused one.
    store_->Batch([&] { store_->SetInt("next", 1); });
    store_.reset();
    store_ = SqliteStore::Open(file_);
    int present = 0;
    for (int i = 0; i < 20; ++i)
        present += store_->HasKey("b" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(present, 0);
    EXPECT_EQ(store_->GetInt("next", 0), 1);
}

// A write refused in the middle of a batch (a page the cache had to spill could not be
// written), the disk back before the batch ends. SQLite has already rolled the whole
// transaction back here, so the file is safe either way; the store must not then try to
// commit what is gone, or the log would blame "no transaction is active" instead of the
// full disk, and a store that did commit would land half a batch.
TEST_F(SqliteStoreFailingDisk, AWriteRefusedMidBatchIsTheOneLineAndNothingLands) {
    LogCapture log;
    const std::string big(256 * 1024, 'x'); // far more than the page cache holds, in all
    store_->Batch([&] {
        store_->SetInt("first", 1);
        // Twelve values of 256 KiB make 3 MiB inside one transaction, which forces pages out to
        // disk before the batch ends.
        for (int i = 0; i < 12; ++i)
            store_->SetString("spill" + std::to_string(i), big);
        vfs_.FailWrites(SQLITE_FULL);
        store_->SetString("refused", big);
        vfs_.FailWrites(SQLITE_OK);
        store_->SetInt("last", 1);
    });
    ASSERT_GT(vfs_.refusals(), 0) << "the batch never reached the disk before its end";
    EXPECT_EQ(log.lines().size(), 1u) << "only the refusal is logged";
    EXPECT_EQ(store_->GetInt("last", 0), 1); // memory has the whole batch

    store_.reset();
    store_ = SqliteStore::Open(file_);
    // Keys set before, at and after the refusal. "last" matters most, since the disk was working
    // again when it was set.
    for (const char* key : {"first", "spill0", "spill11", "refused", "last"})
        EXPECT_FALSE(store_->HasKey(key)) << key << " reached the file";
}

} // namespace
} // namespace fs
