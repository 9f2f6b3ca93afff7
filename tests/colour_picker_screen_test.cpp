// On a real X screen: the colour picker reading the pixel under the pointer, dragging the main window
// by its labels, pictures and bare area, and the runtime error box.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <functional>
#include <gmock/gmock.h>

#include "support/main_window_fixture.h"
#include "tools/colour_picker.h"
#include "tools/globals.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

std::int32_t SwatchColour()
{
    return platform::ReadUnitInteger(ids::kMainWindow, mw::图片框2, platform::图片框属性::背景颜色);
}

std::int32_t ColourValue(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

/** A place for colour patches at the top-left of the screen, clear of the centred main window. */
const QRect kPatchPlace(20, 20, 80, 80);

class ColourPickerTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_FALSE(mainWindow()->frameGeometry().intersects(kPatchPlace));
    }
};

}  // namespace

TEST_F(ColourPickerTest, ShowsTheColourUnderThePointerAsSwatchAndValue)
{
    const struct {
        QColor colour;
        const char* digits;
    } cases[] = {
        {QColor(255, 0, 0), "FF0000"},
        {QColor(5, 10, 255), "050AFF"},
        {QColor(0, 0, 0), "000000"},
        {QColor(255, 255, 255), "FFFFFF"},
    };
    platform::testing::ShowPageOf(ids::kMainWindow, mw::图片框2);
    ColourPatch patch(kPatchPlace, Qt::gray);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.digits);
        patch.fill(expected.colour);
        ASSERT_TRUE(patch.waitUntilOnScreen());
        QCursor::setPos(patch.centre());
        PickScreenColour();

        EXPECT_EQ(caption(mw::标签24), std::string("当前颜色值：#") + expected.digits);
        EXPECT_EQ(SwatchColour(), ColourValue(expected.colour));
        EXPECT_EQ(unitAs<platform::PictureUnit>(mw::图片框2)->background(), expected.colour);
        EXPECT_EQ(lastColour, ColourValue(expected.colour));
        EXPECT_EQ(redPart, expected.colour.red());
        EXPECT_EQ(greenPart, expected.colour.green());
        EXPECT_EQ(bluePart, expected.colour.blue());
        EXPECT_EQ(cursorPosition->x, patch.centre().x());
        EXPECT_EQ(cursorPosition->y, patch.centre().y());
    }
}

TEST_F(ColourPickerTest, TicksWriteWhilePageSevenIsHidden)
{
    ColourPatch patch(kPatchPlace, QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(patch.waitUntilOnScreen());
    QCursor::setPos(patch.centre());
    ASSERT_FALSE(unit(mw::标签24)->isVisible());
    ASSERT_TRUE(waitForTicks(1));
    EXPECT_EQ(caption(mw::标签24), "当前颜色值：#123456");
    EXPECT_EQ(SwatchColour(), 0x563412);

    platform::testing::ShowPageOf(ids::kMainWindow, mw::图片框2);
    EXPECT_EQ(unitAs<QLabel>(mw::标签24)->text().toStdString(), "当前颜色值：#123456");
}

TEST_F(ColourPickerTest, PointerOverTheSwatchKeepsItsColourTickAfterTick)
{
    // Suites that run beside this one on the same display keep their windows at the centre; the
    // swatch is read from the screen, so it goes where nothing else covers it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint corner(screen.left(), screen.bottom() + 1 - mainWindow()->frameGeometry().height());
    mainWindow()->move(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow()->pos() == corner; }, 3000));
    platform::testing::ShowPageOf(ids::kMainWindow, mw::图片框2);
    {
        ColourPatch patch(kPatchPlace, QColor(255, 0, 0));
        ASSERT_TRUE(patch.waitUntilOnScreen());
        QCursor::setPos(patch.centre());
        PickScreenColour();
    }
    QWidget* swatch = unit(mw::图片框2);
    const QPoint onSwatch = swatch->mapToGlobal(swatch->rect().center());
    const QRect centre(screen.center() - QPoint(400, 280), QSize(800, 560));
    ASSERT_FALSE(centre.contains(onSwatch));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ColourPatch::ScreenPixel(onSwatch) == 0x0000FF; }, 5000));
    QCursor::setPos(onSwatch);
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(waitForTicks(1));
        EXPECT_EQ(caption(mw::标签24), "当前颜色值：#FF0000");
        EXPECT_EQ(SwatchColour(), 0x0000FF);
    }
}

