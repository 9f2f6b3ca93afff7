// The snippet catalogue: the constant template-code texts and the sequence each snippet button inserts.
#pragma once

// Texts are stored once and referenced, never copied; line breaks are CR LF, and a text without a
// final line break lets the next insertion continue its line.
namespace catalogue {

// Block frames: loop head and end, block and condition ends. Most blocks close with "{/pc}",
// which has no line break.
inline constexpr char 循环开始[] = "{loop $data $r}\r\n";
inline constexpr char 循环结束[] = "{/loop}\r\n";
inline constexpr char 区块结束[] = "{/pc}";
inline constexpr char 区块结束换行[] = "{/pc}\r\n";
inline constexpr char 条件结束[] = "{/if}";
inline constexpr char 条件结束换行[] = "{/if}\r\n";
inline constexpr char 列表结束[] = "</ul>\r\n";

// Item lines that several lists share.
inline constexpr char 标题链接行[] = "<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n";
inline constexpr char 公告链接行[] = "<a href=\"{APP_PATH}index.php?m=announce&c=index&a=show&aid={$r['aid']}\">{$r['title']}</a>\r\n";
inline constexpr char 下载地址项[] = "<li>{$r}</li>\r\n";

// Fields of the content page, shared by the article and download models and the list page.
inline constexpr char 标题[] = "{$title}";
inline constexpr char 内容[] = "{$content}";
inline constexpr char 发布时间[] = "{$inputtime}";
inline constexpr char 分页[] = "{$pages}";
inline constexpr char 点击计数脚本[] = "<script language=\"JavaScript\" src=\"{APP_PATH}api.php?op=count&id={$id}&modelid={$modelid}\"></script>";

}  // namespace catalogue

