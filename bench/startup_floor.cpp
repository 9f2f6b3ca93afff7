// The start-up floor: a bare Qt window with one label in the face and size Tagforge's windows use.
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
    label.show();
    application.exec();
    return 1;
}
