#include "generators/editor_commands.h"

#include "names/ids.h"
#include "platform/commands.h"
#include "platform/text.h"
#include "platform/units.h"

namespace {

// The clipboard command measures its argument, so an empty editor is copied as this, never as no text.
constexpr char kEmptyText[] = "";

}  // namespace

void CopyEditor()
{
    platform::Text content =
        platform::ReadUnitProperty(ids::kMainWindow, ids::main_window::超级编辑框1, platform::超级编辑框属性::内容);
    // Nothing is shown when the clipboard is held by another program.
    platform::SetClipboardText(content ? content.c_str() : kEmptyText);
    platform::ReleaseText(content);
}

void ClearEditor()
{
    platform::WriteUnitProperty(ids::kMainWindow, ids::main_window::超级编辑框1, platform::超级编辑框属性::内容,
                                kEmptyText);
}
