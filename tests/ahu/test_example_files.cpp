// The example files of the installation that the tours load: the AHU project
// "example.kcw" (the project writer's own output) and the synthetic climate
// years "mapa.epw" and "mapa2.epw" (tools/climate_year/make_climate_year.py).
// With VY_WRITE_EXAMPLE_KCW=1 the project test writes data/example.kcw anew
// from the example model below instead of checking it.
#include "ahu/kcw_project.h"
#include "ahu/selection_window_logic.h"
#include "ahu_fixture.h"
#include "climate/epw_services.h"
#include "platform/paths.h"

#include <QFile>

namespace ahu::test {
namespace {

// The example: the design values with heat recovery, mixing, the cooler CC1
// and the heater HC2 on, 3000 m³/h, outdoor -18 °C / 85 %, calculated.
void PrzykladKCW(TKalkulatorKCW& k)
{
    UstawWartosciProjektoweKCW(k);
    for (const char* w : kWlaczniki) k.M.SetChecked(w, false);
    for (const char* w : {"CheckBox1", "CheckBox2", "CheckBox13", "CheckBox3"}) k.M.SetChecked(w, true);
    for (const char* c : {"CheckBox7", "CheckBox8", "CheckBox9", "CheckBox11", "CheckBox12"}) k.M.SetChecked(c, true);
    for (const auto& [n, t] : {std::pair{"Edit16", "3000"}, {"Edit22", "3000"}, {"Edit2", "-18"}, {"Edit4", "85"},
                               {"Edit36", "20"}, {"Edit41", "HR"}, {"Edit42", "MA"}, {"Edit43", "SA"}})
        k.M.SetText(QLatin1String(n), QLatin1String(t));
    k.M.SetRadio(5);
    k.Button1Click();  // saved as the window saves it: with its results
}

TEST_F(AhuTest, ExampleProjectIsTheWritersOwnAndLoads)
{
    const QString plik = platform::InstallationFile(QStringLiteral("example.kcw"));
    ASSERT_FALSE(plik.isEmpty());
    TKalkulatorKCW przyklad;
    przyklad.UstawSekcje();
    PrzykladKCW(przyklad);
    if (qEnvironmentVariableIntValue("VY_WRITE_EXAMPLE_KCW") == 1) {
        QString blad;
        ASSERT_TRUE(ZapiszPlikKCW(przyklad.M, plik, &blad)) << blad.toStdString();
    }
    // The file holds the example's inputs and switches (its results follow the calculator).
    QFile zapisany(plik);
    ASSERT_TRUE(zapisany.open(QIODevice::ReadOnly));
    TProjektKCW projekt;
    ASSERT_TRUE(CzytajProjektKCW(zapisany.readAll(), projekt));
    EXPECT_FALSE(projekt.ip);
    int sprawdzone = 0;
    for (const TLiniaKCW& l : projekt.linie) {
        const bool wejscie = l.klasa == TLiniaKCW::Edit ? !przyklad.M[l.kontrolka].ReadOnly : l.klasa == TLiniaKCW::CheckBox;
        if (!wejscie) continue;
        ++sprawdzone;
        if (l.klasa == TLiniaKCW::Edit) EXPECT_EQ(l.wartosc, przyklad.M.Text(l.kontrolka)) << l.kontrolka.toStdString();
        else EXPECT_EQ(l.stan, przyklad.M.Checked(l.kontrolka)) << l.kontrolka.toStdString();
    }
    EXPECT_GT(sprawdzone, 50) << "regenerate with VY_WRITE_EXAMPLE_KCW=1";

    // Loaded into a window's calculator it calculates the example's supply.
    QString blad;
    ASSERT_TRUE(ahu::WczytajPlikKCW(f, plik, &blad)) << blad.toStdString();
    EXPECT_EQ(T("Edit16"), "3000");
    EXPECT_TRUE(f.M.Checked("CheckBox2"));
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_NEAR(WynikiKCW.HC2.T, 20, 0.05);
}

TEST(PrzykladoweLata, BothClimateYearsLoadWholeWithinThePlausibleRange)
{
    for (const char* n : {"mapa.epw", "mapa2.epw"}) {
        ASSERT_TRUE(climate::WczytajEPW(platform::InstallationFile(QLatin1String(n)))) << n;
        EXPECT_EQ(climate::IleGodzinEPW, 8760) << n;
        double tMin = 100, tMax = -100;
        for (int i = 1; i <= climate::IleGodzinEPW; ++i) {
            tMin = std::min(tMin, climate::GodzinyEPW[i].T);
            tMax = std::max(tMax, climate::GodzinyEPW[i].T);
        }
        EXPECT_LT(tMin, -5) << n;
        EXPECT_GT(tMax, 25) << n;
        EXPECT_TRUE(climate::LokalizacjaEPW.startsWith("Przyklad")) << n;
    }
    climate::WyczyscGodzinyEPW();
}

}  // namespace
}  // namespace ahu::test
