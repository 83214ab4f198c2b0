// The whole network solve: drawing checks and their texts, roles, numbering,
// boundary conditions, pressure reference, circuits and the cancel.
#include "network/engine/catalogues.h"
#include "network/engine/model.h"
#include "network/engine/network_solve.h"
#include "network/engine/sizing.h"
#include "network/engine/solver.h"

#include "model_fixture.h"

#include <cmath>

using namespace network;

namespace {

constexpr double g = 9.80665;

class Siec : public ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        TrwaBalansowanie = false;
    }
    // Source 0, a tee at 1, receivers 2 (near) and 3 (far).
    static void Drzewo()
    {
        Wezel(0, 0, rwZrodlo);
        Wezel(10, 0);
        Wezel(10, 5, rwOdplyw, 2);
        Wezel(40, 0, rwOdplyw, 1);
        Rura(0, 1);
        Rura(1, 2);
        Rura(1, 3);
    }
};

TEST_F(Siec, DrawingFaultsStopTheSolveWithTheirText)
{
    struct Przypadek {
        const char* nazwa;
        void (*rysuj)();
        QString pl;
    };
    const Przypadek przypadki[] = {
        {"one node", [] { Wezel(0, 0, rwZrodlo); },
         QStringLiteral("Narysuj instalację: co najmniej źródło, odcinek i odbiornik.")},
        {"segment from 0 to 0", [] {
             Wezel(0, 0, rwZrodlo);
             Wezel(1, 0, rwOdplyw);
             Rura(0, 0);
         },
         QStringLiteral("Uszkodzony odcinek w rysunku.")},
        {"segment end outside the table", [] {
             Wezel(0, 0, rwZrodlo);
             Wezel(1, 0, rwOdplyw);
             Rura(0, 2);
         },
         QStringLiteral("Uszkodzony odcinek w rysunku.")},
        {"no receiver", [] {
             Wezel(0, 0, rwZrodlo);
             Wezel(1, 0, rwZrodlo);
             Rura(0, 1);
         },
         QStringLiteral("Instalacja nie ma ani jednego odbiornika/odpływu.")},
        {"known sources with nothing driving", [] {
             TrybObliczen = 1;
             Drzewo();
         },
         QStringLiteral("W trybie \"znam źródła\" podaj wydajność źródła albo to, co napędza przepływ: maszynę "
                        "(przyrost lub charakterystykę) albo różnicę ciśnień i poziomów między źródłem a odbiornikami.")},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Model = TModelRV{};
        p.rysuj();
        EXPECT_FALSE(PoliczSiec());
        EXPECT_EQ(KomunikatObliczen, p.pl);
        EXPECT_FALSE(InstalacjaPoliczona);
    }
    English();
    Model = TModelRV{};
    Wezel(0, 0);
    EXPECT_FALSE(PoliczSiec());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("Draw the installation: at least a source, a segment and a receiver."));
}

TEST_F(Siec, LonePointAndFragmentInOneMessage)
{
    Drzewo();
    Wezel(100, 100);                         // node 5 (1-based): lone
    const int a = Wezel(200, 0), b = Wezel(210, 0);
    Rura(a, b);                              // nodes 6, 7: a fragment
    EXPECT_FALSE(PoliczSiec());
    EXPECT_EQ(KomunikatObliczen,
              QStringLiteral("Na rysunku jest 1 SAMOTNY punkt (nr 5) - nie dochodzi do niego żadna rura. Usuń go "
                             "(zaznacz i Del) albo poprowadź do niego odcinek.  Fragment z węzłami 6, 7 nie łączy się "
                             "ze źródłem - rury się stykają, ale nie mają wspólnego węzła. Połącz je (klik w rurę "
                             "dzieli ją i zaczyna odgałęzienie)."));
    for (int i = 0; i < Wezly.size(); ++i) EXPECT_EQ(Wezly[i].Odciety, i >= 4) << i;
}

