/*
 * Passes each log line to up to three places: stderr, an optional file and the registered sinks.
 * Write and Trace share one path and differ only in whether stderr is tried. All of it works on a
 * single mutex-guarded state, which also remembers the file's size at opening and its first error,
 * so that closing can roll the file back. LogCapture is a sink tied to an object's lifetime.
 */
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {
struct LogState {
    std::mutex mutex; // the crash-safety driver writes from a signal-free helper thread
    FILE* file = nullptr;
    std::string path;
    off_t sizeAtOpen = 0;  // -1: this run made the file
    std::string fileError; // the first write, flush or close the file refused
    bool toStderr = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

namespace {
void WriteLine(std::string_view line, bool terminal) {
    LogState& s = State();
    std::map<int, Log::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (terminal && s.toStderr) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        // After the first error the file gets no more lines, while stderr and the sinks carry on.
        if (s.file && s.fileError.empty()) {
            // Cleared so that an old errno is not reported as this write's reason; if none is set,
            // EIO stands in.
            errno = 0;
            const bool written = std::fwrite(line.data(), 1, line.size(), s.file) == line.size() &&
                                 std::fputc('\n', s.file) != EOF && std::fflush(s.file) == 0;
            if (!written) s.fileError = std::strerror(errno ? errno : EIO);
        }
        // Sinks run on a copy after the lock is released, since the mutex is not recursive: a sink
        // may call AddSink or RemoveSink without deadlock.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks)
        sink(line);
}
} // namespace

void Log::Write(std::string_view line) {
    WriteLine(line, true);
}

void Log::Trace(std::string_view line) {
    WriteLine(line, false);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    struct stat st {};
    // Must come before fopen, which creates a missing file. A 500-byte log is later cut back to
    // 500; one that did not exist gets -1 and is deleted.
    s.sizeAtOpen = stat(path.c_str(), &st) == 0 ? st.st_size : -1;
    s.path = path;
    s.fileError.clear();
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

std::string Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.file) return "";
    // An earlier write error is kept over the one from closing.
    if (std::fclose(s.file) != 0 && s.fileError.empty())
        s.fileError = std::strerror(errno ? errno : EIO);
    s.file = nullptr;
    // What this run added is taken back whole: the file is as it was before the run.
    if (!s.fileError.empty()) {
        const bool restored = s.sizeAtOpen < 0 ? unlink(s.path.c_str()) == 0
                                               : truncate(s.path.c_str(), s.sizeAtOpen) == 0;
        if (!restored) s.fileError += ", and what was written could not be taken back";
    }
    return s.fileError;
}

void Log::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

LogCapture::LogCapture()
    : id_(Log::AddSink([this](std::string_view l) { lines_.emplace_back(l); })) {
}
LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

int LogCapture::Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l == line) ++n;
    return n;
}

bool LogCapture::ContainsPrefix(std::string_view prefix) const {
    for (const auto& l : lines_)
        if (std::string_view(l).substr(0, prefix.size()) == prefix) return true;
    return false;
}

} // namespace fs
