// The clipboard and the shell's default action for an address.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>
#include <cstring>

#include "platform/commands.h"
#include "platform/line_breaks.h"

namespace platform {

bool SetClipboardText(const char* text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !text)
        return false;
    // The desktop's plain text: UTF-8 with LF line breaks, decoded only when a reader asks for it.
    const std::size_t size = std::strlen(text);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    bytes.truncate(qsizetype(DropCrBeforeLf(text, size, bytes.data())));
    auto* plainText = new QMimeData;
    plainText->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
    plainText->setData(QStringLiteral("text/plain"), bytes);
    clipboard->setMimeData(plainText, QClipboard::Clipboard);
    return true;
}

bool ShellOpen(const char* file)
{
    // Like the Windows shell, text that begins with "www." is a web address; nothing else is opened.
    if (!file || std::strncmp(file, "www.", 4) != 0)
        return false;
    const QUrl address(QStringLiteral("http://") + QString::fromUtf8(file), QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
}

}  // namespace platform
