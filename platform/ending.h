// How the run ends: the release routine registered at start-up, and the runtime error report.
#pragma once

#include <string>

namespace platform {

using ReleaseRoutine = void (*)();

/** Holds at most one routine; a later registration replaces it. */
void RegisterReleaseRoutine(ReleaseRoutine routine);
/** Runs the registered release routine (once) and clears the slot. */
void RunReleaseRoutine();

/** Shows the runtime error box, clears the release routine and ends the process with -1. */
[[noreturn]] void ReportRuntimeError(int code, const std::string& message);
inline constexpr int kNoErrorCode = 0;

/** The text the error box shows for a code (0: none) and a message (empty: none). */
std::string RuntimeErrorText(int code, const std::string& message);

/** Where the error box's text goes; the default shows a message box (and writes stderr). */
using ErrorPresenter = void (*)(const std::string& title, const std::string& text);
void SetErrorPresenter(ErrorPresenter presenter);

}  // namespace platform
