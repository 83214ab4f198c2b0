// The room acoustic calculator and its help window: the room, source,
// attenuation, terminal and result groups in band columns 63 .. 8000 Hz with a
// total column, in a scroll box the wheel moves. The calculation itself is the
// acoustics engine's; the window reads the fields, names a bad one and writes
// the results back.
#include "calculators/ui/acoustic_calculator_window.h"

#include "calculators/acoustics/room_acoustics.h"
#include "calculators/ui/acoustic_widgets.h"
#include "calculators/ui/calculator_windows.h"
#include "calculators/ui/noise_tools_window.h"
#include "core/interface_state.h"
#include "dialogs/ui/dialog_support.h"
#include "shell/ui/image_cache.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace calculators {

// Builds the room acoustic form and its help form in code and carries data between the fields and
// the calculation. The TForm22 constructor creates the controls group by group and keeps each band
// row as an array of eight line edits. Button5Click collects these rows as plain text, hands them
// to ObliczAkustykePomieszczenia and writes the returned texts into the result rows. A refused
// field comes back as an index that is mapped to its widget again, so the field order used here
// must agree with the engine's numbering. The help buttons work through the global Form23, and
// each destructor clears its own global.
TForm22* Form22 = nullptr;
TForm23* Form23 = nullptr;

// The default blocks in exec() until the dialog closes. A null dialog is ignored, which is why
// Button1Click and Button2Click can pass their globals without a check of their own.
std::function<void(QDialog*)> TForm22::PokazModalnie = [](QDialog* d) {
    if (d) d->exec();
};

namespace {

// Captions only, but their order sets the meaning of a band index: entry k heads grid column k +
// 1, where Wiersz puts element k of each row. Index 3 is therefore 500 Hz throughout.
const char* const kPasma[8] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
// The help video of this calculator is the fifth line of the link list.
constexpr int kLiniaFilmu = 5;

// The literals hold Polish letters, so they must be decoded as UTF-8; the shared Etykieta takes a
// finished QString.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    return akustyka::Etykieta(rodzic, nazwa, QString::fromUtf8(tekst));
}

using akustyka::Obraz;

// The number becomes the objectName, so 52 gives "Edit52". BladPola shows that name to the user
// when a field has no tooltip, so the numbers have to stay unique within the window.
QLineEdit* Pole(QWidget* rodzic, int numer, const char* tekst = "0")
{
    auto* e = new QLineEdit(QString::fromUtf8(tekst), rodzic);
    e->setObjectName(QStringLiteral("Edit%1").arg(numer));
    e->setFixedWidth(52);
    return e;
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const char* tytul)
{
    auto* g = new QGroupBox(QString::fromUtf8(tytul), rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    return g;
}

// The header row of a band group: "Oktawa [Hz]" (named `nazwa`) and the band centres.
void Naglowek(QGridLayout* siatka, QWidget* rodzic, const char* nazwa, bool suma)
{
    // Column 0 holds the row labels, columns 1 to 8 the bands and column 9 the total. The band
    // captions pass an empty name and so get no objectName.
    siatka->addWidget(Etykieta(rodzic, nazwa, "Oktawa [Hz]"), 0, 0);
    for (int k = 0; k < 8; ++k) siatka->addWidget(Etykieta(rodzic, "", kPasma[k]), 0, k + 1, Qt::AlignCenter);
    if (suma) siatka->addWidget(Etykieta(rodzic, "", "Suma"), 0, 9, Qt::AlignCenter);
}

// A band row: its label, the eight fields numbered from `numery`, and the total.
TPolaPasm Wiersz(QGridLayout* siatka, int rzad, QWidget* rodzic, QLabel* etykieta, std::array<int, 8> numery,
                 bool wlaczone = true)
{
    siatka->addWidget(etykieta, rzad, 0);
    TPolaPasm pola{};
    // Only columns 1 to 8 are filled here. A caller whose row has a total creates that field
    // itself and puts it in column 9.
    for (int k = 0; k < 8; ++k) {
        pola[size_t(k)] = Pole(rodzic, numery[size_t(k)]);
        // A disabled field still accepts setText, so the result rows can be filled by the program
        // while the user cannot type in them.
        pola[size_t(k)]->setEnabled(wlaczone);
        siatka->addWidget(pola[size_t(k)], rzad, k + 1);
    }
    return pola;
}

// Kolejne(10) gives 10, 11 .. 17. Rows whose field numbers are not an ascending run pass their
// list to Wiersz directly.
std::array<int, 8> Kolejne(int od)
{
    std::array<int, 8> n{};
    for (int k = 0; k < 8; ++k) n[size_t(k)] = od + k;
    return n;
}

// The text is taken as typed, with no trimming or conversion; judging whether it is a number is
// left to the calculation, which reports the bad field by index.
acoustics::TPasma Teksty(const TPolaPasm& pola)
{
    acoustics::TPasma t;
    for (size_t k = 0; k < 8; ++k) t[k] = pola[k]->text();
    return t;
}

// The reverse of Teksty: element k goes back to the field of the same band.
void Zapisz(const TPolaPasm& pola, const acoustics::TPasma& teksty)
{
    for (size_t k = 0; k < 8; ++k) pola[k]->setText(teksty[k]);
}

}  // namespace

