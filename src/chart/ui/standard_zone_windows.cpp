// The standard comfort-zone windows: each reads its controls, asks the zone
// engine for the outlines and refreshes the chart's zone list and image.
#include "chart/ui/standard_zone_windows.h"

#include "chart/chart_document.h"
#include "chart/standard_zones.h"
#include "climate/epw_services.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/numtext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

// Turns the user's choice of a published standard into zones on the chart, through three modal
// dialogs. Each PokazOkno function builds its dialog and hands it to Pokaz, which runs it and
// frees it. The add button's handler reads the controls, passes temperature and humidity limits or
// PMV inputs to the zone functions, reports a full table when they return false, then calls
// PoDodaniu to refresh the chart and closes. Texts come from the language table by number, with
// their fields filled by Wypelnij. Message boxes and the modal run go through replaceable function
// objects, so callers can run the dialogs without blocking.
std::function<void(QWidget*, const QString&, const QString&, int)> KomunikatStref =
    [](QWidget* okno, const QString& tytul, const QString& tekst, int ikona) {
        // Only icon 1 gives a warning; any other value shows the information icon.
        QMessageBox m(ikona == 1 ? QMessageBox::Warning : QMessageBox::Information, tytul, tekst, QMessageBox::Ok, okno);
        m.exec();
    };
// True only when Yes is pressed; closing the box by other means counts as No.
std::function<bool(QWidget*, const QString&, const QString&)> PytanieStref =
    [](QWidget* okno, const QString& tytul, const QString& tekst) {
        QMessageBox m(QMessageBox::Question, tytul, tekst, QMessageBox::Yes | QMessageBox::No, okno);
        return m.exec() == QMessageBox::Yes;
    };
// The result of exec is dropped, because the button handlers have done their work before the
// dialog closes.
std::function<void(QDialog*)> PokazOknoStrefModalnie = [](QDialog* okno) { okno->exec(); };

namespace {

QString T(int id, const char* domyslny) { return core::TekstJezyka(id, QString::fromUtf8(domyslny)); }

// Fills the printf-style fields of a language line (%s, %d, %.0f, %.1f ...) in
// order with ready texts.
QString Wypelnij(const QString& wzor, const QStringList& wartosci)
{
    // k counts the values used so far, apart from the position i in the pattern.
    QString wynik;
    int k = 0;
    for (int i = 0; i < wzor.size(); ++i) {
        // A percent sign at the very end has no field letter after it, so it is copied; the check
        // also keeps wzor[i + 1] within the text.
        if (wzor[i] != QLatin1Char('%') || i + 1 >= wzor.size()) {
            wynik += wzor[i];
            continue;
        }
        // A doubled percent sign gives one sign and uses up no value.
        if (wzor[i + 1] == QLatin1Char('%')) {
            wynik += QLatin1Char('%');
            ++i;
            continue;
        }
        // Width and precision are skipped, not applied, since the values arrive already formatted.
        // In "%.1f" j passes ".1" and stops at the "f".
        int j = i + 1;
        while (j < wzor.size() && (wzor[j].isDigit() || wzor[j] == QLatin1Char('.') || wzor[j] == QLatin1Char('-'))) ++j;
        // Any other letter means this is no field: the percent sign is copied and the characters
        // after it follow as plain text.
        if (j < wzor.size() && QStringLiteral("sdfgu").contains(wzor[j])) {
            // A field without a value becomes empty text; surplus values are ignored.
            wynik += k < wartosci.size() ? wartosci[k] : QString();
            ++k;
            i = j;
        } else {
            wynik += wzor[i];
        }
    }
    return wynik;
}

// A group box of radio buttons in `kolumny` columns; the first button returned first.
QGroupBox* GrupaRadiowa(QWidget* rodzic, const char* nazwa, const QString& tytul, const QStringList& pozycje,
                        int kolumny, std::vector<QRadioButton*>& przyciski)
{
    // Radio buttons exclude each other within one parent, so each set needs its own group box to
    // be chosen independently.
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    auto* siatka = new QGridLayout(g);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], g);
        // The button's index is appended to the group's name: "rgPreset" gives rgPreset0,
        // rgPreset1 and so on.
        r->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(nazwa)).arg(i));
        // Fills row by row: with 2 columns, button 2 goes to row 1, column 0.
        siatka->addWidget(r, i / kolumny, i % kolumny);
        // Appends to the caller's vector, so a vector used for a second group must be cleared
        // first.
        przyciski.push_back(r);
    }
    return g;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setMinimumSize(95, 28);
    // Buttons in a dialog are auto-default otherwise, and Enter in a text field would press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

