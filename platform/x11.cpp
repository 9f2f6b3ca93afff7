#include "platform/x11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <bit>
#include <cstdlib>
#include <limits>
#include <memory>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "platform/template.h"

namespace platform {

namespace {

/** A reply or an error of the X server, freed with the C library's free() as xcb asks. */
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

/** Waits for the answer to a request; an error answer counts as none. */
template <typename Cookie, typename T>
Reply<T> Await(xcb_connection_t* connection, Cookie asked,
               T* (*answer)(xcb_connection_t*, Cookie, xcb_generic_error_t**))
{
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(answer(connection, asked, &error));
    std::free(error);
    return reply;
}

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* ScreenOfRoot(xcb_connection_t* connection, xcb_window_t root)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it))
        if (it.data->root == root)
            return it.data;
    return nullptr;
}

// The Motif window-manager hints, as window managers still read them for decorations and functions.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimise = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;
constexpr std::uint32_t kDecorationMinimise = 1u << 5;

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection)
{
    static xcb_connection_t* askedOf = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (askedOf != connection) {
        static constexpr char kName[] = "_MOTIF_WM_HINTS";
        const auto reply =
            Await(connection, xcb_intern_atom(connection, false, sizeof kName - 1, kName), xcb_intern_atom_reply);
        if (!reply)
            return XCB_ATOM_NONE;
        askedOf = connection;
        atom = reply->atom;
    }
    return atom;
}

/** Replaces the hints Qt derives from the window flags, which always offer resizing. */
void WriteFixedSizeHints(QWidget* top)
{
    xcb_connection_t* connection = Connection();
    const WId window = top->internalWinId();
    if (!connection || !window)
        return;
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const Qt::WindowFlags flags = top->windowFlags();
    std::uint32_t functions = kFunctionMove;
    std::uint32_t decorations = 0;
    if (flags & Qt::WindowCloseButtonHint)
        functions |= kFunctionClose;
    if (flags & Qt::WindowMinimizeButtonHint)
        functions |= kFunctionMinimise;
    if (!(flags & Qt::FramelessWindowHint)) {
        decorations = kDecorationBorder;
        if (flags & Qt::WindowTitleHint || !(flags & Qt::CustomizeWindowHint))
            decorations |= kDecorationTitle;
        if (flags & Qt::WindowSystemMenuHint)
            decorations |= kDecorationMenu;
        if (flags & Qt::WindowMinimizeButtonHint)
            decorations |= kDecorationMinimise;
    }
    const std::uint32_t hints[5] = {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom, atom, 32, 5, hints);
    xcb_flush(connection);
}

/** Writes the fixed-size hints each time the window is shown, once its X window exists and before it is mapped. */
class FixedSizeHints : public QObject {
public:
    static constexpr char kName[] = "fixed size hints";

    explicit FixedSizeHints(QWidget* top) : QObject(top) { setObjectName(QLatin1String(kName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            WriteFixedSizeHints(static_cast<QWidget*>(watched));
        return false;
    }
};

/** Whether the server lists its monitors (RandR 1.5); asked once, and given up on the first refusal. */
struct MonitorList {
    xcb_connection_t* connection = nullptr;
    bool offered = false;
};
MonitorList monitorList;

bool MonitorsOffered(xcb_connection_t* connection)
{
    if (monitorList.connection != connection) {
        // Qt has settled the extension's version on this connection already.
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_randr_id);
        monitorList = {connection, extension && extension->present};
    }
    return monitorList.offered;
}

/** A colour component given by its mask in a pixel, scaled to 0 to 255. */
std::uint32_t Component(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int width = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    if (width >= 8)
        return value >> (width - 8);
    const std::uint32_t largest = (1u << width) - 1;
    return (value * 255 + largest / 2) / largest;
}

const xcb_visualtype_t* VisualOf(const xcb_screen_t* screen, xcb_visualid_t id)
{
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth))
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
            if (visual.data->visual_id == id)
                return visual.data;
    return nullptr;
}

