// The runtime's life cycle: process preparation, start-up services, the message loop.
#pragma once

#include "platform/ending.h"
#include "platform/template.h"

namespace platform {

using EntryRoutine = int (*)();

/**
 * Prepares the process (the application object, fonts, the template segment), calls the program's
 * entry routine once, then runs the registered release routine and ends the process.
 */
[[noreturn]] void RunProgram(int argc, char** argv, const TemplateSegment* segment, EntryRoutine entry);

/** Makes the platform ready and checks the template segment ("载入窗口模板数据段出错!" otherwise). */
void InitialisePlatform();
/** Builds, shows and raises event 0 of the start-up window ("载入启动窗口失败" otherwise). */
void LoadStartupWindow(WindowId window);
/** Dispatches until no window of the program is left; returns at once when none exists. */
void RunMessageLoop();

/** For the process preparation of tests: the template segment the platform reads. */
void UseTemplateSegment(const TemplateSegment* segment);
/** The window's template in the segment, or nullptr. */
const WindowTemplate* FindTemplate(WindowId window);

}  // namespace platform
