#include "platform/fonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace platform {

void InstallDefaultFont()
{
    const QStringList songFaces = {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                   QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("WenQuanYi Zen Hei")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), songFaces);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), songFaces);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    // Without antialiasing the face's own bitmap strikes are drawn at the small sizes: the crisp 宋体 of
    // the original platform, and no outline to hint and rasterise for every glyph.
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
}

}  // namespace platform
