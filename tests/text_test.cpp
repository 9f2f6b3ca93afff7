// Text blocks: joining, absence, ownership, the report when the heap is exhausted, and line-break runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/line_breaks.h"
#include "platform/testing.h"
#include "platform/text.h"

#include <QString>
#include <QStringEncoder>
#include <string>
#include <vector>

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

TEST(LineBreaks, DropsTheCrOfEveryCrLfOnlyInPlaceOrIntoAnotherBuffer)
{
    const struct {
        std::string in;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"\r\n\r\n", "\n\n"},
        {"a\r\r\nb\r", "a\r\nb\r"},  // a lone CR stays, also at the end
        {"\n\r", "\n\r"},
    };
    for (const auto& c : cases) {
        std::string inPlace = c.in;
        inPlace.resize(platform::DropCrBeforeLf(inPlace.data(), inPlace.size(), inPlace.data()));
        EXPECT_EQ(inPlace, c.expected);
        std::string copy(c.in.size(), '?');
        copy.resize(platform::DropCrBeforeLf(c.in.data(), c.in.size(), copy.data()));
        EXPECT_EQ(copy, c.expected);
    }
}

TEST(LineBreaks, EncodesLikeQtWithParagraphSeparatorsAsCrLf)
{
    // Lengths around the sixteen characters taken at once, and every kind of unit on either side of
    // such a boundary: two- and three-byte characters, pairs, halves of pairs, NUL, the separators.
    const QString ascii = QStringLiteral("<li>{$r[title]}</li> 0123456789abcdef");
    const QString odd[] = {
        QStringLiteral("é"), QStringLiteral("߿"), QStringLiteral("ࠀ"), QStringLiteral("中文"),
        QStringLiteral("😀"), QString(QChar(0xD83D)), QString(QChar(0xDE00)), QString(QChar(0)),
        QString(QChar(0x2029)), QString(QChar(0x2028)), QString(QChar(0xFFFF)), QStringLiteral("\r\n"),
    };
    std::vector<QString> texts = {QString(), ascii};
    for (qsizetype cut : {0, 1, 15, 16, 17, 31, 32})
        for (const QString& unit : odd) {
            texts.push_back(ascii.left(cut) + unit + ascii);
            texts.push_back(ascii.left(cut) + unit);
        }
    texts.push_back(QString(QChar(0xD83D)) + QChar(0x2029) + QChar(0xDE00));
    texts.push_back(QStringLiteral("😀").repeated(20) + QStringLiteral("中").repeated(20));
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    for (const QString& text : texts) {
        const QByteArray expected = encoder.encode(QString(text).replace(QChar(0x2029), QStringLiteral("\r\n")));
        const platform::Text utf8 = platform::Utf8WithCrLf(text);
        EXPECT_EQ(utf8.view(), expected.toStdString()) << text.toStdString();
        EXPECT_EQ(utf8.c_str()[utf8.size()], '\0');
    }
}

TEST(LineBreaks, EncodesEveryKindOfCharacterAndEverySeparatorPlace)
{
    const QChar separator(0x2029);
    const QChar high(0xD83D), low(0xDE00);
    const struct {
        QString text;
        std::string expected;
    } cases[] = {
        {QStringLiteral("<li>{$r[title]}</li>"), "<li>{$r[title]}</li>"},
        {QStringLiteral("é߿"), "\xC3\xA9\xDF\xBF"},
        {QStringLiteral("ࠀ中\uFFFF"), "\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF"},
        // Other characters with the separator's lead byte stay as they are.
        {QStringLiteral("\u2026\u2028\u2030\u20A9\u2F00"),
         "\xE2\x80\xA6\xE2\x80\xA8\xE2\x80\xB0\xE2\x82\xA9\xE2\xBC\x80"},
        {QStringLiteral("a😀b"), "a\xF0\x9F\x98\x80" "b"},
        // Half a pair, alone, reversed, at the end or cut by a separator, is U+FFFD.
        {QString(u'a') + high + u'b', "a\xEF\xBF\xBD" "b"},
        {QString(u'a') + low, "a\xEF\xBF\xBD"},
        {QString(low) + high, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {QString(u'a') + high, "a\xEF\xBF\xBD"},
        {QString(high) + separator + low, "\xEF\xBF\xBD\r\n\xEF\xBF\xBD"},
        {QString(separator) + u'a', "\r\na"},
        {QString(u'a') + separator, "a\r\n"},
        {QString(u'a') + separator + separator + u'b', "a\r\n\r\nb"},
        {QString(separator).repeated(3), "\r\n\r\n\r\n"},
        {QString(QChar(0)) + separator + QChar(0), std::string("\0\r\n\0", 4)},
    };
    for (const auto& c : cases) {
        const platform::Text utf8 = platform::Utf8WithCrLf(c.text);
        EXPECT_EQ(utf8.view(), c.expected) << c.text.toStdString();
        EXPECT_EQ(utf8.c_str()[utf8.size()], '\0');
    }

    // Well over any block the encoder takes at once, with each kind of character at every offset. No
    // case ends in a high half where the next begins with a low one, so the halves stay alone.
    QString text;
    std::string expected;
    const QString ascii = QStringLiteral("{pc:content action=\"lists\" num=\"25\"}");
    for (int i = 0; text.size() < 300000; ++i) {
        const auto& c = cases[std::size_t(i) % std::size(cases)];
        const qsizetype cut = i % (ascii.size() + 1);
        text += ascii.left(cut) + c.text;
        expected += ascii.left(cut).toStdString() + c.expected;
    }
    const platform::Text utf8 = platform::Utf8WithCrLf(text);
    EXPECT_TRUE(utf8.view() == expected);
    EXPECT_EQ(utf8.c_str()[utf8.size()], '\0');
}
