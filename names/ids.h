// Window, unit and menu-item identifiers of the templates: the names handlers use for units.
#pragma once

#include <cstdint>

namespace ids {

using WindowId = std::uint32_t;
using UnitId = std::uint32_t;

inline constexpr WindowId kMainWindow = 0x52010001;
inline constexpr UnitId kMainWindowRecord = 0x06010000;
inline constexpr WindowId kAboutWindow = 0x5201014E;
inline constexpr UnitId kAboutWindowRecord = 0x0601014D;
inline constexpr WindowId kContactWindow = 0x52010667;
inline constexpr UnitId kContactWindowRecord = 0x06010666;

/** Units of the main window. */
namespace main_window {
inline constexpr UnitId 超级编辑框1 = 0x160100A9;
inline constexpr UnitId PhpCMS模板输出规则 = 0x160104F0;
inline constexpr UnitId 按钮1 = 0x160104F1;
inline constexpr UnitId 按钮2 = 0x160104F2;
inline constexpr UnitId 高级选择夹1 = 0x160104F5;
inline constexpr UnitId 分组框1 = 0x160104F6;
inline constexpr UnitId 分组框2 = 0x160104F7;
inline constexpr UnitId 标签1 = 0x160104F8;
inline constexpr UnitId 标签2 = 0x160104FC;
inline constexpr UnitId 超级按钮1 = 0x16010501;
inline constexpr UnitId 超级按钮2 = 0x16010503;
inline constexpr UnitId 超级按钮6 = 0x16010507;
inline constexpr UnitId 超级按钮8 = 0x16010509;
inline constexpr UnitId 超级按钮10 = 0x1601050B;
inline constexpr UnitId 超级按钮3 = 0x1601050F;
inline constexpr UnitId 超级按钮4 = 0x16010510;
inline constexpr UnitId 超级按钮7 = 0x16010512;
inline constexpr UnitId 超级按钮9 = 0x16010513;
inline constexpr UnitId 超级按钮5 = 0x16010515;
inline constexpr UnitId 超级按钮11 = 0x16010516;
inline constexpr UnitId 超级按钮13 = 0x16010517;
inline constexpr UnitId 分组框3 = 0x16010518;
inline constexpr UnitId 超级按钮25 = 0x16010524;
inline constexpr UnitId 标签3 = 0x16010526;
inline constexpr UnitId 超级按钮27 = 0x16010527;
inline constexpr UnitId 超级按钮28 = 0x16010528;
inline constexpr UnitId 超级按钮29 = 0x16010529;
inline constexpr UnitId 超级按钮30 = 0x1601052A;
inline constexpr UnitId 超级按钮31 = 0x1601052B;
inline constexpr UnitId 超级按钮32 = 0x1601052C;
inline constexpr UnitId 超级按钮33 = 0x1601052D;
inline constexpr UnitId 分组框4 = 0x1601052E;
inline constexpr UnitId 超级按钮34 = 0x1601052F;
inline constexpr UnitId 超级按钮35 = 0x16010530;
inline constexpr UnitId 超级按钮36 = 0x16010531;
inline constexpr UnitId 标签4 = 0x16010536;
inline constexpr UnitId 分组框5 = 0x16010537;
inline constexpr UnitId 超级按钮41 = 0x16010538;
inline constexpr UnitId 超级按钮42 = 0x16010539;
inline constexpr UnitId 超级按钮43 = 0x1601053A;
inline constexpr UnitId 超级按钮44 = 0x1601053B;
inline constexpr UnitId 超级按钮45 = 0x1601053C;
inline constexpr UnitId 超级按钮46 = 0x1601053D;
inline constexpr UnitId 超级按钮47 = 0x1601053E;
inline constexpr UnitId 超级按钮49 = 0x16010540;
inline constexpr UnitId 超级按钮50 = 0x16010541;
inline constexpr UnitId 超级按钮51 = 0x16010542;
inline constexpr UnitId 超级按钮52 = 0x16010543;
inline constexpr UnitId 超级按钮53 = 0x16010544;
inline constexpr UnitId 标签5 = 0x16010545;
inline constexpr UnitId 分组框6 = 0x16010555;
inline constexpr UnitId 超级按钮54 = 0x16010556;
inline constexpr UnitId 超级按钮55 = 0x16010557;
inline constexpr UnitId 超级按钮56 = 0x16010558;
inline constexpr UnitId 超级按钮57 = 0x16010559;
inline constexpr UnitId 超级按钮58 = 0x1601055A;
inline constexpr UnitId 超级按钮59 = 0x1601055B;
inline constexpr UnitId 超级按钮60 = 0x1601055C;
inline constexpr UnitId 标签6 = 0x1601055D;
inline constexpr UnitId 超级按钮61 = 0x16010563;
inline constexpr UnitId 超级按钮63 = 0x16010565;
inline constexpr UnitId 超级按钮65 = 0x16010567;
inline constexpr UnitId 超级按钮66 = 0x16010568;
inline constexpr UnitId 超级按钮67 = 0x16010569;
inline constexpr UnitId 超级按钮68 = 0x1601056A;
inline constexpr UnitId 超级按钮69 = 0x1601056B;
inline constexpr UnitId 超级按钮64 = 0x1601056C;
inline constexpr UnitId 超级按钮62 = 0x1601056D;
inline constexpr UnitId 标签8 = 0x16010592;
inline constexpr UnitId 编辑框3 = 0x16010593;
inline constexpr UnitId 标签9 = 0x16010594;
inline constexpr UnitId 编辑框4 = 0x16010595;
inline constexpr UnitId 标签10 = 0x16010596;
inline constexpr UnitId 标签11 = 0x16010597;
inline constexpr UnitId 编辑框5 = 0x16010598;
inline constexpr UnitId 标签12 = 0x16010599;
inline constexpr UnitId 编辑框6 = 0x1601059A;
inline constexpr UnitId 标签13 = 0x1601059B;
inline constexpr UnitId 按钮3 = 0x1601059C;
inline constexpr UnitId 按钮4 = 0x1601059E;
inline constexpr UnitId 超级编辑框2 = 0x160105AA;
inline constexpr UnitId 超级编辑框3 = 0x160105AB;
inline constexpr UnitId 超级编辑框4 = 0x160105E7;
inline constexpr UnitId 标签20 = 0x160105EB;
inline constexpr UnitId 标签21 = 0x160105EC;
inline constexpr UnitId 标签22 = 0x160105ED;
inline constexpr UnitId 标签23 = 0x160105EE;
inline constexpr UnitId 分组框8 = 0x160105EF;
inline constexpr UnitId 分组框9 = 0x160105F0;
inline constexpr UnitId 时钟1 = 0x1601061A;
inline constexpr UnitId 标签24 = 0x1601061B;
inline constexpr UnitId 图片框2 = 0x1601061C;
inline constexpr UnitId 超级按钮14 = 0x16010647;
inline constexpr UnitId 超级按钮15 = 0x16010648;
inline constexpr UnitId 分组框10 = 0x1601064A;
inline constexpr UnitId 标签25 = 0x1601064E;
inline constexpr UnitId 图片框3 = 0x1601064F;
inline constexpr UnitId 图片框4 = 0x16010650;
inline constexpr UnitId 图片框5 = 0x16010651;
inline constexpr UnitId 分组框11 = 0x16010653;
inline constexpr UnitId 标签26 = 0x16010654;
inline constexpr UnitId 超级按钮16 = 0x16010655;
inline constexpr UnitId 超级按钮17 = 0x16010656;
inline constexpr UnitId 超级按钮18 = 0x1601065E;
inline constexpr UnitId 超级按钮19 = 0x1601065F;
inline constexpr UnitId 超级按钮20 = 0x16010662;
inline constexpr UnitId 超级按钮22 = 0x16010664;
inline constexpr UnitId 状态条1 = 0x1601070D;
inline constexpr UnitId 分组框12 = 0x16010713;
inline constexpr UnitId 超级按钮78 = 0x16010723;
inline constexpr UnitId 超级按钮79 = 0x16010724;
inline constexpr UnitId 标签27 = 0x16010725;
inline constexpr UnitId 分组框13 = 0x16010728;
inline constexpr UnitId 标签28 = 0x16010737;
inline constexpr UnitId 标签29 = 0x16010738;
inline constexpr UnitId 标签30 = 0x16010739;
inline constexpr UnitId 标签31 = 0x1601073A;
inline constexpr UnitId 标签32 = 0x1601073B;
inline constexpr UnitId 编辑框1 = 0x1601073C;
inline constexpr UnitId 按钮5 = 0x1601073D;
inline constexpr UnitId 标签33 = 0x1601073E;
inline constexpr UnitId 编辑框2 = 0x1601073F;
inline constexpr UnitId 按钮6 = 0x16010740;
inline constexpr UnitId 标签34 = 0x1601074D;
inline constexpr UnitId 图片框6 = 0x1601074E;
inline constexpr UnitId 分组框7 = 0x1601076E;
inline constexpr UnitId 超级按钮24 = 0x1601076F;
inline constexpr UnitId 超级按钮23 = 0x16010770;
inline constexpr UnitId 标签7 = 0x1601077E;
inline constexpr UnitId 标签14 = 0x160107A0;
inline constexpr UnitId 标签15 = 0x160107A1;
inline constexpr UnitId 标签16 = 0x160107A2;
inline constexpr UnitId 标签17 = 0x160107A3;
inline constexpr UnitId 标签18 = 0x160107A4;
inline constexpr UnitId 标签19 = 0x160107A5;
}  // namespace main_window

/** Menu items of the main window, named by their captions. */
namespace menu {
inline constexpr UnitId 文件 = 0x2601000E;
inline constexpr UnitId 刷新 = 0x2601000F;
inline constexpr UnitId 退出 = 0x2601001F;
inline constexpr UnitId PHPCMS资源 = 0x26010020;
inline constexpr UnitId PHPCMS教程资料 = 0x26010022;
inline constexpr UnitId PHPCMS模板下载 = 0x26010023;
inline constexpr UnitId 技术交流社区 = 0x26010046;
inline constexpr UnitId PHPCMS官方论坛 = 0x26010048;
inline constexpr UnitId 模板分享社区 = 0x26010047;
inline constexpr UnitId 帮助 = 0x2601005B;
inline constexpr UnitId PHPCMS帮助手册 = 0x2601005C;
inline constexpr UnitId PHPCMS官方网站 = 0x26010076;
inline constexpr UnitId 版本升级 = 0x260105CA;
inline constexpr UnitId 关于本软件 = 0x2601022B;
}  // namespace menu

/** Units of the about window. */
namespace about_window {
inline constexpr UnitId 标签1 = 0x160102F4;
inline constexpr UnitId 标签2 = 0x160102F5;
inline constexpr UnitId 标签3 = 0x160102F6;
inline constexpr UnitId 超级按钮1 = 0x160102F8;
inline constexpr UnitId 分组框1 = 0x160102FB;
inline constexpr UnitId 标签4 = 0x160102FC;
inline constexpr UnitId 标签5 = 0x160102FD;
inline constexpr UnitId 图片框1 = 0x16010711;
inline constexpr UnitId 图片框6 = 0x16010712;
}  // namespace about_window

/** Units of the contact window. */
namespace contact_window {
inline constexpr UnitId 标签1 = 0x1601066E;
inline constexpr UnitId 分组框1 = 0x16010668;
inline constexpr UnitId 标签5 = 0x16010669;
}  // namespace contact_window

}  // namespace ids
