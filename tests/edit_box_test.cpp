// The one-line edit boxes: what enters them (pastes, drops, input methods, property writes), keyboard
// editing, a value of megabytes, their look and their accessible interface.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSet>
#include <vector>

#include "support/main_window_fixture.h"

namespace {

/** The rule 按钮6 builds from 编辑框2. */
std::string SingleRule(const std::string& tag)
{
    return "<" + tag + "([^>]*)>[|]";
}

QWidget* Box(ids::UnitId id)
{
    platform::testing::ShowPageOf(ids::kMainWindow, id);
    return platform::testing::UnitWidget(ids::kMainWindow, id);
}

/** The box's text as the generators read it. */
std::string Content(ids::UnitId id)
{
    return std::string(platform::ReadUnitProperty(ids::kMainWindow, id, platform::编辑框属性::内容).view());
}

void Write(ids::UnitId id, const char* value)
{
    platform::WriteUnitProperty(ids::kMainWindow, id, platform::编辑框属性::内容, value);
}

void PasteWithKeys(QWidget* box, const QString& clip)
{
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void Drop(QWidget* box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF at = box->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &drop);
}

void Commit(QWidget* box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

/** A text for a trace, its line breaks and NULs spelled out. */
std::string Spelled(const QString& text)
{
    QString spelled = text;
    spelled.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    spelled.replace(QChar(0), QStringLiteral("\\0"));
    return spelled.toStdString();
}

QString WithNul(const char* before, const char* after)
{
    return QString::fromUtf8(before) + QChar(0) + QString::fromUtf8(after);
}

/** One step of a keyboard edit: a key with its modifiers, or text typed as key presses. */
struct Step {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* typed = nullptr;
};

Step K(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {key, modifiers, nullptr};
}

Step T(const char* typed)
{
    return {Qt::Key_unknown, Qt::NoModifier, typed};
}

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier,
                                kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

}  // namespace

TEST_F(MainWindowTest, APasteKeepsItsFirstLineAndTheRuleIsBuiltFromIt)
{
    const struct {
        const char* clip;
        const char* content;
    } cases[] = {
        {"br", "br"},
        {"a\r\nb\r\nc", "a"},
        {"a\nb\nc", "a"},
        {"a\rb\rc", "a"},
        {"td\r\n", "td"},
        {"\nbr", ""},
        {"\r\nbr", ""},
        {"表格 😀\nrest", "表格 😀"},
    };
    QWidget* box = Box(mw::编辑框2);
    box->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(Spelled(QString::fromUtf8(c.clip)));
        Write(mw::编辑框2, "");
        PasteWithKeys(box, QString::fromUtf8(c.clip));
        EXPECT_EQ(Content(mw::编辑框2), c.content);
        editor()->clear();
        click(mw::按钮6);
        EXPECT_EQ(editorText(), SingleRule(c.content));
    }
}

TEST_F(MainWindowTest, APastedNulNeverEntersABoxSoTheRuleIsWhole)
{
    QWidget* box = Box(mw::编辑框2);
    box->setFocus();
    Write(mw::编辑框2, "");
    PasteWithKeys(box, WithNul("be", "ta"));
    EXPECT_EQ(Content(mw::编辑框2), "beta");
    click(mw::按钮6);
    EXPECT_EQ(editorText(), SingleRule("beta"));
}

TEST_F(MainWindowTest, DropsInputMethodCommitsAndPropertyWritesKeepOneLineWithoutNul)
{
    enum class Way { Drop, Commit, Property };
    const struct {
        Way way;
        QString text;
        const char* content;
    } cases[] = {
        {Way::Drop, "a\r\nb", "a"},         {Way::Drop, WithNul("x", "y\nz"), "xy"},
        {Way::Drop, "\rq", ""},             {Way::Commit, "中\n文", "中"},
        {Way::Commit, WithNul("", "拼"), "拼"}, {Way::Property, "a\r\nb", "a"},
        {Way::Property, "p\rq", "p"},       {Way::Property, "\nq", ""},
        {Way::Property, "one line", "one line"},
    };
    QWidget* box = Box(mw::编辑框1);
    box->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(Spelled(c.text) + " by way " + std::to_string(int(c.way)));
        Write(mw::编辑框1, "");
        switch (c.way) {
        case Way::Drop: Drop(box, c.text); break;
        case Way::Commit: Commit(box, c.text); break;
        case Way::Property: Write(mw::编辑框1, c.text.toUtf8().constData()); break;
        }
        EXPECT_EQ(Content(mw::编辑框1), c.content);
    }
}

