#pragma once
// Controls the room acoustic windows build alike: a named label, a picture of
// the installation's calc folder, the white Tahoma look, the group with
// "Oblicz" and "Zamknij" below it, and the error box naming a field that holds
// no number.
#include "calculators/ui/calculator_dialog.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace calculators::akustyka {

// A label with its objectName (none for an empty name).
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst);
// A picture of data/calc (empty when the file is missing).
QLabel* Obraz(QWidget* rodzic, const char* nazwa, const char* plik);
using calculators::BialeOkno;
// The window's layout: the group, then `oblicz` and the closing button (Esc)
// named Button1 and BitBtn1; the window keeps the size of its content.
void GrupaZPrzyciskami(QDialog* okno, QGroupBox* grupa, QPushButton*& oblicz, QPushButton*& zamknij);
// The default error box for a field that holds no number, named by its hint, else by its name.
void BladPola(const QWidget* pole, const QString& tekst);

}  // namespace calculators::akustyka
