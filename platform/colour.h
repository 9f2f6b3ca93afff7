// Colour values 0x00BBGGRR, as the templates and the screen reads give them, and Qt's colours.
#pragma once

#include <QColor>

#include "platform/template.h"

namespace platform {

inline QColor ToQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

inline Colour ToColour(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
