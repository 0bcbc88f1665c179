// Kills the game with SIGKILL at random moments, over and over on one data folder, and
// after every kill checks that the store opens as it should and holds every write that
// had completed (the list of checks is in crash/CrashChecks.cpp). The game writes down
// each write it begins and finishes with --store-trace; that is how the driver knows.
//
//   crash_store [--kills N] [--max-delay-ms MS] [--aim FRACTION] [--forget KEY]...
//               [--monkey] [--data-dir DIR] [--game BINARY] [--seed N] [--verbose]
//               [-- GAME ARGS...]
//
// Half the kills (--aim) wait for the game to begin a write and land within the next
// millisecond or so; the rest come at a uniformly random moment after the start. Without
// GAME ARGS the game plays itself with --autoplay when it has it, else (or with --monkey)
// a monkey storms it, in a classic game. The game writes few values, and a good player
// burns no food; --forget KEY deletes the key after each kill so the game writes it again.
// The score tables are saved when the player finishes a game and enters a name, about a
// third of a second into a release build's classic run: --max-delay-ms 1000 lets half the
// kills land after that and most aimed ones inside a table save.
// Exit status 0 when every check passed, 1 when one failed (the folder is kept then).
#include "common/TempFolder.h"
#include "crash/CrashChecks.h"
#include "crash/GameProcess.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/SplitMix64.h"
#include "engine/SqliteStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace fs {
namespace {

namespace fsys = std::filesystem;
using Clock = std::chrono::steady_clock;

struct DriverOptions {
    std::string game = FS_GAME_BINARY;
    int kills = 1000;
    int maxDelayMs = 300;
    double aim = 0.5;
    std::vector<std::string> forget;
    bool monkey = false;
    std::string dataDir;
    std::uint64_t seed = std::random_device{}();
    bool verbose = false;
    std::vector<std::string> gameArgs; // empty: the default player
};

struct Totals {
    int kills = 0;
    int inFlightWrites = 0;  // kills that came while a single write was under way
    int inFlightBatches = 0; // ... while a batch was
    int beforeTrace = 0;     // kills before the game opened its store
    int endedByItself = 0;
    long long completedWrites = 0; // writes the kills' runs had completed
    long long valuesChecked = 0;   // values held by the store, summed over the kills
    int failedKills = 0;
};

std::string ReadFrom(const std::string& path, std::uintmax_t offset) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fsys::file_size(path, ec);
    return ec ? 0 : size;
}

bool GameHasAutoplay(const std::string& game) {
    const std::string command = "'" + game + "' --help 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string help;
    char chunk[512];
    while (std::size_t n = fread(chunk, 1, sizeof chunk, pipe))
        help.append(chunk, n);
    pclose(pipe);
    return help.find("--autoplay") != std::string::npos;
}

std::vector<std::string> PlayerArgs(const DriverOptions& o) {
    if (!o.gameArgs.empty()) return o.gameArgs;
    const bool autoplay = !o.monkey && GameHasAutoplay(o.game);
    return {"--mode", "classic", autoplay ? "--autoplay" : "--monkey"};
}

StoreState StateOf(KeyValueStore& store) {
    StoreState state;
    for (StoredValue& v : store.Snapshot())
        state.emplace(std::move(v.key), std::move(v.value));
    return state;
}

std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fsys::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> StoreLinesOf(const std::string& logFile) {
    std::ifstream in(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Store file", 0) == 0) lines.push_back(line);
    return lines;
}

// Opens a copy of the store as the game's next start would, so the real folder keeps
// whatever the kill left (a write-ahead log still to fold in) for the game itself.
void OpenCopy(const std::string& dataDir, const std::string& scratch, CrashEvidence& e) {
    std::error_code ec;
    fsys::remove_all(scratch, ec);
    fsys::create_directories(scratch, ec);
    const std::string file = StoreFileIn(dataDir);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fsys::exists(file + suffix, ec))
            fsys::copy_file(file + suffix, StoreFileIn(scratch) + suffix, ec);
    LogCapture log;
    auto store = SqliteStore::Open(StoreFileIn(scratch));
    e.after = StateOf(*store);
    e.inMemoryOnly = store->inMemoryOnly();
    e.openLog = log.lines();
    for (const std::string& name : FileNames(scratch))
        e.files.push_back(name);
}

