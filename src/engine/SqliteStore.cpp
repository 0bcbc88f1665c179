#include "engine/SqliteStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <exception>
#include <filesystem>
#include <utility>

namespace fs {

namespace {

namespace fsys = std::filesystem;

// Written into the file header so a file of ours is told apart from any other database.
constexpr int kApplicationId = 0x46727953; // "FryS"
constexpr int kSchemaVersion = 1;
// Long enough to wait out another process's commit, short enough not to freeze a frame
// for good when something holds the file.
constexpr int kBusyTimeoutMs = 2000;

constexpr int kIntType = 0;
constexpr int kStringType = 1;

std::string CreateSchemaSql() {
    return "BEGIN IMMEDIATE;"
           "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
           " ivalue INTEGER, svalue TEXT) WITHOUT ROWID;"
           "PRAGMA application_id = " +
           std::to_string(kApplicationId) +
           "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
}

const char* const kMemoryOnly = "keeping every value in memory for this run";

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// SQLite's reports can run over several lines; the log wants one short one.
std::string OneLine(const std::string& text) {
    constexpr std::size_t kMaxLength = 160;
    std::string line;
    for (const char c : text) {
        const bool blank = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (blank && (line.empty() || line.back() == ' ')) continue;
        line += blank ? ' ' : c;
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
    return line;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fsys::exists(fsys::symlink_status(path, ec));
}

// Renames the file and its SQLite side files to "<file>.broken-<time>". Returns the new
// name, or nothing with the reason in error.
std::optional<std::string> MoveAside(const std::string& file, std::string& error) {
    const std::string base = file + ".broken-" + Timestamp();
    std::string target = base;
    for (int n = 2; Exists(target); ++n)
        target = base + "-" + std::to_string(n);

    std::error_code ec;
    fsys::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = file + suffix;
        if (!Exists(side)) continue;
        fsys::rename(side, target + suffix, ec);
        // A journal left behind would be replayed into the fresh file.
        if (ec) fsys::remove_all(side, ec);
    }
    return target;
}

} // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& file) {
    auto store = std::make_unique<SqliteStore>(PassKey{}, file);
    try {
        store->OpenFile();
    } catch (const std::exception& e) {
        store->Disconnect();
        Log::Write("Store file " + Quoted(file) + " could not be opened (" + e.what() + "); " +
                   kMemoryOnly);
    }
    return store;
}

SqliteStore::SqliteStore(PassKey, std::string file) : file_(std::move(file)) {
}

SqliteStore::~SqliteStore() {
    Disconnect();
}

void SqliteStore::OpenFile() {
    const fsys::path parent = fsys::path(file_).parent_path();
    std::error_code ec;
    // When this fails the open below fails too, and says so in SQLite's words.
    if (!parent.empty()) fsys::create_directories(parent, ec);

    const std::optional<Problem> problem = Connect();
    if (!problem) return;
    Disconnect();

    const std::string unusable =
        "Store file " + Quoted(file_) + " could not be used (" + problem->reason + ")";
    if (!problem->moveAside) {
        Log::Write(unusable + "; " + kMemoryOnly);
        return;
    }
    std::string moveError;
    const std::optional<std::string> target = MoveAside(file_, moveError);
    if (!target) {
        Log::Write(unusable + " and could not be moved aside (" + moveError + "); " + kMemoryOnly);
        return;
    }
    const std::string moved = unusable + "; moved it to " + Quoted(*target);
    const std::optional<Problem> again = Connect();
    if (!again) {
        Log::Write(moved + " and started a fresh store");
        return;
    }
    Disconnect();
    Log::Write(moved + " but a fresh store could not be made there (" + again->reason + "); " +
               kMemoryOnly);
}

