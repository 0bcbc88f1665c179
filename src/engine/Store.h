// The persistent key-value store: integers and strings, with a default for absent keys.
//
//   int shown = store.GetInt("BurntT", 0);
//   store.SetInt("BurntT", 1);                        // durable when it returns
//   store.Batch([&] { for (...) store.SetString(k, v); });  // one transaction
//
// The desktop store is SQLite in the user's data folder (SqliteStore); tests use
// MemoryStore. No store error ever ends the program: a failed write is logged and
// the game goes on with what it has in memory.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fs {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every write inside fn lands together or not at all.
    virtual void Batch(const std::function<void()>& fn) = 0;
};

} // namespace fs
