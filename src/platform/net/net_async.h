#pragma once
// The asynchronous form of the network layer and the wait helper.
//
// Pobieranie runs one exchange (platform::net::Wykonaj) on a worker thread and
// reports on the thread that owns it (the UI thread): Postep at most every
// 50 ms and once more at the end, then Zakonczono with the result. Destroying
// it cancels a running exchange and waits for the worker, so a window may own
// one and close at any time.
//
// CzekajNaPobieranie is for the Parts that block the window while they fetch:
// it runs a local event loop so that every window keeps painting, but lets no
// user input through (keys, mouse, wheel, close requests) except Esc, which
// cancels the exchange.
#include "platform/net/net.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

namespace platform::net {

// Swallows the user's input (keys, mouse, wheel, touch, close requests) while
// a blocking wait runs; Esc calls `naEsc`. Install it on the application.
class BlokadaWejscia : public QObject {
public:
    explicit BlokadaWejscia(std::function<void()> naEsc) : naEsc_(std::move(naEsc)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    std::function<void()> naEsc_;
};

class Pobieranie : public QObject {
    Q_OBJECT
public:
    explicit Pobieranie(Zadanie zadanie, QObject* parent = nullptr);
    ~Pobieranie() override;

    // Starts the worker (once; later calls do nothing).
    void Rozpocznij();
    // Asks the exchange to stop; it ends within about a second with Anulowano.
    void Anuluj();
    bool Anulowane() const { return anuluj_.load(); }
    bool Zakonczone() const { return zakonczone_; }
    // The result, valid once Zakonczone().
    const Wynik& Rezultat() const { return wynik_; }

signals:
    // Bytes received and the announced length (-1 when unknown).
    void Postep(qint64 odebrane, qint64 calosc);
    void Zakonczono(const platform::net::Wynik& wynik);

private:
    Zadanie zadanie_;
    Wynik wynik_;
    std::atomic_bool anuluj_{false};
    bool zakonczone_ = false;
    std::thread watek_;
};

// Starts `p` when needed and waits for its end as described above; returns its result.
Wynik CzekajNaPobieranie(Pobieranie& p);

// Runs `praca` on a worker thread under the same wait: every window keeps
// painting, no user input gets through, and Esc sets `anuluj` (which `praca`
// watches). Needs a running Qt application on its thread.
void CzekajNaPracy(const std::function<void()>& praca, std::atomic_bool& anuluj);

// One exchange through the wait helper; `postep` (optional) gets its progress
// reports on the UI thread (bytes received, announced length or -1). Without a
// running Qt application, or on another thread than the application's, it
// simply blocks (Wykonaj) and reports nothing.
Wynik WykonajCzekajac(const Zadanie& zadanie, const std::function<void(qint64, qint64)>& postep = {});

}  // namespace platform::net

Q_DECLARE_METATYPE(platform::net::Wynik)
