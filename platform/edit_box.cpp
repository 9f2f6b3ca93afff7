#include "platform/edit_box.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QtMath>
#include <cmath>
#include <qdrawutil.h>
#include <utility>

#include "platform/entered_text.h"

namespace platform {

namespace {

constexpr int kEdge = 2;    // the sunken edge: two lines on every side
constexpr int kMargin = 2;  // between the edge and the text, left and right
constexpr int kCaretWidth = 1;
constexpr int kDragScrollInterval = 50;  // ms between steps while a drag selects beyond an end
// Boundaries are looked for in a piece of text around the position, grown only while the piece is
// one cluster; a run of zero-width characters is never laid out beyond this many at once.
constexpr qsizetype kBoundaryPiece = 64;
constexpr qsizetype kLongestPiece = 1 << 14;
constexpr qsizetype kSurrounding = 256;       // what input methods see each side of the caret
constexpr qsizetype kAccessiblePiece = 1024;  // each side of an offset, for assistive technology

/** Whether a position falls between the two halves of a surrogate pair. */
bool SplitsPair(const QString& text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate();
}

/** A position moved off the middle of a surrogate pair, forwards or backwards. */
qsizetype PairEnd(const QString& text, qsizetype at)
{
    return SplitsPair(text, at) ? at + 1 : at;
}

qsizetype PairStart(const QString& text, qsizetype at)
{
    return SplitsPair(text, at) ? at - 1 : at;
}

/** Control characters are drawn as blanks, not as boxes of a missing glyph. */
void ShowControlsAsBlanks(QString& text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
}

/** Punctuation that ends a word for Ctrl+Left and Ctrl+Right, as in Qt's own line edits. */
bool IsWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
        return true;
    default:
        return false;
    }
}

enum class KeyAction {
    None, Undo, Redo, Copy, Cut, Paste, PasteSelection, SelectAll, Home, End, Left, Right, WordLeft, WordRight,
    Backspace, DeleteForward, DeleteWordBefore, DeleteWordAfter, Type,
};

/** Text a key press types: printable, or a format character; not with Ctrl alone. */
bool TypesText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

/** What the box does with a key; None leaves it to the window (Tab, Esc, Enter and the rest). */
KeyAction ActionOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int key = event->key();
    const auto is = [&](Qt::KeyboardModifiers expected, int k) { return modifiers == expected && key == k; };
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    if (is(ctrl, Qt::Key_Z) || event->matches(QKeySequence::Undo))
        return KeyAction::Undo;
    if (is(ctrl, Qt::Key_Y) || is(ctrl | shift, Qt::Key_Z) || event->matches(QKeySequence::Redo))
        return KeyAction::Redo;
    if (is(ctrl, Qt::Key_C) || is(ctrl, Qt::Key_Insert) || event->matches(QKeySequence::Copy))
        return KeyAction::Copy;
    if (is(ctrl, Qt::Key_X) || is(shift, Qt::Key_Delete) || event->matches(QKeySequence::Cut))
        return KeyAction::Cut;
    if (is(ctrl | shift, Qt::Key_Insert))
        return KeyAction::PasteSelection;
    if (is(ctrl, Qt::Key_V) || is(shift, Qt::Key_Insert) || event->matches(QKeySequence::Paste))
        return KeyAction::Paste;
    if (event->matches(QKeySequence::SelectAll))
        return KeyAction::SelectAll;
    const Qt::KeyboardModifiers unshifted = modifiers & ~shift;
    const bool plain = unshifted == Qt::NoModifier, withCtrl = unshifted == ctrl;
    switch (key) {
    case Qt::Key_Home:
        if (plain || withCtrl)
            return KeyAction::Home;
        break;
    case Qt::Key_End:
        if (plain || withCtrl)
            return KeyAction::End;
        break;
    case Qt::Key_Left:
        if (plain || withCtrl)
            return plain ? KeyAction::Left : KeyAction::WordLeft;
        break;
    case Qt::Key_Right:
        if (plain || withCtrl)
            return plain ? KeyAction::Right : KeyAction::WordRight;
        break;
    case Qt::Key_Backspace:
        if (plain || withCtrl)
            return plain ? KeyAction::Backspace : KeyAction::DeleteWordBefore;
        break;
    case Qt::Key_Delete:
        if (modifiers == Qt::NoModifier)
            return KeyAction::DeleteForward;
        if (modifiers == ctrl)
            return KeyAction::DeleteWordAfter;
        break;
    default:
        break;
    }
    return TypesText(event) ? KeyAction::Type : KeyAction::None;
}

enum class Side { Before, At, After };

/**
 * The character, word or sentence before, at or after an offset, for assistive technology, with Qt's
 * meaning of the three; it is looked for in a piece of text around the offset. A line is the whole text.
 */
