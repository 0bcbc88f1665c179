// A small least-recently-used map for the text and font caches: Get marks an entry as
// used, Put adds one and drops the oldest beyond the bound. Values are owned.
//
//   LruCache<std::string, TextBlock> cache(256);
//   if (TextBlock* b = cache.Get(key)) ... else cache.Put(key, Make(key));
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace fs {

template <class Key, class Value, class Hash = std::hash<Key>> class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    Value* Get(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    Value& Put(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value));
        index_.emplace(key, order_.begin());
        while (order_.size() > capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }
    void Clear() {
        index_.clear();
        order_.clear();
    }
    std::size_t size() const { return order_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::list<std::pair<Key, Value>> order_; // most recent first
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index_;
};

} // namespace fs
