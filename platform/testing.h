// Seams for the test suites: reaching the widgets behind units, failing an allocation on purpose.
#pragma once

#include <cstddef>

#include "platform/template.h"

class QWidget;

namespace platform::testing {

/** The next AllocateBlock of exactly this size fails, as an exhausted heap would. */
void FailNextAllocationOf(std::size_t size);
/** Blocks from AllocateBlock not yet given back: a soak's measure of leaked texts. */
std::size_t LiveBlockCount();

/** The routine the release slot holds now, or nullptr. */
void (*RegisteredReleaseRoutine())();

/** The top-level widget of a loaded window, or nullptr. */
QWidget* WindowWidget(WindowId window);
/** The widget of a unit of a loaded window, or nullptr. */
QWidget* UnitWidget(WindowId window, UnitId unit);
/** How many windows of the program exist. */
int LoadedWindowCount();
/** Destroys every window at once, without ending anything. */
void DestroyAllWindows();
/** Shows the page of the tab control that holds the unit, if it stands on one. */
void ShowPageOf(WindowId window, UnitId unit);

}  // namespace platform::testing
