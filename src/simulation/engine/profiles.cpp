// People gains by activity and temperature, the lighting gain, and the profile
// text file of the hourly profile window.
#include "simulation/engine/profiles.h"

#include "core/language_table.h"
#include "physics/converters.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

#include <QStringDecoder>

namespace simulation {

// Computes heat and moisture gains of people and the lighting gain as display texts, and converts
// profile rows to and from semicolon text. An activity's row is copied into a shared table, and
// the people calculation interpolates by temperature in the table it is given, then multiplies by
// the head count. These temperatures [°C] are the column heads of every activity row, so they must
// stay ascending and in step with the columns.
const std::array<double, 6> PeopleGainTemps{15, 18, 20, 23, 26, 29};

// The first index is the activity, the second the temperature column. Heat falls and moisture
// rises as the room gets warmer; activity 0 at 20 °C gives 86.1 and 0.04 per person.
const std::array<std::array<TZyskOsoby, 6>, kLiczbaAktywnosci> PeopleGainTable{{
    {{{94.4, 0.026}, {90.7, 0.033}, {86.1, 0.04}, {74.4, 0.058}, {66.3, 0.07}, {46.5, 0.098}}},
    {{{105.8, 0.031}, {98.8, 0.042}, {90.7, 0.054}, {79.1, 0.072}, {66.3, 0.091}, {46.5, 0.122}}},
    {{{116.3, 0.042}, {107, 0.056}, {96.5, 0.072}, {81.4, 0.095}, {66.3, 0.117}, {46.5, 0.147}}},
    {{{130.3, 0.067}, {115.1, 0.089}, {101.2, 0.11}, {80.2, 0.142}, {66.3, 0.163}, {46.5, 0.2}}},
    {{{134.9, 0.088}, {119.8, 0.11}, {108.2, 0.128}, {81.9, 0.163}, {66.3, 0.191}, {46.5, 0.227}}},
    {{{151.2, 0.109}, {133.7, 0.135}, {120.9, 0.154}, {93, 0.196}, {73.3, 0.226}, {51.2, 0.26}}},
    {{{165.1, 0.13}, {145.4, 0.16}, {130.3, 0.182}, {101.2, 0.226}, {81.4, 0.256}, {58.3, 0.3}}},
    {{{181.5, 0.168}, {158.2, 0.204}, {140, 0.23}, {111.6, 0.274}, {95.4, 0.298}, {69.8, 0.337}}},
    {{{238.4, 0.255}, {203.5, 0.307}, {180.3, 0.342}, {151.2, 0.386}, {133.7, 0.412}, {102.3, 0.46}}},
}};

// All zeros until an activity is chosen, so gains computed from it before then are 0.
std::array<TZyskOsoby, 6> TablicaZyskowOsoby{};

void WybierzAktywnosc48(int aktywnosc)
{
    // An index out of range keeps the activity chosen before.
    if (aktywnosc < 0 || aktywnosc >= kLiczbaAktywnosci) return;
    TablicaZyskowOsoby = PeopleGainTable[std::size_t(aktywnosc)];
}

TZyskOsoby ZyskOsoby48(const std::array<TZyskOsoby, 6>& tab, double t)
{
    const auto& T = PeopleGainTemps;
    if (t <= T[0]) return tab[0];
    // Starting at 5 makes temperatures above 29 °C use the last interval and continue its slope:
    // 32 °C gives f = 2, and for activity 0 a heat of 66.3 - 2 · 19.8 = 26.7. Below 15 °C the
    // first column is held instead.
    std::size_t k = 5;
    for (std::size_t i = 1; i < 6; ++i)
        if (t <= T[i]) {
            k = i;
            break;
        }
    // At 21.5 °C k is 3 and f = 1.5 / 3 = 0.5, so activity 0 gives heat 80.25 and moisture 0.049.
    const double f = (t - T[k - 1]) / (T[k] - T[k - 1]);
    return {tab[k - 1].S + f * (tab[k].S - tab[k - 1].S), tab[k - 1].M + f * (tab[k].M - tab[k - 1].M)};
}

namespace {

QString Zaokr(double v, int miejsc) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsc)); }

}  // namespace

