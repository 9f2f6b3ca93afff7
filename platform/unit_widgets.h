// The Qt widgets that stand for the unit kinds of the templates.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPoint>
#include <QTabBar>
#include <QVector>
#include <QWidget>
#include <optional>

#include "platform/template.h"
#include "platform/text.h"

namespace platform {

/** A UTF-8 text with CR LF line breaks as Qt's text with LF ones. */
QString FromCrLf(const char* text);

/** Moves the top-level window while the left button is held: the system move, or by hand without a WM. */
class WindowDrag {
public:
    /** Returns true when the press started a move. */
    bool press(QWidget* unit, const QPointF& globalPos);
    bool move(QWidget* unit, const QPointF& globalPos);
    void release() { manual_ = false; }

private:
    bool manual_ = false;
    QPoint offset_;
};

/** A unit kind whose left press may move the window; the press then goes no further. */
template <typename Base>
class DraggingUnit : public Base {
public:
    DraggingUnit(QWidget* parent, bool dragsWindow) : Base(parent), dragsWindow_(dragsWindow) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!dragsWindow_ || event->button() != Qt::LeftButton)
            return event->ignore();
        drag_.press(this, event->globalPosition());
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!drag_.move(this, event->globalPosition()))
            event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        drag_.release();
        event->ignore();
    }

private:
    bool dragsWindow_;
    WindowDrag drag_;
};

/** 标签: a caption; a left press moves the window and goes no further. */
class LabelUnit : public DraggingUnit<QLabel> {
public:
    LabelUnit(QWidget* parent, bool dragsWindow);
};

/** The window's client area: a left press on its bare surface may move the window. */
using ClientArea = DraggingUnit<QWidget>;

/** 图片框: its picture in its display mode over its background colour. */
class PictureUnit : public DraggingUnit<QWidget> {
public:
    PictureUnit(QWidget* parent, bool dragsWindow, bool singleBorder);
    /** The picture is read from the resource when it is first needed, not when the window is built. */
    void setPicture(const QString& resource, PictureMode mode);
    void setBackground(const QColor& colour);  // invalid: the system's button face
    QColor background() const { return background_; }
    const QImage& picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool singleBorder_;
    QString resource_;
    mutable QImage picture_;
    mutable bool loaded_ = true;
    PictureMode mode_ = PictureMode::Fit;
    QColor background_;
};

/** 超级按钮: flat, a border line, no focus rectangle, lighter under the pointer. */
class FlatButton : public QAbstractButton {
public:
    explicit FlatButton(QWidget* parent);
    /** The button face lightened by 32, or by as much as keeps every channel at most 255. */
    static QColor HoverColour(const QColor& face);
    bool hovered() const { return hovered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    QSize sizeHint() const override;

private:
    bool hovered_ = false;
};

/** 分组框: a frame that lets presses through to whatever lies beneath. */
class GroupBoxUnit : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/** 超级编辑框: a plain-text editor whose selection is hidden without the focus. */
class EditorUnit : public QPlainTextEdit {
public:
    explicit EditorUnit(QWidget* parent);
    /** The whole content with CR LF line breaks. */
    Text content();
    /** The selected text with CR LF line breaks. */
    Text selectedContent();
    void setContent(const char* text);
    /** Replaces the selection, or goes in at the caret; the caret ends after the text. */
    void insertAtCaret(const char* text);
    /** A drag that leaves the word it began in selects whole words from then on. */
    void setAutoWordSelection(bool on) { autoWordSelection_ = on; }
    bool autoWordSelection() const { return autoWordSelection_; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void putWaitingContent();
    void replaceContent(const QString& plain);

    /** Breaks lines anywhere once a change leaves a run too long to wrap at word boundaries quickly. */
    void guardWrapping(int position, int added);

    std::optional<QString> waiting_;  // set while hidden, put in when first shown or read

    /** Where a selecting drag began, and the word it began in (empty between blanks). */
    struct WordDrag {
        int press = 0;
        int wordStart = 0;
        int wordEnd = 0;
    };
    bool autoWordSelection_ = false;
    std::optional<WordDrag> wordDrag_;
};

/** The tab row of 高级选择夹: title colours for the current tab and the one under the pointer. */
class TabRow : public QTabBar {
public:
    explicit TabRow(QWidget* parent);
    int hoveredTab() const { return hovered_; }
    void recolour();

protected:
    QSize tabSizeHint(int index) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int hovered_ = -1;
};

/** One page of a tab control: covers the control, tab row included, below the row itself. */
class TabPage : public QWidget {
public:
    explicit TabPage(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

/** 高级选择夹: a row of tabs over pages that are shown one at a time. */
class TabControlUnit : public QWidget {
public:
    explicit TabControlUnit(QWidget* parent);
    TabPage* addPage(const QString& title, const QString& toolTipMarkup);
    TabPage* page(int index) const { return pages_.value(index); }
    TabRow* tabRow() const { return tabs_; }
    void setCurrentPage(int index);
    /** Tool-tip mark-up ("<b>", "<color=red>") as Qt rich text. */
    static QString RichToolTip(const QString& markup);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TabRow* tabs_;
    QVector<TabPage*> pages_;
};

}  // namespace platform
