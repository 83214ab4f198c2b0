// The simulation window's climate controls: the source buttons, the region,
// country and city lists bound to the cascade, the linked pressure and
// altitude fields, the location applied from an EPW year, and the output of a
// finished run (result fields and its summary boxes).
#include "simulation/ui/simulation_windows.h"

#include "simulation/engine/climate_source.h"
#include "simulation/engine/climate_state.h"
#include "simulation/engine/results.h"
#include "simulation/ui/exceedance_report.h"

#include "climate/ui/climate_download_dialog.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace simulation {

// Moves climate data between the window's controls and Kaskada, which holds the state of the
// region, country and city lists. UtworzKontrolkiKlimatu() hands Kaskada the functions it calls
// back and connects the widgets' signals; a choice is copied into Kaskada before its handler runs,
// and PokazListyKlimatu() draws the result back. Edit1 and Edit55 convert into one another, with
// FBlokadaCisnienia stopping the echo between them. Messages go through Pokaz(), which prefers
// Komunikat48 when it is set.
std::function<void(QMessageBox::Icon, const QString&, const QString&)> TForm48::Komunikat48;

namespace {

// A combo box that tells its owner when its list drops down and closes up.
class ComboZRozwinieciem : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Either function may be left empty: both are tested before the call, and the list then
    // behaves like a plain QComboBox.
    std::function<void()> naRozwiniecie, naZwiniecie;
    void showPopup() override
    {
        // Called before the base class opens the list, so that a width set by the owner already
        // holds when the popup is placed.
        if (naRozwiniecie) naRozwiniecie();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (naZwiniecie) naZwiniecie();
    }
};

QString Zaokr(double v, int miejsc) { return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsc)); }

// With Komunikat48 set, the message is handed over and no dialog opens. Otherwise exec() holds the
// caller until the user closes the box.
void Pokaz(QWidget* okno, QMessageBox::Icon ikona, const QString& tytul, const QString& tekst)
{
    if (TForm48::Komunikat48) {
        TForm48::Komunikat48(ikona, tytul, tekst);
        return;
    }
    QMessageBox box(ikona, tytul, tekst, QMessageBox::Ok, okno);
    box.exec();
}

}  // namespace

QComboBox* TForm48::NowaListaMiast48(QWidget* rodzic)
{
    auto* miasta = new ComboZRozwinieciem(rodzic);
    return miasta;
}

void TForm48::UtworzKontrolkiKlimatu()
{
    // LabelRegion must exist before this method runs: the pointer is captured here and
    // dereferenced later by pokazRegion without a test.
    QLabel* etykieta = findChild<QLabel*>(QStringLiteral("LabelRegion"));
    // The cascade's side of the window.
    Kaskada.ostrzezenie = [this](const QString& t) { Pokaz(this, QMessageBox::Warning, QStringLiteral("VY GRAF"), t); };
    Kaskada.informacja = [this](const QString& t) { Pokaz(this, QMessageBox::Information, QStringLiteral("VY GRAF"), t); };
    Kaskada.bladOgolny = [this](const QString& t) { Pokaz(this, QMessageBox::Critical, QStringLiteral("VY GRAF"), t); };
    // Qt keeps override cursors on a stack, so each call with true needs a later call with false,
    // or the wait cursor stays on.
    Kaskada.kursorZajety = [](bool z) {
        if (z) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    };
    Kaskada.pokazRegion = [this, etykieta](bool pokaz) {
        ComboBox4->setVisible(pokaz);
        etykieta->setVisible(pokaz);
    };
    Kaskada.UstawPoleCisnienia = [this] { UstawPoleCisnienia(); };
    Kaskada.ZastosujDaneEPW48 = [this](bool pokaz) { ZastosujDaneEPW48(pokaz); };
    // The sign goes into the hemisphere list and the size into the field: -33.9 selects index 1
    // and writes 33.9, while 0 counts as index 0.
    Kaskada.ustawSzerokosc = [this](double lat) {
        ComboBox1->setCurrentIndex(lat >= 0 ? 0 : 1);
        Edit74->setText(numtext::FloatToStr(std::abs(lat)));
    };
    Kaskada.listyZmienione = [this] { PokazListyKlimatu(); };

    connect(RadioButton21, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton21Click();
    });
    connect(RadioButton22, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton22Click();
    });
    // activated comes from the user's choice and not from setCurrentIndex(), so redrawing the
    // lists does not start the cascade again. The index goes into Kaskada first because the
    // handler works on Kaskada's lists, not on the widgets.
    connect(ComboBox4, &QComboBox::activated, this, [this](int i) {
        Kaskada.ComboBox4.wybierz(i);
        ComboBox4Change();
    });
    connect(ComboBox3, &QComboBox::activated, this, [this](int i) {
        Kaskada.ComboBox3.wybierz(i);
        ComboBox3Change();
    });
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) {
        Kaskada.ComboBox2.wybierz(i);
        ComboBox2Change();
    });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this](const QString& t) { Kaskada.ComboBox3.tekst = t; });
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this](const QString& t) { Kaskada.ComboBox2.tekst = t; });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit55, &QLineEdit::textChanged, this, [this] { Edit55Change(); });

    // Taken from the size hint, before the lists are filled, as the resting width to which
    // PrzywrocSzerokoscComboBox2() returns.
    FSzerokoscComboBox2 = ComboBox2->sizeHint().width();
    WypelnijRegiony48();
    UstawPoleCisnienia();
}

