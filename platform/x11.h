// The X display spoken to directly, where Qt's own calls do not say enough: the X screen that holds
// the pointer and its pixels, and what a window of a fixed size tells the window manager.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

/**
 * Tells the window manager that a top-level window whose minimum and maximum sizes are equal offers no
 * resizing: no resize handles and no resize command, while moving, closing, minimising (when the window
 * has a minimise box), the title, the border and the system menu stay. Call it before the window is
 * first shown; it holds for every later showing. Elsewhere than on an X display it does nothing.
 */
void ForbidResizing(QWidget* topLevel);

namespace x11 {

/** Whether the program runs on an X display (Qt's xcb platform). */
bool OnDisplay();

/** Where the pointer is: the root window of the X screen that holds it, and its place on that root. */
struct PointerPlace {
    std::uint32_t root = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/** The pointer's place, or nothing off the X display or when the display does not answer. */
std::optional<PointerPlace> QueryPointer();

/** Whether a window is the root window of one of the display's X screens. */
bool IsRoot(std::uint32_t window);

/**
 * The colour of one pixel of a root window as 0x00BBGGRR, or nothing when there is none to read: not a
 * root, a point beyond the root, or a point of the root that no monitor shows.
 */
std::optional<std::uint32_t> RootPixel(std::uint32_t root, std::int32_t x, std::int32_t y);

}  // namespace x11

}  // namespace platform
