// Group F14 of the task-card suite: the AHU selection window sizes its supply
// from the room balance and draws onto the chart; the process into the room
// must carry exactly the declared 20 kW and 5 kg/h (dry-air mass flow), and the
// window's supply panel must show the same. The window keeps its messages
// while the group drives it, and an exception of the window fails the checks.
#include "ahu/calculator.h"
#include "ahu/ui/ahu_selection_window.h"
#include "chart/chart_document.h"
#include "energy/shared_values.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "selftest/ui/card_suite.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <memory>

namespace selftest::karta {

namespace {

QString F(double v, int miejsca) { return numtext::FloatToStrFixed(v, 15, miejsca); }

// The chart point named exactly so; an empty state when none is.
TPunktWykresu Punkt(const QString& nazwa)
{
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Wykres.Punkty[i].Nazwa.str() == nazwa) return Wykres.Punkty[i];
    return {};
}

// A label's number with "." as the separator; -999 when unreadable.
double LiczbaEtykiety(const QString& tekst)
{
    double v = 0;
    return numtext::TryStrToFloat(tekst.trimmed().replace(u'.', numtext::kProgramSeparator), v) ? v : -999;
}

template <class T>
T* Kontrolka(QWidget* okno, const char* nazwa)
{
    T* k = okno->findChild<T*>(QLatin1String(nazwa));
    if (!k) throw std::runtime_error(std::string("brak kontrolki ") + nazwa);
    return k;
}

// The window's messages kept, not shown, while the group drives it; and the
// working pressure the window takes from the main window when it is brought to
// the front, which a hidden window in a batch run never is: the chart's own.
class TCichoKCW {
public:
    TCichoKCW() : bylo_(ahu::WczytywanieKCW), cisnienie_(energy::CisnienieObliczen)
    {
        ahu::WczytywanieKCW = true;
        ahu::BladObliczenKCW.clear();
        if (!(energy::CisnienieObliczen >= 30000 && energy::CisnienieObliczen <= 120000))
            energy::CisnienieObliczen = CisnienieBarometryczne;
    }
    ~TCichoKCW()
    {
        ahu::WczytywanieKCW = bylo_;
        energy::CisnienieObliczen = cisnienie_;
    }
    TCichoKCW(const TCichoKCW&) = delete;
    TCichoKCW& operator=(const TCichoKCW&) = delete;

private:
    bool bylo_;
    double cisnienie_;
};

}  // namespace

