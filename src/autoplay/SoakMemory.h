// The soak run's memory figures: a reading of the process now, and the summary of a run's
// readings, folded in as they come, so that hours or a week of them hold no more than the
// four the summary names.
//   SoakMemorySummary summary(3600);
//   summary.Add(600, SoakMemory::Now());  ...  summary.warm().heapKiB
#pragma once

namespace fs {

struct SoakMemory {
    long long rssKiB = 0;
    long long anonKiB = 0; // anonymous pages: the heap's, and under the sanitizer its own
    long long heapKiB = 0; // the live heap the allocator counts (HeapInUse.h)
    static SoakMemory Now();
};

class SoakMemorySummary {
public:
    // Readings before warmUpSeconds fill caches and pools; peak and warm come after them.
    explicit SoakMemorySummary(long long warmUpSeconds) : warmUpSeconds_(warmUpSeconds) {}

    void Add(long long seconds, const SoakMemory& m);

    bool empty() const { return count_ == 0; }
    const SoakMemory& first() const { return first_; }
    // The first reading after the warm-up; the last one while there is none yet.
    const SoakMemory& warm() const { return warmSeen_ ? warm_ : last_; }
    // Each figure's own highest after the warm-up; zeros while there is none yet.
    const SoakMemory& peak() const { return peak_; }
    const SoakMemory& last() const { return last_; }

private:
    long long warmUpSeconds_;
    long long count_ = 0;
    bool warmSeen_ = false;
    SoakMemory first_, warm_, peak_, last_;
};

} // namespace fs
