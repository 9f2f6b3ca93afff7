// The palette pages: tabs, their titles and tool-tips, the units of pages 0 to 4, the flat buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "support/main_window_fixture.h"
#include "ui/pages/page0_4.h"

namespace {

platform::TabControlUnit* Tabs()
{
    return dynamic_cast<platform::TabControlUnit*>(platform::testing::UnitWidget(ids::kMainWindow, mw::高级选择夹1));
}

QColor TitleColour(int tab)
{
    return Tabs()->tabRow()->tabTextColor(tab);
}

const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255);

}  // namespace

TEST_F(MainWindowTest, NineTabsInOneRowWithTitlesAndRichToolTips)
{
    platform::TabControlUnit* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    platform::TabRow* row = tabs->tabRow();
    const struct {
        const char* title;
        const char* toolTipText;
        bool red;
    } expected[] = {
        {"全局标签", "全局标签", false}, {"列表标签", "列表标签", false}, {"内容标签", "内容标签", false},
        {"采集参数", "采集参数", false}, {"功能标签", "功能标签", false}, {"参数列表", "参数列表", false},
        {"GET标签示例", "GET标签", false}, {"小工具", "小工具", false},   {"视频教程", "视频教程", true},
    };
    ASSERT_EQ(row->count(), 9);
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 752, 240));
    EXPECT_EQ(row->height(), 20);
    EXPECT_EQ(row->font().family().toStdString(), "宋体");
    EXPECT_EQ(row->font().pixelSize(), 12);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row->tabText(i).toStdString(), expected[i].title);
        // One row: every tab at the top, 20 high, all of them inside the control's width.
        EXPECT_EQ(row->tabRect(i).top(), 0);
        EXPECT_EQ(row->tabRect(i).height(), 20);
        EXPECT_LE(row->tabRect(i).right(), tabs->width());

        const QString tip = row->tabToolTip(i);
        EXPECT_FALSE(tip.contains("<color")) << tip.toStdString();
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText().toStdString(), expected[i].toolTipText);
        for (QTextBlock::iterator it = shown.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            EXPECT_GE(format.fontWeight(), QFont::Bold) << it.fragment().text().toStdString();
            const QColor colour = format.foreground().color();
            EXPECT_EQ(colour == kRed, expected[i].red) << colour.name().toStdString();
        }
    }
}

TEST_F(MainWindowTest, TitleColoursFollowTheCurrentPageAndThePointer)
{
    platform::TabRow* row = Tabs()->tabRow();
    EXPECT_EQ(row->currentIndex(), 0);
    EXPECT_EQ(TitleColour(0), kBlue);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(TitleColour(i), kBlack) << i;

    QTest::mouseMove(row, row->tabRect(3).center());
    EXPECT_EQ(TitleColour(3), kRed);
    EXPECT_EQ(TitleColour(0), kBlue);
    // Under the pointer the current tab is red too; the one left behind is black again.
    QTest::mouseMove(row, row->tabRect(0).center());
    EXPECT_EQ(TitleColour(0), kRed);
    EXPECT_EQ(TitleColour(3), kBlack);
    // The bare row beyond the last tab is over no tab.
    QTest::mouseMove(row, QPoint(row->tabRect(8).right() + 5, 10));
    EXPECT_EQ(TitleColour(0), kBlue);

    QTest::mouseMove(row, row->tabRect(5).center());
    EXPECT_EQ(TitleColour(5), kRed);
    QTest::mouseMove(editor(), editor()->rect().center());
    EXPECT_EQ(TitleColour(5), kBlack);
    EXPECT_EQ(TitleColour(0), kBlue);
}

TEST_F(MainWindowTest, SwitchingPagesShowsOnlyTheNewPageAndKeepsTypedText)
{
    platform::TabRow* row = Tabs()->tabRow();
    QWidget* box = unit(mw::编辑框3);
    editor()->setPlainText("kept");

    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(1).center());
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(unit(mw::超级按钮1)->isVisible());
    box->setFocus();
    QTest::keyClicks(box, "5");

    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(2).center());
    EXPECT_EQ(row->currentIndex(), 2);
    QTest::mouseMove(editor(), editor()->rect().center());
    EXPECT_EQ(TitleColour(2), kBlue);
    EXPECT_EQ(TitleColour(0), kBlack);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(unit(mw::超级按钮53)->isVisible());
    EXPECT_TRUE(unit(mw::超级按钮69)->isVisible());

    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->tabRect(1).center());
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(unit(mw::超级按钮53)->isVisible());
    EXPECT_EQ(unitAs<platform::EditBoxUnit>(mw::编辑框3)->text(), "5");
    // Nothing outside the tab control changes.
    EXPECT_EQ(editorText(), "kept");
    EXPECT_TRUE(unit(mw::按钮1)->isVisible());
}