void TForm48::PokazListyKlimatu()
{
    const auto pokaz = [](QComboBox* c, const ListaKaskady& l) {
        // Without the blocker, clear() would emit editTextChanged, whose handler overwrites the
        // same l.tekst that setEditText() reads a few lines below. The text is set last because
        // setCurrentIndex() replaces the edit text.
        const QSignalBlocker b(c);
        c->clear();
        c->addItems(l.pozycje);
        c->setCurrentIndex(l.indeks);
        if (c->isEditable()) c->setEditText(l.tekst);
    };
    pokaz(ComboBox4, Kaskada.ComboBox4);
    pokaz(ComboBox3, Kaskada.ComboBox3);
    pokaz(ComboBox2, Kaskada.ComboBox2);
    DopasujSzerokoscListy(ComboBox3);
    DopasujSzerokoscListy(ComboBox2);
}

void TForm48::PokazUkryjRegion48()
{
    Kaskada.zrodloLokalne = RadioButton22->isChecked();
    Kaskada.PokazUkryjRegion48();
}

void TForm48::OdswiezZrodloKlimatu()
{
    Kaskada.zrodloLokalne = RadioButton22->isChecked();
    Kaskada.OdswiezZrodloKlimatu();
    DopasujSzerokoscListy(ComboBox4);
}

void TForm48::RadioButton21Click() { OdswiezZrodloKlimatu(); }

// OdswiezZrodloKlimatu() is skipped when SprawdzFolderKlimatu() returns false.
void TForm48::RadioButton22Click()
{
    Kaskada.zrodloLokalne = true;
    if (SprawdzFolderKlimatu()) OdswiezZrodloKlimatu();
}

void TForm48::ComboBox4Change() { Kaskada.ComboBox4Change(); }
void TForm48::ComboBox3Change() { Kaskada.ComboBox3Change(); }

void TForm48::ComboBox2Change()
{
    PrzywrocSzerokoscComboBox2();
    Kaskada.ComboBox2Change();
}

void TForm48::ComboBox2DropDown() { RozszerzComboBox2(); }
void TForm48::ComboBox2CloseUp() { PrzywrocSzerokoscComboBox2(); }

void TForm48::OdtworzKaskadeKlimatu(const QString& region, const QString& kraj, const QString& miasto)
{
    Kaskada.zrodloLokalne = RadioButton22->isChecked();
    Kaskada.polski = core::CzyPolski();
    Kaskada.OdtworzKaskadeKlimatu(region, kraj, miasto);
    PrzywrocSzerokoscComboBox2();
}

