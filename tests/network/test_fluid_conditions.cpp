// The fluid choice, the kind's criteria, the velocities, the conditions with
// their live line and the thermal settings as the editor's dialogs apply them,
// and where the manual and the design guides are written.
#include "network/editor/editor_state.h"
#include "network/editor/fluid_conditions.h"
#include "network/engine/catalogues.h"
#include "network/engine/units.h"
#include "model_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace network;

namespace {

// The functions under test work on global settings, so the fixture sets the shared state before a
// test and puts back what a test may have switched. Each test fills in further settings itself,
// often in an order that matters, because a later call reads what an earlier one stored.
class FluidConditions : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        BudujListePlynow();
        // -1 matches no kind of installation, so the first fluid change in a test counts as a
        // change of kind. Without this reset the result of PokazWskazowki would depend on the test
        // that ran before.
        OstatniRodzajInstalacji = -1;
    }
    void TearDown() override
    {
        // The help folder test turns the simulation mode on and points it at a temporary folder
        // that is deleted when that test ends. Left set, the mode would send later callers of
        // FolderPoradnika to a folder that is gone.
        TrybSymulacjiRV = false;
        FolderSymulacjiRV.clear();
        OstatniRodzajInstalacji = -1;
        ModelFixture::TearDown();
    }
    // Looks the fluid up by its exact Polish name, so the tests don't depend on the order of the
    // list. A missing name records a failure without stopping the test, which then goes on with
    // entry 0.
    static int Plyn(const QString& nazwa)
    {
        for (int i = 0; i < ListaPlynow.size(); ++i)
            if (ListaPlynow[i].NazwaPL == nazwa) return i;
        ADD_FAILURE() << nazwa.toStdString();
        return 0;
    }
    // Besides returning the dialog fields, this overwrites three globals with air at 20 °C, so
    // each call starts again from a working density of 1.204. The atmospheric pressure is typed in
    // kPa, the working pressure in Pa above atmospheric.
    static TPolaWarunkowRV Gaz(const QString& pRob, int warunki)
    {
        GestoscPlynu = 1.204;
        GestoscNormalna = 1.293;
        TemperaturaCzynnika = 20;
        return {QStringLiteral("101,325"), QStringLiteral("20"), pRob, QStringLiteral("1,293"), warunki, true};
    }
};

TEST_F(FluidConditions, AGasTakesItsNormalAndWorkingDensity)
{
    ZmienPlyn(Plyn(QStringLiteral("Powietrze 20 °C")));
    EXPECT_DOUBLE_EQ(GestoscPlynu, 1.204);
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 20);
    // 1.204 · 293.15 / 273.15 = 1.29216.
    EXPECT_NEAR(GestoscNormalna, 1.29216, 1e-5);   // referred to 0 °C

    // Must be set before the change, because the working density is computed from it: 0.717 ·
    // 273.15 / 293.15 · 103325 / 101325 = 0.68127.
    CisnienieRoboczeGazu = 2000;
    ZmienPlyn(Plyn(QStringLiteral("Gaz ziemny (n)")));
    EXPECT_DOUBLE_EQ(GestoscNormalna, 0.717);   // "(n)": listed at normal conditions already
    EXPECT_NEAR(GestoscPlynu, 0.68127, 1e-5);
    EXPECT_FALSE(InstalacjaPoliczona);
}

TEST_F(FluidConditions, ALiquidClearsTheGasSettingsAndAHandSetTemperatureStays)
{
    ZmienPlyn(Plyn(QStringLiteral("Gaz ziemny (n)")));
    CisnienieRoboczeGazu = 5000;
    WarunkiPrzeplywuGazu = 1;
    const TZmianaPlynuRV z = ZmienPlyn(Plyn(QStringLiteral("Woda 50 °C")));
    ASSERT_TRUE(z.Ciecz);
    WyczyscUstawieniaGazu();
    EXPECT_EQ(GestoscNormalna, 0);
    EXPECT_EQ(CisnienieRoboczeGazu, 0);
    EXPECT_EQ(WarunkiPrzeplywuGazu, 0);
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 50);

    // With this flag set, the 70 °C of the next fluid must not replace the 33 entered here.
    TemperaturaRecznie = true;
    TemperaturaCzynnika = 33;
    ZmienPlyn(Plyn(QStringLiteral("Woda 70 °C")));
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 33);
}

