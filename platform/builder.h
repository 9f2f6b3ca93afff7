// Windows and their units built from their templates.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/registry.h"
#include "platform/template.h"

namespace platform {

/** Builds a window and its units from its template; an owner makes it a dialog of that window. */
LoadedWindow* BuildWindow(const WindowTemplate& layout, QWidget* owner);

/** Where a window of this outer size starts: centred on the screen, but never with its top-left corner
 *  off the screen's available area. */
QPoint StartPosition(const QRect& screen, const QRect& available, QSize outer);
/** Shows the window at its start position on the primary screen. */
void ShowCentred(LoadedWindow& window);

}  // namespace platform