TEST_F(Siec, KnownReceiversTreeRolesNumbersAndReference)
{
    Drzewo();
    Wezly[0].Rodzaj = rwWezel;               // no source: node 0 becomes it
    Wezly[2].Pwl = 30000;
    Wezly[2].PwlZadane = true;
    Wezly[3].Pwl = 10000;
    Wezly[3].PwlZadane = true;
    ASSERT_TRUE(PoliczSiec()) << KomunikatObliczen.toStdString();
    EXPECT_TRUE(InstalacjaPoliczona);
    EXPECT_EQ(Wezly[0].Rodzaj, rwZrodlo);
    EXPECT_EQ(Wezly[0].Numer, 1);
    EXPECT_EQ(Wezly[1].Numer, 2);
    for (const TOdcinekRV& o : Odcinki) {
        EXPECT_GT(o.DN, 0);
        EXPECT_TRUE(o.Kier1do2);
    }
    EXPECT_NEAR(Odcinki[0].Q, 3, 1e-6);
    EXPECT_NEAR(Wezly[2].QWyn, 2, 1e-6);
    EXPECT_NEAR(Wezly[0].QWyn, -3, 1e-6);
    // The receiver that needs the most at the source shows exactly its own requirement.
    const int u = WezelOdniesienia;
    ASSERT_TRUE(u == 2 || u == 3);
    EXPECT_NEAR(CisnienieWezla(u), WymaganeCisnienieWezla(u), 1e-6);
    const int inny = 5 - u;
    EXPECT_GE(CisnienieWezla(inny), WymaganeCisnienieWezla(inny) - 1e-6);
    ASSERT_EQ(Sciezki.size(), 2);
    double najw = -1e300;
    for (const TSciezkaRV& c : Sciezki) {
        najw = std::max(najw, c.DpPa + c.DpHydroPa + c.DpCisnPa);
        EXPECT_EQ(c.OdcinekZaworu, -1);
        EXPECT_EQ(c.KvWym, 0);
    }
    EXPECT_DOUBLE_EQ(BilansCisnieniaZrodla, najw);
    EXPECT_NEAR(WymaganeCisnienieZrodla, CisnienieWezla(0), 1e-6);
    EXPECT_GT(LiczbaIteracji, 0);
}

TEST_F(Siec, RegulatingValveGetsItsKv)
{
    Drzewo();
    Odcinki[1].Zawor = zwRegulacyjny;         // on the near receiver's branch
    Odcinki[1].ZetaZaworu = 2;
    ASSERT_TRUE(PoliczSiec()) << KomunikatObliczen.toStdString();
    const TSciezkaRV& blisko = Sciezki[0];
    ASSERT_EQ(blisko.Lisc, 2);
    EXPECT_EQ(blisko.OdcinekZaworu, 1);
    EXPECT_NEAR(blisko.DpZaworuPa, Odcinki[1].DpZawor + blisko.NadwyzkaPa, 1e-9);
    EXPECT_GT(blisko.NadwyzkaPa, 0);
    EXPECT_NEAR(blisko.KvWym, 2 * std::sqrt(GestoscPlynu / 1000) / std::sqrt(blisko.DpZaworuPa / 100000), 1e-9);
    EXPECT_EQ(Sciezki[1].OdcinekZaworu, -1);
}

TEST_F(Siec, KnownSourcesReverseTerminalIsANoteNotAFailure)
{
    TrybObliczen = 1;
    Drzewo();
    Wezly[0].Pwl = 100000;
    Wezly[0].PwlZadane = true;
    Wezly[0].TypZr = tzZbiornik;             // a passive source: its given pressure is the reference
    Wezly[3].Pwl = 200000;                   // the far end pushes back
    Wezly[3].PwlZadane = true;
    ASSERT_TRUE(PoliczSiec());
    EXPECT_LT(Wezly[3].QWyn, 0);
    EXPECT_EQ(KomunikatObliczen,
              QStringLiteral("UWAGA: przez zakończenie nr 4 płyn płynie W PRZECIWNĄ stronę niż zakładano. Sprawdź "
                             "różnice wysokości, wydajności źródeł i średnice."));
    EXPECT_NEAR(CisnienieWezla(0), 100000, 1e-6);
}

// Known sources, an active source given 1 bar and receivers given their own
// pressures: each node with a given pressure shows exactly that, and the source
// its one bar (not two: its head already holds the requirement).
TEST_F(Siec, KnownSourcesShowTheGivenPressuresOnce)
{
    TrybObliczen = 1;
    Drzewo();
    Wezly[0].Pwl = 100000;
    Wezly[0].PwlZadane = true;
    Wezly[0].TypZr = tzOgolne;
    Wezly[2].Pwl = 20000;
    Wezly[2].PwlZadane = true;
    Wezly[3].Pwl = 30000;
    Wezly[3].PwlZadane = true;
    ASSERT_TRUE(PoliczSiec()) << KomunikatObliczen.toStdString();
    EXPECT_EQ(WezelOdniesienia, 0);
    EXPECT_NEAR(CisnienieWezla(0), 100000, 1e-6);
    EXPECT_NEAR(CisnienieWezla(2), 20000, 1e-6);
    EXPECT_NEAR(CisnienieWezla(3), 30000, 1e-6);
    EXPECT_GT(CisnienieWezla(1), 30000);
    EXPECT_LT(CisnienieWezla(1), 100000);
}

