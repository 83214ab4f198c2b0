// Initial state of the energy calculator's window model and of its curve windows:
// the calculation period 1 January to 31 December, every airflow of the week table
// "1000", CAV chosen, the curve points and loads of the two curve windows.
#include "energy/window_model.h"

#include "platform/numtext.h"

namespace energy {

namespace {

// Radio buttons that act as one choice of two.
int PartnerRadia(int n)
{
    switch (n) {
    case 1: return 2;   case 2: return 1;    // CAV / VAV
    case 3: return 4;   case 4: return 3;    // humidifier reference RHs / RHiw
    case 8: return 9;   case 9: return 8;    // humidifier steam / adiabatic
    case 10: return 11; case 11: return 10;  // reheater tdr / Xdr
    case 12: return 13; case 13: return 12;  // climate from EPW files / local package
    default: return 0;
    }
}

}  // namespace

TForm21Model::TForm21Model()
{
    SetEditText(3, "01");
    SetEditText(4, "01");
    SetEditText(5, "31");
    SetEditText(6, "12");
    for (int k = 0; k < 168; ++k) {
        SetEditText(34 + k, "1000");
        SetEditText(202 + k, "1000");
    }
    // Captions beside the fields the field-error message names.
    SetEditHint(1, "STRUMIEŃ NAWIEWU");
    SetEditHint(9, "TEMPERATURA LATA OD KTÓREJ ROZPOCZYNA SIĘ CHŁODZENIE");
    SetEditHint(13, "TEMPERATURA POMIESZCZENIA LATEM");
    SetEditHint(22, "TEMPERATURA KOŃCA PRACY NAGRZEWNICY POWIETRZA");
    SetEditHint(31, "TEMPERATURA POMIESZCZENIA ZIMĄ");
    ComboBox1 = "Wybierz";
    radioButtons_[1] = true;
    radioButtons_[3] = true;
    radioButtons_[8] = true;
    radioButtons_[10] = true;
    radioButtons_[12] = true;
}

const TPoleEdycji* TForm21Model::Edit(int n) const
{
    auto it = edits_.find(n);
    return it == edits_.end() ? nullptr : &it->second;
}

QString TForm21Model::EditText(int n) const
{
    const TPoleEdycji* p = Edit(n);
    return p ? p->Text : QString();
}

TPoleEdycji& TForm21Model::Pole(int n)
{
    TPoleEdycji& p = edits_[n];
    if (p.Name.isEmpty()) p.Name = QStringLiteral("Edit") + numtext::FloatToStr(n);
    return p;
}

void TForm21Model::SetEditText(int n, const QString& text) { Pole(n).Text = text; }
void TForm21Model::SetEditHint(int n, const QString& hint) { Pole(n).Hint = hint; }

bool TForm21Model::CheckBox(int n) const
{
    auto it = checkBoxes_.find(n);
    return it != checkBoxes_.end() && it->second;
}

bool TForm21Model::RadioButton(int n) const
{
    auto it = radioButtons_.find(n);
    return it != radioButtons_.end() && it->second;
}

void TForm21Model::SetRadioButton(int n)
{
    radioButtons_[n] = true;
    if (int p = PartnerRadia(n)) radioButtons_[p] = false;
}

TFormKrzywejModel::TFormKrzywejModel(Rodzaj rodzaj)
{
    const bool grz = rodzaj == Rodzaj::Grzewcza;
    static const char* const kGrzewczeTe[11] = {"-30", "-25", "-20", "-15", "-10", "-5",
                                                "0", "5", "10", "15", "20"};
    static const char* const kGrzewczeT[11] = {"30", "29", "28", "27", "26", "25",
                                               "24", "23", "22", "21", "20"};
    static const char* const kChlodniczeTe[11] = {"40", "38", "36", "34", "32", "30",
                                                  "28", "26", "24", "22", "20"};
    static const char* const kChlodniczeT[11] = {"12", "12", "12", "14", "14", "15",
                                                 "16", "17", "18", "19", "20"};
    for (int k = 1; k <= 11; ++k) {
        edits_[k] = QString::fromLatin1(grz ? kGrzewczeTe[k - 1] : kChlodniczeTe[k - 1]);
        edits_[k + 12] = QString::fromLatin1(grz ? kGrzewczeT[k - 1] : kChlodniczeT[k - 1]);
    }
    edits_[12] = "0";
    edits_[24] = grz ? "-30" : "40";
    edits_[25] = "0";
    edits_[26] = "20";
    edits_[27] = grz ? "30" : "14";
    edits_[28] = "20";
}

QString TFormKrzywejModel::EditText(int n) const
{
    return n >= 1 && n <= 28 ? edits_[n] : QString();
}

void TFormKrzywejModel::SetEditText(int n, const QString& text)
{
    if (n >= 1 && n <= 28) edits_[n] = text;
}

}  // namespace energy
