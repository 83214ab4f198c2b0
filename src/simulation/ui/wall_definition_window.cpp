// The wall window: its controls in a grid of five layer rows, the U shown while
// typing, confirmation into the element records, and presets. The arithmetic is
// the engine's (wall_definition, wall_presets); this file reads and writes controls.
#include "simulation/ui/wall_definition_window.h"

#include "simulation/engine/materials.h"
#include "simulation/engine/wall_definition.h"
#include "simulation/engine/wall_presets.h"
#include "simulation/engine/walls.h"
#include "simulation/ui/simulation_windows.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"
#include "shell/ui/standin_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace simulation {

// Set by the constructor and cleared by the destructor. The dialogs below read it when they are
// called, so it is their parent while the window exists and null otherwise.
TForm55* Form55 = nullptr;

namespace {

constexpr int kLiniaBleduZapisu = 2949;  // the preset could not be written

QString L(int nr)
{
    return core::TekstJezyka(nr, QString());
}

// Hands the widget back in its own type, so creating, naming and assigning it fit in one
// expression.
template <typename T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// Relies on the enum following the column order of the grid: 0 is d, then lambda, c, ro and delta.
// Reordering the enum or the columns alone would convert values with the wrong unit.
WielkoscWarstwy Wielkosc(int q)
{
    return static_cast<WielkoscWarstwy>(q);
}

// A Delphi-style Format of a language line with one text item.
QString FormatujNazwa(const QString& wzor, const QString& nazwa)
{
    // Replaces the first %s and leaves the rest alone; a pattern without one comes back unchanged.
    // The name goes in as plain text, so a percent sign inside it is not read as a placeholder.
    QString t = wzor;
    const int i = t.indexOf(QStringLiteral("%s"));
    if (i >= 0) t.replace(i, 2, nazwa);
    return t;
}

}  // namespace

std::function<void(const QString&)> TForm55::Komunikat55 = [](const QString& tekst) {
    QMessageBox box(Form55);
    box.setWindowTitle(QStringLiteral("VY GRAF"));
    box.setIcon(QMessageBox::Information);
    box.setText(tekst);
    box.exec();
};

// Any result other than Yes counts as a refusal, including closing the box.
std::function<bool(const QString&)> TForm55::Pytanie55 = [](const QString& tekst) {
    QMessageBox box(Form55);
    box.setWindowTitle(QStringLiteral("VY GRAF"));
    box.setIcon(QMessageBox::Question);
    box.setText(tekst);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
};

// The text passed in is the starting value of the field and is overwritten only on acceptance, so
// a cancelled dialog leaves the caller's string as it was.
std::function<bool(const QString&, const QString&, QString&)> TForm55::PodajTekst55 =
    [](const QString& tytul, const QString& etykieta, QString& tekst) {
        QInputDialog d(Form55);
        d.setOption(QInputDialog::UseListViewForComboBoxItems, false);
        d.setWindowTitle(tytul);
        d.setLabelText(etykieta);
        d.setTextValue(tekst);
        if (d.exec() != QDialog::Accepted) return false;
        tekst = d.textValue();
        return true;
    };

