// Process definition dialog: the airflow in m³/h, kg/h, cfm and lb/h from the
// one field the unit system and the volume/mass choice leave open (ρ of the
// start point), the automatic airflow ṁ = |Q/Δh|·3600, V = ṁ/ρ_start, and OK
// writing the process into the chart tables.
#include "dialogs/ui/process_definition_dialog.h"

#include "chart/chart_document.h"
#include "dialogs/flow_choice.h"
#include "dialogs/point_data.h"
#include "dialogs/point_picker_state.h"
#include "dialogs/process_definition.h"
#include "dialogs/ui/point_picker.h"
#include "platform/number_errors.h"
#include "shell/ui/standin_controls.h"
#include "dialogs/ui/dialog_support.h"
#include "assistant/language.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "core/interface_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

// Lets the user define one air process and stores it in Wykres.Przemiany. A Przygotuj method fills
// the fields, exec shows the dialog, and the first show event runs FormActivate, which completes
// the state from the chart tables. While it is open, the change handlers derive the other airflow
// units from the one enabled field and the density of the start point named in Edit2. Whatever the
// units, OK stores the number standing in Edit4. AutomatPrzeplywu, which ties a process name to a
// coefficient, lives outside the dialog and outlasts each opening.
TForm30* Form30 = nullptr;

using namespace dialogs;

namespace {

const QString TytulInfo = QStringLiteral("VY GRAF INFO");

// Creates a child control with its object name set, which the point picker relies on to find Edit2
// and Edit3. The requires test drops the text for types without setText, such as QComboBox, so one
// template serves all the controls here.
template <class T>
T* Utworz(QWidget* rodzic, const char* nazwa, const QString& tekst = {})
{
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    if constexpr (requires { w->setText(tekst); })
        if (!tekst.isEmpty()) w->setText(tekst);
    return w;
}

void Wpisz(QLineEdit* pole, double v)
{
    pole->setText(Liczba(v, 1));
}

}  // namespace

