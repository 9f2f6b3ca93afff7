// The about and contact windows: opened modally from their template, closed by their own means.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <cstdlib>
#include <functional>

#include "names/maker.h"
#include "support/main_window_fixture.h"
#include "tools/globals.h"

namespace {

namespace about = ids::about_window;
namespace contact = ids::contact_window;

/** Chooses a menu item of the main window by its caption, as a mouse choice does. */
void ChooseMenuItem(const QString& caption)
{
    auto* window = static_cast<QMainWindow*>(platform::testing::WindowWidget(ids::kMainWindow));
    for (QAction* top : window->menuBar()->actions())
        for (QAction* item : top->menu()->actions())
            if (item->text().section(QLatin1Char('\t'), 0, 0) == caption)
                return item->trigger();
    ADD_FAILURE() << "no menu item " << caption.toStdString();
}

/**
 * Opens a modal window with `open` and, once it is shown, runs `inside` from within the nested message
 * loop. `inside` is to close the window; whatever it leaves open is reported and closed, and a watchdog
 * closes the window in any case, so that a failing test cannot hang. Returns whether `inside` ran: it
 * can only run while the opening handler has not returned.
 */
bool WhileOpen(ids::WindowId id, const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = platform::testing::WindowWidget(id);
        if (!window || !window->isVisible())
            return;
        poll.stop();
        ran = true;
        inside(window);
        if (QWidget* still = platform::testing::WindowWidget(id)) {
            ADD_FAILURE() << "the window is still open";
            still->close();
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [id] {
        ADD_FAILURE() << "the window was still open after 10 s";
        if (QWidget* window = platform::testing::WindowWidget(id))
            window->close();
    });
    poll.start();
    watchdog.start(10000);
    open();
    if (!ran)
        ADD_FAILURE() << "the opening handler returned without its window open";
    return ran;
}

/** Destroys what close() or the Esc key has asked to go, from inside the nested loop. */
void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Unit(ids::WindowId window, ids::UnitId id)
{
    return platform::testing::UnitWidget(window, id);
}

void ExpectCentred(QWidget* window, QSize outer)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->pos(), screen.topLeft() + QPoint((screen.width() - outer.width()) / 2,
                                                       (screen.height() - outer.height()) / 2));
}

const struct LabelText {
    ids::UnitId id;
    const char* name;
    QRect rect;
    bool wrapped;
    const char* caption;  // CR LF line breaks, as the template stores it
} kAboutLabels[] = {
    {about::标签1, "标签1", {24, 8, 232, 32}, false, "软件名称： Tagforge"},
    {about::标签2, "标签2", {24, 34, 248, 32}, false, "软件版本： 1.5 Beta"},
    {about::标签3, "标签3", {24, 70, 328, 40}, true,
     "    技术支持:Corvane " TAGFORGE_MAKER_ADDRESS "/\r\n    " TAGFORGE_MAKER_TAGLINE ",专业PHPCMS二次开发\r\n"},
    {about::标签4, "标签4", {15, 22, 320, 66}, true,
     "    Tagforge帮助PhpCMS模板制作者快速、高效地制作风格模板，功能速查，代码生成，方便调用，"
     "让你在制作PhpCMS风格模板时时得心应手，PhpCMS爱好者必备！"},
    {about::标签5, "标签5", {16, 81, 312, 40}, true,
     "    目前是V1.5的Beta版本，很多功能还没有添加，我们会一直完善它，我们期待着您的意见和建议，"
     "以便本软件能更好的帮助您工作 ，最后感谢您使用本软件！"},
}, kContactLabels[] = {
    {contact::标签1, "标签1", {16, 24, 328, 32}, false,
     "欢迎提交BUG，提意见和建议，或者找" TAGFORGE_AUTHOR_NICKNAME "建站、仿站 ^__^"},
    {contact::标签5, "标签5", {64, 36, 221, 109}, true,
     "QQ：" TAGFORGE_AUTHOR_IM_NUMBER "       " TAGFORGE_AUTHOR_IM_GROUP "\r\n\r\n\r\nE-mail:" TAGFORGE_MAKER_EMAIL
     "\r\n\r\n\r\nCorvane：" TAGFORGE_MAKER_ADDRESS},
};

