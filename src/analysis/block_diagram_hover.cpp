// The hover texts of the block diagram: what a process did (mixing shares by
// mass, the recovery's temperature efficiency, its loads, the outlet state),
// the exhaust side of the recuperator, and the air state of a point by name.
// Texts in SI or IP units and the interface language; lines end with CR LF.
#include "analysis/block_diagram_drawing.h"
#include "analysis/block_diagram_state.h"
#include "analysis/messages.h"

#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

// Builds the hover texts from the chart document and the results of the last analysis, changing
// neither. HintBlokuSchematu finds the block under the cursor and picks its exhaust-side, process
// or point text; OpiszPrzemiane joins a heading, the mixing or recovery part, the load and the
// outlet state. A part with nothing to say returns an empty string, so OpiszPrzemiane appends the
// parts without testing them. Mixing, recovery and load parts end with a line break because the
// next part starts directly with its separator line.
const QString kNowaLinia = QStringLiteral("\r\n");
const QString kKreska = QString(20, u'-');

QString Liczba(double v, int miejsca) { return numtext::FixedStr(v, miejsca); }
QString Calkowita(double v) { return std::isfinite(v) ? QString::number(qint64(std::nearbyint(v))) : QStringLiteral("0"); }

// The separator line and a block title, each closed by a line break.
QString Blok(const QString& tytul) { return kKreska + kNowaLinia + tytul + kNowaLinia; }

// The air-state lines of a point; with `pelne` also density and the two pressures.
QString LinieStanu(const TPunktWykresu& pt, bool pelne)
{
    const bool ip = core::CzyIP();
    QStringList l;
    l << QStringLiteral("  DBT = ") + (ip ? Liczba(T2F(pt.T), 2) + QStringLiteral(" F") : Liczba(pt.T, 2) + QStringLiteral(" C"));
    // X is held in kg/kg and RH as a fraction, hence the factors 1000 and 100: X = 0.00726 is
    // shown as 7.26 g/kg. X2W is fed g/kg as well.
    l << (ip ? QStringLiteral("  W   = ") + Liczba(X2W(pt.X * 1000), 2) + QStringLiteral(" gr/lb")
             : QStringLiteral("  X   = ") + Liczba(pt.X * 1000, 2) + QStringLiteral(" g/kg"));
    l << QStringLiteral("  RH  = ") + Liczba(pt.RH * 100, 2) + QStringLiteral(" %");
    l << QStringLiteral("  h   = ") + (ip ? Liczba(I2H(pt.H), 2) + QStringLiteral(" Btu/lb") : Liczba(pt.H, 2) + QStringLiteral(" kJ/kg"));
    if (pelne) {
        l << (ip ? QStringLiteral("  d   = ") + Liczba(RO2D(pt.Ro), 4) + QStringLiteral(" lb/ft3")
                 : QStringLiteral("  ro  = ") + Liczba(pt.Ro, 2) + QStringLiteral(" kg/m3"));
        l << QStringLiteral("  vp  = ") + (ip ? Liczba(PA2INHG(pt.Pp), 4) + QStringLiteral(" in.Hg") : Liczba(pt.Pp, 2) + QStringLiteral(" Pa"));
        l << QStringLiteral("  vd  = ") + (ip ? Liczba(PA2INHG(pt.Pg), 4) + QStringLiteral(" in.Hg") : Liczba(pt.Pg, 2) + QStringLiteral(" Pa"));
    }
    l << QStringLiteral("  DPT = ") + (ip ? Liczba(T2F(pt.TR), 2) + QStringLiteral(" F") : Liczba(pt.TR, 2) + QStringLiteral(" C"));
    l << QStringLiteral("  WBT = ") + (ip ? Liczba(T2F(pt.TM), 2) + QStringLiteral(" F") : Liczba(pt.TM, 2) + QStringLiteral(" C"));
    // The join leaves no break after the last line, so this must stay the final piece of a text
    // unless the caller adds one.
    return l.join(kNowaLinia);
}

