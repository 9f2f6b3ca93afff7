// The template segment of Tagforge: the main, about and contact windows.
#pragma once

#include "platform/template.h"

namespace ui {

const platform::TemplateSegment* TagforgeTemplates();

}  // namespace ui
