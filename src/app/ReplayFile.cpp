/*
 * Turns a recorded run into text and back. Write joins HeaderLines, FrameLines for each frame and
 * EndLine, and the same parts can be written one by one while a run goes on. ParseReplay pulls
 * bounded lines from LineReader, cuts them into words with Split and checks them in a fixed order:
 * header, options and stored values, events, end. The first line that does not fit ends the parse
 * with a ReplayError. Writer and parser share no table of records, so a change to a record has to
 * be made in both.
 */
#include "app/ReplayFile.h"

#include "engine/EscapedText.h"
#include "engine/HexText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace fs {

namespace {
// A replay's fields hold any byte as hex (engine/HexText.h).
std::string Hex(const std::string& s) {
    return HexField(s);
}

// Leaves out as it was when the text is not valid hex.
bool Unhex(const std::string& s, std::string& out) {
    std::optional<std::string> bytes = UnhexField(s);
    if (bytes) out = std::move(*bytes);
    return bytes.has_value();
}

// Rounds to three decimals, so 0.12345 is written as 0.123 and a value read back can differ
// slightly from the one in memory.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

// Runs of whitespace count as one gap, so a blank line gives no words at all and an empty field
// would vanish and change the word count the parser relies on.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Lines from a stream, each no longer than a bound and all of them together no longer
// than another, so a file with no end or no newline costs no more than the bounds.
class LineReader {
public:
    // Reads the stream's buffer directly, byte by byte, and keeps a reference to it, so the stream
    // must outlive the reader.
    explicit LineReader(std::istream& in) : in_(*in.rdbuf()) {}
    // False at the end of the input or past a bound (then error says which).
    bool Next(std::string& line) {
        line.clear();
        if (!error.empty()) return false;
        bool any = false;
        for (int c; (c = in_.sbumpc()) != std::char_traits<char>::eof();) {
            any = true;
            // Newlines count towards the total too. The byte that passes the bound ends reading
            // for good, since a set error makes each later call return false.
            if (++total_ > ReplayFile::kMaxBytes) {
                error = "the file is larger than " + std::to_string(ReplayFile::kMaxBytes >> 20) +
                        " MB";
                return false;
            }
            // Tested before the length, so a line of exactly 65536 bytes followed by its newline
            // still passes. The newline itself is not stored.
            if (c == '\n') return true;
            if (line.size() >= ReplayFile::kMaxLineBytes) {
                error = "the line is longer than " + std::to_string(ReplayFile::kMaxLineBytes) +
                        " bytes";
                return false;
            }
            line.push_back(static_cast<char>(c));
        }
        // A last line without a newline still counts as a line, while a file that ends in a
        // newline gives no extra empty one.
        return any;
    }
    std::string error;

private:
    std::streambuf& in_;
    std::int64_t total_ = 0;
};

// The whole text must be the number: "12" passes, "12x" and "" fail, and so does a value too large
// for T. After a failure out may already hold the leading digits, so callers must not use it.
template <class T> bool ToNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ToFloat(const std::string& s, float& out) {
    // from_chars for floats is not in GCC 12's library for every type; strtof is exact enough
    // for the three decimals we write.
    if (s.empty() || s.size() > 24) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // strtof stops at the first character it cannot use, so comparing end refuses "12px". It also
    // accepts "inf" and "nan", which isfinite keeps out.
    return end == s.c_str() + s.size() && std::isfinite(out) && std::fabs(out) < 1e7f;
}
} // namespace

// The mouse position alone does not count: a frame that differs only there has no input.
bool HasInput(const InputFrame& f) {
    return !f.pointer.empty() || f.wheel != 0 || f.backKey || f.focusLost || !f.textInput.empty() ||
           f.backspaces > 0 || !f.composition.empty() || f.submit;
}

// For the text to parse again, frames must be in tick order and ticks must be greater than the
// last frame's tick.
std::string ReplayFile::Write() const {
    std::ostringstream out;
    out << HeaderLines();
    for (const auto& f : frames)
        out << FrameLines(f);
    out << EndLine(ticks);
    return out.str();
}

// The parser expects the first four lines in just this order. The version and the option names are
// written as they are, so each must be a single word without spaces; option values, stored keys
// and stored texts go through Hex.
std::string ReplayFile::HeaderLines() const {
    std::ostringstream out;
    out << "frying-station-replay " << kFormat << "\n";
    out << "game " << gameVersion << "\n";
    out << "seed " << seed << "\n";
    out << "screen " << screen.width << " " << screen.height << " " << Number(screen.dpi) << "\n";
    for (const auto& [k, v] : options)
        out << "option " << k << " " << Hex(v) << "\n";
    for (const auto& v : values) {
        // The i or s tag keeps the stored type, so a text "1" does not come back as the number 1.
        if (const int* i = std::get_if<int>(&v.value))
            out << "value i " << Hex(v.key) << " " << *i << "\n";
        else
            out << "value s " << Hex(v.key) << " " << Hex(std::get<std::string>(v.value)) << "\n";
    }
    out << "events\n";
    return out.str();
}

