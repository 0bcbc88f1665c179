// The desktop's persistent store: one SQLite file in the user's data folder.
//
//   auto store = SqliteStore::Open(StoreFileIn(DefaultDataFolder()));  // never null
//   store->SetInt("soundOn", 0);              // in the file and synced when it returns
//   store->Batch([&] { ...80 writes... });    // one transaction: all of them or none
//
// Every value is also held in memory, so reads never touch the disk. Only a file that
// SQLite calls not a database or damaged, or one of another program or layout, is moved
// aside ("store.db.broken-20261223-065500") with one log line and a fresh store takes its
// place. Any other trouble (an I/O error, a full disk, no permission, a lock) leaves the
// file exactly as it is: the game plays from what it can read of it (read-only) or from
// defaults, keeps its changes in memory for the run and logs one line; the next start
// uses the file again. A link is followed only to a file that exists. A write the disk
// refuses is logged once per kind of failure, and the value stays readable from memory.
// A write that finds the file locked by another program does not wait for it: it is held
// in memory and retried (by Poll, by the next write, at the latest when the store closes)
// in the order it was made; a batch stays one transaction.
// A store is used from one thread; every process (the game, a crash driver) opens its
// own, and Open keeps no state outside the object it returns.
#pragma once

#include "engine/MemoryStore.h"
#include "engine/Store.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace fs {

class SqliteStore : public KeyValueStore {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Opens or creates the file (and its folders). Never throws and never gives up:
    // whatever is wrong with the file is logged and the game still gets a store.
    [[nodiscard]] static std::unique_ptr<SqliteStore> Open(const std::string& file);

    // The values in the file as they stand, for a run that must not change it: nothing is
    // created, moved or left beside it; a file that cannot be read gives none.
    [[nodiscard]] static std::vector<StoredValue> ReadValues(const std::string& file);

    SqliteStore(PassKey, std::string file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int ReadInt(const std::string& key, int defaultValue) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Nested batches join the outermost one; when fn throws, its writes are rolled back
    // (in the file and in memory) and the exception goes on.
    void Batch(const std::function<void()>& fn) override;
    std::vector<StoredValue> Snapshot() override;
    void Poll() override;

    const std::string& file() const { return file_; }
    // True when the file could not be used at all and nothing reaches the disk.
    bool inMemoryOnly() const { return db_ == nullptr && !readOnly_; }
    // True when the file's values were loaded but nothing is written back to it.
    bool readOnly() const { return readOnly_; }
    // Writes held back because another program had the file locked.
    std::size_t heldBack() const { return held_.size(); }

private:
    struct Problem {
        std::string reason;
        bool moveAside; // only for a file that is not a store of ours at all
    };
    // One write as the file is told it: a value, or nothing for a delete.
    struct Write {
        std::string key;
        std::optional<std::variant<int, std::string>> value;
    };
    // A single write or a whole batch, waiting for the lock to come free.
    struct HeldChange {
        std::vector<Write> writes;
        bool batch = false;
    };
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void OpenFile();
    std::optional<Problem> Connect();
    bool ConnectReadOnly();
    std::optional<Problem> CheckSchema(bool existed, bool& fresh);
    std::optional<Problem> LoadValues();
    std::optional<Problem> PrepareStatements();
    Problem ProblemFrom(int rc, bool existed) const;
    void Disconnect();

    bool Writable() const { return db_ && !readOnly_ && !batchFailed_; }
    void Apply(Write write);
    int RunWrite(const Write& write);
    int Run(sqlite3_stmt* statement);
    void ReportFailure(int rc);
    void ReportHeldBack();
    // Tries the held-back changes in order; false when some are still held.
    bool RetryHeld(bool force);
    int RunHeld(const HeldChange& change);
    void AbandonBatch(bool outermost);
    void ConcludeBatch(bool outermost);
    bool InTransaction() const;

    std::string file_;
    MemoryStore cache_;
    std::set<int> reportedFailures_; // one log line per kind of failure
    bool readOnly_ = false;

    // The write path's state. batchDepth_ counts the batches running (0: none); above 0 a
    // write joins the running transaction and a failed one is the batch's, not logged on its
    // own. batchFailed_ says a write of the running batch failed, so it commits nothing;
    // batchBusy_ that the failure was a lock, so the batch's writes (batchWrites_, every
    // write made inside it) go to held_ as one change. held_ keeps, in the order they were
    // made, the changes a lock turned away, until RetryHeld lands them; no write reaches the
    // file while one is held. Who moves them: Batch raises and lowers the depth and, at the
    // outermost, clears the flags and writes before it starts and after ConcludeBatch or
    // AbandonBatch; ReportFailure sets the flags; RunHeld borrows the depth and the flags
    // for one held change and leaves them as it found them. Nothing else touches them.
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool batchBusy_ = false;
    std::vector<Write> batchWrites_;
    std::deque<HeldChange> held_;
    std::chrono::steady_clock::time_point lastRetry_{};

    // Declared after db_ so they are finalised before the connection closes.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement putInt_, putString_, erase_;
    Statement begin_, commit_, rollback_, savepoint_, release_, rollbackTo_;
};

} // namespace fs
