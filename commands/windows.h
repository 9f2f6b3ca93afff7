// Opening and closing the about and contact windows, and what the windows' creation runs.
#pragma once

void OpenAboutWindow();
void OpenContactWindow();
void CloseAboutWindow();
/** Bound to the creation of the main and the about window; there is nothing to prepare. */
void MainWindowCreated();
void AboutWindowCreated();
