// Heating and cooling coil window: reads its fields, hands them to the coil
// engine for the kind the point picker mode holds, shows the texts it returns,
// and adds the end point and the process through the engine.
#include "dialogs/ui/coil_calculator_window.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "dialogs/mixing.h"
#include "dialogs/point_data.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/point_data_dialog.h"
#include "dialogs/ui/point_picker.h"
#include "shell/ui/standin_controls.h"
#include "core/interface_state.h"
#include "physics/converters.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// Runs a calculator dialog whose kind is not a member but the shared TrybWyboruPunktu, read anew
// at each calculation. A start point is copied into PunktA, either picked from the chart or newly
// defined. Oblicz gathers the fields, has ObliczKalkulator work out the result and keeps it in
// wynik_, from which Button4Click writes the process. PrzygotujRodzaj labels the window for the
// kind passed to it without setting the mode, so its caller has to keep the two equal.
TForm40* Form40 = nullptr;
// Replaceable way of showing a dialog. A replacement must also return only after the dialog is
// finished, because Button2Click compares the point count right after the call.
std::function<void(QDialog*)> TForm40::PokazModalnie = [](QDialog* d) { d->exec(); };

using namespace dialogs;

namespace {


// Help video line of each kind in the maker's link list.
int LiniaPomocy(int rodzaj)
{
    switch (rodzaj) {
    case KalkChlodzenieBF: return 15;
    case KalkGrzanie: return 12;
    case KalkChlodzenieSHR: return 17;
    case KalkChlodzenieAdiabatyczne: return 16;
    case KalkNawilzanieWoda: return 13;
    case KalkNawilzaniePara: return 9;
    case KalkOsuszanieSorpcyjne: return 10;
    case KalkOsuszanieKondensacyjne: return 11;
    // Zero stands for no help line; SpeedButton1Click then does nothing.
    default: return 0;
    }
}

}  // namespace

