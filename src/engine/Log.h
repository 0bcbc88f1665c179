// The platform log. A program's notable events and refusals are plain lines here
// ("LEVEL DONE", "THAT DOOR IS LOCKED"); they go to stderr verbatim and, with
// --log FILE, to that file too. Tests attach a sink to read what was written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void Write(std::string_view line);
    // A line of the play-by-play (each food landing, each drop's target): many a second, so
    // it goes to the file asked for with --log and to the sinks, never to the terminal.
    static void Trace(std::string_view line);
    // Also write every line to this file (appending); false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Stops writing to the file. When a write, a flush or the close failed, the file is put
    // back as it was before OpenFile and the reason is returned; "" when all went in.
    static std::string CloseFile();
    static void SetStderr(bool on);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects every log line while it lives; for tests and replays.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    int Count(std::string_view line) const;
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    bool ContainsPrefix(std::string_view prefix) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_;
};

} // namespace fs
