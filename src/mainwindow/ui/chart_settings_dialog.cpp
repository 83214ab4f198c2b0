// The chart settings dialog: its controls laid out in a scroll box, each bound
// to its member of the chart settings store, with the dialog's immediate
// actions, the pressure-altitude exchange, OK and Cancel, the store and restore
// of its switches, the grid-step units, the logo and the section photos.
#include "mainwindow/ui/chart_settings_dialog.h"

#include "assistant/options.h"
#include "assistant/ui/chat_panel.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "climate/extreme_points.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "mainwindow/ui/main_window.h"
#include "platform/number_errors.h"
#include "shell/ui/window_helpers.h"
#include "physics/humid_air.h"
#include "platform/gui/bitmap_draw.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/colour_names.h"
#include "shell/settings_defaults.h"
#include "shell/ui/program_settings.h"
#include "shell/ui/window_lookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QStyle>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Edits the chart settings live: a bound control writes its store member the moment it changes,
// and a store change comes back through PoZmianieUstawienWykresu and PokazPole to the control.
// While a control is set that way, synchronizowana_ names it, so its handler doesn't write the
// value back. Showing the dialog runs FormActivate, which restores stored switches on the first
// activation and then takes the snapshot. Because edits are already in the store, Cancel works by
// putting that snapshot back. OK checks the pressure and passes it to the main window; both
// buttons end in done, which saves and redraws through FormClose.
TForm26* Form26 = nullptr;

