#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace fs {

namespace {
struct LogState {
    std::mutex mutex; // the crash-safety driver writes from a signal-free helper thread
    FILE* file = nullptr;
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
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fputc('\n', s.file);
            std::fflush(s.file);
        }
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
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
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
