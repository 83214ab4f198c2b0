// The duct pressure-loss sheet window. Everything lies on ScrollBox1: the 26
// columns, their header labels, the totals, the scroll bar and the button panel.
// The design rectangles are recorded once; a larger window scales them (never
// below the design) and fits the header fonts to the columns.
#include "calculators/ui/pressure_loss_window.h"

#include "calculators/duct/fitting_record.h"
#include "calculators/duct/pressure_loss_file.h"
#include "calculators/duct/pressure_loss_sheet.h"
#include "calculators/ui/calculator_windows.h"
#include "chart/chart_grid.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace calculators {

// Shows the fittings of a duct system as rows over 26 parallel lists and runs the commands that
// add, edit, move, delete, load and save them. The data lie in the shared array Ksztaltki; the
// lists hold only copies of the texts for the slots in view, so a list row plus the value of
// ScrollBar1 gives the slot. After an edit, a move or a deletion the lists are refilled from the
// slots. The constructor builds the controls before FormCreate records their design rectangles, on
// which the scaling and the header fitting rest.
TForm15* Form15 = nullptr;

namespace {

using namespace duct;

constexpr int kSzerokoscKlienta = 1692;   // design client size [px]
constexpr int kWysokoscKlienta = 542;
// Besides placing the columns, this value tells header labels from the rest: SkalujUklad keeps a
// label above it at its height, and DopasujCzcionkiOpisow takes lists at exactly this top as
// columns and labels ending at or above it as headers.
constexpr int kGoraKolumn = 72;           // design top of the columns
constexpr int kGoraSum = 400;             // design top of the totals
constexpr int kLewaKolumn = 8;
constexpr int kOdstepKolumn = 2;
// Design widths of the columns, left to right.
constexpr int kSzerokosci[KolumnyArkusza] = {30, 190, 62, 58, 56, 56, 56, 56, 56, 56, 56, 50, 48,
                                             76, 84, 60, 86, 56, 50, 50, 50, 50, 50, 50, 50, 50};
// Hints of the columns (the mass and octave columns have none).
const char* const kPodpowiedzi[KolumnyArkusza] = {
    "Order number", "Fitting name", "Air flow", "Velocity", "Length", "Diameter", "Diameter", "Dimention",
    "Dimention", "Dimention", "Dimention", "Angle", "Local pressure drop coificient", "Linear pressure loss",
    "Local pressure loss", "Additional pressure loss", "Total pressure loss", "", "", "", "", "", "", "", "", ""};

// Adds up the widths and gaps of the columns before k, so a changed width in kSzerokosci moves
// everything to its right. Column 0 starts at 8, column 1 at 8 + 30 + 2 = 40, column 2 at 40 + 190
// + 2 = 232; k must not exceed the number of columns.
int LewaKolumny(int k)
{
    int x = kLewaKolumn;
    for (int i = 0; i < k; ++i) x += kSzerokosci[i] + kOdstepKolumn;
    return x;
}

// A header label: its name, design text, the columns it stands over, its row top
// and which part of a shared column it takes (0 whole, 1 left half, 2 right half).
struct TNaglowek {
    const char* nazwa;
    const char* tekst;
    int od, doK, gora, czesc;
};
// Three distinct tops, 8, 32 and 48, make the three header rows that DopasujCzcionkiOpisow finds.
// The names become object names, by which ZastosujTekstyJezyka looks up the labels listed in
// kLinieJezyka, so a label renamed here must be renamed there too.
const TNaglowek kNaglowki[] = {
    {"Label55", "Noise in individual octaves [dB]", 18, 25, 8, 0},
    {"Label4", "Lp", 0, 0, 32, 0},
    {"Label1", "Nazwa kształtki", 1, 1, 32, 0},
    {"Label5", "Przepływ", 2, 2, 32, 0},
    {"Label10", "Prędkosc", 3, 3, 32, 0},
    {"Label13", "Długos", 4, 4, 32, 0},
    {"Label16", "Średnica", 5, 5, 32, 0},
    {"Label33", "Średnica", 6, 6, 32, 0},
    {"Label22", "Wymiar ", 7, 7, 32, 0},
    {"Label24", "Wymiar", 8, 8, 32, 0},
    {"Label26", "Wymiar", 9, 9, 32, 0},
    {"Label28", "Wymiar", 10, 10, 32, 0},
    {"Label34", "Kąt", 11, 11, 32, 0},
    {"Label2", "ξ", 12, 12, 32, 0},
    {"Label8", "Strata liniowa", 13, 13, 32, 0},
    {"Label3", "Strata miejscowa", 14, 14, 32, 0},
    {"Label15", "Strata +", 15, 15, 32, 0},
    {"Label19", "Strata całkowita", 16, 16, 32, 0},
    {"Label37", "Weight", 17, 17, 32, 0},
    {"Label39", "63", 18, 18, 32, 0},
    {"Label40", "125", 19, 19, 32, 0},
    {"Label41", "250", 20, 20, 32, 0},
    {"Label42", "500", 21, 21, 32, 0},
    {"Label43", "1000", 22, 22, 32, 0},
    {"Label44", "2000", 23, 23, 32, 0},
    {"Label45", "4000", 24, 24, 32, 0},
    {"Label46", "8000", 25, 25, 32, 0},
    {"Label6", "Vc [m³/h]", 2, 2, 48, 0},
    {"Label11", "wc [m/s]", 3, 3, 48, 0},
    {"Label14", "L [mm]", 4, 4, 48, 0},
    {"Label17", "φ1", 5, 5, 48, 1},
    {"Label18", "[mm]", 5, 5, 48, 2},
    {"Label30", "φ2", 6, 6, 48, 1},
    {"Label31", "[mm]", 6, 6, 48, 2},
    {"Label23", "A [mm]", 7, 7, 48, 0},
    {"Label25", "B [mm]", 8, 8, 48, 0},
    {"Label27", "C [mm]", 9, 9, 48, 0},
    {"Label29", "D [mm]", 10, 10, 48, 0},
    {"Label35", "α, β", 11, 11, 48, 1},
    {"Label36", "[o]", 11, 11, 48, 2},
    {"Label7", "[-]", 12, 12, 48, 0},
    {"Label9", "dpl [Pa]", 13, 13, 48, 0},
    {"Label12", "dpm [Pa]", 14, 14, 48, 0},
    {"Label20", "dpp [Pa]", 15, 15, 48, 0},
    {"Label21", "dpc [Pa]", 16, 16, 48, 0},
    {"Label38", "m [kg]", 17, 17, 48, 0},
    {"Label47", "[Hz]", 18, 18, 48, 0},
    {"Label48", "[Hz]", 19, 19, 48, 0},
    {"Label49", "[Hz]", 20, 20, 48, 0},
    {"Label50", "[Hz]", 21, 21, 48, 0},
    {"Label51", "[Hz]", 22, 22, 48, 0},
    {"Label52", "[Hz]", 23, 23, 48, 0},
    {"Label53", "[Hz]", 24, 24, 48, 0},
    {"Label54", "[Hz]", 25, 25, 48, 0},
};

// Language lines of the window: its caption, its controls' captions and hints.
enum class TWlasnosc { Podpis, Podpowiedz };
struct TLiniaJezyka {
    int linia;
    const char* nazwa;  // empty: the window itself
    TWlasnosc wlasnosc;
};
// One language line may serve several controls, as 551 and 594 do, and one control may have two
// entries, as SpeedButton1 has its caption at 557 and its hint at 589.
const TLiniaJezyka kLinieJezyka[] = {
    {545, "", TWlasnosc::Podpis}, {546, "Label4", TWlasnosc::Podpis}, {547, "Label1", TWlasnosc::Podpis},
    {548, "Label5", TWlasnosc::Podpis}, {549, "Label10", TWlasnosc::Podpis}, {550, "Label13", TWlasnosc::Podpis},
    {551, "Label16", TWlasnosc::Podpis}, {551, "Label33", TWlasnosc::Podpis}, {552, "Label8", TWlasnosc::Podpis},
    {553, "Label3", TWlasnosc::Podpis}, {554, "Label15", TWlasnosc::Podpis}, {555, "Label19", TWlasnosc::Podpis},
    {556, "GroupBox1", TWlasnosc::Podpis}, {557, "SpeedButton1", TWlasnosc::Podpis},
    {559, "BitBtn1", TWlasnosc::Podpis}, {560, "BitBtn2", TWlasnosc::Podpis}, {563, "Plik1", TWlasnosc::Podpis},
    {564, "Noweobliczenia1", TWlasnosc::Podpis}, {565, "Otwrzobliczenia1", TWlasnosc::Podpis},
    {566, "Zapiszobliczenia1", TWlasnosc::Podpis}, {567, "Zamknij1", TWlasnosc::Podpis},
    {568, "Opcje1", TWlasnosc::Podpis}, {569, "Edytujksztatk1", TWlasnosc::Podpis},
    {570, "Usuksztatk2", TWlasnosc::Podpis}, {571, "Dodajksztatk2", TWlasnosc::Podpis},
    {572, "EkspodtdanychdoExcela1", TWlasnosc::Podpis}, {573, "Pomoc1", TWlasnosc::Podpis},
    {574, "Pomocprogramu1", TWlasnosc::Podpis}, {575, "Waciwociksztatki1", TWlasnosc::Podpis},
    {576, "Usuksztatk1", TWlasnosc::Podpis}, {577, "Dodajksztatk1", TWlasnosc::Podpis},
    {578, "ListBox1", TWlasnosc::Podpowiedz}, {579, "ListBox2", TWlasnosc::Podpowiedz},
    {580, "ListBox3", TWlasnosc::Podpowiedz}, {581, "ListBox4", TWlasnosc::Podpowiedz},
    {582, "ListBox5", TWlasnosc::Podpowiedz}, {583, "ListBox6", TWlasnosc::Podpowiedz},
    {584, "ListBox7", TWlasnosc::Podpowiedz}, {585, "ListBox8", TWlasnosc::Podpowiedz},
    {586, "ListBox9", TWlasnosc::Podpowiedz}, {587, "ListBox11", TWlasnosc::Podpowiedz},
    {588, "ListBox10", TWlasnosc::Podpowiedz}, {589, "SpeedButton1", TWlasnosc::Podpowiedz},
    {590, "SpeedButton2", TWlasnosc::Podpowiedz}, {593, "Danepodstawoweoblicze1", TWlasnosc::Podpis},
    {594, "Label22", TWlasnosc::Podpis}, {594, "Label24", TWlasnosc::Podpis}, {594, "Label26", TWlasnosc::Podpis},
    {594, "Label28", TWlasnosc::Podpis}, {595, "Label34", TWlasnosc::Podpis}, {1212, "Label55", TWlasnosc::Podpis},
    {1209, "SpeedButton2", TWlasnosc::Podpis}, {1210, "SpeedButton4", TWlasnosc::Podpis},
    {1211, "SpeedButton3", TWlasnosc::Podpis}, {1240, "Label37", TWlasnosc::Podpis},
    {1235, "SpeedButton5", TWlasnosc::Podpis}, {2105, "BitBtn3", TWlasnosc::Podpowiedz},
    {2106, "BitBtn4", TWlasnosc::Podpowiedz},
};

QString Para(const char* pl, const char* en)
{
    return QString::fromUtf8(core::CzyPolski() ? pl : en);
}

int Zaokraglij(double v)
{
    return int(numtext::RoundHalfEven(v, 0));
}

// "desc|pattern|desc|pattern" as Qt's "desc (pattern);;...".
QString FiltrQt(const QString& filtr)
{
    // The parts are taken in pairs, and a last part without a partner is dropped. "Text|*.a;*.b"
    // gives "Text (*.a *.b)", since Qt separates patterns with spaces; a description that already
    // contains the pattern, such as "Text (*.moh)" before "*.moh", is kept as it is. Without a
    // single pair the input comes back unchanged.
    const QStringList czesci = filtr.split(u'|');
    QStringList wynik;
    for (int i = 0; i + 1 < czesci.size(); i += 2) {
        const QString wzor = QString(czesci[i + 1]).replace(u';', u' ');
        wynik << (czesci[i].contains(wzor) ? czesci[i] : czesci[i] + QStringLiteral(" (") + wzor + u')');
    }
    return wynik.isEmpty() ? filtr : wynik.join(QStringLiteral(";;"));
}

int WysokoscTekstu(const QFont& f)
{
    return QFontMetrics(f).height();
}

QFont CzcionkaNaglowka(int h)
{
    return CzcionkaWykresu(QStringLiteral("Trebuchet MS"), h);
}

}  // namespace