namespace {

// The dialog that is the store's view (the newest one).
TForm26* widokUstawien = nullptr;

// The standard colours a colour box lists, as colour codes 0x00BBGGRR.
constexpr int kKoloryPudelka[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                  0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// The designed photo files of the section photos, in the order of the photos.
const char* const kPlikiZdjec[12] = {"czerpnia.png",     "chlodnica.png",   "nagrzewnica.png", "komora.png",
                                     "odzysk_krzyz.png", "odzysk_obr.png",  "adiabat_chl.png", "adiabat_nawil.png",
                                     "nawil_para.png",   "osuszacz.png",    "nawiew.png",      "pomieszczenie.png"};

// Reads a stored switch: "1", "-1" and "true" in any letter case count as on. Everything else is
// off, so "0", an empty text and " 1" with a leading space all give false.
bool JestTak(const QString& t)
{
    return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The colour code goes in as the item's data, which is what WybierzKolor searches and the handlers
// read back; the swatch and the text are for the eye.
void DodajKolor(QComboBox* c, int kolor)
{
    QPixmap probka(14, 14);
    probka.fill(KolorQt(kolor));
    c->addItem(QIcon(probka), shell::KolorNaTekst(kolor), kolor);
}

// Selects the colour, adding it at the end when the list lacks it. Runs no handler.
void WybierzKolor(QComboBox* c, int kolor)
{
    // The lookup is by code, so a colour chosen earlier from outside the standard sixteen is
    // reused once it has been added, and the list gains no duplicate.
    int i = c->findData(kolor);
    if (i < 0) {
        DodajKolor(c, kolor);
        i = c->count() - 1;
    }
    const QSignalBlocker cicho(c);
    c->setCurrentIndex(i);
}

// A bitmap of the picture scaled to `rozmiar`, 24 bits per pixel.
QImage Przeskalowany(const QImage& obraz, QSize rozmiar)
{
    // The size must be at least 1 by 1, since an empty image can't be painted on; callers get it
    // from RozmiarSkalowany, which keeps to that. A new QImage holds undefined pixels, so it is
    // filled with white before the picture is drawn over it.
    QImage wynik(rozmiar, QImage::Format_RGB888);
    wynik.fill(Qt::white);
    QPainter p(&wynik);
    platform::RysujBitmapeGDIPlus(obraz, p, QRect(QPoint(0, 0), rozmiar));
    return wynik;
}

}  // namespace

// Turns a filter of "caption|masks" pairs into Qt's form: "Obrazy|*.bmp;*.png|Wszystkie pliki|*.*"
// becomes "Obrazy (*.bmp *.png);;Wszystkie pliki (*.*)".
QString FiltrOkna(const QString& filtr)
{
    const QStringList czesci = filtr.split(u'|');
    QStringList filtry;
    // Steps by pairs and needs a part after the caption, so a last caption without masks is
    // dropped and an empty filter gives an empty text.
    for (int i = 0; i + 1 < czesci.size(); i += 2)
        filtry << czesci[i] + QStringLiteral(" (") + QString(czesci[i + 1]).replace(u';', u' ') + u')';
    return filtry.join(QStringLiteral(";;"));
}

// When the key can't be opened the value is dropped without a message; callers get no sign of it.
void ZapiszWartoscRejestru(const QString& klucz, const QString& nazwa, const QString& wartosc)
{
    platform::SettingsStore s;
    if (!s.OpenKey(klucz, true)) return;
    s.WriteString(nazwa, wartosc);
    s.CloseKey();
}

void ZapiszUstawienie(const QString& nazwa, const QString& wartosc)
{
    ZapiszWartoscRejestru(QString::fromLatin1(shell::KluczUstawien), nazwa, wartosc);
}

// An empty result stands for a key that did not open as well as for an empty value, so callers
// treat empty as "nothing stored".
QString CzytajUstawienie(const QString& nazwa)
{
    platform::SettingsStore s;
    if (!s.OpenKeyReadOnly(QString::fromLatin1(shell::KluczUstawien))) return {};
    return s.ReadString(nazwa);
}

// Scales both sides by `s` and keeps each at 1 pixel or more, so that a very thin picture still
// gives a valid bitmap. For 4000 by 10 at 0.025 the sides come to 100 and 0.25; the second rounds
// to 0 and is raised to 1.
QSize RozmiarSkalowany(int w, int h, double s)
{
    const auto bok = [s](int v) { return std::max(1, int(numtext::RoundHalfEven(v * s, 0))); };
    return {bok(w), bok(h)};
}

TForm26::TForm26(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("USTAWIENIA WYKREU"));
    Zbuduj();
    // This dialog is the store's view while it exists.
    widokUstawien = this;
    // The hook holds a bare pointer to this dialog, so the destructor has to take it out. It is
    // set after Zbuduj, when the map of views that PokazPole searches is filled. A second dialog
    // takes the hook over from the first.
    PoZmianieUstawienWykresu = [this](const void* pole) { PokazPole(pole); };
}

// The hook is cleared just when it still belongs to this dialog; destroying an older dialog must
// not cut a newer one off from the store.
TForm26::~TForm26()
{
    if (Form26 == this) Form26 = nullptr;
    if (widokUstawien == this) {
        widokUstawien = nullptr;
        PoZmianieUstawienWykresu = nullptr;
    }
}

// Finds the view by the address of the store member that changed. A member with no control in this
// dialog is passed over.
void TForm26::PokazPole(const void* pole)
{
    auto it = widoki_.find(pole);
    if (it != widoki_.end()) it->second();
}

// Ties a check box to its member both ways. The state is set before the signal is connected, so
// building the dialog runs no action. The lambdas keep a reference to the member, which therefore
// has to outlive the dialog.
void TForm26::Powiaz(QCheckBox* c, TUstawienie<bool>& pole, std::function<void()> akcja)
{
    c->setChecked(pole);
    connect(c, &QCheckBox::toggled, this, [this, c, &pole, akcja](bool stan) {
        if (!Synchronizowana(c)) pole = stan;
        if (akcja) akcja();
    });
    // The way back from store to control. The equality test ends the round trip: a click writes
    // the member, the change may come back here, and the box already agrees. When it differs,
    // setChecked runs the handler, which skips the write but still runs the action.
    widoki_[&pole] = [this, c, &pole] {
        if (c->isChecked() == pole()) return;
        // The previous marker is kept and put back, because an action started by setChecked can
        // change another member and so enter another of these views before this one ends.
        const QObject* przed = synchronizowana_;
        synchronizowana_ = c;
        c->setChecked(pole);
        synchronizowana_ = przed;
    };
}

// As for the check box, except that the action runs on selection alone. Moving a choice inside a
// group toggles two buttons, one off and one on, and the action is wanted once.
void TForm26::Powiaz(QRadioButton* r, TUstawienie<bool>& pole, std::function<void()> akcja)
{
    r->setChecked(pole);
    connect(r, &QRadioButton::toggled, this, [this, r, &pole, akcja](bool stan) {
        if (!Synchronizowana(r)) pole = stan;
        if (akcja && stan) akcja();
    });
    widoki_[&pole] = [this, r, &pole] {
        if (r->isChecked() == pole()) return;
        const QObject* przed = synchronizowana_;
        synchronizowana_ = r;
        // A selected radio button of a group can only be cleared with its group's rule off.
        const bool wylacz = !pole() && r->autoExclusive();
        if (wylacz) r->setAutoExclusive(false);
        r->setChecked(pole);
        if (wylacz) r->setAutoExclusive(true);
        synchronizowana_ = przed;
    };
}

// Listens to textChanged, not textEdited, so texts set from code, such as those the up-downs write
// into their edits, reach the store and run the action too.
void TForm26::Powiaz(QLineEdit* e, TUstawienie<QString>& pole, std::function<void()> akcja)
{
    e->setText(pole);
    connect(e, &QLineEdit::textChanged, this, [this, e, &pole, akcja](const QString& tekst) {
        if (!Synchronizowana(e)) pole = tekst;
        if (akcja) akcja();
    });
    widoki_[&pole] = [this, e, &pole] {
        if (e->text() == pole()) return;
        const QObject* przed = synchronizowana_;
        synchronizowana_ = e;
        e->setText(pole);
        synchronizowana_ = przed;
    };
}

// Takes two handlers: `skojarzenie` runs on a change from either side, while `klik` is left out
// when the value came from the store. The range is set before the value, as a spin box clips a
// value to the range it has at that moment.
void TForm26::Powiaz(QSpinBox* s, TUpDown& pole, std::function<void()> skojarzenie, std::function<void()> klik)
{
    s->setRange(pole.Min, pole.Max);
    s->setValue(pole.Position);
    connect(s, &QSpinBox::valueChanged, this, [this, s, &pole, skojarzenie, klik](int v) {
        const bool zPola = Synchronizowana(s);
        if (!zPola) pole.UstawPozycje(v);
        if (skojarzenie) skojarzenie();
        // A position set from code runs no click handler.
        if (klik && !zPola) klik();
    });
    widoki_[&pole] = [this, s, &pole] {
        // The range is compared as well as the position, because the limits belong to the member
        // and may change while the position stays.
        if (s->minimum() == pole.Min && s->maximum() == pole.Max && s->value() == pole.Position) return;
        const QObject* przed = synchronizowana_;
        synchronizowana_ = s;
        {
            // The range first, without the clipped position reaching a handler.
            const QSignalBlocker cicho(s);
            s->setRange(pole.Min, pole.Max);
        }
        // Outside the blocker, so a real change of position does reach the handler and
        // `skojarzenie` can bring the edit beside it up to date.
        if (s->value() != pole.Position) s->setValue(pole.Position);
        synchronizowana_ = przed;
    };
}

void TForm26::Powiaz(QComboBox* c, TUstawienie<int>& pole, std::function<void()> akcja)
{
    for (int k : kKoloryPudelka) DodajKolor(c, k);
    // Selecting with signals blocked shows the member's present colour without counting as a
    // choice; a colour outside the standard list is added here.
    WybierzKolor(c, pole);
    // A colour box's handler runs on the user's choice only.
    connect(c, &QComboBox::activated, this, [c, &pole, akcja](int i) {
        pole = c->itemData(i).toInt();
        if (akcja) akcja();
    });
    // Needs no synchronizowana_ marker, since setting the index from code does not emit
    // `activated`. An index below zero means nothing is selected, and then the data, read as 0,
    // would look like black.
    widoki_[&pole] = [c, &pole] {
        if (c->currentData().toInt() != pole() || c->currentIndex() < 0) WybierzKolor(c, pole);
    };
}

// Works in three stages whose order matters: the controls are created and named, then laid out in
// their groups, then bound. Laying them out gives them new parents, and the radio buttons exclude
// each other by parent, so binding them earlier would let a choice in one group clear the other.
void TForm26::Zbuduj()
{
    auto& u = UstawieniaWykresu;
    const auto utworz = [](auto* w, const QString& nazwa) {
        w->setObjectName(nazwa);
        return w;
    };
    // The arrays are used from index 1 so that the index equals the number in the control's name.
    // The names carry meaning: stored switches are keyed by them, so renaming a control loses its
    // stored state.
    for (int n = 1; n <= 15; ++n) edits_[size_t(n)] = utworz(new QLineEdit(this), QStringLiteral("Edit%1").arg(n));
    for (int n = 1; n <= 12; ++n) upDowns_[size_t(n)] = utworz(new QSpinBox(this), QStringLiteral("UpDown%1").arg(n));
    for (int n = 1; n <= 35; ++n)
        checkBoxes_[size_t(n)] = utworz(new QCheckBox(this), QStringLiteral("CheckBox%1").arg(n));
    for (int n = 1; n <= 6; ++n) radios_[size_t(n)] = utworz(new QRadioButton(this), QStringLiteral("RadioButton%1").arg(n));
    for (int n = 1; n <= 7; ++n) colorBoxes_[size_t(n)] = utworz(new QComboBox(this), QStringLiteral("ColorBox%1").arg(n));
    Edit3 = Edit(3);
    Edit4 = Edit(4);
    Edit5 = Edit(5);
    // These five show what their up-downs stand at and can't be typed into; setText from code
    // still works on them.
    for (int n : {3, 4, 5, 14, 15}) Edit(n)->setReadOnly(true);
    for (int n = 1; n <= 12; ++n) {
        UpDown(n)->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        // At this width the spin box has room for little more than its arrows, and the edit to its
        // left serves as the number display.
        UpDown(n)->setFixedWidth(18);
    }
    for (int n : {1, 2, 3}) UpDown(n)->setSingleStep(5);

    const auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    const auto grupa = [this](const char* nazwa, const QString& tytul) {
        auto* g = new QGroupBox(tytul, this);
        g->setObjectName(QString::fromLatin1(nazwa));
        return g;
    };
    const auto podpis = [this](QAbstractButton* b, const char* tekst) { b->setText(QString::fromUtf8(tekst)); };
    // Puts an edit and its up-down side by side in a small widget of their own, which becomes the
    // parent of both; the widget is owned by the group whose grid it is then added to. A null
    // up-down gives a plain edit.
    const auto zEdycja = [](QLineEdit* e, QSpinBox* ud) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        e->setMaximumWidth(70);
        l->addWidget(e);
        if (ud) l->addWidget(ud);
        l->addStretch(1);
        return w;
    };