// Sums the streams of the drawn processes that end at the point named koniec, split into
// recirculated and fresh, by volume for the flow lines and by mass for the share. With 3000 m3/h
// recirculated at 1.2 kg/m3 and 1000 m3/h fresh at 1.3 the masses are 3600 and 1300, so the share
// is 73 %, not the 75 % the volumes would give.
QString Mieszanie(const QString& koniec)
{
    double vRec = 0, vSw = 0, mRec = 0, mSw = 0;
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n) {
        const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
        if (!pr.Rysuj || pr.Punkt2 != koniec) continue;
        // A negative flow counts as zero, so it cannot lower a sum or push the share outside 0 to
        // 100 %.
        const double v = std::max(pr.V, 0.0);
        const int s = OstatniPunktONazwie(pr.Punkt1);
        // The fallback density in kg/m3, kept when the source point is not found or its stored Ro
        // lies outside 0.3 to 2. Ro serves only as that plausibility test; the weight itself is
        // recalculated from X and T at the barometric pressure.
        double ro = 1.2;
        if (s > 0 && Wykres.Punkty[s].Ro > 0.3 && Wykres.Punkty[s].Ro < 2)
            ro = gestosc_sucha(Wykres.Punkty[s].X, Wykres.Punkty[s].T, CisnienieBarometryczne);
        // A stream is recirculated when its source point carries the NAWIEW code; everything else,
        // a source that was not found included, counts as fresh.
        if (s > 0 && Wykres.Punkty[s].KodPrzemiany.str() == u"NAWIEW") {
            vRec += v;
            mRec += v * ro;
        } else {
            vSw += v;
            mSw += v * ro;
        }
    }
    // Guards the division below. Written as a negated condition so that a NaN sum also ends here
    // with an empty text.
    if (!(vRec + vSw > 0.5 && mRec + mSw > 0.5)) return {};
    const bool ip = core::CzyIP();
    const QString j = ip ? QStringLiteral(" CFM") : QStringLiteral(" m3/h");
    const auto v = [ip](double x) { return Calkowita(ip ? V2CFM(x) : x); };
    return Blok(Wybierz("MIESZANIE", "MIXING"))
           + Wybierz("  recyrkulat = ", "  recirculated = ") + v(vRec) + j + kNowaLinia
           + Wybierz("  doplyw (swieze) = ", "  feed (fresh) = ") + v(vSw) + j + kNowaLinia
           + Wybierz("  udzial recyrkulatu w nawiewie (wg strumieni masy) = ",
                     "  recirculated share of supply (by mass flow) = ")
           + Calkowita(mRec / (mRec + mSw) * 100) + QStringLiteral(" %") + kNowaLinia;
}

// Temperature efficiency is the supply air's temperature change over the largest possible one,
// from the supply inlet to the exhaust entering the exchanger. Heating from -20 to 10 C against 22
// C exhaust gives 30 / 42, shown as 71 %; cooling from 32 to 26 C against 24 C gives -6 / -8 = 75
// %, the signs cancelling.
QString Odzysk(const TPunktWykresu& wlot, const TPunktWykresu& wylot)
{
    const bool poSekcjach = StronaWywiewna.Jest && StronaWywiewna.Sekcje;
    // NaN marks an exhaust temperature not found; the isfinite test below turns it into an empty
    // text.
    double te = std::nan("");
    if (poSekcjach) {
        te = StronaWywiewna.TPoSekcjach;
    } else {
        // Without exhaust sections the exhaust temperature comes from the RA point of the same
        // system, matched by the numeric suffix: an outlet name ending in _2 looks for RA_2, one
        // without a suffix for plain RA. The loop does not stop at a match, so the last such point
        // wins.
        const QString ra = QStringLiteral("RA") + WyciagnijPrzyrostekNazwy(wylot.Nazwa.str());
        for (int p = 1; p <= std::min(IlePunktow, MaksPunktow); ++p)
            if (Wykres.Punkty[p].Nazwa.view().compare(ra, Qt::CaseInsensitive) == 0) te = Wykres.Punkty[p].T;
    }
    // A difference of 0.1 K or less would make the quotient meaningless or divide by zero.
    if (!std::isfinite(te) || !(std::abs(te - wlot.T) > 0.1)) return {};
    const double eta = (wylot.T - wlot.T) / (te - wlot.T) * 100;
    // The extra 0.5 admits small numerical overshoot that still rounds to 100 %; zero, negative or
    // larger results suppress the whole part.
    if (!(eta > 0 && eta <= 100.5)) return {};
    QString t = Blok(Wybierz("ODZYSK CIEPLA", "HEAT RECOVERY"))
                + Wybierz("  sprawnosc temperaturowa = ", "  temperature efficiency = ") + Calkowita(eta)
                + QStringLiteral(" %") + kNowaLinia + Wybierz("  nawiew: wlot = ", "  supply: inlet = ")
                + Liczba(wlot.T, 1) + QStringLiteral(" C") + Wybierz(", za odzyskiem = ", ", after recovery = ")
                + Liczba(wylot.T, 1) + QStringLiteral(" C") + kNowaLinia;
    if (poSekcjach)
        t += Wybierz("  wywiew do HR (po sekcjach) = ", "  exhaust to HR (after sections) = ") + Liczba(te, 1)
             + QStringLiteral(" C") + kNowaLinia;
    return t;
}