// Watches the trace so an aimed kill can follow the start of a write closely.
class TraceWatch {
public:
    explicit TraceWatch(const std::string& trace) : fd_(inotify_init1(IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, trace.c_str(), IN_MODIFY);
    }
    ~TraceWatch() {
        if (fd_ >= 0) close(fd_);
    }
    TraceWatch(const TraceWatch&) = delete;
    TraceWatch& operator=(const TraceWatch&) = delete;

    // Waits until the trace is longer than `size`, or the deadline; true when it grew.
    bool WaitForGrowth(const std::string& trace, std::uintmax_t size, Clock::time_point until,
                       GameProcess& game) {
        while (Clock::now() < until) {
            if (SizeOf(trace) > size) return true;
            if (!game.WaitFor(std::chrono::microseconds(0))) return false;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (fd_ < 0 ||
                poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 5)) + 1) <= 0)
                continue;
            char events[4096];
            if (read(fd_, events, sizeof events) < 0) continue;
        }
        return SizeOf(trace) > size;
    }

private:
    int fd_;
};

class CrashDriver {
public:
    explicit CrashDriver(DriverOptions options)
        : o_(std::move(options)), random_(o_.seed), player_(PlayerArgs(o_)) {
        if (o_.dataDir.empty()) o_.dataDir = work_ / "data";
        trace_ = work_ / "trace.txt";
        gameLog_ = work_ / "game.log";
        fsys::create_directories(o_.dataDir);
        std::ofstream(trace_, std::ios::app).flush();
        // The store as it was before the first run is the start of what is expected.
        CrashEvidence first;
        OpenCopy(o_.dataDir, work_ / "check", first);
        before_ = first.after;
    }

    int Run() {
        std::cout << "crash_store: " << o_.kills << " kills, seed " << o_.seed << ", game "
                  << o_.game;
        for (const std::string& a : player_)
            std::cout << " " << a;
        std::cout << "\n  data folder " << o_.dataDir << ", trace " << trace_ << "\n";
        const auto start = Clock::now();
        for (int i = 0; i < o_.kills; ++i)
            KillOnce(i);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        PrintTotals(seconds);
        if (totals_.failedKills == 0) return 0; // the work folder goes with the driver
        work_.Keep();
        std::cout << "  kept " << work_.path() << " for a look\n";
        return 1;
    }

private:
    std::vector<std::string> GameArgs(int kill) const {
        std::vector<std::string> args = {"--headless", "--data-dir", o_.dataDir, "--store-trace",
                                         trace_};
        args.insert(args.end(), player_.begin(), player_.end());
        if (std::find(player_.begin(), player_.end(), "--seed") == player_.end()) {
            args.push_back("--seed");
            args.push_back(std::to_string(o_.seed % 1000000 + static_cast<std::uint64_t>(kill)));
        }
        return args;
    }

    // A killed run may have left half a line; the next run's lines start on their own.
    void EndTraceLine() {
        const std::string text = ReadFrom(trace_, SizeOf(trace_) > 0 ? SizeOf(trace_) - 1 : 0);
        if (!text.empty() && text.back() != '\n') std::ofstream(trace_, std::ios::app) << "\n";
    }

    void KillOnce(int kill) {
        EndTraceLine();
        offset_ = SizeOf(trace_);
        const bool aimed = random_.Unit() < o_.aim;
        const auto delay = std::chrono::microseconds(random_.Range(0, o_.maxDelayMs * 1000LL + 1));

        TraceWatch watch(trace_);
        GameProcess game(o_.game, GameArgs(kill), gameLog_);
        const auto started = Clock::now();
        if (aimed) {
            // Past the run's "start" line: a write has begun. Then somewhere inside it.
            const auto until = started + std::chrono::milliseconds(o_.maxDelayMs);
            if (watch.WaitForGrowth(trace_, offset_ + StoreTrace::StartLine().size(), until, game))
                game.WaitFor(std::chrono::microseconds(random_.Range(0, 1501)));
        } else {
            game.WaitFor(delay);
        }
        const double atMs =
            std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        CrashEvidence e;
        const bool ranToKill = game.WaitFor(std::chrono::microseconds(0));
        e.gameEnd = game.Kill();
        if (!ranToKill && e.gameEnd.empty()) ++totals_.endedByItself;
        Examine(e);
        Report(kill, aimed, atMs, e);
        Forget();
    }

