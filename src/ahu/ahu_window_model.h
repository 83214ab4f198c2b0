#pragma once
// Model of the AHU selection window TForm14: one entry per control the calculator
// reads or writes (edits, check boxes, radio buttons, combo boxes, labels, group
// boxes, pictures, the flow arrow), each holding its text, check state, visibility,
// enabled and read-only flags, colour role, hint and horizontal geometry [px].
// The window binds its widgets to these entries; writes here never run a handler.
#include <QString>
#include <functional>
#include <map>

namespace ahu {

// Colour pair of a field: the user's input colours, the calculated-field colours,
// red (a value the calculator forces) or lime (a restored user value).
enum class TKolorPola { Uzytkownika, Obliczone, Czerwony, Limonka };

struct TKontrolka {
    QString Text;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    TKolorPola Kolor = TKolorPola::Uzytkownika;
    QString Hint;
    int Left = 0;   // left edge [px]
    int Width = 0;  // width [px]
};

class TForm14Model {
public:
    TForm14Model();

    // The control named `nazwa`; an unknown name is created blank.
    TKontrolka& operator[](const QString& nazwa);
    const TKontrolka& operator[](const QString& nazwa) const;
    bool Ma(const QString& nazwa) const { return kontrolki_.count(nazwa) != 0; }

    QString Text(const QString& n) const { return (*this)[n].Text; }
    bool Checked(const QString& n) const { return (*this)[n].Checked; }
    void SetText(const QString& n, const QString& tekst);
    void SetChecked(const QString& n, bool zaznaczony);
    void SetVisible(const QString& n, bool widoczny);
    void SetEnabled(const QString& n, bool dostepny);
    void SetReadOnly(const QString& n, bool tylkoOdczyt);
    void SetKolor(const QString& n, TKolorPola kolor);
    void SetLeft(const QString& n, int lewa);
    // Checks radio button n and unchecks the others of its group.
    void SetRadio(int n);

    // Told the name of every control whose state changed, so the window can refresh it.
    std::function<void(const QString&)> PoZmianie;
    // Set while the project reader fills the controls: the window runs no handlers.
    bool HandleryWstrzymane = false;

private:
    void Zmieniono(const QString& n);
    std::map<QString, TKontrolka> kontrolki_;
};

}  // namespace ahu
