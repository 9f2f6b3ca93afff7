// The reference, tool and lesson pages: the reference editors, the colour picker's units, the lessons.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "support/main_window_fixture.h"
#include "tools/globals.h"
#include "ui/reference_texts.h"

namespace {

using platform::EditorUnit;
using platform::PictureUnit;

const struct ReferenceEditor {
    ids::UnitId id;
    const char* name;
    QRect rect;
    const char* text;
} kReferenceEditors[] = {
    {mw::超级编辑框2, "超级编辑框2", {5, 28, 366, 208}, ui::超级编辑框2Text},
    {mw::超级编辑框3, "超级编辑框3", {377, 27, 366, 208}, ui::超级编辑框3Text},
    {mw::超级编辑框4, "超级编辑框4", {5, 28, 739, 208}, ui::超级编辑框4Text},
};

const QColor kLightGrey(192, 192, 192);

std::int32_t SwatchColour()
{
    return platform::ReadUnitInteger(ids::kMainWindow, mw::图片框2, platform::图片框属性::背景颜色);
}

/** A point beyond every screen, where no pixel can be read. */
QPoint OffTheScreens()
{
    return QGuiApplication::primaryScreen()->virtualGeometry().topLeft() - QPoint(10, 10);
}

/** The pointer starts off the screens, so that no tick reads a pixel until a test puts it somewhere. */
class PagesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        QCursor::setPos(OffTheScreens());
        MainWindowTest::SetUp();
    }
};

}  // namespace

TEST_F(PagesTest, ReferenceEditorsHoldTheirTextsInWrappingEditableEditors)
{
    for (const ReferenceEditor& expected : kReferenceEditors) {
        SCOPED_TRACE(expected.name);
        auto* reference = unitAs<EditorUnit>(expected.id);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->content().view(), expected.text);
        EXPECT_EQ(reference->geometry(), expected.rect);
        EXPECT_EQ(reference->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(reference->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(reference->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(reference->isReadOnly());
        EXPECT_TRUE(reference->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(reference->font().family().toStdString(), "宋体");
        EXPECT_EQ(reference->font().pointSize(), 9);
        platform::testing::ShowPageOf(ids::kMainWindow, expected.id);
        ExpectSunkenEdge(reference);
        EXPECT_EQ(reference->textCursor().position(), 0);
        EXPECT_FALSE(reference->textCursor().hasSelection());
        // The selection is hidden while another unit has the focus.
        EXPECT_EQ(reference->palette().color(QPalette::Inactive, QPalette::Highlight),
                  reference->palette().color(QPalette::Active, QPalette::Base));
    }
}

TEST_F(PagesTest, TheLongSqlLineOfTheGetExamplesWrapsAtTheEditorsEdge)
{
    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级编辑框4);
    auto* examples = unitAs<EditorUnit>(mw::超级编辑框4);
    QApplication::processEvents();
    const QTextBlock line34 = examples->document()->findBlockByNumber(33);
    ASSERT_TRUE(line34.text().startsWith("{get sql=\"select A.contentid")) << line34.text().toStdString();
    examples->document()->documentLayout()->blockBoundingRect(line34);  // lays the block out
    EXPECT_GT(line34.layout()->lineCount(), 1);
    EXPECT_FALSE(examples->horizontalScrollBar()->isVisible());
}

TEST_F(PagesTest, TypingDeletingAndPastingInAReferenceEditorLastUntilTheWindowIsBuiltAgain)
{
    for (const ReferenceEditor& expected : kReferenceEditors) {
        SCOPED_TRACE(expected.name);
        platform::testing::ShowPageOf(ids::kMainWindow, expected.id);
        auto* reference = unitAs<EditorUnit>(expected.id);
        reference->setFocus();
        QTest::keyClicks(reference, "ab");
        QTest::keyClick(reference, Qt::Key_Backspace);
        QTest::keyClick(reference, Qt::Key_Return);
        QTest::keyClick(reference, Qt::Key_Delete);  // the first character of the stored text, CR LF being one
        QGuiApplication::clipboard()->setText("P\nQ");
        QTest::keyClick(reference, Qt::Key_V, Qt::ControlModifier);

        const std::string stored = expected.text;
        const std::string rest = stored.substr(stored.starts_with("\r\n") ? 2 : 1);
        const std::string edited = "a\r\nP\r\nQ" + rest;
        EXPECT_EQ(reference->content().view(), edited);

        // Turning pages only hides the editor.
        platform::testing::ShowPageOf(ids::kMainWindow, mw::超级按钮1);
        platform::testing::ShowPageOf(ids::kMainWindow, expected.id);
        EXPECT_EQ(reference->content().view(), edited);
        EXPECT_EQ(editorText(), "");
    }

    // Nothing is saved: a window built anew shows the stored texts again.
    platform::testing::DestroyAllWindows();
    platform::LoadStartupWindow(ids::kMainWindow);
    for (const ReferenceEditor& expected : kReferenceEditors)
        EXPECT_EQ(unitAs<EditorUnit>(expected.id)->content().view(), expected.text) << expected.name;
}

TEST_F(PagesTest, AReferenceEditorWrittenWhileItsPageIsHiddenShowsAndReadsTheNewText)
{
    using platform::超级编辑框属性::内容;
    using platform::超级编辑框属性::被选择文本;
    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级编辑框2);
    auto* reference = unitAs<EditorUnit>(mw::超级编辑框2);
    reference->selectAll();  // a selection in the old text, which the new one must not keep

    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级按钮1);
    platform::WriteUnitProperty(ids::kMainWindow, mw::超级编辑框2, 内容, "新\r\n文");
    EXPECT_FALSE(platform::ReadUnitProperty(ids::kMainWindow, mw::超级编辑框2, 被选择文本));
    EXPECT_EQ(platform::ReadUnitProperty(ids::kMainWindow, mw::超级编辑框2, 内容).view(), "新\r\n文");

    platform::WriteUnitProperty(ids::kMainWindow, mw::超级编辑框3, 内容, "旧");
    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级编辑框3);
    EXPECT_EQ(unitAs<EditorUnit>(mw::超级编辑框3)->toPlainText().toStdString(), "旧");
}

