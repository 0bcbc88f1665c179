// Feeds arbitrary files to the store: whatever lies in the data folder, opening it must
// either load it or move it aside and start afresh, never crash, and the store it gives
// must keep a write across a restart. (Files on a healthy disk: the faults that leave a
// file where it is are the unit tests' business.)
//
// The first byte picks how the rest becomes the file: even, the bytes are the file as
// they are (the corpus holds real store files to mutate); odd, they describe a database
// built here with our header marks and rows of any types in any columns, which reaches
// the code reading stored values far more often than random pages would.
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fsys = std::filesystem;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// One folder per fuzzing process, emptied before every input.
const std::string& Folder() {
    static const fs::TempFolder folder = [] {
        fs::Log::SetStderr(false);
        return fs::TempFolder("fs-store-fuzz");
    }();
    return folder.path();
}

void EmptyFolder() {
    std::error_code ec;
    for (const auto& entry : fsys::directory_iterator(Folder(), ec))
        fsys::remove_all(entry.path(), ec);
}

// A file kept may only have had numbers too large for the game in it to tell of.
bool OnlyNumbersTooLarge(const fs::LogCapture& log) {
    for (const std::string& line : log.lines())
        if (line.find("too large for the game") == std::string::npos) return false;
    return true;
}

bool SomethingMovedAside() {
    std::error_code ec;
    for (const auto& entry : fsys::directory_iterator(Folder(), ec))
        if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
    return false;
}

void BindAny(FuzzedDataProvider& in, sqlite3_stmt* statement, int column) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        const std::string text = in.ConsumeRandomLengthString(64);
        sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    case 1:
        sqlite3_bind_int64(statement, column, in.ConsumeIntegral<sqlite3_int64>());
        break;
    case 2:
        sqlite3_bind_double(statement, column, in.ConsumeFloatingPoint<double>());
        break;
    case 3: {
        const std::string bytes = in.ConsumeRandomLengthString(64);
        sqlite3_bind_blob(statement, column, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_bind_null(statement, column);
    }
}

// A database that looks like ours, or nearly: our marks or others, our table or one
// missing a column, and rows of whatever types the input asks for.
void BuildDatabase(FuzzedDataProvider& in, const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    const char* tables[] = {
        ("CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ivalue INTEGER,"
         " svalue TEXT) WITHOUT ROWID"),
        "CREATE TABLE kv(key, type, ivalue, svalue)",
        "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ivalue INTEGER)",
        "CREATE TABLE other(x)",
    };
    std::string setup = in.ConsumeBool() ? "PRAGMA journal_mode = WAL;" : "";
    setup += tables[in.ConsumeIntegralInRange<std::size_t>(0, std::size(tables) - 1)];
    setup += "; PRAGMA application_id = " +
             std::to_string(in.ConsumeBool() ? 0x46727953 : in.ConsumeIntegral<int>()) +
             "; PRAGMA user_version = " +
             std::to_string(in.ConsumeBool() ? 1 : in.ConsumeIntegral<int>()) + ";";
    sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv VALUES(?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    for (int row = 0; insert && row < 64 && in.remaining_bytes() > 0; ++row) {
        for (int column = 1; column <= 4; ++column) {
            if (column == 2 && in.ConsumeBool())
                sqlite3_bind_int(insert, 2, in.ConsumeIntegralInRange(-1, 2));
            else
                BindAny(in, insert, column);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Every value the store gives back reads the same through each way of reading it.
void CheckReadsAgree(fs::SqliteStore& store, const std::vector<fs::StoredValue>& values) {
    Check(std::is_sorted(values.begin(), values.end(),
                         [](const auto& a, const auto& b) { return a.key < b.key; }));
    for (std::size_t i = 1; i < values.size(); ++i)
        Check(values[i - 1].key != values[i].key);
    for (const fs::StoredValue& v : values) {
        Check(store.HasKey(v.key));
        if (const int* i = std::get_if<int>(&v.value)) {
            Check(store.GetInt(v.key, ~*i) == *i);
            Check(store.GetString(v.key, "default") == "default");
        } else {
            Check(store.GetString(v.key, "default") == std::get<std::string>(v.value));
            Check(store.GetInt(v.key, 7) == 7);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    EmptyFolder();
    const std::string file = Folder() + "/store.db";
    if (data[0] % 2 == 0) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    } else {
        FuzzedDataProvider in(data + 1, size - 1);
        BuildDatabase(in, file);
    }

    const std::string probe = "FuzzProbe";
    {
        fs::LogCapture log;
        auto store = fs::SqliteStore::Open(file);
        Check(!store->inMemoryOnly());
        const std::vector<fs::StoredValue> values = store->Snapshot();
        if (SomethingMovedAside()) {
            Check(values.empty());
            Check(log.lines().size() == 1);
        } else {
            Check(OnlyNumbersTooLarge(log));
        }
        CheckReadsAgree(*store, values);
        store->SetInt(probe, 12345);
        Check(store->GetInt(probe) == 12345);
    }
    // What was written must be there after a restart, from a file that opens cleanly now.
    const bool movedBefore = SomethingMovedAside();
    fs::LogCapture log;
    auto again = fs::SqliteStore::Open(file);
    Check(OnlyNumbersTooLarge(log));
    Check(SomethingMovedAside() == movedBefore);
    Check(again->GetInt(probe) == 12345);
    CheckReadsAgree(*again, again->Snapshot());
    return 0;
}
