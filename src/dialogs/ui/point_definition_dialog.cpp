// Point definition dialog: the name and label side of a point placed by a chart
// click, and optionally the process that leads to it with its airflow, each
// airflow field converted from the typed one with the density of the last point.
#include "dialogs/ui/point_definition_dialog.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/point_commands.h"
#include "dialogs/flow_choice.h"
#include "platform/numtext.h"
#include "dialogs/ui/dialog_support.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "shell/help_video.h"
#include "shell/ui/theme_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <type_traits>

// Runs the modal form that names a new point and may also record the process ending at it. Each
// non-spontaneous show runs FormActivate, which clears the name and returns to point-only mode;
// the mode radios then fill or hide the process group, whose four airflow fields recalculate one
// another. Button1Click checks the input, stores the process if one was asked for, and reports
// through Zaakceptowany, while cancelling also clears NowyPunkt. The point itself is not added
// here. The modes, label side and airflow quantity live in the radio buttons, and the quantity is
// also shared through WyborPrzeplywu.
TForm27* Form27 = nullptr;

// Held in a replaceable function object, so a caller can swap the modal box for something that
// does not block. Form27 is read at call time, and while it is null the box simply has no parent.
std::function<void(const QString&)> TForm27::Komunikat = [](const QString& tekst) {
    QMessageBox okno(QMessageBox::Information, QStringLiteral("VY GRAF INFO"), tekst, QMessageBox::Ok, Form27);
    okno.setObjectName(QStringLiteral("VyGrafInfo"));
    okno.exec();
};

std::function<void(const QUrl&)> TForm27::OtworzLink = [](const QUrl& adres) { QDesktopServices::openUrl(adres); };

namespace {

// The Qt parent owns the returned widget, and r is relative to that parent. The text reaches only
// buttons, labels and group box titles; for line edits and combo boxes it is ignored. The if
// constexpr branches are required because QComboBox, for one, has no setText and would not
// compile.
template <class T>
T* Utworz(QWidget* rodzic, const char* nazwa, const QString& tekst, QRect r)
{
    auto* w = new T(rodzic);
    w->setObjectName(QString::fromLatin1(nazwa));
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>) {
        if (!tekst.isEmpty()) w->setText(tekst);
    }
    if constexpr (std::is_same_v<T, QGroupBox>) w->setTitle(tekst);
    w->setGeometry(r);
    return w;
}

// These message lines have no built-in text: they show what the language file holds.
QString Linia(int n) { return core::TekstJezyka(n, QString()); }

QString KomunikatNazwyZajetej() { return Linia(448); }
QString KomunikatBrakuPunktow() { return Linia(968); }
QString KomunikatBrakuNazwyPrzemiany() { return Linia(969); }
QString KomunikatBrakuNazwyPunktu() { return Linia(970); }
QString KomunikatPrzeplywu() { return Linia(971); }

// These values are cast to TPolePrzeplywu in PrzeliczPrzeplyw, so their order must match that
// enum.
enum { PoleM3h, PoleKgh, PoleCfm, PoleLbh };

}  // namespace

