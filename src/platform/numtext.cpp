// Numbers as text: every value is first turned into its decimal digits (18
// significant digits, as the platform's extended-to-decimal step gives them),
// then rounded and laid out by the general, fixed or pattern format.
#include "platform/numtext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace numtext {
namespace {

// |value| = 0.d1 d2 d3 ... × 10^exp; digits holds d1 d2 ... (no leading zero,
// empty for zero).
struct Decimal {
    std::string digits;
    int exp = 0;
    bool negative = false;
};

Decimal toDecimal(double value)
{
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    // "d.ddddddddddddddddde±XX"
    d.digits.push_back(buf[0]);
    const char* p = buf + 2;
    while (*p && *p != 'e') d.digits.push_back(*p++);
    d.exp = std::atoi(p + 1) + 1;
    return d;
}

void stripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

// Keeps `keep` significant digits (keep may be ≤ 0), rounding halves away from
// zero (halfEven: to the even digit) on the digits present.
void roundTo(Decimal& d, int keep, bool halfEven = false)
{
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    const std::string tail = d.digits.substr(static_cast<size_t>(keep));
    d.digits.resize(static_cast<size_t>(keep));
    bool up = false;
    if (tail[0] > '5') up = true;
    else if (tail[0] == '5') {
        const bool exactHalf = tail.find_first_not_of('0', 1) == std::string::npos;
        if (!exactHalf || !halfEven) up = true;
        else up = !d.digits.empty() && ((d.digits.back() - '0') % 2 == 1);
    }
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            if (d.digits.empty()) d.digits = "1";
            ++d.exp;
        }
    }
    stripTrailingZeros(d);
}

QString nonFinite(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString digitsFixed(const Decimal& d, int decimals, QChar sep)
{
    // Integer part, then `decimals` fraction digits (digits beyond are dropped:
    // the caller rounded already).
    QString s;
    if (d.exp <= 0) s += u'0';
    for (int i = 0; i < d.exp; ++i)
        s += i < static_cast<int>(d.digits.size()) ? QChar(d.digits[static_cast<size_t>(i)]) : QChar(u'0');
    if (decimals > 0) {
        s += sep;
        for (int k = 0; k < decimals; ++k) {
            const int i = d.exp + k;
            s += (i >= 0 && i < static_cast<int>(d.digits.size())) ? QChar(d.digits[static_cast<size_t>(i)]) : QChar(u'0');
        }
    }
    return s;
}

}  // namespace

QString FloatToStr(double value, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    Decimal d = toDecimal(value);
    roundTo(d, 15);
    stripTrailingZeros(d);
    if (d.digits.empty()) return QStringLiteral("0");
    QString s;
    if (d.negative) s += u'-';
    if (d.exp > 15 || d.exp < -3) {
        s += QChar(d.digits[0]);
        if (d.digits.size() > 1) {
            s += separator;
            s += QString::fromLatin1(d.digits.c_str() + 1);
        }
        s += u'E';
        s += QString::number(d.exp - 1);
        return s;
    }
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exp);
    s += digitsFixed(d, decimals, separator);
    return s;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

QString FixedStr(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value)) return nonFinite(value);
    decimals = std::clamp(decimals, 0, 18);
    Decimal d = toDecimal(value);
    roundTo(d, d.exp + decimals, true);
    QString s = digitsFixed(d, decimals, separator);
    if (d.negative && !d.digits.empty()) s.prepend(u'-');
    return s;
}

QString FormatFloat(const QString& pattern, double value, QChar separator)
{
    // First version: decimals from the pattern, fixed layout.
    if (!std::isfinite(value)) return nonFinite(value);
    int decimals = 0;
    const qsizetype dot = pattern.indexOf(u'.');
    if (dot >= 0) decimals = static_cast<int>(pattern.size() - dot - 1);
    Decimal d = toDecimal(value);
    roundTo(d, d.exp + decimals);
    QString s = digitsFixed(d, decimals, separator);
    if (d.negative && !d.digits.empty()) s.prepend(u'-');
    return s;
}

bool TryStrToFloat(const QString& text, double& out, QChar separator, bool acceptBoth)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return false;
    std::string s;
    for (QChar c : t) {
        if (c == separator || (acceptBoth && (c == u'.' || c == u','))) s.push_back('.');
        else if (c.unicode() < 128 && (std::isdigit(c.toLatin1()) || c == u'+' || c == u'-' || c == u'e' || c == u'E')) s.push_back(c.toLatin1());
        else return false;
    }
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

double StrToFloatDef(const QString& text, double fallback, QChar separator, bool acceptBoth)
{
    double v = fallback;
    return TryStrToFloat(text, v, separator, acceptBoth) ? v : fallback;
}

}  // namespace numtext
