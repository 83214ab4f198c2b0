// The pipe calculator window: builds its controls, keeps the fields in SI or IP
// units, lays out the controls for the flow kind, calculation mode and fluid
// class, and runs the pressure-loss engine on the calculate button.
#include "network/ui/pipe_calculator_window.h"

#include "network/calculator/calculator_texts.h"
#include "network/calculator/pipe_loss.h"
#include "network/ui/network_editor_window.h"
#include "platform/numtext.h"
#include "reports/pdf_document.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace network {

// Language of the window's texts, copied from core::CzyPolski() in FormCreate and again at each
// activation. T() reads this copy, so a language change made elsewhere appears once the window
// becomes active again and the captions are rewritten.
bool Polski57 = false;
// Global pointer to the calculator window. The destructor resets it only when it points at the
// instance being destroyed, so closing one window does not clear a pointer to another.
TForm57* Form57 = nullptr;

namespace {

using namespace jednostki57;

// Background of read-only result fields. kTloGazu below replaces it on Edit16 alone, while that
// field holds a velocity at normal conditions.
const QColor kTloInfo(255, 255, 225);
const QColor kTloGazu(224, 242, 255);

// The choice is made at the moment of the call, so a caption already set keeps its old language
// until UstawOpisy57 runs again.
QString T(const char16_t* pl, const char16_t* en)
{
    return QString::fromUtf16(Polski57 ? pl : en);
}

// A unit text in the unit system of the fields.
QString J(const char16_t* si, const char16_t* ip)
{
    // Unlike T(), this asks for the current unit system on each call and keeps no copy. The
    // numbers in the fields do not follow by themselves; PrzeliczPolaJednostek57 has to convert
    // them.
    return QString::fromUtf16(TForm57::CzyIP57() ? ip : si);
}

// SI value to the field's unit system and back.
double DoPola(double si, double f, bool ip) { return ip ? si * f : si; }
// Exact inverse of DoPola for the same f, where f is the number of IP units in one SI unit and
// must not be zero. With f = 2, SI 10 is shown as 20 and 20 is read back as 10.
double ZPola(double v, double f, bool ip) { return ip ? v / f : v; }
// Temperature needs an offset as well as a factor, so it cannot go through DoPola: 20 °C gives 20
// * 1.8 + 32 = 68 °F.
double TempDoPola(double c, bool ip) { return ip ? c * 1.8 + 32 : c; }
// Reverse of TempDoPola: 68 °F gives (68 - 32) / 1.8 = 20 °C. The offset has to come off before
// the division.
double TempZPola(double v, bool ip) { return ip ? (v - 32) / 1.8 : v; }

// Blank text, text that is no number and a typed zero all count as empty, because the reader falls
// back to 0. ZastosujPlyn57 therefore replaces a typed 0 with its default as well.
bool Puste(const QLineEdit* e)
{
    return std::fabs(TForm57::CzytajLiczbe57(e->text(), 0)) < 1e-12;
}

}  // namespace

// Held in a std::function, so the box can be replaced without touching the callers. The result is
// true only for the Yes button; the information, warning and error kinds have no such button and
// return false.
std::function<bool(TForm57::Okno, const QString&)> TForm57::PokazOkno = [](TForm57::Okno rodzaj, const QString& tekst) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("VY GRAF"));
    box.setText(tekst);
    switch (rodzaj) {
    case Okno::Informacja: box.setIcon(QMessageBox::Information); break;
    case Okno::Ostrzezenie: box.setIcon(QMessageBox::Warning); break;
    case Okno::Blad: box.setIcon(QMessageBox::Critical); break;
    case Okno::Pytanie:
        box.setIcon(QMessageBox::Question);
        // Without these buttons QMessageBox would offer just OK, and the comparison with Yes at
        // the end could not succeed.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    return box.exec() == QMessageBox::Yes;
};

// Goes through fromLocalFile so that a plain path, including one with a drive letter, becomes a
// valid file URL for the desktop's default viewer.
std::function<void(const QString&)> TForm57::OtworzDokument = [](const QString& sciezka) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
};

// Returns the chosen path, or an empty string when the dialog is cancelled, so a caller has to
// test for empty before it opens anything. zapis selects between saving and opening.
std::function<QString(bool, QWidget*)> TForm57::WybierzPlikCsv = [](bool zapis, QWidget* rodzic) -> QString {
    QFileDialog okno(rodzic);
    okno.setOption(QFileDialog::DontUseNativeDialog);
    // The file is replaced without a question, as the table's file always was.
    okno.setOption(QFileDialog::DontConfirmOverwrite);
    okno.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening accepts existing files only.
    okno.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    okno.setNameFilters({QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("Wszystkie pliki (*.*)")});
    // Added by Qt when the typed name has no extension, so "pipes" is returned as "pipes.csv".
    okno.setDefaultSuffix(QStringLiteral("csv"));
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    return okno.selectedFiles().first();
};

// The order matters: FormCreate connects and fills the controls, so ZbudujKontrolki must have
// created them first.
TForm57::TForm57(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form57"));
    ZbudujKontrolki();
    FormCreate();
}

TForm57::~TForm57()
{
    // Runs while the child controls still exist, since Qt deletes them later, in the base class
    // destructor.
    FormDestroy();
    if (Form57 == this) Form57 = nullptr;
}

// Creates the controls and puts them into layouts, without connecting signals or setting captions.
// Each control gets the dialog as its first parent, and adding it to a group box layout moves it
// under that box, so Qt frees them all with the window.
void TForm57::ZbudujKontrolki()
{
    // These helpers take the member pointer by reference, because they both create the control and
    // store it in the member. The object name is needed later: UstawPodpowiedzi57 finds the
    // controls by it.
    auto etykieta = [this](QLabel*& l, const char* nazwa) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nazwa));
    };
    auto pole = [this](QLineEdit*& e, const char* nazwa) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
    };
    auto przycisk = [this](QPushButton*& b, const char* nazwa) {
        b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nazwa));
    };
    auto radio = [this](QRadioButton*& r, const char* nazwa) {
        r = new QRadioButton(this);
        r->setObjectName(QString::fromLatin1(nazwa));
    };
    auto grupa = [this](QGroupBox*& g, const char* nazwa) {
        g = new QGroupBox(this);
        g->setObjectName(QString::fromLatin1(nazwa));
    };

// The macro turns the member's name into the object name, so the two cannot drift apart. A control
// added by hand must follow the same rule or it gets no tooltip.
#define VY_L(n) etykieta(n, #n)
#define VY_E(n) pole(n, #n)
    VY_L(Label1); VY_L(Label2); VY_L(Label3); VY_L(Label4); VY_L(Label5); VY_L(Label6); VY_L(Label7);
    VY_L(Label8); VY_L(Label9); VY_L(Label10); VY_L(Label11); VY_L(Label12); VY_L(Label13); VY_L(Label14);
    VY_L(Label15); VY_L(Label16); VY_L(Label17); VY_L(Label18); VY_L(Label19); VY_L(Label20); VY_L(Label21);
    VY_L(Label22); VY_L(Label23); VY_L(Label24); VY_L(Label25); VY_L(Label26); VY_L(Label27); VY_L(Label28);
    VY_L(Label29); VY_L(Label30); VY_L(Label31); VY_L(Label32); VY_L(Label33); VY_L(Label34); VY_L(Label35);
    VY_L(Label36); VY_L(Label37); VY_L(Label38); VY_L(Label39); VY_L(Label40); VY_L(Label41); VY_L(Label42);
    VY_L(Label43); VY_L(Label44); VY_L(Label45); VY_L(Label46); VY_L(Label47); VY_L(Label48); VY_L(Label49);
    VY_L(Label50); VY_L(Label51); VY_L(Label52); VY_L(Label53); VY_L(Label54); VY_L(Label55); VY_L(Label56);
    VY_L(Label57); VY_L(Label58); VY_L(Label59); VY_L(Label60); VY_L(Label61); VY_L(Label62); VY_L(Label63);
    VY_L(Label64); VY_L(Label65); VY_L(LabelSrednicy);
    VY_E(Edit1); VY_E(Edit2); VY_E(Edit3); VY_E(Edit4); VY_E(Edit5); VY_E(Edit6); VY_E(Edit7); VY_E(Edit8);
    VY_E(Edit9); VY_E(Edit10); VY_E(Edit11); VY_E(Edit12); VY_E(Edit13); VY_E(Edit14); VY_E(Edit15);
    VY_E(Edit16); VY_E(Edit17); VY_E(Edit18); VY_E(Edit19); VY_E(Edit20); VY_E(Edit21); VY_E(Edit22);
    VY_E(Edit23); VY_E(Edit24); VY_E(Edit25); VY_E(Edit26); VY_E(Edit27); VY_E(Edit28); VY_E(Edit29);
    VY_E(Edit30); VY_E(Edit31); VY_E(Edit32); VY_E(Edit33); VY_E(Edit34);
