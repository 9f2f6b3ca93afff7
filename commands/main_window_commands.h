// Menu commands that act on the main window itself.
#pragma once

void QuitProgram();
void RepaintMainWindow();
