// The colour-name table, searched both ways; names compare without regard to
// case, as the stored settings may have been edited by hand.
#include "shell/colour_names.h"

#include <iterator>

namespace shell {

namespace {

// Translates between colour values held as 0x00BBGGRR integers and the texts kept in the settings.
// One constant table serves both directions: KolorNaTekst scans it by value, TekstNaKolor by name.
// A value without an entry is written as "$" and hex digits, a form the reader accepts too, so
// what the first function writes the second turns back into the same integer.
struct NazwaKoloru {
    int kolor;
    const char* nazwa;
};

// The 0xFF top byte keeps system colours apart from plain BBGGRR values. The number is put
// together as unsigned because 0xFF000000 does not fit an int; index 5 gives 0xFF000005, a
// negative int.
constexpr int Systemowy(int indeks) { return int(0xFF000000u | unsigned(indeks)); }

// Index 25 has no entry here, so that colour is written as "$FF000019".
const NazwaKoloru kNazwy[] = {
    {0x000000, "clBlack"},   {0x000080, "clMaroon"},   {0x008000, "clGreen"},  {0x008080, "clOlive"},
    {0x800000, "clNavy"},    {0x800080, "clPurple"},   {0x808000, "clTeal"},   {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},  {0x0000FF, "clRed"},      {0x00FF00, "clLime"},   {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"},  {0xFFFF00, "clAqua"},   {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {Systemowy(0), "clScrollBar"},        {Systemowy(1), "clBackground"},
    {Systemowy(2), "clActiveCaption"},    {Systemowy(3), "clInactiveCaption"},
    {Systemowy(4), "clMenu"},             {Systemowy(5), "clWindow"},
    {Systemowy(6), "clWindowFrame"},      {Systemowy(7), "clMenuText"},
    {Systemowy(8), "clWindowText"},       {Systemowy(9), "clCaptionText"},
    {Systemowy(10), "clActiveBorder"},    {Systemowy(11), "clInactiveBorder"},
    {Systemowy(12), "clAppWorkSpace"},    {Systemowy(13), "clHighlight"},
    {Systemowy(14), "clHighlightText"},   {Systemowy(15), "clBtnFace"},
    {Systemowy(16), "clBtnShadow"},       {Systemowy(17), "clGrayText"},
    {Systemowy(18), "clBtnText"},         {Systemowy(19), "clInactiveCaptionText"},
    {Systemowy(20), "clBtnHighlight"},    {Systemowy(21), "cl3DDkShadow"},
    {Systemowy(22), "cl3DLight"},         {Systemowy(23), "clInfoText"},
    {Systemowy(24), "clInfoBk"},          {Systemowy(26), "clHotLight"},
    {Systemowy(27), "clGradientActiveCaption"}, {Systemowy(28), "clGradientInactiveCaption"},
    {Systemowy(29), "clMenuHighlight"},   {Systemowy(30), "clMenuBar"},
};

}  // namespace

QString KolorNaTekst(int kolor)
{
    for (const NazwaKoloru& n : kNazwy)
        if (n.kolor == kolor) return QString::fromLatin1(n.nazwa);
    // The cast to unsigned keeps a negative value at eight digits instead of a minus sign;
    // 0x123456 becomes "$00123456".
    return QStringLiteral("$%1").arg(unsigned(kolor), 8, 16, QChar(u'0')).toUpper();
}

bool TekstNaKolor(const QString& tekst, int& kolor)
{
    const QString t = tekst.trimmed();
    for (const NazwaKoloru& n : kNazwy)
        if (t.compare(QLatin1String(n.nazwa), Qt::CaseInsensitive) == 0) {
            kolor = n.kolor;
            return true;
        }
    bool ok = false;
    unsigned v = 0;
    // Nine characters are "$" and the eight digits that fill 32 bits. A longer text, or a lone
    // "$", drops to the decimal branch and fails there on the "$".
    if (t.startsWith(u'$') && t.size() > 1 && t.size() <= 9) v = t.mid(1).toUInt(&ok, 16);
    else if (!t.isEmpty()) v = unsigned(t.toInt(&ok, 10));
    if (!ok) return false;
    kolor = int(v);
    return true;
}

}  // namespace shell
