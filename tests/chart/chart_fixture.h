#pragma once
// Resets the chart document's globals before each test and records what the
// engine asks of the main window.
#include "chart/chart_document.h"
#include "chart/drawing_layer.h"
#include "chart/undo.h"
#include "chart/view.h"

#include <gtest/gtest.h>

#include <vector>

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartHooks = ChartViewHooks{};
        WyczyscTabeleWykresu();
        WyczyscCofanie();
        Wykres.Cisnienie = 0;
        WykresZmieniony = false;
        ListaPunktowForm31.clear();
        CisnienieBarometryczne = 101325;
        ChartHooks.ukryjEtykietePrzemiany = [this](int n) { ukryteEtykiety.push_back(n); };
        ChartHooks.pokazListePunktow = [this](const QStringList& l) { pokazaneListy.push_back(l); };
    }
    void TearDown() override { ChartHooks = ChartViewHooks{}; }

    // A fixed Mollier view for drawing tests: TMin −10, XMin 0, 10 px per unit,
    // a white 600 × 500 image.
    static void UstawStalyWidok()
    {
        ZakresOsi = TZakresOsi{40, -10, 50, 0};
        SkalaPozioma = SkalaPionowa = 10;
        SzerokoscWykresu = 600;
        WysokoscWykresu = 500;
        UstawRozmiarObrazuWykresu(600, 500);
        ObrazWykresu.fill(Qt::white);
    }

    // Appends a point at (t [°C], x [kg/kg]) with its properties computed.
    int punkt(const QString& nazwa, double t, double x)
    {
        const int n = ++IlePunktow;
        Wykres.Punkty[n].Nazwa = nazwa;
        Wykres.Punkty[n].T = t;
        Wykres.Punkty[n].X = x;
        PrzeliczPunkt(n);
        return n;
    }
    int przemiana(const QString& a, const QString& b, double v = 1000)
    {
        const int n = ++IlePrzemian;
        Wykres.Przemiany[n].Nazwa = a + "-" + b;
        Wykres.Przemiany[n].Punkt1 = a;
        Wykres.Przemiany[n].Punkt2 = b;
        Wykres.Przemiany[n].Rysuj = true;
        Wykres.Przemiany[n].V = v;
        return n;
    }

    std::vector<int> ukryteEtykiety;
    std::vector<QStringList> pokazaneListy;
};