TEST_F(FluidConditions, HintsShowOncePerChangeOfKind)
{
    EXPECT_TRUE(ZmienPlyn(Plyn(QStringLiteral("Woda 20 °C"))).PokazWskazowki);   // first change of the run
    EXPECT_FALSE(ZmienPlyn(Plyn(QStringLiteral("Woda 50 °C"))).PokazWskazowki);
    const TZmianaPlynuRV g = ZmienPlyn(Plyn(QStringLiteral("Glikol etylenowy 30% 0 °C")));
    EXPECT_TRUE(g.PokazWskazowki);
    EXPECT_EQ(g.Rodzaj, 1);
    EXPECT_EQ(OstatniRodzajInstalacji, 1);
    // The custom entry has no density of its own: ρ and μ stay, and it counts as air (ventilation).
    GestoscPlynu = 998.2;
    const TZmianaPlynuRV w = ZmienPlyn(Plyn(QStringLiteral("Własny (wpisz ρ i μ)")));
    EXPECT_FALSE(w.UstawionoRho);
    EXPECT_DOUBLE_EQ(GestoscPlynu, 998.2);
    EXPECT_EQ(w.Rodzaj, 5);
}

TEST_F(FluidConditions, KindCriteriaAndVelocities)
{
    // Switched off first, so that the check for true below shows that applying the criteria turns
    // it on.
    KryteriumPredkosci = false;
    ZastosujKryteriaRodzaju(0);
    EXPECT_DOUBLE_EQ(VMagistrali, 2.0);
    EXPECT_DOUBLE_EQ(VPodejscia, 1.0);
    EXPECT_DOUBLE_EQ(RMaks, 150);
    EXPECT_TRUE(KryteriumPredkosci);
    EXPECT_TRUE(LiniaKryteriow(0) == (QStringLiteral("Podstawione kryteria:  prędkość w sieci 0,5–2,0 m/s,   w podejściu 0,3–1,0 m/s,   kryterium R 150 Pa/m."))) << LiniaKryteriow(0).toStdString();

    // The zero is raised to the lower limit of 0.1, and a decimal point is read as well as a
    // comma.
    ZatwierdzPredkosci(false, QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(VMagistrali, 0.1);
    EXPECT_DOUBLE_EQ(VOdgalezienia, 4.5);   // no number: the setting stays
    EXPECT_DOUBLE_EQ(VPodejscia, 1.5);
    EXPECT_FALSE(KryteriumPredkosci);
}

TEST_F(FluidConditions, LiveLineOfTheConditions)
{
    // Each row gives the working pressure in Pa, the flow conditions, the expected volume factor
    // and the expected ratio of working to normal density. Conditions 1 refer the flow to 0 °C:
    // 293.15 / 273.15 = 1.0732, and at 700000 Pa that times 101325 / 801325 = 0.1357. Conditions 2
    // refer it to 15 °C: 293.15 / 288.15 = 1.0174. Conditions 0 are the working state itself, so
    // the factor is 1.
    const struct {
        const char* pRob;
        int warunki;
        const char* czynnik;
        double rhoRazy;
    } przypadki[] = {
        {"0", 1, "1 Nm³/h = 1,0732 m³/h", 273.15 / 293.15},
        {"700000", 1, "1 Nm³/h = 0,1357 m³/h", 273.15 / 293.15 * 801325 / 101325},
        {"0", 0, "1 m³/h = 1,0000 m³/h", 273.15 / 293.15},
        {"0", 2, "1 m³/h (std) = 1,0174 m³/h", 273.15 / 293.15},
    };
    for (const auto& p : przypadki) {
        const QString l = LiniaWarunkow(Gaz(QString::fromUtf8(p.pRob), p.warunki));
        EXPECT_TRUE(l.contains(QString::fromUtf8(p.czynnik))) << l.toStdString();
        // The density follows pressure and temperature only: the three rows at zero pressure
        // expect the same value although their flow conditions differ.
        EXPECT_TRUE(l.contains(QStringLiteral("ρ = ") + FormatujLiczbeRV(3, 1.293 * p.rhoRazy))) << l.toStdString();
    }
    EXPECT_NEAR(273.15 / 293.15 * 801325 / 101325, 7.369, 1e-3);
}

TEST_F(FluidConditions, ConfirmedConditions)
{
    TPolaWarunkowRV p = PolaWarunkow(false);   // water
    EXPECT_EQ(GestoscNormalna, 0);             // a liquid's derived value is only shown
    p.PAtm = QStringLiteral("91");
    p.PRob = QStringLiteral("5");
    ZatwierdzWarunki(p, false);
    EXPECT_DOUBLE_EQ(CisnienieAtmosferyczne, 91000);
    EXPECT_EQ(CisnienieRoboczeGazu, 0);   // gas fields are not read for a liquid
    EXPECT_FALSE(TemperaturaRecznie);     // unchanged temperature
    // 0.5 kPa is 500 Pa, which is raised to the lower limit of 1000 Pa. The changed temperature in
    // the same confirmation is what marks it as set by hand.
    p.PAtm = QStringLiteral("0,5");
    p.T = QStringLiteral("45");
    ZatwierdzWarunki(p, false);
    EXPECT_DOUBLE_EQ(CisnienieAtmosferyczne, 1000);
    EXPECT_TRUE(TemperaturaRecznie);
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 45);

    // A gas without a normal density stores the derived one on opening.
    Model = TModelRV{};
    GestoscPlynu = 1.204;
    TemperaturaCzynnika = 20;
    // Opening the dialog for a gas writes to the global: 1.204 · 293.15 / 273.15 = 1.29216 is
    // stored, while the field shows it rounded to three decimals.
    const TPolaWarunkowRV g = PolaWarunkow(true);
    EXPECT_NEAR(GestoscNormalna, 1.29216, 1e-5);
    EXPECT_EQ(g.RhoN, QStringLiteral("1,292"));

    TPolaWarunkowRV b = Gaz(QStringLiteral("700000"), 1);
    // Pressure and flow conditions are stored either way; this choice only decides whether the
    // working density is replaced. The return value tells whether it was.
    b.UstawRho = false;
    EXPECT_FALSE(ZatwierdzWarunki(b, true));
    EXPECT_DOUBLE_EQ(GestoscPlynu, 1.204);   // the panel density stays
    EXPECT_DOUBLE_EQ(CisnienieRoboczeGazu, 700000);
    EXPECT_EQ(WarunkiPrzeplywuGazu, 1);
    b.UstawRho = true;
    b.RhoN = QStringLiteral("-2");
    EXPECT_FALSE(ZatwierdzWarunki(b, true));   // a negative normal density becomes 0 and sets nothing
    EXPECT_EQ(GestoscNormalna, 0);
    // Gaz puts the density back to 1.204 first, so the expected 9.528 can only come from this
    // confirmation.
    EXPECT_TRUE(ZatwierdzWarunki(Gaz(QStringLiteral("700000"), 1), true));
    EXPECT_NEAR(GestoscPlynu, 1.293 * 273.15 / 293.15 * 801325 / 101325, 1e-9);
}

