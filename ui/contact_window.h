// Template of the contact window: an invitation to report bugs and the ways to reach the author.
#pragma once

#include <iterator>

#include "names/ids.h"
#include "names/maker.h"
#include "platform/template.h"

namespace ui {

/** The contact window's units in creation order: the group box comes before the label inside it. */
inline constexpr platform::UnitTemplate kContactUnits[] = {
    {.id = ids::contact_window::标签1,
     .name = "标签1",
     .kind = platform::UnitKind::标签,
     .rect = {16, 24, 328, 32},
     .caption = "欢迎提交BUG，提意见和建议，或者找" TAGFORGE_AUTHOR_NICKNAME "建站、仿站 ^__^",
     .layout = platform::TextLayout::OneLineLeft},
    {.id = ids::contact_window::分组框1,
     .name = "分组框1",
     .kind = platform::UnitKind::分组框,
     .rect = {11, 63, 344, 161},
     .caption = "联系方式："},
    {.id = ids::contact_window::标签5,
     .name = "标签5",
     .kind = platform::UnitKind::标签,
     .parent = ids::contact_window::分组框1,
     .rect = {64, 36, 221, 109},
     .caption = "QQ：" TAGFORGE_AUTHOR_IM_NUMBER "       " TAGFORGE_AUTHOR_IM_GROUP "\r\n"
                "\r\n"
                "\r\n"
                "E-mail:" TAGFORGE_MAKER_EMAIL "\r\n"
                "\r\n"
                "\r\n"
                "Corvane：" TAGFORGE_MAKER_ADDRESS,
     .layout = platform::TextLayout::Wrapped},
};
static_assert(std::size(kContactUnits) == 3);

// The window binds no event: its close box and Esc destroy it.
inline constexpr platform::WindowTemplate kContactWindowTemplate{
    .id = ids::kContactWindow,
    .ownRecord = ids::kContactWindowRecord,
    .caption = "联系" TAGFORGE_AUTHOR_NICKNAME "    ^___^",
    .outerWidth = 371,
    .outerHeight = 258,
    .resizable = false,
    .minimiseBox = false,
    .maximiseBox = false,
    .dragClientArea = false,
    .dragLabelsAndPictures = false,
    .units = kContactUnits,
};

}  // namespace ui
