// Numbers as text: every value is first turned into its decimal digits (18
// significant digits, correctly rounded, as the platform's extended-to-decimal
// step gives them), then rounded and laid out by the general, fixed, exponent or
// pattern format. Parsing maps the accepted separators onto '.' and reads the
// result with std::from_chars, so neither side depends on the process locale.
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace numtext {
namespace {

constexpr int kDecimalDigits = 18;

// |value| = 0.d1 d2 d3 ... × 10^exp; `digits` holds d1 d2 ... without trailing
// zeros (empty for zero, exp then 0).
struct Decimal {
    std::string digits;
    int exp = 0;
    bool negative = false;

    bool zero() const { return digits.empty(); }
    char at(int i) const
    {
        return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(i)] : '0';
    }
};

void stripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

// The decimal value of a finite double.
Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   kDecimalDigits - 1);
    const std::string text(buf, res.ptr);  // "d.ddddddddddddddddde±XX"
    const size_t e = text.find('e');
    d.digits.push_back(text[0]);
    d.digits.append(text, 2, e - 2);
    d.exp = std::stoi(text.substr(e + 1)) + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps `keep` significant digits, rounding halves away from zero. keep ≤ 0
// rounds below the first digit: to zero, or to one unit of the next higher
// place when the first digit is 5 or more and keep is 0.
void roundSignificant(Decimal& d, int keep)
{
    if (d.zero() || keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.assign(1, '1');  // (a literal assignment trips a false -Wrestrict of GCC 12)
            ++d.exp;
        }
    }
    stripTrailingZeros(d);
}

// Rounds to `decimals` places after the point, halves away from zero.
void roundDecimals(Decimal& d, int decimals)
{
    if (!d.zero()) roundSignificant(d, d.exp + decimals);
}

QString nonFinite(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Integer digits of the (rounded) decimal, "" below 1.
QString integerDigits(const Decimal& d)
{
    QString s;
    for (int i = 0; i < d.exp; ++i) s += QChar(d.at(i));
    return s;
}

// The first `count` digits after the point.
QString fractionDigits(const Decimal& d, int count)
{
    QString s;
    for (int k = 0; k < count; ++k) s += QChar(d.at(d.exp + k));
    return s;
}

QString exponentText(int exponent, bool alwaysSign, int minDigits)
{
    QString s;
    if (exponent < 0) s += u'-';
    else if (alwaysSign) s += u'+';
    s += QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
    return s;
}

// General layout of a rounded decimal (digits ≤ precision).
QString generalLayout(const Decimal& d, int precision, QChar separator)
{
    if (d.zero()) return QStringLiteral("0");
    QString s;
    if (d.negative) s += u'-';
    const int count = static_cast<int>(d.digits.size());
    if (d.exp > precision || d.exp < -3) {
        s += QChar(d.digits[0]);
        if (count > 1) {
            s += separator;
            s += QString::fromLatin1(d.digits.data() + 1, count - 1);
        }
        s += u'E';
        s += exponentText(d.exp - 1, false, 0);
        return s;
    }
    const QString whole = integerDigits(d);
    s += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (count > d.exp) {
        s += separator;
        s += fractionDigits(d, count - d.exp);
    }
    return s;
}

// Fixed layout with exactly `decimals` decimals of an already rounded decimal.
QString fixedLayout(const Decimal& d, int decimals, QChar separator)
{
    QString s;
    if (d.negative && !d.zero()) s += u'-';
    const QString whole = integerDigits(d);
    s += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (decimals > 0) {
        s += separator;
        s += fractionDigits(d, decimals);
    }
    return s;
}

// ---- pattern format ----

// One section of a pattern and what its placeholders ask for.
struct Section {
    QString text;
    int integerPlaces = 0;   // '0' and '#' before the point
    int integerMin = 0;      // from the first '0' before the point up to the point
    int fractionMin = 0;     // up to the last '0' after the point
    int fractionMax = 0;     // '0' and '#' after the point
    bool thousands = false;
    bool scientific = false;
};

bool isQuote(QChar c) { return c == u'\'' || c == u'"'; }

bool isExponentAt(const QString& t, qsizetype i)
{
    return (t[i] == u'E' || t[i] == u'e') && i + 1 < t.size() && (t[i + 1] == u'+' || t[i + 1] == u'-');
}

std::vector<QString> splitSections(const QString& pattern)
{
    std::vector<QString> sections(1);
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

Section analyse(const QString& text)
{
    Section s;
    s.text = text;
    bool point = false;
    int firstIntegerZero = -1;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (!point) {
                if (c == u'0' && firstIntegerZero < 0) firstIntegerZero = s.integerPlaces;
                ++s.integerPlaces;
            } else {
                ++s.fractionMax;
                if (c == u'0') s.fractionMin = s.fractionMax;
            }
        } else if (c == u'.') {
            point = true;
        } else if (c == u',') {
            s.thousands = true;
        } else if (isExponentAt(text, i)) {
            s.scientific = true;
            break;  // what follows is the exponent and literal text
        }
    }
    if (firstIntegerZero >= 0) s.integerMin = s.integerPlaces - firstIntegerZero;
    return s;
}

