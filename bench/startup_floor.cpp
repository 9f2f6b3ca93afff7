// The start-up floor: a bare Qt window with one label in the face and size Tagforge's windows use.
#include <QApplication>
#include <QFont>
#include <QLabel>

#include "bench/first_paint.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The substitution the platform installs for the Song face.
    const QStringList songFaces = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                   QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("WenQuanYi Zen Hei")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), songFaces);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QLabel label(QStringLiteral("全局标签"));
    bench::ExitAfterFirstPaint exit([&label] { return &label; });
    label.show();
    application.exec();
    return 1;
}
