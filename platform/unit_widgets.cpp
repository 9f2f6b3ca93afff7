#include "platform/unit_widgets.h"

#include "platform/entered_text.h"
#include "platform/jpeg.h"
#include "platform/line_breaks.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

QString FromCrLf(const char* text)
{
    QString plain = QString::fromUtf8(text ? text : "");
    plain.truncate(qsizetype(DropCrBeforeLf(plain.constData(), std::size_t(plain.size()), plain.data())));
    return plain;
}

bool WindowDrag::press(QWidget* unit, const QPointF& globalPos)
{
    QWidget* top = unit->window();
    if (QWindow* handle = top->windowHandle(); handle && handle->startSystemMove())
        return true;
    // No window manager to ask: follow the pointer ourselves until the button goes up.
    manual_ = true;
    offset_ = globalPos.toPoint() - top->frameGeometry().topLeft();
    return true;
}

bool WindowDrag::move(QWidget* unit, const QPointF& globalPos)
{
    if (!manual_)
        return false;
    unit->window()->move(globalPos.toPoint() - offset_);
    return true;
}

LabelUnit::LabelUnit(QWidget* parent, bool dragsWindow) : DraggingUnit<QLabel>(parent, dragsWindow)
{
    setTextFormat(Qt::PlainText);
}

PictureUnit::PictureUnit(QWidget* parent, bool dragsWindow, bool singleBorder)
    : DraggingUnit<QWidget>(parent, dragsWindow), singleBorder_(singleBorder)
{
}

void PictureUnit::setPicture(const QString& resource, PictureMode mode)
{
    resource_ = resource;
    picture_ = QImage();
    loaded_ = false;
    mode_ = mode;
    update();
}

const QImage& PictureUnit::picture() const
{
    if (!loaded_) {
        loaded_ = true;
        QFile file(resource_);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // JPEGs are decoded by our own reader; other formats by Qt's.
            picture_ = bytes.startsWith("\xFF\xD8") ? DecodeJpeg(bytes) : QImage::fromData(bytes);
        }
    }
    return picture_;
}

void PictureUnit::setBackground(const QColor& colour)
{
    background_ = colour;
    update();
}

void PictureUnit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    QRect inner = singleBorder_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (const QImage& image = picture(); !image.isNull()) {
        QSize size = image.size();
        QPoint at = inner.topLeft();
        if (mode_ == PictureMode::Fit) {
            if (size.width() > inner.width() || size.height() > inner.height())
                size.scale(inner.size(), Qt::KeepAspectRatio);
            at += QPoint((inner.width() - size.width()) / 2, (inner.height() - size.height()) / 2);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(at, size), image);
    }
    if (singleBorder_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

QColor FlatButton::HoverColour(const QColor& face)
{
    const int amount = std::min(32, 255 - std::max({face.red(), face.green(), face.blue()}));
    return QColor(face.red() + amount, face.green() + amount, face.blue() + amount);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    // The system colours are read at every paint, so a changed palette shows at once.
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), hovered_ ? HoverColour(face) : face);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect textRect = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QSize FlatButton::sizeHint() const
{
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(12, 8);
}

void GroupBoxUnit::paintEvent(QPaintEvent*)
{
    // An etched frame on the parent's own ground, its caption at the left of the top edge.
    QPainter painter(this);
    const int top = fontMetrics().height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (!title().isEmpty()) {
        const QRect caption(8, 0, fontMetrics().horizontalAdvance(title()) + 4, fontMetrics().height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(Qt::black);
        painter.drawText(caption, Qt::AlignCenter, title());
    }
}

void GroupBoxUnit::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void GroupBoxUnit::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void GroupBoxUnit::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

EditorUnit::EditorUnit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // Told of every change, typed, pasted or written, before the layout is.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        wordDrag_.reset();  // its positions no longer hold
        guardWrapping(position, added);
    });
    // Without the focus the selection is drawn like unselected text.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

Text EditorUnit::content()
{
    putWaitingContent();
    // Blocks are separated by U+2029; each becomes CR LF.
    const QString raw = document()->toRawText();
    return raw.isEmpty() ? Text() : Utf8WithCrLf(raw);  // empty as every other property read of an empty text
}

Text EditorUnit::selectedContent()
{
    putWaitingContent();
    const QString selected = textCursor().selectedText();
    return selected.isEmpty() ? Text() : Utf8WithCrLf(selected);
}

void EditorUnit::setContent(const char* text)
{
    QString plain = FromCrLf(text);
    // On a page that is not turned up the text waits until the editor is shown or read: laying out
    // reference texts nobody sees yet would only slow the start.
    if (!isVisibleTo(window())) {
        waiting_ = std::move(plain);
        return;
    }
    waiting_.reset();
    replaceContent(plain);
}

