// WAV writer: RIFF/WAVE with one "fmt " chunk (PCM, or IEEE float for float
// samples) and one "data" chunk, little-endian, through QSaveFile.
#include "assistant/media/wav_writer.h"

#include <QtEndian>

namespace assistant {

namespace {

// Streams samples to disk behind a header that is written twice. Otworz puts down a header with
// zero sizes, Dopisz appends and counts bytes in dane_, and Zamknij seeks back to write the final
// sizes before it commits. Until that commit, QSaveFile leaves the target path untouched.
void Dopisz16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void Dopisz32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

}  // namespace

QByteArray NaglowekWav(const TFormatDzwieku& f, quint32 bajtyDanych)
{
    // Bytes of one sample across the channels: 16-bit mono gives 1 * (16 / 8) = 2, and so 16000 *
    // 2 = 32000 bytes per second below.
    const quint16 ramka = quint16(f.kanaly * (f.bity / 8));
    QByteArray b;
    b.reserve(44);
    b.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, so 32000 bytes of samples give
    // 32036.
    Dopisz32(b, 36 + bajtyDanych);
    b.append("WAVEfmt ");
    Dopisz32(b, 16);
    Dopisz16(b, f.zmiennoprzecinkowy ? 3 : 1);
    Dopisz16(b, quint16(f.kanaly));
    Dopisz32(b, quint32(f.probkowanie));
    Dopisz32(b, quint32(f.probkowanie) * ramka);
    Dopisz16(b, ramka);
    Dopisz16(b, quint16(f.bity));
    b.append("data");
    Dopisz32(b, bajtyDanych);
    return b;
}

bool TZapisWav::Otworz(const QString& plik, const TFormatDzwieku& format)
{
    // A file still being written is dropped before a new one starts.
    Porzuc();
    auto f = std::make_unique<QSaveFile>(plik);
    if (!f->open(QIODevice::WriteOnly)) return false;
    if (f->write(NaglowekWav(format, 0)) != 44) {
        f->cancelWriting();
        return false;
    }
    plik_ = std::move(f);
    format_ = format;
    dane_ = 0;
    return true;
}

void TZapisWav::Dopisz(const QByteArray& probki)
{
    if (!plik_ || probki.isEmpty()) return;
    // The RIFF sizes are 32-bit: a longer recording is cut there.
    const qint64 miejsce = qint64(0xFFFFFFFFu) - 36 - dane_;
    const qint64 n = qMin<qint64>(probki.size(), miejsce);
    if (n <= 0) return;
    if (plik_->write(probki.constData(), n) == n) dane_ += n;
}

bool TZapisWav::Zamknij()
{
    if (!plik_) return false;
    // Moved out first, so Otwarty() is false afterwards even when closing fails.
    std::unique_ptr<QSaveFile> f = std::move(plik_);
    if (!f->seek(0) || f->write(NaglowekWav(format_, quint32(dane_))) != 44) {
        f->cancelWriting();
        return false;
    }
    return f->commit();
}

void TZapisWav::Porzuc()
{
    if (!plik_) return;
    plik_->cancelWriting();
    plik_.reset();
}

}  // namespace assistant
