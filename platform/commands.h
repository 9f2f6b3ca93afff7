// The core and library commands that handlers call.
#pragma once

#include "platform/template.h"

namespace platform {

/** The pair a window command takes. */
struct WindowRef {
    WindowId window = 0;
    UnitId ownRecord = 0;
};

/** Marks the window and posts it its destruction, which happens after the running handler. */
bool DestroyWindowCommand(WindowRef window);
/** Invalidates the whole client area with erasing, so everything is painted afresh. */
bool RepaintCommand(WindowRef window);
/**
 * Loads a window from its template; a modal one blocks the other windows and returns only after it
 * has been destroyed. An open window is brought to the front instead.
 */
bool LoadWindowCommand(WindowRef window, bool modal);
/** Puts a text on the system clipboard as plain text; false when nothing was handed over. */
bool SetClipboardText(const char* text);
/** The shell's default action for an address written without a scheme ("www." ...). */
bool ShellOpen(const char* file);

}  // namespace platform