// A valve all but shut (kvs 2e-9 m³/h) is the far receiver's only way in: its
// row of the Newton matrix vanishes and every pass fails. The failure keeps what
// the solve reached: the sizes of the sizing passes, roles and numbering.
TEST_F(Siec, FailureAfterTheSizingPassesKeepsWhatItReached)
{
    Drzewo();
    Odcinki[2].IleArm = 1;
    Odcinki[2].Arm[0].TypStraty = 1;
    Odcinki[2].Arm[0].Wartosc = 2e-9;
    EXPECT_FALSE(PoliczSiec());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("Obliczenia nie zbiegły się. Sprawdź geometrię, przepływy i średnice."));
    EXPECT_FALSE(InstalacjaPoliczona);
    for (const TOdcinekRV& o : Odcinki) {
        EXPECT_GT(o.DN, 0);
        EXPECT_TRUE(CzyRozmiarWSzeregu(o.DN));
    }
    for (int i = 0; i < Wezly.size(); ++i) {
        EXPECT_EQ(Wezly[i].Numer, i + 1);
        EXPECT_FALSE(Wezly[i].Odciety);
    }
    English();
    EXPECT_FALSE(PoliczSiec());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("The calculation did not converge. Check geometry, flows and diameters."));
}

TEST_F(Siec, CancelPutsTheModelBack)
{
    Drzewo();
    Odcinki[2].DNmm = 25;
    KomunikatObliczen = QStringLiteral("earlier");
    const TModelRV przed = Model;
    TPostepObliczen p;
    int iteracje = 0;
    p.Raport = [&](TEtapObliczen e, int) {
        if (e == eoIteracjaNewtona && ++iteracje == 3) p.Anuluj = true;
    };
    PostepObliczen = &p;
    const bool wynik = PoliczSiec();
    PostepObliczen = nullptr;
    EXPECT_FALSE(wynik);
    EXPECT_EQ(iteracje, 3);
    EXPECT_TRUE(KomunikatObliczen.isEmpty());
    EXPECT_FALSE(InstalacjaPoliczona);
    // Apart from the message, every field is as it was.
    TModelRV po = Model;
    po.KomunikatObliczen = przed.KomunikatObliczen;
    EXPECT_TRUE(po == przed);
    ASSERT_EQ(po.Wezly.size(), przed.Wezly.size());
    for (int i = 0; i < po.Wezly.size(); ++i) {
        EXPECT_EQ(po.Wezly[i].Rodzaj, przed.Wezly[i].Rodzaj);
        EXPECT_EQ(po.Wezly[i].Numer, przed.Wezly[i].Numer);
        EXPECT_EQ(po.Wezly[i].H, przed.Wezly[i].H);
    }
    for (int s = 0; s < po.Odcinki.size(); ++s) {
        EXPECT_EQ(po.Odcinki[s].DN, przed.Odcinki[s].DN);
        EXPECT_EQ(po.Odcinki[s].Pole, przed.Odcinki[s].Pole);
        EXPECT_EQ(po.Odcinki[s].Kier1do2, przed.Odcinki[s].Kier1do2);
    }
}

