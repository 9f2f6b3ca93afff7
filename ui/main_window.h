// The main window: frame, menu bar, status bar, tabs and the lower area below the tab control.
#pragma once

#include "commands/main_window_commands.h"
#include "commands/web_links.h"
#include "commands/windows.h"
#include "generators/editor_commands.h"
#include "names/ids.h"
#include "names/maker.h"
#include "platform/template.h"

namespace ui {

using platform::Border;
using platform::Rgb;
using platform::Shortcut;
using platform::UnitKind;
namespace mw = ids::main_window;

/** The lower area, bottom of the stacking order first; the tab control's pages follow elsewhere. */
inline constexpr platform::UnitTemplate kMainFrameUnits[] = {
    {.id = mw::状态条1, .name = "状态条1", .kind = UnitKind::状态条, .rect = {0, 437, 751, 20}},
    {.id = mw::超级编辑框1, .name = "超级编辑框1", .kind = UnitKind::超级编辑框, .rect = {0, 240, 408, 182},
     .fontFace = "宋体", .fontPoints = 9, .background = Rgb(255, 255, 255), .border = Border::Single,
     .autoWordSelection = true},
    {.id = mw::PhpCMS模板输出规则, .name = "PhpCMS模板输出规则", .kind = UnitKind::分组框, .rect = {480, 240, 264, 181}},
    {.id = mw::标签14, .name = "标签14", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {12, 1, 136, 16}, .caption = "PhpCMS模板标签输出规则"},
    {.id = mw::标签15, .name = "标签15", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {8, 32, 248, 16}, .caption = "{pc:功能 参数名=\"参数值\" 参数名=\"参数值\"}"},
    {.id = mw::标签16, .name = "标签16", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {8, 62, 96, 16}, .caption = "{loop 循环输出}"},
    {.id = mw::标签17, .name = "标签17", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {12, 90, 96, 16}, .caption = "底层模板"},
    {.id = mw::标签18, .name = "标签18", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {8, 117, 96, 16}, .caption = "{loop 循环结束}"},
    {.id = mw::标签19, .name = "标签19", .kind = UnitKind::标签, .parent = mw::PhpCMS模板输出规则,
     .rect = {8, 144, 96, 16}, .caption = "{pc 标签结束}"},
    {.id = mw::按钮1, .name = "按钮1", .kind = UnitKind::按钮, .rect = {416, 256, 56, 32}, .caption = "复制",
     .handler = CopyEditor},
    {.id = mw::按钮2, .name = "按钮2", .kind = UnitKind::按钮, .rect = {416, 296, 56, 32}, .caption = "清空",
     .handler = ClearEditor},
    {.id = mw::高级选择夹1, .name = "高级选择夹1", .kind = UnitKind::高级选择夹, .rect = {0, 0, 752, 240},
     .fontFace = "宋体", .fontPixels = 12},
    {.id = mw::标签20, .name = "标签20", .kind = UnitKind::标签, .rect = {421, 344, 48, 16}, .caption = "参数列表"},
    {.id = mw::标签21, .name = "标签21", .kind = UnitKind::标签, .rect = {424, 360, 48, 16}, .caption = "GET标签"},
    {.id = mw::标签22, .name = "标签22", .kind = UnitKind::标签, .rect = {421, 376, 48, 16}, .caption = "复制请用"},
    {.id = mw::标签23, .name = "标签23", .kind = UnitKind::标签, .rect = {427, 392, 40, 16}, .caption = "Ctrl+C"},
    {.id = mw::图片框6, .name = "图片框6", .kind = UnitKind::图片框, .rect = {608, 334, 128, 64},
     .picture = ":/pictures/logo.gif", .pictureMode = platform::PictureMode::Fit},
};

inline constexpr platform::TabTemplate kMainTabs[] = {
    {mw::高级选择夹1, "全局标签", "<b>全局标签</b>"},
    {mw::高级选择夹1, "列表标签", "<b>列表标签</b>"},
    {mw::高级选择夹1, "内容标签", "<b>内容标签</b>"},
    {mw::高级选择夹1, "采集参数", "<b>采集参数</b>"},
    {mw::高级选择夹1, "功能标签", "<b>功能标签</b>"},
    {mw::高级选择夹1, "参数列表", "<b>参数列表</b>"},
    {mw::高级选择夹1, "GET标签示例", "<b>GET标签</b>"},
    {mw::高级选择夹1, "小工具", "<b>小工具</b>"},
    {mw::高级选择夹1, "视频教程", "<b><color=red>视频教程</color></b>"},
};

inline constexpr platform::MenuItemTemplate kMainMenu[] = {
    {ids::menu::文件, 0, "  文件  "},
    {ids::menu::刷新, 1, "刷新", Shortcut{.functionKey = 5}},
    {ids::menu::退出, 1, "退出", Shortcut{.ctrlLetter = 'Q'}},
    {ids::menu::PHPCMS资源, 0, "PHPCMS资源"},
    {ids::menu::PHPCMS教程资料, 1, "PHPCMS教程资料", Shortcut{.ctrlLetter = 'J'}},
    {ids::menu::PHPCMS模板下载, 1, "PHPCMS模板下载", Shortcut{.ctrlLetter = 'M'}},
    {ids::menu::技术交流社区, 0, "技术交流社区"},
    {ids::menu::PHPCMS官方论坛, 1, "PHPCMS官方论坛", Shortcut{.ctrlLetter = 'L'}},
    {ids::menu::模板分享社区, 1, "模板分享社区", Shortcut{.ctrlLetter = 'E'}},
    {ids::menu::帮助, 0, "帮助"},
    {ids::menu::PHPCMS帮助手册, 1, "PHPCMS帮助手册", Shortcut{.ctrlLetter = 'P'}},
    {ids::menu::PHPCMS官方网站, 1, "PHPCMS官方网站", Shortcut{.ctrlLetter = 'R'}},
    {ids::menu::版本升级, 1, "版本升级", Shortcut{.ctrlLetter = 'U'}},
    {ids::menu::关于本软件, 1, "关于本软件", Shortcut{.ctrlLetter = 'A'}},
};

inline constexpr platform::StatusPaneTemplate kMainStatusPanes[] = {
    {230, "生成代码"},
    {300, "不断挑战极限，突破技术巅峰"},
    {210, "Corvane：" TAGFORGE_MAKER_DOMAIN},
};

/** The window's creation and the menu items; the units' clicks stand on their rows. */
inline constexpr platform::Binding kMainFrameBindings[] = {
    {ids::kMainWindowRecord, platform::events::kCreated, MainWindowCreated},
    {ids::menu::刷新, platform::events::kClicked, RepaintMainWindow},
    {ids::menu::退出, platform::events::kClicked, QuitProgram},
    {ids::menu::PHPCMS教程资料, platform::events::kClicked, OpenWebAddress<web::kTutorials>},
    {ids::menu::PHPCMS模板下载, platform::events::kClicked, OpenWebAddress<web::kTemplateDownloads>},
    {ids::menu::模板分享社区, platform::events::kClicked, OpenWebAddress<web::kTemplateCommunity>},
    {ids::menu::PHPCMS帮助手册, platform::events::kClicked, OpenWebAddress<web::kHelpManual>},
    {ids::menu::PHPCMS官方网站, platform::events::kClicked, OpenWebAddress<web::kPhpcmsSite>},
    {ids::menu::版本升级, platform::events::kClicked, OpenWebAddress<web::kMakerHomePage>},
    {ids::menu::关于本软件, platform::events::kClicked, OpenAboutWindow},
};

inline constexpr const char* const kMainIcon[] = {":/pictures/icon-24.png", ":/pictures/icon-16.png"};

}  // namespace ui