WynikZyskowOsob UpdatePeopleGains48(const QString& osoby, const QString& temperatura, bool ip,
                                    const std::array<TZyskOsoby, 6>& tablica)
{
    double n = 0, t = 0;
    // Both texts must be numbers; if either is not, all four results are "0".
    if (!numtext::TryStrToFloat(osoby, n) || !numtext::TryStrToFloat(temperatura, t)) {
        const QString z = QStringLiteral("0");
        return {z, z, z, z};
    }
    // The table is in °C, so 68 °F must become 20 before the lookup.
    if (ip) t = (t - 32) / 1.8;
    const TZyskOsoby z = ZyskOsoby48(tablica, t);
    const double Q = z.S * n, m = z.M * n;
    if (ip)
        return {Zaokr(Q / 1000 * 3.412, 2), Zaokr(m * 2.204623, 2), Zaokr(Q / 1000 * 3412, 1), Zaokr(m * 2.204623, 1)};
    // Ten people of activity 0 at 20 °C give 861 W, shown as 0.86 and 861, while the moisture of
    // 0.4 appears in both pairs.
    return {Zaokr(Q / 1000, 2), Zaokr(m, 2), Zaokr(Q, 1), Zaokr(m, 1)};
}

WynikOswietlenia UpdateLightingGain48(const QString& powierzchnia, const QString& moc, bool ip)
{
    double A = 0, P = 0;
    if (!numtext::TryStrToFloat(powierzchnia, A) || !numtext::TryStrToFloat(moc, P))
        return {QStringLiteral("0"), QStringLiteral("0")};
    if (ip) {
        // Area and load are brought to metric first: 100 ft² at load 1 is about 0.0293 kW, which
        // returns as 100 and 0.1.
        const double Q = A * 0.09290304 * P * 3.154591 / 1000;  // [kW]
        return {Zaokr(Q * 3412, 1), Zaokr(Q * 3.412, 2)};
    }
    const double Q = A * P;  // [W]
    return {numtext::FloatToStr(Q), Zaokr(Q / 1000, 2)};
}

// Cells are joined as they are, so a cell must hold no semicolon or line break, where the reader
// would split it.
QByteArray ZapiszProfil48(const QVector<QStringList>& wiersze)
{
    QByteArray out;
    for (const QStringList& w : wiersze) {
        out += w.join(QLatin1Char(';')).toUtf8();
        out += "\r\n";
    }
    return out;
}

QVector<QStringList> WczytajProfil48(const QByteArray& dane)
{
    QString tekst;
    if (dane.startsWith("\xEF\xBB\xBF")) {
        tekst = QString::fromUtf8(dane.mid(3));
    } else if (dane.startsWith("\xFF\xFE") || dane.startsWith("\xFE\xFF")) {
        QStringDecoder d(dane.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        tekst = d.decode(dane.mid(2));
    } else if (core::CzyPoprawneUTF8(dane)) {
        tekst = QString::fromUtf8(dane);
    } else {
        tekst = platform::ToUnicode(dane, 1250);
    }
    // CR LF must be replaced before the lone CR; in the other order each would become two line
    // ends and add blank rows.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linie = tekst.split(QLatin1Char('\n'));
    // Only the one empty string after the final line end is removed, so other blank lines remain
    // as rows with one empty cell. Empty input gives no rows.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    QVector<QStringList> wiersze;
    wiersze.reserve(linie.size());
    // Rows keep whatever number of cells their line had, so callers must check the size before
    // indexing.
    for (const QString& l : linie) wiersze.append(l.split(QLatin1Char(';')));
    return wiersze;
}

}  // namespace simulation
