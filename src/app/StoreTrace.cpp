#include "app/StoreTrace.h"

#include "engine/HexText.h"

#include <charconv>

namespace fs {

namespace {
// A trace's keys and texts hold any byte as hex (engine/HexText.h).
std::string Hex(std::string_view s) {
    return HexField(s);
}

std::optional<std::string> Unhex(std::string_view s) {
    return UnhexField(s);
}

// Splits at single spaces and keeps empty fields, so a doubled or trailing space makes a line that
// matches no record. The views point into line and are valid as long as its text is.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at <= line.size()) {
        const std::size_t space = std::min(line.find(' ', at), line.size());
        fields.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    return fields;
}

// The begin line of one write, or nothing when it is not one.
std::optional<TracedWrite> WriteFrom(const std::vector<std::string_view>& f) {
    if (f.size() < 3 || f[0] != "begin") return std::nullopt;
    const std::optional<std::string> key = Unhex(f[2]);
    if (!key) return std::nullopt;
    // A delete has no value field, so its write carries an empty optional in place of a value.
    if (f[1] == "delete" && f.size() == 3) return TracedWrite{*key, std::nullopt};
    if (f.size() != 4) return std::nullopt;
    if (f[1] == "int") {
        int value = 0;
        const auto [end, ec] = std::from_chars(f[3].data(), f[3].data() + f[3].size(), value);
        if (ec != std::errc() || end != f[3].data() + f[3].size()) return std::nullopt;
        return TracedWrite{*key, value};
    }
    if (f[1] == "string") {
        std::optional<std::string> text = Unhex(f[3]);
        if (!text) return std::nullopt;
        return TracedWrite{*key, std::move(*text)};
    }
    return std::nullopt;
}

// Follows the begin and done lines of one run; a batch's writes go into its change.
class TraceReader {
public:
    explicit TraceReader(StoreTrace& trace) : trace_(trace) {}

    // False means the line fits nowhere, and then neither the trace nor the stack has been
    // changed.
    bool Line(std::string_view line) {
        const std::vector<std::string_view> f = Fields(line);
        if (f.size() == 1 && f[0] == "start") {
            open_.clear(); // the run before was killed wherever it was
            ++trace_.runs;
            return true;
        }
        if (f.size() == 1 && (f[0] == "done" || f[0] == "thrown")) return End(f[0] == "done");
        if (f.size() == 2 && f[0] == "begin" && f[1] == "batch") {
            Begin(true);
            // Remembers how many writes the change already holds, so that a throw can undo this
            // batch's part alone.
            open_.push_back({true, Current().writes.size()});
            return true;
        }
        std::optional<TracedWrite> write = WriteFrom(f);
        if (!write) return false;
        Begin(false);
        Current().writes.push_back(std::move(*write));
        open_.push_back({false, 0});
        return true;
    }

private:
    struct Open {
        bool batch;
        std::size_t firstWrite; // a batch's writes start here in its change
    };

    TracedChange& Current() { return trace_.changes.back(); }

    void Begin(bool batch) {
        if (!open_.empty()) return; // inside a batch: part of its change
        TracedChange change;
        change.batch = batch;
        // Runs are numbered from 0, and lines before any start line count as run 0.
        change.run = trace_.runs > 0 ? trace_.runs - 1 : 0;
        trace_.changes.push_back(std::move(change));
    }

    // Closes the innermost entry. If an outer batch has one write and a nested batch adds two and
    // throws, firstWrite is 1 and one write remains. A thrown outermost batch still counts as
    // completed, because its outcome is known: nothing landed.
    bool End(bool returned) {
        if (open_.empty()) return false;
        const Open ended = open_.back();
        open_.pop_back();
        if (ended.batch && !returned) {
            // Rolled back before the line was written: none of it can have landed.
            auto& writes = Current().writes;
            writes.erase(writes.begin() + static_cast<std::ptrdiff_t>(ended.firstWrite),
                         writes.end());
        }
        // A single write that threw may have landed or not; it stays uncompleted.
        if (open_.empty()) Current().completed = returned || ended.batch;
        return true;
    }

    StoreTrace& trace_;
    // Innermost last; when it is empty, the next begin starts a new change.
    std::vector<Open> open_;
};
} // namespace

std::string StoreTrace::StartLine() {
    return "start\n";
}

// Key "Az" with value 5 gives "begin int 417a 5". The number stays decimal, as WriteFrom expects.
std::string StoreTrace::BeginIntLine(const std::string& key, int value) {
    return "begin int " + Hex(key) + " " + std::to_string(value) + "\n";
}

std::string StoreTrace::BeginStringLine(const std::string& key, const std::string& value) {
    return "begin string " + Hex(key) + " " + Hex(value) + "\n";
}

std::string StoreTrace::BeginDeleteLine(const std::string& key) {
    return "begin delete " + Hex(key) + "\n";
}

std::string StoreTrace::BeginBatchLine() {
    return "begin batch\n";
}

std::string StoreTrace::DoneLine() {
    return "done\n";
}

std::string StoreTrace::ThrownLine() {
    return "thrown\n";
}

// An unfinished last line is dropped without counting as bad. A change still open at the end of
// the text, or at the next start, stays in the list without being marked completed.
StoreTrace StoreTrace::Read(std::string_view text) {
    StoreTrace trace;
    TraceReader reader(trace);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) break; // torn by the kill
        if (!reader.Line(text.substr(at, end - at))) ++trace.badLines;
        at = end + 1;
    }
    return trace;
}

} // namespace fs
