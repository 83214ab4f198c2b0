#pragma once
// The energy calculator's two reports of the last balance: the workbook (the
// window's picture, project data, inputs, curves, week schedule, annual results
// and monthly sums in fixed cells around captions of our own) and the A4 PDF
// (the same as tables, the four pies, a bar chart and a table of the monthly
// sums, and a legend of the symbols). Nothing is recomputed: both print the
// texts the window's fields and labels show, gathered by the window into
// TDaneRaportuKZE; only the monthly sums come from the balance's table.
#include <QDateTime>
#include <QImage>
#include <QString>

#include <array>
#include <map>

#include "energy/calculator_state.h"
#include "energy/window_model.h"

namespace reports {
class TPdfDoc;
}

namespace energy {

// What the reports print, as the calculator window shows it at the moment of
// the report.
struct TDaneRaportuKZE {
    bool Polski = true;       // Polish texts (the interface language), else English
    bool IP = false;          // IP unit texts and conversions, else SI
    QDateTime Chwila;         // time of the report
    QString Projekt, Etap, Inwestor, Projektant;
    double Cisnienie = 101325;  // working pressure [Pa]
    TForm21Model Okno;          // fields, boxes, hour ticks and ComboBox1 (the city)
    TFormKrzywejModel Okno41{TFormKrzywejModel::Rodzaj::Grzewcza};
    TFormKrzywejModel Okno42{TFormKrzywejModel::Rodzaj::Chlodnicza};
    std::map<int, QString> Etykiety;      // label texts by number (Label71 ...; Label123 the currency)
    std::array<QString, 4> Zrodla;        // ComboBox2..ComboBox5: heater, cooler, humidifier, fans
    QString PodpisCAV = QStringLiteral("CAV"), PodpisVAV = QStringLiteral("VAV");
    TBilansMiesieczny Miesiace{};         // the balance's monthly table
    std::array<QImage, 4> Wykresy;        // Chart1..Chart4 rendered; an empty one is left out
    QImage ObrazOkna;                     // the window's own picture (workbook only)
    QString AdresWww;                     // the web address after the PDF title

    QString Etykieta(int n) const;
    QString Waluta() const { return Etykieta(123); }
    bool CAV() const { return Okno.RadioButton(1); }
    QString RodzajSystemu() const { return CAV() ? PodpisCAV : PodpisVAV; }
};

// Rows of the monthly table (BilansMiesieczny21).
enum TWierszMiesieczny {
    kZapotrzebowanieGrzania, kZuzycieGrzania, kZapotrzebowanieChlodzenia, kZuzycieChlodzenia,
    kZapotrzebowanieNawilzania, kZuzycieNawilzania, kZapotrzebowanieWentylatorow, kZuzycieWentylatorow,
    kCO2Razem, kCO2Grzania, kCO2Chlodzenia, kCO2Nawilzania, kCO2Wentylatorow
};
// How a monthly value is converted: energy [kWh → BTU in IP], CO2 of one
// source [t → kg, lb in IP], total CO2 [t, lb in IP].
enum class TRodzajMiesieczny { Energia, CO2, CO2Razem };
// The twelve monthly rows of both reports in their order (heating, cooling,
// humidification, fans: demand, use, CO2), with their Polish and English
// labels; the total CO2 row follows them.
struct TWierszMiesieczny21 {
    int rzad;  // row of the monthly table
    TRodzajMiesieczny rodzaj;
    const char* pl;
    const char* en;
};
extern const TWierszMiesieczny21 kWierszeMiesieczne21[12];
// A monthly value in the report's units, rounded as printed (1 decimal, the
// total CO2 2 decimals).
double WartoscMiesieczna21(double v, TRodzajMiesieczny rodzaj, bool ip);

// Schedule cell of day d = 1..7 (Monday..Sunday) and hour h = 0..23: empty
// unless the day box and the hour are ticked, then "x" in CAV or the supply and
// exhaust airflow texts joined by "/" in VAV.
QString KomorkaHarmonogramu21(const TDaneRaportuKZE& d, int dzien, int godzina);

// ---- workbook ----
// "VY_GRAF_KZE_RAPORT-" + stamp + ".xlsx".
QString NazwaRaportuKZE(const QString& znacznik);
// Writes the workbook; false with `blad` (the workbook layer's cause) when it
// cannot be written, and then no file is left.
bool ZapiszRaportKZE(const QString& plik, const TDaneRaportuKZE& d, QString* blad);

// ---- PDF ----
// "VY-GRAF_KZE_yyyy-mm-dd_hh-nn" (the file dialog adds ".pdf").
QString NazwaRaportuPdfKZE(const QDateTime& chwila);
// The report's title with two blanks and the web address in parentheses.
QString TytulRaportuPdfKZE(bool polski, const QString& adresWww);
// Value of the bar of category c (0 heating, 1 cooling, 2 humidification, 3
// fans) in month m = 1..12: the use, in BTU in IP; a negative one is 0.
double WartoscSlupka21(const TBilansMiesieczny& b, bool ip, int c, int m);
// The monthly bar chart at the write position; nothing (and no move) when
// every bar is 0.
void RysujSlupkiMiesieczne21(reports::TPdfDoc& doc, const TDaneRaportuKZE& d);
// The whole document on an open writer, in the report's order.
void PiszRaportPdfKZE(reports::TPdfDoc& doc, const TDaneRaportuKZE& d);

}  // namespace energy