TForm30::TForm30(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form30");
    setWindowTitle(QStringLiteral("DEFINICJA PRZEMIANY POWIETRZA"));
    setModal(true);
    Edit1 = Utworz<QLineEdit>(this, "Edit1");
    Edit2 = Utworz<QLineEdit>(this, "Edit2");
    Edit3 = Utworz<QLineEdit>(this, "Edit3");
    Edit4 = Utworz<QLineEdit>(this, "Edit4");
    Edit5 = Utworz<QLineEdit>(this, "Edit5");
    Edit6 = Utworz<QLineEdit>(this, "Edit6");
    Edit7 = Utworz<QLineEdit>(this, "Edit7");
    Button1 = Utworz<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Utworz<QPushButton>(this, "Button2", QStringLiteral("WCZYTAJ 1 PUNKT..."));
    Button3 = Utworz<QPushButton>(this, "Button3", QStringLiteral("WCZYTAJ 2 PUNKT ..."));
    BitBtn1 = Utworz<QPushButton>(this, "BitBtn1", QStringLiteral("ANULUJ"));
    // OK is the default button: Enter in a field or on OK runs it once (through
    // the dialog, not also through the field); a focused button takes its own Enter.
    Button1->setDefault(true);
    CheckBox1 = Utworz<QCheckBox>(this, "CheckBox1", QStringLiteral("RYSUJ LINIĘ POMIĘDZY PUNKTAMI"));
    CheckBox1->setChecked(true);
    CheckBox2 = Utworz<QCheckBox>(this, "CheckBox2", QStringLiteral("AUTOMATYCZNIE WYZNACZ ILOŚĆ POWIETRZA WZGLĘDEM"));
    RadioButton1 = Utworz<QRadioButton>(this, "RadioButton1", QStringLiteral("OBJĘTOŚĆ POWIETRZA"));
    RadioButton2 = Utworz<QRadioButton>(this, "RadioButton2", QStringLiteral("MASA POWIETRZA"));
    ComboBox1 = Utworz<QComboBox>(this, "ComboBox1");
    ComboBox1->setEditable(true);
    // The box is editable, and without this policy Enter would add the typed text to the list as
    // if it were a coefficient of the chart.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Label5 = Utworz<QLabel>(this, "Label5", QStringLiteral("ZYSKI CIEPŁA WZGLĘDEM"));
    Label9 = Utworz<QLabel>(this, "Label9", QStringLiteral(" I PRZYPISZ DO  WSZYSTKICH PRZEMIAN"));
    Label7 = Utworz<QLabel>(this, "Label7", QStringLiteral("e"));
    Label8 = Utworz<QLabel>(this, "Label8", QStringLiteral("kJ/kg"));
    // These belong to the automatic airflow and start hidden; CheckBox2Click shows them with the
    // tick.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8)})
        w->setVisible(false);
    (WyborPrzeplywu::instancja().Objetosc() ? RadioButton1 : RadioButton2)->setChecked(true);

    auto* s = new QGridLayout(this);
    s->addWidget(Utworz<QLabel>(this, "Label1", QStringLiteral("NAZWA PRZEMIANY")), 0, 0);
    s->addWidget(Edit1, 0, 1, 1, 3);
    s->addWidget(Edit2, 1, 0, 1, 2);
    s->addWidget(Button2, 1, 2, 1, 2);
    s->addWidget(Edit3, 2, 0, 1, 2);
    s->addWidget(Button3, 2, 2, 1, 2);
    s->addWidget(CheckBox1, 3, 0, 1, 4);
    s->addWidget(RadioButton1, 4, 0, 1, 2);
    s->addWidget(RadioButton2, 4, 2, 1, 2);
    s->addWidget(new QLabel(QStringLiteral("m³/h"), this), 5, 0);
    s->addWidget(Edit4, 5, 1);
    s->addWidget(new QLabel(QStringLiteral("kg/h"), this), 5, 2);
    s->addWidget(Edit5, 5, 3);
    s->addWidget(new QLabel(QStringLiteral("cfm"), this), 6, 0);
    s->addWidget(Edit6, 6, 1);
    s->addWidget(new QLabel(QStringLiteral("lb/h"), this), 6, 2);
    s->addWidget(Edit7, 6, 3);
    s->addWidget(CheckBox2, 7, 0, 1, 4);
    s->addWidget(Label5, 8, 0);
    s->addWidget(ComboBox1, 8, 1);
    s->addWidget(Label7, 8, 2);
    s->addWidget(Label8, 8, 3);
    s->addWidget(Label9, 9, 0, 1, 4);
    s->addWidget(Button1, 10, 0, 1, 2);
    s->addWidget(BitBtn1, 10, 2, 1, 2);
    // The airflow heading and the slope-line caption the relabelling names have
    // no place in this layout yet.
    shell::DodajKontrolkiZastepcze(this, "Label4 Label6");

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    // A switch toggles both radios, so each reacts only to being ticked and the choice is stored
    // once. The echo through Zmieniono ticks a radio that is already ticked, which emits nothing,
    // so the loop ends there.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    // The activated signal comes from the user's pick, not from code filling or clearing the box,
    // so FormActivate can rebuild the list without changing the link.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // The other views of the choice tick these radios too.
    connect(&WyborPrzeplywu::instancja(), &WyborPrzeplywu::Zmieniono, this,
            [this](bool objetosc) { (objetosc ? RadioButton1 : RadioButton2)->setChecked(true); });
}

TForm30::~TForm30()
{
    // Brings the chart picture back when the dialog is destroyed while open, because FormClose has
    // not run then.
    if (otwarty_) PokazObrazWykresu();
    if (Form30 == this) Form30 = nullptr;
}

// ---- openings ----------------------------------------------------------------

void TForm30::PrzygotujDodawanie()
{
    // With this flag down, OK appends a new process instead of overwriting WybranaPrzemiana.
    EdycjaPrzemiany = false;
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    CheckBox1->setChecked(true);
}

