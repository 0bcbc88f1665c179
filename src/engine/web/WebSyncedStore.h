// The page's store: the game's SQLite store in the save folder, which lives in memory and
// is mirrored to IndexedDB. After writes the folder is sent to IndexedDB at the next Poll
// (once a tick), so a batch goes there whole and a burst of writes costs one sync; the
// page sends it too when it goes hidden. With IndexedDB refused nothing is sent: the game
// plays from memory.
//
//   auto store = std::make_unique<WebSyncedStore>(SqliteStore::Open("/save/x/store.db"));
#pragma once

#include "engine/Store.h"

#include <memory>

namespace fs {

class WebSyncedStore : public KeyValueStore {
public:
    explicit WebSyncedStore(std::unique_ptr<KeyValueStore> inner);
    ~WebSyncedStore() override;
    WebSyncedStore(const WebSyncedStore&) = delete;
    WebSyncedStore& operator=(const WebSyncedStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
    void DeleteKey(const std::string& key) override;
    void Batch(const std::function<void()>& fn) override;
    std::vector<StoredValue> Snapshot() override { return inner_->Snapshot(); }
    void Poll() override;

protected:
    int ReadInt(const std::string& key, int defaultValue) override {
        return inner_->GetInt(key, defaultValue);
    }
    std::string ReadString(const std::string& key, const std::string& defaultValue) override {
        return inner_->GetString(key, defaultValue);
    }

private:
    void Sync();

    std::unique_ptr<KeyValueStore> inner_;
    bool dirty_ = false;
};

} // namespace fs
