// Snippet insertion: where the texts go, what becomes of caret, selection and focus, and exact blocks.
#include <QAbstractButton>
#include <QApplication>
#include <QTextBlock>

#include "platform/units.h"
#include "snippets/catalogue.h"
#include "support/main_window_fixture.h"

namespace {

const std::string kSiteAddress = "{siteurl($siteid)}";
const std::string kHeaderFooter = "{template \"content\",\"header\"}\r\n\r\n{template \"content\",\"footer\"}";
const std::string kResourcePaths =
    "<link href=\"{CSS_PATH}style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n\r\n"
    "<script type=\"text/javascript\" src=\"{JS_PATH}js.js\"></script>\r\n\r\n"
    "<img src=\"{IMG_PATH}image.jpg\" />\r\n\r\n";
const std::string kCommentCall =
    "{pc:comment action=\"bang\" num=\"10\" cache=\"3600\"}\r\n"
    "{loop $data $r}\r\n"
    "<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n"
    "{/loop}\r\n"
    "{/pc}";

QTextCursor Caret()
{
    return static_cast<platform::EditorUnit*>(platform::testing::UnitWidget(ids::kMainWindow, mw::超级编辑框1))
        ->textCursor();
}

int CaretPosition()
{
    return Caret().position();
}

bool CaretAtEndWithNothingSelected()
{
    const QTextCursor caret = Caret();
    return !caret.hasSelection() && caret.atEnd();
}

/** Characters of the editor (line breaks count one) that a CR LF text takes. */
int EditorLength(const std::string& text)
{
    return int(QString::fromStdString(text).replace("\r\n", "\n").size());
}

}  // namespace

TEST_F(MainWindowTest, InsertionReplacesTheSelectionAndLeavesTheCaretAfterItWithNothingSelected)
{
    editor()->setPlainText("before SELECTED after");
    placeCaret(7, 15);
    click(mw::超级按钮3);
    EXPECT_EQ(editorText(), "before " + kSiteAddress + " after");
    EXPECT_EQ(CaretPosition(), 7 + EditorLength(kSiteAddress));
    EXPECT_FALSE(editor()->textCursor().hasSelection());

    // A selection made between two clicks: the first text of the sequence replaces it, the rest follow.
    placeCaret(0, 6);
    click(mw::超级按钮10);
    EXPECT_EQ(editorText(), kCommentCall + " " + kSiteAddress + " after");
    EXPECT_EQ(CaretPosition(), EditorLength(kCommentCall));
    EXPECT_FALSE(editor()->textCursor().hasSelection());
}

TEST_F(MainWindowTest, SequenceLandsContiguousAtTheCaretAndSplitsTheLine)
{
    const struct {
        ids::UnitId button;
        std::string inserted;
        const char* caretLine;  // the rest of the line follows the last text
    } cases[] = {
        {mw::超级按钮7, kHeaderFooter, "{template \"content\",\"footer\"}B"},  // no final line break
        {mw::超级按钮5, kResourcePaths, "B"},  // a final line break: "B" starts a line of its own
    };
    for (const auto& c : cases) {
        editor()->setPlainText("AB");
        placeCaret(1);
        click(c.button);
        EXPECT_EQ(editorText(), "A" + c.inserted + "B");
        EXPECT_EQ(CaretPosition(), 1 + EditorLength(c.inserted));
        EXPECT_EQ(editor()->textCursor().block().text().toStdString(), c.caretLine);
    }
}

TEST_F(MainWindowTest, InsertionGoesInAsPlainTextWithOneLineBreakPerCrLf)
{
    click(mw::超级按钮10);
    const QString shown = editor()->toPlainText();
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    EXPECT_EQ(editor()->document()->blockCount(), 5);
    EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0).toStdString(),
              "{pc:comment action=\"bang\" num=\"10\" cache=\"3600\"}");
    // The whole content read back as the program reads it: CR LF again.
    platform::Text content =
        platform::ReadUnitProperty(ids::kMainWindow, mw::超级编辑框1, platform::超级编辑框属性::内容);
    EXPECT_EQ(content.view(), kCommentCall);
}

TEST_F(MainWindowTest, InsertionDoesNotMoveTheFocus)
{
    platform::testing::ShowPageOf(ids::kMainWindow, mw::编辑框3);
    auto* box = unitAs<platform::EditBoxUnit>(mw::编辑框3);
    box->setFocus();
    box->setText("12");
    ASSERT_TRUE(box->hasFocus());
    unitAs<QAbstractButton>(mw::超级按钮14)->click();
    EXPECT_EQ(editorText(), "{$catname}");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(editor()->hasFocus());
    EXPECT_EQ(box->text(), "12");
}

TEST_F(MainWindowTest, InsertionGoesToTheOutputEditorWhileAReferenceEditorHasTheFocus)
{
    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级编辑框2);
    auto* reference = unitAs<platform::EditorUnit>(mw::超级编辑框2);
    ASSERT_NE(reference, nullptr);
    const std::string before(reference->content().view());
    reference->setFocus();
    QTextCursor selection = reference->textCursor();
    selection.setPosition(2);
    selection.setPosition(9, QTextCursor::KeepAnchor);
    reference->setTextCursor(selection);

    unitAs<QAbstractButton>(mw::超级按钮3)->click();
    EXPECT_EQ(editorText(), kSiteAddress);
    EXPECT_EQ(reference->content().view(), before);
    EXPECT_EQ(reference->textCursor().selectionStart(), 2);
    EXPECT_EQ(reference->textCursor().selectionEnd(), 9);
    EXPECT_TRUE(reference->hasFocus());
}

