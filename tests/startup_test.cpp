// Start-up order, the normal ends of the run and the runtime error report.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/startup.h"
#include "commands/main_window_commands.h"
#include "names/ids.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "platform/units.h"
#include "tools/globals.h"
#include "ui/templates.h"

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr int kRuntimeErrorExit = 255;  // -1 as the shell sees it

void SayReleased()
{
    std::fputs("release routine ran\n", stderr);
}

QWidget* MainWindow()
{
    return platform::testing::WindowWidget(ids::kMainWindow);
}

/** Runs the real start-up while `ending` ends the run from inside the message loop. */
void RunUntil(void (*ending)())
{
    platform::UseTemplateSegment(ui::TagforgeTemplates());
    QTimer::singleShot(50, ending);
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 0);
    // The release slot holds ReleaseGlobals, and running it empties the slot: it runs once.
    EXPECT_EQ(platform::testing::RegisteredReleaseRoutine(), &ReleaseGlobals);
    platform::RunReleaseRoutine();
    EXPECT_EQ(platform::testing::RegisteredReleaseRoutine(), nullptr);
}

}  // namespace

TEST(StartUp, RecordIsZeroedAndExistsBeforeTheMainWindow)
{
    // Fill the heap's free list with garbage first: the record must not inherit it.
    for (int i = 0; i < 64; ++i) {
        auto* junk = static_cast<platform::Point*>(platform::AllocateBlock(sizeof(platform::Point)));
        junk->x = junk->y = 0x5A5A5A5A;
        platform::ReleaseBlock(junk);
    }
    platform::UseTemplateSegment(ui::TagforgeTemplates());
    QTimer::singleShot(50, [] {
        ASSERT_NE(cursorPosition, nullptr);
        EXPECT_EQ(cursorPosition->x, 0);
        EXPECT_EQ(cursorPosition->y, 0);
        EXPECT_EQ(lastColour | redPart | greenPart | bluePart, 0);
        QuitProgram();
    });
    EXPECT_EQ(StartProgram(), 0);
    platform::RunReleaseRoutine();
}

TEST(StartUp, EveryNormalEndEndsTheRunAndLeavesReleaseToRunOnce)
{
    RunUntil([] { MainWindow()->close(); });  // the close box
    RunUntil(QuitProgram);
    RunUntil([] {
        QTest::keyClick(MainWindow(), Qt::Key_Q, Qt::ControlModifier);
    });
    RunUntil([] {
        QWidget* editor = platform::testing::UnitWidget(ids::kMainWindow, ids::main_window::超级编辑框1);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Escape);
    });
}

TEST(StartUp, QuitIsPostedAndHappensAfterTheHandlerReturns)
{
    platform::UseTemplateSegment(ui::TagforgeTemplates());
    QTimer::singleShot(50, [] {
        QuitProgram();
        // Still there: the destruction waits for the posted message.
        EXPECT_NE(MainWindow(), nullptr);
    });
    EXPECT_EQ(StartProgram(), 0);
    platform::RunReleaseRoutine();
}

TEST(StartUpDeathTest, TemplatesThatCannotBeReadEndTheProcess)
{
    EXPECT_EXIT(
        {
            platform::UseTemplateSegment(nullptr);
            StartProgram();
        },
        ::testing::ExitedWithCode(kRuntimeErrorExit),
        AllOf(HasSubstr("运行时出错!"), HasSubstr("错误信息：载入窗口模板数据段出错!")));
}

TEST(StartUpDeathTest, BrokenTemplatesEndTheProcess)
{
    static constexpr platform::UnitTemplate orphan[] = {{.id = 7, .name = "x", .parent = 99}};
    static constexpr platform::WindowTemplate windows[] = {{.id = ids::kMainWindow, .units = orphan}};
    static constexpr platform::TemplateSegment segment{.windows = windows};
    EXPECT_EXIT(
        {
            platform::UseTemplateSegment(&segment);
            StartProgram();
        },
        ::testing::ExitedWithCode(kRuntimeErrorExit), HasSubstr("载入窗口模板数据段出错!"));
}

TEST(StartUpDeathTest, RecordThatCannotBeAllocatedEndsTheProcess)
{
    EXPECT_EXIT(
        {
            platform::UseTemplateSegment(ui::TagforgeTemplates());
            platform::testing::FailNextAllocationOf(8);
            StartProgram();
        },
        ::testing::ExitedWithCode(kRuntimeErrorExit), HasSubstr("错误信息：分配 8 字节内存失败!"));
}

TEST(StartUpDeathTest, MissingStartupWindowEndsTheProcessWithoutRelease)
{
    static constexpr platform::WindowTemplate windows[] = {{.id = ids::kAboutWindow}};
    static constexpr platform::TemplateSegment segment{.windows = windows};
    EXPECT_EXIT(
        {
            platform::UseTemplateSegment(&segment);
            platform::RegisterReleaseRoutine(SayReleased);
            platform::InitialisePlatform();
            platform::LoadStartupWindow(ids::kMainWindow);
            platform::RunReleaseRoutine();
        },
        ::testing::ExitedWithCode(kRuntimeErrorExit),
        AllOf(HasSubstr("错误信息：载入启动窗口失败"), Not(HasSubstr("release routine ran"))));
}

TEST(StartUpDeathTest, RuntimeErrorDuringTheRunSkipsTheReleaseRoutine)
{
    EXPECT_EXIT(
        {
            platform::UseTemplateSegment(ui::TagforgeTemplates());
            platform::InitialisePlatform();
            platform::RegisterReleaseRoutine(SayReleased);
            // A property of a window that is not loaded.
            platform::ReadUnitProperty(ids::kAboutWindow, ids::about_window::标签1, platform::标签属性::标题);
            platform::RunReleaseRoutine();
        },
        ::testing::ExitedWithCode(kRuntimeErrorExit),
        AllOf(HasSubstr("运行时出错!"), Not(HasSubstr("release routine ran"))));
}

TEST(RuntimeErrorText, CodeAndMessageLinesStandOnlyWhenPresent)
{
    EXPECT_EQ(platform::RuntimeErrorText(0, "载入启动窗口失败"), "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
    EXPECT_EQ(platform::RuntimeErrorText(5, "x"), "运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：x\r\n");
    EXPECT_EQ(platform::RuntimeErrorText(0, ""), "运行时出错!\r\n\r\n");
}

TEST(StartUpWithoutDisplay, OneLineAndStatusOneInsteadOfACoreDump)
{
    for (const char* display : {"", ":99999"}) {
        SCOPED_TRACE(display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
            environment.remove(name);
        if (*display)
            environment.insert("DISPLAY", display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TAGFORGE_BINARY, QStringList());
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal";
        EXPECT_EQ(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError()).trimmed();
        EXPECT_EQ(said.count(QLatin1Char('\n')), 0) << said.toStdString();
        EXPECT_THAT(said.toStdString(), HasSubstr("no display could be opened"));
    }
}
