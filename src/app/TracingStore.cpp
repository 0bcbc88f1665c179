/*
 * Brackets each write to the wrapped store with trace lines. Traced appends the begin line before
 * the store is touched, so a kill during the write leaves a begin with no ending after it. Reads
 * go to the wrapped store and leave no line.
 */
#include "app/TracingStore.h"

#include "app/StoreTrace.h"

#include <cerrno>

#include <fcntl.h>  // open
#include <unistd.h> // write, close

namespace fs {

std::unique_ptr<TracingStore> TracingStore::Open(std::unique_ptr<KeyValueStore> inner,
                                                 const std::string& traceFile) {
    // Without O_TRUNC the lines of earlier runs stay, and this run's start line follows them.
    const int fd = ::open(traceFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // The store was taken by value, so on this path it is destroyed with the return and the caller
    // no longer has it.
    if (fd < 0) return nullptr;
    auto store = std::make_unique<TracingStore>(PassKey{}, std::move(inner), fd);
    store->Append(StoreTrace::StartLine());
    return store;
}

TracingStore::TracingStore(PassKey, std::unique_ptr<KeyValueStore> inner, int fd)
    : inner_(std::move(inner)), fd_(fd) {
}

TracingStore::~TracingStore() {
    ::close(fd_);
}

void TracingStore::Append(const std::string& line) {
    // A trace that cannot be written only weakens the test that reads it; the game goes on.
    std::size_t written = 0;
    // A write may take only part of the line: if 12 of 30 bytes went in, the next call offers the
    // remaining 18 from offset 12.
    while (written < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

template <class Write> void TracingStore::Traced(const std::string& begin, Write&& write) {
    Append(begin);
    try {
        write();
    } catch (...) {
        Append(StoreTrace::ThrownLine());
        throw;
    }
    Append(StoreTrace::DoneLine());
}

int TracingStore::ReadInt(const std::string& key, int defaultValue) {
    return inner_->GetInt(key, defaultValue);
}

std::string TracingStore::ReadString(const std::string& key, const std::string& defaultValue) {
    return inner_->GetString(key, defaultValue);
}

bool TracingStore::HasKey(const std::string& key) {
    return inner_->HasKey(key);
}

std::vector<StoredValue> TracingStore::Snapshot() {
    return inner_->Snapshot();
}

void TracingStore::SetInt(const std::string& key, int value) {
    Traced(StoreTrace::BeginIntLine(key, value), [&] { inner_->SetInt(key, value); });
}

void TracingStore::SetString(const std::string& key, const std::string& value) {
    Traced(StoreTrace::BeginStringLine(key, value), [&] { inner_->SetString(key, value); });
}

void TracingStore::DeleteKey(const std::string& key) {
    Traced(StoreTrace::BeginDeleteLine(key), [&] { inner_->DeleteKey(key); });
}

// With one SetInt in fn the trace reads begin batch, begin int, done, done; the last done is the
// batch's.
void TracingStore::Batch(const std::function<void()>& fn) {
    // fn writes through this store again, so its writes are traced inside the batch.
    Traced(StoreTrace::BeginBatchLine(), [&] { inner_->Batch(fn); });
}

} // namespace fs
