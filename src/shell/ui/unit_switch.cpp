// The SI/IP switch: unit labels from fixed tables, numbers converted field by
// field with the converters of the physics module (rounded halves to even, in
// the program's general number format), the process calculators emptied and
// the climate-map grid steps reset. The same tables serve the start-up, which
// converts only towards IP, with a few decimals of its own.
#include "shell/ui/unit_switch.h"
#include "platform/number_errors.h"

#include "chart/chart_settings.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "shell/ui/language_apply.h"
#include "shell/ui/window_lookup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

#include <optional>
#include <vector>

namespace shell {

// Filled in elsewhere; the code here tests each hook before calling it, so an empty hook skips its
// step, except pokazBlad, which falls back to a plain message box.
TJednostkiHooks JednostkiHooks;
// True only inside PrzelaczJednostki, from the moment its check has passed until it returns. The
// start-up path does not raise it.
bool PrzelaczanieJednostekTrwa = false;
// Overwritten by each call of PrzelaczJednostki: it holds the field that blocked the last switch,
// or nothing when the check passed. UstawJednostkiStartowe reports through its own parameter and
// leaves this alone.
std::optional<TBladPola> OdmowaPrzelaczenia;

namespace {

using Przelicznik = double (*)(double);

// Unit labels: the IP text, the SI text, the labels of one window.
struct TEtykiety {
    // Window name, looked up at run time with each use, so the tables hold no pointers that could
    // outlive a window.
    const char* okno;
    // Both label texts are UTF-8, since they hold characters such as ³, ° and ₂; the window and
    // label names are read as Latin-1.
    const char* ip;
    const char* si;
    const char* nazwy;  // separated by blanks
};

// One row covers the labels of one window that share a unit, so a new label only needs its name
// added to the right row.
const TEtykiety kEtykietyAHU[] = {
    {"Form14", "cfm", "m³/h", "Label58 Label64 Label88 Label89 Label95"},
    {"Form14", "F", "C", "Label60 Label66 Label76 Label126 Label128 Label91 Label174 Label7 Label97 Label82"},
    {"Form14", "gr/lb", "kg/kg", "Label61 Label67 Label77 Label83 Label129 Label92 Label170 Label98"},
    {"Form14", "Btu/h", "kW",
     "Label70 Label114 Label71 Label116 Label133 Label135 Label86 Label124 Label155 Label156 Label157"},
    {"Form14", "lb/ft3", "kg/m³", "Label62 Label69 Label85 Label131 Label94 Label166 Label100 Label79"},
    {"Form14", "lb/h", "kg/h", "Label56 Label158 Label142 Label136 Label103"},
    {"Form14", "BTU/lb", "kJ/kg", "Label138 Label164"},
};

// The rows with "=0" replace a whole result text, not just its unit. Label313, for example,
// becomes "Vs=0cfm" whatever value it showed before, so no result of the old system stays on
// display.
const TEtykiety kEtykietyEnergii[] = {
    {"Form21", "cfm", "m³/h", "Label17 Label163 Label157"},
    {"Form21", "F", "C",
     "Label19 Label51 Label67 Label289 Label127 Label131 Label147 Label59 Label183 Label26 Label28 Label32 Label10"},
    {"Form21", "InHg", "Pa", "Label285"},
    {"Form21", "in.w.g.", "Pa", "Label103 Label118"},
    {"Form21", "/kBtu", "/kWh", "Label77 Label202 Label203 Label207 Label312 Label317"},
    {"Form21", "/ft3", "/m³", "Label206"},
    {"Form21", "BTU/lb", "kJ/kg", "Label47 Label48"},
    {"Form21", "kBtu", "kWh", "Label62 Label259 Label65 Label130"},
    {"Form21", "Btu", "kWh", "Label262 Label265 Label241 Label271 Label73 Label74 Label88 Label112"},
    {"Form21", "gr/lb", "g/kg", "Label319"},
    {"Form21", "lb/h", "kg/h", "Label135 Label238"},
    {"Form21", "lbCO₂", "tCO₂", "Label190 Label191 Label192 Label193 Label195"},
    {"Form21", "lb", "m³", "Label139"},
    {"Form21", "lb", "dm³", "Label153"},
    {"Form21", "Eaf(e)=0Btu", "Eaf(e)=0kWh", "Label298"},
    {"Form21", "Esf(e)=0Btu", "Esf(e)=0kWh", "Label299"},
    {"Form21", "Erf(e)=0Btu", "Erf(e)=0kWh", "Label334"},
    {"Form21", "Ehc(e)=0Btu", "Ehc(e)=0kWh", "Label335"},
    {"Form21", "Ecc(e)=0Btu", "Ecc(e)=0kWh", "Label336"},
    {"Form21", "Edr(e)=0Btu", "Edr(e)=0kWh", "Label337"},
    {"Form21", "Em(e)=0Btu", "Em(e)=0kWh", "Label338"},
    {"Form21", "Erek=0Btu", "Erek=0kWh", "Label304"},
    {"Form21", "Erec=0Btu", "Erec=0kWh", "Label305"},
    {"Form21", "Vs=0cfm", "Vs=0m3/h", "Label313"},
    {"Form21", "Vex=0cfm", "Vex=0m3/h", "Label314"},
    {"Form21", "Voa=0cfm", "Voa=0m3/h", "Label320"},
    {"Form21", "Veha=0cfm", "Veha=0m3/h", "Label321"},
    {"Form21", "Vrec=0cfm", "Vrec=0m3/h", "Label309"},
    {"Form21", "mw=0lb/h", "mw=0kg/h", "Label303"},
};

// These captions carry the quantity as well as the unit, so the full text is replaced. The field
// tables below have no entries for Form41 and Form42; only their labels change here.
const TEtykiety kEtykietyKrzywych[] = {
    {"Form41", "te [oF]", "te [°C]", "Label3"},
    {"Form41", "tsw[oF]", "tsw[°C]", "Label4"},
    {"Form41", "Qh(te[min]) ,BTU/h --->", "Qh(te[min]) ,kW --->", "Label5"},
    {"Form41", "Qh(te[max]) ,BTU/h --->", "Qh(te[max]) ,kW --->", "Label8"},
    {"Form42", "te [oF]", "te [°C]", "Label3"},
    {"Form42", "tss[oF]", "tss[°C]", "Label4"},
    {"Form42", "Qcs(te[max]) ,BTU/h --->", "Qcs(te[max]) ,kW --->", "Label5"},
    {"Form42", "Qcs(te[min]) ,BTU/h --->", "Qcs(te[min]) ,kW --->", "Label8"},
};

// Where a name list runs over two string literals, the first must end with a blank. Without it
// "Label186" and "Label187" would join into one name that matches neither label.
const TEtykiety kEtykietySymulacji[] = {
    {"Form48", "°F", "°C",
     "Label23 Label161 Label32 Label229 Label89 Label88 Label93 Label91 Label92 Label90 Label46 Label157 Label186 "
     "Label187 Label188 Label255 Label30"},
    {"Form48", "inHg", "Pa", "Label22"},
    {"Form48", "ft", "m", "Label26 Label27 Label28"},
    {"Form48", "f3t", "m³", "Label198"},
    {"Form48", "kBtu/h", "kW", "Label31 Label250 Label251 Label107"},
    {"Form48", "lb/h", "kg/h", "Label35 Label249 Label253"},
    {"Form48", "cfm", "m³/h", "Label33 Label236"},
    {"Form48", "BTU/lbF", "J/(kg·K)", "Label36"},
    {"Form48", "lb", "kg", "Label38 Label263 Label265"},
    {"Form48", "lb/ft3", "kg/m³", "Label18"},
    {"Form48", "perm", "kg/(s·m²·Pa)", "Label165"},
    {"Form48", "ft²", "m²",
     "Label75 Label63 Label65 Label71 Label53 Label73 Label59 Label74 Label61 Label72 Label57"},
    {"Form48", "BTU/(hft²°F)", "W/(m²·K)",
     "Label99 Label143 Label105 Label152 Label103 Label151 Label55 Label81 Label79 Label163 Label77"},
    {"Form48", "gr/lb", "g/kg", "Label48 Label39 Label159"},
    {"Form48", "kBTU", "kWh", "Label259 Label261 Label106 Label108"},
};

// Written at the end of PrzeliczSymulacje, or before its early return when the program starts in
// SI.
const TEtykiety kEtykietyProfili[] = {
    {"Form52", "kBtu/h", "kW", "Label35 Label37 Label39"},
    {"Form52", "lb/h", "kg/h", "Label36 Label38 Label13"},
    {"Form52", "cfm", "m³/h", "Label40 Label54"},
    {"Form52", "°F", "°C", "Label41 Label44 Label45 Label46 Label47 Label48 Label49 Label50"},
    {"Form52", "btu/h ft2", "W/m²", "Label6"},
    {"Form52", "btu/h", "W", "Label34 Label10"},
};

// Only captions are listed for Form55; none of the field tables here converts a number in that
// window.
const TEtykiety kEtykietyPrzegrody[] = {
    {"Form55", "d [ft]", "d [m]", "Label2"},
    {"Form55", "[BTU/(h·ft·°F)]", "[W/mK]", "Label6"},
    {"Form55", "C [BTU/lb°F)]", "C [J/kgK)]", "Label3"},
    {"Form55", "[lb/ft³]", "[kg/m³]", "Label5"},
    {"Form55", "[perm]", "[kg/(s·m²·Pa)]", "Label8"},
    {"Form55", "[BTU/(h·ft²·°F)]", "[W/m²K]", "Label11"},
};

// A field to convert: converters of both directions and their decimals.
struct TPole {
    const char* okno;
    const char* nazwa;
    // doIP takes an SI number to IP and doSI goes back. Neither knows which system the field is in
    // now, so the caller must choose the direction.
    Przelicznik doIP, doSI;
    // Decimals kept after converting in each direction. The rounded text replaces the old one, so
    // too few decimals lose the value for good.
    int miejscaIP, miejscaSI;
    // Null, the default, means that no box guards the field and it is converted on each pass.
    const char* straznik = nullptr;  // TForm56 box: converted only while it is unticked
};

// The full switch converts all of these fields, but the start-up only Edit17 and Edit23.
// SprawdzPola picks out the same two names, so the lists must be changed together.
const TPole kPolaAHU[] = {
    {"Form14", "Edit2", T2F, F2T, 3, 3},     {"Form14", "Edit50", T2F, F2T, 3, 3},
    {"Form14", "Edit51", T2F, F2T, 3, 3},    {"Form14", "Edit17", T2F, F2T, 3, 3},
    {"Form14", "Edit23", T2F, F2T, 3, 3},    {"Form14", "Edit16", V2CFM, CFM2V, 3, 3},
    {"Form14", "Edit22", V2CFM, CFM2V, 3, 3}, {"Form14", "Edit59", Q2BTU, BTU2Q, 3, 3},
    {"Form14", "Edit60", KGH2LBH, LBH2KGH, 3, 3},
};

// Converted by the full switch only; the start-up sets the labels of Form21 but leaves these three
// pressures as they are.
const TPole kPolaEnergii[] = {
    {"Form21", "Edit374", PA2INHG, INHG2PA, 1, 1},
    {"Form21", "Edit17", PA2INWG, INWG2PA, 2, 1},
    {"Form21", "Edit20", PA2INWG, INWG2PA, 2, 1},
};

// Takes kg/m³ to lb/ft³. With the 3 decimals set for Edit16, 1.2 gives 0.074916 and is written as
// 0.075.
double GestoscDoIP(double v) { return v * 0.06243; }
// Divides by the same factor, so only rounding separates a round trip from the start: 0.075 comes
// back as 1.20135 at 5 decimals, not as 1.2.
double GestoscDoSI(double v) { return v / 0.06243; }

// SprawdzPola does not look at these fields, so a text here that is no number never blocks a
// switch. Edit50 needs 12 decimals in SI because one perm is only about 5.7e-11 kg/(s·m²·Pa); with
// 3 decimals it would be written as zero.
const TPole kPolaSymulacji[] = {
    {"Form48", "Edit2", T2F, F2T, 3, 3},   {"Form48", "Edit11", T2F, F2T, 3, 3},
    {"Form48", "Edit83", T2F, F2T, 3, 3},  {"Form48", "Edit84", T2F, F2T, 3, 3},
    {"Form48", "Edit85", T2F, F2T, 3, 3},  {"Form48", "Edit112", T2F, F2T, 3, 3},
    {"Form48", "Edit44", T2F, F2T, 3, 3},  {"Form48", "Edit45", T2F, F2T, 3, 3},
    {"Form48", "Edit46", T2F, F2T, 3, 3},  {"Form48", "Edit47", T2F, F2T, 3, 3},
    {"Form48", "Edit48", T2F, F2T, 3, 3},  {"Form48", "Edit49", T2F, F2T, 3, 3},
    {"Form48", "Edit22", T2F, F2T, 3, 3},  {"Form48", "Edit19", T2F, F2T, 3, 3},
    {"Form48", "Edit71", T2F, F2T, 3, 3},  {"Form48", "Edit94", T2F, F2T, 3, 3},
    {"Form48", "Edit1", PA2INHG, INHG2PA, 2, 3},
    {"Form48", "Edit5", m2ft, ft2m, 3, 3}, {"Form48", "Edit6", m2ft, ft2m, 3, 3},
    {"Form48", "Edit7", m2ft, ft2m, 3, 3},
    {"Form48", "Edit91", m32ft3, ft32m3, 3, 3, "CheckBox1"},
    {"Form48", "Edit10", Q2KBTU, KBTU2Q, 3, 3},
    {"Form48", "Edit108", Q2KBTU, KBTU2Q, 3, 3}, {"Form48", "Edit109", Q2KBTU, KBTU2Q, 3, 3},
    {"Form48", "Edit52", Q2KBTU, KBTU2Q, 3, 3},  {"Form48", "Edit114", Q2KBTU, KBTU2Q, 3, 3},
    {"Form48", "Edit115", Q2KBTU, KBTU2Q, 3, 3}, {"Form48", "Edit53", Q2KBTU, KBTU2Q, 3, 3},
    {"Form48", "Edit14", KGH2LBH, LBH2KGH, 3, 3},
    {"Form48", "Edit12", V2CFM, CFM2V, 3, 3},   {"Form48", "Edit103", V2CFM, CFM2V, 3, 3},
    {"Form48", "Edit15", JkgK2BTUlbF, BTUlbF2JkgK, 3, 3},
    {"Form48", "Edit17", kg2lb, lb2kg, 3, 3},
    {"Form48", "Edit16", GestoscDoIP, GestoscDoSI, 3, 5},
    {"Form48", "Edit50", SI2PERM, PERM2SI, 3, 12},
    {"Form48", "Edit26", m22ft2, ft22m2, 3, 3, "CheckBox8"}, {"Form48", "Edit27", m22ft2, ft22m2, 3, 3, "CheckBox8"},
    {"Form48", "Edit28", m22ft2, ft22m2, 3, 3, "CheckBox8"}, {"Form48", "Edit29", m22ft2, ft22m2, 3, 3, "CheckBox8"},
    {"Form48", "Edit30", m22ft2, ft22m2, 3, 3, "CheckBox8"}, {"Form48", "Edit31", m22ft2, ft22m2, 3, 3, "CheckBox8"},
    {"Form48", "Edit32", m22ft2, ft22m2, 3, 3, "CheckBox2"}, {"Form48", "Edit33", m22ft2, ft22m2, 3, 3, "CheckBox3"},
    {"Form48", "Edit34", m22ft2, ft22m2, 3, 3, "CheckBox4"}, {"Form48", "Edit35", m22ft2, ft22m2, 3, 3, "CheckBox5"},
    {"Form48", "Edit36", m22ft2, ft22m2, 3, 3, "CheckBox6"},
    {"Form48", "Edit37", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3}, {"Form48", "Edit38", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit39", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3}, {"Form48", "Edit40", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit43", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3}, {"Form48", "Edit73", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit96", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3}, {"Form48", "Edit97", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit98", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3}, {"Form48", "Edit41", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit42", Wm2K2BTUft2F, BTUft2F2Wm2K, 3, 3},
    {"Form48", "Edit24", X2W, W2X, 3, 3},  {"Form48", "Edit9", X2W, W2X, 3, 3},
    {"Form48", "Edit20", X2W, W2X, 3, 3},
};

// Results of the last simulation that have no conversion: emptied until the
// next simulation, so no number stands under a unit it was not computed in.
const char* const kWynikiBezPrzeliczenia[] = {"Edit110", "Edit111", "Edit116", "Edit117", "Edit54"};

// Rows of the hourly profile grid and their converters (3 decimals).
struct TWiersz {
    // Row index in StringGrid1; the hours are columns 1 to 24, so row 0 and column 0 are never
    // converted.
    int wiersz;
    Przelicznik doIP, doSI;
};
// Rows 8, 9 and 17 are left out and keep their contents in both directions. SprawdzPola and
// PrzeliczSymulacje walk this same table, so a row added here is both checked and converted.
const TWiersz kWierszeProfili[] = {
    {1, Q2KBTU, KBTU2Q},   {2, KGH2LBH, LBH2KGH}, {3, Q2KBTU, KBTU2Q}, {4, KGH2LBH, LBH2KGH}, {5, Q2KBTU, KBTU2Q},
    {6, V2CFM, CFM2V},     {7, T2F, F2T},         {10, T2F, F2T},      {11, T2F, F2T},         {12, T2F, F2T},
    {13, T2F, F2T},        {14, T2F, F2T},        {15, T2F, F2T},      {16, T2F, F2T},         {18, V2CFM, CFM2V},
};

// Copy fields of the profile window and the two fields beside them (3 decimals).
const TPole kPolaProfili[] = {
    {"Form52", "Edit1", Q2KBTU, KBTU2Q, 3, 3},     {"Form52", "Edit14", Q2KBTU, KBTU2Q, 3, 3},
    {"Form52", "Edit18", Q2KBTU, KBTU2Q, 3, 3},    {"Form52", "Edit2", KGH2LBH, LBH2KGH, 3, 3},
    {"Form52", "Edit15", KGH2LBH, LBH2KGH, 3, 3},  {"Form52", "Edit3", V2CFM, CFM2V, 3, 3},
    {"Form52", "Edit21", V2CFM, CFM2V, 3, 3},      {"Form52", "Edit4", T2F, F2T, 3, 3},
    {"Form52", "Edit7", T2F, F2T, 3, 3},           {"Form52", "Edit8", T2F, F2T, 3, 3},
    {"Form52", "Edit9", T2F, F2T, 3, 3},           {"Form52", "Edit10", T2F, F2T, 3, 3},
    {"Form52", "Edit11", T2F, F2T, 3, 3},          {"Form52", "Edit12", T2F, F2T, 3, 3},
    {"Form52", "Edit13", T2F, F2T, 3, 3},          {"Form52", "Edit19", T2F, F2T, 3, 3},
    {"Form52", "Edit17", Wm22BTUft2, BTUft22Wm2, 3, 3},
};

// Callers must expect null; they skip the table entry then.
QLineEdit* Pole(const char* okno, const char* nazwa) { return KontrolkaOkna<QLineEdit>(okno, nazwa); }

// Looks up each label by window and name and passes over those it does not find, so a name
// misspelt in a table gives no error, only a label that keeps its old unit.
void UstawEtykiety(const TEtykiety* tabela, size_t n, bool ip)
{
    for (size_t i = 0; i < n; ++i) {
        const TEtykiety& e = tabela[i];
        const QString tekst = QString::fromUtf8(ip ? e.ip : e.si);
        // Empty parts are dropped, so doubled or trailing blanks in a name list do no harm.
        for (const QString& nazwa : QString::fromLatin1(e.nazwy).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (auto* l = KontrolkaOkna<QLabel>(OknoProgramu(QString::fromLatin1(e.okno)), nazwa)) l->setText(tekst);
    }
}
// Takes the row count from the array type, so callers pass just the table and the count cannot
// drift from it.
template <size_t N>
void UstawEtykiety(const TEtykiety (&tabela)[N], bool ip)
{
    UstawEtykiety(tabela, N, ip);
}

void UstawEtykiete(const char* okno, const char* nazwa, const QString& tekst)
{
    if (auto* l = KontrolkaOkna<QLabel>(okno, nazwa)) l->setText(tekst);
}

// Uses the same parser as PrzeliczPole, so a text accepted by the check is also one the conversion
// can read.
bool CzyLiczba(const QString& tekst)
{
    double v = 0;
    return numtext::TryStrToFloat(tekst, v);
}

QTableWidget* SiatkaProfili() { return KontrolkaOkna<QTableWidget>("Form52", "StringGrid1"); }

// Takes the row first, then the column. A cell that was never filled has no item and is read as an
// empty text.
QString Komorka(QTableWidget* s, int w, int k)
{
    const QTableWidgetItem* it = s->item(w, k);
    return it ? it->text() : QString();
}

// Every text a pass must convert, checked before anything changes.
std::optional<TBladPola> SprawdzPola(bool poleAHUTylkoTemperatury)
{
    for (const TPole& p : kPolaAHU) {
        // The start-up converts just these two temperatures of the AHU window, so a bad text in
        // its other fields must not stop it.
        if (poleAHUTylkoTemperatury && QLatin1String(p.nazwa) != QLatin1String("Edit17") &&
            QLatin1String(p.nazwa) != QLatin1String("Edit23"))
            continue;
        // An empty field passes, since the switch leaves it empty.
        if (auto* e = Pole(p.okno, p.nazwa); e && !e->text().isEmpty() && !CzyLiczba(e->text()))
            return TBladPola{QString::fromLatin1(p.okno), QString::fromLatin1(p.nazwa), e->text()};
    }
    // The pressures of Form21 are skipped for the start-up, which does not convert them.
    if (!poleAHUTylkoTemperatury)
        for (const TPole& p : kPolaEnergii)
            if (auto* e = Pole(p.okno, p.nazwa); e && !e->text().isEmpty() && !CzyLiczba(e->text()))
                return TBladPola{QString::fromLatin1(p.okno), QString::fromLatin1(p.nazwa), e->text()};
    // Checked for the start-up too, because both passes convert the grid.
    if (QTableWidget* s = SiatkaProfili())
        for (const TWiersz& w : kWierszeProfili)
            for (int godzina = 1; godzina <= 24; ++godzina) {
                // A grid smaller than 24 hours or without the listed rows is not an error; the
                // absent cells are skipped here and again in the conversion.
                if (w.wiersz >= s->rowCount() || godzina >= s->columnCount()) continue;
                const QString tekst = Komorka(s, w.wiersz, godzina);
                // Unlike the fields above, a cell has no exemption for being empty: its text must
                // pass the number check as well.
                if (!CzyLiczba(tekst))
                    return TBladPola{QStringLiteral("Form52"),
                                     QStringLiteral("StringGrid1[%1, %2]").arg(godzina).arg(w.wiersz), tekst};
            }
    return std::nullopt;
}

bool Zaznaczony56(const char* nazwa)
{
    // A box that cannot be found counts as unticked, so the fields it guards are converted.
    auto* b = KontrolkaOkna<QAbstractButton>("Form56", nazwa);
    return b && b->isChecked();
}

// Steps of the room simulation windows; `start` for the start-up's decimals.
void PrzeliczSymulacje(bool naIP, bool start)
{
    // Labels and chart titles of the room simulation window.
    UstawEtykiety(kEtykietySymulacji, naIP);
    if (start && naIP) UstawEtykiete("Form48", "Label198", QStringLiteral("ft³"));
    const auto wykres = [](const char* nazwa) { return KontrolkaOkna<QWidget>("Form48", nazwa); };
    const QString gr = naIP ? QStringLiteral("gr/lb") : QStringLiteral("g/kg");
    UstawNazweSerii(wykres("Chart7"), 4, QStringLiteral("Xe=f(t) [%1]").arg(gr));
    UstawNazweSerii(wykres("Chart7"), 5, QStringLiteral("Xi=f(t) [%1]").arg(gr));
    UstawNazweSerii(wykres("Chart7"), 6, QStringLiteral("Xs=f(t) [%1]").arg(gr));
    UstawTytulOsiLewej(wykres("Chart1"), naIP ? QStringLiteral("T [°F]") : QStringLiteral("T [°C]"));
    // Relative humidity reads the same in both systems; the title is simply written again.
    UstawTytulOsiLewej(wykres("Chart2"), QStringLiteral("RH [%]"));
    UstawTytulOsiLewej(wykres("Chart3"), QStringLiteral("X [%1]").arg(gr));
    const QString q = naIP ? QStringLiteral("Q [kBtu/h]") : QStringLiteral("Q [kW]");
    UstawTytulOsiLewej(wykres("Chart4"), q);
    UstawTytulOsiLewej(wykres("Chart5"), q);
    UstawTytulOsiLewej(wykres("Chart6"), naIP ? QStringLiteral("t [°F]") : QStringLiteral("t [°C]"));
    UstawTytulOsiLewej(wykres("Chart7"), naIP ? QStringLiteral("mw [lb/h]") : QStringLiteral("mw [kg/h]"));
    // A start in SI changes labels only: the fields, the grid and the uncomputable results stay as
    // loaded. The two label tables are written here because the return skips the calls at the end.
    if (start && !naIP) {
        UstawEtykiety(kEtykietyProfili, false);
        UstawEtykiety(kEtykietyPrzegrody, false);
        return;
    }
    // The fields, each on its own: one that holds no number stays as it is.
    for (const TPole& p : kPolaSymulacji) {
        // A ticked box leaves its fields alone: with CheckBox8 ticked, Edit26 to Edit31 are not
        // converted by this pass.
        if (p.straznik && Zaznaczony56(p.straznik)) continue;
        int miejsca = naIP ? p.miejscaIP : p.miejscaSI;
        // Only a start in IP gets this far, and it keeps its own decimals: Edit1 gets 3 instead of
        // 2, so 101325 Pa shows as about 29.921 rather than 29.92, and the three fields below get
        // 2 instead of 3.
        if (start) {
            const QLatin1String n(p.nazwa);
            if (n == QLatin1String("Edit1")) miejsca = 3;
            else if (n == QLatin1String("Edit24") || n == QLatin1String("Edit9") || n == QLatin1String("Edit20"))
                miejsca = 2;
        }
        // The result is ignored on purpose of the loop: a missing field or a text that is no
        // number does not stop the remaining ones.
        PrzeliczPole(Pole(p.okno, p.nazwa), naIP ? p.doIP : p.doSI, miejsca);
    }
    for (const char* n : kWynikiBezPrzeliczenia)
        if (auto* e = Pole("Form48", n)) e->clear();
    // The hourly profiles (checked beforehand: every cell is a number).
    if (QTableWidget* s = SiatkaProfili())
        for (const TWiersz& w : kWierszeProfili)
            for (int godzina = 1; godzina <= 24; ++godzina) {
                if (w.wiersz >= s->rowCount() || godzina >= s->columnCount()) continue;
                double v = 0;
                if (!numtext::TryStrToFloat(Komorka(s, w.wiersz, godzina), v)) continue;
                // A half goes to the even neighbour: a converted 0.0625 is stored as 0.062, not
                // 0.063.
                v = numtext::RoundHalfEven((naIP ? w.doIP : w.doSI)(v), 3);
                // The table takes ownership of the new item and deletes the one it replaces, so no
                // pointer to an old cell may be kept across this loop, and formatting set on the
                // old item is lost.
                s->setItem(w.wiersz, godzina, new QTableWidgetItem(numtext::FloatToStr(v)));
            }
    UstawEtykiety(kEtykietyProfili, naIP);
    // The decimals are fixed at 3, so the counts given in kPolaProfili have no effect in this
    // call.
    for (const TPole& p : kPolaProfili) PrzeliczPole(Pole(p.okno, p.nazwa), naIP ? p.doIP : p.doSI, 3);
    UstawEtykiety(kEtykietyPrzegrody, naIP);
}

// Runs on each completed switch and start-up, in both systems. The two windows have different
// lists, and fields outside them keep their text.
void WyczyscKalkulatoryPrzemian()
{
    for (const char* n : {"Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit10", "Edit11", "Edit13", "Edit14"})
        if (auto* e = Pole("Form40", n)) e->clear();
    for (const char* n : {"Edit1", "Edit2", "Edit3", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12"})
        if (auto* e = Pole("Form39", n)) e->clear();
}

// Shared by the switch and the start-up so that both write the same legend.
void UstawLabel71(bool ip)
{
    UstawEtykiete("Form25", "Label71", ip ? QStringLiteral("WBT [°F]") : QStringLiteral("WBT [°C]"));
}

}  // namespace

// Puts the place after the conversion error, for example " (Form14.Edit2)". Both names go into one
// arg call, so a percent sign in the first cannot be taken for a placeholder.
QString TBladPola::Komunikat() const
{
    return numtext::BladKonwersjiLiczby(tekst) + QStringLiteral(" (%1.%2)").arg(okno, pole);
}

// Returns false and leaves the text alone when the field is missing or holds no number. It
// converts whatever number it finds, so a second call in the same direction converts again: 20 °C
// becomes 68, then 154.4.
bool PrzeliczPole(QLineEdit* pole, double (*przelicznik)(double), int miejsca)
{
    if (!pole) return false;
    double v = 0;
    if (!numtext::TryStrToFloat(pole->text(), v)) return false;
    // Later conversions start from this rounded text, since the unrounded value is not kept.
    // Writing it also fires the field's change signal, so connected handlers run in the middle of
    // a pass.
    pole->setText(numtext::FloatToStr(numtext::RoundHalfEven(przelicznik(v), miejsca)));
    return true;
}

// Checks first, then changes the state, the labels and the numbers. The direction is not compared
// with the system in force, so the caller must ask only for a real change; repeating the current
// system would convert the numbers twice.
bool PrzelaczJednostki(bool naIP)
{
    // Must come before the first change: the numbers are overwritten in place, and a refusal
    // halfway would leave the windows in mixed units.
    OdmowaPrzelaczenia = SprawdzPola(false);
    if (const auto& blad = OdmowaPrzelaczenia) {
        if (JednostkiHooks.pokazBlad) JednostkiHooks.pokazBlad(QStringLiteral("VY GRAF"), blad->Komunikat());
        else QMessageBox::critical(nullptr, QStringLiteral("VY GRAF"), blad->Komunikat());
        // Nothing has been touched yet, neither the unit state nor a label, so the old system
        // stays fully in force.
        return false;
    }
    // The unit state follows at once: the windows' own change handlers, which
    // run as their fields are written, see the new system.
    PrzelaczanieJednostekTrwa = true;
    // The destructor lowers the flag on every way out, an exception included; otherwise the flag
    // would stay up after the switch had ended.
    struct Koniec {
        ~Koniec() { PrzelaczanieJednostekTrwa = false; }
    } koniec;
    // 1 stands for IP and 0 for SI.
    core::InterfaceState::instance().setUnitSystem(naIP ? 1 : 0);
    // 2. The main window's wet-bulb legend (the rest comes with the refresh).
    UstawLabel71(naIP);
    // 3. The AHU selection window.
    UstawEtykiety(kEtykietyAHU, naIP);
    if (JednostkiHooks.zmienUkladJednostekKCW) JednostkiHooks.zmienUkladJednostekKCW(naIP);
    // The same fields that SprawdzPola accepted; the empty ones are passed over here as they were
    // there.
    for (const TPole& p : kPolaAHU)
        if (auto* e = Pole(p.okno, p.nazwa); e && !e->text().isEmpty())
            PrzeliczPole(e, naIP ? p.doIP : p.doSI, naIP ? p.miejscaIP : p.miejscaSI);
    // 4. The energy calculator: labels, the location lists' prompt, pressures.
    UstawEtykiety(kEtykietyEnergii, naIP);
    // Both lists get the same line of the language table in either direction.
    for (const char* n : {"ComboBox1", "ComboBox6"})
        if (auto* l = KontrolkaOkna<QComboBox>("Form21", n)) UstawTekst(l, core::TekstyJezyka[1339]);
    for (const TPole& p : kPolaEnergii)
        if (auto* e = Pole(p.okno, p.nazwa); e && !e->text().isEmpty())
            PrzeliczPole(e, naIP ? p.doIP : p.doSI, naIP ? p.miejscaIP : p.miejscaSI);
    // 5. Heating and cooling curves.
    UstawEtykiety(kEtykietyKrzywych, naIP);
    // 6. Room simulation windows.
    PrzeliczSymulacje(naIP, false);
    // 7, 8. The process calculators start empty in the new system.
    WyczyscKalkulatoryPrzemian();
    // 9. The climate-map grid steps.
    PrzeliczSiatkeNaJednostki(naIP);
    // True means that the check passed and the pass ran to its end, not that each field was
    // converted: a text in Form48 that is no number still stands as it was.
    return true;
}

// Sets the windows up for the system chosen at start. Unlike the switch it neither changes the
// stored unit system nor shows a message; a refusal comes back as false, with the field in blad.
bool UstawJednostkiStartowe(bool ip, TBladPola* blad)
{
    // A start in SI converts no numbers, so there is nothing to check and it cannot be refused.
    if (ip) {
        if (const auto b = SprawdzPola(true)) {
            // The caller may pass null if it needs only the result.
            if (blad) *blad = *b;
            return false;
        }
    }
    UstawLabel71(ip);
    UstawEtykiety(kEtykietyAHU, ip);
    if (ip) {
        if (JednostkiHooks.zmienUkladJednostekKCW) JednostkiHooks.zmienUkladJednostekKCW(true);
        // The start-up writes these two with 2 decimals, where the switch uses the 3 of kPolaAHU.
        for (const char* n : {"Edit17", "Edit23"})
            if (auto* e = Pole("Form14", n); e && !e->text().isEmpty()) PrzeliczPole(e, T2F, 2);
        // Only for IP; a start in SI leaves the grid steps as they are.
        PrzeliczSiatkeNaJednostki(true);
    } else if (JednostkiHooks.ustawJednostkiKCW) {
        JednostkiHooks.ustawJednostkiKCW();
    }
    UstawEtykiety(kEtykietyEnergii, ip);
    if (ip) {
        // Must follow the table pass above, which has just written "BTU/lb" into these two labels.
        UstawEtykiete("Form21", "Label47", QStringLiteral("Btu/lb"));
        UstawEtykiete("Form21", "Label48", QStringLiteral("Btu/lb"));
    }
    UstawEtykiety(kEtykietyKrzywych, ip);
    // The second argument selects the start-up's decimals and, in SI, the labels-only path.
    PrzeliczSymulacje(ip, true);
    WyczyscKalkulatoryPrzemian();
    return true;
}

}  // namespace shell
