// The data sheet's section descriptions: per block of the loaded chain a
// numbered heading with its picture or coloured tag, the inlet and outlet
// states of the process that ends at the block, the capacities from the chart
// points (mass flow from the dry-air density at the inlet), the source chosen
// in the input dialog with its electric power or gas, and the assumed
// pressure drop; each capacity also goes to the capacity summary.
#include "reports/data_sheet.h"

#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace reports {

namespace {

void L9(TStanKarty& s, const QString& t) { s.Doc->Tekst(t, 9, false, Qt::black); }
QString T(const TStanKarty& s, const char* pl, const char* en) { return TekstKarty(s, {pl, en}); }
QString P(const TStanKarty& s, double q) { return TekstMocy(s, q); }
QString M(const TStanKarty& s, double m) { return TekstStrumieniaMasy(s, m); }

void Opor(TStanKarty& s, const char* pl, const char* en, double pa) { L9(s, T(s, pl, en) + TekstCisnieniaPa(pa)); }
void OporZwykly(TStanKarty& s, double pa) { Opor(s, "   - zalozony opor przeplywu: ", "   - assumed pressure drop: ", pa); }

QColor KolorBloku(int rodzaj)
{
    const int c = KolorSekcji(rodzaj);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The process ending at a block: its inlet and outlet points (0 when missing) and airflow.
struct TProces {
    int nr = 0, we = 0, wy = 0;
    double v = 0;
    bool Oba() const { return we > 0 && wy > 0; }
};

TProces ProcesBloku(const QString& nazwa)
{
    TProces p;
    p.nr = PrzemianaKonczacaSieW(nazwa);
    if (p.nr == 0) return p;
    const TPrzemianaWykresu& pr = Wykres.Przemiany[p.nr];
    p.we = IndeksPunktuONazwie(pr.Punkt1.str());
    p.wy = IndeksPunktuONazwie(pr.Punkt2.str());
    p.v = pr.V;
    return p;
}

// Mass flow of dry air through the process [kg/h].
double Masa(const TProces& p)
{
    const TPunktWykresu& a = Wykres.Punkty[p.we];
    double ro = gestosc_sucha(a.X, a.T, CisnienieBarometryczne);
    if (std::isnan(ro) || ro < 0.3 || ro > 2) ro = 1.2;
    return p.v * ro;
}

void Stany(TStanKarty& s, const TProces& p, const QString& we, const QString& wy)
{
    if (p.nr == 0) return;
    WypiszStanPunktu(s, we, p.we, p.v);
    WypiszStanPunktu(s, wy, p.wy, p.v);
}

// Heading, the process ending at the block and its inlet and outlet lines.
TProces SekcjaZeStanami(TStanKarty& s, const QString& nazwa, const char* pl, const char* en, int obrazek, const char* tag)
{
    NaglowekSekcjiKarty(s, T(s, pl, en), obrazek, QString::fromLatin1(tag));
    const TProces p = ProcesBloku(nazwa);
    Stany(s, p, T(s, "wlot: ", "inlet: "), T(s, "wylot:", "outlet:"));
    return p;
}

void Chlodnica(TStanKarty& s, const QString& nazwa)
{
    const TProces p = SekcjaZeStanami(s, nazwa, "CHLODNICA (CC)", "COOLING COIL (CC)", 3, "CC");
    if (p.Oba()) {
        const TPunktWykresu &a = Wykres.Punkty[p.we], &b = Wykres.Punkty[p.wy];
        const double m = Masa(p);
        const double qt = m * (a.H - b.H) / 3600;
        const double qs = m * (1.005 + 1.84 * b.X) * (a.T - b.T) / 3600;
        const double wt = m * (a.X - b.X);
        L9(s, T(s, "   - moc chlodnicza calkowita Qt = ", "   - total cooling capacity Qt = ") + P(s, qt) +
                  T(s, ",  moc jawna Qs = ", ",  sensible Qs = ") + P(s, qs));
        if (wt > 0.005) L9(s, T(s, "   - ilosc wykroplonej wody wt = ", "   - condensate amount wt = ") + M(s, wt));
        double tAdp = 0, xAdp = 0;
        if (WyznaczPunktADP(a, b, tAdp, xAdp, CisnienieBarometryczne))
            L9(s, T(s, "   - temperatura scianki chlodnicy (ADP) = ", "   - coil wall temperature (ADP) = ") +
                      TekstTemperatury(s, tAdp));
        const int k = IndeksZrodlaKarty(nazwa);
        const int wyb = k >= 0 ? ZrodlaKarty[size_t(k)].Wyb : 0;
        double eer = k >= 0 ? ZrodlaKarty[size_t(k)].Wsp : 2.5;
        if (!(eer >= 1)) eer = 2.5;
        const double pel = qt > 0.01 ? qt / eer : 0;
        const bool chiller = wyb == 1;
        L9(s, T(s, "   - rodzaj chlodnicy: ", "   - cooling coil type: ") +
                  (chiller ? T(s, "wodna - agregat wody lodowej (chiller)", "water - chiller")
                           : T(s, "freonowa (DX) - agregat sprezarkowy", "refrigerant (DX) - compressor unit")));
        if (qt > 0.01)
            L9(s, T(s, "   - szacowana moc elektryczna zrodla chlodu (EER = ",
                    "   - estimated cooling source electric power (EER = ") +
                      numtext::FixedStr(eer, 2) + QStringLiteral("): ") + P(s, pel));
        DodajDoPodsumowania(s, 3, nazwa,
                            chiller ? T(s, "Chlodnica (CC) - chiller", "Cooling coil (CC) - chiller")
                                    : T(s, "Chlodnica (CC) - freon DX", "Cooling coil (CC) - DX"),
                            pel, -wt, -qs, -qt);
    }
    OporZwykly(s, 200);
}

void Nagrzewnica(TStanKarty& s, const QString& nazwa)
{
    const TProces p = SekcjaZeStanami(s, nazwa, "NAGRZEWNICA (HC)", "HEATING COIL (HC)", 4, "HC");
    if (p.Oba()) {
        const TPunktWykresu &a = Wykres.Punkty[p.we], &b = Wykres.Punkty[p.wy];
        const double qs = (1.005 + 1.84 * a.X) * Masa(p) * (b.T - a.T) / 3600;
        L9(s, T(s, "   - moc grzewcza Qs = ", "   - heating capacity Qs = ") + P(s, qs));
        const int k = IndeksZrodlaKarty(nazwa);
        const int wyb = k >= 0 ? ZrodlaKarty[size_t(k)].Wyb : 0;
        double cop = k >= 0 ? ZrodlaKarty[size_t(k)].Wsp : 3.0;
        if (!(cop >= 1)) cop = 3.0;
        double pel = wyb == 1 ? 0 : (wyb == 2 || wyb == 3) ? qs / cop : qs;
        if (!(pel >= 0)) pel = 0;
        const QString liniaCop = T(s, "   - moc elektryczna P = Qs/COP = ", "   - electric power P = Qs/COP = ") +
                                 P(s, pel) + QStringLiteral("  (COP = ") + numtext::FixedStr(cop, 2) +
                                 T(s, " przy t = ", " at t = ") + numtext::FixedStr(s.TemperaturaCOP, 1) +
                                 QStringLiteral(" oC)");
        QString etykieta;
        if (wyb == 1) {
            L9(s, T(s, "   - zrodlo ciepla: nagrzewnica WODNA (kotlownia / siec cieplna)",
                    "   - heat source: WATER coil (boiler / district heat)"));
            L9(s, T(s, "   - pobor mocy elektrycznej sekcji pomijalny (poza pompa obiegowa)",
                    "   - section electric input negligible (circulation pump only)"));
            etykieta = T(s, "Nagrzewnica (HC) - wodna", "Heating coil (HC) - water");
        } else if (wyb == 2) {
            L9(s, T(s, "   - zrodlo ciepla: nagrzewnica FREONOWA (DX)", "   - heat source: REFRIGERANT coil (DX)"));
            L9(s, liniaCop);
            etykieta = T(s, "Nagrzewnica (HC) - freon DX", "Heating coil (HC) - DX");
        } else if (wyb == 3) {
            L9(s, T(s, "   - zrodlo ciepla: nagrzewnica WODNA zasilana POMPA CIEPLA",
                    "   - heat source: WATER coil fed from a HEAT PUMP"));
            L9(s, liniaCop);
            etykieta = T(s, "Nagrzewnica (HC) - pompa ciepla", "Heating coil (HC) - heat pump");
        } else {
            L9(s, T(s, "   - zrodlo ciepla: nagrzewnica ELEKTRYCZNA", "   - heat source: ELECTRIC heater"));
            L9(s, T(s, "   - moc elektryczna P = Qs = ", "   - electric power P = Qs = ") + P(s, pel));
            etykieta = T(s, "Nagrzewnica (HC) - elektryczna", "Heating coil (HC) - electric");
        }
        DodajDoPodsumowania(s, 4, nazwa, etykieta, pel, 0, qs, qs);
    }
    Opor(s, "   - zalozony opor przeplywu (hydrauliczny po stronie powietrza): ", "   - assumed pressure drop (air side): ", 50);
}

void Nawilzacz(TStanKarty& s, const QString& nazwa)
{
    const TProces p = SekcjaZeStanami(s, nazwa, "NAWILZACZ (HU)", "HUMIDIFIER (HU)", 5, "HU");
    if (p.Oba()) {
        const TPunktWykresu &a = Wykres.Punkty[p.we], &b = Wykres.Punkty[p.wy];
        const double m = Masa(p);
        const double wt = m * (b.X - a.X);
        L9(s, T(s, "   - wydajnosc nawilzania Wt = ", "   - humidification capacity Wt = ") + M(s, wt));
        const int k = IndeksZrodlaKarty(nazwa);
        const int wyb = k >= 0 ? ZrodlaKarty[size_t(k)].Wyb : 0;
        double pel = 0, gaz = 0;
        QString etykieta;
        if (wyb == 1) {
            gaz = std::max(0.0, 0.75 * wt / 9.55);
            L9(s, T(s, "   - nawilzacz PAROWY GAZOWY - zuzycie gazu ziemnego E = 0,75*wt/9,55 = ",
                    "   - GAS-FIRED STEAM humidifier - natural gas E = 0.75*wt/9.55 = ") +
                      numtext::FixedStr(gaz, 2) + QStringLiteral(" m3/h"));
            L9(s, T(s, "   - pobor mocy elektrycznej pomijalny (automatyka i pompa)",
                    "   - electric input negligible (controls and pump only)"));
            etykieta = T(s, "Nawilzacz (HU) - parowy gazowy", "Humidifier (HU) - gas steam");
        } else if (wyb == 2) {
            L9(s, T(s, "   - nawilzacz WODNY ADIABATYCZNY (przemiana po h=const) - Nel = 0",
                    "   - WATER ADIABATIC humidifier (h=const process) - Nel = 0"));
            etykieta = T(s, "Nawilzacz (HU) - wodny adiabatyczny", "Humidifier (HU) - adiabatic");
        } else {
            pel = std::max(0.0, 0.75 * wt);
            L9(s, T(s, "   - nawilzacz PAROWY ELEKTRYCZNY - moc wytwornicy pary Nel = 0,75*wt = ",
                    "   - ELECTRIC STEAM humidifier - generator power Nel = 0.75*wt = ") +
                      P(s, pel));
            etykieta = T(s, "Nawilzacz (HU) - parowy elektryczny", "Humidifier (HU) - electric steam");
        }
        const double qs = (1.005 + 1.84 * a.X) * m * (b.T - a.T) / 3600;
        const double qt = m * (b.H - a.H) / 3600;
        DodajDoPodsumowania(s, 5, nazwa, etykieta, pel, wt, qs, qt);
        UstawGazOstatniego(s, gaz);
    }
    OporZwykly(s, 5);
}

void Osuszacz(TStanKarty& s, const QString& nazwa)
{
    const TProces p = SekcjaZeStanami(s, nazwa, "OSUSZACZ (DH)", "DEHUMIDIFIER (DH)", 6, "DH");
    if (p.Oba()) {
        const TPunktWykresu &a = Wykres.Punkty[p.we], &b = Wykres.Punkty[p.wy];
        const double m = Masa(p);
        const double wt = m * (a.X - b.X);
        L9(s, T(s, "   - wydajnosc osuszania wt = ", "   - drying capacity wt = ") + M(s, wt));
        if (b.T > a.T + 0.5)
            L9(s, T(s, "   - osuszacz SORPCYJNY (temperatura rosnie - cieplo adsorpcji)",
                    "   - SORPTION dehumidifier (temperature rises - heat of adsorption)"));
        else
            L9(s, T(s, "   - osuszacz KONDENSACYJNY (chlodzenie ponizej punktu rosy)",
                    "   - CONDENSING dehumidifier (cooling below the dew point)"));
        const double qs = (1.005 + 1.84 * a.X) * m * (b.T - a.T) / 3600;
        const double qt = m * (b.H - a.H) / 3600;
        DodajDoPodsumowania(s, 6, nazwa, T(s, "Osuszacz (DH)", "Dehumidifier (DH)"), 0, -wt, qs, qt);
    }
    Opor(s, "   - zalozony opor przeplywu (zalozenie wlasne): ", "   - assumed pressure drop (own assumption): ", 150);
}

void Odzysk(TStanKarty& s, const QString& nazwa)
{
    NaglowekSekcjiKarty(s, T(s, "ODZYSK CIEPLA (HR) - strona nawiewna", "HEAT RECOVERY (HR) - supply side"), 1,
                        QStringLiteral("HR"));
    const TProces p = ProcesBloku(nazwa);
    Stany(s, p, T(s, "wlot (z czerpni): ", "inlet (from intake): "), T(s, "wylot (za odzyskiem):", "outlet (after recovery):"));
    if (p.Oba()) {
        const TPunktWykresu &a = Wykres.Punkty[p.we], &b = Wykres.Punkty[p.wy];
        const double m = Masa(p);
        const double qt = m * (b.H - a.H) / 3600;
        const double qs = m * (1.005 + 1.84 * a.X) * (b.T - a.T) / 3600;
        const double wt = m * (b.X - a.X);
        // The temperature the recovery works against: the room's, the chain's last block.
        const int ref = IndeksPunktuONazwie(s.Nazwy[size_t(std::max(0, s.IleBlokow - 1))]);
        if (ref > 0 && std::abs(Wykres.Punkty[ref].T - a.T) > 0.1) {
            const double eta = (b.T - a.T) / (Wykres.Punkty[ref].T - a.T) * 100;
            if (eta > 0 && eta <= 100.5)
                L9(s, T(s, "   - sprawnosc odzysku (temperaturowa, z narysowanych stanow) = ",
                        "   - recovery effectiveness (temperature, from drawn states) = ") +
                          numtext::FloatToStr(numtext::RoundHalfEven(eta, 0)) + QStringLiteral(" %"));
        }
        L9(s, T(s, "   - energia odzyskana: Qt = ", "   - recovered energy: Qt = ") + P(s, qt) +
                  T(s, ",  jawna Qs = ", ",  sensible Qs = ") + P(s, qs));
        if (std::abs(wt) > 0.005) L9(s, T(s, "   - odzysk wilgoci: wt = ", "   - moisture recovered: wt = ") + M(s, wt));
        if (qt < -0.005)
            L9(s, T(s, "   (wartosc ujemna = odzysk CHLODU - lato)", "   (negative value = COOLING recovery - summer)"));
        DodajDoPodsumowania(s, 1, nazwa, T(s, "Odzysk ciepla (HR)", "Heat recovery (HR)"), 0, wt, qs, qt);
    }
    OporZwykly(s, 250);
}

void Mieszanie(TStanKarty& s, const QString& nazwa)
{
    NaglowekSekcjiKarty(s, T(s, "KOMORA MIESZANIA (MA)", "MIXING BOX (MA)"), 2, QStringLiteral("MA"));
    const int punkt = IndeksPunktuONazwie(nazwa);
    if (punkt > 0) {
        // Every drawn process ending at the mixing point is a stream: recirculated when it
        // starts at a supply point, fresh otherwise.
        double vr = 0, vf = 0, mr = 0, mf = 0;
        int swiezy = 0;
        const QString cel = ObetnijBiale(nazwa);
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
            const TPrzemianaWykresu& p = Wykres.Przemiany[i];
            if (!p.Rysuj || ObetnijBiale(p.Punkt2.str()).compare(cel, Qt::CaseInsensitive) != 0) continue;
            const double v = std::max(0.0, p.V);
            const int start = IndeksPunktuONazwie(p.Punkt1.str());
            double ro = 1.2;
            if (start > 0 && Wykres.Punkty[start].Ro > 0.3 && Wykres.Punkty[start].Ro < 2)
                ro = gestosc_sucha(Wykres.Punkty[start].X, Wykres.Punkty[start].T, CisnienieBarometryczne);
            if (start > 0 && ObetnijBiale(Wykres.Punkty[start].KodPrzemiany.str()) == QLatin1String("NAWIEW")) {
                vr += v;
                mr += v * ro;
            } else {
                vf += v;
                mf += v * ro;
                swiezy = start;
            }
        }
        if (vf > 0.5) WypiszStanPunktu(s, T(s, "doplyw swiezy:  ", "fresh feed:     "), swiezy, vf);
        if (vr > 0.5) L9(s, T(s, "   - recyrkulat: V = ", "   - recirculated: V = ") + TekstPrzeplywu(s, vr));
        WypiszStanPunktu(s, T(s, "wylot (mieszanina):", "outlet (mixture): "), punkt, vr + vf);
        const double m = mr + mf;
        if (m > 0.5)
            L9(s, T(s, "   - sprawnosc odzysku = udzial recyrkulatu (wg strumieni masy) = ",
                    "   - recovery effectiveness = recirculated share (by mass flow) = ") +
                      numtext::FloatToStr(numtext::RoundHalfEven(100 * mr / m, 0)) + QStringLiteral(" %"));
        if (swiezy > 0 && m > 0.5) {
            const TPunktWykresu &f = Wykres.Punkty[swiezy], &x = Wykres.Punkty[punkt];
            const double qt = m * (x.H - f.H) / 3600;
            const double qs = (1.005 + 1.84 * f.X) * m * (x.T - f.T) / 3600;
            const double wt = m * (x.X - f.X);
            L9(s, T(s, "   - energia odzyskana (wzgledem 100% pow. swiezego): Qt = ",
                    "   - recovered energy (vs 100% fresh air): Qt = ") +
                      P(s, qt) + QStringLiteral(",  Qs = ") + P(s, qs) + QStringLiteral(",  wt = ") + M(s, wt));
            if (qt < -0.005)
                L9(s, T(s, "   (wartosc ujemna = odzysk CHLODU - lato)", "   (negative value = COOLING recovery - summer)"));
        }
        if (s.We.Obiegowy)
            L9(s, T(s, "   - uklad obiegowy: 100% recyrkulacji (MA=RA, bez doplywu swiezego)",
                    "   - recirculating unit: 100% return air (MA=RA, no fresh feed)"));
    }
    OporZwykly(s, 50);
}

// The exhaust side of the last analysed system: its treatment sections, the
// recovery's exhaust side and the discharge, with the exhaust drops summed.
void StronaWywiewnaKarty(TStanKarty& s)
{
    const TWejscieKarty& we = s.We;
    const double ve = we.WywiewPrzeplyw;
    TPdfDoc& d = *s.Doc;
    d.Odstep(1);
    d.Tekst(T(s, "SEKCJE WYWIEWNE (od pomieszczenia do wyrzutni)", "EXHAUST SECTIONS (from room to discharge)"), 11, true,
            Qt::black);
    if (!we.SekcjeWywiewu.empty()) {
        QStringList lista;
        for (int rodzaj : we.SekcjeWywiewu) {
            lista << (rodzaj == 3 ? QStringLiteral("CC") : rodzaj == 4 ? QStringLiteral("HC") : rodzaj == 5 ? QStringLiteral("HU") : QStringLiteral("?"));
            s.SumaWywiewu += OporSekcjiZalozony(rodzaj);
        }
        ++s.NumerSekcji;
        d.Zarezerwuj(d.MmY(20));
        d.Tekst(QString::number(s.NumerSekcji) +
                    T(s, ". SEKCJE OBROBKI WYWIEWU przed odzyskiem: ", ". EXHAUST TREATMENT SECTIONS before recovery: ") +
                    lista.join(QStringLiteral(", ")),
                10, true, Qt::black);
        WypiszStanPowietrza(s, T(s, "wlot (z pomieszczenia):", "inlet (from room):    "), ve, we.XWywiewuPom, we.TWywiewuPom);
        WypiszStanPowietrza(s, T(s, "wylot (do odzysku):   ", "outlet (to recovery): "), ve, we.XPrzedOdzyskiem,
                            we.TPrzedOdzyskiem);
        L9(s, T(s, "   (stany posrednie miedzy sekcjami nie sa publikowane przez analize)",
                "   (intermediate states between sections are not published by the analysis)"));
        d.Odstep(1.5);
    }
    NaglowekSekcjiKarty(s, T(s, "ODZYSK CIEPLA - STRONA WYWIEWNA (HR')", "HEAT RECOVERY - EXHAUST SIDE (HR')"), 7,
                        QStringLiteral("HR'"));
    WypiszStanPowietrza(s, T(s, "wlot (wywiew):  ", "inlet (exhaust):"), ve, we.XPrzedOdzyskiem, we.TPrzedOdzyskiem);
    WypiszStanPowietrza(s, T(s, "wylot (EHA):    ", "outlet (EHA):   "), ve, we.XWyrzutu, we.TWyrzutu);
    double ro = gestosc(we.XPrzedOdzyskiem, we.TPrzedOdzyskiem, CisnienieBarometryczne);
    if (std::isnan(ro) || ro < 0.3 || ro > 2) ro = 1.2;
    const double qt = ve * ro *
                      (entalpia(we.XPrzedOdzyskiem, we.TPrzedOdzyskiem) - entalpia(we.XWyrzutu, we.TWyrzutu)) / 3600;
    L9(s, T(s, "   - cieplo oddane stronie nawiewnej Qt = ", "   - heat given to the supply side Qt = ") + P(s, qt));
    if (qt < -0.005)
        L9(s, T(s, "   (wartosc ujemna = wywiew ODEBRAL cieplo od nawiewu - lato)",
                "   (negative value = exhaust TOOK heat from supply - summer)"));
    OporZwykly(s, 250);
    s.SumaWywiewu += 250;
    d.Odstep(1.5);
    NaglowekSekcjiKarty(s, T(s, "WYRZUTNIA (EHA)", "EXHAUST DISCHARGE (EHA)"), 8, QStringLiteral("EHA"));
    WypiszStanPowietrza(s, T(s, "powietrze wyrzucane:", "discharged air:"), ve, we.XWyrzutu, we.TWyrzutu);
    d.Odstep(1.5);
}

}  // namespace

