#pragma once
// Start-up of the program: the application's look and title, then every window
// of the program in its fixed order, the main window first and shown, all the
// others hidden until their callers show them.
#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace reports {
class TForm38;
}

// The object names of the windows in the order start-up created them (tests read it).
extern QStringList KolejnoscTworzeniaOkien;

// Before the application object exists: where the session gives no runtime
// folder (XDG_RUNTIME_DIR unset or empty), a private one (mode 0700) in the
// temporary folder is made and set, so the platform has its folder and says
// nothing about it. Returns the folder made, empty when the session's is used
// or none could be made; the caller removes it at the end (UsunKatalogRuntime).
QString UstawKatalogRuntime();
void UsunKatalogRuntime(const QString& katalog);
// Steps after the application object exists: the program's widget style (a
// style that is not available is ignored), the display name "VY GRAF LM", and
// the filter that keeps every window inside the screen (PilnujOkienNaEkranie).
void UstawWygladAplikacji(QApplication& aplikacja);
// Gives the report header dialog what it reaches of the main window (the chart
// report, the sections-bar switch, the chart overlay) and of the energy
// calculator (its report), each looked up through its global pointer when used.
void PodepnijOknoRaportu(reports::TForm38& okno);
// Creates the 52 windows of the program in order with their global pointers:
// the main window first and shown, the others hidden and owned by it (they go
// with it). Returns the main window.
QWidget* UtworzOknaProgramu();