QString TextItem(const QString& all, Side side, int offset, QAccessible::TextBoundaryType kind, int* start, int* end)
{
    *start = *end = -1;
    const qsizetype size = all.size();
    if (size == 0 || offset < 0 || offset > size)
        return {};
    using enum QAccessible::TextBoundaryType;
    if (kind == LineBoundary || kind == ParagraphBoundary || kind == NoBoundary) {
        if (side != Side::At)
            return {};  // one line, so none before or after it
        *start = 0;
        *end = int(size);
        return all;
    }
    if (side == Side::At && offset == size) {
        *start = *end = offset;
        return {};
    }
    if ((side == Side::Before && offset == 0) || (side == Side::After && offset == size))
        return {};
    const QTextBoundaryFinder::BoundaryType type = kind == WordBoundary       ? QTextBoundaryFinder::Word
                                                   : kind == SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                                              : QTextBoundaryFinder::Grapheme;
    const qsizetype from = PairStart(all, std::max<qsizetype>(0, offset - kAccessiblePiece));
    const qsizetype length = PairEnd(all, std::min(size, offset + kAccessiblePiece)) - from;
    QTextBoundaryFinder finder(type, all.constData() + from, length);
    const auto atItemEdge = [&] {
        return bool(finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    };
    // The nearest start or end of an item before (or at) a position and after it; the piece's ends count.
    const auto edgeBefore = [&](qsizetype at, bool orAt) -> qsizetype {
        finder.setPosition(at);
        if (orAt && finder.isAtBoundary() && atItemEdge())
            return at;
        for (qsizetype position; (position = finder.toPreviousBoundary()) > 0;)
            if (atItemEdge())
                return position;
        return 0;
    };
    const auto edgeAfter = [&](qsizetype at) -> qsizetype {
        finder.setPosition(at);
        for (qsizetype position; (position = finder.toNextBoundary()) >= 0 && position < length;)
            if (atItemEdge())
                return position;
        return length;
    };
    const qsizetype at = offset - from;
    qsizetype first = 0, last = 0;
    switch (side) {
    case Side::Before:
        last = edgeBefore(at, true);
        first = last > 0 ? edgeBefore(last, false) : 0;
        break;
    case Side::At:
        first = edgeBefore(at, true);
        last = edgeAfter(first);
        break;
    case Side::After:
        first = edgeAfter(at);
        last = first < length ? edgeAfter(first) : length;
        break;
    }
    if (first == last)
        return {};
    *start = int(from + first);
    *end = int(from + last);
    return all.mid(from + first, last - first);
}

}  // namespace

