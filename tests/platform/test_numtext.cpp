// Number text: tables of value → text for each format and text → value for
// the parser, with the platform's rounding rules at their edges.
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"

#include <cmath>
#include <limits>
#include <random>

using namespace numtext;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ToText {
    double value;
    const char* text;
};

TEST(FloatToStr, GeneralFormatWithFifteenDigits)
{
    const ToText cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-1.5, "-1,5"},
        {0.1, "0,1"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {100.0, "100"},
        {123.456, "123,456"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},  // rounding to 15 digits carries into a 16th integer digit
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {0.0001, "0,0001"},
        {0.00012, "0,00012"},
        {9.9e-5, "9,9E-5"},
        {0.0000182, "1,82E-5"},
        {1e-11, "1E-11"},
        {-1e-11, "-1E-11"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(FloatToStr, PointSeparatorForFixedLayoutFiles)
{
    EXPECT_EQ(FloatToStr(12.5, u'.'), "12.5");
    EXPECT_EQ(FloatToStr(1.82e-5, u'.'), "1.82E-5");
}

TEST(FloatToStr, TextReadsBackToTheValue)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 5000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        const QString text = FloatToStr(v);
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(text, back)) << text.toStdString();
        EXPECT_NEAR(back, v, std::fabs(v) * 6e-15) << text.toStdString();
        EXPECT_FALSE(text.contains(u'.'));
    }
}

TEST(FloatToStrGeneral, FewerSignificantDigits)
{
    EXPECT_EQ(FloatToStrGeneral(1234.5678, 4), "1235");
    EXPECT_EQ(FloatToStrGeneral(400.0, 4), "400");
    EXPECT_EQ(FloatToStrGeneral(12345.0, 4), "1,235E4");
    EXPECT_EQ(FloatToStrGeneral(3.14159265358979, 10), "3,141592654");
    EXPECT_EQ(FloatToStrGeneral(0.125, 2), "0,13");
}

TEST(FloatToStrFixed, SignificantDigitsThenDecimals)
{
    struct Case {
        double value;
        int precision, decimals;
        const char* text;
    } cases[] = {
        {22.0, 6, 1, "22,0"},
        {2800.0, 8, 0, "2800"},
        {170.4, 8, 1, "170,4"},
        {0.123456789, 6, 8, "0,12345700"},
        {0.05, 6, 1, "0,1"},     // stored just above 0,05
        {-0.05, 6, 1, "-0,1"},
        {-0.04, 6, 1, "0,0"},    // rounds to zero: no minus sign
        {1234567.89, 6, 1, "1,23457E6"},
        {kNaN, 6, 1, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrFixed(c.value, c.precision, c.decimals), c.text) << c.value;
}

TEST(FloatToStrExponent, MantissaAndSignedExponent)
{
    EXPECT_EQ(FloatToStrExponent(0.0001234, 3, 2), "1,23E-04");
    EXPECT_EQ(FloatToStrExponent(12345.0, 3, 2), "1,23E+04");
    EXPECT_EQ(FloatToStrExponent(9.996, 3, 2), "1,00E+01");
    EXPECT_EQ(FloatToStrExponent(0.0, 3, 2), "0,00E+00");
    EXPECT_EQ(FloatToStrExponent(-1.5, 3, 0), "-1,50E+0");
    EXPECT_EQ(FloatToStrExponent(2.5e-100, 2, 2), "2,5E-100");
}

TEST(FormatFloat, Patterns)
{
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"0.00", 1.5, "1,50"},
        {"0.00", 0.125, "0,13"},     // exact half: away from zero
        {"0.00", -0.125, "-0,13"},
        {"0.00", 2.675, "2,67"},     // stored just below the half
        {"0.00", -0.001, "0,00"},    // rounds to zero: no minus sign
        {"0.00", -0.0, "0,00"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.#", 1.0, "1"},           // no decimal shown: no separator
        {"0.#", 1.25, "1,3"},
        {"0.#", 0.04, "0"},
        {"0.##", 0.5, "0,5"},
        {"0.##", 12.345, "12,35"},   // 12,3450000000000006
        {"#.##", 0.5, ",5"},
        {"#", 0.0, ""},
        {"00.0", 1.25, "01,3"},
        {".00", 12.5, "12,50"},
        {"#,##0", 1234567.0, "1 234 567"},
        {"#,##0", 12.0, "12"},
        {"#,##0", 0.0, "0"},
        {"#,##0.0", 999.95, "1 000,0"},
        {"#,##0", -1234.0, "-1 234"},
        {"0.000E+00", 12345.0, "1,235E+04"},
        {"0.000E+00", 0.000123, "1,230E-04"},
        {"0.000E+00", 0.0, "0,000E+00"},
        {"0.00E-00", 12345.0, "1,23E04"},
        {"0.00E-00", 0.0012345, "1,23E-03"},
        {"0.0' m'", 2.0, "2,0 m"},
        {"\"t=\"0", 5.0, "t=5"},
        {"0.0;(0.0)", -1.5, "(1,5)"},
        {"0.0;(0.0);\"zero\"", 0.0, "zero"},
        {"0.0;(0.0);\"zero\"", 0.01, "zero"},
        {"0.0;(0.0);\"zero\"", 2.0, "2,0"},
        {"0.0;", -1.5, "-1,5"},      // empty negative section: the first with a sign
        {"", 0.1 + 0.2, "0,3"},
        {"0.00", 1e30, "1E30"},
        {"0.00", kNaN, "NAN"},
        {"0.00", -kInf, "-INF"},
        {" 1,5E-10 ", 3.0, " 15E01 "},  // a placeholder after the exponent's digits shows nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), c.value), QString::fromUtf8(c.text))
            << c.pattern << " " << c.value;
    EXPECT_EQ(FormatFloat("0.00", 1.5, u'.'), "1.50");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 2.0},    {3.5, 0, 4.0},     {-2.5, 0, -2.0}, {0.5, 0, 0.0},   {1.5, 0, 2.0},
        {2.4999, 0, 2.0}, {0.125, 2, 0.12},  {0.375, 2, 0.38}, {1.25, 1, 1.2}, {2.675, 2, 2.67},
        {25.0, -1, 20.0}, {35.0, -1, 40.0},  {101325.4, 0, 101325.0}, {1e300, 2, 1e300},
        {1.23456789, 4, 1.2346},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.rounded) << c.value;
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN, 2)));
    EXPECT_EQ(RoundHalfEven(kInf, 2), kInf);
}