// Each line carries the tick, and the M line is written even when nothing else is. A mouse press
// at tick 31 gives two lines, "M 31 640.000 360.000" and "P 31 d -1 m 640.000 360.000", and both
// count towards kMaxEventsPerTick when read.
std::string ReplayFile::FrameLines(const RecordedFrame& f) {
    std::ostringstream out;
    const std::int64_t t = f.tick;
    const InputFrame& in = f.input;
    out << "M " << t << " " << Number(in.mousePosition.x) << " " << Number(in.mousePosition.y)
        << "\n";
    for (const auto& e : in.pointer) {
        const char kind = e.kind == PointerEvent::Kind::Down   ? 'd'
                          : e.kind == PointerEvent::Kind::Move ? 'm'
                                                               : 'u';
        out << "P " << t << " " << kind << " " << e.id << " "
            << (e.source == PointerSource::Mouse ? 'm' : 't') << " " << Number(e.screen.x) << " "
            << Number(e.screen.y) << "\n";
    }
    if (in.wheel != 0) out << "W " << t << " " << Number(in.wheel) << "\n";
    if (in.backKey) out << "K " << t << "\n";
    if (in.focusLost) out << "F " << t << "\n";
    // One line per piece, so the pieces come back separate and in the same order.
    for (const auto& s : in.textInput)
        out << "X " << t << " " << Hex(s) << "\n";
    if (in.backspaces > 0) out << "B " << t << " " << in.backspaces << "\n";
    if (!in.composition.empty()) out << "C " << t << " " << Hex(in.composition) << "\n";
    if (in.submit) out << "S " << t << "\n";
    return out.str();
}

// The parser refuses a text without this line, which is how it tells a replay cut short from a
// whole one.
std::string ReplayFile::EndLine(std::int64_t ticks) {
    return "end " + std::to_string(ticks) + "\n";
}

std::variant<ReplayFile, ReplayError> ParseReplay(const std::string& text) {
    std::istringstream in(text);
    return ParseReplay(in);
}

