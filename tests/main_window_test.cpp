// The main window as built from its template: frame, menu bar, accelerators, status bar, lower area.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <functional>
#include <vector>

#include "platform/builder.h"
#include "support/main_window_fixture.h"

namespace {

std::vector<QAction*> SubItems(QMainWindow* window)
{
    std::vector<QAction*> items;
    for (QAction* top : window->menuBar()->actions())
        for (QAction* item : top->menu()->actions())
            items.push_back(item);
    return items;
}

}  // namespace

TEST_F(MainWindowTest, FrameHasItsCaptionIconAndNoMaximiseBox)
{
    QMainWindow* window = mainWindow();
    EXPECT_EQ(window->windowTitle().toStdString(),
              "Tagforge V1.5 Final Power by www.corvane.example - 用心打造每一套模板");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(24, 24)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    // Inside the template's outer size of 757 x 507: a 3 px frame, a 25 px caption, a 19 px menu bar.
    EXPECT_EQ(window->size(), QSize(751, 476));
    EXPECT_EQ(window->menuBar()->height(), 19);
    EXPECT_EQ(window->centralWidget()->width(), 751);
    EXPECT_EQ(window->centralWidget()->height() + window->statusBar()->height(), 457);
}

TEST(StartPosition, CentredWhereTheWindowFitsAndNeverWithItsCornerOffTheScreen)
{
    const struct {
        QRect screen, available;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {261, 258}},   // (1280 - 757) / 2, (1024 - 507) / 2
        {{0, 0, 1280, 1024}, {0, 30, 1280, 994}, {261, 258}},   // a panel changes nothing while it fits
        {{0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0}},           // centred it would start at (-58, -13)
        {{0, 0, 640, 480}, {0, 24, 640, 456}, {0, 24}},         // below a top panel
        {{0, 0, 800, 480}, {0, 0, 800, 480}, {21, 0}},          // wide enough, too low
        {{1280, 0, 640, 480}, {1280, 0, 640, 480}, {1280, 0}},  // a second screen to the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width());
        EXPECT_EQ(platform::StartPosition(c.screen, c.available, QSize(757, 507)), c.expected);
    }
}

TEST_F(MainWindowTest, MenuBarShowsCaptionsTabAndShortcutNames)
{
    QStringList tops;
    for (QAction* top : mainWindow()->menuBar()->actions())
        tops << top->text();
    EXPECT_EQ(tops, QStringList({"  文件  ", "PHPCMS资源", "技术交流社区", "帮助"}));
    QStringList items;
    for (QAction* item : SubItems(mainWindow()))
        items << item->text();
    EXPECT_EQ(items, QStringList({"刷新\tF5", "退出\tCtrl+Q", "PHPCMS教程资料\tCtrl+J", "PHPCMS模板下载\tCtrl+M",
                                  "PHPCMS官方论坛\tCtrl+L", "模板分享社区\tCtrl+E", "PHPCMS帮助手册\tCtrl+P",
                                  "PHPCMS官方网站\tCtrl+R", "版本升级\tCtrl+U", "关于本软件\tCtrl+A"}));
}

TEST_F(MainWindowTest, UnboundAndUnknownShortcutsChangeNothing)
{
    editor()->setFocus();
    editor()->setPlainText("abc");
    // Ctrl+L is an accelerator without a command; Ctrl+F, Ctrl+S and Ctrl+H are none at all.
    for (Qt::Key key : {Qt::Key_L, Qt::Key_F, Qt::Key_S, Qt::Key_H, Qt::Key_F5})
        QTest::keyClick(editor(), key, key == Qt::Key_F5 ? Qt::NoModifier : Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(editorText(), "abc");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
}

TEST_F(MainWindowTest, AcceleratorsComeBeforeTheEditorsOwnKeys)
{
    // Ctrl+Q quits even from the editor, where the editor itself has no use for it; Ctrl+A is not "select all".
    editor()->setFocus();
    editor()->setPlainText("abc");
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    QApplication::sendPostedEvents();
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 0);
}

