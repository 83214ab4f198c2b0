// The listener's thread: a QThread running its event loop, where a worker
// object loads the spotter and starts the input; Start waits for that result.
// Samples arrive from the input on that thread and are spotted at once; a
// detection is posted to a receiver object on the starting thread, which Stop
// deletes after the worker, so no detection arrives after it.
#include "platform/speech/wake_listener.h"

#include "platform/speech/audio_input.h"

#include <QAudioFormat>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <future>

namespace platform::speech {

namespace {

class TWejscieMikrofonu final : public IWejscieNasluchu {
public:
    bool Start(std::function<void(const QByteArray&)> dane, QString* blad) override
    {
        QAudioFormat q;
        q.setSampleRate(16000);
        q.setChannelCount(1);
        q.setSampleFormat(QAudioFormat::Int16);
        return wejscie_.Start(q, false, std::move(dane), blad);
    }

    void Stop() override { wejscie_.Stop(); }

private:
    TWejscieAudio wejscie_;
};

// Lives on the listener's thread: the spotter, the input and the samples
// waiting for a whole block.
class TPraca final : public QObject {
public:
    TPraca(QObject* odbiorca, std::function<void(const QString&)> uslyszano)
        : odbiorca_(odbiorca), uslyszano_(std::move(uslyszano))
    {
    }
    ~TPraca() override
    {
        if (wejscie_) wejscie_->Stop();
    }

    bool Uruchom(const TNasluch::Fabryka& fabryka, const TUstawieniaNasluchu& u, QString* blad)
    {
        if (!wykrywacz_.Przygotuj(u.frazy, u.wymowy, u.folderRoboczy, blad, u.folderModelu)) return false;
        wejscie_ = fabryka ? fabryka() : nullptr;
        if (!wejscie_) {
            if (blad) *blad = QStringLiteral("no audio input");
            return false;
        }
        if (!wejscie_->Start([this](const QByteArray& d) { Probki(d); }, blad)) {
            wejscie_.reset();
            return false;
        }
        return true;
    }

private:
    void Probki(const QByteArray& dane)
    {
        reszta_ += dane;
        const qsizetype ile = reszta_.size() / 2;
        if (ile == 0) return;
        const QString fraza = wykrywacz_.Przetworz(reinterpret_cast<const qint16*>(reszta_.constData()), ile);
        reszta_.remove(0, ile * 2);
        if (fraza.isEmpty()) return;
        auto cel = uslyszano_;
        QMetaObject::invokeMethod(odbiorca_, [cel, fraza] { cel(fraza); }, Qt::QueuedConnection);
    }

    QObject* odbiorca_;  // outlives this object (TNasluch::Stop)
    std::function<void(const QString&)> uslyszano_;
    TWykrywaczFraz wykrywacz_;
    std::unique_ptr<IWejscieNasluchu> wejscie_;
    QByteArray reszta_;
};

}  // namespace

std::unique_ptr<IWejscieNasluchu> WejscieMikrofonu() { return std::make_unique<TWejscieMikrofonu>(); }

TNasluch::TNasluch() = default;
TNasluch::~TNasluch() { Stop(); }

bool TNasluch::Start(const Fabryka& wejscie, const TUstawieniaNasluchu& u, std::function<void(const QString&)> uslyszano,
                     QString* blad)
{
    Stop();
    odbiorca_ = std::make_unique<QObject>();
    watek_ = std::make_unique<QThread>();
    watek_->setObjectName(QStringLiteral("VyNasluch"));
    watek_->start();
    auto* praca = new TPraca(odbiorca_.get(), std::move(uslyszano));
    praca->moveToThread(watek_.get());
    praca_ = praca;
    std::promise<std::pair<bool, QString>> obietnica;
    std::future<std::pair<bool, QString>> wynik = obietnica.get_future();
    QMetaObject::invokeMethod(praca, [praca, &wejscie, &u, &obietnica] {
        QString b;
        const bool ok = praca->Uruchom(wejscie, u, &b);
        obietnica.set_value({ok, b});
    }, Qt::QueuedConnection);
    const auto [ok, b] = wynik.get();
    if (!ok) {
        if (blad) *blad = b;
        Stop();
        return false;
    }
    return true;
}

void TNasluch::Stop()
{
    if (watek_) {
        if (QObject* p = praca_) {
            // Deleted on its own thread, so the input stops where it started;
            // once it is gone nothing posts any more.
            QMetaObject::invokeMethod(p, [p] { delete p; }, Qt::BlockingQueuedConnection);
        }
        praca_ = nullptr;
        watek_->quit();
        watek_->wait();
        watek_.reset();
    }
    // Detections still queued go with their receiver.
    odbiorca_.reset();
}

}  // namespace platform::speech