/** What assistive technology reads and edits of a box, as of Qt's own line edits. */
class EditBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit EditBoxAccessible(EditBoxUnit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = int(box()->selectionStart());
            *end = int(box()->selectionEnd());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end);
    }
    int cursorPosition() const override { return int(box()->cursorPosition()); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    QString text(int start, int end) const override
    {
        const QString& all = box()->text();
        start = std::max(start, 0);
        end = int(std::min<qsizetype>(end, all.size()));
        return start < end ? all.mid(start, end - start) : QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return around(Side::Before, offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return around(Side::After, offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return around(Side::At, offset, type, start, end);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override { return box()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint at = box()->mapFromGlobal(point);
        return box()->rect().contains(at) ? int(box()->positionAt(at.x())) : -1;
    }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    void deleteText(int start, int end) override { box()->replaceRange(start, end, QString()); }
    void insertText(int offset, const QString& text) override { box()->replaceRange(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { box()->replaceRange(start, end, text); }

private:
    EditBoxUnit* box() const { return static_cast<EditBoxUnit*>(widget()); }

    QString around(Side side, int offset, QAccessible::TextBoundaryType kind, int* start, int* end) const
    {
        return TextItem(box()->text(), side, offset == -2 ? cursorPosition() : offset == -1 ? characterCount() : offset,
                        kind, start, end);
    }
};

namespace {

QAccessibleInterface* AccessibleEditBox(const QString&, QObject* object)
{
    auto* box = dynamic_cast<EditBoxUnit*>(object);
    return box ? new EditBoxAccessible(box) : nullptr;
}

}  // namespace

int EditBoxUnit::Piece::toLayout(qsizetype position) const
{
    int at = int(std::clamp(position, from, to) - from);
    if (preeditAt >= 0 && position > preeditAt)
        at += preeditSize;
    return at;
}

qsizetype EditBoxUnit::Piece::toText(int layoutPosition) const
{
    if (preeditAt >= 0) {
        const int at = int(preeditAt - from);
        if (layoutPosition > at)
            layoutPosition = std::max(at, layoutPosition - preeditSize);
    }
    return std::clamp(from + layoutPosition, from, to);
}

qreal EditBoxUnit::Piece::x(qsizetype position) const
{
    return layout->lineAt(0).cursorToX(toLayout(position));
}

qreal EditBoxUnit::Piece::width() const
{
    return layout->lineAt(0).naturalTextWidth();
}

EditBoxUnit::EditBoxUnit(QWidget* parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(&AccessibleEditBox), true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setCursor(Qt::IBeamCursor);
    // Black on white in every state; the edge keeps the style's shades.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
    }
    setPalette(colours);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this] {
        restartBlink();
        update(caretRect().adjusted(-2, 0, 2, 0));
    });
}

EditBoxUnit::~EditBoxUnit() = default;

QString EditBoxUnit::OneLine(QString text)
{
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    if (const qsizetype cr = QStringView(text).left(end).indexOf(u'\r'); cr >= 0)
        end = cr;
    text.truncate(end);
    return WithoutNuls(std::move(text));
}

void EditBoxUnit::setText(const QString& text)
{
    if (!preedit_.isEmpty()) {
        preedit_.clear();
        preeditFormats_.clear();
        if (hasFocus())
            QGuiApplication::inputMethod()->reset();
    }
    QString old = std::exchange(text_, OneLine(text));
    undo_.clear();
    redo_.clear();
    separate();
    cursor_ = anchor_ = text_.size();
    if (QAccessible::isActive() && old != text_) {
        if (old.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, 0, text_);
            QAccessible::updateAccessibility(&inserted);
        } else if (text_.isEmpty()) {
            QAccessibleTextRemoveEvent removed(this, 0, old);
            QAccessible::updateAccessibility(&removed);
        } else {
            QAccessibleTextUpdateEvent replaced(this, 0, old, text_);
            QAccessible::updateAccessibility(&replaced);
        }
    }
    textChanged();
}

void EditBoxUnit::insert(const QString& text)
{
    if (hasSelectedText())
        separate();
    replace(selectionStart(), selectionEnd(), OneLine(text));
}

void EditBoxUnit::setCursorPosition(qsizetype position)
{
    moveCursor(PairStart(text_, std::clamp<qsizetype>(position, 0, text_.size())), false);
}

void EditBoxUnit::setSelection(qsizetype anchor, qsizetype position)
{
    commitPreedit();
    anchor = PairStart(text_, std::clamp<qsizetype>(anchor, 0, text_.size()));
    position = PairStart(text_, std::clamp<qsizetype>(position, 0, text_.size()));
    if (position != cursor_)
        separate();
    anchor_ = anchor;
    cursor_ = position;
    caretMoved(true);
}

void EditBoxUnit::selectAll()
{
    setSelection(0, text_.size());
    offerSelection();
}

void EditBoxUnit::deselect()
{
    if (!hasSelectedText())
        return;
    anchor_ = cursor_;
    caretMoved(true);
}

QString EditBoxUnit::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void EditBoxUnit::undo()
{
    if (undo_.empty())
        return;
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit)
        apply(edit->position, edit->inserted.size(), edit->removed);
    cursor_ = step.cursorBefore;
    anchor_ = step.anchorBefore;
    redo_.push_back(std::move(step));
    separate();
    textChanged();
}

void EditBoxUnit::redo()
{
    if (redo_.empty())
        return;
    UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    for (const Edit& edit : step.edits)
        apply(edit.position, edit.removed.size(), edit.inserted);
    cursor_ = step.cursorAfter;
    anchor_ = step.anchorAfter;
    undo_.push_back(std::move(step));
    separate();
    textChanged();
}

void EditBoxUnit::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void EditBoxUnit::cut()
{
    if (!hasSelectedText())
        return;
    copy();
    deleteSelection();
}

void EditBoxUnit::paste(QClipboard::Mode mode)
{
    const QString clip = OneLine(QGuiApplication::clipboard()->text(mode));
    if (clip.isEmpty() && !hasSelectedText())
        return;
    separate();
    insert(clip);
    separate();
}

void EditBoxUnit::deleteSelection()
{
    if (!hasSelectedText())
        return;
    separate();
    removeSelection();
    separate();
}

QSize EditBoxUnit::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(17 * metrics.horizontalAdvance(QLatin1Char('x')) + 2 * (kEdge + kMargin),
                 metrics.height() + 2 * kEdge + 2);
}

QSize EditBoxUnit::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.maxWidth() + 2 * (kEdge + kMargin), metrics.height() + 2 * kEdge);
}