// The stretch pushes both buttons to the right edge. The row has no parent until the caller adds
// it to its own layout, which then owns it.
QHBoxLayout* RzadPrzyciskow(QPushButton* dodaj, QPushButton* zamknij)
{
    auto* rzad = new QHBoxLayout;
    rzad->addStretch(1);
    rzad->addWidget(dodaj);
    rzad->addWidget(zamknij);
    return rzad;
}

// Runs once after all zones of a click are in, so several envelopes cost one redraw. The list hook
// may be unset.
void PoDodaniu()
{
    if (ChartHooks.odswiezListeStref) ChartHooks.odswiezListeStref();
    PrzerysujWykres();
}

void ZglosPelnaTabele(QWidget* okno)
{
    KomunikatStref(okno, QStringLiteral("VY GRAF"), T(2378, "Osiagnieto maksymalna liczbe stref."), 1);
}

// Takes ownership of the dialog, which must come from new; it is freed even if the modal run
// throws.
void Pokaz(QDialog* okno)
{
    std::unique_ptr<QDialog> wlasciciel(okno);
    PokazOknoStrefModalnie(okno);
}

}  // namespace

// ---- ASHRAE TC 9.9 ----------------------------------------------------------

TOknoASHRAE::TOknoASHRAE(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoASHRAE"));
    setWindowTitle(T(2367, "Strefy ASHRAE TC 9.9 - serwerownie"));
    setMinimumSize(430, 330);
    std::vector<QRadioButton*> r;
    rgEdycja = GrupaRadiowa(this, "rgEdycja", T(2368, " Edycja wytycznych "),
                            {T(2369, "2015 (4. edycja)"), T(2370, "2021 (5. edycja)")}, 2, r);
    rgEdycja->setMinimumSize(406, 45);
    rgEdycja0 = r[0];
    rgEdycja1 = r[1];
    // Set before the signals are connected, so the list is not filled here but by the OdswiezListe
    // call at the end.
    rgEdycja1->setChecked(true);
    clbObwiednie = new QListWidget(this);
    clbObwiednie->setObjectName(QStringLiteral("clbObwiednie"));
    clbObwiednie->setMinimumSize(406, 150);
    clbObwiednie->setToolTip(T(2379, "Obwiednie srodowiskowe dla sprzetu IT (nie dla ludzi)."));
    cbDerating = new QCheckBox(T(2371, "Uwzglednij derating wysokosciowy (powyzej 900 m n.p.m.)"), this);
    cbDerating->setObjectName(QStringLiteral("cbDerating"));
    cbDerating->setToolTip(T(2372, "Derating wysokosciowy powyzej 900 m n.p.m."));
    // The elevation is read when the window opens. The box can be ticked only above 900 m; at
    // exactly 900 m it stays disabled.
    cbDerating->setEnabled(climate::WysokoscEPW > 900);
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setMinimumHeight(34);
    // An elevation of 0 or less is treated as not known and selects the text asking for climate
    // data.
    lblInfo->setText(climate::WysokoscEPW > 0
                         ? Wypelnij(T(2373, "Wysokosc z pliku EPW: %.0f m n.p.m."), {numtext::FixedStr(climate::WysokoscEPW, 0)})
                         : T(2374, "Brak wysokosci - wczytaj dane klimatyczne, aby uzyc deratingu."));
    btnDodaj = Przycisk(this, "btnDodaj", T(2375, "Dodaj"));
    btnZamknij = Przycisk(this, "btnZamknij", T(2376, "Zamknij"));

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 14);
    uklad->addWidget(rgEdycja);
    uklad->addWidget(clbObwiednie, 1);
    uklad->addWidget(cbDerating);
    uklad->addWidget(lblInfo);
    uklad->addLayout(RzadPrzyciskow(btnDodaj, btnZamknij));

    // A change of edition toggles both buttons, one off and one on; reacting only to the one
    // switched on rebuilds the list once.
    connect(rgEdycja0, &QRadioButton::toggled, this, [this](bool on) { if (on) EdycjaZmiana(); });
    connect(rgEdycja1, &QRadioButton::toggled, this, [this](bool on) { if (on) EdycjaZmiana(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { DodajKlik(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    OdswiezListe();
}

// Reads the first button only, so anything but a checked first button means 2021.
int TOknoASHRAE::WybranaEdycja() const { return rgEdycja0->isChecked() ? 2015 : 2021; }

void TOknoASHRAE::EdycjaZmiana() { OdswiezListe(); }

// Rebuilds the rows and the row-to-table map together, as DodajKlik relies on both having the same
// length and order. Ticks are lost, since each new row starts unchecked.
void TOknoASHRAE::OdswiezListe()
{
    clbObwiednie->clear();
    Obwiednie.clear();
    const int edycja = WybranaEdycja();
    for (int i = 0; i < int(ObwiednieTC99.size()); ++i) {
        const TObwiedniaTC99& o = ObwiednieTC99[size_t(i)];
        // Edition 0 marks an envelope shown for both editions. With 2015 selected, entries marked
        // 0 or 2015 stay and those marked 2021 are skipped.
        if (o.Edycja != 0 && o.Edycja != edycja) continue;
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it.
        auto* p = new QListWidgetItem(QString::fromLatin1(o.Nazwa), clbObwiednie);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so it must be set even to
        // unchecked.
        p->setCheckState(Qt::Unchecked);
        // Skipped entries make row and table index differ: if entry 2 is left out, row 2 stands
        // for entry 3.
        Obwiednie.push_back(i);
    }
}

void TOknoASHRAE::DodajKlik()
{
    bool cos = false;
    for (int row = 0; row < clbObwiednie->count(); ++row) {
        if (clbObwiednie->item(row)->checkState() != Qt::Checked) continue;
        cos = true;
        const TObwiedniaTC99& o = ObwiednieTC99[size_t(Obwiednie[size_t(row)])];
        // Only the upper temperature limit depends on the derating box and the elevation; the
        // other limits go from the table unchanged.
        const double tmax = TMaxObwiedni(o, cbDerating->isChecked(), climate::WysokoscEPW);
        // Each ticked envelope becomes a zone of its own. A refused one is reported and the loop
        // goes on to the next.
        if (!DodajStrefeObwiedni(QString::fromLatin1(o.Nazwa), o.Kolor, o.TMin, tmax, o.TRosyMin, o.RHMin, o.TRosyMax,
                                 o.RHMax))
            ZglosPelnaTabele(this);
    }
    // With nothing ticked the window stays open and the chart is not redrawn.
    if (!cos) {
        KomunikatStref(this, QStringLiteral("ASHRAE"), T(2377, "Zaznacz co najmniej jedna obwiednie."), 0);
        return;
    }
    PoDodaniu();
    accept();
}

void PokazOknoTC99() { Pokaz(new TOknoASHRAE); }

// ---- ASHRAE 55 ----------------------------------------------------------------

TOknoKomfort55::TOknoKomfort55(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoKomfort55"));
    setWindowTitle(T(2381, "Strefy komfortu - ASHRAE Standard 55"));
    setMinimumSize(430, 320);
    std::vector<QRadioButton*> r;
    // The trailing underscore is for the button names rgEdycja55_0 and rgEdycja55_1; the group
    // itself gets its name without it on the next line.
    rgEdycja55 = GrupaRadiowa(this, "rgEdycja55_", T(2382, " Edycja normy "), {T(2383, "55-2017"), T(2384, "55-2020")}, 2, r);
    rgEdycja55->setObjectName(QStringLiteral("rgEdycja55"));
    rgEdycja55->setMinimumSize(406, 45);
    rgEdycja55_0 = r[0];
    rgEdycja55_1 = r[1];
    rgEdycja55_1->setChecked(true);
    // GrupaRadiowa appends, so without this r[0] would still be an edition button.
    r.clear();
    // The fallback text itself depends on the language here, so T with its single default does not
    // fit.
    rgPreset = GrupaRadiowa(this, "rgPreset", core::TekstJezyka(2385, core::CzyPolski() ? QStringLiteral(" Wariant ") : QStringLiteral(" Variant ")),
                            {T(2386, "Zima (1,0 clo)"), T(2387, "Lato (0,5 clo)"), T(2388, "Wlasne")}, 3, r);
    rgPreset->setMinimumSize(406, 45);
    rgPreset0 = r[0];
    rgPreset1 = r[1];
    rgPreset2 = r[2];

    // Builds one input field with its label and gives both the same tooltip. The field is
    // returned, the label goes out through the reference.
    const auto pole = [this](const char* nazwa, const char* nazwaEtykiety, const QString& podpis, const QString& podpowiedz,
                             QLabel*& etykieta) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMinimumSize(70, 22);
        e->setMaximumWidth(70);
        e->setToolTip(podpowiedz);
        etykieta = new QLabel(podpis, this);
        etykieta->setObjectName(QString::fromLatin1(nazwaEtykiety));
        etykieta->setMinimumSize(150, 16);
        etykieta->setToolTip(podpowiedz);
        return e;
    };
    edClo = pole("edClo", "lbClo", T(2389, "Odziez [clo]:"), T(2392, "Izolacyjnosc cieplna odziezy [clo]."), lbClo);
    edMet = pole("edMet", "lbMet", T(2390, "Aktywnosc [met]:"), T(2393, "Aktywnosc metaboliczna [met]."), lbMet);
    edVel = pole("edVel", "lbVel", T(2391, "Predkosc powietrza [m/s]:"), T(2394, "Predkosc powietrza [m/s]."), lbVel);
    lbUwaga = new QLabel(T(2395, "Strefa liczona modelem PMV, obcieta na 12 g/kg."), this);
    lbUwaga->setObjectName(QStringLiteral("lbUwaga"));
    lbUwaga->setWordWrap(true);
    lbUwaga->setMinimumHeight(44);
    btnDodaj55 = Przycisk(this, "btnDodaj55", T(2375, "Dodaj"));
    btnZamknij55 = Przycisk(this, "btnZamknij55", T(2376, "Zamknij"));

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 12);
    uklad->addWidget(rgEdycja55);
    uklad->addWidget(rgPreset);
    auto* pola = new QGridLayout;
    pola->setContentsMargins(4, 8, 0, 0);
    pola->addWidget(lbClo, 0, 0);
    pola->addWidget(edClo, 0, 1);
    pola->addWidget(lbMet, 1, 0);
    pola->addWidget(edMet, 1, 1);
    pola->addWidget(lbVel, 2, 0);
    pola->addWidget(edVel, 2, 1);
    pola->setColumnStretch(2, 1);
    uklad->addLayout(pola);
    uklad->addWidget(lbUwaga);
    uklad->addStretch(1);
    uklad->addLayout(RzadPrzyciskow(btnDodaj55, btnZamknij55));

    for (QRadioButton* b : {rgPreset0, rgPreset1, rgPreset2})
        connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) PresetZmiana(); });
    connect(btnDodaj55, &QPushButton::clicked, this, [this] { Dodaj55Klik(); });
    connect(btnZamknij55, &QPushButton::clicked, this, &QDialog::reject);
    {
        // The preset is chosen silently, so that PresetZmiana runs once, by the direct call below.
        const QSignalBlocker cicho(rgPreset0);
        rgPreset0->setChecked(true);
    }
    PresetZmiana();
}

