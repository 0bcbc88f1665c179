#include "engine/TypeMatchCache.h"

namespace fs {

bool TypeMatchCache::Learn(const std::type_info& own, const std::type_info& wanted, bool match) {
    // Kept at most half full, so a probe ends at an empty slot soon.
    if (2 * (used_ + 1) > entries_.size()) {
        std::vector<Entry> old(entries_.size() * 2);
        old.swap(entries_);
        used_ = 0;
        for (const Entry& e : old)
            if (e.own) Learn(*e.own, *e.wanted, e.match);
    }
    const std::size_t mask = entries_.size() - 1;
    std::size_t i = Slot(&own, &wanted) & mask;
    while (entries_[i].own)
        i = (i + 1) & mask;
    entries_[i] = {&own, &wanted, match};
    ++used_;
    return match;
}

} // namespace fs