TEST(FixedStr, ExactDecimalsAfterHalfEvenRounding)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0,12"}, {0.375, 2, "0,38"}, {2.5, 0, "2"},     {3.5, 0, "4"},      {-2.5, 0, "-2"},
        {22.0, 1, "22,0"},  {2.675, 2, "2,67"}, {1.005, 2, "1,00"}, {-0.001, 2, "0,00"}, {123.456, 0, "123"},
        {0.1, 5, "0,10000"}, {1e20, 2, "100000000000000000000,00"}, {kNaN, 2, "NAN"}, {kInf, 1, "INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedStr(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(FixedStr(1.5, 2, u'.'), "1.50");
}

TEST(TryStrToFloat, ProgramSeparatorAndBoth)
{
    struct Case {
        const char* text;
        QChar separator;
        bool both;
        bool ok;
        double value;
    } cases[] = {
        {"12,5", u',', false, true, 12.5},
        {"  12,5\t", u',', false, true, 12.5},
        {"12.5", u',', false, false, 0},
        {"12.5", u',', true, true, 12.5},
        {"12,5", u',', true, true, 12.5},
        {"12,5", u'.', false, false, 0},
        {"12.5", u'.', false, true, 12.5},
        {"-1,5E-3", u',', false, true, -0.0015},
        {"1e+5", u',', false, true, 1e5},
        {"+3", u',', false, true, 3},
        {",5", u',', false, true, 0.5},
        {"5,", u',', false, true, 5},
        {"1e-400", u',', false, true, 0},
        {"", u',', false, false, 0},
        {"   ", u',', false, false, 0},
        {"abc", u',', false, false, 0},
        {"12abc", u',', false, false, 0},
        {"1 000", u',', false, false, 0},
        {"1,2,3", u',', false, false, 0},
        {"1.2,3", u',', true, false, 0},
        {"NAN", u',', false, false, 0},
        {"INF", u',', false, false, 0},
        {"0x10", u',', false, false, 0},
        {"1e400", u',', false, false, 0},
        {"1e", u',', false, false, 0},
        {"-", u',', false, false, 0},
        {",", u',', false, false, 0},
        {"+-1", u',', false, false, 0},
        {"--1", u',', false, false, 0},
    };
    for (const auto& c : cases) {
        double out = -77.0;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), out, c.separator, c.both), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(out, c.ok ? c.value : -77.0) << c.text;  // untouched on failure
    }
}

TEST(StrToFloatDef, FallbackForNonNumbers)
{
    EXPECT_EQ(StrToFloatDef("7,25", 1.0), 7.25);
    EXPECT_EQ(StrToFloatDef("x", 101325.0), 101325.0);
    EXPECT_EQ(StrToFloatDef("7.25", 1.0), 1.0);
    EXPECT_EQ(StrToFloatDef("7.25", 1.0, u',', true), 7.25);
}

}  // namespace
