// Point data dialog: the typed state recomputed live in the chosen mode, the
// point attached to a process or a direction line, and OK writing the point (and
// optionally a process) into the chart tables before the chart's redraw.
// Values are SI inside; the fields show °F, gr/lb, Btu/lb, lb/ft³ and in.Hg in
// IP through the converters. Writing a field from code runs its change handler,
// as typing does.
#include "dialogs/ui/point_data_dialog.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "dialogs/point_data.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/dialog_support.h"
#include "assistant/language.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "shell/ui/theme_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Edits one chart point, new or existing, recomputing its air state while the user types and
// writing it to the chart tables on OK. DodajPunkt and EdytujPunkt fill the fields before exec(),
// and showing the window then runs FormActivate. Most input handlers funnel into Edit3Change,
// which computes from the chosen mode or passes on to the attached process or direction line.
// StanBiezacy carries the state between handlers, because each field write may re-enter them.
// Button1Click runs its checks before it touches the point table, so a refused point leaves that
// table unchanged.
TForm29* Form29 = nullptr;

using namespace dialogs;

namespace {

const QString TytulInfo = QStringLiteral("VY GRAF INFO");

template <class T>
T* Utworz(QWidget* rodzic, const char* nazwa)
{
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QRadioButton* Radio(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* r = Utworz<QRadioButton>(rodzic, nazwa);
    r->setText(tekst);
    return r;
}

// Values between the fields and SI.
bool IP() { return core::CzyIP(); }
// The field helpers work in pairs, one towards SI and one towards the field. In IP a typed 68
// becomes 20 °C; in SI the value passes through unchanged.
double TemperaturaSI(double pole) { return IP() ? F2T(pole) : pole; }
double TemperaturaPola(double t) { return IP() ? T2F(t) : t; }
// The chart keeps kg/kg but the field shows g/kg, hence the factor 1000: 0.00724 is shown as 7.24,
// and XSI turns 7.24 back into 0.00724.
double XPola(double x) { return IP() ? X2W(x * 1000) : x * 1000; }               // kg/kg → g/kg or gr/lb
double XSI(double pole) { return IP() ? W2X(pole) / 1000 : pole / 1000; }        // → kg/kg
double HPola(double h) { return IP() ? I2H(h) : h; }
double HSI(double pole) { return IP() ? H2I(pole) : pole; }
double RoPola(double ro) { return IP() ? RO2D(ro) : ro; }
double PPola(double p) { return IP() ? PA2INHG(p) : p; }

}  // namespace

// Controls are created and preset first and the signals connected last, so texts and ticks set
// during construction run no handler while some controls do not exist yet.
TForm29::TForm29(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form29");
    setWindowTitle(QStringLiteral("DANE PUNKTU"));
    setModal(true);

    GroupBox1 = Utworz<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("PUNKT DOWOLNY"));
    // The table holds the addresses of the members, so the loop fills each pointer and names its
    // control in one step. A new field must be added here before the code below uses it.
    for (auto [pole, nazwa] : {std::pair{&Edit1, "Edit1"}, {&Edit2, "Edit2"}, {&Edit3, "Edit3"}, {&Edit4, "Edit4"},
                               {&Edit5, "Edit5"}, {&Edit6, "Edit6"}, {&Edit7, "Edit7"}, {&Edit8, "Edit8"},
                               {&Edit9, "Edit9"}, {&Edit10, "Edit10"}, {&Edit11, "Edit11"}})
        *pole = Utworz<QLineEdit>(GroupBox1, nazwa);
    // These four are pure results. Edit4, Edit6 and Edit10 are results too in some modes, so
    // UstawTryb switches them instead.
    for (QLineEdit* e : {Edit5, Edit7, Edit8, Edit9}) e->setReadOnly(true);
    // The spin boxes count hundredths of the field's unit, so the range covers -10000.00 to
    // 10000.00, the same limits UstawUpDown clamps to. The narrow width leaves room for little
    // more than the arrows.
    for (auto [ud, nazwa] : {std::pair{&UpDown1, "UpDown1"}, {&UpDown2, "UpDown2"}, {&UpDown3, "UpDown3"}}) {
        *ud = Utworz<QSpinBox>(GroupBox1, nazwa);
        (*ud)->setRange(-1000000, 1000000);
        (*ud)->setFixedWidth(18);
    }
    RadioButton3 = Radio(GroupBox1, "RadioButton3", QStringLiteral("X"));
    RadioButton4 = Radio(GroupBox1, "RadioButton4", QStringLiteral("f"));
    RadioButton7 = Radio(GroupBox1, "RadioButton7", QStringLiteral("h"));
    RadioButton10 = Radio(GroupBox1, "RadioButton10", QStringLiteral("WBT"));
    CheckBox1 = Utworz<QCheckBox>(GroupBox1, "CheckBox1");
    CheckBox1->setText(QStringLiteral("Zaczep punkt na lini przemiany"));
    ComboBox1 = Utworz<QComboBox>(GroupBox1, "ComboBox1");
    CheckBox2 = Utworz<QCheckBox>(GroupBox1, "CheckBox2");
    CheckBox2->setText(QStringLiteral("Zaczep punkt na lini wsp. kierunowego"));
    ComboBox2 = Utworz<QComboBox>(GroupBox1, "ComboBox2");
    // The boxes are editable so that an edited point's stored name can be shown before the lists
    // are filled; NoInsert keeps Enter from adding typed text to the list.
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }

    const auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = Utworz<QLabel>(GroupBox1, nazwa);
        l->setText(tekst);
        return l;
    };
    Label3 = etykieta("Label3", QStringLiteral("DBT"));
    Label5 = etykieta("Label5", QStringLiteral("ρ"));
    Label7 = etykieta("Label7", QStringLiteral("vp"));
    Label8 = etykieta("Label8", QStringLiteral("vd"));
    Label9 = etykieta("Label9", QStringLiteral("DPT"));
    Label11 = etykieta("Label11", QStringLiteral("g/kg"));
    Label13 = etykieta("Label13", QStringLiteral("C"));
    Label14 = etykieta("Label14", QStringLiteral("kJ/kg"));
    Label15 = etykieta("Label15", QStringLiteral("kg/m³"));
    Label17 = etykieta("Label17", QStringLiteral("Pa"));
    Label18 = etykieta("Label18", QStringLiteral("Pa"));
    Label20 = etykieta("Label20", QStringLiteral("C"));
    Label22 = etykieta("Label22", QStringLiteral("C"));

    GroupBox4 = Utworz<QGroupBox>(this, "GroupBox4");
    GroupBox4->setTitle(QStringLiteral("POŁOŻENIE OPISU PUNKTU"));
    RadioButton1 = Radio(GroupBox4, "RadioButton1", QStringLiteral("DÓŁ"));
    RadioButton2 = Radio(GroupBox4, "RadioButton2", QStringLiteral("PRAWA"));
    RadioButton5 = Radio(GroupBox4, "RadioButton5", QStringLiteral("GÓRA"));
    RadioButton6 = Radio(GroupBox4, "RadioButton6", QStringLiteral("LEWA"));

    CheckBox3 = Utworz<QCheckBox>(this, "CheckBox3");
    CheckBox3->setText(QStringLiteral("UTWÓRZ PRZEMIANĘ"));
    GroupBox3 = Utworz<QGroupBox>(this, "GroupBox3");
    GroupBox3->setTitle(QStringLiteral("UTWÓRZ PRZEMIANĘ"));
    GroupBox3->setVisible(false);
    Edit12 = Utworz<QLineEdit>(GroupBox3, "Edit12");
    Edit13 = Utworz<QLineEdit>(GroupBox3, "Edit13");
    Button2 = Utworz<QPushButton>(GroupBox3, "Button2");
    Button2->setText(QStringLiteral("WCZYTAJ PUNKT"));
    RadioButton8 = Radio(GroupBox3, "RadioButton8", QStringLiteral("PROCESS --->"));
    RadioButton9 = Radio(GroupBox3, "RadioButton9", QStringLiteral("PROCESS --->"));
    RadioButton8->setChecked(true);
    Label24 = Utworz<QLabel>(GroupBox3, "Label24");
    Label24->setText(QStringLiteral("m³/h"));

    Button1 = Utworz<QPushButton>(this, "Button1");
    Button1->setText(QStringLiteral("OK"));
    BitBtn2 = Utworz<QPushButton>(this, "BitBtn2");
    BitBtn2->setText(QStringLiteral("ANULUJ"));
    // No button may answer Enter by itself: the returnPressed connections below already call
    // Button1Click, and a default button would run it a second time.
    for (QPushButton* b : {Button1, Button2, BitBtn2}) b->setAutoDefault(false);

    // Layout.
    auto* siatka = new QGridLayout(GroupBox1);
    const auto wiersz = [siatka](int r, QWidget* a, QWidget* b, QWidget* c = nullptr, QWidget* d = nullptr) {
        siatka->addWidget(a, r, 0);
        siatka->addWidget(b, r, 1);
        if (c) siatka->addWidget(c, r, 2);
        if (d) siatka->addWidget(d, r, 3);
    };
    wiersz(0, etykieta("Label1", QStringLiteral("NAZWA PUNKTU")), Edit1);
    wiersz(1, etykieta("Label2", QStringLiteral("OPIS PUNKTU")), Edit11);
    wiersz(2, Label3, Edit3, UpDown2, Label13);
    wiersz(3, RadioButton3, Edit2, UpDown1, Label11);
    wiersz(4, RadioButton4, Edit6, UpDown3);
    wiersz(5, RadioButton7, Edit4, Label14);
    wiersz(6, RadioButton10, Edit10, Label20);
    wiersz(7, Label5, Edit5, Label15);
    wiersz(8, Label7, Edit7, Label17);
    wiersz(9, Label8, Edit8, Label18);
    wiersz(10, Label9, Edit9, Label22);
    wiersz(11, CheckBox1, ComboBox1);
    wiersz(12, CheckBox2, ComboBox2);
    auto* uklad2 = new QHBoxLayout(GroupBox4);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton5, RadioButton6}) uklad2->addWidget(r);
    auto* uklad3 = new QGridLayout(GroupBox3);
    uklad3->addWidget(Edit12, 0, 0);
    uklad3->addWidget(Button2, 0, 1);
    auto* ilosc = Utworz<QLabel>(GroupBox3, "Label4");
    ilosc->setText(QStringLiteral("ILOSC POWIETRZA"));
    uklad3->addWidget(ilosc, 1, 0);
    uklad3->addWidget(Edit13, 1, 1);
    uklad3->addWidget(Label24, 1, 2);
    uklad3->addWidget(RadioButton8, 2, 0, 1, 3);
    uklad3->addWidget(RadioButton9, 3, 0, 1, 3);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addWidget(GroupBox4);
    uklad->addWidget(CheckBox3);
    uklad->addWidget(GroupBox3);
    uklad->addLayout(przyciski);

    // Wiring: every lambda only forwards to the named handler.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // A handler may write fields that are connected here and so call itself again. The chain ends
    // because setText emits textChanged only when the text really differs.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Edit10, &QLineEdit::textChanged, this, [this] { Edit10Change(); });
    connect(Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(); });
    connect(UpDown1, &QSpinBox::valueChanged, this, [this] { UpDown1Click(); });
    connect(UpDown2, &QSpinBox::valueChanged, this, [this] { UpDown2Click(); });
    connect(UpDown3, &QSpinBox::valueChanged, this, [this] { UpDown3Click(); });
    // Switching modes toggles two radio buttons; the test for on lets only the newly chosen one
    // set the mode.
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton4Click(); });
    connect(RadioButton7, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton7Click(); });
    connect(RadioButton10, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton10Click(); });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton5, RadioButton6})
        connect(r, &QRadioButton::toggled, this, [this](bool on) { if (on) EtykietaOpisuClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    // The activated signal comes from a user's choice, not from code, so filling the lists or
    // setting the edit text does not run the attachment handlers.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit6, Edit11})
        connect(e, &QLineEdit::returnPressed, this, [this] { Button1Click(); });
    Edit11->installEventFilter(this);
    GroupBox1->installEventFilter(this);
}

TForm29::~TForm29()
{
    // Covers destruction while the window is still open, when done() has not given the overlay
    // back.
    if (otwarty_) PokazObrazWykresu();
    if (Form29 == this) Form29 = nullptr;
}

QObject* TForm29::FindComponent(const QString& nazwa) const
{
    return findChild<QObject*>(nazwa);
}

// ---- openings ----------------------------------------------------------------

void TForm29::PrzygotujDodawanie()
{
    NowyPunkt = true;
    EdytowanyPunkt = 0;
    WypelnianieDanychPunktu = true;
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11}) e->clear();
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    // The settings number the four caption positions 1 to 4, but here RadioButton3 and
    // RadioButton4 are input modes, so positions 3 and 4 map to RadioButton5 and RadioButton6.
    if (u.RadioButton1) RadioButton1->setChecked(true);
    else if (u.RadioButton2) RadioButton2->setChecked(true);
    else if (u.RadioButton3) RadioButton5->setChecked(true);
    else if (u.RadioButton4) RadioButton6->setChecked(true);
    WypelnianieDanychPunktu = false;
}

