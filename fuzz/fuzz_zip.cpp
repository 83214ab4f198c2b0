// The ZIP reader on any bytes: the listing, each entry read under a cap and
// extracted to a file through a temporary name; nothing larger than the cap
// and nothing outside the target folder is ever written.
#include "platform/archive/zip_archive.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* Folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where the system has such a folder: each extraction ends with
    // a file sync, which on a disk, not the reader, would take the time.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        Folder = new QTemporaryDir(QStringLiteral("/dev/shm/vy-fuzz-zip-XXXXXX"));
    if (!Folder || !Folder->isValid()) {
        delete Folder;
        Folder = new QTemporaryDir;
    }
    std::atexit([] { delete Folder; });  // the folder goes with the run
    return Folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::archive;
    ArchiwumZip z;
    if (!z.OtworzDane(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))) return 0;
    // The cap is the caller's; a small one keeps each input quick while a
    // larger entry still has to stop at it.
    constexpr qint64 kCap = 64 << 10;
    int ile = 0;
    for (const WpisZip& w : z.Wpisy()) {
        if (++ile > 16) break;
        QByteArray dane;
        if (z.CzytajWpis(w.indeks, kCap, dane) && dane.size() > kCap) std::abort();
        const QString nazwa = NazwaBazowa(w.nazwa);
        if (!platform::IsPlainFileName(nazwa)) continue;
        const QString cel = QDir(Folder->path()).filePath(QStringLiteral("wpis"));
        if (z.WypakujWpis(w.indeks, cel, kCap)) {
            if (QFileInfo(cel).size() > kCap) std::abort();
            QFile::remove(cel);
        }
    }
    if (QDir(Folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() != 0) std::abort();
    return 0;
}