TEST_F(MainWindowTest, KeyboardEditsAsOnADesktopOneLineBox)
{
    // After a property write the caret stands at the end; a typed "|" shows where it ends up.
    const struct {
        const char* start;
        std::vector<Step> steps;
        const char* content;
        const char* clipboard = "clip";  // what the clipboard holds afterwards
    } cases[] = {
        {"abc", {K(Qt::Key_Home), T("|")}, "|abc"},
        {"abc", {K(Qt::Key_Left), T("|")}, "ab|c"},
        {"abc", {K(Qt::Key_Home), K(Qt::Key_Right), K(Qt::Key_Right, kShift), T("X")}, "aXc"},
        {"abc", {K(Qt::Key_Home, kShift), T("X")}, "X"},
        {"abc", {K(Qt::Key_Home), K(Qt::Key_End, kShift), K(Qt::Key_Delete)}, ""},
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_Backspace)}, "ab"},
        {"abcd", {K(Qt::Key_Left, kShift), K(Qt::Key_Left, kShift), K(Qt::Key_Left), T("|")}, "ab|cd"},
        {"abcd", {K(Qt::Key_Home), K(Qt::Key_Right, kShift), K(Qt::Key_Right), T("|")}, "a|bcd"},
        {"abc", {K(Qt::Key_Delete), K(Qt::Key_Return), K(Qt::Key_Enter), T("|")}, "abc|"},
        // Surrogate pairs and grapheme clusters stay whole; Backspace takes one code point, as usual.
        {"a😀b", {K(Qt::Key_Home), K(Qt::Key_Right), K(Qt::Key_Right), T("|")}, "a😀|b"},
        {"a😀b", {K(Qt::Key_Left), K(Qt::Key_Backspace)}, "ab"},
        {"e\u0301x", {K(Qt::Key_Home), K(Qt::Key_Right), T("|")}, "e\u0301|x"},
        {"e\u0301x", {K(Qt::Key_Home), K(Qt::Key_Delete)}, "x"},
        {"xe\u0301", {K(Qt::Key_Backspace)}, "xe"},
        // Words.
        {"abc def ghi", {K(Qt::Key_Home), K(Qt::Key_Right, kCtrl), T("|")}, "abc |def ghi"},
        {"abc def ghi", {K(Qt::Key_Left, kCtrl), T("|")}, "abc def |ghi"},
        {"abc def", {K(Qt::Key_Left, kCtrlShift), T("X")}, "abc X"},
        {"<a href>", {K(Qt::Key_Home), K(Qt::Key_Right, kCtrl), T("|")}, "<|a href>"},
        {"abc def", {K(Qt::Key_Backspace, kCtrl)}, "abc "},
        // Undo and redo, a caret move closing one undo step.
        {"", {T("ab"), K(Qt::Key_Z, kCtrl)}, ""},
        {"", {T("ab"), K(Qt::Key_Z, kCtrl), K(Qt::Key_Y, kCtrl)}, "ab"},
        {"", {T("ab"), K(Qt::Key_Z, kCtrl), K(Qt::Key_Z, kCtrlShift)}, "ab"},
        {"", {T("ab"), K(Qt::Key_Left), T("X"), K(Qt::Key_Z, kCtrl)}, "ab"},
        {"kept", {K(Qt::Key_Home, kShift), K(Qt::Key_Delete), K(Qt::Key_Z, kCtrl), T("|")}, "|"},
        {"", {T("abc"), K(Qt::Key_Backspace), T("d"), K(Qt::Key_Z, kCtrl), K(Qt::Key_Y, kCtrl)}, "abd"},
        {"xyz", {K(Qt::Key_Home, kShift), T("a"), K(Qt::Key_Backspace), K(Qt::Key_Backspace), K(Qt::Key_Z, kCtrl)},
         "xyz"},
        // The clipboard.
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_C, kCtrl)}, "abc", "c"},
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_Insert, kCtrl)}, "abc", "c"},
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_X, kCtrl)}, "ab", "c"},
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_Delete, kShift)}, "ab", "c"},
        {"abc", {K(Qt::Key_Home), K(Qt::Key_V, kCtrl), T("|")}, "clip|abc"},
        {"abc", {K(Qt::Key_Left, kShift), K(Qt::Key_Insert, kShift)}, "abclip"},
        {"abc", {K(Qt::Key_V, kCtrl), K(Qt::Key_Z, kCtrl), T("|")}, "abc|"},
    };
    QWidget* box = Box(mw::编辑框3);
    box->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.content);
        QGuiApplication::clipboard()->setText("clip");
        Write(mw::编辑框3, c.start);
        for (const Step& step : c.steps) {
            if (step.typed)
                QTest::keyClicks(box, step.typed);
            else
                QTest::keyClick(box, step.key, step.modifiers);
        }
        EXPECT_EQ(Content(mw::编辑框3), c.content);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
    }
}