TForm22::TForm22(QWidget* parent) : OknoKalkulatora(parent)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("KALKULATOR AKUSTYCZNY"));
    akustyka::BialeOkno(this);
    // Taken after BialeOkno so that the scrolled content, a widget that paints its own background,
    // gets the same colours as the window.
    const QPalette paleta = palette();

    ScrollBox = new QScrollArea(this);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    // Created without a parent; the scroll area becomes its owner at setWidget below. The groups
    // and buttons are its children from the start.
    auto* tresc = new QWidget;
    tresc->setAutoFillBackground(true);
    tresc->setPalette(paleta);

    // Room.
    GroupBox2 = Grupa(tresc, "GroupBox2", "PARAMETRY OPISUJĄCE POMIESZCZENIE");
    auto* pokoj = new QGridLayout(GroupBox2);
    Image1 = Obraz(GroupBox2, "Image1", "bilans_pomieszczenie.bmp");
    // The picture spans all six field rows, so the rows beside it keep their own height.
    pokoj->addWidget(Image1, 0, 0, 6, 1, Qt::AlignCenter);
    struct TWierszPokoju {
        const char *etykieta, *tekst;
    } const etykiety[6] = {{"Label35", "Długość pomieszczenia L [m]"}, {"Label36", "Szerokość pomieszczenia W [m]"},
                           {"Label37", "Wysokość pomieszczenia H [m]"}, {"Label41", "Odległość od źródła r [m]"},
                           {"Label38", "Średni współczynnik pochłaniania α [-]"},
                           {"Label39", "Współczynnik kierunkowości Q [-]"}};
    Edit52 = Pole(GroupBox2, 52, "3");
    Edit53 = Pole(GroupBox2, 53, "4");
    Edit54 = Pole(GroupBox2, 54, "3");
    // The starting values use a decimal comma, as do the entries of the absorption list: a room of
    // 3 x 4 x 3 m with the listener 1.5 m from the source.
    Edit55 = Pole(GroupBox2, 55, "1,5");
    ComboBox1 = new QComboBox(GroupBox2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Both lists are only suggestions: the user may type another value, so Button5Click reads
    // currentText and not the index. Filling an empty box selects its first entry, so the form
    // starts with 0,05 and 1.
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("0,05"), QStringLiteral("0,10"), QStringLiteral("0,15"), QStringLiteral("0,25"),
                         QStringLiteral("0,40")});
    ComboBox2 = new QComboBox(GroupBox2);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
    Button3 = new QPushButton(QStringLiteral("?"), GroupBox2);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("?"), GroupBox2);
    Button4->setObjectName(QStringLiteral("Button4"));
    // Paired by index with the captions in `etykiety`, so the two arrays must keep the same order.
    // Entries 4 and 5 are the combo boxes, which is why their "?" buttons go to grid rows 4 and 5.
    QWidget* wartosci[6] = {Edit52, Edit53, Edit54, Edit55, ComboBox1, ComboBox2};
    for (int i = 0; i < 6; ++i) {
        pokoj->addWidget(Etykieta(GroupBox2, etykiety[i].etykieta, etykiety[i].tekst), i, 1);
        pokoj->addWidget(wartosci[i], i, 2);
    }
    pokoj->addWidget(Button3, 4, 3);
    pokoj->addWidget(Button4, 5, 3);
    pokoj->setColumnStretch(4, 1);

    // Source.
    GroupBox3 = Grupa(tresc, "GroupBox3", "PARAMETRY OPISUJĄCE ŹRÓDŁO HAŁASU");
    auto* zrodloUklad = new QVBoxLayout(GroupBox3);
    RadioButton1 = new QRadioButton(QStringLiteral("Poziom mocy akustycznej Lw, [dB]"), GroupBox3);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Ticked before the signals are connected, so no handler runs while Label53 does not exist
    // yet. Both buttons share GroupBox3 as parent, which makes them exclude each other.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Poziom mocy akustycznej Lwa, [dB(A)]"), GroupBox3);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* jednostki = new QHBoxLayout;
    jednostki->addWidget(RadioButton1);
    jednostki->addWidget(RadioButton2);
    jednostki->addStretch(1);
    zrodloUklad->addLayout(jednostki);
    auto* zrodloSiatka = new QGridLayout;
    Naglowek(zrodloSiatka, GroupBox3, "Label1", true);
    Label53 = Etykieta(GroupBox3, "Label53", "Poziom mocy akustycznej");
    Zrodlo = Wiersz(zrodloSiatka, 1, GroupBox3, Label53, Kolejne(1));
    // An output: Button5Click writes the total of the source row here, so the user cannot edit it.
    Edit9 = Pole(GroupBox3, 9);
    Edit9->setEnabled(false);
    zrodloSiatka->addWidget(Edit9, 1, 9);
    zrodloUklad->addLayout(zrodloSiatka);

    // Attenuating elements.
    GroupBox4 = Grupa(tresc, "GroupBox4", "PARAMETRY OPISUJĄCE ELEMENTY TŁUMIĄCE");
    auto* tlumienie = new QGridLayout(GroupBox4);
    Naglowek(tlumienie, GroupBox4, "Label11", false);
    // The row takes Edit10 to Edit17. Numbers 18 and 19 belong to the Lw(A) result row, so the
    // next row starts at 20.
    TlumikTlumienie = Wiersz(tlumienie, 1, GroupBox4, Etykieta(GroupBox4, "Label21", "tłumiennosc tłumika [dB]"), Kolejne(10));
    TlumikSzum = Wiersz(tlumienie, 2, GroupBox4, Etykieta(GroupBox4, "Label22", "szumy tłumika [dB]"), Kolejne(20));
    // This row ends at Edit36, as 37 and up are used among the results.
    KanalyTlumienie = Wiersz(tlumienie, 3, GroupBox4, Etykieta(GroupBox4, "Label23", "tłumiennosc kanałów [dB]"), Kolejne(29));
    // The names run backwards here: 63 Hz is Edit71 and 8000 Hz is Edit64. The array index still
    // rises with frequency, so code that works through TPolaPasm needs no special case.
    KanalySzum = Wiersz(tlumienie, 4, GroupBox4, Etykieta(GroupBox4, "Label63", "szumy kanałów [dB]"),
                        {71, 70, 69, 68, 67, 66, 65, 64});

    // Terminal.
    GroupBox6 = Grupa(tresc, "GroupBox6", "POZIOM MOCY AKUSTYCZNEJ NAWIEWNIKA/WYWIEWNIKA");
    auto* terminal = new QGridLayout(GroupBox6);
    Naglowek(terminal, GroupBox6, "Label52", true);
    Nawiewnik = Wiersz(terminal, 1, GroupBox6, Etykieta(GroupBox6, "Label62", "Sound power lewel [dB(A)]"), Kolejne(56));
    Edit74 = Pole(GroupBox6, 74);
    Edit74->setEnabled(false);
    terminal->addWidget(Edit74, 1, 9);

    // Results.
    GroupBox5 = Grupa(tresc, "GroupBox5", "WYNIKI");
    auto* wyniki = new QGridLayout(GroupBox5);
    Naglowek(wyniki, GroupBox5, "Label20", true);
    // The numbers follow no simple run, so they are listed band by band. The final false makes the
    // row display-only.
    LwA = Wiersz(wyniki, 1, GroupBox5, Etykieta(GroupBox5, "", "Lw(A) [dB(A)]"), {18, 19, 28, 37, 38, 39, 40, 41}, false);
    Edit42 = Pole(GroupBox5, 42);
    LpA = Wiersz(wyniki, 2, GroupBox5, Etykieta(GroupBox5, "", "Lp(A)=f(r)"), Kolejne(43), false);
    Edit51 = Pole(GroupBox5, 51);
    Edit72 = Pole(GroupBox5, 72);
    Edit73 = Pole(GroupBox5, 73);
    Edit72->setToolTip(QStringLiteral("Noise Criterion"));
    wyniki->addWidget(Edit42, 1, 9);
    wyniki->addWidget(Edit51, 2, 9);
    // NC and NR are single numbers with no band values, so a dashed arrow fills the eight band
    // columns up to the value in column 9.
    const QString strzalka = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - ►");
    auto* ncEtykieta = Etykieta(GroupBox5, "", "NC=f(r)");
    ncEtykieta->setToolTip(QStringLiteral("Noise Criterion"));
    auto* ncStrzalka = new QLabel(strzalka, GroupBox5);
    ncStrzalka->setToolTip(QStringLiteral("Noise Criterion"));
    wyniki->addWidget(ncEtykieta, 3, 0);
    wyniki->addWidget(ncStrzalka, 3, 1, 1, 8);
    wyniki->addWidget(Edit72, 3, 9);
    wyniki->addWidget(Etykieta(GroupBox5, "", "NR=f(r)"), 4, 0);
    wyniki->addWidget(new QLabel(strzalka, GroupBox5), 4, 1, 1, 8);
    wyniki->addWidget(Edit73, 4, 9);
    for (QLineEdit* e : {Edit42, Edit51, Edit72, Edit73}) e->setEnabled(false);

    // Buttons.
    auto przycisk = [tresc](const char* nazwa, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), tresc);
        b->setObjectName(QString::fromLatin1(nazwa));
        return b;
    };
    Button5 = przycisk("Button5", "Oblicz");
    Button1 = przycisk("Button1", "Sumowanie źródeł dzwięku");
    Button2 = przycisk("Button2", "Poziom hałasu w odległosci");
    SpeedButton2 = przycisk("SpeedButton2", "Film");
    SpeedButton2->setToolTip(QStringLiteral("Film pomocy"));
    BitBtn1 = przycisk("BitBtn1", "Zamknij");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {Button5, Button1, Button2, SpeedButton2}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);

    auto* trescUklad = new QVBoxLayout(tresc);
    for (QGroupBox* g : {GroupBox2, GroupBox3, GroupBox4, GroupBox6, GroupBox5}) trescUklad->addWidget(g);
    trescUklad->addLayout(przyciski);
    trescUklad->addStretch(1);
    // The scroll area takes ownership of the content. This has to come before DopasujDoEkranu,
    // which asks the contained widget for its size.
    ScrollBox->setWidget(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(ScrollBox);
    PrzewijajKolkiem(ScrollBox);
    DopasujDoEkranu();

    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    // A radio button that becomes ticked, also from code, runs its click.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    // Changing the unit makes both buttons emit toggled, one off and one on; the test lets only
    // the newly ticked one set the label.
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, when every control exists.
    FormCreate();
}

