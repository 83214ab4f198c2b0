// The main window's web links: the program's site, the online manual, and the
// knowledge and video links whose address the maker keeps in a one-line file
// on the file server. Only an absolute http(s) address is ever opened.
#include "mainwindow/ui/main_window.h"

#include "core/language_table.h"
#include "platform/paths.h"
#include "platform/program_settings.h"
#include "platform/web_link.h"
#include "shell/ftp_download.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <memory>

namespace {

QString Ustawienie(const QString& nazwa, const QString& domyslne)
{
    const QString v = platform::UstawienieProgramu(nazwa);
    return v.isEmpty() ? domyslne : v;
}

// Runs `praca` on a worker while the window keeps painting and takes no input.
void PozaWatkiemOkna(const std::function<void()>& praca)
{
    std::unique_ptr<QThread> watek(QThread::create(praca));
    QEventLoop petla;
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit, Qt::QueuedConnection);
    watek->start();
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    watek->wait();
}

}  // namespace

void TForm25::Stronawwwprogramu1Click()
{
    const bool pl = Polski1 && Polski1->isChecked();
    const QString strona = Ustawienie(QStringLiteral("StronaProgramu"), QStringLiteral("https://www.vy-graf.com"));
    const QUrl adres = platform::AdresWWW(pl ? strona : strona + QStringLiteral("/en"));
    if (adres.isValid() && OtworzAdres) OtworzAdres(adres);
}

void TForm25::OnlineUsermnual25languages1Click()
{
    const QUrl adres = platform::AdresWWW(
        Ustawienie(QStringLiteral("PodrecznikOnline"), QStringLiteral("https://www.vy-graf.com/manual/")));
    if (adres.isValid() && OtworzAdres) OtworzAdres(adres);
}

void TForm25::OtworzLinkZSerwera(const QString& zdalnyPL, const QString& zdalnyEN)
{
    bool jest = false;
    const std::function<bool()> sonda = SondaInternetu;
    PozaWatkiemOkna([&jest, sonda] { jest = sonda && sonda(); });
    if (!jest) {
        if (Komunikat)
            Komunikat(QStringLiteral("VY GRAF INFO"),
                      core::TekstJezyka(296, QStringLiteral("Brak połączenia z Internetem. Sprawdź połączenie i spróbuj ponownie.")));
        return;
    }
    const bool pl = Polski1 && Polski1->isChecked();
    const QString zdalny = pl ? zdalnyPL : zdalnyEN;
    // A folder of the user's own, so nobody else's file can stand at the name.
    const auto folder = platform::NowyFolderTymczasowy(QStringLiteral("vy-link-"));
    if (!folder) return;
    const QString lokalny = folder->filePath(zdalny.section(u'/', -1));
    const auto pobierz = PobierzLink ? PobierzLink : std::function<bool(const QString&, const QString&)>(shell::PobierzPlikFTP);
    PozaWatkiemOkna([&] { pobierz(zdalny, lokalny); });
    QFile plik(lokalny);
    if (!plik.open(QIODevice::ReadOnly)) return;
    const QString linia = QString::fromUtf8(plik.readLine(4096)).trimmed();
    plik.close();
    plik.remove();
    const QUrl adres = platform::AdresWWW(linia);
    if (adres.isValid() && OtworzAdres) OtworzAdres(adres);
}

void TForm25::BitBtn12Click()
{
    OtworzLinkZSerwera(QStringLiteral("/Linki/link_wiedza.txt"), QStringLiteral("/Linki/link_wiedzaen.txt"));
}

void TForm25::BitBtn15Click()
{
    OtworzLinkZSerwera(QStringLiteral("/Linki/link_YoutubePL.txt"), QStringLiteral("/Linki/link_YoutubeEN.txt"));
}
