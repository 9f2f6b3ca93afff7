// Ends the process once a window has been painted for the first time: the end of a start-up.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

namespace bench {

/**
 * Watches every paint event of the application. The first one aimed at the watched window or one of its
 * children starts the backing store's paint pass; a zero-time timer fires once that pass has been
 * flushed, and the process ends there: tearing the window down is no part of starting up.
 */
class ExitAfterFirstPaint : public QObject {
public:
    /** `window` is asked at every paint, so it may return nullptr until the window exists. */
    explicit ExitAfterFirstPaint(std::function<QWidget*()> window) : window_(std::move(window))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || painted_)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        QWidget* window = window_();
        if (!widget || !window || widget->window() != window)
            return false;
        painted_ = true;
        QTimer::singleShot(0, [] {
            QGuiApplication::sync();  // the X server has drawn what was sent
            std::_Exit(0);
        });
        return false;
    }

private:
    std::function<QWidget*()> window_;
    bool painted_ = false;
};

}  // namespace bench
