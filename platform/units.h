// Unit properties of loaded windows: the one way handlers touch the user interface.
#pragma once

#include <cstdint>

#include "platform/template.h"
#include "platform/text.h"

namespace platform {

/** Property indexes, by unit kind; 0 to 7 are common to every kind. */
namespace common_property {
inline constexpr int 左边 = 0, 顶边 = 1, 宽度 = 2, 高度 = 3, 标记 = 4, 可视 = 5, 禁止 = 6, 鼠标指针 = 7;
}
namespace 标签属性 {
inline constexpr int 标题 = 8;
}
namespace 编辑框属性 {
inline constexpr int 内容 = 8;
}
namespace 超级编辑框属性 {
inline constexpr int 内容格式 = 8, 内容 = 9, 被选择文本 = 19;
}
namespace 图片框属性 {
inline constexpr int 背景颜色 = 9;
}

/** Writes a text property of a unit of a loaded window. */
void WriteUnitProperty(WindowId window, UnitId unit, int index, const char* value);
/** Writes an integer property (a colour, a position, a flag). */
void WriteUnitProperty(WindowId window, UnitId unit, int index, std::int32_t value);
/** Reads a text property as a new Text; no text when it is empty. */
Text ReadUnitProperty(WindowId window, UnitId unit, int index);
/** Reads an integer property. */
std::int32_t ReadUnitInteger(WindowId window, UnitId unit, int index);

}  // namespace platform