// Builds the controls from top to bottom, wires them and leaves the first fill to FormCreate. The
// members ComboBox1 to ComboBox5 and Edit1 to Edit25 are also kept in listy_ and pola_, which is
// how the other methods reach them by row and column.
TForm55::TForm55(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form55"));
    shell::DodajKontrolkiZastepcze(this,
                                   "Label12");
    Form55 = this;

    auto* glowny = new QVBoxLayout(this);

    // Layer rows: a material list and five fields per row, under column heads.
    auto* warstwy = new QGridLayout;
    Label1 = Nazwany(new QLabel(QStringLiteral("MATERIAŁ"), this), "Label1");
    Label2 = Nazwany(new QLabel(this), "Label2");   // d
    Label4 = Nazwany(new QLabel(QStringLiteral("λ"), this), "Label4");
    Label6 = Nazwany(new QLabel(this), "Label6");   // lambda unit
    Label3 = Nazwany(new QLabel(this), "Label3");   // C
    Label7 = Nazwany(new QLabel(QStringLiteral("ρ"), this), "Label7");
    Label5 = Nazwany(new QLabel(this), "Label5");   // rho unit
    Label9 = Nazwany(new QLabel(QStringLiteral("δ"), this), "Label9");
    Label8 = Nazwany(new QLabel(this), "Label8");   // delta unit
    // Puts a symbol and its unit side by side in one grid cell. The box has no parent here; it
    // gets the window as parent once the grid is added to the main layout.
    auto naglowek = [](QLabel* a, QLabel* b) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        if (b) h->addWidget(b);
        h->addStretch();
        return w;
    };
    warstwy->addWidget(Label1, 0, 0);
    warstwy->addWidget(naglowek(Label2, nullptr), 0, 1);
    warstwy->addWidget(naglowek(Label4, Label6), 0, 2);
    warstwy->addWidget(naglowek(Label3, nullptr), 0, 3);
    warstwy->addWidget(naglowek(Label7, Label5), 0, 4);
    warstwy->addWidget(naglowek(Label9, Label8), 0, 5);

    // Addresses of the named members, so that the loop can fill them by number. The loop covers
    // the first 25 fields; Edit26 is made later, in the U row.
    QComboBox** listy[5] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5};
    QLineEdit** pola[26] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
                            &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18,
                            &Edit19, &Edit20, &Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26};
    for (int k = 1; k <= 5; ++k) {
        auto* lista = new QComboBox(this);
        lista->setObjectName(QStringLiteral("ComboBox%1").arg(k));
        lista->setMinimumContentsLength(22);
        *listy[k - 1] = lista;
        listy_[std::size_t(k - 1)] = lista;
        warstwy->addWidget(lista, k, 0);
        // The activated signal comes from a choice by the user, not from setCurrentIndex. Showing
        // a record or clearing the form therefore does not run ComboBoxChange, which would replace
        // the stored layer values with those of the material table.
        connect(lista, &QComboBox::activated, this, [this, k](int) { ComboBoxChange(k); });
        for (int q = 0; q < 5; ++q) {
            // Numbers the fields row by row from 1: row 2, column 1 gives 5 * 2 - 4 + 1 = 7, so
            // the lambda of the second layer is Edit7, kept at pola_[6]. Pole computes the same
            // index.
            const int nr = 5 * k - 4 + q;
            auto* pole = new QLineEdit(QStringLiteral("0"), this);
            pole->setObjectName(QStringLiteral("Edit%1").arg(nr));
            *pola[nr - 1] = pole;
            pola_[std::size_t(nr - 1)] = pole;
            warstwy->addWidget(pole, k, 1 + q);
            // The U follows the thickness and conductivity fields as they are typed.
            if (q <= 1) connect(pole, &QLineEdit::textChanged, this, [this] { UpdateUDisplay(); });
        }
    }
    // Beside the layers, the picture of a layered wall in section.
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(120, 150);
    QPixmap rysunek;
    // When the picture is not found the pixmap stays null and the window opens without it.
    const QString sciezka = platform::InstallationFile(QStringLiteral("calc/przegroda_warstwy.bmp"));
    if (!sciezka.isEmpty()) rysunek.load(sciezka);
    Image1->setPixmap(rysunek);
    warstwy->addWidget(Image1, 0, 6, 6, 1);
    glowny->addLayout(warstwy);

    // U of the element.
    auto* wierszU = new QHBoxLayout;
    Label10 = Nazwany(new QLabel(QStringLiteral("U ="), this), "Label10");
    Edit26 = Nazwany(new QLineEdit(QStringLiteral("0"), this), "Edit26");
    Edit26->setReadOnly(true);
    // Follows the 25 layer fields at 0 to 24, so Pole cannot return it, while ClearWallForm resets
    // it together with them.
    pola_[25] = Edit26;
    Label11 = Nazwany(new QLabel(this), "Label11");
    wierszU->addWidget(Label10);
    wierszU->addWidget(Edit26);
    wierszU->addWidget(Label11);
    wierszU->addStretch();
    glowny->addLayout(wierszU);

    // Exposure.
    auto* ekspozycja = new QHBoxLayout;
    RadioButton1 = Nazwany(new QRadioButton(QStringLiteral("PRZEGRODA ZEWNĘTRZNA"), this), "RadioButton1");
    RadioButton2 = Nazwany(new QRadioButton(QStringLiteral("PRZEGRODA WEWNĘTRZNA"), this), "RadioButton2");
    RadioButton1->setChecked(true);
    ekspozycja->addWidget(RadioButton1);
    ekspozycja->addWidget(RadioButton2);
    ekspozycja->addStretch();
    glowny->addLayout(ekspozycja);

    // Presets.
    auto* presety = new QHBoxLayout;
    SpeedButton1 = Nazwany(new QPushButton(QStringLiteral("WYCZYŚĆ PRZEGRODĘ"), this), "SpeedButton1");
    SpeedButton2 = Nazwany(new QPushButton(QStringLiteral("ZAPISZ PRZEGRODĘ"), this), "SpeedButton2");
    SpeedButton3 = Nazwany(new QPushButton(QStringLiteral("WCZYTAJ PRZEGRODĘ"), this), "SpeedButton3");
    SpeedButton4 = Nazwany(new QPushButton(QStringLiteral("USUŃ Z BAZY"), this), "SpeedButton4");
    ComboBox6 = Nazwany(new QComboBox(this), "ComboBox6");
    // Editable so that a preset name can be typed as well as picked; NoInsert keeps Enter from
    // adding the typed text to the list as if it were a stored preset.
    ComboBox6->setEditable(true);
    ComboBox6->setInsertPolicy(QComboBox::NoInsert);
    ComboBox6->setMinimumContentsLength(18);
    ComboBox6->setEditText(QStringLiteral("WYBIERZ"));
    // Push buttons in a dialog are auto-default, and one with the focus would take Enter.
    // Switching that off keeps Enter from clearing, saving, loading or deleting a preset.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) b->setAutoDefault(false);
    presety->addWidget(SpeedButton1);
    presety->addWidget(SpeedButton2);
    presety->addWidget(ComboBox6, 1);
    presety->addWidget(SpeedButton3);
    presety->addWidget(SpeedButton4);
    glowny->addLayout(presety);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });

    auto* przyciski = new QHBoxLayout;
    BitBtn1 = Nazwany(new QPushButton(QStringLiteral("OK"), this), "BitBtn1");
    BitBtn2 = Nazwany(new QPushButton(QStringLiteral("Anuluj"), this), "BitBtn2");
    BitBtn1->setDefault(true);
    przyciski->addStretch();
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);
    glowny->addLayout(przyciski);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Must come last: it fills the material lists and reads the layer fields, the exposure button
    // and the U controls, which all have to exist by then.
    FormCreate();
}