// Matches both fields to CisnienieZPliku: when the pressure comes from the file they are disabled,
// take the button colour as background and get tooltips that say why. Call it again whenever that
// flag changes.
void TForm48::UstawPoleCisnienia()
{
    const bool zPliku = CisnienieZPliku;
    for (QLineEdit* e : {Edit1, Edit55}) {
        e->setEnabled(!zPliku);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, zPliku ? p.color(QPalette::Button) : QColor(Qt::white));
        e->setPalette(p);
    }
    if (!zPliku) {
        Edit1->setToolTip(core::TekstJezyka(2498, QStringLiteral(
            "Cisnienie barometryczne. Mozna je podac wprost albo posrednio -\r\nprzez wysokosc n.p.m. w polu obok. "
            "Oba pola przeliczaja sie wzajemnie.")));
        Edit55->setToolTip(core::TekstJezyka(2499, QStringLiteral(
            "Wysokosc nad poziomem morza. Przelicza sie na cisnienie\r\nwg atmosfery wzorcowej (ISO 2533).")));
    } else {
        Edit1->setToolTip(core::TekstJezyka(2500, QStringLiteral(
            "Cisnienie pobierane z pliku klimatycznego, godzina po godzinie.\r\nPokazana wartosc to srednia roczna. "
            "Pole nieaktywne.")));
        Edit55->setToolTip(core::TekstJezyka(2501, QStringLiteral(
            "Wysokosc stacji z pliku klimatycznego. Pole nieaktywne.")));
    }
}

void TForm48::Edit1Change()
{
    // The lock is on while Edit55Change() writes this field. Without it the two handlers would
    // convert each other's rounded results and could alter the number the user is typing.
    if (FBlokadaCisnienia || Edit1->text().trimmed().isEmpty()) return;
    double p = 0;
    if (!numtext::TryStrToFloat(Edit1->text(), p)) return;
    const bool ip = core::CzyIP();
    if (ip) p *= 3386.389;
    // Checked in pascals, after the IP conversion: 29.92 becomes about 101321 and passes. The
    // negated form also turns away NaN. A rejected value leaves Edit55 as it was, which matters
    // while a number is only half typed.
    if (!(p >= 1000 && p <= 120000)) return;
    const double z = WysokoscZCisnienia48(p);
    FBlokadaCisnienia = true;
    Edit55->setText(Zaokr(ip ? z / 0.3048 : z, 0));
    FBlokadaCisnienia = false;
}

void TForm48::Edit55Change()
{
    if (FBlokadaCisnienia || Edit55->text().trimmed().isEmpty()) return;
    double z = 0;
    if (!numtext::TryStrToFloat(Edit55->text(), z)) return;
    const bool ip = core::CzyIP();
    if (ip) z *= 0.3048;
    if (!(z >= -500 && z <= 11000)) return;
    const double p = CisnienieZWysokosci48(z);
    FBlokadaCisnienia = true;
    // Pascals are shown whole, but one IP unit is 3386.389 Pa, so that form needs two decimals to
    // keep a useful resolution.
    Edit1->setText(ip ? Zaokr(p / 3386.389, 2) : Zaokr(p, 0));
    FBlokadaCisnienia = false;
}

