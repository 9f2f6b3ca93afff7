// The generators: paged-list blocks and filter rules from typed values; copying and clearing the output.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gmock/gmock.h>

#include "platform/testing.h"
#include "support/main_window_fixture.h"

namespace {

constexpr char kOpeningHead[] = "{pc:content action=\"lists\" catid=\"$catid\" num=\"";
constexpr char kOpeningTail[] = "\" order=\"id DESC\" page=\"$page\"}\r\n";

/** The seven texts of a paged-list block, with the typed values in their places. */
std::string PagedList(const std::string& perPage, const std::string& groupSize)
{
    return kOpeningHead + perPage + kOpeningTail +
           "{loop $data $r}\r\n"
           "<a href=\"{$r[url]}\" target=\"_blank\"{title_style($r[style])}>{$r[title]}</a> "
           "<span>{date('Y-m-d H:i:s',$r[inputtime])}</span>\r\n"
           "{if $n%" + groupSize + " ==0}<li class=\"bk20 hr\"></li>{/if}\r\n"
           "{/loop}\r\n"
           "{$pages}\r\n"
           "{/pc}";
}

std::string SingleRule(const std::string& tag)
{
    return "<" + tag + "([^>]*)>[|]";
}

std::string PairedRule(const std::string& tag)
{
    return "<" + tag + "([^>]*)>(.*)</" + tag + ">[|]";
}

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

/** A pasted megabyte: runs of digits and blanks, so that the output editor can wrap it at blanks. */
std::string Megabyte()
{
    std::string value;
    while (value.size() < (1u << 20))
        value += "7777777 ";
    return value;
}

const std::string kMegabyte = Megabyte();

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

TEST_F(MainWindowTest, PagedListBlockCarriesTheTypedValuesExactlyAsTyped)
{
    const struct {
        std::string perPage, groupSize;
    } cases[] = {
        {"", ""},          {"20", "5"},           {"20", ""},         {"", "5"},
        {" 20 ", "5 "},    {"\"", "{$x}"},        {"二十", "五"},     {"😀", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage.substr(0, 20) + " / " + c.groupSize);
        editor()->clear();
        type(mw::编辑框3, Q(c.perPage));
        type(mw::编辑框4, Q(c.groupSize));
        click(mw::按钮3);
        const std::string expected = PagedList(c.perPage, c.groupSize);
        EXPECT_EQ(editorText().size(), expected.size());
        EXPECT_TRUE(editorText() == expected) << editorText().substr(0, 200);
        EXPECT_TRUE(editor()->textCursor().atEnd());
        // The boxes keep what was typed.
        EXPECT_EQ(unitAs<platform::EditBoxUnit>(mw::编辑框3)->text().size(), Q(c.perPage).size());
        EXPECT_EQ(unitAs<platform::EditBoxUnit>(mw::编辑框4)->text(), Q(c.groupSize));
    }
}

TEST_F(MainWindowTest, EditBoxesHaveNoLengthLimitSoAPastedMegabyteReachesBlockAndRule)
{
    // The edit boxes have no length limit of their own.
    QGuiApplication::clipboard()->setText(Q(kMegabyte));
    for (ids::UnitId box : {mw::编辑框5, mw::编辑框2}) {
        platform::testing::ShowPageOf(ids::kMainWindow, box);
        unitAs<platform::EditBoxUnit>(box)->paste();
        EXPECT_EQ(unitAs<platform::EditBoxUnit>(box)->text().size(), qsizetype(kMegabyte.size()));
    }
    click(mw::按钮4);
    EXPECT_TRUE(editorText() == PagedList(kMegabyte, "")) << "the block holds " << editorText().size() << " bytes";
    editor()->clear();
    click(mw::按钮6);
    EXPECT_TRUE(editorText() == SingleRule(kMegabyte)) << "the rule holds " << editorText().size() << " bytes";
}

TEST_F(MainWindowTest, ArticleAndSoftwareGeneratorsReadOnlyTheirOwnBoxes)
{
    type(mw::编辑框3, "10");
    type(mw::编辑框4, "2");
    type(mw::编辑框5, "30");
    type(mw::编辑框6, "6");
    click(mw::按钮4);
    EXPECT_EQ(editorText(), PagedList("30", "6"));
    editor()->clear();
    click(mw::按钮3);
    EXPECT_EQ(editorText(), PagedList("10", "2"));

    // Equal values, identical blocks.
    type(mw::编辑框5, "10");
    type(mw::编辑框6, "2");
    editor()->clear();
    click(mw::按钮4);
    EXPECT_EQ(editorText(), PagedList("10", "2"));
}

TEST_F(MainWindowTest, SecondBlockContinuesTheLineOfTheFirstAndUsesTheChangedValue)
{
    type(mw::编辑框3, "20");
    type(mw::编辑框4, "5");
    click(mw::按钮3);
    type(mw::编辑框3, "30");
    click(mw::按钮3);
    EXPECT_EQ(editorText(), PagedList("20", "5") + PagedList("30", "5"));
    EXPECT_THAT(editorText(), ::testing::HasSubstr("{/pc}{pc:content"));
}

TEST_F(MainWindowTest, PagedListReplacesTheSelection)
{
    editor()->setPlainText("keep SELECTED keep");
    placeCaret(5, 13);
    click(mw::按钮3);
    EXPECT_EQ(editorText(), "keep " + PagedList("", "") + " keep");
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    EXPECT_EQ(editor()->textCursor().position(), editor()->document()->characterCount() - 1 - 5);
}

TEST_F(MainWindowTest, FilterRulesCarryTheTagNameUnchanged)
{
    const std::string names[] = {"br", "p", "", " p ", "<a>", "a|b.c", "表格", "😀"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 20));
        type(mw::编辑框1, Q(name));
        type(mw::编辑框2, Q(name));
        editor()->clear();
        click(mw::按钮6);
        EXPECT_TRUE(editorText() == SingleRule(name)) << editorText().substr(0, 200);
        editor()->clear();
        click(mw::按钮5);
        EXPECT_TRUE(editorText() == PairedRule(name)) << editorText().substr(0, 200);
        EXPECT_EQ(unitAs<platform::EditBoxUnit>(mw::编辑框1)->text().size(), Q(name).size());
        EXPECT_EQ(unitAs<platform::EditBoxUnit>(mw::编辑框2)->text().size(), Q(name).size());
    }
}

