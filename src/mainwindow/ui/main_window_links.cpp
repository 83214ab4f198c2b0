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
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

namespace {

QString Ustawienie(const QString& nazwa, const QString& domyslne)
{
    const QString v = platform::UstawienieProgramu(nazwa);
    return v.isEmpty() ? domyslne : v;
}

// Swallows user input while a fetch runs; Esc asks the fetch to stop.
class BlokadaWejscia : public QObject {
public:
    explicit BlokadaWejscia(std::atomic_bool& anuluj) : anuluj_(anuluj) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) anuluj_ = true;
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

private:
    std::atomic_bool& anuluj_;
};

// Runs `praca` on a worker while every window keeps painting and takes no
// input but Esc, which sets `anuluj`.
void PozaWatkiemOkna(const std::function<void()>& praca, std::atomic_bool& anuluj)
{
    std::unique_ptr<QThread> watek(QThread::create(praca));
    QEventLoop petla;
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit, Qt::QueuedConnection);
    BlokadaWejscia blokada(anuluj);
    qApp->installEventFilter(&blokada);
    watek->start();
    petla.exec();
    qApp->removeEventFilter(&blokada);
    watek->wait();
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
    PozaWatkiemOkna([&jest, sonda] { jest = sonda && sonda(); }, anuluj);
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
    PozaWatkiemOkna([&] { pobierz(zdalny, lokalny, anuluj); }, anuluj);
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