void GrupaF14(TStanKarty& s)
{
    const QString kQt20 = QStringLiteral("F14: strumien z bilansu - przemiana do pomieszczenia przenosi DOKLADNIE "
                                         "zadeklarowane 20 kW");
    const QString kWt5 = QStringLiteral("F14: strumien z bilansu - przemiana do pomieszczenia przenosi DOKLADNIE "
                                        "zadeklarowane 5 kg/h");
    const QString kPanel20 = QStringLiteral("F14: panel NAWIEW pokazuje zadeklarowane 20 kW (masa sucha, jak przemiana)");
    const QString kPanel5 = QStringLiteral("F14: panel NAWIEW pokazuje zadeklarowane 5 kg/h");
    // The program's window; a window of the group's own where the program has none (tests).
    std::unique_ptr<ahu::TForm14> wlasne;
    ahu::TForm14* okno = ahu::Form14;
    bool przebieg = false, jest = false;
    double V = 0, Qt = 0, Wt = 0, panelQ = -999, panelW = -999;
    try {
        const TCichoKCW cicho;
        if (!okno) {
            wlasne = std::make_unique<ahu::TForm14>();
            okno = wlasne.get();
        }
        const auto tekst = [&](const char* nazwa, const char* t) { Kontrolka<QLineEdit>(okno, nazwa)->setText(QLatin1String(t)); };
        const auto zaznacz = [&](const char* nazwa, bool z) { Kontrolka<QAbstractButton>(okno, nazwa)->setChecked(z); };
        tekst("Edit2", "32");
        tekst("Edit4", "40");
        tekst("Edit23", "25");
        tekst("Edit25", "50");
        zaznacz("RadioButton4", true);
        tekst("Edit59", "20");
        tekst("Edit60", "5");
        zaznacz("CheckBox15", true);
        zaznacz("CheckBox12", true);
        // A bare CC1 unit: the window opens with every section on, so the
        // humidifier (CheckBox4) and the desiccant wheel (CheckBox24) go off too.
        for (const char* k : {"CheckBox1", "CheckBox2", "CheckBox22", "CheckBox3", "CheckBox23", "CheckBox4", "CheckBox24"})
            zaznacz(k, false);
        zaznacz("CheckBox13", true);
        tekst("Edit50", "14");
        zaznacz("CheckBox14", true);
        tekst("Edit51", "9");
        for (const char* k : {"CheckBox11", "CheckBox5", "CheckBox10", "CheckBox6"}) zaznacz(k, true);
        tekst("Edit16", "5000");
        tekst("Edit22", "5000");
        okno->Button1Click();
        // Drawing starts a new chart, which asks about a changed one: nobody answers in a batch run.
        WykresZmieniony = false;
        okno->BitBtn3Click();

        const QString pomieszczenie = Kontrolka<QLineEdit>(okno, "Edit61")->text().trimmed();
        const QString wywiew = Kontrolka<QLineEdit>(okno, "Edit44")->text().trimmed();
        for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
            const TPrzemianaWykresu& p = Wykres.Przemiany[i];
            const QString n1 = p.Punkt1.str(), n2 = p.Punkt2.str();
            const TPunktWykresu a = Punkt(n1), b = Punkt(n2);
            const double m = gestosc_sucha(a.X, a.T, CisnienieBarometryczne) * p.V / 3600;
            const double q = m * (b.H - a.H), w = m * (b.X - a.X) * 3600;
            s.Linie << QStringLiteral("       przemiana ") + QString::number(i) + QStringLiteral(": ") + n1 +
                           QStringLiteral(" -> ") + n2 + QStringLiteral("  V=") + F(p.V, 0) + QStringLiteral("  Qt=") +
                           F(q, 2) + QStringLiteral("  Wt=") + F(w, 2);
            const QString koniec = n2.trimmed();
            if (koniec.compare(pomieszczenie, Qt::CaseInsensitive) == 0 ||
                koniec.compare(wywiew + u'=' + pomieszczenie, Qt::CaseInsensitive) == 0) {
                jest = true;
                V = p.V;
                Qt = q;
                Wt = w;
            }
        }
        s.Linie << QStringLiteral("  (F14) Form14 z bilansu: V=") + F(V, 0) +
                       QStringLiteral(" m3/h, przemiana do pomieszczenia: Qt=") + F(Qt, 2) + QStringLiteral(" kW, Wt=") +
                       F(Wt, 2) + QStringLiteral(" kg/h (zadane 20 kW, 5 kg/h); lprz=") + QString::number(IlePrzemian) +
                       QStringLiteral(", lp=") + QString::number(IlePunktow) + QStringLiteral(", edit16=") +
                       Kontrolka<QLineEdit>(okno, "Edit16")->text() + QStringLiteral(", edit55=") +
                       Kontrolka<QLineEdit>(okno, "Edit55")->text() + QStringLiteral("; blad: ") + ahu::BladObliczenKCW;
        QString etykiety[4];
        for (int i = 0; i < 4; ++i)
            etykiety[i] = Kontrolka<QLabel>(okno, QStringLiteral("Label%1").arg(151 + i).toLatin1().constData())->text();
        s.Linie << QStringLiteral("  (F14) panel NAWIEW: Qt=") + etykiety[0] + QStringLiteral(" kW, Qs=") + etykiety[1] +
                       QStringLiteral(" kW, Ql=") + etykiety[2] + QStringLiteral(" kW, mw=") + etykiety[3] +
                       QStringLiteral(" kg/h");
        panelQ = LiczbaEtykiety(etykiety[0]);
        panelW = LiczbaEtykiety(etykiety[3]);
        przebieg = true;
    } catch (const std::exception& e) {
        s.Linie << QStringLiteral("       [WYJATEK F14] ") + QString::fromUtf8(e.what());
    }
    ZapiszKontrole(kQt20, przebieg && jest && std::abs(Qt - 20) <= 0.05, s);
    ZapiszKontrole(kWt5, przebieg && jest && std::abs(Wt - 5) <= 0.02, s);
    ZapiszKontrole(kPanel20, przebieg && std::abs(panelQ - 20) <= 0.05, s);
    ZapiszKontrole(kPanel5, przebieg && std::abs(panelW - 5) <= 0.02, s);
}

}  // namespace selftest::karta
