// The number module's parsing on any text: the first byte picks the decimal
// separator and whether both are accepted, the rest is the text (UTF-8). A
// parsed number is formatted back in every form, and the program's own
// general text must parse again to the same number.
#include "platform/numtext.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const QChar separator = (data[0] & 1) ? QChar(u'.') : QChar(u',');
    const bool both = (data[0] & 2) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    double v = 0;
    if (!numtext::TryStrToFloat(text, v, separator, both)) return 0;
    if (!std::isfinite(v)) std::abort();  // the parser promises finite numbers only
    const int decimals = data[0] >> 4;     // 0..15
    (void)numtext::FixedStr(v, decimals, separator);
    (void)numtext::FloatToStrFixed(v, 1 + decimals, decimals, separator);
    (void)numtext::FloatToStrExponent(v, 1 + decimals, decimals % 5, separator);
    (void)numtext::FloatToStrGeneral(v, 1 + decimals, separator);
    (void)numtext::RoundHalfEven(v, decimals - 4);
    // The pattern formatter takes the text itself as its pattern.
    (void)numtext::FormatFloat(text.left(64), v, separator);

    // 15 significant digits need not give the same double back, but the text
    // the program writes must read back, and the number read to 15 digits again.
    const QString general = numtext::FloatToStr(v, separator);
    double w = 0;
    if (!numtext::TryStrToFloat(general, w, separator)) std::abort();
    if (numtext::FloatToStr(w, separator) != general) std::abort();
    return 0;
}
