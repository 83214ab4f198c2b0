#pragma once
// The data sheet's input dialog: project data, the system name, the fan
// assumptions and, for every cooling coil, heating coil and humidifier of the
// described systems, the kind of source with its EER or COP. Built in code
// each time, shown modally through UruchomDialogRaportu and freed.
//
// objectNames for tests: the dialog "KartaDoborowa"; fields "EditProjekt",
// "EditEtap", "EditInwestor", "EditProjektant", "EditNazwaSystemu",
// "EditSprezNawiewu", "EditSprawnoscNawiewu", "EditSprezWywiewu",
// "EditSprawnoscWywiewu"; group "GroupBoxWentylatory"; scroll area
// "ScrollBoxZrodel"; per entry i (0-based) the group "GroupBoxZrodla<i>", its
// options "RadioZrodla<i>_<option>", its EER/COP label "LabelWsp<i>" and field
// "EditWsp<i>"; "LabelBrakZrodel" when there is no entry; buttons "ButtonOK",
// "ButtonAnuluj".
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace reports {

// True after OK (the four strings, NazwaSystemu, the fan values and the
// choices in ZrodlaKarty stored with their defaults and limits); false after
// Cancel or closing, with nothing stored. `tCop` [C] is shown in the COP label.
bool PytajDaneKartyDoborowej(QString& projekt, QString& etap, QString& inwestor, QString& projektant, bool Polski,
                             double tCop);

// Control makers of the dialog: a label or edit field of the minimum width
// [px] in `rodzic`; an option of source entry `wpis` in its group box,
// selected when `opcja` equals the entry's choice.
QLabel* DodajEtykieteKarty(QWidget* rodzic, const QString& podpis, int szerokosc);
QLineEdit* DodajPoleKarty(QWidget* rodzic, const QString& tekst, int szerokosc);
QRadioButton* DodajWyborZrodla(QWidget* grupa, int wpis, int opcja, const QString& podpis, int szerokosc);

}  // namespace reports