#undef VY_L
#undef VY_E
    radio(RadioButton1, "RadioButton1");
    radio(RadioButton2, "RadioButton2");
    radio(RadioButton3, "RadioButton3");
    radio(RadioButton4, "RadioButton4");
    radio(RadioButton5, "RadioButton5");
    radio(RadioButton6, "RadioButton6");
    radio(RadioButton7, "RadioButton7");
    przycisk(SpeedButton1, "SpeedButton1");
    przycisk(SpeedButton2, "SpeedButton2");
    przycisk(SpeedButton3, "SpeedButton3");
    przycisk(SpeedButton4, "SpeedButton4");
    przycisk(SpeedButton5, "SpeedButton5");
    przycisk(SpeedButton6, "SpeedButton6");
    przycisk(SpeedButton7, "SpeedButton7");
    przycisk(SpeedButton8, "SpeedButton8");
    przycisk(SpeedButton9, "SpeedButton9");
    przycisk(SpeedButton10, "SpeedButton10");
    przycisk(BitBtn1, "BitBtn1");
    grupa(GroupBox1, "GroupBox1");
    grupa(GroupBox2, "GroupBox2");
    grupa(GroupBox3, "GroupBox3");
    grupa(GroupBox4, "GroupBox4");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    StringGrid1 = new QTableWidget(1, 27, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    SpeedButton8->setText(QStringLiteral("Manual"));
    // The pipe and the gravity picture share one place; the layout shows one.
    for (TImage** obraz : {&Image1, &Image2}) {
        *obraz = new TImage(this);
        (*obraz)->setFixedSize(240, 130);
    }
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    // A picture that cannot be loaded gives an empty pixmap; the label keeps its fixed size, so
    // the column below does not move.
    Image1->setPixmap(QPixmap(reports::ZnajdzPlikCalc(QStringLiteral("rura_cisnieniowa.png"))));
    Image2->setPixmap(QPixmap(reports::ZnajdzPlikCalc(QStringLiteral("rura_grawitacyjna.png"))));
    // Matches the pressure flow that is checked further down. OdswiezFormularz57 later swaps the
    // two pictures when the flow kind changes.
    Image2->hide();
    Usuodcinek1 = new QAction(this);
    Usuodcinek1->setObjectName(QStringLiteral("Usuodcinek1"));
    // One action serves both widgets. With ActionsContextMenu Qt builds the right-click menu from
    // the widget's actions, so no menu handler is needed.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, StringGrid1}) {
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addAction(Usuodcinek1);
    }

    // Flow kind and calculation mode.
    auto* u3 = new QVBoxLayout(GroupBox3);
    // Adding the buttons to this layout makes them children of GroupBox3. Qt keeps radio buttons
    // exclusive among those with the same parent, so this is what makes flow kind a group of its
    // own, apart from calculation mode and conduit shape.
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5}) u3->addWidget(r);
    auto* u4 = new QVBoxLayout(GroupBox4);
    for (QRadioButton* r : {RadioButton6, RadioButton7}) u4->addWidget(r);
    // Checked only after buttons 3 to 7 have moved into their group boxes. While all seven still
    // shared the dialog as parent, checking one would have unchecked the others. No signals are
    // connected yet, so no handler runs.
    RadioButton3->setChecked(true);
    RadioButton6->setChecked(true);
    RadioButton1->setChecked(true);

    // Inputs: caption, field, unit per row.
    auto* g1 = new QGridLayout(GroupBox1);
    int w = 0;
    // Places up to three widgets in one row and moves the row counter on. A null pointer leaves
    // its cell empty, and the counter is passed by reference so that consecutive calls fill
    // consecutive rows.
    auto wiersz = [&](QGridLayout* g, int& r, QWidget* a, QWidget* b, QWidget* c) {
        if (a) g->addWidget(a, r, 0);
        if (b) g->addWidget(b, r, 1);
        if (c) g->addWidget(c, r, 2);
        ++r;
    };
    wiersz(g1, w, Label52, Edit27, nullptr);
    wiersz(g1, w, Label1, ComboBox1, nullptr);
    wiersz(g1, w, Label2, Edit1, Label39);
    wiersz(g1, w, Label3, Edit2, Label40);
    wiersz(g1, w, Label4, Edit3, Label41);
    wiersz(g1, w, Label5, Edit4, Label42);
    // The two shape buttons take the caption and field cells of one row. Both become children of
    // GroupBox1 here, which keeps them exclusive to each other.
    wiersz(g1, w, RadioButton1, RadioButton2, nullptr);
    wiersz(g1, w, LabelSrednicy, Edit5, Label43);
    wiersz(g1, w, Label6, Edit6, nullptr);
    wiersz(g1, w, Label7, Edit7, Label44);
    wiersz(g1, w, Label8, Edit8, Label45);
    wiersz(g1, w, Label61, Edit33, Label62);
    wiersz(g1, w, Label9, Edit9, Label46);
    wiersz(g1, w, Label10, Edit10, Label47);
    wiersz(g1, w, Label11, Edit11, Label48);
    wiersz(g1, w, Label14, Edit13, Label50);
    wiersz(g1, w, Label26, Edit26, Label38);

    auto* g2 = new QGridLayout(GroupBox2);
    // The counter is shared with the input grid, so it has to start again at row 0 for the
    // results.
    w = 0;
    wiersz(g2, w, Label16, Edit15, Label27);
    wiersz(g2, w, Label17, Edit16, Label28);
    wiersz(g2, w, Label12, Edit17, Label29);
    wiersz(g2, w, Label18, Edit18, Label30);
    wiersz(g2, w, Label19, Edit19, Label31);
    wiersz(g2, w, Label20, Edit20, Label32);
    wiersz(g2, w, Label21, Edit21, Label33);
    wiersz(g2, w, Label59, Edit31, Label60);
    wiersz(g2, w, Label22, Edit22, Label34);
    wiersz(g2, w, Label23, Edit23, Label35);
    // This caption heads the rows below it and spans all three columns, which the row helper
    // cannot do, so the counter is advanced by hand.
    g2->addWidget(Label25, w++, 0, 1, 3);
    wiersz(g2, w, Label15, Edit14, Label63);
    wiersz(g2, w, Label65, Edit34, Label64);
    wiersz(g2, w, Label24, Edit24, Label36);
    // Edit12 and Edit25 have no caption of their own: they repeat the total pressure drop of
    // Edit24 in kPa and in bar or psi, and the trailing "=" in the unit labels joins the three
    // rows.
    wiersz(g2, w, nullptr, Edit12, Label13);
    wiersz(g2, w, nullptr, Edit25, Label37);
    wiersz(g2, w, Label53, Edit28, Label54);
    wiersz(g2, w, Label55, Edit29, Label56);
    wiersz(g2, w, Label57, Edit30, Label58);
    wiersz(g2, w, Label49, Edit32, Label51);

    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(Image1, 0, Qt::AlignHCenter);
    przyciski->addWidget(Image2, 0, Qt::AlignHCenter);
    przyciski->addWidget(GroupBox3);
    przyciski->addWidget(GroupBox4);
    // This list sets the order on screen, which differs from the numbering of the buttons:
    // SpeedButton4 stands after SpeedButton7, for example.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton6, SpeedButton7,
                           SpeedButton4, SpeedButton10, SpeedButton8, SpeedButton9, BitBtn1})
        przyciski->addWidget(b);
    przyciski->addStretch();

    auto* gora = new QHBoxLayout;
    // The stretch factors 3, 1 and 3 give both data groups equal width and the column of pictures
    // and buttons about a third of that.
    gora->addWidget(GroupBox1, 3);
    gora->addLayout(przyciski, 1);
    gora->addWidget(GroupBox2, 3);
    auto* calosc = new QVBoxLayout(this);
    calosc->addLayout(gora, 4);
    calosc->addWidget(StringGrid1, 1);
}

