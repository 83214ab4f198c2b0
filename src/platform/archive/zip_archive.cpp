// ZIP entries through libzip, read in blocks so that the inflated size is
// checked as it grows (the sizes in the archive's directory are not trusted).
#include "platform/archive/zip_archive.h"
#include "platform/save_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <limits>

#include <sys/stat.h>
#include <zip.h>

namespace platform::archive {

namespace {

constexpr qint64 kBlok = 65536;

// Reads entry `indeks` block by block, handing each block to `dalej`; false on
// any error, when `dalej` refuses a block, or past `maks` bytes.
template <typename F>
bool Czytaj(zip* za, int indeks, qint64 maks, F&& dalej)
{
    if (!za) return false;
    zip_file_t* f = zip_fopen_index(za, zip_uint64_t(indeks), 0);
    if (!f) return false;
    QByteArray blok(kBlok, Qt::Uninitialized);
    qint64 razem = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, blok.data(), zip_uint64_t(blok.size()));
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        razem += n;
        if (razem > maks || !dalej(blok.constData(), qint64(n))) { ok = false; break; }
    }
    zip_fclose(f);
    return ok;
}

}  // namespace

ArchiwumZip::ArchiwumZip() = default;
ArchiwumZip::~ArchiwumZip() { zamknij(); }

void ArchiwumZip::zamknij()
{
    if (za_) zip_discard(za_);
    za_ = nullptr;
    dane_.clear();
}

bool ArchiwumZip::OtworzPlik(const QString& plik)
{
    zamknij();
    int blad = 0;
    za_ = zip_open(QFile::encodeName(plik).constData(), ZIP_RDONLY, &blad);
    return za_ != nullptr;
}

bool ArchiwumZip::OtworzDane(const QByteArray& dane)
{
    zamknij();
    dane_ = dane;
    zip_error_t blad;
    zip_error_init(&blad);
    zip_source_t* zr = zip_source_buffer_create(dane_.constData(), zip_uint64_t(dane_.size()), 0, &blad);
    if (zr) {
        za_ = zip_open_from_source(zr, ZIP_RDONLY, &blad);
        if (!za_) zip_source_free(zr);
    }
    zip_error_fini(&blad);
    if (!za_) dane_.clear();
    return za_ != nullptr;
}

QList<WpisZip> ArchiwumZip::Wpisy() const
{
    QList<WpisZip> wpisy;
    if (!za_) return wpisy;
    const zip_int64_t n = zip_get_num_entries(za_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
        WpisZip w;
        w.indeks = int(i);
        w.nazwa = QString::fromUtf8(st.name);
        w.rozmiar = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        w.katalog = w.nazwa.endsWith(u'/');
        zip_uint8_t os = 0;
        zip_uint32_t atrybuty = 0;
        if (zip_file_get_external_attributes(za_, zip_uint64_t(i), 0, &os, &atrybuty) == 0 && os == ZIP_OPSYS_UNIX)
            w.dowiazanie = ((atrybuty >> 16) & S_IFMT) == S_IFLNK;
        wpisy.append(w);
    }
    return wpisy;
}

bool ArchiwumZip::CzytajWpis(int indeks, qint64 maksBajtow, QByteArray& dane) const
{
    dane.clear();
    const bool ok = Czytaj(za_, indeks, maksBajtow, [&](const char* b, qint64 n) {
        dane.append(b, qsizetype(n));
        return true;
    });
    if (!ok) dane.clear();
    return ok;
}

bool ArchiwumZip::CzytajPoczatekWpisu(int indeks, qint64 maksBajtow, QByteArray& dane) const
{
    dane.clear();
    // One byte past the cap is asked for, so an entry cut there still reads as the cap's worth.
    const bool ok = Czytaj(za_, indeks, std::numeric_limits<qint64>::max(), [&](const char* b, qint64 n) {
        dane.append(b, qsizetype(std::min(n, maksBajtow - qint64(dane.size()))));
        return qint64(dane.size()) < maksBajtow;
    });
    if (!ok && qint64(dane.size()) < maksBajtow) dane.clear();
    return !dane.isEmpty() || ok;
}

bool ArchiwumZip::WypakujWpis(int indeks, const QString& plik, qint64 maksBajtow) const
{
    if (!za_) return false;
    QSaveFile cel(plik);
    cel.setDirectWriteFallback(false);
    if (!cel.open(QIODevice::WriteOnly)) return false;
    const bool ok = Czytaj(za_, indeks, maksBajtow, [&](const char* b, qint64 n) { return cel.write(b, n) == n; });
    if (!ok) {
        cel.cancelWriting();
        cel.commit();
        return false;
    }
    return platform::CommitSaveFile(cel);
}

QString NazwaBazowa(const QString& nazwaWpisu)
{
    const qsizetype i = qMax(nazwaWpisu.lastIndexOf(u'/'), nazwaWpisu.lastIndexOf(u'\\'));
    return nazwaWpisu.mid(i + 1);
}

}  // namespace platform::archive