// Initial selections are made before any connect, so building the form runs no handler. Radio
// buttons exclude each other per parent widget: the mode set sits in GroupBox1, the label sides in
// GroupBox4 and volume/mass in GroupBox2. Moving a button to another parent would break its set.
TForm27::TForm27(QWidget* parent) : QDialog(parent)
{
    setObjectName("Form27");
    setWindowTitle(QStringLiteral("DEFINICJA PUNKTU"));

    GroupBox1 = Utworz<QGroupBox>(this, "GroupBox1", QStringLiteral("PUNKT"), {8, 8, 360, 140});
    Label1 = Utworz<QLabel>(GroupBox1, "Label1", QStringLiteral("PODAJ NAZWĘ PUNKTU"), {10, 20, 200, 18});
    Edit1 = Utworz<QLineEdit>(GroupBox1, "Edit1", {}, {10, 40, 150, 22});
    Edit1->setMaxLength(10);
    RadioButton1 = Utworz<QRadioButton>(GroupBox1, "RadioButton1", QStringLiteral("Definiuj tylko punkt"), {10, 68, 340, 20});
    RadioButton2 = Utworz<QRadioButton>(GroupBox1, "RadioButton2",
        QStringLiteral("Twórz przemianę z poprzednio zdefiowanym punktem"), {10, 90, 340, 20});
    RadioButton3 = Utworz<QRadioButton>(GroupBox1, "RadioButton3",
        QStringLiteral("Twórz przemianę z innym dowolnym punktem"), {10, 112, 340, 20});

    GroupBox4 = Utworz<QGroupBox>(this, "GroupBox4", QStringLiteral("POŁOŻENIE OPISU PUNKTU"), {8, 155, 360, 95});
    RadioButton4 = Utworz<QRadioButton>(GroupBox4, "RadioButton4", QStringLiteral("DÓŁ"), {10, 22, 150, 20});
    RadioButton5 = Utworz<QRadioButton>(GroupBox4, "RadioButton5", QStringLiteral("PRAWA"), {180, 22, 150, 20});
    RadioButton6 = Utworz<QRadioButton>(GroupBox4, "RadioButton6", QStringLiteral("GÓRA"), {10, 50, 150, 20});
    RadioButton7 = Utworz<QRadioButton>(GroupBox4, "RadioButton7", QStringLiteral("LEWA"), {180, 50, 150, 20});

    GroupBox2 = Utworz<QGroupBox>(this, "GroupBox2", QStringLiteral("PRZEMIANA"), {8, 255, 360, 140});
    Utworz<QLabel>(GroupBox2, "Label2", QStringLiteral("Nazwa punktu"), {10, 20, 160, 18});
    ComboBox1 = Utworz<QComboBox>(GroupBox2, "ComboBox1", {}, {10, 38, 160, 22});
    ComboBox1->setEditable(true);
    Utworz<QLabel>(GroupBox2, "Label3", QStringLiteral("Nazwa przemiany"), {180, 20, 170, 18});
    Edit2 = Utworz<QLineEdit>(GroupBox2, "Edit2", {}, {180, 38, 170, 22});
    // The limit also cuts names built in code: two 10-character point names joined by " - " make
    // 23 characters, so the last 3 are dropped.
    Edit2->setMaxLength(20);
    RadioButton8 = Utworz<QRadioButton>(GroupBox2, "RadioButton8", QStringLiteral("Objętość powietrza"), {10, 66, 160, 20});
    RadioButton9 = Utworz<QRadioButton>(GroupBox2, "RadioButton9", QStringLiteral("Masa powietrza"), {180, 66, 160, 20});
    Edit3 = Utworz<QLineEdit>(GroupBox2, "Edit3", {}, {10, 90, 70, 22});
    Edit4 = Utworz<QLineEdit>(GroupBox2, "Edit4", {}, {95, 90, 70, 22});
    Edit5 = Utworz<QLineEdit>(GroupBox2, "Edit5", {}, {180, 90, 70, 22});
    Edit6 = Utworz<QLineEdit>(GroupBox2, "Edit6", {}, {265, 90, 80, 22});
    Utworz<QLabel>(GroupBox2, "Label4", QStringLiteral("m³/h"), {10, 114, 70, 18});
    Utworz<QLabel>(GroupBox2, "Label5", QStringLiteral("kg/h"), {95, 114, 70, 18});
    Utworz<QLabel>(GroupBox2, "Label6", QStringLiteral("cfm"), {180, 114, 70, 18});
    Utworz<QLabel>(GroupBox2, "Label7", QStringLiteral("lb/h"), {265, 114, 70, 18});

    // The y of 260 is provisional; UstawWysokoscFormy moves this row whenever the form height
    // changes.
    Button1 = Utworz<QPushButton>(this, "Button1", QStringLiteral("OK"), {8, 260, 100, 28});
    BitBtn2 = Utworz<QPushButton>(this, "BitBtn2", QStringLiteral("Anuluj"), {116, 260, 100, 28});
    BitBtn1 = Utworz<QPushButton>(this, "BitBtn1", QStringLiteral("Help"), {224, 260, 100, 28});
    SpeedButton1 = Utworz<QToolButton>(this, "SpeedButton1", QStringLiteral("?"), {340, 260, 28, 28});
    // Enter and Escape reach the dialog's own key handler from every control.
    for (QPushButton* b : {Button1, BitBtn2, BitBtn1}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    RadioButton1->setChecked(true);
    RadioButton4->setChecked(true);
    (dialogs::WyborPrzeplywu::instancja().Objetosc() ? RadioButton8 : RadioButton9)->setChecked(true);
    GroupBox2->hide();
    UstawWysokoscFormy(WysokoscTrybu(false));

    connect(RadioButton1, &QRadioButton::toggled, this, &TForm27::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &TForm27::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::toggled, this, &TForm27::RadioButton3Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm27::Edit1Change);
    connect(ComboBox1, &QComboBox::activated, this, &TForm27::ComboBox1Change);
    // Picking a list item can run the handler twice, through activated and editTextChanged. That
    // does no harm, because it only rebuilds the same process name.
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm27::ComboBox1Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TForm27::Edit3Change);
    connect(Edit4, &QLineEdit::textChanged, this, &TForm27::Edit4Change);
    connect(Edit5, &QLineEdit::textChanged, this, &TForm27::Edit5Change);
    connect(Edit6, &QLineEdit::textChanged, this, &TForm27::Edit6Change);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6, RadioButton7})
        connect(r, &QRadioButton::toggled, this, &TForm27::RadioButtonOpisuClick);
    // The volume/mass choice is one state of the program, shared with the
    // process definition dialog.
    connect(RadioButton8, &QRadioButton::toggled, this,
            [](bool z) { if (z) dialogs::WyborPrzeplywu::instancja().UstawObjetosc(true); });
    connect(RadioButton9, &QRadioButton::toggled, this,
            [](bool z) { if (z) dialogs::WyborPrzeplywu::instancja().UstawObjetosc(false); });
    // This cannot loop back endlessly: setChecked(true) on a button that is already checked emits
    // no toggled signal.
    connect(&dialogs::WyborPrzeplywu::instancja(), &dialogs::WyborPrzeplywu::Zmieniono, this,
            [this](bool objetosc) { (objetosc ? RadioButton8 : RadioButton9)->setChecked(true); });
    connect(Button1, &QPushButton::clicked, this, &TForm27::Button1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm27::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm27::BitBtn1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm27::BitBtn1Click);
}

