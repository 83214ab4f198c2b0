#pragma once
// "CREATE RAPORT" › PDF: the selection data sheet of the systems on the chart,
// asked for in the input dialog and a save dialog, written and opened.
#include <QString>

class QWidget;

namespace reports {

// The last sheet's file and project data (its second, translated pass writes
// them again without asking).
extern QString PlikKarty, ProjektKarty, EtapKarty, InwestorKarty, ProjektantKarty;

// The export as the main window's button runs it; `okno` is the window whose
// picture goes on the sheet. False when the user cancelled a dialog or the
// file could not be written (the message then shown).
bool EksportKartyDoborowej(QWidget* okno);

}  // namespace reports
