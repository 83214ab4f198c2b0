// Mixing point dialog: the live result of the mass-weighted mixing, and OK
// through the engine, which tests every field, name and free slot before it
// writes anything.
#include "dialogs/ui/mixing_point_window.h"

#include "chart/chart_document.h"
#include "dialogs/mixing.h"
#include "dialogs/point_data.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/point_picker.h"
#include "core/interface_state.h"
#include "physics/converters.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Collects two stream points and their airflows, shows the mixed temperature and humidity ratio
// while the user types, and stores the point on OK. Both paths start from the raw field texts:
// Edit2Change parses them for the preview, while Button1Click hands them unparsed to the engine
// and closes only when it reports no error. The point picker is steered through global flags set
// before it opens. Each opening hides the chart overlay once, and otwarty_ makes sure that it is
// released once.
TForm10* Form10 = nullptr;

using namespace dialogs;

namespace {


}  // namespace

TForm10::TForm10(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form10");
    setWindowTitle(QStringLiteral("PUNKT MIESZANIA"));
    setModal(true);
    const auto pole = [this](const char* nazwa) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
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
        // An auto-default button takes over Enter when it has the focus; with this off, Enter
        // stays with OK, which is made the default below.
        b->setAutoDefault(false);
        return b;
    };
    Edit1 = pole("Edit1");
    Edit2 = pole("Edit2");
    Edit3 = pole("Edit3");
    Edit4 = pole("Edit4");
    Edit5 = pole("Edit5");
    Edit6 = pole("Edit6");
    Edit7 = pole("Edit7");
    // The result fields are written by Edit2Change alone and take no typing.
    Edit6->setReadOnly(true);
    Edit7->setReadOnly(true);
    Label2 = etykieta("Label2", QString::fromUtf8("m³/h"));
    Label6 = etykieta("Label6", QString::fromUtf8("m³/h"));
    Label7 = etykieta("Label7", QStringLiteral("degC"));
    Label10 = etykieta("Label10", QStringLiteral("g/kg"));
    Button1 = przycisk("Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    Button2 = przycisk("Button2", QStringLiteral("WCZYTAJ 1 PUNKT..."));
    Button3 = przycisk("Button3", QStringLiteral("WCZYTAJ 2 PUNKT ..."));
    BitBtn1 = przycisk("BitBtn1", QStringLiteral("ANULUJ"));
    CheckBox1 = new QCheckBox(QStringLiteral("CREATE PROCESS"), this);
    CheckBox1->setObjectName("CheckBox1");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QStringLiteral("HELP"));

    auto* uklad = new QVBoxLayout(this);
    auto* nazwa = new QHBoxLayout;
    nazwa->addWidget(etykieta("Label9", QString::fromUtf8("NAZWA PUNKTU")));
    nazwa->addWidget(Edit1);
    uklad->addLayout(nazwa);
    // Builds one stream's group. The controls passed in were created as children of the dialog;
    // adding them to the group's layout moves them under the group box.
    const auto strumien = [&](const char* obiekt, const QString& tytul, QLineEdit* punkt, QPushButton* wybierz,
                              const char* podpisV, QLineEdit* V, QLabel* jednostka) {
        auto* g = new QGroupBox(tytul, this);
        g->setObjectName(QString::fromLatin1(obiekt));
        auto* s = new QGridLayout(g);
        s->addWidget(punkt, 0, 0);
        s->addWidget(wybierz, 0, 1, 1, 2);
        s->addWidget(etykieta(podpisV, QString::fromUtf8("ILOŚĆ POWIETRZA")), 1, 0);
        s->addWidget(V, 1, 1);
        s->addWidget(jednostka, 1, 2);
        uklad->addWidget(g);
        return g;
    };
    GroupBox2 = strumien("GroupBox2", QString::fromUtf8("STRUMIEŃ 1"), Edit2, Button2, "Label5", Edit4, Label2);
    GroupBox3 = strumien("GroupBox3", QString::fromUtf8("STRUMIEŃ 2"), Edit3, Button3, "Label1", Edit5, Label6);
    GroupBox1 = new QGroupBox(QStringLiteral("PARAMETRY WYNIKOWE PUNKTU"), this);
    GroupBox1->setObjectName("GroupBox1");
    auto* wynik = new QGridLayout(GroupBox1);
    wynik->addWidget(new QLabel(QStringLiteral("t"), GroupBox1), 0, 0);
    wynik->addWidget(Edit6, 0, 1);
    wynik->addWidget(Label7, 0, 2);
    wynik->addWidget(new QLabel(QStringLiteral("x"), GroupBox1), 1, 0);
    wynik->addWidget(Edit7, 1, 1);
    wynik->addWidget(Label10, 1, 2);
    uklad->addWidget(GroupBox1);
    GroupBox4 = new QGroupBox(QStringLiteral("PRZEMIANY"), this);
    GroupBox4->setObjectName("GroupBox4");
    (new QVBoxLayout(GroupBox4))->addWidget(CheckBox1);
    uklad->addWidget(GroupBox4);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(SpeedButton1);
    uklad->addLayout(przyciski);

    // The four inputs share one handler. The point name does not affect the result, and Edit6 and
    // Edit7 stay unconnected, so writing the result does not start another recompute.
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5})
        connect(e, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

TForm10::~TForm10()
{
    // A dialog destroyed while open has not passed through done(), so its hold on the overlay is
    // released here.
    if (otwarty_) PokazObrazWykresu();
    if (Form10 == this) Form10 = nullptr;
}

// The activation steps belong to the opening: names the point picker writes
// while the dialog is open stay when the picker closes.
void TForm10::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm10::done(int r)
{
    // Accept and reject both end in done(). The flag keeps a call on a dialog that is not open
    // from releasing another dialog's hold on the overlay.
    if (otwarty_) FormClose();
    QDialog::done(r);
}

void TForm10::FormActivate()
{
    // Clearing the inputs runs Edit2Change. The result fields come last in the list, so whatever
    // such a recompute writes is wiped as well.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) e->clear();
    UkryjObrazWykresu();
    const bool ip = core::CzyIP();
    Label2->setText(ip ? QStringLiteral("cfm") : QString::fromUtf8("m³/h"));
    Label6->setText(Label2->text());
    Label7->setText(ip ? QStringLiteral("degF") : QStringLiteral("degC"));
    Label10->setText(ip ? QStringLiteral("gr/lb") : QStringLiteral("g/kg"));
}

void TForm10::FormClose()
{
    otwarty_ = false;
    PokazObrazWykresu();
}

void TForm10::Edit2Change()
{
    const int a = PunktONazwie(Edit2->text());
    const int b = PunktONazwie(Edit3->text());
    double V1 = 0, V2 = 0;
    // Index 0 means that no point has this name, since the chart tables count from 1. With a name
    // or an airflow missing, the step ends and the result fields keep their text.
    if (a == 0 || b == 0 || !CzytajLiczbe(Edit4, V1) || !CzytajLiczbe(Edit5, V2)) return;
    const bool ip = core::CzyIP();
    // The airflows are typed in cfm in IP and go to the mixing in m³/h; the points' own values are
    // already SI.
    if (ip) {
        V1 = CFM2V(V1);
        V2 = CFM2V(V2);
    }
    double t = 0, x = 0;
    if (!MieszajStrumienie(Wykres.Punkty[a], V1, Wykres.Punkty[b], V2, t, x)) return;
    Edit6->setText(Liczba(ip ? T2F(t) : t, 2));
    // The mixing returns kg/kg, while the field shows g/kg or gr/lb. In SI 0.00724 becomes 7.24
    // and is shown as "7,24".
    Edit7->setText(Liczba(ip ? X2W(x) * 1000 : x * 1000, 2));
}

void TForm10::Button1Click()
{
    TPolaMieszania pola;
    pola.nazwa = Edit1->text();
    pola.punkt1 = Edit2->text();
    pola.punkt2 = Edit3->text();
    pola.v1 = Edit4->text();
    pola.v2 = Edit5->text();
    pola.przemiany = CheckBox1->isChecked();
    // The texts go over as typed, so the engine decides what counts as a valid number or name; the
    // unit flag tells it how to read them.
    const TWynikZapisuMieszania w = ZapiszPunktMieszania(pola, core::CzyIP(), CisnienieEtykietyGlownej());
    switch (w.blad) {
    // The cast to void drops the box's answer, which lets the case show the message and leave in
    // one statement. Both error kinds keep the dialog open with its fields intact and differ only
    // in the box title.
    case TBladMieszania::Komunikat: return void(Komunikat(QStringLiteral("VY GRAF INFO"), w.tekst));
    case TBladMieszania::Liczba: return void(Komunikat(QStringLiteral("VY GRAF"), w.tekst));
    case TBladMieszania::Brak: break;
    }
    PrzerysujWykres();
    accept();
}

void TForm10::Button2Click()
{
    // Mode 2 is this dialog's value for the picker, and the WybieranyPunkt flag tells which stream
    // is being picked. Both must be set before Pokaz.
    TrybWyboruPunktu = 2;
    WybieranyPunkt1 = true;
    if (Form31) Form31->Pokaz();
}

void TForm10::Button3Click()
{
    TrybWyboruPunktu = 2;
    WybieranyPunkt2 = true;
    if (Form31) Form31->Pokaz();
}

void TForm10::BitBtn1Click()
{
    reject();
}

void TForm10::SpeedButton1Click()
{
    if (TrybWyboruPunktu == 2) OtworzPomocWideo(14);
}