void TForm30::PrzygotujEdycje(int n)
{
    // Slots count from 1, and n must fit both the number in use and the table size; otherwise the
    // fields and the edit state stay untouched.
    if (n < 1 || n > IlePrzemian || n > MaksPrzemian) return;
    WybranaPrzemiana = n;
    const TPrzemianaWykresu pr = Wykres.Przemiany[n];
    Edit1->setText(pr.Nazwa.str());
    Edit2->setText(pr.Punkt1.str());
    Edit3->setText(pr.Punkt2.str());
    Edit4->setText(Liczba(pr.V, 1));
    // Raised so that Edit6Change does not convert the rounded cfm back and overwrite the stored
    // volume just put into Edit4.
    wpisujePrzeplyw_ = true;
    Edit6->setText(Liczba(V2CFM(numtext::RoundHalfEven(pr.V, 1)), 1));
    wpisujePrzeplyw_ = false;
    CheckBox1->setChecked(pr.Rysuj);
    {
        // Ticked for the linked process without running the airflow now; the
        // activation does that with the link's direction line.
        const QSignalBlocker blokada(CheckBox2);
        CheckBox2->setChecked(pr.Nazwa == AutomatPrzeplywu._nazwa_przemiany);
    }
    // Raised last, when every field holds the values of the process; OK then writes back to the
    // slot WybranaPrzemiana.
    EdycjaPrzemiany = true;
}

int TForm30::DodajPrzemiane()
{
    PrzygotujDodawanie();
    return exec();
}

int TForm30::EdytujPrzemiane(int n)
{
    // A wrong number gives the caller the same result as a cancelled dialog, without opening it.
    if (n < 1 || n > IlePrzemian) return QDialog::Rejected;
    PrzygotujEdycje(n);
    return exec();
}

// The activation steps belong to the opening: a name the point picker writes
// while the dialog is open must still be there when the picker closes.
void TForm30::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (otwarty_) return;
    otwarty_ = true;
    FormActivate();
}

void TForm30::done(int r)
{
    // FormClose empties the name, point and volume fields before exec returns, so a caller has to
    // read the result from the chart tables. It is skipped when the dialog was never shown.
    if (otwarty_) FormClose();
    QDialog::done(r);
}

void TForm30::UstawPolaPrzeplywu()
{
    // Unit system and volume/mass choice together leave exactly one of the four fields enabled: IP
    // with mass, for example, opens Edit7 alone. The handlers of the fields test the same two
    // conditions, so both places must change together.
    const bool ip = core::CzyIP();
    const bool objetosc = RadioButton1->isChecked();
    Label8->setText(ip ? QStringLiteral("BTU/lb") : QStringLiteral("kJ/kg"));
    Edit4->setEnabled(!ip && objetosc);
    Edit5->setEnabled(!ip && !objetosc);
    Edit6->setEnabled(ip && objetosc);
    Edit7->setEnabled(ip && !objetosc);
}

void TForm30::FormActivate()
{
    UkryjObrazWykresu();
    UstawPolaPrzeplywu();
    ComboBox1->clear();
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i)
        ComboBox1->addItem(Wykres.Wspolczynniki[i].Nazwa.str());
    // The name is cut to 20 characters because the link holds it as the slot stores it. An empty
    // name is excluded, otherwise a new process would match an empty link and open with the
    // automatic airflow on.
    const bool polaczona = !Edit1->text().isEmpty() && Edit1->text().left(20) == AutomatPrzeplywu._nazwa_przemiany;
    ComboBox1->setVisible(polaczona);
    Label5->setVisible(polaczona);
    // Set before the tick below, since the handler of the tick looks the coefficient up by this
    // text.
    if (polaczona) ComboBox1->setEditText(AutomatPrzeplywu._nazwa_eps);
    else ComboBox1->clearEditText();
    // Setting a box to the state it already has emits no signal, so in that case the handler is
    // called directly; in the other case the change of state runs it.
    if (CheckBox2->isChecked() == polaczona) CheckBox2Click();  // the handler runs as the tick is set
    else CheckBox2->setChecked(polaczona);

    QStringList nazwy;
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) nazwy << Wykres.Punkty[i].Nazwa.str();
    // The picker gets the current point names in table order, ready for the two buttons that open
    // it.
    if (Form31) {
        Form31->ListBox1->clear();
        Form31->ListBox1->addItems(nazwy);
    }

    double V = 0, ro = 0;
    // Without a readable volume, or without a known start point to give the density, the other
    // airflow fields stay as they are.
    if (Edit4->text().isEmpty() || !CzytajLiczbe(Edit4, V)) return;
    if (!GestoscPunktuONazwie(Edit2->text(), ro)) return;
    const TPrzeplyw q = PrzeplywZObjetosci(V, ro);
    // While the flag is up, the handlers of these three fields return at once. Otherwise, in IP
    // units, writing cfm or lb/h would recompute Edit4 from a rounded value and change the airflow
    // merely by opening the dialog.
    wpisujePrzeplyw_ = true;
    Wpisz(Edit5, q.m);
    Wpisz(Edit6, q.cfm);
    Wpisz(Edit7, q.lbh);
    wpisujePrzeplyw_ = false;
}

