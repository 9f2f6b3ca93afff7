#include "tools/colour_picker.h"

#include <cstdint>
#include <string_view>

#include "names/ids.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "platform/units.h"
#include "tools/globals.h"

namespace {

/** Two upper-case hexadecimal digits of a component 0 to 255, a leading zero below 16. */
struct HexDigits {
    explicit HexDigits(std::int32_t component)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        digits[0] = kDigits[(component >> 4) & 0xF];
        digits[1] = kDigits[component & 0xF];
    }
    std::string_view view() const { return std::string_view(digits, 2); }
    char digits[2];
};

}  // namespace

void PickScreenColour()
{
    platform::GetCursorPos(cursorPosition);

    const platform::DeviceContext dc = platform::GetDC(0);
    const std::uint32_t colour = platform::GetPixel(dc, cursorPosition->x, cursorPosition->y);
    if (dc != 0)
        platform::ReleaseDC(0, dc);

    // An unreadable pixel would show as white; keep what the last readable tick showed and try again
    // on the next one.
    if (colour == platform::kInvalidColour)
        return;

    lastColour = static_cast<std::int32_t>(colour);
    redPart = lastColour & 0xFF;
    greenPart = (lastColour & 0xFF00) / 256;
    bluePart = (lastColour & 0xFF0000) / 65536;

    {
        // The digits live on the stack for the join: nothing to allocate or release for two characters.
        const HexDigits red(redPart), green(greenPart), blue(bluePart);
        platform::Text caption = platform::JoinTexts({"当前颜色值：#", red.view(), green.view(), blue.view()});
        platform::WriteUnitProperty(ids::kMainWindow, ids::main_window::标签24, platform::标签属性::标题,
                                    caption.c_str());
        platform::ReleaseText(caption);
    }

    const std::int32_t swatch = redPart % 256 + greenPart % 256 * 256 + bluePart % 256 * 65536;
    platform::WriteUnitProperty(ids::kMainWindow, ids::main_window::图片框2, platform::图片框属性::背景颜色, swatch);
}

// The templates bind the colour label's two-integer message here; it does nothing.
void IgnoreColourLabelMessage() {}

// Bound to the swatch's left press, which moves the window instead and never arrives here.
void IgnoreSwatchPress() {}
