// Pasting into the editors on the X screen, where the clipboard and the primary selection can have no
// owner at all: right after login, or once the program that copied has quit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <memory>

#include "support/main_window_fixture.h"

namespace {

/** Nobody owns the X clipboard or the primary selection: every paste gets data without a format. */
bool EmptyClipboards()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->clear(QClipboard::Selection);
    return QTest::qWaitFor([clipboard] {
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            if (const QMimeData* data = clipboard->mimeData(mode); data && !data->formats().isEmpty())
                return false;
        return true;
    });
}

/** A drag of `data` over the editor's page and a drop there; whether the editor took the drag. */
bool DragAndDrop(QPlainTextEdit* editor, const QMimeData* data, const QPoint& at)
{
    QWidget* page = editor->viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drop);
    return enter.isAccepted() || move.isAccepted() || drop.isAccepted();
}

/** Runs `body` for every path in the output editor and in a reference editor, with a trace of both. */
template <typename Paths, typename Body>
void InBothEditors(const Paths& paths, Body body)
{
    for (const ids::UnitId id : {mw::超级编辑框1, mw::超级编辑框2}) {
        platform::testing::ShowPageOf(ids::kMainWindow, id);
        auto* editor = dynamic_cast<platform::EditorUnit*>(platform::testing::UnitWidget(ids::kMainWindow, id));
        ASSERT_NE(editor, nullptr);
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(path.path) + (id == mw::超级编辑框1 ? ", output editor" : ", reference editor"));
            body(id, editor, path);
        }
    }
}

}  // namespace

TEST_F(MainWindowTest, PasteFromAnEmptyClipboardChangesNothingOnAnyPath)
{
    // Each way of pasting, as the user reaches it: keys, the middle button, the context menu, a drop.
    const struct {
        const char* path;
        std::function<void(platform::EditorUnit*, const QPoint& elsewhere)> paste;
    } paths[] = {
        {"Ctrl+V", [](auto* editor, auto&) { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [](auto* editor, auto&) { QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+Shift+Insert (the primary selection)",
         [](auto* editor, auto&) { QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"middle click (the primary selection)",
         [](auto* editor, const QPoint& elsewhere) {
             QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier, elsewhere);
         }},
        {"context menu",
         [](auto* editor, auto&) {
             const std::unique_ptr<QMenu> menu(editor->createStandardContextMenu());
             QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
             ASSERT_NE(paste, nullptr);
             EXPECT_FALSE(paste->isEnabled()) << "nothing to paste";
             paste->trigger();
             editor->paste();  // what the entry runs when it is chosen
         }},
        {"drop of the clipboard's data",
         [](auto* editor, const QPoint& elsewhere) {
             EXPECT_FALSE(DragAndDrop(editor, QGuiApplication::clipboard()->mimeData(), elsewhere));
         }},
        {"drop of data without a format",
         [](auto* editor, const QPoint& elsewhere) {
             const QMimeData nothing;
             EXPECT_FALSE(DragAndDrop(editor, &nothing, elsewhere));
         }},
        {"drop of an empty text",
         [](auto* editor, const QPoint& elsewhere) {
             QMimeData empty;
             empty.setText(QString());
             EXPECT_FALSE(DragAndDrop(editor, &empty, elsewhere));
         }},
    };
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection()) << "not on the X screen";
    InBothEditors(paths, [](ids::UnitId, platform::EditorUnit* editor, const auto& path) {
        editor->setPlainText(QStringLiteral("alpha beta gamma\nsecond line"));
        editor->setFocus();
        QTextCursor selection = editor->textCursor();
        selection.setPosition(6);
        selection.setPosition(10, QTextCursor::KeepAnchor);  // "beta"
        editor->setTextCursor(selection);
        QTextCursor far(editor->document());
        far.setPosition(22);
        const QPoint elsewhere = editor->cursorRect(far).center();
        const int undoSteps = editor->document()->availableUndoSteps();
        // Selecting made the editor the owner of the primary selection; that ends here.
        ASSERT_TRUE(EmptyClipboards());

        path.paste(editor, elsewhere);
        QApplication::processEvents();

        EXPECT_EQ(editor->toPlainText().toStdString(), "alpha beta gamma\nsecond line");
        EXPECT_EQ(editor->textCursor().anchor(), 6);
        EXPECT_EQ(editor->textCursor().position(), 10);
        EXPECT_EQ(editor->document()->availableUndoSteps(), undoSteps);
    });
}

TEST_F(MainWindowTest, NulCharactersNeverEnterTheEditorsSoCopyingGivesAllThatIsShown)
{
    // Texts are NUL-ended: a NUL that got in would cut 复制 short there, while the editor shows it all.
    using namespace std::literals;
    constexpr std::u16string_view kWithNuls = u"\0{pc:\0get}\n中\0\0文 x\0"sv;
    const QString brought = QString::fromUtf16(kWithNuls.data(), qsizetype(kWithNuls.size()));
    const QString onlyNuls = QString::fromUtf16(u"\0\0", 2);
    const struct {
        const char* path;
        std::function<void(platform::EditorUnit*, const QString&, const QPoint& end)> bring;
    } paths[] = {
        {"Ctrl+V",
         [](auto* editor, const QString& text, auto&) {
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
         }},
        {"middle click",
         [](auto* editor, const QString& text, auto& end) {
             QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
             QTest::mouseClick(editor->viewport(), Qt::MiddleButton, Qt::NoModifier, end);
         }},
        {"drop",
         [](auto* editor, const QString& text, auto& end) {
             QMimeData data;
             data.setText(text);
             DragAndDrop(editor, &data, end);
         }},
        {"typed",
         [](auto* editor, const QString& text, auto&) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
             QApplication::sendEvent(editor, &press);
         }},
        {"input method",
         [](auto* editor, const QString& text, auto&) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QApplication::sendEvent(editor, &commit);
         }},
    };
    InBothEditors(paths, [&](ids::UnitId id, platform::EditorUnit* editor, const auto& path) {
        editor->setPlainText(QStringLiteral(">"));
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);

        path.bring(editor, brought, editor->cursorRect().center());
        EXPECT_EQ(editor->toPlainText().toStdString(), ">{pc:get}\n中文 x");
        EXPECT_EQ(editor->content().view(), ">{pc:get}\r\n中文 x");
        if (id == mw::超级编辑框1) {
            click(mw::按钮1);  // 复制
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), ">{pc:get}\n中文 x");
        }

        // Nothing but NULs: nothing to insert, and the caret stays where it is.
        const QPoint end = editor->cursorRect().center();
        editor->moveCursor(QTextCursor::Start);
        path.bring(editor, onlyNuls, end);
        EXPECT_EQ(editor->toPlainText().toStdString(), ">{pc:get}\n中文 x");
        EXPECT_EQ(editor->textCursor().position(), 0);
    });
}
