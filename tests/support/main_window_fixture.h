// A fresh main window for every test, built from Tagforge's templates, with helpers to drive its units.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <string>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "names/ids.h"
#include "platform/edit_box.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/testing.h"
#include "platform/unit_widgets.h"
#include "platform/units.h"
#include "ui/templates.h"

namespace mw = ids::main_window;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::UseTemplateSegment(ui::TagforgeTemplates());
        platform::InitialisePlatform();
        ReserveGlobals();
        platform::LoadStartupWindow(ids::kMainWindow);
        ASSERT_NE(mainWindow(), nullptr);
        ASSERT_TRUE(activate(mainWindow()));
    }

    void TearDown() override
    {
        platform::testing::DestroyAllWindows();
        ReleaseGlobals();
    }

    /**
     * Makes a window the active one. Suites on one X display without a window manager take the input
     * focus from each other, so the request is repeated until it holds, for up to five seconds.
     */
    static bool activate(QWidget* window)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window, 500))
                return true;
        }
        return false;
    }

    static QMainWindow* mainWindow()
    {
        return static_cast<QMainWindow*>(platform::testing::WindowWidget(ids::kMainWindow));
    }

    static QWidget* unit(ids::UnitId id) { return platform::testing::UnitWidget(ids::kMainWindow, id); }

    template <typename T>
    static T* unitAs(ids::UnitId id)
    {
        return dynamic_cast<T*>(unit(id));
    }

    static platform::EditorUnit* editor() { return unitAs<platform::EditorUnit>(mw::超级编辑框1); }

    /** The output editor's whole content, CR LF line breaks as the program reads it. */
    static std::string editorText() { return std::string(editor()->content().view()); }

    /** Clicks a unit with the mouse, turning to its page first. */
    static void click(ids::UnitId id)
    {
        platform::testing::ShowPageOf(ids::kMainWindow, id);
        QWidget* widget = unit(id);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    static void type(ids::UnitId editBox, const QString& text)
    {
        auto* edit = unitAs<platform::EditBoxUnit>(editBox);
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }

    /** A label's caption as handlers read it (CR LF line breaks); empty when it has none. */
    static std::string caption(ids::UnitId label, ids::WindowId window = ids::kMainWindow)
    {
        return std::string(platform::ReadUnitProperty(window, label, platform::标签属性::标题).view());
    }

    /** 时钟1, the colour picker's timer: the one timer the main window owns. */
    static QTimer* colourTimer()
    {
        const QList<QTimer*> timers = mainWindow()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        return timers.size() == 1 ? timers.front() : nullptr;
    }

    /** Lets the colour picker's timer fire `count` more times; false when the ticks do not come. */
    static bool waitForTicks(int count)
    {
        QTimer* timer = colourTimer();
        if (!timer)
            return false;
        QSignalSpy ticks(timer, &QTimer::timeout);
        return QTest::qWaitFor([&] { return ticks.count() >= count; }, 300 * count + 3000);
    }

    /** Puts the output editor's caret at a position, with an optional selection up to `anchorEnd`. */
    static void placeCaret(int position, int selectionEnd = -1)
    {
        QTextCursor cursor = editor()->textCursor();
        cursor.setPosition(position);
        if (selectionEnd >= 0)
            cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }
};

/**
 * The classic two-pixel sunken edge around a unit: darker lines top and left (dark outside, shadow
 * inside), lighter ones bottom and right (light outside, midlight inside).
 */
inline void ExpectSunkenEdge(QWidget* unit)
{
    const QImage image = unit->grab().toImage();
    const QPalette& colours = unit->palette();
    const int w = image.width(), h = image.height();
    const struct {
        const char* where;
        QPoint at;
        QPalette::ColorRole role;
    } lines[] = {
        {"outer top", {w / 2, 0}, QPalette::Dark},         {"outer left", {0, h / 2}, QPalette::Dark},
        {"inner top", {w / 2, 1}, QPalette::Shadow},       {"inner left", {1, h / 2}, QPalette::Shadow},
        {"outer bottom", {w / 2, h - 1}, QPalette::Light}, {"outer right", {w - 1, h / 2}, QPalette::Light},
        {"inner bottom", {w / 2, h - 2}, QPalette::Midlight}, {"inner right", {w - 2, h / 2}, QPalette::Midlight},
    };
    for (const auto& line : lines)
        EXPECT_EQ(QColor(image.pixel(line.at)).name().toStdString(), colours.color(line.role).name().toStdString())
            << line.where;
}

/** A frameless top-level window of one colour, for the colour picker to read from the screen. */
class ColourPatch : public QWidget {
public:
    ColourPatch(const QRect& geometry, const QColor& colour)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(geometry);
        fill(colour);
        show();
    }

    void fill(const QColor& colour)
    {
        colour_ = colour;
        QPalette ground = palette();
        ground.setColor(QPalette::Window, colour);
        setPalette(ground);
        setAutoFillBackground(true);
        update();
    }

    QPoint centre() const { return geometry().center(); }

    /** Waits until a pixel read at the centre gives the patch's colour, 0x00BBGGRR. */
    bool waitUntilOnScreen() const
    {
        const std::uint32_t expected = std::uint32_t(colour_.red()) | std::uint32_t(colour_.green()) << 8 |
                                       std::uint32_t(colour_.blue()) << 16;
        return QTest::qWaitFor([&] { return ScreenPixel(centre()) == expected; }, 5000);
    }

    /** The pixel at a point of the desktop, read the way the colour picker reads it. */
    static std::uint32_t ScreenPixel(const QPoint& at)
    {
        const platform::DeviceContext dc = platform::GetDC(0);
        const std::uint32_t pixel = platform::GetPixel(dc, at.x(), at.y());
        platform::ReleaseDC(0, dc);
        return pixel;
    }

private:
    QColor colour_;
};
