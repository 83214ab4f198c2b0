#pragma once
// The data sheet's test chart: at 101325 Pa the points OA (30 C, 12 g/kg),
// CC (14 C, 9.5 g/kg), HC (20 C, 9.5 g/kg) and RA (24 C, 10.5 g/kg), the drawn
// processes OA-CC, CC-HC, HC-RA at 3600 m3/h, the diagram OA 0, CC 3, HC 4,
// RA 9 at 3600 m3/h and no analysis; English, SI. The sheet writes on a
// recording surface and every text it writes is captured through the PDF
// text filter.
#include "recording_surface.h"
#include "analysis/block_diagram_state.h"
#include "chart/chart_document.h"
#include "physics/humid_air.h"
#include "reports/data_sheet.h"
#include "reports/pdf_document.h"

#include <gtest/gtest.h>

#include <memory>

class DataSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscTabeleWykresu();
        CisnienieBarometryczne = 101325;
        Punkt(1, "OA", 30, 0.012);
        Punkt(2, "CC", 14, 0.0095);
        Punkt(3, "HC", 20, 0.0095);
        Punkt(4, "RA", 24, 0.0105);
        IlePunktow = 4;
        Przemiana(1, "OA-CC", "OA", "CC");
        Przemiana(2, "CC-HC", "CC", "HC");
        Przemiana(3, "HC-RA", "HC", "RA");
        IlePrzemian = 3;
        s.We.Schemat = {{"OA", "CC", "HC", "RA"}, {0, 3, 4, 9}, 3600};
        s.We.Przyrostek = [](const QString& n) { return analysis::WyciagnijPrzyrostekNazwy(n); };
        s.UstawJednostki(true);
        otworz();
    }
    void TearDown() override
    {
        reports::FiltrTekstuPdf = nullptr;
        WyczyscTabeleWykresu();
        reports::ZrodlaKarty.fill({});
        reports::IleZrodelKarty = 0;
    }
    static void Punkt(int n, const char* nazwa, double t, double x)
    {
        TPunktWykresu& p = Wykres.Punkty[n];
        p = TPunktWykresu{};
        p.Nazwa = nazwa;
        p.T = t;
        p.X = x;
        PrzeliczPunkt(n);
    }
    static void Przemiana(int n, const char* nazwa, const char* a, const char* b)
    {
        TPrzemianaWykresu& p = Wykres.Przemiany[n];
        p.Nazwa = nazwa;
        p.Punkt1 = a;
        p.Punkt2 = b;
        p.Rysuj = true;
        p.V = 3600;
    }
    // A fresh document; the texts written so far are forgotten.
    void otworz()
    {
        doc.reset();
        urzadzenie = std::make_unique<UrzadzenieRejestrujace>();
        doc = std::make_unique<reports::TPdfDoc>(std::make_unique<PowierzchniaRejestrujaca>(*urzadzenie), QString(),
                                                 QStringLiteral("Karta"), QString());
        s.Doc = doc.get();
        teksty.clear();
        reports::FiltrTekstuPdf = [this](const QString& t) {
            teksty << t;
            return t;
        };
    }
    bool napisano(const QString& t) const { return teksty.contains(t); }
    // The first captured text containing `fragment`, empty when none.
    QString z(const QString& fragment) const
    {
        for (const QString& t : teksty)
            if (t.contains(fragment)) return t;
        return {};
    }

    std::unique_ptr<UrzadzenieRejestrujace> urzadzenie;
    std::unique_ptr<reports::TPdfDoc> doc;
    reports::TStanKarty s;
    QStringList teksty;
};
