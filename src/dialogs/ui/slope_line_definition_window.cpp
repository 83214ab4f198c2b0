// Direction-line definition dialog: ε from the gains (Q/W) or from an SHR
// through the crossing point's temperature, written into the direction-line
// table on OK; the gains are kept in SI and shown in the unit system in use.
#include "dialogs/ui/slope_line_definition_window.h"

#include "chart/chart_document.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/slope_lines.h"
#include "dialogs/ui/dialog_support.h"
#include "dialogs/ui/point_picker.h"
#include "dialogs/ui/slope_line_list_window.h"
#include "core/interface_state.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Collects the fields of one direction line and passes them as text to ZapiszWspolczynnik. Two
// input routes end in Edit2: the gains through Edit4Change and the SHR through Edit9Change, with
// the radio buttons deciding which one is open. A caller that edits a line fills the fields before
// exec(), because the first show event runs FormActivate, which derives the hourly moisture field
// from what is already there. Both accept() and reject() pass through done() and FormClose, which
// bring the chart picture back.
TForm3* Form3 = nullptr;

using namespace dialogs;

namespace {

const QString TytulInfo = QStringLiteral("VY GRAF INFO");

// Creates a named child widget with an optional caption. The requires test depends on T, so a type
// without setText, such as QGroupBox, still compiles and ignores the caption; the groups get
// theirs through setTitle.
template <class T>
T* Utworz(QWidget* rodzic, const char* nazwa, const QString& tekst = {})
{
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    if constexpr (requires { w->setText(tekst); })
        if (!tekst.isEmpty()) w->setText(tekst);
    return w;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form3");
    setWindowTitle(QString::fromUtf8("DEFINICJA WSPÓŁCZYNNIKA KIERUNKOWEGO"));
    setModal(true);
    Edit1 = Utworz<QLineEdit>(this, "Edit1");
    Edit2 = Utworz<QLineEdit>(this, "Edit2");
    Edit3 = Utworz<QLineEdit>(this, "Edit3");
    Edit4 = Utworz<QLineEdit>(this, "Edit4");
    Edit5 = Utworz<QLineEdit>(this, "Edit5");
    Edit6 = Utworz<QLineEdit>(this, "Edit6");
    Edit9 = Utworz<QLineEdit>(this, "Edit9");
    Edit9->setToolTip(QString::fromUtf8("PODAJ WARTOŚĆ Z PRZEDZIAŁU OD -1 DO 1"));
    CheckBox1 = Utworz<QCheckBox>(this, "CheckBox1", QString::fromUtf8("RYSUJ LINIĘ NA WYKRESIE"));
    CheckBox1->setChecked(true);
    RadioButton1 = Utworz<QRadioButton>(this, "RadioButton1", QStringLiteral("EPS (DST)"));
    RadioButton2 = Utworz<QRadioButton>(this, "RadioButton2", QStringLiteral("SHR"));
    // The starting state is set before the connections below exist, so no handler runs and Edit9
    // has to be disabled by hand to match RadioButton1.
    RadioButton1->setChecked(true);
    Edit9->setEnabled(false);
    Button1 = Utworz<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Utworz<QPushButton>(this, "Button2", QStringLiteral("WCZYTAJ PUNKT"));
    BitBtn1 = Utworz<QPushButton>(this, "BitBtn1", QStringLiteral("ANULUJ"));
    Button1->setDefault(true);
    Button2->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
    Label4 = Utworz<QLabel>(this, "Label4", QStringLiteral("kW"));
    Label5 = Utworz<QLabel>(this, "Label5", QStringLiteral("kg/s"));
    Label6 = Utworz<QLabel>(this, "Label6", QStringLiteral("kg/h"));
    Label7 = Utworz<QLabel>(this, "Label7", QStringLiteral("kJ/kg"));

    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QGridLayout;
    gora->addWidget(Utworz<QLabel>(this, "Label1", QString::fromUtf8("NAZWA WSPÓŁCZYNNIKA")), 0, 0);
    gora->addWidget(Edit1, 0, 1, 1, 2);
    gora->addWidget(Utworz<QLabel>(this, "Label9", QString::fromUtf8("PUNKT PRZECIĘCIA")), 1, 0);
    gora->addWidget(Edit3, 1, 1);
    gora->addWidget(Button2, 1, 2);
    gora->addWidget(CheckBox1, 2, 0, 1, 3);
    gora->addWidget(RadioButton1, 3, 0);
    gora->addWidget(RadioButton2, 3, 1);
    uklad->addLayout(gora);

    GroupBox1 = Utworz<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("EPS"));
    auto* eps = new QGridLayout(GroupBox1);
    eps->addWidget(Utworz<QLabel>(GroupBox1, "Label2", QString::fromUtf8("ZYSKI CIEPŁA CAŁKOWITEGO")), 0, 0);
    eps->addWidget(Edit4, 0, 1);
    eps->addWidget(Label4, 0, 2);
    eps->addWidget(Utworz<QLabel>(GroupBox1, "Label3", QString::fromUtf8("ZYSKI WILGOCI ")), 1, 0);
    eps->addWidget(Edit5, 1, 1);
    eps->addWidget(Label5, 1, 2);
    eps->addWidget(Edit6, 2, 1);
    eps->addWidget(Label6, 2, 2);
    eps->addWidget(Utworz<QLabel>(GroupBox1, "Label8", QString::fromUtf8("WARTOŚĆ")), 3, 0);
    eps->addWidget(Edit2, 3, 1);
    eps->addWidget(Label7, 3, 2);
    uklad->addWidget(GroupBox1);