// The loads are ready-made texts and are not converted here, only given a unit, so they must
// already be in the unit system in use. Blank ones are skipped, and when all four are blank the
// title is left out too.
QString Bilans(int n, const QString& kodKonca)
{
    const TWynikPrzemiany& w = WynikiPrzemian[n];
    const QString qt = w.Qt.str().trimmed(), qs = w.Qs.str().trimmed(), ql = w.Ql.str().trimmed(), wt = w.W.str().trimmed();
    if (qt.isEmpty() && qs.isEmpty() && ql.isEmpty() && wt.isEmpty()) return {};
    const bool ip = core::CzyIP();
    const QString moc = ip ? QStringLiteral(" Btu/h") : QStringLiteral(" kW");
    const QString masa = ip ? QStringLiteral(" lb/h") : QStringLiteral(" kg/h");
    QString t = Blok(Wybierz("BILANS PROCESU", "PROCESS LOAD"));
    if (!qt.isEmpty()) t += QStringLiteral("  Qt = ") + qt + moc + Wybierz("   (cieplo calkowite)", "   (total heat)") + kNowaLinia;
    if (!qs.isEmpty()) t += QStringLiteral("  Qs = ") + qs + moc + Wybierz("   (cieplo jawne)", "   (sensible heat)") + kNowaLinia;
    if (!ql.isEmpty()) t += QStringLiteral("  Ql = ") + ql + moc + Wybierz("   (cieplo utajone)", "   (latent heat)") + kNowaLinia;
    if (!wt.isEmpty()) {
        // The general remark stays for any end-point code not listed below; a known code narrows
        // it to the moisture effect of that process.
        QString uwaga = Wybierz("   (wilgoc: skropliny/nawilzanie)", "   (moisture: condensate/humidification)");
        if (kodKonca == u"CHLODZENIE") uwaga = Wybierz("   (skropliny)", "   (condensate)");
        else if (kodKonca == u"NAWILZ_WODA" || kodKonca == u"NAWILZ_PARA") uwaga = Wybierz("   (nawilzanie)", "   (humidification)");
        else if (kodKonca == u"OSUSZ_SORP" || kodKonca == u"OSUSZ_KOND") uwaga = Wybierz("   (osuszanie)", "   (dehumidification)");
        t += QStringLiteral("  Wt = ") + wt + masa + uwaga + kNowaLinia;
    }
    return t;
}

// Shared by both exhaust-side texts; the stored flow is in m3/h and is converted only for display.
QString PrzeplywWyrzutu()
{
    const double v = StronaWywiewna.VWyrzutu;
    return core::CzyIP() ? Calkowita(V2CFM(v)) + QStringLiteral(" CFM") : Calkowita(v) + QStringLiteral(" m3/h");
}

}  // namespace

QString FormatujStanKrotko(double x, double t)
{
    double rh = wilgotnosc(x, cisnienie_nasycenia(t), CisnienieBarometryczne) * 100;
    // Must precede the clamp, which would let NaN through and turn infinity into 100 %.
    if (!std::isfinite(rh)) rh = 0;
    rh = std::clamp(rh, 0.0, 100.0);
    if (core::CzyIP())
        return Liczba(T2F(t), 1) + QStringLiteral(" F / ") + Liczba(X2W(x * 1000), 2) + QStringLiteral(" gr/lb / ")
               + Calkowita(rh) + QStringLiteral("% RH");
    return Liczba(t, 1) + QStringLiteral(" C / ") + Liczba(x * 1000, 2) + QStringLiteral(" g/kg / ") + Calkowita(rh)
           + QStringLiteral("% RH");
}

QString OpiszPrzemiane(int n)
{
    // Number 0 means a block without a process and yields an empty text, which HintBlokuSchematu
    // relies on. Both limits are needed, as the count is not trusted to stay within the table.
    if (n < 1 || n > MaksPrzemian || n > IlePrzemian) return {};
    const TPrzemianaWykresu& pr = Wykres.Przemiany[n];
    const QString nazwa = pr.Nazwa.str().trimmed();
    QString t = kNowaLinia + kKreska + kNowaLinia + Wybierz("PRZEMIANA: ", "PROCESS: ")
                + (nazwa.isEmpty() ? Wybierz("(bez nazwy)", "(unnamed)") : nazwa) + kNowaLinia + QStringLiteral("  ")
                + pr.Punkt1.str() + QStringLiteral(" -> ") + pr.Punkt2.str() + kNowaLinia;
    // The kind of a process is read from its end point, not from the process itself. If that point
    // is not found, only the heading and the load remain; recovery needs the start point as well.
    const int k = OstatniPunktONazwie(pr.Punkt2), s = OstatniPunktONazwie(pr.Punkt1);
    const QString kod = k > 0 ? Wykres.Punkty[k].KodPrzemiany.str() : QString();
    if (k > 0 && kod == u"MIESZANIE") t += Mieszanie(pr.Punkt2.str());
    if (k > 0 && s > 0 && kod == u"ODZYSK") t += Odzysk(Wykres.Punkty[s], Wykres.Punkty[k]);
    t += Bilans(n, kod);
    if (k > 0)
        t += Blok(Wybierz("STAN POWIETRZA: ", "AIR STATE: ") + Wykres.Punkty[k].Nazwa.str())
             + LinieStanu(Wykres.Punkty[k], true);
    return t;
}