TEST_F(PagesTest, PaletteButtonWritesToTheOutputEditorEvenWhileAReferenceEditorHasTheFocus)
{
    platform::testing::ShowPageOf(ids::kMainWindow, mw::超级编辑框2);
    auto* reference = unitAs<EditorUnit>(mw::超级编辑框2);
    reference->setFocus();
    ASSERT_TRUE(reference->hasFocus());
    // A selection in the focused editor: an insertion that went there would replace it.
    QTextCursor selection = reference->textCursor();
    selection.setPosition(2);
    selection.setPosition(20, QTextCursor::KeepAnchor);
    reference->setTextCursor(selection);

    // Pressed without the mouse, so that the focus stays in the reference editor.
    unitAs<QAbstractButton>(mw::超级按钮1)->click();

    EXPECT_TRUE(reference->hasFocus());
    EXPECT_FALSE(editorText().empty());
    for (const ReferenceEditor& expected : kReferenceEditors)
        EXPECT_EQ(unitAs<EditorUnit>(expected.id)->content().view(), expected.text) << expected.name;
}

TEST_F(PagesTest, ToolPageHoldsTheColourPickerAndTheAnnouncedConverter)
{
    const struct {
        ids::UnitId id;
        const char* name;
        QRect rect;
        const char* caption;  // a group box's title or a label's caption; nullptr for the swatch
    } units[] = {
        {mw::分组框8, "分组框8", {2, 23, 745, 214}, ""},
        {mw::分组框9, "分组框9", {15, 16, 184, 184}, "屏幕取色器"},
        {mw::图片框2, "图片框2", {24, 48, 130, 20}, nullptr},
        {mw::标签24, "标签24", {24, 121, 130, 16}, ""},
        {mw::分组框11, "分组框11", {230, 14, 488, 184}, "模板编码转换"},
        {mw::标签26, "标签26", {184, 67, 136, 56}, "暂未发布"},
    };
    platform::testing::ShowPageOf(ids::kMainWindow, mw::分组框8);
    for (const auto& expected : units) {
        SCOPED_TRACE(expected.name);
        QWidget* widget = unit(expected.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->geometry(), expected.rect);
        if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_EQ(box->title().toStdString(), expected.caption);
        } else if (expected.caption) {
            EXPECT_EQ(caption(expected.id), expected.caption);
        }
    }

    // The swatch is light grey and the value empty until the first readable tick.
    auto* swatch = unitAs<PictureUnit>(mw::图片框2);
    EXPECT_EQ(swatch->background(), kLightGrey);
    EXPECT_EQ(SwatchColour(), 0x00C0C0C0);
    EXPECT_TRUE(swatch->picture().isNull());
    auto* value = unitAs<QLabel>(mw::标签24);
    EXPECT_EQ(value->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(value->wordWrap());
    EXPECT_EQ(value->palette().color(QPalette::Window), kLightGrey);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(value->font().pixelSize(), QApplication::font().pixelSize());

    auto* notice = unitAs<QLabel>(mw::标签26);
    EXPECT_EQ(notice->font().pixelSize(), 20);
    EXPECT_EQ(notice->font().weight(), QFont::Normal);
    EXPECT_EQ(notice->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(notice->wordWrap());

    QTimer* timer = colourTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
}

TEST_F(PagesTest, LessonPicturesAreDrawnUnscaledFromTheTopLeftOverAStripOfGround)
{
    platform::testing::ShowPageOf(ids::kMainWindow, mw::分组框10);
    EXPECT_EQ(unit(mw::分组框10)->geometry(), QRect(3, 23, 740, 216));
    EXPECT_EQ(unitAs<QGroupBox>(mw::分组框10)->title(), "");
    const struct {
        ids::UnitId id;
        const char* name;
        QRect rect;
    } pictures[] = {
        {mw::图片框3, "图片框3", {37, 17, 200, 152}},
        {mw::图片框4, "图片框4", {268, 16, 200, 152}},
        {mw::图片框5, "图片框5", {496, 16, 200, 152}},
    };
    std::vector<QImage> decoded;
    for (const auto& expected : pictures) {
        SCOPED_TRACE(expected.name);
        auto* box = unitAs<PictureUnit>(expected.id);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), expected.rect);
        const QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(200, 150));
        decoded.push_back(picture);

        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(200, 152));
        EXPECT_TRUE(shown.copy(0, 0, 200, 150) == picture) << "not drawn at its own size from the top-left corner";
        const QRgb ground = box->palette().color(QPalette::Window).rgb();
        for (int y = 150; y < 152; ++y)
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(shown.pixel(x, y), ground) << x << "," << y;
    }
    EXPECT_NE(decoded[0], decoded[1]);
    EXPECT_NE(decoded[1], decoded[2]);
    EXPECT_NE(decoded[0], decoded[2]);

    auto* course = unitAs<QLabel>(mw::标签25);
    EXPECT_EQ(course->geometry(), QRect(7, 177, 721, 31));
    EXPECT_EQ(caption(mw::标签25),
              "全套V9视频教程，从phpcms入门到前端的设计、切图、布局，到代码实现，采集，模型制作，二次开发等（敬请期待）");
    EXPECT_EQ(course->font().family().toStdString(), "宋体");
    EXPECT_EQ(course->font().pixelSize(), 14);
    EXPECT_EQ(course->font().weight(), QFont::Normal);
    EXPECT_EQ(course->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(course->wordWrap());
}

