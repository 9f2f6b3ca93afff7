// Building windows and their units from templates, and where a window starts on the screen.
#include "platform/builder.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "platform/colour.h"
#include "platform/edit_box.h"
#include "platform/events.h"
#include "platform/unit_widgets.h"
#include "platform/x11.h"

namespace platform {

namespace {

// The frame the templates' outer sizes were measured with: 3 px borders and a 25 px caption.
constexpr int kFrameBorder = 3;
constexpr int kCaptionHeight = 25;
constexpr int kMenuBarHeight = 19;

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

QString ShortcutName(Shortcut key)
{
    if (key.ctrlLetter)
        return QStringLiteral("Ctrl+") + QChar(key.ctrlLetter);
    return QStringLiteral("F%1").arg(key.functionKey);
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
            editor->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // the classic two-pixel sunken edge
        ApplyBackground(editor, unit.background, QPalette::Base);
        editor->setAutoWordSelection(unit.autoWordSelection);
        editor->setContent(unit.caption);
        widget = editor;
        break;
    }
    case UnitKind::图片框: {
        auto* picture = new PictureUnit(parent, layout.dragLabelsAndPictures, unit.border == Border::Single);
        if (unit.background != kDefaultColour)
            picture->setBackground(ToQColor(unit.background));
        if (unit.picture)
            picture->setPicture(QString::fromUtf8(unit.picture), unit.pictureMode);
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

}  // namespace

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

    LoadedWindow& window = RegisterWindow(layout, top);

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
        // Tests and assistive technology find a unit by its template name.
        if (record.object)
            record.object->setObjectName(QString::fromUtf8(unit.name));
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
    // The menu bar the style would draw is lower than the one the outer size was measured with.
    const int menuHeight = layout.menu.empty() ? 0 : kMenuBarHeight;
    if (!layout.menu.empty())
        top->menuBar()->setFixedHeight(kMenuBarHeight);
    if (layout.resizable) {
        top->resize(clientWidth, clientHeight + menuHeight);
        client->setMinimumSize(0, 0);
    } else {
        top->setFixedSize(clientWidth, clientHeight + menuHeight);
        ForbidResizing(top);
    }
    return &window;
}

QPoint StartPosition(const QRect& screen, const QRect& available, QSize outer)
{
    QPoint at(screen.left() + (screen.width() - outer.width()) / 2, screen.top() + (screen.height() - outer.height()) / 2);
    // Centred, a window larger than the screen would start with its caption and menu bar off it.
    if (outer.width() > available.width())
        at.setX(available.left());
    if (outer.height() > available.height())
        at.setY(available.top());
    return at;
}

void ShowCentred(LoadedWindow& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.top->move(StartPosition(screen->geometry(), screen->availableGeometry(),
                                   QSize(window.layout->outerWidth, window.layout->outerHeight)));
    window.top->show();
}

}  // namespace platform