// The edition goes only into the zone's name; the values passed to the PMV calculation do not
// depend on it.
QString TOknoKomfort55::Edycja55() const { return rgEdycja55_0->isChecked() ? QStringLiteral("2017") : QStringLiteral("2020"); }

// Falls through to 2 when neither of the first two buttons is checked.
int TOknoKomfort55::Wariant() const { return rgPreset0->isChecked() ? 0 : rgPreset1->isChecked() ? 1 : 2; }

void TOknoKomfort55::PresetZmiana()
{
    const int w = Wariant();
    if (w == 0) edClo->setText(QStringLiteral("1,0"));
    if (w == 1) edClo->setText(QStringLiteral("0,5"));
    // Both seasons share 1.1 met and 0.1 m/s and differ only in clothing. The own variant writes
    // nothing, so it starts from the last preset's values: after winter 1,0, 1,1 and 0,1.
    if (w != 2) {
        edMet->setText(QStringLiteral("1,1"));
        edVel->setText(QStringLiteral("0,1"));
    }
    // The fields are locked for the presets, so a zone named winter or summer always has that
    // preset's values.
    for (QLineEdit* e : {edClo, edMet, edVel}) e->setEnabled(w == 2);
}

void TOknoKomfort55::Dodaj55Klik()
{
    double clo = 0, met = 0, vel = 0;
    // The presets are written with a decimal comma, so the parser has to accept one. The first
    // unreadable field stops the click and leaves the window open.
    if (!numtext::TryStrToFloat(edClo->text(), clo) || !numtext::TryStrToFloat(edMet->text(), met) ||
        !numtext::TryStrToFloat(edVel->text(), vel)) {
        KomunikatStref(this, QStringLiteral("ASHRAE 55"), T(2396, "Niepoprawna wartosc parametru."), 1);
        return;
    }
    // The met and clo bounds are inclusive, the air speed must stay below 0.2. Both presets lie
    // inside (1.1 met, 1.0 or 0.5 clo, 0.1 m/s), so the question comes up only for own values.
    const bool wZakresie = met >= 1.0 && met <= 1.3 && clo >= 0.5 && clo <= 1.0 && vel < 0.2;
    if (!wZakresie &&
        !PytanieStref(this, QStringLiteral("ASHRAE 55"),
                      T(2397, "Parametry poza zakresem metody graficznej ASHRAE 55. Kontynuowac?")))
        return;
    QString nazwa;
    int kolor = 0;
    switch (Wariant()) {
    case 0:
        nazwa = Wypelnij(T(2398, "ASHRAE 55-%s komfort ZIMA"), {Edycja55()});
        // Packed as 0x00BBGGRR: red 160, green 208, blue 255 give 0xFFD0A0, a light blue. Summer
        // swaps red and blue into a light orange.
        kolor = 160 | (208 << 8) | (255 << 16);
        break;
    case 1:
        nazwa = Wypelnij(T(2399, "ASHRAE 55-%s komfort LATO"), {Edycja55()});
        kolor = 255 | (208 << 8) | (160 << 16);
        break;
    default:
        // The name shows clo and met with one decimal, while the zone is calculated from the
        // values as entered.
        nazwa = Wypelnij(T(2400, "ASHRAE 55-%s komfort (%.1f clo, %.1f met)"),
                         {Edycja55(), numtext::FixedStr(clo, 1), numtext::FixedStr(met, 1)});
        kolor = 192 | (255 << 8) | (192 << 16);
        break;
    }
    // The last argument is the PMV limit, the same place where the EN 16798-1 window passes its
    // category's limit; here the zone covers PMV from -0.5 to 0.5.
    if (!DodajStrefePMV(nazwa, kolor, met, clo, vel, 0.5)) ZglosPelnaTabele(this);
    PoDodaniu();
    accept();
}

