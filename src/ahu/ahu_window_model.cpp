// Model of the AHU selection window: the controls with their design-time states.
#include "ahu/ahu_window_model.h"

#include <initializer_list>

namespace ahu {

namespace {
// Radio groups of the window: supply temperature mode, room gains, recovery type,
// humidifier type, CC1 and CC2 coil mode.
const std::initializer_list<std::initializer_list<int>> kGrupyRadio = {
    {1, 2}, {3, 4}, {5, 6, 9}, {7, 8}, {10, 11}, {12, 13}};
}  // namespace

// Entries are made through kontrolki_ directly, so PoZmianie is not called here. A bare lookup
// such as kontrolki_["Edit5"] is enough to insert an entry with the TKontrolka defaults: empty
// text, visible, enabled, unchecked.
TForm14Model::TForm14Model()
{
    for (int i = 1; i <= 103; ++i) kontrolki_["Edit" + QString::number(i)];
    for (int i = 1; i <= 25; ++i) kontrolki_["CheckBox" + QString::number(i)];
    for (int i = 1; i <= 4; ++i) kontrolki_["ComboBox" + QString::number(i)];
    for (int i = 1; i <= 13; ++i) kontrolki_["RadioButton" + QString::number(i)];
    // Section switches and draw boxes are ticked in a new window, the regeneration point is not.
    for (int n : {1, 2, 3, 4, 13, 22, 23, 24, 7, 8, 9, 14, 19, 20, 21, 11, 12}) kontrolki_["CheckBox" + QString::number(n)].Checked = true;
    // One button is checked in each group except {1, 2}, which starts with neither checked.
    for (int n : {3, 5, 7, 10, 12}) kontrolki_["RadioButton" + QString::number(n)].Checked = true;
    const std::initializer_list<std::pair<int, const char*>> nazwy = {
        {41, "HR"}, {42, "MA"}, {75, "HC1"}, {11, "CC1"}, {86, "DH"}, {76, "CC2"}, {43, "HC2"}, {57, "HA"}};
    for (const auto& [n, tekst] : nazwy) kontrolki_["Edit" + QString::number(n)].Text = QString::fromLatin1(tekst);
    for (const char* l : {"Label151", "Label152", "Label153", "Label154", "Label160", "Label163", "r", "BitBtn9"})
        kontrolki_[QString::fromLatin1(l)];
    kontrolki_["BitBtn9"].Visible = false;
    // Placeholder pictures show only while their section is off.
    for (int n : {11, 17, 13, 16, 12, 15, 10, 14, 26, 23, 27, 24, 5, 6, 28, 25})
        kontrolki_["Image" + QString::number(n)].Visible = false;
}

TKontrolka& TForm14Model::operator[](const QString& nazwa) { return kontrolki_[nazwa]; }

// A read does not insert. An unknown name gives one shared blank entry, which reads as visible and
// enabled, so a mistyped name goes unnoticed here; Ma() tells the two cases apart.
const TKontrolka& TForm14Model::operator[](const QString& nazwa) const
{
    static const TKontrolka pusta;
    auto it = kontrolki_.find(nazwa);
    return it == kontrolki_.end() ? pusta : it->second;
}

void TForm14Model::Zmieniono(const QString& n)
{
    if (PoZmianie) PoZmianie(n);
}

// The body of each setter below. An equal value returns from the whole setter, so PoZmianie hears
// of real changes alone. The value is stored before the call, so the callback already reads the
// new state.
#define VY_USTAW(pole, wartosc)            \
    TKontrolka& k = kontrolki_[n];         \
    if (k.pole == wartosc) return;         \
    k.pole = wartosc;                      \
    Zmieniono(n);

void TForm14Model::SetText(const QString& n, const QString& tekst) { VY_USTAW(Text, tekst) }
void TForm14Model::SetChecked(const QString& n, bool zaznaczony) { VY_USTAW(Checked, zaznaczony) }
void TForm14Model::SetVisible(const QString& n, bool widoczny) { VY_USTAW(Visible, widoczny) }
void TForm14Model::SetEnabled(const QString& n, bool dostepny) { VY_USTAW(Enabled, dostepny) }
void TForm14Model::SetReadOnly(const QString& n, bool tylkoOdczyt) { VY_USTAW(ReadOnly, tylkoOdczyt) }
void TForm14Model::SetKolor(const QString& n, TKolorPola kolor) { VY_USTAW(Kolor, kolor) }
void TForm14Model::SetLeft(const QString& n, int lewa) { VY_USTAW(Left, lewa) }

#undef VY_USTAW

// Goes through SetChecked, so just the buttons that change are reported. With 5 checked,
// SetRadio(6) first unchecks 5, then checks 6, and 9 stays silent; during the first call no button
// of the group is checked.
void TForm14Model::SetRadio(int n)
{
    for (const auto& grupa : kGrupyRadio) {
        bool wGrupie = false;
        for (int g : grupa) wGrupie = wGrupie || g == n;
        if (!wGrupie) continue;
        for (int g : grupa) SetChecked("RadioButton" + QString::number(g), g == n);
        return;
    }
    // A number in no group is simply checked and nothing else is unchecked.
    SetChecked("RadioButton" + QString::number(n), true);
}

}  // namespace ahu
