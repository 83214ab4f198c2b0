#pragma once
// A simulation run that advances in slices of steps from a zero-interval timer
// on the user-interface thread: the window stays live and its fields can be
// read at every step, its start button is disabled until the run ends, and a
// run too large for memory is refused before it starts.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

class QProgressBar;
class QWidget;

namespace simulation {

class BiegWPlastrach : public QObject {
    Q_OBJECT
public:
    BiegWPlastrach(QProgressBar* pasek, QWidget* start, QObject* rodzic);
    // Whether `punkty` chart points (16 bytes each) fit under the room run's record limit.
    static bool PunktyMieszczaSie(std::int64_t punkty);
    // The limit in bytes; 0 takes the room run's default (tests lower it).
    static std::size_t LimitPamieci;

    // Runs steps 0..n, `krok`(i) each, `wPlastrze` steps per timer tick;
    // `koniec` after the last step (not when stopped).
    void Uruchom(std::int64_t n, std::int64_t wPlastrze, std::function<void(std::int64_t)> krok,
                 std::function<void()> poPlastrze, std::function<void()> koniec);
    // Ends the run before its next slice (called by a step: before its next
    // step, and `koniec` is not called); the points drawn stay.
    void Zatrzymaj();
    bool Trwa() const { return FZegar.isActive(); }

private:
    void Plaster();
    void Zakoncz();
    QPointer<QProgressBar> FPasek;
    QPointer<QWidget> FStart;
    QTimer FZegar;
    std::int64_t FI = 0, FN = 0, FWPlastrze = 1;
    std::function<void(std::int64_t)> FKrok;
    std::function<void()> FPoPlastrze, FKoniec;
};

}  // namespace simulation
