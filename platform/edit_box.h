// 编辑框: a one-line edit box whose cost while it is shown does not grow with its text.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

class EditBoxAccessible;

/**
 * 编辑框: one line that scrolls horizontally, in a sunken edge, black on white. It lays out only the
 * characters around what it shows, so that a text of megabytes is shown, blinked over and typed into
 * at the cost of a short one. What it holds never has a line break or a NUL character: text that comes
 * in (typed, pasted, dropped, committed by an input method, written) is taken up to its first CR or LF,
 * without NULs. Positions count UTF-16 code units, as QString does.
 */
class EditBoxUnit : public QWidget {
public:
    explicit EditBoxUnit(QWidget* parent = nullptr);
    ~EditBoxUnit() override;

    /** The text up to its first CR or LF, without NUL characters: what a one-line box takes of it. */
    static QString OneLine(QString text);

    const QString& text() const { return text_; }
    /** Replaces the whole text (its one line) and forgets the undo steps; the caret goes to the end. */
    void setText(const QString& text);
    /** Text entry: replaces the selection or goes in at the caret, as one undo step with its neighbours. */
    void insert(const QString& text);

    qsizetype cursorPosition() const { return cursor_; }
    /** Moves the caret and drops the selection. */
    void setCursorPosition(qsizetype position);
    /** Selects from `anchor` to `position`; the caret stands at `position`. */
    void setSelection(qsizetype anchor, qsizetype position);
    /** Selects the whole text and offers it as the primary selection, where the desktop has one. */
    void selectAll();
    void deselect();
    bool hasSelectedText() const { return anchor_ != cursor_; }
    qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
    QString selectedText() const;

    bool isUndoAvailable() const { return !undo_.empty(); }
    bool isRedoAvailable() const { return !redo_.empty(); }
    void undo();
    void redo();

    /** The selection to the clipboard; nothing without a selection. */
    void copy() const;
    void cut();
    /** The clipboard's first line in place of the selection, as an undo step of its own. */
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    /** Removes the selection, as an undo step of its own. */
    void deleteSelection();

    /** The character shown first at the left edge. */
    qsizetype firstVisible() const { return scroll_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class EditBoxAccessible;

    /** A laid-out stretch of the text, [from, to), with the pre-edit string where the caret is in it. */
    struct Piece {
        std::unique_ptr<QTextLayout> layout;
        qsizetype from = 0, to = 0;
        qsizetype preeditAt = -1;  // text position of the pre-edit string, -1 when it is not in the piece
        int preeditSize = 0;

        int toLayout(qsizetype position) const;
        qsizetype toText(int layoutPosition) const;
        qreal x(qsizetype position) const;
        qreal width() const;
    };

    /** One change of the text: at `position`, `removed` gave way to `inserted`. */
    struct Edit {
        qsizetype position;
        QString removed;
        QString inserted;
    };
    /** What one undo takes back: edits in order, with the caret and anchor around them. */
    struct UndoStep {
        std::vector<Edit> edits;
        qsizetype cursorBefore, anchorBefore, cursorAfter, anchorAfter;
    };

    QRect ground() const;    // inside the edge
    QRect textArea() const;  // the ground less the margins
    qreal room() const;      // the width the text may fill, the caret included
    QPointF origin() const;  // where the shown piece is drawn
    qsizetype initialSpan() const;

    Piece layOut(qsizetype from, qsizetype to) const;
    qreal caretX(const Piece& piece) const;
    const Piece& shown() const;
    void forgetLayout();
    QRect caretRect() const;
    qsizetype positionAt(qreal x) const;
    QRect characterRect(qsizetype position) const;

    qsizetype nextGrapheme(qsizetype position) const;
    qsizetype previousGrapheme(qsizetype position) const;
    qsizetype clusterEndAtOrAfter(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    qsizetype previousWord(qsizetype position) const;
    void selectWordAt(qsizetype position);
    std::pair<qsizetype, qsizetype> surroundings() const;

    bool fits(qsizetype from, qsizetype to) const;
    qsizetype startShowing(qsizetype end) const;
    void ensureCaretVisible();

    void moveCursor(qsizetype position, bool extend);
    void replace(qsizetype from, qsizetype to, const QString& inserted);
    void apply(qsizetype position, qsizetype removedSize, const QString& inserted);
    void removeSelection();
    void replaceRange(qsizetype from, qsizetype to, const QString& text);  // one undo step of its own
    void backspace();
    void deleteForward();
    void separate() { separated_ = true; }
    void commitPreedit();
    void caretMoved(bool selectionChanged);
    void textChanged();
    void offerSelection() const;
    void restartBlink();
    void stopBlink();
    void scrollWhileDragging();

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;
    qsizetype scroll_ = 0;

    QString preedit_;
    QList<QTextLayout::FormatRange> preeditFormats_;
    int preeditCursor_ = 0;
    bool preeditCursorHidden_ = false;

    std::vector<UndoStep> undo_, redo_;
    bool separated_ = true;  // the next edit starts an undo step of its own

    mutable Piece shown_;  // what is on screen, laid out once for every paint until something changes

    QBasicTimer blink_, tripleClick_, dragScroll_;
    bool caretOn_ = false;
    bool selectionShown_ = false;
    bool dropCaret_ = false;
    bool selecting_ = false;
    QPoint tripleClickAt_;
    qreal dragX_ = 0;
};

}  // namespace platform