template <std::size_t N>
void ExpectLabels(ids::WindowId window, const LabelText (&labels)[N])
{
    for (const LabelText& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = qobject_cast<QLabel*>(Unit(window, expected.id));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(platform::ReadUnitProperty(window, expected.id, platform::标签属性::标题).view()),
                  expected.caption);
        EXPECT_EQ(label->geometry(), expected.rect);
        EXPECT_EQ(label->wordWrap(), expected.wrapped);
        EXPECT_EQ(label->alignment(), expected.wrapped ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

/** The picture box as painted, against its picture shrunk into `target` over the box's ground. */
double MeanDifferenceFromFitted(platform::PictureUnit* box, const QRect& target)
{
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(box->size(), QImage::Format_RGB32);
    expected.fill(box->palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, box->picture());
    painter.end();
    if (shown.size() != expected.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * shown.width() * shown.height());
}

}  // namespace

class WindowsTest : public MainWindowTest {
protected:
    static void openAbout() { ChooseMenuItem("关于本软件"); }
    static void openContact() { click(mw::超级按钮22); }
};

TEST_F(WindowsTest, BothWindowsAreFixedCentredDialogsOfTheMainWindow)
{
    const struct {
        const char* name;
        ids::WindowId id;
        std::function<void()> open;
        const char* caption;
        QSize outer;
    } windows[] = {
        {"about", ids::kAboutWindow, openAbout, "关于Tagforge", {380, 338}},
        {"contact", ids::kContactWindow, openContact, "联系" TAGFORGE_AUTHOR_NICKNAME "    ^___^", {371, 258}},
    };
    for (const auto& expected : windows) {
        SCOPED_TRACE(expected.name);
        WhileOpen(expected.id, expected.open, [&](QWidget* window) {
            EXPECT_EQ(window->windowTitle().toStdString(), expected.caption);
            // No button of its own in the taskbar: a dialog owned by the main window.
            EXPECT_EQ(window->windowType(), Qt::Dialog);
            EXPECT_EQ(window->parentWidget(), mainWindow());
            const Qt::WindowFlags flags = window->windowFlags();
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
            EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
            // The client area left inside the template's outer size by a 3 px frame and a 25 px caption.
            EXPECT_EQ(window->size(), expected.outer - QSize(6, 31));
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
            ExpectCentred(window, expected.outer);
            EXPECT_TRUE(window->isModal());
            window->close();
            FlushDeferredDeletes();
        });
        EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
    }
}

TEST_F(WindowsTest, AboutWindowShowsItsTextsButtonAndShrunkLogos)
{
    WhileOpen(ids::kAboutWindow, openAbout, [](QWidget* window) {
        ExpectLabels(ids::kAboutWindow, kAboutLabels);

        auto* ok = qobject_cast<QAbstractButton*>(Unit(ids::kAboutWindow, about::超级按钮1));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text().toStdString(), "确定");
        EXPECT_EQ(ok->geometry(), QRect(288, 24, 72, 32));
        // The only unit that takes the keyboard focus.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child == ok)
                continue;
            EXPECT_FALSE(child->focusPolicy() & Qt::TabFocus) << child->metaObject()->className();
        }
        auto* group = qobject_cast<QGroupBox*>(Unit(ids::kAboutWindow, about::分组框1));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title().toStdString(), "功能介绍：");
        EXPECT_EQ(group->geometry(), QRect(16, 103, 344, 129));

        // Both logos are larger than their 128 x 64 boxes: shrunk to fit, proportions kept, centred.
        const struct {
            ids::UnitId id;
            const char* name;
            QRect rect;
            QSize picture;
            QRect shrunk;
        } logos[] = {
            {about::图片框1, "图片框1", {16, 240, 128, 64}, {155, 79}, {1, 0, 125, 64}},
            {about::图片框6, "图片框6", {232, 240, 128, 64}, {139, 69}, {0, 0, 128, 64}},
        };
        for (const auto& expected : logos) {
            SCOPED_TRACE(expected.name);
            auto* box = dynamic_cast<platform::PictureUnit*>(Unit(ids::kAboutWindow, expected.id));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->geometry(), expected.rect);
            EXPECT_EQ(box->picture().size(), expected.picture);
            EXPECT_LT(MeanDifferenceFromFitted(box, expected.shrunk), 2.0);
            // Drawn at its own size it would look quite different.
            EXPECT_GT(MeanDifferenceFromFitted(box, QRect(QPoint(0, 0), expected.picture)), 4.0);
        }
        window->close();
        FlushDeferredDeletes();
    });
}