TEST_F(MainWindowTest, TwoClicksGiveTheRuleTwiceOnOneLineAndASelectionIsReplaced)
{
    type(mw::编辑框2, "br");
    click(mw::按钮6);
    click(mw::按钮6);
    EXPECT_EQ(editorText(), SingleRule("br") + SingleRule("br"));
    EXPECT_EQ(editor()->document()->blockCount(), 1);

    editor()->setPlainText("xSELy");
    placeCaret(1, 4);
    type(mw::编辑框1, "p");
    click(mw::按钮5);
    EXPECT_EQ(editorText(), "x" + PairedRule("p") + "y");
    EXPECT_EQ(editor()->textCursor().position(), 1 + int(PairedRule("p").size()));
    EXPECT_FALSE(editor()->textCursor().hasSelection());
    // The wildcards ignore the boxes.
    editor()->clear();
    click(mw::超级按钮79);
    click(mw::超级按钮78);
    EXPECT_EQ(editorText(), "(*)[内容]");
}

TEST_F(MainWindowTest, CopyPutsTheWholeContentOnTheClipboardAsUtf8WithLineFeeds)
{
    const struct {
        std::string content;  // as the editor holds it, CR LF
        int selectionStart, selectionEnd;
    } cases[] = {
        {"one line", 0, 3},
        {"{pc:content}\r\n{loop $data $r}\r\n\r\n{/pc}", 14, 20},
        {"模板\r\n全局标签 ｛｝", 1, 1},
        {kMegabyte.substr(0, 300000) + "\r\n\r\n" + kMegabyte.substr(0, 300000), 5, 300004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 20));
        editor()->setPlainText(Q(c.content).replace("\r\n", "\n"));
        placeCaret(c.selectionStart, c.selectionEnd);
        click(mw::按钮1);
        const QByteArray expected = Q(c.content).replace("\r\n", "\n").toUtf8();
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->data("text/plain") == expected);
        // Content, selection and caret as they were.
        EXPECT_EQ(editorText(), c.content);
        EXPECT_EQ(editor()->textCursor().anchor(), c.selectionStart);
        EXPECT_EQ(editor()->textCursor().position(), c.selectionEnd);
    }
}

TEST_F(MainWindowTest, CopyOfAnEmptyEditorEmptiesTheClipboard)
{
    QGuiApplication::clipboard()->setText("held before");
    click(mw::按钮1);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(ClipboardText(), "");
}

TEST_F(MainWindowTest, ClearEmptiesTheEditorAndLeavesTheClipboard)
{
    QGuiApplication::clipboard()->setText("held before");
    click(mw::按钮2);  // an empty editor: nothing to change
    EXPECT_EQ(editorText(), "");

    editor()->setPlainText("first\nsecond");
    placeCaret(2, 8);
    click(mw::按钮2);
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(ClipboardText(), "held before");

    // Copy, then clear: the copy stays, and the next snippet starts at the beginning.
    editor()->setPlainText("中文\n模板");
    placeCaret(4);
    click(mw::按钮1);
    click(mw::按钮2);
    EXPECT_EQ(ClipboardText(), "中文\n模板");
    click(mw::超级按钮3);
    EXPECT_EQ(editorText(), "{siteurl($siteid)}");
}

using GeneratorsDeathTest = MainWindowTest;

TEST_F(GeneratorsDeathTest, OpeningLineThatCannotBeAllocatedEndsTheRun)
{
    // The join asks for both constants, the typed "20" and the closing NUL.
    const std::size_t size = std::strlen(kOpeningHead) + 2 + std::strlen(kOpeningTail) + 1;
    EXPECT_EXIT(
        {
            type(mw::编辑框3, "20");
            platform::testing::FailNextAllocationOf(size);
            click(mw::按钮3);
        },
        ::testing::ExitedWithCode(255), ::testing::HasSubstr("分配 " + std::to_string(size) + " 字节内存失败!"));
}

