// The copied output as another program of the desktop sees it on the X clipboard.
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/units.h"
#include "support/main_window_fixture.h"

namespace {

/** What `xclip` reads from the clipboard; the event loop keeps running to answer its request. */
QByteArray ReadClipboardWithXclip()
{
    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    xclip.start("xclip", {"-o", "-selection", "clipboard"});
    loop.exec();
    EXPECT_EQ(xclip.state(), QProcess::NotRunning) << "xclip got no answer";
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished(1000);
    }
    return xclip.readAllStandardOutput();
}

}  // namespace

TEST_F(MainWindowTest, AnotherProgramPastesTheCopiedOutput)
{
    if (QStandardPaths::findExecutable("xclip").isEmpty())
        GTEST_SKIP() << "xclip is not installed";
    platform::WriteUnitProperty(ids::kMainWindow, mw::超级编辑框1, platform::超级编辑框属性::内容,
                                "{pc:content action=\"lists\"}\r\n全局标签 模板\r\n{/pc}");
    click(mw::按钮1);
    EXPECT_EQ(ReadClipboardWithXclip().toStdString(), "{pc:content action=\"lists\"}\n全局标签 模板\n{/pc}");
}
