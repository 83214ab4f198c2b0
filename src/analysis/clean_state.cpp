/*
 * Resets through one call the global state an analysis leaves behind, from chart and undo to the
 * assistant's session and the engine's flags and stored results, so that runs in one process don't
 * depend on their order.
 */
#include "analysis/clean_state.h"

#include "analysis/analyzer.h"
#include "analysis/answer_notes.h"
#include "analysis/block_diagram_state.h"
#include "analysis/context.h"
#include "analysis/last_analysis.h"
#include "analysis/new_chart.h"
#include "analysis/run_end.h"
#include "assistant/session/session.h"
#include "assistant/task_card.h"
#include "assistant/task_card/card.h"
#include "assistant/thinking_animation.h"
#include "chart/chart_document.h"
#include "chart/undo.h"

namespace analysis {

void WyczyscStanAnalizy()
{
    WyczyscTabeleWykresu();
    WyczyscCofanie();
    WykresZmieniony = false;
    // The mass-flow routines read this global, so a pressure left by an earlier run would shift
    // the next results.
    CisnienieBarometryczne = 101325.0;
    assistant::WyczyscSesje();
    assistant::WyczyscKrokiMyslenia();
    WyczyscOstatniaAnalize();
    UstawNowyWykresAnalizy({});
    AnalizaOdrzucona = false;
    AnalizaCzekajacaNaDecyzje.clear();
    ZresetujStanSchematu();
    LicznikWariantow = 0;
    AnalizaCicha = false;
    WynikProbnyAnalizy.clear();
    CzekaWynikProbny = false;
    WyczyscKorekteBilansu();
    DoborDwusezonowyTrwa = false;
    WynikOstatniejAnalizy = {};
    OstrzezeniaAnalizy.clear();
    PodpowiedziUkladu = {};
    assistant::WyczyscKomentarzeZdarzen();
    assistant::KartaZadania.reset();
    assistant::ZdanieZadania.clear();
}

}  // namespace analysis
