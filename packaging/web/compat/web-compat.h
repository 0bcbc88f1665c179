// What Emscripten 3.1.6's libc++ 13 lacks of C++20 and the game uses: the range forms of
// find and equal, floating to_chars (shortest text that reads back the same) and glibc's
// mallinfo2. Included first in every web compile; goes with a newer toolchain.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <system_error>

namespace std::ranges {
struct FsWebFind {
    template <class R, class T, class Proj = std::identity>
    auto operator()(R&& r, const T& value, Proj proj = {}) const {
        auto it = std::begin(r);
        for (; it != std::end(r); ++it)
            if (std::invoke(proj, *it) == value) break;
        return it;
    }
};
inline constexpr FsWebFind find{};
struct FsWebEqual {
    template <class A, class B, class Pred = std::equal_to<>>
    bool operator()(A&& a, B&& b, Pred pred = {}) const {
        return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), pred);
    }
};
inline constexpr FsWebEqual equal{};
} // namespace std::ranges

namespace std {
inline to_chars_result to_chars(char* first, char* last, float v) {
    char buf[32];
    for (int precision = 1; precision <= 9; ++precision) {
        const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) != v && precision < 9) continue;
        if (n < 0 || n > last - first) return {last, errc::value_too_large};
        return {std::copy(buf, buf + n, first), errc()};
    }
    return {last, errc::value_too_large};
}
} // namespace std
#endif

#define mallinfo2 mallinfo
