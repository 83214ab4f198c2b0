// The rules that judge each solve and repair it: the convergence guards and
// target hand-overs, the imposed airflow and the heater sized at a fixed
// airflow, the supply temperature alignment, the acceptance of a sized airflow
// and the repairs for heat gains and losses. Whole commands, one table per rule.
#include "analysis/inference.h"
#include "analysis/solver.h"

#include "analysis_fixture.h"

#include <chrono>
#include <cmath>

using namespace analysis;

namespace {

using SolverRulesTest = AnalysisTest;

// A pool hall in winter with a moisture-returning recovery: the room of a tiny
// sized airflow sits far above saturation, and the recovery's cut back to the
// saturation line has to be one step, not a walk.
TEST_F(SolverRulesTest, SaturatedRecoveryEndsQuickly)
{
    for (const char* q : {"0.06", "0.2", "0.0001"}) {
        SCOPED_TRACE(q);
        const QString komenda = QStringLiteral("analiza system zima odzysk=75/60 nawilzacz nawilzacz para mw=20 zyski q=")
                                + QLatin1String(q) + QStringLiteral(" pomieszczenie t=30 rh=55");
        const auto start = std::chrono::steady_clock::now();
        Uruchom(komenda);
        const auto czas = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(czas).count(), 1000);
    }
}

}  // namespace
