// Screen reads with the meanings the colour picker relies on.
#pragma once

#include <cstdint>

namespace platform {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

/**
 * A handle on the whole screen (on an X display, the X screen that holds the pointer), given back with
 * ReleaseDC; 0 when none could be had.
 */
using DeviceContext = std::intptr_t;

inline constexpr std::uint32_t kInvalidColour = 0xFFFFFFFFu;

/** Fills the pointer's position in screen coordinates. */
bool GetCursorPos(Point* position);
/** A device context for the whole screen (window 0); on an X display, the X screen that holds the pointer. */
DeviceContext GetDC(std::intptr_t window);
/** The pixel's colour as 0x00BBGGRR, or kInvalidColour when it cannot be read. */
std::uint32_t GetPixel(DeviceContext dc, std::int32_t x, std::int32_t y);
int ReleaseDC(std::intptr_t window, DeviceContext dc);

}  // namespace platform