TForm40::TForm40(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form40");
    setWindowTitle(QStringLiteral("HEATING"));
    setModal(true);
    // The helpers create each control as a child of the dialog, and adding it to a group box
    // layout later moves it under that box. Lookups by object name still succeed, since findChild
    // searches recursively.
    const auto pole = [this](const char* nazwa, const QString& podpowiedz = {}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setToolTip(podpowiedz);
        return e;
    };
    const auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    const auto przycisk = [this](const char* nazwa, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field
        // would press one of them.
        b->setAutoDefault(false);
        return b;
    };
    const auto radio = [this](const char* nazwa, const QString& tekst) {
        auto* r = new QRadioButton(tekst, this);
        r->setObjectName(QString::fromLatin1(nazwa));
        return r;
    };
    const auto grupa = [this](const char* nazwa, const QString& tytul) {
        auto* g = new QGroupBox(tytul, this);
        g->setObjectName(QString::fromLatin1(nazwa));
        return g;
    };
    const QString stC = QString::fromUtf8("°C");

    Edit1 = pole("Edit1", QString::fromUtf8("NAZWA PUNKTU"));
    Edit2 = pole("Edit2", QString::fromUtf8("TEMPERATURA PUNKTU (DBT)"));
    Edit3 = pole("Edit3", QString::fromUtf8("WILGOTNOŚĆ WZGLĘDNA PUNKTU"));
    Edit4 = pole("Edit4");
    Edit4->setText(QStringLiteral("1000"));
    Edit5 = pole("Edit5");
    Edit6 = pole("Edit6");
    Edit7 = pole("Edit7");
    Edit8 = pole("Edit8");
    Edit9 = pole("Edit9");
    Edit9->setText(QStringLiteral("2"));
    Edit10 = pole("Edit10");
    Edit11 = pole("Edit11");
    Edit12 = pole("Edit12");
    Edit12->setText(QStringLiteral("75"));
    Edit13 = pole("Edit13");
    Edit14 = pole("Edit14");
    // These two only show results, which Oblicz writes.
    Edit10->setReadOnly(true);
    Edit11->setReadOnly(true);
    Label5 = etykieta("Label5", stC);
    Label7 = etykieta("Label7", QString::fromUtf8("m³/h"));
    Label8 = etykieta("Label8", QStringLiteral("t2"));
    Label9 = etykieta("Label9", stC);
    Label10 = etykieta("Label10", QStringLiteral("Qh-->"));
    Label11 = etykieta("Label11", QStringLiteral("kW"));
    Label12 = etykieta("Label12", QStringLiteral("Qh"));
    Label13 = etykieta("Label13", QStringLiteral("kW"));
    Label14 = etykieta("Label14", QStringLiteral("t2-->"));
    Label15 = etykieta("Label15", stC);
    Label18 = etykieta("Label18", stC);
    Label22 = etykieta("Label22", stC);
    Label23 = etykieta("Label23", QStringLiteral("%"));
    Label26 = etykieta("Label26", stC);
    RadioButton1 = radio("RadioButton1", QStringLiteral("t given, Qh calculated"));
    RadioButton2 = radio("RadioButton2", QStringLiteral("Qh given, t calculated"));
    RadioButton3 = radio("RadioButton3", QStringLiteral("SHR"));
    RadioButton4 = radio("RadioButton4", QStringLiteral("tscc"));
    Button1 = przycisk("Button1", QStringLiteral("LOAD POINT"));
    Button2 = przycisk("Button2", QStringLiteral("DEFINE NEW"));
    Button3 = przycisk("Button3", QStringLiteral("CALCULATE"));
    Button4 = przycisk("Button4", QStringLiteral("DRAW PROCESS"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("Help"));

    auto* uklad = new QVBoxLayout(this);

    GroupBox2 = grupa("GroupBox2", QStringLiteral("POINT 1 INPUTS"));
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(etykieta("Label1", QStringLiteral("POINT NAME")), 0, 0);
    g2->addWidget(Edit1, 0, 1);
    g2->addWidget(Button1, 0, 2, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("DBT1"), GroupBox2), 1, 0);
    g2->addWidget(Edit2, 1, 1);
    g2->addWidget(Label5, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("RH1"), GroupBox2), 2, 0);
    g2->addWidget(Edit3, 2, 1);
    g2->addWidget(new QLabel(QStringLiteral("%"), GroupBox2), 2, 2);
    g2->addWidget(Button2, 2, 3);
    uklad->addWidget(GroupBox2);

    GroupBox4 = grupa("GroupBox4", QStringLiteral("POINT 2 INPUTS"));
    auto* g4 = new QGridLayout(GroupBox4);
    g4->addWidget(etykieta("Label16", QStringLiteral("POINT NAME")), 0, 0);
    g4->addWidget(Edit9, 0, 1);
    g4->addWidget(etykieta("Label21", QStringLiteral("V")), 1, 0);
    g4->addWidget(Edit4, 1, 1);
    g4->addWidget(Label7, 1, 2);
    g4->addWidget(RadioButton1, 2, 0, 1, 5);
    g4->addWidget(Label8, 3, 0);
    g4->addWidget(Edit5, 3, 1);
    g4->addWidget(Label9, 3, 2);
    g4->addWidget(Label10, 4, 0);
    g4->addWidget(Edit6, 4, 1);
    g4->addWidget(Label11, 4, 2);
    g4->addWidget(RadioButton2, 5, 0, 1, 5);
    g4->addWidget(Label12, 6, 0);
    g4->addWidget(Edit7, 6, 1);
    g4->addWidget(Label13, 6, 2);
    g4->addWidget(Label14, 7, 0);
    g4->addWidget(Edit8, 7, 1);
    g4->addWidget(Label15, 7, 2);
    uklad->addWidget(GroupBox4);

    GroupBox5 = grupa("GroupBox5", QString());
    auto* g5 = new QGridLayout(GroupBox5);
    g5->addWidget(RadioButton3, 0, 0);
    g5->addWidget(Edit12, 0, 1);
    g5->addWidget(Label23, 0, 2);
    g5->addWidget(RadioButton4, 1, 0);
    g5->addWidget(Edit13, 1, 1);
    g5->addWidget(Label22, 1, 2);
    uklad->addWidget(GroupBox5);

    GroupBox6 = grupa("GroupBox6", QStringLiteral("Temperature of cooling coil"));
    auto* g6 = new QGridLayout(GroupBox6);
    g6->addWidget(new QLabel(QStringLiteral("tscc"), GroupBox6), 0, 0);
    g6->addWidget(Edit14, 0, 1);
    g6->addWidget(Label26, 0, 2);
    uklad->addWidget(GroupBox6);

    GroupBox3 = grupa("GroupBox3", QStringLiteral("RESULTS"));
    auto* g3 = new QGridLayout(GroupBox3);
    g3->addWidget(new QLabel(QStringLiteral("DBT2"), GroupBox3), 0, 0);
    g3->addWidget(Edit11, 0, 1);
    g3->addWidget(Label18, 0, 2);
    g3->addWidget(new QLabel(QStringLiteral("RH2"), GroupBox3), 1, 0);
    g3->addWidget(Edit10, 1, 1);
    g3->addWidget(new QLabel(QStringLiteral("%"), GroupBox3), 1, 2);
    uklad->addWidget(GroupBox3);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);
    przyciski->addWidget(SpeedButton1);
    uklad->addLayout(przyciski);
    // The capacity caption and the cancel button the relabelling names are not
    // part of this layout.
    shell::DodajKontrolkiZastepcze(this, "Label24 BitBtn1");

    // The two direction radios and the two line radios are separate groups.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    RadioButton3->setAutoExclusive(false);
    RadioButton4->setAutoExclusive(false);
    // setChecked does not emit clicked, so the handlers do not run for these starting choices. The
    // matching disabled fields are therefore set by hand, as RadioButton1Click and
    // RadioButton3Click would leave them.
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    Edit7->setEnabled(false);
    Edit13->setEnabled(false);
    // Both boxes stay hidden until PrzygotujRodzaj shows the one its kind needs.
    GroupBox5->hide();
    GroupBox6->hide();

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