QVariant EditBoxUnit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const auto [from, to] = surroundings();
    switch (query) {
    case Qt::ImEnabled: return isEnabled();
    case Qt::ImCursorRectangle: return caretRect();
    case Qt::ImAnchorRectangle: {
        const Piece& piece = shown();
        if (anchor_ < piece.from || anchor_ > piece.to)
            return caretRect();
        const QRect caret = caretRect();
        return QRect(qFloor(origin().x() + piece.x(anchor_)), caret.top(), kCaretWidth, caret.height());
    }
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return int(cursor_ - from);
    case Qt::ImAnchorPosition: return int(std::clamp(anchor_, from, to) - from);
    case Qt::ImSurroundingText: return text_.mid(from, to - from);
    case Qt::ImCurrentSelection: {
        const qsizetype start = std::clamp(selectionStart(), from, to), end = std::clamp(selectionEnd(), from, to);
        return text_.mid(start, end - start);
    }
    case Qt::ImMaximumTextLength: return QVariant();  // no limit of its own
    case Qt::ImTextBeforeCursor: return text_.mid(from, cursor_ - from);
    case Qt::ImTextAfterCursor: return text_.mid(cursor_, to - cursor_);
    case Qt::ImAbsolutePosition: return qlonglong(cursor_);
    case Qt::ImReadOnly: return false;
    default: return QWidget::inputMethodQuery(query);
    }
}

bool EditBoxUnit::event(QEvent* event)
{
    // Keys the box uses are its own, ahead of any shortcut; the window's accelerators come first anyway.
    if (event->type() == QEvent::ShortcutOverride && ActionOf(static_cast<QKeyEvent*>(event)) != KeyAction::None) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void EditBoxUnit::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QBrush white = palette().brush(QPalette::Base);
    qDrawWinPanel(&painter, rect(), palette(), true, &white);

    const Piece& piece = shown();
    const QRect clip = ground().intersected(event->rect());
    painter.setClipRect(clip);
    painter.setPen(palette().color(QPalette::Text));
    QList<QTextLayout::FormatRange> selection;
    if (selectionShown_ && hasSelectedText()) {
        const qsizetype start = std::max(selectionStart(), piece.from), end = std::min(selectionEnd(), piece.to);
        if (start < end) {
            QTextLayout::FormatRange range;
            range.start = piece.toLayout(start);
            range.length = piece.toLayout(end) - range.start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
    }
    const QPointF at = origin();
    piece.layout->draw(&painter, at, selection, clip);
    const bool caretShown = (dropCaret_ || (caretOn_ && hasFocus())) && !(piece.preeditAt >= 0 && preeditCursorHidden_);
    if (caretShown && cursor_ >= piece.from && cursor_ <= piece.to)
        piece.layout->drawCursor(&painter, at, piece.toLayout(cursor_) + (piece.preeditAt >= 0 ? preeditCursor_ : 0),
                                 kCaretWidth);
}

void EditBoxUnit::resizeEvent(QResizeEvent*)
{
    forgetLayout();
    ensureCaretVisible();
}

void EditBoxUnit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        forgetLayout();
        ensureCaretVisible();
        update();
    }
    QWidget::changeEvent(event);
}

void EditBoxUnit::keyPressEvent(QKeyEvent* event)
{
    const KeyAction action = ActionOf(event);
    if (action == KeyAction::None)
        return QWidget::keyPressEvent(event);
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const qsizetype anchor = anchor_, cursor = cursor_;
    switch (action) {
    case KeyAction::Undo: undo(); break;
    case KeyAction::Redo: redo(); break;
    case KeyAction::Copy: copy(); break;
    case KeyAction::Cut: cut(); break;
    case KeyAction::Paste: paste(); break;
    case KeyAction::PasteSelection: paste(QClipboard::Selection); break;
    case KeyAction::SelectAll: selectAll(); break;
    case KeyAction::Home: moveCursor(0, extend); break;
    case KeyAction::End: moveCursor(text_.size(), extend); break;
    case KeyAction::Left:
        // A selection collapses to its start, as on the X11 desktops.
        moveCursor(hasSelectedText() && !extend ? selectionStart() : previousGrapheme(cursor_), extend);
        break;
    case KeyAction::Right:
        moveCursor(hasSelectedText() && !extend ? selectionEnd() : nextGrapheme(cursor_), extend);
        break;
    case KeyAction::WordLeft: moveCursor(previousWord(cursor_), extend); break;
    case KeyAction::WordRight: moveCursor(nextWord(cursor_), extend); break;
    case KeyAction::Backspace: backspace(); break;
    case KeyAction::DeleteForward: deleteForward(); break;
    case KeyAction::DeleteWordBefore:
        if (!hasSelectedText())
            moveCursor(previousWord(cursor_), true);
        removeSelection();
        break;
    case KeyAction::DeleteWordAfter:
        if (!hasSelectedText())
            moveCursor(nextWord(cursor_), true);
        removeSelection();
        break;
    case KeyAction::Type: insert(event->text()); break;
    case KeyAction::None: break;
    }
    event->accept();
    if (action != KeyAction::Type && (anchor != anchor_ || cursor != cursor_))
        offerSelection();
}

