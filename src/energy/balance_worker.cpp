// The worker of a balance run: a std::thread runs PrzeprowadzBilans on the run's
// copy; progress and the end are posted to the owner's thread through its event
// loop, so the window that starts a run never waits for it.
#include "energy/balance_worker.h"

#include <QMetaObject>

namespace energy {

TBilansWTle::TBilansWTle(QObject* parent) : QObject(parent) {}

TBilansWTle::~TBilansWTle()
{
    anuluj_ = true;
    if (watek_.joinable()) watek_.join();
}

bool TBilansWTle::Uruchom(std::unique_ptr<TDaneKalkulatora>& d, const TUslugiBilansu& uslugi)
{
    if (trwa_ || !d) return false;
    if (watek_.joinable()) watek_.join();
    trwa_ = true;
    anuluj_ = false;
    gotowe_.reset();
    d_ = std::move(d);
    TUslugiBilansu u = uslugi;
    u.Anuluj = &anuluj_;
    // Progress is posted only when it moves by a hundredth of the run, so that a
    // fast run does not flood the owner's event queue.
    u.Postep = [this, ostatni = -1](int i, int ile) mutable {
        const int setne = ile > 0 ? static_cast<int>(100LL * i / ile) : 100;
        if (setne == ostatni) return;
        ostatni = setne;
        QMetaObject::invokeMethod(this, [this, i, ile] { emit Postep(i, ile); }, Qt::QueuedConnection);
    };
    TDaneKalkulatora* dane = d_.get();
    watek_ = std::thread([this, dane, u = std::move(u)] {
        const TWynikPrzebiegu wynik = PrzeprowadzBilans(*dane, u);
        QMetaObject::invokeMethod(this, [this, wynik] { Koniec(wynik); }, Qt::QueuedConnection);
    });
    return true;
}

void TBilansWTle::Anuluj() { anuluj_ = true; }

void TBilansWTle::Koniec(TWynikPrzebiegu wynik)
{
    if (watek_.joinable()) watek_.join();
    gotowe_ = std::move(d_);
    trwa_ = false;
    emit Zakonczony(wynik);
}

std::unique_ptr<TDaneKalkulatora> TBilansWTle::Odbierz() { return std::move(gotowe_); }

}  // namespace energy
