#pragma once
// Every window of the program inside the screen it opens on: on its first
// show a window whose content needs more room than the screen's available
// area gets that content in a scroll area, and its size is clamped to that
// area; on every show it is moved back inside it. One application-wide filter
// does this for every window, so a window needs nothing of its own.
class QApplication;
class QWidget;

// Fits the window into the available area of its screen, as described above.
// `pierwszy`: the window's first show (the only time its content is wrapped).
void DopasujOknoDoEkranu(QWidget* okno, bool pierwszy);

// Installs the filter that fits every window the application shows. Runs once;
// later calls do nothing.
void PilnujOkienNaEkranie(QApplication& aplikacja);

// Object names of the scroll area and of the content widget a wrapped window
// gets (the real-display test and the tests look for them).
inline constexpr const char* kPrzewijanieOkna = "PrzewijanieOkna";
inline constexpr const char* kZawartoscOkna = "ZawartoscOkna";