TForm27::~TForm27()
{
    // Another instance may have taken over the global pointer, which must then survive this one's
    // destruction.
    if (Form27 == this) Form27 = nullptr;
}

// Returns the top of the button row in 96-dpi units. Without CheckBox19, 260 lies just under
// GroupBox4, which ends at 250, and 400 just under GroupBox2, which ends at 395. At 260 the
// buttons occupy GroupBox2's area, so that group has to be hidden then.
int TForm27::WysokoscTrybu(bool zPrzemiana) const
{
    if (UstawieniaWykresu.CheckBox19) return zPrzemiana ? 490 : 330;
    return zPrzemiana ? 400 : 260;
}

// Takes h in 96-dpi units and leaves 37 units from the top of the buttons to the bottom of the
// form. At 120 dpi the scale is 1.25, so h = 260 puts the buttons at 325 and makes the form 371
// high (297 × 1.25 = 371.25).
void TForm27::UstawWysokoscFormy(int h)
{
    const double skala = logicalDpiY() > 0 ? logicalDpiY() / 96.0 : 1.0;
    const int top = int(numtext::RoundHalfEven(h * skala));
    for (QWidget* b : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(BitBtn2),
                       static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(SpeedButton1)})
        b->move(b->x(), top);
    setFixedHeight(int(numtext::RoundHalfEven((h + 37) * skala)));
}

// The mode is read from the buttons each time rather than stored: 1 is the point alone, 2 a
// process from the last point, 3 a process from a chosen point.
int TForm27::Tryb() const
{
    if (RadioButton2->isChecked()) return 2;
    if (RadioButton3->isChecked()) return 3;
    return 1;
}

QString TForm27::KodOpisu() const
{
    if (RadioButton5->isChecked()) return QStringLiteral("_P");
    if (RadioButton6->isChecked()) return QStringLiteral("_G");
    if (RadioButton7->isChecked()) return QStringLiteral("_L");
    return QStringLiteral("_D");
}

// Counterpart of KodOpisu; an empty or unknown code selects RadioButton4, just as KodOpisu falls
// back to "_D". If the selection changes, RadioButtonOpisuClick runs as it would after a user's
// click.
void TForm27::UstawKodOpisu(const QString& kod)
{
    QRadioButton* r = kod == u"_P" ? RadioButton5 : kod == u"_G" ? RadioButton6 : kod == u"_L" ? RadioButton7 : RadioButton4;
    r->setChecked(true);
}

