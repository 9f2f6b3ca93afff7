#include "ui/reference_texts.h"

#include "names/maker.h"

// CR LF line breaks as the editors store them; each text ends without one.

namespace ui {

extern const char 超级编辑框2Text[] =
    "\r\n"
    "{get_siteid()}—————-调用站点ID\r\n"
    "{APP_PATH}—————–项目地址\r\n"
    "{IMG_PATH}—————–图片资源路径\r\n"
    "catid=\"$catid\" 当前栏目ID 指定数字，即为指定的栏目\r\n"
    "action=\"hits\" 排行，热点等\r\n"
    "action=\"lists\" 主要用于列表等。\r\n"
    "action=\"position\"————-标签类型=\"内容推荐位列表\"\r\n"
    "posid=\"9″——————–推荐位ID=\"9\"\r\n"
    "num=\"10″ ——————-数据调用数量=\"10\"\r\n"
    "cache=\"3600″—————-缓存=\"3600″毫秒\r\n"
    "order=\"id DESC\" 按ID降序排列，\"id ASC\" 按ID升序排列";

extern const char 超级编辑框3Text[] =
    "\r\n"
    "thumb=\"1″ 缩略图\r\n"
    "return=\"\"  返回类型\r\n"
    "page=\"$page\" 需要分页\r\n"
    "每当列表n行的时候出现一次这个{if $num%n==0} {/if}\r\n"
    "循环标签{loop $data $r} {/loop} {loop $info $r} {/loop}\r\n"
    "日期{date(‘Y-m-d H:i:s’,$r[inputtime])}\r\n"
    "文章链接{$r[url]}\r\n"
    "文章标题{$r[title]}\r\n"
    "标题截取{str_cut($r[title],40,’…’)}\r\n"
    "缩略图loop 是info 的时候用{thumb($r[thumb],110,0)} \r\n"
    "loop 是data 的时候用{thumb($v[thumb],90,0)}";

extern const char 超级编辑框4Text[] =
    "1.调用系统内单条数据，示例（调用ID为1的信息，标题长度不超过25个汉字，显示更新日期）：\r\n"
    "{get sql=\"select * from phpcms_content where contentid=1\" /}\r\n"
    "   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    "{/get}\r\n"
    "\r\n"
    "2.调用系统内多条数据，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期）：\r\n"
    "{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\"}\r\n"
    "   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    "{/get}\r\n"
    "\r\n"
    "3.带分页，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期，带分页）：\r\n"
    "{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\" page=\"$page\"}\r\n"
    "   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    "{/get}\r\n"
    "分页：{$pages}\r\n"
    "\r\n"
    "4.自定义返回变量，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期，返回变量为 $v）：\r\n"
    "{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\" return=\"v\"}\r\n"
    "   标题：{str_cut($v[title], 50)} URL：{$v[url]} 更新日期：{date('Y-m-d', $v[updatetime])}\r\n"
    "{/get}\r\n"
    "\r\n"
    "5.调用同一帐号下的其他数据库，示例（调用数据库为bbs，分类ID为1的10个最新主题，主题长度不超过25个汉字，显示更新日期）：\r\n"
    "{get dbname=\"bbs\" sql=\"select * from cdb_threads where fid=1 order by dateline desc\" rows=\"10\"}\r\n"
    "   主题：{str_cut($r[subject], 50)} URL：" TAGFORGE_FORUM_ADDRESS "/viewthread.php?tid={$r[tid]}"
    " 更新日期：{date('Y-m-d', $r[dateline])}\r\n"
    "{/get}\r\n"
    "\r\n"
    "6.调用外部数据，示例（调用数据源为bbs（discuz），分类ID为1的10个最新主题，主题长度不超过25个汉字，显示更新日期）：\r\n"
    "{get dbsource=\"bbs\" sql=\"select * from cdb_threads where fid=1 order by dateline desc\" rows=\"10\"}\r\n"
    "   主题：{str_cut($r[subject], 50)} URL：" TAGFORGE_FORUM_ADDRESS "/viewthread.php?tid={$r[tid]}"
    " 更新日期：{date('Y-m-d', $r[dateline])}\r\n"
    "{/get}\r\n"
    "\r\n"
    "7.取出第2条到第10条记录，按评论多少排序，比如有些布局第一条使用缩略图，或者第一条是头条，其他是文章列表会用到：\r\n"
    "\r\n"
    "{get sql=\"select A.contentid,A.catid,A.title,A.thumb,A.description,A.url,A.status,A.updatetime,B.contentid,B.hits,B.comments from `phpcms_content` as A INNER JOIN `phpcms_content_count` as B ON A.contentid=B.contentid and A.status=99 and LENGTH(A.thumb)>0 order by B.comments desc LIMIT 2,7\"}-->\r\n"
    "  {$r[comments]}人参与评论</span>·<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title], 28)}</a>\r\n"
    "{/get}\r\n"
    "\r\n"
    "关键点就在 order by B.comments desc LIMIT 3,7 （表示从第3条记录开始，向下读取7条数据）";

}  // namespace ui