void TForm29::PrzygotujEdycje(int n)
{
    // The index is checked against both the count and the table's capacity, because the row is
    // read directly. A bad index leaves the dialog and its flags untouched.
    if (n < 1 || n > IlePunktow || n > MaksPunktow) return;
    NowyPunkt = false;
    EdytowanyPunkt = n;
    WypelnianieDanychPunktu = true;
    // Fields are written in the humidity-ratio mode, the temperature last, so
    // that the live recompute that each write runs ends on the point's state.
    RadioButton3->setChecked(true);
    // Called directly as well, since setChecked sends no signal when the button was already
    // checked.
    RadioButton3Click();
    WypelnijPolaPunktu(n);
    WypelnianieDanychPunktu = false;
}

void TForm29::WypelnijPolaPunktu(int n)
{
    const TPunktWykresu pt = Wykres.Punkty[n];
    Edit1->setText(pt.Nazwa.str());
    Edit11->setText(pt.Opis.str());
    // Seeds the state, so that handlers started by the writes below find this point's humidity and
    // not the previous point's.
    StanBiezacy.X = pt.X;
    StanBiezacy.RH = pt.RH;
    Edit2->setText(Liczba(XPola(pt.X), 2));
    Edit3->setText(Liczba(TemperaturaPola(pt.T), 2));
    // The stored properties come after the temperature's recompute, so the
    // opening shows the point as stored: density to 4 decimals, the partial
    // pressures to 2 (the live recompute later shows them the other way round).
    Edit4->setText(Liczba(HPola(pt.H), 2));
    Edit5->setText(Liczba(RoPola(pt.Ro), 4));
    Edit6->setText(Liczba(pt.RH * 100, 2));
    Edit7->setText(Liczba(PPola(pt.Pp), 2));
    Edit8->setText(Liczba(PPola(pt.Pg), 2));
    Edit9->setText(Liczba(TemperaturaPola(pt.TR), 2));
    Edit10->setText(Liczba(TemperaturaPola(pt.TM), 2));
    // The names must be in place before the boxes are ticked: a tick runs its handler, which looks
    // up the name in the combo box at once.
    ComboBox1->setEditText(pt.Przemiana.str());
    ComboBox2->setEditText(pt.Wspolczynnik.str());
    CheckBox1->setChecked(pt.NaPrzemianie);
    CheckBox2->setChecked(pt.NaWspolczynniku);
    // The position is stored as a two-character code; an unknown code leaves the radio buttons as
    // they were.
    const QString poz = pt.PolozenieOpisu.str();
    if (poz == QLatin1String("_D")) RadioButton1->setChecked(true);
    else if (poz == QLatin1String("_P")) RadioButton2->setChecked(true);
    else if (poz == QLatin1String("_G")) RadioButton5->setChecked(true);
    else if (poz == QLatin1String("_L")) RadioButton6->setChecked(true);
}

