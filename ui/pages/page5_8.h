// Units of the reference, tool and lesson pages 5 to 8 of the main window's tab control, and their bindings.
#pragma once

#include "names/ids.h"
#include "platform/template.h"
#include "tools/colour_picker.h"
#include "ui/reference_texts.h"

namespace ui::pages {

using platform::UnitKind;
namespace mw = ids::main_window;

/**
 * Creation order: a later unit is stacked above an earlier one, so a group box comes before its
 * children. Page units are placed in the tab control's coordinates, tab row included; units inside a
 * group box in the group box's, and take its page.
 */
inline constexpr platform::UnitTemplate kPage5To8Units[] = {
    // Page 5 "参数列表": variables and content-tag parameters, side by side.
    {.id = mw::超级编辑框2, .name = "超级编辑框2", .kind = UnitKind::超级编辑框,
     .parent = mw::高级选择夹1, .page = 5, .rect = {5, 28, 366, 208},
     .caption = 超级编辑框2Text, .fontFace = "宋体", .fontPoints = 9, .border = platform::Border::Sunken},
    {.id = mw::超级编辑框3, .name = "超级编辑框3", .kind = UnitKind::超级编辑框,
     .parent = mw::高级选择夹1, .page = 5, .rect = {377, 27, 366, 208},
     .caption = 超级编辑框3Text, .fontFace = "宋体", .fontPoints = 9, .border = platform::Border::Sunken},

    // Page 6 "GET标签示例": worked examples of the get tag.
    {.id = mw::超级编辑框4, .name = "超级编辑框4", .kind = UnitKind::超级编辑框,
     .parent = mw::高级选择夹1, .page = 6, .rect = {5, 28, 739, 208},
     .caption = 超级编辑框4Text, .fontFace = "宋体", .fontPoints = 9, .border = platform::Border::Sunken},

    // Page 7 "小工具": the screen colour picker and the announced encoding converter.
    {.id = mw::分组框8, .name = "分组框8", .kind = UnitKind::分组框,
     .parent = mw::高级选择夹1, .page = 7, .rect = {2, 23, 745, 214}, .caption = ""},
    {.id = mw::分组框9, .name = "分组框9", .kind = UnitKind::分组框,
     .parent = mw::分组框8, .rect = {15, 16, 184, 184}, .caption = "屏幕取色器"},
    // Light grey until the first tick paints the colour under the pointer.
    {.id = mw::图片框2, .name = "图片框2", .kind = UnitKind::图片框,
     .parent = mw::分组框9, .rect = {24, 48, 130, 20},
     .background = platform::Rgb(192, 192, 192), .border = platform::Border::Single},
    // Never shown; the rectangle is only what the template stores.
    {.id = mw::时钟1, .name = "时钟1", .kind = UnitKind::时钟,
     .parent = mw::分组框9, .rect = {33, 83, 32, 16}, .handler = &PickScreenColour, .interval = 300},
    {.id = mw::标签24, .name = "标签24", .kind = UnitKind::标签,
     .parent = mw::分组框9, .rect = {24, 121, 130, 16}, .caption = "",
     .handler = &IgnoreColourLabelMessage,  // the label's two-integer message
     .layout = platform::TextLayout::OneLineCentred, .background = platform::Rgb(192, 192, 192)},
    {.id = mw::分组框11, .name = "分组框11", .kind = UnitKind::分组框,
     .parent = mw::分组框8, .rect = {230, 14, 488, 184}, .caption = "模板编码转换"},
    // No face name: the system chooses one at 20 pixels.
    {.id = mw::标签26, .name = "标签26", .kind = UnitKind::标签,
     .parent = mw::分组框11, .rect = {184, 67, 136, 56}, .caption = "暂未发布",
     .fontPixels = 20},

    // Page 8 "视频教程": title pictures of the video lessons, drawn unscaled over a 200 x 152 box.
    {.id = mw::分组框10, .name = "分组框10", .kind = UnitKind::分组框,
     .parent = mw::高级选择夹1, .page = 8, .rect = {3, 23, 740, 216}, .caption = ""},
    {.id = mw::图片框3, .name = "图片框3", .kind = UnitKind::图片框,
     .parent = mw::分组框10, .rect = {37, 17, 200, 152},
     .picture = ":/pictures/lesson1.jpg", .pictureMode = platform::PictureMode::TopLeft},
    {.id = mw::图片框4, .name = "图片框4", .kind = UnitKind::图片框,
     .parent = mw::分组框10, .rect = {268, 16, 200, 152},
     .picture = ":/pictures/lesson2.jpg", .pictureMode = platform::PictureMode::TopLeft},
    {.id = mw::图片框5, .name = "图片框5", .kind = UnitKind::图片框,
     .parent = mw::分组框10, .rect = {496, 16, 200, 152},
     .picture = ":/pictures/lesson3.jpg", .pictureMode = platform::PictureMode::TopLeft},
    {.id = mw::标签25, .name = "标签25", .kind = UnitKind::标签,
     .parent = mw::分组框10, .rect = {7, 177, 721, 31},
     .caption = "全套V9视频教程，从phpcms入门到前端的设计、切图、布局，到代码实现，采集，模型制作，二次开发等（敬请期待）",
     .fontFace = "宋体", .fontPixels = 14},
};

/** The swatch's left press, an event other than its event 0, is bound here: it does nothing. */
inline constexpr platform::Binding kPage5To8Bindings[] = {
    {mw::图片框2, platform::events::kLeftPress, &IgnoreSwatchPress},
};

}  // namespace ui::pages
