// The analysis command on any text: read, checked, completed, solved, drawn and
// answered headless on a fresh chart each run. The first byte picks the
// interface language and the unit system; the rest is the command line. Every
// loop of the solver is bounded, so a run either ends or the fuzzer's time-out
// reports the input.
#include "analysis/analyzer.h"
#include "analysis/block_diagram_state.h"
#include "analysis/clean_state.h"
#include "analysis/context.h"
#include "analysis/last_analysis.h"
#include "analysis/new_chart.h"
#include "analysis/run_end.h"
#include "analysis/variants.h"
#include "selftest/batch_mode.h"
#include "assistant/session/session.h"
#include "assistant/thinking_animation.h"
#include "chart/chart_document.h"
#include "chart/undo.h"
#include "core/interface_state.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// A program state with nothing left over from the previous input.
void CzystyStan(uint8_t ustawienia)
{
    analysis::WyczyscStanAnalizy();
    core::InterfaceState::instance().setLanguageNumber((ustawienia & 1) ? 2 : 1);
    core::InterfaceState::instance().setUnitSystem((ustawienia & 2) ? 1 : 0);
}

}  // namespace

// One command before the first input, so that the program's one-time set-up
// (tables, texts) is not counted against the first input's second.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Batch mode keeps the assistant's log in memory instead of its file.
    selftest::TrybWsadowy = true;
    CzystyStan(0);
    analysis::TKontekstAnalizy k;
    analysis::AnalizaSystemuWKontekscie(
        QStringLiteral("analiza system lato chlodnica tsc=8 zyski q=30 mw=5 pomieszczenie t=24 rh=50 nawiew v=5000"), k);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CzystyStan(data[0]);
    const QString komenda = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    analysis::TKontekstAnalizy k;
    analysis::AnalizaSystemuWKontekscie(komenda, k);
    return 0;
}