void TForm30::FormClose()
{
    // Lowered first, so the destructor does not show the chart picture a second time.
    otwarty_ = false;
    PokazObrazWykresu();
    // Clearing cannot start the automatic airflow: once Edit2 is empty, Edit2Change stops at its
    // test for both point names.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    CheckBox1->setChecked(true);
}

void TForm30::RadioButton1Click()
{
    // The choice is shared with other views, so it is stored centrally before the enabled field is
    // switched here.
    WyborPrzeplywu::instancja().UstawObjetosc(true);
    UstawPolaPrzeplywu();
}

void TForm30::RadioButton2Click()
{
    WyborPrzeplywu::instancja().UstawObjetosc(false);
    UstawPolaPrzeplywu();
}

// ---- airflow fields -------------------------------------------------------------

void TForm30::Edit4Change()
{
    // Runs just while this is the open field. That also stops the handlers from chasing each
    // other: writing Edit5 below fires Edit5Change, which ends at its test of RadioButton2, and
    // the other two end at their test for IP units.
    if (core::CzyIP() || !RadioButton1->isChecked()) return;
    double V = 0, ro = 0;
    if (!CzytajLiczbe(Edit4, V) || !GestoscPunktuONazwie(Edit2->text(), ro)) return;
    const TPrzeplyw q = PrzeplywZObjetosci(V, ro);
    Wpisz(Edit5, q.m);
    Wpisz(Edit6, q.cfm);
    Wpisz(Edit7, q.lbh);
}

void TForm30::Edit5Change()
{
    if (wpisujePrzeplyw_) return;
    if (core::CzyIP() || !RadioButton2->isChecked()) return;
    double m = 0, ro = 0;
    if (!CzytajLiczbe(Edit5, m) || !GestoscPunktuONazwie(Edit2->text(), ro)) return;
    // Here the mass is given and the volume follows from the density: at 1.2 kg/m³, 1200 kg/h goes
    // with 1000 m³/h. Edit4 must be written as well, because OK reads the airflow from there.
    const TPrzeplyw q = PrzeplywZMasy(m, ro);
    Wpisz(Edit4, q.V);
    Wpisz(Edit6, q.cfm);
    Wpisz(Edit7, q.lbh);
}

void TForm30::Edit6Change()
{
    if (wpisujePrzeplyw_) return;
    if (!core::CzyIP() || !RadioButton1->isChecked()) return;
    double cfm = 0, ro = 0;
    if (!CzytajLiczbe(Edit6, cfm) || !GestoscPunktuONazwie(Edit2->text(), ro)) return;
    // The shared calculation takes m³/h, so cfm is converted first. The volume put into Edit4 is
    // formatted to one decimal, and that text is what OK will store.
    const TPrzeplyw q = PrzeplywZObjetosci(CFM2V(cfm), ro);
    Wpisz(Edit4, q.V);
    Wpisz(Edit5, q.m);
    Wpisz(Edit7, q.lbh);
}

void TForm30::Edit7Change()
{
    if (wpisujePrzeplyw_) return;
    if (!core::CzyIP() || !RadioButton2->isChecked()) return;
    double lbh = 0, ro = 0;
    if (!CzytajLiczbe(Edit7, lbh) || !GestoscPunktuONazwie(Edit2->text(), ro)) return;
    // Converted to kg/h before the shared calculation, which then supplies the volume for Edit4
    // and the remaining units.
    const TPrzeplyw q = PrzeplywZMasy(LBH2KGH(lbh), ro);
    Wpisz(Edit4, q.V);
    Wpisz(Edit5, q.m);
    Wpisz(Edit6, q.cfm);
}