TEST_F(FluidConditions, ThermalLimitsAndTheFluidTemperature)
{
    // Typed texts on the left, the settings expected after confirming on the right. The rows must
    // run in this order, since the last one expects the values left by the second. The first row
    // meets the limits: humidity 150 becomes 100, thickness -5 becomes 0, and the zeros rise to
    // 0.5, 0.1 and 1.
    const struct {
        const char* rh;
        const char* alfa;
        const char* strata;
        const char* cp;
        const char* grub;
        double RH, Alfa, Strata, Cp, Grub;
    } przypadki[] = {
        {"150", "0", "0", "0", "-5", 100, 0.5, 0.1, 1, 0},
        {"0", "12", "25,5", "3600", "40", 1, 12, 25.5, 3600, 40},
        {"", "x", "", "", "", 1, 12, 25.5, 3600, 40},   // no number: the settings stay
    };
    for (const auto& c : przypadki) {
        TPolaTermikiRV p = PolaTermiki();
        p.RH = QString::fromUtf8(c.rh);
        p.Alfa = QString::fromUtf8(c.alfa);
        p.MaxStrata = QString::fromUtf8(c.strata);
        p.Cp = QString::fromUtf8(c.cp);
        p.IzolGrub = QString::fromUtf8(c.grub);
        ZatwierdzTermike(p);
        EXPECT_DOUBLE_EQ(WilgotnoscOtoczenia, c.RH) << c.rh;
        EXPECT_DOUBLE_EQ(AlfaPowierzchni, c.Alfa) << c.alfa;
        EXPECT_DOUBLE_EQ(DopuszczalnaStrata, c.Strata) << c.strata;
        EXPECT_DOUBLE_EQ(CieploWlasciwe, c.Cp) << c.cp;
        EXPECT_DOUBLE_EQ(GruboscIzolacji, c.Grub) << c.grub;
    }
    TPolaTermikiRV p = PolaTermiki();
    // Unlike the conditions dialog, a fluid temperature entered here is not marked as set by hand,
    // so the next fluid still brings its own 50 °C.
    p.TPlynu = QStringLiteral("60");
    ZatwierdzTermike(p);
    EXPECT_FALSE(TemperaturaRecznie);
    ZmienPlyn(Plyn(QStringLiteral("Woda 50 °C")));
    EXPECT_DOUBLE_EQ(TemperaturaCzynnika, 50);

    const QStringList izol = PozycjeIzolacji();
    ASSERT_EQ(izol.size(), 6);
    EXPECT_TRUE(izol[0].contains(QStringLiteral("   λ = ")) && izol[0].endsWith(QStringLiteral(" °C"))) << izol[0].toStdString();
    EXPECT_TRUE(izol[0].contains(QStringLiteral(" W/(m·K),  do ")));
}