    // Chart range: pressure, altitude and the three axis limits.
    QGroupBox* zakres = grupa("GroupBox3", QStringLiteral("ZAKRES WYKRESU"));
    auto* zakresUklad = new QGridLayout(zakres);
    zakresUklad->addWidget(etykieta("Label1", QStringLiteral("Ciśnienie barometryczne [Pa]")), 0, 0);
    zakresUklad->addWidget(zEdycja(Edit(1), nullptr), 0, 1);
    zakresUklad->addWidget(etykieta("Label20", QStringLiteral("Wysokość n.p.m. [m]")), 1, 0);
    zakresUklad->addWidget(zEdycja(Edit(12), nullptr), 1, 1);
    zakresUklad->addWidget(etykieta("Label3", QStringLiteral("Temperatura minimalna [°C]")), 2, 0);
    zakresUklad->addWidget(zEdycja(Edit(3), UpDown(1)), 2, 1);
    zakresUklad->addWidget(etykieta("Label5", QStringLiteral("Temperatura maksymalna [°C]")), 3, 0);
    zakresUklad->addWidget(zEdycja(Edit(4), UpDown(2)), 3, 1);
    zakresUklad->addWidget(etykieta("Label4", QStringLiteral("Maksymalna zawartość wilgoci [g/kg]")), 4, 0);
    zakresUklad->addWidget(zEdycja(Edit(5), UpDown(3)), 4, 1);

    // Isolines.
    QGroupBox* izolinie = grupa("GroupBox1", QStringLiteral("IZOLINIE"));
    auto* izolinieUklad = new QVBoxLayout(izolinie);
    podpis(CheckBox(1), "RYSUJ IZOLINIĘ WILGOTNOŚCI");
    podpis(CheckBox(2), "RYSUJ IZOLINIĘ GĘSTOŚCI");
    podpis(CheckBox(3), "RYSUJ IZENTALPY");
    podpis(CheckBox(26), "RYSUJ IZOLINIE TEMPERATURY TERMOMETRU MOKREGO WBT");
    for (int n : {1, 2, 3, 26}) izolinieUklad->addWidget(CheckBox(n));

    // Shown on the chart, the main window's bars and panels.
    QGroupBox* pokaz = grupa("GroupBox2", QStringLiteral("POKAŻ NA WYKRESIE"));
    auto* pokazUklad = new QGridLayout(pokaz);
    podpis(CheckBox(4), "POKAŻ LOGO");
    Image1 = etykieta("Image1", QString());
    Image1->setFixedSize(120, 60);
    Image1->setFrameShape(QFrame::Box);
    Button1 = utworz(new QPushButton(QStringLiteral("WCZYTAJ"), this), QStringLiteral("Button1"));
    pokazUklad->addWidget(CheckBox(4), 0, 0);
    pokazUklad->addWidget(Image1, 0, 1);
    pokazUklad->addWidget(Button1, 0, 2);
    const struct { int n; const char* tekst; } pokazywane[] = {
        {5, "Siatka wykresu"}, {6, "Opisy osi"}, {7, "Legenda"}, {8, "Punkty"},
        {14, "POKAŻ PASEK KALKULATORÓW"}, {15, "POKAŻ PASEK BILANSU CIEPLNO-WILG."},
        {18, "POKAŻ PASEK POLA KOMFORTU"}, {16, "CO NOWEGO"}, {17, "POKAZUJ NA WYKRESIE LISTĘ PRZEMIAN"},
        {19, "BLOKUJ MOŻLIWOŚĆ SKALOWANIA OKIEN PRZEZ WINDOWS "}, {22, "Panel definicji punktów"},
        {24, "Panel narzędzi rysowania"}, {27, "Pasek systemu jednostek"}, {25, "Pasek układu wykresu"},
        {28, "Pasek zdjęć sekcji"}, {29, "Pasek przycisków wiedzy, filmów i ustawień"},
        {31, "RYSUJ LINIE CHŁODZENIA JAKO KRZYWA"}, {34, "Asystent AI"}, {35, "Schemat blokowy"}};
    // Row 0 already holds the logo controls, so the list starts below it. Each entry takes a row
    // even when its box is hidden afterwards.
    int wiersz = 1;
    for (const auto& p : pokazywane) {
        podpis(CheckBox(p.n), p.tekst);
        pokazUklad->addWidget(CheckBox(p.n), wiersz++, 0, 1, 3);
    }
    // Kept for the refresh and the settings, not shown.
    for (int n : {5, 6, 7, 8, 16, 19}) CheckBox(n)->hide();

    // Default label placement with its preview, automatic placement, zoom.
    QGroupBox* polozenie = grupa("GroupBox4", QStringLiteral("POŁOŻENIE OPISU PUNKTU"));
    auto* polozenieUklad = new QGridLayout(polozenie);
    podpis(RadioButton(1), "DÓŁ");
    podpis(RadioButton(2), "PRAWA");
    podpis(RadioButton(3), "GÓRA");
    podpis(RadioButton(4), "LEWA");
    polozenieUklad->addWidget(RadioButton(3), 0, 1);
    polozenieUklad->addWidget(RadioButton(4), 1, 0);
    polozenieUklad->addWidget(RadioButton(2), 1, 2);
    polozenieUklad->addWidget(RadioButton(1), 2, 1);
    // The preview has no layout, so its labels stay where move() puts them. Label12 starts 22
    // pixels below Label11, the same place RadioButtonPolozeniaClick gives for the first choice.
    auto* podglad = new QWidget(polozenie);
    podglad->setFixedSize(80, 60);
    Label11 = new QLabel(QStringLiteral("o"), podglad);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->move(34, 20);
    Label12 = new QLabel(QStringLiteral("P1"), podglad);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->move(Label11->x(), Label11->y() + 22);
    polozenieUklad->addWidget(podglad, 1, 1);
    podpis(CheckBox(21), "AUTO DOPASOWANIE OPISU ");
    podpis(CheckBox(30), "SKALUJ WIELKOŚĆ OPISÓW W CZASIE ZOOMOWANIA");
    polozenieUklad->addWidget(CheckBox(21), 3, 0, 1, 3);
    polozenieUklad->addWidget(CheckBox(30), 4, 0, 1, 3);

    // Lines beside the point's name.
    QGroupBox* opis = grupa("GroupBox5", QStringLiteral("OPIS PUNKTU"));
    auto* opisUklad = new QHBoxLayout(opis);
    const char* linie[] = {"DBT", "X", "RH", "h", "r"};
    for (int i = 0; i < 5; ++i) {
        podpis(CheckBox(9 + i), linie[i]);
        opisUklad->addWidget(CheckBox(9 + i));
    }

    // Look: colour, width and up-down of each line family; the label font.
    QGroupBox* wyglad = grupa("GroupBox6", QStringLiteral("WYGLĄD LINII"));
    auto* wygladUklad = new QGridLayout(wyglad);
    // The numbers of colour box, edit and up-down don't run in step, so each row names all three:
    // the wet-bulb row pairs colour 7 with edit 13 and up-down 10. The bindings below must use the
    // same pairs of edit and up-down.
    const struct { const char* label; const char* tekst; int kolor; int edit; int upDown; } wiersze[] = {
        {"Label13", "Linie wilgotności względnej", 1, 6, 4}, {"Label14", "Linie gęstości", 2, 7, 5},
        {"Label15", "Linie entalpii", 3, 8, 6},              {"Label21", "Linie termometru mokrego", 7, 13, 10},
        {"Label17", "Przemiany", 5, 10, 8},                  {"Label18", "Współczynniki kierunkowe", 6, 11, 9},
        {"Label16", "Punkty", 4, 9, 7}};
    wiersz = 0;
    for (const auto& w : wiersze) {
        QLabel* l = etykieta(w.label, QString::fromUtf8(w.tekst));
        wygladUklad->addWidget(l, wiersz, 0);
        wygladUklad->addWidget(ColorBox(w.kolor), wiersz, 1);
        wygladUklad->addWidget(zEdycja(Edit(w.edit), UpDown(w.upDown)), wiersz, 2);
        // Hides the whole row of points: the label, the colour box and the small widget around
        // edit 9, which takes its up-down along. The hidden controls stay bound to the store.
        if (w.kolor == 4)
            for (QWidget* x : {static_cast<QWidget*>(l), static_cast<QWidget*>(ColorBox(4)), Edit(9)->parentWidget()})
                x->hide();
        ++wiersz;
    }
    wygladUklad->addWidget(etykieta("Label19", QStringLiteral("Wielkość czcionki opisów")), wiersz, 0);
    wygladUklad->addWidget(zEdycja(Edit(2), nullptr), wiersz, 2);

