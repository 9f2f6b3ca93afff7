// The window commands: destroying, repainting and loading windows.
#include <QEventLoop>
#include <QWidget>
#include <map>

#include "platform/builder.h"
#include "platform/commands.h"
#include "platform/events.h"
#include "platform/registry.h"
#include "platform/runtime.h"

namespace platform {

bool DestroyWindowCommand(WindowRef ref)
{
    LoadedWindow* window = FindWindow(ref.window);
    if (!window || window->layout->ownRecord != ref.ownRecord)
        return false;
    // Posted: the window goes only after the running handler has returned.
    QWidget* top = window->top;
    QMetaObject::invokeMethod(top, [top] { delete top; }, Qt::QueuedConnection);
    return true;
}

bool RepaintCommand(WindowRef ref)
{
    LoadedWindow* window = FindWindow(ref.window);
    if (!window || window->layout->ownRecord != ref.ownRecord)
        return false;
    window->top->update();
    for (QWidget* child : window->top->findChildren<QWidget*>())
        if (child->isVisible())
            child->update();
    return true;
}

bool LoadWindowCommand(WindowRef ref, bool modal)
{
    if (LoadedWindow* open = FindWindow(ref.window)) {
        if (open->top->isMinimized())
            open->top->showNormal();
        open->top->raise();
        open->top->activateWindow();
        return true;
    }
    const WindowTemplate* layout = FindTemplate(ref.window);
    if (!layout || layout->ownRecord != ref.ownRecord)
        return false;

    QWidget* owner = nullptr;
    for (auto& [id, other] : LoadedWindows())
        if (other.top && !other.inputBlocked)
            owner = other.top;
    LoadedWindow* window = BuildWindow(*layout, modal ? owner : nullptr);
    QPointer<QWidget> top = window->top;
    RaiseEvent(ref.window, layout->ownRecord, events::kCreated);
    if (!top)
        return true;
    if (!modal) {
        ShowCentred(*window);
        return true;
    }

    std::map<WindowId, bool> formerState;
    for (auto& [id, other] : LoadedWindows())
        if (id != ref.window) {
            formerState[id] = other.inputBlocked;
            other.inputBlocked = true;
        }
    top->setWindowModality(Qt::ApplicationModal);
    ShowCentred(*window);
    top->activateWindow();
    QEventLoop loop;
    QObject::connect(top, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (top)
        loop.exec();
    for (auto& [id, blocked] : formerState)
        if (auto it = LoadedWindows().find(id); it != LoadedWindows().end())
            it->second.inputBlocked = blocked;
    return true;
}

}  // namespace platform