TEST_F(MainWindowTest, BlocksGoInExactlyAsStoredBlanksIncluded)
{
    const std::string recommended =
        "{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n"
        "{loop $data $r}\r\n"
        "<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n"
        "{/loop}\r\n"
        "{/pc}";
    const std::string siteName = "{if isset($SEO['title']) && !empty($SEO['title'])}{$SEO['title']}{/if}{$SEO['site_title']}";
    const struct {
        std::vector<ids::UnitId> clicks;
        std::string expected;
        bool wholeText;  // otherwise the editor's text ends with `expected`
    } cases[] = {
        {{mw::超级按钮5}, kResourcePaths, true},
        {{mw::超级按钮6},
         "<input type=\"text\" class=\"text\" name=\"q\" id=\"q\"/><input type=\"submit\" value=\"搜 索\" "
         "class=\"button\" />\r\n</form>   ",
         false},
        {{mw::超级按钮28},
         "{pc:content  action=\"position\" posid=\"1\"  order=\"listorder DESC\" thumb=\"1\" num=\"5\"}\r\n"
         "{loop $data $r}\r\n"
         "<a href=\"{$r['url']}\" title=\"{str_cut($r['title'],30)}\"><img src=\"{thumb($r['thumb'],310,260)}\" "
         "alt=\"{$r['title']}\" width=\"310\" height=\"260\" /></a>\r\n"
         "{/loop}\r\n"
         "{/pc}",
         true},
        {{mw::超级按钮31, mw::超级按钮31}, recommended + recommended, true},
        {{mw::超级按钮18},
         "<a href=\" \" onclick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('{siteurl($siteid)}');\">"
         "设为首页</a>",
         true},
        {{mw::超级按钮1, mw::超级按钮1}, siteName + siteName, true},
        {{mw::超级按钮10, mw::超级按钮7}, kCommentCall + kHeaderFooter, true},
        {{mw::超级按钮41}, "<a href=\"{siteurl($siteid)}\">首页</a><span> &gt; </span>{catpos($catid)} 正文", true},
        {{mw::超级按钮51},
         "{pc:content action=\"relation\" relation=\"$relation\" id=\"$id\" catid=\"$catid\" num=\"5\" "
         "keywords=\"$rs[keywords]\"}\r\n"
         "{if $data}\r\n"
         "{loop $data $r}\r\n"
         "<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>{date('Y-m-d',$r[inputtime])}\r\n"
         "{/loop}\r\n"
         "{/if}\r\n"
         "{/pc}{$inputtime}",
         true},
        {{mw::超级按钮60, mw::超级按钮54}, "{$title}{$filesize}", true},
        {{mw::超级按钮66},
         "{loop $downfile $r}\r\n<li>{$r}</li>\r\n{/loop}\r\n{loop $downfiles $r}\r\n<li>{$r}</li>\r\n{/loop}", true},
        {{mw::超级按钮79, mw::超级按钮78}, "(*)[内容]", true},
        {{mw::超级按钮23}, "v9调用自定义字段｛pc ... moreinfo=1}\r\n列表页调用：{$r[ziduan]}\r\n内容页调用：{$ziduan}", true},
        {{mw::超级按钮24},
         "<?php $n=0; ?>\r\n"
         "{pc:content action=\"lists\" catid=\"\" num=\"\"}\r\n"
         "{loop $data $r}\r\n"
         "{$n}<a href=\"{$r[url]}\">{$r[title]}</a>\r\n"
         " <?php ++$n; ?>\r\n"
         "{/loop}\r\n"
         "{/pc}",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<QAbstractButton*>(unit(c.clicks.front()))->text().toStdString());
        editor()->clear();
        for (ids::UnitId button : c.clicks)
            click(button);
        if (c.wholeText)
            EXPECT_EQ(editorText(), c.expected);
        else
            EXPECT_TRUE(editorText().ends_with(c.expected)) << editorText();
        EXPECT_TRUE(CaretAtEndWithNothingSelected());
    }
}

TEST(SnippetCatalogue, RecurringTextsAreOneEntry)
{
    const struct {
        const char* a;
        const char* b;
    } same[] = {
        {seq::超级按钮10[2], seq::超级按钮31[2]},  // the title link line of many lists
        {seq::超级按钮10[2], seq::超级按钮67[2]},
        {seq::超级按钮10[2], seq::超级按钮15[2]},
        {seq::超级按钮13[2], seq::超级按钮33[2]},  // the announcement link line
        {seq::超级按钮10[1], catalogue::循环开始},
        {seq::超级按钮24[2], catalogue::循环开始},
        {seq::超级按钮27[4], seq::超级按钮27[12]},  // twice in one sequence
        {seq::超级按钮27[8], seq::超级按钮49[7]},   // "{/pc}\r\n"
        {seq::超级按钮29[7], seq::超级按钮51[5]},   // "{/if}\r\n"
        {seq::超级按钮10[4], seq::超级按钮24[6]},   // "{/pc}"
        {seq::超级按钮66[1], seq::超级按钮66[4]},
        {seq::超级按钮53[0], seq::超级按钮60[0]},   // "{$title}"
        {seq::超级按钮43[0], seq::超级按钮64[1]},   // the counter script
        {seq::超级按钮52[0], seq::超级按钮51[7]},   // "{$inputtime}"
    };
    for (const auto& s : same)
        EXPECT_EQ(static_cast<const void*>(s.a), static_cast<const void*>(s.b)) << s.a;
}
