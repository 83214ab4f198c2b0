// The data sheet's fan sections and unit size: the fan power of each line from
// its airflow and total pressure (section drops, filter 150 Pa, external
// static) over the motor efficiency, the installed motor from the IEC series,
// and an indicative cross-section, outer dimensions and operating weight from
// indices per section kind.
#include "reports/data_sheet.h"

#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <array>
#include <cmath>

namespace reports {

namespace {

// Turns airflow and pressure drops into fan power, a motor rating and a rough unit size.
// ZespolyWentylatoroweKarty decides how many units to write: one for a plain or two-season sheet,
// one per chain for a variant sheet. JedenZespol then prints the supply line, the exhaust line if
// there is one, and the size estimate, while LiniaWentylatora adds each motor to the summary. The
// drops must already have been gathered from the section descriptions. The motor series has to
// stay in ascending order, because MocSilnikaIEC takes the first value that is large enough.
constexpr std::array<double, 22> kSeriaIEC = {0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3.0, 4.0, 5.5,
                                              7.5,  11,   15,   18.5, 22,   30,  37,  45,  55,  75,  90};
// The figure is also written out in the printed texts of LiniaWentylatora and JedenZespol, so a
// change here must be made there as well.
constexpr double kFiltr = 150;         // [Pa] on each line
// The speed and the side ratio below are likewise repeated in the printed size texts.
constexpr double kPredkosc = 2.5;      // face velocity [m/s]
constexpr double kProporcja = 1.4;     // width : height

// Length added [m] and weight per m2 of net cross-section [kg] of a block kind.
struct TWskaznik {
    double dlugosc, masa;
};
// The weight is later multiplied by the net cross-section, the length is not. A kind not listed
// adds nothing, so a new kind stays out of the estimate until it gets a row here.
TWskaznik WskaznikBloku(int rodzaj)
{
    switch (rodzaj) {
    case 0: return {0.4, 8};
    case 1: return {1.0, 80};
    case 2: return {0.8, 15};
    case 3: return {0.7, 35};
    case 4: return {0.5, 25};
    case 5: return {1.0, 20};
    case 6: return {1.2, 100};
    default: return {0, 0};
    }
}

QString T(const TStanKarty& s, const char* pl, const char* en) { return TekstKarty(s, {pl, en}); }
void L9(TStanKarty& s, const QString& t) { s.Doc->Tekst(t, 9, false, Qt::black); }
QString Cale(double v) { return numtext::FixedStr(v, 0); }

// One fan line: its three lines and its summary entry; returns nothing.
void LiniaWentylatora(TStanKarty& s, bool nawiew, double v, double suma, double sprez, double sprawnosc)
{
    const double dp = sprez + kFiltr + suma;
    // Flow in m3/h over 3600 times Pa gives watts; dividing by the efficiency and by 1000 gives
    // kW. For 3600 m3/h, 800 Pa and 60 % that is 1.33 kW. The efficiency is a percentage and must
    // be above zero.
    const double moc = v / 3600 * dp / (sprawnosc / 100) / 1000;
    const double silnik = MocSilnikaIEC(moc);
    L9(s, (nawiew ? T(s, "Linia NAWIEWNA: V = ", "SUPPLY line: V = ") : T(s, "Linia WYWIEWNA: V = ", "EXHAUST line: V = ")) +
              TekstPrzeplywu(s, v) + T(s, ";  opory sekcji ", ";  section drops ") + TekstCisnieniaPa(suma) +
              T(s, " + filtr 150 Pa + sprez ", " + filter 150 Pa + ext. static ") + TekstCisnieniaPa(sprez) +
              QStringLiteral(" = ") + TekstCisnieniaPa(dp));
    L9(s, T(s, "   - pobierana moc elektryczna wentylatora: ", "   - fan electric power input: ") + TekstMocy(s, moc));
    L9(s, T(s, "   - moc nominalna (zainstalowana) silnika: ", "   - rated (installed) motor power: ") +
              numtext::FixedStr(silnik, 2) +
              T(s, " kW  (typoszereg IEC, rezerwa doboru ok. 15%)", " kW  (IEC motor series, approx. 15% selection margin)"));
    // The summary gets the installed motor rating, not the power drawn.
    if (nawiew)
        DodajDoPodsumowania(s, kRodzajWentylatoraNawiewu, QStringLiteral("SF"),
                            T(s, "Wentylator nawiewny (SF) - moc zainstalowana", "Supply fan (SF) - installed power"), silnik,
                            0, 0, 0);
    else
        DodajDoPodsumowania(s, kRodzajWentylatoraWywiewu, QStringLiteral("EF"),
                            T(s, "Wentylator wywiewny (EF) - moc zainstalowana", "Exhaust fan (EF) - installed power"), silnik,
                            0, 0, 0);
}

}  // namespace

// Adds 15 % and takes the next motor up: 1.33 kW becomes 1.53, so 1.5 is too small and 2.2 is
// chosen. Above the series the result is rounded up to a whole kW, so 81 gives 93.15 and then 94.
// Zero gives the smallest motor, 0.18.
double MocSilnikaIEC(double p)
{
    const double a = 1.15 * p;
    if (a > 90) return std::ceil(a);
    for (double m : kSeriaIEC)
        if (m >= a) return m;
    // Any number up to 90 has already found its motor in the loop, so this is reached only when
    // the input is not a number.
    return 90;
}

namespace {

// One unit: its fan lines and its size. `tytul` follows the section titles on a variant sheet.
void JedenZespol(TStanKarty& s, double sumaNawiewu, double sumaWywiewu, const QString& dopisek)
{
    TPdfDoc& d = *s.Doc;
    d.Odstep(1);
    d.Tekst(T(s, "ZESPOLY WENTYLATOROWE I FILTRY", "FAN SECTIONS AND FILTERS") + dopisek, 11, true, Qt::black);
    TekstZawijany(s,
                  s.Polski ? QStringLiteral("Zalozenia: sprez dyspozycyjny ") + Cale(SprezNawiewu) + QStringLiteral(" Pa (nawiew) i ") +
                                 Cale(SprezWywiewu) +
                                 QStringLiteral(" Pa (wywiew), filtr nawiewny dp=150 Pa, filtr wywiewny dp=150 Pa, sprawnosc "
                                                "zespolu nawiewnego ") +
                                 Cale(SprawnoscNawiewu) + QStringLiteral("% i wywiewnego ") + Cale(SprawnoscWywiewu) +
                                 QStringLiteral("%. Moc: P = dp calkowite x V / sprawnosc.")
                           : QStringLiteral("Assumptions: external static ") + Cale(SprezNawiewu) +
                                 QStringLiteral(" Pa (supply) and ") + Cale(SprezWywiewu) +
                                 QStringLiteral(" Pa (exhaust), supply filter dp=150 Pa, exhaust filter dp=150 Pa, supply "
                                                "fan efficiency ") +
                                 Cale(SprawnoscNawiewu) + QStringLiteral("% and exhaust ") + Cale(SprawnoscWywiewu) +
                                 QStringLiteral("%. Power: P = total dp x V / efficiency."),
                  9);
    // The fans belong to every season's table.
    const int sezon = s.Sezon;
    // Held at -1, no season, while both fan lines add their summary entries; the real season is
    // put back below.
    s.Sezon = -1;
    const TWejscieKarty& we = s.We;
    const double vs = we.Schemat.Przeplyw;
    LiniaWentylatora(s, true, vs, sumaNawiewu, SprezNawiewu, SprawnoscNawiewu);
    int poklady = 1;
    double ve = we.PrzeplywWywiewu;
    // The second exhaust flow is used only when the first is missing.
    if (ve <= 0 && we.WywiewPrzeplyw > 0) ve = we.WywiewPrzeplyw;
    // Up to 0.5 m3/h counts as no exhaust, and a recirculating unit gets no exhaust line even if a
    // flow is given. The unit then keeps one deck; the remark is printed for recirculation only.
    if (ve <= 0.5 || we.Obiegowy) {
        if (we.Obiegowy)
            L9(s, T(s, "Uklad obiegowy - JEDEN zespol wentylatorowy (nawiew=obieg).",
                    "Recirculating unit - a SINGLE fan section (supply=loop)."));
    } else {
        poklady = 2;
        LiniaWentylatora(s, false, ve, sumaWywiewu, SprezWywiewu, SprawnoscWywiewu);
    }
    // Restored before the early return below, so the season is right again on both ways out.
    s.Sezon = sezon;
    // Without a real supply flow there is nothing to size, and the heading is left out as well.
    if (vs < 1) return;

    d.Odstep(2);
    d.Tekst(T(s, "MASA I GABARYTY CENTRALI (SZACUNEK WSKAZNIKOWY +/-30%)", "UNIT WEIGHT AND SIZE (INDICATIVE ESTIMATE +/-30%)") +
                dopisek,
            11, true, Qt::black);
    // At 9000 m3/h this is 2.5 m3/s over 2.5 m/s, or 1 m2, giving a height of 0.85 m and a width
    // of 1.18 m. The lower limit of 0.05 m2 takes over below 450 m3/h.
    const double a = std::max(0.05, vs / 3600 / kPredkosc);
    const double h = std::sqrt(a / kProporcja);
    const double w = kProporcja * h;
    // Starting length and weight before any block is added.
    double l = 1.8, m = 70 * a;
    for (int rodzaj : we.Schemat.Rodzaje) {
        const TWskaznik k = WskaznikBloku(rodzaj);
        l += k.dlugosc;
        m += k.masa * a;
    }
    // Length needed by the exhaust deck. The decks lie one above the other, so the longer one sets
    // the length of the unit and the height doubles.
    double lMin = 0;
    if (poklady == 2) {
        lMin = 2.2;
        m += 78 * a;
        if (we.StronaWywiewna && we.WywiewPoliczony) lMin += 1.0;
        for (int rodzaj : we.SekcjeWywiewu) {
            // Only kinds 3 to 5 of the exhaust sections add length and weight here.
            if (rodzaj < 3 || rodzaj > 5) continue;
            const TWskaznik k = WskaznikBloku(rodzaj);
            lMin += k.dlugosc;
            m += k.masa * a;
        }
    }
    l = std::max(l, lMin);
    const double wys = poklady == 2 ? 2 * h : h;
    // Casing area is the four long sides plus the two ends, at 25 kg/m2. For 1 m2, one deck and
    // blocks of kind 1 and 3, the length is 3.5 m and the contents weigh 185 kg; 16.2 m2 of casing
    // adds 405 kg, and the factor 1.3 below brings the total to about 767 kg.
    m += 25 * (2 * (w + wys) * l + 2 * w * wys);
    m *= 1.3;
    L9(s, T(s, "   - przekroj netto (przy 2,5 m/s): ", "   - net cross-section (at 2.5 m/s): ") + numtext::FixedStr(a, 2) +
              QStringLiteral(" m2"));
    // The outer dimensions are the net ones plus 15 %, applied only in print; the casing weight
    // above uses the net ones. They stay in metres on an IP sheet.
    L9(s, T(s, "   - gabaryty (szer x wys x dl): ", "   - dimensions (W x H x L): ") + numtext::FixedStr(w * 1.15, 2) +
              QStringLiteral(" x ") + numtext::FixedStr(wys * 1.15, 2) + QStringLiteral(" x ") +
              numtext::FixedStr(l * 1.15, 1) + QStringLiteral(" m"));
    // Rounded to tens, so 767 prints as 770.
    QString masa = T(s, "   - masa robocza: ok. ", "   - operating weight: approx. ") +
                   Cale(numtext::RoundHalfEven(m / 10, 0) * 10) + QStringLiteral(" kg");
    // Converted from the unrounded weight, so it can differ slightly from the printed kilograms
    // times 2.2046.
    if (!s.SI) masa += QStringLiteral(" (") + Cale(numtext::RoundHalfEven(m * 2.2046 / 10, 0) * 10) + QStringLiteral(" lb)");
    L9(s, masa);
    TekstZawijany(s,
                  T(s, "   Wskazniki: predkosc w przekroju 2,5 m/s, proporcja bokow 1,4:1, dlugosci i masy sekcji wg typu, "
                       "obudowa 25 kg/m2, dwa poklady przy centrali nawiewno-wywiewnej. Wartosci orientacyjne - do wstepnego "
                       "doboru miejsca.",
                    "   Indices: face velocity 2.5 m/s, aspect ratio 1.4:1, section lengths and weights by type, casing 25 "
                    "kg/m2, two decks for a supply-and-exhaust unit. Indicative values - for preliminary space planning."),
                  8);
}

}  // namespace

void ZespolyWentylatoroweKarty(TStanKarty& s)
{
    if (s.We.Lancuchy.size() >= 2 && !s.Wariantowa)
        TekstZawijany(s,
                      T(s, "Zespoly wentylatorowe, filtry oraz masa i gabaryty policzono dla ukladu ostatnio analizowanego - "
                           "te same sekcje obsluguja oba sezony.",
                        "Fan sections, filters and the weight/size estimate are computed for the last analysed system - "
                        "the same sections serve both seasons."),
                      9);
    // A plain or two-season sheet describes one unit from the state as it stands after the section
    // loop.
    if (!s.Wariantowa) {
        JedenZespol(s, s.SumaNawiewu, s.SumaWywiewu, QString());
        return;
    }
    for (int i = 0; i < int(s.We.Lancuchy.size()) && i < kMaksLancuchowKarty; ++i) {
        // The hook, when set, receives s.We before JedenZespol reads the flow and the block kinds
        // from it, so it has to run first. What it writes there remains after the loop.
        if (s.We.SchematLancucha) s.We.SchematLancucha(i, s.We);
        WczytajLancuchKarty(s, i);
        // The sums saved under the same index in UkladySystemow; a chain passed over there has
        // zeros, leaving only the filter and the external static.
        JedenZespol(s, s.SumyNawiewuLancuchow[size_t(i)], s.SumyWywiewuLancuchow[size_t(i)],
                    QStringLiteral(" - ") + NazwaWariantu(s, i).toUpper());
    }
}

}  // namespace reports
