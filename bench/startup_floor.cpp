// The start-up floor: a bare Qt window of the main window's client size (751 × 476, so both pay the
// same window buffer) showing one label in the face and size Tagforge's windows use.
#include <QApplication>
#include <QLabel>

#include "bench/first_paint.h"
#include "platform/fonts.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::InstallDefaultFont();  // the same face and size as Tagforge's windows

    QLabel label(QStringLiteral("全局标签"));
    bench::ExitAfterFirstPaint exit([&label] { return &label; });
    label.resize(751, 476);
    label.show();
    application.exec();
    return 1;
}
