// The mp3 player over QMediaPlayer: closing is stop and an empty source, so the
// file is released and the next playback starts clean.
#include "platform/speech/mp3_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace platform::speech {

namespace {

class TOdtwarzaczQt final : public IOdtwarzaczMp3 {
public:
    TOdtwarzaczQt()
    {
        gracz_.setAudioOutput(&wyjscie_);
        QObject::connect(&gracz_, &QMediaPlayer::playbackStateChanged, &gracz_, [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::StoppedState && poKoncu) poKoncu();
        });
        // An error stops the player; the stop reports the end.
        QObject::connect(&gracz_, &QMediaPlayer::errorOccurred, &gracz_, [this] { gracz_.stop(); });
    }

    void Odtworz(const QString& plik) override
    {
        gracz_.setSource(QUrl::fromLocalFile(plik));
        gracz_.play();
    }

    void Zamknij() override
    {
        gracz_.stop();
        gracz_.setSource(QUrl());
    }

    bool Gra() const override { return gracz_.playbackState() == QMediaPlayer::PlayingState; }

private:
    QAudioOutput wyjscie_;
    QMediaPlayer gracz_;
};

}  // namespace

std::unique_ptr<IOdtwarzaczMp3> UtworzOdtwarzaczMp3() { return std::make_unique<TOdtwarzaczQt>(); }

}  // namespace platform::speech