TForm22::~TForm22()
{
    ForgetFormImages(this);
    // Cleared only if the global points to this object, so destroying another instance leaves it
    // alone.
    if (Form22 == this) Form22 = nullptr;
}

void TForm22::DopasujDoEkranu()
{
    // Sized to its content, but never beyond the screen it opens on: the
    // scroll box takes the rest. Centred on that screen.
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    // The width of a vertical scroll bar and 4 pixels are added to the content's hint, so that a
    // bar, once needed, does not take its width from the fields.
    QSize rozmiar = ScrollBox->widget()->sizeHint() + QSize(ScrollBox->verticalScrollBar()->sizeHint().width() + 4, 4);
    // With no screen known there is nothing to limit or centre against, so the content size is
    // used as it is.
    if (!ekran) {
        resize(rozmiar);
        return;
    }
    const QRect obszar = ekran->availableGeometry();
    // Width and height are limited separately to 95 % of the free area. On a free area of 1920 x
    // 1040 the window gets at most 1824 x 988, however long the content is.
    resize(rozmiar.boundedTo(obszar.size() * 0.95));
    // width() and height() are read after the resize, so the centring uses the limited size.
    move(obszar.center() - QPoint(width() / 2, height() / 2));
}

void TForm22::showEvent(QShowEvent* e)
{
    // The constructor has sized the window already, but by the time it is shown the screen or the
    // content's size hint may differ, so the fit is repeated at each show.
    DopasujDoEkranu();
    OknoKalkulatora::showEvent(e);
}

