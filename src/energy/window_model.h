#pragma once
// Plain-data model of the energy calculator's window TForm21 and of its two curve
// windows TForm41 (heating) and TForm42 (cooling): texts and hints of the edit
// fields, states of check boxes and radio buttons, the hour ticks of the seven day
// lists, the location combos, result labels and the memo. The engine reads and
// writes only this model; the window binds its controls to it.
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace energy {

// One edit field: its control name ("Edit22"), text as typed and hint.
struct TPoleEdycji {
    QString Name;
    QString Text;
    QString Hint;
};

class TForm21Model {
public:
    TForm21Model();

    // Edit field number n; nullptr when the window has no such field.
    const TPoleEdycji* Edit(int n) const;
    // The field's text ("" when there is no such field).
    QString EditText(int n) const;
    // Sets the text, creating the field when needed.
    void SetEditText(int n, const QString& text);
    void SetEditHint(int n, const QString& hint);

    bool CheckBox(int n) const;
    void SetCheckBox(int n, bool ticked) { checkBoxes_[n] = ticked; }
    bool RadioButton(int n) const;
    // Checks radio button n and clears the other member of its pair.
    void SetRadioButton(int n);

    // Hour ticks of CheckListBox1..7 (index 1..7), items "00:00".."23:00".
    std::array<std::array<bool, 24>, 8> CheckListBox{};

    QString ComboBox1;   // city / station
    int ComboBox1Index = -1;  // the chosen item of ComboBox1Items; -1 none
    QString ComboBox6;   // country
    QStringList ComboBox1Items;
    QStringList ComboBox6Items;

    std::map<int, QString> Label;  // result labels by number
    QStringList Memo1;

private:
    // Field n, created with its control name when the window has none yet.
    TPoleEdycji& Pole(int n);

    std::map<int, TPoleEdycji> edits_;
    std::map<int, bool> checkBoxes_;
    std::map<int, bool> radioButtons_;
};

// A curve window (TForm41 heating, TForm42 cooling): fields Edit1..Edit28 with the
// window's defaults, and its tick box CheckBox1.
class TFormKrzywejModel {
public:
    enum class Rodzaj { Grzewcza, Chlodnicza };
    explicit TFormKrzywejModel(Rodzaj rodzaj);

    QString EditText(int n) const;
    void SetEditText(int n, const QString& text);
    bool CheckBox1 = false;

private:
    std::array<QString, 29> edits_{};
};

// The heating-curve window "HEATING CURVE" and the cooling-curve window "COOLING CURVE".
using TForm41Model = TFormKrzywejModel;
using TForm42Model = TFormKrzywejModel;

}  // namespace energy
