// Start-up of Tagforge up to its first painted main window, as StartProgram runs it.
#include <QApplication>

#include "app/startup.h"
#include "bench/first_paint.h"
#include "names/ids.h"
#include "platform/runtime.h"
#include "platform/testing.h"
#include "ui/templates.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    bench::ExitAfterFirstPaint exit([] { return platform::testing::WindowWidget(ids::kMainWindow); });
    platform::UseTemplateSegment(ui::TagforgeTemplates());
    platform::InitialisePlatform();
    ReserveGlobals();
    platform::RegisterReleaseRoutine(ReleaseGlobals);
    platform::LoadStartupWindow(ids::kMainWindow);
    platform::RunMessageLoop();
    return 1;  // the window closed before it was ever painted
}