TEST_F(MainWindowTest, AnOpenPopupMenuTakesTheKeysAndNoAcceleratorRuns)
{
    QMenu* file = mainWindow()->menuBar()->actions().front()->menu();
    file->popup(mainWindow()->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == file; }, 2000));
    QTest::keyClick(file, Qt::Key_Q, Qt::ControlModifier);  // 退出
    QTest::keyClick(file, Qt::Key_Down);
    QApplication::sendPostedEvents();
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
    EXPECT_NE(file->activeAction(), nullptr) << "the menu took the arrow key";

    // Closed, the menu leaves the keys to the accelerators again.
    QTest::keyClick(file, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 1) << "Esc closed the menu, not the window";
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::sendPostedEvents();
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 0);
}

TEST_F(MainWindowTest, EscClosesTheWindowFromAnEditBox)
{
    QWidget* edit = unit(mw::编辑框3);
    platform::testing::ShowPageOf(ids::kMainWindow, mw::编辑框3);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 0);
}

TEST_F(MainWindowTest, StatusBarHasThreeFixedPanesWithToolTipsAndNoGrip)
{
    QStatusBar* bar = mainWindow()->statusBar();
    EXPECT_FALSE(bar->isSizeGripEnabled());
    const QList<QLabel*> panes = bar->findChildren<QLabel*>();
    ASSERT_EQ(panes.size(), 3);
    const std::pair<int, const char*> expected[] = {
        {230, "生成代码"}, {300, "不断挑战极限，突破技术巅峰"}, {210, "Corvane：www.corvane.example"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panes[i]->width(), expected[i].first);
        EXPECT_EQ(panes[i]->text().toStdString(), expected[i].second);
        EXPECT_EQ(panes[i]->toolTip(), panes[i]->text());
    }
}

