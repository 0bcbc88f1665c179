/*
 * Keeps one process-wide generator behind static calls. Seeding replaces it whole, so the sequence
 * restarts; before any seeding it runs from seed 1.
 */
#include "engine/Random.h"

#include "engine/SplitMix64.h"

namespace fs {

namespace {
struct RandomState {
    std::uint64_t seed = 1;
    SplitMix64 generator{1};
};
RandomState& State() {
    static RandomState s;
    return s;
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    State().seed = seed;
    State().generator = SplitMix64(seed);
}

std::uint64_t Random::seed() {
    return State().seed;
}

int Random::Range(int min, int max) {
    return static_cast<int>(State().generator.Range(min, max));
}

} // namespace fs