// ---- automatic airflow ----------------------------------------------------------

void TForm30::PrzeplywAutomatyczny(bool komunikaty)
{
    // The argument tells a deliberate action from typing: with it set, a missing coefficient or
    // point is reported and the box is unticked, which hides the related controls through
    // CheckBox2Click. Without it the method just returns.
    if (IleWspolczynnikow == 0) {
        if (komunikaty) {
            Komunikat(TytulInfo, Linia(1018));
            CheckBox2->setChecked(false);
        }
        return;
    }
    if (Edit2->text().isEmpty() || Edit3->text().isEmpty()) {
        if (komunikaty) {
            Komunikat(TytulInfo, Linia(1023));
            CheckBox2->setChecked(false);
        }
        return;
    }
    // A lookup result of 0 means the name is unknown, since the tables count from 1. A half-typed
    // point name ends here silently and leaves the airflow unchanged.
    if (PunktONazwie(Edit2->text()) == 0 || PunktONazwie(Edit3->text()) == 0) return;
    const int k = WspolczynnikONazwie(ComboBox1->currentText());
    if (k == 0) return;
    double q = 0;
    // The heat gains are stored as text; if they do not parse as a number, the airflow field keeps
    // its value.
    if (!numtext::TryStrToFloat(Wykres.Wspolczynniki[k].ZyskiCiepla.str(), q)) return;
    double V = 0;
    // The qualifier is needed because this method hides the free function of the same name. For
    // example, gains of 10 kW over an enthalpy difference of 5 kJ/kg give 2 kg/s, that is 7200
    // kg/h, and at 1.2 kg/m³ a volume of 6000 m³/h.
    if (!dialogs::PrzeplywAutomatyczny(Edit2->text(), Edit3->text(), q, V)) {
        // Equal enthalpies of the two points: reported as the program's default
        // error handler reports the division (0/0 when there are no gains).
        if (komunikaty)
            Komunikat(QStringLiteral("VY GRAF"), q == 0 || std::isnan(q) ? numtext::BladOperacjiBezWartosci()
                                                                          : numtext::BladDzieleniaPrzezZero());
        return;
    }
    // Rounded to whole m³/h. Writing the field fires Edit4Change, which fills the other units when
    // the SI volume field is the open one.
    Edit4->setText(numtext::FloatToStr(numtext::RoundHalfEven(V, 0)));
}

void TForm30::CheckBox2Click()
{
    const bool zaznaczony = CheckBox2->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label7)})
        w->setVisible(zaznaczony);
    // Unticking hides the controls and leaves the last airflow in place; the link itself is
    // settled at OK.
    if (!zaznaczony) return;
    PrzeplywAutomatyczny(true);
}

void TForm30::Edit2Change()
{
    // Runs at each keystroke, so it asks for the quiet calculation; a message box for every
    // unfinished name would block typing.
    if (CheckBox2->isChecked() && !Edit2->text().isEmpty() && !Edit3->text().isEmpty()) PrzeplywAutomatyczny(false);
}

void TForm30::Edit3Change()
{
    Edit2Change();
}

void TForm30::Edit1Change()
{
    // Typing the name repaints the buttons and boxes; Qt repaints by itself.
    update();
}

void TForm30::ComboBox1Change()
{
    // The link is written at the pick, not at OK, and Button1Click later compares the process name
    // with it.
    AutomatPrzeplywu._nazwa_eps = ComboBox1->currentText();
    // The name as the process slot stores it, so the link finds the process.
    AutomatPrzeplywu._nazwa_przemiany = Edit1->text().left(20);
    const int k = WspolczynnikONazwie(ComboBox1->currentText());
    // A coefficient is usable when its name is found and its gains are filled in. Otherwise the
    // user is told, and the name and the tick are taken back.
    if (k != 0 && !Wykres.Wspolczynniki[k].ZyskiCiepla.str().isEmpty()) {
        PrzeplywAutomatyczny(true);
        return;
    }
    Komunikat(TytulInfo, Linia(1024));
    ComboBox1->clearEditText();
    CheckBox2->setChecked(false);
}