std::optional<SqliteStore::Problem> SqliteStore::Connect() {
    std::error_code ec;
    if (fsys::is_directory(file_, ec)) return Problem{"a folder is in the way", true};
    const bool existed = Exists(file_);

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(file_.c_str(), &raw, flags, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return ProblemFrom(rc, existed);
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Until the file proves to be ours, closing it must not fold a journal into it or
    // delete one: what gets moved aside is what was there.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool fresh = false;
    if (auto problem = CheckSchema(existed, fresh)) return problem;
    // WAL lets a commit cost one sync; FULL makes that sync happen before it returns.
    const char* setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
    if (int rc2 = sqlite3_exec(db_.get(), setup, nullptr, nullptr, nullptr); rc2 != SQLITE_OK)
        return ProblemFrom(rc2, existed);
    if (fresh) {
        if (int rc2 = sqlite3_exec(db_.get(), CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
            rc2 != SQLITE_OK) {
            Problem problem = ProblemFrom(rc2, existed);
            if (InTransaction()) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return problem;
        }
    }
    if (auto problem = LoadValues()) return problem;
    if (auto problem = PrepareStatements()) return problem;
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::CheckSchema(bool existed, bool& fresh) {
    sqlite3* db = db_.get();
    // One query for everything: a file that is not a database fails right here.
    const char* sql = "SELECT (SELECT application_id FROM pragma_application_id),"
                      " (SELECT user_version FROM pragma_user_version),"
                      " (SELECT count(*) FROM sqlite_schema)";
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement query(raw);
    if (rc == SQLITE_OK) rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return ProblemFrom(rc, existed);
    const int applicationId = sqlite3_column_int(raw, 0);
    const int version = sqlite3_column_int(raw, 1);
    const int objects = sqlite3_column_int(raw, 2);

    fresh = applicationId == 0 && objects == 0;
    if (!fresh && applicationId != kApplicationId)
        return Problem{"it is a database of another program", true};
    if (!fresh && version != kSchemaVersion)
        return Problem{"its layout is version " + std::to_string(version) + ", not " +
                           std::to_string(kSchemaVersion),
                       true};
    // A file that was there is checked even when it holds no tables: a damaged free list
    // would otherwise take our first writes and lose them at the next start.
    if (!existed) return std::nullopt;

    // Damage in pages the first query did not touch shows up here, not mid-game.
    sqlite3_stmt* rawCheck = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &rawCheck, nullptr);
    const Statement check(rawCheck);
    if (rc == SQLITE_OK) rc = sqlite3_step(rawCheck);
    if (rc != SQLITE_ROW) return ProblemFrom(rc, true);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(rawCheck, 0));
    const std::string result = verdict ? verdict : "";
    if (result != "ok") return Problem{"it is damaged: " + OneLine(result), true};
    return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::LoadValues() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, type, ivalue, svalue FROM kv", -1, &raw,
                                nullptr);
    const Statement query(raw);
    if (rc != SQLITE_OK) return ProblemFrom(rc, true);

    MemoryStore loaded;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const std::string key(keyText ? keyText : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        const int type = sqlite3_column_int(raw, 1);
        if (type == kIntType) {
            const sqlite3_int64 value = sqlite3_column_int64(raw, 2);
            if (value >= INT_MIN && value <= INT_MAX) loaded.SetInt(key, static_cast<int>(value));
        } else if (type == kStringType) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 3));
            loaded.SetString(key, std::string(text ? text : "", static_cast<std::size_t>(
                                                                    sqlite3_column_bytes(raw, 3))));
        }
    }
    if (rc != SQLITE_DONE) return ProblemFrom(rc, true);
    cache_ = std::move(loaded);
    return std::nullopt;
}

std::optional<SqliteStore::Problem> SqliteStore::PrepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        {&putInt_, "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue) VALUES(?1, 0, ?2, NULL)"},
        {&putString_,
         "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue) VALUES(?1, 1, NULL, ?2)"},
        {&erase_, "DELETE FROM kv WHERE key = ?1"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&savepoint_, "SAVEPOINT nested"},
        {&release_, "RELEASE nested"},
        {&rollbackTo_, "ROLLBACK TO nested"},
    };
    static_assert(kIntType == 0 && kStringType == 1, "keep the statements in step");
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (rc != SQLITE_OK) return ProblemFrom(rc, true);
    }
    return std::nullopt;
}

