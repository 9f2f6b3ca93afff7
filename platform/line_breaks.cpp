#include "platform/line_breaks.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

#ifdef __SSE2__
/** Narrows the leading ASCII characters sixteen at a time; stops at the first one that is not. */
void NarrowAsciiRun(const char16_t*& from, const char16_t* end, unsigned char*& to)
{
    while (end - from >= 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
        // Saturation turns every unit above U+007F into a byte with its top bit set or into 0, so a
        // byte greater than 0 is an ASCII character (a NUL goes the slow way, which is still right).
        const __m128i packed = _mm_packus_epi16(low, high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), packed);
        const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(packed, _mm_setzero_si128())));
        if (ascii != 0xFFFF) {
            const int run = __builtin_ctz(~ascii);
            from += run;
            to += run;
            return;
        }
        from += 16;
        to += 16;
    }
}
#endif

}  // namespace

Text Utf8WithCrLf(QStringView text)
{
    // No UTF-16 unit takes more than three bytes, so the block is large enough for anything, also for
    // the sixteen bytes a run stores before it knows how many of them count.
    Text utf8 = Text::Reserve(3 * std::size_t(text.size()));
    auto* const start = reinterpret_cast<unsigned char*>(utf8.data());
    unsigned char* to = start;
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
#ifdef __SSE2__
        NarrowAsciiRun(from, end, to);
        if (from == end)
            break;
#endif
        const char16_t unit = *from++;
        if (unit < 0x80) {
            *to++ = static_cast<unsigned char>(unit);
        } else if (unit < 0x800) {
            *to++ = static_cast<unsigned char>(0xC0 | (unit >> 6));
            *to++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        } else if (unit == 0x2029) {  // the editor's paragraph separator
            *to++ = '\r';
            *to++ = '\n';
        } else if (IsHighSurrogate(unit) && from != end && IsLowSurrogate(*from)) {
            const char32_t code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(*from++) - 0xDC00);
            *to++ = static_cast<unsigned char>(0xF0 | (code >> 18));
            *to++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            *to++ = '?';  // half a pair, as Qt's own encoder writes it
        } else {
            *to++ = static_cast<unsigned char>(0xE0 | (unit >> 12));
            *to++ = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3F));
            *to++ = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        }
    }
    utf8.shorten(std::size_t(to - start));
    return utf8;
}

}  // namespace platform