TEST_F(WindowsTest, ContactWindowShowsItsTexts)
{
    WhileOpen(ids::kContactWindow, openContact, [](QWidget* window) {
        ExpectLabels(ids::kContactWindow, kContactLabels);
        auto* group = qobject_cast<QGroupBox*>(Unit(ids::kContactWindow, contact::分组框1));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title().toStdString(), "联系方式：");
        EXPECT_EQ(group->geometry(), QRect(11, 63, 344, 161));
        // 标签5 lies inside the group box.
        EXPECT_EQ(Unit(ids::kContactWindow, contact::标签5)->parentWidget(), group);
        window->close();
        FlushDeferredDeletes();
    });
}

TEST_F(WindowsTest, WhileTheAboutWindowIsOpenTheMainWindowRefusesInputButItsTimerTicks)
{
    // Something known under the pointer, so that the ticks show what they read.
    ColourPatch patch(QRect(0, 0, 60, 60), QColor(5, 10, 255));
    ASSERT_FALSE(mainWindow()->frameGeometry().intersects(patch.geometry()));
    ASSERT_TRUE(patch.waitUntilOnScreen());
    QCursor::setPos(patch.centre());
    auto* edit = unitAs<platform::EditBoxUnit>(mw::编辑框3);

    const bool ran = WhileOpen(ids::kAboutWindow, openAbout, [&](QWidget* window) {
        platform::WriteUnitProperty(ids::kMainWindow, mw::标签24, platform::标签属性::标题, "");
        click(mw::超级按钮1);                                       // a palette button
        QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);  // 退出
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);  // a second opening
        QTest::keyClick(editor(), Qt::Key_Escape);
        QTest::keyClicks(editor(), "typed");
        platform::testing::ShowPageOf(ids::kMainWindow, mw::编辑框3);
        QTest::keyClicks(edit, "abc");
        QMenuBar* bar = mainWindow()->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().last()).center());
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(editorText(), "");
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(platform::testing::LoadedWindowCount(), 2);
        EXPECT_EQ(platform::testing::WindowWidget(ids::kAboutWindow), window);

        // Activating the main window brings the about window to the front.
        mainWindow()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 2000));

        EXPECT_TRUE(waitForTicks(2));
        EXPECT_EQ(caption(mw::标签24), "当前颜色值：#050AFF");
        window->close();
        FlushDeferredDeletes();
    });
    ASSERT_TRUE(ran);

    // Closed: the handler has returned and the main window takes input again.
    EXPECT_EQ(platform::testing::WindowWidget(ids::kAboutWindow), nullptr);
    click(mw::超级按钮1);
    EXPECT_NE(editorText(), "");
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->text(), "abc");
}