SqliteStore::Problem SqliteStore::ProblemFrom(int rc, bool existed) const {
    const std::string detail = OneLine(db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return {"it is not a database", true};
    case SQLITE_CORRUPT:
        return {"it is damaged: " + detail, true};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // Another process is in the middle of using a good file: leave it where it is.
        return {"another program holds it locked: " + detail, false};
    case SQLITE_NOMEM:
        return {detail, false};
    default:
        if (!existed) return {"it could not be created: " + detail, false};
        return {"it could not be opened: " + detail, true};
    }
}

void SqliteStore::Disconnect() {
    for (Statement* statement : {&putInt_, &putString_, &erase_, &begin_, &commit_, &rollback_,
                                 &savepoint_, &release_, &rollbackTo_})
        statement->reset();
    db_.reset();
}

int SqliteStore::GetInt(const std::string& key, int defaultValue) {
    return cache_.GetInt(key, defaultValue);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) {
    return cache_.GetString(key, defaultValue);
}

bool SqliteStore::HasKey(const std::string& key) {
    return cache_.HasKey(key);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    cache_.SetInt(key, value);
    if (!Writable()) return;
    sqlite3_stmt* statement = putInt_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, value);
    Run(statement);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    if (!Writable()) return;
    sqlite3_stmt* statement = putString_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(statement);
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    // Always told to the file: after a failed write the file may hold what memory does not.
    if (!Writable()) return;
    sqlite3_stmt* statement = erase_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(statement);
}

void SqliteStore::Batch(const std::function<void()>& fn) {
    if (!db_) {
        cache_.Batch(fn);
        return;
    }
    const bool outermost = batchDepth_ == 0;
    if (outermost) batchFailed_ = false;
    ++batchDepth_;
    if (Writable()) Run(outermost ? begin_.get() : savepoint_.get());
    try {
        cache_.Batch(fn);
    } catch (...) {
        --batchDepth_;
        AbandonBatch(outermost);
        throw;
    }
    --batchDepth_;
    ConcludeBatch(outermost);
}

void SqliteStore::AbandonBatch(bool outermost) {
    if (outermost) {
        if (InTransaction()) Run(rollback_.get());
        batchFailed_ = false;
    } else if (Writable()) {
        Run(rollbackTo_.get());
        Run(release_.get());
    }
}

void SqliteStore::ConcludeBatch(bool outermost) {
    if (!outermost) {
        if (Writable()) Run(release_.get());
        return;
    }
    // A batch with a failed write goes nowhere: the file never holds half of one.
    if (!batchFailed_) Run(commit_.get());
    if (InTransaction()) Run(rollback_.get());
    batchFailed_ = false;
}

bool SqliteStore::InTransaction() const {
    return db_ && sqlite3_get_autocommit(db_.get()) == 0;
}

void SqliteStore::Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) ReportFailure(rc);
    sqlite3_reset(statement);
    // The bound key and value were only lent (SQLITE_STATIC).
    sqlite3_clear_bindings(statement);
}

void SqliteStore::ReportFailure(int rc) {
    if (batchDepth_ > 0) batchFailed_ = true;
    if (!reportedFailures_.insert(rc).second) return;
    Log::Write("Store file " + Quoted(file_) + " refused a write (" +
               OneLine(sqlite3_errmsg(db_.get())) + ", SQLite code " + std::to_string(rc) +
               "); the value is kept in memory for this run and further failures like this are "
               "not logged");
}

} // namespace fs

namespace fs {

std::vector<StoredValue> SqliteStore::Snapshot() {
    return cache_.Snapshot();
}

} // namespace fs