std::function<void(TForm15::Okno, const QString&)> TForm15::Komunikat = [](TForm15::Okno rodzaj, const QString& tekst) {
    QMessageBox box(rodzaj == Okno::Blad ? QMessageBox::Critical : QMessageBox::Information,
                    rodzaj == Okno::Info ? QStringLiteral("VY GRAF INFO") : QStringLiteral("VY GRAF"), tekst, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
};

// Returns an empty text when the user cancels, and the callers then leave the sheet as it is.
// Loading accepts only an existing file, saving takes a new name too; a name typed without an
// extension gets .moh, so "hala" becomes "hala.moh".
std::function<QString(TForm15*, bool)> TForm15::WybierzPlik = [](TForm15* okno, bool zapis) {
    QFileDialog d(okno, QString(), FolderObliczen,
                  FiltrQt(core::TekstJezyka(2444, QStringLiteral("Plik obliczen hydraulicznych i akustycznych (*.moh)|*.moh"))));
    d.setObjectName(zapis ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setDefaultSuffix(QStringLiteral("moh"));
    if (zapis) {
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
    } else {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().first();
};

std::function<void(QDialog*)> TForm15::PokazModalnie = [](QDialog* d) { d->exec(); };

std::function<void(int)> TForm15::AkcjaKatalogu = [](int rodzaj) {
    if (Form16) Form16->AkcjaRodzaju(rodzaj);
};

std::function<void(const QUrl&)> TForm15::OtworzDokument = [](const QUrl& u) { QDesktopServices::openUrl(u); };

TForm15::TForm15(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Kalkulator strat ciśnienia - bez nazwy.moh"));
    setFont(CzcionkaWykresu(QStringLiteral("Trebuchet MS"), 12));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    uklad->setMenuBar(MainMenu1);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    uklad->addWidget(ScrollBox1);
    obszar_ = new QWidget;
    obszar_->setObjectName(QStringLiteral("ScrollBox1Obszar"));
    obszar_->resize(kSzerokoscKlienta, kWysokoscKlienta);
    obszar_->setAutoFillBackground(true);
    obszar_->setPalette(paleta);
    ScrollBox1->setWidget(obszar_);
    ScrollBox1->viewport()->installEventFilter(this);

    ZbudujMenu();
    ZbudujArkusz();
    ZbudujPanel();
    resize(kSzerokoscKlienta, kWysokoscKlienta + MainMenu1->sizeHint().height());
    // Comes last because ZapamietajUklad records the rectangles of the controls built above, and
    // because the minimum size is taken from the window size set just before.
    FormCreate();
}

TForm15::~TForm15()
{
    FormDestroy();
    if (Form15 == this) Form15 = nullptr;
}

void TForm15::ZbudujMenu()
{
    const auto pozycja = [this](QMenu* menu, const char* nazwa, const char* tekst, void (TForm15::*h)()) {
        QAction* a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(nazwa));
        if (h) connect(a, &QAction::triggered, this, [this, h] { (this->*h)(); });
        return a;
    };
    const auto menu = [this](const char* nazwa, const char* tekst) {
        QMenu* m = MainMenu1->addMenu(QString::fromUtf8(tekst));
        m->setObjectName(QString::fromLatin1(nazwa));
        // Menu and menu action carry the same name, so a search by name may find either;
        // ZastosujTekstyJezyka turns a found menu into its action.
        m->menuAction()->setObjectName(QString::fromLatin1(nazwa));
        return m;
    };
    Plik1 = menu("Plik1", "   Plik   ");
    Noweobliczenia1 = pozycja(Plik1, "Noweobliczenia1", "Nowe obliczenia", &TForm15::Noweobliczenia1Click);
    Otwrzobliczenia1 = pozycja(Plik1, "Otwrzobliczenia1", "Otwórz obliczenia", &TForm15::Otwrzobliczenia1Click);
    Zapiszobliczenia1 = pozycja(Plik1, "Zapiszobliczenia1", "Zapisz obliczenia", &TForm15::Zapiszobliczenia1Click);
    Zamknij1 = pozycja(Plik1, "Zamknij1", "Zamknij", nullptr);
    Opcje1 = menu("Opcje1", "Opcje   ");
    Danepodstawoweoblicze1 =
        pozycja(Opcje1, "Danepodstawoweoblicze1", "Dane podstawowe obliczeń", &TForm15::Danepodstawoweoblicze1Click);
    Edytujksztatk1 = pozycja(Opcje1, "Edytujksztatk1", "Edytuj kształtkę", &TForm15::Edytujksztatk1Click);
    Usuksztatk2 = pozycja(Opcje1, "Usuksztatk2", "Usuń kształtkę", &TForm15::Usuksztatk2Click);
    Dodajksztatk2 = pozycja(Opcje1, "Dodajksztatk2", "Dodaj kształtkę", &TForm15::Dodajksztatk2Click);
    EkspodtdanychdoExcela1 = pozycja(Opcje1, "EkspodtdanychdoExcela1", "Eksport danych do Excela",
                                     &TForm15::EkspodtdanychdoExcela1Click);
    Pomoc1 = menu("Pomoc1", "Pomoc");
    Pomocprogramu1 = pozycja(Pomoc1, "Pomocprogramu1", "Pomoc programu", &TForm15::Pomocprogramu1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Waciwociksztatki1 = pozycja(PopupMenu1, "Waciwociksztatki1", "Edytuj kształtkę", &TForm15::Waciwociksztatki1Click);
    Usuksztatk1 = pozycja(PopupMenu1, "Usuksztatk1", "Usuń kształtkę", &TForm15::Usuksztatk1Click);
    Dodajksztatk1 = pozycja(PopupMenu1, "Dodajksztatk1", "Dodaj kształtkę", &TForm15::Dodajksztatk1Click);
}

void TForm15::ZbudujArkusz()
{
    QFont maly = CzcionkaWykresu(QStringLiteral("Trebuchet MS"), 11);
    for (int k = 0; k < KolumnyArkusza; ++k) {
        auto* l = new QListWidget(obszar_);
        l->setObjectName(QString::fromLatin1(duct::Kolumny()[size_t(k)].lista));
        l->setFont(maly);
        l->setGeometry(LewaKolumny(k), kGoraKolumn, kSzerokosci[k], WysokoscKolumnProjektowa);
        l->setUniformItemSizes(true);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setToolTip(QString::fromLatin1(kPodpowiedzi[k]));
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        l->viewport()->installEventFilter(this);
        connect(l, &QListWidget::customContextMenuRequested, this,
                [this, l](const QPoint& p) { PopupMenu1->popup(l->viewport()->mapToGlobal(p)); });
        connect(l, &QListWidget::clicked, this, [this, l] { ListBoxClick(l); });
        // currentRowChanged also catches moves with the arrow keys, which send no click.
        // synchronizacja_ holds it back while the code changes rows itself; otherwise selecting a
        // row in one list would start ListBoxClick again for each of the others.
        connect(l, &QListWidget::currentRowChanged, this, [this, l] {
            if (!synchronizacja_) ListBoxClick(l);
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { ListBoxDblClick(); });
        Kolumny[size_t(k)] = l;
    }
    // The first column stands for the sheet's selection: ZaznaczonySlot and the commands ask
    // ListBox1 alone, so ListBoxClick must carry a selection made in another column over to it.
    ListBox1 = Kolumny[0];

    const int prawa = LewaKolumny(KolumnyArkusza - 1) + kSzerokosci[KolumnyArkusza - 1];
    ScrollBar1 = new QScrollBar(Qt::Vertical, obszar_);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(prawa + 3, kGoraKolumn, 17, WysokoscKolumnProjektowa);
    ScrollBar1->setRange(0, 0);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });

    for (const TNaglowek& n : kNaglowki) {
        auto* l = new QLabel(QString::fromUtf8(n.tekst), obszar_);
        l->setObjectName(QString::fromLatin1(n.nazwa));
        const int lewa = LewaKolumny(n.od);
        const int szer = LewaKolumny(n.doK) + kSzerokosci[n.doK] - lewa;
        // Half of a shared column; the right label takes the rest, so an odd width loses no pixel.
        // Column 5 is 56 wide: φ1 gets 414 to 442 and [mm] 442 to 470. These places also fix the
        // left-to-right order in DopasujCzcionkiOpisow.
        const int pol = szer / 2;
        if (n.czesc == 0) l->setGeometry(lewa, n.gora, szer, 16);
        else if (n.czesc == 1) l->setGeometry(lewa, n.gora, pol, 16);
        else l->setGeometry(lewa + pol, n.gora, szer - pol, 16);
        l->setFont(CzcionkaNaglowka(11));
    }
    // The sum sign before the totals.
    auto* sigma = new QLabel(QStringLiteral("Σ"), obszar_);
    sigma->setObjectName(QStringLiteral("Label56"));
    sigma->setGeometry(LewaKolumny(16) - 18, kGoraSum + 2, 14, 18);

    for (int k = 0; k < SumyArkusza; ++k) {
        auto* e = new QLineEdit(obszar_);
        e->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        const int kolumna = 16 + k;  // under the total loss, the mass and the eight bands
        e->setGeometry(LewaKolumny(kolumna), kGoraSum, kSzerokosci[kolumna], 22);
        e->setFont(maly);
        Sumy[size_t(k)] = e;
    }
    Edit1 = Sumy[0];
}

void TForm15::ZbudujPanel()
{
    GroupBox1 = new QGroupBox(QStringLiteral("Opcje"), obszar_);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kLewaKolumn, 430, kSzerokoscKlienta - 2 * kLewaKolumn, 104);
    auto* rzad = new QHBoxLayout(GroupBox1);
    const auto przycisk = [this, rzad](const char* nazwa, const QString& tekst, const char* podpowiedz) {
        auto* b = new QPushButton(tekst, GroupBox1);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        b->setMinimumHeight(40);
        // In a dialog, Enter would press an auto-default button, for example while the cursor is
        // in one of the totals.
        b->setAutoDefault(false);
        rzad->addWidget(b);
        return b;
    };
    BitBtn3 = przycisk("BitBtn3", QStringLiteral("↑"), "MOVE ELEMENT UP");
    BitBtn4 = przycisk("BitBtn4", QStringLiteral("↓"), "MOVE ELEMENT DOWN");
    BitBtn3->setMaximumWidth(48);
    BitBtn4->setMaximumWidth(48);
    SpeedButton1 = przycisk("SpeedButton1", QStringLiteral("Dodaj kształtkę"), "Dodaje kształtkę do obliczeń");
    SpeedButton2 = przycisk("SpeedButton2", QStringLiteral("Eksport do Excel obliczeń hydraulicznych"),
                            "Eksportuje wyniki obliczeń do Excel,a");
    SpeedButton4 = przycisk("SpeedButton4", QStringLiteral("Eksport do Excel obliczeń akustycznych"), "");
    SpeedButton3 = przycisk("SpeedButton3", QStringLiteral("Copy results and calculate noise in the room"), "");
    SpeedButton5 = przycisk("SpeedButton5", QStringLiteral("Instrukcja"), "");
    rzad->addStretch(1);
    BitBtn2 = przycisk("BitBtn2", QStringLiteral("Zamknij"), "");
    BitBtn1 = przycisk("BitBtn1", QStringLiteral("Zamknij"), "");
    BitBtn1->hide();
    // BitBtn3 and BitBtn4 are left out here because FormActivate connects them; connected in both
    // places, one click would move a fitting twice.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { reject(); });
}

// --- window events -------------------------------------------------------------------------

void TForm15::FormCreate()
{
    ZapamietajUklad();
    // The screen of the active window is tried first, then that of a top-level window named
    // Form25, then the primary one. Without any screen the minimum size stays unset.
    QScreen* ekran = nullptr;
    if (QWidget* a = QApplication::activeWindow()) ekran = a->screen();
    if (!ekran)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form25")) ekran = w->screen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect obszar = ekran->availableGeometry();
    setMinimumSize(std::min(width(), obszar.width()), std::min(height(), obszar.height()));
}

// Runs on each show and again when the visible window becomes active, so its steps must bear
// repeating. przyciskiPodpiete_ guards the connections: without it a second run would connect the
// buttons again and one click would move a fitting twice. The window is placed first, because the
// header fonts are fitted to the column widths that result.
void TForm15::FormActivate()
{
    if (!przyciskiPodpiete_) {
        connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
        connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
        przyciskiPodpiete_ = true;
    }
    DopasujOknoDoEkranu();
    DopasujCzcionkiOpisow();
    FolderObliczen = QDir::currentPath();
    if (QWidget* obraz = ObrazWykresu()) obraz->hide();
    if (Form12) Form12->BitBtn1Click();
    SharpenFormImages(this);
}

// The minimum is lowered before anything else, or the window could not fit a screen smaller than
// the one it was made on: a minimum of 1692 on an area 1600 wide becomes 1580. The frame is
// compared, so borders and title bar count; if it fits it is centred, and if it is too large in
// either direction the window is maximised.
void TForm15::DopasujOknoDoEkranu()
{
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    const QRect obszar = ekran->availableGeometry();
    QSize minimum = minimumSize();
    if (obszar.width() < minimum.width()) minimum.setWidth(obszar.width() - 20);
    if (obszar.height() < minimum.height()) minimum.setHeight(obszar.height() - 20);
    setMinimumSize(minimum);
    if (isMaximized()) return;
    const QSize ramka = frameGeometry().size();
    if (ramka.width() <= obszar.width() && ramka.height() <= obszar.height()) {
        // Centred exactly: QRect::center() rounds down, and a frame as wide as
        // the area would then start one pixel off it.
        move(obszar.x() + (obszar.width() - ramka.width()) / 2, obszar.y() + (obszar.height() - ramka.height()) / 2);
        return;
    }
    showMaximized();
}

void TForm15::FormResize()
{
    // A minimised window has no useful size to scale to. The order below matters: the fonts are
    // chosen from the columns' widths after scaling.
    if (isMinimized()) return;
    SkalujUklad();
    DopasujCzcionkiOpisow();
}

void TForm15::FormClose()
{
    if (QWidget* obraz = ObrazWykresu()) obraz->show();
}

void TForm15::FormDestroy()
{
    ForgetFormImages(this);
}

void TForm15::FormKeyPress(QChar znak)
{
    if (znak.unicode() == 27) close();
}

void TForm15::FormMouseWheel(int delta)
{
    ScrollBar1->setValue(std::clamp(ScrollBar1->value() + WierszeKolka(delta), ScrollBar1->minimum(),
                                    ScrollBar1->maximum()));
}

void TForm15::ScrollBar1Change()
{
    PokazWiersze();
}

// Carries the row of one list over to the others, so that the sheet seems to have one selection. A
// list without such a row only loses its highlight, as do all the others when the row is -1; the
// current item may remain there, which is why CzyZaznaczonyWiersz asks for both a current and a
// selected item.
void TForm15::ListBoxClick(QListWidget* lista)
{
    const int wiersz = lista->currentRow();
    synchronizacja_ = true;
    for (QListWidget* l : Kolumny) {
        if (l == lista) continue;
        if (wiersz >= 0 && wiersz < l->count()) l->setCurrentRow(wiersz);
        else l->clearSelection();
    }
    synchronizacja_ = false;
}

void TForm15::ListBoxDblClick()
{
    Edytujksztatk1Click();
}

void TForm15::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm15::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) FormActivate();
}