void TForm27::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window. Resetting then would wipe what the user has typed.
    if (!e->spontaneous()) FormActivate();
}

void TForm27::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Button1Click();
        return;
    case Qt::Key_Escape:
        // Escape is routed through the cancel handler because QDialog's own handling would only
        // call reject() and leave NowyPunkt set.
        BitBtn2Click();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TForm27::FormActivate()
{
    // A close by the window's close box must not accept a point because an
    // earlier opening was accepted.
    Zaakceptowany = false;
    Edit1->clear();
    UstawWysokoscFormy(WysokoscTrybu(false));
    // When RadioButton1 is already checked, setChecked would emit nothing, so the handler is
    // called directly to clear the process name and the point list.
    if (RadioButton1->isChecked()) RadioButton1Click(true);
    else RadioButton1->setChecked(true);
    GroupBox2->hide();
    const bool ip = core::CzyIP();
    // Only the two fields of the active unit system accept typing; the other pair just shows
    // converted values.
    Edit3->setEnabled(!ip);
    Edit4->setEnabled(!ip);
    Edit5->setEnabled(ip);
    Edit6->setEnabled(ip);
    (dialogs::WyborPrzeplywu::instancja().Objetosc() ? RadioButton8 : RadioButton9)->setChecked(true);
    // Airflow texts survive from the previous opening, but the last point, and with it the
    // density, may have changed. Running the handler of the leading field recalculates the other
    // three.
    if (ip) {
        if (RadioButton8->isChecked()) Edit5Change();
        else Edit6Change();
    } else {
        if (RadioButton8->isChecked()) Edit3Change();
        else Edit4Change();
    }
}

void TForm27::PokazPrzemiane(bool pokaz)
{
    UstawWysokoscFormy(WysokoscTrybu(pokaz));
    GroupBox2->setVisible(pokaz);
}

// Point "A" as the start and "B" as the new name give "A - B". Each later change of the point name
// rebuilds the text, replacing a process name typed by hand.
void TForm27::UstawNazwePrzemiany()
{
    if (Tryb() == 1) return;
    Edit2->setText(ComboBox1->currentText() + QStringLiteral(" - ") + Edit1->text());
}

// On failure it checks RadioButton1, which runs that button's handler and unchecks the caller's
// button before returning. A caller must therefore stop on false and not show the process group.
bool TForm27::SprawdzPunkty()
{
    if (IlePunktow > 0) return true;
    Komunikat(KomunikatBrakuPunktow());
    RadioButton1->setChecked(true);
    return false;
}

void TForm27::RadioButton1Click(bool zaznaczony)
{
    if (!zaznaczony) return;
    PokazPrzemiane(false);
    Edit2->clear();
    ComboBox1->clear();
}

void TForm27::RadioButton2Click(bool zaznaczony)
{
    if (!zaznaczony) {
        // Qt marks the new button as checked before the old one reports its unchecking. A switch
        // from mode 2 to 3 therefore sees RadioButton3 checked here and keeps the group visible.
        if (!RadioButton3->isChecked()) PokazPrzemiane(false);
        return;
    }
    if (!SprawdzPunkty()) return;
    PokazPrzemiane(true);
    ComboBox1->clear();
    // Points are numbered from 1, so index IlePunktow is the last one; SprawdzPunkty has already
    // ruled out zero.
    ComboBox1->setEditText(Wykres.Punkty[IlePunktow].Nazwa.str());
    // Needed explicitly, because ComboBox1Change ignores text changes in mode 2.
    UstawNazwePrzemiany();
}

void TForm27::RadioButton3Click(bool zaznaczony)
{
    if (!zaznaczony) {
        if (!RadioButton2->isChecked()) PokazPrzemiane(false);
        return;
    }
    if (!SprawdzPunkty()) return;
    PokazPrzemiane(true);
    ComboBox1->clear();
    // The second bound keeps the index within MaksPunktow even if the count were larger.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) ComboBox1->addItem(Wykres.Punkty[i].Nazwa.str());
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(Wykres.Punkty[1].Nazwa.str());
    UstawNazwePrzemiany();
}

void TForm27::Edit1Change() { UstawNazwePrzemiany(); }

void TForm27::ComboBox1Change()
{
    if (Tryb() == 3) UstawNazwePrzemiany();
}

