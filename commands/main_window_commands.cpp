#include "commands/main_window_commands.h"

#include "names/ids.h"
#include "platform/commands.h"

namespace {
constexpr platform::WindowRef kMainWindow{ids::kMainWindow, ids::kMainWindowRecord};
}

void QuitProgram()
{
    platform::DestroyWindowCommand(kMainWindow);
}

void RepaintMainWindow()
{
    platform::RepaintCommand(kMainWindow);
}
