#pragma once
// Start-up of the program: the application's look and title, then every window
// of the program in its fixed order, the main window first and shown, all the
// others hidden until their callers show them.
#include <QStringList>

class QApplication;
class QWidget;

// The object names of the windows in the order start-up created them (tests read it).
extern QStringList KolejnoscTworzeniaOkien;

// Steps after the application object exists: the program's widget style (a
// style that is not available is ignored) and the display name "VY GRAF LM".
void UstawWygladAplikacji(QApplication& aplikacja);
// Creates the 52 windows of the program in order with their global pointers:
// the main window first and shown, the others hidden and owned by it (they go
// with it). Returns the main window.
QWidget* UtworzOknaProgramu();
