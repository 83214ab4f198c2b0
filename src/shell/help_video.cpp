// Help-video links: the language's list fetched from the maker's file server
// into a private temporary file, one line taken and checked as a web address.
#include "shell/help_video.h"

#include "platform/paths.h"
#include "platform/web_link.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

namespace shell {

namespace {
// A link list is a few dozen short lines; anything longer is not read.
constexpr qint64 kMaksListy = 64 * 1024;
}  // namespace

QString ListaFilmowPomocy(bool polski)
{
    return polski ? QStringLiteral("/Linki/link_YoutubePL.txt") : QStringLiteral("/Linki/link_YoutubeEN.txt");
}

QUrl LinkFilmuPomocy(const QString& tekstListy, int linia)
{
    if (linia < 1) return {};
    QString t = tekstListy;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList linie = t.split(u'\n');
    if (linie.size() <= linia - 1) return {};
    return platform::AdresWWW(linie.at(linia - 1));
}

QUrl LinkFilmuPomocyZPliku(const QString& plik, int linia)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LinkFilmuPomocy(QString::fromUtf8(f.read(kMaksListy)), linia);
}

QUrl PobierzLinkFilmuPomocy(const QString& zdalny, int linia, const TPobierzPlik& pobierz)
{
    // A fresh file of our own rather than a fixed name in the shared temporary
    // folder, so nobody else's file (or link) is read or overwritten.
    const QString folder = platform::KatalogTemp();
    if (folder.isEmpty() || !pobierz) return {};
    QTemporaryFile plik(folder + QFileInfo(zdalny).completeBaseName() + QStringLiteral("_XXXXXX.txt"));
    if (!plik.open()) return {};
    const QString sciezka = plik.fileName();
    plik.close();
    // The fetch's answer is not needed: a failed fetch leaves the file empty.
    pobierz(zdalny, sciezka);
    return LinkFilmuPomocyZPliku(sciezka, linia);
}

}  // namespace shell
