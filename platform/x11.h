// The X display spoken to directly, where Qt's own calls do not say enough: the X screen that holds
// the pointer and its pixels.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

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
