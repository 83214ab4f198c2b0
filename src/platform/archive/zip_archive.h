#pragma once
// Reading ZIP archives (libzip): the list of entries, one entry read into
// memory or extracted to a file through a temporary name, the inflated bytes
// capped by the caller. Names inside an archive are outside input: a caller
// joins one to a folder only after platform::IsPlainFileName has passed each
// of its parts.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct zip;

namespace platform::archive {

struct WpisZip {
    int indeks = 0;         // position in the archive, from 0
    QString nazwa;          // the stored name, '/'-separated, as written by the maker
    qint64 rozmiar = 0;     // inflated size the archive announces (not trusted)
    bool katalog = false;   // a folder entry (name ending in '/')
    bool dowiazanie = false;  // a symbolic link (Unix attributes)
};

class ArchiwumZip {
public:
    ArchiwumZip();
    ~ArchiwumZip();
    ArchiwumZip(const ArchiwumZip&) = delete;
    ArchiwumZip& operator=(const ArchiwumZip&) = delete;

    // Opens an archive file or an archive held in memory (the bytes are kept
    // by the object); false when it is no readable ZIP.
    bool OtworzPlik(const QString& plik);
    bool OtworzDane(const QByteArray& dane);
    bool Otwarte() const { return za_ != nullptr; }

    QList<WpisZip> Wpisy() const;

    // Inflates entry `indeks` into `dane`; false on any error or when it
    // inflates to more than `maksBajtow`.
    bool CzytajWpis(int indeks, qint64 maksBajtow, QByteArray& dane) const;
    // Inflates the first `maksBajtow` bytes of entry `indeks` into `dane` (all of
    // it when shorter); false, with `dane` empty, on any error.
    bool CzytajPoczatekWpisu(int indeks, qint64 maksBajtow, QByteArray& dane) const;
    // Inflates entry `indeks` into `plik` through a temporary name in the same
    // folder, renamed only when the whole entry was written; nothing is left
    // on failure or when it inflates to more than `maksBajtow`.
    bool WypakujWpis(int indeks, const QString& plik, qint64 maksBajtow) const;

private:
    void zamknij();
    zip* za_ = nullptr;
    QByteArray dane_;
};

// The last part of a '/'- or '\'-separated entry name ("a/b/c.epw" → "c.epw").
QString NazwaBazowa(const QString& nazwaWpisu);

}  // namespace platform::archive