void EditBoxUnit::inputMethodEvent(QInputMethodEvent* event)
{
    // Positions of a Selection attribute count from the start of the surrounding text the method was given.
    const qsizetype base = surroundings().first;
    const bool entering = !event->commitString().isEmpty() || event->preeditString() != preedit_ ||
                          event->replacementLength() > 0;
    if (entering && hasSelectedText())
        removeSelection();
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        const qsizetype from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
        const qsizetype to = std::clamp<qsizetype>(from + event->replacementLength(), from, text_.size());
        replace(from, to, OneLine(event->commitString()));
    }
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        const qsizetype start = std::clamp<qsizetype>(base + attribute.start, 0, text_.size());
        const qsizetype end = std::clamp<qsizetype>(base + attribute.start + attribute.length, 0, text_.size());
        separate();
        anchor_ = attribute.length ? start : end;
        cursor_ = end;
    }
    preedit_ = event->preeditString();
    preeditCursor_ = int(preedit_.size());
    preeditCursorHidden_ = false;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(attribute.start, 0, int(preedit_.size()));
            preeditCursorHidden_ = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                preeditFormats_.append({attribute.start, attribute.length, format});
        }
    }
    forgetLayout();
    caretMoved(true);
    event->accept();
}

void EditBoxUnit::focusInEvent(QFocusEvent* event)
{
    selectionShown_ = true;
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byKeyboard && !hasSelectedText()) {
        anchor_ = 0;
        cursor_ = text_.size();
        caretMoved(true);
    }
    restartBlink();
    update();
    QWidget::focusInEvent(event);
}

void EditBoxUnit::focusOutEvent(QFocusEvent* event)
{
    // A context menu over the box leaves the selection in sight.
    if (event->reason() != Qt::PopupFocusReason)
        selectionShown_ = false;
    stopBlink();
    dragScroll_.stop();
    selecting_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void EditBoxUnit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;  // the context menu follows
    const QPointF at = event->position();
    if (event->button() == Qt::LeftButton && tripleClick_.isActive() &&
        (at.toPoint() - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.stop();
        setSelection(0, text_.size());
        return;
    }
    const bool extend = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier);
    moveCursor(positionAt(at.x()), extend);
    selecting_ = event->button() == Qt::LeftButton;
}

void EditBoxUnit::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    dragX_ = event->position().x();
    const QRect area = textArea();
    if (dragX_ < area.left() || dragX_ > area.right()) {
        if (!dragScroll_.isActive())
            dragScroll_.start(kDragScrollInterval, this);
        scrollWhileDragging();
    } else {
        dragScroll_.stop();
        moveCursor(positionAt(dragX_), true);
    }
}

void EditBoxUnit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        dragScroll_.stop();
        offerSelection();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        paste(QClipboard::Selection);
    }
}

void EditBoxUnit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(event->position().x()));
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickAt_ = event->position().toPoint();
    selecting_ = true;
}

void EditBoxUnit::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own captions, so that its translations serve the box as they serve a line edit.
    const auto add = [&](const char* caption, const char* keys, bool enabled, auto act) {
        QString text = QCoreApplication::translate("QLineEdit", caption);
        if (keys)
            text += QLatin1Char('\t') + QLatin1String(keys);
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, act);
    };
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const bool selected = hasSelectedText();
    add("&Undo", "Ctrl+Z", isUndoAvailable(), [this] { undo(); });
    add("&Redo", "Ctrl+Y", isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add("Cu&t", "Ctrl+X", selected, [this] { cut(); });
    add("&Copy", "Ctrl+C", selected, [this] { copy(); });
    add("&Paste", "Ctrl+V", clip && clip->hasText(), [this] { paste(); });
    add("Delete", nullptr, selected, [this] { deleteSelection(); });
    menu->addSeparator();
    // Ctrl+A belongs to the window's menu, so no key is shown for it here.
    add("Select All", nullptr, selectionEnd() - selectionStart() < text_.size(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void EditBoxUnit::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void EditBoxUnit::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText())
        return event->ignore();
    dropCaret_ = true;
    moveCursor(positionAt(event->position().x()), false);
    event->acceptProposedAction();
}

void EditBoxUnit::dragLeaveEvent(QDragLeaveEvent*)
{
    dropCaret_ = false;
    update();
}

void EditBoxUnit::dropEvent(QDropEvent* event)
{
    dropCaret_ = false;
    if (!event->mimeData()->hasText())
        return event->ignore();
    moveCursor(positionAt(event->position().x()), false);
    separate();
    insert(event->mimeData()->text());
    separate();
    event->acceptProposedAction();
}

void EditBoxUnit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        update(caretRect().adjusted(-2, 0, 2, 0));
    } else if (event->timerId() == tripleClick_.timerId()) {
        tripleClick_.stop();
    } else if (event->timerId() == dragScroll_.timerId()) {
        scrollWhileDragging();
    } else {
        QWidget::timerEvent(event);
    }
}

