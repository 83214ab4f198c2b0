// The airflow summary, the recirculation update and the barometric pair with
// the two site fields.
#include "energy/airflow_site.h"

#include <gtest/gtest.h>

using namespace energy;

TEST(PrzeplywySchematu, SummaryRows)
{
    // The first three texts are the inputs as typed, with r in percent; the rest is the expected
    // output. Recirculation is a share of the exhaust, so the last row gives 25 % of 1001 =
    // 250,25, supply 1000,5 - 250,25 = 750,25 in Edit28, and exhaust 750,75 shown as 751. The
    // supply label rounds its half to even: 1000,5 becomes 1000.
    struct Wiersz {
        const char *vs, *r, *vex;
        const char* edit28;
        bool komunikat;
        const char *voa, *veha, *vexL, *vsL, *vrec;
    };
    const Wiersz wiersze[] = {
        {"1000", "30", "1000", "700", false, "Voa=700m³/h", "Veha=700m³/h", "Vex=1000m³/h", "Vs=1000m³/h", "Vrec=300m³/h"},
        {"500", "60", "1000", "-100", true, "", "", "", "", ""},
        {"1000", "0", "abc", "1000", false, "Voa=0m³/h", "Veha=0m³/h", "Vex=0m³/h", "Vs=1000m³/h", "Vrec=0m³/h"},
        {"1000,5", "25", "1001", "750,25", false, "Voa=750m³/h", "Veha=751m³/h", "Vex=1001m³/h", "Vs=1000m³/h",
         "Vrec=250m³/h"},
    };
    for (const Wiersz& w : wiersze) {
        const TPodsumowaniePrzeplywow p = PodsumowaniePrzeplywow({w.vs, w.r, w.vex}, false);
        // An unreadable exhaust ("abc") counts as 0 and is no conversion error. A negative outdoor
        // flow, 500 - 0,6 × 1000 = -100, is none either: it raises message 1652 and leaves the
        // five labels empty.
        EXPECT_TRUE(p.BladKonwersji.isEmpty()) << w.vs;
        EXPECT_EQ(p.Edit28, QString::fromUtf8(w.edit28)) << w.vs;
        EXPECT_EQ(p.Komunikat1652, w.komunikat) << w.vs;
        EXPECT_EQ(p.Voa320, QString::fromUtf8(w.voa)) << w.vs;
        EXPECT_EQ(p.Veha321, QString::fromUtf8(w.veha)) << w.vs;
        EXPECT_EQ(p.Vex314, QString::fromUtf8(w.vexL)) << w.vs;
        EXPECT_EQ(p.Vs313, QString::fromUtf8(w.vsL)) << w.vs;
        EXPECT_EQ(p.Vrec309, QString::fromUtf8(w.vrec)) << w.vs;
    }
    // The flag changes only the unit text: the typed flows are taken as cfm already, so 700 stays
    // 700.
    EXPECT_EQ(PodsumowaniePrzeplywow({"1000", "30", "1000"}, true).Voa320, QStringLiteral("Voa=700cfm"));
    const TPodsumowaniePrzeplywow pusty = PodsumowaniePrzeplywow({"", "30", "1000"}, false);
    EXPECT_FALSE(pusty.BladKonwersji.isEmpty());
    EXPECT_TRUE(pusty.Edit28.isEmpty());
}

TEST(PrzeplywySchematu, RecirculationUpdate)
{
    // 1000 - 0.3 × 800 = 760.
    TRecyrkulacja r = AktualizujRecyrkulacje({"1000", "30", "800"}, 0);
    EXPECT_DOUBLE_EQ(r.r, 0.3);
    EXPECT_EQ(r.Edit28, "760");
    r = AktualizujRecyrkulacje({"1000", "abc", "800"}, 0.5);  // the previous share stays
    EXPECT_DOUBLE_EQ(r.r, 0.5);
    EXPECT_EQ(r.Edit28, "600");
    EXPECT_EQ(AktualizujRecyrkulacje({"500", "60", "1000"}, 0).Edit28, "-100");
    EXPECT_EQ(AktualizujRecyrkulacje({"1000", "25", "1002"}, 0).Edit28, "750");  // 749,5 to even
    // Without a readable supply there is nothing to subtract from, so the field text comes back
    // empty.
    EXPECT_TRUE(AktualizujRecyrkulacje({"x", "30", "800"}, 0).Edit28.isEmpty());
}

TEST(WysokoscICisnienie, BarometricPairAndFields)
{
    EXPECT_DOUBLE_EQ(CisnienieZWysokosci21(0), 1013);
    EXPECT_NEAR(CisnienieZWysokosci21(1000), 900.9327, 1e-4);
    EXPECT_NEAR(WysokoscZCisnienia21(CisnienieZWysokosci21(1234.5)), 1234.5, 1e-9);
    // Pressures of zero or below give altitude 0.
    EXPECT_EQ(WysokoscZCisnienia21(0), 0);
    EXPECT_EQ(WysokoscZCisnienia21(-5), 0);
    EXPECT_EQ(CisnienieZWysokosci21(-44330.77), 0);

    struct Wiersz {
        const char* wysokosc;
        bool ip;
        double p;
        const char* tekst;
    };
    // The altitude is read the same way in both unit systems, and p is always expected in Pa; only
    // the text switches to inches of mercury.
    for (const Wiersz& w : {Wiersz{"0", false, 101300, "101300"}, Wiersz{"0", true, 101300, "29,9139"},
                            Wiersz{"1000", false, 90093.27, "90093"}, Wiersz{"1000", true, 90093.27, "26,6045"}}) {
        double p = 0;
        QString tekst, blad;
        ASSERT_TRUE(CisnienieZPola21(w.wysokosc, w.ip, p, tekst, blad));
        EXPECT_NEAR(p, w.p, 0.005) << w.wysokosc;
        EXPECT_EQ(tekst, QString::fromLatin1(w.tekst)) << w.wysokosc;
    }
    QString blad;
    EXPECT_EQ(WysokoscZPola21("90000", false, blad), "1008,9");
    EXPECT_EQ(WysokoscZPola21("100000", false, blad), "109,1");
    EXPECT_EQ(WysokoscZPola21("29,9139", true, blad), "0");
    EXPECT_TRUE(WysokoscZPola21("abc", false, blad).isEmpty());
    EXPECT_FALSE(blad.isEmpty());
    // The 7 is a marker: a failed conversion must leave the caller's pressure untouched.
    double p = 7;
    QString tekst;
    EXPECT_FALSE(CisnienieZPola21("", false, p, tekst, blad));
    EXPECT_EQ(p, 7);
}
