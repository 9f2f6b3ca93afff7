#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>

namespace platform {

namespace {

// The whole desktop is the one device context there is. A fixed handle holds nothing, so a caller
// that reads every few hundred milliseconds for hours uses no more than one that reads once.
constexpr DeviceContext kScreenContext = 1;

}  // namespace

bool GetCursorPos(Point* position)
{
    // Without a screen Qt only knows a last position that may never have been set.
    if (!position || !QGuiApplication::primaryScreen())
        return false;
    const QPoint pos = QCursor::pos();
    position->x = pos.x();
    position->y = pos.y();
    return true;
}

DeviceContext GetDC(std::intptr_t window)
{
    // Only the whole screen is offered; the units have no device contexts of their own.
    if (window != 0 || !QGuiApplication::primaryScreen())
        return 0;
    return kScreenContext;
}

std::uint32_t GetPixel(DeviceContext dc, std::int32_t x, std::int32_t y)
{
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
    return std::uint32_t(qRed(pixel)) | std::uint32_t(qGreen(pixel)) << 8 | std::uint32_t(qBlue(pixel)) << 16;
}

int ReleaseDC(std::intptr_t window, DeviceContext dc)
{
    return window == 0 && dc == kScreenContext ? 1 : 0;
}

}  // namespace platform
