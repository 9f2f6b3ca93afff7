// Whether window templates hold together: what the loader relies on when it builds windows from them.
// Constant-evaluable, so a program checks its templates at compile time and the loader checks the
// segment it is given at start-up, by the same rules.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/template.h"

namespace platform {

namespace template_check {

inline constexpr std::size_t kNone = std::size_t(-1);

// Indexes, not pointers: with the sanitizer's null checks the compiler does not compare an address with
// null in a constant expression.
constexpr std::size_t FindUnit(const WindowTemplate& window, std::size_t before, UnitId id)
{
    for (std::size_t i = 0; i < before; ++i)
        if (window.units[i].id == id)
            return i;
    return kNone;
}

constexpr int PageCount(const WindowTemplate& window, UnitId tabControl)
{
    int pages = 0;
    for (const TabTemplate& tab : window.tabs)
        pages += tab.tabControl == tabControl ? 1 : 0;
    return pages;
}

constexpr bool IsMenuItem(const WindowTemplate& window, UnitId id)
{
    for (const MenuItemTemplate& item : window.menu)
        if (item.id == id)
            return true;
    return false;
}

}  // namespace template_check

/**
 * Every unit has an identifier of its own; a parent stands before its children; a unit on a tab control
 * stands on one of its pages, and no other unit names a page; every tab belongs to a tab control; the menu
 * opens with a pop-up and names each item once; every binding runs a handler and names the window's own
 * record, one of its units or one of its menu items.
 */
constexpr bool WindowIsSound(const WindowTemplate& window)
{
    using template_check::FindUnit;
    using template_check::kNone;
    const std::size_t count = window.units.size();
    for (std::size_t i = 0; i < count; ++i) {
        const UnitTemplate& unit = window.units[i];
        if (unit.id == 0 || FindUnit(window, i, unit.id) != kNone)
            return false;
        const std::size_t parent = unit.parent == 0 ? kNone : FindUnit(window, i, unit.parent);
        if (unit.parent != 0 && parent == kNone)
            return false;
        if (parent != kNone && window.units[parent].kind == UnitKind::高级选择夹) {
            if (unit.page < 0 || unit.page >= template_check::PageCount(window, unit.parent))
                return false;
        } else if (unit.page != -1) {
            return false;
        }
    }
    for (const TabTemplate& tab : window.tabs) {
        const std::size_t control = FindUnit(window, count, tab.tabControl);
        if (control == kNone || window.units[control].kind != UnitKind::高级选择夹)
            return false;
    }
    for (std::size_t i = 0; i < window.menu.size(); ++i) {
        if (i == 0 && window.menu[i].level != 0)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (window.menu[j].id == window.menu[i].id)
                return false;
    }
    for (const Binding& binding : window.bindings) {
        // Only at run time: nor is a function's address compared with null there (see FindUnit).
        if (!std::is_constant_evaluated() && !binding.handler)
            return false;
        if (binding.unit != window.ownRecord && FindUnit(window, count, binding.unit) == kNone &&
            !template_check::IsMenuItem(window, binding.unit))
            return false;
    }
    return true;
}

/** A segment holds at least one window, each window once, and every window is sound. */
constexpr bool SegmentIsSound(const TemplateSegment& segment)
{
    if (segment.windows.empty())
        return false;
    for (std::size_t i = 0; i < segment.windows.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (segment.windows[j].id == segment.windows[i].id)
                return false;
        if (!WindowIsSound(segment.windows[i]))
            return false;
    }
    return true;
}

}  // namespace platform
