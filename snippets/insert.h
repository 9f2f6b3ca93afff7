// The insertion operation: one write of a text to the output editor's selected text.
#pragma once

#include "names/ids.h"
#include "platform/units.h"

/** Replaces the output editor's selection, or goes in at its caret, with the text as plain text. */
inline void InsertText(const char* text)
{
    platform::WriteUnitProperty(ids::kMainWindow, ids::main_window::超级编辑框1,
                                platform::超级编辑框属性::被选择文本, text);
}

/** One handler per snippet button: the button's constant sequence, one insertion per text. */
template <const auto& Sequence>
void InsertSnippets()
{
    for (const char* text : Sequence)
        InsertText(text);
}
