// The crash driver's checks must catch a store that lost a completed write, kept half a
// batch, changed a value nobody wrote, or holds a broken score table, and must accept
// every outcome a kill may honestly leave.
#include "crash/CrashChecks.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// A change of one key, not marked as a batch. Passing false for completed stands for a write the
// kill may have caught midway, so both the old and the new value are then acceptable.
TracedChange Write(const std::string& key, int value, bool completed = true) {
    return {{{key, value}}, false, completed, 0};
}

// Several keys that must land together. If it was not completed, the store may hold all of them or
// none.
TracedChange Batch(std::vector<TracedWrite> writes, bool completed) {
    return {std::move(writes), true, completed, 0};
}

// Two tables of 20 rows, each row with a name key and a score key, so 80 keys in all. Unsorted and
// HalfTable each spoil exactly one of them.
StoreState FullTables() {
    StoreState state;
    for (const char* table : {"Classic", "Adv"}) {
        for (int p = 0; p < 20; ++p) {
            state[std::string("ZestraScores.") + table + "Name" + std::to_string(p)] = "Zestra";
            // Scores fall strictly from 190 in row 0 to 0 in row 19, so raising a lower row is
            // enough to break the order.
            state[std::string("ZestraScores.") + table + "Score" + std::to_string(p)] =
                190 - 10 * p;
        }
    }
    return state;
}

// The names of the checks that fail on this evidence.
std::vector<std::string> Failing(const CrashEvidence& e) {
    std::vector<std::string> names;
    // A check that returns nothing has passed. Names are gathered in the order of CrashChecks(),
    // so a row expecting several failures would have to list them in that order.
    for (const CrashCheck& check : CrashChecks())
        if (!check.run(e).empty()) names.emplace_back(check.name);
    return names;
}

struct CrashCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters googletest accepts there, with no spaces.
    const char* name;
    // Made when the row's test runs: every start of the test binary builds every table, and
    // ctest starts it once for each test.
    CrashEvidence (*evidence)();
    // The exact names of the checks that must fail; empty means the outcome must be accepted.
    std::vector<std::string> failing;
};

class CrashChecksTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashChecksTest, FailExactlyTheChecksThatShould) {
    // The whole lists are compared, so a check that fails needlessly breaks the row just as a
    // missed fault does.
    EXPECT_EQ(Failing(GetParam().evidence()), GetParam().failing);
}

// The other fields keep their defaults, and these three files alone raise no complaint. A row
// therefore fails only through its states and changes, or through what With alters.
CrashEvidence Evidence(StoreState before, std::vector<TracedChange> changes, StoreState after) {
    CrashEvidence e;
    e.before = std::move(before);
    e.changes = std::move(changes);
    e.after = std::move(after);
    e.files = {"store.db", "store.db-wal", "store.db-shm"};
    return e;
}

// Works on its own copy. The change is a plain function pointer, so the lambdas given to it cannot
// capture anything.
CrashEvidence With(CrashEvidence e, void (*change)(CrashEvidence&)) {
    change(e);
    return e;
}

// Row 7 goes from 120 to 500, above the 130 of row 6. The rows using this pass it as both before
// and after, so no key counts as changed and only the table check can object.
StoreState Unsorted() {
    StoreState s = FullTables();
    s["ZestraScores.AdvScore7"] = 500;
    return s;
}

// The last Classic row keeps its score but loses its name.
StoreState HalfTable() {
    StoreState s = FullTables();
    s.erase("ZestraScores.ClassicName19");
    return s;
}