TEST_F(MainWindowTest, AFiveMegabyteValueIsKeptByteForByteAndReadWholeByTheGenerator)
{
    // No line break, few blanks: an unbroken run of the kind that once froze the box.
    std::string value;
    while (value.size() < 5u << 20)
        value += "模板标签😀{$r[title]}<div>abcdefghijklmnopqrstuvwxyz0123456789";
    QWidget* box = Box(mw::编辑框2);
    box->setFocus();
    Write(mw::编辑框2, "");
    PasteWithKeys(box, QString::fromStdString(value));
    QApplication::processEvents();  // shown and painted
    EXPECT_TRUE(Content(mw::编辑框2) == value) << Content(mw::编辑框2).size() << " bytes read";
    // It shows its end, where the caret is, and its start after Home.
    auto* edit = dynamic_cast<platform::EditBoxUnit*>(box);
    ASSERT_NE(edit, nullptr);
    const qsizetype characters = QString::fromStdString(value).size();
    EXPECT_EQ(edit->cursorPosition(), characters);
    EXPECT_GT(edit->firstVisible(), characters - 40);
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(edit->firstVisible(), 0);
    QTest::keyClick(box, Qt::Key_End);
    click(mw::按钮6);
    EXPECT_TRUE(editorText() == SingleRule(value)) << "the rule holds " << editorText().size() << " bytes";
    // Typing goes on at the caret, the end.
    QTest::keyClicks(box, "z");
    EXPECT_TRUE(Content(mw::编辑框2) == value + "z");
}

TEST_F(MainWindowTest, ABoxHasASunkenTwoPixelEdgeAroundWhiteGroundAndBlackText)
{
    QWidget* box = Box(mw::编辑框1);
    Write(mw::编辑框1, "");
    unit(mw::按钮1)->setFocus();  // no caret in the box
    const QImage empty = box->grab().toImage();
    const QPalette& colours = box->palette();
    const int w = empty.width(), h = empty.height();
    ASSERT_EQ(QSize(w, h), QSize(80, 24));
    const struct {
        const char* line;
        QPoint from, step;
        int count;
        QColor colour;
    } lines[] = {
        {"outer top", {1, 0}, {1, 0}, w - 3, colours.dark().color()},
        {"outer left", {0, 1}, {0, 1}, h - 3, colours.dark().color()},
        {"inner top", {2, 1}, {1, 0}, w - 5, colours.shadow().color()},
        {"inner left", {1, 2}, {0, 1}, h - 5, colours.shadow().color()},
        {"outer bottom", {1, h - 1}, {1, 0}, w - 2, colours.light().color()},
        {"outer right", {w - 1, 1}, {0, 1}, h - 2, colours.light().color()},
        {"inner bottom", {2, h - 2}, {1, 0}, w - 4, colours.midlight().color()},
        {"inner right", {w - 2, 2}, {0, 1}, h - 4, colours.midlight().color()},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.line);
        for (int i = 0; i < line.count; ++i) {
            const QPoint at = line.from + i * line.step;
            ASSERT_EQ(QColor(empty.pixel(at)), QColor(line.colour.rgb())) << at.x() << ", " << at.y();
        }
    }
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            ASSERT_EQ(QColor(empty.pixel(x, y)), QColor(Qt::white)) << x << ", " << y;

    // Text in black on white, no other colour inside the edge.
    Write(mw::编辑框1, "模板 W");
    const QImage text = box->grab().toImage();
    QSet<QRgb> inside;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            inside.insert(text.pixel(x, y));
    EXPECT_EQ(inside, (QSet<QRgb>{QColor(Qt::white).rgb(), QColor(Qt::black).rgb()}));
}

TEST_F(MainWindowTest, TheSelectionShowsOnlyWhileTheBoxHasTheFocus)
{
    QWidget* box = Box(mw::编辑框2);
    box->setFocus();
    Write(mw::编辑框2, "selected");
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    const QRgb highlight = box->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const auto shows = [&] {
        const QImage image = box->grab().toImage();
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (image.pixel(x, y) == highlight)
                    return true;
        return false;
    };
    EXPECT_TRUE(shows());
    unit(mw::按钮6)->setFocus();
    EXPECT_FALSE(shows());
    box->setFocus();
    EXPECT_TRUE(shows());
}

TEST_F(MainWindowTest, AssistiveTechnologyReadsAndEditsABox)
{
    QWidget* box = Box(mw::编辑框4);
    Write(mw::编辑框4, "中文 value");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("中文 value"));
    EXPECT_EQ(accessible->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));

    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(3, 8), QStringLiteral("value"));
    EXPECT_EQ(text->cursorPosition(), 8);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end), QStringLiteral("value"));
    EXPECT_EQ(std::pair(start, end), std::pair(3, 8));
    EXPECT_EQ(text->textAtOffset(1, QAccessible::LineBoundary, &start, &end), QStringLiteral("中文 value"));
    EXPECT_EQ(text->textBeforeOffset(8, QAccessible::WordBoundary, &start, &end), QStringLiteral("value"));
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QStringLiteral("文"));
    EXPECT_EQ(text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), QString());  // the end: nothing
    text->setSelection(0, 0, 2);
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));

    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(0, 2, QStringLiteral("英文"));
    editable->insertText(0, QStringLiteral("a\nb"));
    EXPECT_EQ(Content(mw::编辑框4), "a英文 value");
    editable->deleteText(0, 1);
    EXPECT_EQ(Content(mw::编辑框4), "英文 value");
}
