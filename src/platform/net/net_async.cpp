// The worker thread of an asynchronous exchange, the hand-over of its progress
// and result to the owner's thread, and the input-blocking wait loop.
#include "platform/net/net_async.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>

namespace platform::net {

// Installed on the application, the filter sees an event before its receiver does, and returning
// true ends it there. Paint events, timers and the queued calls that carry progress and results
// take the default branch, so the wait can still end.
bool BlokadaWejscia::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && naEsc_) naEsc_();
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

Pobieranie::Pobieranie(Zadanie zadanie, QObject* parent) : QObject(parent), zadanie_(std::move(zadanie))
{
    // Wynik has to be a registered metatype before Zakonczono can pass it through a queued
    // connection; the static makes this happen once.
    static const int typ = qRegisterMetaType<platform::net::Wynik>();
    Q_UNUSED(typ);
}

Pobieranie::~Pobieranie()
{
    // The flag is set before the join, which otherwise would last as long as the transfer. The
    // worker uses this object until it returns, so the join must come before the members go.
    anuluj_ = true;
    if (watek_.joinable()) watek_.join();
    // Reports the worker posted and nobody received are dropped with this object.
}

void Pobieranie::Rozpocznij()
{
    // A std::thread stays joinable after its function has returned, so this also stops a second
    // start while the result is still queued.
    if (watek_.joinable() || zakonczone_) return;
    Zadanie z = zadanie_;
    z.anuluj = &anuluj_;
    watek_ = std::thread([this, z = std::move(z)]() mutable {
        using zegar = std::chrono::steady_clock;
        // Set one second back so that the first report passes the 50 ms check.
        auto ostatnio = zegar::now() - std::chrono::seconds(1);
        // Replaces any postep set in the request; listeners use the signal instead.
        z.postep = [this, &ostatnio](qint64 odebrane, qint64 calosc) {
            const auto teraz = zegar::now();
            if (teraz - ostatnio < std::chrono::milliseconds(50)) return;
            ostatnio = teraz;
            QMetaObject::invokeMethod(this, [this, odebrane, calosc] { emit Postep(odebrane, calosc); },
                                      Qt::QueuedConnection);
        };
        Wynik w = Wykonaj(z);
        // Read here because w is moved into the queued call below.
        const qint64 koniec = w.rozmiar;
        QByteArray dl = w.Naglowek("Content-Length");
        bool ok = false;
        const qint64 calosc = dl.trimmed().toLongLong(&ok);
        QMetaObject::invokeMethod(
            this,
            [this, w = std::move(w), koniec, calosc, ok]() {
                // Sent outside the 50 ms limit, so a final count the limit held back still
                // arrives.
                if (koniec >= 0 && w.blad == RodzajBledu::Brak) emit Postep(koniec, ok ? calosc : -1);
                wynik_ = w;
                zakonczone_ = true;
                emit Zakonczono(wynik_);
            },
            Qt::QueuedConnection);
    });
}

void Pobieranie::Anuluj() { anuluj_ = true; }

Wynik CzekajNaPobieranie(Pobieranie& p)
{
    p.Rozpocznij();
    if (!p.Zakonczone()) {
        QEventLoop petla;
        QObject::connect(&p, &Pobieranie::Zakonczono, &petla, &QEventLoop::quit);
        // Esc only sets the flag; the loop runs on until Zakonczono arrives.
        BlokadaWejscia blokada([&p] { p.Anuluj(); });
        QCoreApplication::instance()->installEventFilter(&blokada);
        if (!p.Zakonczone()) petla.exec();
        QCoreApplication::instance()->removeEventFilter(&blokada);
    }
    return p.Rezultat();
}

void CzekajNaPracy(const std::function<void()>& praca, std::atomic_bool& anuluj)
{
    std::unique_ptr<QThread> watek(QThread::create(praca));
    QEventLoop petla;
    // Queued, so work that ends before exec() starts still stops the loop; a direct quit() would
    // be lost.
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit, Qt::QueuedConnection);
    BlokadaWejscia blokada([&anuluj] { anuluj = true; });
    QCoreApplication::instance()->installEventFilter(&blokada);
    watek->start();
    petla.exec();
    QCoreApplication::instance()->removeEventFilter(&blokada);
    // finished is emitted shortly before the thread really ends, and a QThread must not be
    // destroyed while running.
    watek->wait();
}

Wynik WykonajCzekajac(const Zadanie& zadanie, const std::function<void(qint64, qint64)>& postep)
{
    // Off the UI thread (a long run's worker) there is no window to keep painted.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return Wykonaj(zadanie);
    Pobieranie p(zadanie);
    if (postep) QObject::connect(&p, &Pobieranie::Postep, &p, postep);
    return CzekajNaPobieranie(p);
}

}  // namespace platform::net