TForm40::~TForm40()
{
    // Covers a dialog destroyed while still open, where done has not run to undo the
    // UkryjObrazWykresu call.
    if (otwarty_) PokazObrazWykresu();
    if (Form40 == this) Form40 = nullptr;
}

void TForm40::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event can come more than once during one opening, for example after the window was
    // minimised. The flag lets FormActivate run once, so that hiding and showing the chart image
    // stay paired.
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm40::done(int r)
{
    // Accepting, rejecting and closing the window all end in done, so this one place serves every
    // regular way out.
    if (otwarty_) FormClose();
    QDialog::done(r);
}

void TForm40::FormActivate()
{
    UkryjObrazWykresu();
}

void TForm40::FormClose()
{
    // Lowering the flag lets the next show run FormActivate again and keeps the destructor from
    // restoring the image a second time.
    otwarty_ = false;
    PokazObrazWykresu();
}

void TForm40::Button1Click()
{
    // The mode doubles as the kind of this calculator, so it is saved before the picker is shown
    // and put back before anything calculates.
    const int rodzaj = TrybWyboruPunktu;
    WybieranyPunkt1 = true;
    if (Form31) Form31->Pokaz();
    TrybWyboruPunktu = rodzaj;
    // Loads whatever name Edit1 holds at this moment, also when there is no Form31.
    WczytajPunktStartu();
}

void TForm40::WczytajPunktStartu()
{
    const int n = OstatniPunktONazwie(Edit1->text());
    // The index counts only if it is positive and the point there has exactly the typed name.
    // Otherwise PunktA and maStart_ stay as they were, and the fields below show the earlier start
    // again.
    if (n > 0 && Wykres.Punkty[n].Nazwa == QStringView(Edit1->text())) {
        PunktA = Wykres.Punkty[n];
        maStart_ = true;
    }
    const bool ip = core::CzyIP();
    // The point keeps °C and a humidity fraction: 20 °C is shown as 68 in IP units and 0.5 as 50.
    // Oblicz takes the start from PunktA, not from these two texts.
    Edit2->setText(Liczba(ip ? T2F(PunktA.T) : PunktA.T, 2));
    Edit3->setText(Liczba(PunktA.RH * 100, 2));
}

void TForm40::Button2Click()
{
    // The point data dialog's own picker changes the mode; the calculator keeps its kind.
    const int rodzaj = TrybWyboruPunktu;
    NowyPunkt = true;
    if (Form29) {
        for (const char* nazwa : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                                  "Edit10", "Edit11"})
            if (auto* e = Form29->findChild<QLineEdit*>(QString::fromLatin1(nazwa))) e->clear();
        const TUstawieniaWykresu& u = UstawieniaWykresu;
        // The chart settings and the dialog number their radios differently: setting 3 selects
        // RadioButton5 and setting 4 selects RadioButton6. The first setting that is on wins, and
        // with none on RadioButton1 is used.
        const char* radio = u.RadioButton2 ? "RadioButton2" : u.RadioButton3 ? "RadioButton5"
                          : u.RadioButton4 ? "RadioButton6" : "RadioButton1";
        // The flag is up only while code switches the radio, because setChecked emits toggled just
        // as a user's choice does.
        WypelnianieDanychPunktu = true;
        if (auto* r = Form29->findChild<QRadioButton*>(QString::fromLatin1(radio))) r->setChecked(true);
        WypelnianieDanychPunktu = false;
        // A count that grew during the dialog is the sign that a point was added. From 4 to 5,
        // point 5 becomes the start; an unchanged count leaves the start alone.
        const int przed = IlePunktow;
        PokazModalnie(Form29);
        // The point just defined becomes the start, as LOAD POINT would make it.
        if (IlePunktow > przed && IlePunktow <= MaksPunktow) {
            // The name has to be in the field first, since WczytajPunktStartu finds the point by
            // it.
            Edit1->setText(Wykres.Punkty[IlePunktow].Nazwa.str());
            WczytajPunktStartu();
        }
    }
    TrybWyboruPunktu = rodzaj;
}

