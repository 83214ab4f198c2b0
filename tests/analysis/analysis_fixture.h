#pragma once
// A clean program state for each analysis test: empty chart and undo history,
// an empty assistant session and thinking animation, no previous analysis,
// Polish messages, SI units, standard pressure.
#include "analysis/analyzer.h"
#include "analysis/block_diagram_state.h"
#include "analysis/clean_state.h"
#include "analysis/run_end.h"
#include "assistant/task_card.h"
#include "analysis/context.h"
#include "analysis/inference.h"
#include "analysis/last_analysis.h"
#include "analysis/new_chart.h"
#include "analysis/variants.h"
#include "assistant/session/session.h"
#include "assistant/thinking_animation.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "physics/humid_air.h"
#include "core/interface_state.h"

#include <gtest/gtest.h>

#include <functional>

// One row of a table of analysis runs: a command, the interface it runs under,
// and what the run context must show afterwards.
struct AnalysisCase {
    const char* name;
    const char* command;
    std::function<void(const analysis::TKontekstAnalizy&)> check;
    bool english = false;
    bool ip = false;
};

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Polski(bool pl) { core::InterfaceState::instance().setLanguageNumber(pl ? 1 : 2); }
    static void IP(bool ip) { core::InterfaceState::instance().setUnitSystem(ip ? 1 : 0); }
    // The last chart point of that name, and the number of the process from a to b (0: none).
    static const TPunktWykresu* Punkt(const char* nazwa)
    {
        const int n = OstatniPunktONazwie(QString::fromLatin1(nazwa));
        return n > 0 ? &Wykres.Punkty[n] : nullptr;
    }
    static int Przemiana(const char* a, const char* b)
    {
        for (int n = 1; n <= IlePrzemian; ++n)
            if (Wykres.Przemiany[n].Punkt1.str() == QLatin1String(a) && Wykres.Przemiany[n].Punkt2.str() == QLatin1String(b))
                return n;
        return 0;
    }

public:
    // Runs one command on a fresh run context; the result of the run, and the
    // context when asked for: as the completed system stood right before the
    // solver (as the run left it when it stopped earlier), or, with rozwiazany,
    // as the solved run left it.
    static bool Uruchom(const QString& komenda, analysis::TKontekstAnalizy* kontekst = nullptr,
                        bool rozwiazany = false)
    {
        static analysis::TKontekstAnalizy przed;
        static bool doszedl = false;
        doszedl = false;
        analysis::PodgladPrzedRozwiazaniem = [](const analysis::TKontekstAnalizy& k) {
            przed = k;
            doszedl = true;
        };
        analysis::TKontekstAnalizy k;
        const bool wynik = analysis::AnalizaSystemuWKontekscie(komenda, k);
        analysis::PodgladPrzedRozwiazaniem = nullptr;
        if (kontekst)
            *kontekst = (doszedl && !rozwiazany) ? przed : k;
        return wynik;
    }
    static analysis::TKontekstAnalizy Rozwiaz(const QString& komenda)
    {
        analysis::TKontekstAnalizy k;
        Uruchom(komenda, &k, true);
        return k;
    }
    static analysis::TKontekstAnalizy Czytaj(const QString& komenda)
    {
        analysis::TKontekstAnalizy k;
        Uruchom(komenda, &k);
        return k;
    }

    // Runs each row on a clean program state; the check sees the context as
    // the solver received it, or with rozwiazany as the solved run left it.
    static void RunCases(std::initializer_list<AnalysisCase> cases, bool rozwiazany = false)
    {
        for (const AnalysisCase& c : cases) {
            SCOPED_TRACE(c.name);
            Reset();
            Polski(!c.english);
            IP(c.ip);
            const QString komenda = QString::fromUtf8(c.command);
            c.check(rozwiazany ? Rozwiaz(komenda) : Czytaj(komenda));
        }
    }

    // The notes of a run hold the text.
    static ::testing::AssertionResult HasNote(const analysis::TKontekstAnalizy& k, const QString& text)
    {
        if (k.UwagiAnalizy.contains(text))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "notes: " << k.UwagiAnalizy.toStdString() << "\nlack: "
                                             << text.toStdString();
    }

private:
    static void Reset()
    {
        analysis::WyczyscStanAnalizy();
        // The variant bank outlives every reset of the program; tests start it empty.
        analysis::BuforWariantow = {};
        analysis::LiczbaWariantow = 0;
        analysis::NazwaAnalizy.clear();
        Polski(true);
        IP(false);
    }
};
