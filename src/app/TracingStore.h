// A store around the game's real one that writes down every write in a trace file: a line
// before the write goes in and one after it came back (StoreTrace has the format). With
// --store-trace FILE a crash driver learns from it which writes had completed when it
// killed the game. Reads go straight through and nothing else changes.
//
//   auto traced = TracingStore::Open(std::move(store), "trace.txt");  // null: cannot open
//   traced->SetInt("BurntT", 1);   // "begin int 4275726e7454 1", the write, "done"
//
// Every line is one write(2) on a file opened with O_APPEND and nothing is buffered, so
// a line written is in the file even when the process is killed right after.
#pragma once

#include "engine/Store.h"

#include <memory>
#include <string>

#include <sys/types.h>

namespace fs {

class TracingStore : public KeyValueStore {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // When a write to the trace or its close fails, the lines of this run are taken out of
    // the file again when the store goes, and the reason is left in failure.
    [[nodiscard]] static std::unique_ptr<TracingStore>
    Open(std::unique_ptr<KeyValueStore> inner, const std::string& traceFile,
         std::shared_ptr<std::string> failure = nullptr);

    TracingStore(PassKey, std::unique_ptr<KeyValueStore> inner, int fd);
    ~TracingStore() override;
    TracingStore(const TracingStore&) = delete;
    TracingStore& operator=(const TracingStore&) = delete;

    int ReadInt(const std::string& key, int defaultValue) override;
    std::string ReadString(const std::string& key, const std::string& defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void Batch(const std::function<void()>& fn) override;
    std::vector<StoredValue> Snapshot() override;
    void Poll() override { inner_->Poll(); }

private:
    // Writes begin, runs the write, then writes "done" (or "thrown" and rethrows).
    template <class Write> void Traced(const std::string& begin, Write&& write);
    void Append(const std::string& line);

    std::unique_ptr<KeyValueStore> inner_;
    int fd_;
    std::string path_;
    off_t sizeAtOpen_ = -1; // -1: this run made the file
    std::string error_;
    std::shared_ptr<std::string> failure_;
};

} // namespace fs
