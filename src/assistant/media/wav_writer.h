#pragma once
// A WAV file written while it is recorded: a 44-byte RIFF header whose sizes
// are filled in when the recording ends, the samples appended as they come,
// all under a temporary name that becomes the file's only when it is closed.
#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace assistant {

// PCM layout of the samples.
struct TFormatDzwieku {
    int probkowanie = 16000;  // samples per second [Hz]
    int kanaly = 1;
    int bity = 16;            // bits per sample: 8, 16, 32 (integer) or 32 (float)
    bool zmiennoprzecinkowy = false;
    bool operator==(const TFormatDzwieku&) const = default;
};

class TZapisWav {
public:
    // Starts the file (its header with zero sizes); false when it cannot be written.
    bool Otworz(const QString& plik, const TFormatDzwieku& format);
    void Dopisz(const QByteArray& probki);
    // Writes the sizes and puts the file in place; false when that failed.
    bool Zamknij();
    // Drops the file being written.
    void Porzuc();
    bool Otwarty() const { return plik_ != nullptr; }
    qint64 BajtyDanych() const { return dane_; }

private:
    std::unique_ptr<QSaveFile> plik_;
    TFormatDzwieku format_;
    qint64 dane_ = 0;
};

// The 44-byte header for `bajtyDanych` bytes of samples.
QByteArray NaglowekWav(const TFormatDzwieku& format, quint32 bajtyDanych);

}  // namespace assistant