void EditorUnit::putWaitingContent()
{
    if (!waiting_)
        return;
    const QString plain = std::move(*waiting_);
    waiting_.reset();
    replaceContent(plain);
}

void EditorUnit::replaceContent(const QString& plain)
{
    setPlainText(plain);
    if (plain.isEmpty())  // only after the long run is gone, or it would be laid out once more
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void EditorUnit::showEvent(QShowEvent* event)
{
    putWaitingContent();
    QPlainTextEdit::showEvent(event);
}

void EditorUnit::insertAtCaret(const char* text)
{
    putWaitingContent();
    const QString plain = FromCrLf(text);
    insertPlainText(plain);  // the editor's own caret: replaces the selection, ends after the text
}

namespace {

/**
 * The text a paste or a drop brings, NULs left out; empty when it brings none. On X11 a clipboard or
 * primary selection that nobody owns gives data without a single format, and Qt 6.4's text control
 * takes the first format of whatever it is handed without looking: such data must never reach it.
 */
QString PastedText(const QMimeData* source)
{
    return source && source->hasText() ? WithoutNuls(source->text()) : QString();
}

}  // namespace

bool EditorUnit::canInsertFromMimeData(const QMimeData* source) const
{
    return !PastedText(source).isEmpty();
}

void EditorUnit::insertFromMimeData(const QMimeData* source)
{
    // Every paste ends here: the keys, the context menu, the middle button and a drop. The text control
    // only ever sees the plain text, read once from the source.
    const QString text = PastedText(source);
    if (text.isEmpty())
        return;
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

void EditorUnit::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    wordDrag_.reset();
    // Only a press that set the caret starts a selecting drag: a press in the selection drags the
    // selection away, a shift-press or a third click extends what is there.
    const QTextCursor caret = textCursor();
    if (!autoWordSelection_ || event->button() != Qt::LeftButton || caret.hasSelection())
        return;
    QTextCursor word = caret;
    word.select(QTextCursor::WordUnderCursor);
    wordDrag_ = word.hasSelection() ? WordDrag{caret.position(), word.selectionStart(), word.selectionEnd()}
                                    : WordDrag{caret.position(), caret.position(), caret.position()};
}

void EditorUnit::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (!wordDrag_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Within the first word the selection follows the pointer character by character; past it, it
    // takes whole words, from the first word's far side to the end of the word under the pointer.
    const int pointer = cursorForPosition(event->position().toPoint()).position();
    QTextCursor words(document());
    if (pointer < wordDrag_->wordStart) {
        words.setPosition(pointer);
        words.movePosition(QTextCursor::StartOfWord);
        const int start = words.position();
        words.setPosition(wordDrag_->wordEnd);
        words.setPosition(start, QTextCursor::KeepAnchor);
    } else if (pointer > wordDrag_->wordEnd) {
        words.setPosition(pointer);
        words.movePosition(QTextCursor::EndOfWord);
        const int end = words.position();
        words.setPosition(wordDrag_->wordStart);
        words.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        words.setPosition(wordDrag_->press);
        words.setPosition(pointer, QTextCursor::KeepAnchor);
    }
    const QTextCursor shown = textCursor();
    if (words.anchor() != shown.anchor() || words.position() != shown.position())
        setTextCursor(words);
}

void EditorUnit::mouseDoubleClickEvent(QMouseEvent* event)
{
    wordDrag_.reset();  // a drag after a double click goes by words already
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

void EditorUnit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        wordDrag_.reset();
    // The middle button pastes the primary selection at the pointer; with nothing to paste the caret
    // and the selection stay where they are.
    if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection() && PastedText(clipboard->mimeData(QClipboard::Selection)).isEmpty())
            return event->accept();
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void EditorUnit::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().contains(QChar::Null))
        return QPlainTextEdit::keyPressEvent(event);
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                    event->nativeVirtualKey(), event->nativeModifiers(), WithoutNuls(event->text()),
                    event->isAutoRepeat(), event->count(), event->device());
    typed.setTimestamp(event->timestamp());
    QPlainTextEdit::keyPressEvent(&typed);
    event->setAccepted(typed.isAccepted());
}

void EditorUnit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().contains(QChar::Null))
        return QPlainTextEdit::inputMethodEvent(event);
    const std::unique_ptr<QInputMethodEvent> committed(event->clone());
    committed->setCommitString(WithoutNuls(event->commitString()), event->replacementStart(),
                               event->replacementLength());
    QPlainTextEdit::inputMethodEvent(committed.get());
    event->setAccepted(committed->isAccepted());
}

