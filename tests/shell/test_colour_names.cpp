// Colour texts of the settings, both ways.
#include "shell/colour_names.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourNames, NamesBothWaysAndHexForTheRest)
{
    // The red byte is the lowest, so 0x0000FF is red. System colours carry 0xFF in the top byte,
    // beyond a positive int, hence the casts.
    const struct { int kolor; const char* tekst; } przypadki[] = {
        {0x000080, "clMaroon"}, {0x800000, "clNavy"}, {0x0000FF, "clRed"}, {0xFF0000, "clBlue"},
        {0xC0DCC0, "clMoneyGreen"}, {0xA4A0A0, "clMedGray"}, {int(0xFF00000Fu), "clBtnFace"},
        {int(0xFF00001Cu), "clGradientInactiveCaption"}, {0x123456, "$00123456"}, {0x00ABCDEF, "$00ABCDEF"},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(shell::KolorNaTekst(c.kolor), QString::fromLatin1(c.tekst)) << c.tekst;
        // A value outside the table shows a conversion that reports success without setting the
        // colour.
        int k = -7;
        ASSERT_TRUE(shell::TekstNaKolor(QString::fromLatin1(c.tekst), k)) << c.tekst;
        EXPECT_EQ(k, c.kolor) << c.tekst;
    }
}

TEST(ColourNames, OtherTextsAreConversionErrors)
{
    // A failed conversion must leave the caller's colour untouched, so 42 has to survive every
    // row.
    int k = 42;
    for (const char* zly : {"xyz", "", "$", "$12345678901", "clBlu", "12.5"}) {
        EXPECT_FALSE(shell::TekstNaKolor(QString::fromLatin1(zly), k)) << zly;
        EXPECT_EQ(k, 42) << zly;
    }
    EXPECT_TRUE(shell::TekstNaKolor("CLRED", k));
    EXPECT_EQ(k, 0x0000FF);
    // Plain decimal is accepted as well.
    EXPECT_TRUE(shell::TekstNaKolor("255", k));
    EXPECT_EQ(k, 255);
}

}  // namespace
