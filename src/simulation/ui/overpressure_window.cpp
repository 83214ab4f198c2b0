// The room overpressure window: the entries of the run, the pictures of the
// two modes, the pressure-difference and absolute-pressure charts, and the
// run stepped in slices so the window stays live.
#include "simulation/ui/overpressure_window.h"
#include "platform/number_errors.h"

#include "simulation/ui/slice_runner.h"

#include "platform/numtext.h"
#include "platform/paths.h"
#include "shell/ui/image_cache.h"

#include <qcustomplot.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace simulation {

// Steps a room pressure simulation through time and draws it while it runs. btnSymulujClick reads
// and checks the fields, builds one shared state and hands three callbacks to the slice runner
// Bieg. The step callback advances the simulation and adds a point to both charts, the slice
// callback rescales and repaints them, and the end callback writes the last point to the result
// fields. Outside the constructor the fields, radio buttons and pictures are found by object name,
// so those names must match the tables and literals used here. Komunikat49, when set, takes the
// messages in place of a message box.
std::function<void(const QString&, const QString&)> TForm49::Komunikat49;

namespace {

QString Tekst(double v) { return numtext::FloatToStr(v); }

// One form row as constants. The object name is read as Latin-1 and the other texts as UTF-8, so
// Polish letters and units such as m³ belong only in those.
struct Pole {
    const char* nazwa;
    const char* podpis;
    const char* jednostka;
    const char* domyslny;
    const char* podpowiedz;
};

// The entries in the order the form lays them out.
constexpr Pole kWejscia[] = {
    {"Edit1", "A", "m", "10", "DŁUGOŚĆ POMIESZCZENIA"},
    {"Edit2", "B", "m", "10", "SZEROKOŚĆ POMIESZCZENIA"},
    {"Edit5", "H", "m", "4", "WYSOKOŚĆ POMIESZCZENIA"},
    {"Edit3", "pi ", "Pa", "101300", "POCZĄTKOWE CIŚNIENIE POWIETRZA W POMIESZCZENIU"},
    {"Edit4", "Vs", "m³/h", "1000", "STRUMIEŃ POWIETRZA NAWIEWANEGO DO POMIESZCZENIA"},
    {"Edit6", "pe", "Pa", "101300", "CIŚNIENIE ZEWNĘTRZNE "},
    {"Edit7", "F", "m²", "0,05", "POWIERZCHNIA ZASTĘPCZA WSZYSTKICH NIESZCZELNOŚCI POMIESZCZENIA"},
    {"Edit8", "ρ", "kg/m³", "1,2", "GĘSTOŚĆ POWIETRZA"},
    {"Edit9", "dt", "s", "0,001", "KROK CZASOWY SYMULACJI"},
    {"Edit11", "ti", "oC", "20", "TEMPERATURA WEWNĄTRZ POMIESZCZENIA"},
    {"Edit12", "Tt", "s", "5", "CAŁKOWITY CZAS SYMULACJI"},
};

// The starting texts are empty, so both fields stay blank until a run ends without an error.
constexpr Pole kWyniki[] = {
    {"Edit13", "dp", "Pa", "", "WARTOŚĆ NAD LUB POD CIŚNIENIA"},
    {"Edit14", "pi", "Pa", "", "CIŚNIENIE BEZWZGLĘDNE W POMIESZCZENIU"},
};

// The array index is the grid row, starting at 0, so a caller can place its own widgets from row
// `ile` on.
void DodajPola(QGroupBox* grupa, QGridLayout* siatka, const Pole* pola, int ile, bool tylkoOdczyt)
{
    for (int w = 0; w < ile; ++w) {
        const Pole& p = pola[w];
        siatka->addWidget(new QLabel(QString::fromUtf8(p.podpis), grupa), w, 0);
        auto* e = new QLineEdit(QString::fromUtf8(p.domyslny), grupa);
        e->setObjectName(QString::fromLatin1(p.nazwa));
        e->setToolTip(QString::fromUtf8(p.podpowiedz));
        e->setReadOnly(tylkoOdczyt);
        siatka->addWidget(e, w, 1);
        siatka->addWidget(new QLabel(QString::fromUtf8(p.jednostka), grupa), w, 2);
    }
}

// The picture is stretched to the fixed square whatever its proportions. A file that cannot be
// loaded gives a null pixmap: the place stays blank and no error is raised.
TImage* NowyObraz(const char* nazwa, const char* plik, QWidget* rodzic)
{
    auto* obraz = new TImage(rodzic);
    obraz->setObjectName(QString::fromLatin1(nazwa));
    obraz->setFixedSize(250, 250);
    obraz->setScaledContents(true);
    obraz->setPixmap(QPixmap(platform::InstallationFile(QString::fromLatin1(plik))));
    return obraz;
}

}  // namespace

