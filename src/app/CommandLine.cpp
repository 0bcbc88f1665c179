/*
 * Turns a list of argument strings into an Options value or one error message, and builds the
 * --help text. Both work from a single table whose entries hold a name, a value placeholder, a
 * help text and a function that checks the value and stores it. Parsing takes the arguments in
 * order, finds the table entry, fetches its value and runs its function; the first error ends it
 * and the half-filled options are dropped. Rules between options are checked only after the last
 * argument, so the order of the options does not matter. ApplyReplay in App.cpp sends a replay's
 * recorded options through the same parser.
 */
#include "app/CommandLine.h"

#include "engine/Culture.h"
#include "engine/DeviceLanguage.h"
#include "engine/Platform.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <sstream>

namespace fs {

namespace {
// One row of the option table; parsing and the help text both read it, so an option added here is
// accepted and listed without further code.
struct OptionSpec {
    // Spelled with its leading dashes, since the argument is compared with it whole; shortened
    // names are not recognised.
    const char* name;
    // For an option with a value, this is the placeholder shown in --help and in the "needs a
    // value" error.
    const char* value; // nullptr for a flag
    const char* help;
    // Runs once the value is known; a flag's function is handed an empty string and ignores it.
    std::function<std::string(Options&, const std::string&)> apply; // "" or an error
};

// Strict whole-string parse: from_chars skips no spaces and takes no leading plus, and it fails on
// empty text or a number that does not fit T.
template <class T> bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // Reaching the end matters as much as the error code: "12x" parses as 12 without an error but
    // stops at the x, so it is refused.
    return ec == std::errc() && p == end;
}

// Read as the environment's locale variables are, so "de_DE.UTF-8" and "de_DE@euro" name
// the culture they name in LANG.
bool IsKnownLocale(const std::string& v) {
    return Culture::IsKnownLocale(Platform::LocaleFromPosix(v));
}

// Hours of game time are what a soak run is for; a week is far past any we make, and keeps
// the run's tick count well inside its integer.
constexpr long long kMaxSoakSeconds = 7LL * 24 * 60 * 60;

// The callers store the value before asking, which does no harm: on an error ParseCommandLine
// returns the message and not the options.
std::string NeedNonEmpty(const char* what, const std::string& v) {
    return v.empty() ? std::string(what) + " must not be empty" : "";
}

// Built on the first call and never changed after, so the address of an entry stays valid;
// ParseCommandLine relies on that to tell which options were given.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--headless", nullptr, "run without a window, as fast as the machine goes",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "run N game ticks (60 per second), then exit",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // The sign needs its own test because "-1" is a valid long long.
             if (!ParseNumber(v, n) || n < 0)
                 return "--frames needs a whole number >= 0, not '" + v + "'";
             o.frames = n;
             return std::string();
         }},
        {"--until-game-over", nullptr,
         "run until the game is over, then 3 seconds more, then exit; with --headless it is "
         "refused unless --mode, --autoplay, --monkey or --replay starts a game",
         [](Options& o, const std::string&) {
             o.untilGameOver = true;
             return std::string();
         }},
        {"--seed", "N",
         "seed of the game's random choices (default: from the clock; the log names the "
         "seed used, so that --seed repeats the run)",
         [](Options& o, const std::string& v) {
             std::uint64_t n = 0;
             // No test for a negative number is needed: for an unsigned type from_chars does not
             // accept a minus sign, so "-1" fails to parse.
             if (!ParseNumber(v, n)) return "--seed needs a whole number >= 0, not '" + v + "'";
             o.seed = n;
             // RunGame takes a seed from the clock unless this is set, so a seed of 0 given by the
             // player is kept.
             o.seedGiven = true;
             return std::string();
         }},
        {"--data-dir", "DIR", "folder for scores and settings (default: XDG data home)",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return NeedNonEmpty("--data-dir", v);
         }},
        {"--log", "FILE", "also write the game's log to FILE",
         [](Options& o, const std::string& v) {
             o.logFile = v;
             return NeedNonEmpty("--log", v);
         }},
        {"--assets", "DIR", "take pictures, sounds and texts from DIR",
         [](Options& o, const std::string& v) {
             o.assetsDir = v;
             return NeedNonEmpty("--assets", v);
         }},
        {"--lang", "NAME", "device language, e.g. German, Japanese (default: from the locale)",
         [](Options& o, const std::string& v) {
             // RunGame looks the name up again and dereferences the result without a test, so an
             // unknown name must be stopped here.
             if (!DeviceLanguageFromName(v)) return "--lang: unknown language '" + v + "'";
             o.lang = v;
             return std::string();
         }},
        {"--locale", "NAME",
         "culture for money, e.g. de_DE, ja_JP (default: LC_ALL or LC_MONETARY, else the game "
         "language's)",
         [](Options& o, const std::string& v) {
             if (!IsKnownLocale(v)) return "--locale: unknown locale '" + v + "'";
             // Keeps the converted form, the same one IsKnownLocale has just checked, and not the
             // text as typed.
             o.locale = Platform::LocaleFromPosix(v);
             return std::string();
         }},
        {"--mode", "MODE", "start a game at once: classic, relaxed or adventure",
         [](Options& o, const std::string& v) {
             if (v != "classic" && v != "relaxed" && v != "adventure")
                 return "--mode must be classic, relaxed or adventure, not '" + v + "'";
             o.mode = v;
             return std::string();
         }},
        {"--no-ads", nullptr, "no adverts: the card of our own between games is never shown",
         [](Options& o, const std::string&) {
             o.noAds = true;
             return std::string();
         }},
        {"--monkey", nullptr, "stress run: random presses, drags and back keys",
         [](Options& o, const std::string&) {
             o.monkey = true;
             return std::string();
         }},
        {"--autoplay", nullptr, "the built-in player plays (--mode: that mode, else in turn)",
         [](Options& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--soak", "SECONDS",
         "headless stress run: autoplay and monkey storms for SECONDS (1 to 604800, a week)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // Both ends are allowed: 604800 passes and 604801 is refused. At 60 ticks a second
             // the longest run is 36,288,000 ticks.
             if (!ParseNumber(v, n) || n < 1 || n > kMaxSoakSeconds)
                 return "--soak needs a whole number of seconds from 1 to " +
                        std::to_string(kMaxSoakSeconds) + ", not '" + v + "'";
             o.soakSeconds = n;
             // A soak run implies --headless, so the checks on headless combinations apply to it
             // too, whichever option came first.
             o.headless = true;
             return std::string();
         }},
        {"--record", "FILE", "write a replay of this run to FILE",
         [](Options& o, const std::string& v) {
             o.record = v;
             return NeedNonEmpty("--record", v);
         }},
        {"--replay", "FILE", "play FILE back (made with --record), headless or in a window",
         [](Options& o, const std::string& v) {
             o.replay = v;
             return NeedNonEmpty("--replay", v);
         }},
        {"--store-trace", "FILE", "testing aid: log each store write as begun and done to FILE",
         [](Options& o, const std::string& v) {
             o.storeTrace = v;
             return NeedNonEmpty("--store-trace", v);
         }},
        {"--ui-map", "FILE", "testing aid: keep where the screen's buttons and foods are in FILE",
         [](Options& o, const std::string& v) {
             o.uiMap = v;
             return NeedNonEmpty("--ui-map", v);
         }},
        {"--fast-forward", "N",
         "testing aid: in a window, run the first N ticks at full speed without drawing",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 0)
                 return "--fast-forward needs a whole number >= 0, not '" + v + "'";
             o.fastForward = n;
             return std::string();
         }},
        {"--windowed", nullptr, "open in a window (the default)",
         [](Options& o, const std::string&) {
             o.windowed = true;
             return std::string();
         }},
        {"--fullscreen", nullptr, "open fullscreen on the desktop (F11 toggles)",
         [](Options& o, const std::string&) {
             o.fullscreen = true;
             return std::string();
         }},
        {"--screenshot", "FILE",
         "after --frames N ticks (default 1) save the window as PNG, exit (not with --headless)",
         [](Options& o, const std::string& v) {
             o.screenshot = v;
             return NeedNonEmpty("--screenshot", v);
         }},
        {"--stats", "FILE",
         "at exit write frame times (headless: ticks, wall time, ticks per second) and "
         "memory use to FILE as JSON",
         [](Options& o, const std::string& v) {
             o.stats = v;
             return NeedNonEmpty("--stats", v);
         }},
        {"--demo", nullptr, "show the window backend's demo scene instead of the game",
         [](Options& o, const std::string&) {
             o.demo = true;
             return std::string();
         }},
        {"--bench-sprites", "N", "window benchmark: N spinning sprites and two text lines",
         [](Options& o, const std::string& v) {
             int n = 0;
             // A number too large for int, such as 3000000000, already fails in ParseNumber, so
             // the bounds only see values that fit.
             if (!ParseNumber(v, n) || n < 1 || n > 100000)
                 return "--bench-sprites needs a whole number from 1 to 100000, not '" + v + "'";
             o.benchSprites = n;
             return std::string();
         }},
        {"--scores", nullptr, "print both high score tables, a line per entry, and exit",
         [](Options& o, const std::string&) {
             o.scores = true;
             return std::string();
         }},
        {"--version", nullptr, "print the version and the assets folder in use, and exit",
         [](Options& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
        {"--help", nullptr, "print this help and exit",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
    };
    return specs;
}
// What a page can do: no files of its own to name, no window to place, no process to soak.
// A data folder is a folder of the page's own saves (under /save), so a demo may be told to
// keep its scores there.
bool OfferedHere([[maybe_unused]] const OptionSpec& spec) {
#ifdef __EMSCRIPTEN__
    // The names must match the table's spelling exactly. An option absent from this list is left
    // out of --help and reported as unknown when given.
    static const std::vector<std::string> kInPage = {
        "--headless",     "--frames",        "--until-game-over",
        "--seed",         "--lang",          "--locale",
        "--mode",         "--no-ads",        "--monkey",
        "--autoplay",     "--ui-map",        "--stats",
        "--demo",         "--bench-sprites", "--scores",
        "--fast-forward", "--version",       "--help",
        "--data-dir"};
    return std::find(kInPage.begin(), kInPage.end(), spec.name) != kInPage.end();
#else
    return true;
#endif
}

// Options that are each fine alone but would make a run that does nothing or never ends.
std::string CheckCombination(const Options& o) {
    if (o.windowed && o.fullscreen) return "--windowed and --fullscreen cannot both be given";
    if (o.headless && !o.screenshot.empty())
        return "--screenshot needs a window; it cannot be used with --headless or --soak";
    // Without a window nobody is there to press a button on the menu.
    const bool somethingStartsAGame =
        !o.mode.empty() || o.autoplay || o.monkey || !o.replay.empty() || o.soakSeconds > 0;
    // A soak run also counts as starting a game, though the message does not list it.
    if (o.headless && o.untilGameOver && !somethingStartsAGame)
        return "--until-game-over with --headless needs --mode, --autoplay, --monkey or --replay: "
               "nothing would start a game";
    return "";
}
} // namespace

