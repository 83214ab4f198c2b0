// Unit-aware value texts in SI and IP: rounding halves to even, decimal comma.
#include "analysis/formatters.h"

#include "analysis_fixture.h"

using namespace analysis;

namespace {

using FormattersTest = AnalysisTest;

TEST_F(FormattersTest, SiAndIp)
{
    struct Case { const char* name; QString (*f)(double); double v; const char* si; const char* ip; } cases[] = {
        {"temperature half to even", FormatujTemperatureSIIP, 20.25, "20,2 C", nullptr},
        {"temperature whole", FormatujTemperatureSIIP, 21, "21 C", "69,8 F"},
        {"temperature negative", FormatujTemperatureSIIP, -60, "-60 C", "-76 F"},
        {"difference", FormatujRozniceTemperaturSIIP, 5, "5 K", "9 F"},
        {"airflow", FormatujPrzeplywSIIP, 1000, "1000 m3/h", "589 CFM"},
        {"power", FormatujMocSIIP, 1.5, "1,50 kW", "5118 Btu/h"},
        {"moisture", FormatujZawartoscWilgociSIIP, 10, "10,00 g/kg", "70,00 gr/lb"},
        {"water", FormatujStrumienWodySIIP, 1, "1,00 kg/h", "2,20 lb/h"},
        {"pressure", FormatujSpadekCisnieniaSIIP, 249.0889, "249 Pa", "1,00 in. w.g."},
        {"temperature number", FormatujLiczbeTemperaturySIIP, 20.25, "20,2", nullptr},
        {"temperature number IP", FormatujLiczbeTemperaturySIIP, 100, "100", "212"},
        {"airflow number", FormatujLiczbePrzeplywuSIIP, 1000, "1000", "589"},
    };
    for (const Case& c : cases) {
        IP(false);
        EXPECT_EQ(c.f(c.v), QString::fromLatin1(c.si)) << c.name;
        if (!c.ip)
            continue;
        IP(true);
        EXPECT_EQ(c.f(c.v), QString::fromLatin1(c.ip)) << c.name;
    }
}

}  // namespace