void PokazOknoASHRAE55() { Pokaz(new TOknoKomfort55); }

// ---- EN 16798-1 ---------------------------------------------------------------

TOknoEN16798::TOknoEN16798(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoEN16798"));
    setWindowTitle(T(2401, "Strefy komfortu - EN 16798-1:2019"));
    setMinimumSize(440, 290);
    gbKat = new QGroupBox(T(2402, " Kategoria srodowiska "), this);
    gbKat->setObjectName(QStringLiteral("gbKat"));
    gbKat->setMinimumHeight(52);
    auto* kategorie = new QHBoxLayout(gbKat);
    // Button i stands for table entry i; WybranaKategoria returns this index, and the language
    // texts are picked by it too.
    for (int i = 0; i < 3; ++i) {
        rbKat[i] = new QRadioButton(Wypelnij(T(2403, "Kategoria %s"), {QString::fromLatin1(KategorieEN16798[size_t(i)].Nazwa)}), gbKat);
        rbKat[i]->setObjectName(QStringLiteral("rbKat%1").arg(i));
        rbKat[i]->setMinimumSize(130, 20);
        rbKat[i]->setToolTip(core::TekstJezykaZakresu(2407, 2409, i, QString()));
        kategorie->addWidget(rbKat[i]);
        connect(rbKat[i], &QRadioButton::toggled, this, [this](bool on) { if (on) KatZmiana(); });
    }
    {
        // The button is already connected, and KatZmiana would write to lbOpis, which does not
        // exist yet; hence the silent choice here and the call at the end.
        const QSignalBlocker cicho(rbKat[1]);
        rbKat[1]->setChecked(true);
    }
    std::vector<QRadioButton*> r;
    rgSezon = GrupaRadiowa(this, "rgSezon", T(2404, " Sezon "), {T(2386, "Zima (1,0 clo)"), T(2387, "Lato (0,5 clo)")}, 2, r);
    rgSezon->setMinimumHeight(50);
    rgSezon->setToolTip(T(2405, "Sezon okresla zalozona izolacyjnosc odziezy."));
    rgSezon0 = r[0];
    rgSezon1 = r[1];
    // No handler is needed for the season, as it is read only when the zone is added.
    rgSezon0->setChecked(true);
    lbOpis = new QLabel(this);
    lbOpis->setObjectName(QStringLiteral("lbOpis"));
    lbOpis->setWordWrap(true);
    lbOpis->setMinimumHeight(70);
    btnDodajEN = Przycisk(this, "btnDodajEN", T(2375, "Dodaj"));
    btnZamknijEN = Przycisk(this, "btnZamknijEN", T(2376, "Zamknij"));

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 12);
    uklad->addWidget(gbKat);
    uklad->addWidget(rgSezon);
    uklad->addWidget(lbOpis, 1);
    uklad->addLayout(RzadPrzyciskow(btnDodajEN, btnZamknijEN));
    connect(btnDodajEN, &QPushButton::clicked, this, [this] { DodajENKlik(); });
    connect(btnZamknijEN, &QPushButton::clicked, this, &QDialog::reject);
    KatZmiana();
}

