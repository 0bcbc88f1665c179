/*
 * Passes each call on to an inner store and leaves a trace of the writes. Traced puts a begin line
 * before a write and a done or thrown line after it, and Append sends each line straight to the
 * file descriptor, with no buffer in the process to lose when it is killed. The first trace error
 * is kept in error_, stops further lines and is handed over by the destructor.
 */
#include "app/TracingStore.h"

#include "app/StoreTrace.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h> // open
#include <sys/stat.h>
#include <unistd.h> // write, close, truncate

namespace fs {

std::unique_ptr<TracingStore> TracingStore::Open(std::unique_ptr<KeyValueStore> inner,
                                                 const std::string& traceFile,
                                                 std::shared_ptr<std::string> failure) {
    struct stat st {};
    // Must come before open, which creates the file. The destructor cuts the file back to this
    // size, or deletes it when the size is -1.
    const off_t sizeAtOpen = stat(traceFile.c_str(), &st) == 0 ? st.st_size : -1;
    const int fd = ::open(traceFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // The inner store was taken by value, so it is destroyed here too.
    if (fd < 0) return nullptr;
    auto store = std::make_unique<TracingStore>(PassKey{}, std::move(inner), fd);
    store->path_ = traceFile;
    store->sizeAtOpen_ = sizeAtOpen;
    store->failure_ = std::move(failure);
    store->Append(StoreTrace::StartLine());
    return store;
}

TracingStore::TracingStore(PassKey, std::unique_ptr<KeyValueStore> inner, int fd)
    : inner_(std::move(inner)), fd_(fd) {
}

TracingStore::~TracingStore() {
    if (::close(fd_) != 0 && error_.empty()) error_ = std::strerror(errno);
    if (error_.empty()) return;
    // A trace with a hole would tell a reader of writes that never came back: the run's
    // lines are taken back whole.
    const bool restored = sizeAtOpen_ < 0 ? ::unlink(path_.c_str()) == 0
                                          : ::truncate(path_.c_str(), sizeAtOpen_) == 0;
    if (!restored) error_ += ", and what was written could not be taken back";
    // Shared with the caller, who can thus read it after the store is gone. It is left untouched
    // when the trace succeeded.
    if (failure_) *failure_ = error_;
}

void TracingStore::Append(const std::string& line) {
    // The game goes on without its trace; the run ends in failure (see Open).
    if (!error_.empty()) return;
    std::size_t written = 0;
    // A write may take only part of the line: if 12 of 20 bytes went out, the next round sends the
    // other 8.
    while (written < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so EIO stands in for it.
            error_ = std::strerror(n < 0 ? errno : EIO);
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

// The order carries the meaning: a kill between the two lines leaves a begin without its done,
// which StoreTrace::Read reports as not completed. Exceptions still reach the caller.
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

void TracingStore::Batch(const std::function<void()>& fn) {
    // fn writes through this store again, so its writes are traced inside the batch.
    Traced(StoreTrace::BeginBatchLine(), [&] { inner_->Batch(fn); });
}

} // namespace fs
