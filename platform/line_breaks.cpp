#include "platform/line_breaks.h"

#include <QStringEncoder>

namespace platform {

namespace {

/**
 * Turns every E2 80 A9 (U+2029 in UTF-8) of bytes[0, size) into CR LF, in place; returns the new size.
 * Two bytes in place of three, so the write position never overtakes the read position.
 */
std::size_t SeparatorsToCrLf(char* bytes, std::size_t size)
{
    char* const end = bytes + size;
    const char* from = bytes;  // the first byte not yet moved to its place
    char* to = bytes;
    const char* scan = bytes;
    while (const void* found = std::memchr(scan, 0xE2, std::size_t(end - scan))) {
        const char* lead = static_cast<const char*>(found);
        if (end - lead < 3 || static_cast<unsigned char>(lead[1]) != 0x80 ||
            static_cast<unsigned char>(lead[2]) != 0xA9) {
            scan = lead + 1;  // another character of U+2000 to U+2FFF
            continue;
        }
        if (to != from)
            std::memmove(to, from, std::size_t(lead - from));
        to += lead - from;
        *to++ = '\r';
        *to++ = '\n';
        from = scan = lead + 3;
    }
    if (to != from)
        std::memmove(to, from, std::size_t(end - from));
    return std::size_t(to - bytes) + std::size_t(end - from);
}

}  // namespace

Text Utf8WithCrLf(QStringView text)
{
    // Stateless, so that half a pair at the very end is written out, not kept back for a next call.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    Text utf8 = Text::Reserve(std::size_t(encoder.requiredSpace(text.size())));
    const char* const end = encoder.appendToBuffer(utf8.data(), text);
    utf8.shorten(SeparatorsToCrLf(utf8.data(), std::size_t(end - utf8.data())));
    return utf8;
}

}  // namespace platform