void EditorUnit::guardWrapping(int position, int added)
{
    // Word-boundary wrapping rescans an unbroken run for every line it fills: a megabyte without a
    // blank would take minutes to lay out. Such text wraps anywhere instead. A run that this change
    // makes long enough has that many characters inside the change widened by the limit on each side,
    // so a keystroke costs a look at twice the limit, however long its paragraph.
    constexpr int kLongestRun = 4096;
    if (wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
        return;
    const QTextDocument* text = document();
    const int changeEnd = std::min(position + added, text->characterCount() - 1);  // not the last mark
    const QTextBlock first = text->findBlock(position);
    const QTextBlock last = text->findBlock(changeEnd);
    const int from = std::max(position - kLongestRun, first.position());
    const int to = std::min(changeEnd + kLongestRun, last.position() + last.length() - 1);
    if (to - from < kLongestRun)
        return;
    QTextCursor range(document());
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    int run = 0;
    for (const QChar c : range.selectedText()) {  // paragraphs are separated by U+2029, a blank
        run = c.isSpace() ? 0 : run + 1;
        if (run >= kLongestRun) {
            // Before the layout sees the change: the long run is laid out once, anywhere.
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
    }
}

TabRow::TabRow(QWidget* parent) : QTabBar(parent)
{
    setMouseTracking(true);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);  // the tab stops are the editors, buttons and edit boxes
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, [this] { recolour(); });
}

QSize TabRow::tabSizeHint(int index) const
{
    return QSize(QTabBar::tabSizeHint(index).width(), 20);
}

void TabRow::recolour()
{
    // Only titles whose colour changes are touched: each change repaints its tab.
    for (int i = 0; i < count(); ++i) {
        QColor colour = Qt::black;
        if (i == hovered_)
            colour = QColor(255, 0, 0);
        else if (i == currentIndex())
            colour = QColor(0, 0, 255);
        if (tabTextColor(i) != colour)
            setTabTextColor(i, colour);
    }
}

void TabRow::mouseMoveEvent(QMouseEvent* event)
{
    const int under = tabAt(event->position().toPoint());
    if (under != hovered_) {
        hovered_ = under;
        recolour();
    }
    QTabBar::mouseMoveEvent(event);
}

void TabRow::leaveEvent(QEvent* event)
{
    hovered_ = -1;
    recolour();
    QTabBar::leaveEvent(event);
}

TabPage::TabPage(QWidget* parent) : QWidget(parent) {}

void TabPage::paintEvent(QPaintEvent*)
{
    // The pane's border below the tab row; its ground stays the window's own colour.
    QPainter painter(this);
    const QRect pane = rect().adjusted(0, 19, -1, -1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(pane.topLeft(), pane.bottomLeft());
    painter.drawLine(pane.topLeft(), pane.topRight());
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(pane.bottomLeft(), pane.bottomRight());
    painter.drawLine(pane.topRight(), pane.bottomRight());
}

void TabPage::mousePressEvent(QMouseEvent* event)
{
    // The empty area of a page takes the press: it neither moves the window nor does anything else.
    event->accept();
}

TabControlUnit::TabControlUnit(QWidget* parent) : QWidget(parent), tabs_(new TabRow(this))
{
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { setCurrentPage(index); });
}

TabPage* TabControlUnit::addPage(const QString& title, const QString& toolTipMarkup)
{
    auto* page = new TabPage(this);
    page->setGeometry(rect());
    page->setVisible(pages_.isEmpty());
    pages_.append(page);
    const int index = tabs_->addTab(title);
    tabs_->setTabToolTip(index, RichToolTip(toolTipMarkup));
    tabs_->raise();
    return page;
}

void TabControlUnit::setCurrentPage(int index)
{
    if (index < 0 || index >= pages_.size())
        return;
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == index);
    if (tabs_->currentIndex() != index)
        tabs_->setCurrentIndex(index);
    tabs_->recolour();
}

QString TabControlUnit::RichToolTip(const QString& markup)
{
    QString rich = markup;
    rich.replace(QStringLiteral("<color=red>"), QStringLiteral("<font color=\"#ff0000\">"));
    rich.replace(QStringLiteral("</color>"), QStringLiteral("</font>"));
    return QStringLiteral("<qt>") + rich + QStringLiteral("</qt>");
}

void TabControlUnit::resizeEvent(QResizeEvent*)
{
    tabs_->setGeometry(0, 0, width(), 20);
    for (TabPage* page : pages_)
        page->setGeometry(rect());
}

}  // namespace platform