std::variant<ReplayFile, ReplayError> ParseReplay(std::istream& in) {
    ReplayFile r;
    LineReader reader(in);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        return ReplayError{"line " + std::to_string(lineNo) + ": " + why};
    };
    // A bound passed is the error, whatever the line would have been.
    auto next = [&](std::vector<std::string>& words) {
        if (!reader.Next(line)) return false;
        ++lineNo;
        words = Split(line);
        return true;
    };
    // For when next has returned false. A line that broke a bound was never counted, hence lineNo
    // + 1; a plain end of input is reported at the last line read.
    auto ended = [&](const char* why) {
        if (!reader.error.empty())
            return ReplayError{"line " + std::to_string(lineNo + 1) + ": " + reader.error};
        return fail(why);
    };
    auto quoted = [&] { return "'" + Escaped(line.substr(0, 40)) + "'"; };

    std::vector<std::string> w;
    // The size is tested before w[0] is touched, here and in the checks below, because a blank
    // line leaves w empty.
    if (!next(w) || w.size() != 2 || w[0] != "frying-station-replay")
        return ReplayError{"not a Frying Station replay"};
    int format = 0;
    // Checked before the rest, as the layout of the following lines depends on it.
    if (!ToNumber(w[1], format) || format != ReplayFile::kFormat)
        return ReplayError{"replay format " + Escaped(w[1].substr(0, 20)) +
                           " is not the one this game reads (" +
                           std::to_string(ReplayFile::kFormat) + ")"};
    // The version is kept but not compared with anything here.
    if (!next(w) || w.size() != 2 || w[0] != "game") return fail("expected 'game VERSION'");
    r.gameVersion = w[1];
    if (!next(w) || w.size() != 2 || w[0] != "seed" || !ToNumber(w[1], r.seed))
        return fail("expected 'seed N'");
    if (!next(w) || w.size() != 4 || w[0] != "screen" || !ToNumber(w[1], r.screen.width) ||
        !ToNumber(w[2], r.screen.height) || !ToFloat(w[3], r.screen.dpi) || r.screen.width <= 0 ||
        r.screen.height <= 0 || r.screen.width > 16384 || r.screen.height > 16384 ||
        r.screen.dpi < 0)
        return fail("expected 'screen WIDTH HEIGHT DPI'");

    // Options and stored values, then the events.
    while (true) {
        if (!next(w)) return ended("the file ends before its events");
        // Tested before the bounds, so a file holding exactly kMaxValues stored values can still
        // go on to its events.
        if (w.size() == 1 && w[0] == "events") break;
        if (r.options.size() >= ReplayFile::kMaxOptions ||
            r.values.size() >= ReplayFile::kMaxValues)
            return fail("more options or stored values than a game has");
        if (w.size() == 3 && w[0] == "option") {
            std::string v;
            if (!Unhex(w[2], v)) return fail("bad option value");
            // A repeated option replaces the earlier one, while repeated stored values are all
            // kept in file order.
            r.options[w[1]] = v;
        } else if (w.size() == 4 && w[0] == "value") {
            std::string key;
            if (!Unhex(w[2], key) || key.empty()) return fail("bad stored key");
            if (w[1] == "i") {
                int v = 0;
                if (!ToNumber(w[3], v)) return fail("bad stored number");
                r.values.push_back({key, v});
            } else if (w[1] == "s") {
                std::string v;
                if (!Unhex(w[3], v)) return fail("bad stored text");
                r.values.push_back({key, v});
            } else {
                return fail("unknown stored value type '" + Escaped(w[1].substr(0, 20)) + "'");
            }
        } else {
            return fail("unexpected " + quoted());
        }
    }

    // Starting at -1 lets the first event be at tick 0 and lets a run without events end with "end
    // 0".
    std::int64_t lastTick = -1;
    int eventsInTick = 0;
    // Gathers the lines of one tick into one frame. Looking at the last frame is enough because
    // the ticks never go back. The reference holds until the next frame is added, so it is fetched
    // anew for each event.
    auto frameAt = [&](std::int64_t t) -> InputFrame& {
        if (r.frames.empty() || r.frames.back().tick != t) r.frames.push_back({t, {}});
        return r.frames.back().input;
    };
    while (true) {
        if (!next(w)) return ended("the file is cut short (no 'end' line)");
        if (w.empty()) return fail("empty line among the events");
        if (w[0] == "end") {
            // ticks is a length, so it must be past the last event: an event at tick 5399 needs at
            // least "end 5400".
            if (w.size() != 2 || !ToNumber(w[1], r.ticks) || r.ticks <= lastTick)
                return fail("bad 'end' line");
            if (r.ticks > ReplayFile::kMaxTicks)
                return fail("the run is longer than " + std::to_string(ReplayFile::kMaxTicks) +
                            " ticks");
            break;
        }
        std::int64_t t = 0;
        if (w.size() < 2 || w[0].size() != 1 || !ToNumber(w[1], t) || t < 0)
            return fail("bad event");
        // Equal ticks are fine, since a frame usually takes several lines.
        if (t < lastTick) return fail("events out of order");
        // The longest run is 1296000 ticks, so the last tick that can hold an event is 1295999.
        if (t >= ReplayFile::kMaxTicks)
            return fail("an event after tick " + std::to_string(ReplayFile::kMaxTicks));
        // Counts lines, not frames: a new tick starts again at 1, and the 257th line of the same
        // tick is refused.
        eventsInTick = t == lastTick ? eventsInTick + 1 : 1;
        if (eventsInTick > ReplayFile::kMaxEventsPerTick)
            return fail("more than " + std::to_string(ReplayFile::kMaxEventsPerTick) +
                        " events in tick " + std::to_string(t));
        lastTick = t;
        InputFrame& f = frameAt(t);
        const char kind = w[0][0];
        // The letter and the exact word count choose the record together, so a known letter with a
        // word too many ends as an unknown event. Within a tick, P and X lines add up, while a
        // second M, W, B or C replaces the first.
        if (kind == 'M' && w.size() == 4) {
            if (!ToFloat(w[2], f.mousePosition.x) || !ToFloat(w[3], f.mousePosition.y))
                return fail("bad mouse position");
        } else if (kind == 'P' && w.size() == 7) {
            PointerEvent e;
            if (w[2] == "d")
                e.kind = PointerEvent::Kind::Down;
            else if (w[2] == "m")
                e.kind = PointerEvent::Kind::Move;
            else if (w[2] == "u")
                e.kind = PointerEvent::Kind::Up;
            else
                return fail("bad pointer event kind");
            if (!ToNumber(w[3], e.id)) return fail("bad pointer id");
            if (w[4] != "m" && w[4] != "t") return fail("bad pointer source");
            e.source = w[4] == "m" ? PointerSource::Mouse : PointerSource::Touch;
            if (!ToFloat(w[5], e.screen.x) || !ToFloat(w[6], e.screen.y))
                return fail("bad pointer position");
            f.pointer.push_back(e);
        } else if (kind == 'W' && w.size() == 3) {
            if (!ToFloat(w[2], f.wheel)) return fail("bad wheel");
        } else if (kind == 'K' && w.size() == 2) {
            f.backKey = true;
        } else if (kind == 'F' && w.size() == 2) {
            f.focusLost = true;
        } else if (kind == 'X' && w.size() == 3) {
            std::string s;
            if (!Unhex(w[2], s)) return fail("bad text input");
            f.textInput.push_back(s);
        } else if (kind == 'B' && w.size() == 3) {
            // Bounded because one short line could otherwise ask for a huge number of deletions.
            if (!ToNumber(w[2], f.backspaces) || f.backspaces < 0 || f.backspaces > 1000)
                return fail("bad backspace count");
        } else if (kind == 'C' && w.size() == 3) {
            if (!Unhex(w[2], f.composition)) return fail("bad composition");
        } else if (kind == 'S' && w.size() == 2) {
            f.submit = true;
        } else {
            return fail("unknown event " + quoted());
        }
    }
    return r;
}

} // namespace fs
