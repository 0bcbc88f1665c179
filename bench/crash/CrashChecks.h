// What the crash driver checks after every kill of the game: a list of small checks, each
// looking at the store as it opens now, what it held before the run, and the run's part
// of the write trace. A new check is one more function and one more line in the list.
//
//   CrashEvidence e = ...;                       // gathered after the kill
//   for (const CrashCheck& check : CrashChecks())
//       if (std::string fault = check.run(e); !fault.empty()) report(check.name, fault);
#pragma once

#include "app/StoreTrace.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fs {

using StoreValue = std::variant<int, std::string>;
using StoreState = std::map<std::string, StoreValue>;

struct CrashEvidence {
    StoreState before;                 // what the store held when the killed run started
    StoreState after;                  // what it holds when it opens again
    std::vector<TracedChange> changes; // the killed run's writes, in order
    int badTraceLines = 0;
    std::vector<std::string> openLog; // log lines while the store opened again
    bool inMemoryOnly = false;        // the store could not use its file
    std::vector<std::string> gameLog; // the store's lines in the game's own log
    std::vector<std::string> files;   // names in the data folder
    std::string gameEnd;              // how the game ended when not by the kill, else ""
};

struct CrashCheck {
    const char* name;
    // "" when all is well, else what is wrong, in a line.
    std::string (*run)(const CrashEvidence&);
};

const std::vector<CrashCheck>& CrashChecks();

// Every value a key may hold after changes[0, end) were begun on top of `before`: the one
// its last completed write left, and any begun after that (nothing: the key is absent).
std::vector<std::optional<StoreValue>> PossibleValues(const CrashEvidence& e,
                                                      const std::string& key, std::size_t end);

std::string Describe(const std::optional<StoreValue>& value);

} // namespace fs
