#pragma once
// The room simulation's two reports without their window: a spreadsheet (the
// inputs, envelope, hourly profile and results at fixed cells, a picture of
// the window and the seven charts over fixed ranges) and the body of an A4 PDF
// (header lines, seven tables, the window picture, the charts and a legend).
// The window gathers a record of its field texts, the run's own values, the
// six envelope elements, the profile grid and its pictures; nothing here
// reads a window.
#include "simulation/engine/room_run.h"
#include "simulation/engine/walls.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace platform {
class TSkoroszyt;
}
namespace reports {
class TPdfDoc;
}

namespace simulation {

// Everything one report of the room simulation shows.
struct TDaneRaportuFEM {
    QDateTime chwila;              // the report's time
    bool polski = true;            // interface language
    bool ip = false;               // unit system: IP, else SI
    QString projekt, etap, inwestor, projektant;
    QString tytulPliku;            // the chart file's title ("Projekt (plik):")
    QString adresWww;              // the product's web address of the PDF title
    QHash<QString, QString> pola;  // texts of the window's fields by control name
    int tryb = 0;                  // 0 CONST, 1 PROFIL, 2 PROFIL+ KLIMAT
    bool nawiewWgProfilu = false;  // supply "ts, RHs wg. profilu czasowego" (RadioButton17)
    bool pid = false;              // the PID switch (CheckBox6)
    QString kraj, miasto;          // climate country and city lists
    int dzienStartu = 1, miesiacStartu = 1, dzienKonca = 31, miesiacKonca = 12;
    QString polkula;               // the hemisphere choice, "N" or "S"
    std::array<QString, 4> azymuty{QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("E"),
                                   QStringLiteral("W")};
    std::array<TWallData, kLiczbaPrzegrod> walls{};
    QVector<QStringList> siatkaProfilu;  // [row][column] of the hourly profile grid
    WartosciRunuRaportu run;             // the last run's values (0 before any run)
    QImage okno;                         // the window's picture (null: none)
    // A picture of Chart1..Chart7 (1..7) at the size asked for (an empty size:
    // the chart's own); a null picture when the chart gives none.
    std::function<QImage(int wykres, QSize rozmiar)> wykres;

    QString pole(const char* nazwa) const { return pola.value(QString::fromLatin1(nazwa)); }
};

// Unit texts of the heads and the legend, SI or IP.
enum class WielkoscFEM { Temperatura, Przeplyw, Pole, U, Dlugosc, Gestosc, Cieplo, Przepuszczalnosc, Moc, Masowy, Energia };
QString JednostkaFEM(WielkoscFEM w, bool ip);

// The caption of the calculation mode: "CONST", "PROFIL" or "PROFIL+ KLIMAT".
QString NazwaTrybuFEM(int tryb);

// One cell of the profile table: hour column 1..24 and quantity 1..13 (Qg,
// mgw, Vs, ts, RHs, RHe, te, tN, tS, tE, tW, tR, tF) by the mode: "-" in
// CONST, the grid text, or "var" for what the climate supplies.
QString KomorkaProfilu(const TDaneRaportuFEM& d, int godzina, int wielkosc);

// The layers 1..5 of an element, enabled or not: the summed thickness (ft in
// IP) and each non-zero density, specific heat and permeability followed by
// "\" (converted in IP). The spreadsheet writes them unrounded; the PDF
// rounds the thickness to 3 decimals and, in IP, the listed values too.
struct TOpisWarstw {
    double grubosc = 0;
    QString gestosci, ciepla, przepuszczalnosci;
};
TOpisWarstw OpisWarstw(const TWallData& w, bool ip, bool zaokraglij);
// The PDF's four texts: thickness, densities, specific heats, permeabilities.
std::array<QString, 4> OpisWarstwPdf(const TWallData& w, bool ip);

// Spreadsheet geometry: every column A..N and every row have fixed sizes, so
// that each picture range is known in pixels.
inline constexpr double kSzerokoscKolumnyFEM = 12;  // [characters]
inline constexpr double kWysokoscWierszaFEM = 15;   // [pt]
int SzerokoscKolumnyPx();
int WysokoscWierszaPx();
// The rows where the seven chart pictures start, in the order Chart1, 2, 3, 4, 7, 5, 6.
inline constexpr std::array<int, 7> kWierszeWykresowFEM{86, 102, 119, 135, 151, 167, 183};
inline constexpr std::array<int, 7> kKolejnoscWykresowFEM{1, 2, 3, 4, 7, 5, 6};
// The title of the i-th chart picture (0..6, in the order above).
QString TytulWykresuFEM(int i, bool polski);
// The window picture's width [pt].
inline constexpr double kSzerokoscObrazuOknaPt = 780;

// A picture over columns A..N of rows first..first + count − 1 (1-based): with
// `proporcje` scaled to fit and centred in the range, else stretched over it.
// Raises std::invalid_argument "ExcelWorksheet nie jest zainicjalizowany."
// without a sheet.
void WklejWykresDoArkusza(const QImage& obraz, int pierwszyWiersz, int ileWierszy, bool proporcje,
                          platform::TSkoroszyt* arkusz);

// The picture as WklejWykresDoArkusza lays it over a range of `zakres` pixels.
QImage ObrazNaZakres(const QImage& obraz, QSize zakres, bool proporcje);

// The spreadsheet report into `plik`. False with `blad` when it cannot be written.
bool ZapiszRaportFEMXlsx(const QString& plik, const TDaneRaportuFEM& d, QString* blad);
// "VY_GRAF_FEM_RAPORT-" + stamp + ".xlsx".
QString NazwaRaportuFEMXlsx(const QString& znacznik);

// The PDF document's title and its default file name ("VY-GRAF_FEM_" + time).
QString TytulRaportuFEMPdf(bool polski, const QString& adresWww);
QString NazwaRaportuFEMPdf(const QDateTime& chwila);
// The whole body of the PDF report: header lines, tables, pictures, legend.
void PiszRaportFEMPdf(reports::TPdfDoc& doc, const TDaneRaportuFEM& d);

}  // namespace simulation
