// Line-break conversions between the templates' CR LF, the editor's paragraph separators and the
// desktop's LF.
#pragma once

#include <QChar>
#include <QStringView>
#include <cstddef>
#include <cstring>

#include "platform/text.h"

namespace platform {

inline const char* FindCr(const char* from, const char* end)
{
    const void* cr = std::memchr(from, '\r', std::size_t(end - from));
    return cr ? static_cast<const char*>(cr) : end;
}

inline const QChar* FindCr(const QChar* from, const QChar* end)
{
    const qsizetype cr = QStringView(from, end - from).indexOf(u'\r');
    return cr < 0 ? end : from + cr;
}

/**
 * Copies in[0, size) to out without the CR of any CR LF (a lone CR stays); returns the size written.
 * `out` may be `in` itself: the write position never overtakes the read position.
 */
template <typename Char>
std::size_t DropCrBeforeLf(const Char* in, std::size_t size, Char* out)
{
    const Char* const end = in + size;
    const Char* from = in;
    Char* to = out;
    for (const Char* cr = FindCr(in, end); cr != end; cr = FindCr(cr + 1, end)) {
        if (cr + 1 == end || cr[1] != Char(u'\n'))
            continue;
        if (to != from)
            std::memmove(to, from, std::size_t(cr - from) * sizeof(Char));
        to += cr - from;
        from = cr + 1;  // the LF stays
    }
    if (to != from)
        std::memmove(to, from, std::size_t(end - from) * sizeof(Char));
    return std::size_t(to - out) + std::size_t(end - from);
}

/**
 * The text in UTF-8 as Qt's encoder writes it (half a surrogate pair as U+FFFD), with every paragraph
 * separator (U+2029) as CR LF.
 */
Text Utf8WithCrLf(QStringView text);

}  // namespace platform
