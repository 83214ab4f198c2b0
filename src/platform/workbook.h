#pragma once
// The workbook layer of the spreadsheet reports, over libxlsxwriter: one sheet
// of cells (text, number, date) with formats, row formats and PNG pictures,
// saved as .xlsx. The workbook is written into a file created exclusively
// beside the target under a fresh name and renamed onto the target only when
// complete, so a planted link at the target is replaced, never followed.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The look of a cell or a row. Colours are 0xRRGGBB; -1 = none.
struct TFormatKomorki {
    bool Pogrubienie = false;
    double Rozmiar = 0;          // font size [pt]; 0 = the default
    int KolorTekstu = -1;
    int KolorTla = -1;
    bool Ramka = false;          // thin border on every side
    QString FormatLiczby;        // number format ("0.00", "yyyy-mm-dd hh:mm"); empty = general
    bool Wysrodkuj = false;      // centred across and down
    bool operator==(const TFormatKomorki&) const = default;
};

class TSkoroszyt {
public:
    TSkoroszyt();
    ~TSkoroszyt();
    TSkoroszyt(const TSkoroszyt&) = delete;
    TSkoroszyt& operator=(const TSkoroszyt&) = delete;

    // Starts the workbook with one sheet named `arkusz`; the file is written
    // by Zapisz. Rows and columns below are 0-based.
    explicit TSkoroszyt(const QString& arkusz);

    void Tekst(int wiersz, int kolumna, const QString& tekst, const TFormatKomorki& f = {});
    void Liczba(int wiersz, int kolumna, double wartosc, const TFormatKomorki& f = {});
    // A date and time value; without a number format it shows as "yyyy-mm-dd hh:mm:ss".
    void Data(int wiersz, int kolumna, const QDateTime& wartosc, const TFormatKomorki& f = {});
    // Row height [pt] (0 keeps the default) and the format of the whole row.
    void Wiersz(int wiersz, double wysokosc, const TFormatKomorki& f = {});
    // Column width [characters] for the columns first..last.
    void Kolumny(int pierwsza, int ostatnia, double szerokosc);
    // Cells (w1, k1)..(w2, k2) merged into one that holds the text.
    void Scal(int w1, int k1, int w2, int k2, const QString& tekst, const TFormatKomorki& f = {});
    // A PNG picture with its top-left corner in the cell, scaled by `skala`.
    void Obraz(int wiersz, int kolumna, const QByteArray& png, double skala);

    // A table (list object) over rows w1..w2 and columns k1..k2, its first row
    // the header cells `naglowki` (one per column, written with `fNaglowka`),
    // with autofilter and banded rows in the named style ("TableStyleMedium2";
    // an unknown name gives the default medium style). Header texts are made
    // unique as spreadsheets require: a blank one becomes "Column" + its number
    // in the table, a repeated one takes 2, 3 ... after it.
    void Tabela(int w1, int k1, int w2, int k2, const QStringList& naglowki, const QString& styl,
                const TFormatKomorki& fNaglowka = {});
    // Freezes the panes above row `wiersz` and left of column `kolumna`.
    void ZamrozPanele(int wiersz, int kolumna);

    // Writes the workbook to `plik`. False with `blad` (the cause) when the
    // folder takes no new file or the workbook cannot be written; the target is
    // then left as it was.
    bool Zapisz(const QString& plik, QString* blad = nullptr);

private:
    struct Dane;
    std::unique_ptr<Dane> d_;
};

// Whether a spreadsheet application is installed, that is, whether the desktop
// has a default application for .xlsx workbooks, which open with it.
bool CzyJestExcel();
// The question behind CzyJestExcel: the desktop's default application for a
// MIME type ("xdg-mime query default"), empty for none. Tests put their own here.
extern std::function<QString(const QString& typMime)> DomyslnaAplikacja;

}  // namespace platform
