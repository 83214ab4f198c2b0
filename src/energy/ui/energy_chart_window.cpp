// The energy calculator window's annual chart: the two buttons above it, the
// picture Image1 (white until a run has finished), the statistics of the visible
// stretch beside it, the "ELEMENTY WYKRESU" ticks and the read-out of the hour
// under the pointer. Redrawn from the last run over the current view, in Image1
// and in the full-screen copy when that is shown.
#include "energy/ui/energy_windows.h"
#include "energy/ui/annual_chart_view.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/annual_chart_controls.h"

namespace energy {

namespace {

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int numer = 0)
{
    auto* l = new QLabel(tekst, rodzic);
    if (numer) l->setObjectName(QStringLiteral("Label%1").arg(numer));
    return l;
}

// Read-out of each series (table order): caption, value label and unit label with its SI text.
struct TOdczyt {
    const char* Podpis;
    int Jednostka;
    const char* JednostkaSI;
};
const TOdczyt kOdczyty[kSeriiWykresu] = {
    {"Eh(u)", 62, "kWh"}, {"Eh(e)", 259, "kWh"}, {"Ec(u)", 65, "kWh"}, {"Ec(e)", 262, "kWh"},
    {"En(h)", 130, "kWh"}, {"Em(e)", 265, "kWh"}, {"mH2O", 135, "kg/h"}, {"Ef(u)", 241, "kW"},
    {"Ef(e)", 271, "kWh"}, {"ECO₂", 238, "kg/h"},
};
// Captions of "ELEMENTY WYKRESU" in the chart's table order.
const char* const kElementy[kSeriiWykresu] = {"Eh(u)", "Eh(e)", "Ec(u)", "Ec(e)", "Em(u)",
                                              "Em(e)", "mH2O", "Ef(u)", "Ef(e)", "ECO₂"};

}  // namespace

QWidget* TForm21::ZbudujWykresRoczny()
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelWykresuRocznego"));
    auto* kolumna = new QVBoxLayout(panel);
    kolumna->setContentsMargins(0, 0, 0, 0);

    // Capture and close on the left; whole year and full screen right-aligned above the chart.
    auto* przyciski = new QHBoxLayout;
    BitBtn[14] = new QPushButton(QStringLiteral("POBIERZ"), panel);
    BitBtn[14]->setObjectName(QStringLiteral("BitBtn14"));
    BitBtn[1] = new QPushButton(QStringLiteral("Zamknij"), panel);
    BitBtn[1]->setObjectName(QStringLiteral("BitBtn1"));
    przyciski->addWidget(BitBtn[14]);
    przyciski->addWidget(BitBtn[1]);
    przyciski->addStretch(1);
    UtworzPrzyciskiWykresu();
    PrzyciskCalyRok->setParent(panel);
    PrzyciskPelnyEkran->setParent(panel);
    przyciski->addWidget(PrzyciskCalyRok);
    przyciski->addWidget(PrzyciskPelnyEkran);
    przyciski->setSpacing(4);
    kolumna->addLayout(przyciski);

    Image1 = new QCustomPlot(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumHeight(360);
    Image1->setBackground(Qt::white);
    Image1->axisRect()->setBackground(Qt::white);
    for (QCPAxis* a : {Image1->xAxis, Image1->yAxis}) a->setVisible(false);
    Image1->setInteractions(QCP::Interactions());
    Image1->setMouseTracking(true);
    kolumna->addWidget(Image1);

    // The stretch's extremes and mean: value and unit labels.
    auto* statystyki = new QGridLayout;
    const struct {
        const char* Podpis;
        int Wartosc, Jednostka;
        const char* JednostkaSI;
    } kStat[] = {{"tmax", 23, 26, "C"},       {"tmin", 24, 28, "C"},       {"tśr", 30, 32, "C"},
                 {"hmax", 45, 47, "kJ/kg"},   {"hmin", 46, 48, "kJ/kg"},   {"RH(tmax)", 35, 0, "%"},
                 {"RH(tmin)", 36, 0, "%"}};
    int kol = 0;
    for (const auto& s : kStat) {
        statystyki->addWidget(Etykieta(panel, QString::fromUtf8(s.Podpis) + QStringLiteral(" =")), 0, kol++);
        statystyki->addWidget(Etykieta(panel, QStringLiteral("-"), s.Wartosc), 0, kol++);
        statystyki->addWidget(Etykieta(panel, QString::fromUtf8(s.JednostkaSI), s.Jednostka), 0, kol++);
    }
    statystyki->setColumnStretch(kol, 1);
    kolumna->addLayout(statystyki);

    // What the chart draws: read at every redraw, no click handler.
    auto* elementy = new QGroupBox(QStringLiteral("ELEMENTY WYKRESU"), panel);
    elementy->setObjectName(QStringLiteral("GroupBoxElementyWykresu"));
    auto* wiersz = new QHBoxLayout(elementy);
    for (int k = 0; k < kSeriiWykresu; ++k) {
        ElementWykresu[k] = new QCheckBox(QString::fromUtf8(kElementy[k]), elementy);
        ElementWykresu[k]->setObjectName(QStringLiteral("ElementWykresu%1").arg(k));
        ElementWykresu[k]->setChecked(kPoczatkoweSerieWykresu[k]);
        wiersz->addWidget(ElementWykresu[k]);
    }
    wiersz->addStretch(1);
    kolumna->addWidget(elementy);

    // The read-out of the hour under the pointer.
    auto* odczyt = new QGridLayout;
    kol = 0;
    const auto pozycja = [&](const QString& podpis, int wartosc, QLabel* jednostka) -> QLabel* {
        QLabel* p = Etykieta(panel, podpis);
        QLabel* v = Etykieta(panel, QStringLiteral("-"), wartosc);
        odczyt->addWidget(p, 0, kol++);
        odczyt->addWidget(v, 0, kol++);
        if (jednostka) odczyt->addWidget(jednostka, 0, kol++);
        towarzysze_[v] = {p};
        if (jednostka) towarzysze_[v] << jednostka;
        return v;
    };
    pozycja(QStringLiteral("h ="), 5, nullptr);
    QLabel* jednostkaT = Etykieta(panel, QStringLiteral("C"));
    jednostkaT->setObjectName(QStringLiteral("JednostkaOdczytuT"));
    pozycja(QStringLiteral("t ="), 6, jednostkaT);
    pozycja(QStringLiteral("RH ="), 54, Etykieta(panel, QStringLiteral("%")));
    for (int k = 0; k < kSeriiWykresu; ++k)
        pozycja(QString::fromUtf8(kOdczyty[k].Podpis) + QStringLiteral(" ="), EtykietaOdczytu(k),
                Etykieta(panel, QString::fromUtf8(kOdczyty[k].JednostkaSI), kOdczyty[k].Jednostka));
    odczyt->setColumnStretch(kol, 1);
    kolumna->addLayout(odczyt);
    return panel;
}