    // Process animation.
    auto* animacja = new QGroupBox(this);
    auto* animacjaUklad = new QVBoxLayout(animacja);
    // Radio buttons 5 and 6 get this group box as parent, which makes them a choice of their own
    // beside the label placement buttons 1 to 4.
    podpis(CheckBox(20), "ANIMUJ PRZEMIANY");
    podpis(RadioButton(6), "ANIMOWANA STRZAŁKA");
    podpis(RadioButton(5), "ANIMOWANY PUNKT");
    for (QWidget* w : {static_cast<QWidget*>(CheckBox(20)), static_cast<QWidget*>(RadioButton(6)),
                       static_cast<QWidget*>(RadioButton(5))})
        animacjaUklad->addWidget(w);

    // Section photos: twelve images with their load buttons.
    QGroupBox* zdjecia = grupa("GroupBox7", QStringLiteral("ZDJĘCIA SEKCJI"));
    auto* zdjeciaUklad = new QGridLayout(zdjecia);
    for (int i = 0; i < 12; ++i) {
        // Two numberings meet here: the photo's number from the table names the label and its
        // stored setting, while the load button is simply numbered by position, from 1 to 12.
        const int numer = NumeryZdjecSekcji[i];
        QLabel* obraz = etykieta(QStringLiteral("Image%1").arg(numer).toLatin1().constData(), QString());
        obraz->setMinimumSize(100, 70);
        obraz->setAlignment(Qt::AlignCenter);
        Zdjecia[size_t(i)] = obraz;
        auto* przycisk = utworz(new QToolButton(this), QStringLiteral("SpeedButton%1").arg(i + 1));
        Przyciski[size_t(i)] = przycisk;
        const QImage projekt(QDir(platform::InstallationFolder()).filePath(QStringLiteral("zdjecia/") +
                                                                          QString::fromLatin1(kPlikiZdjec[i])));
        // A missing or unreadable design file leaves the label empty. Otherwise the longer side
        // becomes 100 pixels: a picture of 200 by 150 gets the factor 0.5 and a thumbnail of 100
        // by 75.
        if (!projekt.isNull()) {
            const double s = 100.0 / std::max(projekt.width(), projekt.height());
            const QImage miniatura = Przeskalowany(projekt, RozmiarSkalowany(projekt.width(), projekt.height(), s));
            obraz->setPixmap(QPixmap::fromImage(miniatura));
        }
        // Four photos to a row, each with its button in the grid row beneath. Photo index 5 goes
        // to row 2, column 1, and its button to row 3.
        zdjeciaUklad->addWidget(obraz, (i / 4) * 2, i % 4);
        zdjeciaUklad->addWidget(przycisk, (i / 4) * 2 + 1, i % 4, Qt::AlignHCenter);
        connect(przycisk, &QToolButton::clicked, this, [this, obraz] { WczytajZdjecieDoSzablonu(obraz); });
    }

    // Climate map: panel, grid steps with their units, cell numbers, extreme points.
    QGroupBox* mapa = grupa("GroupBox8", QStringLiteral("MAPA KLIMATU"));
    auto* mapaUklad = new QGridLayout(mapa);
    podpis(CheckBox(23), "Panel mapy klimatu");
    podpis(CheckBox(32), "POKAŻ WARTOŚCI LICZBOWE WEWNĄTRZ SIATKI");
    podpis(CheckBox(33), "POKAZUJ CHMURKI Z PUNKTAMI EKSTREMALNYMI");
    mapaUklad->addWidget(CheckBox(23), 0, 0, 1, 3);
    mapaUklad->addWidget(etykieta("Label25", QStringLiteral("Krok siatki mapy")), 1, 0, 1, 3);
    Label28 = etykieta("Label28", QStringLiteral("°C"));
    Label29 = etykieta("Label29", QStringLiteral("g/kg"));
    mapaUklad->addWidget(zEdycja(Edit(14), UpDown(11)), 2, 0);
    mapaUklad->addWidget(Label28, 2, 1);
    mapaUklad->addWidget(zEdycja(Edit(15), UpDown(12)), 3, 0);
    mapaUklad->addWidget(Label29, 3, 1);
    mapaUklad->addWidget(CheckBox(32), 4, 0, 1, 3);
    mapaUklad->addWidget(CheckBox(33), 5, 0, 1, 3);