int TForm29::DodajPunkt()
{
    // The fields are set before exec(), because showing the window runs FormActivate, which takes
    // the old name and the arrow positions from them.
    PrzygotujDodawanie();
    return exec();
}

int TForm29::EdytujPunkt(int n)
{
    if (n < 1 || n > IlePunktow) return QDialog::Rejected;
    PrzygotujEdycje(n);
    return exec();
}

// The activation steps belong to the opening: a name the point picker writes
// while the dialog is open must still be there when the picker closes.
void TForm29::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm29::done(int r)
{
    if (otwarty_) FormClose();
    QDialog::done(r);
}

void TForm29::FormActivate()
{
    // Remembers the name before any typing; on OK it is compared with the new one to decide
    // whether the point was renamed.
    StaraNazwaPunktu = Edit1->text().left(20);
    RadioButton3->setChecked(true);
    RadioButton3Click();
    // The humidity-ratio mode leaves Edit4's enabled state alone, so the enthalpy field is
    // switched off here explicitly.
    Edit4->setEnabled(false);
    ComboBox1->setEnabled(CheckBox1->isChecked());
    ComboBox2->setEnabled(CheckBox2->isChecked());
    CheckBox3->setChecked(false);
    // Run by hand for the case where the box was already clear and setChecked sent no signal.
    CheckBox3Click();
    Edit12->clear();
    Edit13->setText(QStringLiteral("0"));
    UkryjObrazWykresu();
    // The lists take the current names; a text an edit opening put there stays.
    const QString tekst1 = ComboBox1->currentText(), tekst2 = ComboBox2->currentText();
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) ComboBox1->addItem(Wykres.Przemiany[i].Nazwa.str());
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i)
        ComboBox2->addItem(Wykres.Wspolczynniki[i].Nazwa.str());
    // The first item added to an empty combo box becomes current and replaces the edit text, so
    // the saved texts are put back once the lists are full.
    ComboBox1->setEditText(tekst1);
    ComboBox2->setEditText(tekst2);
    double v = 0;
    // For a new point the temperature is still empty and the step ends here. Otherwise the arrows
    // are set to the field values, so that the first click moves on from the shown number.
    if (!CzytajLiczbe(Edit3, v)) return;
    UstawUpDown(UpDown2, Edit3);
    if (!CzytajLiczbe(Edit6, v)) return;
    UstawUpDown(UpDown3, Edit6);
    if (!CzytajLiczbe(Edit2, v)) return;
    UstawUpDown(UpDown1, Edit2);
}