TEST_F(MainWindowTest, UnitsOfThePalettePagesStandAtTheirRectangles)
{
    constexpr ids::UnitId kPage = 0;  // the page itself is the parent
    const struct {
        ids::UnitId id;
        int page;
        ids::UnitId parent;
        QRect rect;
        const char* caption;
    } units[] = {
        {mw::分组框1, 0, kPage, {3, 24, 741, 112}, nullptr},
        {mw::标签1, 0, mw::分组框1, {16, 0, 48, 16}, "全局调用"},
        {mw::超级按钮4, 0, mw::分组框1, {141, 64, 101, 24}, "描述description"},
        {mw::分组框2, 0, kPage, {3, 136, 741, 104}, nullptr},
        {mw::超级按钮28, 0, mw::分组框2, {261, 33, 72, 24}, "焦点图"},
        {mw::超级按钮22, 0, mw::分组框2, {608, 64, 72, 24}, "[问题求助]"},
        {mw::分组框3, 1, kPage, {3, 24, 741, 112}, nullptr},
        {mw::标签8, 1, mw::分组框3, {97, 48, 112, 24}, "文章列表：每页限定"},
        {mw::编辑框3, 1, mw::分组框3, {210, 48, 32, 24}, ""},
        {mw::按钮3, 1, mw::分组框3, {405, 48, 64, 24}, "生成代码"},
        {mw::分组框4, 1, kPage, {3, 136, 741, 104}, nullptr},
        {mw::编辑框6, 1, mw::分组框4, {302, 40, 32, 24}, ""},
        {mw::超级按钮34, 1, mw::分组框4, {624, 40, 72, 24}, "更新时间"},
        {mw::超级按钮53, 2, mw::分组框5, {24, 32, 72, 24}, "文章标题"},
        {mw::超级按钮46, 2, mw::分组框5, {100, 64, 101, 24}, "文章来源"},
        {mw::分组框6, 2, kPage, {3, 135, 741, 104}, nullptr},
        {mw::超级按钮69, 2, mw::分组框6, {624, 64, 72, 24}, "推荐下载"},
        {mw::分组框12, 3, kPage, {3, 24, 741, 80}, nullptr},
        {mw::超级按钮79, 3, mw::分组框12, {34, 32, 53, 24}, "网址通配"},
        {mw::编辑框1, 3, kPage, {280, 56, 80, 24}, ""},
        {mw::按钮6, 3, mw::分组框12, {648, 30, 64, 24}, "生成代码"},
        {mw::分组框13, 3, kPage, {3, 104, 741, 135}, nullptr},
        {mw::标签30, 3, mw::分组框13, {35, 44, 640, 24},
         "2.匹配规则请设置开始和结束符，具体内容使用“[内容]”做为通配符 ；"},
        {mw::分组框7, 4, kPage, {3, 24, 741, 208}, nullptr},
        {mw::标签7, 4, mw::分组框7, {16, 0, 48, 16}, "功能标签"},
        {mw::超级按钮24, 4, mw::分组框7, {200, 88, 72, 24}, "循环递增"},
    };
    platform::TabControlUnit* tabs = Tabs();
    for (const auto& u : units) {
        QWidget* widget = unit(u.id);
        ASSERT_NE(widget, nullptr) << std::hex << u.id;
        SCOPED_TRACE(u.id);
        EXPECT_EQ(widget->geometry(), u.rect);
        EXPECT_EQ(widget->parentWidget(), u.parent == kPage ? tabs->page(u.page) : unit(u.parent));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text().toStdString(), u.caption);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text().toStdString(), u.caption);
        } else if (auto* edit = dynamic_cast<platform::EditBoxUnit*>(widget)) {
            EXPECT_TRUE(edit->text().isEmpty());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_TRUE(group->title().isEmpty()) << "titled by its label, not a caption of its own";
        }
        // Visible exactly while its page is the current one.
        tabs->setCurrentPage(u.page);
        EXPECT_TRUE(widget->isVisible());
        tabs->setCurrentPage(u.page == 0 ? 1 : 0);
        EXPECT_FALSE(widget->isVisible());
    }
}

