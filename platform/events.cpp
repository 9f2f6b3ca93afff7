#include "platform/events.h"

#include <map>
#include <tuple>

namespace platform {

namespace {
std::map<std::tuple<WindowId, UnitId, int>, Handler> bindings;
}  // namespace

void ResolveBindings(const TemplateSegment& segment)
{
    bindings.clear();
    for (const WindowTemplate& window : segment.windows) {
        for (const UnitTemplate& unit : window.units)
            if (unit.handler)
                bindings[{window.id, unit.id, 0}] = unit.handler;
        for (const Binding& binding : window.bindings)
            bindings[{window.id, binding.unit, binding.event}] = binding.handler;
    }
}

void RaiseEvent(WindowId window, UnitId unit, int event)
{
    auto it = bindings.find({window, unit, event});
    if (it != bindings.end())
        it->second();
}

}  // namespace platform
