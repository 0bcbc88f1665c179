// The write trace a run leaves with --store-trace FILE, and its reader. A crash driver
// kills the game at random moments and reads the trace to learn which writes had come back
// from the store before the kill: those must still be there when the store opens again.
//
//   start                               (a process opened its store)
//   begin int 4275726e7454 1            (key in hex, then the value)
//   done                                (the store returned from the write begun last)
//   begin string 4b 416e61              (an empty key or text is "-")
//   begin delete 4b
//   begin batch ... done                (the writes inside it come between)
//   thrown                              (it threw; a batch's writes were undone)
//
//   StoreTrace trace = StoreTrace::Read(text);
//   for (const TracedChange& c : trace.changes) if (!c.completed) ...  // killed in it
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fs {

struct TracedWrite {
    std::string key;
    std::optional<std::variant<int, std::string>> value; // nothing: the key was deleted
    bool operator==(const TracedWrite&) const = default;
};

// One write outside any batch, or one outermost batch with every write inside it.
struct TracedChange {
    std::vector<TracedWrite> writes; // in the order they were made
    bool batch = false;
    bool completed = false; // the store returned: it must have landed
    int run = 0;            // counts "start" lines, from 0
    bool operator==(const TracedChange&) const = default;
};

class StoreTrace {
public:
    static std::string StartLine();
    static std::string BeginIntLine(const std::string& key, int value);
    static std::string BeginStringLine(const std::string& key, const std::string& value);
    static std::string BeginDeleteLine(const std::string& key);
    static std::string BeginBatchLine();
    static std::string DoneLine();
    static std::string ThrownLine();

    // A torn last line (the process died writing it) is left out; other lines that make
    // no sense are counted in badLines.
    static StoreTrace Read(std::string_view text);

    std::vector<TracedChange> changes;
    int runs = 0;
    int badLines = 0;
};

} // namespace fs