// Gathers the fields, calculates and shows the result. True means that wynik_ holds a result for
// the present fields; on false it may still hold an earlier one.
bool TForm40::Oblicz()
{
    TPolaKalkulatora pola;
    pola.v = Edit4->text();
    pola.dane1 = Edit5->text();
    pola.dane2 = Edit7->text();
    pola.shr = Edit12->text();
    pola.tcLinii = Edit13->text();
    pola.tcBF = Edit14->text();
    // Both directions' inputs are handed over, and this flag says which one is given: Edit5 when
    // false, Edit7 when true.
    pola.drugi = RadioButton2->isChecked();
    pola.liniaSHR = !RadioButton4->isChecked();
    // The conversion runs even before a start was loaded; the null pointer passed below is what
    // tells the engine that there is none.
    const TStanStartu s = StanStartuZPunktu(PunktA);
    const TWynikKalkulatora w =
        ObliczKalkulator(TrybWyboruPunktu, pola, core::CzyIP(), maStart_ ? &s : nullptr, CisnienieEtykietyGlownej());
    // A failure leaves wynik_ and the result fields untouched. The message is shown only if there
    // is one, so a calculation can also end silently.
    if (!w.obliczono) {
        if (!w.komunikat.isEmpty())
            Komunikat(w.linia ? QStringLiteral("VY GRAF INFO") : QStringLiteral("VY GRAF"), w.komunikat);
        return false;
    }
    // Kept for Button4Click, which writes the process from it. The main result goes to the output
    // field of the chosen direction, Edit6 for the first and Edit8 for the second.
    wynik_ = w;
    (pola.drugi ? Edit8 : Edit6)->setText(w.wynik);
    Edit11->setText(w.edit11);
    Edit10->setText(w.edit10);
    return true;
}

void TForm40::Button3Click()
{
    Oblicz();
}

void TForm40::Button4Click()
{
    // Calculates again so that the process matches the fields as they are now, not as they were at
    // the last CALCULATE. Oblicz has already shown any message, so a failure just returns.
    if (!Oblicz()) return;
    // An empty text means success. With an error the window stays open and its fields can be
    // corrected.
    const QString blad =
        ZapiszPrzemianeKalkulatora(TrybWyboruPunktu, Edit1->text(), Edit9->text(), wynik_, CisnienieEtykietyGlownej());
    if (!blad.isEmpty()) return void(Komunikat(QStringLiteral("VY GRAF INFO"), blad));
    // Redraws before closing, because accept leads through done to FormClose, which brings the
    // chart image back.
    PrzerysujWykres();
    accept();
}

void TForm40::RadioButton1Click()
{
    // With auto-exclusion off, a click on a checked radio would uncheck it and leave its partner
    // alone. Each handler therefore sets both states itself.
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    Edit5->setEnabled(true);
    Edit7->setEnabled(false);
    // Edit5 is left out because it is the input of this direction; the other input and the results
    // no longer apply.
    for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit10, Edit11}) e->clear();
}

void TForm40::RadioButton2Click()
{
    RadioButton2->setChecked(true);
    RadioButton1->setChecked(false);
    Edit7->setEnabled(true);
    Edit5->setEnabled(false);
    // The mirror case: Edit7 keeps its value as the given quantity, while Edit5 is emptied
    // together with the results.
    for (QLineEdit* e : {Edit5, Edit6, Edit8, Edit10, Edit11}) e->clear();
}

void TForm40::RadioButton3Click()
{
    RadioButton3->setChecked(true);
    RadioButton4->setChecked(false);
    // The coil temperature is emptied as well as disabled, since Oblicz reads both line fields
    // whichever radio is checked.
    Edit13->clear();
    Edit13->setEnabled(false);
    Edit12->setEnabled(true);
}

void TForm40::RadioButton4Click()
{
    RadioButton4->setChecked(true);
    RadioButton3->setChecked(false);
    // This also drops the initial 75, and RadioButton3Click does not put it back.
    Edit12->clear();
    Edit12->setEnabled(false);
    Edit13->setEnabled(true);
}

