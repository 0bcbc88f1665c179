// What the store costs the game: a durable write (one fsync), a whole score table saved
// as one batch, the reads the game makes every frame, which never leave memory, and a
// write while another program holds the file's write lock (held back, never a stall).
#include "common/TempFolder.h"
#include "engine/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// A store in a fresh temp folder, removed afterwards (the folder outlives the store in it).
struct BenchStore {
    fs::TempFolder folder{"fs-bench"};
    std::unique_ptr<fs::SqliteStore> store = fs::SqliteStore::Open(folder / "store.db");
};

void BM_DurableSetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state)
        bench.store->SetInt("BurntT", ++value);
    if (bench.store->inMemoryOnly()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_DurableSetInt);

void BM_Batch40StringsAndInts(benchmark::State& state) {
    BenchStore bench;
    std::vector<std::string> nameKeys, scoreKeys;
    for (int i = 0; i < 20; ++i) {
        nameKeys.push_back("ZestraScores.ClassicName" + std::to_string(i));
        scoreKeys.push_back("ZestraScores.ClassicScore" + std::to_string(i));
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        bench.store->Batch([&] {
            for (std::size_t i = 0; i < 20; ++i) {
                bench.store->SetString(nameKeys[i], "Zestra");
                bench.store->SetInt(scoreKeys[i], round * 1000 - static_cast<int>(i));
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * 40);
    if (bench.store->inMemoryOnly()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_Batch40StringsAndInts);

void BM_GetIntFromCache(benchmark::State& state) {
    BenchStore bench;
    for (int i = 0; i < 80; ++i)
        bench.store->SetInt("key" + std::to_string(i), i);
    const std::string key = "ZestraScores.AdvScore7";
    bench.store->SetInt(key, 70);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.store->GetInt(key, 0));
}
BENCHMARK(BM_GetIntFromCache);

void BM_SetIntWhileAnotherProgramHoldsTheLock(benchmark::State& state) {
    BenchStore bench;
    sqlite3* holder = nullptr;
    sqlite3_open(bench.store->file().c_str(), &holder);
    if (sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError("could not take the lock");
    int value = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bench.store->SetInt("BurntT", ++value);
        bench.store->Poll(); // what each tick does: retries at most every 100 ms
        worst = std::max(worst, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
    }
    state.counters["worst_ms"] = worst; // the longest a frame waited
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
}
BENCHMARK(BM_SetIntWhileAnotherProgramHoldsTheLock)->Iterations(2000);

} // namespace
