// The energy calculator window's page: the general data group (climate source,
// region, country and city pickers fed from the EPW repository or the local
// climate package, the pressure field, the calculation period) and the weekly
// operating schedule. Controls are created in code with their names and wired
// here; the handlers keep to the rules of the pickers, the period clamps and the
// schedule's linked, copied and filled airflows. The balance runs on a worker
// with a progress window and its end is shown on the UI thread.
#include "energy/ui/energy_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "climate/climate_map.h"
#include "climate/climate_package.h"
#include "climate/epw_services.h"
#include "climate/ui/climate_download_dialog.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/balance_worker.h"
#include "energy/climate_year.h"
#include "energy/co2_factors.h"
#include "energy/airflow_site.h"
#include "platform/numtext.h"
#include "energy/field_input.h"
#include "shell/ui/image_cache.h"
#include "shell/ui/window_helpers.h"
#include "platform/paths.h"

namespace energy {

namespace {

// Link button (days 1..7) and select-all box of each day.
constexpr int kPrzyciskLaczenia[8] = {0, 1, 2, 10, 11, 12, 13, 14};
// Indexed by day 1 to 7, with slot 0 as filler. The numbers share the CheckBox array with the day
// boxes 1 to 7, so they have to stay above 7. The fifth day uses 42, which is why ZapiszModel runs
// its check box loop up to 42.
constexpr int kZaznaczWszystkie[8] = {0, 8, 9, 10, 11, 42, 13, 14};
// The "Vs" and "Vex" captions of each day.
constexpr int kEtykietaVs[8] = {0, 20, 209, 211, 213, 215, 217, 219};
// From day 2 on, the two captions of a day are neighbours, Vs at 209 and Vex at 210 and so on. Day
// 1 breaks the pattern with 20 and 49, so the numbers are looked up and not computed.
constexpr int kEtykietaVex[8] = {0, 49, 210, 212, 214, 216, 218, 220};
// The texts hold Polish letters in UTF-8, so they are read with QString::fromUtf8; fromLatin1
// would garble them.
const char* const kDni[8] = {"", "PONIEDZIAŁEK", "WTOREK", "ŚRODA", "CZWARTEK", "PIĄTEK", "SOBOTA", "NIEDZIELA"};

// First supply field of day d. The seven days take 24 fields in a row: day 1 has 34 to 57, day 2
// has 58 to 81, and day 7 ends at 201.
int PierwszyNawiew(int d) { return 34 + 24 * (d - 1); }
// First extract field of day d. This block follows the supply block directly, from 202 to 369, so
// an hour's extract field is its supply field plus 168 (7 × 24). NawiewZmieniony relies on that
// distance.
int PierwszyWywiew(int d) { return 202 + 24 * (d - 1); }

// Pads with a zero to two digits: 5 becomes "05" and 12 stays "12". Used for the dates of the
// period and for the hour captions.
QString DwieCyfry(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// The day of a date clamped to its month (February always 28 days).
int DzienWMiesiacu(int dzien, int miesiac)
{
    // Expects a day from 1 to 31, the range of the day up-downs. Day 31 in month 4 gives 30, day
    // 30 in month 2 gives 28, and days that fit their month pass through unchanged.
    if ((miesiac == 4 || miesiac == 6 || miesiac == 9 || miesiac == 11) && dzien == 31) return 30;
    if (miesiac == 2 && dzien >= 29 && dzien <= 31) return 28;
    return dzien;
}

// The main window's chart picture (TForm25.Image4), when the main window exists.
QWidget* ObrazWykresuGlownego()
{
    // The main window is recognised by its object name among the top-level widgets. The search
    // ends at the first match, so the result is also null when that window has no Image4;
    // showEvent and hideEvent both test for null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25")) return w->findChild<QWidget*>(QStringLiteral("Image4"));
    return nullptr;
}

// Builds a warning or information message from a language table line. The line number is kept in
// Linie beside the finished text, and the default Polish text is handed to the lookup together
// with the number.
TKomunikat Okno(TIkona ikona, int linia, const QString& domyslny)
{
    TKomunikat k;
    k.Tytul = QStringLiteral("VY GRAF");
    k.Ikona = ikona;
    k.Linie << linia;
    k.Tekst = core::TekstJezyka(linia, domyslny);
    return k;
}

// The hourglass while a page is fetched; the default cursor on every way out.
struct Klepsydra {
    // Qt keeps override cursors on a stack, so the constructor's push needs exactly one pop, which
    // the destructor gives. Callers put the object in a block of its own that ends before a
    // message is shown, otherwise the message box would appear under the hourglass.
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// A curve window's fields as the balance reads them.
TFormKrzywejModel ModelKrzywej(TFormKrzywejModel::Rodzaj rodzaj, QLineEdit* const (&pola)[29])
{
    // Slot 0 of the array is not read, and a null slot leaves the model's own start text in place.
    // The parameter is a reference to an array of exactly 29 pointers, so the compiler rejects an
    // array of another size.
    TFormKrzywejModel m(rodzaj);
    for (int n = 1; n < 29; ++n)
        if (pola[n]) m.SetEditText(n, pola[n]->text());
    return m;
}

namespace {

// A logo: a framed caption that opens its page when clicked.
QLabel* Logo(const QString& nazwa, const QString& tekst, QWidget* rodzic)
{
    // QLabel has no clicked signal. The click is caught by the window's event filter, which
    // FormCreate installs on Image[3] and Image[4]; a further logo needs both the filter and a
    // branch in eventFilter.
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    l->setFrameShape(QFrame::Box);
    l->setMargin(3);
    l->setCursor(Qt::PointingHandCursor);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Adapts a plain callable to the report interface the balance expects. KoniecObliczen uses it to
// gather messages in a list, so the callable must outlive nothing more than the one ZakonczBilans
// call.
class RaportOkna : public IRaportBilansu {
public:
    explicit RaportOkna(std::function<void(const TKomunikat&)> f) : f_(std::move(f)) {}
    void Pokaz(const TKomunikat& k) override { f_(k); }

private:
    std::function<void(const TKomunikat&)> f_;
};

}  // namespace

// Replaces the message box when set: Pokaz then hands the message to this function with the window
// as parent. It is static, so one assignment applies to every instance of the window.
std::function<void(QWidget*, const TKomunikat&)> TForm21::Komunikat;

// The start position is taken as given, without clamping, so callers pass one inside the range.
// The minimum must not exceed the maximum, because std::clamp has undefined behaviour otherwise.
TUpDown::TUpDown(int min, int max, int position, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(position)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // The up arrow comes first and so sits on top. With auto-repeat a held button keeps emitting
    // clicked, and each of those goes through Klik as a step of its own.
    for (int krok : {1, -1}) {
        auto* b = new QToolButton(this);
        b->setArrowType(krok > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, krok] { Klik(krok); });
        uklad->addWidget(b);
    }
}

// Clamps but does not call OnClick. The period handlers run from OnClick and correct the position
// through this method, so a callback here would send them into themselves again.
void TUpDown::SetPosition(int p) { position_ = std::clamp(p, min_, max_); }

// The new position is stored before OnClick runs, because the handlers read it back through
// Position(). At a limit nothing is called: with a maximum of 12 and a position of 12, a step up
// clamps to 12 and returns.
void TUpDown::Klik(int krok)
{
    const int nowa = std::clamp(position_ + krok, min_, max_);
    if (nowa == position_) return;  // stops at its limits
    position_ = nowa;
    if (OnClick) OnClick();
}

// --- Building -----------------------------------------------------------------

void TForm21::ZbudujOkno()
{
    // Builds the page from top to bottom, then copies the model's start texts into the fields,
    // then creates the balance worker. The groups must come first, since the copying goes through
    // the Edit array that they fill. FormCreate in turn needs the controls made here.
    setWindowTitle(QStringLiteral("KALKULATOR ZUŻYCIA ENERGII PRZEZ CENTRALĘ WENTYLACYJNĄ"));
    auto* uklad = new QVBoxLayout(this);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    // Created without a parent, because the scroll area takes ownership in setWidget. Its layout
    // is set before that call, as QScrollArea requires for the page to show.
    auto* strona = new QWidget;
    auto* kolumna = new QVBoxLayout(strona);
    kolumna->addWidget(ZbudujDaneOgolne());
    kolumna->addWidget(ZbudujHarmonogram());
    kolumna->addWidget(ZbudujSchemat());
    kolumna->addWidget(ZbudujWykresRoczny());
    kolumna->addWidget(ZbudujWyniki());
    kolumna->addWidget(ZbudujEmisje());
    kolumna->addStretch(1);
    ScrollBox1->setWidget(strona);
    uklad->addWidget(ScrollBox1);
    resize(1250, 820);

    // The window model's start texts are the fields' start texts.
    Model.SetEditText(374, QStringLiteral("101300"));
    // A field whose model text is not empty receives that text. A field whose model text is empty
    // keeps what its builder wrote, such as the "0" in Edit375, and takes the model's hint as its
    // tooltip instead.
    for (int n = 1; n < kPol; ++n)
        if (Edit[n] && !Model.EditText(n).isEmpty()) Edit[n]->setText(Model.EditText(n));
        else if (Edit[n] && Model.Edit(n)) Edit[n]->setToolTip(Model.Edit(n)->Hint);
    ComboBox1->setEditText(Model.ComboBox1);

    bilans_ = new TBilansWTle(this);
    connect(bilans_, &TBilansWTle::Postep, this, [this](int i, int ile) {
        // Progress can still be queued when the run is over. Passing it on then would set a value
        // on a dialog that KoniecObliczen has already reset and hidden.
        if (!postep_ || !ObliczeniaTrwaja()) return;
        // The maximum goes first so that the value falls inside the dialog's range, which starts
        // each run as 0 to 0.
        postep_->setMaximum(ile);
        postep_->setValue(i);
    });
    connect(bilans_, &TBilansWTle::Zakonczony, this, [this](TWynikPrzebiegu w) { KoniecObliczen(w); });
}

QWidget* TForm21::ZbudujDaneOgolne()
{
    auto* grupa = new QGroupBox(QStringLiteral("DANE OGÓLNE"));
    grupa->setObjectName(QStringLiteral("DaneOgolne"));
    auto* siatka = new QGridLayout(grupa);
    const auto etykieta = [&](const QString& tekst, const QString& nazwa = QString()) {
        auto* l = new QLabel(tekst, grupa);
        if (!nazwa.isEmpty()) l->setObjectName(nazwa);
        return l;
    };
    // The parent matters here: Qt makes radio buttons with the same parent exclusive. Buttons 12
    // and 13 sit in GroupBox14, 1 and 2 in a widget of their own, so choosing an airflow mode does
    // not clear the climate source.
    const auto radio = [&](int n, const QString& tekst, QWidget* rodzic) {
        RadioButton[n] = new QRadioButton(tekst, rodzic);
        RadioButton[n]->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        return RadioButton[n];
    };
    // The object name carries the field number as well as the array does. eventFilter reads the
    // number back from the name, and Pokaz finds the field to focus by name, so the two must
    // agree.
    const auto pole = [&](int n) {
        Edit[n] = new QLineEdit(grupa);
        Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
        Edit[n]->setMaximumWidth(90);
        return Edit[n];
    };

    GroupBox14 = new QGroupBox(QStringLiteral("CLIMATE DATA SOURCE"), grupa);
    GroupBox14->setObjectName(QStringLiteral("GroupBox14"));
    auto* zrodla = new QHBoxLayout(GroupBox14);
    zrodla->addWidget(radio(12, QStringLiteral("CLIMATE.ONEBUILDING.ORG (EPW)"), GroupBox14));
    zrodla->addWidget(radio(13, QStringLiteral("WEATHER API"), GroupBox14));
    zrodla->addStretch(1);
    // Set while the button has no handler connected yet, so the start choice does not clear or
    // refill the lists. FormCreate fills the regions itself afterwards.
    RadioButton[12]->setChecked(true);
    siatka->addWidget(GroupBox14, 0, 0, 1, 6);

    // Takes the member pointer by reference and fills it in. NoInsert keeps typed text out of the
    // item list; that matters because list indexes are matched to positions in the link lists.
    const auto lista = [&](QComboBox*& c, const char* nazwa, bool edytowalna) {
        c = new QComboBox(grupa);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setEditable(edytowalna);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumWidth(260);
        return c;
    };
    Label322 = etykieta(QStringLiteral("REGION"), QStringLiteral("Label322"));
    siatka->addWidget(Label322, 1, 0);
    siatka->addWidget(lista(ComboBox9, "ComboBox9", false), 1, 1, 1, 3);
    ComboBox9->setPlaceholderText(QStringLiteral("REGION"));
    siatka->addWidget(etykieta(QStringLiteral("KRAJ")), 2, 0);
    siatka->addWidget(lista(ComboBox6, "ComboBox6", true), 2, 1, 1, 3);
    siatka->addWidget(etykieta(QStringLiteral("MIASTO")), 3, 0);
    siatka->addWidget(lista(ComboBox1, "ComboBox1", true), 3, 1, 1, 3);
    siatka->addWidget(etykieta(QStringLiteral("pb")), 4, 0);
    siatka->addWidget(pole(374), 4, 1);
    siatka->addWidget(etykieta(QStringLiteral("Pa"), QStringLiteral("Label285")), 4, 2);
    siatka->addWidget(etykieta(QStringLiteral("H [m]")), 4, 3);
    siatka->addWidget(pole(375), 4, 4);
    Edit[375]->setText(QStringLiteral("0"));

    // Period: the up-downs write their disabled edits.
    const auto data = [&](int wiersz, const QString& podpis, int upDzien, int eDzien, int dzien, int upMiesiac,
                          int eMiesiac, int miesiac) {
        // Makes one date row. The two fields are disabled, so the user changes a date through the
        // up-downs only, and their handlers keep the day within its month.
        siatka->addWidget(etykieta(podpis), wiersz, 0);
        auto* w = new QWidget(grupa);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("dzień"), w));
        h->addWidget(pole(eDzien));
        UpDown[upDzien] = new TUpDown(1, 31, dzien, w);
        h->addWidget(UpDown[upDzien]);
        h->addWidget(new QLabel(QStringLiteral("miesiąc"), w));
        h->addWidget(pole(eMiesiac));
        UpDown[upMiesiac] = new TUpDown(1, 12, miesiac, w);
        h->addWidget(UpDown[upMiesiac]);
        h->addStretch(1);
        for (int n : {upDzien, upMiesiac}) UpDown[n]->setObjectName(QStringLiteral("UpDown%1").arg(n));
        for (int n : {eDzien, eMiesiac}) {
            Edit[n]->setParent(w);
            Edit[n]->setEnabled(false);
            Edit[n]->setMaximumWidth(40);
        }
        siatka->addWidget(w, wiersz, 1, 1, 5);
    };
    // Read the numbers as day up-down, day field, start day, month up-down, month field, start
    // month. The start row joins UpDown1 with Edit3 at day 1 and UpDown2 with Edit4 at month 1;
    // the stop row begins at 31 December. The calls set the up-down positions, not the texts.
    data(5, QStringLiteral("START OBLICZEŃ"), 1, 3, 1, 2, 4, 1);
    data(6, QStringLiteral("STOP OBLICZEŃ"), 3, 5, 31, 4, 6, 12);
    UpDown[1]->OnClick = [this] { UpDown1Click(); };
    UpDown[2]->OnClick = [this] { UpDown2Click(); };
    UpDown[3]->OnClick = [this] { UpDown3Click(); };
    UpDown[4]->OnClick = [this] { UpDown4Click(); };

    siatka->addWidget(etykieta(QStringLiteral("DLA MIASTA:")), 7, 0);
    Label166 = etykieta(QStringLiteral("N/A"), QStringLiteral("Label166"));
    siatka->addWidget(Label166, 7, 1, 1, 3);

    // Airflow mode: the schedule's airflow fields belong to VAV.
    auto* tryb = new QWidget(grupa);
    tryb->setObjectName(QStringLiteral("TrybPrzeplywu"));
    auto* t = new QHBoxLayout(tryb);
    t->setContentsMargins(0, 0, 0, 0);
    t->addWidget(radio(1, QStringLiteral("CAV"), tryb));
    t->addWidget(radio(2, QStringLiteral("VAV"), tryb));
    t->addStretch(1);
    // CAV is the start mode, which matches the schedule: its airflow fields, captions, link and
    // fill buttons are created hidden and appear when VAV is chosen.
    RadioButton[1]->setChecked(true);
    siatka->addWidget(tryb, 8, 0, 1, 4);

    Button[1] = new QPushButton(QStringLiteral("OBLICZENIA"), grupa);
    Button[1]->setObjectName(QStringLiteral("Button1"));
    siatka->addWidget(Button[1], 10, 0, 1, 2);
    // Help video, guided tour and the weather-data provider's logo.
    auto* pomoc = new QWidget(grupa);
    auto* ph = new QHBoxLayout(pomoc);
    ph->setContentsMargins(0, 0, 0, 0);
    BitBtn[3] = new QPushButton(QStringLiteral("Instrukcja"), pomoc);
    BitBtn[3]->setObjectName(QStringLiteral("BitBtn3"));
    SpeedButton[15] = new QToolButton(pomoc);
    SpeedButton[15]->setObjectName(QStringLiteral("SpeedButton15"));
    SpeedButton[15]->setText(QStringLiteral("Samouczek"));
    Image[3] = Logo(QStringLiteral("Image3"), QStringLiteral("WEATHER API"), pomoc);
    // The maker's online training page, beside the program's own help.
    BitBtn[6] = new QPushButton(QStringLiteral("Kup spersjonalizowane szkolenie online"), pomoc);
    BitBtn[6]->setObjectName(QStringLiteral("BitBtn6"));
    ph->addWidget(BitBtn[3]);
    ph->addWidget(SpeedButton[15]);
    ph->addWidget(BitBtn[6]);
    ph->addWidget(Image[3]);
    ph->addStretch(1);
    siatka->addWidget(pomoc, 10, 2, 1, 4);
    siatka->setColumnStretch(5, 1);
    return grupa;
}

QWidget* TForm21::ZbudujHarmonogram()
{
    auto* grupa = new QGroupBox(QStringLiteral("Harmonogram pracy tygodniowej centrali wentylacyjnej"));
    grupa->setObjectName(QStringLiteral("Harmonogram"));
    auto* dni = new QHBoxLayout(grupa);
    // Loaded once and shared by the seven link buttons, which start in the unlinked state.
    // PolaczDzienClick later swaps the icon of one button.
    const QIcon rozdzielone(platform::InstallationFile(QStringLiteral("CALC\\2.bmp")));
    for (int d = 1; d <= 7; ++d) {
        auto* kol = new QWidget(grupa);
        kol->setObjectName(QStringLiteral("Dzien%1").arg(d));
        auto* s = new QGridLayout(kol);
        s->setContentsMargins(2, 2, 2, 2);
        s->setVerticalSpacing(1);
        CheckBox[d] = new QCheckBox(QString::fromUtf8(kDni[d]), kol);
        CheckBox[d]->setObjectName(QStringLiteral("CheckBox%1").arg(d));
        s->addWidget(CheckBox[d], 0, 0, 1, 3);
        // The select-all box starts disabled together with the hour list; ticking the day enables
        // both in CheckBoxDniaClick.
        const int z = kZaznaczWszystkie[d];
        CheckBox[z] = new QCheckBox(QStringLiteral("zaznacz/odznacz"), kol);
        CheckBox[z]->setObjectName(QStringLiteral("CheckBox%1").arg(z));
        CheckBox[z]->setEnabled(false);
        s->addWidget(CheckBox[z], 1, 0, 1, 3);
        // Copying goes to the following day, so the seventh column has no such button. The numbers
        // run from Button2 to Button7 because Button1 starts the calculation.
        if (d <= 6) {
            Button[d + 1] = new QPushButton(QStringLiteral("KOPIUJ-->"), kol);
            Button[d + 1]->setObjectName(QStringLiteral("Button%1").arg(d + 1));
            s->addWidget(Button[d + 1], 2, 0, 1, 3);
            connect(Button[d + 1], &QPushButton::clicked, this, [this, d] { KopiujDzienClick(d); });
        }
        const int l = kPrzyciskLaczenia[d];
        SpeedButton[l] = new QToolButton(kol);
        SpeedButton[l]->setObjectName(QStringLiteral("SpeedButton%1").arg(l));
        SpeedButton[l]->setIcon(rozdzielone);
        SpeedButton[l]->hide();
        s->addWidget(SpeedButton[l], 3, 1);
        // The fill buttons take SpeedButton3 to SpeedButton9. The link buttons use 1, 2 and 10 to
        // 14, and 15 starts the tour, so the three sets do not collide.
        const int w = d + 2;
        SpeedButton[w] = new QToolButton(kol);
        SpeedButton[w]->setObjectName(QStringLiteral("SpeedButton%1").arg(w));
        SpeedButton[w]->setText(QStringLiteral("↓"));
        SpeedButton[w]->hide();
        s->addWidget(SpeedButton[w], 3, 2);
        for (int n : {kEtykietaVs[d], kEtykietaVex[d]}) {
            auto* e = new QLabel(n == kEtykietaVs[d] ? QStringLiteral("Vs") : QStringLiteral("Vex"), kol);
            e->setObjectName(QStringLiteral("Label%1").arg(n));
            e->hide();
            s->addWidget(e, 4, n == kEtykietaVs[d] ? 1 : 2);
        }
        CheckListBox[d] = new QListWidget(kol);
        CheckListBox[d]->setObjectName(QStringLiteral("CheckListBox%1").arg(d));
        // Each hour's row as high as its airflow fields beside it.
        const int wiersz = QLineEdit().sizeHint().height() + s->verticalSpacing();
        // The row position is the hour, from "00:00" to "23:00". Copying, select-all and
        // ZapiszModel address the rows by that index, so the list must keep its 24 items in this
        // order.
        for (int h = 0; h < 24; ++h) {
            auto* item = new QListWidgetItem(DwieCyfry(h) + QStringLiteral(":00"), CheckListBox[d]);
            item->setSizeHint(QSize(0, wiersz));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
        CheckListBox[d]->setEnabled(false);
        CheckListBox[d]->setMinimumWidth(82);
        // The list spans 24 grid rows from row 5, and the fields of hour h go to row 5 + h.
        // Together with the size hint given to the items this lines an hour up with its fields.
        s->addWidget(CheckListBox[d], 5, 0, 24, 1);
        for (int h = 0; h < 24; ++h) {
            // One pass makes the supply and the extract field of the hour. The supply block ends
            // at 201, so n < 202 selects the supply column: for day 1, hour 0 the numbers are 34
            // in column 1 and 202 in column 2.
            for (int n : {PierwszyNawiew(d) + h, PierwszyWywiew(d) + h}) {
                Edit[n] = new QLineEdit(kol);
                Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
                Edit[n]->setFixedWidth(52);
                Edit[n]->hide();
                s->addWidget(Edit[n], 5 + h, n < 202 ? 1 : 2);
            }
        }
        // Connected to toggled and not to clicked, so a tick set from code runs the handler too.
        // KopiujDzienClick depends on this to enable the next day's controls.
        connect(CheckBox[d], &QCheckBox::toggled, this, [this, d] { CheckBoxDniaClick(d); });
        connect(CheckBox[z], &QCheckBox::toggled, this, [this, d] { ZaznaczWszystkieClick(d); });
        connect(SpeedButton[l], &QToolButton::clicked, this, [this, d] { PolaczDzienClick(d); });
        connect(SpeedButton[w], &QToolButton::clicked, this, [this, d] { WypelnijDzienClick(d); });
        dni->addWidget(kol);
    }
    // The supply fields: key release for all, text change for all but four.
    for (int n = 34; n <= 201; ++n) {
        Edit[n]->installEventFilter(this);
        // These four fields still reach NawiewZmieniony through the key release branch of
        // eventFilter. A text written to them from code does not.
        if (n == 34 || n == 35 || n == 36 || n == 59) continue;
        connect(Edit[n], &QLineEdit::textChanged, this, [this, n] { NawiewZmieniony(n); });
    }
    return grupa;
}

void TForm21::FormCreate()
{
    // 1. The region picker and the two source buttons.
    connect(ComboBox9, &QComboBox::activated, this, [this] { ComboBox9Change(); });
    // Both buttons of a pair emit toggled when the choice changes. The test on the argument lets
    // just the newly selected one run its handler.
    connect(RadioButton[12], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton12Click(); });
    connect(RadioButton[13], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton13Click(); });
    // The country and city pickers (bound in the form).
    connect(ComboBox6, &QComboBox::activated, this, [this] { ComboBox6Change(); });
    // The activated signal comes from a choice by the user. Clearing and refilling a picker from
    // code therefore does not start its handler.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(RadioButton[1], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(RadioButton[2], &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });
    // A click on VAV while it is selected changes nothing, yet its handler runs.
    connect(RadioButton[2], &QRadioButton::pressed, this, [this] { vavWybrany_ = RadioButton[2]->isChecked(); });
    // A press happens before the button changes state, so the flag tells whether VAV was already
    // selected. If it was not, toggled has run the handler and this lambda must not run it again;
    // if it was, toggled stays silent and the handler runs from here.
    connect(RadioButton[2], &QRadioButton::clicked, this, [this] {
        if (vavWybrany_) RadioButton2Click();
        vavWybrany_ = false;
    });
    connect(BitBtn[3], &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton[15], &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    for (int n : {3, 4}) Image[n]->installEventFilter(this);
    PodepnijSchemat();
    // 6, 7, 8, 10, 11, 14: the chart's buttons, mouse and keys, the scroll bars.
    PodepnijWykresRoczny();
    // 9. The country and region lists widen when they drop down.
    PodepnijListy69();
    // The training page button and the project file buttons.
    connect(BitBtn[6], &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    UlozPrzyciskiProjektu();
    // The button is looked up by its object name and simply stays unconnected when no such child
    // exists. UlozPrzyciskiProjektu is called before the two lookups.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BitBtn4")))
        connect(b, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BitBtn5")))
        connect(b, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    PodlaczEksport21();
    connect(Button[1], &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Edit[1], &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit[27], &QLineEdit::textChanged, this, [this] { Edit27Change(); });
    // These five numbers match the cases in eventFilter. A field with a new case there needs its
    // filter installed here as well.
    for (int n : {1, 27, 30, 374, 375}) Edit[n]->installEventFilter(this);
    // 2. ComboBox1 and ComboBox6 keep the order items are added in (QComboBox never sorts).
    // 3.
    WypelnijRegiony21();
    // Follows the source button, which ZbudujOkno left on 12, so the region picker starts visible.
    PokazUkryjRegion21();
    // 12. The decimal-comma hook in front of every edit field's own handler.
    PodepnijPrzecinekWPolach(this);
    // 13. The word-wrapping hint window and its timings for the whole program.
    UstawPodpowiedzi21();
    // 15. The four pies empty.
    WyczyscWykresyKolowe();
}

TForm21::~TForm21()
{
    // Asks a running balance to stop before the window is torn down. The worker object itself is a
    // child of the window and is deleted by Qt.
    if (bilans_) bilans_->Anuluj();
    LinkiKrajowEPW21.reset();
    LinkiStacjiEPW21.reset();
    ForgetFormImages(this);
    // The global pointer is cleared only if it refers to this instance, so destroying another one
    // leaves it alone.
    if (Form21 == this) Form21 = nullptr;
}

void TForm21::Kalkulatorzuyciaenergii1Click()
{
    // The flag is raised first because exec() returns only after the dialog has been closed.
    NiezapisanyKZE = true;
    exec();
}

void TForm21::showEvent(QShowEvent* e)
{
    // Show events also come from the window system, for instance when a minimised window is
    // restored. The steps below run for those too, except for the tour, which starts only on a
    // show made by the program.
    QDialog::showEvent(e);
    // The country table is loaded on activation while it is empty.
    if (WskaznikiKrajow.isEmpty()) {
        {
            // The cursor object lives in an inner block, so the hourglass is gone before the
            // source information is refreshed. A table that is still empty after loading is tried
            // again at the next show event.
            Klepsydra k;
            WczytajWskaznikiCO2(core::TekstJezyka);
        }
        OdswiezInfoCO2();
    }
    // The pointer is kept so that hideEvent shows the same picture that was hidden here, without a
    // second search. It is null when the main window or its picture was not found.
    obrazGlowny_ = ObrazWykresuGlownego();
    if (obrazGlowny_) obrazGlowny_->hide();
    // 5, 6, 8-11 once per opening.
    AktywacjaOtwarcia21();
    // The guided tour's first start (energy_calculator_tour.cpp).
    if (!e->spontaneous()) Sam21FormShow();
}

void TForm21::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (obrazGlowny_) obrazGlowny_->show();
    obrazGlowny_ = nullptr;
}

bool TForm21::eventFilter(QObject* o, QEvent* e)
{
    // The chart sees the event first and may consume it. The list handler after it returns no
    // verdict to this method, so the event goes on to the remaining checks.
    if (ZdarzenieWykresu(o, e)) return true;
    ZdarzenieListy69(o, e);
    if (e->type() == QEvent::MouseButtonRelease && (o == Image[3] || o == Image[4])) {
        if (o == Image[3]) Image3Click();
        else Image4Click();
        return true;
    }
    // The field number is read from the object name: "Edit374" gives 374. The event is not
    // consumed, so it continues to the base class after the handler.
    if (e->type() == QEvent::KeyRelease && o->objectName().startsWith(QLatin1String("Edit"))) {
        switch (const int n = o->objectName().mid(4).toInt()) {
        case 1: Edit1KeyUp(); break;
        case 27: Edit27KeyUp(); break;
        case 30: Edit30KeyUp(); break;
        case 374: Edit374KeyUp(); break;
        case 375: Edit375KeyUp(); break;
        // Other numbers land here, including 0 from a name without digits. NawiewZmieniony ignores
        // whatever lies outside 34 to 201.
        default: NawiewZmieniony(n);
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm21::Pokaz(const TKomunikat& k)
{
    // While a project is applied its handlers show nothing.
    if (czytanieKZE_) return;
    // Scrolling comes before the message, because the box blocks until it is closed and the user
    // should see the bottom of the page behind it.
    if (k.PrzewinNaDol) ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->maximum());
    if (Komunikat) {
        Komunikat(this, k);
    } else {
        QMessageBox box(k.Ikona == TIkona::Ostrzezenie   ? QMessageBox::Warning
                        : k.Ikona == TIkona::Informacja ? QMessageBox::Information
                                                         : QMessageBox::NoIcon,
                        k.Tytul, k.Tekst, QMessageBox::Ok, this);
        box.exec();
    }
    // Focus moves after the message has been closed, since the box takes the focus while it is
    // open. The content is selected so that typing replaces it. An unknown field name is ignored.
    if (!k.Pole.isEmpty())
        if (auto* pole = findChild<QLineEdit*>(k.Pole)) {
            pole->setFocus();
            pole->selectAll();
        }
}

// --- Climate source and place --------------------------------------------------

void TForm21::WypelnijRegiony21()
{
    // The index is saved because clear() drops the selection. It is restored if it still fits,
    // else the picker returns to no choice. The index, not the name, identifies the region:
    // ComboBox9Change uses it as a position in RegionyEPW.
    const int indeks = ComboBox9->currentIndex();
    ComboBox9->clear();
    ComboBox9->addItems(climate::NazwyRegionowEPW(core::CzyPolski()));
    ComboBox9->setCurrentIndex(indeks >= 0 && indeks < ComboBox9->count() ? indeks : -1);
    DopasujSzerokoscListy(ComboBox9);
}

void TForm21::PokazUkryjRegion21()
{
    const bool repozytorium = RadioButton[12]->isChecked();
    ComboBox9->setVisible(repozytorium);
    Label322->setVisible(repozytorium);
}

void TForm21::DopasujSzerokoscListy(QComboBox* lista)
{
    // Widens the drop-down view, not the closed picker. With a widest text of 300 and a scroll bar
    // of 17 the result is 300 + 17 + 12 = 329, unless the picker itself is wider. The screen limit
    // is applied last, so it wins over both.
    if (!lista || lista->count() == 0) return;
    const QFontMetrics fm(lista->font());
    int szer = 0;
    for (int i = 0; i < lista->count(); ++i) szer = std::max(szer, fm.horizontalAdvance(lista->itemText(i)));
    szer += lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    szer = std::max(szer, lista->width());
    if (const QScreen* ekran = lista->screen()) szer = std::min(szer, ekran->geometry().width() - 40);
    lista->view()->setMinimumWidth(szer);
}

void TForm21::UstawPoleCisnienia21()
{
    // PoleCisnienia21 decides whether the pressure comes from the climate data. If so, the field
    // becomes read-only, takes the button colour and shows the supplied text. If not, the text
    // already in the field is kept.
    const TPoleCisnienia21 p = PoleCisnienia21(CisnienieZKlimatu21, RadioButton[12]->isChecked(),
                                               SrednieCisnienieKlimatu21, core::CzyIP(), core::TekstJezyka);
    QLineEdit* pole = Edit[374];
    pole->setReadOnly(p.ZKlimatu);
    QPalette paleta = pole->palette();
    // The normal colour is taken from the window's palette, because the field's own palette may
    // still hold the grey from an earlier call.
    paleta.setColor(QPalette::Base, p.ZKlimatu ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    pole->setPalette(paleta);
    if (p.ZKlimatu) pole->setText(p.Tekst);
    pole->setToolTip(p.Podpowiedz);
    Model.SetEditHint(374, p.Podpowiedz);
}

void TForm21::ComboBox9Change()
{
    // A new region makes the loaded climate out of date. The lists and their links are emptied
    // before anything is fetched, so a failed or cancelled download leaves empty pickers and not
    // the previous region's countries.
    KlimatWczytany = false;
    if (!RadioButton[12]->isChecked()) return;
    ComboBox6->clear();
    ComboBox6->clearEditText();
    ComboBox1->clear();
    ComboBox1->clearEditText();
    if (!LinkiKrajowEPW21) LinkiKrajowEPW21 = std::make_unique<QStringList>();
    if (!LinkiStacjiEPW21) LinkiStacjiEPW21 = std::make_unique<QStringList>();
    LinkiKrajowEPW21->clear();
    LinkiStacjiEPW21->clear();
    const int region = ComboBox9->currentIndex();
    // RegionyEPW is read for indexes 0 to 6. No selection gives -1 and ends here as well, with the
    // pickers already cleared.
    if (region < 0 || region >= 7) return;
    // The closing slash makes this a folder address, against which the links found on the page are
    // resolved.
    const QString baza = climate::PolaczAdres(climate::AdresRepozytoriumEPW(), QString::fromLatin1(climate::RegionyEPW[region])) + u'/';
    const QString strona = baza + QStringLiteral("default.html");
    QString html;
    bool anulowano = false;
    bool ok = false;
    {
        Klepsydra k;
        // The address is checked first, and the && skips the download if it lies outside the
        // repository. The hourglass ends with this block, before a possible message.
        ok = climate::AdresWRepozytorium(strona) && climate::PobierzTekstZSieci(strona, html, &anulowano);
    }
    if (!ok) {
        // A cancelled download ends quietly, as the user already knows about it; the warning is
        // for real failures.
        if (!anulowano)
            Pokaz(Okno(TIkona::Ostrzezenie, 2440,
                       QStringLiteral("Nie udalo sie pobrac listy krajow z repozytorium climate.onebuilding.org.\r\n"
                                      "Sprawdz polaczenie z internetem.")));
        return;
    }
    *LinkiKrajowEPW21 = climate::ZbierzLinki(html, QStringLiteral("index.html"), baza);
    // The names are derived from the link list, and ComboBox6Change uses the picker's index to
    // fetch the link. Sorting or filtering one of the two alone would open the wrong country.
    ComboBox6->addItems(NazwyKrajowEPW21(*LinkiKrajowEPW21));
    // Adding items to an empty picker makes Qt select the first one, so the choice is taken back
    // and the user has to pick a country.
    ComboBox6->setCurrentIndex(-1);
}

void TForm21::ComboBox6Change()
{
    KlimatWczytany = false;
    if (!RadioButton[12]->isChecked()) {
        // Local package: the country's files are its cities. A country text that is
        // not a plain folder name (a project can set it) lists none.
        ComboBox1->clear();
        ComboBox1->clearEditText();
        const QString kraj = ComboBox6->currentText();
        const QString folder = platform::ResolveInFolder(climate::FolderPakietuKlimatu(), kraj);
        if (!folder.isEmpty() && !kraj.contains(QLatin1String(".."))) {
            // The city list is written into the model first and copied from there into the picker.
            WypelnijMiasta21(folder, Model);
            ComboBox1->addItems(Model.ComboBox1Items);
            ComboBox1->setCurrentIndex(-1);
        }
    } else {
        ComboBox1->clear();
        ComboBox1->clearEditText();
        if (!LinkiStacjiEPW21) LinkiStacjiEPW21 = std::make_unique<QStringList>();
        LinkiStacjiEPW21->clear();
        const int i = ComboBox6->currentIndex();
        // Typed text without a matching item can leave the index at -1. The method then returns
        // with the city list empty, before the common tail.
        if (!LinkiKrajowEPW21 || i < 0 || i >= LinkiKrajowEPW21->size()) return;
        const QString link = LinkiKrajowEPW21->at(i);
        // Keeps everything up to and including the last slash: "a/b/index.html" gives "a/b/". The
        // station links on the page are resolved against that folder.
        const QString baza = link.left(link.lastIndexOf(u'/') + 1);
        QString html;
        bool anulowano = false;
        bool ok = false;
        {
            Klepsydra k;
            ok = climate::AdresWRepozytorium(link) && climate::PobierzTekstZSieci(link, html, &anulowano);
        }
        if (!ok) {
            if (!anulowano)
                Pokaz(Okno(TIkona::Ostrzezenie, 2421, QStringLiteral("Nie udalo sie pobrac listy lokalizacji.")));
            return;
        }
        // Names and links come out of one ordering step and are stored together. They must be
        // replaced together, or a city's position would no longer lead to its own file.
        const TStacjeEPW21 stacje = UporzadkujStacjeEPW21(climate::ZbierzLinki(html, QStringLiteral(".zip"), baza));
        {
            // Signals of the picker are held back while it is filled and deselected, so listeners
            // do not see the first station as chosen for a moment.
            const QSignalBlocker cicho(ComboBox1);
            ComboBox1->addItems(stacje.Nazwy);
            ComboBox1->setCurrentIndex(-1);
        }
        *LinkiStacjiEPW21 = stacje.Linki;
    }
    // The common tail.
    DopasujSzerokoscListy(ComboBox1);
    DopasujSzerokoscListy(ComboBox6);
    // Both sources end here once their city list is filled, because currency and emission factors
    // depend on the country and not on where the climate comes from.
    UstawWaluteKraju();
    OdswiezInfoCO2();
    // Applies the chosen energy sources again, since the factor text is worked out from the source
    // and the country name together. Number 6 is left out because ComboBox6 is the country picker.
    for (int n : {2, 3, 4, 5, 7, 8}) ZrodloEnergii(n, ComboBoxZrodla[n]->currentIndex());
}

void TForm21::ComboBox1Change()
{
    // Choosing a city updates the caption and marks the climate as not loaded; the data itself is
    // not fetched in this handler.
    Label166->setText(ComboBox1->currentText());
    KlimatWczytany = false;
}

void TForm21::RadioButton12Click()
{
    // Countries from the local package do not fit the repository, so both pickers are emptied.
    // They fill again once a region is chosen.
    PokazUkryjRegion21();
    WypelnijRegiony21();
    UstawPoleCisnienia21();
    ComboBox6->clear();
    ComboBox6->clearEditText();
    ComboBox1->clear();
    ComboBox1->clearEditText();
}

void TForm21::RadioButton13Click()
{
    // The lists change only after the folder check has passed. Otherwise button 12 is checked
    // again, and its toggled signal runs RadioButton12Click, which restores the repository view.
    if (SprawdzFolderKlimatu()) {
        PokazUkryjRegion21();
        WypelnijKraje21(climate::FolderPakietuKlimatu(), Model);
        ComboBox6->clear();
        ComboBox6->addItems(Model.ComboBox6Items);
        ComboBox6->setCurrentIndex(-1);
        ComboBox1->clear();
        ComboBox1->clearEditText();
        UstawPoleCisnienia21();
    } else {
        RadioButton[12]->setChecked(true);
    }
}

// --- Emission factors ----------------------------------------------------------

namespace {

// The rows of the emission group: list, efficiency field, its start text and
// hint, factor field, row caption.
struct TWierszEmisji {
    // Holds control numbers, not positions: lista is the N of ComboBoxN, and sprawnosc and
    // wskaznik are field numbers in the Edit array.
    int lista, sprawnosc;
    const char* sprawnoscPoczatkowa;
    const char* podpowiedz;
    int wskaznik;
    const char* podpis;
};
// The order here is the order of the rows on screen. List numbers jump from 5 to 7 because
// ComboBox6 is the country picker.
constexpr TWierszEmisji kWierszeEmisji[6] = {
    {2, 370, "300", "Sprawnosc sezonowa źródła ciepła np. SCOP", 376, "HC"},
    {3, 371, "260", "Sprawnosc sezonowa źródła chłodu np. SEER", 377, "CC"},
    {4, 372, "99", "", 378, "HA"},
    {5, 373, "90", "", 379, "F"},
    {7, 381, "99", "", 382, "AF"},
    {8, 383, "99", "", 384, "DR"},
};
// The position in this list is the index passed on to TekstWskaznikaCO2, so the order carries
// meaning. Positions run from 0 to 18, the same limit that UstawWskaznikCO2 checks; a new entry
// has to change both.
const char* const kZrodlaEnergii[19] = {
    "WYBIERZ",
    "CIEPŁO SIECIOWE Z CIEPŁOWNI - GAZ LUB OLEJ OPAŁOWY",
    "CIEPŁO SIECIOWE Z CIEPŁOWNI - WĘGIEL KAMIENNY",
    "CIEPŁO SIECIOWE Z KOGENERACJI - BIOGAZ",
    "CIEPŁO SIECIOWE Z KOGENERACJI - BIOMASA",
    "CIEPŁO SIECIOWE Z KOGENERACJI - GAZ",
    "CIEPŁO SIECIOWE Z KOGENERACJI - WĘGIEL KAMIENNY",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - BIOGAZ",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - BIOMASA",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - ENERGIA GEOTERMALNA",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - ENERGIA SŁONECZNA",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - ENERGIA WIATROWA",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - GAZ PŁYNNY",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - GAZ ZIEMNY",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - OLEJ OPAŁOWY",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - WĘGIEL BRUNATNY",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - WĘGIEL KAMIENNY",
    "SIEĆ ELEKTROENERGETYCZNA - ENERGIA ELEKTRYCZNA",
    "MIEJSCOWE WYTWARZANIE W BUDYNKU - ODZYSK",
};

int PoleWskaznika(int lista)
{
    // Translates a list number to its factor field, for example 2 to 376 and 7 to 382. An unknown
    // list gives 0.
    for (const TWierszEmisji& w : kWierszeEmisji)
        if (w.lista == lista) return w.wskaznik;
    return 0;
}

}  // namespace

QWidget* TForm21::ZbudujEmisje()
{
    auto* grupa = new QGroupBox(QStringLiteral("OBLICZENIA EMISJI CO₂"));
    grupa->setObjectName(QStringLiteral("GrupaEmisji"));
    auto* s = new QGridLayout(grupa);
    s->addWidget(new QLabel(QStringLiteral("SPRAWNOSC ŹRÓDŁA"), grupa), 0, 1);
    s->addWidget(new QLabel(QStringLiteral("WYBIERZ ŹRÓDŁO ENERGII:"), grupa), 0, 2);
    s->addWidget(new QLabel(QStringLiteral("ECO₂ gCO₂/kWh"), grupa), 0, 3);
    int r = 1;
    for (const TWierszEmisji& w : kWierszeEmisji) {
        s->addWidget(new QLabel(QString::fromLatin1(w.podpis), grupa), r, 0);
        // Makes two fields for the row: the efficiency with its start text from the table, and the
        // factor with "0" until a source is chosen.
        for (int n : {w.sprawnosc, w.wskaznik}) {
            Edit[n] = new QLineEdit(n == w.sprawnosc ? QString::fromLatin1(w.sprawnoscPoczatkowa) : QStringLiteral("0"), grupa);
            Edit[n]->setObjectName(QStringLiteral("Edit%1").arg(n));
            Edit[n]->setMaximumWidth(90);
        }
        Edit[w.sprawnosc]->setToolTip(QString::fromUtf8(w.podpowiedz));
        auto* lista = new QComboBox(grupa);
        lista->setObjectName(QStringLiteral("ComboBox%1").arg(w.lista));
        lista->setEditable(true);
        lista->setInsertPolicy(QComboBox::NoInsert);
        for (const char* z : kZrodlaEnergii) lista->addItem(QString::fromUtf8(z));
        if (w.lista != 2) lista->addItem(QString());  // an empty last item that sets nothing
        lista->setCurrentIndex(0);
        ComboBoxZrodla[w.lista] = lista;
        const int n = w.lista;
        // The list number is copied into a local first, so the lambda captures a plain value and
        // not the loop's row. Selecting item 0 above happened before this connection and so set no
        // factor.
        connect(lista, &QComboBox::activated, this, [this, n](int i) { ZrodloEnergii(n, i); });
        // Typed text chooses no item.
        connect(lista->lineEdit(), &QLineEdit::textEdited, this, [this, n] { ZrodloEnergii(n, -1); });
        s->addWidget(Edit[w.sprawnosc], r, 1);
        s->addWidget(lista, r, 2);
        s->addWidget(Edit[w.wskaznik], r, 3);
        ++r;
    }
    Edit[376]->setToolTip(QStringLiteral("PODAJ WSKAŹNIK EMISJI DLA WYBRANEGO ŹRÓDŁA (UWAGA  - WSKAŹNIK PODANY PRZEZ "
                                         "PROGRAM TRAKTUJ JAKO ORIENTACYJNY)"));
    EtykietaZrodlaCO2 = new QLabel(grupa);
    EtykietaZrodlaCO2->setObjectName(QStringLiteral("EtykietaZrodlaCO2"));
    QFont f = EtykietaZrodlaCO2->font();
    f.setPointSize(7);
    EtykietaZrodlaCO2->setFont(f);
    EtykietaZrodlaCO2->setWordWrap(false);
    // The label takes the colour of disabled text but stays enabled, so it looks subdued while its
    // tooltip works as usual.
    QPalette p = EtykietaZrodlaCO2->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
    EtykietaZrodlaCO2->setPalette(p);
    s->addWidget(EtykietaZrodlaCO2, r, 0, 1, 4);
    Image[4] = Logo(QStringLiteral("Image4"), QStringLiteral("Our World in Data / Ember"), grupa);
    s->addWidget(Image[4], 0, 4, Qt::AlignRight);
    s->setColumnStretch(4, 1);
    return grupa;
}

void TForm21::ZrodloEnergii(int lista, int indeks)
{
    // Common path of the six source lists. Choosing item 5 in list 3 looks up field 377 and writes
    // the factor for source 5 and the current country into it.
    UstawWskaznikCO2(PoleEdycji(PoleWskaznika(lista)), indeks);
}

void TForm21::ComboBox2Change(int indeks) { ZrodloEnergii(2, indeks); }
void TForm21::ComboBox3Change(int indeks) { ZrodloEnergii(3, indeks); }
void TForm21::ComboBox4Change(int indeks) { ZrodloEnergii(4, indeks); }
void TForm21::ComboBox5Change(int indeks) { ZrodloEnergii(5, indeks); }
void TForm21::ComboBox7Change(int indeks) { ZrodloEnergii(7, indeks); }
void TForm21::ComboBox8Change(int indeks) { ZrodloEnergii(8, indeks); }

void TForm21::UstawWskaznikCO2(QLineEdit* pole, int indeks)
{
    // Index -1 is allowed and stands for typed text. Index 19, the empty last item of five of the
    // lists, is rejected here, so choosing it keeps the factor that was there.
    if (!pole || indeks < -1 || indeks > 18) return;
    pole->setText(TekstWskaznikaCO2(indeks, ComboBox6->currentText()));
    OdswiezInfoCO2();
}

void TForm21::OdswiezInfoCO2()
{
    // Counts the calls of this method; the count has no effect on the text shown.
    ++WywolaniaOdswiezInfoCO2;
    const TInfoCO2 i = InfoCO2(ComboBox6->currentText(), core::TekstJezyka);
    EtykietaZrodlaCO2->setText(i.Tekst);
    EtykietaZrodlaCO2->setToolTip(i.Podpowiedz);
}

// --- Period --------------------------------------------------------------------

void TForm21::DzienOkresu(int upDzien, int upMiesiac, int editDzien)
{
    // Position 31 in month 4 is set back to 30, and the field shows "30". Writing the clamped day
    // to the up-down as well keeps the next step down at 29 and not at 30.
    const int dzien = DzienWMiesiacu(UpDown[upDzien]->Position(), UpDown[upMiesiac]->Position());
    UpDown[upDzien]->SetPosition(dzien);
    Edit[editDzien]->setText(DwieCyfry(dzien));
}

void TForm21::MiesiacOkresu(int upDzien, int upMiesiac, int editDzien, int editMiesiac)
{
    // Changing the month can shorten the day: 31 in month 1 becomes 28 on moving to month 2. The
    // earlier day is not remembered, so moving on to month 3 leaves 28.
    const int miesiac = UpDown[upMiesiac]->Position();
    const int dzien = DzienWMiesiacu(UpDown[upDzien]->Position(), miesiac);
    if (dzien != UpDown[upDzien]->Position()) {
        UpDown[upDzien]->SetPosition(dzien);
        Edit[editDzien]->setText(DwieCyfry(dzien));
    }
    Edit[editMiesiac]->setText(DwieCyfry(miesiac));
}

// --- Schedule ------------------------------------------------------------------

QCheckBox* TForm21::ZaznaczWszystkie(int d) const { return d >= 1 && d <= 7 ? CheckBox[kZaznaczWszystkie[d]] : nullptr; }

void TForm21::CheckBoxDniaClick(int d)
{
    // The day's tick decides over its hour list, its select-all box and its 48 airflow fields.
    const bool wl = CheckBox[d]->isChecked();
    CheckListBox[d]->setEnabled(wl);
    ZaznaczWszystkie(d)->setEnabled(wl);
    UstawDostepnoscDnia(PierwszyNawiew(d), PierwszyWywiew(d), d);
}

void TForm21::UstawDostepnoscDnia(int pierwszyNawiew, int pierwszyWywiew, int dzien)
{
    // The state is read from the day's check box, found by name, and applied to 24 supply and 24
    // extract fields. A missing box or field is skipped.
    auto* pole = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(dzien));
    if (!pole) return;
    for (int i = 0; i < 24; ++i)
        for (int n : {pierwszyNawiew + i, pierwszyWywiew + i})
            if (QLineEdit* e = PoleEdycji(n)) e->setEnabled(pole->isChecked());
}

void TForm21::ZaznaczWszystkieClick(int d)
{
    // Sets the 24 hours to the state of the box, so unticking clears hours that were ticked by
    // hand. The list's signals are held back to avoid one notification per hour.
    const Qt::CheckState stan = ZaznaczWszystkie(d)->isChecked() ? Qt::Checked : Qt::Unchecked;
    const QSignalBlocker cicho(CheckListBox[d]);
    for (int h = 0; h < 24; ++h) CheckListBox[d]->item(h)->setCheckState(stan);
}

void TForm21::KopiujDzienClick(int d)
{
    // A day that is switched off is not copied, and day 7 has no successor.
    if (d < 1 || d > 6 || !CheckBox[d]->isChecked()) return;
    // The next day is ticked before the copy. If it was off, its toggled signal runs
    // CheckBoxDniaClick, which enables the controls about to be filled.
    CheckBox[d + 1]->setChecked(true);
    for (int h = 0; h < 24; ++h) {
        {
            const QSignalBlocker cicho(CheckListBox[d + 1]);
            CheckListBox[d + 1]->item(h)->setCheckState(CheckListBox[d]->item(h)->checkState());
        }
        QLineEdit* zN = PoleEdycji(PierwszyNawiew(d) + h);
        QLineEdit* zW = PoleEdycji(PierwszyWywiew(d) + h);
        QLineEdit* doN = PoleEdycji(PierwszyNawiew(d + 1) + h);
        QLineEdit* doW = PoleEdycji(PierwszyWywiew(d + 1) + h);
        if (!zN || !zW || !doN || !doW) continue;
        // Supply goes before extract on purpose of the result: if the target day is linked,
        // writing supply 500 can mirror 500 into the extract field, and the next line then puts
        // the source's own 450 there. In the other order the mirrored value would win.
        doN->setText(zN->text());
        doW->setText(zW->text());
    }
}

void TForm21::PolaczDzienClick(int d)
{
    // Flips the link of one day, swaps the icon and disables the 24 extract fields while linked.
    // The values are not copied at this moment; an extract field follows when its supply field
    // next changes.
    WywiewZaNawiewem[d] = !WywiewZaNawiewem[d];
    const bool polaczony = WywiewZaNawiewem[d];
    SpeedButton[kPrzyciskLaczenia[d]]->setIcon(
        QIcon(platform::InstallationFile(polaczony ? QStringLiteral("CALC\\1.bmp") : QStringLiteral("CALC\\2.bmp"))));
    for (int h = 0; h < 24; ++h)
        if (QLineEdit* e = PoleEdycji(PierwszyWywiew(d) + h)) e->setEnabled(!polaczony);
}

void TForm21::WypelnijDzienClick(int d)
{
    // Spreads the values of hour 0 over hours 1 to 23, overwriting what was there. Supply and
    // extract are filled from their own first field, and extract is written second, so it replaces
    // a value mirrored by the link.
    const int n0 = PierwszyNawiew(d), w0 = PierwszyWywiew(d);
    for (int h = 1; h <= 23; ++h) {
        if (PoleEdycji(n0 + h) && PoleEdycji(n0)) Edit[n0 + h]->setText(Edit[n0]->text());
        if (PoleEdycji(w0 + h) && PoleEdycji(w0)) Edit[w0 + h]->setText(Edit[w0]->text());
    }
}

void TForm21::NawiewZmieniony(int n)
{
    // Outside the supply block there is no day to compute and the array index for the link would
    // be wrong, so such numbers leave at once.
    if (n < 34 || n > 201) return;
    // Field 60 gives (60 - 34) / 24 + 1 = 2, the second day. Its extract partner is 60 + 168 =
    // 228, which is hour 2 of the same day.
    const int d = (n - 34) / 24 + 1;
    if (WywiewZaNawiewem[d] && Edit[n + 168]) Edit[n + 168]->setText(Edit[n]->text());
}

void TForm21::UstawWidocznoscEditow()
{
    // Covers the supply and extract blocks in one range, 34 to 369, along with the captions and
    // fill buttons. The link buttons are handled in RadioButton1Click.
    const bool widoczne = !RadioButton[1]->isChecked();
    for (int n = 34; n <= 369; ++n)
        if (Edit[n]) Edit[n]->setVisible(widoczne);
    for (int d = 1; d <= 7; ++d) {
        for (int n : {kEtykietaVs[d], kEtykietaVex[d]})
            if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setVisible(widoczne);
        SpeedButton[d + 2]->setVisible(widoczne);
    }
}

void TForm21::RadioButton1Click()
{
    // Serves both modes: visibility is read from the radio buttons, not assumed from the handler's
    // name, which is why RadioButton2Click can call it.
    UstawWidocznoscEditow();
    for (int d = 1; d <= 7; ++d) SpeedButton[kPrzyciskLaczenia[d]]->setVisible(RadioButton[2]->isChecked());
}

void TForm21::RadioButton2Click()
{
    // The controls are shown before the message, which blocks until it is closed. While a project
    // is being applied, Pokaz drops the message and the controls still change.
    RadioButton1Click();
    Pokaz(KomunikatLinii(QStringLiteral("VY-GRAF INFO"), 1389, core::TekstJezyka));
}

// --- Airflows and site -----------------------------------------------------------

namespace {

TKomunikat BladKonwersjiOkna(const QString& tekst)
{
    // The text arrives ready made from the conversion, so no language line number is recorded,
    // unlike in Okno.
    TKomunikat k;
    k.Tytul = QStringLiteral("VY GRAF");
    k.Ikona = TIkona::Ostrzezenie;
    k.Tekst = tekst;
    return k;
}

}  // namespace

bool TForm21::Edit1Change()
{
    // Returns false only when a number could not be read. In that case the stored flow, the
    // recirculation share and the labels keep their last good values.
    const TPodsumowaniePrzeplywow p =
        PodsumowaniePrzeplywow({Edit[1]->text(), Edit[27]->text(), Edit[30]->text()}, core::CzyIP());
    if (!p.BladKonwersji.isEmpty()) {
        Pokaz(BladKonwersjiOkna(p.BladKonwersji));
        return false;
    }
    StrumienNawiewu = p.Vs;
    UdzialRecyrkulacji = p.r;
    Edit[28]->setText(p.Edit28);
    // The flow, the share and Edit28 are already updated at this point, but the labels are not.
    // The result is true because the inputs were readable, so Edit1KeyUp still goes on to
    // Edit27Change.
    if (p.Komunikat1652) {
        TKomunikat k = Okno(TIkona::Brak, 1652, QStringLiteral("Strumień powietrza zewnętrznego wyszedł ujemny: "
                                                                "zmniejsz udział recyrkulacji lub zwiększ nawiew."));
        k.Tytul = QStringLiteral("VY GRAF info");
        Pokaz(k);
        return true;
    }
    const std::pair<int, QString> etykiety[] = {
        {320, p.Voa320}, {321, p.Veha321}, {314, p.Vex314}, {313, p.Vs313}, {309, p.Vrec309}};
    for (const auto& [n, tekst] : etykiety)
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(tekst);
    return true;
}

void TForm21::Edit27Change()
{
    // The current share is passed in and replaced by the returned one. An empty Edit28 text in the
    // result means that the field is to be left as it is.
    const TRecyrkulacja r =
        AktualizujRecyrkulacje({Edit[1]->text(), Edit[27]->text(), Edit[30]->text()}, UdzialRecyrkulacji);
    UdzialRecyrkulacji = r.r;
    if (!r.Edit28.isEmpty()) Edit[28]->setText(r.Edit28);
}

void TForm21::Edit1KeyUp()
{
    // The second step reads the same three fields, so it is skipped when the first has found one
    // unreadable.
    if (Edit1Change()) Edit27Change();
}

void TForm21::UpDown11Click()
{
    // Writing the field already runs Edit27Change through its text signal. The call below adds the
    // airflow summary, which that handler does not compute.
    Edit[27]->setText(numtext::FloatToStr(UpDown[11]->Position()));
    Edit1KeyUp();
}

void TForm21::Edit374KeyUp()
{
    // Derives the height from the pressure; Edit375KeyUp goes the other way. The two cannot chase
    // each other, because both react to key releases and setText produces none. An unreadable
    // number leaves the other field untouched.
    QString blad;
    const QString h = WysokoscZPola21(Edit[374]->text(), core::CzyIP(), blad);
    if (!blad.isEmpty()) {
        Pokaz(BladKonwersjiOkna(blad));
        return;
    }
    Edit[375]->setText(h);
}

void TForm21::Edit375KeyUp()
{
    QString tekst, blad;
    double p = 0;
    // On failure the method returns before CisnienieObliczen or the pressure field is changed, so
    // both keep the last good value.
    if (!CisnienieZPola21(Edit[375]->text(), core::CzyIP(), p, tekst, blad)) {
        Pokaz(BladKonwersjiOkna(blad));
        return;
    }
    CisnienieObliczen = p;
    Edit[374]->setText(tekst);
}

// --- The balance ---------------------------------------------------------------

void TForm21::ZapiszModel()
{
    // Copies the window into the model, which is what the balance reads. The limits follow the
    // highest control numbers: check box 42 and radio button 13. Array slots without a control are
    // skipped.
    for (int n = 1; n < kPol; ++n)
        if (Edit[n]) Model.SetEditText(n, Edit[n]->text());
    for (int n = 1; n < 43; ++n)
        if (CheckBox[n]) Model.SetCheckBox(n, CheckBox[n]->isChecked());
    for (int n = 1; n < 14; ++n)
        if (RadioButton[n] && RadioButton[n]->isChecked()) Model.SetRadioButton(n);
    for (int d = 1; d <= 7; ++d)
        for (int h = 0; h < 24; ++h) Model.CheckListBox[d][h] = CheckListBox[d]->item(h)->checkState() == Qt::Checked;
    Model.ComboBox6 = ComboBox6->currentText();
    Model.ComboBox1 = ComboBox1->currentText();
    Model.ComboBox1Items.clear();
    for (int i = 0; i < ComboBox1->count(); ++i) Model.ComboBox1Items << ComboBox1->itemText(i);
    // A typed text that is not the chosen item chooses none.
    const int i = ComboBox1->currentIndex();
    // Typing in an editable picker does not change its current index. If item 4 was chosen and its
    // text then edited, the index is still 4 but the texts differ, so the model gets -1.
    Model.ComboBox1Index = i >= 0 && ComboBox1->itemText(i) == ComboBox1->currentText() ? i : -1;
}

void TForm21::PokazModel()
{
    // Writes the results back to the window. Labels are found by number, and those without a
    // widget are skipped. The annual chart is refreshed only when results are ready.
    for (const auto& [n, tekst] : Model.Label)
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(tekst);
    PokazWykresyKolowe();
    if (WynikiGotowe) OdswiezWykresRoczny();
    // The field is touched only if the text differs, since setText would move the cursor and drop
    // the selection.
    if (Edit[374]->text() != Model.EditText(374)) Edit[374]->setText(Model.EditText(374));
}

// Also answers before ZbudujOkno has created the worker, when the pointer is still null.
bool TForm21::ObliczeniaTrwaja() const { return bilans_ && bilans_->Trwa(); }

void TForm21::Button1Click()
{
    // One run at a time: a second click during a run has no effect. The window is then saved to
    // the model first, because PrzygotujBilans takes its input from there.
    if (ObliczeniaTrwaja()) return;
    ZapiszModel();
    // If a curve window does not exist, a fresh model of that kind stands in for it with its own
    // start values.
    const TFormKrzywejModel m41 = Form41 ? ModelKrzywej(TFormKrzywejModel::Rodzaj::Grzewcza, Form41->Edit)
                                         : TFormKrzywejModel(TFormKrzywejModel::Rodzaj::Grzewcza);
    const TFormKrzywejModel m42 = Form42 ? ModelKrzywej(TFormKrzywejModel::Rodzaj::Chlodnicza, Form42->Edit)
                                         : TFormKrzywejModel(TFormKrzywejModel::Rodzaj::Chlodnicza);
    auto d = PrzygotujBilans(Model, m41, m42);
    TUslugiBilansu uslugi;
    uslugi.Tekst = core::TekstJezyka;
    // The dialog is made at the first run and reused. Automatic closing and resetting are off, so
    // reaching the maximum does not hide it; KoniecObliczen does that.
    if (!postep_) {
        postep_ = new QProgressDialog(this);
        postep_->setObjectName(QStringLiteral("PostepObliczen21"));
        postep_->setWindowTitle(QStringLiteral("VY GRAF"));
        postep_->setLabelText(QStringLiteral("OBLICZENIA..."));
        postep_->setAutoClose(false);
        postep_->setAutoReset(false);
        postep_->setMinimumDuration(0);
        // Cancelling only asks the worker to stop. The dialog and the result are dealt with when
        // the worker reports its end.
        connect(postep_, &QProgressDialog::canceled, this, [this] { bilans_->Anuluj(); });
    }
    // Set up before the run starts, so that nothing of the run can arrive
    // between its start and the dialog's show.
    postep_->setRange(0, 0);
    // With a range of 0 to 0 the bar shows a busy indicator, until the first progress report
    // brings a real maximum.
    postep_->setValue(0);
    postep_->setWindowModality(Qt::WindowModal);
    // If the run does not start, the method returns without showing the dialog, as no end signal
    // would come to hide it.
    if (!bilans_->Uruchom(d, uslugi)) return;
    postep_->show();
}

void TForm21::KoniecObliczen(TWynikPrzebiegu wynik)
{
    // Reset as well as hidden: a reset dialog neither shows itself again on its
    // own timer nor processes events when the next run sets its value.
    if (postep_) {
        postep_->reset();
        postep_->hide();
    }
    // The data is collected before the outcome is checked, so a cancelled run's copy is taken from
    // the worker too and freed on return.
    std::unique_ptr<TDaneKalkulatora> d = bilans_->Odbierz();
    // A cancelled run ends without results: nothing of its copy comes back.
    if (!d || wynik == TWynikPrzebiegu::Przerwany) return;
    // The curve models are filled again from the open windows, because ZakonczBilans may change
    // them and the loop below writes the differences back to the fields.
    TFormKrzywejModel m41 = Form41 ? ModelKrzywej(TFormKrzywejModel::Rodzaj::Grzewcza, Form41->Edit)
                                   : TFormKrzywejModel(TFormKrzywejModel::Rodzaj::Grzewcza);
    TFormKrzywejModel m42 = Form42 ? ModelKrzywej(TFormKrzywejModel::Rodzaj::Chlodnicza, Form42->Edit)
                                   : TFormKrzywejModel(TFormKrzywejModel::Rodzaj::Chlodnicza);
    // The messages are shown once the window shows the run's results.
    QList<TKomunikat> komunikaty;
    // Gathers the messages instead of showing them at once; a message box here would block before
    // the model has reached the window.
    RaportOkna zbierz([&komunikaty](const TKomunikat& k) { komunikaty << k; });
    ZakonczBilans(*d, Model, m41, m42, &zbierz);
    for (QLineEdit* const* pola : {Form41 ? Form41->Edit : nullptr, Form42 ? Form42->Edit : nullptr}) {
        if (!pola) continue;
        // The pointer tells which window the fields belong to. When Form41 is missing, its entry
        // was skipped above and the comparison with null picks the second model for Form42.
        const TFormKrzywejModel& m = pola == (Form41 ? Form41->Edit : nullptr) ? m41 : m42;
        for (int n = 1; n < 29; ++n)
            if (pola[n] && pola[n]->text() != m.EditText(n)) pola[n]->setText(m.EditText(n));
    }
    PokazModel();
    if (d->PoleCisnieniaOdswiezone) UstawPoleCisnienia21();
    // Shown last and in the order they were reported. Pokaz may scroll the page or move the focus,
    // so the fields have to hold their final values by now.
    for (const TKomunikat& k : komunikaty) Pokaz(k);
}

}  // namespace energy
