// Opening and closing the about and contact windows.
#include "commands/windows.h"

#include "names/ids.h"
#include "platform/commands.h"

namespace {
constexpr platform::WindowRef kAbout{ids::kAboutWindow, ids::kAboutWindowRecord};
constexpr platform::WindowRef kContact{ids::kContactWindow, ids::kContactWindowRecord};
}  // namespace

// Both windows are fully modal: the call returns only once the window has been destroyed.
void OpenAboutWindow()
{
    platform::LoadWindowCommand(kAbout, true);
}

void OpenContactWindow()
{
    platform::LoadWindowCommand(kContact, true);
}

// The destruction is posted, so the window still exists when this returns.
void CloseAboutWindow()
{
    platform::DestroyWindowCommand(kAbout);
}

// The templates bind both windows' creation; they leave nothing to do.
void MainWindowCreated() {}

void AboutWindowCreated() {}
