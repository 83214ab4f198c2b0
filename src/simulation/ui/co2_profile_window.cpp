// The hourly profile of the CO2 simulation: two grids of people and supply flow
// per hour, each hour's minutes set by a pair of bars (end, start).
#include "simulation/ui/co2_window.h"

#include "platform/numtext.h"
#include "shell/ui/image_cache.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

namespace simulation {

namespace {
// Bars of the people grid are 1..48, of the ventilation grid 49..96; in each
// hour's pair the odd bar is the end minute and the even one the start.
constexpr int kBazaOsob = 1;
// The ventilation bars follow straight after the 48 people bars, so 49 is again an odd number and
// the odd-end, even-start rule holds for both grids.
constexpr int kBazaNawiewu = 49;
}  // namespace

// Builds the two groups from one table, then fills in a fixed order: grid cells first, bar ranges
// and defaults next, and the copy from bars to grids last. Other methods find the fields and bars
// by object name, so a renamed widget must be renamed in those lookups too.
TForm53::TForm53(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form53"));
    setWindowTitle(QStringLiteral("Definicja zmiennych czasowych"));
    auto* glowny = new QVBoxLayout(this);
    // Index i ties together a field, its caption, its default text and the button beside it. Row 0
    // is the hourly value, row 1 the start minute and row 2 the end minute.
    struct Grupa {
        const char* siatka;
        int baza;
        const char* pola[3];
        const char* podpisy[3];
        const char* domyslne[3];
        const char* przyciski[3];
    };
    static const Grupa grupy[2] = {
        {"StringGrid1", kBazaOsob, {"Edit1", "Edit2", "Edit3"}, {"np", "S.MIN", "E.MIN"}, {"1", "0", "60"},
         {"SpeedButton1", "SpeedButton2", "SpeedButton3"}},
        {"StringGrid2", kBazaNawiewu, {"Edit4", "Edit5", "Edit6"}, {"Vs", "S.MIN", "E.MIN"}, {"500", "0", "60"},
         {"SpeedButton4", "SpeedButton5", "SpeedButton6"}},
    };
    static const char* const napisy[3] = {"COPY-->", "SET START->", "SET END->"};
    for (int g = 0; g < 2; ++g) {
        const Grupa& gr = grupy[g];
        auto* rzad = new QHBoxLayout;
        auto* pola = new QGridLayout;
        for (int i = 0; i < 3; ++i) {
            pola->addWidget(new QLabel(QString::fromLatin1(gr.podpisy[i]), this), i, 0);
            auto* e = new QLineEdit(QString::fromLatin1(gr.domyslne[i]), this);
            e->setObjectName(QString::fromLatin1(gr.pola[i]));
            e->setMaximumWidth(60);
            pola->addWidget(e, i, 1);
            auto* b = new QPushButton(QString::fromLatin1(napisy[i]), this);
            b->setObjectName(QString::fromLatin1(gr.przyciski[i]));
            // An auto-default button in a dialog reacts to Enter. With this off here and on
            // Cancel, Enter in a field cannot trigger a mass copy.
            b->setAutoDefault(false);
            pola->addWidget(b, i, 2);
        }
        rzad->addLayout(pola);
        auto* prawa = new QVBoxLayout;
        // Column 0 holds the row titles, so hour h sits in column h + 1 and 24 hours need 25
        // columns.
        auto* s = new QTableWidget(4, 25, this);
        s->setObjectName(QString::fromLatin1(gr.siatka));
        s->horizontalHeader()->hide();
        s->verticalHeader()->hide();
        s->horizontalHeader()->setDefaultSectionSize(44);
        s->setMinimumHeight(4 * 30 + 4);
        FSiatka[g] = s;
        prawa->addWidget(s);
        // One pair of bars per hour, under the hour's column.
        auto* suwaki = new QHBoxLayout;
        suwaki->setSpacing(0);
        // The gap equals the grid's column width of 44, which skips the title column and puts the
        // first pair under hour 0.
        suwaki->addSpacing(44);
        // The numbers run on across both groups, 1..48 and then 49..96. SuwakZmiana works out the
        // grid and hour from this number in the object name.
        for (int n = gr.baza; n < gr.baza + 48; ++n) {
            auto* b = new QSlider(Qt::Vertical, this);
            b->setObjectName(QStringLiteral("TrackBar%1").arg(n));
            b->setMinimumHeight(90);
            suwaki->addWidget(b);
        }
        prawa->addLayout(suwaki);
        rzad->addLayout(prawa, 1);
        glowny->addLayout(rzad);
    }
    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* anuluj = new QPushButton(QStringLiteral("Cancel"), this);
    anuluj->setObjectName(QStringLiteral("BitBtn2"));
    anuluj->setAutoDefault(false);
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    glowny->addLayout(przyciski);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    const std::array<void (TForm53::*)(), 6> klik = {&TForm53::SpeedButton1Click, &TForm53::SpeedButton2Click,
                                                     &TForm53::SpeedButton3Click, &TForm53::SpeedButton4Click,
                                                     &TForm53::SpeedButton5Click, &TForm53::SpeedButton6Click};
    // The buttons are looked up by name, so this has to come after the loop that creates them. The
    // member pointer is copied into the lambda, as the array is gone once the constructor ends.
    for (int i = 0; i < 6; ++i)
        connect(findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(i + 1)), &QPushButton::clicked, this,
                [this, f = klik[std::size_t(i)]] { (this->*f)(); });

