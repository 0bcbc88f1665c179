// The one shared uniform integer generator: Range(min, max) over [min, max).
// Seeded from --seed, so a run with the same seed and input is the same everywhere
// (our own mapping; no library distribution whose output differs between versions).
#pragma once

#include <cstdint>

namespace fs {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // min when max <= min.
    static int Range(int min, int max);
    static std::uint64_t seed();
};

} // namespace fs