/** One constant sequence per snippet button, named after its unit, in insertion order. */
namespace seq {

// 全局标签 page, 全局调用 group.
inline constexpr const char* const 超级按钮1[] = {"{if isset($SEO['title']) && !empty($SEO['title'])}{$SEO['title']}{/if}{$SEO['site_title']}"};  // "网站名称"
inline constexpr const char* const 超级按钮2[] = {"<meta name=\"keywords\" content=\"{$SEO['keyword']}\">"};  // "关键字keywords"
// "资源路径"
inline constexpr const char* const 超级按钮5[] = {
    "<link href=\"{CSS_PATH}style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n\r\n",
    "<script type=\"text/javascript\" src=\"{JS_PATH}js.js\"></script>\r\n\r\n",
    "<img src=\"{IMG_PATH}image.jpg\" />\r\n\r\n",
};
// "搜索代码"
inline constexpr const char* const 超级按钮6[] = {
    "{php $j=0}\r\n",
    "{php $search_model = getcache('search_model_'.$siteid, 'search');}\r\n",
    "{loop $search_model $k=>$v}\r\n",
    "{php $j++;}\r\n",
    "<a href=\"javascript:;\" onclick=\"setmodel({$v['typeid']}, $(this));\" style=\"outline:medium none;\" hidefocus=\"true\" {if $j==1 && $typeid=$v['typeid']} class=\"on\" {/if}>{$v['name']}</a>{if $j != count($search_model)}<span> | </span>{/if}\r\n",
    catalogue::循环结束,
    "{php unset($j);}\r\n\r\n",
    "<form action=\"{APP_PATH}index.php\" method=\"get\" target=\"_blank\">\r\n",
    "<input type=\"hidden\" name=\"m\" value=\"search\"/>\r\n",
    "<input type=\"hidden\" name=\"c\" value=\"index\"/>\r\n",
    "<input type=\"hidden\" name=\"a\" value=\"init\"/>\r\n",
    "<input type=\"hidden\" name=\"typeid\" value=\"{$typeid}\" id=\"typeid\"/>\r\n",
    "<input type=\"hidden\" name=\"siteid\" value=\"{$siteid}\" id=\"siteid\"/>\r\n",
    "<input type=\"text\" class=\"text\" name=\"q\" id=\"q\"/><input type=\"submit\" value=\"搜 索\" class=\"button\" />\r\n",
    "</form>",
    "   ",
};
inline constexpr const char* const 超级按钮9[] = {"<script language=\"javascript\" src=\"{APP_PATH}index.php?m=vote&c=index&a=show&action=js&subjectid=1&type=3\"></script>"};  // "调查问卷"
// "评论调用"
inline constexpr const char* const 超级按钮10[] = {
    "{pc:comment action=\"bang\" num=\"10\" cache=\"3600\"}\r\n",
    catalogue::循环开始,
    catalogue::标题链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};
inline constexpr const char* const 超级按钮3[] = {"{siteurl($siteid)}"};  // "网站地址"
inline constexpr const char* const 超级按钮4[] = {"<meta name=\"description\" content=\"{$SEO['description']}\">"};  // "描述description"
// "头尾调用"
inline constexpr const char* const 超级按钮7[] = {
    "{template \"content\",\"header\"}\r\n\r\n",
    "{template \"content\",\"footer\"}",
};
inline constexpr const char* const 超级按钮8[] = {"{loop $keywords $keyword}<a href=\"{APP_PATH}index.php?m=content&c=tag&catid={$catid}&tag={urlencode($keyword)}\">{$keyword}</a>{/loop}"};  // "热门标签"
// "专题调用"
inline constexpr const char* const 超级按钮11[] = {
    "{pc:special  action=\"lists\" siteid=\"$siteid\" elite=\"1\" listorder=\"3\" num=\"2\"}\r\n",
    catalogue::循环开始,
    "<p style=\"margin:0\">\r\n",
    "<a href=\"{$r[url]}\"><img src=\"{$r[thumb]}\" width=\"90\" height=\"70\" /></a>\r\n",
    "<a href=\"{$r[url]}\">{str_cut($r[title],'18')}</a><br />{str_cut($r['description'],50)}\r\n",
    "</p>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
// "网站公告"
inline constexpr const char* const 超级按钮13[] = {
    "{pc:announce  action=\"lists\" siteid=\"$siteid\" num=\"2\"}\r\n",
    catalogue::循环开始,
    catalogue::公告链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};

// 全局标签 page, 首页调用 group.
inline constexpr const char* const 超级按钮18[] = {"<a href=\" \" onclick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('{siteurl($siteid)}');\">设为首页</a>"};  // "设为首页"
// "导航代码"
inline constexpr const char* const 超级按钮27[] = {
    "<map>\r\n",
    "{pc:content action=\"category\" catid=\"0\" num=\"25\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    "<ul class=\"nav-site\">\r\n",
    "<li><a href=\"{siteurl($siteid)}\"><span>首页</span></a></li>\r\n",
    catalogue::循环开始,
    "<li><a href=\"{$r[url]}\"><span>{$r[catname]}</span></a></li>\r\n",
    catalogue::循环结束,
    catalogue::列表结束,
    catalogue::区块结束换行,
    "</map>\r\n\r\n",
    "{if $top_parentid}\r\n",
    "{pc:content action=\"category\" catid=\"$top_parentid\" num=\"15\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\">{$r[catname]}</a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束换行,
    "{if $modelid}<a href=\"{APP_PATH}index.php?m=content&c=search&catid={$catid}\">搜索</a>{/if}\r\n",
    catalogue::条件结束,
};
// "焦点图"
inline constexpr const char* const 超级按钮28[] = {
    "{pc:content  action=\"position\" posid=\"1\"  order=\"listorder DESC\" thumb=\"1\" num=\"5\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r['url']}\" title=\"{str_cut($r['title'],30)}\"><img src=\"{thumb($r['thumb'],310,260)}\" alt=\"{$r['title']}\" width=\"310\" height=\"260\" /></a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
// "文章列表"
inline constexpr const char* const 超级按钮15[] = {
    "{pc:content action=\"lists\" catid=\"$r[catid]\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    catalogue::循环开始,
    catalogue::标题链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};
// "热门文章"
inline constexpr const char* const 超级按钮33[] = {
    "{pc:announce  action=\"hits\" siteid=\"$siteid\" num=\"2\"}\r\n",
    catalogue::循环开始,
    catalogue::公告链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};
inline constexpr const char* const 超级按钮19[] = {"<a href=\"javascript:window.external.AddFavorite('{siteurl($siteid)}','{$SEO['site_title']}')\">加入收藏</a>"};  // "加入收藏"
// "底部次导航"
inline constexpr const char* const 超级按钮30[] = {
    "{pc:content action=\"category\" catid=\"1\" num=\"15\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\" target=\"_blank\">{$r[catname]}</a> |  \r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
// "推荐位"
inline constexpr const char* const 超级按钮31[] = {
    "{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    catalogue::循环开始,
    catalogue::标题链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};
// "图片列表"
inline constexpr const char* const 超级按钮32[] = {
    "{pc:content  action=\"position\" posid=\"\" thumb=\"1\" order=\"listorder DESC\" num=\"\"}\r\n",
    "<ul class=\"content news-photo picbig\">\r\n",
    catalogue::循环开始,
    "<li>\r\n",
    "<div class=\"img-wrap\">\r\n",
    "<a href=\"{$r[url]}\" title=\"{$r[title]}\"><img src=\"{thumb($r[thumb],110,0)}\" title=\"{$r[title]}\"/></a>\r\n",
    "</div>\r\n",
    "<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title],20)}</a>\r\n",
    "</li>\r\n",
    catalogue::循环结束,
    catalogue::列表结束,
    catalogue::区块结束,
};
// "友情链接"
inline constexpr const char* const 超级按钮29[] = {
    "友情链接<a href=\"{APP_PATH}index.php?m=link&c=index&a=register&siteid={$siteid}\">申请链接</a>\r\n\r\n",
    "{pc:link  action=\"type_list\" siteid=\"$siteid\" order=\"listorder DESC\" num=\"10\" return=\"dat\"}\r\n",
    "{loop $dat $v}\r\n",
    "{if $type==0}\r\n",
    "<a href=\"{$v[url]}\" target=\"_blank\">{$v[name]}</a> |\r\n",
    "{else}\r\n",
    "<a href=\"{$v[url]}\" target=\"_blank\"><img src=\"{$v[logo]}\" width=\"88\" height=\"31\" style=\"border: 1px solid #FFBE7A;\"></a>\r\n",
    catalogue::条件结束换行,
    catalogue::循环结束,
    "{/pc}\r\n\r\n",
    "{pc:link  action=\"type_list\" siteid=\"$siteid\" linktype=\"1\" order=\"listorder DESC\" num=\"8\" return=\"pic_link\"}\r\n",
    "{loop $pic_link $v}\r\n",
    "<a href=\"{$v['url']}\" title=\"{$v['name']}\" target=\"_blank\"><img src=\"{$v[logo]}\" width=\"88\" height=\"31\" /></a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};

// 列表标签 page: the list-page variables beside the paged-list generators.
inline constexpr const char* const 超级按钮14[] = {"{$catname}"};  // "当前栏目"
inline constexpr const char* const 超级按钮25[] = {catalogue::分页};  // "列表分页"
inline constexpr const char* const 超级按钮36[] = {"{$r[filesize]}"};  // "软件大小"
inline constexpr const char* const 超级按钮35[] = {"{$r[stars]}"};  // "评价等级"
inline constexpr const char* const 超级按钮34[] = {"{date('Y-m-d',$r[inputtime])}"};  // "更新时间"

// 内容标签 page, 文章模型 group.
inline constexpr const char* const 超级按钮53[] = {catalogue::标题};  // "文章标题"
inline constexpr const char* const 超级按钮52[] = {catalogue::发布时间};  // "发布日期"
inline constexpr const char* const 超级按钮43[] = {catalogue::点击计数脚本};  // "点击量"
// "相关文章"
inline constexpr const char* const 超级按钮51[] = {
    "{pc:content action=\"relation\" relation=\"$relation\" id=\"$id\" catid=\"$catid\" num=\"5\" keywords=\"$rs[keywords]\"}\r\n",
    "{if $data}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>{date('Y-m-d',$r[inputtime])}\r\n",
    catalogue::循环结束,
    catalogue::条件结束换行,
    catalogue::区块结束,
    catalogue::发布时间,
};
// "频道排行"
inline constexpr const char* const 超级按钮44[] = {
    "{pc:content  action=\"hits\" catid=\"$catid\" num=\"10\" order=\"views DESC\" cache=\"3600\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\" target=\"_blank\" title=\"{$r[title]}\">{str_cut($r[title], 28, '')}</a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
inline constexpr const char* const 超级按钮41[] = {"<a href=\"{siteurl($siteid)}\">首页</a><span> &gt; </span>{catpos($catid)} 正文"};  // "当前位置"
inline constexpr const char* const 超级按钮61[] = {catalogue::分页};  // "内容分页"
inline constexpr const char* const 超级按钮16[] = {"<a href=\"{$CAT[url]}\">{$CAT[catname]}</a>"};  // "当前栏目"
inline constexpr const char* const 超级按钮47[] = {catalogue::内容};  // "文章内容"
inline constexpr const char* const 超级按钮46[] = {"{$copyfrom}"};  // "文章来源"
inline constexpr const char* const 超级按钮45[] = {"上一篇：<a href=\"{$previous_page[url]}\">{$previous_page[title]}</a>"};  // "上一篇"
inline constexpr const char* const 超级按钮17[] = {"下一篇：<a href=\"{$next_page[url]}\">{$next_page[title]}</a>"};  // "下一篇"
// "文章投票"
inline constexpr const char* const 超级按钮50[] = {
    "{if $voteid}<script language=\"javascript\" src=\"{APP_PATH}index.php?m=vote&c=index&a=show&action=js&subjectid={$voteid}&type=2\"></script>{/if}",
};
// "本月排行"
inline constexpr const char* const 超级按钮42[] = {
    "{pc:content action=\"hits\" catid=\"$catid\" num=\"10\" order=\"monthviews DESC\" cache=\"3600\"}\r\n",
    catalogue::循环开始,
    "<span>{number_format($r[monthviews])}</span><a href=\"{$r[url]}\"{title_style($r[style])} class=\"title\" title=\"{$r[title]}\">{str_cut($r[title],56,'...')}</a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
// "文章评论"
inline constexpr const char* const 超级按钮49[] = {
    "{if $allow_comment}\r\n",
    "<iframe src=\"{APP_PATH}index.php?m=comment&c=index&a=init&commentid={id_encode(\"content_$catid\",$id,$siteid)}&iframe=1\" width=\"100%\" height=\"100%\" id=\"comment_iframe\" frameborder=\"0\" scrolling=\"no\"></iframe>\r\n",
    "<h5>评论排行</h5>\r\n",
    "{pc:comment action=\"bang\" siteid=\"$siteid\" cache=\"3600\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\" target=\"_blank\">{str_cut($r[title], 40)}</a><span>({$r[total]})</span>\r\n",
    catalogue::循环结束,
    catalogue::区块结束换行,
    catalogue::条件结束,
};
inline constexpr const char* const 超级按钮62[] = {"<a href=\"javascript:;\" onclick=\"add_favorite('{$title}');\" class=\"t6\">收藏</a>"};  // "加入收藏"

// 内容标签 page, 下载模型 group.
inline constexpr const char* const 超级按钮60[] = {catalogue::标题};  // "软件名称"
inline constexpr const char* const 超级按钮59[] = {"{$copytype}"};  // "授权形式"
inline constexpr const char* const 超级按钮58[] = {"{$updatetime}"};  // "更新时间"
inline constexpr const char* const 超级按钮57[] = {"{$language}"};  // "软件语言"
inline constexpr const char* const 超级按钮56[] = {"{$systems}"};  // "运行平台"
inline constexpr const char* const 超级按钮55[] = {"{$classtype}"};  // "软件类别"
inline constexpr const char* const 超级按钮54[] = {"{$filesize}"};  // "文件大小"
inline constexpr const char* const 超级按钮63[] = {"{$stars}"};  // "评价等级"
// "浏览次数"
inline constexpr const char* const 超级按钮64[] = {
    "今日：<span id=\"todaydowns\"></span>，本周：<span id=\"weekdowns\"></span>，本月：<span id=\"monthdowns\"></span>\r\n",
    catalogue::点击计数脚本,
};
inline constexpr const char* const 超级按钮65[] = {catalogue::内容};  // "软件简介"
// "下载地址"
inline constexpr const char* const 超级按钮66[] = {
    "{loop $downfile $r}\r\n",
    catalogue::下载地址项,
    catalogue::循环结束,
    "{loop $downfiles $r}\r\n",
    catalogue::下载地址项,
    "{/loop}",
};
// "下载排行"
inline constexpr const char* const 超级按钮67[] = {
    "{pc:content action=\"hits\" catid=\"$catid\" num=\"10\" order=\"views DESC\" cache=\"3600\"}\r\n",
    catalogue::循环开始,
    catalogue::标题链接行,
    catalogue::循环结束,
    catalogue::区块结束,
};
// "相关下载"
inline constexpr const char* const 超级按钮68[] = {
    "{pc:content action=\"relation\" relation=\"$relation\" catid=\"$catid\" num=\"5\" keywords=\"$rs[keywords]\"}\r\n",
    catalogue::循环开始,
    "{date('m-d',$r[inputtime])}<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};
// "推荐下载"
inline constexpr const char* const 超级按钮69[] = {
    "{pc:content  action=\"position\" posid=\"5\" order=\"listorder DESC\" num=\"4\"}\r\n",
    catalogue::循环开始,
    "<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title],34)}</a>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};

// 采集参数 page: the collection wildcards.
inline constexpr const char* const 超级按钮79[] = {"(*)"};  // "网址通配"
inline constexpr const char* const 超级按钮78[] = {"[内容]"};  // "内容通配"

// 功能标签 page.
// "自定义字段"
inline constexpr const char* const 超级按钮23[] = {
    "v9调用自定义字段｛pc ... moreinfo=1}\r\n",
    "列表页调用：{$r[ziduan]}\r\n",
    "内容页调用：{$ziduan}",
};
// "循环递增"
inline constexpr const char* const 超级按钮24[] = {
    "<?php $n=0; ?>\r\n",
    "{pc:content action=\"lists\" catid=\"\" num=\"\"}\r\n",
    catalogue::循环开始,
    "{$n}<a href=\"{$r[url]}\">{$r[title]}</a>\r\n",
    " <?php ++$n; ?>\r\n",
    catalogue::循环结束,
    catalogue::区块结束,
};

}  // namespace seq
