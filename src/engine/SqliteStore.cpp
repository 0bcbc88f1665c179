#include "engine/SqliteStore.h"

#include "engine/EscapedText.h"
#include "engine/HexText.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>
#include <exception>
#include <filesystem>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace fs {

namespace {

namespace fsys = std::filesystem;

// Written into the file header so a file of ours is told apart from any other database.
constexpr int kApplicationId = 0x46727953; // "FryS"
constexpr int kSchemaVersion = 1;
// At start the game may wait a moment for another process's commit to end; once it plays,
// a write never waits for a lock (SQLite's wait sleeps whole milliseconds, a part of the
// frame every retry would pay): it is held back and tried again later.
constexpr int kOpenBusyTimeoutMs = 1000;
constexpr int kWriteBusyTimeoutMs = 0;
// How often held-back writes are tried again while the lock stays taken, and how long
// the last try at closing may wait.
constexpr auto kRetryInterval = std::chrono::milliseconds(100);
constexpr int kCloseBusyTimeoutMs = 1000;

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

constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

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
    return Escaped(line);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fsys::exists(fsys::symlink_status(path, ec));
}

// The first "error code=N" in an integrity check's text: a step that failed to read.
std::optional<int> CodeInVerdict(const std::string& verdict) {
    static const std::string kMarker = "error code=";
    const std::size_t at = verdict.find(kMarker);
    if (at == std::string::npos) return std::nullopt;
    int code = 0;
    const char* first = verdict.data() + at + kMarker.size();
    const auto [end, ec] = std::from_chars(first, verdict.data() + verdict.size(), code);
    if (ec != std::errc() || end == first) return std::nullopt;
    return code;
}

bool IsDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool IsBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A URI for the file, for the open flags a plain name cannot carry.
std::string FileUri(const std::string& file, const char* query) {
    std::string uri = "file:";
    const std::string absolute = fsys::absolute(file).string();
    for (const char ch : absolute) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            uri += '%';
            AppendHexByte(uri, ch, HexCase::Upper);
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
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
    for (const char* suffix : kSideSuffixes) {
        const std::string side = file + suffix;
        if (!Exists(side)) continue;
        fsys::rename(side, target + suffix, ec);
        // A journal left behind would be replayed into the fresh file.
        if (ec) fsys::remove_all(side, ec);
    }
    return target;
}

std::vector<std::string> SideFilesPresent(const std::string& file) {
    std::vector<std::string> present;
    for (const char* suffix : kSideSuffixes)
        if (Exists(file + suffix)) present.emplace_back(suffix);
    return present;
}