TForm55::~TForm55()
{
    ForgetFormImages(this);
    // Checks the pointer first, so that destroying one window does not clear the pointer to
    // another created after it.
    if (Form55 == this) Form55 = nullptr;
}

QComboBox* TForm55::Lista(int k) const
{
    return k >= 1 && k <= 5 ? listy_[std::size_t(k - 1)] : nullptr;
}

// Rows count from 1 and columns from 0; anything outside the grid gives null. Row 5, column 4 is
// index 5 * 5 - 5 + 4 = 24, the last layer field.
QLineEdit* TForm55::Pole(int k, int q) const
{
    return k >= 1 && k <= 5 && q >= 0 && q < 5 ? pola_[std::size_t(5 * k - 5 + q)] : nullptr;
}

void TForm55::FormCreate()
{
    for (int k = 1; k <= 5; ++k) FillMaterialCombo(Lista(k));
    UstawEtykietyJednostek55(core::CzyIP());
    UpdateUDisplay();
}

// Row r of the list is material r, and StoreWall saves the row number as MaterialIdx, so the items
// must not be sorted or filtered. Refilling drops the selection to row 0; a caller that needs the
// old one has to set it again.
void TForm55::FillMaterialCombo(QComboBox* lista)
{
    if (!lista) return;
    lista->clear();
    for (int r = 0; r < kLiczbaMaterialow; ++r) lista->addItem(NazwaMaterialu(r));
    lista->setCurrentIndex(0);
}