TEST_F(FluidConditions, HelpPagesFolderAndFallback)
{
    QTemporaryDir program, temp;
    ASSERT_TRUE(program.isValid() && temp.isValid());
    // The subfolder doesn't exist yet in the new temporary directory; asking for the path also
    // creates it.
    const QString folder = FolderPoradnika(program.path());
    EXPECT_EQ(folder, program.path() + QStringLiteral("/poradnik/"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(ZapiszPoradnikRV(0, folder).endsWith(QStringLiteral("/poradnik/poradnik_woda_pl.html")));

    // A "poradnik" that is a file: the program folder itself.
    QTemporaryDir zajety;
    QFile plik(zajety.path() + QStringLiteral("/poradnik"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    EXPECT_EQ(FolderPoradnika(zajety.path()), zajety.path() + u'/');

    // A folder that takes no file: the guide fails, the manual lands in the temporary folder.
    const QString zly = plik.fileName() + QStringLiteral("/");
    // The path runs through a regular file, so nothing can be created under it whatever rights the
    // user running the test has.
    EXPECT_TRUE(ZapiszPoradnikRV(0, zly).isEmpty());
    const QByteArray dawny = qgetenv("TMPDIR");
    // Redirects the temporary folder for this one call, so the fallback lands where the test can
    // check it and is deleted with temp. The former value goes back straight after the call.
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString podrecznik = ZapiszPodrecznikRV(zly);
    qputenv("TMPDIR", dawny);
    const QFileInfo wlasny(QFileInfo(podrecznik).absolutePath());
    EXPECT_EQ(wlasny.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    EXPECT_TRUE(wlasny.fileName().startsWith(QStringLiteral("rurovia-")));
    // The manual gets a folder of its own inside the temporary one, and neither the group nor
    // other users may read or write it.
    EXPECT_EQ(wlasny.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), 0);
    EXPECT_TRUE(podrecznik.endsWith(QStringLiteral("podrecznik_rurovia_pl.html")));

    TrybSymulacjiRV = true;
    // In simulation mode the folder is returned as it stands, with no subfolder added, so it has
    // to carry its own closing slash.
    FolderSymulacjiRV = temp.path() + u'/';
    EXPECT_EQ(FolderPoradnika(program.path()), FolderSymulacjiRV);
}

}  // namespace