TEST_F(ColourPickerTest, PixelsBeyondEveryScreenOrWithoutADeviceContextCannotBeRead)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const platform::DeviceContext dc = platform::GetDC(0);
    ASSERT_NE(dc, 0);
    const QPoint beyond[] = {desktop.topLeft() - QPoint(1, 1), desktop.topRight() + QPoint(1, 0),
                             desktop.bottomLeft() + QPoint(0, 1), {-100000, 50}};
    for (const QPoint& at : beyond)
        EXPECT_EQ(platform::GetPixel(dc, at.x(), at.y()), platform::kInvalidColour) << at.x() << "," << at.y();
    EXPECT_NE(platform::GetPixel(dc, desktop.center().x(), desktop.center().y()), platform::kInvalidColour);
    EXPECT_EQ(platform::ReleaseDC(0, dc), 1);
    EXPECT_EQ(platform::GetPixel(0, desktop.center().x(), desktop.center().y()), platform::kInvalidColour);
}

TEST_F(ColourPickerTest, LeftDragOnALabelAPictureOrTheBareAreaMovesTheMainWindow)
{
    // The real pointer stays out of the way; the drags are driven by events alone.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomLeft() + QPoint(5, -5));
    auto* tabs = unitAs<platform::TabControlUnit>(mw::高级选择夹1);
    const struct {
        const char* what;
        ids::UnitId shownPage;  // a unit whose page is turned to first
        std::function<QWidget*()> widget;
        QPoint at;
        bool moves;
    } cases[] = {
        {"label 标签1", mw::标签1, [] { return unit(mw::标签1); }, {10, 8}, true},
        {"logo 图片框6", mw::图片框6, [] { return unit(mw::图片框6); }, {64, 32}, true},
        {"swatch 图片框2", mw::图片框2, [] { return unit(mw::图片框2); }, {65, 10}, true},
        {"bare rules box", mw::PhpCMS模板输出规则, [] { return unit(mw::PhpCMS模板输出规则); }, {200, 80}, true},
        {"bare page", mw::超级按钮1, [tabs] { return static_cast<QWidget*>(tabs->page(0)); }, {748, 100}, false},
        {"bare group box of a page", mw::分组框1, [] { return unit(mw::分组框1); }, {10, 90}, false},
        {"palette button", mw::超级按钮1, [] { return unit(mw::超级按钮1); }, {20, 12}, false},
    };
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.what);
        platform::testing::ShowPageOf(ids::kMainWindow, drag.shownPage);
        QWidget* widget = drag.widget();
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->childAt(drag.at), nullptr) << "the press would land on a unit inside";
        const QPoint before = mainWindow()->pos();
        const QPoint delta(-37, 23);
        QTest::mousePress(widget, Qt::LeftButton, {}, drag.at);
        QTest::mouseMove(widget, drag.at + delta);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, drag.at + delta);
        if (drag.moves) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow()->pos() == before + delta; }, 3000))
                << "at " << mainWindow()->pos().x() << "," << mainWindow()->pos().y();
        } else {
            QTest::qWait(100);
            EXPECT_EQ(mainWindow()->pos(), before);
        }
    }
}

TEST(RuntimeErrorBoxDeathTest, ShowsTheMessageUnderTheTitle错误AndEndsWithExitCode255)
{
    EXPECT_EXIT(
        {
            // Stands in for the user: reads the open box and presses OK.
            auto* user = new QTimer(qApp);
            QObject::connect(user, &QTimer::timeout, [] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(top);
                    if (!box || !box->isVisible())
                        continue;
                    std::fprintf(stderr, "[box title] %s\n[box text] %s\n", box->windowTitle().toUtf8().constData(),
                                 box->text().toUtf8().constData());
                    box->accept();
                }
            });
            user->start(50);
            platform::ReportRuntimeError(platform::kNoErrorCode, "载入启动窗口失败");
        },
        ::testing::ExitedWithCode(255),
        AllOf(HasSubstr("[box title] 错误\n"), HasSubstr("[box text] 运行时出错!\n\n错误信息：载入启动窗口失败")));
}
