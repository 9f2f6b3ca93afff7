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
    QObject* object = nullptr;             // the widget, or the timer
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

/** Enters a window whose top-level widget has just been made; it leaves when the widget is destroyed. */
LoadedWindow& RegisterWindow(const WindowTemplate& layout, QWidget* top);
LoadedWindow* FindWindow(WindowId window);
/** The loaded window a widget belongs to, its pop-up menus included. */
LoadedWindow* WindowOfWidget(QWidget* widget);
LoadedUnit* FindUnit(WindowId window, UnitId unit);
/** Every window of the program, by identifier. */
std::map<WindowId, LoadedWindow>& LoadedWindows();

/** From now on (or no longer) the destruction of the last window ends the running message loop. */
void EndLoopWithLastWindow(bool end);
/** Destroys whatever windows remain at the end of the run. */
void DestroyRemainingWindows();

}  // namespace platform
