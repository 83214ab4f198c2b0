#pragma once
// The news window's and the update window's work with the maker's FTP server
// and the files it leaves: a file fetched only when the server's copy differs
// from the cached one, the refresh of the news files and the version file, the
// news page built from what is cached, and the folders all this lives in.
// Everything here may block: the windows call it on a worker thread.
#include "shell/ftp_download.h"

#include "platform/paths.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

// The remote version text of the last successful check in this run (news
// window and update window).
extern QString WersjaZdalnaTekst;

// The cached news files and the page: the user's cache folder + "/news"
// (created when missing).
QString KatalogNowosci();
// The run's private folder of the temporary folder (platform/paths.h) holds
// the version file and the downloaded installer.
using platform::KatalogPrywatny;
using platform::ZachowajKatalogPrywatny;

// The cached copy is up to date (nothing is fetched) when it exists, the server
// gave a size or a date, a given size equals the copy's and the copy is not
// older than a given date minus one minute; otherwise the file is fetched over
// it. A server that cannot be reached leaves the copy as it is. True when the
// local file exists afterwards.
bool PobierzPlikFTPGdyZmieniony(TKlientFTP& klient, const QString& zdalny, const QString& lokalny);

// The news files of the table, cached in `katalog`: the four kept ones fetched
// when changed, the two "_first" ones deleted and fetched afresh.
void OdswiezPlikiNowosci(TKlientFTP& klient, const QString& katalog);
// The version file as fetched: its first 5 lines (an empty file gives one empty
// line; none when it could not be fetched), and whether the maker's detached
// signature of the whole file verified under KluczPodpisu. Only a signed file
// may offer an update: the version it names and the installer's address are
// then the maker's, so nobody answering for the FTP server can offer an older
// installer or another one.
struct TPlikWersji {
    QStringList linie;
    bool podpisany = false;
};
// The version file's bounds: a few lines, and a signature.
inline constexpr qint64 kMaksPlikuWersji = 64 * 1024;
inline constexpr qint64 kMaksPodpisu = 16 * 1024;
// "/news/vy_graf_ver.txt" and its signature "/news/vy_graf_ver.txt.sig" into
// `katalogPrywatny`, read and deleted. `tylkoGdyRozmiar`: fetched only when the
// server gives a size above 0 (the update window's check).
TPlikWersji PobierzPlikWersji(TKlientFTP& klient, const QString& katalogPrywatny, bool tylkoGdyRozmiar);

// The page from the cached HTML candidates (Polish or English) or the plain
// text, and its writing as "vynews.html" (UTF-8 with a byte-order mark; a
// failed write is ignored).
QString ZbudujStroneNowosci(const QString& katalog, bool polski, const QString& tekstZwykly);
void ZapiszStroneNowosci(const QString& katalog, const QString& strona);
// The text of a plain news file (UTF-8, else Windows-1250); empty when missing.
QString CzytajTekstNowosci(const QString& plik);

// Writes the feedback text: the bytes EF BB BF, then the text in UTF-8.
bool ZapiszTrescMaila(const QString& plik, const QString& tekst);

}  // namespace shell