void TForm29::FormClose()
{
    otwarty_ = false;
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        // FormActivate appends the names on each opening, so the lists are emptied here to keep
        // them from doubling.
        c->clear();
        c->clearEditText();
    }
    // An attachment disables the humidity ratio field; it is enabled again for the next opening.
    Edit2->setEnabled(true);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    PokazObrazWykresu();
}

// ---- second-property modes -------------------------------------------------------

void TForm29::UstawTryb(bool x, bool rh, bool h, bool t, bool wbt, bool ud1, bool ud2, bool ud3, bool zmienH)
{
    Edit2->setEnabled(x);
    Edit6->setEnabled(rh);
    // With zmienH false the enthalpy field keeps its enabled state; only the humidity-ratio mode
    // asks for this.
    if (zmienH) Edit4->setEnabled(h);
    Edit3->setEnabled(t);
    Edit10->setEnabled(wbt);
    UpDown1->setEnabled(ud1);
    UpDown2->setEnabled(ud2);
    UpDown3->setEnabled(ud3);
}

// The flags follow the order Edit2, Edit6, Edit4, Edit3, Edit10, then the three arrow boxes, then
// zmienH. Three modes pair the dry bulb with one second property. The wet-bulb mode opens only
// Edit10, because Edit10Change fills the dry bulb from it.
void TForm29::RadioButton3Click() { UstawTryb(true, false, false, true, false, true, true, false, false); }
void TForm29::RadioButton4Click() { UstawTryb(false, true, false, true, false, false, true, true, true); }
void TForm29::RadioButton7Click() { UstawTryb(false, false, true, true, false, false, true, false, true); }
void TForm29::RadioButton10Click() { UstawTryb(false, false, false, false, true, false, false, false, true); }

void TForm29::UstawUpDown(QSpinBox* ud, const QLineEdit* pole)
{
    double v = 0;
    // NaN would pass through the clamp unchanged, and converting it to int is undefined, so values
    // that are not finite stop here.
    if (!CzytajLiczbe(pole, v) || !std::isfinite(v)) return;
    // Without the blocker the new arrow position would run the click handler, which rewrites the
    // field that the user is typing in.
    const QSignalBlocker blokada(ud);
    // The value becomes whole hundredths: 21.37 is stored as 2137. Clamping before the conversion
    // keeps a huge number within int and within the box's range.
    ud->setValue(int(numtext::RoundHalfEven(std::clamp(v * 100, -1e6, 1e6), 0)));
}

// One arrow step is 0.01 in the field's unit: from 2137 to 2138 the field goes to "21,38". Writing
// the text then starts the recompute as typing does.
void TForm29::UpDown1Click() { Edit2->setText(Liczba(UpDown1->value() / 100.0, 2)); }
void TForm29::UpDown2Click() { Edit3->setText(Liczba(UpDown2->value() / 100.0, 2)); }
void TForm29::UpDown3Click() { Edit6->setText(Liczba(UpDown3->value() / 100.0, 2)); }

