// JPEG screenshots: Qt's JPEG writer (baseline unless asked for progressive)
// on an RGB888 copy, and the exclusive create + rename of the file.
#include "platform/gui/jpeg_output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool ZapiszJakoJpeg(const QImage& bitmapa, QByteArray& jpeg, int jakosc)
{
    if (bitmapa.isNull()) return false;
    const QImage kopia = bitmapa.convertToFormat(QImage::Format_RGB888);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, "jpeg");
    pisarz.setQuality(std::clamp(jakosc, 0, 100));
    pisarz.setProgressiveScanWrite(false);
    pisarz.setOptimizedWrite(false);
    if (!pisarz.write(kopia)) return false;
    jpeg = bajty;
    return true;
}

bool ZapiszPlikZrzutu(const QString& folder, const QString& nazwa, const QByteArray& jpeg, QString* blad)
{
    const auto porazka = [blad](const QString& powod) {
        if (blad) *blad = powod;
        return false;
    };
    const QString cel = QDir(folder).filePath(nazwa);
    // O_EXCL with O_CREAT never follows a link at the name: a fresh file or nothing.
    QString tymczasowy;
    int fd = -1;
    for (int proba = 0; proba < 20 && fd < 0; ++proba) {
        tymczasowy = QDir(folder).filePath(QStringLiteral(".%1.%2.tmp").arg(nazwa).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(QFile::encodeName(tymczasowy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return porazka(QStringLiteral("%1: %2").arg(cel, QString::fromLocal8Bit(std::strerror(errno))));
    qsizetype zapisane = 0;
    while (zapisane < jpeg.size()) {
        const ssize_t n = ::write(fd, jpeg.constData() + zapisane, size_t(jpeg.size() - zapisane));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const QString powod = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            ::unlink(QFile::encodeName(tymczasowy).constData());
            return porazka(QStringLiteral("%1: %2").arg(cel, powod));
        }
        zapisane += n;
    }
    if (::close(fd) != 0 || ::rename(QFile::encodeName(tymczasowy).constData(), QFile::encodeName(cel).constData()) != 0) {
        const QString powod = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(QFile::encodeName(tymczasowy).constData());
        return porazka(QStringLiteral("%1: %2").arg(cel, powod));
    }
    return true;
}

}  // namespace platform