double OporSekcjiZalozony(int rodzaj)
{
    switch (rodzaj) {
    case 1:
    case 7: return 250;
    case 2:
    case 4: return 50;
    case 3: return 200;
    case 5: return 5;
    case 6: return 150;
    default: return 0;
    }
}

void NaglowekSekcjiKarty(TStanKarty& s, const QString& tytul, int obrazek, const QString& etykieta)
{
    ++s.NumerSekcji;
    s.Doc->Zarezerwuj(s.Doc->MmY(30));
    s.Doc->Tekst(QString::number(s.NumerSekcji) + QStringLiteral(". ") + tytul, 10, true, Qt::black);
    RysujObrazekSekcji(s, obrazek, etykieta);
}

void RysujObrazekSekcji(TStanKarty& s, int obrazek, const QString& etykieta)
{
    TPdfDoc& d = *s.Doc;
    for (const char* rozszerzenie : {".png", ".jpg"}) {
        const QString plik = ZnajdzPlikCalc(QStringLiteral("raport_sek_%1%2").arg(obrazek).arg(QLatin1String(rozszerzenie)));
        QImage obraz;
        if (!plik.isEmpty() && obraz.load(plik) && !obraz.isNull()) {
            d.Obraz(obraz, 30);
            return;
        }
    }
    d.Zarezerwuj(d.MmY(11) + d.MmY(3));
    QPainter* c = d.Canvas();
    const QRect r(d.Lewy(), d.Y(), d.Mm(22), d.MmY(11));
    c->save();
    c->setPen(QPen(Qt::black, 1));
    c->setBrush(KolorBloku(obrazek));
    c->drawRect(r);
    c->setFont(d.Czcionka(10, true));
    c->setPen(Qt::white);
    c->drawText(r, Qt::AlignCenter, etykieta);
    c->restore();
    d.SetY(d.Y() + d.MmY(11) + d.MmY(2));
}

