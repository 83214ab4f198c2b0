// The energy calculator window's annual results: the group "WYNIKI ROCZNE" with
// one line per part of the unit (energies, costs, CO2, water, condensate, TOE)
// and the four pies, and the currency labels that follow the chosen country.
// The balance writes the values into the window model; the window shows them
// after the run.
#include "energy/ui/energy_windows.h"
#include "energy/ui/pie_chart.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/language_table.h"
#include "energy/balance.h"
#include "energy/currency.h"

namespace energy {

namespace {

// Price fields and their currency labels, in the order of kEtykietyWaluty.
constexpr int kPolaCen[7] = {10, 11, 16, 19, 387, 386, 26};

}  // namespace

int EtykietaWalutyCeny(int pole)
{
    for (int i = 0; i < 7; ++i)
        if (kPolaCen[i] == pole) return kEtykietyWaluty[i];
    return 0;
}

QWidget* TForm21::ZbudujWyniki()
{
    GroupBox3 = new QGroupBox(core::TekstJezyka(797, QStringLiteral("WYNIKI ROCZNE")));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* kolumna = new QVBoxLayout(GroupBox3);

    // One line per part of the unit: useful energy, cost, final energy, CO2.
    auto* wyniki = new QGridLayout;
    const auto wynik = [&](int r, int c, int n, const QString& podpis, const QString& jednostka, int waluta = 0) {
        auto* p = new QLabel(podpis, GroupBox3);
        auto* v = new QLabel(QStringLiteral("0"), GroupBox3);
        v->setObjectName(QStringLiteral("Label%1").arg(n));
        auto* j = new QLabel(jednostka, GroupBox3);
        if (waluta) j->setObjectName(QStringLiteral("Label%1").arg(waluta));
        wyniki->addWidget(p, r, 3 * c);
        wyniki->addWidget(v, r, 3 * c + 1);
        wyniki->addWidget(j, r, 3 * c + 2);
        towarzysze_[v] = {p, j};
    };
    const QString xxx = QStringLiteral("XXX");
    const struct {
        const char* nazwa;
        int u, k, e, co2, waluta;
    } kWiersze[] = {{"h", 71, 79, 124, 186, kEtykietyWaluty[7]},
                    {"c", 72, 80, 125, 187, kEtykietyWaluty[8]},
                    {"m", 95, 96, 181, 188, kEtykietyWaluty[9]},
                    {"f", 110, 111, 182, 189, kEtykietyWaluty[10]}};
    int r = 0;
    for (const auto& w : kWiersze) {
        const QString s = QString::fromLatin1(w.nazwa);
        wynik(r, 0, w.u, QStringLiteral("E%1(u)=").arg(s), QStringLiteral("kWh"));
        wynik(r, 1, w.k, QStringLiteral("K%1=").arg(s), xxx, w.waluta);
        wynik(r, 2, w.e, QStringLiteral("→ E%1(e)=").arg(s), QStringLiteral("kWh"));
        wynik(r, 3, w.co2, QStringLiteral("CO₂="), QStringLiteral("tCO₂"));
        ++r;
    }
    wynik(r, 0, 136, QStringLiteral("mH2O="), QStringLiteral("m³"));
    wynik(r, 1, 137, QStringLiteral("KH2O="), xxx, kEtykietyWaluty[12]);
    wynik(r, 2, 151, QStringLiteral("mw="), QStringLiteral("dm³"));
    ++r;
    wynik(r, 0, 106, QStringLiteral("K="), xxx, kEtykietyWaluty[11]);
    wynik(r, 1, 196, QStringLiteral("ECO₂="), QStringLiteral("tCO₂"));
    wynik(r, 2, 198, QStringLiteral("TOE="), QString());
    wyniki->setColumnStretch(12, 1);
    kolumna->addLayout(wyniki);

    // The pies: useful energy, final energy, CO2, costs.
    auto* wykresy = new QHBoxLayout;
    for (int i = 1; i <= 4; ++i) {
        Chart[i] = new TWykresKolowy(QStringLiteral("Chart%1").arg(i), GroupBox3);
        Chart[i]->setProperty("TytulWykresu", core::TekstJezykaZakresu(1538, 1541, i - 1, QString()));
        Chart[i]->UstawSerie(WykresyKolowe21[i - 1]);
        wykresy->addWidget(Chart[i], 1);
    }
    kolumna->addLayout(wykresy);
    return GroupBox3;
}

void TForm21::PokazWykresyKolowe()
{
    for (int i = 1; i <= 4; ++i)
        if (Chart[i]) Chart[i]->UstawSerie(WykresyKolowe21[i - 1]);
}

void TForm21::UstawWaluteKraju()
{
    const QString kod = WalutaKraju(ComboBox6->currentText());
    if (kod.isEmpty()) return;
    for (int n : kEtykietyWaluty)
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(kod);
}

}  // namespace energy
