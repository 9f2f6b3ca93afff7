// The desktop's default user-interface font as the templates were drawn for it.
#pragma once

namespace platform {

/** 宋体 at 12 px, with an installed Song face (then other CJK faces) standing in for 宋体. */
void InstallDefaultFont();

}  // namespace platform
