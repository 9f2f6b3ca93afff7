// Template of the about window: product name and version, support lines, description, two logos.
#pragma once

#include <iterator>

#include "commands/windows.h"
#include "names/ids.h"
#include "names/maker.h"
#include "platform/template.h"

namespace ui {

/** The about window's units in creation order: a group box comes before the labels inside it. */
inline constexpr platform::UnitTemplate kAboutUnits[] = {
    {.id = ids::about_window::标签1,
     .name = "标签1",
     .kind = platform::UnitKind::标签,
     .rect = {24, 8, 232, 32},
     .caption = "软件名称： Tagforge",
     .layout = platform::TextLayout::OneLineLeft},
    {.id = ids::about_window::标签2,
     .name = "标签2",
     .kind = platform::UnitKind::标签,
     .rect = {24, 34, 248, 32},
     .caption = "软件版本： 1.5 Beta",
     .layout = platform::TextLayout::OneLineLeft},
    {.id = ids::about_window::标签3,
     .name = "标签3",
     .kind = platform::UnitKind::标签,
     .rect = {24, 70, 328, 40},
     .caption = "    技术支持:Corvane " TAGFORGE_MAKER_ADDRESS "/"
                "\r\n    " TAGFORGE_MAKER_TAGLINE ",专业PHPCMS二次开发\r\n",
     .layout = platform::TextLayout::Wrapped},
    {.id = ids::about_window::超级按钮1,
     .name = "超级按钮1",
     .kind = platform::UnitKind::超级按钮,
     .rect = {288, 24, 72, 32},
     .caption = "确定",
     .handler = CloseAboutWindow},
    {.id = ids::about_window::分组框1,
     .name = "分组框1",
     .kind = platform::UnitKind::分组框,
     .rect = {16, 103, 344, 129},
     .caption = "功能介绍："},
    {.id = ids::about_window::标签4,
     .name = "标签4",
     .kind = platform::UnitKind::标签,
     .parent = ids::about_window::分组框1,
     .rect = {15, 22, 320, 66},
     .caption = "    Tagforge帮助PhpCMS模板制作者快速、高效地制作风格模板，功能速查，代码生成，方便调用，"
                "让你在制作PhpCMS风格模板时时得心应手，PhpCMS爱好者必备！",
     .layout = platform::TextLayout::Wrapped},
    {.id = ids::about_window::标签5,
     .name = "标签5",
     .kind = platform::UnitKind::标签,
     .parent = ids::about_window::分组框1,
     .rect = {16, 81, 312, 40},
     .caption = "    目前是V1.5的Beta版本，很多功能还没有添加，我们会一直完善它，我们期待着您的意见和建议，"
                "以便本软件能更好的帮助您工作 ，最后感谢您使用本软件！",
     .layout = platform::TextLayout::Wrapped},
    {.id = ids::about_window::图片框1,
     .name = "图片框1",
     .kind = platform::UnitKind::图片框,
     .rect = {16, 240, 128, 64},
     .picture = ":/pictures/logo.gif",
     .pictureMode = platform::PictureMode::Fit},
    {.id = ids::about_window::图片框6,
     .name = "图片框6",
     .kind = platform::UnitKind::图片框,
     .rect = {232, 240, 128, 64},
     .picture = ":/pictures/about-logo.jpg",
     .pictureMode = platform::PictureMode::Fit},
};
static_assert(std::size(kAboutUnits) == 9);

inline constexpr platform::Binding kAboutBindings[] = {
    {ids::kAboutWindowRecord, platform::events::kCreated, AboutWindowCreated},
};

inline constexpr platform::WindowTemplate kAboutWindowTemplate{
    .id = ids::kAboutWindow,
    .ownRecord = ids::kAboutWindowRecord,
    .caption = "关于Tagforge",
    .outerWidth = 380,
    .outerHeight = 338,
    .resizable = false,
    .minimiseBox = false,
    .maximiseBox = false,
    .dragClientArea = false,
    .dragLabelsAndPictures = false,
    .units = kAboutUnits,
    .bindings = kAboutBindings,
};

}  // namespace ui
