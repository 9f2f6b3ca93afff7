// Unit events: the bindings of the template segment, and raising an event to the handler bound to it.
#pragma once

#include "platform/template.h"

namespace platform {

/** Takes the bindings of every window of the segment; earlier ones are forgotten. */
void ResolveBindings(const TemplateSegment& segment);
/** Runs the handler bound to (window, unit, event); unbound events do nothing. */
void RaiseEvent(WindowId window, UnitId unit, int event);

}  // namespace platform