// Changes the labels and converts no numbers. The fields have to be rewritten afterwards if the
// unit system has changed, as FormShow does.
void TForm55::UstawEtykietyJednostek55(bool ip)
{
    Label2->setText(ip ? QStringLiteral("d [ft]") : QStringLiteral("d [m]"));
    Label6->setText(ip ? QStringLiteral("[BTU/(h·ft·°F)]") : QStringLiteral("[W/mK]"));
    Label3->setText(ip ? QStringLiteral("C [BTU/lb°F)]") : QStringLiteral("C [J/kgK)]"));
    Label5->setText(ip ? QStringLiteral("[lb/ft³]") : QStringLiteral("[kg/m³]"));
    Label8->setText(ip ? QStringLiteral("[perm]") : QStringLiteral("[kg/(s·m²·Pa)]"));
    Label11->setText(ip ? QStringLiteral("[BTU/(h·ft²·°F)]") : QStringLiteral("[W/m²K]"));
}

// Works from the text in the fields, not from the stored record, so the U shown includes edits not
// yet confirmed. The fields are converted from the displayed units first, and only the result is
// turned back into text for the current system.
void TForm55::UpdateUDisplay()
{
    const bool ip = core::CzyIP();
    std::array<double, 5> d{}, lambda{};
    for (int k = 1; k <= 5; ++k) {
        d[std::size_t(k - 1)] = ZWyswietlenia55(WielkoscWarstwy::d, LiczbaZPola55(Pole(k, 0)->text()), ip);
        lambda[std::size_t(k - 1)] =
            ZWyswietlenia55(WielkoscWarstwy::lambda, LiczbaZPola55(Pole(k, 1)->text()), ip);
    }
    const double U = UWyswietlane55(d, lambda, CurrentWall, RadioButton1->isChecked());
    Edit26->setText(TekstU55(U, ip));
    Label11->setText(JednostkaU55(ip));
}

void TForm55::ClearWallForm()
{
    for (QLineEdit* p : pola_) p->setText(QStringLiteral("0"));
    for (QComboBox* l : listy_) l->setCurrentIndex(0);
    Edit26->setText(QStringLiteral("0"));
    RadioButton1->setChecked(true);
}

// Fills the row from the material table when the user picks a material. The index returned by
// WybierzMaterial55, not the row clicked, selects the properties.
void TForm55::ComboBoxChange(int k)
{
    if (CurrentWall < 0 || CurrentWall > 5) return;
    QComboBox* lista = Lista(k);
    if (!lista) return;
    const int idx = WybierzMaterial55(Walls[std::size_t(CurrentWall)], k - 1, lista->currentIndex());
    const bool ip = core::CzyIP();
    const TMaterialProps& m = Materials[std::size_t(idx)];
    const double wartosci[4] = {m.Lambda, m.C, m.Rho, m.Delta};
    // Starts at column 1 because the thickness belongs to the layer, not the material, and what
    // the user typed there stays. That shifts the array by one: lambda, column 1, is wartosci[0].
    // Material 0 gives plain zeros.
    for (int q = 1; q < 5; ++q)
        Pole(k, q)->setText(idx == 0 ? QStringLiteral("0")
                                     : TekstLiczby55(DoWyswietlenia55(Wielkosc(q), wartosci[q - 1], ip)));
    UpdateUDisplay();
}

// Replaces the element's whole record with what the controls hold, converted from the displayed
// units, and copies the new U to the room window. Without a valid element, 0 to 5, it changes
// nothing.
void TForm55::StoreWall()
{
    if (CurrentWall < 0 || CurrentWall > 5) return;
    const bool ip = core::CzyIP();
    std::array<WierszWarstwy55, 5> wiersze{};
    for (int k = 1; k <= 5; ++k) {
        WierszWarstwy55& w = wiersze[std::size_t(k - 1)];
        w.MaterialIdx = Lista(k)->currentIndex();
        double* v[5] = {&w.d, &w.lambda, &w.c, &w.ro, &w.delta};
        for (int q = 0; q < 5; ++q) *v[q] = ZWyswietlenia55(Wielkosc(q), LiczbaZPola55(Pole(k, q)->text()), ip);
    }
    // Set by ZbudujPrzegrode55 and kept in WallDefined, which decides whether FormShow and
    // FormActivate show the record or treat the element as undefined.
    bool zdefiniowana = false;
    const std::size_t e = std::size_t(CurrentWall);
    Walls[e] = ZbudujPrzegrode55(CurrentWall, RadioButton1->isChecked(), wiersze, zdefiniowana);
    WallDefined[e] = zdefiniowana;
    WpiszUDoOkna48(CurrentWall, Walls[e].U);
}