    // FormCreate.
    FUpdatingTrackBars = false;
    // The fills must precede PrzepiszSuwaki, which writes into existing cells and does not create
    // them.
    WypelnijSiatkeOsob();
    WypelnijSiatkeNawiewu();
    // No change made in here reaches the grids, because the update flag is up; the two copies that
    // follow bring the minute rows into line.
    UstawSuwaki();
    PrzepiszSuwakiOsob();
    PrzepiszSuwakiNawiewu();
    resize(1500, 520);
}

TForm53::~TForm53()
{
    ForgetFormImages(this);
    // Cleared only when it points to this window, so destroying another instance leaves the
    // registered one in place. The CO2 window tests this pointer before it opens the profile or
    // reads it.
    if (Form53 == this) Form53 = nullptr;
}

QSlider* TForm53::ZnajdzSuwak(int n) const
{
    // Gives null when no bar has that number, for instance 0 or 97, and callers test for it.
    return findChild<QSlider*>(QStringLiteral("TrackBar%1").arg(n));
}

void TForm53::WypelnijSiatke(QTableWidget* s, const QString& wiersz1, const QString& tytul1)
{
    // A cell is created on the first fill, when the table takes ownership of it, and reused on
    // later fills, so refilling changes just the text.
    auto ustaw = [s](int w, int k, const QString& t) {
        auto* it = s->item(w, k);
        if (!it) s->setItem(w, k, it = new QTableWidgetItem);
        it->setText(t);
    };
    ustaw(0, 0, QStringLiteral("Hour"));
    ustaw(1, 0, tytul1);
    ustaw(2, 0, QStringLiteral("StartMin"));
    ustaw(3, 0, QStringLiteral("EndMin"));
    // The 0 and 60 written here match the bar defaults in UstawSuwaki: a full hour.
    for (int h = 0; h < 24; ++h) {
        ustaw(0, h + 1, QStringLiteral("%1:00").arg(h));
        ustaw(1, h + 1, wiersz1);
        ustaw(2, h + 1, QStringLiteral("0"));
        ustaw(3, h + 1, QStringLiteral("60"));
    }
}

void TForm53::WypelnijSiatkeOsob()
{
    // The number of people is copied from the main window at the time of the call. Without that
    // window the hours get an empty text.
    const QString np = Form50 ? Form50->K<QLineEdit>("Edit13")->text() : QString();
    WypelnijSiatke(FSiatka[0], np, QStringLiteral("np"));
}

void TForm53::WypelnijSiatkeNawiewu()
{
    const QString vs = Form50 ? Form50->K<QLineEdit>("Edit1")->text() : QString();
    WypelnijSiatke(FSiatka[1], vs, QStringLiteral("Vs"));
}

QString TForm53::Komorka(int siatka, int kolumna, int wiersz) const
{
    // The grid index is checked here because it addresses an array. A row or column outside the
    // table gives a null item and so an empty text.
    if (siatka < 0 || siatka > 1) return {};
    const QTableWidgetItem* it = FSiatka[siatka]->item(wiersz, kolumna);
    return it ? it->text() : QString();
}

void TForm53::UstawSuwaki()
{
    // Lowers the flag when the method is left by whatever path; a flag left up would make
    // SuwakZmiana ignore the bars from then on.
    struct Straz {
        bool& f;
        ~Straz() { f = false; }
    } straz{FUpdatingTrackBars};
    FUpdatingTrackBars = true;
    for (int n = 1; n <= 96; ++n) {
        QSlider* b = ZnajdzSuwak(n);
        if (!b) continue;
        b->setRange(0, 60);
        b->setSingleStep(1);
        b->setPageStep(1);
        b->setTickInterval(1);
        b->setTickPosition(QSlider::TicksBothSides);
        // Odd bars are ends and go to 60, even ones are starts and go to 0.
        b->setValue(n % 2 ? 60 : 0);
        const bool osoby = n <= 48, start = n % 2 == 0;
        b->setToolTip(osoby ? (start ? QString::fromUtf8("Ustaw minutę wejścia osób dla danej godziny")
                                     : QString::fromUtf8("Ustaw minutę opuszczenia osób dla danej godziny"))
                            : (start ? QString::fromUtf8("Ustaw minutę startu wentylacji dla danej godziny")
                                     : QString::fromUtf8("Ustaw minutę zakończenia pracy  wentylacji dla danej godziny")));
        // Removes the connection of an earlier call, so that calling this again does not run the
        // handler twice per move.
        disconnect(b, &QSlider::valueChanged, this, nullptr);
        connect(b, &QSlider::valueChanged, this, [this, b] { SuwakZmiana(b); });
    }
}

