/*
 * Judges one killed run by comparing the store before it, the store after it and the traced
 * changes between. Each check is a plain function that returns an empty string or the first fault
 * it finds, and CrashChecks() hands them out as a list. The checks on writes rest on
 * PossibleValues, which replays the trace for one key and allows for writes the kill cut short. In
 * those values an empty optional means that the key is absent, which is compared like any other
 * value. Nothing here changes the evidence, so the checks do not depend on each other's order.
 */
#include "crash/CrashChecks.h"

#include <algorithm>
#include <set>

namespace fs {

namespace {

using MaybeValue = std::optional<StoreValue>; // nothing: the key is absent

MaybeValue ValueIn(const StoreState& state, const std::string& key) {
    const auto it = state.find(key);
    if (it == state.end()) return std::nullopt;
    return it->second;
}

MaybeValue ValueOf(const TracedWrite& write) {
    return write.value;
}

// What the change leaves in the key when it lands, or nothing when it does not touch it.
std::optional<MaybeValue> LastWrite(const TracedChange& change, const std::string& key) {
    // Two layers: the outer one is empty when the change never names the key, the inner one when
    // its last write leaves the key absent. A key written twice in a change keeps the later value.
    std::optional<MaybeValue> last;
    for (const TracedWrite& w : change.writes)
        if (w.key == key) last = ValueOf(w);
    return last;
}

bool Touches(const TracedChange& change, const std::string& key) {
    return LastWrite(change, key).has_value();
}

// The set is sorted and free of duplicates, so the same evidence reports the same key first.
std::set<std::string> TouchedKeys(const std::vector<TracedChange>& changes) {
    std::set<std::string> keys;
    for (const TracedChange& c : changes)
        for (const TracedWrite& w : c.writes)
            keys.insert(w.key);
    return keys;
}

// Type counts as well as content: the number 5 and the text "5" differ, while two absent values
// are equal.
bool Contains(const std::vector<MaybeValue>& values, const MaybeValue& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string Quoted(const std::string& key) {
    return "\"" + key + "\"";
}

std::string GameRanUntilKilled(const CrashEvidence& e) {
    return e.gameEnd;
}

std::string StoreOpensCleanly(const CrashEvidence& e) {
    if (!e.openLog.empty()) return "opening it logged: " + e.openLog.front();
    if (e.inMemoryOnly) return "it could not use its file";
    if (!e.gameLog.empty()) return "the game logged: " + e.gameLog.front();
    return "";
}

// The driver lists both the data folder and the checked copy, so a file moved aside in either one
// is found.
std::string NothingMovedAside(const CrashEvidence& e) {
    for (const std::string& name : e.files)
        if (name.find(".broken-") != std::string::npos) return name + " appeared";
    return "";
}

std::string TraceReadable(const CrashEvidence& e) {
    if (e.badTraceLines == 0) return "";
    return std::to_string(e.badTraceLines) + " lines of the trace make no sense";
}

std::string CompletedWritesKept(const CrashEvidence& e) {
    for (const std::string& key : TouchedKeys(e.changes)) {
        const MaybeValue now = ValueIn(e.after, key);
        // All changes count here. If a key held 1, a write of 2 completed and a write of 3 was cut
        // short, then 2 and 3 pass but 1 is a fault.
        const auto possible = PossibleValues(e, key, e.changes.size());
        if (Contains(possible, now)) continue;
        std::string wanted;
        for (const MaybeValue& v : possible)
            wanted += (wanted.empty() ? "" : " or ") + Describe(v);
        return Quoted(key) + " holds " + Describe(now) + ", not " + wanted;
    }
    return "";
}

std::string UntouchedKeysUnchanged(const CrashEvidence& e) {
    const std::set<std::string> touched = TouchedKeys(e.changes);
    // Keys from both sides are needed: one that vanished is only in before, one that appeared is
    // only in after.
    std::set<std::string> keys;
    for (const auto& [key, value] : e.before)
        keys.insert(key);
    for (const auto& [key, value] : e.after)
        keys.insert(key);
    for (const std::string& key : keys) {
        if (touched.count(key)) continue;
        const MaybeValue was = ValueIn(e.before, key), now = ValueIn(e.after, key);
        if (was != now)
            return Quoted(key) + " was never written but went from " + Describe(was) + " to " +
                   Describe(now);
    }
    return "";
}

// A batch the kill interrupted lands whole or not at all. Keys a later change wrote, and
// writes that would leave a value the key could hold anyway, tell nothing either way.
std::string BatchesWhole(const CrashEvidence& e) {
    for (std::size_t i = 0; i < e.changes.size(); ++i) {
        const TracedChange& batch = e.changes[i];
        // Completed batches are left to CompletedWritesKept, and a single write has no parts to
        // compare.
        if (!batch.batch || batch.completed) continue;
        int landed = 0, missing = 0;
        for (const std::string& key : TouchedKeys({batch})) {
            const bool overwritten =
                std::any_of(e.changes.begin() + static_cast<std::ptrdiff_t>(i) + 1, e.changes.end(),
                            [&](const TracedChange& c) { return Touches(c, key); });
            // The key comes from this batch, so LastWrite has a value to dereference.
            const MaybeValue value = *LastWrite(batch, key);
            // Stopping at i leaves the batch itself out: if the key could already hold 5 and the
            // batch writes 5, finding 5 proves nothing.
            if (overwritten || Contains(PossibleValues(e, key, i), value)) continue;
            (ValueIn(e.after, key) == value ? landed : missing)++;
        }
        // With a and b both 0 and a batch writing a=1, b=2, finding a=1, b=0 gives one landed and
        // one missing. All landed or all missing is fine.
        if (landed > 0 && missing > 0)
            return "a batch landed in part: " + std::to_string(landed) +
                   " of its keys hold its "
                   "values, " +
                   std::to_string(missing) + " do not";
    }
    return "";
}

// Both tables are written in full on every save; once one is there, both must be whole:
// 20 names and 20 scores, the highest first.
std::string ScoreTablesWhole(const CrashEvidence& e) {
    constexpr int kEntries = 20;
    // One key with this prefix is enough to demand both full tables.
    const bool saved = std::any_of(e.after.begin(), e.after.end(), [](const auto& kv) {
        return kv.first.rfind("ZestraScores.", 0) == 0;
    });
    if (!saved) return ""; // no score saved yet
    const std::pair<const char*, const char*> tables[] = {
        {"ZestraScores.ClassicName", "ZestraScores.ClassicScore"},
        {"ZestraScores.AdvName", "ZestraScores.AdvScore"},
    };
    for (const auto& [nameKey, scoreKey] : tables) {
        int previous = 0;
        for (int p = 0; p < kEntries; ++p) {
            const MaybeValue name = ValueIn(e.after, nameKey + std::to_string(p));
            const MaybeValue score = ValueIn(e.after, scoreKey + std::to_string(p));
            // The stored type must fit too: a score kept as text fails just like an absent one.
            if (!name || !std::holds_alternative<std::string>(*name))
                return std::string(nameKey) + std::to_string(p) + " holds " + Describe(name);
            if (!score || !std::holds_alternative<int>(*score))
                return std::string(scoreKey) + std::to_string(p) + " holds " + Describe(score);
            const int value = std::get<int>(*score);
            // Equal scores may follow each other, and position 0 has nothing to compare with.
            // Scores 50, 40, 45 fail at position 2.
            if (p > 0 && value > previous)
                return std::string(scoreKey) + " is out of order at position " + std::to_string(p) +
                       ": " + std::to_string(previous) + " then " + std::to_string(value);
            previous = value;
        }
    }
    return "";
}

} // namespace

const std::vector<CrashCheck>& CrashChecks() {
    static const std::vector<CrashCheck> checks = {
        {"game ran until killed", GameRanUntilKilled},
        {"store opens cleanly", StoreOpensCleanly},
        {"nothing moved aside", NothingMovedAside},
        {"trace readable", TraceReadable},
        {"completed writes kept", CompletedWritesKept},
        {"untouched keys unchanged", UntouchedKeysUnchanged},
        {"batches whole", BatchesWhole},
        {"score tables whole", ScoreTablesWhole},
    };
    return checks;
}

std::vector<MaybeValue> PossibleValues(const CrashEvidence& e, const std::string& key,
                                       std::size_t end) {
    // Starts from the value before the run, so the list is never empty. From A, a completed B
    // leaves {B}, an unfinished C makes {B, C}, and a completed D leaves {D}.
    std::vector<MaybeValue> possible = {ValueIn(e.before, key)};
    for (std::size_t i = 0; i < end && i < e.changes.size(); ++i) {
        const std::optional<MaybeValue> written = LastWrite(e.changes[i], key);
        if (!written) continue;
        // A completed write rules out everything older, including writes that were cut short
        // before it.
        if (e.changes[i].completed) possible.clear();
        if (!Contains(possible, *written)) possible.push_back(*written);
    }
    return possible;
}

std::string Describe(const MaybeValue& value) {
    if (!value) return "nothing";
    // Numbers print bare and text in quotes, so a fault over type alone can be read.
    if (const int* i = std::get_if<int>(&*value)) return std::to_string(*i);
    return "\"" + std::get<std::string>(*value) + "\"";
}

} // namespace fs
