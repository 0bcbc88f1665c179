// A key-value store that lives only as long as the object: what the tests hand to the
// game's classes, and the write-through cache inside SqliteStore.
//
//   MemoryStore store;
//   store.SetString("name", "Ana");
//   store.GetInt("name", 7);   // 7: a key holds one type, and this one holds a string
//
// Batch keeps an undo journal while it runs, so when fn throws every write made inside
// it is undone before the exception goes on. Nested batches undo only their own part.
#pragma once

#include "engine/Store.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace fs {

class MemoryStore : public KeyValueStore {
public:
    int ReadInt(const std::string& key, int defaultValue) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void Batch(const std::function<void()>& fn) override;
    std::vector<StoredValue> Snapshot() override;

private:
    using Value = std::variant<int, std::string>;

    // Every change goes through here so a running batch can journal the old value.
    void Put(const std::string& key, std::optional<Value> value);
    void UndoTo(std::size_t mark);

    std::unordered_map<std::string, Value> values_;
    std::vector<std::pair<std::string, std::optional<Value>>> undo_;
    int batchDepth_ = 0;
};

} // namespace fs