TEST_F(PagesTest, TicksWriteWhilePageSevenIsHiddenAndAnUnreadablePixelKeepsTheLastValue)
{
    const QPoint nowhere = OffTheScreens();
    ASSERT_EQ(QCursor::pos(), nowhere);
    ASSERT_EQ(ColourPatch::ScreenPixel(nowhere), platform::kInvalidColour);
    ASSERT_FALSE(unit(mw::标签24)->isVisible());

    // Unreadable from the start: the initial grey and the empty value stay.
    ASSERT_TRUE(waitForTicks(2));
    EXPECT_EQ(caption(mw::标签24), "");
    EXPECT_EQ(SwatchColour(), 0x00C0C0C0);

    // A readable pixel is written although page 7 is not shown.
    ColourPatch patch(QRect(0, 0, 60, 60), QColor(5, 10, 255));
    ASSERT_FALSE(mainWindow()->frameGeometry().intersects(patch.geometry()));
    ASSERT_TRUE(patch.waitUntilOnScreen());
    QCursor::setPos(patch.centre());
    ASSERT_TRUE(waitForTicks(1));
    EXPECT_EQ(caption(mw::标签24), "当前颜色值：#050AFF");
    EXPECT_EQ(SwatchColour(), 0x00FF0A05);

    // Unreadable again: the last readable tick's value stays, not white.
    QCursor::setPos(nowhere);
    ASSERT_TRUE(waitForTicks(2));
    EXPECT_EQ(caption(mw::标签24), "当前颜色值：#050AFF");
    EXPECT_EQ(SwatchColour(), 0x00FF0A05);
    EXPECT_EQ(lastColour, 0x00FF0A05);
    EXPECT_EQ(redPart, 5);
    EXPECT_EQ(greenPart, 10);
    EXPECT_EQ(bluePart, 255);

    // Turning to page 7 shows the last tick's value, not the initial grey.
    platform::testing::ShowPageOf(ids::kMainWindow, mw::图片框2);
    EXPECT_TRUE(unit(mw::标签24)->isVisible());
    EXPECT_EQ(unitAs<QLabel>(mw::标签24)->text().toStdString(), "当前颜色值：#050AFF");
    EXPECT_EQ(unitAs<PictureUnit>(mw::图片框2)->background(), QColor(5, 10, 255));
}