// ---- live recompute -------------------------------------------------------------

// The mode's own input field is never written back: rounding it while the user
// types would eat a decimal comma ("18," → "18").
void TForm29::PokazStan(bool pokazRH, bool pokazX, bool pokazH)
{
    const TStanPowietrza s = StanBiezacy;  // the writes below recompute into StanBiezacy again
    // The shown relative humidity is capped: 1.04 appears as 100, while 0.4567 appears as "45,67".
    // StanBiezacy itself keeps the uncapped value.
    if (pokazRH) Edit6->setText(Liczba(s.RH > 1 ? 100 : s.RH * 100, 2));
    if (pokazX) Edit2->setText(Liczba(XPola(s.X), 2));
    if (pokazH) Edit4->setText(Liczba(HPola(s.H), 2));
    Edit5->setText(Liczba(RoPola(s.Ro), 2));
    Edit7->setText(Liczba(PPola(s.Pp), 4));
    Edit8->setText(Liczba(PPola(s.Pg), 4));
    Edit9->setText(Liczba(TemperaturaPola(s.TR), 2));
    if (!RadioButton10->isChecked()) Edit10->setText(Liczba(TemperaturaPola(s.TM), 2));
}

// The centre of the live recompute, also called by the handlers of the other inputs. An attachment
// takes precedence over the mode, and the process over the direction line. Otherwise the mode
// chooses the second property, the full state is computed from it and the dry bulb, and the
// remaining fields are rewritten.
void TForm29::Edit3Change()
{
    if (CheckBox1->isChecked()) {
        ComboBox1Change();
        return;
    }
    if (CheckBox2->isChecked()) {
        ComboBox2Change();
        return;
    }
    UstawUpDown(UpDown2, Edit3);
    double T = 0;
    if (!CzytajLiczbe(Edit3, T)) return;
    const double t = TemperaturaSI(T);
    const double p = CisnienieBarometryczne;
    // The work is done on a copy, so an unreadable field or a result that is not finite leaves
    // StanBiezacy as it was.
    TStanPowietrza s = StanBiezacy;
    TDrugaWlasnosc tryb = TDrugaWlasnosc::X;
    double wartosc = 0;
    if (RadioButton3->isChecked()) {
        double pole = 0;
        if (!CzytajLiczbe(Edit2, pole)) return;
        wartosc = XSI(pole);
    } else if (RadioButton4->isChecked()) {
        tryb = TDrugaWlasnosc::RH;
        // The humidity comes from the state and not from Edit6: Edit6Change has stored it there as
        // a fraction, and a change of temperature alone then keeps it constant.
        wartosc = s.RH;
    } else if (RadioButton7->isChecked()) {
        tryb = TDrugaWlasnosc::H;
        double pole = 0;
        if (!CzytajLiczbe(Edit4, pole)) return;
        wartosc = HSI(pole);
    } else if (RadioButton10->isChecked()) {
        // No second value is read: Edit10Change has already copied the wet bulb into Edit3, so t
        // itself carries it.
        tryb = TDrugaWlasnosc::WBT;
    } else {
        return;
    }
    PoliczStanWpisany(tryb, t, wartosc, p, s);
    // A state that is not a number (a zero denominator) ends the step silently.
    for (double v : {s.X, s.H, s.Ro, s.RH, s.Pp, s.Pg, s.TR, s.TM})
        if (!std::isfinite(v)) return;
    s.T = T;  // as typed (°F in IP)
    // Stored before any field is written, because those writes re-enter this method, which starts
    // again from StanBiezacy.
    StanBiezacy = s;
    // The arguments leave out the mode's own input: the f mode rewrites X and h, the h mode
    // rewrites f and X, and the X mode rewrites f and h. The wet-bulb mode also leaves Edit6
    // alone, since Edit10Change has just set it to 100.
    PokazStan(tryb == TDrugaWlasnosc::X || tryb == TDrugaWlasnosc::H, tryb != TDrugaWlasnosc::X,
              tryb != TDrugaWlasnosc::H);
}

void TForm29::Edit2Change()
{
    UstawUpDown(UpDown1, Edit2);
    double pole = 0, T = 0;
    // A humidity ratio typed before the temperature only moves the arrows; once the temperature
    // arrives, Edit3Change reads Edit2 itself.
    if (!CzytajLiczbe(Edit2, pole) || !CzytajLiczbe(Edit3, T)) return;
    double x = XSI(pole);
    // Zero, a negative value or NaN is replaced by 0.0001 kg/kg, that is 0.1 g/kg. Writing the
    // test as a negation is what catches NaN.
    if (!(x > 0)) x = 0.0001;
    StanBiezacy.X = x;
    StanBiezacy.T = T;
    Edit3Change();
}

void TForm29::Edit4Change()
{
    // In the h mode this reads the typed enthalpy. In the other modes Edit4 is a result, and the
    // extra pass ends once the texts stop changing.
    Edit3Change();
}