// Called from the constructor, so the noise curves are set up before Button5Click can ask for a
// rating.
void TForm22::FormCreate() { acoustics::InitNoiseCurves(); }

void TForm22::FormActivate()
{
    SharpenFormImages(this);
    // Paired with FormClose, which shows the same widget again. ObrazWykresu may return null, and
    // then there is nothing to hide.
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
}

void TForm22::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm22::FormPaint() { SharpenFormImages(this); }

void TForm22::UstawEtykieteZrodla()
{
    // The caption is copied from the radio button and not stored here, so a translated button text
    // reaches the label as well.
    Label53->setText(RadioButton1->isChecked() ? RadioButton1->text() : RadioButton2->text());
}

// There are three ways out. A bad field is reported and nothing is written. A room error shows the
// totals and the Lw(A) row, then its message, and returns before the listener's levels and
// ratings. Otherwise all results are written.
void TForm22::Button5Click()
{
    acoustics::TWejscieAkustyki we;
    we.L = Edit52->text();
    we.W = Edit53->text();
    we.H = Edit54->text();
    we.r = Edit55->text();
    we.alfa = ComboBox1->currentText();
    we.Q = ComboBox2->currentText();
    we.zrodlo = Teksty(Zrodlo);
    we.tlumikTlumienie = Teksty(TlumikTlumienie);
    we.tlumikSzum = Teksty(TlumikSzum);
    we.kanalyTlumienie = Teksty(KanalyTlumienie);
    we.kanalySzum = Teksty(KanalySzum);
    we.nawiewnik = Teksty(Nawiewnik);
    we.zrodloWdB = RadioButton1->isChecked();
    const acoustics::TWynikAkustyki w = acoustics::ObliczAkustykePomieszczenia(we);

    // A negative index means that every field was accepted.
    if (w.zlePole >= 0) {
        // The field in reading order: the six room fields, then the band rows.
        QWidget* pole = nullptr;
        QString tekst;
        // Below PoleZrodlo the index is itself the position among the six room fields, so both
        // arrays must stay in the order L, W, H, r, α, Q.
        if (w.zlePole < acoustics::PoleZrodlo) {
            QWidget* const pokoj[6] = {Edit52, Edit53, Edit54, Edit55, ComboBox1, ComboBox2};
            const QString teksty[6] = {we.L, we.W, we.H, we.r, we.alfa, we.Q};
            pole = pokoj[w.zlePole];
            tekst = teksty[w.zlePole];
        } else {
            const TPolaPasm* wiersze[6] = {&Zrodlo, &TlumikTlumienie, &TlumikSzum, &KanalyTlumienie, &KanalySzum, &Nawiewnik};
            // From here on eight indices make one row. For example i = 19 gives row 19 / 8 = 2,
            // TlumikSzum, and band 19 % 8 = 3, 500 Hz, which is Edit23. Reordering `wiersze` would
            // blame the wrong field.
            const int i = w.zlePole - acoustics::PoleZrodlo;
            QLineEdit* e = (*wiersze[i / 8])[size_t(i % 8)];
            pole = e;
            tekst = e->text();
        }
        akustyka::BladPola(pole, tekst);
        return;
    }
    Edit74->setText(w.nawiewnikSuma);
    Edit9->setText(w.zrodloSuma);
    Zapisz(LwA, w.LwA);
    Edit42->setText(w.LwASuma);
    // A non-empty message means the room part gave no result, while the power levels written above
    // are still valid to show.
    if (!w.bladPomieszczenia.isEmpty()) {
        TForm15::Komunikat(TForm15::Okno::Blad, w.bladPomieszczenia);
        return;
    }
    Zapisz(LpA, w.LpA);
    Edit51->setText(w.LpASuma);
    // Mind the numbering: NR belongs to Edit73 and NC to Edit72, although NC stands above NR in
    // the window.
    Edit73->setText(QString::number(w.ocena.NR));
    Edit72->setText(QString::number(w.ocena.NC));
}

