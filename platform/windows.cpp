// Building windows from their templates, the loaded-window registry, input routing and window commands.
#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <limits>
#include <map>
#include <tuple>

#include "platform/commands.h"
#include "platform/edit_box.h"
#include "platform/fonts.h"
#include "platform/registry.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/unit_widgets.h"

namespace platform {

namespace {

// The frame the templates' outer sizes were measured with: 3 px borders and a 25 px caption.
constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 25;
constexpr int kMenuBarHeight = 19;

std::map<WindowId, LoadedWindow> loadedWindows;
bool messageLoopRunning = false;

QColor ToQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

void ApplyFont(QWidget* widget, const UnitTemplate& unit)
{
    if (!unit.fontFace && !unit.fontPixels && !unit.fontPoints)
        return;
    QFont font = widget->font();
    if (unit.fontFace)
        font.setFamily(QString::fromUtf8(unit.fontFace));
    if (unit.fontPixels)
        font.setPixelSize(unit.fontPixels);
    if (unit.fontPoints)
        font.setPointSize(unit.fontPoints);
    widget->setFont(font);
}

void ApplyBackground(QWidget* widget, Colour colour, QPalette::ColorRole role)
{
    if (colour == kDefaultColour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void OnWindowDestroyed(WindowId id)
{
    loadedWindows.erase(id);
    if (loadedWindows.empty() && messageLoopRunning)
        QCoreApplication::exit(0);
}

QString ShortcutName(Shortcut key)
{
    if (key.ctrlLetter)
        return QStringLiteral("Ctrl+") + QChar(key.ctrlLetter);
    return QStringLiteral("F%1").arg(key.functionKey);
}

bool Matches(Shortcut key, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key.ctrlLetter)
        return modifiers == Qt::ControlModifier && event->key() == Qt::Key_A + (key.ctrlLetter - 'A');
    return modifiers == Qt::NoModifier && event->key() == Qt::Key_F1 + (key.functionKey - 1);
}

void BuildMenu(QMainWindow* top, const WindowTemplate& layout)
{
    QMenu* popup = nullptr;
    for (const MenuItemTemplate& item : layout.menu) {
        const QString caption = QString::fromUtf8(item.caption);
        if (item.level == 0) {
            popup = top->menuBar()->addMenu(caption);
            continue;
        }
        // Caption, TAB, the shortcut's name: the menu shows the name in its shortcut column.
        const QString text = item.shortcut.present() ? caption + QLatin1Char('\t') + ShortcutName(item.shortcut) : caption;
        QAction* action = popup->addAction(text);
        const WindowId window = layout.id;
        const UnitId id = item.id;
        QObject::connect(action, &QAction::triggered, action, [window, id] { RaiseEvent(window, id, events::kClicked); });
    }
}

void BuildStatusBar(QMainWindow* top, const WindowTemplate& layout, const UnitTemplate& unit)
{
    auto* bar = new QStatusBar(top);
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(unit.rect.height);
    // Panes at fixed places from the left edge, as the status bar control lays them out. They are no
    // items of the bar's own layout, so they never widen the window or get a second frame.
    int left = 0;
    for (const StatusPaneTemplate& pane : layout.statusPanes) {
        auto* label = new QLabel(QString::fromUtf8(pane.text), bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(label->text());
        label->setGeometry(left, 1, pane.width, unit.rect.height - 2);
        left += pane.width;
    }
    top->setStatusBar(bar);
}

QObject* BuildUnit(LoadedWindow& window, const UnitTemplate& unit, QWidget* parent)
{
    const WindowTemplate& layout = *window.layout;
    const WindowId windowId = layout.id;
    const UnitId id = unit.id;
    const QString caption = FromCrLf(unit.caption);
    QWidget* widget = nullptr;
    switch (unit.kind) {
    case UnitKind::标签: {
        auto* label = new LabelUnit(parent, layout.dragLabelsAndPictures);
        label->setText(caption);
        switch (unit.layout) {
        case TextLayout::OneLineLeft: label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
        case TextLayout::OneLineCentred: label->setAlignment(Qt::AlignCenter); break;
        case TextLayout::Wrapped:
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            break;
        }
        // Labels paint their own ground, so a group box's title covers the frame line beneath it.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        ApplyBackground(label, unit.background, QPalette::Window);
        widget = label;
        break;
    }
    case UnitKind::按钮: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, [windowId, id] { RaiseEvent(windowId, id, events::kClicked); });
        widget = button;
        break;
    }
    case UnitKind::超级按钮: {
        auto* button = new FlatButton(parent);
        button->setText(caption);
        button->setAccessibleName(caption);
        QObject::connect(button, &QAbstractButton::clicked, button, [windowId, id] { RaiseEvent(windowId, id, events::kClicked); });
        widget = button;
        break;
    }
    case UnitKind::分组框:
        widget = new GroupBoxUnit(caption, parent);
        break;
    case UnitKind::编辑框: {
        auto* edit = new EditBoxUnit(parent);
        edit->setText(caption);
        widget = edit;
        break;
    }
    case UnitKind::超级编辑框: {
        auto* editor = new EditorUnit(parent);
        if (unit.border == Border::Single)
            editor->setFrameStyle(QFrame::Box | QFrame::Plain);
        else if (unit.border == Border::Sunken)
            editor->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        ApplyBackground(editor, unit.background, QPalette::Base);
        editor->setContent(unit.caption);
        widget = editor;
        break;
    }
    case UnitKind::图片框: {
        auto* picture = new PictureUnit(parent, layout.dragLabelsAndPictures, unit.border == Border::Single);
        if (unit.background != kDefaultColour)
            picture->setBackground(ToQColor(unit.background));
        if (unit.picture)
            picture->setPicture(QString::fromUtf8(unit.picture), unit.pictureMode == PictureMode::TopLeft
                                                               ? PictureUnit::Mode::TopLeft
                                                               : PictureUnit::Mode::Fit);
        widget = picture;
        break;
    }
    case UnitKind::高级选择夹: {
        auto* tabs = new TabControlUnit(parent);
        ApplyFont(tabs->tabRow(), unit);
        for (const TabTemplate& tab : layout.tabs)
            if (tab.tabControl == id)
                tabs->addPage(QString::fromUtf8(tab.title), QString::fromUtf8(tab.toolTip));
        tabs->setGeometry(unit.rect.left, unit.rect.top, unit.rect.width, unit.rect.height);
        tabs->setCurrentPage(0);
        return tabs;
    }
    case UnitKind::状态条:
        return nullptr;  // docked by the window itself
    case UnitKind::时钟: {
        auto* timer = new QTimer(window.top);
        timer->setInterval(unit.interval);
        QObject::connect(timer, &QTimer::timeout, timer, [windowId, id] { RaiseEvent(windowId, id, events::kTick); });
        timer->start();
        return timer;
    }
    }
    if (unit.kind != UnitKind::高级选择夹)
        ApplyFont(widget, unit);
    widget->setGeometry(unit.rect.left, unit.rect.top, unit.rect.width, unit.rect.height);
    return widget;
}

/** The message loop's look at input before any unit: accelerators, Esc, and refusal while a modal window is open. */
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
        if (window->inputBlocked)
            return true;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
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
        for (auto& [id, other] : loadedWindows)
            if (!other.inputBlocked && other.top) {
                other.top->raise();
                other.top->activateWindow();
            }
    }
};

}  // namespace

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

