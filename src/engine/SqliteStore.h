// The desktop's persistent store: one SQLite file in the user's data folder.
//
//   auto store = SqliteStore::Open(StoreFileIn(DefaultDataFolder()));  // never null
//   store->SetInt("soundOn", 0);              // in the file and synced when it returns
//   store->Batch([&] { ...80 writes... });    // one transaction: all of them or none
//
// Every value is also held in memory, so reads never touch the disk. A file that is not
// a database, is damaged or belongs to someone else is moved aside
// ("store.db.broken-20261223-065500") with one log line and a fresh store takes its place;
// when even that is impossible the store keeps everything in memory for the run. A write
// the disk refuses is logged once per kind of failure, and the value stays readable from
// memory. A store is used from one thread; every process (the game, a crash driver) opens
// its own, and Open keeps no state outside the object it returns.
#pragma once

#include "engine/MemoryStore.h"
#include "engine/Store.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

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

    SqliteStore(PassKey, std::string file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(const std::string& key, int defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Nested batches join the outermost one; when fn throws, its writes are rolled back
    // (in the file and in memory) and the exception goes on.
    void Batch(const std::function<void()>& fn) override;
    std::vector<StoredValue> Snapshot() override;

    const std::string& file() const { return file_; }
    // True when the file could not be used at all and nothing reaches the disk.
    bool inMemoryOnly() const { return db_ == nullptr; }

private:
    struct Problem {
        std::string reason;
        bool moveAside; // false when the file is fine but busy, or was never there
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
    std::optional<Problem> CheckSchema(bool existed, bool& fresh);
    std::optional<Problem> LoadValues();
    std::optional<Problem> PrepareStatements();
    Problem ProblemFrom(int rc, bool existed) const;
    void Disconnect();

    bool Writable() const { return db_ && !batchFailed_; }
    void Run(sqlite3_stmt* statement);
    void ReportFailure(int rc);
    void AbandonBatch(bool outermost);
    void ConcludeBatch(bool outermost);
    bool InTransaction() const;

    std::string file_;
    MemoryStore cache_;
    std::set<int> reportedFailures_; // one log line per kind of failure
    int batchDepth_ = 0;
    bool batchFailed_ = false; // a write inside the running batch failed: it all goes

    // Declared after db_ so they are finalised before the connection closes.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement putInt_, putString_, erase_;
    Statement begin_, commit_, rollback_, savepoint_, release_, rollbackTo_;
};

} // namespace fs