void TForm29::Edit6Change()
{
    // PokazStan also writes this field. Outside the f mode that rounded text must not flow back
    // into the state's humidity.
    if (!RadioButton4->isChecked()) return;
    UstawUpDown(UpDown3, Edit6);
    double rh = 0;
    if (!CzytajLiczbe(Edit6, rh)) return;
    // The field holds percent and the state a fraction: 55 becomes 0.55. Zero or less becomes
    // 0.00001, that is 0.001 percent.
    rh /= 100;
    if (!(rh > 0)) rh = 0.00001;
    StanBiezacy.RH = rh;
    Edit3Change();
}

void TForm29::Edit10Change()
{
    // Outside the wet-bulb mode Edit10 is a result, and copying it would overwrite the dry bulb
    // the user typed.
    if (!RadioButton10->isChecked()) return;
    // The wet-bulb mode describes saturated air: the dry bulb takes the wet bulb's value and the
    // relative humidity reads 100. The call at the end recomputes even when Edit3 already held the
    // same text and sent no signal.
    Edit3->setText(Edit10->text());
    Edit6->setText(QStringLiteral("100"));
    Edit3Change();
}

// ---- attachments -----------------------------------------------------------------

void TForm29::PokazStanPomocniczy()
{
    // Copied first, because writing Edit4 leads through Edit3Change back to the attachment
    // handler, which computes the helper state again.
    const TStanPowietrza s = StanPomocniczy;
    Edit4->setText(Liczba(HPola(s.H), 2));
    Edit5->setText(Liczba(RoPola(s.Ro), 2));
    Edit7->setText(Liczba(PPola(s.Pp), 4));
    Edit8->setText(Liczba(PPola(s.Pg), 4));
    Edit9->setText(Liczba(TemperaturaPola(s.TR), 2));
    // In the wet-bulb mode Edit10 is the typed input: writing it would copy the
    // wet bulb into the dry bulb.
    if (!RadioButton10->isChecked()) Edit10->setText(Liczba(TemperaturaPola(s.TM), 2));
}

void TForm29::ComboBox1Change()
{
    const int k = PrzemianaONazwie(ComboBox1->currentText());
    // The lookups return 0 for an unknown name. A half-typed process name, or a process whose end
    // points are not both found, changes nothing.
    if (k == 0) return;
    const int a = PunktONazwie(Wykres.Przemiany[k].Punkt1.str());
    const int b = PunktONazwie(Wykres.Przemiany[k].Punkt2.str());
    if (a == 0 || b == 0) return;
    PunktA = Wykres.Punkty[a];
    PunktB = Wykres.Punkty[b];
    double T = 0;
    if (!CzytajLiczbe(Edit3, T)) return;
    const double t = TemperaturaSI(T);
    const double p = CisnienieBarometryczne;
    double x = 0;
    // Takes the humidity ratio at the typed temperature on the process between its two points, and
    // reports whether that temperature lies on it.
    const bool naOdcinku = XNaPrzemianie(PunktA, PunktB, t, x);
    const double rh = wilgotnosc(x, cisnienie_nasycenia(t), p);
    StanBiezacy.RH = rh;
    // Off the process only the state's humidity has been updated; X, T and the property fields
    // keep their last values.
    if (!naOdcinku) return;
    StanBiezacy.X = x;
    StanBiezacy.T = T;
    // Other shown properties follow every temperature change of an attached point.
    PoliczStanPomocniczy(t, x, p);
    // This write comes back through Edit2Change and Edit3Change to this method. The second pass
    // restores the unrounded x in the state and writes the same text, so no further signal
    // follows.
    Edit2->setText(Liczba(XPola(x), 2));
    Edit6->setText(Liczba(rh * 100, 2));
    PokazStanPomocniczy();
}

void TForm29::ComboBox2Change()
{
    const int k = WspolczynnikONazwie(ComboBox2->currentText());
    if (k == 0) return;
    const TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[k];
    const int a = PunktONazwie(w.PunktPrzeciecia.str());
    if (a == 0) return;
    PunktA = Wykres.Punkty[a];
    double T = 0;
    if (!CzytajLiczbe(Edit3, T)) return;
    const double t = TemperaturaSI(T);
    const double p = CisnienieBarometryczne;
    StanBiezacy.Ps = cisnienie_nasycenia(t);
    // Follows the line from its crossing point with the stored slope to the typed temperature.
    // Unlike a process, it has no end point that limits the temperature.
    const double x = XNaWspolczynniku(PunktA.X, PunktA.T, w.Wartosc, t);
    if (!std::isfinite(x)) return;
    double rh = wilgotnosc(x, StanBiezacy.Ps, p);
    // Past saturation the humidity is held at 1 while x keeps the line's value.
    if (rh > 1) rh = 1;
    StanBiezacy.X = x;
    StanBiezacy.RH = rh;
    StanBiezacy.T = T;
    PoliczStanPomocniczy(t, x, p);
    Edit2->setText(Liczba(XPola(x), 2));
    Edit6->setText(Liczba(rh * 100, 2));
    PokazStanPomocniczy();
}

// ---- check boxes and captions ---------------------------------------------------

void TForm29::CheckBox1Click()
{
    if (CheckBox1->isChecked() && IlePrzemian == 0) {
        Komunikat(TytulInfo, Linia(1001));
        // Clearing the tick runs this handler again at once; the inner call takes the unticked
        // branch and resets the combo box and Edit2.
        CheckBox1->setChecked(false);
        return;
    }
    if (!CheckBox1->isChecked()) {
        ComboBox1->setEnabled(false);
        ComboBox1->clearEditText();
        Edit2->setEnabled(true);
        return;
    }
    // Must come before the lines below: unticking the other box runs its handler, which enables
    // Edit2, and Edit2 has to end up disabled.
    CheckBox2->setChecked(false);
    ComboBox1->setEnabled(true);
    ComboBox2->setEnabled(false);
    Edit2->setEnabled(false);
    ComboBox1Change();
}