// Converts from the field named by pole and writes the other three; if the conversion reports
// failure, all the fields stay as they are. The initializer order must follow the members m3h,
// kgh, cfm, lbh.
void TForm27::PrzeliczPrzeplyw(int pole)
{
    TPolaPrzeplywu p{Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text()};
    if (!PrzeliczPolaPrzeplywu(TPolePrzeplywu(pole), GestoscOstatniegoPunktu(), p)) return;
    // Each write runs the field's own change handler, which acts only for its
    // unit system and quantity, so the typed field is never rewritten.
    if (pole != PoleM3h) Edit3->setText(p.m3h);
    if (pole != PoleKgh) Edit4->setText(p.kgh);
    if (pole != PoleCfm) Edit5->setText(p.cfm);
    if (pole != PoleLbh) Edit6->setText(p.lbh);
}

void TForm27::Edit3Change()
{
    // Of the four airflow handlers just one passes its test at a time: Edit3 for SI volume, Edit4
    // for SI mass, Edit5 for IP volume, Edit6 for IP mass. This is what stops the fields from
    // triggering each other without end.
    if (!core::CzyIP() && RadioButton8->isChecked()) PrzeliczPrzeplyw(PoleM3h);
}

void TForm27::Edit4Change()
{
    if (!core::CzyIP() && RadioButton9->isChecked()) PrzeliczPrzeplyw(PoleKgh);
}

void TForm27::Edit5Change()
{
    if (core::CzyIP() && RadioButton8->isChecked()) PrzeliczPrzeplyw(PoleCfm);
}

void TForm27::Edit6Change()
{
    if (core::CzyIP() && RadioButton9->isChecked()) PrzeliczPrzeplyw(PoleLbh);
}

void TForm27::RadioButtonOpisuClick(bool zaznaczony)
{
    // A change of side toggles two buttons, one off and one on; the test lets only the newly
    // checked one act.
    if (zaznaczony) PokazInfoAutoDopasowaniaOpisu();
}

// All checks come before the first write, so a rejected input leaves the chart untouched and the
// dialog open for correction.
void TForm27::Button1Click()
{
    const QString nazwa = Edit1->text();
    // An empty name is compared too, so in mode 1 it passes only while no listed point has an
    // empty name.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) {
        if (Wykres.Punkty[i].Nazwa == nazwa) {
            Komunikat(KomunikatNazwyZajetej());
            return;
        }
    }
    const int tryb = Tryb();
    if (tryb != 1) {
        if (tryb == 3 && Edit2->text().isEmpty()) {
            Komunikat(KomunikatBrakuNazwyPrzemiany());
            return;
        }
        // A process that ends at no point is never written: mode 2 asks for the
        // name as mode 3 does.
        if (nazwa.isEmpty()) {
            Komunikat(KomunikatBrakuNazwyPunktu());
            return;
        }
        // The airflow is taken in m³/h in both unit systems, since typing in another leading field
        // refills Edit3. Text that is not a number counts as 0, which mode 3 refuses and mode 2
        // accepts.
        const double v = numtext::StrToFloatDef(Edit3->text().trimmed(), 0);
        if (tryb == 3 && !(v > 0)) {
            Komunikat(KomunikatPrzeplywu());
            return;
        }
        if (IlePrzemian >= MaksPrzemian) {
            Komunikat(KomunikatLimituPrzemian());
            return;
        }
        // Mode 2 takes the start from the chart itself, so text edited in the combo box has no
        // effect on it.
        const QString start = tryb == 2 ? Wykres.Punkty[IlePunktow].Nazwa.str() : ComboBox1->currentText();
        DodajPrzemianeDoNowegoPunktu(Edit2->text(), start, nazwa, v);
    }
    // The flags are set before accept(), so whatever reacts to the dialog's closing signals
    // already sees the final state.
    Zaakceptowany = true;
    WykresZmieniony = true;
    accept();
}

void TForm27::BitBtn2Click()
{
    Zaakceptowany = false;
    NowyPunkt = false;
    reject();
}

QUrl TForm27::LinkPomocy(const QString& lista)
{
    // Uses the same number 8 as BitBtn1Click; the two must change together.
    return shell::LinkFilmuPomocyZPliku(lista, 8);
}

void TForm27::BitBtn1Click()
{
    dialogs::OtworzPomocWideo(8, OtworzLink);
}