QString OpiszStroneWywiewna(int rodzaj)
{
    const TStronaWywiewna& w = StronaWywiewna;
    // The remaining fields are read only once Jest is set.
    if (!w.Jest) return {};
    const bool ip = core::CzyIP();
    if (rodzaj == kBlokWyrzutnia) {
        const double h = entalpia_hx(w.XWyrzutu, w.TWyrzutu);
        return kNowaLinia + Blok(Wybierz("WYRZUTNIA (EHA) - powietrze usuwane za odzyskiem",
                                         "DISCHARGE (EHA) - air removed after recovery"))
               + QStringLiteral("  ") + FormatujStanKrotko(w.XWyrzutu, w.TWyrzutu) + kNowaLinia + QStringLiteral("  h = ")
               + (ip ? Liczba(I2H(h), 1) + QStringLiteral(" Btu/lb") : Liczba(h, 1) + QStringLiteral(" kJ/kg")) + kNowaLinia
               + Wybierz("  strumien wyrzutu = ", "  discharge flow = ") + PrzeplywWyrzutu();
    }
    // Any kind other than kBlokWyrzutnia gets the exchanger text. Its inlet is the state after the
    // exhaust sections when there are any, otherwise the room state.
    return kNowaLinia + Blok(Wybierz("ODZYSK - STRONA WYWIEWNA", "RECOVERY - EXHAUST SIDE"))
           + (w.Sekcje ? Wybierz("  wlot (wywiew po sekcjach) = ", "  inlet (exhaust after sections) = ")
                       : Wybierz("  wlot (wywiew z pomieszczenia) = ", "  inlet (room exhaust) = "))
           + (w.Sekcje ? FormatujStanKrotko(w.XPoSekcjach, w.TPoSekcjach) : FormatujStanKrotko(w.XPom, w.TPom)) + kNowaLinia
           + Wybierz("  wylot (EHA, wyrzutnia) = ", "  outlet (EHA, discharge) = ")
           + FormatujStanKrotko(w.XWyrzutu, w.TWyrzutu) + kNowaLinia
           + Wybierz("  strumien przez wymiennik = ", "  flow through the exchanger = ") + PrzeplywWyrzutu();
}

QString OpiszStanPunktu(const QString& nazwa)
{
    const QString szukana = nazwa.trimmed();
    if (szukana.isEmpty()) return {};
    int k = 0;
    // No break on a match: a later point with the same name replaces an earlier one, and k stays 0
    // when none matches.
    for (int p = 1; p <= std::min(IlePunktow, MaksPunktow); ++p)
        if (Wykres.Punkty[p].Nazwa.str().trimmed().compare(szukana, Qt::CaseInsensitive) == 0) k = p;
    if (k == 0) return {};
    return kNowaLinia + kKreska + kNowaLinia + Wybierz("STAN POWIETRZA: ", "AIR STATE: ")
           + Wykres.Punkty[k].Nazwa.str().trimmed() + kNowaLinia + LinieStanu(Wykres.Punkty[k], false);
}

// The first captioned record containing the point decides, so block order matters where rectangles
// overlap. On false tekst is left unchanged.
bool HintBlokuSchematu(int x, int y, QString& tekst)
{
    for (const TBlokSchematu& b : ObszaryBlokow) {
        if (b.podpis.isEmpty() || !b.prostokat.contains(x, y)) continue;
        QString opis;
        if (b.rodzaj == kBlokWywiewOdzysku || b.rodzaj == kBlokWyrzutnia) opis = OpiszStroneWywiewna(b.rodzaj);
        // Also reached by an exhaust block when the analysis has no exhaust side, which then falls
        // back to its process or point.
        if (opis.isEmpty()) {
            opis = OpiszPrzemiane(b.przemiana);
            // With process 0 the text so far is empty, so the point state is the whole
            // description; a block with a process already got its outlet state there.
            if (b.przemiana == 0) opis += OpiszStanPunktu(b.punkt);
        }
        // The descriptions start with a line break, which puts the caption on its own line. With
        // no description the caption alone is still a valid hint.
        tekst = b.podpis + opis;
        return true;
    }
    return false;
}

}  // namespace analysis
