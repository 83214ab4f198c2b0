#pragma once
// A balance run off the UI thread: the caller prepares the run's copy, the run goes
// on a worker thread with its progress and a cancel, and the copy comes back on the
// caller's thread when the run ends, for ZakonczBilans.
#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "energy/balance.h"

namespace energy {

class TBilansWTle : public QObject {
    Q_OBJECT
public:
    explicit TBilansWTle(QObject* parent = nullptr);
    // Cancels a run still going and waits for its worker.
    ~TBilansWTle() override;

    // Starts PrzeprowadzBilans on d with the services' text, data folder and
    // searches (its progress and cancel are this object's). False, and d left
    // with the caller, while a run is going.
    bool Uruchom(std::unique_ptr<TDaneKalkulatora>& d, const TUslugiBilansu& uslugi);
    // Asks the run to stop before its next hour; it then ends as Przerwany.
    void Anuluj();
    // A run has started and its end has not been delivered yet.
    bool Trwa() const { return trwa_; }
    // The run's copy after Zakonczony, once; nullptr before.
    std::unique_ptr<TDaneKalkulatora> Odbierz();

signals:
    // On this object's thread: hour i of ile done (at most once per hundredth).
    void Postep(int i, int ile);
    // On this object's thread, after the worker has ended: Odbierz hands the copy over.
    void Zakonczony(energy::TWynikPrzebiegu wynik);

private:
    void Koniec(TWynikPrzebiegu wynik);

    std::thread watek_;
    std::atomic<bool> anuluj_{false};
    bool trwa_ = false;
    std::unique_ptr<TDaneKalkulatora> d_;  // the worker's while it runs
    std::unique_ptr<TDaneKalkulatora> gotowe_;
};

}  // namespace energy
