// The news window: the page from the cache or the plain text, the refresh of
// the news files and the version check on a worker, and the links of the page.
#include "shell/ui/news_window.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/standin_controls.h"

#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/paths.h"
#include "selftest/batch_mode.h"
#include "shell/news/news_text.h"
#include "shell/news_fetch.h"
#include "shell/platform_utils.h"
#include "shell/ui/image_cache.h"
#include "shell/version.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

// Shows a modal news dialog that draws its page from local files first and again once a background
// refresh has ended. Showing the window posts a deferred activation, which builds the controls on
// first use, sets the page and starts the worker. The worker's closing step refills the hidden
// text field, rebuilds the page and may open the update window. The flag aktywowano_ lets this run
// once per showing; done() clears it and cancels the worker. The worker's function holds copies
// and shared results, not the window.
TForm19* Form19 = nullptr;

TPrzegladarkaNowosci::TPrzegladarkaNowosci(QWidget* parent) : QTextBrowser(parent)
{
    // With both switches off a click only emits anchorClicked, and WBBeforeNavigate2 decides what
    // becomes of the link.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TPrzegladarkaNowosci::loadResource(int, const QUrl&)
{
    return {};
}

TForm19::TForm19(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("CO NOWEGO"));
    // The designed controls stay hidden: what the user sees is built at the first showing.
    DodajKontrolkiZastepcze(this, "BitBtn1");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    FolderNowosci = KatalogNowosci();
    Komunikat = [this](const QString& tytul, const QString& tekst) { QMessageBox::information(this, tytul, tekst); };
    OtworzAdres = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    SprawdzInternet = [] { return CzyJestInternet(); };
    PokazModalnie = [](QDialog* d) { d->exec(); };
}

TForm19::~TForm19()
{
    // The worker stops first, because its closing step uses this window.
    praca_.Zatrzymaj();
    FormDestroy();
    if (Form19 == this) Form19 = nullptr;
}

int TForm19::exec()
{
    ++IlePokazan;
    // Sized before it shows, so that it opens centred at its first size.
    PierwszyRozmiar();
    return QDialog::exec();
}