// Grids of 20 m pipes fed at one corner, receivers of 2 m³/h along the far edge,
// cold water, every size chosen by the solve. Far from the source the cross pipes
// carry so little that their head lies between the laminar and the turbulent loss
// at Re = 2300; such a pipe carries the critical flow and the solve still settles.
TEST_F(Siec, GridsWithPipesAtTheCriticalFlowConverge)
{
    struct Przypadek {
        int szer, dl;
        bool krytyczne;   // some pipe ends at the critical flow
    };
    for (const Przypadek& p : {Przypadek{2, 2, false}, Przypadek{10, 10, true}, Przypadek{20, 20, true},
                               Przypadek{25, 40, true}}) {
        SCOPED_TRACE(testing::Message() << p.szer << " x " << p.dl);
        Model = TModelRV{};
        TrwaBalansowanie = false;
        for (int y = 0; y < p.dl; ++y)
            for (int x = 0; x < p.szer; ++x) {
                Wezel(x * 20, y * 20, y == 0 && x == 0 ? rwZrodlo : y == p.dl - 1 ? rwOdplyw : rwWezel, y == p.dl - 1 ? 2 : 0);
                Wezly.last().RolaReczna = y == p.dl - 1;
            }
        for (int y = 0; y < p.dl; ++y)
            for (int x = 0; x < p.szer; ++x) {
                if (x + 1 < p.szer) Rura(y * p.szer + x, y * p.szer + x + 1);
                if (y + 1 < p.dl) Rura(y * p.szer + x, (y + 1) * p.szer + x);
            }
        CisnienieZasilaniaTryskaczy = 1e6;
        ASSERT_TRUE(PoliczSiec()) << KomunikatObliczen.toStdString();
        // Every free node balances within the acceptance residual (QWyn in m³/h).
        for (int i = 1; i < Wezly.size(); ++i)
            ASSERT_NEAR(Wezly[i].QWyn, Wezly[i].Rodzaj == rwOdplyw ? 2.0 : 0.0, 3600 * 1e-6) << i;
        int krytyczne = 0;
        for (const TOdcinekRV& o : Odcinki) krytyczne += std::fabs(o.Re / 2300 - 1) < 1e-6;
        EXPECT_EQ(krytyczne > 0, p.krytyczne) << krytyczne;
    }
}

TEST_F(Siec, WarningsAndBalanceLine)
{
    Drzewo();
    Wezly[3].Przeplyw = 0;                   // nothing reaches it
    ASSERT_TRUE(PoliczSiec());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("UWAGA: odbiornik 4 ma zerowy przepływ - nic do niego nie płynie."));
    QString t;
    TekstBilansu(t);
    EXPECT_TRUE(t.startsWith(QStringLiteral("Bilans: źródła "))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral(" (2 szt.)"))) << t.toStdString();
    EXPECT_FALSE(CzySaCzynneTryskacze());
}

}  // namespace

namespace {

TEST_F(Siec, RunsOnAWorkerInTheLanguageItStartedWith)
{
    Wezel(0, 0, rwZrodlo);
    English();
    TPostepObliczen p;
    auto wynik = UruchomWTle(PoliczSiec, p);
    core::InterfaceState::instance().setLanguageNumber(1);   // the interface changes meanwhile
    EXPECT_FALSE(wynik.get());
    EXPECT_EQ(KomunikatObliczen, QStringLiteral("Draw the installation: at least a source, a segment and a receiver."));

    // Cancelled before it starts: nothing changes.
    Model = TModelRV{};
    Drzewo();
    const TModelRV przed = Model;
    TPostepObliczen q;
    q.Anuluj = true;
    EXPECT_FALSE(UruchomWTle(PoliczSiec, q).get());
    EXPECT_TRUE(przed == Model);
}

}  // namespace

namespace {

// A pump at node 1 discharging to node 2, which the table holds after it: the
// discharge pressure is that node's pressure of this solve, and the jump across
// the pump is the rise given to its fitting less the stub's friction.
TEST_F(Siec, MachineDischargeReadsTheHeadOfALaterNode)
{
    Wezel(0, 0, rwZrodlo);
    Wezel(8, 0);
    Wezel(8.3, 0);
    Wezel(20, 0, rwOdplyw, 3);
    Rura(0, 1, 40);
    const int s = Rura(1, 2, 40);
    Rura(2, 3, 40);
    Wezly[1].MaMaszyne = true;
    Wezly[1].MaszynaTl = 2;
    ASSERT_TRUE(WstawArm(s, arPompa));
    Odcinki[s].Arm[0].TypStraty = 2;
    Odcinki[s].Arm[0].Wartosc = -25000;
    ASSERT_TRUE(PoliczSiec());
    EXPECT_NEAR(Wezly[1].PSsanie, CisnienieWezla(1), 1e-9);
    EXPECT_NEAR(Wezly[1].PTloczenie, CisnienieWezla(2), 1e-9);
    EXPECT_NEAR(Wezly[1].PTloczenie - Wezly[1].PSsanie, -Odcinki[s].DpRazem, 1e-6);
    EXPECT_GT(Wezly[1].PTloczenie - Wezly[1].PSsanie, 24000);
}

}  // namespace