    // The scroll box holds everything but the two buttons.
    auto* tresc = new QWidget;
    auto* kolumny = new QHBoxLayout(tresc);
    auto* lewa = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(zakres), static_cast<QWidget*>(izolinie), static_cast<QWidget*>(polozenie),
                       static_cast<QWidget*>(opis), static_cast<QWidget*>(animacja), static_cast<QWidget*>(mapa)})
        lewa->addWidget(w);
    lewa->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(pokaz), static_cast<QWidget*>(wyglad), static_cast<QWidget*>(zdjecia)})
        prawa->addWidget(w);
    prawa->addStretch(1);
    kolumny->addLayout(lewa);
    kolumny->addLayout(prawa);
    ScrollBox1 = utworz(new QScrollArea(this), QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(tresc);
    ScrollBox1->setWidgetResizable(true);
    // A scroll area gets its wheel events on the viewport, not on itself, so the filter has to sit
    // there.
    ScrollBox1->viewport()->installEventFilter(this);
    BitBtn1 = utworz(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("BitBtn1"));
    BitBtn2 = utworz(new QPushButton(QStringLiteral("ANULUJ"), this), QStringLiteral("BitBtn2"));
    // Qt makes push buttons of a dialog auto-default, which lets Enter press them; these two are
    // taken out of that rule so Enter in a field doesn't close the dialog through them.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ScrollBox1);
    uklad->addLayout(przyciski);
    resize(960, 720);
    setMinimumSize(480, 360);

    // The bindings and the immediate actions.
    const auto odswiez = [this] { Odswiez(); };
    // The lookup happens each time the action runs, so the main window may be absent when the
    // dialog is built; the action then does nothing.
    const auto glowne = [](const char* nazwa) -> QWidget* {
        return Form25 ? shell::KontrolkaOkna<QWidget>(Form25, QString::fromLatin1(nazwa)) : nullptr;
    };
    // Returns an action for box `n`. It keeps the bare pointer to the name, so pass a string
    // literal, which lives as long as the program.
    const auto pokazGlowne = [this, glowne](const char* nazwa, int n) {
        return [this, glowne, nazwa, n] {
            if (QWidget* w = glowne(nazwa)) w->setVisible(CheckBox(n)->isChecked());
        };
    };
    // A bar of the main window shown or hidden through its mirror check box there.
    const auto lustro = [this](int nGlownego, int n) {
        return [this, nGlownego, n] {
            if (Form25 && Form25->CheckBox(nGlownego)) Form25->CheckBox(nGlownego)->setChecked(CheckBox(n)->isChecked());
        };
    };
    // Pressure and altitude drive each other: each handler writes the other field, whose
    // textChanged then runs the opposite handler. The exchange stops when a handler writes the
    // text the field already has, because Qt then emits no signal.
    Powiaz(Edit(1), u.Edit1, [this] { Edit1Change(); });
    Powiaz(Edit(12), u.Edit12, [this] { Edit12Change(); });
    const struct { int ud; TUpDown* pole; int edit; TUstawienie<QString>* tekst; } zakresy[] = {
        {1, &u.UpDown1, 3, &u.Edit3}, {2, &u.UpDown2, 4, &u.Edit4}, {3, &u.UpDown3, 5, &u.Edit5}};
    for (const auto& z : zakresy) {
        Powiaz(Edit(z.edit), *z.tekst);
        // The read-only edit beside the up-down shows its position.
        const int e = z.edit, n = z.ud;
        Powiaz(UpDown(z.ud), *z.pole, [this, e, n] { Edit(e)->setText(QString::number(UpDown(n)->value())); });
    }
    // Index 0 is empty so that the index is the box's number. The order of this table is the whole
    // link between box and member: an entry in the wrong place would tie a box to another setting.
    TUstawienie<bool>* pola[36] = {nullptr,        &u.CheckBox1,  &u.CheckBox2,  &u.CheckBox3,  &u.CheckBox4,
                                   &u.CheckBox5,  &u.CheckBox6,  &u.CheckBox7,  &u.CheckBox8,  &u.CheckBox9,
                                   &u.CheckBox10, &u.CheckBox11, &u.CheckBox12, &u.CheckBox13, &u.CheckBox14,
                                   &u.CheckBox15, &u.CheckBox16, &u.CheckBox17, &u.CheckBox18, &u.CheckBox19,
                                   &u.CheckBox20, &u.CheckBox21, &u.CheckBox22, &u.CheckBox23, &u.CheckBox24,
                                   &u.CheckBox25, &u.CheckBox26, &u.CheckBox27, &u.CheckBox28, &u.CheckBox29,
                                   &u.CheckBox30, &u.CheckBox31, &u.CheckBox32, &u.CheckBox33, &u.CheckBox34,
                                   &u.CheckBox35};
    // Boxes without an entry keep an empty function, which Powiaz tests for, so a change there
    // just goes to the store and shows at the next refresh.
    std::function<void()> akcje[36];
    // The isenthalps' box also shows or hides the main window's button bar, as
    // the bar's own box does.
    akcje[3] = pokazGlowne("GroupBox8", 3);
    akcje[18] = pokazGlowne("GroupBox4", 18);
    akcje[22] = pokazGlowne("GroupBox3", 22);
    akcje[25] = pokazGlowne("GroupBox5", 25);
    akcje[27] = pokazGlowne("GroupBox6", 27);
    akcje[29] = pokazGlowne("GroupBox8", 29);
    akcje[23] = lustro(7, 23);
    akcje[24] = lustro(8, 24);
    akcje[28] = lustro(2, 28);
    akcje[20] = lustro(1, 20);
    akcje[34] = [this] { assistant::UstawWidocznoscAsystenta(CheckBox(34)->isChecked()); };
    akcje[35] = [this] { UstawWidocznoscSchematu(CheckBox(35)->isChecked()); };
    akcje[32] = odswiez;
    akcje[33] = [] { climate::OdswiezPunktyEkstremalne(); };
    for (int n = 1; n <= 35; ++n) Powiaz(CheckBox(n), *pola[n], akcje[n]);
    TUstawienie<bool>* radia[7] = {nullptr, &u.RadioButton1, &u.RadioButton2, &u.RadioButton3,
                                   &u.RadioButton4, &u.RadioButton5, &u.RadioButton6};
    for (int n = 1; n <= 4; ++n) Powiaz(RadioButton(n), *radia[n], [this] { RadioButtonPolozeniaClick(); });
    for (int n = 5; n <= 6; ++n) Powiaz(RadioButton(n), *radia[n]);
    TUstawienie<int>* kolory[8] = {nullptr, &u.ColorBox1, &u.ColorBox2, &u.ColorBox3,
                                   &u.ColorBox4, &u.ColorBox5, &u.ColorBox6, &u.ColorBox7};
    // Of the colours just number 7, the wet-bulb lines, redraws the chart at once; the others wait
    // for the next refresh.
    for (int n = 1; n <= 7; ++n) Powiaz(ColorBox(n), *kolory[n], n == 7 ? std::function<void()>(odswiez) : nullptr);
    Powiaz(Edit(2), u.Edit2);
    const struct { TUstawienie<QString>* tekst; int edit; TUpDown* ud; int upDown; } grubosci[] = {
        {&u.Edit6, 6, &u.UpDown4, 4},   {&u.Edit7, 7, &u.UpDown5, 5},  {&u.Edit8, 8, &u.UpDown6, 6},
        {&u.Edit9, 9, &u.UpDown7, 7},   {&u.Edit10, 10, &u.UpDown8, 8}, {&u.Edit11, 11, &u.UpDown9, 9},
        {&u.Edit13, 13, &u.UpDown10, 10}};
    for (const auto& g : grubosci) {
        // The edit's text has its own binding. A store change of the width therefore reaches the
        // edit through that, and the up-down's handler has to write the text for clicks alone.
        Powiaz(Edit(g.edit), *g.tekst);
        const int e = g.edit, n = g.upDown;
        // The new width shows at the next refresh; the wet-bulb width at once.
        Powiaz(UpDown(g.upDown), *g.ud, nullptr, [this, e, n] {
            Edit(e)->setText(QString::number(UpDown(n)->value()));
            if (n == 10) Odswiez();
        });
    }
    Powiaz(Edit(14), u.Edit14);
    Powiaz(Edit(15), u.Edit15);
    Powiaz(UpDown(11), u.UpDown11, nullptr, [this] {
        // One step of the up-down is half a unit of the grid: position 3 writes 1.5. Being a click
        // handler, it doesn't run when the store sets the position, so OdtworzKrokSiatki26 writes
        // the text itself.
        Edit(14)->setText(numtext::FloatToStr(UpDown(11)->value() * 0.5));
        Odswiez();
    });
    Powiaz(UpDown(12), u.UpDown12, nullptr, [this] {
        Edit(15)->setText(numtext::FloatToStr(UpDown(12)->value() * 0.5));
        Odswiez();
    });
    // Powiaz set the radio buttons before connecting them, so no handler has run yet and the
    // preview is brought into line here.
    RadioButtonPolozeniaClick();

    // The grid steps' units follow the program's unit system wherever it is switched.
    connect(&core::InterfaceState::instance(), &core::InterfaceState::unitSystemChanged, this,
            [this](int indeks) {
                Label28->setText(indeks > 0 ? QStringLiteral("°F") : QStringLiteral("°C"));
                Label29->setText(indeks > 0 ? QStringLiteral("gr/lb") : QStringLiteral("g/kg"));
            });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Redraws through the main window and does nothing without one. An exception from the redraw ends
// here, so that a handler or the closing of the dialog that called it runs on to its end.
void TForm26::Odswiez()
{
    if (!Form25) return;
    try {
        Form25->FormActivate();
    } catch (...) {
    }
}

// ---- pressure and altitude ----

void TForm26::Edit1Change()
{
    double p = 0;
    // A text that is no number (a field emptied while retyping too) leaves the companion as it is.
    if (!numtext::TryStrToFloat(Edit(1)->text(), p)) return;
    // The field is in pascals and the altitude function takes hectopascals: 101325 goes in as
    // 1013.25. The altitude is kept to one decimal.
    Edit(12)->setText(numtext::FloatToStr(numtext::RoundHalfEven(WysokoscZCisnienia(p / 100), 1)));
}

// The opposite of Edit1Change: the result in hectopascals is multiplied by 100 and written as
// whole pascals. Here too a text that is no number leaves the other field alone.
void TForm26::Edit12Change()
{
    double h = 0;
    if (!numtext::TryStrToFloat(Edit(12)->text(), h)) return;
    Edit(1)->setText(numtext::FloatToStr(numtext::RoundHalfEven(CisnienieZWysokosci(h) * 100, 0)));
}

// ---- label placement preview ----

void TForm26::RadioButtonPolozeniaClick()
{
    // The offsets count from the point mark, so the mark can be moved without touching them. With
    // none of the four buttons chosen the caption stays where it is.
    const QPoint o = Label11->pos();
    if (RadioButton(1)->isChecked()) Label12->move(o.x(), o.y() + 22);
    else if (RadioButton(3)->isChecked()) Label12->move(o.x(), o.y() - 13);
    else if (RadioButton(2)->isChecked()) Label12->move(o.x() + 16, o.y() + 3);
    else if (RadioButton(4)->isChecked()) Label12->move(o.x() - 18, o.y() + 3);
}

void TForm26::ScrollBox1MouseWheel(int delta)
{
    QScrollBar* pasek = ScrollBox1->verticalScrollBar();
    // One notch of a common wheel is 120, which moves the content 60 pixels. A positive delta, the
    // wheel turned away from the user, scrolls up. The scroll bar clips values beyond its ends.
    pasek->setValue(pasek->value() - delta / 2);
}

bool TForm26::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == ScrollBox1->viewport() && zdarzenie->type() == QEvent::Wheel) {
        ScrollBox1MouseWheel(static_cast<QWheelEvent*>(zdarzenie)->angleDelta().y());
        // The event is used up here; passed on, the scroll area would scroll a second time by its
        // own step.
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

// ---- activation, OK, Cancel, closing ----

void TForm26::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Skipping it keeps the Cancel snapshot as it was when the dialog was opened.
    if (!e->spontaneous()) FormActivate();
}

