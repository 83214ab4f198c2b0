// The heating- and cooling-curve windows: the 28 fields of the curve model in a
// column of points beside the room-load derivation and the two charts. The
// derivation itself is an engine routine over the field texts; the windows read
// their fields, call it, write the texts back and redraw. Edit26 mirrors the
// calculator's end of heating (cooling: start of cooling) while the window is open.
#include "energy/ui/curve_windows.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/curve_derivation.h"
#include "energy/shared_values.h"
#include "energy/ui/energy_windows.h"
#include "energy/ui/line_chart.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "shell/ui/image_cache.h"
#include "shell/ui/window_helpers.h"

namespace energy {

namespace {

bool Grzewcza(TFormKrzywejModel::Rodzaj r) { return r == TFormKrzywejModel::Rodzaj::Grzewcza; }

QLabel* Etykieta(const char* nazwa, const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

}  // namespace

TForm41* Form41 = nullptr;
TForm42* Form42 = nullptr;

// Zbuduj has to run first, since FormCreate connects the buttons and the check box that it
// creates.
TOknoKrzywej::TOknoKrzywej(TFormKrzywejModel::Rodzaj rodzaj, QWidget* parent) : QDialog(parent), Rodzaj(rodzaj)
{
    setModal(true);
    Zbuduj();
    FormCreate();
}

TOknoKrzywej::~TOknoKrzywej() { ForgetFormImages(this); }

void TOknoKrzywej::Zbuduj()
{
    const bool grz = Grzewcza(Rodzaj);
    const bool ip = core::CzyIP();
    const TFormKrzywejModel poczatek(Rodzaj);
    setWindowTitle(grz ? QStringLiteral("HEATING CURVE") : QStringLiteral("COOLING CURVE"));
    // Index 0 stays null, so loops over the fields start at 1. The event filter on each field is
    // what leads its key releases to EditKeyUp.
    for (int n = 1; n <= 28; ++n) {
        Edit[n] = new QLineEdit(poczatek.EditText(n), this);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMaximumWidth(90);
        Edit[n]->installEventFilter(this);
    }
    const QString t = grz ? QStringLiteral("tsw") : QStringLiteral("tss");
    const QString q = grz ? QStringLiteral("Qh") : QStringLiteral("Qcs");

    // The points: te and the supply temperature, row by row.
    GroupBox1 = new QGroupBox(QStringLiteral("PUNKTY KRZYWEJ"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* punkty = new QGridLayout(GroupBox1);
    punkty->addWidget(Etykieta("Label1", QStringLiteral("te [°C]"), GroupBox1), 0, 1);
    punkty->addWidget(Etykieta("Label2", t + QStringLiteral(" [°C]"), GroupBox1), 0, 2);
    // Row k pairs te in Edit k with the supply temperature in Edit k + 12: row 3 holds Edit3 and
    // Edit15, row 11 holds Edit11 and Edit23. Edit12 and Edit24 fall outside the pairs and serve
    // the room load below.
    for (int k = 1; k <= 11; ++k) {
        punkty->addWidget(new QLabel(QStringLiteral("%1.").arg(k), GroupBox1), k, 0);
        punkty->addWidget(Edit[k], k, 1);
        punkty->addWidget(Edit[k + 12], k, 2);
    }

    // The derivation from the room load at two outdoor temperatures.
    CheckBox1 = new QCheckBox(grz ? QStringLiteral("Wyznacz na podstwie zapotrzebowania ciepła pomieszczenia w zimie")
                                  : QStringLiteral("Wyznacz na podstwie obciążenie cieplne pomieszczenia w lecie"),
                              this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto* obciazenie = new QGridLayout;
    const QString jq = ip ? QStringLiteral(",BTU/h --->") : QStringLiteral(",kW --->");
    const QString jt = ip ? QStringLiteral("[oF]") : QStringLiteral("[°C]");
    obciazenie->addWidget(Etykieta("Label3", QStringLiteral("te ") + jt, this), 0, 2);
    obciazenie->addWidget(Etykieta("Label4", t + jt, this), 0, 3);
    // Each load row holds the load, its outdoor temperature and its supply temperature: Edit12,
    // Edit24, Edit27, then Edit25, Edit26, Edit28. Heating starts with te[min] and cooling with
    // te[max], so Edit26 is te[max] in the heating window and te[min] in the cooling one.
    obciazenie->addWidget(Etykieta("Label5", q + (grz ? QStringLiteral("(te[min]) ") : QStringLiteral("(te[max]) ")) + jq, this), 1, 0);
    obciazenie->addWidget(Edit[12], 1, 1);
    obciazenie->addWidget(Edit[24], 1, 2);
    obciazenie->addWidget(Edit[27], 1, 3);
    obciazenie->addWidget(Etykieta("Label8", q + (grz ? QStringLiteral("(te[max]) ") : QStringLiteral("(te[min]) ")) + jq, this), 2, 0);
    obciazenie->addWidget(Edit[25], 2, 1);
    obciazenie->addWidget(Edit[26], 2, 2);
    obciazenie->addWidget(Edit[28], 2, 3);
    obciazenie->setColumnStretch(4, 1);

    DBChart1 = NowyWykresLiniowy(this, QStringLiteral("DBChart1"), grz ? QStringLiteral("HEATING CURVE") : QStringLiteral("COOLING CURVE"),
                                 QStringLiteral("te"), t);
    SeriaKrzywej = DodajSerie(DBChart1, Qt::red, true);
    DBChart2 = NowyWykresLiniowy(this, QStringLiteral("DBChart2"),
                                 grz ? QStringLiteral("HEATING DEMAND") : QStringLiteral("SENSIBLE HEAT LOAD"), QStringLiteral("te"), q);
    SeriaObciazenia = DodajSerie(DBChart2, Qt::red, false);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // This button is never shown by the window; its handler serves as the curve's redraw routine
    // and is called directly.
    BitBtn3 = new QPushButton(this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->hide();
    BitBtn1->setDefault(true);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(DBChart1, 3);
    prawa->addWidget(CheckBox1);
    prawa->addLayout(obciazenie);
    prawa->addWidget(DBChart2, 2);
    auto* gora = new QHBoxLayout;
    gora->addWidget(GroupBox1);
    gora->addLayout(prawa, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addLayout(przyciski);
    resize(900, 640);
    // These six fields belong to the derivation and match the unticked box at the start.
    // CheckBox1Click switches the same list, so the two lists must stay equal.
    for (int n : {12, 24, 25, 26, 27, 28}) Edit[n]->setEnabled(false);
}

// Call it once per window: a second call would connect the handlers again and each click would run
// them twice. The check box uses toggled, so ticking it from code also starts the derivation.
void TOknoKrzywej::FormCreate()
{
    PodepnijPrzecinekWPolach(this);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

// The model is a copy of the field texts at this moment. Changes made to it reach the window only
// when they are written back, as Edit12Change does.
TFormKrzywejModel TOknoKrzywej::Model() const
{
    TFormKrzywejModel m(Rodzaj);
    for (int n = 1; n <= 28; ++n) m.SetEditText(n, Edit[n]->text());
    m.CheckBox1 = CheckBox1->isChecked();
    return m;
}

// The result is null while there is no calculator window, so callers test it before use.
QLineEdit* TOknoKrzywej::PoleKalkulatora() const
{
    return Form21 ? Form21->PoleEdycji(Grzewcza(Rodzaj) ? 22 : 9) : nullptr;
}

void TOknoKrzywej::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TOknoKrzywej::paintEvent(QPaintEvent* e)
{
    SharpenFormImages(this);
    QDialog::paintEvent(e);
}

void TOknoKrzywej::FormActivate()
{
    SharpenFormImages(this);
    // A ticked box derives from the Edit26 the window had before the
    // calculator's value comes in.
    if (CheckBox1->isChecked()) Edit12Change();
    // Setting the text from code raises no key release, so this doesn't start the derivation. That
    // is why both redraws are called explicitly below, after the new value is in.
    if (QLineEdit* p = PoleKalkulatora()) Edit[26]->setText(p->text());
    BitBtn3Click();
    OdswiezWykresObciazenia();
}

void TOknoKrzywej::FormClose()
{
    if (QLineEdit* p = PoleKalkulatora()) p->setText(Edit[26]->text());
}

// OK, Cancel and closing from the title bar all end here, so Edit26 goes back to the calculator
// after a cancel too. The copy is made before the base class hides the dialog and sets its result.
void TOknoKrzywej::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TOknoKrzywej::BitBtn1Click()
{
    if (QLineEdit* p = PoleKalkulatora()) p->setText(Edit[26]->text());
    TKrzywa& krzywa = Grzewcza(Rodzaj) ? KrzywaGrzewcza : KrzywaChlodnicza;
    // The points as the fields show them, in the order te1, t1, te2, t2 ...
    for (int k = 1; k <= kPunktowKrzywej; ++k)
        for (int n : {k, k + 12}) {
            double v = 0;
            // The first field that holds no number stops OK: it is named in a message, gets the
            // focus, and the window stays open. The reading order decides which one that is: with
            // Edit2 and Edit13 both wrong, Edit13 is reported, as it comes right after Edit1.
            if (!numtext::TryStrToFloat(Edit[n]->text(), v)) {
                TKomunikat blad;
                blad.Tytul = QStringLiteral("VY GRAF");
                blad.Ikona = TIkona::Ostrzezenie;
                blad.Tekst = numtext::BladKonwersjiLiczby(Edit[n]->text());
                blad.Pole = Edit[n]->objectName();
                Pokaz(blad);
                return;
            }
            (n == k ? krzywa[k - 1].te : krzywa[k - 1].t) = v;
        }
    accept();
}

void TOknoKrzywej::BitBtn2Click()
{
    // The calculator's box (21 for heating, 22 for cooling) is unticked before reject(), which
    // closes the window through done().
    if (Form21)
        if (QCheckBox* box = Form21->CheckBox[Grzewcza(Rodzaj) ? 21 : 22]) box->setChecked(false);
    reject();
}

void TOknoKrzywej::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    for (int n : {12, 24, 25, 26, 27, 28}) Edit[n]->setEnabled(on);
    // Unticking only locks the fields; the derived points stay in place and can be edited further.
    if (!on) return;
    Edit12Change();
    BitBtn3Click();
}

// The engine works on a copy of the fields: WyznaczKrzywa changes the texts in m and returns
// either a message or the load points. The calculator adds its Edit1 and a room temperature, taken
// from Edit31 for heating and Edit13 for cooling; without a calculator window both keep their
// defaults.
void TOknoKrzywej::Edit12Change()
{
    TFormKrzywejModel m = Model();
    TDaneKalkulatoraKrzywej k;
    if (Form21) {
        k.Edit1 = Form21->PoleEdycji(1)->text();
        k.TempPomieszczenia = Form21->PoleEdycji(Grzewcza(Rodzaj) ? 31 : 13)->text();
    }
    k.IP = core::CzyIP();
    const TWynikKrzywej w = WyznaczKrzywa(m, Rodzaj, k, core::TekstJezyka);
    // The fields written so far keep their new texts, also after a failure.
    for (int n = 1; n <= 28; ++n)
        if (Edit[n]->text() != m.EditText(n)) Edit[n]->setText(m.EditText(n));
    // After a message the load chart gets no new points from this call.
    if (w.Komunikat) {
        Pokaz(*w.Komunikat);
        return;
    }
    UstawPunkty(SeriaObciazenia, w.PunktyObciazenia);
}

void TOknoKrzywej::BitBtn3Click()
{
    OdswiezTytulWykresu(DBChart1);
    UstawPunkty(SeriaKrzywej, PunktyKrzywej(Model()));
}

// Unlike Edit12Change this derives nothing and leaves the fields alone: it draws the loads from
// the texts as they stand.
void TOknoKrzywej::OdswiezWykresObciazenia()
{
    OdswiezTytulWykresu(DBChart2);
    UstawPunkty(SeriaObciazenia, PunktyObciazenia(Model()));
}

void TOknoKrzywej::EditKeyUp(int n)
{
    // Only the load fields start the derivation, and it must come before the redraw so that the
    // curve shows the derived points. A key in Edit5 just redraws; one in Edit26 does both.
    if (n == 12 || (n >= 24 && n <= 28)) Edit12Change();
    BitBtn3Click();
}

bool TOknoKrzywej::eventFilter(QObject* o, QEvent* e)
{
    // By the key's release the field has already taken in the key press, so Model() reads the new
    // text. The event isn't consumed here and goes on to the field.
    if (e->type() == QEvent::KeyRelease)
        for (int n = 1; n <= 28; ++n)
            if (o == Edit[n]) {
                EditKeyUp(n);
                break;
            }
    return QDialog::eventFilter(o, e);
}

void TOknoKrzywej::Pokaz(const TKomunikat& k)
{
    // A handler set in TForm21::Komunikat replaces the message box. Either way the focus step
    // below follows once the call returns.
    if (TForm21::Komunikat) {
        TForm21::Komunikat(this, k);
    } else {
        QMessageBox box(k.Ikona == TIkona::Ostrzezenie ? QMessageBox::Warning : QMessageBox::Information, k.Tytul, k.Tekst,
                        QMessageBox::Ok, this);
        box.exec();
    }
    // Pole is matched against the object names given in Zbuduj, such as "Edit5". Selecting the
    // whole text lets the user type over the wrong value at once.
    if (!k.Pole.isEmpty())
        if (auto* pole = findChild<QLineEdit*>(k.Pole)) {
            pole->setFocus();
            pole->selectAll();
        }
}

TForm41::TForm41(QWidget* parent) : TOknoKrzywej(TFormKrzywejModel::Rodzaj::Grzewcza, parent)
{
    setObjectName(QStringLiteral("Form41"));
}

TForm41::~TForm41()
{
    // The global is cleared only if it still points to this window, so destroying another instance
    // leaves it alone. TOknoKrzywej tests Form21 in the same way before using it, which relies on
    // such pointers being null when no window exists.
    if (Form41 == this) Form41 = nullptr;
}

TForm42::TForm42(QWidget* parent) : TOknoKrzywej(TFormKrzywejModel::Rodzaj::Chlodnicza, parent)
{
    setObjectName(QStringLiteral("Form42"));
}

TForm42::~TForm42()
{
    if (Form42 == this) Form42 = nullptr;
}

}  // namespace energy