const TracedChange kTwoKeyBatch = Batch({{"a", 1}, {"b", std::string("x")}}, false);

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CrashChecksTest,
    ::testing::Values(
        CrashCase{"CompletedWriteKept",
                  [] {
                      return Evidence({}, {Write("BurntT", 1)}, {{"BurntT", 1}});
                  },
                  {}},
        CrashCase{"CompletedWriteLost",
                  [] { return Evidence({}, {Write("BurntT", 1)}, {}); },
                  {"completed writes kept"}},
        CrashCase{"OlderValueBack",
                  [] {
                      // Both writes completed, so only 3 may remain; finding 2 means the later one
                      // was lost.
                      return Evidence({{"k", 1}}, {Write("k", 2), Write("k", 3)}, {{"k", 2}});
                  },
                  {"completed writes kept"}},
        CrashCase{"WriteInFlightLanded",
                  [] {
                      return Evidence({}, {Write("k", 2), Write("k", 3, false)}, {{"k", 3}});
                  },
                  {}},
        CrashCase{"WriteInFlightLost",
                  [] {
                      return Evidence({}, {Write("k", 2), Write("k", 3, false)}, {{"k", 2}});
                  },
                  {}},
        CrashCase{"ValueNobodyWrote",
                  [] {
                      // The write to j arrived as it should, while k was never written and yet
                      // went from 1 to 5.
                      return Evidence({{"k", 1}}, {Write("j", 2)}, {{"k", 5}, {"j", 2}});
                  },
                  {"untouched keys unchanged"}},
        CrashCase{"DeletedKeyStaysDeleted",
                  [] {
                      // A write without a value is a deletion, so the missing key is the right
                      // result here.
                      return Evidence({{"k", 1}}, {{{{"k", std::nullopt}}, false, true, 0}}, {});
                  },
                  {}},
        CrashCase{"BatchInFlightWhole",
                  [] {
                      return Evidence({}, {kTwoKeyBatch}, {{"a", 1}, {"b", std::string("x")}});
                  },
                  {}},
        CrashCase{"BatchInFlightNone", [] { return Evidence({}, {kTwoKeyBatch}, {}); }, {}},
        CrashCase{"BatchInFlightHalf",
                  [] {
                      // Taken singly, a present and b absent are both possible for a write in
                      // flight; only looking at the batch as a whole shows the fault.
                      return Evidence({}, {kTwoKeyBatch}, {{"a", 1}});
                  },
                  {"batches whole"}},
        // "a" already held 1, so only "b" tells whether the batch landed.
        CrashCase{"BatchRewritingAValueItHeld",
                  [] {
                      return Evidence({{"a", 1}}, {kTwoKeyBatch}, {{"a", 1}});
                  },
                  {}},
        CrashCase{"CompletedBatchHalf",
                  [] {
                      // Once the batch has completed, the missing b is reported as a lost write,
                      // and not as a split batch too.
                      return Evidence({}, {Batch({{"a", 1}, {"b", 2}}, true)}, {{"a", 1}});
                  },
                  {"completed writes kept"}},
        CrashCase{"ScoreTablesWhole", [] { return Evidence(FullTables(), {}, FullTables()); }, {}},
        CrashCase{"ScoreTableUnsorted",
                  [] { return Evidence(Unsorted(), {}, Unsorted()); },
                  {"score tables whole"}},
        CrashCase{"ScoreTableShort",
                  [] { return Evidence(HalfTable(), {}, HalfTable()); },
                  {"score tables whole"}},
        CrashCase{"MovedAside",
                  [] {
                      return With(Evidence({}, {}, {}), [](CrashEvidence& e) {
                          e.files.push_back("store.db.broken-20261223-1");
                      });
                  },
                  {"nothing moved aside"}},
        CrashCase{"OpenLogged",
                  [] {
                      return With(Evidence({}, {}, {}), [](CrashEvidence& e) {
                          e.gameLog = {"Store file \"x\" could not be used"};
                      });
                  },
                  {"store opens cleanly"}},
        CrashCase{"GameDiedByItself",
                  [] {
                      return With(Evidence({}, {}, {}), [](CrashEvidence& e) {
                          e.gameEnd = "the game died of signal 6";
                      });
                  },
                  {"game ran until killed"}},
        CrashCase{"TraceNonsense",
                  [] {
                      return With(Evidence({}, {}, {}),
                                  [](CrashEvidence& e) { e.badTraceLines = 2; });
                  },
                  {"trace readable"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The last argument is how many of the changes, from the first, are taken into account.
TEST(CrashChecksPossibleValues, LastCompletedWriteThenAnyBegunAfterIt) {
    CrashEvidence e =
        Evidence({{"k", 1}}, {Write("k", 2, false), Write("k", 3), Write("k", 4, false)}, {});
    using V = std::vector<std::optional<StoreValue>>;
    EXPECT_EQ(PossibleValues(e, "k", 0), (V{1}));
    // The write of 2 began but did not complete, so the starting 1 is still possible beside it.
    EXPECT_EQ(PossibleValues(e, "k", 1), (V{1, 2}));
    // The completed 3 rules out both 1 and 2; the unfinished 4 after it may or may not have
    // landed.
    EXPECT_EQ(PossibleValues(e, "k", 3), (V{3, 4}));
    // A key neither stored before nor written has one possible state, absent.
    EXPECT_EQ(PossibleValues(e, "other", 3), (V{std::nullopt}));
}

} // namespace
} // namespace fs
