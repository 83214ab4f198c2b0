#pragma once
// The selection data sheet written from start to end onto A4 portrait pages:
// the header rows, the system description with its one-sentence task, each
// system's assumptions, block diagram and numbered sections, the fan sections
// and size, the point and process tables, the chart picture with its legend,
// the capacity summary (with the variant comparison) and the assistant's notes.
#include "reports/data_sheet.h"

#include <QImage>
#include <QString>

#include "platform/gui/pdf_output.h"

#include <memory>

namespace reports {

// What the window side gathers before the sheet is written.
struct TDaneKarty {
    QString Plik;                                  // the PDF file
    QString Projekt, Etap, Inwestor, Projektant;   // as confirmed in the input dialog
    QString Data;                                  // date and time as the system writes them
    QString TytulPliku;                            // the chart's file title
    QString ZadanieZredagowane;                    // the model's sentence, empty for the sheet's own
    QString Klimat;                                // the climate data row, empty: no EPW file
    QString ZrodloKlimatu;                         // the repository row, empty: none
    QImage Wykres;                                 // the picture of the main window
    // The surface to write on (tests); none: the PDF file itself.
    std::unique_ptr<platform::TPowierzchniaRaportu> Powierzchnia;
};

// "VY-GRAF_KARTA_DOBOROWA_" + the time "yyyy-mm-dd_hh-nn".
QString NazwaDomyslnaKarty();
// The sheet's title (with NazwaSystemu when set) and the web address in parentheses.
QString TytulKarty(bool Polski);
// With two or more chains: the sheet compares same-season variants when the
// first two chains have stored analyses of one season.
bool KartaWariantowa(const TStanKarty& s);
// Writes and closes the sheet with the state `s` (language, units, the copy of
// the analysis, the variant flag, the COP temperature); raises EBladPdf when
// the file cannot be made. The capacity summary and sums start empty.
void PiszKarteDoborowa(TStanKarty& s, TDaneKarty& d);

}  // namespace reports
