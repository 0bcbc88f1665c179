/*
 * Takes page counts from the kernel's status text and the live heap from the allocator, then folds
 * each reading into fixed slots, so nothing grows with the run.
 */
#include "autoplay/SoakMemory.h"

#include "autoplay/HeapInUse.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace fs {

namespace {
long long KiBOf(const std::string& line) {
    // "VmRSS:   41234 kB" gives 41234: the blanks are skipped and reading stops at the unit.
    std::istringstream in(line.substr(line.find(':') + 1));
    long long v = 0;
    in >> v;
    return v;
}
} // namespace

SoakMemory SoakMemory::Now() {
    SoakMemory m;
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("VmRSS:")) m.rssKiB = KiBOf(line);
        if (line.starts_with("RssAnon:")) m.anonKiB = KiBOf(line);
    }
    m.heapKiB = HeapInUseKiB();
    return m;
}

void SoakMemorySummary::Add(long long seconds, const SoakMemory& m) {
    if (count_++ == 0) first_ = m;
    last_ = m;
    // A reading at exactly warmUpSeconds already counts as warm.
    if (seconds < warmUpSeconds_) return;
    if (!warmSeen_) warm_ = m;
    warmSeen_ = true;
    peak_.rssKiB = std::max(peak_.rssKiB, m.rssKiB);
    peak_.anonKiB = std::max(peak_.anonKiB, m.anonKiB);
    peak_.heapKiB = std::max(peak_.heapKiB, m.heapKiB);
}

} // namespace fs
