#pragma once
// Start-up of the program: the application's look and title, then every window
// of the program in its fixed order, the main window first and shown, all the
// others hidden until their callers show them.
#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QObject;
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

// The program's application object. An exception that leaves an event handler
// (a click, a key, a timer) does not end the program: its message shows in an
// error box and the event loop goes on, as in any desktop program; what the
// handler had begun is undone by its own clean-up on the way out.
class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// Delivers one event through `dostarcz`; an exception from it is shown through
// PokazWyjatek and the event counts as not handled.
bool DostarczBezWyjatku(const std::function<bool()>& dostarcz);
// Shows the message of an exception that left an event handler: an error box
// titled "VY GRAF" over the active window (tests replace it).
extern std::function<void(const QString&)> PokazWyjatek;
