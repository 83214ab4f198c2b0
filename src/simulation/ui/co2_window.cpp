// The CO2 concentration window: its entries, the two charts and the run.
#include "simulation/ui/co2_window.h"
#include "platform/number_errors.h"

#include "simulation/ui/slice_runner.h"

#include "core/language_table.h"
#include "platform/numtext.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>
#include <limits>
#include <memory>

namespace simulation {

// Empty by default, in which case Pokaz opens a message box. It is static, so a replacement serves
// all instances until it is reset.
std::function<void(const QString&)> TForm50::Komunikat50;

namespace {
// The supply and room concentrations in ppm times this give mg/m3.
constexpr double kMgNaPpm = 1.964;

QString Tekst(double v) { return numtext::FloatToStr(v); }

// Lines od..doLinii of the language table as they stand.
QStringList LinieJezyka(int od, int doLinii)
{
    // The last line is included, hence the + 1: 2269 to 2292 gives 24 texts.
    return QStringList(std::begin(core::TekstyJezyka) + od, std::begin(core::TekstyJezyka) + doLinii + 1);
}

// One row of the input grid. The name becomes the widget's object name, by which the handlers and
// the run find the field.
struct Pole {
    const char* nazwa;
    const char* podpis;
    const char* jednostka;
    const char* domyslny;
    const char* podpowiedz;
    // Set for the fields that handlers compute from others: the two mg/m3 values and the emission.
    bool tylkoOdczyt;
};
}  // namespace

// Lays out the inputs on the left and the charts on the right, then binds the handlers. The order
// in the last part matters, since the handlers look up their fields by name and need them to
// exist.
TForm50::TForm50(QWidget* parent) : OknoMalejSymulacji(parent)
{
    setObjectName(QStringLiteral("Form50"));
    setWindowTitle(QString::fromUtf8("Symulacja MES dynamiki zmian stężenia CO2 w pomieszczeniu"));
    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    glowny->addLayout(lewa);

    auto* dane = new QGroupBox(this);
    dane->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(dane);
    static const Pole pola[] = {
        {"Edit1", "Vs", "m3/h", "50", "STRUMIEŃ POWIETRZA NAWIEWANEGO DO POMIESZCZENIA", false},
        {"Edit14", "Cs ", "ppm", "400", "STĘŻENIE CO2 W POWIETRZU NAWIEWANYM", false},
        {"Edit2", "ppm =", "mg/m3", "786", "STĘŻENIE CO2 W POWIETRZU NAWIEWANYM", true},
        {"Edit15", "Ci ", "ppm", "400", "POCZĄTKOWE STĘŻENIE CO2 W POMIESZCZENIU", false},
        {"Edit4", "ppm =", "mg/m3", "786", "POCZĄTKOWE STĘŻENIE CO2 W POMIESZCZENIU", true},
        {"Edit6", "A", "m", "10", "DŁUGOŚĆ POMIESZCZENIA", false},
        {"Edit7", "B", "m", "10", "SZCZEROKOŚĆ POMIESZCZENIA", false},
        {"Edit8", "H", "m", "3,5", "WYSOKOŚĆ POMIESZCZENIA", false},
        {"ComboBox1", "M", "", "", "", false},
        {"Edit13", "np", "", "1", "LICZBA OSÓB W POMIESZCZENIU", false},
        {"Edit9", "E ", "mg/s", "", "EMISJA CO2 W POMIESZCZENIU", true},
        {"Edit10", "Tt", "s", "86400", "CAŁKOWITY CZAS SYMULACJI", false},
        {"Edit5", "dt", "s", "50", "KROK CZASOWY SYMULACJI", false},
    };
    int w = 0;
    for (const Pole& p : pola) {
        siatka->addWidget(new QLabel(QString::fromUtf8(p.podpis), dane), w, 0);
        // The activity row is a list without a unit, so it takes the unit column as well.
        if (QLatin1String(p.nazwa) == QLatin1String("ComboBox1")) {
            auto* c = new QComboBox(dane);
            c->setObjectName(QStringLiteral("ComboBox1"));
            c->setPlaceholderText(QString::fromUtf8("Aktywność MET"));
            siatka->addWidget(c, w, 1, 1, 2);
        } else {
            auto* e = new QLineEdit(QString::fromUtf8(p.domyslny), dane);
            e->setObjectName(QString::fromLatin1(p.nazwa));
            e->setToolTip(QString::fromUtf8(p.podpowiedz));
            e->setReadOnly(p.tylkoOdczyt);
            siatka->addWidget(e, w, 1);
            auto* j = new QLabel(QString::fromUtf8(p.jednostka), dane);
            // The total time has a second label giving it in hours, which Edit10Change updates.
            // The first text fits the default: 86400 / 3600 = 24.
            if (QLatin1String(p.nazwa) == QLatin1String("Edit10")) {
                auto* h = new QLabel(QStringLiteral("24h"), dane);
                h->setObjectName(QStringLiteral("Label3"));
                auto* obok = new QHBoxLayout;
                obok->addWidget(j);
                obok->addWidget(h);
                siatka->addLayout(obok, w, 2);
            } else {
                siatka->addWidget(j, w, 2);
            }
        }
        ++w;
    }
    auto* tryb = new QHBoxLayout;
    // Radio buttons exclude one another within a parent. This pair belongs to the first group box
    // and the time units to the second, so the two choices stay independent.
    auto* r1 = new QRadioButton(QStringLiteral("CONST"), dane);
    r1->setObjectName(QStringLiteral("RadioButton1"));
    r1->setChecked(true);
    auto* r2 = new QRadioButton(QStringLiteral("PROFIL"), dane);
    r2->setObjectName(QStringLiteral("RadioButton2"));
    tryb->addWidget(r1);
    tryb->addWidget(r2);
    siatka->addLayout(tryb, w++, 0, 1, 3);
    auto* profil = new QPushButton(QStringLiteral("ZMIENNE CZASOWE"), dane);
    profil->setObjectName(QStringLiteral("SpeedButton1"));
    // Starts hidden to agree with CONST being checked; RadioButton1Click shows it for PROFIL.
    profil->hide();
    siatka->addWidget(profil, w++, 0, 1, 3);
    lewa->addWidget(dane);

    auto* os = new QGroupBox(this);
    os->setObjectName(QStringLiteral("GroupBox2"));
    auto* uo = new QVBoxLayout(os);
    auto* r3 = new QRadioButton(QStringLiteral("jednostki czasu [s]"), os);
    r3->setObjectName(QStringLiteral("RadioButton3"));
    r3->setChecked(true);
    auto* r4 = new QRadioButton(QStringLiteral("jednostki czasu [h]"), os);
    r4->setObjectName(QStringLiteral("RadioButton4"));
    uo->addWidget(r3);
    uo->addWidget(r4);
    lewa->addWidget(os);

    auto* wyniki = new QGridLayout;
    auto* e11 = new QLineEdit(this);
    e11->setObjectName(QStringLiteral("Edit11"));
    e11->setReadOnly(true);
    e11->setToolTip(QString::fromUtf8("KOŃCOWE STĘŻENIE CO2 W POMIESZCZENIU WYRAŻONE W ppm"));
    auto* e12 = new QLineEdit(this);
    e12->setObjectName(QStringLiteral("Edit12"));
    e12->setReadOnly(true);
    e12->setToolTip(QString::fromUtf8("KOŃCOWE STĘŻENIE CO2 W POMIESZCZENIU WYRAŻONE W mg/m3"));
    wyniki->addWidget(new QLabel(QStringLiteral("Ci"), this), 0, 0);
    wyniki->addWidget(e11, 0, 1);
    wyniki->addWidget(new QLabel(QStringLiteral("ppm"), this), 0, 2);
    wyniki->addWidget(new QLabel(QStringLiteral("Ci"), this), 1, 0);
    wyniki->addWidget(e12, 1, 1);
    wyniki->addWidget(new QLabel(QStringLiteral("mg/m3"), this), 1, 2);
    lewa->addLayout(wyniki);
    auto* pasek = new QProgressBar(this);
    pasek->setObjectName(QStringLiteral("ProgressBar1"));
    lewa->addWidget(pasek);
    auto* start = new QPushButton(QString::fromUtf8("START OBLICZEŃ"), this);
    start->setObjectName(QStringLiteral("btnSymuluj"));
    lewa->addWidget(start);
    auto* podstawy = new QPushButton(QStringLiteral("PODSTAWY TEORETYCZNE"), this);
    podstawy->setObjectName(QStringLiteral("BitBtn1"));
    lewa->addWidget(podstawy);
    lewa->addStretch();

    auto* wykresy = new QVBoxLayout;
    glowny->addLayout(wykresy, 1);
    // Index 0 is the ppm chart and index 1 the mg/m3 chart. The run relies on this order when it
    // adds points and scales the axes.
    FWykres[0] = NowyWykres("Chart1", QStringLiteral("Stężenie w ppm CO2 w pomieszczeniu Ci=f(t) ppm"),
                            QStringLiteral("Ci [ppm]"), QStringLiteral("Ci (CO2), ppm "), Qt::blue);
    FWykres[1] = NowyWykres("Chart2", QStringLiteral("Stężenie w mg/m3 CO2 w pomieszczeniu Ci=f(t) mg/m3"),
                            QStringLiteral("Ci [mg/m3]"), QStringLiteral("Ci (CO2), mg/m3"), Qt::red);
    wykresy->addWidget(FWykres[0]);
    wykresy->addWidget(FWykres[1]);

    // Created after the progress bar and the start button, which it is handed.
    Bieg = new BiegWPlastrach(pasek, start, this);

    // FormCreate: the defaults above are in place before any handler is bound,
    // so the mg/m3 fields keep their stored texts until the ppm ones change.
    connect(K<QComboBox>("ComboBox1"), &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(K<QLineEdit>("Edit13"), &QLineEdit::textChanged, this, [this] { Edit13Change(); });
    // Selecting an entry fires the handler bound above, so the emission may be worked out during
    // the fill already.
    WypelnijAktywnosci();
    // The emission field has no default text; this gives it a value without relying on a change
    // signal.
    PrzeliczEmisje();
    connect(K<QLineEdit>("Edit14"), &QLineEdit::textChanged, this, [this] { Edit14Change(); });
    connect(K<QLineEdit>("Edit15"), &QLineEdit::textChanged, this, [this] { Edit15Change(); });
    connect(K<QLineEdit>("Edit10"), &QLineEdit::textChanged, this, [this] { Edit10Change(); });
    // The clicked signal follows a user's click and not setChecked, so setting a radio button from
    // code does not run its handler.
    connect(r1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(r2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(r3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    connect(r4, &QRadioButton::clicked, this, [this] { RadioButton4Click(); });
    connect(profil, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(start, &QPushButton::clicked, this, [this] { btnSymulujClick(); });
    connect(podstawy, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Has to follow the creation of the buttons, as it covers those that exist at this moment.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    resize(1200, 800);
}

TForm50::~TForm50()
{
    // The profile window tests this pointer before reading its starting values from here, so it
    // must not outlive the window it names.
    if (Form50 == this) Form50 = nullptr;
}

// Adds three graphs to a time chart: 0 is the concentration on the left axis, 1 the supply flow
// and 2 the people, both on the right axis. The run addresses them by these numbers, so the order
// of the table below must stay.
QCustomPlot* TForm50::NowyWykres(const char* nazwa, const QString& tytul, const QString& osLewa,
                                 const QString& seria, const QColor& kolor)
{
    QCustomPlot* w = NowyWykresCzasu(nazwa, tytul, osLewa);
    // The right axis is hidden in a new plot and has to be switched on.
    w->yAxis2->setVisible(true);
    w->yAxis2->setLabel(QStringLiteral("Vs [m3/h] / People"));
    const struct { QString nazwa; QColor kolor; QCPAxis* os; int grubosc; } serie[3] = {
        {seria, kolor, w->yAxis, 2},
        {QStringLiteral("Vs, m3/h"), QColor(0, 255, 0), w->yAxis2, 1},
        {QStringLiteral("People no."), QColor(128, 0, 0), w->yAxis2, 1},
    };
    for (const auto& s : serie) {
        QCPGraph* g = w->addGraph(w->xAxis, s.os);
        g->setName(s.nazwa);
        g->setPen(QPen(s.kolor, s.grubosc));
        // With many points per pixel the plot draws a reduced set; the stored data stay complete.
        g->setAdaptiveSampling(true);
    }
    // The legend in a row of its own under the plot.
    auto* pod = new QCPLayoutGrid;
    w->plotLayout()->addElement(2, 0, pod);
    // The tiny stretch factor leaves spare height to the plot rather than to the legend row.
    w->plotLayout()->setRowStretchFactor(2, 0.001);
    // A layout element belongs to one layout at a time, so the legend leaves the inset layout
    // before it enters the new row.
    w->axisRect()->insetLayout()->take(w->legend);
    pod->addElement(0, 0, w->legend);
    w->legend->setFillOrder(QCPLegend::foColumnsFirst);
    w->legend->setVisible(true);
    return w;
}

void TForm50::WypelnijAktywnosci()
{
    auto* c = K<QComboBox>("ComboBox1");
    c->clear();
    // The position in this list is passed to WspolczynnikMET as its index, so the order of the
    // texts has to match that function.
    c->addItems(LinieJezyka(2269, 2292));
    c->setCurrentIndex(4);
}

// Emission is the per-person value for the chosen activity times the number of people. When the
// selection is restored here, the change signal calls this method once more; that nested call
// finds a valid index, so it goes no deeper.
void TForm50::PrzeliczEmisje()
{
    auto* c = K<QComboBox>("ComboBox1");
    // Text that is not a number counts as 0 people and gives zero emission.
    const double np = numtext::StrToFloatDef(K<QLineEdit>("Edit13")->text(), 0);
    // An emptied list (the relabelling refills it) has no office work to select yet.
    if (c->currentIndex() < 0 && c->count() > 4) c->setCurrentIndex(4);
    // The field holds the value rounded to three decimals, and the CONST run reads it back from
    // here, whereas the PROFIL run multiplies the unrounded per-person value.
    K<QLineEdit>("Edit9")->setText(
        Tekst(numtext::RoundHalfEven(simulation::EmisjaCO2Osoby(simulation::WspolczynnikMET(c->currentIndex())) * np, 3)));
}

void TForm50::Edit14Change()
{
    // 500 ppm becomes 500 * 1.964 = 982 mg/m3. The run takes the supply concentration from this
    // computed field and not from the ppm one.
    K<QLineEdit>("Edit2")->setText(Tekst(numtext::StrToFloatDef(K<QLineEdit>("Edit14")->text(), 0) * kMgNaPpm));
}

void TForm50::Edit15Change()
{
    // The converted value is the concentration the run starts from.
    K<QLineEdit>("Edit4")->setText(Tekst(numtext::StrToFloatDef(K<QLineEdit>("Edit15")->text(), 0) * kMgNaPpm));
}

void TForm50::Edit10Change()
{
    double tt = 0;
    // While the text is not a number the label keeps its last value. 5400 s shows as 1.5 hours.
    if (!numtext::TryStrToFloat(K<QLineEdit>("Edit10")->text(), tt)) return;
    K<QLabel>("Label3")->setText(Tekst(numtext::RoundHalfEven(tt / 3600, 1)) + QStringLiteral(" h"));
}

void TForm50::RadioButton1Click()
{
    // Reads the state of PROFIL instead of asking which button was clicked, so both radio buttons
    // can share this handler.
    K<QPushButton>("SpeedButton1")->setVisible(K<QRadioButton>("RadioButton2")->isChecked());
}

void TForm50::RadioButton3Click()
{
    const QString t = K<QRadioButton>("RadioButton3")->isChecked() ? QStringLiteral("t [s]") : QStringLiteral("t [h]");
    for (QCustomPlot* w : FWykres) {
        w->xAxis->setLabel(t);
        // A queued replot is done later from the event loop, and repeated requests before then are
        // merged.
        w->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TForm50::SpeedButton1Click()
{
    // The dialog is modal, so control returns here once it is closed. The run later reads its grid
    // cells directly.
    if (Form53) Form53->exec();
}

void TForm50::Pokaz(const QString& tekst)
{
    if (Komunikat50) {
        Komunikat50(tekst);
        return;
    }
    QMessageBox::information(this, QStringLiteral("VY GRAF"), tekst);
}

// Checks the inputs, clears the charts, reads the profile and hands three callbacks to the runner:
// one for a time step, one to refresh the charts and one to show the final result. A refused input
// ends the method before the old curves are touched.
void TForm50::btnSymulujClick()
{
    // A second start during a run is ignored, as it would clear the graphs the first one is still
    // filling.
    if (Bieg->Trwa()) return;
    // Divides seconds into the chosen plot unit. The calculation itself stays in seconds.
    const double u = K<QRadioButton>("RadioButton3")->isChecked() ? 1 : 3600;
    // A typing slip must not pass as a zero: the field is named and nothing runs.
    const bool stale = K<QRadioButton>("RadioButton1")->isChecked();
    for (const char* n : {"Edit2", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit10", "Edit1", "Edit13"}) {
        // With PROFIL the flow and the people come from the hourly grid, so these two fields may
        // hold anything.
        if (!stale && (qstrcmp(n, "Edit1") == 0 || qstrcmp(n, "Edit13") == 0)) continue;
        auto* e = K<QLineEdit>(n);
        double v = 0;
        if (!numtext::TryStrToFloat(e->text(), v)) {
            e->setFocus();
            e->selectAll();
            Pokaz(numtext::BladKonwersjiLiczby(e->text()));
            return;
        }
    }
    auto liczba = [this](const char* n, double dom) { return numtext::StrToFloatDef(K<QLineEdit>(n)->text(), dom); };
    const double cs = liczba("Edit2", 0), c0 = liczba("Edit4", 0), dt = liczba("Edit5", 60);
    // The room volume in m3; the defaults give 10 * 10 * 3.5 = 350.
    const double v = liczba("Edit6", 0) * liczba("Edit7", 0) * liczba("Edit8", 0), tt = liczba("Edit10", 0);
    // The time step is checked before the step count is worked out from it.
    if (dt <= 0) return Pokaz(core::TekstyJezyka[2293]);
    if (v <= 0) return Pokaz(core::TekstyJezyka[2294]);
    // The limit on n below is tested before the multiplication: with n at most max / 6 - 1, the
    // product 6 * (n + 1) still fits in 64 bits.
    const std::int64_t n = LiczbaKrokowCO2(tt, dt);
    if (n <= 0) return Pokaz(core::TekstyJezyka[2295]);
    // Six series of N + 1 points each.
    if (n > std::numeric_limits<std::int64_t>::max() / 6 - 1 || !BiegWPlastrach::PunktyMieszczaSie(6 * (n + 1)))
        return Pokaz(QStringLiteral("Out of memory"));

    for (QCustomPlot* w : FWykres)
        for (int g = 0; g < 3; ++g) w->graph(g)->data()->clear();
    const std::int64_t k = CoIleKrokowCO2(n);
    ProfilCO2 profil;
    // Hour h is in column h + 1 because column 0 holds titles, and Komorka takes the column before
    // the row. Without the profile window the cells read as empty texts.
    if (Form53)
        profil = CzytajProfilCO2([](int s, int w, int h) { return Form53->Komorka(s, h + 1, w); });
    else
        profil = CzytajProfilCO2([](int, int, int) { return QString(); });
    auto* c = K<QComboBox>("ComboBox1");
    // An emptied list (the relabelling refills it) has no office work to select yet.
    if (c->currentIndex() < 0 && c->count() > 4) c->setCurrentIndex(4);
    // The emission of one person; a PROFIL step multiplies it by the people present at that time.
    const double e1 = simulation::EmisjaCO2Osoby(simulation::WspolczynnikMET(c->currentIndex()));

    struct Stan {
        double c, cppm = 0;
        // The extremes start at the opposite ends of the range, so the first point sets both.
        double yMin = std::numeric_limits<double>::max(), yMax = std::numeric_limits<double>::lowest();
        double y2Max = 0, xMax = 0;
    };
    // The three callbacks share this state, and shared ownership keeps it alive for as long as the
    // runner holds them.
    auto s = std::make_shared<Stan>();
    s->c = c0;
    // Computes and plots one step. The profile and the checked numbers are captured by value, so
    // later edits to them do not disturb a run in progress.
    auto krok = [this, s, stale, profil, e1, cs, v, dt, u](std::int64_t i) {
        const double t = double(i) * dt;
        double vs = 0, np = 0, e = 0;
        if (stale) {
            // CONST reads its fields anew at each step, so a change made during the run affects
            // the steps that follow, and unreadable text counts as 0.
            vs = numtext::StrToFloatDef(K<QLineEdit>("Edit1")->text(), 0);
            np = numtext::StrToFloatDef(K<QLineEdit>("Edit13")->text(), 0);
            e = numtext::StrToFloatDef(K<QLineEdit>("Edit9")->text(), 0);
        } else {
            const ObsadaCO2 o = ObsadaProfilu(profil, t);
            np = o.n;
            vs = o.vs;
            e = np * e1;
        }
        // The balance is kept in mg/m3 and ppm is derived from it. KrokCO2 returns the increment,
        // so the point plotted at t already includes this step's change.
        s->c += KrokCO2(s->c, cs, vs, e, v, dt);
        s->cppm = s->c / kMgNaPpm;
        // With dt = 50 and hours chosen, step 72 falls at 3600 s and is plotted at x = 1.
        const double x = t / u;
        FWykres[0]->graph(0)->addData(x, s->cppm);
        FWykres[1]->graph(0)->addData(x, s->c);
        for (QCustomPlot* w : FWykres) {
            w->graph(1)->addData(x, vs);
            w->graph(2)->addData(x, np);
        }
        s->xMax = x;
        // The extremes are tracked in mg/m3 for both charts; the refresh converts them for the ppm
        // one.
        s->yMin = std::min(s->yMin, s->c);
        s->yMax = std::max(s->yMax, s->c);
        s->y2Max = std::max({s->y2Max, vs, np});
    };
    auto poPlastrze = [this, s] {
        for (int j = 0; j < 2; ++j) {
            QCustomPlot* w = FWykres[j];
            const double d = j == 0 ? kMgNaPpm : 1;
            // The margin is 5 % of the span. For 785.6 to 982 mg/m3 the ppm chart spans 400 to 500
            // and shows 395 to 505. The floor of 1e-9 keeps the range from collapsing when the
            // curve is flat.
            const double lo = s->yMin / d, hi = s->yMax / d, zapas = std::max(1e-9, (hi - lo) * 0.05);
            w->xAxis->setRange(0, std::max(s->xMax, 1e-9));
            w->yAxis->setRange(lo - zapas, hi + zapas);
            // Flow and people share this axis, so the larger sets its top: 50 m3/h with one person
            // gives 52.5. The minimum of 1 keeps an axis when both are zero.
            w->yAxis2->setRange(0, std::max(1.0, s->y2Max * 1.05));
            w->replot(QCustomPlot::rpQueuedReplot);
        }
    };
    // Shows the concentration after the last step done, rounded to two decimals; the unrounded
    // state is what the steps worked with.
    auto koniec = [this, s] {
        K<QLineEdit>("Edit11")->setText(Tekst(numtext::RoundHalfEven(s->cppm, 2)));
        K<QLineEdit>("Edit12")->setText(Tekst(numtext::RoundHalfEven(s->c, 2)));
    };
    Bieg->Uruchom(n, k, krok, poPlastrze, koniec);
}

}  // namespace simulation