void OpisySekcjiKarty(TStanKarty& s)
{
    const bool obiegowy = s.OstatnioAnalizowany ? s.We.Obiegowy : s.IleBlokow > 0 && s.Rodzaje[0] == 2;
    s.Doc->Tekst(obiegowy ? T(s, "SEKCJE CENTRALI (uklad obiegowy - 100% recyrkulacji)",
                              "UNIT SECTIONS (recirculating unit - 100% return air)")
                          : T(s, "SEKCJE NAWIEWNE (od czerpni do pomieszczenia)", "SUPPLY SECTIONS (from intake to room)"),
                 11, true, Qt::black);
    bool podpowiedz = false;
    for (int i = 0; i < s.IleBlokow; ++i) {
        const int rodzaj = s.Rodzaje[size_t(i)];
        const QString nazwa = s.Nazwy[size_t(i)];
        if (s.OstatnioAnalizowany) s.SumaNawiewu += OporSekcjiZalozony(rodzaj);
        switch (rodzaj) {
        case 0: {
            NaglowekSekcjiKarty(s, T(s, "CZERPNIA (OA) - powietrze zewnetrzne", "OUTDOOR AIR INTAKE (OA)"), 0,
                                QStringLiteral("OA"));
            double v = s.Przeplyw;
            if (s.OstatnioAnalizowany && s.We.PrzeplywCzerpni > 0) v = s.We.PrzeplywCzerpni;
            WypiszStanPunktu(s, T(s, "powietrze czerpane:", "intake air:"), IndeksPunktuONazwie(nazwa), v);
            break;
        }
        case 1: Odzysk(s, nazwa); break;
        case 3: Chlodnica(s, nazwa); break;
        case 4: Nagrzewnica(s, nazwa); break;
        case 5: Nawilzacz(s, nazwa); break;
        case 6: Osuszacz(s, nazwa); break;
        case 2: Mieszanie(s, nazwa); break;
        case 9: {
            NaglowekSekcjiKarty(s, T(s, "POMIESZCZENIE (RA) - parametry osiagniete", "ROOM (RA) - achieved parameters"), 9,
                                QStringLiteral("RA"));
            WypiszStanPunktu(s, T(s, "powietrze w pomieszczeniu:", "room air:"), IndeksPunktuONazwie(nazwa), s.Przeplyw);
            double vw = s.Przeplyw;
            if (s.OstatnioAnalizowany && s.We.PrzeplywWywiewu > 0) vw = s.We.PrzeplywWywiewu;
            L9(s, T(s, "   - strumien nawiewu = ", "   - supply flow = ") + TekstPrzeplywu(s, s.Przeplyw) +
                      T(s, ",  strumien wywiewu = ", ",  exhaust flow = ") + TekstPrzeplywu(s, vw));
            break;
        }
        case 10: {
            podpowiedz = true;
            s.Doc->Tekst(T(s, "Sugerowana NAGRZEWNICA WTORNA (HC?) - sekcja NIE ujeta w doborze.",
                           "Suggested REHEAT coil (HC?) - section NOT included in the selection."),
                         10, true, Qt::black);
            const double q = s.We.MocNagrzewnicyWtornej;
            if (q > 0.01) {
                L9(s, T(s, "   - sugerowana moc grzewcza: ", "   - suggested heating capacity: ") + P(s, q));
                DodajDoPodsumowania(s, 10, nazwa, T(s, "Nagrzewnica wtorna (HC?) - sugestia", "Reheat coil (HC?) - suggested"),
                                    q, 0, q, q);
            }
            break;
        }
        default: continue;
        }
        s.Doc->Odstep(1.5);
    }
    if (s.OstatnioAnalizowany && s.We.NagrzewnicaWtornaSugerowana && s.We.MocNagrzewnicyWtornej > 0.01 && !podpowiedz)
        s.Doc->Tekst(T(s, "Sugerowana NAGRZEWNICA WTORNA (HC?) - nie ujeta w doborze; sugerowana moc: ",
                       "Suggested REHEAT coil (HC?) - not included in the selection; suggested capacity: ") +
                         P(s, s.We.MocNagrzewnicyWtornej),
                     9, true, Qt::black);
    if (s.OstatnioAnalizowany && s.We.StronaWywiewna && s.We.WywiewPoliczony) StronaWywiewnaKarty(s);
    s.Doc->Odstep(2);
}

}  // namespace reports
