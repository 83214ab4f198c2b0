// The fitting catalogue: one data row per fitting type drives every button's
// action, so the forty actions differ only in their rows. Fields a type does
// not list are hidden and, where the type gives no value, written "0".
#include "calculators/ui/fitting_catalogue_window.h"

#include "calculators/duct/fitting_record.h"
#include "calculators/ui/air_data_window.h"
#include "calculators/ui/fitting_dialog_window.h"
#include "calculators/ui/pressure_loss_window.h"
#include "core/language_table.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "selftest/batch_mode.h"
#include "shell/ui/image_cache.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace calculators {

// Stays 0 until FormActivate first reads a number from Edit4 of Form12. A text that does not parse
// leaves the last good value in place, so a reader may see 0 or a value older than the text now in
// that field.
double GestoscPowietrzaKsztaltki = 0;
// The constructor does not set this pointer; the destructor clears it, and only when it points at
// the object being destroyed.
TForm16* Form16 = nullptr;

// A replaceable hook. By default exec() blocks SpeedButtonClick until the dialog is closed; a
// replacement may return at once, so nothing after the call may count on the user having finished.
std::function<void(QDialog*)> TForm16::PokazModalnie = [](QDialog* okno) { okno->exec(); };

namespace {

// Field groups of the fitting dialog the catalogue shows per type.
enum Pole : unsigned {
    // One bit per group, so a type's fields are an OR of them: L | F1 | DL is 1 + 2 + 32768 =
    // 32771. DB is the highest bit and ends the loop in Pokaz. A new group above it needs that
    // bound moved, a case in Kontrolki and a place in the mask that PrzygotujOknoKsztaltki hides.
    L = 1u << 0, F1 = 1u << 1, F2 = 1u << 2, AB = 1u << 3, CD = 1u << 4, ALFA = 1u << 5, RD = 1u << 6,
    E = 1u << 7, WB = 1u << 8, VB = 1u << 9, KO = 1u << 10, KP = 1u << 11, TP = 1u << 12, TF = 1u << 13,
    IO = 1u << 14, DL = 1u << 15, LW = 1u << 16, DB = 1u << 17,
};

// "~": the type does not write the field; nullptr: not given ("0" for the
// dimensions and the angle, nothing for the others).
constexpr const char* N = "~";

// The rows of kTypy fill this struct by position, so a field added, removed or moved here shifts
// the values of all forty rows. Numbers are kept as text with a decimal comma because they go
// straight into edits and combos.
struct TTypKsztaltki {
    // The button number is not the type number, which is the row's position plus one. Type 8 sits
    // in kTypy[7] and has button 2, while type 2 has button 3. The numbers must stay unique within
    // 1..40, since RodzajPrzycisku searches by them.
    int przycisk;
    // The starting tooltip of the button. SpeedButtonClick later reads the tooltip, not this
    // field, so a hint replaced in the meantime also becomes the dialog's caption and the
    // fitting's default name.
    const char* podpowiedz;
    int linia;  // language line of the button's hint (written by the language step)
    const char* tag;
    // Mask of Pole bits to show. It governs visibility only: a value given in the row is written
    // even when its group is hidden, as with the "300" length of type 12, whose mask lacks L.
    unsigned pokazane;
    const char *dl, *f1, *f2, *a, *b, *c, *d, *alfa;
    const char* listaAlfa;  // ';'-separated; nullptr keeps the list
    const char *rd, *listaRd, *e;
    const char* opor;  // additional loss: "0" nothing, "n" Pa, "zn" as ζ
    const char* obraz;
};

// By type number 1..40.
const TTypKsztaltki kTypy[40] = {
    {1, "PROSTKA_OKRĄGŁA", 601, "TUBE*", L | F1 | DL, "2000", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "prostka_o.bmp"},
    {3, "KOLANO_OKRĄGŁE", 602, "BGE", F1 | ALFA | RD | KO, nullptr, "100", nullptr, nullptr, nullptr, nullptr, nullptr, "90", "20;30;45;60;75;90;110;130;150;180", "1,0", "0,5;0,75;1,0;1,5;2,0;2,5", nullptr, "0", "KOLANO_O.BMP"},
    {4, "ODSADZKA_OKRĄGŁA", 603, "OC1*", L | F1 | E | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "100", "0", "odsadzka_o.bmp"},
    {5, "TRÓJNIK_OKRĄGŁY", 604, "ATE", F1 | F2 | ALFA | WB | VB | TP | TF, "300", "160", "100", nullptr, nullptr, nullptr, nullptr, "90", "30;45;90", nullptr, nullptr, nullptr, "0", "trojnik_o.bmp"},
    {6, "CZERPNIA/WYRZUTNIA_DACHOWA_OKRĄGŁA", 605, "CH1*", L | F1 | ALFA | IO | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, "15", "0;15", nullptr, nullptr, nullptr, "0", "czerpnia_o.bmp"},
    {7, "TRÓJNIK_ORŁOWY_OKRĄGŁY", 606, "HSE", F1 | F2 | ALFA | WB | VB | TF, "300", "160", "100", nullptr, nullptr, nullptr, nullptr, "45", "15;30;45;60;90", nullptr, nullptr, nullptr, "0", "trojnik_orlowy_o.bmp"},
    {8, "SYMETRYCZNE_PRZEJSCIE_KOŁO_PROSTOKĄT", 607, "SR*", L | F1 | CD | WB | DL, "300", "100", nullptr, nullptr, nullptr, "125", "125", nullptr, nullptr, nullptr, nullptr, nullptr, "0", "przejscie_o_p.bmp"},
    {2, "REDUKCJA_OKRĄGŁA", 608, "USE", L | F1 | F2 | WB | DL, "50", "100", "125", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "redukcja_o.bmp"},
    {17, "KRATKA_NAWIEWNA/WYWIEWNA_OKRĄGŁA", 609, "SCD1*", F1 | LW, nullptr, "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z2", "kratka_o.bmp"},
    {9, "PROSTKA_PROSTOKĄTNA", 610, "K", L | AB | DL, "1500", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "prostka_p.bmp"},
    {10, "KOLANO_PROSTOKĄTNE", 611, "BA", AB | ALFA | RD | KP, nullptr, nullptr, nullptr, "100", "100", nullptr, nullptr, "90", "30;45;60;90", "1,0", "0,5;0,75;1,0;1,5;2,0", nullptr, "0", "luk_p.bmp"},
    {11, "ODSADZKA_PROSTOKĄTNA", 612, "ES", L | AB | E | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "100", "0", "odsadzka_p.bmp"},
    {12, "TRÓJNIK_PROSTOKĄTNY", 613, "TG", AB | CD | ALFA | WB | VB | TP | TF, "300", N, nullptr, "160", "160", "100", "100", "90", "30;45;90", nullptr, nullptr, nullptr, "0", "trojnik_p.bmp"},
    {13, "CZERPNIA/WYRZUTNIA_DACHOWA_PROSTOKĄTNA", 614, "RH1*", L | AB | IO | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "czerpnia_p.bmp"},
    {14, "TRÓJNIK_ORŁOWY_PROSTOKĄTNY", 615, "TR3*", AB | CD | WB | VB | TF, "300", nullptr, nullptr, "125", "125", "100", "100", "90", nullptr, nullptr, nullptr, nullptr, "0", "trojnik_orlowy_p.bmp"},
    {15, "SYMETRYCZNE_PRZEJSCIE_PROSTOKĄT_KOŁO", 616, "RS*", L | F1 | CD | WB | DL, "300", "100", nullptr, nullptr, nullptr, "125", "125", nullptr, nullptr, nullptr, nullptr, nullptr, "0", "przejscie_p_o.bmp"},
    {16, "REDUKCJA_PROSTOKĄTNA", 617, "US", L | AB | CD | WB | DL, "300", nullptr, nullptr, "100", "100", "125", "125", nullptr, nullptr, nullptr, nullptr, nullptr, "0", "redukcja_p.bmp"},
    {18, "KRATKA_NAWIEWNA/WYWIEWNA_PROSTOKĄTNA", 618, "RG1*", AB | LW, nullptr, nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z2", "kratka_p.bmp"},
    {19, "FLEX", 622, "FLEX*", L | F1 | ALFA | DL, "900", "100", nullptr, nullptr, nullptr, nullptr, nullptr, "90", "10;20;30;40;50;60;70;80;90;100;110", nullptr, nullptr, nullptr, "0", "flex.bmp"},
    {20, "CZERPNIA/WYRZUTNIA_SCIENNA", 621, "CZ_WY*", AB, nullptr, nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z2", "czerpnia_scienna.bmp"},
    {21, "ROUND_SILANCER", 1236, "SILANCER_C", L | F1 | DL, "1000", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z3", "tlumik_okr.bmp"},
    {22, "RECTANGULAR_SILANCER", 1237, "SILANCER_R", L | AB | DL, "1000", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z3", "tlumik_pr.bmp"},
    {23, "ROUND_FAN", 1238, "FAN_C", L | F1 | DL | DB, "220", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "wentylator_okr.bmp"},
    {24, "RECTANGULAR_FAN", 1239, "FAN_R", L | AB | DL | DB, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "wentylator_pr.bmp"},
    {25, "ROUND_FIRE_DAMPER", 2089, "FDR*", L | F1 | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z2", "klapa_okr.bmp"},
    {33, "RECTANGULAR_FIRE_DAMPER", 2090, "RECTFD*", L | AB | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z2", "klapa_pr.bmp"},
    {26, "ROUND_DAMPER", 2091, "RDMP*", L | F1 | DL, "200", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z0,19", "przepustnica_okr.bmp"},
    {34, "RECTANGULAR_DAMPER", 2092, "RECDMP*", L | AB | DL, "200", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "z0,52", "przepustnica_pr.bmp"},
    {27, "ROUND-->RECTANGULAT_TEE", 2093, "TRREC*", L | F1 | CD | WB | VB | TP | TF | DL, "300", "160", "100", "100", "100", "100", "100", N, nullptr, nullptr, nullptr, nullptr, "0", "trojnik_okr-pr.bmp"},
    {35, "RECTANGULAR-->ROUND_TEE", 2094, "TRECR*", L | F1 | CD | WB | VB | TP | TF | DL, "300", "160", "100", "100", "100", "100", "100", N, nullptr, nullptr, nullptr, nullptr, "0", "Trojnik_pr-okr.bmp"},
    {28, "ROUND_HEATER", 2095, "RH*", L | F1 | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "50", "nagrzewnica_okr.bmp"},
    {36, "RECTANGULAR_HEATER", 2096, "RECH*", L | AB, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "50", "nagrzewnica_pr.bmp"},
    {29, "ROUND_COOLER", 2097, "RC*", L | F1 | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "100", "chlodnica_okr.bmp"},
    {37, "RECTANGULAR_COOLER", 2098, "RECC*", L | AB | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "100", "chlodnica_pr.bmp"},
    {30, "ROUND_FILTER", 2099, "RF*", L | F1 | DL, "300", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "150", "filtr_okr.bmp"},
    {38, "RECTANGULAR_FILTER", 2100, "RECF", L | AB | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "150", "filtr_pr.bmp"},
    {31, "ROUND_ROOF_BASE", 2101, "RRB*", L | F1 | DL, "1000", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "podstawa_okr.bmp"},
    {39, "RECTANGULAR_ROOF_BASE", 2102, "RECRB", L | AB | DL, "300", nullptr, nullptr, "100", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "podstawa_pr.bmp"},
    {32, "SWIRL_DIFFUSER_WITH_PLENUM_BOX", 2103, "SR*", L | F1 | CD | WB | DL | LW, "300", "100", nullptr, nullptr, nullptr, "125", "125", nullptr, nullptr, nullptr, nullptr, nullptr, "20", "nawiewnik_wirowy.bmp"},
    {40, "ROOF_FAN", 2104, "FAN_C", L | F1 | DL | DB, "220", "100", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "roof_fan.bmp"},
};

// The four rows of the window by type number: round above rectangular.
const int kRzedy[4][10] = {{1, 2, 3, 4, 6, 8, 7, 9, 5, 19},
                           {10, 11, 12, 13, 15, 17, 16, 18, 14, 20},
                           {21, 25, 27, 29, 23, 31, 33, 35, 37, 39},
                           {22, 26, 28, 30, 24, 32, 34, 36, 38, 40}};

// The table's literals hold Polish letters in UTF-8, so they are decoded as such. Callers test
// optional fields for nullptr before passing them here.
QString U(const char* t) { return QString::fromUtf8(t); }

// The controls of the dialog that belong to one field group.
std::vector<QWidget*> Kontrolki(TForm17* f, unsigned pole)
{
    // Expects exactly one bit. A combined mask matches no case and gives an empty list, which is
    // why Pokaz splits its mask before calling.
    switch (pole) {
    case L: return {f->Edit[1], f->Label[1]};
    case F1: return {f->ComboBox[1], f->Label[16], f->Label[22], f->Label[23]};
    case F2: return {f->ComboBox[2], f->Label[19], f->Label[24], f->Label[25]};
    case AB: return {f->ComboBox[8], f->ComboBox[9], f->Label[2], f->Label[3]};
    case CD: return {f->ComboBox[4], f->ComboBox[5], f->Label[11], f->Label[12]};
    case ALFA: return {f->ComboBox[6], f->Label[13], f->Label[14], f->Label[15]};
    case RD: return {f->ComboBox[7], f->Label[10]};
    case E: return {f->Edit[15], f->Label[32]};
    case WB: return {f->Edit[8], f->Label[18]};
    case VB: return {f->Edit[9], f->Label[35]};
    case KO: return {f->ComboBox[10], f->Label[33]};
    case KP: return {f->ComboBox[11], f->Label[34]};
    case TP: return {f->ComboBox[12], f->Label[20]};
    case TF: return {f->ComboBox[13], f->Label[21]};
    case IO: return {f->GroupBox1};
    case DL: return {f->CheckBox1};
    // The octave rows: labels 59 to 67 and edits 33 to 40, nine labels for eight edits, so the two
    // loops cannot be merged into one.
    case LW: {
        std::vector<QWidget*> w;
        for (int n = 59; n <= 67; ++n) w.push_back(f->Label[n]);
        for (int n = 33; n <= 40; ++n) w.push_back(f->Edit[n]);
        return w;
    }
    case DB: return {f->GroupBox2};
    default: return {};
    }
}

void Pokaz(TForm17* f, unsigned pola, bool widoczne)
{
    // Walks the bits from 1 to DB and touches only the groups named in the mask. Showing one
    // type's fields therefore does not hide those of the last type; the caller must hide
    // everything first.
    for (unsigned bit = 1; bit <= DB; bit <<= 1)
        if (pola & bit)
            for (QWidget* w : Kontrolki(f, bit)) w->setVisible(widoczne);
}

// A combo's text; an item equal to it becomes the current item.
void UstawTekst(QComboBox* c, const QString& tekst)
{
    // findText matches the whole text and its case by default, so "1" does not select "1,0".
    const int i = c->findText(tekst);
    if (i >= 0) {
        c->setCurrentIndex(i);
    } else {
        // The index is dropped before the text is written, because changing the index of an
        // editable combo also rewrites its edit text and would wipe a value set earlier.
        c->setCurrentIndex(-1);
        c->setEditText(tekst);
    }
}

void WypelnijListe(QComboBox* c, const char* lista)
{
    // Clearing also loses the current choice, and adding to an empty combo selects its first item.
    // The default must therefore be written afterwards: "30;45;90" starts at 30 until UstawTekst
    // selects 90.
    c->clear();
    c->addItems(U(lista).split(u';'));
}

}  // namespace

// Builds the forty buttons from kRzedy and kTypy. Positions come from the first table and
// everything else from the second, so moving a button in the window means changing kRzedy only.
TForm16::TForm16(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(U("KSZTAŁTKI"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Trebuchet MS")));
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);

    GroupBox1 = new QGroupBox(U("KSZTAŁTKI"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(GroupBox1);
    siatka->setSpacing(2);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 10; ++k) {
            // kRzedy holds type numbers counted from 1, hence the -1 in the table lookup. Row 0,
            // column 5 holds type 8, so the button placed there is SpeedButton2.
            const int rodzaj = kRzedy[r][k];
            const TTypKsztaltki& t = kTypy[rodzaj - 1];
            auto* b = new QToolButton(GroupBox1);
            b->setObjectName(QStringLiteral("SpeedButton%1").arg(t.przycisk));
            b->setAutoRaise(true);
            b->setToolTip(U(t.podpowiedz));
            b->setIconSize(QSize(81, 65));
            // Picture files are numbered by type, not by button, and padded to two digits: type 8
            // loads przycisk_08.png although its button is SpeedButton2.
            const QString obraz =
                platform::InstallationFile(QStringLiteral("calc/przycisk_%1.png").arg(rodzaj, 2, 10, QLatin1Char('0')));
            // An empty path leaves the button without an icon; it still has its tooltip and works.
            if (!obraz.isEmpty()) b->setIcon(QIcon(QPixmap(obraz)));
            // The test is on the button number. Buttons 1 to 18 belong to types 1 to 18, so in the
            // two upper rows the last column, types 19 and 20, keeps the ordinary cursor.
            if (t.przycisk <= 18) b->setCursor(Qt::PointingHandCursor);
            // Indexed by button number, so the array needs an element 40. SpeedButtonClick takes
            // the caption from this entry.
            SpeedButton[t.przycisk] = b;
            siatka->addWidget(b, r, k);
            // Copied so that the lambda keeps this button's own number after the loop has moved
            // on.
            const int przycisk = t.przycisk;
            connect(b, &QToolButton::clicked, this, [this, przycisk] { SpeedButtonClick(przycisk); });
        }

    BitBtn2 = new QPushButton(QStringLiteral("ANULUJ"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("ZAMKNIJ"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->hide();
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(Button1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addLayout(przyciski);
    // Must follow the filling of the layouts, since the size hint is taken from them. Hidden
    // buttons take no room in it.
    setFixedSize(sizeHint());

    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm16::~TForm16()
{
    FormDestroy();
    if (Form16 == this) Form16 = nullptr;
}

int TForm16::PrzyciskRodzaju(int rodzaj)
{
    // A type outside 1..40 gives 0, which no button uses, so passing the result on to
    // SpeedButtonClick does nothing.
    return rodzaj >= 1 && rodzaj <= 40 ? kTypy[rodzaj - 1].przycisk : 0;
}

int TForm16::RodzajPrzycisku(int przycisk)
{
    // The reverse of PrzyciskRodzaju: button 2 is found in row 8 and gives type 8. An unknown
    // button gives 0.
    for (int r = 1; r <= 40; ++r)
        if (kTypy[r - 1].przycisk == przycisk) return r;
    return 0;
}

void TForm16::PrzygotujOknoKsztaltki()
{
    TForm17* f = Form17;
    if (!f) return;
    // Hides all the field groups, because the dialog is shared by every type and still shows those
    // of the fitting opened before. SpeedButtonClick then shows only the chosen type's groups.
    Pokaz(f, L | F1 | F2 | AB | CD | ALFA | RD | E | WB | VB | KO | KP | TP | TF | IO | DL | LW | DB, false);
    for (QLabel* s : f->ImageTrojnika) s->hide();
    // Types without a length in their row, such as the elbow of type 2, keep this zero.
    f->Edit[1]->setText(QStringLiteral("0"));
    f->RadioButton[1]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to bring the dialog in
    // line with the first option.
    f->RadioButton1Click();
    // Both loss fields are zeroed here, so SpeedButtonClick has to write only the one its type
    // uses, and none for "0".
    f->Edit[7]->setText(QStringLiteral("0"));
    f->Edit[10]->setText(QStringLiteral("0"));
    // The ordinary caption. Silencers and fans overwrite it later in SpeedButtonClick, so this
    // reset has to run before that step.
    f->Label[17]->setText(core::TekstyJezyka[1225]);
}

void TForm16::SpeedButtonClick(int przycisk)
{
    // An unknown button leaves here, before the current type or the dialog is changed.
    const int rodzaj = RodzajPrzycisku(przycisk);
    if (rodzaj == 0) return;
    TForm17* f = Form17;
    const TTypKsztaltki& t = kTypy[rodzaj - 1];
    // 1-2. The type first, then the dialog's common state.
    duct::RodzajKsztaltki = rodzaj;
    // Without the dialog the action ends, but the type chosen above stays recorded.
    if (!f) return;
    PrzygotujOknoKsztaltki();
    // 3. The type's fields.
    Pokaz(f, t.pokazane, true);
    // 4. Defaults.
    if (t.dl) f->Edit[1]->setText(U(t.dl));
    // Pairs each dimension column with its combo; the combo numbers do not follow the column
    // order: a and b go to 8 and 9, c and d to 4 and 5.
    const std::pair<QComboBox*, const char*> wymiary[] = {{f->ComboBox[1], t.f1}, {f->ComboBox[2], t.f2},
                                                          {f->ComboBox[8], t.a},  {f->ComboBox[9], t.b},
                                                          {f->ComboBox[4], t.c},  {f->ComboBox[5], t.d}};
    // N is compared by address, so a row must use the constant itself and not its own "~" literal.
    // Type 12 gives N for f1 and nullptr for f2: the first combo keeps its old text and the second
    // gets "0".
    for (const auto& [c, v] : wymiary)
        if (v != N) UstawTekst(c, v ? U(v) : QStringLiteral("0"));
    // The list is filled before the value is set, as filling clears the combo. Type 14 brings an
    // angle but no list: after type 5, which leaves "0;15", its "90" is not found and goes in as
    // free text.
    if (t.listaAlfa) WypelnijListe(f->ComboBox[6], t.listaAlfa);
    if (t.alfa != N) UstawTekst(f->ComboBox[6], t.alfa ? U(t.alfa) : QStringLiteral("0"));
    if (rodzaj == 19) f->ComboBox[6]->setEnabled(true);
    if (t.listaRd) WypelnijListe(f->ComboBox[7], t.listaRd);
    if (t.rd) UstawTekst(f->ComboBox[7], U(t.rd));
    if (t.e) f->Edit[15]->setText(U(t.e));
    // An empty list gets index -1, that is, no choice.
    if (rodzaj == 2) f->ComboBox[10]->setCurrentIndex(f->ComboBox[10]->count() > 0 ? 0 : -1);
    if (rodzaj == 11) f->ComboBox[11]->setCurrentIndex(0);
    const QString opor = U(t.opor);
    // "z0,19" selects the second option and puts "0,19" in Edit[10]; "50" goes to Edit[7] with the
    // first option still selected; "0" writes nothing, as both fields were already zeroed.
    if (opor.startsWith(u'z')) {
        f->RadioButton[2]->setChecked(true);
        f->RadioButton2Click();
        f->Edit[10]->setText(opor.mid(1));
    } else if (opor != QStringLiteral("0")) {
        f->Edit[7]->setText(opor);
    }
    // The round grille keeps the octave rows as the previous fitting left them.
    if (rodzaj != 9)
        for (int n = 16; n <= 40; ++n)
            if (n != 24) f->Edit[n]->setText(QStringLiteral("0"));
    // 5-6. Caption, default name and tag.
    const QString podpowiedz = SpeedButton[przycisk]->toolTip();
    f->setWindowTitle(podpowiedz);
    f->Edit[4]->setText(podpowiedz);
    if (rodzaj != 6 && rodzaj != 8) f->Edit[4]->setToolTip(podpowiedz);
    f->Edit[5]->setText(U(t.tag));
    // 7. The angle symbol.
    if (rodzaj == 4 || rodzaj == 13 || rodzaj == 29 || rodzaj == 30)
        f->Label[14]->setText(U("β"));
    else if (rodzaj != 1 && rodzaj != 21 && rodzaj != 23 && rodzaj != 40)
        f->Label[14]->setText(U("α"));
    // 8. Silencers and fans caption their first octave row themselves.
    if (rodzaj == 21 || rodzaj == 22) f->Label[17]->setText(core::TekstyJezyka[1227]);
    // Has to come after PrzygotujOknoKsztaltki, which writes the ordinary caption into the same
    // label.
    if (rodzaj == 23 || rodzaj == 24 || rodzaj == 40) f->Label[17]->setText(core::TekstyJezyka[1214]);
    // 9. The picture; a missing file leaves it empty and the action goes on.
    TForm17::WczytajObraz(f->Image1, U(t.obraz));
    // 10. Tees start at the straight passage of a dividing flow.
    if (rodzaj == 4 || rodzaj == 13) {
        f->ComboBox[12]->setCurrentIndex(0);
        f->ComboBox[13]->setCurrentIndex(0);
        // Called once both combos are at their first item, so the handler sees the finished pair
        // and not one choice left from the last fitting.
        f->ComboBox12Change();
    } else if (rodzaj == 6) {
        f->ComboBox[12]->setCurrentIndex(0);
    }
    // 11-13. A flow left from the last fitting that is not a number ends the action here.
    if (!ObliczPredkosciKsztaltki()) return;
    // Reached only when the velocities could be computed. Otherwise the dialog stays filled with
    // the new type's defaults but is not shown.
    WczytajKsztaltkeDoOkna();
    PokazModalnie(f);
}

void TForm16::AkcjaRodzaju(int rodzaj)
{
    // Goes through the button number so that a call by type runs exactly the same steps as a
    // click. A type outside 1..40 becomes button 0 and is ignored.
    SpeedButtonClick(PrzyciskRodzaju(rodzaj));
}

void TForm16::Button1Click()
{
    WczytajKsztaltkeDoOkna();
}

void TForm16::FormActivate()
{
    SharpenFormImages(this);
    // Without Form12 the text is empty and takes the same path as any other text that is not a
    // number.
    const QString tekst = Form12 ? Form12->Edit4->text() : QString();
    double v = 0;
    // Parsed into a local first, so a failed conversion cannot disturb the stored value. The user
    // is told of the failure except in a batch run.
    if (numtext::TryStrToFloat(tekst, v))
        GestoscPowietrzaKsztaltki = v;
    else if (!selftest::TrybWsadowy)
        // A batch run activates the windows in no user's order: the air data
        // may not be computed yet, and nobody would answer the box.
        TForm15::Komunikat(TForm15::Okno::Blad, numtext::BladKonwersjiLiczby(tekst));
}

void TForm16::FormPaint()
{
    SharpenFormImages(this);
}

void TForm16::FormDestroy()
{
    ForgetFormImages(this);
}

void TForm16::FormKeyPress(QChar znak)
{
    // 27 is the Escape character; other characters are ignored.
    if (znak == QChar(27)) close();
}

void TForm16::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // ActivationChange arrives both when the window gains and when it loses activation, so the
    // state is checked. The air data is thus read again each time the user comes back to this
    // visible window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) FormActivate();
}

void TForm16::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    FormPaint();
}

void TForm16::keyPressEvent(QKeyEvent* e)
{
    // Escape is taken here and not passed on, so closing goes through FormKeyPress instead of
    // QDialog's own handling of the key. Other keys, Enter among them, keep the standard dialog
    // behaviour.
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace calculators