// Accepts "--name value" and "--name=value" alike. Options are applied as they are met, so a bad
// value is reported before a later unknown option.
std::variant<Options, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    // Holds addresses of table entries, so "--seed 1 --seed=2" counts as the same option twice,
    // however it was written.
    std::set<const OptionSpec*> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign only: "--log=a=b" gives the name "--log" and the value
        // "a=b". An argument without leading dashes is left whole and ends up as unknown.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        for (const auto& s : Specs())
            if (arg == s.name && OfferedHere(s)) spec = &s;
        // Quotes the argument as typed, with any "=value" part that was split off above.
        if (!spec) return CommandLineError{"unknown option '" + args[i] + "' (see --help)"};
        // Two values for one thing: which one was meant is a guess the game does not make.
        if (!given.insert(spec).second)
            return CommandLineError{std::string(spec->name) + " is given more than once"};
        // The inline form is remembered by a flag and not by a non-empty value, so "--log=" counts
        // as having a value, an empty one, and does not swallow the next argument.
        if (spec->value && !inlineValue) {
            if (i + 1 >= args.size())
                return CommandLineError{std::string(spec->name) + " needs a value " + spec->value};
            // Moves past the value so that the loop does not read it as an option. It is taken
            // even when it starts with a dash, so "--frames -1" gets the error of --frames itself.
            value = args[++i];
        } else if (!spec->value && inlineValue) {
            return CommandLineError{std::string(spec->name) + " takes no value"};
        }
        if (std::string err = spec->apply(o, value); !err.empty()) return CommandLineError{err};
    }
    if (std::string err = CheckCombination(o); !err.empty()) return CommandLineError{err};
    return o;
}

