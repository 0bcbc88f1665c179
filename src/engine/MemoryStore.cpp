/*
 * Keeps typed values in a hash map and routes every set and delete through Put, which changes the
 * map at once and, inside a batch, first journals the old value. Reads therefore see a batch's
 * writes while it is still running. When fn throws, UndoTo walks the journal back to where that
 * batch began.
 */
#include "engine/MemoryStore.h"

#include <algorithm>

namespace fs {

int MemoryStore::ReadInt(const std::string& key, int defaultValue) {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryStore::ReadString(const std::string& key, const std::string& defaultValue) {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    Put(key, Value(value));
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    Put(key, Value(value));
}

bool MemoryStore::HasKey(const std::string& key) {
    return values_.count(key) != 0;
}

void MemoryStore::DeleteKey(const std::string& key) {
    if (HasKey(key)) Put(key, std::nullopt);
}

void MemoryStore::Batch(const std::function<void()>& fn) {
    // If an outer batch has journaled 2 changes and a nested one adds 3, a throw in the nested one
    // cuts the journal from 5 back to 2.
    const std::size_t mark = undo_.size();
    ++batchDepth_;
    try {
        fn();
    } catch (...) {
        UndoTo(mark);
        --batchDepth_;
        throw;
    }
    --batchDepth_;
    // Once the outermost batch is through nothing can ask for these writes back.
    if (batchDepth_ == 0) undo_.clear();
}

void MemoryStore::Put(const std::string& key, std::optional<Value> value) {
    const auto it = values_.find(key);
    if (batchDepth_ > 0) {
        std::optional<Value> old;
        if (it != values_.end()) old = it->second;
        // An empty old value records that the key was absent, so undoing erases it.
        undo_.emplace_back(key, std::move(old));
    }
    if (!value) {
        if (it != values_.end()) values_.erase(it);
    } else if (it != values_.end()) {
        it->second = std::move(*value);
    } else {
        values_.emplace(key, std::move(*value));
    }
}

void MemoryStore::UndoTo(std::size_t mark) {
    // Newest first, so a key changed from 1 to 2 to 3 goes back to 2, then 1. This bypasses Put,
    // which would journal the undo itself.
    while (undo_.size() > mark) {
        auto& [key, old] = undo_.back();
        if (old)
            values_.insert_or_assign(key, std::move(*old));
        else
            values_.erase(key);
        undo_.pop_back();
    }
}

} // namespace fs

namespace fs {

std::vector<StoredValue> MemoryStore::Snapshot() {
    std::vector<StoredValue> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_)
        out.push_back({key, value});
    // Hash map order is unspecified; sorting makes equal contents give equal snapshots.
    std::sort(out.begin(), out.end(),
              [](const StoredValue& a, const StoredValue& b) { return a.key < b.key; });
    return out;
}

} // namespace fs
