#pragma once
// An empty chart at standard pressure, SI units, English interface, no
// analysis result; points and processes added by name.
#include "analysis/last_analysis.h"
#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "physics/humid_air.h"

#include <gtest/gtest.h>

class PromptChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wykres = TRekordWykresu{};
        IlePunktow = IlePrzemian = IleWspolczynnikow = 0;
        for (int i = 1; i <= MaksStref; ++i) Strefy[i] = TStrefaUzytkownika{};
        CisnienieBarometryczne = 101325;
        analysis::WynikOstatniejAnalizy = analysis::TWynikOstatniejAnalizy{};
        core::InterfaceState::instance().setUnitSystem(0);
        core::InterfaceState::instance().setLanguageNumber(2);
    }
    void TearDown() override { SetUp(); }

    // A point from t [C] and x [kg/kg] with its properties derived at the chart pressure.
    static void Punkt(const char* nazwa, double t, double x)
    {
        TPunktWykresu& p = Wykres.Punkty[++IlePunktow];
        p.Nazwa = nazwa;
        p.T = t;
        p.X = x;
        PrzeliczWlasnosciPunktu(p, CisnienieBarometryczne);
    }
    static void Przemiana(const char* nazwa, const char* p1, const char* p2, double v)
    {
        TPrzemianaWykresu& p = Wykres.Przemiany[++IlePrzemian];
        p.Nazwa = nazwa;
        p.Punkt1 = p1;
        p.Punkt2 = p2;
        p.V = v;
    }
};
