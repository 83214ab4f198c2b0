// The AHU selection window's own effects on its model: designed values, the
// SI/IP conversion of the stored inputs (converter, then rounding half to even
// to 3 decimals), the unit captions and the handlers that only touch the model.
#include "ahu/selection_window_logic.h"

#include "ahu/chart_plot.h"

#include "core/interface_state.h"
#include "physics/converters.h"
#include "platform/numtext.h"

namespace ahu {

bool NiezapisanyKCW = false;
bool KlimatZDanychKCW = false;
QString PlikKCW;
QString PlikEPWKCW;
QString KrajKCW;
QString LokalizacjaKCW;

namespace {

using Przelicznik = double (*)(double);

// Converter pair of a stored input: to IP, to SI.
struct TPrzelicznikPola {
    // Name of the edit field in the window model, matched without regard to case.
    const char* pole;
    Przelicznik doIP, doSI;
};

const TPrzelicznikPola kPierwszaGrupa[] = {
    {"Edit2", T2F, F2T},   {"Edit17", T2F, F2T},  {"Edit23", T2F, F2T},
    {"Edit50", T2F, F2T},  {"Edit51", T2F, F2T},  {"Edit16", V2CFM, CFM2V},
    {"Edit22", V2CFM, CFM2V}, {"Edit59", Q2BTU, BTU2Q}, {"Edit60", KGH2LBH, LBH2KGH},
};
const TPrzelicznikPola kDrugaGrupa[] = {
    {"Edit70", T2F, F2T}, {"Edit77", T2F, F2T}, {"Edit78", T2F, F2T},
    {"Edit98", T2F, F2T}, {"Edit87", X2W, W2X}, {"Edit99", V2CFM, CFM2V},
};

// Returns the entry of a field, or null when the field has no unit to convert. With `zDrugiej`
// false only the first group is searched. The pointer leads into a constant table and stays valid.
const TPrzelicznikPola* Znajdz(const QString& pole, bool zDrugiej)
{
    for (const auto& p : kPierwszaGrupa)
        if (pole.compare(QLatin1String(p.pole), Qt::CaseInsensitive) == 0) return &p;
    if (zDrugiej)
        for (const auto& p : kDrugaGrupa)
            if (pole.compare(QLatin1String(p.pole), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// Converts one number text; "20" through T2F gives "68". Empty or unreadable text comes back
// untouched with `zmieniono` false, so a half-filled field is not replaced by a converted 0.
QString Przelicz(const QString& tekst, Przelicznik f, bool& zmieniono)
{
    zmieniono = false;
    double v;
    if (tekst.trimmed().isEmpty() || !numtext::TryStrToFloat(tekst.trimmed(), v)) return tekst;
    zmieniono = true;
    return numtext::FloatToStr(numtext::RoundHalfEven(f(v), 3));
}

// Nothing records which units a field is in, so a group must be converted once per switch: a
// second run to IP would turn 20 into 68 and then into 154,4.
void Grupa(TForm14Model& m, const TPrzelicznikPola* b, const TPrzelicznikPola* e, bool naIP)
{
    for (auto p = b; p != e; ++p) PrzeliczPoleKCW(m, QLatin1String(p->pole), naIP);
}

// Spreads rows of "several labels, one caption pair" into single label and caption pairs. The
// texts are copied into QString, as the lists passed in last only for the call; fromUtf8 is needed
// for captions such as m³/h.
std::vector<std::pair<QString, QString>> Tabela(
    std::initializer_list<std::pair<std::initializer_list<const char*>, std::pair<const char*, const char*>>> t, bool ip)
{
    std::vector<std::pair<QString, QString>> w;
    for (const auto& [etykiety, teksty] : t)
        for (const char* e : etykiety)
            w.emplace_back(QLatin1String(e), QString::fromUtf8(ip ? teksty.second : teksty.first));
    return w;
}

}  // namespace

// Puts the model into its starting state, in SI units: texts, remembered user values, ticks, and
// the locks and colours of the fields. It does not calculate, so the results are not brought up to
// date here.
void UstawWartosciProjektoweKCW(TKalkulatorKCW& k)
{
    const std::initializer_list<std::pair<const char*, const char*>> pola = {
        {"Edit2", "-20"},  {"Edit4", "90"},   {"Edit16", "1000"}, {"Edit22", "1000"}, {"Edit17", "20"},
        {"Edit23", "20"},  {"Edit25", "40"},  {"Edit34", "75"},   {"Edit35", "50"},   {"Edit36", "30"},
        {"Edit50", "13"},  {"Edit51", "8"},   {"Edit59", "5"},    {"Edit60", "1"},    {"Edit66", "40"},
        {"Edit70", "5"},   {"Edit77", "13"},  {"Edit78", "10"},   {"Edit87", "4"},    {"Edit88", "0,2"},
        {"Edit96", "30"},  {"Edit97", "55"},  {"Edit98", "-20"},  {"Edit99", "300"},  {"Edit100", "0"},
        {"Edit40", "OA"},  {"Edit44", "EA"},  {"Edit45", "EHA"},  {"Edit46", "SA"},   {"Edit47", "R"},
        {"Edit61", "R"},
    };
    // Numbers are texts with the decimal comma, as in "0,2".
    for (const auto& [n, t] : pola) k.M.SetText(QLatin1String(n), QString::fromUtf8(t));
    // Repeats the starting 75, 50 and 30 of Edit34, Edit35 and Edit36; a change to those defaults
    // belongs in both places.
    k.Uzytkownika = TWartosciUzytkownikaKCW{20, QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("30"), 40};
    // The cascade waits for the region choice; the plot boxes of the three outer points are ticked.
    for (const char* c : {"ComboBox2", "ComboBox3", "ComboBox4"}) k.M.SetEnabled(QLatin1String(c), false);
    for (const char* c : {"CheckBox5", "CheckBox6", "CheckBox10", "CheckBox17"}) k.M.SetChecked(QLatin1String(c), true);
    k.M.SetText(QStringLiteral("ComboBox1"), kWywiewDolem);
    // Fields the calculation writes: read-only in the calculated colours.
    for (int n : {1, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 18, 19, 20, 21, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                  37, 38, 39, 48, 49, 52, 54, 55, 56, 58, 62, 63, 64, 65, 67, 68, 69, 71, 72, 73, 74, 79, 81,
                  82, 83, 84, 85, 89, 90, 91, 92, 93, 94, 95, 99, 101, 102, 103}) {
        // Lock and colour are separate properties of the model, so the two are set together; a
        // lock alone would leave the field looking like an input.
        k.M.SetReadOnly(QStringLiteral("Edit%1").arg(n), true);
        k.M.SetKolor(QStringLiteral("Edit%1").arg(n), TKolorPola::Obliczone);
    }
    // Both coolers start in the theoretical mode: their outlet RH is forced.
    for (const char* e : {"Edit53", "Edit80"}) {
        k.M.SetReadOnly(QLatin1String(e), true);
        k.M.SetKolor(QLatin1String(e), TKolorPola::Czerwony);
    }
}

// Only returns the captions for the chosen units; applying them to the window is left to the
// caller, and no stored number changes. Switching units therefore also needs the group conversions
// below.
std::vector<std::pair<QString, QString>> PodpisyJednostekKCW(bool ip)
{
    return Tabela({{{"Label192", "Label206", "Label208"}, {"C", "F"}},
                   {{"Label193", "Label209"}, {"kg/kg", "gr/lb"}},
                   {{"Label195", "Label211", "Label234"}, {"kg/m³", "lb/ft3"}},
                   {{"Label190", "Label213", "Label215", "Label236", "Label238"}, {"kW", "Btu/h"}},
                   {{"Label216", "Label239"}, {"kg/h", "lb/h"}},
                   {{"Label229"}, {"g/kg", "gr/lb"}},
                   {{"Label249", "Label231", "Label232"}, {"oC", "oF"}},
                   {{"Label251"}, {"m3/h", "cfm"}},
                   {{"Label255"}, {"kg/kg", "gr/lb"}}},
                  ip);
}

std::vector<std::pair<QString, QString>> PodpisyJednostekStarszychKCW(bool ip)
{
    return Tabela({{{"Label58", "Label64", "Label88", "Label89", "Label95"}, {"m³/h", "cfm"}},
                   {{"Label7", "Label60", "Label66", "Label76", "Label82", "Label91", "Label97", "Label126", "Label128",
                     "Label174"},
                    {"C", "F"}},
                   {{"Label61", "Label67", "Label77", "Label83", "Label92", "Label98", "Label129", "Label170"},
                    {"kg/kg", "gr/lb"}},
                   {{"Label62", "Label69", "Label79", "Label85", "Label94", "Label100", "Label131", "Label166"},
                    {"kg/m³", "lb/ft3"}},
                   {{"Label70", "Label71", "Label86", "Label114", "Label116", "Label124", "Label133", "Label135",
                     "Label155", "Label156", "Label157"},
                    {"kW", "Btu/h"}},
                   {{"Label56", "Label103", "Label136", "Label142", "Label158"}, {"kg/h", "lb/h"}},
                   {{"Label138", "Label164"}, {"kJ/kg", "BTU/lb"}}},
                  ip);
}

// Converts a field of either group in place. A name without a converter is ignored, and the text
// is only written back when a number was really converted.
void PrzeliczPoleKCW(TForm14Model& m, const QString& pole, bool doIP)
{
    const TPrzelicznikPola* p = Znajdz(pole, true);
    if (!p) return;
    bool zmieniono;
    const QString t = Przelicz(m.Text(pole), doIP ? p->doIP : p->doSI, zmieniono);
    if (zmieniono) m.SetText(pole, t);
}

void PrzeliczPierwszaGrupeKCW(TForm14Model& m, bool naIP)
{
    Grupa(m, std::begin(kPierwszaGrupa), std::end(kPierwszaGrupa), naIP);
}

void PrzeliczDrugaGrupeKCW(TForm14Model& m, bool naIP)
{
    Grupa(m, std::begin(kDrugaGrupa), std::end(kDrugaGrupa), naIP);
}

// Brings a stored text into the present units without touching the model. A value saved in SI as
// "5" for Edit70 is returned as "41" when the window is in IP; with equal units the text is
// returned as it is, without rounding.
QString PrzeliczWartoscKCW(const QString& edit, const QString& tekst, bool zapisanoIP, bool terazIP)
{
    if (zapisanoIP == terazIP) return tekst;
    // Searched in the first group alone, because the second has an exception, handled below:
    // Edit99 finds no entry there and its text is returned unchanged.
    const TPrzelicznikPola* p = Znajdz(edit, false);
    if (!p) {
        // The project converts the window's own group too, except the regeneration airflow.
        for (const auto& q : kDrugaGrupa)
            if (edit.compare(QLatin1String(q.pole), Qt::CaseInsensitive) == 0 &&
                edit.compare(QLatin1String("Edit99"), Qt::CaseInsensitive) != 0)
                p = &q;
    }
    if (!p) return tekst;
    bool zmieniono;
    return Przelicz(tekst, terazIP ? p->doIP : p->doSI, zmieniono);
}

// The two images and the group box exclude each other, so exactly one side is shown. The
// recalculation comes after the model is set.
void CheckBox13Click(TKalkulatorKCW& k)
{
    const bool on = k.M.Checked(QStringLiteral("CheckBox13"));
    k.M.SetVisible(QStringLiteral("Image10"), !on);
    k.M.SetVisible(QStringLiteral("Image14"), !on);
    k.M.SetVisible(QStringLiteral("GroupBox5"), on);
    k.Button1Click();
}

void RadioButton3Click(TKalkulatorKCW& k)
{
    // Set before the recalculation at the end, so that the new mode is already in force when it
    // runs.
    WywiewNarzucony = true;
    k.M.SetVisible(QStringLiteral("GroupBox12"), false);
    k.M.SetText(QStringLiteral("Edit58"), QString());
    // These three become inputs again. RadioButton4Click locks only Edit25 and Edit16, so Edit22
    // stays as it was when the mode is switched back.
    for (const char* e : {"Edit25", "Edit16", "Edit22"}) {
        k.M.SetKolor(QLatin1String(e), TKolorPola::Uzytkownika);
        k.M.SetReadOnly(QLatin1String(e), false);
    }
    k.Button1Click();
}

void RadioButton4Click(TKalkulatorKCW& k)
{
    WywiewNarzucony = false;
    // The group box and CheckBox15 follow the button's state in the model, whereas WywiewNarzucony
    // and the locks are changed on every call.
    const bool on = k.M.Checked(QStringLiteral("RadioButton4"));
    k.M.SetVisible(QStringLiteral("GroupBox12"), on);
    for (const char* e : {"Edit25", "Edit16"}) {
        k.M.SetKolor(QLatin1String(e), TKolorPola::Obliczone);
        k.M.SetReadOnly(QLatin1String(e), true);
    }
    // This first calculation still sees the former CheckBox15, the second one the new value; the
    // order of the two matters if their results build on each other.
    k.Button1Click();
    // "Automatycznie wyznacz" follows the button; its click calculates once more.
    k.M.SetChecked(QStringLiteral("CheckBox15"), on);
    k.Button1Click();
}

void TrybChlodnicyKCW(TKalkulatorKCW& k, int przycisk)
{
    // Buttons 10 and 11 belong to Edit53, any other number to Edit80. In the theoretical mode (10
    // and 12) the outlet RH is forced, so the field is locked; otherwise it is opened for input.
    const bool teoretyczny = przycisk == 10 || przycisk == 12;
    const QString pole = (przycisk == 10 || przycisk == 11) ? QStringLiteral("Edit53") : QStringLiteral("Edit80");
    k.M.SetReadOnly(pole, teoretyczny);
    k.M.SetKolor(pole, teoretyczny ? TKolorPola::Czerwony : TKolorPola::Limonka);
    k.Button1Click();
}

const std::vector<QString>& PolaWilgociOdzyskuKCW()
{
    // Built once on first use and kept for the whole run, so the returned reference may be held.
    static const std::vector<QString> pola = {"Label33", "Label34", "Label73", "Label113", "Label114", "Edit35", "Edit48"};
    return pola;
}

void TypOdzyskuKCW(TKalkulatorKCW& k, int przycisk)
{
    // Only button 5 shows the moisture fields. Buttons 6 and 9 hide them and also set Edit35 to 0,
    // since hiding alone would leave its value in the model; going back to 5 does not restore the
    // former number here. Other numbers just recalculate.
    if (przycisk == 5 || przycisk == 6 || przycisk == 9) {
        const bool obrotowy = przycisk == 5;
        for (const QString& p : PolaWilgociOdzyskuKCW()) k.M.SetVisible(p, obrotowy);
        if (!obrotowy) k.M.SetText(QStringLiteral("Edit35"), QStringLiteral("0"));
    }
    k.Button1Click();
}

}  // namespace ahu
