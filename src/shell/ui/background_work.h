#pragma once
// Work of a window on a worker thread: it runs with a cancel flag and hands
// its end back to the window's thread. Stopping cancels; the window's own
// results of a stopped run are dropped. The owner is a member of the window, so
// the worker is joined before the window goes.
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace shell {

class TPracaWTle {
public:
    TPracaWTle() = default;
    TPracaWTle(const TPracaWTle&) = delete;
    TPracaWTle& operator=(const TPracaWTle&) = delete;
    ~TPracaWTle() { Zatrzymaj(); }

    // Runs `praca` on a worker; then `potem` on the thread of `odbiorca`, unless stopped.
    void Uruchom(QObject* odbiorca, std::function<void(const std::atomic_bool& anuluj)> praca, std::function<void()> potem)
    {
        Zatrzymaj();
        auto anuluj = std::make_shared<std::atomic_bool>(false);
        anuluj_ = anuluj;
        trwa_ = true;
        watek_ = std::thread([this, odbiorca, anuluj, praca = std::move(praca), potem = std::move(potem)]() {
            praca(*anuluj);
            QMetaObject::invokeMethod(
                odbiorca,
                [this, anuluj, potem]() {
                    if (*anuluj) return;
                    trwa_ = false;
                    if (potem) potem();
                },
                Qt::QueuedConnection);
        });
    }
    // Cancels without waiting; the worker is joined by the next run or the owner's end.
    void Anuluj()
    {
        if (anuluj_) *anuluj_ = true;
        trwa_ = false;
    }
    // Cancels and waits for the worker.
    void Zatrzymaj()
    {
        Anuluj();
        if (watek_.joinable()) watek_.join();
    }
    bool Trwa() const { return trwa_; }

private:
    std::shared_ptr<std::atomic_bool> anuluj_;
    std::thread watek_;
    bool trwa_ = false;
};

}  // namespace shell