namespace {
// Breaks a help text at spaces so that no line of --help passes 100 columns; continuation
// lines start at `indent`, under the first.
std::string Wrapped(const std::string& text, std::size_t indent) {
    constexpr std::size_t kWidth = 100;
    std::istringstream words(text);
    std::string out, word;
    std::size_t column = indent;
    while (words >> word) {
        // The 1 is the space before the word; a word that ends exactly at column 100 still fits. A
        // word too long for any line is put on its own line unbroken, as the first word after the
        // indent never wraps.
        if (column > indent && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            // Back at the indent, which also marks the line as empty, so no space is put before
            // its first word.
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}
} // namespace

std::string HelpText() {
    std::ostringstream out;
    out << "Usage: frying-station [options]\n\nA kitchen arcade game: fry the food, serve the "
           "orders, never let the rail fill up.\n\nOptions (each at most once):\n";
    for (const auto& s : Specs()) {
        if (!OfferedHere(s)) continue;
        std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // Pads the left column to 24 characters, which with the space after it makes the 25 that
        // Wrapped is told. "  --seed N" has 10 characters and gets 14 spaces. A name and
        // placeholder longer than 24 would not be cut but would push its first line to the right,
        // beyond what Wrapped counts.
        if (left.size() < 24) left.resize(24, ' ');
        out << left << " " << Wrapped(s.help, 25) << "\n";
    }
    return out.str();
}

} // namespace fs
