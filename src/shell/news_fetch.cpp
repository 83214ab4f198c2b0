// The news files on the maker's FTP server: size and date against the cached
// copy, the refresh of the news table and the version file, and the page built
// from the cache. The folders: the user's cache for the news, a private
// temporary folder for the version file and the installer.
#include "shell/news_fetch.h"

#include "shell/news/news_text.h"

#include "platform/crypto/signature.h"
#include "platform/paths.h"
#include "platform/save_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace shell {

QString WersjaZdalnaTekst;

namespace {

QByteArray Czytaj(const QString& plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const kZachowane[] = {"news.txt", "news_en.txt", "news_html_pl.txt", "news_html_en.txt"};
const char* const kPierwsze[] = {"news_html_pl_first.txt", "news_html_en_first.txt"};

}  // namespace

QString KatalogNowosci()
{
    const QString k = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/news");
    QDir().mkpath(k);
    return k;
}

bool PobierzPlikFTPGdyZmieniony(TKlientFTP& klient, const QString& zdalny, const QString& lokalny)
{
    const TKlientFTP::TInfo info = klient.Info(zdalny);
    if (!info.polaczono) return QFile::exists(lokalny);
    const QFileInfo plik(lokalny);
    const bool podano = info.rozmiar >= 0 || info.data.isValid();
    bool aktualny = plik.exists() && podano;
    if (aktualny && info.rozmiar >= 0) aktualny = plik.size() == info.rozmiar;
    if (aktualny && info.data.isValid()) aktualny = plik.lastModified() >= info.data.addSecs(-60);
    if (aktualny) return true;
    klient.Pobierz(zdalny, lokalny);
    return QFile::exists(lokalny);
}

void OdswiezPlikiNowosci(TKlientFTP& klient, const QString& katalog)
{
    for (const char* n : kZachowane)
        PobierzPlikFTPGdyZmieniony(klient, QStringLiteral("/news/") + QLatin1String(n),
                                   katalog + u'/' + QLatin1String(n));
    for (const char* n : kPierwsze) {
        const QString lokalny = katalog + u'/' + QLatin1String(n);
        QFile::remove(lokalny);
        PobierzPlikFTPGdyZmieniony(klient, QStringLiteral("/news/") + QLatin1String(n), lokalny);
    }
}

TPlikWersji PobierzPlikWersji(TKlientFTP& klient, const QString& katalogPrywatny, bool tylkoGdyRozmiar)
{
    TPlikWersji wersja;
    if (katalogPrywatny.isEmpty()) return wersja;
    const QString zdalny = QStringLiteral("/news/vy_graf_ver.txt");
    if (tylkoGdyRozmiar && klient.Info(zdalny).rozmiar <= 0) return wersja;
    const QString plik = katalogPrywatny + QStringLiteral("/ver+") +
                         QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh-mm-ss")) +
                         QStringLiteral(".txt");
    const QString podpis = plik + QStringLiteral(".sig");
    if (!klient.Pobierz(zdalny, plik, kMaksPlikuWersji)) return wersja;
    const QByteArray dane = Czytaj(plik);
    QFile::remove(plik);
    // The signature is asked for only once the file has come, and checked
    // against the bytes read, so no swap between the two can pass.
    if (klient.Pobierz(zdalny + QStringLiteral(".sig"), podpis, kMaksPodpisu))
        wersja.podpisany = platform::crypto::SprawdzPodpisDanych(dane, Czytaj(podpis).left(kMaksPodpisu),
                                                                 platform::crypto::KluczPublicznyProducenta());
    QFile::remove(podpis);
    wersja.linie = LinieWersji(dane);
    if (wersja.linie.isEmpty()) wersja.linie << QString();  // fetched, but empty: an empty first line
    return wersja;
}

QString ZbudujStroneNowosci(const QString& katalog, bool polski, const QString& tekstZwykly)
{
    const QStringList nazwy = polski ? QStringList{"news_html_pl_first.txt", "news_html_pl.txt"}
                                     : QStringList{"news_html_en_first.txt", "news_html_en.txt"};
    QList<QByteArray> kandydaci;
    for (const QString& n : nazwy)
        if (QFile::exists(katalog + u'/' + n)) kandydaci << Czytaj(katalog + u'/' + n);
    return StronaNowosci(kandydaci, tekstZwykly);
}

void ZapiszStroneNowosci(const QString& katalog, const QString& strona)
{
    platform::SaveFile(katalog + QStringLiteral("/vynews.html"), "\xEF\xBB\xBF" + strona.toUtf8());
}

QString CzytajTekstNowosci(const QString& plik)
{
    return QFile::exists(plik) ? TekstPlikuNowosci(Czytaj(plik)) : QString();
}

bool ZapiszTrescMaila(const QString& plik, const QString& tekst)
{
    return platform::SaveFile(plik, "\xEF\xBB\xBF" + tekst.toUtf8());
}

}  // namespace shell
