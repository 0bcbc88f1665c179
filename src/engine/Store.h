// The persistent key-value store: integers and strings, with a default for absent keys.
//
//   int shown = store.GetInt("HintShown", 0);
//   store.SetInt("HintShown", 1);                     // durable when it returns
//   store.Batch([&] { for (...) store.SetString(k, v); });  // one transaction
//
// A key holds one type at a time: GetInt on a key that holds a string gives the default,
// and so does GetString on an integer; a Set of the other type replaces the value.
// The desktop store is SQLite in the user's data folder (SqliteStore); tests use
// MemoryStore. No store error ever ends the program: a failed write is logged and
// the game goes on with what it has in memory. A store may hold a write back for a
// moment (another program has the file locked); Poll, which the engine calls once a
// tick, lets it try again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fs {

struct StoredValue {
    std::string key;
    std::variant<int, std::string> value;
    bool operator==(const StoredValue&) const = default;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The reads are a front over the stores' own hooks, so their defaults are declared once,
    // here, and hold whatever type of store the caller has in hand.
    int GetInt(const std::string& key, int defaultValue = 0) { return ReadInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return ReadString(key, defaultValue);
    }
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every write inside fn lands together or not at all.
    virtual void Batch(const std::function<void()>& fn) = 0;
    // Every value, sorted by key: what a replay carries so it plays on the same data.
    virtual std::vector<StoredValue> Snapshot() = 0;
    // Retries whatever the store held back; cheap when there is nothing to do.
    virtual void Poll() {}

protected:
    virtual int ReadInt(const std::string& key, int defaultValue) = 0;
    virtual std::string ReadString(const std::string& key, const std::string& defaultValue) = 0;
};

} // namespace fs