void PrepareWidgets()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    InstallDefaultFont();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new InputRouter(qApp));
}

LoadedWindow* BuildWindow(const WindowTemplate& layout, QWidget* owner)
{
    Qt::WindowFlags flags = (owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (layout.minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (layout.maximiseBox)
        flags |= Qt::WindowMaximizeButtonHint;
    auto* top = new QMainWindow(owner, flags);
    top->setAttribute(Qt::WA_DeleteOnClose);
    top->setWindowTitle(QString::fromUtf8(layout.caption));
    if (!layout.icon.empty()) {
        QIcon icon;
        for (const char* image : layout.icon)
            icon.addFile(QString::fromUtf8(image));
        top->setWindowIcon(icon);
    }

    LoadedWindow& window = loadedWindows[layout.id];
    window = LoadedWindow{};
    window.layout = &layout;
    window.top = top;
    const WindowId id = layout.id;
    QObject::connect(top, &QObject::destroyed, [id] { OnWindowDestroyed(id); });

    auto* client = new ClientArea(top, layout.dragClientArea);
    top->setCentralWidget(client);
    if (!layout.menu.empty())
        BuildMenu(top, layout);

    int statusHeight = 0;
    for (const UnitTemplate& unit : layout.units) {
        QWidget* parent = client;
        LoadedUnit record{unit.kind};
        if (unit.parent != 0) {
            const LoadedUnit& owner = window.units.at(unit.parent);
            if (owner.kind == UnitKind::高级选择夹) {
                record.tabControl = static_cast<TabControlUnit*>(owner.object);
                record.page = unit.page;
                parent = record.tabControl->page(unit.page);
            } else {
                record.tabControl = owner.tabControl;
                record.page = owner.page;
                parent = static_cast<QWidget*>(owner.object);
            }
        }
        if (unit.kind == UnitKind::状态条) {
            BuildStatusBar(top, layout, unit);
            record.object = top->statusBar();
            statusHeight = unit.rect.height;
        } else {
            record.object = BuildUnit(window, unit, parent);
        }
        window.units[unit.id] = record;
    }
    for (const MenuItemTemplate& item : layout.menu)
        if (item.level > 0 && item.shortcut.present())
            window.accelerators.push_back({item.shortcut, item.id});

    // The client area below the menu bar, as the outer size leaves it inside the original frame.
    const int clientWidth = layout.outerWidth - 2 * kFrameBorder;
    const int clientHeight =
        layout.outerHeight - 2 * kFrameBorder - kCaptionHeight - (layout.menu.empty() ? 0 : kMenuBarHeight);
    client->setMinimumSize(clientWidth, clientHeight - statusHeight);
    const int menuHeight = layout.menu.empty() ? 0 : top->menuBar()->sizeHint().height();
    if (layout.resizable) {
        top->resize(clientWidth, clientHeight + menuHeight);
        client->setMinimumSize(0, 0);
    } else {
        top->setFixedSize(clientWidth, clientHeight + menuHeight);
    }
    return &window;
}

void ShowCentred(LoadedWindow& window)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.top->move(screen.left() + (screen.width() - window.layout->outerWidth) / 2,
                     screen.top() + (screen.height() - window.layout->outerHeight) / 2);
    window.top->show();
}

void LoadStartupWindow(WindowId window)
{
    const WindowTemplate* layout = FindTemplate(window);
    if (!layout)
        ReportRuntimeError(kNoErrorCode, "载入启动窗口失败");
    LoadedWindow* loaded = BuildWindow(*layout, nullptr);
    RaiseEvent(window, layout->ownRecord, events::kCreated);
    if (loaded->top)
        ShowCentred(*loaded);
}

void RunMessageLoop()
{
    if (loadedWindows.empty())
        return;
    messageLoopRunning = true;
    QApplication::exec();
    messageLoopRunning = false;
}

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
    for (auto& [id, other] : loadedWindows)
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
    for (auto& [id, other] : loadedWindows)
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
        if (auto it = loadedWindows.find(id); it != loadedWindows.end())
            it->second.inputBlocked = blocked;
    return true;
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

void testing::ShowPageOf(WindowId window, UnitId unit)
{
    if (LoadedUnit* loaded = FindUnit(window, unit); loaded && loaded->tabControl)
        loaded->tabControl->setCurrentPage(loaded->page);
}

}  // namespace platform
