// The runtime's life cycle: process preparation, start-up services, the message loop, the error box.
#pragma once

#include <string>

#include "platform/template.h"

namespace platform {

using ReleaseRoutine = void (*)();
using EntryRoutine = int (*)();

/**
 * Prepares the process (the application object, fonts, the template segment), calls the program's
 * entry routine once, then runs the registered release routine and ends the process.
 */
[[noreturn]] void RunProgram(int argc, char** argv, const TemplateSegment* segment, EntryRoutine entry);

/** Makes the platform ready and checks the template segment ("载入窗口模板数据段出错!" otherwise). */
void InitialisePlatform();
/** Holds at most one routine; a later registration replaces it. */
void RegisterReleaseRoutine(ReleaseRoutine routine);
/** Builds, shows and raises event 0 of the start-up window ("载入启动窗口失败" otherwise). */
void LoadStartupWindow(WindowId window);
/** Dispatches until no window of the program is left; returns at once when none exists. */
void RunMessageLoop();

/** Shows the runtime error box, clears the release routine and ends the process with -1. */
[[noreturn]] void ReportRuntimeError(int code, const std::string& message);
inline constexpr int kNoErrorCode = 0;

/** The text the error box shows for a code (0: none) and a message (empty: none). */
std::string RuntimeErrorText(int code, const std::string& message);

/** Where the error box's text goes; the default shows a message box (and writes stderr). */
using ErrorPresenter = void (*)(const std::string& title, const std::string& text);
void SetErrorPresenter(ErrorPresenter presenter);

/** For the process preparation of tests: the template segment the platform reads. */
void UseTemplateSegment(const TemplateSegment* segment);
/** The window's template in the segment, or nullptr. */
const WindowTemplate* FindTemplate(WindowId window);
/** Runs the registered release routine (once) and clears the slot. */
void RunReleaseRoutine();

}  // namespace platform
