// The loaded windows of the program: entered when built, gone when their widget is destroyed.
#include "platform/registry.h"

#include <QCoreApplication>

#include "platform/testing.h"
#include "platform/unit_widgets.h"

namespace platform {

namespace {

std::map<WindowId, LoadedWindow> loadedWindows;
bool endLoopWithLastWindow = false;

void OnWindowDestroyed(WindowId id)
{
    loadedWindows.erase(id);
    if (loadedWindows.empty() && endLoopWithLastWindow)
        QCoreApplication::exit(0);
}

}  // namespace

LoadedWindow& RegisterWindow(const WindowTemplate& layout, QWidget* top)
{
    LoadedWindow& window = loadedWindows[layout.id];
    window = LoadedWindow{};
    window.layout = &layout;
    window.top = top;
    const WindowId id = layout.id;
    QObject::connect(top, &QObject::destroyed, [id] { OnWindowDestroyed(id); });
    return window;
}

std::map<WindowId, LoadedWindow>& LoadedWindows()
{
    return loadedWindows;
}

LoadedWindow* FindWindow(WindowId window)
{
    auto it = loadedWindows.find(window);
    return it == loadedWindows.end() || !it->second.top ? nullptr : &it->second;
}

LoadedWindow* WindowOfWidget(QWidget* widget)
{
    for (QWidget* top = widget ? widget->window() : nullptr; top;
         top = top->parentWidget() ? top->parentWidget()->window() : nullptr) {
        for (auto& [id, window] : loadedWindows)
            if (window.top == top)
                return &window;
    }
    return nullptr;
}

LoadedUnit* FindUnit(WindowId window, UnitId unit)
{
    LoadedWindow* loaded = FindWindow(window);
    if (!loaded)
        return nullptr;
    auto it = loaded->units.find(unit);
    return it == loaded->units.end() ? nullptr : &it->second;
}

void EndLoopWithLastWindow(bool end)
{
    endLoopWithLastWindow = end;
}

void DestroyRemainingWindows()
{
    while (!loadedWindows.empty()) {
        QPointer<QWidget> top = loadedWindows.begin()->second.top;
        if (top)
            delete top.data();
        else
            loadedWindows.erase(loadedWindows.begin());
    }
}

QWidget* testing::WindowWidget(WindowId window)
{
    LoadedWindow* loaded = FindWindow(window);
    return loaded ? loaded->top.data() : nullptr;
}

QWidget* testing::UnitWidget(WindowId window, UnitId unit)
{
    LoadedUnit* loaded = FindUnit(window, unit);
    return loaded ? qobject_cast<QWidget*>(loaded->object) : nullptr;
}

int testing::LoadedWindowCount()
{
    return int(loadedWindows.size());
}

void testing::DestroyAllWindows()
{
    DestroyRemainingWindows();
}

void testing::ShowPageOf(WindowId window, UnitId unit)
{
    if (LoadedUnit* loaded = FindUnit(window, unit); loaded && loaded->tabControl)
        loaded->tabControl->setCurrentPage(loaded->page);
}

}  // namespace platform
