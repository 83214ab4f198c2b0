// The fitting dialog's controls with their design texts, laid out in rows of
// caption, field and unit beside the picture, the three octave rows below and
// the buttons at the bottom. Edit fields recompute when their text changes,
// also from code; combo actions run on the user's choice only (typing into an
// editable combo is a choice too). Handlers read the fields, call the duct
// engine and write its results back.
#include "calculators/ui/fitting_dialog_window.h"

#include "calculators/duct/air_data.h"
#include "calculators/duct/fitting_acoustics.h"
#include "calculators/duct/fitting_mass.h"
#include "calculators/duct/fitting_record.h"
#include "calculators/duct/pressure_loss_file.h"
#include "calculators/ui/air_data_window.h"
#include "calculators/ui/fitting_catalogue_window.h"
#include "calculators/ui/pressure_loss_window.h"
#include "core/language_table.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace calculators {

// The constructor does not set this pointer, but the destructor clears it if it still points at
// the dying dialog. The free functions at the end of the file test it before use, so they may be
// called while no dialog exists.
TForm17* Form17 = nullptr;

// The dialog's messages go through this replaceable function, so a caller can collect them without
// a box on the screen. The default blocks until the box is closed; Okno::Blad gives the critical
// icon, any other kind the information icon.
std::function<void(TForm17::Okno, const QString&, const QString&)> TForm17::Komunikat =
    [](TForm17::Okno rodzaj, const QString& tytul, const QString& tekst) {
        QMessageBox box(rodzaj == Okno::Blad ? QMessageBox::Critical : QMessageBox::Information, tytul, tekst,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    };

namespace {

// Sizes in ascending order, kept as text because they become combo items. The constructor puts
// "80" or "50" in front, so the smallest entry is left out here.
const char* const kRozmiary[] = {"100",  "125",  "150",  "160",  "180",  "200",  "225",  "250",  "280",  "300",  "315",
                                 "355",  "400",  "450",  "500",  "560",  "630",  "710",  "800",  "900",  "1000", "1120",
                                 "1250", "1400", "1500", "1600", "1800", "2000", "2500", "2800", "3000", "3150", "3550",
                                 "4000", "4500", "5000", "5600", "6000", "6300", "7100", "8000"};
const char* const kPasma[] = {"63Hz", "125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz"};

QString U(const char* t) { return QString::fromUtf8(t); }

QStringList Lista(std::initializer_list<const char*> teksty)
{
    QStringList l;
    for (const char* t : teksty) l << U(t);
    return l;
}

}  // namespace

// Every control is created under its number and entered in the Label, Edit, ComboBox or
// RadioButton array, and the other methods reach it there by that number. The signals are
// connected last, so no state set while building, such as a checked button, runs a handler on a
// half-built dialog.
TForm17::TForm17(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form17"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAutoFillBackground(true);
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::white);
    setPalette(tlo);

    const auto etykieta = [this](int n, const char* tekst) {
        auto* l = new QLabel(U(tekst), this);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        Label[n] = l;
        return l;
    };
    // Registers the field in Edit[n] as it is created, so the layout calls below both place a
    // control and make it reachable. Two fields with the same n would leave the first one on
    // screen but out of reach.
    const auto pole = [this](int n, const char* tekst) {
        auto* e = new QLineEdit(U(tekst), this);
        e->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n] = e;
        return e;
    };
    const auto lista = [this](int n, const char* tekst, const QStringList& pozycje) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("ComboBox%1").arg(n));
        c->setEditable(true);
        c->addItems(pozycje);
        // addItems on an empty combo selects the first item, and index -1 undoes that. It also
        // clears the edit text, so the starting text has to be set afterwards. A list that shows
        // "PRZELOT" at the start therefore has index -1, and that is why the handlers treat -1
        // like item 0.
        c->setCurrentIndex(-1);
        c->setEditText(U(tekst));
        ComboBox[n] = c;
        return c;
    };
    // Radio buttons exclude each other when they share a parent, so the parent passed here forms
    // the pairs: 1 with 2, 3 with 4, 5 with 6. Giving two pairs the same parent would leave one
    // checked button among the four.
    const auto radio = [this](int n, const char* tekst, QWidget* rodzic) {
        auto* r = new QRadioButton(U(tekst), rodzic);
        r->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        RadioButton[n] = r;
        return r;
    };

    auto* pola = new QGridLayout;
    int wiersz = 0;
    // One row: captions, the field, units.
    const auto dodaj = [&](std::initializer_list<QWidget*> przed, QWidget* kontrolka, std::initializer_list<QWidget*> po) {
        auto* lewy = new QHBoxLayout;
        for (QWidget* w : przed) lewy->addWidget(w);
        lewy->addStretch();
        pola->addLayout(lewy, wiersz, 0);
        if (kontrolka) pola->addWidget(kontrolka, wiersz, 1);
        auto* prawy = new QHBoxLayout;
        for (QWidget* w : po) prawy->addWidget(w);
        prawy->addStretch();
        pola->addLayout(prawy, wiersz, 2);
        ++wiersz;
    };

    // The lists differ in their smallest size: combos 1 and 8 start at 80, combos 2, 4, 5 and 9 at
    // 50.
    QStringList rozmiary80{QStringLiteral("80")}, rozmiary50{QStringLiteral("50")};
    for (const char* r : kRozmiary) {
        rozmiary80 << U(r);
        rozmiary50 << U(r);
    }

    dodaj({etykieta(6, "NAZWA")}, pole(4, ""), {});
    dodaj({etykieta(7, "TYP")}, pole(5, ""), {});
    dodaj({etykieta(1, "Długosc (L)   [mm]")}, pole(1, "0"), {});
    CheckBox1 = new QCheckBox(U("Domyslna długosc"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    dodaj({}, CheckBox1, {});
    dodaj({etykieta(22, "Wymiar"), etykieta(16, "Φ1")}, lista(1, "100", rozmiary80), {etykieta(23, "[mm]")});
    dodaj({etykieta(24, "Wymiar"), etykieta(19, "Φ2")}, lista(2, "100", rozmiary50), {etykieta(25, "[mm]")});
    dodaj({etykieta(2, "Wymiar (A)        [mm]")}, lista(8, "100", rozmiary80), {});
    dodaj({etykieta(3, "Wymiar (B)        [mm]")}, lista(9, "100", rozmiary50), {});
    dodaj({etykieta(11, "Wymiar (C)        [mm]")}, lista(4, "100", rozmiary50), {});
    dodaj({etykieta(12, "Wymiar (D)        [mm]")}, lista(5, "100", rozmiary50), {});
    dodaj({etykieta(13, "Kąt "), etykieta(14, "α")}, lista(6, "90", Lista({"15", "20", "30", "45", "60", "75", "90"})),
          {etykieta(15, "[deg]")});
    dodaj({etykieta(10, "Promień \"R/D\" ")}, lista(7, "1,0", Lista({"0,5", "0,75", "1,0", "1,5", "2,0", "2,5"})), {});
    dodaj({etykieta(32, "Wymiar e           [mm]")}, pole(15, "50"), {});
    dodaj({etykieta(33, "Wybierz typ kolana")}, lista(10, "", {}), {});
    dodaj({etykieta(34, "Wybierz typ kolana")}, lista(11, "ŁUK", Lista({"ŁUK", "KOLANO"})), {});
    dodaj({etykieta(20, "Wybierz typ trójnika")}, lista(12, "PRZELOT", Lista({"PRZELOT", "ODGAŁĘŹIENIE"})), {});
    dodaj({etykieta(21, "Wybierz typ trójnika")}, lista(13, "ROZPŁYW", Lista({"ROZPŁYW", "ŁĄCZENIE STRUG"})), {});
    dodaj({etykieta(4, "Przepływ Vc      [m3/h]")}, pole(2, "0"), {});
    dodaj({etykieta(35, "Przepływ Vb     [m3/h]")}, pole(9, "0"), {});
    dodaj({etykieta(5, "Prędkosc wc       [m/s]")}, pole(3, "0"), {});
    dodaj({etykieta(18, "Prędkosc wb     [m/s]")}, pole(8, "0"), {});
    // The velocities are results. Disabling a field stops typing but not setText, so the
    // calculation still fills it.
    Edit[3]->setEnabled(false);
    Edit[8]->setEnabled(false);
    dodaj({etykieta(8, "Materiał przewodu")}, lista(3, "Stal ocynk", Lista({"Stal ocynk", "PVC", "Inny"})), {});
    dodaj({etykieta(9, "k=")}, pole(6, "0,15"), {etykieta(26, "mm")});
    // The roughness follows from the material chosen in ComboBox[3]; ComboBox3Change unlocks the
    // field for materials that let the user enter it.
    Edit[6]->setEnabled(false);

    // The two ways of giving the additional loss exclude each other.
    auto* opor = new QWidget(this);
    // The two buttons sit in their own widget to form an exclusive pair, while their fields go
    // into a separate grid in the next column. The starting state must agree with
    // RadioButton1Click: button 1 checked, Edit[10] locked.
    auto* oporUklad = new QGridLayout(opor);
    oporUklad->setContentsMargins(0, 0, 0, 0);
    oporUklad->addWidget(radio(1, "Dodatkowy opór   [Pa]", opor), 0, 0);
    oporUklad->addWidget(radio(2, "Dodatkowe", opor), 1, 0);
    RadioButton[1]->setChecked(true);
    pola->addWidget(opor, wiersz, 0);
    auto* oporPola = new QGridLayout;
    oporPola->addWidget(pole(7, "0"), 0, 0);
    oporPola->addWidget(pole(10, "0"), 1, 0);
    oporPola->addWidget(etykieta(27, "ζ   [-] "), 1, 1);
    Edit[10]->setEnabled(false);
    // This row bypasses dodaj, so the shared row counter is raised by hand; without that the next
    // row would land on top of this one.
    pola->addLayout(oporPola, wiersz++, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Wybierz"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* wybor = new QHBoxLayout(GroupBox1);
    wybor->addWidget(radio(3, "Czerpnia", GroupBox1));
    wybor->addWidget(radio(4, "Wyrzutnia", GroupBox1));
    RadioButton[3]->setChecked(true);
    pola->addWidget(GroupBox1, wiersz++, 0, 1, 3);

    dodaj({etykieta(28, "Materiał izolacji")},
          lista(14, "Wełna mineralna", Lista({"Wełna mineralna", "Pianka polietylenowa", "Pianka kauczukowa"})), {});
    dodaj({etykieta(38, "Grubosc scianki przewodu")}, pole(11, "0,63"), {etykieta(30, "mm")});
    dodaj({etykieta(39, "Gęstosc scianki przewodu")}, pole(13, "7350"), {etykieta(36, "kg/m3")});
    dodaj({etykieta(40, "Grubosc izolacji przewodu")}, pole(12, "0"), {etykieta(31, "mm")});
    dodaj({etykieta(41, "Gęstosc izolacji przewodu")}, pole(14, "37"), {etykieta(37, "kg/m3")});
    dodaj({etykieta(49, "Weight of the fitting,  m ~ [kg] ")}, pole(24, ""), {});

    // Picture and the four tee sketches.
    auto* obrazy = new QVBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    obrazy->addWidget(Image1);
    auto* szkice = new QHBoxLayout;
    // The order of the sketches is the contract of PokazSzkicTrojnika, which computes the index as
    // the ComboBox[12] choice plus twice the ComboBox[13] choice. Reordering the picture files
    // would show the wrong sketch.
    for (int i = 0; i < 4; ++i) {
        auto* s = new QLabel(this);
        s->setObjectName(QStringLiteral("Image%1").arg(19 + i));
        WczytajObraz(s, QStringLiteral("trojnik_szkic_%1.png").arg(i + 1));
        s->hide();
        ImageTrojnika[i] = s;
        szkice->addWidget(s);
    }
    obrazy->addLayout(szkice);
    obrazy->addStretch();

    // Octave rows: attenuation (or a fan's sound power), self-noise, sound power.
    auto* oktawy = new QGridLayout;
    // One octave row: the number of its caption label, the caption, the number of its first field,
    // and the number of its first band label. A first band of 0 marks the row whose label numbers
    // are not consecutive.
    struct Rzad { int podpis; const char* tekst; int pierwszePole; int pierwszePasmo; };
    const Rzad rzedy[] = {{17, "Attenuation of the fitting  [dB]", 16, 0},
                          {50, "Self-noise [dB]", 25, 51},
                          {59, "Sound power level [dB(A)]", 33, 60}};
    int r = 0;
    for (const Rzad& rz : rzedy) {
        oktawy->addWidget(etykieta(rz.podpis, rz.tekst), r, 0, 1, 8);
        for (int b = 0; b < 8; ++b) {
            // In the attenuation row band 0 has label 29 and bands 1 to 7 have labels 42 to 48, so
            // b = 3 gives 41 + 3 = 44. The other rows simply count up: self-noise with b = 3 gives
            // 51 + 3 = 54.
            const int nr = rz.pierwszePasmo == 0 ? (b == 0 ? 29 : 41 + b) : rz.pierwszePasmo + b;
            oktawy->addWidget(etykieta(nr, kPasma[b]), r + 1, b);
            oktawy->addWidget(pole(rz.pierwszePole + b, "0"), r + 2, b);
        }
        r += 3;
    }
    // The sound power row starts hidden as a whole: caption 59 with band labels 60 to 67, and
    // fields 33 to 40. GroupBox2 with its unit choice is hidden along with it below.
    for (int n = 59; n <= 67; ++n) Label[n]->hide();
    for (int n = 33; n <= 40; ++n) Edit[n]->hide();

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* jednostka = new QHBoxLayout(GroupBox2);
    jednostka->addWidget(etykieta(68, "Sound power level"));
    jednostka->addWidget(radio(5, "dB", GroupBox2));
    jednostka->addWidget(radio(6, "dB(A)", GroupBox2));
    RadioButton[5]->setChecked(true);
    GroupBox2->hide();
    oktawy->addWidget(GroupBox2, r, 0, 1, 8);

    BitBtn1 = new QPushButton(U("Dodaj kształtkę"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(U("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Button1 = new QPushButton(U("Dodaj kształtkę"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    przyciski->addWidget(Button1);

    auto* gora = new QHBoxLayout;
    gora->addLayout(pola);
    gora->addLayout(obrazy);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(oktawy);
    uklad->addLayout(przyciski);

    connect(ComboBox[10], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox10Change(); });
    connect(ComboBox[12], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox12Change(); });
    connect(ComboBox[3], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox3Change(); });
    connect(ComboBox[11], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox11Change(); });
    connect(ComboBox[13], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox13Change(); });
    connect(ComboBox[14], qOverload<int>(&QComboBox::activated), this, [this] { ComboBox14Change(); });
    // activated covers picking an item and textEdited covers typing, so each keystroke in a
    // dimension recalculates. Neither signal comes from setCurrentIndex or setEditText, which lets
    // WczytajKsztaltkeDoOkna fill these lists without starting the chain.
    for (int n : {1, 2, 4, 5, 8, 9}) {
        connect(ComboBox[n], qOverload<int>(&QComboBox::activated), this, [this] { ComboWymiaruChange(); });
        connect(ComboBox[n]->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboWymiaruChange(); });
    }
    // textChanged also fires for setText, provided the text really differs. Result fields such as
    // Edit[3], Edit[8], Edit[24] and the octave fields are not connected, so writing results into
    // them starts nothing further.
    connect(Edit[1], &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit[2], &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit[6], &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Edit[7], &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    connect(Edit[9], &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    connect(Edit[10], &QLineEdit::textChanged, this, [this] { Edit10Change(); });
    for (int n = 11; n <= 14; ++n) connect(Edit[n], &QLineEdit::textChanged, this, [this, n] { EditScianyChange(n); });
    connect(Edit[15], &QLineEdit::textChanged, this, [this] { Edit15Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // clicked reports the user's click but not setChecked. Code that switches the mode itself must
    // call the handler afterwards, as WczytajKsztaltkeDoOkna does.
    connect(RadioButton[1], &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton[2], &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// FormDestroy runs first, while the child widgets still exist; Qt deletes them only after this
// body has ended.
TForm17::~TForm17()
{
    FormDestroy();
    if (Form17 == this) Form17 = nullptr;
}

// An empty path or a failed load leaves the pixmap null, so the label goes blank instead of
// keeping the picture of the previous fitting.
void TForm17::WczytajObraz(QLabel* obraz, const QString& plik)
{
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/") + plik);
    QPixmap p;
    if (!sciezka.isEmpty()) p.load(sciezka);
    obraz->setPixmap(p);
}


// Edit mode ends with the dialog, whichever way it closes, because done() calls this. Otherwise
// the next fitting opened from the catalogue could overwrite the row edited before.
void TForm17::FormClose()
{
    duct::EdycjaKsztaltki = false;
}

void TForm17::FormPaint()
{
    SharpenFormImages(this);
}

void TForm17::FormDestroy()
{
    ForgetFormImages(this);
}

void TForm17::FormKeyPress(QChar znak)
{
    if (znak == QChar(27)) close();
}

void TForm17::BitBtn2Click()
{
    duct::EdycjaKsztaltki = false;
    reject();
}

// Rebuilds the R/D choices for the elbow kind: the first kind offers 0,5 to 2,5, the second 0,75
// to 2,0. The previous R/D choice is dropped and replaced by "1,0", which occurs in both lists. An
// index of -1 counts as the first kind.
void TForm17::ComboBox10Change()
{
    const bool luk = ComboBox[10]->currentIndex() <= 0;
    WczytajObraz(Image1, luk ? QStringLiteral("kolano_o.bmp") : QStringLiteral("kolano_o_s.bmp"));
    ComboBox[7]->clear();
    ComboBox[7]->addItems(luk ? Lista({"0,5", "0,75", "1,0", "1,5", "2,0", "2,5"}) : Lista({"0,75", "1,0", "1,5", "2,0"}));
    ComboBox[7]->setCurrentIndex(-1);
    ComboBox[7]->setEditText(QStringLiteral("1,0"));
}

// Pa mode: Edit[7] takes the input and Edit[10] is locked, where Edit7Change shows the converted
// coefficient. RadioButton2Click sets up the reverse.
void TForm17::RadioButton1Click()
{
    if (!RadioButton[1]->isChecked()) return;
    Edit[7]->setEnabled(true);
    Edit[10]->setEnabled(false);
}

void TForm17::RadioButton2Click()
{
    if (!RadioButton[2]->isChecked()) return;
    Edit[7]->setEnabled(false);
    Edit[10]->setEnabled(true);
}

void TForm17::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // ActivationChange arrives both when the window gains and when it loses activation, hence the
    // isActiveWindow test. FormActivate thus also runs when the user returns from another window,
    // so it has to tolerate repeated runs on fields already filled in.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) FormActivate();
}

void TForm17::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    FormPaint();
}

void TForm17::keyPressEvent(QKeyEvent* e)
{
    // Escape is taken here and not passed on to QDialog. close() on a visible dialog leads to
    // reject() and so to done(), which means edit mode is ended on this path as well.
    if (e->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(e);
}

// accept(), reject() and closing the visible window all end here, which makes this the one place
// for clean-up on leaving. FormClose comes before the base call, so the edit flag is already
// cleared when QDialog reports the result.
void TForm17::done(int wynik)
{
    FormClose();
    QDialog::done(wynik);
}

// --- the fitting calculation in the dialog ---------------------------------------------------

namespace {

using duct::BladKsztaltki;

// Indexes into core::TekstyJezyka, so these texts follow the loaded language. The first three are
// refusals shown by Button1Click, the last two are captions for the accept buttons, chosen in
// FormActivate by add or edit mode.
constexpr int kLiniaBrakuDlugosci = 663;
constexpr int kLiniaBrakuPrzeplywu = 664;
constexpr int kLiniaBrakuChropowatosci = 665;
constexpr int kLiniaPrzyciskuDodaj = 666;
constexpr int kLiniaPrzyciskuZmien = 669;

// The edited row of the sheet; -1 outside edit mode or without a selected row.
int EdytowanyWiersz()
{
    if (!duct::EdycjaKsztaltki || !Form15) return -1;
    const int s = Form15->ZaznaczonySlot();
    // A slot outside 0 .. SlotyKsztaltek - 1 counts as no row, so callers may index Ksztaltki
    // after testing for s >= 0 alone.
    return s >= 0 && s < duct::SlotyKsztaltek ? s : -1;
}

// A combo's text; an item equal to it becomes the current item, else no item is selected.
void UstawTekstListy(QComboBox* c, const QString& tekst)
{
    const int i = c->findText(tekst);
    if (i >= 0) {
        c->setCurrentIndex(i);
    } else {
        // Index -1 clears the edit text, so the text must follow it. With the list "15", "30",
        // "45" the text "45" selects index 2, while "50" leaves index -1 and is merely shown. The
        // combo has to be editable for that second case.
        c->setCurrentIndex(-1);
        c->setEditText(tekst);
    }
}

// A field's "." becomes the program's ",": the rewrite runs the field's own
// handler, so the caller returns. Otherwise the caret goes to the end.
bool PrzecinekDziesietny(QLineEdit* e, bool kursorNaKoniec = true)
{
    if (e->text().contains(u'.')) {
        // With "1.5" typed, setText("1,5") runs the field's handler again before it returns. That
        // inner call finds no dot and calculates; the outer one gets true and stops, so the work
        // is done once.
        e->setText(e->text().replace(u'.', u','));
        if (kursorNaKoniec) e->setCursorPosition(int(e->text().size()));
        return true;
    }
    if (kursorNaKoniec) e->setCursorPosition(int(e->text().size()));
    return false;
}

}  // namespace

// Takes a snapshot of the fields as raw text and list indexes; nothing is parsed here, so bad
// numbers surface as BladKsztaltki in the duct functions. Indexes may be -1, and for lists 10, 12
// and 13 the shown text goes along too. The snapshot does not follow later setText calls, so
// callers take a new one after each step that writes fields.
duct::TPolaKsztaltki TForm17::Pola() const
{
    duct::TPolaKsztaltki p;
    p.nazwa = Edit[4]->text();
    p.znacznik = Edit[5]->text();
    p.dlugosc = Edit[1]->text();
    p.przeplywC = Edit[2]->text();
    p.przeplywB = Edit[9]->text();
    p.srednica1 = ComboBox[1]->currentText();
    p.srednica2 = ComboBox[2]->currentText();
    p.wymiarA = ComboBox[8]->currentText();
    p.wymiarB = ComboBox[9]->currentText();
    p.wymiarC = ComboBox[4]->currentText();
    p.wymiarD = ComboBox[5]->currentText();
    p.kat = ComboBox[6]->currentText();
    p.rd = ComboBox[7]->currentText();
    p.wymiarE = Edit[15]->text();
    p.chropowatosc = Edit[6]->text();
    p.strataDodatkowa = Edit[7]->text();
    p.zetaDodatkowa = Edit[10]->text();
    p.trybPa = RadioButton[1]->isChecked();
    p.trybZeta = RadioButton[2]->isChecked();
    p.kolanoOkr = ComboBox[10]->currentIndex();
    p.kolanoProst = ComboBox[11]->currentIndex();
    p.przelot = ComboBox[12]->currentIndex();
    p.strugi = ComboBox[13]->currentIndex();
    p.tekstKolanaOkr = ComboBox[10]->currentText();
    p.tekstPrzelotu = ComboBox[12]->currentText();
    p.tekstStrug = ComboBox[13]->currentText();
    p.czerpnia = RadioButton[3]->isChecked();
    p.mocWdB = RadioButton[5]->isChecked();
    p.predkoscC = Edit[3]->text();
    p.material = ComboBox[3]->currentText();
    p.materialIzolacji = ComboBox[14]->currentText();
    p.gruboscScianki = Edit[11]->text();
    p.gruboscIzolacji = Edit[12]->text();
    p.gestoscScianki = Edit[13]->text();
    p.gestoscIzolacji = Edit[14]->text();
    p.masa = Edit[24]->text();
    // The rows occupy fields 16 to 23, 25 to 32 and 33 to 40, with the mass in field 24 between
    // the first two. PasmaOktawowe must therefore stay at the eight bands built in the
    // constructor; a ninth attenuation band would hit the mass field.
    for (int k = 0; k < duct::PasmaOktawowe; ++k) {
        p.tlumienie[size_t(k)] = Edit[16 + k]->text();
        p.szumWlasny[size_t(k)] = Edit[25 + k]->text();
        p.mocAkustyczna[size_t(k)] = Edit[33 + k]->text();
    }
    return p;
}

// The engine call comes before the first setText, so a BladKsztaltki leaves the fields as they
// were. With ciche set the error is swallowed and shows only in the return value, which suits
// handlers that run while a number is half typed.
bool TForm17::ObliczPredkosci(double gestosc, bool ciche)
{
    try {
        const duct::TPredkosci v = duct::ObliczPredkosciKsztaltki(duct::RodzajKsztaltki, Pola(), gestosc);
        Edit[3]->setText(v.predkoscC);
        if (v.predkoscB) Edit[8]->setText(*v.predkoscB);
        // Writing these fields runs Edit10Change and Edit7Change. Each of them returns when the
        // other mode's button is checked, so a converted value is not converted back over the
        // user's input.
        if (v.zetaDodatkowa) Edit[10]->setText(*v.zetaDodatkowa);
        if (v.strataDodatkowa) Edit[7]->setText(*v.strataDodatkowa);
        return true;
    } catch (const BladKsztaltki& b) {
        if (!ciche) Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return false;
    }
}

// Reads the dimensions, length, wall and insulation from the fields, so those must be up to date
// before the call. Callers mostly start the acoustics only after true, which keeps one bad field
// from being reported twice.
bool TForm17::ObliczMase(bool ciche)
{
    try {
        Edit[24]->setText(duct::TekstPola(duct::ObliczMaseKsztaltki(duct::RodzajKsztaltki, Pola()), 1));
        return true;
    } catch (const BladKsztaltki& b) {
        if (!ciche) Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return false;
    }
}

bool TForm17::ObliczAkustyke(bool ciche)
{
    try {
        const duct::TAkustyka a = duct::ObliczAkustykeKsztaltki(duct::RodzajKsztaltki, Pola());
        for (int k = 0; k < duct::PasmaOktawowe; ++k) {
            // Some fittings yield no calculated attenuation; their attenuation fields then keep
            // what they hold. The self-noise is overwritten in every case.
            if (a.tlumienie) Edit[16 + k]->setText((*a.tlumienie)[size_t(k)]);
            Edit[25 + k]->setText(a.szumWlasny[size_t(k)]);
        }
        return true;
    } catch (const BladKsztaltki& b) {
        if (!ciche) Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return false;
    }
}

bool TForm17::UstawDomyslnaDlugosc(bool ciche)
{
    try {
        // When the engine has no default length for the type, the field stays as it is and the
        // result is still true. A new length runs Edit1Change, which quietly refreshes mass and
        // acoustics.
        if (const auto L = duct::DomyslnaDlugoscPola(duct::RodzajKsztaltki, Pola())) Edit[1]->setText(*L);
        return true;
    } catch (const BladKsztaltki& b) {
        if (!ciche) Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return false;
    }
}

// Replaces whatever wall thickness the field holds with the one the engine derives from the
// current fields. A changed text runs EditScianyChange(11) and so the quiet mass calculation.
bool TForm17::UstawGrubosc(bool ciche)
{
    try {
        Edit[11]->setText(duct::UstawGruboscScianki(Pola()));
        return true;
    } catch (const BladKsztaltki& b) {
        if (!ciche) Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return false;
    }
}

// Puts the stored thickness of the edited row back. ComboWymiaruChange calls it after
// UstawGrubosc, so in edit mode the row's own value wins over the derived one. Without an edited
// row it does nothing.
void TForm17::GruboscEdytowanegoWiersza()
{
    const int s = EdytowanyWiersz();
    if (s >= 0) Edit[11]->setText(duct::Ksztaltki[s].Tekst(duct::pole::GruboscScianki));
}

// Shows one of the four sketches and hides the rest. Item 1 in list 12 with item 0 in list 13
// gives 1 + 2 * 0 = sketch 1; item 0 with item 1 gives 0 + 2 * 1 = sketch 2. An index of -1 counts
// as item 0.
void TForm17::PokazSzkicTrojnika()
{
    const int przelot = ComboBox[12]->currentIndex() == 1 ? 1 : 0;
    const int strugi = ComboBox[13]->currentIndex() == 1 ? 1 : 0;
    for (int i = 0; i < 4; ++i) ImageTrojnika[size_t(i)]->setVisible(i == przelot + 2 * strugi);
}

// Brings the dialog up to date in a fixed order: row data, air, captions and pictures, velocities,
// length and thickness, mass, acoustics. Each step reads fields the earlier ones wrote, so a
// failing step ends the run and its message is the last one.
void TForm17::FormActivate()
{
    using namespace duct;
    SharpenFormImages(this);
    // Opened without a fitting type (nothing chosen in the catalogue): nothing to define.
    if (RodzajKsztaltki == 0) {
        close();
        return;
    }
    // Without a catalogue the row is loaded directly. That call does nothing outside edit mode, so
    // the fields of a new fitting stay untouched.
    if (Form16) Form16->Button1Click();
    else WczytajKsztaltkeDoOkna();
    // The air of the basic air data, as that window shows it.
    double gestosc = 0, lepkosc = 0;
    const QString tekstGestosci = Form12 ? Form12->Edit4->text() : QString();
    const QString tekstLepkosci = Form12 ? Form12->Edit5->text() : QString();
    for (const QString* t : {&tekstGestosci, &tekstLepkosci})
        if (double v = 0; !numtext::TryStrToFloat(*t, v)) {
            Komunikat(Okno::Blad, QStringLiteral("VY GRAF"),
                      numtext::BladKonwersjiLiczby(*t));
            return;
        }
    // Both texts have passed the check above, so density and viscosity change together; a bad text
    // in either leaves both globals as they were. The field handlers use this rho for every later
    // recalculation.
    numtext::TryStrToFloat(tekstGestosci, gestosc);
    numtext::TryStrToFloat(tekstLepkosci, lepkosc);
    WartosciKsztaltki.rho = gestosc;
    LepkoscObliczen = lepkosc;

    const int rodzaj = RodzajKsztaltki;
    if (EdycjaKsztaltki) {
        // With the box checked, a change of dimension would replace the length by the default one.
        // Clearing it preserves the length stored in the row.
        CheckBox1->setChecked(false);
        BitBtn1->setText(core::TekstyJezyka[kLiniaPrzyciskuZmien]);
        Button1->setText(core::TekstyJezyka[kLiniaPrzyciskuZmien]);
        // isHidden tells whether the list itself was hidden for this type, independent of the
        // state of its parent. The sketch makes sense only for types that offer both tee lists.
        if (!ComboBox[12]->isHidden() && !ComboBox[13]->isHidden()) PokazSzkicTrojnika();
        const bool laczenie = ComboBox[13]->currentIndex() == 1;
        // The pictures depend on the list items, so they are chosen after the row has been loaded.
        // Loading sets the lists from code, which does not run the combo handlers that otherwise
        // change the picture.
        if (rodzaj == 4) WczytajObraz(Image1, QStringLiteral("trojnik_o.bmp"));
        if (rodzaj == 13) WczytajObraz(Image1, laczenie ? QStringLiteral("trojnik_p_L.bmp") : QStringLiteral("trojnik_p.bmp"));
        if (rodzaj == 2 && ComboBox[10]->currentIndex() <= 0) WczytajObraz(Image1, QStringLiteral("kolano_o.bmp"));
        if (rodzaj == 2 && ComboBox[10]->currentIndex() == 1) WczytajObraz(Image1, QStringLiteral("kolano_o_s.bmp"));
        if (rodzaj == 11)
            WczytajObraz(Image1, ComboBox[11]->currentIndex() == 1 ? QStringLiteral("kolano_p.bmp") : QStringLiteral("Luk_p.bmp"));
    } else {
        BitBtn1->setText(core::TekstyJezyka[kLiniaPrzyciskuDodaj]);
        Button1->setText(core::TekstyJezyka[kLiniaPrzyciskuDodaj]);
    }
    if (!ObliczPredkosci(WartosciKsztaltki.rho)) return;
    // A new fitting takes the default length and the derived thickness; an edited one keeps its
    // stored values. Both have to be in the fields before ObliczMase reads them.
    if (!EdycjaKsztaltki) {
        if (CheckBox1->isChecked() && !UstawDomyslnaDlugosc()) return;
        if (!UstawGrubosc()) return;
    } else {
        GruboscEdytowanegoWiersza();
    }
    if (ObliczMase()) ObliczAkustyke();
}

// Typing passes through unfinished numbers, so both calculations run quietly. The acoustics are
// tried even if the mass fails. The velocities are not touched by a change of length.
void TForm17::Edit1Change()
{
    if (PrzecinekDziesietny(Edit[1])) return;
    ObliczMase(true);
    ObliczAkustyke(true);
}

// A new flow changes the velocities and through them the acoustics; the mass is left alone. Errors
// stay silent while the number is being typed.
void TForm17::Edit2Change()
{
    if (PrzecinekDziesietny(Edit[2])) return;
    if (ObliczPredkosci(duct::WartosciKsztaltki.rho, true)) ObliczAkustyke(true);
}

// Starts no calculation. The new roughness counts from the next action that reads Pola().
void TForm17::Edit6Change()
{
    PrzecinekDziesietny(Edit[6]);
}

void TForm17::Edit7Change()
{
    if (PrzecinekDziesietny(Edit[7], false)) return;
    const duct::TWartosciKsztaltki& w = duct::WartosciKsztaltki;
    double dp = 0;
    // Converts only in Pa mode; in coefficient mode Edit[7] is itself the result, and converting
    // back would disturb the typed value. Without a flow there is no velocity to relate the loss
    // to.
    if (RadioButton[2]->isChecked() || w.Vc == 0 || !numtext::TryStrToFloat(Edit[7]->text(), dp)) return;
    // zeta = 2 * dp / (rho * w²): 15 Pa at 1.2 kg/m³ and 5 m/s gives 30 / (1.2 * 25) = 1. A zero
    // velocity or density gives infinity or NaN, which the isfinite test keeps out of the field.
    const double z = 2 * dp / (w.rho * w.wc * w.wc);
    if (std::isfinite(z)) Edit[10]->setText(duct::TekstPola(z, 2));
}

// Unlike Edit2Change, this reports a bad value aloud and starts no acoustics.
void TForm17::Edit9Change()
{
    if (PrzecinekDziesietny(Edit[9])) return;
    ObliczPredkosci(duct::WartosciKsztaltki.rho);
}

void TForm17::Edit10Change()
{
    if (PrzecinekDziesietny(Edit[10], false)) return;
    const duct::TWartosciKsztaltki& w = duct::WartosciKsztaltki;
    double z = 0;
    if (RadioButton[1]->isChecked() || w.Vc == 0 || !numtext::TryStrToFloat(Edit[10]->text(), z)) return;
    // The reverse of Edit7Change: a coefficient of 0.5 at 1.2 kg/m³ and 5 m/s gives 0.5 * 1.2 * 25
    // / 2 = 7.5 Pa.
    const double dp = z * w.rho * w.wc * w.wc / 2;
    if (std::isfinite(dp)) Edit[7]->setText(duct::TekstPola(dp, 1));
}

// Shared by fields 11 to 14, the thickness and density of wall and insulation. They are also set
// from code, for example by ComboBox3Change, so the mass follows there as well.
void TForm17::EditScianyChange(int n)
{
    if (PrzecinekDziesietny(Edit[size_t(n)])) return;
    ObliczMase(true);
}

// Dimension e can change both velocity and default length. Mass and acoustics follow indirectly:
// when the length text changes, Edit1Change recalculates them.
void TForm17::Edit15Change()
{
    if (!ObliczPredkosci(duct::WartosciKsztaltki.rho)) return;
    if (CheckBox1->isChecked()) UstawDomyslnaDlugosc();
}

// Runs the same chain as FormActivate after a change of dimension. Length and thickness come
// before the mass because ObliczMase reads them from the fields, and a failure stops the chain so
// that one bad dimension gives one message.
void TForm17::ComboWymiaruChange()
{
    if (!ObliczPredkosci(duct::WartosciKsztaltki.rho)) return;
    if (CheckBox1->isChecked() && !UstawDomyslnaDlugosc()) return;
    if (!UstawGrubosc()) return;
    if (duct::EdycjaKsztaltki) GruboscEdytowanegoWiersza();
    if (ObliczMase()) ObliczAkustyke();
}

// The material may supply roughness and wall density; a value it does not supply leaves the user's
// entry in place. Setting the density already runs the quiet mass calculation, and the call at the
// end repeats it with errors shown.
void TForm17::ComboBox3Change()
{
    const duct::TMaterialPrzewodu m = duct::MaterialPrzewodu(ComboBox[3]->currentIndex());
    if (m.chropowatosc) Edit[6]->setText(*m.chropowatosc);
    Edit[6]->setEnabled(m.edycjaChropowatosci);
    if (m.gestosc) Edit[13]->setText(*m.gestosc);
    if (ObliczMase()) ObliczAkustyke();
}

void TForm17::ComboBox11Change()
{
    const bool luk = ComboBox[11]->currentIndex() <= 0;
    WczytajObraz(Image1, luk ? QStringLiteral("Luk_p.bmp") : QStringLiteral("kolano_p.bmp"));
    ComboBox[6]->clear();
    // The two kinds allow different angles and R/D ratios, so the lists are rebuilt and the old
    // choices dropped. "90" is found at index 3 in the first angle list and at index 5 in the
    // second; "1,0" likewise occurs in both ratio lists.
    ComboBox[6]->addItems(luk ? Lista({"30", "45", "60", "90"}) : Lista({"20", "30", "45", "60", "75", "90"}));
    UstawTekstListy(ComboBox[6], QStringLiteral("90"));
    ComboBox[7]->clear();
    ComboBox[7]->addItems(luk ? Lista({"0,5", "0,75", "1,0", "1,5", "2,0"}) : Lista({"1,0"}));
    UstawTekstListy(ComboBox[7], QStringLiteral("1,0"));
    ComboBox[7]->setEnabled(true);
}

// Also the final step of ComboBox13Change. The sketch is limited to types 4 and 13, so other types
// that use these lists do not bring up a tee sketch.
void TForm17::ComboBox12Change()
{
    if (!ObliczPredkosci(duct::WartosciKsztaltki.rho)) return;
    if (duct::RodzajKsztaltki == 4 || duct::RodzajKsztaltki == 13) PokazSzkicTrojnika();
    if (ObliczMase()) ObliczAkustyke();
}

void TForm17::ComboBox13Change()
{
    const int rodzaj = duct::RodzajKsztaltki;
    const bool laczenie = ComboBox[13]->currentIndex() == 1;
    if (rodzaj == 4) {
        WczytajObraz(Image1, QStringLiteral("trojnik_o.bmp"));
        Label[14]->setText(laczenie ? U("α") : U("β"));
    } else if (rodzaj == 13) {
        WczytajObraz(Image1, laczenie ? QStringLiteral("trojnik_p_L.bmp") : QStringLiteral("trojnik_p.bmp"));
        Label[14]->setText(laczenie ? U("α") : U("β"));
    } else if (rodzaj == 6) {
        // Joining flows allow angles up to 45, dividing flows up to 90. Resetting to "45" gives a
        // choice valid in both lists, and it must happen before ComboBox12Change, whose
        // calculations read the angle.
        ComboBox[6]->clear();
        ComboBox[6]->addItems(laczenie ? Lista({"15", "30", "45"}) : Lista({"15", "30", "45", "60", "90"}));
        UstawTekstListy(ComboBox[6], QStringLiteral("45"));
    }
    ComboBox12Change();
}

void TForm17::ComboBox14Change()
{
    // A material without a density of its own leaves the typed density in place.
    if (const auto g = duct::GestoscIzolacji(ComboBox[14]->currentIndex())) Edit[14]->setText(*g);
    if (ObliczMase(true)) ObliczAkustyke(true);
}

// Checks the input, calculates, stores the row, refreshes the sheet and closes the dialog, in that
// order. Each refusal returns before the row count changes and before the mode is reset, so the
// dialog stays open and the user can correct the field and press again.
void TForm17::Button1Click()
{
    using namespace duct;
    const int rodzaj = RodzajKsztaltki;
    const bool edycja = EdycjaKsztaltki;
    const QString info = QStringLiteral("VY GRAF info");
    // A new fitting goes into the slot just past the last used one: with 3 stored fittings, rows 0
    // to 2, it gets row 3. The capacity test below must stay ahead of any write to that row. In
    // edit mode without a selected row the click has no effect.
    const int wiersz = edycja ? EdytowanyWiersz() : IleKsztaltek;
    if (wiersz < 0) return;
    if (!edycja && IleKsztaltek >= MaksKsztaltek) {
        Komunikat(Okno::Informacja, info, KomunikatPelnegoArkusza());
        return;
    }
    // Types 2, 9, 11 and 18 may be stored with an empty length; for the others it is required.
    if (Edit[1]->text().isEmpty() && rodzaj != 2 && rodzaj != 9 && rodzaj != 11 && rodzaj != 18) {
        Komunikat(Okno::Informacja, info, core::TekstyJezyka[kLiniaBrakuDlugosci]);
        return;
    }
    if (Edit[2]->text().isEmpty() || Edit[2]->text() == QStringLiteral("0")) {
        Komunikat(Okno::Informacja, info, core::TekstyJezyka[kLiniaBrakuPrzeplywu]);
        return;
    }
    if (Edit[7]->text().isEmpty()) Edit[7]->setText(QStringLiteral("0"));
    // An empty branch flow would leave the last fitting's, perhaps in the other unit.
    if (Edit[9]->text().isEmpty()) Edit[9]->setText(QStringLiteral("0"));
    if (Edit[6]->text().isEmpty()) {
        Komunikat(Okno::Informacja, info, core::TekstyJezyka[kLiniaBrakuChropowatosci]);
        return;
    }
    try {
        UstawWartosciDodawania(rodzaj, Pola());
        if (!ObliczPredkosci(WartosciKsztaltki.rho)) return;
        // The sheet's field changes only when the fitting is stored.
        TSumaArkusza suma{Form15 ? Form15->Edit1->text() : QStringLiteral("0"), wiersz};
        // Pola() is read again here because ObliczPredkosci has just rewritten the velocity and
        // additional-loss fields, and the coefficient must be based on the new values.
        const TWynikZety z = ObliczZetaKsztaltki(rodzaj, Pola(), suma);
        if (!z.policzone) {
            Komunikat(Okno::Informacja, QStringLiteral("VY GRAF"), z.komunikat);
            return;
        }
        // A separate copy, because types 21 and 22 have their attenuation altered by
        // UjemneTlumienie before storing. The loop below writes the stored texts back, so the
        // fields match the row.
        TPolaKsztaltki p = Pola();
        if (rodzaj == 21 || rodzaj == 22) UjemneTlumienie(p.tlumienie);
        ZapiszKsztaltke(Ksztaltki[wiersz], wiersz, rodzaj, p);
        for (int k = 0; k < PasmaOktawowe; ++k) Edit[16 + k]->setText(p.tlumienie[size_t(k)]);
    } catch (const BladKsztaltki& b) {
        Komunikat(Okno::Blad, QStringLiteral("VY GRAF"), b.tekst);
        return;
    }
    // Raised only after the store succeeded. If an error is thrown earlier, the new slot stays
    // outside the count and the sheet does not gain a row.
    if (!edycja) ++IleKsztaltek;
    // The fitting is already stored at this point, so without the sheet window just the display
    // update is skipped. The sums are fetched after the count has been raised.
    if (Form15) {
        Form15->WyczyscKolumny();
        Form15->RefreshAfterDataChange();
        const auto sumy = SumyPoZapisie();
        for (int k = 0; k < SumyArkusza; ++k) Form15->Sumy[size_t(k)]->setText(sumy[size_t(k)]);
    }
    // Clearing the type makes FormActivate close the dialog if it is activated again before a new
    // fitting is chosen. Both resets come before accept(), so they already hold when the modal
    // call returns.
    EdycjaKsztaltki = false;
    RodzajKsztaltki = 0;
    accept();
}

// Uses the catalogue's own density, whereas the dialog's handlers use WartosciKsztaltki.rho, which
// FormActivate sets. Gives false without a dialog or on bad input, and the latter is reported to
// the user.
bool ObliczPredkosciKsztaltki()
{
    return Form17 && Form17->ObliczPredkosci(GestoscPowietrzaKsztaltki);
}

// Fills the dialog from the edited row. Setting an edit field runs its handler, which may
// calculate on half-loaded data, so the order matters: dimensions before the flow, and calculated
// values after the inputs that would overwrite them. Without a dialog or an edited row nothing
// changes.
void WczytajKsztaltkeDoOkna()
{
    using namespace duct;
    TForm17* f = Form17;
    const int s = EdytowanyWiersz();
    if (!f || s < 0) return;
    const TRekordKsztaltki& r = Ksztaltki[s];
    // The row holds the additional loss in Pa only: it comes back in that mode.
    f->RadioButton[1]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to unlock the Pa field
    // and lock the coefficient field.
    f->RadioButton1Click();
    f->Edit[4]->setText(r.Tekst(pole::Nazwa));
    f->Edit[5]->setText(r.Tekst(pole::Znacznik));
    f->Edit[1]->setText(r.Tekst(pole::Dlugosc));
    UstawTekstListy(f->ComboBox[8], r.Tekst(pole::WymiarA));
    UstawTekstListy(f->ComboBox[1], r.Tekst(pole::Srednica1));
    UstawTekstListy(f->ComboBox[9], r.Tekst(pole::WymiarB));
    UstawTekstListy(f->ComboBox[2], r.Tekst(pole::Srednica2));
    UstawTekstListy(f->ComboBox[4], r.Tekst(pole::WymiarC));
    UstawTekstListy(f->ComboBox[5], r.Tekst(pole::WymiarD));
    UstawTekstListy(f->ComboBox[6], r.Tekst(pole::Kat));
    f->Edit[2]->setText(r.Tekst(pole::PrzeplywC));
    // Written after the flow, because setting Edit[2] runs Edit2Change and may overwrite the
    // velocities.
    f->Edit[3]->setText(r.Tekst(pole::PredkoscC));
    f->Edit[8]->setText(r.Tekst(pole::PredkoscB));
    f->Edit[7]->setText(r.Tekst(pole::StrataDodatkowa));
    f->Edit[6]->setText(r.Tekst(pole::Chropowatosc));
    // An index stored in the row may not fit the current list; outside 0 .. count - 1 it becomes
    // -1, no selection. With an empty list every index ends up as -1.
    const auto pozycja = [](QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); };
    pozycja(f->ComboBox[10], r.RodzajKolanaOkr());
    pozycja(f->ComboBox[11], r.RodzajKolanaProst());
    UstawTekstListy(f->ComboBox[3], r.Tekst(pole::Material));
    UstawTekstListy(f->ComboBox[7], r.Tekst(pole::RD));
    f->Edit[15]->setText(r.Tekst(pole::WymiarE));
    // The tee words of either language select the item of the current list.
    struct Slowa { QComboBox* c; TPoleTekstu pole; const char *pl0, *en0, *pl1, *en1; };
    const Slowa trojnik[] = {{f->ComboBox[12], pole::Przelot, "PRZELOT", "TRANSIT", "ODGAŁĘŹIENIE", "BRANCH"},
                             {f->ComboBox[13], pole::Strugi, "ROZPŁYW", "DIVERTING", "ŁĄCZENIE STRUG", "CONVERTING"}};
    for (const Slowa& w : trojnik) {
        const QString t = r.Tekst(w.pole);
        // The stored text is shown first, then a recognised word selects its item. "BRANCH" stored
        // in English selects item 1, so a Polish list shows "ODGAŁĘŹIENIE". An unknown word stays
        // as text with index -1.
        w.c->setCurrentIndex(-1);
        w.c->setEditText(t);
        if (t == U(w.pl0) || t == U(w.en0)) w.c->setCurrentIndex(w.c->count() > 0 ? 0 : -1);
        else if (t == U(w.pl1) || t == U(w.en1)) w.c->setCurrentIndex(w.c->count() > 1 ? 1 : -1);
    }
    f->Edit[9]->setText(r.Tekst(pole::PrzeplywB));
    f->Edit[11]->setText(r.Tekst(pole::GruboscScianki));
    f->Edit[12]->setText(r.Tekst(pole::GruboscIzolacji));
    f->Edit[13]->setText(r.Tekst(pole::GestoscScianki));
    f->Edit[14]->setText(r.Tekst(pole::GestoscIzolacji));
    UstawTekstListy(f->ComboBox[14], r.Tekst(pole::MaterialIzolacji));
    // The octave values come after the length and flow, whose handlers run ObliczAkustyke and
    // would otherwise overwrite the stored attenuation and self-noise.
    for (int k = 0; k < PasmaOktawowe; ++k) {
        f->Edit[16 + k]->setText(r.Tekst(pole::Tlumienie(k)));
        f->Edit[25 + k]->setText(r.Tekst(pole::SzumWlasny(k)));
        f->Edit[33 + k]->setText(r.Tekst(pole::MocAkustyczna(k)));
    }
    f->RadioButton[3]->setChecked(r.Czerpnia());
    // Qt does not let the checked button of an exclusive pair be unchecked, so setChecked(false)
    // alone would leave button 3 on. Checking its partner is what switches the pair; the same
    // holds for buttons 5 and 6 below.
    if (!r.Czerpnia()) f->RadioButton[4]->setChecked(true);
    f->RadioButton[5]->setChecked(r.MocWdB());
    if (!r.MocWdB()) f->RadioButton[6]->setChecked(true);
}

}  // namespace calculators
