#pragma once
// Applying the loaded interface language to the windows: an ordered table of
// assignments (window, control, property, language line) and the composite
// texts built from several lines or from the windows' state. The windows and
// their controls are reached by name; the table of the other windows grows as
// their texts are given.
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QObject;
class QWidget;

namespace shell {

enum class TWlasciwosc {
    Podpis,      // caption: menu item, label, button, check box, group box, panel, window title
    Tekst,       // the edit part of an edit field or combo box
    Podpowiedz,  // hint (tooltip)
    Elementy,    // list items, rebuilt
    Linie,       // memo lines, rebuilt
    Tytul,       // chart title
    Zlozony,     // composite text: `linia` is its number (1..17)
    Wybor,       // a rebuilt list's choice: `linia` is the item, -1 none, -2 none and no text
};

struct TPrzypisanie {
    QString okno;       // the window's objectName ("Form25")
    QString kontrolka;  // the control's objectName; the window itself when equal to `okno`
    TWlasciwosc wlasciwosc;
    int linia;          // the language line read directly, or the composite's number
    int liniaDo = 0;    // items and memo lines: the last line of the range (linia..liniaDo)
};

// The main window's assignments in their order, ranges expanded.
const std::vector<TPrzypisanie>& PrzypisaniaOknaGlownego();
// The other windows' assignments in the order the relabelling visits them
// (steps 3 to 6), the composites of those windows included.
const std::vector<TPrzypisanie>& PrzypisaniaInnychOkien();

// Routines of other windows the relabelling calls; each skipped while unset.
struct TJezykHooks {
    std::function<void()> wypelnijRegionyEPW;          // main window's region list
    std::function<void()> ustawPodpowiedziPinow;       // main window's panel pins
    std::function<void()> dopasujPaneleGlowne;         // main window's panels grown to their new captions
    std::function<void()> wypelnijRegiony14;           // AHU window's region list
    std::function<void()> wypelnijRodzajeBasenu18;     // pool window's kind list (after its relabelling)
    std::function<void()> odswiezTekstyPrzyciskowWykresu;  // energy window's chart buttons
    std::function<void()> wypelnijRegiony21;           // energy window's region list
    std::function<void()> wypelnijRegiony48;           // room simulation's region list
};
extern TJezykHooks JezykHooks;

// Positions of the three standard entries in the main window's comfort-zone
// picker, as the relabelling adds them (1, 2, 3).
extern int PozycjaASHRAE55, PozycjaEN16798, PozycjaTC99;

// Writes the loaded table into every window: the main window, its region
// lists and pins, the other windows in their order, then marks the
// assistant's catalogue of controls for rebuilding.
void ZastosujJezyk();
// Unticks the 21 language items of the main menu (in their fixed order).
void OdznaczJezyki();

// The property setters the table uses, for any kind of control.
void UstawPodpis(QObject* kontrolka, const QString& tekst);
void UstawPodpowiedz(QObject* kontrolka, const QString& tekst);
void UstawTekst(QObject* kontrolka, const QString& tekst);
// Rebuilds a list with the items; the previous choice comes back when it is
// still in range (a command list such as the comfort-zone picker is rebuilt
// by its composite and stays unchosen).
void UstawElementy(QObject* kontrolka, const QStringList& elementy);
// The text a combo box shows: its edit text, else the chosen item, else the
// prompt shown while nothing is chosen.
QString TekstListy(const QComboBox* lista);
// Captions of a control, whatever its kind (tests and the assistant read them).
QString Podpis(const QObject* kontrolka);

// Charts: the title, the left axis title and the legend names of the series.
void UstawTytulWykresu(QWidget* wykres, const QString& tytul);
void UstawTytulOsiLewej(QWidget* wykres, const QString& tytul);
void UstawNazweSerii(QWidget* wykres, int seria, const QString& nazwa);
QString TytulWykresu(const QWidget* wykres);
QString TytulOsiLewej(const QWidget* wykres);
QString NazwaSerii(const QWidget* wykres, int seria);

}  // namespace shell
