// The one random generator of the game and its tools: SplitMix64, small, fast and the
// same on every machine, with our own mapping onto ranges (no library distribution whose
// output differs between versions). Each user keeps its own, seeded from the run's seed
// mixed with a word of its own, so one user's draws never shift another's.
//
//   SplitMix64 random(seed ^ 0x68616e6473ULL);
//   int rest = 12 + static_cast<int>(random.Below(13)); // 12..24, each equally likely
//   float x = random.Unit();                           // [0, 1)
#pragma once

#include <cstdint>

namespace fs {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform over [0, span); 0 when span is 0. Draws past the last whole multiple of span
    // are thrown away, so no value is more likely than another (a plain % would favour
    // the low ones).
    std::uint64_t Below(std::uint64_t span) {
        if (span == 0) return 0;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t r = Next();
        while (r >= limit)
            r = Next();
        return r % span;
    }

    // Uniform over [min, max); min when max <= min.
    std::int64_t Range(std::int64_t min, std::int64_t max) {
        if (max <= min) return min;
        return min + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(max - min)));
    }

    // Uniform over [0, 1) in steps of 2^-24 (every step exact in a float).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

private:
    std::uint64_t state_;
};

} // namespace fs
