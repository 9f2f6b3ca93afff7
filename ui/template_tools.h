// Compile-time helpers for the template tables: joining them and checking that they hold together.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "platform/template.h"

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

/** Every unit id appears once, and every parent stands before its children. */
constexpr bool UnitsHoldTogether(std::span<const platform::UnitTemplate> units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        bool parentSeen = units[i].parent == 0;
        for (std::size_t j = 0; j < i; ++j) {
            if (units[j].id == units[i].id)
                return false;
            if (units[j].id == units[i].parent)
                parentSeen = true;
        }
        if (!parentSeen)
            return false;
    }
    return true;
}

/** Every binding names a unit of the table, a menu item or the window's own record. */
constexpr bool BindingsNameUnits(std::span<const platform::Binding> bindings,
                                 std::span<const platform::UnitTemplate> units,
                                 std::span<const platform::MenuItemTemplate> menu, platform::UnitId ownRecord)
{
    for (const platform::Binding& binding : bindings) {
        bool found = binding.unit == ownRecord;
        for (const platform::UnitTemplate& unit : units)
            found = found || unit.id == binding.unit;
        for (const platform::MenuItemTemplate& item : menu)
            found = found || item.id == binding.unit;
        if (!found)
            return false;
    }
    return true;
}

}  // namespace ui