// Whether a connection anywhere still has the file open: each one holds a read lock on the
// shared-memory file's "dead man switch" byte while it lives.
bool SomeoneUses(const std::string& file) {
    constexpr off_t kDeadManSwitch = 128;
    const int fd = open((file + "-shm").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kDeadManSwitch;
    lock.l_len = 1;
    const bool taken = fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    close(fd);
    return taken;
}

// A run that does not write the file leaves nothing beside it: side files SQLite made for
// reading it take the file's permissions, and read-only ones would refuse every later
// writer. Only empty journals no connection uses are removed, and only those that were not
// there before this run.
void RemoveSideFilesMadeSince(const std::string& file, const std::vector<std::string>& before) {
    if (SomeoneUses(file)) return;
    for (const char* suffix : kSideSuffixes) {
        const std::string side = file + suffix;
        if (std::find(before.begin(), before.end(), suffix) != before.end()) continue;
        std::error_code ec;
        const fsys::file_status status = fsys::symlink_status(side, ec);
        if (ec || !fsys::is_regular_file(status)) continue;
        const bool journal = std::string_view(suffix) != "-shm";
        if (journal && fsys::file_size(side, ec) != 0) continue;
        fsys::remove(side, ec);
    }
}

std::optional<std::string> LinkProblemOf(const std::string& file) {
    std::error_code ec;
    const fsys::file_status status = fsys::symlink_status(file, ec);
    if (ec || status.type() != fsys::file_type::symlink) return std::nullopt;
    // Following a link to nothing would create the store wherever the link points.
    const fsys::file_status target = fsys::status(file, ec);
    if (!ec && fsys::is_regular_file(target)) return std::nullopt;
    const fsys::path to = fsys::read_symlink(file, ec);
    return "is a link to " + Quoted(ec ? std::string("?") : to.string()) +
           ", which is not an existing file";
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

std::vector<StoredValue> SqliteStore::ReadValues(const std::string& file) {
    if (!Exists(file) || LinkProblemOf(file)) return {};
    SqliteStore reader(PassKey{}, file);
    const std::vector<std::string> sidesBefore = SideFilesPresent(file);
    const bool loaded = reader.ConnectReadOnly();
    reader.Disconnect();
    RemoveSideFilesMadeSince(file, sidesBefore);
    return loaded ? reader.Snapshot() : std::vector<StoredValue>{};
}

SqliteStore::SqliteStore(PassKey, std::string file) : file_(std::move(file)) {
}

SqliteStore::~SqliteStore() {
    if (!held_.empty()) {
        sqlite3_busy_timeout(db_.get(), kCloseBusyTimeoutMs);
        if (!RetryHeld(true))
            Log::Write("Store file " + Quoted(file_) + " stayed locked by another program; " +
                       std::to_string(held_.size()) + " changes made in this run were not saved");
    }
    Disconnect();
}

void SqliteStore::OpenFile() {
    const fsys::path parent = fsys::path(file_).parent_path();
    std::error_code ec;
    // When this fails the open below fails too, and says so in SQLite's words.
    if (!parent.empty()) fsys::create_directories(parent, ec);

    if (const std::optional<std::string> link = LinkProblemOf(file_)) {
        Log::Write("Store file " + Quoted(file_) + " " + *link + "; " + kMemoryOnly);
        return;
    }
    const bool existed = Exists(file_);
    const std::vector<std::string> sidesBefore = SideFilesPresent(file_);
    const std::optional<Problem> problem = Connect();
    if (!problem) return;
    Disconnect();

    const std::string unusable =
        "Store file " + Quoted(file_) + " could not be used (" + problem->reason + ")";
    if (!problem->moveAside) {
        // A good file behind a passing fault still gives the player their values.
        const bool loaded = existed && ConnectReadOnly();
        Disconnect(); // everything read is in memory now, and nothing is written back
        RemoveSideFilesMadeSince(file_, sidesBefore);
        if (loaded) {
            Log::Write(unusable + "; playing from what it holds, read-only, and keeping changes "
                                  "in memory for this run");
            return;
        }
        Log::Write(unusable + "; left it as it is and " + kMemoryOnly);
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
    // SQLite quietly opens a file it may not write read-only; that is read-only play.
    if (sqlite3_db_readonly(db_.get(), "main") == 1)
        return Problem{"it cannot be written: read-only", false};
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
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
    sqlite3_busy_timeout(db_.get(), kWriteBusyTimeoutMs);
    return std::nullopt;
}

bool SqliteStore::ConnectReadOnly() {
    // Without write permission on the folder SQLite cannot make the side files a journal
    // needs; a file with no journal beside it can still be read as it stands.
    std::error_code ec;
    const bool journalWaiting =
        fsys::is_regular_file(file_ + "-wal", ec) && fsys::file_size(file_ + "-wal", ec) > 0;
    for (const bool immutable : {false, true}) {
        // Reading past another program's lock could see half of its write.
        if (immutable && (journalWaiting || (db_ && IsBusy(sqlite3_extended_errcode(db_.get())))))
            break;
        Disconnect();
        sqlite3* raw = nullptr;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE;
        const std::string uri = FileUri(file_, immutable ? "immutable=1" : "mode=ro");
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) continue;
        sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        bool fresh = false;
        if (CheckSchema(true, fresh) || LoadValues()) continue;
        readOnly_ = true;
        return true;
    }
    Disconnect();
    return false;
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
    if (result == "ok") return std::nullopt;
    // The check words a page it could not read as a finding; only damage is a verdict.
    if (const std::optional<int> code = CodeInVerdict(result); code && !IsDamage(*code))
        return Problem{"it could not be read: " + OneLine(sqlite3_errstr(*code)), false};
    return Problem{"it is damaged: " + OneLine(result), true};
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
            if (value >= INT_MIN && value <= INT_MAX)
                loaded.SetInt(key, static_cast<int>(value));
            else
                Log::Write("Store file " + Quoted(file_) + " holds " + std::to_string(value) +
                           " under " + Quoted(OneLine(key)) +
                           ", too large for the game: it reads as absent");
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
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
        // What the file holds cannot be read as a store, now or ever: not ours.
        if (existed) return {"it is a database of another program: " + detail, true};
        return {"it could not be created: " + detail, false};
    default:
        // A disk error, a full disk, a lock or a permission passes; the file may be fine.
        if (!existed) return {"it could not be created: " + detail, false};
        return {"it could not be opened: " + detail, false};
    }
}

void SqliteStore::Disconnect() {
    for (Statement* statement : {&putInt_, &putString_, &erase_, &begin_, &commit_, &rollback_,
                                 &savepoint_, &release_, &rollbackTo_})
        statement->reset();
    db_.reset();
}

int SqliteStore::ReadInt(const std::string& key, int defaultValue) {
    return cache_.GetInt(key, defaultValue);
}

std::string SqliteStore::ReadString(const std::string& key, const std::string& defaultValue) {
    return cache_.GetString(key, defaultValue);
}

bool SqliteStore::HasKey(const std::string& key) {
    return cache_.HasKey(key);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    cache_.SetInt(key, value);
    Apply({key, value});
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    cache_.SetString(key, value);
    Apply({key, value});
}

void SqliteStore::DeleteKey(const std::string& key) {
    cache_.DeleteKey(key);
    // Always told to the file: after a failed write the file may hold what memory does not.
    Apply({key, std::nullopt});
}

void SqliteStore::Apply(Write write) {
    if (!db_ || readOnly_) return;
    if (batchDepth_ > 0) {
        if (Writable()) RunWrite(write);
        batchWrites_.push_back(std::move(write));
        return;
    }
    // Behind a held-back change a write waits its turn: the file keeps the game's order.
    if (!RetryHeld(false)) {
        held_.push_back({{std::move(write)}, false});
        return;
    }
    if (IsBusy(RunWrite(write))) {
        held_.push_back({{std::move(write)}, false});
        ReportHeldBack();
    }
}

int SqliteStore::RunWrite(const Write& write) {
    sqlite3_stmt* statement = nullptr;
    const std::string& key = write.key;
    if (!write.value) {
        statement = erase_.get();
    } else if (const int* number = std::get_if<int>(&*write.value)) {
        statement = putInt_.get();
        sqlite3_bind_int(statement, 2, *number);
    } else {
        statement = putString_.get();
        const std::string& text = std::get<std::string>(*write.value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(statement);
}

void SqliteStore::Batch(const std::function<void()>& fn) {
    if (!db_ || readOnly_) {
        cache_.Batch(fn);
        return;
    }
    const bool outermost = batchDepth_ == 0;
    if (outermost) {
        batchFailed_ = false;
        batchBusy_ = false;
        batchWrites_.clear();
        // Held-back changes go first; while they wait, so does this batch.
        if (!RetryHeld(false)) batchFailed_ = batchBusy_ = true;
    }
    const std::size_t mark = batchWrites_.size();
    ++batchDepth_;
    if (Writable()) Run(outermost ? begin_.get() : savepoint_.get());
    try {
        cache_.Batch(fn);
    } catch (...) {
        --batchDepth_;
        batchWrites_.resize(mark);
        AbandonBatch(outermost);
        throw;
    }
    --batchDepth_;
    ConcludeBatch(outermost);
}

void SqliteStore::AbandonBatch(bool outermost) {
    if (outermost) {
        if (InTransaction()) Run(rollback_.get());
        batchFailed_ = batchBusy_ = false;
        batchWrites_.clear();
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
    if (batchBusy_) {
        held_.push_back({std::move(batchWrites_), true});
        ReportHeldBack();
    }
    batchWrites_.clear();
    batchFailed_ = batchBusy_ = false;
}

bool SqliteStore::InTransaction() const {
    return db_ && sqlite3_get_autocommit(db_.get()) == 0;
}

int SqliteStore::Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) rc = SQLITE_DONE;
    if (rc != SQLITE_DONE) ReportFailure(rc);
    sqlite3_reset(statement);
    // The bound key and value were only lent (SQLITE_STATIC).
    sqlite3_clear_bindings(statement);
    return rc;
}

void SqliteStore::ReportFailure(int rc) {
    if (batchDepth_ > 0) {
        batchFailed_ = true;
        if (IsBusy(rc)) batchBusy_ = true;
    }
    if (IsBusy(rc)) return; // held back and told once, not lost
    if (!reportedFailures_.insert(rc).second) return;
    Log::Write("Store file " + Quoted(file_) + " refused a write (" +
               OneLine(sqlite3_errmsg(db_.get())) + ", SQLite code " + std::to_string(rc) +
               "); the value is kept in memory for this run and further failures like this are "
               "not logged");
}

void SqliteStore::ReportHeldBack() {
    lastRetry_ = std::chrono::steady_clock::now();
    if (!reportedFailures_.insert(SQLITE_BUSY).second) return;
    Log::Write("Store file " + Quoted(file_) +
               " is locked by another program; changes wait in memory and are saved when it "
               "lets go");
}

void SqliteStore::Poll() {
    RetryHeld(false);
}

bool SqliteStore::RetryHeld(bool force) {
    if (held_.empty()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - lastRetry_ < kRetryInterval) return false;
    lastRetry_ = now;
    while (!held_.empty()) {
        // Anything but a lock is a failure like any other write's: logged, kept in memory.
        if (IsBusy(RunHeld(held_.front()))) return false;
        held_.pop_front();
    }
    return true;
}

int SqliteStore::RunHeld(const HeldChange& change) {
    ++batchDepth_; // the held change's failures are its own (see the members)
    batchFailed_ = batchBusy_ = false;
    if (change.batch) Run(begin_.get());
    for (const Write& write : change.writes) {
        if (batchFailed_) break;
        RunWrite(write);
    }
    if (change.batch && !batchFailed_) Run(commit_.get());
    if (InTransaction()) Run(rollback_.get());
    const bool busy = batchBusy_;
    --batchDepth_;
    batchFailed_ = batchBusy_ = false;
    return busy ? SQLITE_BUSY : SQLITE_OK;
}

} // namespace fs

namespace fs {

std::vector<StoredValue> SqliteStore::Snapshot() {
    return cache_.Snapshot();
}

} // namespace fs