TEST_F(WindowsTest, CtrlAInTheOutputEditorOpensTheAboutWindow)
{
    editor()->setPlainText("abc");
    editor()->setFocus();
    WhileOpen(
        ids::kAboutWindow, [] { QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier); },
        [](QWidget* window) {
            EXPECT_EQ(window->windowTitle().toStdString(), "关于Tagforge");
            window->close();
            FlushDeferredDeletes();
        });
    // The window's key comes before the editor's own "select all".
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_EQ(editorText(), "abc");
}

TEST_F(WindowsTest, AboutWindowClosesByItsButtonItsCloseBoxAndEscButNotByEnter)
{
    const struct {
        const char* how;
        std::function<void(QWidget*)> close;
    } closers[] = {
        {"确定",
         [](QWidget* window) {
             QTest::mouseClick(Unit(ids::kAboutWindow, about::超级按钮1), Qt::LeftButton);
             // The destruction is posted: the window outlives the click's handler.
             EXPECT_EQ(platform::testing::WindowWidget(ids::kAboutWindow), window);
             QCoreApplication::sendPostedEvents(window);
         }},
        {"close box", [](QWidget* window) { window->close(); }},
        {"Esc", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
    };
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.how);
        WhileOpen(ids::kAboutWindow, openAbout, [&](QWidget* window) {
            QWidget* ok = Unit(ids::kAboutWindow, about::超级按钮1);
            ok->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(ok, key);
            QCoreApplication::sendPostedEvents();
            FlushDeferredDeletes();
            ASSERT_EQ(platform::testing::WindowWidget(ids::kAboutWindow), window) << "Enter closed the window";
            EXPECT_EQ(QApplication::focusWidget(), ok) << "Enter moved the focus";

            closer.close(window);
            FlushDeferredDeletes();
            EXPECT_EQ(platform::testing::WindowWidget(ids::kAboutWindow), nullptr);
        });
        EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
        // The main window takes input again.
        editor()->clear();
        click(mw::超级按钮1);
        EXPECT_NE(editorText(), "");
    }
}

TEST_F(WindowsTest, ContactWindowClosesOnlyByItsCloseBoxAndEsc)
{
    const struct {
        const char* how;
        std::function<void(QWidget*)> close;
    } closers[] = {
        {"close box", [](QWidget* window) { window->close(); }},
        {"Esc", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
    };
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.how);
        WhileOpen(ids::kContactWindow, openContact, [&](QWidget* window) {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(window, key);
            QTest::mouseClick(Unit(ids::kContactWindow, contact::标签5), Qt::LeftButton);
            QTest::mouseClick(Unit(ids::kContactWindow, contact::标签1), Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            FlushDeferredDeletes();
            ASSERT_EQ(platform::testing::WindowWidget(ids::kContactWindow), window);

            closer.close(window);
            FlushDeferredDeletes();
            EXPECT_EQ(platform::testing::WindowWidget(ids::kContactWindow), nullptr);
        });
        EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
    }
}

TEST_F(WindowsTest, ReopeningBuildsTheWindowAfreshAndCentred)
{
    const struct {
        const char* name;
        ids::WindowId id;
        std::function<void()> open;
        ids::UnitId label;
        QSize outer;
    } windows[] = {
        {"about", ids::kAboutWindow, openAbout, about::标签1, {380, 338}},
        {"contact", ids::kContactWindow, openContact, contact::标签1, {371, 258}},
    };
    for (const auto& expected : windows) {
        SCOPED_TRACE(expected.name);
        std::string original;
        WhileOpen(expected.id, expected.open, [&](QWidget* window) {
            original = caption(expected.label, expected.id);
            window->move(5, 5);
            platform::WriteUnitProperty(expected.id, expected.label, platform::标签属性::标题, "changed");
            window->close();
            FlushDeferredDeletes();
        });
        WhileOpen(expected.id, expected.open, [&](QWidget* window) {
            ExpectCentred(window, expected.outer);
            EXPECT_EQ(caption(expected.label, expected.id), original);
            window->close();
            FlushDeferredDeletes();
        });
    }
}