/** The pixel value of a one-pixel image in Z format, as the server laid it out. */
std::optional<std::uint32_t> PixelValue(const xcb_setup_t* setup, const xcb_get_image_reply_t* image)
{
    int bitsPerPixel = 0;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == image->depth)
            bitsPerPixel = format.data->bits_per_pixel;
    const std::uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    if (bitsPerPixel <= 0 || bitsPerPixel > 32 || length * 8 < bitsPerPixel)
        return std::nullopt;
    std::uint32_t pixel = 0;
    if (bitsPerPixel >= 8) {
        const int bytes = bitsPerPixel / 8;
        for (int i = 0; i < bytes; ++i)
            pixel = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST ? pixel << 8 | data[i]
                                                                         : pixel | std::uint32_t(data[i]) << (8 * i);
    } else {
        pixel = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_MSB_FIRST ? data[0] >> (8 - bitsPerPixel)
                                                                            : data[0] & ((1u << bitsPerPixel) - 1);
    }
    if (image->depth < 32)
        pixel &= (1u << image->depth) - 1;
    return pixel;
}

}  // namespace

void ForbidResizing(QWidget* topLevel)
{
    if (!topLevel || !topLevel->isWindow() || !Connection())
        return;
    if (!topLevel->findChild<QObject*>(QLatin1String(FixedSizeHints::kName), Qt::FindDirectChildrenOnly))
        topLevel->installEventFilter(new FixedSizeHints(topLevel));
    if (topLevel->isVisible())
        WriteFixedSizeHints(topLevel);
}

namespace x11 {

bool OnDisplay()
{
    return Connection() != nullptr;
}

std::optional<PointerPlace> QueryPointer()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return std::nullopt;
    // Asked of any root, the server answers with the root that holds the pointer.
    const xcb_window_t anyRoot = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = Await(connection, xcb_query_pointer(connection, anyRoot), xcb_query_pointer_reply);
    if (!reply)
        return std::nullopt;
    return PointerPlace{reply->root, reply->root_x, reply->root_y};
}

bool IsRoot(std::uint32_t window)
{
    xcb_connection_t* connection = Connection();
    return connection && window != XCB_WINDOW_NONE && ScreenOfRoot(connection, window);
}

std::optional<std::uint32_t> RootPixel(std::uint32_t root, std::int32_t x, std::int32_t y)
{
    xcb_connection_t* connection = Connection();
    const xcb_screen_t* screen = connection && root != XCB_WINDOW_NONE ? ScreenOfRoot(connection, root) : nullptr;
    constexpr std::int32_t kFarthest = std::numeric_limits<std::int16_t>::max();
    if (!screen || x < 0 || y < 0 || x > kFarthest || y > kFarthest)
        return std::nullopt;

    // Both questions go out before either answer is awaited: one wait for the two.
    const bool askMonitors = MonitorsOffered(connection);
    xcb_randr_get_monitors_cookie_t monitorsAsked{};
    if (askMonitors)
        monitorsAsked = xcb_randr_get_monitors(connection, root, 1);
    const xcb_get_image_cookie_t imageAsked =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(x), std::int16_t(y), 1, 1,
                      std::numeric_limits<std::uint32_t>::max());

    // A point of the root that no monitor shows has no pixel to read; without a list (no RandR 1.5, or
    // no monitor at all) the whole root is shown.
    bool shown = true;
    if (askMonitors) {
        const auto monitors = Await(connection, monitorsAsked, xcb_randr_get_monitors_reply);
        if (!monitors) {
            monitorList.offered = false;
        } else if (monitors->nMonitors > 0) {
            shown = false;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem && !shown;
                 xcb_randr_monitor_info_next(&it))
                shown = x >= it.data->x && y >= it.data->y && x < it.data->x + it.data->width &&
                        y < it.data->y + it.data->height;
        }
    }
    const auto image = Await(connection, imageAsked, xcb_get_image_reply);  // none beyond the root
    if (!shown || !image)
        return std::nullopt;

    const std::optional<std::uint32_t> pixel = PixelValue(xcb_get_setup(connection), image.get());
    if (!pixel)
        return std::nullopt;
    const xcb_visualtype_t* visual = VisualOf(screen, image->visual);
    if (visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR)
        return Rgb(int(Component(*pixel, visual->red_mask)), int(Component(*pixel, visual->green_mask)),
                   int(Component(*pixel, visual->blue_mask)));

    // Any other visual finds the colour in the screen's colour map.
    const std::uint32_t value = *pixel;
    const auto colours =
        Await(connection, xcb_query_colors(connection, screen->default_colormap, 1, &value), xcb_query_colors_reply);
    if (!colours || xcb_query_colors_colors_length(colours.get()) < 1)
        return std::nullopt;
    const xcb_rgb_t rgb = *xcb_query_colors_colors(colours.get());
    return Rgb(rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8);
}

}  // namespace x11

}  // namespace platform