void TForm53::SuwakZmiana(QObject* sender)
{
    auto* b = qobject_cast<QSlider*>(sender);
    // The flag marks changes made by the code itself, which must not start another round of
    // ordering and copying.
    if (FUpdatingTrackBars || !b) return;
    const QString nazwa = b->objectName();
    int n = 0;
    if (nazwa.startsWith(QLatin1String("TrackBar"), Qt::CaseInsensitive)) {
        bool ok = false;
        // The number starts after the eight letters of the prefix. An unreadable one becomes 0,
        // which falls in neither range below, so nothing happens.
        n = nazwa.mid(8).toInt(&ok);
        if (!ok) n = 0;
    }
    if (n >= 1 && n <= 48) {
        PilnujKolejnosciSuwakow(kBazaOsob, (n - 1) / 2, b);
        PrzepiszSuwakiOsob();
    } else if (n >= 49 && n <= 96) {
        // Bar 52 gives (52 - 49) / 2 = 1, the 1:00 pair, whose end bar is 51 and start bar 52. The
        // order is settled before the copy, so the grid never receives a start later than its end.
        PilnujKolejnosciSuwakow(kBazaNawiewu, (n - 49) / 2, b);
        PrzepiszSuwakiNawiewu();
    }
}

// Keeps end >= start within a pair; equal minutes are allowed. The bar that was moved gives way:
// with the end at 40, a start dragged to 50 is set back to 40.
void TForm53::PilnujKolejnosciSuwakow(int baza, int para, QSlider* ruszony)
{
    QSlider* koniec = ZnajdzSuwak(baza + 2 * para);
    QSlider* start = ZnajdzSuwak(baza + 2 * para + 1);
    if (!koniec || !start || koniec->value() >= start->value()) return;
    // Without the flag the correction would re-enter SuwakZmiana. The caller copies the corrected
    // values afterwards.
    FUpdatingTrackBars = true;
    if (ruszony == koniec) koniec->setValue(start->value());
    else start->setValue(koniec->value());
    FUpdatingTrackBars = false;
}

void TForm53::PrzepiszSuwaki(QTableWidget* s, int baza)
{
    // Rewrites the minute rows for all 24 hours from the bars, which are the source; row 1 with
    // the hourly value is left alone.
    for (int h = 0; h < 24; ++h) {
        QSlider* koniec = ZnajdzSuwak(baza + 2 * h);
        QSlider* start = ZnajdzSuwak(baza + 2 * h + 1);
        if (!koniec || !start) continue;
        s->item(2, h + 1)->setText(QString::number(start->value()));
        s->item(3, h + 1)->setText(QString::number(koniec->value()));
    }
}

void TForm53::PrzepiszSuwakiOsob() { PrzepiszSuwaki(FSiatka[0], kBazaOsob); }
void TForm53::PrzepiszSuwakiNawiewu() { PrzepiszSuwaki(FSiatka[1], kBazaNawiewu); }

void TForm53::SpeedButton1Click()
{
    // The text goes into the 24 hours as typed, with no number check at this point.
    const QString t = K<QLineEdit>("Edit1")->text();
    for (int h = 1; h <= 24; ++h) FSiatka[0]->item(1, h)->setText(t);
}

void TForm53::SpeedButton4Click()
{
    const QString t = K<QLineEdit>("Edit4")->text();
    for (int h = 1; h <= 24; ++h) FSiatka[1]->item(1, h)->setText(t);
}

// Steps by two from the first bar, so it reaches the 24 bars of one kind: 2, 4 .. 48 are the
// people starts. A bar whose value changes fires SuwakZmiana, so the order rule applies: a start
// of 30 sent to an hour ending at 20 stops at 20.
void TForm53::UstawSuwakiZPola(int pierwszy, const char* pole)
{
    bool ok = false;
    // Whole minutes are expected. Text such as 12,5 does not parse and counts as 0, while 75 is
    // cut to 60.
    int v = K<QLineEdit>(pole)->text().trimmed().toInt(&ok);
    if (!ok) v = 0;
    v = std::clamp(v, 0, 60);
    for (int n = pierwszy; n < pierwszy + 48; n += 2)
        if (QSlider* b = ZnajdzSuwak(n)) b->setValue(v);
}

void TForm53::SpeedButton2Click() { UstawSuwakiZPola(2, "Edit2"); }
void TForm53::SpeedButton3Click() { UstawSuwakiZPola(1, "Edit3"); }
void TForm53::SpeedButton5Click() { UstawSuwakiZPola(50, "Edit5"); }
void TForm53::SpeedButton6Click() { UstawSuwakiZPola(49, "Edit6"); }

void TForm53::FormActivate() { SharpenFormImages(this); }

void TForm53::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes on losing activation as well as on gaining it, hence the second test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm53::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    SharpenFormImages(this);
}

}  // namespace simulation
