#include "app/startup.h"

#include "names/ids.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "tools/globals.h"

int StartProgram()
{
    platform::InitialisePlatform();
    ReserveGlobals();
    // Registered before any window exists, so that whichever window ends the run, the record is freed.
    platform::RegisterReleaseRoutine(ReleaseGlobals);
    platform::LoadStartupWindow(ids::kMainWindow);
    platform::RunMessageLoop();
    return 0;
}

void ReserveGlobals()
{
    // The heap does not clear what it hands out; the colour picker may read the record before it writes it.
    cursorPosition = static_cast<platform::Point*>(platform::AllocateBlock(sizeof(platform::Point)));
    cursorPosition->x = 0;
    cursorPosition->y = 0;
}

void ReleaseGlobals()
{
    platform::ReleaseBlock(cursorPosition);
}