void TForm15::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TForm15::keyPressEvent(QKeyEvent* e)
{
    if (!e->text().isEmpty()) FormKeyPress(e->text().at(0));
    // FormKeyPress has already closed the window for Escape's character 27. The key must not reach
    // QDialog as well, which would reject the dialog a second time.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void TForm15::wheelEvent(QWheelEvent* e)
{
    FormMouseWheel(e->angleDelta().y());
    e->accept();
}

// Installed on the viewports of ScrollBox1 and of the columns. Returning true keeps the wheel from
// those widgets, which would otherwise scroll by themselves and leave the columns out of step;
// wheel turns that reach the window itself arrive in wheelEvent.
bool TForm15::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        e->accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// The closing button's reject(), Escape and the window frame all end here, so FormClose runs in
// each case before the dialog hides.
void TForm15::done(int wynik)
{
    FormClose();
    QDialog::done(wynik);
}

// --- commands ------------------------------------------------------------------------------

void TForm15::BladKonwersji(const QString& tekst)
{
    Komunikat(Okno::Blad, numtext::BladKonwersjiLiczby(tekst));
}

// Turns the selected row into a slot: row 3 with the scroll bar at 5 is slot 8. Slots count from
// 0, and -1 means that nothing is selected. The upper limit is not checked here, so callers
// compare the result with SlotyKsztaltek.
int TForm15::ZaznaczonySlot() const
{
    if (!CzyZaznaczonyWiersz(ListBox1)) return -1;
    return ListBox1->currentRow() + ScrollBar1->value();
}

void TForm15::SpeedButton1Click()
{
    if (IleKsztaltek >= MaksKsztaltek) {
        Komunikat(Okno::Informacja, KomunikatPelnegoArkusza());
        return;
    }
    if (Form16) PokazModalnie(Form16);
    RefreshAfterDataChange();
}

void TForm15::Edytujksztatk1Click()
{
    if (IleKsztaltek == 0 || !CzyZaznaczonyWiersz(ListBox1)) return;
    EdycjaKsztaltki = true;
    const int s = ZaznaczonySlot();
    const QString rodzaj = s >= 0 && s < SlotyKsztaltek ? Ksztaltki[s].Tekst(pole::Rodzaj) : QString();
    bool liczba = false;
    const int numer = rodzaj.toInt(&liczba);
    // The text must be exactly a number from 1 to 40. Comparing it with the number written back
    // drops forms that toInt also reads: "07" gives 7, but 7 is written "7", so "07" is refused.
    // An empty text, also used for a slot out of range, fails the conversion.
    if (liczba && numer >= 1 && numer <= 40 && rodzaj == QString::number(numer)) {
        try {
            AkcjaKatalogu(numer);
        } catch (...) {
            // An error of the fitting dialog does not end the sheet's command.
        }
    } else {
        EdycjaKsztaltki = false;
    }
    RefreshAfterDataChange();
}

void TForm15::Usuksztatk1Click()
{
    if (IleKsztaltek == 0) return;
    if (CzyZaznaczonyWiersz(ListBox1)) {
        const int s = ZaznaczonySlot();
        if (s < 0 || s >= SlotyKsztaltek) return;
        double strata = 0, suma = 0;
        const QString tekst = Ksztaltki[s].Tekst(pole::StrataCalkowita);
        // Both texts are checked before UsunKsztaltke, so one that is not a number ends the
        // command with a message and the fitting stays.
        if (!numtext::TryStrToFloat(tekst, strata)) {
            BladKonwersji(tekst);
            return;
        }
        if (!numtext::TryStrToFloat(Edit1->text(), suma)) {
            BladKonwersji(Edit1->text());
            return;
        }
        UsunKsztaltke(s);
        UstawPrzewijanie();
        WyczyscArkusz();
        // Rows are laid out from slot 0, not from the scroll position, to match the reset of
        // ScrollBar1 at the end. If the bar already stands at 0 that reset sends no signal, so the
        // rows must be right by then.
        const int v = IleWierszyWidocznych();
        for (int i = 0; i < v && i < SlotyKsztaltek; ++i) DodajWierszArkusza(i);
        ObliczSumy();
    }
    ScrollBar1->setValue(0);
}

void TForm15::BitBtn3Click()
{
    if (IleKsztaltek <= 0 || !CzyZaznaczonyWiersz(ListBox1)) return;
    const int i = ListBox1->currentRow();
    if (i < 0) return;
    const int s = i + ScrollBar1->value();
    // Slot 0 has nothing above it. With the bar at 5 and row 2 selected, slots 7 and 6 change
    // places and row 1 is selected afterwards, so the highlight follows the fitting and the next
    // click carries it further.
    if (s <= 0 || s >= SlotyKsztaltek) return;
    ZamienKsztaltki(s - 1, s);
    PokazWiersze();
    synchronizacja_ = true;
    ListBox1->setCurrentRow(i > 0 ? i - 1 : 0);
    synchronizacja_ = false;
}

void TForm15::BitBtn4Click()
{
    if (IleKsztaltek <= 0 || !CzyZaznaczonyWiersz(ListBox1)) return;
    const int i = ListBox1->currentRow();
    if (i < 0) return;
    const int s = i + ScrollBar1->value();
    if (s >= IleKsztaltek - 1) return;
    ZamienKsztaltki(s, s + 1);
    PokazWiersze();
    synchronizacja_ = true;
    ListBox1->setCurrentRow(i < ListBox1->count() - 1 ? i + 1 : i);
    synchronizacja_ = false;
}

void TForm15::Noweobliczenia1Click()
{
    // The bar goes first: moving it can refill the columns through ScrollBar1Change, and the
    // clearing after it removes those rows again. In the other order the rows of the emptied slots
    // would come back.
    ScrollBar1->setValue(0);
    WyczyscArkusz();
    WyczyscKsztaltki();
    Edit1->setText(QStringLiteral("0"));
}

void TForm15::Otwrzobliczenia1Click()
{
    const QString plik = WybierzPlik(this, false);
    if (plik.isEmpty()) return;
    // The sheet is emptied once a file has been chosen, so reading starts from cleared slots. Only
    // BladOdczytu and ZaDuzo stop the command, before the title and PlikObliczen take the new
    // name.
    Noweobliczenia1Click();
    const TOdczytObliczen odczyt = WczytajPlikObliczen(plik);
    if (odczyt.wynik == TWynikOdczytuObliczen::BladOdczytu || odczyt.wynik == TWynikOdczytuObliczen::ZaDuzo) {
        Komunikat(Okno::Blad, KomunikatOdczytuObliczen(odczyt, plik));
        return;
    }
    UstawPrzewijanie();
    WyczyscArkusz();
    const int v = IleWierszyWidocznych();
    for (int i = 0; i < v && i < SlotyKsztaltek; ++i) DodajWierszArkusza(i);
    ObliczSumy();
    setWindowTitle(Tytul() + QStringLiteral(" - ") + plik);
    PlikObliczen = plik;
}

void TForm15::Zapiszobliczenia1Click()
{
    const QString plik = WybierzPlik(this, true);
    if (plik.isEmpty()) return;
    QString blad;
    if (!ZapiszPlikObliczen(plik, &blad)) {
        Komunikat(Okno::Blad, blad);
        return;
    }
    setWindowTitle(Tytul() + QStringLiteral(" - ") + plik);
    PlikObliczen = plik;
}

void TForm15::Danepodstawoweoblicze1Click()
{
    if (Form12) PokazModalnie(Form12);
}

void TForm15::Pomocprogramu1Click()
{
    // The manual of the installation, never a file of whatever folder is current.
    const QString plik = platform::InstallationFile(QStringLiteral("Opis.pdf"));
    if (plik.isEmpty() || !QFileInfo(plik).isFile()) {
        Komunikat(Okno::Informacja, Para("Nie znaleziono opisu programu (Opis.pdf) w folderze instalacji.",
                                         "The program's manual (Opis.pdf) is not in the installation folder."));
        return;
    }
    OtworzDokument(QUrl::fromLocalFile(plik));
}

QString TForm15::Tytul()
{
    return core::TekstJezyka(545, QStringLiteral("Kalkulator strat ciśnienia"));
}

// --- rows and totals -----------------------------------------------------------------------

void TForm15::RefreshAfterDataChange()
{
    // The range is set first, since PokazWiersze starts at the bar's position, which a changed
    // number of fittings may have moved.
    UstawPrzewijanie();
    PokazWiersze();
}

int TForm15::IleWierszyWidocznych() const
{
    return WierszeWidoczne(ListBox1->height() - 2 * ListBox1->frameWidth());
}

void TForm15::UstawPrzewijanie()
{
    const int v = IleWierszyWidocznych();
    const TPrzewijanie p = ZakresPrzewijania(IleKsztaltek, v, ScrollBar1->value());
    // Signals are held back so that a new range or position does not redraw the rows halfway; each
    // caller refills them itself afterwards.
    const QSignalBlocker blokada(ScrollBar1);
    ScrollBar1->setRange(0, p.maksimum);
    ScrollBar1->setValue(p.pozycja);
    ScrollBar1->setPageStep(p.strona);
}

void TForm15::PokazWiersze()
{
    WyczyscKolumny();
    const int pozycja = ScrollBar1->value();
    const int v = IleWierszyWidocznych();
    // Shows as many slots as fit, from the bar's position: at position 5 with 10 visible rows,
    // slots 5 to 14. The limit is SlotyKsztaltek and not IleKsztaltek, so slots behind the last
    // fitting appear as rows too. Refilling drops the selection.
    for (int i = pozycja; i < pozycja + v; ++i)
        if (i >= 0 && i < SlotyKsztaltek) DodajWierszArkusza(i);
}

void TForm15::DodajWierszArkusza(int slot)
{
    if (slot < 0 || slot >= SlotyKsztaltek) return;
    // One item goes into each column, so the lists keep equal lengths and row numbers;
    // ListBoxClick relies on that. Rows are only appended, hence the caller clears the columns and
    // then adds the slots in order.
    for (int k = 0; k < KolumnyArkusza; ++k) {
        auto* w = new QListWidgetItem(Ksztaltki[slot].Tekst(duct::Kolumny()[size_t(k)].pole));
        w->setSizeHint(QSize(1, WysokoscWiersza));
        Kolumny[size_t(k)]->addItem(w);
    }
}

void TForm15::WyczyscKolumny()
{
    // clear() changes the current row and sends currentRowChanged; without the flag ListBoxClick
    // would run while some lists are empty and others still full.
    synchronizacja_ = true;
    for (QListWidget* l : Kolumny) l->clear();
    synchronizacja_ = false;
}

void TForm15::WyczyscArkusz()
{
    WyczyscKolumny();
    for (QLineEdit* e : Sumy) e->clear();
}

void TForm15::ObliczSumy()
{
    const auto sumy = ObliczSumyArkusza();
    for (int k = 0; k < SumyArkusza; ++k) Sumy[size_t(k)]->setText(sumy[size_t(k)]);
}

bool TForm15::CzyZaznaczonyWiersz(const QListWidget* lista)
{
    if (!lista) return false;
    const QListWidgetItem* w = lista->currentItem();
    return w && w->isSelected();
}

// --- layout ---------------------------------------------------------------------------------

QSize TForm15::RozmiarKlienta() const
{
    // The window less its menu bar, as the layout gives it to ScrollBox1 (also
    // while the window is hidden and the layout has not run yet).
    const int menu = MainMenu1->hasHeightForWidth() ? MainMenu1->heightForWidth(width()) : -1;
    return QSize(width(), height() - (menu > 0 ? menu : MainMenu1->sizeHint().height()));
}

// The base lists run in parallel: index i in each belongs to the same control. Current geometry is
// read, so this must run while the controls still have their design size. Only direct children of
// obszar_ enter, which leaves out the buttons inside GroupBox1; the box itself is kept apart
// because SkalujUklad works out its height differently.
void TForm15::ZapamietajUklad()
{
    FBaseClientWidth = kSzerokoscKlienta;
    FBaseClientHeight = kWysokoscKlienta;
    FBaseControlsList.clear();
    FBaseLefts.clear();
    FBaseTops.clear();
    FBaseWidths.clear();
    FBaseHeights.clear();
    for (QObject* o : obszar_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == GroupBox1) continue;
        FBaseControlsList.push_back(w);
        FBaseLefts.push_back(w->x());
        FBaseTops.push_back(w->y());
        FBaseWidths.push_back(w->width());
        FBaseHeights.push_back(w->height());
    }
    FBaseGroupBoxLeft = GroupBox1->x();
    FBaseGroupBoxTop = GroupBox1->y();
    FBaseGroupBoxWidth = GroupBox1->width();
    FBaseGroupBoxHeight = GroupBox1->height();
    FBaseGroupBoxBottomMargin = std::max(0, FBaseClientHeight - (FBaseGroupBoxTop + FBaseGroupBoxHeight));
    FLayoutReady = true;
}