void TForm55::WpiszUDoOkna48(int element, double U)
{
    // The wall window can work without the room window; the U then stays in the record alone.
    if (!Form48 || element < 0 || element > 5) return;
    QLineEdit* pole = Form48->PoleU(element);
    if (pole) pole->setText(TekstLiczby55(UDoWyswietlenia55(U, core::CzyIP())));
}

// Shows a record in one of two ways. With zapisany false, layers not enabled appear as zeros with
// material 0; with zapisany true, every layer appears as stored. The element indexes Walls
// directly, so callers check that it is 0 to 5.
void TForm55::PokazRekord55(int element, bool zapisany)
{
    const TWallData& w = Walls[std::size_t(element)];
    const bool ip = core::CzyIP();
    (w.IsExternal ? RadioButton1 : RadioButton2)->setChecked(true);
    for (int k = 1; k <= 5; ++k) {
        const TWallLayer& l = w.Layers[std::size_t(k - 1)];
        QComboBox* lista = Lista(k);
        const double v[5] = {l.d, l.lambda, l.c, l.ro, l.delta};
        if (zapisany) {
            // As stored: the stored row (no selection for one outside the list) and
            // every value, a zero as an empty field.
            lista->setCurrentIndex(l.MaterialIdx >= 0 && l.MaterialIdx < lista->count() ? l.MaterialIdx : -1);
            for (int q = 0; q < 5; ++q)
                Pole(k, q)->setText(v[q] == 0 ? QString() : TekstLiczby55(DoWyswietlenia55(Wielkosc(q), v[q], ip)));
        } else if (l.Enabled) {
            // A material number outside the list falls back to row 0 here, while the stored view
            // above leaves the list without a selection.
            lista->setCurrentIndex(l.MaterialIdx >= 0 && l.MaterialIdx < lista->count() ? l.MaterialIdx : 0);
            for (int q = 0; q < 5; ++q) Pole(k, q)->setText(TekstLiczby55(DoWyswietlenia55(Wielkosc(q), v[q], ip)));
        } else {
            lista->setCurrentIndex(0);
            for (int q = 0; q < 5; ++q) Pole(k, q)->setText(QStringLiteral("0"));
        }
    }
    // Has to follow the layer loop: writing the d and lambda fields runs UpdateUDisplay through
    // their signal, which puts a computed U into Edit26. Setting the field last leaves the stored
    // U visible.
    const double U = UDoWyswietlenia55(w.U, ip);
    Edit26->setText(zapisany && U == 0 ? QString() : TekstLiczby55(U));
}

void TForm55::LoadWall()
{
    if (CurrentWall < 0 || CurrentWall > 5) return;
    PokazRekord55(CurrentWall, false);
}

void TForm55::FormShow()
{
    // The room window names the element in the caption before it opens the
    // window; opened any other way it carries the window's own caption.
    if (windowTitle().isEmpty()) setWindowTitle(QStringLiteral("DEFINICJA PRZEGRODY"));
    // The unit system may have changed since the window was last shown, so the labels are set
    // again before the numbers are written.
    UstawEtykietyJednostek55(core::CzyIP());
    if (CurrentWall >= 0 && CurrentWall <= 5 && WallDefined[std::size_t(CurrentWall)]) LoadWall();
    else ClearWallForm();
    // Replaces the stored U that LoadWall has just shown with one computed from the fields, and
    // renews its unit label.
    UpdateUDisplay();
}

