// Code pages 1250/1252/1254/1257 through iconv and the ShortString fields of
// byte-image files.
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

using namespace platform;

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list) b += static_cast<char>(v);
    return b;
}

TEST(CodePage, CharactersOfEachCodePage)
{
    const struct {
        int codePage;
        const char* text;
        QByteArray encoded;
    } cases[] = {
        {1250, "żółć", bytes({0xBF, 0xF3, 0xB3, 0xE6})},
        {1250, "ŚĄŹ ę", bytes({0x8C, 0xA5, 0x8F, 0x20, 0xEA})},
        {1252, "é€ß", bytes({0xE9, 0x80, 0xDF})},
        {1254, "ğşİ", bytes({0xF0, 0xFE, 0xDD})},
        {1257, "ąėšū", bytes({0xE0, 0xEB, 0xF0, 0xFB})},
        {1250, "P1 t=20", QByteArray("P1 t=20")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        int replaced = -1;
        EXPECT_EQ(FromUnicode(text, c.codePage, &replaced), c.encoded) << c.text;
        EXPECT_EQ(replaced, 0) << c.text;
        EXPECT_EQ(ToUnicode(c.encoded, c.codePage), text) << c.text;
    }
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks)
{
    int replaced = 0;
    EXPECT_EQ(FromUnicode(QString::fromUtf8("Łódź"), 1252, &replaced), bytes({'?', 0xF3, 'd', '?'}));
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(FromUnicode(QString::fromUtf8("a😀b"), 1250, &replaced), QByteArray("a?b"));  // one character, one mark
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(FromUnicode(QString::fromUtf8("aé"), 437, &replaced), QByteArray("a?"));
    EXPECT_FALSE(IsSupportedCodePage(437));
}

TEST(CodePage, DecodingNeverFails)
{
    // 0x81 and 0x8D are undefined in 1252, 0x81 in 1250: same-numbered characters.
    EXPECT_EQ(ToUnicode(bytes({'a', 0x81, 0x80, 0x8D}), 1252), QString::fromUtf8("a\u0081€\u008D"));
    EXPECT_EQ(ToUnicode(bytes({0x81, 0xB3}), 1250), QString::fromUtf8("\u0081ł"));
    EXPECT_EQ(ToUnicode(bytes({0xE9}), 437), QString::fromUtf8("é"));  // unsupported: Latin-1
    EXPECT_EQ(ToUnicode(QByteArray(), 1250), QString());
}

TEST(ShortString, FieldOfCapacityPlusOneBytes)
{
    bool truncated = true;
    EXPECT_EQ(EncodeShortString("P1", 10, 1250, &truncated), bytes({2, 'P', '1', 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(truncated);
    const QByteArray cut = EncodeShortString(QString::fromUtf8("Nagrzewnica wtórna"), 10, 1250, &truncated);
    EXPECT_TRUE(truncated);
    EXPECT_EQ(cut.size(), 11);
    EXPECT_EQ(cut[0], 10);
    EXPECT_EQ(DecodeShortString(cut, 10), "Nagrzewnic");
    EXPECT_EQ(DecodeShortString(EncodeShortString(QString::fromUtf8("Łódź"), 10), 10), QString::fromUtf8("Łódź"));
    EXPECT_EQ(EncodeShortString(QString(), 2), bytes({0, 0, 0}));
}

TEST(ShortString, LengthByteClampedToTheField)
{
    EXPECT_EQ(DecodeShortString(bytes({200, 'a', 'b', 'c', 'd'}), 2), "ab");     // beyond the capacity
    EXPECT_EQ(DecodeShortString(bytes({9, 'a', 'b'}), 10), "ab");               // beyond the bytes present
    EXPECT_EQ(DecodeShortString(QByteArray(), 10), "");
}

TEST(ShortString, FieldsAtOffsetsOfARecordImage)
{
    QByteArray image(4, 'x');
    WriteShortString(image, 4, 10, "P1");
    WriteShortString(image, 15, 2, "_D");
    ASSERT_EQ(image.size(), 18);
    EXPECT_EQ(image.left(4), "xxxx");
    QString out;
    EXPECT_TRUE(ReadShortString(image, 4, 10, out));
    EXPECT_EQ(out, "P1");
    EXPECT_TRUE(ReadShortString(image, 15, 2, out));
    EXPECT_EQ(out, "_D");
    WriteShortString(image, 4, 10, "P22");  // overwrites in place
    EXPECT_EQ(image.size(), 18);
    EXPECT_TRUE(ReadShortString(image, 4, 10, out));
    EXPECT_EQ(out, "P22");
    EXPECT_FALSE(ReadShortString(image, 18, 10, out));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
