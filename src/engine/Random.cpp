#include "engine/Random.h"

namespace fs {

namespace {
struct RandomState {
    std::uint64_t seed = 1;
    std::uint64_t state = 1;
};
RandomState& State() {
    static RandomState s;
    return s;
}
// splitmix64: small, fast and the same on every machine.
std::uint64_t Next() {
    std::uint64_t z = (State().state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    State().seed = seed;
    State().state = seed;
}

std::uint64_t Random::seed() {
    return State().seed;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

} // namespace fs