TEST_F(MainWindowTest, LowerAreaUnitsStandAtTheirRectanglesAndStayThereOnResize)
{
    const struct {
        ids::UnitId id;
        QRect rect;
        const char* caption;
    } units[] = {
        {mw::图片框6, {608, 334, 128, 64}, nullptr},     {mw::标签23, {427, 392, 40, 16}, "Ctrl+C"},
        {mw::标签22, {421, 376, 48, 16}, "复制请用"},     {mw::标签21, {424, 360, 48, 16}, "GET标签"},
        {mw::标签20, {421, 344, 48, 16}, "参数列表"},     {mw::高级选择夹1, {0, 0, 752, 240}, nullptr},
        {mw::按钮2, {416, 296, 56, 32}, "清空"},          {mw::按钮1, {416, 256, 56, 32}, "复制"},
        {mw::PhpCMS模板输出规则, {480, 240, 264, 181}, nullptr}, {mw::超级编辑框1, {0, 240, 408, 182}, nullptr},
        {mw::标签15, {8, 32, 248, 16}, "{pc:功能 参数名=\"参数值\" 参数名=\"参数值\"}"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& u : units) {
            QWidget* widget = unit(u.id);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->geometry(), u.rect) << widget->metaObject()->className();
            if (auto* label = qobject_cast<QLabel*>(widget); label && u.caption) {
                EXPECT_EQ(label->text().toStdString(), u.caption);
            }
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                EXPECT_EQ(button->text().toStdString(), u.caption);
                EXPECT_FALSE(button->autoDefault() || button->isDefault());
            }
        }
        mainWindow()->resize(1000, 700);
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, OutputEditorIsAWrappingPlainTextEditorInSongNinePoint)
{
    platform::EditorUnit* output = editor();
    EXPECT_EQ(output->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(output->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(output->isReadOnly());
    EXPECT_TRUE(output->tabChangesFocus());
    EXPECT_EQ(output->font().family().toStdString(), "宋体");
    EXPECT_EQ(output->font().pointSize(), 9);
    EXPECT_EQ(output->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_TRUE(editorText().empty());
    // The selection is drawn like plain text while the editor has no focus.
    EXPECT_EQ(output->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(255, 255, 255));
}

TEST_F(MainWindowTest, RepaintChangesNoContent)
{
    editor()->setPlainText("line\nnext");
    QTest::keyClick(mainWindow(), Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(editorText(), "line\r\nnext");
    EXPECT_EQ(platform::testing::LoadedWindowCount(), 1);
}

TEST_F(MainWindowTest, TabWalksTheTabStopsAndReachesTheOutputEditor)
{
    QWidget* start = unit(mw::按钮1);
    start->setFocus();
    QWidget* reached = nullptr;
    for (int i = 0; i < 200 && reached != editor(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget();
        ASSERT_NE(reached, nullptr);
        EXPECT_TRUE(reached->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(qobject_cast<QLabel*>(reached), nullptr) << "a label is no tab stop";
    }
    EXPECT_EQ(reached, editor());
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), editor());
}

TEST_F(MainWindowTest, AnUnbrokenMegabyteGoesInAndWrapsAnywhere)
{
    // Word-boundary wrapping of such a run would take minutes; the editor must stay responsive.
    const std::string run(1 << 20, 'x');
    QTest::keyClicks(editor(), "a b");
    editor()->insertAtCaret(run.c_str());
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(editorText(), "a b" + run);
    editor()->setContent("");
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(MainWindowTest, AnUnbrokenRunBuiltInSmallStepsSwitchesToWrappingAnywhere)
{
    // The paragraph a change lands in counts, not the change alone, whatever made it.
    constexpr int kRun = 4096;  // the longest run still wrapped at word boundaries is one shorter
    const auto insert = [](platform::EditorUnit* output, const QString& text) {
        QTextCursor caret = output->textCursor();
        caret.insertText(text);
        output->setTextCursor(caret);
    };
    const struct {
        const char* what;
        std::function<void(platform::EditorUnit*)> build;
        bool anywhere;
    } cases[] = {
        {"clicks of 当前栏目 at the caret",
         [](auto*) {
             for (int i = 0; i * 10 < kRun; ++i)
                 click(mw::超级按钮14);  // "{$catname}", ten characters without a blank
         },
         true},
        {"clicks of 当前栏目 after a blank, up to one short of the limit",
         [&](auto* output) {
             insert(output, QString(4000, QLatin1Char('a')) + " " + QString(4000, QLatin1Char('b')));
             QTextCursor afterBlank = output->textCursor();
             afterBlank.setPosition(4001);
             output->setTextCursor(afterBlank);
             for (int i = 0; i < 9; ++i)
                 click(mw::超级按钮14);
         },
         false},
        {"clicks of 当前栏目 after a blank, up to the limit",
         [&](auto* output) {
             insert(output, QString(4000, QLatin1Char('a')) + " " + QString(4000, QLatin1Char('b')));
             QTextCursor afterBlank = output->textCursor();
             afterBlank.setPosition(4001);
             output->setTextCursor(afterBlank);
             for (int i = 0; i < 10; ++i)
                 click(mw::超级按钮14);
         },
         true},
        {"typed keys",
         [&](auto* output) {
             insert(output, QString(kRun - 20, QLatin1Char('k')));
             QTest::keyClicks(output, QString(20, QLatin1Char('k')));
         },
         true},
        {"pastes of 1000 characters",
         [](auto* output) {
             QGuiApplication::clipboard()->setText(QString(1000, QLatin1Char('p')));
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(output, Qt::Key_V, Qt::ControlModifier);
         },
         true},
        {"runs of 4095 between blanks, line breaks and tabs",
         [&](auto* output) {
             const QString run(kRun - 1, QLatin1Char('r'));
             insert(output, run + " " + run + "\n" + run + "\t" + run);
         },
         false},
        {"a run grown at its start",
         [&](auto* output) {
             insert(output, QString(kRun - 1, QLatin1Char('g')));
             output->moveCursor(QTextCursor::Start);
             insert(output, QStringLiteral("g"));
         },
         true},
        {"a run grown in its middle, one paragraph among others",
         [&](auto* output) {
             insert(output, QStringLiteral("a b\n") + QString(kRun - 1, QLatin1Char('m')) + "\nc d");
             QTextCursor middle = output->textCursor();
             middle.setPosition(4 + 2000);
             middle.insertText(QStringLiteral("m"));
         },
         true},
        {"two runs joined by deleting the blank between them",
         [&](auto* output) {
             insert(output, QString(2100, QLatin1Char('j')) + " " + QString(2100, QLatin1Char('j')));
             QTextCursor blank = output->textCursor();
             blank.setPosition(2100);
             blank.deleteChar();
         },
         true},
        {"two paragraphs joined by deleting the line break",
         [&](auto* output) {
             insert(output, QString(2100, QLatin1Char('j')) + "\n" + QString(2100, QLatin1Char('j')));
             QTextCursor lineBreak = output->textCursor();
             lineBreak.setPosition(2100);
             lineBreak.deleteChar();
         },
         true},
        {"the document's own setPlainText",
         [](auto* output) { output->document()->setPlainText(QString(kRun, QLatin1Char('d'))); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor()->setContent("");
        ASSERT_EQ(editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        c.build(editor());
        EXPECT_EQ(editor()->wordWrapMode(),
                  c.anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    editor()->setContent("");
    EXPECT_EQ(editor()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere) << "cleared";
}

TEST_F(MainWindowTest, ADragPastItsFirstWordSelectsWholeWordsInTheOutputEditorOnly)
{
    // "alpha" 0-5, "beta" 6-10, "gamma" 11-16, "delta" 17-22: one line at the editor's width.
    const QString text = QStringLiteral("alpha beta gamma delta");
    struct Step {
        int pointer;
        int anchor;
        int position;
    };
    const struct {
        const char* what;
        ids::UnitId editor;
        int press;
        std::vector<Step> moves;
    } drags[] = {
        {"forward from alpha", mw::超级编辑框1, 2,
         {{4, 2, 4}, {5, 2, 5}, {6, 0, 10}, {8, 0, 10}, {13, 0, 16}, {20, 0, 22}, {8, 0, 10}, {3, 2, 3}, {1, 2, 1}}},
        {"backward from gamma", mw::超级编辑框1, 13,
         {{14, 13, 14}, {11, 13, 11}, {10, 16, 6}, {8, 16, 6}, {2, 16, 0}, {12, 13, 12}, {20, 11, 22}}},
        {"in a reference editor", mw::超级编辑框2, 2, {{4, 2, 4}, {8, 2, 8}, {13, 2, 13}, {3, 2, 3}}},
    };
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        platform::testing::ShowPageOf(ids::kMainWindow, drag.editor);
        auto* target = unitAs<platform::EditorUnit>(drag.editor);
        ASSERT_NE(target, nullptr);
        target->setPlainText(text);
        const auto at = [target](int position) {
            QTextCursor place(target->document());
            place.setPosition(position);
            return target->cursorRect(place).center();
        };
        QTest::mousePress(target->viewport(), Qt::LeftButton, Qt::NoModifier, at(drag.press));
        for (const Step& move : drag.moves) {
            QMouseEvent event(QEvent::MouseMove, at(move.pointer), target->viewport()->mapToGlobal(at(move.pointer)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target->viewport(), &event);
            EXPECT_EQ(target->textCursor().anchor(), move.anchor) << "pointer at " << move.pointer;
            EXPECT_EQ(target->textCursor().position(), move.position) << "pointer at " << move.pointer;
        }
        QTest::mouseRelease(target->viewport(), Qt::LeftButton, Qt::NoModifier, at(drag.moves.back().pointer));
    }
}

TEST_F(MainWindowTest, LineBreaksRoundTripThroughTheEditor)
{
    // Each CR LF becomes one line break and reads back as CR LF; a lone CR, like the rich-text
    // control's paragraph mark, is a line break too.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"a", "a"}, {"a\r\n", "a\r\n"}, {"\r\n\r\n", "\r\n\r\n"}, {"\r\nx", "\r\nx"},
        {"x\r\n中\r\n😀y", "x\r\n中\r\n😀y"}, {"a\rb", "a\r\nb"}, {"a\nb", "a\r\nb"},
    };
    for (const auto& [written, read] : cases) {
        editor()->setContent(written);
        EXPECT_EQ(editorText(), read) << written;
    }
    EXPECT_EQ(platform::FromCrLf("a\r\nb\rc\r\n"), QStringLiteral("a\nb\rc\n"));
}