// Writes `value` (its magnitude; the sign is the caller's) through a section.
QString applySection(const Section& sec, const Decimal& rounded, int shownExponent, QChar separator)
{
    // Integer digits: for the fixed layout all of them, for the scientific one
    // the first integerPlaces digits of the mantissa.
    QString whole;
    QString fraction;
    if (sec.scientific) {
        if (!rounded.zero()) {
            for (int i = 0; i < sec.integerPlaces; ++i) whole += QChar(rounded.at(i));
            for (int k = 0; k < sec.fractionMax; ++k) fraction += QChar(rounded.at(sec.integerPlaces + k));
        } else {
            fraction = QString(sec.fractionMax, u'0');
        }
    } else {
        whole = integerDigits(rounded);
        fraction = fractionDigits(rounded, sec.fractionMax);
    }
    if (whole.size() < sec.integerMin) whole = whole.rightJustified(sec.integerMin, u'0');
    while (fraction.size() > sec.fractionMin && fraction.endsWith(u'0')) fraction.chop(1);

    const int length = static_cast<int>(whole.size());
    const int offset = length - sec.integerPlaces;  // digits beyond the placeholders
    QString out;
    auto emitDigit = [&](int p) {
        // A placeholder after the exponent's zeros has no digit of its own.
        if (p < 0 || p >= length) return;
        out += whole[p];
        const int left = length - 1 - p;
        if (sec.thousands && left > 0 && left % 3 == 0) out += u' ';
    };

    const QString& t = sec.text;
    int integerIndex = 0;
    int fractionIndex = 0;
    bool point = false;
    bool integerDone = false;
    auto flushInteger = [&]() {  // no integer placeholders at all: digits go before the point
        if (!integerDone && sec.integerPlaces == 0)
            for (int p = 0; p < length; ++p) emitDigit(p);
        integerDone = true;
    };
    QChar quote;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else out += c;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (!point) {
                const int k = integerIndex++;
                if (k == 0)
                    for (int p = 0; p < offset; ++p) emitDigit(p);
                if (k + offset >= 0) emitDigit(k + offset);
            } else {
                if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
                ++fractionIndex;
            }
        } else if (c == u'.') {
            if (!point) {
                flushInteger();
                point = true;
                if (!fraction.isEmpty()) out += separator;
            }
        } else if (c == u',') {
            // grouping flag only
        } else if (isExponentAt(t, i)) {
            flushInteger();
            const bool alwaysSign = t[i + 1] == u'+';
            out += c;
            i += 1;
            int zeros = 0;
            while (i + 1 < t.size() && t[i + 1] == u'0') {
                ++zeros;
                ++i;
            }
            out += exponentText(shownExponent, alwaysSign, std::min(zeros, 4));
        } else {
            out += c;
        }
    }
    flushInteger();
    return out;
}

// Rounds |value| as the section asks; returns the shown exponent through `exponent`.
Decimal roundForSection(const Section& sec, double value, int& exponent)
{
    Decimal d = toDecimal(std::fabs(value));
    exponent = 0;
    if (sec.scientific) {
        roundSignificant(d, sec.integerPlaces + sec.fractionMax);
        if (!d.zero()) exponent = d.exp - sec.integerPlaces;
    } else {
        roundDecimals(d, sec.fractionMax);
    }
    return d;
}

}  // namespace

QString FloatToStrGeneral(double value, int precision, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    precision = std::clamp(precision, 1, kDecimalDigits);
    Decimal d = toDecimal(value);
    roundSignificant(d, precision);
    return generalLayout(d, precision, separator);
}

QString FloatToStr(double value, QChar separator)
{
    return FloatToStrGeneral(value, 15, separator);
}

