// Text blocks: joining, absence, ownership, and the report when the heap is exhausted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/text.h"

using platform::JoinTexts;
using platform::Text;

TEST(JoinTexts, JoinsInOrderAndTreatsAbsentTextsAsEmpty)
{
    const Text typed("20");
    const Text absent;
    const struct {
        Text joined;
        std::string_view expected;
    } cases[] = {
        {JoinTexts({"num=\"", typed, "\""}), "num=\"20\""},
        {JoinTexts({"num=\"", absent, "\""}), "num=\"\""},
        {JoinTexts({nullptr, absent}), ""},
        {JoinTexts({"｛中文｝", " ", "😀"}), "｛中文｝ 😀"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.joined) << "a join is never absent";
        EXPECT_EQ(c.joined.view(), c.expected);
        EXPECT_EQ(c.joined.c_str()[c.joined.size()], '\0');
    }
}

TEST(Text, EmptyBytesAreAPresentEmptyTextAndReleaseMakesItAbsent)
{
    Text text("abc");
    Text moved = std::move(text);
    EXPECT_FALSE(text);
    EXPECT_EQ(moved.view(), "abc");
    platform::ReleaseText(moved);
    EXPECT_FALSE(moved);
    platform::ReleaseText(moved);  // releasing an absent text does nothing
    EXPECT_TRUE(Text(""));
}

TEST(TextDeathTest, ExhaustedHeapReportsTheSizeAskedFor)
{
    // A join of 5 + 3 bytes asks for 9: the text and its NUL.
    EXPECT_EXIT(
        {
            platform::testing::FailNextAllocationOf(9);
            JoinTexts({"12345", "678"});
        },
        ::testing::ExitedWithCode(255), ::testing::HasSubstr("错误信息：分配 9 字节内存失败!"));
}