// Answers with the recorded rectangle, not the current one, which scaling may have changed. For a
// control that was not recorded it returns false and leaves the four values untouched, so they
// must not be read then.
bool TForm15::ProjektowyProstokat(const QWidget* kontrolka, int& l, int& t, int& w, int& h) const
{
    for (size_t i = 0; i < FBaseControlsList.size(); ++i) {
        if (FBaseControlsList[i] != kontrolka) continue;
        l = FBaseLefts[i];
        t = FBaseTops[i];
        w = FBaseWidths[i];
        h = FBaseHeights[i];
        return true;
    }
    return false;
}

void TForm15::SkalujUklad()
{
    if (!FLayoutReady) return;
    const QSize klient = RozmiarKlienta();
    // Kept at 1 or more, so a smaller window scrolls the design instead of squeezing it. A client
    // width of 2115 gives 2115 / 1692 = 1.25: column 1 goes from 40 to 50 and its width from 190
    // to 238, rounded from 237.5.
    const double sx = std::max(1.0, double(klient.width()) / FBaseClientWidth);
    const double sy = std::max(1.0, double(klient.height()) / FBaseClientHeight);
    // How far the columns grow downwards; the totals, the sum sign and the panel move by exactly
    // this and keep their distance to them. It is rounded in the same way as the column height, so
    // the two cannot drift apart by a pixel.
    const int dy = Zaokraglij(WysokoscKolumnProjektowa * sy) - WysokoscKolumnProjektowa;
    obszar_->resize(std::max(klient.width(), FBaseClientWidth), std::max(klient.height(), FBaseClientHeight));
    for (size_t i = 0; i < FBaseControlsList.size(); ++i) {
        QWidget* w = FBaseControlsList[i];
        const int lewa = Zaokraglij(FBaseLefts[i] * sx);
        if (qobject_cast<QListWidget*>(w) || w == ScrollBar1) {
            const int szer = w == ScrollBar1 ? FBaseWidths[i] : Zaokraglij(FBaseWidths[i] * sx);
            w->setGeometry(lewa, FBaseTops[i], szer, Zaokraglij(FBaseHeights[i] * sy));
        } else if (qobject_cast<QLineEdit*>(w)) {
            w->setGeometry(lewa, FBaseTops[i] + dy, Zaokraglij(FBaseWidths[i] * sx), w->height());
        } else if (qobject_cast<QLabel*>(w)) {
            // Headers keep their height above the columns, where DopasujCzcionkiOpisow then
            // arranges them; the sum sign at 402 moves down with the totals.
            w->move(lewa, FBaseTops[i] < kGoraKolumn ? FBaseTops[i] : FBaseTops[i] + dy);
        }
    }
    const int gora = FBaseGroupBoxTop + dy;
    // The panel takes the height that is left, but not less than designed. At scale 1 that is 542
    // - 430 - 8 = 104, the design height itself.
    const int wysokosc =
        std::max(FBaseGroupBoxHeight, klient.height() - gora - Zaokraglij(sy * FBaseGroupBoxBottomMargin));
    GroupBox1->setGeometry(Zaokraglij(FBaseGroupBoxLeft * sx), gora, Zaokraglij(FBaseGroupBoxWidth * sx), wysokosc);
    // A new column height changes the number of visible rows, so range and rows are renewed last,
    // when the lists have their final size.
    UstawPrzewijanie();
    PokazWiersze();
}