void TForm26::keyPressEvent(QKeyEvent* e)
{
    // Esc is the Cancel button.
    if (e->key() == Qt::Key_Escape) {
        BitBtn2Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Prepares the dialog each time it is opened. The steps depend on their order: stored switches are
// restored before the snapshot is taken, so Cancel returns to the restored state and not to the
// one from before it.
void TForm26::FormActivate()
{
    // 1, 2. The dialog on the work area of its screen.
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a work area smaller than the designed minimum of 480 by 360 the minimum is lifted, since
    // resize could not go below it.
    if (pierwszyUklad_) {
        pierwszyUklad_ = false;
        if (obszar.width() < minimumWidth()) setMinimumWidth(0);
        if (obszar.height() < minimumHeight()) setMinimumHeight(0);
    }
    // A maximised, minimised or full-screen window keeps its geometry, and so does a window that
    // already fits with its frame.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
        !obszar.contains(frameGeometry())) {
        int w = width(), h = height();
        // Leaves 20 pixels for the frame. Cutting the height brings in a vertical scroll bar, so
        // the width grows by that bar when there is room. On a work area 728 high, a height of 720
        // becomes 708.
        if (h > obszar.height() - 20) {
            h = obszar.height() - 20;
            const int pasek = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            if (w + pasek <= obszar.width() - 20) w += pasek;
        }
        if (w > obszar.width() - 20) w = obszar.width() - 20;
        resize(w, h);
        move(obszar.center() - QPoint(w / 2, h / 2));
    }
    // 3. The overlay hidden, the logo, the photos on the main window's buttons.
    if (Form25 && Form25->Image4) Form25->Image4->hide();
    // The picture is read again from the store's file name at each opening, so a logo changed
    // elsewhere meanwhile is shown.
    WczytajObrazDopasowany(Image1, UstawieniaWykresu.Logo);
    OdswiezGlifySzablonow();
    // 4. Once per run, unless the main window's first activation restored them.
    if (pierwszaAktywacja_) {
        // Cleared before the restoring starts, so the restore is tried once even if one of its
        // steps fails.
        pierwszaAktywacja_ = false;
        if (!(Form25 && Form25->KontrolkiUstawienOdtworzone)) {
            WczytajUstawieniaKontrolek();
            WczytajZapamietaneZdjecia();
            UstawJednostkiSiatki();
        }
    }
    // 5. Captions of the photo buttons and the hints of the main window's section buttons.
    if (Przyciski[0]->text().isEmpty())
        for (QToolButton* b : Przyciski) b->setText(core::TekstJezyka(2493, QStringLiteral("Wczytaj")));
    // The main window's section buttons own the hints; they are copied at each opening, so a
    // language change is picked up. PrzyciskSekcji may add a missing button to the main window on
    // the way.
    for (int i = 0; i < 12; ++i)
        if (QToolButton* b = PrzyciskSekcji(i)) Przyciski[size_t(i)]->setToolTip(b->toolTip());
    // The captions this dialog reads itself.
    CheckBox(34)->setText(core::TekstJezyka(2990, core::CzyPolski() ? QStringLiteral("Asystent AI")
                                                                     : QStringLiteral("AI assistant")));
    CheckBox(35)->setText(core::TekstJezyka(2991, core::CzyPolski() ? QStringLiteral("Schemat blokowy")
                                                                     : QStringLiteral("Block diagram")));
    // 6. An empty pressure field takes the main window's pressure label.
    if (Edit(1)->text() == QLatin1String("0") && Form25)
        if (auto* l = shell::KontrolkaOkna<QLabel>(Form25, QStringLiteral("Label18"))) Edit(1)->setText(l->text() + QStringLiteral("00"));
    // 7. The Cancel snapshot.
    migawka_.edit1 = Edit(1)->text();
    migawka_.edit2 = Edit(2)->text();
    for (int n = 1; n <= 3; ++n) migawka_.upDown[n] = UpDown(n)->value();
    // The same list of boxes stands in BitBtn2Click and the two must stay alike: a box listed
    // there alone would be set from a snapshot entry that was not taken here.
    for (int n : {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) migawka_.checkBox[n] = CheckBox(n)->isChecked();
    for (int n = 1; n <= 4; ++n) migawka_.radio[n] = RadioButton(n)->isChecked();
    for (int n = 1; n <= 6; ++n) migawka_.kolor[n] = ColorBox(n)->currentData().toInt();
    double p = 0;
    // Just a pressure that OK would accept, 60000 to 120000 Pa, is remembered as the one to fall
    // back on; otherwise the earlier value stays.
    if (numtext::TryStrToFloat(Edit(1)->text(), p) && p >= 60000 && p <= 120000) ostatnieCisnienie_ = Edit(1)->text();
}

// Nothing is closed or passed on until the pressure is a number within range. A refused value puts
// the last accepted one back, shows a message and leaves the dialog open.
void TForm26::BitBtn1Click()
{
    double p = 0;
    if (!numtext::TryStrToFloat(Edit(1)->text(), p)) {
        // The default error handler's box; the last accepted pressure comes back.
        const QString tekst = numtext::BladKonwersjiLiczby(Edit(1)->text());
        Edit(1)->setText(ostatnieCisnienie_);
        PokazKomunikat(QStringLiteral("VY GRAF"), tekst);
        return;
    }
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    if (!(p >= 60000 && p <= 120000)) {
        Edit(1)->setText(ostatnieCisnienie_);
        PokazKomunikat(QStringLiteral("VY-GRAF"), core::TekstJezyka(945, QString()));
        return;
    }
    // The main window's up-down takes whole hectopascals: 101325 Pa becomes 1013. Its signal is
    // blocked while the value is set, and the click handler is then called once by hand, which
    // also covers a value that did not change.
    if (Form25 && Form25->UpDown1) {
        {
            const QSignalBlocker cicho(Form25->UpDown1);
            Form25->UpDown1->setValue(int(numtext::RoundHalfEven(p / 100, 0)));
        }
        Form25->UpDown1Click(true);
    }
    ostatnieCisnienie_ = Edit(1)->text();
    Odswiez();
    ZapiszUstawieniaKontrolek();
    // A failure to save the main window's settings must not keep the dialog open.
    try {
        if (Form25) Form25->ZapiszUstawieniaCicho();
    } catch (...) {
    }
    accept();
}

// Undoes the edits by setting the controls again; their handlers carry the old values into the
// store and run the actions, so bars and panels of the main window follow. Closing then saves the
// restored state.
void TForm26::BitBtn2Click()
{
    Edit(1)->setText(migawka_.edit1);
    Edit(2)->setText(migawka_.edit2);
    for (int n = 1; n <= 3; ++n) UpDown(n)->setValue(migawka_.upDown[n]);
    for (int n : {1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) CheckBox(n)->setChecked(migawka_.checkBox[n]);
    // Selecting the one that was chosen is enough, as the group clears the others itself.
    for (int n = 1; n <= 4; ++n)
        if (migawka_.radio[n]) RadioButton(n)->setChecked(true);
    auto& u = UstawieniaWykresu;
    TUstawienie<int>* kolory[7] = {nullptr, &u.ColorBox1, &u.ColorBox2, &u.ColorBox3, &u.ColorBox4, &u.ColorBox5, &u.ColorBox6};
    for (int n = 1; n <= 6; ++n) {
        // Selecting a colour from code runs no handler, so the store member has to be written
        // separately in the next line.
        WybierzKolor(ColorBox(n), migawka_.kolor[n]);
        *kolory[n] = migawka_.kolor[n];
    }
    reject();
}

// Both accept and reject come through here, which makes it the one place for the closing work.
void TForm26::done(int wynik)
{
    FormClose();
    QDialog::done(wynik);
}

// Saves the switches and the main window's settings, shows the overlay that FormActivate hid, and
// redraws last, so the chart is drawn with the final settings.
void TForm26::FormClose()
{
    ZapiszUstawieniaKontrolek();
    try {
        if (Form25) Form25->ZapiszUstawieniaCicho();
    } catch (...) {
    }
    if (Form25 && Form25->Image4) Form25->Image4->show();
    Odswiez();
}

// A handler set in Komunikat takes the place of the message box, so the dialog can be driven
// without a box waiting for a click.
void TForm26::PokazKomunikat(const QString& tytul, const QString& tekst)
{
    if (Komunikat) Komunikat(tytul, tekst);
    else QMessageBox::warning(this, tytul, tekst);
}

// ---- store and restore of the switches ----

void TForm26::ZapiszUstawieniaKontrolek()
{
    platform::SettingsStore s;
    if (!s.OpenKey(QString::fromLatin1(shell::KluczUstawien), true)) return;
    // The key is made from the control's name, as "CB_CheckBox7" with "1" or "0". The search goes
    // through the whole widget tree, so hidden boxes are saved as well.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        s.WriteString(QStringLiteral("CB_") + c->objectName(), c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (QRadioButton* r : findChildren<QRadioButton*>())
        s.WriteString(QStringLiteral("RB_") + r->objectName(), r->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Of the up-downs just the two grid steps are saved here, as raw positions and not as the
    // half-unit values shown.
    s.WriteString(QStringLiteral("UD_UpDown11"), QString::number(UpDown(11)->value()));
    s.WriteString(QStringLiteral("UD_UpDown12"), QString::number(UpDown(12)->value()));
    s.CloseKey();
}

// Puts the stored switches back through the controls' own handlers, so that the store and the main
// window end in the same state as after a click.
void TForm26::WczytajUstawieniaKontrolek()
{
    {
        // The inner block closes this settings object before OdtworzKrokSiatki26 opens its own.
        platform::SettingsStore s;
        if (s.OpenKeyReadOnly(QString::fromLatin1(shell::KluczUstawien))) {
            // Setting the state runs the click action; a box already in that
            // state runs it too, as a stored value always does.
            for (QCheckBox* c : findChildren<QCheckBox*>()) {
                const QString t = s.ReadString(QStringLiteral("CB_") + c->objectName());
                // Nothing stored leaves the box at its present state and runs no action.
                if (t.isEmpty()) continue;
                const bool stan = JestTak(t);
                // setChecked emits no signal when the state is unchanged, so in that case the
                // signal is sent by hand; without it, a bar of the main window could stay out of
                // step with its box.
                if (c->isChecked() != stan) c->setChecked(stan);
                else emit c->toggled(stan);
            }
            for (QRadioButton* r : findChildren<QRadioButton*>()) {
                const QString t = s.ReadString(QStringLiteral("RB_") + r->objectName());
                if (t.isEmpty()) continue;
                const bool stan = JestTak(t);
                if (r->isChecked() == stan) {
                    // Sent for a selected button alone; Powiaz runs a radio button's action just
                    // on selection, so an unselected one has nothing to repeat.
                    if (stan) emit r->toggled(true);
                    continue;
                }
                if (stan) {
                    r->setChecked(true);
                } else {
                    // Qt doesn't let the selected button of an exclusive group be cleared, so the
                    // rule is lifted for this one step.
                    r->setAutoExclusive(false);
                    r->setChecked(false);
                    r->setAutoExclusive(true);
                }
            }
        }
    }
    OdtworzKrokSiatki26();
}

void TForm26::OdtworzKrokSiatki26()
{
    for (int n : {11, 12}) {
        bool ok = false;
        // A missing or unreadable value leaves `ok` false and the present position in place.
        const int v = CzytajUstawienie(QStringLiteral("UD_UpDown%1").arg(n)).trimmed().toInt(&ok);
        // Set as code sets it: no click handler runs.
        if (ok) (n == 11 ? UstawieniaWykresu.UpDown11 : UstawieniaWykresu.UpDown12).UstawPozycje(v);
        // Edits 14 and 15 belong to up-downs 11 and 12, hence the offset of 3. The text is written
        // here because no click handler did it: position 4 shows as 2.
        Edit(n + 3)->setText(numtext::FloatToStr(UpDown(n)->value() * 0.5));
    }
}

// ---- grid units ----

void TForm26::UstawJednostkiSiatki()
{
    // The main window's unit selector decides when there is one, otherwise the program-wide state.
    // Index 0 is SI and anything above it IP.
    const bool ip = Form25 && Form25->ComboBox3 ? Form25->ComboBox3->currentIndex() > 0 : core::CzyIP();
    if (!Label28 || !Label29) return;
    Label28->setText(ip ? QStringLiteral("°F") : QStringLiteral("°C"));
    Label29->setText(ip ? QStringLiteral("gr/lb") : QStringLiteral("g/kg"));
}

// Calls the program-wide conversion first, whose leading :: keeps this method from calling itself,
// and then sets the unit captions to match.
void TForm26::PrzeliczSiatkeNaJednostki(bool naIP)
{
    ::PrzeliczSiatkeNaJednostki(naIP);
    UstawJednostkiSiatki();
}

// ---- logo ----

QStringList TForm26::PlikiZOkna(const QString& filtr)
{
    // Opens where the last picture was taken from, or in the current folder the first time.
    const QString folder = folderZdjec_.isEmpty() ? QDir::currentPath() : folderZdjec_;
    // A function set in WybierzPliki answers in place of the file dialog and gets the same filter
    // and folder.
    if (WybierzPliki) return WybierzPliki(filtr, folder);
    QFileDialog okno(this, QString(), folder, filtr);
    okno.setOption(QFileDialog::DontUseNativeDialog);
    // Several files may be marked, but the callers take the first one. Cancelling gives an empty
    // list, on which they stop.
    okno.setFileMode(QFileDialog::ExistingFiles);
    if (okno.exec() != QDialog::Accepted) return {};
    return okno.selectedFiles();
}

void TForm26::Button1Click()
{
    const QStringList pliki = PlikiZOkna(FiltrOkna(core::TekstJezyka(2492, QStringLiteral("Pliki jpg (*.jpg)|*.jpg"))));
    if (pliki.isEmpty()) return;
    const QString plik = pliki.first();
    folderZdjec_ = QFileInfo(plik).absolutePath();
    // The new logo goes to the store, the main window, this dialog's picture and the saved
    // settings at once. It is not part of the Cancel snapshot.
    UstawieniaWykresu.Logo = plik;
    if (Form25) Form25->UstawLogo(plik);
    WczytajObrazDopasowany(Image1, plik);
    ZapiszWartoscRejestru(QStringLiteral("\\Software\\VY GRAF\\SETTINGS"), QStringLiteral("LOGO"), plik);
}

// ---- section photos ----

int TForm26::NumerZdjeciaSekcji(const QLabel* obraz) const
{
    for (int i = 0; i < 12; ++i)
        if (Zdjecia[size_t(i)] == obraz) return NumeryZdjecSekcji[i];
    // 0 means the label is none of the twelve photos; UstawZdjecieSzablonu then saves nothing.
    return 0;
}

// Gives the main window's button for photo index 0 to 11, named SpeedButton12 to SpeedButton23.
// Although const, it can add a button to the main window. The result is null without a main window
// or its photo bar, so callers must test it.
QToolButton* TForm26::PrzyciskSekcji(int indeks) const
{
    if (!Form25 || indeks < 0 || indeks >= 12) return nullptr;
    const QString nazwa = QStringLiteral("SpeedButton%1").arg(12 + indeks);
    if (auto* b = shell::KontrolkaOkna<QToolButton>(Form25, nazwa)) return b;
    // A section button the main window lacks is added plain on its photo bar.
    QWidget* pasek = shell::KontrolkaOkna<QWidget>(Form25, QStringLiteral("GroupBox7"));
    if (!pasek) return nullptr;
    auto* b = new QToolButton(pasek);
    b->setObjectName(nazwa);
    // Buttons of 40 pixels with gaps of 4: index 3 stands at x = 4 + 44 * 3 = 136. The bar is the
    // parent and owns the button.
    b->setGeometry(4 + 44 * indeks, 4, 40, 40);
    return b;
}

// Shows a picture file as the section's thumbnail and as the icon of the matching main window
// button. A missing or unreadable file changes nothing. `zapisz` is false when the picture comes
// from the settings and needn't be written back.
void TForm26::UstawZdjecieSzablonu(QLabel* obraz, const QString& plik, bool zapisz)
{
    if (!obraz || plik.isEmpty() || !QFileInfo(plik).isFile()) return;
    const QImage zrodlo(plik);
    if (zrodlo.isNull()) return;
    const QImage bitmapa = zrodlo.convertToFormat(QImage::Format_RGB888);
    if (bitmapa.width() > 0 && bitmapa.height() > 0) {
        const double s = 100.0 / std::max(bitmapa.width(), bitmapa.height());
        const QImage miniatura = Przeskalowany(bitmapa, RozmiarSkalowany(bitmapa.width(), bitmapa.height(), s));
        obraz->setPixmap(QPixmap::fromImage(miniatura));
        // The label shrinks to the thumbnail, whose longer side is 100 pixels, so no empty border
        // is left around it.
        obraz->setFixedSize(miniatura.size());
        const auto it = std::find(Zdjecia.begin(), Zdjecia.end(), obraz);
        QToolButton* b = it == Zdjecia.end() ? nullptr : PrzyciskSekcji(int(it - Zdjecia.begin()));
        if (b && b->width() > 0 && b->height() > 0) {
            // The smaller ratio fits the whole picture into the button and keeps its proportions:
            // 200 by 100 in a button of 40 by 40 gives min(0.2, 0.4) and an icon of 40 by 20.
            const double sp = std::min(double(b->width()) / bitmapa.width(), double(b->height()) / bitmapa.height());
            const QImage glif = Przeskalowany(bitmapa, RozmiarSkalowany(bitmapa.width(), bitmapa.height(), sp));
            b->setIcon(QIcon(QPixmap::fromImage(glif)));
            b->setIconSize(glif.size());
        }
    }
    const int numer = NumerZdjeciaSekcji(obraz);
    if (zapisz && numer) {
        // The store keeps photos by position and the settings by photo number, so the number is
        // turned back into its index here.
        for (int i = 0; i < 12; ++i)
            if (NumeryZdjecSekcji[i] == numer) UstawieniaWykresu.Zdjecia[i] = plik;
        ZapiszUstawienie(QStringLiteral("ZDJECIE_%1").arg(numer), plik);
    }
}

void TForm26::WczytajZdjecieDoSzablonu(QLabel* obraz)
{
    const QStringList pliki = PlikiZOkna(
        FiltrOkna(core::TekstJezyka(2436, QStringLiteral("Obrazy|*.bmp;*.jpg;*.jpeg;*.png|Wszystkie pliki|*.*"))));
    if (pliki.isEmpty()) return;
    folderZdjec_ = QFileInfo(pliki.first()).absolutePath();
    // Saved at once, so the choice stands even when the dialog is cancelled afterwards.
    UstawZdjecieSzablonu(obraz, pliki.first(), true);
}

// Makes the button's icon from the thumbnail already on the label, without reading a file. An
// empty label leaves the icon as it is.
void TForm26::PrzeslijSzablonNaPrzycisk(QLabel* obraz)
{
    if (!obraz) return;
    const QPixmap obecny = obraz->pixmap();
    if (obecny.isNull()) return;
    const auto it = std::find(Zdjecia.begin(), Zdjecia.end(), obraz);
    QToolButton* b = it == Zdjecia.end() ? nullptr : PrzyciskSekcji(int(it - Zdjecia.begin()));
    // A button with no width or height would give a zero scale, so it is skipped.
    if (!b || b->width() <= 0 || b->height() <= 0) return;
    const QImage bitmapa = obecny.toImage();
    const double s = std::min(double(b->width()) / bitmapa.width(), double(b->height()) / bitmapa.height());
    const QImage glif = Przeskalowany(bitmapa, RozmiarSkalowany(bitmapa.width(), bitmapa.height(), s));
    b->setIcon(QIcon(QPixmap::fromImage(glif)));
    b->setIconSize(glif.size());
}

// Brings back the photos chosen in earlier runs. A photo whose file is gone keeps its designed
// thumbnail, which is sent to the button instead; its stored name is left untouched.
void TForm26::WczytajZapamietaneZdjecia()
{
    for (int i = 0; i < 12; ++i) {
        const QString plik = CzytajUstawienie(QStringLiteral("ZDJECIE_%1").arg(NumeryZdjecSekcji[i]));
        if (!plik.isEmpty() && QFileInfo(plik).isFile()) {
            UstawieniaWykresu.Zdjecia[i] = plik;
            UstawZdjecieSzablonu(Zdjecia[size_t(i)], plik, false);
        } else {
            PrzeslijSzablonNaPrzycisk(Zdjecia[size_t(i)]);
        }
    }
}

// Runs at each opening of the dialog, before any stored photos are read, so the main window's
// buttons match the thumbnails shown here.
void TForm26::OdswiezGlifySzablonow()
{
    for (QLabel* obraz : Zdjecia) PrzeslijSzablonNaPrzycisk(obraz);
}
