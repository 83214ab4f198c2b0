#pragma once
// The chart's spreadsheet report and the state every spreadsheet report
// shares: the report code the header dialog runs, the project, investor and
// designer it asks for, the time stamp of the last report, and the test
// whether the desktop can open a workbook. The report lists every chart point
// and process in SI or IP with a picture of the screen, and is written as
// "VY_GRAF_RAPORT-<stamp>.xlsx" in the temporary folder.
#include <QDateTime>
#include <QImage>
#include <QString>

#include "platform/workbook.h"

#include <functional>

class QObject;

namespace reports {

// The report the header dialog runs: 25 chart, 14 AHU selection, 21 AHU
// energy, 48 room simulation, 151/152 duct hydraulic/acoustic results.
extern int KodRaportu;

// How a window asks for its spreadsheet report without knowing the header
// dialog: the code is set and the dialog, which hooks itself in here when it
// is created, shown modally; before it exists only the code is set.
extern std::function<void()> PokazOknoNaglowka;
void ZamowRaport(int kod);
// The room simulation's spreadsheet report (code 48): its window hands it in
// when created, so that the header dialog needs none of the window's headers.
extern std::function<void(QObject* Sender)> RaportSymulacji48;

// Project, investor and designer of the reports, as the header dialog's
// fields hold them; kept for the whole run and shared with the PDF exports.
struct TNaglowekRaportu {
    QString Projekt;
    QString Inwestor;
    QString Projektant;
};
extern TNaglowekRaportu NaglowekRaportu;

// "dd-mm-yyyy hh-nn-ss" of the moment the last spreadsheet report started.
extern QString ZnacznikCzasuRaportu;
QString UstawZnacznikCzasuRaportu(const QDateTime& chwila = QDateTime::currentDateTime());

// Language line of the message of a workbook that could not be written.
inline constexpr int kLiniaBleduSkoroszytu = 2953;

// Puts a picture of the screen on the clipboard (the main window sets it);
// without it the report has no picture.
extern std::function<void()> KopiujEkran;

// Rows of the chart report (1-based, as the sheet shows them) for n points and
// m processes: the first point row, the first process row and the row of the
// screen picture.
struct TUkladRaportu {
    int pierwszyPunkt, pierwszaPrzemiana, wierszObrazu;
};
TUkladRaportu UkladRaportuWykresu(int n, int m);

// Writes the chart report of the current chart tables in IP (true) or SI
// units with the picture (nothing when null) to `plik`. False with `blad`
// when the workbook cannot be written.
bool ZapiszRaportWykresu(const QString& plik, bool ip, const QImage& ekran, QString* blad);

// The cell looks every spreadsheet report of the chart family shares: the
// title, a label, the blue table head, a framed cell, a framed number with two
// decimals and the date.
struct TFormatyRaportu {
    platform::TFormatKomorki tytul, etykieta, glowa, komorka, liczba, data;
};
TFormatyRaportu FormatyRaportu();

// The screen picture of a spreadsheet report: its top-left corner in column A
// of the 0-based row `wiersz`, `szerokoscPt` wide with its aspect kept; nothing
// for an empty picture.
void WstawObrazRaportu(platform::TSkoroszyt& s, int wiersz, const QImage& ekran, double szerokoscPt = 740);

// The whole report as the header dialog runs it: stamp, screen picture from
// the clipboard, the workbook in the temporary folder, opened with the
// desktop's application. On failure nothing is opened and `blad` holds the
// message for the user (titled "VY GRAF"); returns the file written. With no
// spreadsheet program on the desktop the workbook is written all the same
// (libxlsxwriter needs none) and `uwaga` receives the message that says where.
QString UtworzRaportWykresu(bool ip, QString* blad, QString* uwaga = nullptr);

// The message for a workbook written while no program opens it: its path.
QString KomunikatMiejscaRaportu(const QString& plik);

}  // namespace reports