// Looks for the largest header font at which the labels fit over their columns, then places the
// labels. They are assigned to rows and columns by their design rectangles, while the fitting uses
// the columns' present widths, so a wider window allows larger type. Labels over the same columns
// in the same row form a group that shares the space, such as φ1 and [mm].
void TForm15::DopasujCzcionkiOpisow()
{
    if (!FLayoutReady) return;
    struct TKolumna {
        QWidget* w;
        int l, t, szer, h;
    };
    std::vector<TKolumna> kolumny;
    for (QWidget* w : FBaseControlsList) {
        int l, t, szer, h;
        if (qobject_cast<QListWidget*>(w) && ProjektowyProstokat(w, l, t, szer, h) && t == kGoraKolumn)
            kolumny.push_back({w, l, t, szer, h});
    }
    if (kolumny.empty()) return;
    std::stable_sort(kolumny.begin(), kolumny.end(), [](const TKolumna& a, const TKolumna& b) { return a.l < b.l; });

    struct TOpis {
        QLabel* Lab;
        int Wiersz, KolOd, KolDo, Szer;
        int l;  // design left, for the order within a group
    };
    std::vector<TOpis> opisy;
    std::vector<int> gory;
    for (QWidget* w : FBaseControlsList) {
        auto* lab = qobject_cast<QLabel*>(w);
        int l, t, szer, h;
        if (!lab || !ProjektowyProstokat(w, l, t, szer, h) || t + h > kGoraKolumn) continue;
        TOpis o{lab, 0, -1, -1, 0, l};
        for (int k = 0; k < int(kolumny.size()); ++k) {
            const TKolumna& c = kolumny[size_t(k)];
            // A label belongs to each column it overlaps, touching edges not counted: [mm] from
            // 442 to 470 meets column 5 (414 to 470) but not column 6, which starts at 472.
            // Label55 gets columns 18 to 25.
            if (l < c.l + c.szer && c.l < l + szer) {
                if (o.KolOd < 0) o.KolOd = k;
                o.KolDo = k;
            }
        }
        if (o.KolOd < 0) {
            // No column under it: the nearest one, measured as the original did.
            const int srodek = l + szer / 2;
            int najlepsza = 0;
            for (int k = 1; k < int(kolumny.size()); ++k) {
                const TKolumna& c = kolumny[size_t(k)];
                const QWidget* b = kolumny[size_t(najlepsza)].w;
                if (std::abs(c.l + c.szer / 2 - srodek) < std::abs(b->x() + b->width() / 2 - srodek)) najlepsza = k;
            }
            o.KolOd = o.KolDo = najlepsza;
        }
        opisy.push_back(o);
        if (std::find(gory.begin(), gory.end(), t) == gory.end()) gory.push_back(t);
    }
    if (opisy.empty() || gory.empty()) return;
    std::sort(gory.begin(), gory.end());
    for (TOpis& o : opisy) {
        int l, t, szer, h;
        ProjektowyProstokat(o.Lab, l, t, szer, h);
        o.Wiersz = int(std::find(gory.begin(), gory.end(), t) - gory.begin());
    }
    // Space per row between the first top and 70, just above the columns: (70 - 8) / 3 = 20 in
    // whole numbers. The text may then be max(8, 20 - 2) = 18 high.
    const int P = (70 - gory[0]) / int(gory.size());
    const int dozwolona = std::max(8, P - 2);

    using TGrupa = std::tuple<int, int, int>;
    const auto grupa = [](const TOpis& o) { return TGrupa{o.Wiersz, o.KolOd, o.KolDo}; };
    const auto rozpietosc = [&kolumny](const TOpis& o) {
        const QWidget* a = kolumny[size_t(o.KolOd)].w;
        const QWidget* b = kolumny[size_t(o.KolDo)].w;
        return b->x() + b->width() - a->x();
    };
    // The smallest size, kept even if it does not fit. The loop goes up and stops at the first
    // size that is too high or too wide; 20 is the limit.
    int przyjeta = 7;
    for (int h = 7; h <= 20; ++h) {
        const QFont f = CzcionkaNaglowka(h);
        if (WysokoscTekstu(f) > dozwolona) break;
        std::map<TGrupa, std::pair<int, int>> potrzeby;  // sum of widths, labels
        for (TOpis& o : opisy) {
            o.Szer = QFontMetrics(f).horizontalAdvance(o.Lab->text());
            auto& p = potrzeby[grupa(o)];
            p.first += o.Szer;
            p.second += 1;
        }
        bool miesci = true;
        for (const TOpis& o : opisy) {
            const auto& p = potrzeby[grupa(o)];
            // Four pixels go between neighbours and four stay free in the span. Two labels over
            // column 5 at its design width of 56 may together take 56 - 4 - 4 = 48.
            if (rozpietosc(o) - 4 < p.first + 4 * (p.second - 1)) miesci = false;
        }
        if (!miesci) break;
        przyjeta = h;
    }
    const QFont f = CzcionkaNaglowka(przyjeta);
    const int H = WysokoscTekstu(f);
    std::map<TGrupa, std::vector<TOpis*>> grupy;
    for (TOpis& o : opisy) {
        // All headers get the one accepted size. Widths are measured anew because o.Szer still
        // holds those of the last size tried, which may not have fitted.
        o.Lab->setFont(f);
        o.Szer = QFontMetrics(f).horizontalAdvance(o.Lab->text());
        o.Lab->resize(o.Szer, H);
        grupy[grupa(o)].push_back(&o);
    }
    for (auto& [klucz, etykiety] : grupy) {
        // The order comes from the design, not from the current positions, which an earlier run
        // may have moved.
        std::stable_sort(etykiety.begin(), etykiety.end(), [](const TOpis* a, const TOpis* b) { return a->l < b->l; });
        int razem = 0;
        for (const TOpis* o : etykiety) razem += o->Szer;
        razem += 4 * (int(etykiety.size()) - 1);
        const TOpis& pierwsza = *etykiety.front();
        const QWidget* a = kolumny[size_t(pierwsza.KolOd)].w;
        const QWidget* b = kolumny[size_t(pierwsza.KolDo)].w;
        const int x0 = a->x();
        const int x1 = b->x() + b->width();
        // Centres the group over its columns; a group too wide for them hangs over on both sides,
        // but x does not start below 0.
        int x = std::max(0, x0 + (x1 - x0 - razem) / 2);
        // With P = 20 and a text height of 16, row 0 lies at 0 * 20 + 8 + (20 - 16 - 2) / 2 = 9,
        // the next rows at 29 and 49.
        const int y = pierwsza.Wiersz * P + gory[0] + (P - H - 2) / 2;
        for (const TOpis* o : etykiety) {
            o->Lab->move(x, y);
            x += o->Szer + 4;
        }
    }
}

