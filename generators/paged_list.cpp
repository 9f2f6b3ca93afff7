#include "generators/paged_list.h"

#include "names/ids.h"
#include "platform/text.h"
#include "platform/units.h"
#include "snippets/catalogue.h"
#include "snippets/insert.h"

namespace {

// The typed values stand between the two halves of their line, exactly as typed.
constexpr char kOpeningHead[] = "{pc:content action=\"lists\" catid=\"$catid\" num=\"";
constexpr char kOpeningTail[] = "\" order=\"id DESC\" page=\"$page\"}\r\n";
constexpr char kItemLine[] =
    "<a href=\"{$r[url]}\" target=\"_blank\"{title_style($r[style])}>{$r[title]}</a> "
    "<span>{date('Y-m-d H:i:s',$r[inputtime])}</span>\r\n";
constexpr char kSeparatorHead[] = "{if $n%";
constexpr char kSeparatorTail[] = " ==0}<li class=\"bk20 hr\"></li>{/if}\r\n";
constexpr char kPagesLine[] = "{$pages}\r\n";

/** The paged-list block, read from one group's items-per-page and group-size boxes. */
void GeneratePagedList(platform::UnitId perPageBox, platform::UnitId groupSizeBox)
{
    platform::Text perPage = platform::ReadUnitProperty(ids::kMainWindow, perPageBox, platform::编辑框属性::内容);
    platform::Text opening = platform::JoinTexts({kOpeningHead, perPage, kOpeningTail});
    platform::ReleaseText(perPage);
    InsertText(opening.c_str());
    platform::ReleaseText(opening);

    InsertText(catalogue::循环开始);
    InsertText(kItemLine);

    platform::Text groupSize = platform::ReadUnitProperty(ids::kMainWindow, groupSizeBox, platform::编辑框属性::内容);
    platform::Text separator = platform::JoinTexts({kSeparatorHead, groupSize, kSeparatorTail});
    platform::ReleaseText(groupSize);
    InsertText(separator.c_str());
    platform::ReleaseText(separator);

    InsertText(catalogue::循环结束);
    InsertText(kPagesLine);
    InsertText(catalogue::区块结束);
}

}  // namespace

void GenerateArticleList()
{
    GeneratePagedList(ids::main_window::编辑框3, ids::main_window::编辑框4);
}

// The download list uses the article block unchanged: same list action, ordering and item line.
void GenerateSoftwareList()
{
    GeneratePagedList(ids::main_window::编辑框5, ids::main_window::编辑框6);
}