QRect EditBoxUnit::ground() const
{
    return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
}

QRect EditBoxUnit::textArea() const
{
    return ground().adjusted(kMargin, 0, -kMargin, 0);
}

qreal EditBoxUnit::room() const
{
    return std::max(0, textArea().width() - kCaretWidth);
}

QPointF EditBoxUnit::origin() const
{
    const QRect area = textArea();
    return QPointF(area.left(), area.top() + (area.height() - fontMetrics().height()) / 2);
}

qsizetype EditBoxUnit::initialSpan() const
{
    return qsizetype(room()) / std::max(1, fontMetrics().averageCharWidth()) + 8;
}

EditBoxUnit::Piece EditBoxUnit::layOut(qsizetype from, qsizetype to) const
{
    Piece piece;
    piece.from = from;
    piece.to = to;
    QString shownText = text_.mid(from, to - from);
    ShowControlsAsBlanks(shownText);
    piece.layout = std::make_unique<QTextLayout>(shownText, font(), this);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    piece.layout->setTextOption(option);
    piece.layout->setCacheEnabled(true);
    if (!preedit_.isEmpty() && from <= cursor_ && cursor_ <= to) {
        piece.preeditAt = cursor_;
        piece.preeditSize = int(preedit_.size());
        QString preedit = preedit_;
        ShowControlsAsBlanks(preedit);
        piece.layout->setPreeditArea(int(cursor_ - from), preedit);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        for (QTextLayout::FormatRange& format : formats)
            format.start += int(cursor_ - from);
        piece.layout->setFormats(formats);
    }
    piece.layout->beginLayout();
    piece.layout->createLine();  // one line, taking the whole piece
    piece.layout->endLayout();
    return piece;
}

qreal EditBoxUnit::caretX(const Piece& piece) const
{
    const int at = piece.toLayout(cursor_) + (piece.preeditAt >= 0 ? preeditCursor_ : 0);
    return piece.layout->lineAt(0).cursorToX(at);
}

const EditBoxUnit::Piece& EditBoxUnit::shown() const
{
    if (shown_.layout)
        return shown_;
    // From the first visible character on, as much as fills the box and a little more.
    const qsizetype size = text_.size();
    const qreal fill = textArea().width() + kMargin;
    for (qsizetype span = initialSpan();; span *= 2) {
        qsizetype to = std::min(size, scroll_ + span);
        if (to < size)
            to = clusterEndAtOrAfter(to);
        Piece piece = layOut(scroll_, to);
        if (to == size || piece.width() > fill || span >= kLongestPiece) {
            shown_ = std::move(piece);
            return shown_;
        }
    }
}

void EditBoxUnit::forgetLayout()
{
    shown_ = Piece();
}

QRect EditBoxUnit::caretRect() const
{
    const Piece& piece = shown();
    const qreal x = origin().x() + caretX(piece);
    return QRect(qFloor(x), qFloor(origin().y()), kCaretWidth, fontMetrics().height());
}

qsizetype EditBoxUnit::positionAt(qreal x) const
{
    const Piece& piece = shown();
    const int at = piece.layout->lineAt(0).xToCursor(x - origin().x(), QTextLine::CursorBetweenCharacters);
    return piece.toText(at);
}

QRect EditBoxUnit::characterRect(qsizetype position) const
{
    const Piece& piece = shown();
    if (position < piece.from || position >= piece.to)
        return QRect();  // not on screen
    const qreal left = piece.x(position), right = piece.x(std::min(nextGrapheme(position), piece.to));
    const QPoint topLeft(qFloor(origin().x() + left), qFloor(origin().y()));
    return QRect(mapToGlobal(topLeft), QSize(qCeil(right - left), fontMetrics().height()));
}

qsizetype EditBoxUnit::nextGrapheme(qsizetype position) const
{
    const qsizetype size = text_.size();
    if (position >= size)
        return size;
    position = std::max<qsizetype>(position, 0);
    for (qsizetype span = kBoundaryPiece;; span *= 4) {
        const qsizetype to = PairEnd(text_, std::min(size, position + span));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position, to - position);
        const qsizetype next = finder.toNextBoundary();
        if ((next > 0 && position + next < to) || to == size || span >= kLongestPiece)
            return next > 0 ? position + next : to;
    }
}