void TForm19::PierwszyRozmiar()
{
    // The flag is spent only on a normal window: after a first showing maximized, a later normal
    // one still gets the size. PokazNowosci calls this too, for a window shown without exec().
    if (!pierwszyRozmiar_ || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    pierwszyRozmiar_ = false;
    resize(1000, 680);
}

void TForm19::Zbuduj()
{
    // WB doubles as the mark that the controls exist, so the repeated calls from PokazNowosci
    // build nothing twice.
    if (WB) return;
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    WB = new TPrzegladarkaNowosci(this);
    WB->setObjectName(QStringLiteral("WB"));
    connect(WB, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { WBBeforeNavigate2(u); });
    PasekDolny = new QWidget(this);
    PasekDolny->setObjectName(QStringLiteral("PasekDolny"));
    PasekDolny->setFixedHeight(48);
    PrzyciskZamknij = new QPushButton(QStringLiteral("Zamknij"), PasekDolny);
    PrzyciskZamknij->setObjectName(QStringLiteral("PrzyciskZamknij"));
    PrzyciskZamknij->setGeometry(0, 8, 130, 32);
    connect(PrzyciskZamknij, &QPushButton::clicked, this, &QDialog::accept);
    PasekDolny->installEventFilter(this);
    uklad->addWidget(WB, 1);
    uklad->addWidget(PasekDolny);
}

void TForm19::PasekDolnyResize()
{
    // On a bar 1000 wide the button of 130 goes to (1000 - 130) / 2 = 435.
    if (PasekDolny && PrzyciskZamknij)
        PrzyciskZamknij->move((PasekDolny->width() - PrzyciskZamknij->width()) / 2, 8);
}

void TForm19::PokazNowosci()
{
    Strona = ZbudujStroneNowosci(FolderNowosci, core::CzyPolski(), Memo1->toPlainText());
    ZapiszStroneNowosci(FolderNowosci, Strona);
    PierwszyRozmiar();
    Zbuduj();
    PasekDolnyResize();
    // Direct children only: the close button lies inside PasekDolny and must not be hidden with
    // the designed controls.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != WB && w != PasekDolny) w->hide();
    WB->setHtml(Strona);
}

void TForm19::FormActivate()
{
    // A batch run activates every window, this one unshown: it fetches no
    // news and checks no version, and asks nobody about the screen.
    if (selftest::TrybWsadowy) return;
    // Set before the notice below: a message box runs its own event loop, where the timer of
    // another show event could lead back here.
    if (aktywowano_) return;
    aktywowano_ = true;
    PokazNowosci();
    SharpenFormImages(this);
    const QScreen* ekran = screen();
    // One short side is enough: 1366 x 768 brings the notice, 1440 x 900 does not. The default box
    // is modal, so the refresh starts after it is closed.
    if (ekran && (ekran->size().width() < 1440 || ekran->size().height() < 900))
        Komunikat(QStringLiteral("VY GRAF"), core::TekstyJezyka[733]);
    TKlientFTP klient = IdFTP1;
    const QString folder = FolderNowosci;
    const std::function<bool()> internet = SprawdzInternet;
    // The worker fills these two and the closing step reads them; shared ownership keeps them
    // alive for both functions.
    auto online = std::make_shared<bool>(false);
    auto wersja = std::make_shared<TPlikWersji>();
    praca_.Uruchom(
        this,
        [klient, folder, internet, online, wersja](const std::atomic_bool& anuluj) mutable {
            *online = internet && internet();
            // Cancelling is checked between the steps as well as handed to the client, so a closed
            // window starts no further download.
            if (!*online || anuluj) return;
            klient.UstawAnulowanie(&anuluj);
            OdswiezPlikiNowosci(klient, folder);
            if (!anuluj) *wersja = PobierzPlikWersji(klient, KatalogPrywatny(), false);
        },
        [this, online, wersja] { PoOdswiezeniu(*online, wersja->podpisany ? wersja->linie : QStringList()); });
}

void TForm19::PoOdswiezeniu(bool online, const QStringList& linieWersji)
{
    if (!online) Komunikat(QStringLiteral("VY GRAF INFO"), core::TekstyJezyka[296]);
    // Online the cached file of the current language is read; offline the installed news.txt
    // serves both languages. If the file is missing, Memo1 keeps its text and the page is still
    // rebuilt.
    const QString plik = online ? FolderNowosci + (core::CzyPolski() ? QStringLiteral("/news.txt")
                                                                      : QStringLiteral("/news_en.txt"))
                                : platform::InstallationFile(QStringLiteral("news.txt"));
    if (!plik.isEmpty() && QFile::exists(plik)) Memo1->setPlainText(CzytajTekstNowosci(plik));
    PokazNowosci();
    if (!online || linieWersji.isEmpty()) return;
    WersjaZdalnaTekst = linieWersji.first();
    if (WersjaZdalnaTekst.isEmpty()) return;
    const QString zainstalowana = Form1 ? Form1->Label10->text() : QString::fromLatin1(WersjaProgramu);
    if (!CzyNowszaWersja(WersjaZdalnaTekst, zainstalowana)) return;
    if (KodWersjiWindows > 52) Komunikat(QStringLiteral("VY GRAF info"), core::TekstyJezyka[1168]);
    if (Form6 && PokazModalnie) PokazModalnie(Form6);
}

void TForm19::WBBeforeNavigate2(const QUrl& adres)
{
    const QString schemat = adres.scheme().toLower();
    if (schemat == QLatin1String("http") || schemat == QLatin1String("https")) {
        if (OtworzAdres && !adres.host().isEmpty()) OtworzAdres(adres);
        return;
    }
    if (schemat.isEmpty() && adres.host().isEmpty() && adres.path().isEmpty() && adres.hasFragment() && WB)
        WB->scrollToAnchor(adres.fragment());
}

void TForm19::FormPaint() { SharpenFormImages(this); }
void TForm19::FormDestroy() { ForgetFormImages(this); }

bool TForm19::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == PasekDolny && e->type() == QEvent::Resize) PasekDolnyResize();
    return QDialog::eventFilter(obiekt, e);
}

void TForm19::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Deferred to the event loop, so that the show event finishes before any message box opens;
    // the window may be closed again by then, hence the check.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) FormActivate();
    });
}

void TForm19::paintEvent(QPaintEvent* e)
{
    FormPaint();
    QDialog::paintEvent(e);
}

void TForm19::done(int r)
{
    // The refresh stops with the window; the next showing starts afresh.
    praca_.Anuluj();
    aktywowano_ = false;
    QDialog::done(r);
}

}  // namespace shell
