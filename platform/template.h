// Window templates as constant records: what the loader builds windows from.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

using WindowId = std::uint32_t;
using UnitId = std::uint32_t;
using Handler = void (*)();

/** The unit kinds a window template may hold. */
enum class UnitKind : std::uint8_t {
    标签,        // label
    按钮,        // push button
    超级按钮,    // owner-drawn flat button
    分组框,      // group box
    编辑框,      // one-line edit box
    超级编辑框,  // multi-line plain-text editor
    图片框,      // picture box
    高级选择夹,  // tab control
    状态条,      // status bar
    时钟,        // timer
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/** A colour value 0x00BBGGRR; kDefaultColour means "the system's colour for this unit". */
using Colour = std::uint32_t;
inline constexpr Colour kDefaultColour = 0xFFFFFFFFu;
constexpr Colour Rgb(int r, int g, int b)
{
    return Colour(r & 0xFF) | Colour(g & 0xFF) << 8 | Colour(b & 0xFF) << 16;
}

enum class TextLayout : std::uint8_t {
    OneLineLeft,     // one line, vertically centred, at the left
    OneLineCentred,  // one line, centred both ways
    Wrapped,         // breaks at its width and at every CR LF, from the top-left corner
};

enum class Border : std::uint8_t { None, Single, Sunken };

enum class PictureMode : std::uint8_t {
    TopLeft,  // own size from the top-left corner
    Fit,      // centred; shrunk, keeping its proportions, when larger than the box
};

/** One unit of a window. Fields that do not apply to the unit's kind keep their defaults. */
struct UnitTemplate {
    UnitId id = 0;
    const char* name = "";
    UnitKind kind = UnitKind::标签;
    UnitId parent = 0;  // 0: the window's client area
    int page = -1;      // page of the parent tab control, for units placed on one
    Rect rect{};
    const char* caption = "";  // caption, group box title, or an editor's initial text
    Handler handler = nullptr;  // what the unit's event 0 runs: a button's click, a timer's tick
    TextLayout layout = TextLayout::OneLineLeft;
    const char* fontFace = nullptr;  // nullptr: the default user-interface face
    int fontPixels = 0;              // character height in pixels; 0: the default
    int fontPoints = 0;              // character height in points, where a unit stores that instead
    Colour background = kDefaultColour;
    Border border = Border::None;
    const char* picture = nullptr;  // resource path of the picture
    PictureMode pictureMode = PictureMode::Fit;
    int interval = 0;  // timer interval in milliseconds
    bool autoWordSelection = false;  // 超级编辑框: a drag past its first word selects whole words
};

/** One page of a tab control: its title and its tool-tip in the bold/colour mark-up. */
struct TabTemplate {
    UnitId tabControl = 0;
    const char* title = "";
    const char* toolTip = "";
};

/** A shortcut key: Ctrl with a letter, or a function key alone. */
struct Shortcut {
    char ctrlLetter = 0;  // 'A'..'Z' with Ctrl
    int functionKey = 0;  // 5 for F5
    constexpr bool present() const { return ctrlLetter != 0 || functionKey != 0; }
};

struct MenuItemTemplate {
    UnitId id = 0;
    int level = 0;  // 0: a pop-up of the menu bar; 1: an item of the pop-up above it
    const char* caption = "";
    Shortcut shortcut{};
};

struct StatusPaneTemplate {
    int width = 0;
    const char* text = "";  // shown and used as the pane's tool-tip
};

/** What runs when an event of a menu item, of the window's own record or of a unit is raised; a unit's
 *  event 0 is bound on its own row instead. */
struct Binding {
    UnitId unit = 0;
    int event = 0;
    Handler handler = nullptr;
};

struct WindowTemplate {
    WindowId id = 0;
    UnitId ownRecord = 0;
    const char* caption = "";
    int outerWidth = 0;
    int outerHeight = 0;
    bool resizable = false;
    bool minimiseBox = false;
    bool maximiseBox = false;
    bool dragClientArea = false;  // a press on the bare client area moves the window
    bool dragLabelsAndPictures = false;
    std::span<const char* const> icon{};  // resource paths of the icon's images, one per size
    std::span<const UnitTemplate> units{};
    std::span<const TabTemplate> tabs{};
    std::span<const MenuItemTemplate> menu{};
    std::span<const StatusPaneTemplate> statusPanes{};
    std::span<const Binding> bindings{};
};

/** The whole template data of a program. */
struct TemplateSegment {
    std::span<const WindowTemplate> windows{};
};

/** Event numbers the loader raises. */
namespace events {
inline constexpr int kCreated = 0;  // of the window's own record
inline constexpr int kClicked = 0;  // of a button or a menu item
inline constexpr int kTick = 0;     // of a timer
inline constexpr int kLeftPress = -1;
}  // namespace events

}  // namespace platform
