// The loaded windows of the program and the units inside them (inside the platform only).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/template.h"

namespace platform {

class TabControlUnit;

struct LoadedUnit {
    UnitKind kind = UnitKind::标签;
    QObject* object = nullptr;      // the widget, or the timer
    TabControlUnit* tabControl = nullptr;  // the tab control whose page holds the unit
    int page = -1;
};

struct Accelerator {
    Shortcut key;
    UnitId item = 0;
};

struct LoadedWindow {
    const WindowTemplate* layout = nullptr;
    QPointer<QWidget> top;
    std::unordered_map<UnitId, LoadedUnit> units;
    std::vector<Accelerator> accelerators;
    bool inputBlocked = false;  // a modal window of the program is open over it
};

/** The window templates as the platform read them, with their bindings resolved. */
const WindowTemplate* FindTemplate(WindowId window);
/** Runs the handler bound to (window, unit, event); unbound events do nothing. */
void RaiseEvent(WindowId window, UnitId unit, int event);

LoadedWindow* FindWindow(WindowId window);
/** The loaded window a widget belongs to, its pop-up menus included. */
LoadedWindow* WindowOfWidget(QWidget* widget);
LoadedUnit* FindUnit(WindowId window, UnitId unit);
std::map<WindowId, LoadedWindow>& LoadedWindows();

/** Builds a window and its units from its template; an owner makes it a dialog of that window. */
LoadedWindow* BuildWindow(const WindowTemplate& layout, QWidget* owner);
void ShowCentred(LoadedWindow& window);
/** Where a window of this outer size starts: centred on the screen, but never with its top-left corner
 *  off the screen's available area. */
QPoint StartPosition(const QRect& screen, const QRect& available, QSize outer);

/** Destroys whatever windows remain at the end of the run. */
void DestroyRemainingWindows();

/** Sets up fonts, the input router and the resources; idempotent. */
void PrepareWidgets();

}  // namespace platform
