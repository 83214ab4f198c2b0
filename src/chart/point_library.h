#pragma once
// The point library "biblioteka.dbx": chart points kept across charts as a
// sequence of 256-byte point records (the chart file's point record, no header
// and no trailer). Reading, appending, deleting, clearing, and the insertion of
// a stored point into the chart, without windows.
#include "chart/chart_document.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// The library file. Empty text = "biblioteka.dbx" in the user's application
// data folder; tests and other hosts put their own path here.
extern QString PlikBibliotekiPunktow;
QString SciezkaBibliotekiPunktow();

// The records read at the last reading, in file order (no cap on their number).
extern std::vector<TPunktWykresu> BibliotekaPunktow;

// The records of a library image: every whole 256-byte record in order (a
// trailing part record is ignored); a record whose X or T is not a finite
// number is skipped.
std::vector<TPunktWykresu> PunktyZObrazuBiblioteki(QByteArrayView bajty);

enum class TOdczytBiblioteki {
    Wczytana,    // every record read
    BrakPliku,   // no library file
    Blad,        // an input error: the records read before it are kept
};
// Reads the library file into BibliotekaPunktow (emptied first).
TOdczytBiblioteki WczytajBibliotekePunktow();

// Rewrites the library with `punkty` through a safe save; false with the
// reason in `blad`, the old file whole.
bool ZapiszBibliotekePunktow(const std::vector<TPunktWykresu>& punkty, QString* blad = nullptr);
// Appends `punkt` after the records the file holds (a missing or empty file
// gets it alone); BibliotekaPunktow then holds the file's records.
bool DopiszDoBibliotekiPunktow(const TPunktWykresu& punkt, QString* blad = nullptr);
// Deletes the record of row `wiersz` (0-based) of BibliotekaPunktow, rewrites
// the file and reads it again. A row outside the list does nothing (true).
bool UsunZBibliotekiPunktow(int wiersz, QString* blad = nullptr);
// Empties the library: a file of 0 bytes, no records in memory.
bool WyczyscBibliotekePunktow(QString* blad = nullptr);

enum class TWstawienieZBiblioteki {
    Wstawiony,        // copied into the next point slot; WykresZmieniony set
    NazwaNaWykresie,  // a chart point 1..IlePunktow has that name: nothing done
    BrakMiejsca,      // the point table is full: nothing done
};
// Copies a stored point unchanged, with the properties it was stored with,
// into the chart's next point slot.
TWstawienieZBiblioteki WstawPunktZBiblioteki(const TPunktWykresu& punkt);