void TForm29::CheckBox2Click()
{
    if (CheckBox2->isChecked() && IleWspolczynnikow == 0) {
        Komunikat(TytulInfo, Linia(1052));
        CheckBox2->setChecked(false);
        return;
    }
    if (!CheckBox2->isChecked()) {
        ComboBox2->setEnabled(false);
        ComboBox2->clearEditText();
        Edit2->setEnabled(true);
    } else {
        // The same order as in CheckBox1Click: the other box's handler enables Edit2, so Edit2 is
        // disabled after it.
        CheckBox1->setChecked(false);
        ComboBox2->setEnabled(true);
        ComboBox1->setEnabled(false);
        Edit2->setEnabled(false);
    }
    ComboBox2Change();
}

void TForm29::CheckBox3Click()
{
    GroupBox3->setVisible(CheckBox3->isChecked());
}

void TForm29::Edit1Change()
{
    const QString nazwa = Edit1->text(), inny = Edit12->text();
    // With point A here and B as the other, the captions read "PROCESS A--->B" and "PROCESS
    // B--->A". Button1Click stores the ends in the direction the chosen caption shows.
    RadioButton8->setText(QStringLiteral("PROCESS ") + nazwa + QStringLiteral("--->") + inny);
    RadioButton9->setText(QStringLiteral("PROCESS ") + inny + QStringLiteral("--->") + nazwa);
}

void TForm29::Edit12Change()
{
    Edit1Change();
}

void TForm29::EtykietaOpisuClick()
{
    PokazInfoAutoDopasowaniaOpisu();
}

void TForm29::Button2Click()
{
    // Mode 4 tells the picker that this dialog is asking, where the mixing dialog uses 2. The
    // globals must be set before the picker opens.
    WybieranyPunkt1 = true;
    TrybWyboruPunktu = 4;
    if (Form31) Form31->Pokaz();
}

void TForm29::BitBtn2Click()
{
    reject();
}

void TForm29::reject()
{
    // ANULUJ, Esc and closing the window all arrive here, so an abandoned addition does not leave
    // the new-point flag set.
    NowyPunkt = false;
    QDialog::reject();
}

// The description under the mouse becomes the window's hint; the rest of the
// group clears it.
bool TForm29::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        if (o == Edit11) setToolTip(Edit11->text());
        else if (o == GroupBox1) setToolTip(QString());
    }
    return QDialog::eventFilter(o, e);
}

// ---- OK -------------------------------------------------------------------------------

