// Input before any unit: menu accelerators, Esc, and refusal while a modal window is open.
#pragma once

namespace platform {

/** Puts the input router in front of every widget of the application; call it once. */
void InstallInputRouter();

}  // namespace platform
