// Opening and closing the about and contact windows.
#pragma once

void OpenAboutWindow();
void OpenContactWindow();
void CloseAboutWindow();
void AboutWindowCreated();
