#include "generators/tag_filter.h"

#include "names/ids.h"
#include "platform/text.h"
#include "platform/units.h"
#include "snippets/insert.h"

// A filter option is "content to filter[|]replacement"; the rules match the whole tag and leave the
// replacement empty, for the user to type after the caret.

void GenerateSingleTagFilter()
{
    platform::Text tag =
        platform::ReadUnitProperty(ids::kMainWindow, ids::main_window::编辑框2, platform::编辑框属性::内容);
    platform::Text rule = platform::JoinTexts({"<", tag, "([^>]*)>[|]"});
    platform::ReleaseText(tag);
    InsertText(rule.c_str());
    platform::ReleaseText(rule);
}

void GeneratePairedTagFilter()
{
    // One copy of the name for the opening tag and one for the closing tag.
    platform::Text opening =
        platform::ReadUnitProperty(ids::kMainWindow, ids::main_window::编辑框1, platform::编辑框属性::内容);
    platform::Text closing =
        platform::ReadUnitProperty(ids::kMainWindow, ids::main_window::编辑框1, platform::编辑框属性::内容);
    platform::Text rule = platform::JoinTexts({"<", opening, "([^>]*)>(.*)</", closing, ">[|]"});
    platform::ReleaseText(opening);
    platform::ReleaseText(closing);
    InsertText(rule.c_str());
    platform::ReleaseText(rule);
}
