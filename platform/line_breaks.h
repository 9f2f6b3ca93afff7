// CR LF to LF, in place: the desktop's line breaks from the templates' ones.
#pragma once

#include <QChar>
#include <QStringView>
#include <cstddef>
#include <cstring>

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

/** Drops the CR of every CR LF in data[0, size); returns the new size. A lone CR stays. */
template <typename Char>
std::size_t DropCrBeforeLf(Char* data, std::size_t size)
{
    // Runs move left as a whole; the write position never overtakes the read position.
    const Char* const end = data + size;
    Char* to = data;
    const Char* from = data;
    for (const Char* cr = FindCr(data, end); cr != end; cr = FindCr(cr + 1, end)) {
        if (cr + 1 == end || cr[1] != Char('\n'))
            continue;
        if (to != from)
            std::memmove(to, from, std::size_t(cr - from) * sizeof(Char));
        to += cr - from;
        from = cr + 1;  // the LF stays
    }
    if (to != from)
        std::memmove(to, from, std::size_t(end - from) * sizeof(Char));
    return std::size_t(to - data) + std::size_t(end - from);
}

}  // namespace platform