TEST_F(MainWindowTest, CollectionNameBoxBelongsToThePageAndIsDrawnAboveItsGroupBox)
{
    QWidget* box = unit(mw::编辑框1);
    QWidget* group = unit(mw::分组框12);
    platform::TabPage* page = Tabs()->page(3);
    ASSERT_EQ(box->parentWidget(), page);
    Tabs()->setCurrentPage(3);
    const QObjectList order = page->children();
    EXPECT_GT(order.indexOf(box), order.indexOf(group));
    QWidget* top = page->childAt(QPoint(290, 66));  // inside both rectangles
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == box || box->isAncestorOf(top));
}

TEST_F(MainWindowTest, HoverColourLightensTheFaceEquallyUpTo255)
{
    const struct {
        QColor face, hovered;
    } cases[] = {
        {{236, 233, 216}, {255, 252, 235}}, {{0, 0, 0}, {32, 32, 32}},       {{250, 10, 10}, {255, 15, 15}},
        {{255, 255, 255}, {255, 255, 255}}, {{223, 100, 0}, {255, 132, 32}}, {{10, 224, 5}, {41, 255, 36}},
        {{212, 208, 200}, {244, 240, 232}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::FlatButton::HoverColour(c.face), c.hovered) << c.face.name().toStdString();
}

TEST_F(MainWindowTest, HoveredFlatButtonPaintsTheLightenedSystemFace)
{
    auto* button = unitAs<platform::FlatButton>(mw::超级按钮1);
    ASSERT_NE(button, nullptr);
    QPalette colours = button->palette();
    colours.setColor(QPalette::Button, QColor(236, 233, 216));
    button->setPalette(colours);
    const QPoint inside(3, 3);  // within the border, clear of the centred caption

    EXPECT_EQ(button->grab().toImage().pixelColor(inside), QColor(236, 233, 216));
    QEnterEvent enter{QPointF(inside), QPointF(inside), QPointF(button->mapToGlobal(inside))};
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->hovered());
    EXPECT_EQ(button->grab().toImage().pixelColor(inside), QColor(255, 252, 235));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(button->grab().toImage().pixelColor(inside), QColor(236, 233, 216));
}

TEST_F(MainWindowTest, FlatButtonsTakeFocusAndTheKeyboardButAreNoDefaultButtons)
{
    click(mw::超级按钮14);
    ASSERT_EQ(editorText(), "{$catname}");
    editor()->clear();
    // Enter in an edit box of the same group clicks nothing.
    QWidget* box = unit(mw::编辑框3);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(editorText(), "");

    auto* button = unitAs<platform::FlatButton>(mw::超级按钮14);
    EXPECT_EQ(button->focusPolicy() & Qt::StrongFocus, Qt::StrongFocus);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(editorText(), "{$catname}");
}

TEST_F(MainWindowTest, BugReportButtonInsertsNothing)
{
    // Stand in for the browser, so no real one starts.
    QTextBrowser browser;
    QDesktopServices::setUrlHandler("http", &browser, "setSource");
    click(mw::超级按钮20);
    QDesktopServices::unsetUrlHandler("http");
    EXPECT_FALSE(browser.source().isEmpty()) << "the address goes to the shell instead";
    EXPECT_EQ(editorText(), "");
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
}

TEST_F(MainWindowTest, HelpButtonOpensTheContactWindowAndInsertsNothing)
{
    static bool contactWindowSeen;
    contactWindowSeen = false;
    QTimer::singleShot(100, [] {
        QWidget* contact = platform::testing::WindowWidget(ids::kContactWindow);
        contactWindowSeen = contact != nullptr;
        if (contact)
            contact->close();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();  // keep the test from hanging; the check below fails
    });
    click(mw::超级按钮22);
    EXPECT_TRUE(contactWindowSeen);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::testing::WindowWidget(ids::kContactWindow), nullptr);
    EXPECT_EQ(editorText(), "");
}

TEST_F(MainWindowTest, EveryOtherButtonOfThePalettePagesInsertsText)
{
    const ids::UnitId skipped[] = {mw::超级按钮20, mw::超级按钮22, mw::按钮3, mw::按钮4, mw::按钮5, mw::按钮6};
    int clicked = 0;
    for (const platform::UnitTemplate& button : ui::pages::kPage0To4Units) {
        if (!button.handler || std::find(std::begin(skipped), std::end(skipped), button.id) != std::end(skipped))
            continue;
        editor()->clear();
        click(button.id);
        EXPECT_FALSE(editorText().empty()) << button.name;
        ++clicked;
    }
    EXPECT_EQ(clicked, 61);  // every snippet button of the five pages
}
