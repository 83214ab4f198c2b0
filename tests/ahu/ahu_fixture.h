#pragma once
// A calculator window with every section off, outdoor 0 °C / 80 %, supply target
// 20 °C, 1000 m³/h both ways, the airflow set by the user, at 101325 Pa; each test
// switches on what it looks at. Messages are recorded.
#include <gtest/gtest.h>

#include <vector>

#include "ahu/calculator.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"

namespace ahu::test {

inline const char* const kWlaczniki[] = {"CheckBox1", "CheckBox2", "CheckBox22", "CheckBox13",
                                         "CheckBox24", "CheckBox23", "CheckBox3", "CheckBox4"};

class AhuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        energy::CisnienieObliczen = 101325;
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(1);
        WynikiKCW = TWynikiKCW();
        OstatniBladKCW.clear();
        WczytywanieKCW = false;
        WywiewNarzucony = false;
        for (int n : {224, 1516, 2567}) core::TekstyJezyka[n] = QStringLiteral("linia %1").arg(n);
        f.Pokaz = [this](const TKomunikatKCW& k) { komunikaty.push_back(k); };
        f.UstawSekcje();
        for (const char* w : kWlaczniki) f.M.SetChecked(w, false);
        Wpisz({{"Edit2", "0"}, {"Edit4", "80"}, {"Edit16", "1000"}, {"Edit22", "1000"}, {"Edit17", "20"},
               {"Edit23", "20"}, {"Edit25", "50"}, {"Edit34", "0"}, {"Edit35", "0"}, {"Edit36", "0"}});
    }
    void TearDown() override
    {
        core::InterfaceState::instance().setUnitSystem(0);
        for (int n : {224, 1516, 2567}) core::TekstyJezyka[n].clear();
    }
    void Wpisz(std::initializer_list<std::pair<const char*, const char*>> pola)
    {
        for (const auto& [n, t] : pola) f.M.SetText(n, QString::fromUtf8(t));
    }
    QString T(const char* n) const { return f.M.Text(n); }
    void Wlacz(const char* n) { f.M.SetChecked(n, true); }

    TKalkulatorKCW f;
    std::vector<TKomunikatKCW> komunikaty;
};

}  // namespace ahu::test
