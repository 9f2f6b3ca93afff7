// The reference texts of the parameter and get-tag pages: the initial content of their editors.
#pragma once

namespace ui {

/** Common variables and parameters of the content tag (left editor of the parameter page). */
extern const char 超级编辑框2Text[];
/** More content-tag parameters and common expressions (right editor of the parameter page). */
extern const char 超级编辑框3Text[];
/** Seven worked examples of the get tag with SQL. */
extern const char 超级编辑框4Text[];

}  // namespace ui