void TForm55::FormActivate()
{
    SharpenFormImages(this);
    for (int k = 1; k <= 5; ++k) FillMaterialCombo(Lista(k));
    // The typed name is saved first because clearing the list empties the edit field too. A name
    // that matches no preset gives index -1, which also blanks the field, so the text is put back
    // last.
    const QString tekst = ComboBox6->currentText();
    ComboBox6->clear();
    ComboBox6->addItems(NazwyPresetowScian());
    ComboBox6->setCurrentIndex(ComboBox6->findText(tekst));
    ComboBox6->setEditText(tekst);
    if (CurrentWall < 0 || CurrentWall > 5) return;
    if (WallDefined[std::size_t(CurrentWall)]) {
        // Edits not confirmed give way to the stored record.
        PokazRekord55(CurrentWall, true);
    } else {
        RadioButton1->setChecked(true);
        for (QComboBox* l : listy_) l->setCurrentIndex(0);
    }
}

void TForm55::SpeedButton1Click()
{
    ClearWallForm();
}

// Stores the element before asking for a name, since the preset is written from the record and not
// from the controls. Cancelling the name dialog therefore still leaves the element stored.
void TForm55::SpeedButton2Click()
{
    StoreWall();
    QString nazwa;
    if (!PodajTekst55(L(2192), L(2193), nazwa)) return;
    nazwa = NazwaPresetu(nazwa);
    if (nazwa.isEmpty() || CurrentWall < 0 || CurrentWall > 5) return;
    if (ZapiszPresetSciany(nazwa, Walls[std::size_t(CurrentWall)]) != ZapisPresetu::Zapisany) {
        Komunikat55(core::TekstJezyka(kLiniaBleduZapisu, core::CzyPolski()
                                                              ? QStringLiteral("Nie udało się zapisać przegrody.")
                                                              : QStringLiteral("Could not save the wall preset.")));
        return;
    }
    // Saving under a name already in the list selects its row instead of adding a second one.
    if (ComboBox6->findText(nazwa) < 0) ComboBox6->addItem(nazwa);
    ComboBox6->setCurrentIndex(ComboBox6->findText(nazwa));
}

void TForm55::SpeedButton3Click()
{
    // Takes the text of the field, so a typed name works without being picked from the list.
    const QString nazwa = NazwaPresetu(ComboBox6->currentText());
    if (nazwa.isEmpty()) {
        Komunikat55(L(2194));
        return;
    }
    const auto rekord = WczytajPresetSciany(nazwa);
    if (!rekord) {
        Komunikat55(L(2195) + nazwa);
        return;
    }
    if (CurrentWall < 0 || CurrentWall > 5) return;
    const std::size_t e = std::size_t(CurrentWall);
    // Flags and surface values come with the preset; confirming the window
    // rebuilds them for this element.
    Walls[e] = *rekord;
    WallDefined[e] = true;
    // Recomputed before the record is shown and before its U goes to the room window, as both read
    // the result.
    CalcWallEquivalents(Walls[e]);
    PokazRekord55(CurrentWall, true);
    WpiszUDoOkna48(CurrentWall, Walls[e].U);
}

void TForm55::SpeedButton4Click()
{
    // Deletes by the selected row, not by the typed text; with no row selected there is nothing to
    // delete.
    if (ComboBox6->currentIndex() < 0) return;
    const QString nazwa = ComboBox6->itemText(ComboBox6->currentIndex()).trimmed();
    if (nazwa.isEmpty()) return;
    if (!Pytanie55(FormatujNazwa(L(2257), nazwa))) return;
    UsunPresetSciany(nazwa);
    // The index is read again because FormActivate may have refilled the list when the question
    // closed and this window became active.
    ComboBox6->removeItem(ComboBox6->currentIndex());
    ComboBox6->setCurrentIndex(-1);
}

void TForm55::BitBtn1Click()
{
    // Comes before the captions, so that the room window is updated after the record has changed.
    // The dialog closes as accepted even when no valid element was set.
    StoreWall();
    if (Form48) Form48->UpdateWallButtonsCaptions();
    accept();
}

void TForm55::BitBtn2Click()
{
    // Drops what was typed since the last store. A record already written by saving or loading a
    // preset is not rolled back.
    reject();
}

void TForm55::showEvent(QShowEvent* e)
{
    // Fills the controls before the window appears. Activation follows and runs FormActivate,
    // which shows a defined element again in its stored form.
    FormShow();
    QDialog::showEvent(e);
}

void TForm55::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

void TForm55::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Qt sends this event on losing activation as well; the isActiveWindow test limits the refresh
    // to gaining it, so leaving the window does not discard edits.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

}  // namespace simulation
