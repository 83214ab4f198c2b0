#pragma once
// The player of the cloud voice's mp3 files: one Qt Multimedia player with its
// audio output. The assistant's voice logic reaches it through IOdtwarzaczMp3,
// so that tests give it a recording stand-in. Used on the thread that created
// it (the UI thread).
#include <QString>

#include <functional>
#include <memory>

namespace platform::speech {

class IOdtwarzaczMp3 {
public:
    virtual ~IOdtwarzaczMp3() = default;
    // Starts playing the file and returns at once; playing runs on by itself.
    virtual void Odtworz(const QString& plik) = 0;
    // Stops and forgets the file (nothing stays open).
    virtual void Zamknij() = 0;
    // True while a file is playing.
    virtual bool Gra() const = 0;

    // Set by the user of the player: a playback ended (finished, failed or closed).
    std::function<void()> poKoncu;
};

// QMediaPlayer with a QAudioOutput on the default output. Errors (no output
// device, a file it cannot decode) end the playback silently.
std::unique_ptr<IOdtwarzaczMp3> UtworzOdtwarzaczMp3();

}  // namespace platform::speech
