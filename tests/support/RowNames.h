// Rows of a parameterised table print as their name ("Burnt", "classic", "de_DE") in test
// lists, in ctest's names and in failure messages, instead of as a byte dump ("where
// GetParam() = 40-byte object <00-DA BC-70 …>"). A row is named by its first text field
// called name, mode or locale.
//
// Every test source gets this header (tests/CMakeLists.txt force-includes it), and the
// printer lives in the same unnamed namespace inside fs as the tests' rows do, so
// GoogleTest finds it by argument-dependent lookup without a line in any test.
#pragma once

#include <concepts>
#include <ostream>
#include <string_view>

namespace fs {
namespace {

template <class Row>
concept NamedRow = requires(const Row& row) {
    { row.name } -> std::convertible_to<std::string_view>;
};
template <class Row>
concept ModeRow = !NamedRow<Row> && requires(const Row& row) {
    { row.mode } -> std::convertible_to<std::string_view>;
};
template <class Row>
concept LocaleRow = !NamedRow<Row> && !ModeRow<Row> && requires(const Row& row) {
    { row.locale } -> std::convertible_to<std::string_view>;
};

template <class Row>
requires NamedRow<Row> || ModeRow<Row> || LocaleRow<Row>
[[maybe_unused]] void PrintTo(const Row& row, std::ostream* os) {
    if constexpr (NamedRow<Row>)
        *os << std::string_view(row.name);
    else if constexpr (ModeRow<Row>)
        *os << std::string_view(row.mode);
    else
        *os << std::string_view(row.locale);
}

} // namespace
} // namespace fs
