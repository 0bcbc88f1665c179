// What the command line asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fs {

struct Options {
    bool headless = false;
    std::optional<long long> frames; // ticks to run, then exit 0
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;
    std::string logFile;
    std::string assetsDir;
    std::string lang;   // a device language name, e.g. "German"
    std::string locale; // an ICU locale id for money, e.g. "de_DE"
    std::string mode;   // classic, relaxed or adventure: start that game at once
    bool untilGameOver = false;
    bool fullscreen = false;
    bool windowed = false;
    std::string screenshot;
    std::string stats;
    int benchSprites = 0; // window benchmark: this many spinning sprites instead of the game
    bool demo = false;    // the window backend's demo scene instead of the game
    bool noAds = false;   // adverts off: no SDK, no card
    bool monkey = false;  // random input storms (stress runs); quitting is ignored then
    std::string record;   // write a replay of this run here
    std::string replay;   // play this replay back instead of the player's input
    // The built-in player plays: --mode's mode, else each mode in turn.
    bool autoplay = false;
    // More than 0: a headless soak run of that many game seconds.
    long long soakSeconds = 0;
    // Testing aid: every store write, as begun and as done, is written down here.
    std::string storeTrace;
    // Testing aid: where the shown screen's buttons and kitchen parts are, kept up to date.
    std::string uiMap;
    // Testing aid: a window run's first ticks go at full speed, undrawn, so a screenshot
    // can show a moment late in a game without waiting for it in real time.
    long long fastForward = 0;
    bool scores = false; // print both score tables and exit
    bool help = false;
    bool version = false;
};

} // namespace fs
