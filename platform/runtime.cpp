// Process preparation, the template segment and the start-up services, the message loop.
#include "platform/runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/builder.h"
#include "platform/ending.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/template_check.h"

namespace platform {

namespace {

const TemplateSegment* segment = nullptr;

/** What Qt says while the application object comes up: kept back until it is known whether it came up. */
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
const char* programName = "";

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category), text});
        return;
    }
    // Without a display Qt would abort with a core dump; the user gets one line and status 1 instead.
    const char* display = std::getenv("DISPLAY");
    const std::string where = display && *display ? std::string("DISPLAY=") + display : std::string("DISPLAY is not set");
    std::fprintf(stderr, "%s: no display could be opened (%s)\n", programName, where.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

/** Gives the messages held back at start-up to the handler that was there before. */
void ReleaseStartupMessages(QtMessageHandler previous)
{
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous)
            previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace

void UseTemplateSegment(const TemplateSegment* data)
{
    segment = data;
}

void InitialisePlatform()
{
    if (!segment || !SegmentIsSound(*segment))
        ReportRuntimeError(kNoErrorCode, "载入窗口模板数据段出错!");
    ResolveBindings(*segment);
    static bool widgetsPrepared = false;
    if (widgetsPrepared)
        return;
    widgetsPrepared = true;
    InstallDefaultFont();
    // The program's windows, not Qt's count of visible ones, decide when the run ends.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallInputRouter();
}

const WindowTemplate* FindTemplate(WindowId window)
{
    if (!segment)
        return nullptr;
    for (const WindowTemplate& layout : segment->windows)
        if (layout.id == window)
            return &layout;
    return nullptr;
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
    if (LoadedWindows().empty())
        return;
    EndLoopWithLastWindow(true);
    QApplication::exec();
    EndLoopWithLastWindow(false);
}

void RunProgram(int argc, char** argv, const TemplateSegment* data, EntryRoutine entry)
{
    int result = 0;
    if (argc > 0) {
        const char* slash = std::strrchr(argv[0], '/');
        programName = slash ? slash + 1 : argv[0];
    }
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartupMessage);
    {
        QApplication application(argc, argv);
        ReleaseStartupMessages(previous);
        UseTemplateSegment(data);
        result = entry();
        DestroyRemainingWindows();
        RunReleaseRoutine();
    }
    std::exit(result);
}

}  // namespace platform
