// How the run ends: the release routine once after a normal end, or the runtime error box without it.
#include "platform/ending.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/testing.h"

namespace platform {

namespace {

ReleaseRoutine releaseRoutine = nullptr;

void ShowErrorBox(const std::string& title, const std::string& text)
{
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Without a real screen nobody could press OK; the text on stderr is all there is then.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() == QLatin1String("offscreen") ||
        QGuiApplication::platformName() == QLatin1String("minimal"))
        return;
    QString shown = QString::fromUtf8(text.c_str());
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox::critical(nullptr, QString::fromUtf8(title.c_str()), shown);
}

ErrorPresenter presenter = ShowErrorBox;
}  // namespace

std::string RuntimeErrorText(int code, const std::string& message)
{
    std::string text = "运行时出错!\r\n\r\n";
    if (code != kNoErrorCode)
        text += "错误代码：" + std::to_string(code) + "\r\n\r\n";
    if (!message.empty())
        text += "错误信息：" + message + "\r\n";
    return text;
}

void ReportRuntimeError(int code, const std::string& message)
{
    releaseRoutine = nullptr;
    presenter("错误", RuntimeErrorText(code, message));
    std::fflush(nullptr);
    std::_Exit(-1);
}

void SetErrorPresenter(ErrorPresenter replacement)
{
    presenter = replacement ? replacement : ShowErrorBox;
}

void RegisterReleaseRoutine(ReleaseRoutine routine)
{
    releaseRoutine = routine;
}

void (*testing::RegisteredReleaseRoutine())()
{
    return releaseRoutine;
}

void RunReleaseRoutine()
{
    ReleaseRoutine routine = releaseRoutine;
    releaseRoutine = nullptr;
    if (routine)
        routine();
}

}  // namespace platform
