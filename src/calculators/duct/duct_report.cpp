#include "calculators/duct/duct_report.h"

#include "calculators/duct/fitting_record.h"
#include "platform/workbook.h"

#include <algorithm>

namespace duct {

namespace {

// The workbook layer counts from 0; the sheet's cells are named from 1.
void Tekst(platform::TSkoroszyt& s, int wiersz, int kolumna, const QString& t, const platform::TFormatKomorki& f = {})
{
    s.Tekst(wiersz - 1, kolumna - 1, t, f);
}

QString P(bool polski, const char* pl, const char* en)
{
    return polski ? QString::fromUtf8(pl) : QString::fromUtf8(en);
}

void Naglowek(platform::TSkoroszyt& s, const TDaneRaportuKanalow& d, const QString& tytul)
{
    platform::TFormatKomorki gruby;
    gruby.Pogrubienie = true;
    gruby.Rozmiar = 14;
    Tekst(s, 1, 1, tytul, gruby);
    const bool pl = d.Polski;
    Tekst(s, 2, 1, P(pl, "Plik obliczeń:", "Calculation file:"));
    Tekst(s, 3, 1, P(pl, "Projekt:", "Project:"));
    Tekst(s, 4, 1, P(pl, "Data:", "Date:"));
    Tekst(s, 5, 1, P(pl, "Inwestor:", "Investor:"));
    Tekst(s, 6, 1, P(pl, "Projektant:", "Designer:"));
    Tekst(s, 2, 2, d.PlikObliczen);
    Tekst(s, 3, 2, d.Projekt);
    platform::TFormatKomorki data;
    data.FormatLiczby = QStringLiteral("dd.mm.yyyy hh:mm:ss");
    s.Data(4 - 1, 2 - 1, d.Chwila, data);
    Tekst(s, 5, 2, d.Inwestor);
    Tekst(s, 6, 2, d.Projektant);
}

platform::TFormatKomorki Ramka()
{
    platform::TFormatKomorki f;
    f.Ramka = true;
    return f;
}

platform::TFormatKomorki GlowkaTabeli()
{
    platform::TFormatKomorki f;
    f.Ramka = true;
    f.Pogrubienie = true;
    f.KolorTla = 0xD9E1F2;
    return f;
}

}  // namespace

QString NazwaRaportuKanalow(bool akustyczny, const QDateTime& chwila)
{
    return (akustyczny ? QStringLiteral("db_calculations-") : QStringLiteral("dp_calculations-")) +
           chwila.toString(QStringLiteral("dd-MM-yyyy hh-mm-ss")) + QStringLiteral(".xlsx");
}

bool ZapiszRaportHydraulicznyKanalow(const QString& plik, const TDaneRaportuKanalow& d, QString* blad)
{
    const bool pl = d.Polski;
    platform::TSkoroszyt s(P(pl, "Straty ciśnienia", "Pressure losses"));
    Naglowek(s, d, P(pl, "OBLICZENIA STRAT CIŚNIENIA W KANAŁACH", "DUCT PRESSURE LOSS CALCULATION"));
    // Row 7: the air the losses were computed for, each value right of its caption.
    const QString powietrze[5][2] = {
        {P(pl, "Ciśnienie [Pa]:", "Pressure [Pa]:"), d.Powietrze[0]},
        {P(pl, "Gęstość [kg/m³]:", "Density [kg/m³]:"), d.Powietrze[1]},
        {P(pl, "Lepkość kin. [m²/s]:", "Kin. viscosity [m²/s]:"), d.Powietrze[2]},
        {P(pl, "Temperatura [°C]:", "Temperature [°C]:"), d.Powietrze[3]},
        {P(pl, "Wilgotność [%]:", "Humidity [%]:"), d.Powietrze[4]},
    };
    const int kolumnyPowietrza[5] = {2, 4, 8, 11, 14};
    for (int i = 0; i < 5; ++i) {
        Tekst(s, 7, kolumnyPowietrza[i] - 1, powietrze[i][0]);
        Tekst(s, 7, kolumnyPowietrza[i], powietrze[i][1]);
    }
    const TPoleTekstu pola[16] = {pole::Lp,        pole::Nazwa,     pole::PrzeplywC,  pole::Dlugosc,
                                  pole::WymiarA,   pole::WymiarB,   pole::WymiarC,    pole::WymiarD,
                                  pole::Srednica1, pole::Srednica2, pole::Kat,        pole::Zeta,
                                  pole::StrataLiniowa, pole::StrataMiejscowa, pole::StrataCalkowita, pole::Masa};
    const char* glowki[16][2] = {
        {"Lp", "No"},          {"Nazwa", "Name"},     {"V [m³/h]", "V [m³/h]"}, {"L [mm]", "L [mm]"},
        {"A [mm]", "A [mm]"},  {"B [mm]", "B [mm]"},  {"C [mm]", "C [mm]"},     {"D [mm]", "D [mm]"},
        {"D1 [mm]", "D1 [mm]"}, {"D2 [mm]", "D2 [mm]"}, {"Kąt [°]", "Angle [°]"}, {"ζ [-]", "ζ [-]"},
        {"Δp liniowa [Pa]", "Δp friction [Pa]"}, {"Δp miejscowa [Pa]", "Δp local [Pa]"},
        {"Δp całkowita [Pa]", "Δp total [Pa]"}, {"Masa [kg]", "Mass [kg]"}};
    for (int k = 0; k < 16; ++k) Tekst(s, 10, k + 1, P(pl, glowki[k][0], glowki[k][1]), GlowkaTabeli());
    const int ile = std::clamp(IleKsztaltek, 0, SlotyKsztaltek - 1);
    for (int i = 0; i <= ile; ++i)
        for (int k = 0; k < 16; ++k) Tekst(s, 11 + i, k + 1, Ksztaltki[i].Tekst(pola[k]), Ramka());
    // The blank slot's row takes the totals.
    Tekst(s, 11 + ile, 15, d.Sumy[0], Ramka());
    Tekst(s, 11 + ile, 16, d.Sumy[1], Ramka());
    s.Kolumny(0, 0, 5);
    s.Kolumny(1, 1, 28);
    s.Kolumny(2, 15, 12);
    return s.Zapisz(plik, blad);
}

bool ZapiszRaportAkustycznyKanalow(const QString& plik, const TDaneRaportuKanalow& d, QString* blad)
{
    const bool pl = d.Polski;
    platform::TSkoroszyt s(P(pl, "Tłumienie", "Attenuation"));
    Naglowek(s, d, P(pl, "TŁUMIENIE AKUSTYCZNE KSZTAŁTEK", "ACOUSTIC ATTENUATION OF FITTINGS"));
    Tekst(s, 8, 3, P(pl, "Tłumienie w pasmach oktawowych [dB]", "Attenuation in octave bands [dB]"));
    Tekst(s, 9, 1, P(pl, "Lp", "No"), GlowkaTabeli());
    Tekst(s, 9, 2, P(pl, "Nazwa", "Name"), GlowkaTabeli());
    const char* pasma[8] = {"63 Hz", "125 Hz", "250 Hz", "500 Hz", "1 kHz", "2 kHz", "4 kHz", "8 kHz"};
    for (int k = 0; k < 8; ++k) Tekst(s, 9, 3 + k, QString::fromLatin1(pasma[k]), GlowkaTabeli());
    const int ile = std::clamp(IleKsztaltek, 0, SlotyKsztaltek - 1);
    for (int i = 0; i <= ile; ++i) {
        Tekst(s, 10 + i, 1, Ksztaltki[i].Tekst(pole::Lp), Ramka());
        Tekst(s, 10 + i, 2, Ksztaltki[i].Tekst(pole::Nazwa), Ramka());
        for (int k = 0; k < 8; ++k) Tekst(s, 10 + i, 3 + k, Ksztaltki[i].Tekst(pole::Tlumienie(k)), Ramka());
    }
    for (int k = 0; k < 8; ++k) Tekst(s, 10 + ile, 3 + k, d.Sumy[2 + k], Ramka());
    s.Kolumny(0, 0, 5);
    s.Kolumny(1, 1, 28);
    s.Kolumny(2, 9, 10);
    return s.Zapisz(plik, blad);
}

}  // namespace duct
