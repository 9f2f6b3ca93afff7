// The message loop's look at input before any unit sees it.
#include "platform/input.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/events.h"
#include "platform/registry.h"

namespace platform {

namespace {

bool Matches(Shortcut key, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key.ctrlLetter)
        return modifiers == Qt::ControlModifier && event->key() == Qt::Key_A + (key.ctrlLetter - 'A');
    return modifiers == Qt::NoModifier && event->key() == Qt::Key_F1 + (key.functionKey - 1);
}

/**
 * The message loop's look at input before any unit: accelerators, Esc, and refusal while a modal window is
 * open. It filters the whole application rather than using QShortcut because a focused QPlainTextEdit would
 * take keys such as Ctrl+A for itself first.
 */
class InputRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            break;
        case QEvent::WindowActivate:
            BringModalForward(receiver);
            return false;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(receiver);
        LoadedWindow* window = widget ? WindowOfWidget(widget) : nullptr;
        if (!window)
            return false;
        // Besides Qt::ApplicationModal: events sent straight to a widget, as input methods and tests send
        // them, pass Qt's window blocking.
        if (window->inputBlocked)
            return true;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        // An open pop-up menu takes the keys (arrows, Enter, Esc, its mnemonics): no accelerator runs.
        if (QApplication::activePopupWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        for (const Accelerator& accelerator : window->accelerators) {
            if (!Matches(accelerator.key, key))
                continue;
            if (press)
                RaiseEvent(window->layout->id, accelerator.item, events::kClicked);
            event->accept();
            return true;
        }
        const bool ownSurface = widget->window() == window->top;  // not one of its pop-up menus
        if (ownSurface && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (press)
                window->top->close();
            event->accept();
            return true;
        }
        return false;
    }

private:
    static void BringModalForward(QObject* receiver)
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        LoadedWindow* window = widget && widget->isWindow() ? WindowOfWidget(widget) : nullptr;
        if (!window || !window->inputBlocked)
            return;
        for (auto& [id, other] : LoadedWindows())
            if (!other.inputBlocked && other.top) {
                other.top->raise();
                other.top->activateWindow();
            }
    }
};

}  // namespace

void InstallInputRouter()
{
    qApp->installEventFilter(new InputRouter(qApp));
}

}  // namespace platform