void TForm30::Button2Click()
{
    // Mode and flag must be set before the picker opens, because it reads them when a row is
    // picked. Pokaz returns after the picker has closed and dropped the flag.
    TrybWyboruPunktu = 1;
    WybieranyPunkt1 = true;
    if (Form31) Form31->Pokaz();
}

void TForm30::Button3Click()
{
    TrybWyboruPunktu = 1;
    WybieranyPunkt2 = true;
    if (Form31) Form31->Pokaz();
}

void TForm30::BitBtn1Click()
{
    reject();
}

void TForm30::reject()
{
    // Escape and the window's close button arrive here too, so no way of cancelling leaves the
    // edit state on for a later opening.
    EdycjaPrzemiany = false;
    QDialog::reject();
}

// ---- OK -------------------------------------------------------------------------------

void TForm30::Button1Click()
{
    // Taken before the checks and used further down to decide about the link and about which
    // processes receive the airflow.
    AutomatPrzeplywu._check = CheckBox2->isChecked();
    // Each failed check shows its message and returns with the dialog open and the process table
    // untouched.
    if (Edit1->text().isEmpty()) return void(Komunikat(TytulInfo, Linia(1016)));
    if (Edit2->text().isEmpty()) return void(Komunikat(TytulInfo, Linia(1005)));
    if (Edit3->text().isEmpty()) return void(Komunikat(TytulInfo, Linia(1006)));
    double V = 0;
    if (!CzytajLiczbe(Edit4, V)) return void(Komunikat(TytulInfo, Linia(1017)));
    // Editing needs a slot that still exists; if the number is out of range, the entry is handled
    // as a new process and must pass the limit test below.
    const bool edycja = EdycjaPrzemiany && WybranaPrzemiana >= 1 && WybranaPrzemiana <= IlePrzemian;
    if (!edycja && IlePrzemian >= MaksPrzemian)
        return void(Komunikat(TytulInfo, assistant::WybierzTekstJezyka(
            QStringLiteral("Osiagnieto maksymalna liczbe przemian (20)."),
            QStringLiteral("Maximum number of processes (20) reached."))));

    // Set after the last check, so a refused OK does not mark the chart as changed.
    WykresZmieniony = true;
    const QString nazwa = Edit1->text().left(20);  // as the slot stores it
    int slot = 0;
    if (edycja) {
        EdycjaPrzemiany = false;
        slot = WybranaPrzemiana;
        // The link takes over the name as entered now, so a linked process stays linked after
        // being renamed.
        if (AutomatPrzeplywu._check) AutomatPrzeplywu._nazwa_przemiany = nazwa;
        else if (AutomatPrzeplywu._nazwa_przemiany == nazwa) AutomatPrzeplywu._nazwa_przemiany.clear();
    } else {
        // Slots count from 1, so the raised count is also the new slot: with three processes
        // stored, the fourth goes to slot 4. Resetting it keeps values of an earlier occupant out
        // of the new process.
        slot = ++IlePrzemian;
        Wykres.Przemiany[slot] = TPrzemianaWykresu{};
    }
    TPrzemianaWykresu& pr = Wykres.Przemiany[slot];
    pr.Nazwa = nazwa;
    pr.Punkt1 = Edit2->text();
    pr.Punkt2 = Edit3->text();
    pr.Rysuj = CheckBox1->isChecked();

    // The airflow of the linked process applies to the whole chart: with four processes and 6000
    // m³/h, all four get 6000. A process just added is included, because the count was raised
    // before. Any other process changes its own airflow alone.
    if (AutomatPrzeplywu._check && AutomatPrzeplywu._nazwa_przemiany == nazwa) {
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) Wykres.Przemiany[i].V = V;
    } else {
        pr.V = V;
    }

    // Possible only now, when name, points and airflow have been copied into the slot.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    // The process list is refreshed by the program-wide redraw.
    PrzerysujWykres();
    // Comes after the tables are complete and the redraw has run; it leads through done to
    // FormClose, which brings the chart picture back.
    accept();
}