void TForm57::FormCreate()
{
    // Set for the whole set-up, because filling fields and checking buttons emits signals. The
    // handlers for fluid, flow kind and calculation mode return at once while it is true, and
    // FormActivate stops after its captions.
    FInitializing = true;
    ComboBox1->setEditable(false);
    // activated comes from a choice by the user and not from setCurrentIndex, so WymusCiecz57 and
    // WymusGaz57 can move the selection without entering ComboBox1Change again.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    // toggled fires for the button being released as well as for the one being pressed; the test
    // on "on" makes one change run its handler once. It also fires on setChecked, which is why
    // UstawUklad57 blocks signals before it corrects a button.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    for (QRadioButton* r : {RadioButton3, RadioButton4, RadioButton5})
        connect(r, &QRadioButton::toggled, this, [this](bool on) { if (on) RodzajPrzeplywuClick57(); });
    for (QRadioButton* r : {RadioButton6, RadioButton7})
        connect(r, &QRadioButton::toggled, this, [this](bool on) { if (on) TrybObliczenClick57(); });
    // textChanged also reports text written by the program, so Edit26Change runs when
    // ZastosujPlyn57 fills in a gas constant, not just when the user types.
    connect(Edit26, &QLineEdit::textChanged, this, [this] { Edit26Change(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(SpeedButton10, &QPushButton::clicked, this, [this] { SpeedButton10Click(); });
    // Closes the dialog with the Rejected result, the same way as the Escape key.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Usuodcinek1, &QAction::triggered, this, [this] { Usuodcinek1Click(); });
    // The guided tour: F1/F11 and the first showing (pipe_calculator_tour.cpp).
    PodepnijSamouczek57();

    for (QLineEdit* e : PolaWynikow()) {
        e->setReadOnly(true);
        UstawTlo(e, true);
    }
    // Must come before the fluid list is filled, since the names in the list are taken in this
    // language.
    Polski57 = core::CzyPolski();
    UstawDomyslne57();
    FAskedUserFluidMode = false;
    // The table has to be loaded before the list is built and before IndeksPlynu57 is used; with
    // an empty table that method can only answer 0.
    PobierzBazePlynow(FFluids);
    WypelnijListePlynow57();
    // Item data is the fluid's table index plus one, so the value 7 selects FFluids[6] as the
    // starting fluid, whatever row it stands in.
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (ComboBox1->itemData(i).toInt() == 7) ComboBox1->setCurrentIndex(i);
    FUserFluidIsGas = FFluids.value(IndeksPlynu57()).IsCompressible;
    // Replaces the default density and viscosity from UstawDomyslne57 with those of the selected
    // fluid, so it must follow both the defaults and the selection.
    ZastosujPlyn57(IndeksPlynu57());
    // Remembers the unit system in which the fields have just been written. FormActivate compares
    // it with the current one and converts only when they differ.
    FLastUseIPUnits = CzyIP57();
    FStoredPressureP1Text.clear();
    FHasStoredPressureP1 = false;
    FLastFlowMode = RodzajPrzeplywu57();
    // Edit4 starts as a pipe length with nothing stored for the sizing mode.
    // ZamienKryteriumIDlugosc57 relies on this pair to know what the field holds.
    FLastSizing = false;
    FSizingStoredOther.clear();
    UstawOpisy57();
    UstawUklad57();
    UstawNaglowkiTabeli57();
    // Row 0 of the table is the grid's header: fixed, never selected, its
    // columns sized by mouse.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line per segment, and room for a few of them below the fields.
    StringGrid1->setWordWrap(false);
    // Header height plus four default rows, so that a few segments stay readable when the window
    // is made small.
    StringGrid1->setMinimumHeight(StringGrid1->horizontalHeader()->sizeHint().height() +
                                  4 * StringGrid1->verticalHeader()->defaultSectionSize());
    DopasujKolumny57();
    // Cleared last: from here on the handlers react, and the next activation may ask about the
    // fluid.
    FInitializing = false;
}

// ActivationChange arrives when the window loses focus too, hence the test on isActiveWindow. This
// is the point where language and unit changes made elsewhere reach the window.
void TForm57::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The pictures are prepared again after a change of size, once the base class has handled the
// event.
void TForm57::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormPaint();
}

// Brings the window up to date whenever it becomes active: size once, then language, then units,
// then captions and fluid questions. Numbers are converted before the captions are rewritten, so a
// field's value and its unit label change together.
void TForm57::FormActivate()
{
    FormPaint();
    DopasujDoEkranu57();
    Polski57 = core::CzyPolski();
    if (!FInitializing && CzyIP57() != FLastUseIPUnits) {
        // Converts from the system the fields were written in to the current one. FLastUseIPUnits
        // must be updated right after, or the next activation would convert the same numbers a
        // second time.
        PrzeliczPolaJednostek57(FLastUseIPUnits, CzyIP57());
        FLastUseIPUnits = CzyIP57();
    }
    UstawOpisy57();
    UstawNaglowkiTabeli57();
    if (FInitializing) return;
    const int k = IndeksPlynu57();
    // Fluid 0 is the user's own, so the program cannot know whether it is a gas. The question is
    // asked while no answer is recorded; choosing a table fluid in ComboBox1Change also counts as
    // an answer.
    if (k == 0 && !FAskedUserFluidMode) {
        PokazPytanieOPlynie();
        // Applied after the answer, because the defaults for pressure, temperature and Z depend on
        // the class just chosen.
        ZastosujPlyn57(k);
        UstawOpisyPlynu57();
        UstawPodpowiedzi57();
        UstawUklad57();
    } else if (CzyPara57(k) && !FAskedSteamFlowInfo) {
        PokazNotatkePary();
        FAskedSteamFlowInfo = true;
    }
    OdswiezFormularz57();
}

void TForm57::FormPaint() { SharpenFormImages(this); }
// Pairs with SharpenFormImages in FormPaint; the window is passed as the key in both calls.
void TForm57::FormDestroy() { ForgetFormImages(this); }

// Runs its body once per window. The flag is set before anything else, so later activations leave
// alone a size or position the user has chosen.
void TForm57::DopasujDoEkranu57()
{
    if (FSizeAdjustedToScreen) return;
    FSizeAdjustedToScreen = true;
    const QScreen* ekran = screen();
    if (!ekran) return;
    const TDopasowanie57 d = DopasowanieDoEkranu57(size(), ekran->availableGeometry());
    if (d.maksymalizuj) {
        showMaximized();
        return;
    }
    resize(d.geometria.size());
    move(d.geometria.topLeft());
}

// Works on plain sizes and touches no window. A window larger than the area in either direction is
// maximized; otherwise it is centred. A 1000 x 700 window in a 1920 x 1040 area starting at 0,0
// lands at left 460, top 170.
TForm57::TDopasowanie57 TForm57::DopasowanieDoEkranu57(QSize okno, QRect obszar)
{
    TDopasowanie57 d;
    if (okno.width() > obszar.width() || okno.height() > obszar.height()) {
        d.maksymalizuj = true;
        d.geometria = obszar;
        return d;
    }
    // Keeps at least 10 pixels free on each side when the window nearly fills the area: a width of
    // 1910 in 1920 becomes 1900, placed at left 10.
    const QSize rozmiar(std::min(okno.width(), obszar.width() - 20), std::min(okno.height(), obszar.height() - 20));
    // The area's own left and top are added because the usable area need not start at 0,0, for
    // example on a second screen or beside a docked taskbar.
    d.geometria = QRect(obszar.left() + (obszar.width() - rozmiar.width()) / 2,
                        obszar.top() + (obszar.height() - rozmiar.height()) / 2, rozmiar.width(), rozmiar.height());
    return d;
}

// ---- numbers ----

double TForm57::CzytajLiczbe57(const QString& tekst, double domyslna)
{
    // The namespace must be written out. Without it the name would resolve to this same method,
    // which would call itself without end.
    return network::CzytajLiczbe57(tekst, domyslna);
}

// The digit count is accepted but not applied: FloatToStr alone decides the text. Callers that
// want fewer decimals round the value before passing it.
void TForm57::WpiszLiczbe57(QLineEdit* pole, int /*cyfry*/, double wartosc)
{
    pole->setText(numtext::FloatToStr(wartosc));
}

bool TForm57::CzyIP57()
{
    // Gives the system in force now, which may already differ from the one the fields were written
    // in. Between a change and the next activation only FLastUseIPUnits tells how to read them.
    return core::CzyIP();
}

// ---- fluid ----

int TForm57::IndeksPlynu57() const
{
    // Returns the index into FFluids, not the row of the list, because the gravity list leaves
    // fluids out. Item data 7 gives index 6. No selection, or a value outside the table, falls
    // back to 0, the user's own fluid.
    if (ComboBox1->currentIndex() < 0) return 0;
    const int k = ComboBox1->currentData().toInt() - 1;
    return (k >= 0 && k < FFluids.size()) ? k : 0;
}

bool TForm57::CzyGaz57() const
{
    const int k = IndeksPlynu57();
    // For the user's own fluid the class is the recorded answer; for a table fluid it comes from
    // the record.
    if (k == 0) return FUserFluidIsGas;
    return FFluids.value(k).IsCompressible;
}

// Codes used throughout this class: 0 pressure, 1 gravity, 2 vacuum. RadioButton3 needs no test,
// since 0 is the result when neither of the others is checked.
int TForm57::RodzajPrzeplywu57() const
{
    if (RadioButton4->isChecked()) return 1;
    if (RadioButton5->isChecked()) return 2;
    return 0;
}

// Reports the button alone. Gravity flow has no sizing, so callers that may run before
// UstawUklad57 has corrected the button also test the flow kind.
bool TForm57::CzyDobor57() const
{
    return RadioButton7->isChecked();
}

// Rebuilds the list for the current language and flow kind and tries to keep the same fluid
// selected. It does not write density or other fields; ZastosujPlyn57 does that.
void TForm57::WypelnijListePlynow57()
{
    // Read before the list is cleared, and kept as a table index because rows shift when fluids
    // are left out. The value -1 marks a first fill with nothing to restore.
    const int poprzedni = ComboBox1->count() > 0 ? IndeksPlynu57() : -1;
    const bool grawitacja = RodzajPrzeplywu57() == 1;
    const QSignalBlocker blokada(ComboBox1);
    ComboBox1->clear();
    for (int i = 0; i < FFluids.size(); ++i) {
        // Gravity flow lists no compressible fluids. Entry 0 stays in any case, because the class
        // of the user's own fluid is held in FUserFluidIsGas and not in the table.
        if (grawitacja && i != 0 && FFluids[i].IsCompressible) continue;
        ComboBox1->addItem(Polski57 ? FFluids[i].NamePL : FFluids[i].NameEN, i + 1);
    }
    // Searches by item data, which is the index plus one. If the fluid was left out, the search
    // fails and the first row is selected instead.
    const int poz = ComboBox1->findData(poprzedni + 1);
    if (poprzedni >= 0 && poz >= 0) ComboBox1->setCurrentIndex(poz);
    else if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
}

void TForm57::UstawDomyslne57()
{
    // Defaults are given in SI and converted on the way in, so both unit systems start from the
    // same physical pipe: 100 mm across and 100 m long.
    const bool ip = CzyIP57();
    RadioButton1->setChecked(true);
    RadioButton3->setChecked(true);
    WpiszLiczbe57(Edit1, 15, DoPola(998.2, kGestosc, ip));
    WpiszLiczbe57(Edit2, 15, DoPola(0.001002, kLepkosc, ip));
    WpiszLiczbe57(Edit3, 15, DoPola(1000, kPrzeplyw, ip));
    WpiszLiczbe57(Edit4, 15, DoPola(100, kDlugosc, ip));
    WpiszLiczbe57(Edit5, 15, DoPola(100, kMmIn, ip));
    WpiszLiczbe57(Edit6, 15, 0);
    WpiszLiczbe57(Edit7, 15, DoPola(0.05, kMmIn, ip));
    Edit8->setText(QStringLiteral("0"));
    WpiszLiczbe57(Edit9, 15, DoPola(1.1, kBar, ip));
    WpiszLiczbe57(Edit10, 15, TempDoPola(20, ip));
    Edit11->setText(QStringLiteral("1,0"));
    WpiszLiczbe57(Edit13, 15, DoPola(1, kBar, ip));
    WpiszLiczbe57(Edit33, 15, 0);
    Edit26->clear();
    FUserFluidIsGas = false;
    // Lets the steam note appear again the next time steam is selected.
    FAskedSteamFlowInfo = false;
}

// Writes a fluid's data into the input fields. Density and viscosity are always replaced, while
// pressure and temperature get a default only where the field counts as empty, so values typed by
// the user survive a change of fluid. An index outside the table changes nothing.
void TForm57::ZastosujPlyn57(int k)
{
    if (k < 0 || k >= FFluids.size()) return;
    const TFluidRec& f = FFluids[k];
    const bool ip = CzyIP57();
    WpiszLiczbe57(Edit1, 15, DoPola(f.DensityRef, kGestosc, ip));
    WpiszLiczbe57(Edit2, 15, DoPola(f.MuRef, kLepkosc, ip));
    if (CzyPara57(k)) {
        if (Puste(Edit9)) WpiszLiczbe57(Edit9, 15, DoPola(3, kBar, ip));
        // With fluid 4 the temperature is an input, 180 °C by default or 356 °F. Otherwise in this
        // branch the field is emptied, and a calculation can fill it with the temperature the
        // engine returns.
        if (k == 4) {
            if (Puste(Edit10)) WpiszLiczbe57(Edit10, 15, TempDoPola(180, ip));
        } else {
            Edit10->clear();
        }
        if (Puste(Edit13)) WpiszLiczbe57(Edit13, 15, DoPola(1, kBar, ip));
        // Z and Rs are inputs of the gas branch and are not used for steam, so old values are
        // removed and the method ends here.
        Edit11->clear();
        Edit26->clear();
        return;
    }
    if (CzyGaz57()) {
        // The current content of Edit26 is passed in, so that a constant typed for the user's own
        // gas can take part. A positive result is written back with three decimals. Without one, a
        // table gas gets an empty field, while the user's own entry is left as typed.
        const double rs = StalaGazowaPlynu57(k, CzytajLiczbe57(Edit26->text(), 0));
        if (rs > 0) WpiszLiczbe57(Edit26, 15, numtext::RoundHalfEven(rs, 3));
        else if (k != 0) Edit26->clear();
        if (Puste(Edit9)) WpiszLiczbe57(Edit9, 15, DoPola(4, kBar, ip));
        if (Puste(Edit10)) WpiszLiczbe57(Edit10, 15, TempDoPola(20, ip));
        if (Puste(Edit11)) Edit11->setText(QStringLiteral("1.0"));
        if (Puste(Edit13)) WpiszLiczbe57(Edit13, 15, DoPola(1, kBar, ip));
    } else if (k != 0) {
        Edit26->clear();
    }
}

// Settles whether the user's own fluid is a gas and records it in FUserFluidIsGas, which CzyGaz57
// reads for fluid 0. Callers must then run ZastosujPlyn57 and refresh the captions, since this
// method does neither.
void TForm57::PokazPytanieOPlynie()
{
    // Anything but Yes, including closing the box, counts as a liquid.
    const bool tak = PokazOkno(
        Okno::Pytanie,
        T(u"Czy wykonać obliczenia dla płynu ściśliwego (gaz)?\r\n\r\nTAK  = płyn ściśliwy (gaz)\r\nNIE  = płyn nieściśliwy (ciecz)",
          u"Calculate for compressible fluid (gas)?\r\n\r\nYES = compressible fluid (gas)\r\nNO  = incompressible fluid (liquid)"));
    FUserFluidIsGas = tak;
    if (tak) {
        PokazOkno(Okno::Informacja,
                  T(u"Wybrano tryb: PARAMETRY PŁYNU UŻYTKOWNIKA – GAZ.\r\n\r\nUWAGA:\r\nW tym trybie wszystkie parametry wejściowe gazu muszą być podane dla RZECZYWISTYCH warunków pracy w rurociągu,\r\na nie dla warunków normalnych.\r\n\r\nDotyczy to w szczególności:\r\n• gęstości ρ,\r\n• lepkości dynamicznej μ,\r\n• przepływu objętościowego Q.\r\n\r\nPodane wartości muszą uwzględniać rzeczywistą temperaturę gazu oraz rzeczywiste ciśnienie gazu w rurociągu,\r\ntj. muszą być określone dla zadanego ciśnienia p1.",
                    u"Selected mode: USER FLUID PARAMETERS – GAS.\r\n\r\nWARNING:\r\nIn this mode, all gas input parameters must be entered for the ACTUAL operating conditions in the pipe,\r\nnot for normal conditions.\r\n\r\nThis applies in particular to:\r\n• density ρ,\r\n• dynamic viscosity μ,\r\n• volumetric flow rate Q.\r\n\r\nThe entered values must include the actual gas temperature and actual gas pressure in the pipe,\r\ni.e. they must be defined for the specified inlet pressure p1."));
    } else {
        // A liquid has no gas constant, so one left from an earlier gas is removed.
        Edit26->clear();
    }
    FAskedUserFluidMode = true;
    FAskedSteamFlowInfo = false;
}

// Builds the note with the units currently in force. It does not mark itself as shown; the callers
// set FAskedSteamFlowInfo afterwards.
void TForm57::PokazNotatkePary()
{
    const QString u1 = J(u"kg/h", u"lb/h");
    const QString u2 = J(u"m3/h", u"ft3/h");
    const QString nl = QStringLiteral("\r\n");
    const QString tekst =
        Polski57 ? QStringLiteral("Wybrano parę wodną.\r\n\r\nUWAGA:\r\nDla pary wodnej należy podawać STRUMIEŃ MASY ṁ, a nie przepływ objętościowy.\r\n\r\nW polu wejściowym należy wpisać wartość w [") +
                       u1 + QStringLiteral("].") + nl +
                       QStringLiteral("Program automatycznie obliczy rzeczywisty przepływ objętościowy Q [") + u2 +
                       QStringLiteral("]") + nl + QStringLiteral("na podstawie ciśnienia i temperatury / stanu nasycenia pary.")
                 : QStringLiteral("Steam has been selected.\r\n\r\nWARNING:\r\nFor steam, you must enter MASS FLOW RATE ṁ, not volumetric flow rate.\r\n\r\nIn the input field, enter the value in [") +
                       u1 + QStringLiteral("].") + nl +
                       QStringLiteral("The program will automatically calculate the actual volumetric flow rate Q [") + u2 +
                       QStringLiteral("]") + nl + QStringLiteral("based on steam pressure and temperature / saturation state.");
    PokazOkno(Okno::Informacja, tekst);
}

// Handles the user's choice of fluid in a fixed order: record the class, ask or inform, enforce
// the class the flow kind needs, and only then fill fields, captions and layout. The later steps
// read the selection again, because the enforcing step may have moved it.
void TForm57::ComboBox1Change()
{
    if (FInitializing) return;
    const int k = IndeksPlynu57();
    if (k != 0) {
        // Copies the table fluid's class to the user's own fluid, so that if entry 0 is selected
        // by the program later it already has a definite class.
        FUserFluidIsGas = FFluids[k].IsCompressible;
        FAskedUserFluidMode = true;
        if (CzyPara57(k)) {
            if (!FAskedSteamFlowInfo) {
                PokazNotatkePary();
                FAskedSteamFlowInfo = true;
            }
        } else {
            // Leaving steam makes the note due again. Moving from one steam entry to another does
            // not repeat it.
            FAskedSteamFlowInfo = false;
        }
    } else {
        PokazPytanieOPlynie();
    }
    const int rodzaj = RodzajPrzeplywu57();
    if (rodzaj == 1 && CzyGaz57()) WymusCiecz57();
    else if (rodzaj == 2 && !CzyGaz57()) WymusGaz57();
    ZastosujPlyn57(IndeksPlynu57());
    UstawOpisyPlynu57();
    UstawPodpowiedzi57();
    UstawUklad57();
}

// Keeps gravity flow to liquids. It does nothing, and shows no message, when the current fluid
// already is one.
void TForm57::WymusCiecz57()
{
    if (!CzyGaz57()) return;
    for (int i = 0; i < ComboBox1->count(); ++i) {
        // The selection is moved row by row and tested through CzyGaz57, which looks at the
        // selected row. The loop stops at the first liquid and leaves it selected.
        ComboBox1->setCurrentIndex(i);
        if (!CzyGaz57()) break;
    }
    PokazOkno(Okno::Informacja, T(u"Przepływ grawitacyjny jest dostępny tylko dla cieczy. Wybrano pierwszą ciecz z listy.",
                                  u"Gravity flow is available only for liquids. The first liquid from the list has been selected."));
    // setCurrentIndex does not start ComboBox1Change, so the new fluid's data must be written
    // here.
    ZastosujPlyn57(IndeksPlynu57());
}

// Mirror of WymusCiecz57 for vacuum flow: it walks down the list to the first gas. Entry 0
// qualifies when the user's own fluid is recorded as a gas.
void TForm57::WymusGaz57()
{
    if (CzyGaz57()) return;
    for (int i = 0; i < ComboBox1->count(); ++i) {
        ComboBox1->setCurrentIndex(i);
        if (CzyGaz57()) break;
    }
    PokazOkno(Okno::Informacja,
              T(u"Przepływ podciśnieniowy / próżniowy jest dostępny tylko dla gazów. Wybrano pierwszy gaz z listy.",
                u"Vacuum / negative pressure flow is available only for gases. The first gas from the list has been selected."));
    ZastosujPlyn57(IndeksPlynu57());
}

// ---- layout ----

void TForm57::UstawTlo(QLineEdit* e, bool info)
{
    // A field that is not informational gets the window palette's base colour and not a fixed
    // white, so it follows the system theme.
    UstawTlo(e, info ? kTloInfo : palette().color(QPalette::Base));
}

void TForm57::UstawTlo(QLineEdit* e, const QColor& kolor)
{
    // Works on a copy of this field's palette, so the colour change stays with the one control.
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kolor);
    e->setPalette(p);
}

// Shows or hides a set of controls in one step. With takzeWlacz the enabled state follows the
// visibility; without it the enabled state is left as it was.
void TForm57::PokazWidoczne(std::initializer_list<QWidget*> lista, bool widoczne, bool takzeWlacz)
{
    for (QWidget* w : lista) {
        w->setVisible(widoczne);
        if (takzeWlacz) w->setEnabled(widoczne);
    }
}

// The list of result fields. FormCreate makes them read-only and SpeedButton1Click empties them
// before a calculation, so a new result field has to be added here to be treated like the rest.
QList<QLineEdit*> TForm57::PolaWynikow() const
{
    return {Edit12, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22,
            Edit23, Edit24, Edit25, Edit28, Edit29, Edit30, Edit31, Edit32, Edit34};
}

// Empties the main results. Edit12 and Edit31 are left out, and the four fields cleared under the
// condition below are emptied only for gravity flow or sizing.
void TForm57::WyczyscWyniki57()
{
    for (QLineEdit* e : {Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit14})
        e->clear();
    const bool g = RodzajPrzeplywu57() == 1;
    Edit34->clear();
    if (g || CzyDobor57())
        for (QLineEdit* e : {Edit28, Edit29, Edit30, Edit32}) e->clear();
}

// Refreshes the window for the current flow kind and mode. The fluid class is enforced first,
// because captions, tooltips and visibility all depend on the fluid that ends up selected.
void TForm57::OdswiezFormularz57()
{
    const int rodzaj = RodzajPrzeplywu57();
    if (rodzaj == 1) WymusCiecz57();
    else if (rodzaj == 2) WymusGaz57();
    UstawOpisyPlynu57();
    UstawOpisyTrybu57();
    UstawPodpowiedzi57();
    UstawUklad57();
    Image1->setVisible(rodzaj != 1);
    Image2->setVisible(rodzaj == 1);
}

// Edit4 serves two purposes: a length normally, and a limit of pressure loss per metre when
// sizing. On a change of mode the two texts swap places, so each survives. With 100 m entered, the
// first switch to sizing stores "100" and shows the default 150 Pa/m; switching back restores 100
// and stores 150.
void TForm57::ZamienKryteriumIDlugosc57()
{
    const bool s = CzyDobor57() && RodzajPrzeplywu57() != 1;
    // Makes repeated calls harmless. UstawUklad57 calls this on every refresh, and without the
    // test each refresh would swap the texts again.
    if (s == FLastSizing) return;
    const QString tekst = Edit4->text();
    Edit4->setText(FSizingStoredOther);
    FSizingStoredOther = tekst;
    if (Edit4->text().trimmed().isEmpty()) {
        const bool ip = CzyIP57();
        WpiszLiczbe57(Edit4, 15, s ? DoPola(150, kJednostkowy, ip) : DoPola(100, kDlugosc, ip));
    }
    FLastSizing = s;
}

// In gravity flow the same fields carry other quantities: Edit8 the slope, Edit33 the filling,
// Edit29 the flow rate, Edit30 the wetted perimeter and Edit32 the hydraulic diameter. It must run
// after the pressure captions have been written, or they would cover these.
void TForm57::UstawPodpisyGrawitacji57()
{
    Label8->setText(T(u"Spadek rurociągu i", u"Pipe slope i"));
    Label45->setText(QStringLiteral("%"));
    Label61->setText(T(u"Wypełnienie przewodu h/hmax", u"Pipe filling h/hmax"));
    Label62->setText(QStringLiteral("%"));
    Label53->setText(T(u"Jednostkowa strata ciśnienia", u"Pressure drop per unit length"));
    Label55->setText(T(u"Wydajność grawitacyjna Q", u"Gravity flow rate Q"));
    Label56->setText(J(u"l/s", u"GPM"));
    Label57->setText(T(u"Obwód zwilżony Pzw", u"Wetted perimeter P"));
    Label58->setText(J(u"m", u"ft"));
    Label49->setText(T(u"Średnica hydrauliczna Dh", u"Hydraulic diameter Dh"));
    Label51->setText(J(u"mm", u"in"));
    Label59->setText(T(u"Lepkość dynamiczna μ", u"Dynamic viscosity μ"));
}

void TForm57::UstawUklad57()
{
    const bool g = RodzajPrzeplywu57() == 1;
    // Gravity flow has no sizing, so the mode is put back to pressure drop. Both buttons are
    // blocked, since checking one also toggles the other and would start TrybObliczenClick57 in
    // the middle of this layout.
    if (g && RadioButton7->isChecked()) {
        const QSignalBlocker b6(RadioButton6), b7(RadioButton7);
        RadioButton6->setChecked(true);
    }
    const bool s = !g && RadioButton7->isChecked();
    const int k = IndeksPlynu57();
    const bool tabela = k != 0;
    const bool para = CzyPara57(k);
    const bool gazTabeli = CzyGazTabeli57(k);

    // Gravity flow and sizing work with a circular conduit only. The signals are blocked for the
    // same reason as above: RadioButton1Click would call this method again.
    if (g || s) {
        const QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        RadioButton1->setChecked(true);
    }
    RadioButton2->setEnabled(!(g || s));
    RadioButton7->setEnabled(!g);
    // Read after the shape may have been corrected above, so the field for side B follows the
    // shape in force.
    const bool prostokatny = RadioButton2->isChecked();
    // Has to follow the correction of the mode, because it decides by the mode buttons which text
    // Edit4 should show.
    ZamienKryteriumIDlugosc57();

    // Gravity flow takes no length, flow rate or pressures as input, and its results do not
    // include a total pressure drop, so all of these rows go.
    PokazWidoczne({Label5, Edit4, Label42, Label4, Edit3, Label41, Label9, Edit9, Label46, Label14, Edit13, Label50,
                   Label15, Edit14, Label63, Label24, Edit24, Label36, Label25},
                  !g);
    PokazWidoczne({Label13, Edit12, Edit25, Label37, Label53, Edit28, Label54, Label65, Edit34, Label64}, !g && !s);
    PokazWidoczne({Label6, Edit6}, prostokatny && !s);
    // t, and Z and Rs, are shown and enabled together.
    PokazWidoczne({Label10, Edit10, Label47}, tabela && k != 5, true);
    PokazWidoczne({Label11, Edit11, Label48, Label26, Edit26, Label38}, gazTabeli && !g, true);
    // Actual flow and velocity differ from the entered values only where the program converts
    // conditions: for a table gas and for steam.
    PokazWidoczne({Label22, Edit22, Label34, Label23, Edit23, Label35}, (gazTabeli || para) && !g);
    // When sizing, the diameter is the result, so its input row is hidden together with the local
    // losses and the gauge pressures.
    PokazWidoczne({Label55, Edit29, Label56, Label57, Edit30, Label58, Label61, Edit33, Label62, Label8, Edit8, Label45,
                   LabelSrednicy, Edit5, Label43},
                  !s);
    // Shown in every mode, although Edit32 changes meaning: hydraulic diameter in gravity flow,
    // pressure loss per unit length otherwise.
    PokazWidoczne({Label49, Edit32, Label51, Label59, Edit31, Label60}, true);

    // v holds the velocity at normal conditions for a table gas.
    UstawTlo(Edit16, gazTabeli && !g ? kTloGazu : kTloInfo);
    if (!g) {
        Edit3->setReadOnly(false);
        UstawTlo(Edit3, false);
        Edit8->setReadOnly(false);
        Edit33->setReadOnly(false);
        UstawTlo(Edit33, false);
        Edit34->setReadOnly(true);
        UstawTlo(Edit34, true);
    } else {
        Edit3->setReadOnly(true);
        UstawTlo(Edit3, true);
        // Starting values for gravity flow, 50 % filling and 1 % slope. They go only into blank
        // fields; a 0 is text and stays.
        if (Edit33->text().trimmed().isEmpty()) Edit33->setText(QStringLiteral("50"));
        if (Edit8->text().trimmed().isEmpty()) Edit8->setText(QStringLiteral("1"));
        // Written at the end of the layout so that the gravity captions have the last word over
        // those set by UstawOpisyTrybu57.
        UstawPodpisyGrawitacji57();
        for (QLineEdit* e : {Edit28, Edit29, Edit30, Edit32}) {
            e->setReadOnly(true);
            UstawTlo(e, true);
        }
    }
    // A segment cannot be saved while sizing.
    SpeedButton2->setEnabled(!s);
}

// ---- captions ----

void TForm57::UstawOpisy57()
{
    // Writes the captions for the ordinary pressure drop calculation first. The calls at the end
    // then adjust them for the fluid, the flow kind and the mode, so a caption that varies has to
    // be handled there as well and not only here.
    setWindowTitle(T(u"Moduł uniwersalnych obliczeń spadku ciśnienia dowolnego płynu – Darcy–Weisbach",
                     u"Universal pressure drop calculation module for any fluid – Darcy–Weisbach"));
    GroupBox1->setTitle(T(u"Dane wejściowe", u"Input data"));
    GroupBox2->setTitle(T(u"Wyniki", u"Results"));
    GroupBox3->setTitle(T(u"Rodzaj przepływu", u"Flow type"));
    GroupBox4->setTitle(T(u"Tryb obliczeń", u"Calculation mode"));
    Label1->setText(T(u"Płyn", u"Fluid"));
    Label5->setText(T(u"Długość rurociągu L", u"Pipe length L"));
    RadioButton1->setText(T(u"Przewód okrągły", u"Circular conduit"));
    RadioButton2->setText(T(u"Przewód prostokątny", u"Rectangular conduit"));
    RadioButton3->setText(T(u"Przepływ ciśnieniowy", u"Pressure flow"));
    RadioButton4->setText(T(u"Przepływ grawitacyjny", u"Gravity flow"));
    RadioButton5->setText(T(u"Przepływ podciśnieniowy/próżnia", u"Vacuum/negative pressure flow"));
    RadioButton6->setText(T(u"Obliczenie spadku ciśnienia", u"Pressure drop calculation"));
    RadioButton7->setText(T(u"Dobór średnicy rury", u"Pipe diameter sizing"));
    LabelSrednicy->setText(QStringLiteral("D / A"));
    Label6->setText(QStringLiteral("B"));
    Label7->setText(T(u"Chropowatość ε", u"Roughness ε"));
    Label8->setText(T(u"Suma współczynników ζ", u"Sum of local loss coefficients ζ"));
    Label9->setText(T(u"Bezwzględne ciśnienie na wlocie p₁(a)", u"Absolute inlet pressure p₁(a)"));
    Label10->setText(T(u"Temperatura płynu t₁", u"Fluid temperature t₁"));
    Label11->setText(T(u"Współczynnik ściśliwości Z", u"Compressibility factor Z"));
    Label14->setText(T(u"Ciśnienie atmosferyczne pb", u"Atmospheric pressure pb"));
    Label26->setText(T(u"Stała gazowa Rs", u"Specific gas constant Rs"));
    Label52->setText(T(u"Nazwa odcinka", u"Segment name"));
    Label61->setText(T(u"Dodatkowe straty ciśnienia na odcinku Δpa", u"Additional pressure drops Δpa"));
    Label16->setText(T(u"Pole przekroju F", u"Cross-sectional area F"));
    Label12->setText(T(u"Strumień masy ṁ", u"Mass flow rate ṁ"));
    Label18->setText(T(u"Liczba Reynoldsa Re", u"Reynolds number Re"));
    Label19->setText(T(u"Współczynnik oporów λ", u"Friction factor λ"));
    Label20->setText(T(u"Reżim przepływu", u"Flow regime"));
    Label24->setText(T(u"Całkowity Spadek ciśnienia Δp", u"Total pressure drop Δp"));
    Label25->setText(T(u"Liniowy i miejscowy spadek ciśnienia", u"Linear Δpl and local Δpm pressure drop"));
    Label53->setText(T(u"Bezwzględne ciśnienie końcowe p₂(a)", u"Absolute outlet pressure p₂(a)"));
    Label55->setText(T(u"Ciśnienie względne początkowe p₁(g)", u"Inlet gauge pressure p₁(g)"));
    Label57->setText(T(u"Ciśnienie względne końcowe p₂(g)", u"Outlet gauge pressure p₂(g)"));
    Label59->setText(T(u"Lepkość dynamiczna μ", u"Dynamic viscosity μ"));
    Label49->setText(T(u"Jednostkowa strata ciśnienia", u"Pressure drop per unit length"));
    SpeedButton1->setText(T(u"Oblicz --->", u"Calculate --->"));
    SpeedButton2->setText(T(u"Zapamiętaj odcinek", u"Save segment"));
    SpeedButton3->setText(T(u"Usuń odcinek", u"Delete segment"));
    SpeedButton4->setText(T(u"Eksportuj obliczenia", u"Export calculations"));
    SpeedButton5->setText(T(u"Zapisz obliczenia", u"Save calculations"));
    SpeedButton6->setText(T(u"Otwórz obliczenia", u"Open calculations"));
    SpeedButton7->setText(T(u"Nowe obliczenia", u"New calculations"));
    // Takes the button's text, so the context menu and the button stay the same in either
    // language.
    Usuodcinek1->setText(SpeedButton3->text());
    SpeedButton9->setText(core::TekstJezyka(2737, T(u"Samouczek", u"Tutorial")));
    // A single '&' is a mnemonic in Qt as on the original platform; "&&" shows one.
    SpeedButton10->setText(T(u"Edytor instalacji (rysuj i licz)", u"Piping editor (draw && calculate)"));
    BitBtn1->setText(T(u"Anuluj", u"Cancel"));

    Label39->setText(J(u"kg/m³", u"lb/ft³"));
    Label40->setText(J(u"Pa·s", u"lb/(ft·s)"));
    Label60->setText(J(u"Pa·s", u"lb/(ft·s)"));
    Label42->setText(J(u"m", u"ft"));
    for (QLabel* l : {Label43, Label44}) l->setText(J(u"mm", u"in"));
    for (QLabel* l : {Label45, Label48, Label30, Label31}) l->setText(QStringLiteral("-"));
    Label46->setText(J(u"bar(a)", u"psi(a)"));
    Label47->setText(J(u"°C", u"°F"));
    Label50->setText(J(u"bar", u"psi"));
    // The gas constant keeps this unit in both systems; it is read without conversion and
    // PrzeliczPolaJednostek57 leaves it alone.
    Label38->setText(QStringLiteral("J/(kg·K)"));
    Label27->setText(J(u"m²", u"ft²"));
    Label28->setText(J(u"m/s", u"ft/s"));
    Label29->setText(J(u"kg/s", u"lb/s"));
    Label33->setText(J(u"kg/m³", u"lb/ft³"));
    Label32->clear();
    Label36->setText(J(u"Pa =", u"inH₂O ="));
    // Edit12 is in kPa in both unit systems: the calculation writes it unconverted, and the unit
    // change skips it.
    Label13->setText(QStringLiteral("kPa ="));
    Label37->setText(J(u"bar", u"psi"));
    for (QLabel* l : {Label62, Label63, Label64}) l->setText(J(u"bar", u"psi"));
    Label51->setText(J(u"Pa/m", u"inH₂O/100 ft"));
    Label58->setText(J(u"bar(g)", u"psi"));
    Label56->setText(J(u"bar(g)", u"psi"));
    Label54->setText(J(u"bar(a)", u"psi(a)"));
    // The fluid names change with the language, so the list is rebuilt, keeping the selection. It
    // comes before the fluid captions, which read that selection.
    WypelnijListePlynow57();
    UstawOpisyPlynu57();
    UstawPodpowiedzi57();
    UstawOpisyTrybu57();
}

void TForm57::UstawOpisyPlynu57()
{
    const int k = IndeksPlynu57();
    const bool para = CzyPara57(k);
    const bool gazTabeli = CzyGazTabeli57(k);
    // The class recorded for the user's own fluid counts only while that fluid is selected; a
    // table gas is handled by gazTabeli.
    const bool gazUzytkownika = k == 0 && FUserFluidIsGas;
    auto wybierz = [&](const char16_t* ciecz, const char16_t* gazU, const char16_t* pary, const char16_t* gazT) {
        // Picks one of four captions. Steam is tested first, then a table gas, then the user's own
        // gas, and what remains is a liquid.
        return QString::fromUtf16(para ? pary : gazTabeli ? gazT : gazUzytkownika ? gazU : ciecz);
    };
    if (Polski57) {
        Label2->setText(wybierz(u"Gęstość ρ", u"Gęstość rzeczywista ρ", u"Gęstość odniesienia ρ", u"Gęstość (Normalna) ρ(N)"));
        Label3->setText(wybierz(u"Lepkość dynamiczna μ", u"Lepkość dynamiczna rzeczywista μ", u"Lepkość odniesienia μ",
                                u"Lepkość dynamiczna (Normalna) μ(N)"));
        Label4->setText(wybierz(u"Natężenie przepływu Q", u"Rzeczywiste natężenie przepływu Q", u"Strumień masy pary ṁ",
                                u"Normalne natężenie przepływu Q(N)"));
        Label17->setText(wybierz(u"Prędkość v", u"Prędkość rzeczywista v", u"Prędkość rzeczywista v",
                                 u"Prędkość dla warunków normalnych v(N)"));
    } else {
        Label2->setText(wybierz(u"Density ρ", u"Actual density ρ", u"Reference density ρ", u"Normal density ρ(N)"));
        Label3->setText(wybierz(u"Dynamic viscosity μ", u"Actual dynamic viscosity μ", u"Reference dynamic viscosity μ",
                                u"Normal dynamic viscosity μ(N)"));
        Label4->setText(wybierz(u"Volumetric flow rate Q", u"Actual volumetric flow rate Q", u"Steam mass flow rate ṁ",
                                u"Normal volumetric flow rate Q(N)"));
        Label17->setText(wybierz(u"Velocity v", u"Actual velocity v", u"Actual velocity v",
                                 u"Velocity at normal conditions v(N)"));
    }
    // Steam is entered as a mass flow, so its unit differs from the others. Reading and converting
    // Edit3 use the matching factor, and all three places must stay in step.
    Label41->setText(para ? J(u"kg/h", u"lb/h") : gazTabeli ? J(u"Nm³/h", u"SCFH") : J(u"m³/h", u"ft³/h"));
    if (para || gazTabeli) {
        Label21->setText(T(u"Gęstość rzeczywista ρ(r)", u"Actual density ρ(r)"));
        Label22->setText(para ? T(u"Przepływ objętościowy Q(r)", u"Actual volumetric flow rate Q(r)")
                              : T(u"Przepływ rzeczywisty Q(r)", u"Actual volumetric flow rate Q(r)"));
        Label23->setText(T(u"Prędkość rzeczywista v(r)", u"Actual velocity v(r)"));
        Label59->setText(T(u"Rzeczywista lepkość dynamiczna μ(r)", u"Actual dynamic viscosity μ(r)"));
        Label34->setText(J(u"m³/h", u"ft³/h"));
        Label35->setText(J(u"m/s", u"ft/s"));
    } else {
        // Copies the input density's caption, so Label2 must already have been set above for the
        // current fluid.
        Label21->setText(Label2->text());
        Label22->clear();
        Label23->clear();
        Label59->setText(gazUzytkownika ? T(u"Rzeczywista lepkość dynamiczna μ", u"Actual dynamic viscosity μ")
                                        : T(u"Lepkość dynamiczna μ", u"Dynamic viscosity μ"));
        Label34->clear();
        Label35->clear();
    }
    // Must follow the fluid captions, because gravity flow replaces those of the velocity and
    // density results once more.
    UstawOpisyTrybu57();
    UstawNaglowkiTabeli57();
}

void TForm57::UstawOpisyTrybu57()
{
    // Puts the shared captions back to their ordinary texts first and then overrides them for
    // sizing or gravity. Leaving a mode therefore needs no clean-up of its own.
    const bool proznia = RodzajPrzeplywu57() == 2;
    const bool s = CzyDobor57() && RodzajPrzeplywu57() != 1;
    Label8->setText(T(u"Suma współczynników ζ", u"Sum of local loss coefficients ζ"));
    Label45->setText(QStringLiteral("-"));
    Label61->setText(T(u"Dodatkowe straty ciśnienia na odcinku Δpa", u"Additional pressure drops Δpa"));
    Label62->setText(J(u"bar", u"psi"));
    Label53->setText(T(u"Bezwzględne ciśnienie końcowe p₂(a)", u"Absolute outlet pressure p₂(a)"));
    Label55->setText(proznia ? T(u"Podciśnienie początkowe p₁(g)", u"Inlet vacuum p₁(g)")
                             : T(u"Ciśnienie względne początkowe p₁(g)", u"Inlet gauge pressure p₁(g)"));
    Label57->setText(proznia ? T(u"Podciśnienie końcowe p₂(g)", u"Outlet vacuum p₂(g)")
                             : T(u"Ciśnienie względne końcowe p₂(g)", u"Outlet gauge pressure p₂(g)"));
    Label56->setText(J(u"bar(g)", u"psi"));
    Label58->setText(J(u"bar(g)", u"psi"));
    Label51->setText(J(u"Pa/m", u"inH₂O/100 ft"));
    Label15->setText(QStringLiteral("Δpl"));
    Label65->setText(QStringLiteral("Δpm"));
    // When sizing, Edit4 is the permitted loss per unit length, Edit14 the exact diameter and
    // Edit24 the selected one. The units given here must match the factors used in
    // PrzeliczPolaJednostek57 and SpeedButton1Click.
    if (s) {
        Label49->setText(T(u"Rzeczywista jednostkowa strata ciśnienia", u"Actual pressure drop per unit length"));
        Label5->setText(T(u"Maks. jednostkowy spadek ciśnienia Δp/L", u"Max. pressure drop per unit length Δp/L"));
        Label42->setText(J(u"Pa/m", u"inH₂O/100 ft"));
        Label24->setText(T(u"Dobrana średnica wewnętrzna D", u"Selected internal diameter D"));
        Label36->setText(J(u"mm", u"in"));
        Label25->setText(T(u"Średnica obliczeniowa (dokładna) D*", u"Calculated (exact) diameter D*"));
        Label15->setText(QStringLiteral("D* ="));
        Label63->setText(J(u"mm", u"in"));
        SpeedButton1->setText(T(u"Dobierz --->", u"Size --->"));
    } else {
        Label49->setText(T(u"Jednostkowa strata ciśnienia", u"Pressure drop per unit length"));
        Label5->setText(T(u"Długość rurociągu L", u"Pipe length L"));
        Label42->setText(J(u"m", u"ft"));
        Label24->setText(T(u"Całkowity Spadek ciśnienia Δp", u"Total pressure drop Δp"));
        Label36->setText(J(u"Pa =", u"inH₂O ="));
        Label25->setText(T(u"Liniowy i miejscowy spadek ciśnienia", u"Linear Δpl and local Δpm pressure drop"));
        Label63->setText(J(u"bar", u"psi"));
        SpeedButton1->setText(T(u"Oblicz --->", u"Calculate --->"));
    }
    if (RodzajPrzeplywu57() == 1) {
        // The gravity captions; UstawUklad57 then writes its own last.
        UstawPodpisyGrawitacji57();
        // Replaces the caption just set by the gravity helper. The two below are not touched by
        // that helper, so they remain when UstawUklad57 calls it again.
        Label55->setText(T(u"Obliczona wydajność Q", u"Calculated flow rate Q"));
        Label17->setText(T(u"Prędkość przepływu v", u"Flow velocity v"));
        Label21->setText(T(u"Gęstość robocza ρ", u"Operating density ρ"));
    }
}

void TForm57::UstawPodpowiedzi57()
{
    // Gathers the state the tooltips depend on, then sets each text on the control with the
    // matching object name. It has to be called again whenever the fluid, flow kind, mode,
    // language or units change; a name without a control is skipped.
    TStanPodpowiedzi57 s;
    s.polski = Polski57;
    s.ip = CzyIP57();
    s.rodzaj = RodzajPrzeplywu57();
    s.dobor = CzyDobor57() && s.rodzaj != 1;
    s.k = IndeksPlynu57();
    s.klasa = KlasaPlynu(s.k, FUserFluidIsGas);
    for (const auto& [nazwa, tekst] : PodpowiedziKalkulatora57(s)) {
        QWidget* w = findChild<QWidget*>(nazwa);
        // A tooltip breaks a line at LF; CR LF would show as two breaks.
        if (w) w->setToolTip(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

// ---- flow kind and mode ----

void TForm57::RodzajPrzeplywuClick57()
{
    // The handler runs on toggled, so it also reacts to changes made by the program. During set-up
    // and during its own refresh below, it must not start again.
    if (FInitializing) return;
    const int rodzaj = RodzajPrzeplywu57();
    // Writes 0 into all the result fields and then blanks the main ones. For an ordinary pressure
    // drop that leaves 0 in Edit12 and in Edit28 to Edit32.
    auto zerujWyniki = [this] {
        for (QLineEdit* e : PolaWynikow()) e->setText(QStringLiteral("0"));
        WyczyscWyniki57();
    };
    if (rodzaj != FLastFlowMode) {
        if (rodzaj == 2) {
            if (FLastFlowMode != 2) {
                // Vacuum flow starts from atmospheric pressure, so the inlet pressure entered for
                // the earlier flow kind is put aside as text.
                FStoredPressureP1Text = Edit9->text();
                FHasStoredPressureP1 = true;
            }
            // Takes the atmospheric pressure from its own field. If that is blank, the standard
            // atmosphere of 1.01325 bar is used, converted to the current units.
            if (Edit13->text().trimmed().isEmpty()) WpiszLiczbe57(Edit9, 15, DoPola(1.01325, kBar, CzyIP57()));
            else Edit9->setText(Edit13->text());
        } else if (FLastFlowMode == 2 && rodzaj == 0 && FHasStoredPressureP1) {
            // Going straight back from vacuum to pressure flow returns the inlet pressure put
            // aside earlier. The stored copy is then dropped, so it cannot be restored twice.
            Edit9->setText(FStoredPressureP1Text);
            FStoredPressureP1Text.clear();
            FHasStoredPressureP1 = false;
        }
        zerujWyniki();
        // Edit33 means filling in percent for gravity flow and an added pressure loss otherwise,
        // so its number cannot be carried from one kind to another.
        Edit33->setText(QStringLiteral("0"));
        FLastFlowMode = rodzaj;
    }
    // The refresh may change the selected fluid and the buttons; the flag keeps their handlers
    // from running in between.
    FInitializing = true;
    // The list is rebuilt first, so that the check of the fluid class in OdswiezFormularz57 works
    // on the fluids offered for this flow kind.
    WypelnijListePlynow57();
    OdswiezFormularz57();
    FInitializing = false;
    zerujWyniki();
}

// The refresh also swaps the content of Edit4 through UstawUklad57. The results are emptied
// afterwards because the same fields now mean something else: Edit24, for one, changes between a
// pressure and a diameter.
void TForm57::TrybObliczenClick57()
{
    if (FInitializing) return;
    FInitializing = true;
    OdswiezFormularz57();
    FInitializing = false;
    WyczyscWyniki57();
}

void TForm57::RadioButton1Click()
{
    UstawUklad57();
}

// Gravity flow accepts a circular conduit only, so the choice is undone with signals blocked and
// the layout is then refreshed for the shape that remains.
void TForm57::RadioButton2Click()
{
    if (RodzajPrzeplywu57() == 1) {
        const QSignalBlocker b1(RadioButton1), b2(RadioButton2);
        RadioButton1->setChecked(true);
    }
    UstawUklad57();
}

void TForm57::Edit26Change()
{
    if (IndeksPlynu57() == 0) UstawUklad57();
}

// ---- units ----

void TForm57::PrzeliczPolaJednostek57(bool zIP, bool doIP)
{
    // Converts the fields in place, always through SI, so one factor per quantity serves both
    // directions. The meaning of several fields depends on flow kind, mode and fluid, so those
    // must still be as they were when the numbers were written.
    if (zIP == doIP) return;
    auto przelicz = [&](QLineEdit* e, double f) {
        // A blank field stays blank; without this test it would be read as 0 and shown as an
        // entry.
        if (e->text().trimmed().isEmpty()) return;
        const double si = ZPola(CzytajLiczbe57(e->text(), 0), f, zIP);
        WpiszLiczbe57(e, 15, DoPola(si, f, doIP));
    };
    const bool g = RodzajPrzeplywu57() == 1;
    const bool s = CzyDobor57() && !g;
    const bool para = CzyPara57(IndeksPlynu57());
    przelicz(Edit1, kGestosc);
    przelicz(Edit21, kGestosc);
    przelicz(Edit2, kLepkosc);
    przelicz(Edit31, kLepkosc);
    // kMasa fits both kg/h here and kg/s in Edit17, since the ratio of pounds to kilograms does
    // not depend on the time unit.
    przelicz(Edit3, para ? kMasa : kPrzeplyw);
    przelicz(Edit4, s ? kJednostkowy : kDlugosc);
    // The text kept for the other mode is not on screen but must be converted as well. It uses the
    // opposite factor to Edit4: the length factor while sizing, the loss per unit length
    // otherwise.
    if (!FSizingStoredOther.trimmed().isEmpty()) {
        const double f = s ? kDlugosc : kJednostkowy;
        const double si = ZPola(CzytajLiczbe57(FSizingStoredOther, 0), f, zIP);
        FSizingStoredOther = numtext::FloatToStr(DoPola(si, f, doIP));
    }
    for (QLineEdit* e : {Edit5, Edit6, Edit7}) przelicz(e, kMmIn);
    przelicz(Edit9, kBar);
    przelicz(Edit13, kBar);
    // Handled apart from the rest because of the offset: 68 °F becomes 20 °C, which a plain factor
    // cannot give.
    if (!Edit10->text().trimmed().isEmpty()) {
        const double c = TempZPola(CzytajLiczbe57(Edit10->text(), 0), zIP);
        WpiszLiczbe57(Edit10, 15, TempDoPola(c, doIP));
    }
    przelicz(Edit15, kPole);
    przelicz(Edit16, kPredkosc);
    przelicz(Edit23, kPredkosc);
    przelicz(Edit17, kMasa);
    przelicz(Edit22, kPrzeplyw);
    // While sizing these two fields hold diameters; otherwise Edit24 is a pressure in Pa or inH₂O
    // and Edit14 one in bar or psi.
    if (s) {
        przelicz(Edit24, kMmIn);
        przelicz(Edit14, kMmIn);
    } else {
        przelicz(Edit24, kPaInH2O);
        przelicz(Edit14, kBar);
    }
    przelicz(Edit25, kBar);
    if (g) {
        // The field shows l/s in SI, while kGpm applies to m³/h, as the calculation uses it, so
        // the factor is first related to l/s. Edit33 is a percentage here and is not converted.
        przelicz(Edit29, kGpm / kLsNaM3h);
        przelicz(Edit30, kDlugosc);
        przelicz(Edit32, kMmIn);
    } else {
        przelicz(Edit32, kJednostkowy);
        for (QLineEdit* e : {Edit33, Edit34, Edit28, Edit29, Edit30}) przelicz(e, kBar);
    }
    // Saved segments hold numbers in the same units as the fields, so they are converted in the
    // same step.
    PrzeliczWierszeTabeli57(zIP, doIP);
}

// ---- calculation ----

void TForm57::SpeedButton1Click()
{
    // Collects the fields into one record in SI units, runs Oblicz57 on it and writes the results
    // back in the current units. The engine sees neither controls nor IP units, so conversion
    // belongs here on both sides.
    const bool ip = CzyIP57();
    const int rodzaj = RodzajPrzeplywu57();
    TDaneObliczen57 d;
    d.k = IndeksPlynu57();
    d.gazUzytkownika = FUserFluidIsGas;
    d.przeplyw = rodzaj == 1 ? RodzajPrzeplywu57::Grawitacyjny
               : rodzaj == 2 ? RodzajPrzeplywu57::Podcisnieniowy
                             : RodzajPrzeplywu57::Cisnieniowy;
    // Gravity flow overrides the sizing button here too, so the engine does not receive the two
    // together.
    d.dobor = CzyDobor57() && rodzaj != 1;
    d.prostokatny = RadioButton2->isChecked();
    const bool para = CzyPara57(d.k);

    // Every result field is emptied first, so that a failing check leaves no
    // value of an earlier calculation behind.
    for (QLineEdit* e : PolaWynikow()) e->clear();

    // A blank or unreadable field gives the internal default; a number is converted.
    auto czytaj = [](QLineEdit* e, double domyslnaSI, double f, bool ip) {
        // Asking for NaN as the fallback separates a blank field from a typed zero. A blank inlet
        // pressure gives 1.01325 bar, while a typed 0 is passed on as 0.
        const double v = CzytajLiczbe57(e->text(), std::nan(""));
        return std::isnan(v) ? domyslnaSI : ZPola(v, f, ip);
    };
    d.rho = czytaj(Edit1, 0, kGestosc, ip);
    d.mu = czytaj(Edit2, 0, kLepkosc, ip);
    d.Q = czytaj(Edit3, 0, para ? kMasa : kPrzeplyw, ip);
    // The same field is a limit of loss per unit length when sizing and a length otherwise, so it
    // fills one member or the other, with the matching factor.
    if (d.dobor) d.Jmax = czytaj(Edit4, 0, kJednostkowy, ip);
    else d.L = czytaj(Edit4, 0, kDlugosc, ip);
    // From millimetres to metres: 100 mm gives 0.1. The one field is both the diameter of a
    // circular conduit and side A of a rectangular one, so both members receive it.
    const double wymiar = czytaj(Edit5, 0, kMmIn, ip) / 1000;
    d.D = wymiar;
    d.A = wymiar;
    d.B = czytaj(Edit6, 0, kMmIn, ip) / 1000;
    d.eps = czytaj(Edit7, 0, kMmIn, ip) / 1000;
    d.zeta = CzytajLiczbe57(Edit8->text(), 0);
    // In gravity flow this is the filling in percent, which is the same number in both unit
    // systems and must not be divided by the pressure factor.
    d.dpa = rodzaj == 1 ? CzytajLiczbe57(Edit33->text(), 0) : czytaj(Edit33, 0, kBar, ip);
    d.p1 = czytaj(Edit9, 1.01325, kBar, ip);
    {
        const double t = CzytajLiczbe57(Edit10->text(), std::nan(""));
        // The default is already in °C; only a typed value is converted. The other default
        // temperatures are written into the field by ZastosujPlyn57.
        d.t = std::isnan(t) ? DomyslnaTemperatura57(d.k) : TempZPola(t, ip);
    }
    d.Z = CzytajLiczbe57(Edit11->text(), 1);
    d.pb = czytaj(Edit13, 1, kBar, ip);
    d.RsPole = CzytajLiczbe57(Edit26->text(), 0);

    const TWynikiObliczen57 w = Oblicz57(d, Polski57);

    // Shown before the results are written, and only when the engine reports no error.
    if (w.komunikat == 0 && w.mach) PokazOkno(Okno::Ostrzezenie, OstrzezenieMacha57(*w.mach, Polski57));

    // Rounds in SI and converts afterwards, so both systems show the same rounded quantity:
    // 1.23456 m/s with three places becomes 1.235 before any change to ft/s. A result the engine
    // did not give leaves the field empty, as it was cleared above.
    auto wpisz = [ip](QLineEdit* e, const std::optional<double>& v, int miejsca, double f) {
        if (!v) return;
        WpiszLiczbe57(e, 15, DoPola(numtext::RoundHalfEven(*v, miejsca), f, ip));
    };
    wpisz(Edit15, w.F, 10, kPole);
    wpisz(Edit16, w.v, 3, kPredkosc);
    wpisz(Edit17, w.m, 3, kMasa);
    wpisz(Edit18, w.Re, 3, 1);
    wpisz(Edit19, w.lambda, 6, 1);
    if (w.rezim) Edit20->setText(*w.rezim);
    wpisz(Edit21, w.rho, 3, kGestosc);
    wpisz(Edit31, w.mu, 8, kLepkosc);
    wpisz(Edit22, w.Qr, 3, kPrzeplyw);
    wpisz(Edit23, w.vr, 3, kPredkosc);
    // The temperature goes back into the input field, so the user sees the one that belongs to the
    // result.
    if (w.t) WpiszLiczbe57(Edit10, 15, TempDoPola(*w.t, ip));
    if (d.dobor) {
        // The engine gives diameters in metres; 0.1 is shown as 100 mm, or in inches through the
        // other factor. Neither diameter is rounded here.
        if (w.Ddokladne) WpiszLiczbe57(Edit14, 15, *w.Ddokladne * (ip ? kCaleNaMetr : 1000));
        if (w.Ddobrane) WpiszLiczbe57(Edit24, 15, *w.Ddobrane * (ip ? kCaleNaMetr : 1000));
        wpisz(Edit32, w.jednostkowy, 5, kJednostkowy);
    } else if (rodzaj == 1) {
        if (w.Qgraw) {
            // The flow rate comes in m³/h: 36 is shown as 36 / 3.6 = 10 l/s, or as GPM through
            // kGpm.
            const double q = ip ? *w.Qgraw * kGpm : *w.Qgraw / 3.6;
            WpiszLiczbe57(Edit29, 15, numtext::RoundHalfEven(q, 3));
        }
        wpisz(Edit30, w.P, 6, kDlugosc);
        // Rounded while still in metres, so six places mean a thousandth of a millimetre.
        if (w.Dh) WpiszLiczbe57(Edit32, 15, numtext::RoundHalfEven(*w.Dh, 6) * (ip ? kCaleNaMetr : 1000));
    } else {
        wpisz(Edit14, w.dplBar, 5, kBar);
        wpisz(Edit34, w.dpmBar, 5, kBar);
        wpisz(Edit24, w.dp, 3, kPaInH2O);
        // The total drop is repeated in two more units: 25000 Pa gives 25 kPa and 0.25 bar, the
        // latter converted to psi in IP units.
        if (w.dp) {
            WpiszLiczbe57(Edit12, 15, numtext::RoundHalfEven(*w.dp / 1000, 3));
            WpiszLiczbe57(Edit25, 15, DoPola(numtext::RoundHalfEven(*w.dp, 3) / 1e5, kBar, ip));
        }
        wpisz(Edit29, w.p1g, 5, kBar);
        wpisz(Edit30, w.p2g, 5, kBar);
        wpisz(Edit28, w.p2a, 5, kBar);
        wpisz(Edit32, w.jednostkowy, 5, kJednostkowy);
    }
    // Comes last, so that any results the engine did return are already in their fields while the
    // error is read.
    if (w.komunikat != 0) PokazOkno(Okno::Blad, TekstKomunikatu57(w.komunikat, Polski57, w.tsatKomunikatu));
}

// ---- buttons of the segment table, manual, tour and editor ----

void TForm57::SpeedButton8Click()
{
    // The manual is chosen by the program's current language, asked for directly and not through
    // Polski57. The fixed path is a name to be mapped to the real installation folder.
    const QString plik = platform::MapInstallationPath(
        core::CzyPolski() ? QStringLiteral("C:\\PROGRAM FILES\\VY GRAF\\RUROVIA_User_Manual_PL.pdf")
                           : QStringLiteral("C:\\PROGRAM FILES\\VY GRAF\\RUROVIA_User_Manual_EN.pdf"));
    // An empty path means there is nothing to open, and the button then does nothing.
    if (!plik.isEmpty()) OtworzDokument(plik);
}

void TForm57::SpeedButton10Click()
{
    // The editor window is freed and the global cleared however it ends.
    std::unique_ptr<TForm60> okno(new TForm60(this));
    // The global has to point at the editor for as long as it is open, so it is set before exec.
    Form60 = okno.get();
    // Declared after the window pointer and therefore destroyed before it, so Form60 is already
    // null when the editor window is deleted, also when an exception leaves the method.
    struct Czysc {
        ~Czysc() { Form60 = nullptr; }
    } czysc;
    // Blocks until the editor is closed; the calculator is its parent and stays open behind it.
    okno->exec();
}

}  // namespace network
