#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <limits>

#include "platform/template.h"
#include "platform/x11.h"

namespace platform {

namespace {

// Away from an X display the whole desktop is the one device context there is. A fixed handle holds
// nothing, so a caller that reads every few hundred milliseconds for hours uses no more than one that
// reads once.
constexpr DeviceContext kScreenContext = 1;

// On an X display the device context is the root window of the X screen that holds the pointer, which
// holds nothing either. Qt places the screens of every X screen at the same desktop coordinates, so a
// position alone does not say which X screen it is on.
bool IsRootContext(DeviceContext dc)
{
    return dc > 0 && dc <= std::numeric_limits<std::uint32_t>::max() && x11::IsRoot(std::uint32_t(dc));
}

}  // namespace

bool GetCursorPos(Point* position)
{
    if (!position)
        return false;
    if (x11::OnDisplay()) {
        // Coordinates on the root that holds the pointer, in the pixels that root is read in.
        const std::optional<x11::PointerPlace> pointer = x11::QueryPointer();
        if (!pointer)
            return false;
        position->x = pointer->x;
        position->y = pointer->y;
        return true;
    }
    // Without a screen Qt only knows a last position that may never have been set.
    if (!QGuiApplication::primaryScreen())
        return false;
    const QPoint pos = QCursor::pos();
    position->x = pos.x();
    position->y = pos.y();
    return true;
}

DeviceContext GetDC(std::intptr_t window)
{
    // Only the whole screen is offered; the units have no device contexts of their own.
    if (window != 0)
        return 0;
    if (x11::OnDisplay()) {
        const std::optional<x11::PointerPlace> pointer = x11::QueryPointer();
        return pointer ? DeviceContext(pointer->root) : 0;
    }
    return QGuiApplication::primaryScreen() ? kScreenContext : 0;
}

std::uint32_t GetPixel(DeviceContext dc, std::int32_t x, std::int32_t y)
{
    if (x11::OnDisplay())
        return IsRootContext(dc) ? x11::RootPixel(std::uint32_t(dc), x, y).value_or(kInvalidColour) : kInvalidColour;
    if (dc != kScreenContext)
        return kInvalidColour;
    const QPoint pos(x, y);
    // A point between or beyond the screens has no pixel to read.
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        return kInvalidColour;
    // The grab of window 0 takes offsets within the screen, not desktop coordinates.
    const QPoint offset = pos - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, offset.x(), offset.y(), 1, 1).toImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return kInvalidColour;
    const QRgb pixel = image.pixel(0, 0);
    return Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

int ReleaseDC(std::intptr_t window, DeviceContext dc)
{
    if (window != 0)
        return 0;
    return (x11::OnDisplay() ? IsRootContext(dc) : dc == kScreenContext) ? 1 : 0;
}

}  // namespace platform