void TForm15::ZastosujTekstyJezyka()
{
    for (const TLiniaJezyka& l : kLinieJezyka) {
        const QString tekst = core::TekstyJezyka[l.linia];
        if (!*l.nazwa) {
            setWindowTitle(tekst);
            continue;
        }
        const QString nazwa = QString::fromLatin1(l.nazwa);
        // Names are matched against the object names set by the builders. A name without a control
        // gives a null pointer, each cast then fails and the line is passed over.
        QObject* o = findChild<QObject*>(nazwa);
        // The text of a menu sits on its action, not on the QMenu, so the menu is swapped for the
        // action before the casts.
        if (auto* m = qobject_cast<QMenu*>(o)) o = m->menuAction();
        if (l.wlasnosc == TWlasnosc::Podpowiedz) {
            if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(tekst);
            else if (auto* a = qobject_cast<QAction*>(o)) a->setToolTip(tekst);
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            a->setText(tekst);
        } else if (auto* lab = qobject_cast<QLabel*>(o)) {
            lab->setText(tekst);
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            g->setTitle(tekst);
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            b->setText(tekst);
        }
    }
    // New texts have new widths, so the header font and positions chosen for the old ones no
    // longer hold.
    DopasujCzcionkiOpisow();
}

}  // namespace calculators