    void Examine(CrashEvidence& e) {
        const StoreTrace trace = StoreTrace::Read(ReadFrom(trace_, offset_));
        e.before = before_;
        e.changes = trace.changes;
        e.badTraceLines = trace.badLines;
        e.gameLog = StoreLinesOf(gameLog_);
        OpenCopy(o_.dataDir, work_ / "check", e);
        for (const std::string& name : FileNames(o_.dataDir))
            e.files.push_back(name);
        if (trace.runs == 0) ++totals_.beforeTrace;
        before_ = e.after;
    }

    void Report(int kill, bool aimed, double atMs, const CrashEvidence& e) {
        ++totals_.kills;
        totals_.valuesChecked += static_cast<long long>(e.after.size());
        std::string inFlight;
        for (const TracedChange& c : e.changes) {
            if (c.completed) {
                totals_.completedWrites += static_cast<long long>(c.writes.size());
            } else {
                ++(c.batch ? totals_.inFlightBatches : totals_.inFlightWrites);
                inFlight = c.batch ? ", in a batch" : ", in a write";
            }
        }
        std::vector<std::string> faults;
        for (const CrashCheck& check : CrashChecks())
            if (std::string fault = check.run(e); !fault.empty())
                faults.push_back(std::string(check.name) + ": " + fault);
        if (!faults.empty()) ++totals_.failedKills;
        if (o_.verbose || !faults.empty()) {
            std::printf("  kill %d at %.2f ms%s: %zu changes%s, store holds %zu values\n", kill,
                        atMs, aimed ? " (aimed)" : "", e.changes.size(), inFlight.c_str(),
                        e.after.size());
            for (const std::string& f : faults)
                std::printf("    FAILED %s\n", f.c_str());
            std::fflush(stdout);
        }
    }

    // Takes away what the game writes once, so the next run writes it again.
    void Forget() {
        bool any = false;
        for (const std::string& key : o_.forget)
            any = any || before_.count(key);
        if (!any) return;
        LogCapture quiet;
        auto store = SqliteStore::Open(StoreFileIn(o_.dataDir));
        for (const std::string& key : o_.forget) {
            store->DeleteKey(key);
            before_.erase(key);
        }
    }

    void PrintTotals(double seconds) const {
        const Totals& t = totals_;
        std::printf("  %d kills in %.1f s: %d in a write, %d in a batch, %d before the store "
                    "opened, %d games ended by themselves\n",
                    t.kills, seconds, t.inFlightWrites, t.inFlightBatches, t.beforeTrace,
                    t.endedByItself);
        std::printf("  completed writes checked: %lld; stored values checked: %lld\n",
                    t.completedWrites, t.valuesChecked);
        std::printf("  failures: %d\n", t.failedKills);
    }

    DriverOptions o_;
    SplitMix64 random_;
    std::vector<std::string> player_;
    TempFolder work_{"fs-crash"};
    std::string trace_, gameLog_;
    std::uintmax_t offset_ = 0;
    StoreState before_;
    Totals totals_;
};

DriverOptions ParseArgs(int argc, char** argv) {
    DriverOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--") {
            o.gameArgs.assign(argv + i + 1, argv + argc);
            break;
        }
        if (arg == "--kills")
            o.kills = std::stoi(value());
        else if (arg == "--max-delay-ms")
            o.maxDelayMs = std::stoi(value());
        else if (arg == "--aim")
            o.aim = std::stod(value());
        else if (arg == "--forget")
            o.forget.push_back(value());
        else if (arg == "--monkey")
            o.monkey = true;
        else if (arg == "--data-dir")
            o.dataDir = value();
        else if (arg == "--game")
            o.game = value();
        else if (arg == "--seed")
            o.seed = std::stoull(value());
        else if (arg == "--verbose")
            o.verbose = true;
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    if (o.kills < 1 || o.maxDelayMs < 1 || o.aim < 0 || o.aim > 1)
        throw std::invalid_argument("--kills and --max-delay-ms must be >= 1, --aim in [0, 1]");
    return o;
}

} // namespace
} // namespace fs

int main(int argc, char** argv) {
    fs::DriverOptions options;
    try {
        options = fs::ParseArgs(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "crash_store: " << e.what() << "\n";
        return 2;
    }
    fs::Log::SetStderr(false);
    try {
        fs::CrashDriver driver(std::move(options));
        return driver.Run();
    } catch (const std::exception& e) {
        std::cerr << "crash_store: " << e.what() << "\n";
        return 2;
    }
}
