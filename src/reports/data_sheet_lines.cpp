// The data sheet's number texts, air-state lines, word-wrapped paragraphs and
// the design-assumptions block that opens each system. Values are SI inside
// and converted to IP only when written; rounding goes halves to even.
#include "reports/data_sheet.h"

#include "chart/chart_document.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <cmath>

namespace reports {

namespace {

// Rounded to `d` decimals, in the shortest form.
QString Zaokr(double v, int d) { return numtext::FloatToStr(numtext::RoundHalfEven(v, d)); }

// The unit text comes from the state, while s.SI picks the conversion. Both must describe the same
// unit system, or number and unit disagree.
QString ZJednostka(const QString& liczba, const QString& jednostka) { return liczba + QLatin1Char(' ') + jednostka; }

// A stored or computed density outside 0.3..2 kg/m3 (or not a number) reads as 1.2.
double GestoscRozsadna(double ro) { return (std::isnan(ro) || ro < 0.3 || ro > 2) ? 1.2 : ro; }

// Written as one piece without wrapping; texts of unknown length go through TekstZawijany.
void Linia9(TStanKarty& s, const QString& t) { s.Doc->Tekst(t, 9, false, Qt::black); }

}  // namespace

QString TekstTemperatury(const TStanKarty& s, double t)
{
    return ZJednostka(Zaokr(s.SI ? t : T2F(t), 1), s.JT);
}

// Takes kg/kg, and X2W expects g/kg, hence the factor 1000 in both branches. Fixed decimals keep
// the end zeros: 0.0075 prints as 7.50.
QString TekstWilgoci(const TStanKarty& s, double x)
{
    return ZJednostka(s.SI ? numtext::FixedStr(x * 1000, 2) : numtext::FixedStr(X2W(x * 1000), 1), s.JX);
}

QString TekstEntalpii(const TStanKarty& s, double h) { return ZJednostka(Zaokr(s.SI ? h : I2H(h), 1), s.JH); }

// IP densities are much smaller numbers, so they get four decimals instead of two.
QString TekstGestosci(const TStanKarty& s, double ro)
{
    return ZJednostka(s.SI ? Zaokr(ro, 2) : Zaokr(RO2D(ro), 4), s.JRo);
}

QString TekstPrzeplywu(const TStanKarty& s, double v) { return ZJednostka(Zaokr(s.SI ? v : V2CFM(v), 0), s.JV); }

// Takes kW; the IP value is rounded to a whole number.
QString TekstMocy(const TStanKarty& s, double q) { return ZJednostka(s.SI ? Zaokr(q, 2) : Zaokr(Q2BTU(q), 0), s.JQ); }

QString TekstStrumieniaMasy(const TStanKarty& s, double m)
{
    return ZJednostka(Zaokr(s.SI ? m : KGH2LBH(m), 2), s.JM);
}

// Takes no state, so the text is in pascals on IP sheets too.
QString TekstCisnieniaPa(double p) { return Zaokr(p, 0) + QStringLiteral(" Pa"); }

double WilgotnoscProcent(double x, double t)
{
    const double rh = wilgotnosc(x, cisnienie_nasycenia(t), CisnienieBarometryczne) * 100;
    // Tested before the clamp, which would let a value that is not a number through.
    if (std::isnan(rh)) return 0;
    // Air beyond saturation is shown as 100 %.
    return std::clamp(rh, 0.0, 100.0);
}

// Humidity, enthalpy and density are worked out from x and t at the current barometric pressure,
// so the caller needs only these two and the flow.
void WypiszStanPowietrza(TStanKarty& s, const QString& etykieta, double v, double x, double t)
{
    const double ro = GestoscRozsadna(gestosc(x, t, CisnienieBarometryczne));
    Linia9(s, QStringLiteral("   - ") + etykieta + QStringLiteral("  t=") + TekstTemperatury(s, t) +
                  QStringLiteral("   RH=") + Zaokr(WilgotnoscProcent(x, t), 0) + QStringLiteral(" %") +
                  QStringLiteral("   X=") + TekstWilgoci(s, x) + QStringLiteral("   h=") +
                  TekstEntalpii(s, entalpia(x, t)) + QStringLiteral("   ro=") + TekstGestosci(s, ro) +
                  QStringLiteral("   V=") + TekstPrzeplywu(s, v));
}

// Valid numbers run from 1 to MaksPunktow; any other, including the 0 of a name that was not
// found, writes nothing. Only X and T are taken from the point, the rest is computed again.
void WypiszStanPunktu(TStanKarty& s, const QString& etykieta, int punkt, double v)
{
    if (punkt <= 0 || punkt > MaksPunktow) return;
    const TPunktWykresu& p = Wykres.Punkty[punkt];
    WypiszStanPowietrza(s, etykieta, v, p.X, p.T);
}

// Unlike WypiszStanPowietrza, this prints the humidity, enthalpy and density stored with the
// point. A name without a point writes nothing, and a season without a name is replaced by the
// point's name.
void WypiszPowietrzeZewnetrzne(TStanKarty& s, const QString& prefiks, const QString& nazwaPunktu, int sezon)
{
    const int n = IndeksPunktuONazwie(nazwaPunktu);
    if (n == 0) return;
    const TPunktWykresu& p = Wykres.Punkty[n];
    QString opis = NazwaSezonu(s, sezon);
    if (opis.isEmpty()) opis = nazwaPunktu;
    Linia9(s, prefiks + TekstKarty(s, {"Powietrze zewnetrzne (", "Outdoor air ("}) + opis + QStringLiteral("): ") +
                  QStringLiteral("t=") + TekstTemperatury(s, p.T) + QStringLiteral(",  RH=") + Zaokr(p.RH * 100, 0) +
                  QStringLiteral(" %") + QStringLiteral(",  X=") + TekstWilgoci(s, p.X) + QStringLiteral(",  h=") +
                  TekstEntalpii(s, p.H) + QStringLiteral(",  ro=") + TekstGestosci(s, GestoscRozsadna(p.Ro)));
}

// Fills each line with as many words as fit the usable width. The text is split at spaces alone,
// so runs of spaces shrink to one and a line feed does not start a new line.
void TekstZawijany(TStanKarty& s, const QString& tekst, int rozmiarPt)
{
    TPdfDoc& d = *s.Doc;
    const int szer = d.SzerokoscUzytkowa();
    auto miesci = [&](const QString& t) { return d.SzerokoscTekstu(t, rozmiarPt) <= szer; };
    auto pisz = [&](const QString& t) { d.Tekst(t, rozmiarPt, false, Qt::black); };
    QString linia;
    for (const QString& slowo : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString dluzsza = linia.isEmpty() ? slowo : linia + QLatin1Char(' ') + slowo;
        if (!linia.isEmpty() && !miesci(dluzsza)) {
            pisz(linia);
            linia = slowo;
        } else {
            linia = dluzsza;
        }
        // A word wider than the page is cut at its longest fitting prefix.
        while (linia.size() > 4 && !miesci(linia)) {
            // At least four characters leave on each pass even if they are too wide, which
            // guarantees that the loop ends on a very narrow page.
            int n = 4;
            if (miesci(linia.left(5))) {
                // Grows the prefix one character at a time. If 12 characters of a 30-character
                // word fit, the pieces are 12 and 12, and the last 6 stay in `linia` for the next
                // word to join.
                n = 5;
                while (n + 1 < linia.size() && miesci(linia.left(n + 1))) ++n;
            }
            pisz(linia.left(n));
            linia = linia.mid(n);
        }
    }
    // The loop writes a line only when the next word overflows it, so the last one is still
    // waiting here.
    if (!linia.isEmpty()) pisz(linia);
}

// Opens a chain with its season, room and supply state, gains, outdoor air and section layout. It
// uses the chain loaded in the state, so that must be loaded first.
void ZalozeniaDoboru(TStanKarty& s)
{
    if (s.IleBlokow < 2) return;
    s.Doc->Tekst(TekstKarty(s, {"ZALOZENIA DO DOBORU", "DESIGN ASSUMPTIONS"}), 11, true, Qt::black);
    if (s.Sezon >= 0)
        Linia9(s, TekstKarty(s, {"- Sezon doboru: ", "- Design season: "}) + NazwaSezonu(s, s.Sezon) + QLatin1Char('.'));

    // The room: the last room block, else the last block; the supply: the block before it.
    int pokoj = s.IleBlokow - 1;
    for (int i = 0; i < s.IleBlokow; ++i)
        if (s.Rodzaje[size_t(i)] == 9) pokoj = i;
    // A block finds its air state through the chart point of the same name; 0 means there is none.
    // A room in first position has no supply block before it.
    const int punktPokoju = IndeksPunktuONazwie(s.Nazwy[size_t(pokoj)]);
    const int punktNawiewu = pokoj > 0 ? IndeksPunktuONazwie(s.Nazwy[size_t(pokoj - 1)]) : 0;
    // Figures of the analysis are used only for the chain analysed last, since they do not belong
    // to the others; those keep the values of their chart points.
    const bool zAnalizy = s.OstatnioAnalizowany && s.We.DanePomieszczenia;
    double tPom = 0, rhPom = 0, tNaw = 0;
    double v = s.Przeplyw;
    if (punktPokoju > 0) {
        tPom = Wykres.Punkty[punktPokoju].T;
        rhPom = Wykres.Punkty[punktPokoju].RH * 100;
    }
    if (punktNawiewu > 0) tNaw = Wykres.Punkty[punktNawiewu].T;
    if (zAnalizy) {
        tPom = s.We.TPomieszczenia;
        rhPom = s.We.RHPomieszczenia;
        tNaw = s.We.TNawiewu;
        // A flow of 0.5 m3/h or less counts as not given, and the flow of the chain stays.
        if (s.We.PrzeplywNawiewu > 0.5) v = s.We.PrzeplywNawiewu;
    }
    // Both points must exist even when the analysis supplies the figures, because the gains below
    // are computed from them.
    if (punktPokoju > 0 && punktNawiewu > 0) {
        Linia9(s, TekstKarty(s, {"- Wymagane parametry powietrza w pomieszczeniu: t=", "- Required room air parameters: t="}) +
                      TekstTemperatury(s, tPom) + QStringLiteral(", RH=") + Zaokr(rhPom, 0) +
                      TekstKarty(s, {" %;  nawiew: V=", " %;  supply: V="}) + TekstPrzeplywu(s, v) +
                      QStringLiteral(", t=") + TekstTemperatury(s, tNaw) + QLatin1Char('.'));
        if (v > 0.5) {
            const TPunktWykresu& r = Wykres.Punkty[punktPokoju];
            const TPunktWykresu& n = Wykres.Punkty[punktNawiewu];
            const double m = v * GestoscRozsadna(n.Ro);  // [kg/h]
            // Mass flow times the enthalpy difference, over 3600 to get kW. With 3000 m3/h at 1.2
            // kg/m3, m is 3600 kg/h, so 10 kJ/kg gives 10 kW and a difference of 0.001 kg/kg gives
            // 3.6 kg/h of moisture.
            double q = m * (r.H - n.H) / 3600;
            double w = m * (r.X - n.X);
            if (s.OstatnioAnalizowany) {
                // Gains from the analysis replace the computed ones unless they are practically
                // zero. The absolute value lets losses, which are negative, through as well.
                if (std::abs(s.We.ZyskiCiepla) > 0.005) q = s.We.ZyskiCiepla;
                if (std::abs(s.We.ZyskiWilgoci) > 0.005) w = s.We.ZyskiWilgoci;
            }
            // Anything smaller would round to zero at two decimals, so the line is left out.
            if (std::abs(q) > 0.005)
                Linia9(s, TekstKarty(s, {"- Zyski ciepla pomieszczenia (z analizy): ",
                                         "- Room heat gains (from the analysis): "}) +
                              TekstMocy(s, q) + QLatin1Char('.'));
            if (std::abs(w) > 0.005)
                Linia9(s, TekstKarty(s, {"- Zyski wilgoci pomieszczenia (z analizy): ",
                                         "- Room moisture gains (from the analysis): "}) +
                              TekstStrumieniaMasy(s, w) + QLatin1Char('.'));
        }
    }
    // Kind 0 marks outdoor air; only the first such block is described.
    for (int i = 0; i < s.IleBlokow; ++i)
        if (s.Rodzaje[size_t(i)] == 0) {
            WypiszPowietrzeZewnetrzne(s, QStringLiteral("- "), s.Nazwy[size_t(i)], s.Sezon);
            break;
        }
    QStringList nazwy;
    for (int i = 0; i < s.IleBlokow; ++i) nazwy << s.Nazwy[size_t(i)];
    // Wrapped, because a long chain of names can exceed the page width.
    TekstZawijany(s, TekstKarty(s, {"- Uklad sekcji: ", "- Section layout: "}) + nazwy.join(QStringLiteral(" -> ")) +
                         QLatin1Char('.'), 9);
    s.Doc->Odstep(2);
}

}  // namespace reports