    GroupBox2 = Utworz<QGroupBox>(this, "GroupBox2");
    GroupBox2->setTitle(QStringLiteral("SHR"));
    auto* shr = new QGridLayout(GroupBox2);
    shr->addWidget(Utworz<QLabel>(GroupBox2, "Label13", QString::fromUtf8("WSPÓŁCZYNNIK SHR")), 0, 0);
    shr->addWidget(Edit9, 0, 1);
    uklad->addWidget(GroupBox2);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(BitBtn1);
    uklad->addLayout(przyciski);

    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    // textEdited fires for typing, not for setText. With textChanged, the ε written by Edit4Change
    // would call Edit2KeyPress and wipe the gains it came from.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { Edit2KeyPress(); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

TForm3::~TForm3()
{
    // If the dialog is destroyed while open, FormClose has not run, so the picture hidden in
    // FormActivate is brought back here.
    if (otwarty_) PokazObrazWykresu();
    if (Form3 == this) Form3 = nullptr;
}

// The activation steps belong to the opening: a point the picker writes while
// the dialog is open must still be there when the picker closes.
void TForm3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm3::done(int r)
{
    if (otwarty_) FormClose();
    QDialog::done(r);
}

// Sets the unit captions and rebuilds Edit6 from Edit5. The other fields are left alone because
// Edytuj1Click may already have filled them.
void TForm3::FormActivate()
{
    UkryjObrazWykresu();
    const bool ip = core::CzyIP();
    Edit6->clear();
    Label4->setText(ip ? QStringLiteral("Btu/h") : QStringLiteral("kW"));
    Label6->setText(ip ? QStringLiteral("lb/h") : QStringLiteral("kg/h"));
    Label5->setText(ip ? QStringLiteral("lb/s") : QStringLiteral("kg/s"));
    Label7->setText(QStringLiteral("kJ/kg"));
    double w = 0;
    if (!Edit5->text().isEmpty() && CzytajLiczbe(Edit5, w)) {
        // A rate of 0.002 per second appears as 7.2 per hour. Without the flag, Edit6Change would
        // divide the formatted text by 3600 and write it back over Edit5, which in turn could
        // recompute ε.
        wpisuje_ = true;
        Edit6->setText(Liczba(w * 3600, 3));
        wpisuje_ = false;
    }
}

void TForm3::FormClose()
{
    otwarty_ = false;
    PokazObrazWykresu();
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
    CheckBox1->setChecked(true);
}

// Recomputes ε from both gains as shown, hence the unit flag passed on. In SHR mode, or when a
// gain cannot be read or EpsZZyskow reports failure, Edit2 keeps its text.
void TForm3::Edit4Change()
{
    if (!RadioButton1->isChecked()) return;
    double q = 0, w = 0, e = 0;
    if (!CzytajLiczbe(Edit4, q) || !CzytajLiczbe(Edit5, w)) return;
    if (!EpsZZyskow(q, w, core::CzyIP(), e)) return;
    Edit2->setText(Liczba(e, 0));
}

void TForm3::Edit5Change()
{
    Edit4Change();
}

// Turns an hourly rate into one per second, 7.2 into 0.002, for kg and lb alike. Changing Edit5
// triggers Edit5Change, so ε follows without a call from here.
void TForm3::Edit6Change()
{
    if (wpisuje_) return;
    double v = 0;
    if (!CzytajLiczbe(Edit6, v)) return;
    Edit5->setText(Liczba(v / 3600, 10));
}

void TForm3::Edit2KeyPress()
{
    // A directly typed ε carries no gains.
    Edit4->clear();
    Edit5->clear();
}

// Derives ε from the SHR and the crossing point in Edit3 at each change of the text. EpsZSHR
// returns 0 on success, otherwise the number of the message line to show.
void TForm3::Edit9Change()
{
    const QString s = Edit9->text().trimmed();
    // An emptied field, or a sign typed before the digits, is no value yet.
    if (s.isEmpty() || s == u"-" || s == u"+") return;
    double e = 0;
    const int linia = EpsZSHR(Edit9->text(), Edit3->text(), e);
    if (linia == 1546) {
        Komunikat(TytulInfo, Linia(1546));
        // This clear() re-enters the handler with an empty text, which the test at the top stops.
        // Other errors leave the typed text in place.
        Edit9->clear();
        return;
    }
    if (linia != 0) {
        Komunikat(TytulInfo, Linia(linia));
        return;
    }
    Edit2->setText(Liczba(e, 0));
}

void TForm3::RadioButton1Click()
{
    for (QLineEdit* e : {Edit2, Edit4, Edit5, Edit6}) e->setEnabled(true);
    Edit9->clear();
    Edit9->setEnabled(false);
}

// Empties the gains and ε, so that values from the other route are not passed on by Button1Click
// together with an SHR.
void TForm3::RadioButton2Click()
{
    for (QLineEdit* e : {Edit2, Edit4, Edit5, Edit6}) {
        e->clear();
        e->setEnabled(false);
    }
    Edit9->setEnabled(true);
}

// On failure the message is shown and the dialog stays open with its fields intact. The fields are
// cleared only after ZapiszWspolczynnik succeeds.
void TForm3::Button1Click()
{
    TPolaWspolczynnika pola;
    pola.nazwa = Edit1->text();
    pola.wartosc = Edit2->text();
    pola.punkt = Edit3->text();
    pola.rysuj = CheckBox1->isChecked();
    pola.zyskiCiepla = Edit4->text();
    pola.zyskiWilgoci = Edit5->text();
    pola.shr = RadioButton2->isChecked();
    pola.shrTekst = Edit9->text();
    QString blad;
    if (!ZapiszWspolczynnik(pola, core::CzyIP(), blad)) return void(Komunikat(TytulInfo, blad));
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    // The list rebuilds itself and refreshes the chart; without it, the chart alone.
    if (Form2 && Form2->isVisible()) Form2->WypelnijListe();
    else PrzerysujWykres();
    accept();
}

void TForm3::Button2Click()
{
    WybieranyPunktLinii = true;
    if (Form31) Form31->Pokaz();
}

void TForm3::BitBtn1Click()
{
    reject();
}

// Escape and the window's close button reach reject() without BitBtn1Click, so the edit mark set
// by Edytuj1Click is dropped here for all these paths.
void TForm3::reject()
{
    EdycjaWspolczynnika = false;
    QDialog::reject();
}
