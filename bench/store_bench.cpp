// What the store costs the game: a durable write (one fsync), a whole score table saved
// as one batch, and the reads the game makes every frame, which never leave memory.
#include "engine/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A store in a fresh temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fs-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data())) folder_ = buffer.data();
        store = fs::SqliteStore::Open(folder_ + "/store.db");
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::unique_ptr<fs::SqliteStore> store;

private:
    std::string folder_;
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