void TForm22::Button1Click() { PokazModalnie(Form34); }

void TForm22::Button2Click() { PokazModalnie(Form35); }

// One help window serves both "?" buttons, so each click sets the visibility of both parts before
// opening it. The null check is needed here because the members are used before PokazModalnie
// could test the pointer.
void TForm22::Button3Click()
{
    if (!Form23) return;
    Form23->Memo1->show();
    Form23->Image1->hide();
    PokazModalnie(Form23);
}

// The mirror of Button3Click: the picture for the directivity factor is shown and the text is
// hidden.
void TForm22::Button4Click()
{
    if (!Form23) return;
    Form23->Memo1->hide();
    Form23->Image1->show();
    PokazModalnie(Form23);
}

void TForm22::SpeedButton2Click() { dialogs::OtworzPomocWideo(kLiniaFilmu, dialogs::OtworzLinkPomocy, core::CzyPolski()); }

TForm23::TForm23(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Pomoc"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    akustyka::BialeOkno(this);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Needs Memo1 to exist already, as the text goes straight into it.
    UstawTekst({QStringLiteral("Typowe współczynnii pochłaniania dźwięku w zależności od wykończenia pomieszczeń"),
                QStringLiteral("0,40 - pomieszczenia bardzo dobrze wytłumione: ciężkie zasłony, grube dywany, dużo mebli"),
                QStringLiteral("0,25 - pomieszczenia lekko wytłumione: zasłony, dywany"),
                QStringLiteral("0,15 - pomieszczenia standardowe: biura z wykładziną podłogową i meblami biurowymi"),
                QStringLiteral("0,10 - pomieszczenia słabo wytłumione: bez dywanów i zasłon, mało mebli"),
                QStringLiteral("0,05 - pomieszczenia bardzo słabo wytłumione: puste, bez wyposażenia")});
    Image1 = Obraz(this, "Image1", "akustyka_kierunkowosc.bmp");
    BitBtn1 = new QPushButton(QStringLiteral("Zamknij"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    // The text and the picture share one place; the caller shows one of them.
    auto* miejsce = new QGridLayout;
    miejsce->addWidget(Memo1, 0, 0);
    miejsce->addWidget(Image1, 0, 0, Qt::AlignCenter);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(miejsce, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(BitBtn1);
    uklad->addLayout(dol);
    // A layout skips hidden widgets, so this minimum counts only while the text is shown; with the
    // picture the space follows the pixmap.
    Memo1->setMinimumSize(560, 260);
}

TForm23::~TForm23()
{
    if (Form23 == this) Form23 = nullptr;
}

void TForm23::UstawTekst(const QStringList& linie)
{
    QStringList tekst;
    // An empty line goes in before each entry, the first included: A and B become "", A, "", B.
    for (const QString& l : linie) tekst << QString() << l;
    Memo1->setPlainText(tekst.join(u'\n'));
}

}  // namespace calculators