TForm49::TForm49(QWidget* parent) : OknoMalejSymulacji(parent)
{
    setObjectName(QStringLiteral("Form49"));
    setWindowTitle(QString::fromUtf8("Symulacja MES dynamiki osiągania nadciśnienia w pomieszczeniu"));
    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    glowny->addLayout(lewa);

    auto* dane = new QGroupBox(QStringLiteral("Dane startowe symulacji"), this);
    dane->setObjectName(QStringLiteral("GroupBox1"));
    auto* siatka = new QGridLayout(dane);
    // With 11 entries the fields take rows 0 to 10, the radio buttons row 11 and the pictures row
    // 12, so a new entry moves the rest down by itself.
    const int wierszy = int(std::size(kWejscia));
    DodajPola(dane, siatka, kWejscia, wierszy, false);
    auto* r1 = new QRadioButton(QString::fromUtf8("Nadciśnienie"), dane);
    r1->setObjectName(QStringLiteral("RadioButton1"));
    r1->setChecked(true);
    auto* r2 = new QRadioButton(QString::fromUtf8("Podciśnienie"), dane);
    r2->setObjectName(QStringLiteral("RadioButton2"));
    auto* tryb = new QHBoxLayout;
    tryb->addWidget(r1);
    tryb->addWidget(r2);
    siatka->addLayout(tryb, wierszy, 0, 1, 3);
    // The two pictures share one place: the mode shows one of them.
    auto* obraz1 = NowyObraz("Image1", "overpressure_mode.png", dane);
    auto* obraz2 = NowyObraz("Image2", "underpressure_mode.png", dane);
    // Has to agree with the button checked above: the signals are connected further down, so no
    // handler has set the visibility yet.
    obraz2->hide();
    siatka->addWidget(obraz1, wierszy + 1, 0, 1, 3, Qt::AlignCenter);
    siatka->addWidget(obraz2, wierszy + 1, 0, 1, 3, Qt::AlignCenter);
    lewa->addWidget(dane);

    auto* wyniki = new QGroupBox(QStringLiteral("Wyniki"), this);
    wyniki->setObjectName(QStringLiteral("GroupBox2"));
    auto* uw = new QGridLayout(wyniki);
    DodajPola(wyniki, uw, kWyniki, int(std::size(kWyniki)), true);
    auto* pasek = new QProgressBar(wyniki);
    pasek->setObjectName(QStringLiteral("ProgressBar1"));
    uw->addWidget(pasek, int(std::size(kWyniki)), 0, 1, 3);
    lewa->addWidget(wyniki);

    auto* start = new QPushButton(QString::fromUtf8("START OBLICZEŃ"), this);
    start->setObjectName(QStringLiteral("btnSymuluj"));
    lewa->addWidget(start);
    auto* podstawy = new QPushButton(QStringLiteral("PODSTAWY TEORETYCZNE"), this);
    podstawy->setObjectName(QStringLiteral("BitBtn1"));
    lewa->addWidget(podstawy);
    lewa->addStretch();

    auto* wykresy = new QVBoxLayout;
    glowny->addLayout(wykresy, 1);
    FWykres[0] = NowyWykres("Chart1", QString::fromUtf8("WARTOŚĆ NAD LUB POD CIŚNIENIA dp=f(t)"),
                            QStringLiteral("dp [Pa]"), Qt::blue);
    FWykres[1] = NowyWykres("Chart2", QString::fromUtf8("WARTOŚĆ CIŚNIENIANIA BEZWZGLĘDNEGO pi=f(t)"),
                            QStringLiteral("pi [Pa]"), Qt::red);
    wykresy->addWidget(FWykres[0]);
    wykresy->addWidget(FWykres[1]);

    // The runner is given the progress bar and the start button, so both must exist before this
    // line.
    Bieg = new BiegWPlastrach(pasek, start, this);

    // Switching the mode toggles both buttons, so both handlers run. They arrive at the same
    // visibility, which makes their order irrelevant.
    connect(r1, &QRadioButton::toggled, this, [this] { RadioButton1Click(); });
    connect(r2, &QRadioButton::toggled, this, [this] { RadioButton2Click(); });
    connect(start, &QPushButton::clicked, this, [this] { btnSymulujClick(); });
    connect(podstawy, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    // Enter in a field must not close the window: no button is a default one.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    resize(1200, 800);
}

// Clears the global pointer only when it refers to this window, so destroying another instance
// leaves it alone.
TForm49::~TForm49()
{
    if (Form49 == this) Form49 = nullptr;
}

// Adds the one graph that the run later addresses as graph(0). Adaptive sampling thins dense
// points while drawing; the stored data keep every point.
QCustomPlot* TForm49::NowyWykres(const char* nazwa, const QString& tytul, const QString& osLewa, const QColor& kolor)
{
    QCustomPlot* w = NowyWykresCzasu(nazwa, tytul, osLewa);
    QCPGraph* g = w->addGraph();
    g->setPen(QPen(kolor, 2));
    g->setAdaptiveSampling(true);
    return w;
}

// Reads the button's state instead of assuming it was switched on, because toggled also fires when
// it is switched off.
void TForm49::RadioButton1Click()
{
    const bool nad = K<QRadioButton>("RadioButton1")->isChecked();
    K<TImage>("Image1")->setVisible(nad);
    K<TImage>("Image2")->setVisible(!nad);
}

// The mirror of RadioButton1Click: with this button checked, Image1 is hidden and Image2 shown.
void TForm49::RadioButton2Click()
{
    const bool pod = K<QRadioButton>("RadioButton2")->isChecked();
    K<TImage>("Image1")->setVisible(!pod);
    K<TImage>("Image2")->setVisible(pod);
}

void TForm49::Pokaz(const QString& tytul, const QString& tekst)
{
    if (Komunikat49) {
        Komunikat49(tytul, tekst);
        return;
    }
    QMessageBox::information(this, tytul, tekst);
}

void TForm49::btnSymulujClick()
{
    // The callbacks of a run in progress still write to the charts, so a second start is ignored
    // until it has ended.
    if (Bieg->Trwa()) return;
    const QString vygraf = QStringLiteral("VY GRAF");
    // Strict conversion in the form's reading order: the first text that is
    // not a number stops the run before anything changes.
    auto czytaj = [&](const char* nazwa, double& v) {
        const QString t = K<QLineEdit>(nazwa)->text();
        if (numtext::TryStrToFloat(t, v)) return true;
        Pokaz(vygraf, numtext::BladKonwersjiLiczby(t));
        return false;
    };
    WejscieNadcisnienia w;
    // The order follows the field names, not the layout: Edit3 and Edit4 are read before Edit5,
    // which stands above them on the form. With bad texts in Edit3 and Edit5, the message is about
    // Edit3.
    const struct { const char* nazwa; double* v; } pola[] = {
        {"Edit1", &w.A}, {"Edit2", &w.B}, {"Edit3", &w.pi0}, {"Edit4", &w.Vs}, {"Edit5", &w.H},
        {"Edit6", &w.pe}, {"Edit7", &w.F}, {"Edit8", &w.rho}, {"Edit9", &w.dt}, {"Edit11", &w.ti},
    };
    for (const auto& p : pola)
        if (!czytaj(p.nazwa, *p.v)) return;
    // Checked before the total time is read, so a step of zero is reported even if Edit12 holds no
    // number.
    if (w.dt <= 0) return Pokaz(QStringLiteral("VY GRAF info"), QStringLiteral("TIME STEP MUST BE HIGHER THAN ZERO"));
    double tt = 0;
    if (!czytaj("Edit12", tt)) return;
    // The bound tested below must come before the product 2 * (n + 1), which could otherwise
    // overflow a signed 64-bit integer. At the largest n let through, max / 2 - 1, the product is
    // max - 1 and still fits.
    const std::int64_t n = LiczbaKrokowNadcisnienia(tt, w.dt);
    // Two series of N + 1 points each.
    if (n > std::numeric_limits<std::int64_t>::max() / 2 - 1 || !BiegWPlastrach::PunktyMieszczaSie(2 * (n + 1)))
        return Pokaz(vygraf, QStringLiteral("Out of memory"));

    // The old curves go only after the checks above have passed, so a rejected entry leaves the
    // previous run on screen.
    for (QCustomPlot* c : FWykres) {
        c->graph(0)->data()->clear();
        c->replot(QCustomPlot::rpQueuedReplot);
    }
    // Read once for the whole run: switching the mode meanwhile changes the picture, not the
    // points still to come.
    const bool nad = K<QRadioButton>("RadioButton1")->isChecked();
    // Held by the three callbacks through a shared_ptr, so it lives as long as one of them does,
    // even after this method has returned.
    struct Stan {
        explicit Stan(const WejscieNadcisnienia& w) : sym(w) {}
        SymulacjaNadcisnienia sym;
        PunktNadcisnienia ostatni;
        bool blad = false;
        double xMax = 0;
        // The limits start inverted, so the first point replaces both, and a minimum above the
        // maximum means that no point has been added.
        double min[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        double max[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    };
    auto s = std::make_shared<Stan>(w);
    const double dt = w.dt;
    auto krok = [this, s, nad, dt, vygraf](std::int64_t i) {
        if (s->blad) return;
        // Krok advances the simulation and Punkt then reads the new state, so their order matters.
        // A result that is not finite ends the run before a point is added.
        const double dp = s->sym.Krok();
        if (!std::isfinite(dp)) {
            // No room volume: the division the run relies on fails; nothing
            // further is computed and the results stay as they were.
            s->blad = true;
            // Stops the run before the message, since a message box runs its own event loop, in
            // which further slices could otherwise be started.
            Bieg->Zatrzymaj();
            Pokaz(vygraf, BladZmiennoprzecinkowy(dp));
            return;
        }
        // Time comes from the step index rather than a running sum, so rounding errors do not pile
        // up: step 2500 at 0.001 s lies at 2.5 s.
        const double t = double(i) * dt;
        const PunktNadcisnienia pt = s->sym.Punkt(nad);
        s->ostatni = pt;
        const double y[2] = {pt.dp, pt.pi};
        for (int j = 0; j < 2; ++j) {
            FWykres[j]->graph(0)->addData(t, y[j]);
            s->min[j] = std::min(s->min[j], y[j]);
            s->max[j] = std::max(s->max[j], y[j]);
        }
        s->xMax = t;
    };
    // Scaling and repainting happen here and not in the step, because redrawing for each point
    // would slow the run down.
    auto poPlastrze = [this, s] {
        if (s->min[0] > s->max[0]) return;  // nothing drawn
        for (int j = 0; j < 2; ++j) {
            QCustomPlot* c = FWykres[j];
            // Five percent of the span is left free above and below: values from 0 to 40 give an
            // axis from -2 to 42. For a constant curve the 1e-9 keeps the range from having zero
            // height.
            const double zapas = std::max(1e-9, (s->max[j] - s->min[j]) * 0.05);
            c->xAxis->setRange(0, std::max(s->xMax, 1e-9));
            c->yAxis->setRange(s->min[j] - zapas, s->max[j] + zapas);
            c->replot(QCustomPlot::rpQueuedReplot);
        }
    };
    // Also leaves the old results alone after a failed step. Rounding is half to even, so 0.125 is
    // shown as 0.12.
    auto koniec = [this, s] {
        if (s->blad) return;
        K<QLineEdit>("Edit13")->setText(Tekst(numtext::RoundHalfEven(s->ostatni.dp, 2)));
        K<QLineEdit>("Edit14")->setText(Tekst(numtext::RoundHalfEven(s->ostatni.pi, 2)));
    };
    Bieg->Uruchom(n, CoIleKrokowNadcisnienia(n), krok, poPlastrze, koniec);
}

}  // namespace simulation
