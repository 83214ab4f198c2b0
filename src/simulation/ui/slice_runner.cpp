/*
 * Uruchom stores the callbacks and starts the timer; each tick then runs one slice of steps, moves
 * the bar and calls poPlastrze. The timer's active flag is the run's only running state, so
 * stopping it inside a step also breaks the slice loop. Zakoncz enables the start button again,
 * whether the last step or Zatrzymaj ended the run.
 */
#include "simulation/ui/slice_runner.h"

#include "simulation/engine/room_run.h"

#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace simulation {

std::size_t BiegWPlastrach::LimitPamieci = 0;

BiegWPlastrach::BiegWPlastrach(QProgressBar* pasek, QWidget* start, QObject* rodzic)
    : QObject(rodzic), FPasek(pasek), FStart(start)
{
    FZegar.setInterval(0);
    connect(&FZegar, &QTimer::timeout, this, [this] { Plaster(); });
}

bool BiegWPlastrach::PunktyMieszczaSie(std::int64_t punkty)
{
    const std::size_t limit = LimitPamieci ? LimitPamieci : RoomSimulationRun::domyslnyLimitRekordow();
    return punkty >= 0 && std::uint64_t(punkty) <= limit / 16;
}

void BiegWPlastrach::Uruchom(std::int64_t n, std::int64_t wPlastrze, std::function<void(std::int64_t)> krok,
                             std::function<void()> poPlastrze, std::function<void()> koniec)
{
    FI = 0;
    FN = n;
    FWPlastrze = std::max<std::int64_t>(1, wPlastrze);
    FKrok = std::move(krok);
    FPoPlastrze = std::move(poPlastrze);
    FKoniec = std::move(koniec);
    if (FPasek) {
        FPasek->setMaximum(int(std::min<std::int64_t>(n, INT_MAX)));
        FPasek->setValue(0);
    }
    if (FStart) FStart->setEnabled(false);
    FZegar.start();
}

void BiegWPlastrach::Plaster()
{
    // Comparing the remainder first means FI + FWPlastrze is formed only when it cannot pass FN.
    // With n = 10 and slices of 4, the ticks run steps 0-3, 4-7 and 8-10.
    const std::int64_t doI = FN - FI < FWPlastrze ? FN + 1 : FI + FWPlastrze;
    // A step may end the run (a fault it reports): the rest of the slice is not computed.
    for (; FI < doI && Trwa(); ++FI) FKrok(FI);
    if (FPasek) FPasek->setValue(int(std::min<std::int64_t>(FI - 1, INT_MAX)));
    if (FPoPlastrze) FPoPlastrze();
    if (!Trwa()) return;
    if (FI > FN) {
        Zakoncz();
        if (FKoniec) FKoniec();
    }
}

void BiegWPlastrach::Zatrzymaj()
{
    if (Trwa()) Zakoncz();
}

void BiegWPlastrach::Zakoncz()
{
    FZegar.stop();
    if (FStart) FStart->setEnabled(true);
}

}  // namespace simulation
