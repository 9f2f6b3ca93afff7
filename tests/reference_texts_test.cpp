// The reference texts: GBK-representable, CR LF lines, the stored sizes of the original texts.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ui/reference_texts.h"

namespace {

/** The bytes converted with iconv; nullopt when a character has no place in the target. */
std::optional<std::string> Convert(std::string_view text, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in(text);
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 2;
    }
}

struct ReferenceText {
    const char* name;
    std::string_view text;
    std::size_t lineCount;
    bool beginsWithLineBreak;
    std::optional<std::size_t> gbkBytes;  // where the stored size is known
};

const ReferenceText kTexts[] = {
    {"超级编辑框2", ui::超级编辑框2Text, 12, true, 446},
    {"超级编辑框3", ui::超级编辑框3Text, 12, true, 392},
    {"超级编辑框4", ui::超级编辑框4Text, 38, false, std::nullopt},  // its size depends on the forum host
};

TEST(ReferenceTexts, EncodeInGbkWithoutLossAtTheStoredSizes)
{
    for (const ReferenceText& t : kTexts) {
        SCOPED_TRACE(t.name);
        const std::optional<std::string> gbk = Convert(t.text, "UTF-8", "CP936");
        ASSERT_TRUE(gbk.has_value()) << "a character has no GBK code";
        if (t.gbkBytes) {
            EXPECT_EQ(gbk->size(), *t.gbkBytes);
        }
        EXPECT_EQ(Convert(*gbk, "CP936", "UTF-8"), std::string(t.text));
    }
}

TEST(ReferenceTexts, AreCrLfLinesWithNoLineBreakAtTheEnd)
{
    for (const ReferenceText& t : kTexts) {
        SCOPED_TRACE(t.name);
        const std::vector<std::string_view> lines = Lines(t.text);
        EXPECT_EQ(lines.size(), t.lineCount);
        EXPECT_EQ(lines.front().empty(), t.beginsWithLineBreak);
        EXPECT_FALSE(lines.back().empty()) << "ends with a line break";
        for (std::string_view line : lines)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << "a bare CR or LF in: " << line;
    }
}

TEST(ReferenceTexts, LineElevenOfTheExpressionsEndsWithABlank)
{
    const std::vector<std::string_view> lines = Lines(ui::超级编辑框3Text);
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[10], "缩略图loop 是info 的时候用{thumb($r[thumb],110,0)} ");
}

}  // namespace
