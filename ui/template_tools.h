// Joining template tables at compile time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace ui {

/** The tables end to end, in the order given. */
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> Concat(const T (&... tables)[N])
{
    std::array<T, (N + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(std::begin(tables), std::end(tables), joined.begin() + at), at += N), ...);
    return joined;
}

}  // namespace ui
