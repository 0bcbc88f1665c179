// Remembers whether a component of one class is a kind of another, so that
// GetComponent<T> asks the run-time type system once per pair of classes instead of once
// per component on every call (that asking compares class names, and the game's readers
// look components up thousands of times a tick).
//
//   TypeMatchCache kinds;
//   bool lamp = kinds.Matches(typeid(c), typeid(Lamp), c, [](const Component& x) {
//       return dynamic_cast<const Lamp*>(&x) != nullptr;
//   });
//
// The answer for a pair never changes while the program runs, so nothing is ever forgotten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace fs {

class Component;

class TypeMatchCache {
public:
    using Test = bool (*)(const Component&);

    TypeMatchCache() : entries_(kFirstSize) {}

    bool Matches(const std::type_info& own, const std::type_info& wanted, const Component& c,
                 Test test) {
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t i = Slot(&own, &wanted) & mask;; i = (i + 1) & mask) {
            const Entry& e = entries_[i];
            if (e.own == &own && e.wanted == &wanted) return e.match;
            if (!e.own) return Learn(own, wanted, test(c));
        }
    }

private:
    static constexpr std::size_t kFirstSize = 256; // a power of two
    struct Entry {
        const std::type_info* own = nullptr;
        const std::type_info* wanted = nullptr;
        bool match = false;
    };
    static std::size_t Slot(const void* own, const void* wanted) {
        const auto h = (reinterpret_cast<std::uintptr_t>(own) * 0x9E3779B97F4A7C15ull) ^
                       (reinterpret_cast<std::uintptr_t>(wanted) * 0xC2B2AE3D27D4EB4Full);
        return static_cast<std::size_t>(h >> 17);
    }
    bool Learn(const std::type_info& own, const std::type_info& wanted, bool match);

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

} // namespace fs
