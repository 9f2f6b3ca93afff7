// Copying the output editor's whole text to the clipboard, and clearing it.
#pragma once

void CopyEditor();
void ClearEditor();