int TOknoEN16798::WybranaKategoria() const
{
    for (int i = 0; i < 3; ++i)
        if (rbKat[i]->isChecked()) return i;
    // The same category the constructor selects, so the result can always index the table.
    return 1;
}

void TOknoEN16798::KatZmiana()
{
    const int k = WybranaKategoria();
    const TKategoriaEN16798& kat = KategorieEN16798[size_t(k)];
    // The values must follow the order of the fields in the text: name, PPD, PMV limit,
    // description. PPD is ready text in the table, so it is not formatted.
    lbOpis->setText(Wypelnij(T(2406, "Kategoria %s: PPD %s, |PMV| <= %.1f.\r\n%s"),
                             {QString::fromLatin1(kat.Nazwa), QString::fromLatin1(kat.PPD), numtext::FixedStr(kat.LimitPMV, 1),
                              core::TekstJezykaZakresu(2410, 2412, k, QString())}));
}

void TOknoEN16798::DodajENKlik()
{
    const bool zima = rgSezon0->isChecked();
    const TKategoriaEN16798& kat = KategorieEN16798[size_t(WybranaKategoria())];
    const QString sezon = zima ? T(2414, "ZIMA") : T(2415, "LATO");
    // The same winter and summer colours as in the ASHRAE 55 window.
    const int kolor = zima ? (160 | (208 << 8) | (255 << 16)) : (255 | (208 << 8) | (160 << 16));
    const QString nazwa = Wypelnij(T(2413, "EN 16798-1 kat. %s - %s"), {QString::fromLatin1(kat.Nazwa), sezon});
    // Activity 1.2 met and air speed 0.1 m/s are fixed; the season sets the clothing, 1.0 or 0.5
    // clo, and the category sets only the PMV limit.
    if (!DodajStrefePMV(nazwa, kolor, 1.2, zima ? 1.0 : 0.5, 0.1, kat.LimitPMV)) ZglosPelnaTabele(this);
    PoDodaniu();
    accept();
}

void PokazOknoEN16798() { Pokaz(new TOknoEN16798); }