void TForm40::PrzygotujRodzaj(int rodzaj, bool ip)
{
    // Language lines of each kind: caption, the four value-field hints, the SHR
    // and coil hints (0: none), the coil hint of the bypass factor, the radios.
    struct TRodzaj {
        int rodzaj;
        bool grupa5, grupa6;
        // podpowiedz is the first of four consecutive language lines, so a new kind needs a run of
        // four; the other numbers each stand for a single line.
        int tytul, podpowiedz, shr, cewka, cewkaBF, radio1, radio2;
    };
    static constexpr TRodzaj rodzaje[] = {
        {KalkChlodzenieBF, false, true, 1286, 2686, 0, 0, 2690, 1296, 1297},
        {KalkChlodzenieSHR, true, false, 1285, 2680, 2684, 2685, 0, 1298, 1299},
        {KalkGrzanie, false, false, 1284, 2676, 0, 0, 0, 1292, 1293},
        {KalkChlodzenieAdiabatyczne, false, false, 1287, 2691, 0, 0, 0, 1294, 1295},
        {KalkNawilzanieWoda, false, false, 1289, 2699, 0, 0, 0, 1300, 1301},
        {KalkNawilzaniePara, false, false, 1288, 2695, 0, 0, 0, 1300, 1301},
        {KalkOsuszanieSorpcyjne, false, false, 1291, 2709, 0, 0, 0, 1300, 1301},
        {KalkOsuszanieKondensacyjne, true, false, 1290, 2703, 2707, 2708, 0, 1300, 1301},
    };
    const TRodzaj* r = nullptr;
    for (const TRodzaj& k : rodzaje)
        if (k.rodzaj == rodzaj) r = &k;
    // An unknown kind leaves the window exactly as it was, including its field contents.
    if (!r) return;
    GroupBox5->setVisible(r->grupa5);
    GroupBox6->setVisible(r->grupa6);
    setWindowTitle(Linia(r->tytul));
    QLineEdit* const wartosci[4] = {Edit5, Edit6, Edit7, Edit8};
    for (int i = 0; i < 4; ++i) wartosci[i]->setToolTip(Linia(r->podpowiedz + i));
    Edit12->setToolTip(r->shr ? Linia(r->shr) : QString());
    Edit13->setToolTip(r->cewka ? Linia(r->cewka) : QString());
    Edit14->setToolTip(r->cewkaBF ? Linia(r->cewkaBF) : QString());
    RadioButton1->setText(Linia(r->radio1));
    RadioButton2->setText(Linia(r->radio2));

    // Unit labels: given quantity, its unit, computed quantity, its unit, for each direction.
    const QString st = ip ? QStringLiteral("oF") : QString::fromUtf8("°C");
    const QString moc = ip ? QStringLiteral("BTU/h") : QStringLiteral("kW");
    const QString woda = ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h");
    const QString qc = ip ? QStringLiteral("Qt") : QStringLiteral("Qc");
    QStringList etykiety;
    // Each list must have exactly eight texts in the order of Label8 to Label15, because the loop
    // below reads indexes 0 to 7. The second four swap the given and computed quantities: SI
    // heating reads t2 in °C giving Qh in kW, then Qh in kW giving t2 in °C. The default serves
    // the two humidifying and two drying kinds.
    switch (rodzaj) {
    case KalkChlodzenieBF: etykiety = {"BF", "%", "tc-->", st, "BF", "%", "Qc-->", moc}; break;
    case KalkChlodzenieSHR: etykiety = {"tc", st, qc + "-->", moc, qc, moc, "tc-->", st}; break;
    case KalkGrzanie: etykiety = {"t2", st, "Qh-->", moc, "Qh", moc, "t2-->", st}; break;
    case KalkChlodzenieAdiabatyczne: etykiety = {"t2", st, "h-->", "%", "h", "%", "t2-->", st}; break;
    default: etykiety = {"mw", woda, "RH2-->", "%", "RH2", "%", "mw-->", woda}; break;
    }
    QLabel* const jednostki[8] = {Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15};
    for (int i = 0; i < 8; ++i) jednostki[i]->setText(etykiety[i]);
    Label7->setText(ip ? QStringLiteral("cfm") : QString::fromUtf8("m³/h"));
    for (QLabel* l : {Label5, Label22, Label26, Label18}) l->setText(st);

    // Numbers entered for another kind or unit system would be misread under the new labels. The
    // airflow, the end point name and the SHR and coil fields keep their contents.
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit10, Edit11}) e->clear();
}

void TForm40::SpeedButton1Click()
{
    // The mode is read at the click, so the help follows the current kind.
    if (const int linia = LiniaPomocy(TrybWyboruPunktu)) OtworzPomocWideo(linia);
}
