// What the store costs the game: a durable write (one fsync), a whole score table saved
// as one batch, and the reads the game makes every frame, which never leave memory.
#include "common/TempFolder.h"
#include "engine/SqliteStore.h"

#include <benchmark/benchmark.h>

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
            for (int i = 0; i < 20; ++i) {
                bench.store->SetString(nameKeys[i], "Zestra");
                bench.store->SetInt(scoreKeys[i], round * 1000 - i);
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

} // namespace
