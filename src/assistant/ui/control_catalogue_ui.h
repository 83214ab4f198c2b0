#pragma once
// The window side of the control catalogue: walks the main window's menu bar,
// its popup menus, buttons and check boxes (and the chart settings dialog's
// check boxes and radio buttons), finds a menu item or button by its simplified
// caption and clicks it. A control's "visible" is its own flag
// (QAction::isVisible, !isHidden()), so it all works with the window hidden.
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QAbstractButton;
class QObject;
class QWidget;

namespace assistant {

// Lists the controls in KatalogKontrolek and sets the built flag (also on error).
void ZbudujKatalogKontrolek(QWidget* oknoGlowne, QWidget* ustawieniaWykresu);
// The leaf menu item the simplified text names (equal, then begins with, then,
// for 3 characters or more, contains), main menu first, then the popups.
QAction* ZnajdzPozycjeMenu(QWidget* oknoGlowne, const QString& t);
// The first visible, enabled button or check box whose caption and hint,
// simplified, contain the text (3 characters or more).
QAbstractButton* ZnajdzPrzycisk(QWidget* oknoGlowne, const QString& t);
// Triggers an action, clicks a button, toggles a check box.
void KliknijKontrolke(QObject* kontrolka);
// Sets the catalogue's hooks for this main window; the settings dialog is
// looked up on each use (it may be made later).
void PodlaczKatalogKontrolek(QWidget* oknoGlowne, std::function<QWidget*()> ustawieniaWykresu);

// The matching text of a button of the section-photo toolbox (SpeedButton12..23),
// simplified: its picture's name (property "NazwaObrazu", e.g. "NAWILŻACZ
// PAROWY"), else the fixed name of its section, else its hint and caption.
QString OpisPrzyciskuSekcji(const QAbstractButton* przycisk);
// Where a section picture of size `rozmiar` goes beside the process from pixel
// p1 to p2 (chart-image pixels): centred on the middle, at least 2 px from the
// left and kept 2 px inside `szerokosc`; 14 px above the middle when the
// picture fits above it with 16 px to spare, else 14 px below.
QPoint PolozenieZdjeciaSekcji(QPoint p1, QPoint p2, QSize rozmiar, int szerokosc);

}  // namespace assistant