void TForm29::Button1Click()
{
    const QString bledneDane = core::TekstJezyka(2494, QStringLiteral("NIEPRAWIDŁOWE DANE WEJŚCIOWE"));
    // The negated test refuses a NaN as well as a negative value.
    if (!(StanBiezacy.X >= 0 && StanBiezacy.RH >= 0)) {
        Komunikat(TytulInfo, bledneDane);
        return;
    }
    // A ticked attachment without a name is dropped and the point is stored as a free one.
    if (CheckBox1->isChecked() && ComboBox1->currentText().isEmpty()) CheckBox1->setChecked(false);
    if (CheckBox2->isChecked() && ComboBox2->currentText().isEmpty()) CheckBox2->setChecked(false);
    if (Edit2->text().isEmpty() || Edit3->text().isEmpty() || Edit4->text().isEmpty()) return;

    double xPole = 0, tPole = 0;
    if (!CzytajLiczbe(Edit2, xPole) || !CzytajLiczbe(Edit3, tPole)) {
        Komunikat(TytulInfo, bledneDane);
        return;
    }
    // The limits come before the axes widen, so a point out of range leaves the
    // view; a point refused later (its name, a missing second point) has widened them.
    const bool ip = IP();
    // The limit is 200 g/kg, in IP its equivalent of about 1400 gr/lb. It is compared in the
    // field's unit, before any conversion of the typed value.
    if (!(xPole <= (ip ? X2W(200) : 200))) {
        Komunikat(QStringLiteral("VY GRAF"), Linia(998), true);
        return;
    }
    // The range is -60 to 200 °C, which in IP is -76 to 392 °F. Both ends are allowed, and the
    // negation also refuses NaN.
    if (!(tPole >= (ip ? T2F(-60) : -60) && tPole <= (ip ? T2F(200) : 200))) {
        Komunikat(QStringLiteral("VY GRAF"), Linia(999), true);
        return;
    }
    // A typed relative humidity above saturation would store a fog state under
    // the name of humid air; the field is named, and nothing is stored.
    if (RadioButton4->isChecked()) {
        double rh = 0;
        if (!CzytajLiczbe(Edit6, rh) || !(rh >= 0 && rh <= 100)) {
            Komunikat(TytulInfo, assistant::WybierzTekstJezyka(
                                     QStringLiteral("WILGOTNOŚĆ WZGLĘDNA φ [%]: podaj liczbę od 0 do 100."),
                                     QStringLiteral("RELATIVE HUMIDITY φ [%]: enter a number from 0 to 100.")));
            return;
        }
    }
    // Full tables refuse before anything is written, the axes included.
    if (NowyPunkt && IlePunktow >= MaksPunktow) {
        Komunikat(TytulInfo, assistant::WybierzTekstJezyka(QStringLiteral("Osiagnieto maksymalna liczbe punktow (50)."),
                                                           QStringLiteral("Maximum number of points (50) reached.")));
        return;
    }
    // Checked before the point is stored, because the point and its process are written together;
    // a later refusal would leave the point without the process asked for.
    if (CheckBox3->isChecked() && IlePrzemian >= MaksPrzemian) {
        Komunikat(TytulInfo, assistant::WybierzTekstJezyka(QStringLiteral("Osiagnieto maksymalna liczbe przemian (20)."),
                                                           QStringLiteral("Maximum number of processes (20) reached.")));
        return;
    }
    const double t = TemperaturaSI(tPole);
    double x = XSI(xPole);  // the shown value: an attached point keeps its 2-decimal humidity ratio
    // The axes take g/kg, hence the factor: a typed "7,24" is 0.00724 here and goes on as 7.24.
    PoszerzOsieDoPunktu(t, x * 1000);

    // Names are cut to 10 characters before the duplicate test, so two long names that differ only
    // from the eleventh character on count as the same.
    const QString nazwa = Edit1->text().left(10);
    if (nazwa.isEmpty()) {
        Komunikat(TytulInfo, bledneDane);
        return;
    }
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        // An edited point is not compared with its own row, so saving it under an unchanged name
        // is accepted.
        if (Wykres.Punkty[i].Nazwa == nazwa && (NowyPunkt || i != EdytowanyPunkt)) {
            Komunikat(TytulInfo, Linia(1000));
            return;
        }
    }
    const bool utworz = CheckBox3->isChecked();
    if (utworz && Edit12->text().isEmpty()) {
        Komunikat(TytulInfo, core::TekstJezyka(2495, QStringLiteral("WYBIERZ DRUGI PUNKT PRZEMIANY")));
        return;
    }
    // The row is checked again just before the write, since the index was set when the dialog
    // opened and the write goes straight into the table.
    if (!NowyPunkt && (EdytowanyPunkt < 1 || EdytowanyPunkt > IlePunktow)) return;

    // The caption position survives the reset and stays in force when none of the four position
    // buttons is checked.
    const TShortString<2> polozenie = PunktRoboczy.PolozenieOpisu;
    PunktRoboczy = TPunktWykresu{};
    PunktRoboczy.PolozenieOpisu = polozenie;
    PunktRoboczy.Nazwa = nazwa;
    PunktRoboczy.Opis = Edit11->text();
    if (!(x >= 0)) x = 0.0001;
    PunktRoboczy.X = x;
    PunktRoboczy.T = t;
    // The other properties are derived again from X, T and the working pressure instead of being
    // read from the rounded fields.
    PrzeliczWlasnosciPunktu(PunktRoboczy, CisnienieBarometryczne);
    PunktRoboczy.NaPrzemianie = CheckBox1->isChecked();
    PunktRoboczy.Przemiana = ComboBox1->currentText();
    PunktRoboczy.NaWspolczynniku = CheckBox2->isChecked();
    PunktRoboczy.Wspolczynnik = ComboBox2->currentText();
    if (RadioButton1->isChecked()) PunktRoboczy.PolozenieOpisu = "_D";
    else if (RadioButton2->isChecked()) PunktRoboczy.PolozenieOpisu = "_P";
    else if (RadioButton5->isChecked()) PunktRoboczy.PolozenieOpisu = "_G";
    else if (RadioButton6->isChecked()) PunktRoboczy.PolozenieOpisu = "_L";

    if (NowyPunkt) {
        NowyPunkt = false;
        // The tables count from 1, so the count is raised first and is then the new row's index:
        // with 3 points stored, the new one goes to row 4.
        ++IlePunktow;
        Wykres.Punkty[IlePunktow] = PunktRoboczy;
    } else {
        Wykres.Punkty[EdytowanyPunkt] = PunktRoboczy;
        // Processes and direction lines refer to points by name, so a changed name has to be
        // carried over to the records that use the old one.
        if (StaraNazwaPunktu != nazwa) ZmienNazwePunktu(StaraNazwaPunktu, nazwa);
    }

    if (utworz) {
        const QString inny = Edit12->text();
        double v = 0;
        // An airflow that cannot be read does not stop the saving; the process is stored with 0.
        if (!CzytajLiczbe(Edit13, v)) v = 0;
        ++IlePrzemian;
        TPrzemianaWykresu& pr = Wykres.Przemiany[IlePrzemian];
        // The row may still hold values of an earlier process, so it is reset before the fields
        // are set.
        pr = TPrzemianaWykresu{};
        if (RadioButton8->isChecked()) {
            pr.Nazwa = Edit1->text() + QStringLiteral("-") + inny;
            // The end takes the cut name, the one the point was stored under, because the process
            // finds its points by comparing names.
            pr.Punkt1 = nazwa;
            pr.Punkt2 = inny;
        } else {
            pr.Nazwa = inny + QStringLiteral("-") + Edit1->text();
            pr.Punkt1 = inny;
            pr.Punkt2 = nazwa;
        }
        pr.Rysuj = true;
        // The chart keeps airflow in m³/h, so a value typed in cfm is converted.
        pr.V = ip ? CFM2V(v) : v;
    }

    WykresZmieniony = true;
    PrzerysujWykres();
    accept();
}
