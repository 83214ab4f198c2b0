#pragma once
// Helpers that several windows share: the decimal-comma hook of edit fields,
// the removal of Ctrl+X from menu items, keeping a floating control inside its
// window, pictures fitted into an image control, and the temporary folder.
#include "platform/paths.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

// Turns every '.' of the field's text into ','.
void ZamienKropkeNaPrzecinek(QLineEdit* pole);
// Puts the comma hook in front of every line edit of the window: typed and
// pasted text is changed before the field's own change handler sees it, and a
// text set from code is changed right after.
void PodepnijPrzecinekWPolach(QWidget* okno);
// Clears a Ctrl+X shortcut on the item and, depth first, on its sub-items.
void UsunSkrotCtrlX(QAction* pozycja);
// Moves a shown control back inside its parent's client area, 2 px from the
// edges; a control larger than the area ends at (2, 2).
void UtrzymajKontrolkeWOknie(QWidget* kontrolka);
// The point `p` of widget `z` in the coordinates of widget `na`, for any two
// widgets: through their top-level window when they share one, else through
// the screen. (QWidget::mapFrom and mapTo need one widget to be an ancestor of
// the other and fail on any other pair.)
QPoint MapujMiedzyKontrolkami(const QWidget* z, const QWidget* na, QPoint p);
// A menu command whose window or engine is not part of the program yet: kept
// disabled, with a hint that says so, whatever later enables its neighbours.
void OznaczNiegotowe(QAction* pozycja, const QString& podpowiedz);
// Enables or disables a command; one marked not ready stays disabled.
void UstawDostepnosc(QAction* pozycja, bool dostepna);
// The bitmap scaled into a w × h control keeping its proportions (sizes rounded
// halves to even, at least 1).
QImage ObrazDopasowany(const QImage& obraz, QSize obszar);
// Shows the picture file fitted in the label; nothing for a missing, unreadable
// or empty file or a control smaller than 1 × 1.
void WczytajObrazDopasowany(QLabel* obraz, const QString& plik);
// The temporary folder, with a trailing separator (the platform's).
using platform::KatalogTemp;