void TForm48::ZastosujDaneEPW48(bool pokazKomunikat)
{
    const bool ip = core::CzyIP();
    ComboBox1->setCurrentIndex(SzerokoscKlimatu >= 0 ? 0 : 1);
    Edit74->setText(Zaokr(std::abs(SzerokoscKlimatu), 2));
    // Written with the lock off, so Edit1Change() first puts a calculated altitude in Edit55; the
    // station's own altitude replaces it below. A mean outside this range leaves Edit1 unchanged.
    if (SrednieCisnienieKlimatu >= 30000 && SrednieCisnienieKlimatu <= 120000)
        Edit1->setText(ip ? Zaokr(SrednieCisnienieKlimatu / 3386.389, 2) : Zaokr(SrednieCisnienieKlimatu, 0));
    // Locked so that writing the altitude does not recalculate the pressure just taken from the
    // climate data.
    FBlokadaCisnienia = true;
    Edit55->setText(ip ? Zaokr(WysokoscKlimatu / 0.3048, 0) : Zaokr(WysokoscKlimatu, 0));
    FBlokadaCisnienia = false;
    UstawPoleCisnienia();
    if (!pokazKomunikat) return;
    const QString n = QStringLiteral("\r\n");
    const auto L = [](int nr) { return core::TekstJezyka(nr, QString()); };
    // The summary gives metres and pascals in both unit systems, and the latitude with its sign,
    // unlike the fields above.
    Pokaz(this, QMessageBox::Information, QStringLiteral("VY GRAF"),
          L(2657) + n + n + L(2658) + QStringLiteral(":     ") + LokalizacjaKlimatu + n + L(2659) +
              QStringLiteral(":  ") + Zaokr(SzerokoscKlimatu, 2) + QStringLiteral(" st.") + n + L(2660) +
              QStringLiteral(":   ") + Zaokr(WysokoscKlimatu, 1) + QStringLiteral(" m n.p.m.") + n + L(2661) +
              QStringLiteral(":  ") + Zaokr(SrednieCisnienieKlimatu, 0) + QStringLiteral(" Pa  ") + n + L(2662) +
              QStringLiteral(":     ") + QString::number(IleGodzinKlimatu));
}

// Widens the drop-down view, not the box itself. A longest entry of 300 px in a 160 px box gives
// 324 px; the screen limit is applied last and so wins over both.
void TForm48::DopasujSzerokoscListy(QComboBox* lista)
{
    if (!lista) return;
    const QFontMetrics fm(lista->view()->font());
    int w = 0;
    for (int i = 0; i < lista->count(); ++i) w = std::max(w, fm.horizontalAdvance(lista->itemText(i)));
    int szer = std::max(w + 24, lista->width());
    if (const QScreen* s = lista->screen()) szer = std::min(szer, s->geometry().width() - 100);
    lista->view()->setMinimumWidth(szer);
}

void TForm48::RozszerzComboBox2()
{
    if (FSzerokoscComboBox2 < 0) FSzerokoscComboBox2 = ComboBox2->width();
    const QFontMetrics fm(ComboBox2->font());
    int w = fm.horizontalAdvance(ComboBox2->currentText());
    for (int i = 0; i < ComboBox2->count(); ++i) w = std::max(w, fm.horizontalAdvance(ComboBox2->itemText(i)));
    // The limit is the room up to the window's right edge less 12 px. The outer max keeps it from
    // falling below the resting width, since std::clamp requires its lower bound not to exceed the
    // upper one.
    const int maks = std::max(FSzerokoscComboBox2, width() - ComboBox2->mapTo(this, QPoint(0, 0)).x() - 12);
    ComboBox2->setMinimumWidth(std::clamp(w + 34, FSzerokoscComboBox2, maks));
}

void TForm48::PrzywrocSzerokoscComboBox2()
{
    if (FSzerokoscComboBox2 >= 0) ComboBox2->setMinimumWidth(FSzerokoscComboBox2);
}

void TForm48::PokazWynikiRunu(const KoniecRunu& k)
{
    if (!k.wyniki) return;
    // Fields are matched by object name, and a name with no such widget is skipped. They are
    // filled before the boxes below open, so the numbers already stand behind them.
    for (const auto& [nazwa, tekst] : k.pola)
        if (auto* e = findChild<QLineEdit*>(nazwa)) e->setText(tekst);
    const auto L = [](int nr) { return core::TekstJezyka(nr, QString()); };
    if (k.sze) Pokaz(this, QMessageBox::Information, QStringLiteral("VY GRAF - SZE"), k.tekstSZE);
    if (k.raportPrzekroczen) PokazRaportPrzekroczen48(k.godziny, k.godzinyT, k.godzinyRH, k.przekroczenia);
    if (k.podsumowanie) Pokaz(this, QMessageBox::Information, L(2324), k.tekstPodsumowania);
}

}  // namespace simulation