qsizetype EditBoxUnit::previousGrapheme(qsizetype position) const
{
    if (position <= 0)
        return 0;
    position = std::min(position, text_.size());
    for (qsizetype span = kBoundaryPiece;; span *= 4) {
        const qsizetype from = PairStart(text_, std::max<qsizetype>(0, position - span));
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + from, position - from);
        finder.setPosition(position - from);
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous > 0 || from == 0 || span >= kLongestPiece)
            return from + std::max<qsizetype>(previous, 0);
    }
}

qsizetype EditBoxUnit::clusterEndAtOrAfter(qsizetype position) const
{
    if (position <= 0 || position >= text_.size())
        return std::clamp<qsizetype>(position, 0, text_.size());
    return std::max(position, nextGrapheme(previousGrapheme(position)));
}

qsizetype EditBoxUnit::nextWord(qsizetype position) const
{
    const qsizetype size = text_.size();
    if (position >= size)
        return size;
    if (IsWordSeparator(text_.at(position))) {
        while (position < size && IsWordSeparator(text_.at(position)))
            ++position;
    } else {
        while (position < size && !text_.at(position).isSpace() && !IsWordSeparator(text_.at(position)))
            ++position;
    }
    while (position < size && text_.at(position).isSpace())
        ++position;
    return position;
}

qsizetype EditBoxUnit::previousWord(qsizetype position) const
{
    while (position > 0 && text_.at(position - 1).isSpace())
        --position;
    if (position > 0 && IsWordSeparator(text_.at(position - 1))) {
        while (position > 0 && IsWordSeparator(text_.at(position - 1)))
            --position;
    } else {
        while (position > 0 && !text_.at(position - 1).isSpace() && !IsWordSeparator(text_.at(position - 1)))
            --position;
    }
    return position;
}

void EditBoxUnit::selectWordAt(qsizetype position)
{
    const qsizetype start = previousWord(std::min(position + 1, text_.size()));
    qsizetype end = nextWord(start);
    while (end > position && text_.at(end - 1).isSpace())
        --end;
    setSelection(start, std::max(start, end));
}

std::pair<qsizetype, qsizetype> EditBoxUnit::surroundings() const
{
    return {PairStart(text_, std::max<qsizetype>(0, cursor_ - kSurrounding)),
            PairEnd(text_, std::min(text_.size(), cursor_ + kSurrounding))};
}

bool EditBoxUnit::fits(qsizetype from, qsizetype to) const
{
    // Laid out a little at a time, so that a far end costs no more than the box's width of text.
    for (qsizetype span = initialSpan();; span *= 2) {
        const qsizetype end = std::min(to, PairEnd(text_, from + span));
        const Piece piece = layOut(from, end);
        if ((end == cursor_ ? caretX(piece) : piece.x(end)) > room())
            return false;
        if (end == to || span >= kLongestPiece)
            return true;
    }
}

qsizetype EditBoxUnit::startShowing(qsizetype end) const
{
    // The first character from which the text up to `end` fills the box, found on a piece ending there.
    for (qsizetype span = initialSpan();; span *= 2) {
        const qsizetype from = clusterEndAtOrAfter(std::max<qsizetype>(0, end - span));
        const Piece piece = layOut(from, end);
        const qreal endX = end == cursor_ ? caretX(piece) : piece.x(end);
        if (endX > room()) {
            const QTextLine line = piece.layout->lineAt(0);
            qsizetype start = piece.toText(line.xToCursor(endX - room(), QTextLine::CursorBetweenCharacters));
            while (start < end && endX - piece.x(start) > room())
                start = nextGrapheme(start);
            return start;
        }
        if (from == 0 || span >= kLongestPiece)
            return from;
    }
}

void EditBoxUnit::ensureCaretVisible()
{
    const qsizetype before = scroll_;
    const qsizetype size = text_.size();
    scroll_ = std::min(scroll_, size);
    if (cursor_ < scroll_)
        scroll_ = cursor_;
    else if (!fits(scroll_, cursor_))
        scroll_ = startShowing(cursor_);
    // No room left empty at the right while text is hidden at the left.
    if (scroll_ > 0 && fits(scroll_, size))
        scroll_ = std::min(scroll_, startShowing(size));
    if (scroll_ != before)
        forgetLayout();
}

void EditBoxUnit::moveCursor(qsizetype position, bool extend)
{
    commitPreedit();
    position = std::clamp<qsizetype>(position, 0, text_.size());
    const bool hadSelection = hasSelectedText();
    if (position != cursor_)
        separate();
    cursor_ = position;
    if (!extend)
        anchor_ = position;
    caretMoved(extend || hadSelection);
}

