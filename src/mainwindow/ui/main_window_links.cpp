// The main window's web links: the program's site, the online manual, and the
// knowledge and video links whose address the maker keeps in a one-line file
// on the file server. Only an absolute http(s) address is ever opened.
#include "mainwindow/ui/main_window.h"

#include "core/language_table.h"
#include "platform/paths.h"
#include "platform/program_settings.h"
#include "platform/web_link.h"
#include "platform/net/net_async.h"
#include "shell/ftp_download.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QFile>
#include <QUrl>

#include <atomic>
#include <memory>

namespace {

QString Ustawienie(const QString& nazwa, const QString& domyslne)
{
    const QString v = platform::UstawienieProgramu(nazwa);
    return v.isEmpty() ? domyslne : v;
}

}  // namespace

// The logo in the point panel opens the program's site when clicked.
class KlikLogo : public QObject {
public:
    explicit KlikLogo(TForm25* okno) : QObject(okno), okno_(okno) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            okno_->Stronawwwprogramu1Click();
        return false;
    }

private:
    TForm25* okno_;
};

void TForm25::PodepnijLogo()
{
    if (Image5) {
        Image5->installEventFilter(new KlikLogo(this));
        Image5->setCursor(Qt::PointingHandCursor);
    }
}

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
    std::atomic_bool anuluj{false};
    const std::function<bool()> sonda = SondaInternetu;
    platform::net::CzekajNaPracy([&jest, sonda] { jest = sonda && sonda(); }, anuluj);
    if (anuluj) return;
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
    const auto pobierz = PobierzLink ? PobierzLink : [](const QString& z, const QString& l, const std::atomic_bool& a) {
        shell::TKlientFTP& klient = shell::KlientFTPOknaGlownego();
        klient.UstawAnulowanie(&a);
        const bool ok = klient.Pobierz(z, l);
        klient.UstawAnulowanie(nullptr);
        return ok;
    };
    platform::net::CzekajNaPracy([&] { pobierz(zdalny, lokalny, anuluj); }, anuluj);
    // A cancelled fetch opens nothing, whatever it left.
    if (anuluj) return;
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