std::array<bool, kSeriiWykresu> TForm21::ZaznaczoneSerieWykresu() const
{
    std::array<bool, kSeriiWykresu> z = kPoczatkoweSerieWykresu;
    for (int k = 0; k < kSeriiWykresu; ++k)
        if (ElementWykresu[k]) z[k] = ElementWykresu[k]->isChecked();
    return z;
}

void TForm21::OdswiezWykresRoczny()
{
    if (!Image1) return;
    TForm21Model skladniki;
    for (int b : {15, 16, 17, 18, 19, 20, 30, 36})
        if (CheckBox[b]) skladniki.SetCheckBox(b, CheckBox[b]->isChecked());
    TWejscieWykresu we;
    we.IP = core::CzyIP();
    we.Zaznaczone = ZaznaczoneSerieWykresu();
    we.Okno = &skladniki;
    we.Tekst = core::TekstJezyka;
    we.SzerokoscTekstu = SzerokoscTekstuWykresu;
    const auto rysuj = [&we](QCustomPlot* obraz) {
        we.W = obraz->width();
        we.H = obraz->height();
        const TTrescWykresu c = PoliczWykresRoczny(we);
        RysujWykresRoczny(obraz, c);
        return c;
    };
    const TTrescWykresu c = rysuj(Image1);
    for (const auto& [n, tekst] : c.Etykiety) {
        Model.Label[n] = tekst;
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(tekst);
    }
    if (PelnyEkranWidoczny()) rysuj(ObrazPelnyEkran);
}

void TForm21::PokazCalyRok()
{
    UstawCalyRok();
    OdswiezWykresRoczny();
}

void TForm21::PowiekszWykresRoczny(int godzina, bool przybliz)
{
    if (ZmienWidokWykresu(godzina, przybliz)) OdswiezWykresRoczny();
}

}  // namespace energy