QString FloatToStrFixed(double value, int precision, int decimals, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    precision = std::clamp(precision, 1, kDecimalDigits);
    decimals = std::clamp(decimals, 0, kDecimalDigits);
    Decimal d = toDecimal(value);
    Decimal check = d;
    roundSignificant(check, precision);
    if (check.exp > precision) return generalLayout(check, precision, separator);
    // One rounding at the coarser of the two limits.
    if (!d.zero()) roundSignificant(d, std::min(precision, d.exp + decimals));
    return fixedLayout(d, decimals, separator);
}

QString FloatToStrExponent(double value, int precision, int exponentDigits, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    precision = std::clamp(precision, 1, kDecimalDigits);
    exponentDigits = std::clamp(exponentDigits, 0, 4);
    Decimal d = toDecimal(value);
    roundSignificant(d, precision);
    QString s;
    if (d.negative && !d.zero()) s += u'-';
    s += QChar(d.zero() ? '0' : d.at(0));
    if (precision > 1) {
        s += separator;
        for (int i = 1; i < precision; ++i) s += QChar(d.at(i));
    }
    s += u'E';
    s += exponentText(d.zero() ? 0 : d.exp - 1, true, exponentDigits);
    return s;
}

QString FormatFloat(const QString& pattern, double value, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    const std::vector<QString> texts = splitSections(pattern);
    const bool negative = value < 0;
    size_t index = 0;
    if (negative && texts.size() >= 2 && !texts[1].isEmpty()) index = 1;
    if (texts[index].isEmpty()) return FloatToStr(value, separator);

    Section sec = analyse(texts[index]);
    int exponent = 0;
    Decimal d = roundForSection(sec, value, exponent);
    if (d.zero() && texts.size() >= 3 && !texts[2].isEmpty()) {
        sec = analyse(texts[2]);
        d = roundForSection(sec, 0.0, exponent);
        return applySection(sec, d, exponent, separator);
    }
    // Beyond the decimal range of a plain layout the platform falls back to
    // the general format.
    if (!sec.scientific && d.exp > kDecimalDigits) return FloatToStr(value, separator);
    QString s = applySection(sec, d, exponent, separator);
    if (negative && index == 0 && !d.zero()) s.prepend(u'-');
    return s;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    decimals = std::clamp(decimals, -308, 308);
    // The scaling is done in extended precision, as the x87 arithmetic of the
    // original platform did, so a value stored just below a half (2.675) stays
    // below it; the scaled value is then rounded with the default rounding
    // mode, which takes ties to even.
    constexpr long double kNoFraction = 9223372036854775808.0L;  // 2^63
    const long double unit = std::pow(10.0L, static_cast<long double>(std::abs(decimals)));
    const long double scaled = decimals >= 0 ? static_cast<long double>(value) * unit : value / unit;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kNoFraction) return value;
    const long double whole = std::nearbyint(scaled);
    return static_cast<double>(decimals >= 0 ? whole / unit : whole * unit);
}

QString FixedStr(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    decimals = std::clamp(decimals, 0, kDecimalDigits);
    // The rounded double lies within half an ulp of a multiple of 10^-decimals;
    // its decimal rounded at that place is that multiple.
    Decimal d = toDecimal(RoundHalfEven(value, decimals));
    roundDecimals(d, decimals);
    return fixedLayout(d, decimals, separator);
}

bool TryStrToFloat(const QString& text, double& out, QChar separator, bool acceptBoth)
{
    const QString t = text.trimmed();
    std::string s;
    s.reserve(static_cast<size_t>(t.size()));
    for (QChar c : t) {
        if (c == separator || (acceptBoth && (c == u'.' || c == u','))) {
            s.push_back('.');
        } else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'e' || c == u'E') {
            s.push_back(static_cast<char>(c.unicode()));
        } else {
            return false;
        }
    }
    // std::from_chars takes no leading '+'.
    size_t start = 0;
    if (!s.empty() && s[0] == '+') {
        start = 1;
        if (s.size() > 1 && (s[1] == '+' || s[1] == '-')) return false;
    }
    if (start >= s.size()) return false;
    const char* first = s.data() + start;
    const char* last = s.data() + s.size();
    double v = 0.0;
    const auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ptr != last) return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, overflow is refused.
        const size_t e = s.find_first_of("eE");
        if (e == std::string::npos || e + 1 >= s.size() || s[e + 1] != '-') return false;
        v = s[start] == '-' ? -0.0 : 0.0;
    } else if (res.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

double StrToFloatDef(const QString& text, double fallback, QChar separator, bool acceptBoth)
{
    double v = fallback;
    return TryStrToFloat(text, v, separator, acceptBoth) ? v : fallback;
}

}  // namespace numtext