void EditBoxUnit::replace(qsizetype from, qsizetype to, const QString& inserted)
{
    if (from == to && inserted.isEmpty())
        return;
    redo_.clear();
    if (separated_ || undo_.empty())
        undo_.push_back(UndoStep{{}, cursor_, anchor_, cursor_, anchor_});
    separated_ = false;
    UndoStep& step = undo_.back();
    // Typing and deleting in a row make one edit that grows, not one edit for every key.
    Edit* last = step.edits.empty() ? nullptr : &step.edits.back();
    const QString removed = text_.mid(from, to - from);
    if (last && removed.isEmpty() && from == last->position + last->inserted.size()) {
        last->inserted += inserted;
    } else if (last && inserted.isEmpty() && from >= last->position && to == last->position + last->inserted.size()) {
        last->inserted.chop(to - from);  // typed and taken back
    } else if (last && inserted.isEmpty() && last->inserted.isEmpty() && to == last->position) {
        last->removed.prepend(removed);
        last->position = from;
    } else if (last && inserted.isEmpty() && last->inserted.isEmpty() && from == last->position) {
        last->removed += removed;
    } else {
        step.edits.push_back(Edit{from, removed, inserted});
    }
    apply(from, to - from, inserted);
    cursor_ = anchor_ = from + inserted.size();
    step.cursorAfter = step.anchorAfter = cursor_;
    textChanged();
}

void EditBoxUnit::apply(qsizetype position, qsizetype removedSize, const QString& inserted)
{
    if (!QAccessible::isActive()) {
        text_.replace(position, removedSize, inserted);
        return;
    }
    const QString removed = text_.mid(position, removedSize);
    text_.replace(position, removedSize, inserted);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent change(this, int(position), inserted);
        QAccessible::updateAccessibility(&change);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent change(this, int(position), removed);
        QAccessible::updateAccessibility(&change);
    } else {
        QAccessibleTextUpdateEvent change(this, int(position), removed, inserted);
        QAccessible::updateAccessibility(&change);
    }
}

void EditBoxUnit::removeSelection()
{
    if (hasSelectedText())
        replace(selectionStart(), selectionEnd(), QString());
}

void EditBoxUnit::replaceRange(qsizetype from, qsizetype to, const QString& text)
{
    from = PairStart(text_, std::clamp<qsizetype>(from, 0, text_.size()));
    to = PairEnd(text_, std::clamp<qsizetype>(to, from, text_.size()));
    commitPreedit();
    separate();
    replace(from, to, OneLine(text));
    separate();
}

void EditBoxUnit::backspace()
{
    if (hasSelectedText())
        return removeSelection();
    if (cursor_ == 0)
        return;
    // One code point, so that a mark typed onto a letter can be taken back alone; a pair goes whole.
    replace(PairStart(text_, cursor_ - 1), cursor_, QString());
}

void EditBoxUnit::deleteForward()
{
    if (hasSelectedText())
        return removeSelection();
    replace(cursor_, nextGrapheme(cursor_), QString());
}

void EditBoxUnit::commitPreedit()
{
    if (preedit_.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!preedit_.isEmpty()) {
        preedit_.clear();
        preeditFormats_.clear();
        forgetLayout();
    }
}

void EditBoxUnit::caretMoved(bool selectionChanged)
{
    ensureCaretVisible();
    update();
    updateMicroFocus();
    restartBlink();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, int(cursor_));
        QAccessible::updateAccessibility(&moved);
        if (selectionChanged) {
            QAccessibleTextSelectionEvent selection(this, int(selectionStart()), int(selectionEnd()));
            selection.setCursorPosition(int(cursor_));
            QAccessible::updateAccessibility(&selection);
        }
    }
}

void EditBoxUnit::textChanged()
{
    forgetLayout();
    scroll_ = std::min(scroll_, text_.size());
    caretMoved(true);
}

void EditBoxUnit::offerSelection() const
{
    // On X11 whatever is selected is the primary selection, for a middle click elsewhere.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void EditBoxUnit::restartBlink()
{
    if (!hasFocus())
        return;
    caretOn_ = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();  // a steady caret
}

void EditBoxUnit::stopBlink()
{
    blink_.stop();
    caretOn_ = false;
}

void EditBoxUnit::scrollWhileDragging()
{
    const QRect area = textArea();
    const bool leftwards = dragX_ < area.left();
    const qreal outside = leftwards ? area.left() - dragX_ : dragX_ - area.right();
    if (outside <= 0) {
        dragScroll_.stop();
        return;
    }
    // Faster the farther the pointer is from the box, a character at a time close to it.
    int steps = 1 + int(outside) / std::max(1, fontMetrics().averageCharWidth());
    qsizetype position = leftwards ? scroll_ : positionAt(area.right());
    while (steps-- > 0)
        position = leftwards ? previousGrapheme(position) : nextGrapheme(position);
    moveCursor(position, true);
}

}  // namespace platform
