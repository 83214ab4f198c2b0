// The update window: the version check on the news window's FTP client (on a
// worker), the installer's download through the network layer's asynchronous
// form into the private temporary folder, and the signature check before the
// desktop opens it.
#include "shell/ui/update_window.h"
#include "shell/ui/shell_windows.h"
#include "shell/ui/window_lookup.h"

#include "chart/chart_document.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/crypto/signature.h"
#include "platform/net/net_async.h"
#include "selftest/batch_mode.h"
#include "shell/news/news_text.h"
#include "shell/news_fetch.h"
#include "shell/ui/image_cache.h"
#include "shell/version.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

// Drives an update in three stages, where finishing one unlocks the controls of the next: compare
// versions, fetch the installer, verify it and hand it over. The check runs through praca_ and
// leaves the version numbers, address and digest in the window's fields; the download reads those
// fields and leaves the installer's file name for the last stage. Installer and signature are
// fetched one after the other through the single slot pobieranie_, each transfer ending in a
// callback that moves the sequence on. Closing goes through done() to FormClose, which ends
// running work and locks the later stages again, so a reopened window has to start with a new
// check.
TForm6* Form6 = nullptr;

namespace {

QString L(int n) { return core::TekstyJezyka[n]; }

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Push buttons in a QDialog are auto-default unless told otherwise, so without this the Enter
    // key could start a check or a download.
    b->setAutoDefault(false);
    return b;
}

TImage* Obraz(QWidget* rodzic, const char* nazwa)
{
    auto* i = new TImage(rodzic);
    i->setObjectName(QString::fromLatin1(nazwa));
    i->setFixedSize(48, 48);
    return i;
}

QGroupBox* Grupa(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* g = new QGroupBox(tekst, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    return g;
}

// "sha256 <hex>" (or "sha256=<hex>", any case) → the lower-case hex; anything else → empty.
QString SkrotZLinii(const QString& linia)
{
    // One separator character must be present, with optional white space around it: "sha256 ab…",
    // "sha256=ab…" and "sha256 : ab…" all match. For a plain space the first \s* gives the space
    // back so that the character class can take it. The anchors refuse a digest with more or fewer
    // than 64 digits.
    static const QRegularExpression wzor(QStringLiteral("^sha256\\s*[=: ]\\s*([0-9a-f]{64})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = wzor.match(linia.trimmed());
    // Lower case is required because Button5Click compares this text directly with the output of
    // SkrotPliku, and toHex() writes lower-case digits.
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The file's SHA-256 as lower-case hex; empty when it cannot be read.
QString SkrotPliku(const QString& plik)
{
    QFile f(plik);
    QCryptographicHash h(QCryptographicHash::Sha256);
    // addData() returns false on a read error, so a file read only in part gives an empty text,
    // not the digest of its beginning. An empty text can never equal a 64-digit digest.
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

// Shows or hides the Image4 of the window Form25, not this window's own Image4. Nothing happens
// when that control is not found.
void Nakladka(bool widoczna)
{
    if (auto* i = KontrolkaOkna<QWidget>("Form25", "Image4")) i->setVisible(widoczna);
}

}  // namespace

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("AKTUALIZACJA PROGRAMU"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The three hooks get their defaults before anything can call them; a caller may replace them
    // once the window is constructed.
    Komunikat = [this](QMessageBox::Icon ikona, const QString& tytul, const QString& tekst) {
        QMessageBox m(ikona, tytul, tekst, QMessageBox::Ok, this);
        m.exec();
    };
    OtworzAdres = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    // The close is queued, so it runs after Button5Click has returned and this dialog has finished
    // its own closing. The lambda captures nothing and looks the window up when the timer fires,
    // so it does not depend on this dialog still existing.
    ZamknijOknoGlowne = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* g = OknoProgramu(QStringLiteral("Form25"))) g->close();
        });
    };

    // Step 1.
    GroupBox15 = Grupa(this, "GroupBox15", QStringLiteral("KROK 1 - Sprawdzanie aktualizacji"));
    GroupBox16 = Grupa(GroupBox15, "GroupBox16", QString());
    Label60 = Etykieta(GroupBox16, "Label60", QStringLiteral("Status połączenia:"));
    Label61 = Etykieta(GroupBox16, "Label61", QStringLiteral("Praca offline"));
    Label62 = Etykieta(GroupBox16, "Label62", QStringLiteral("Twoja wersja programu:"));
    Label63 = Etykieta(GroupBox16, "Label63", QStringLiteral("xxx"));
    Label64 = Etykieta(GroupBox16, "Label64", QStringLiteral("Wykryta wersja:"));
    Label65 = Etykieta(GroupBox16, "Label65", QStringLiteral("xxx"));
    Image3 = Obraz(GroupBox15, "Image3");
    Button1 = Przycisk(GroupBox15, "Button1", QStringLiteral("Sprawdz aktualizacje"));
    auto* wersje = new QGridLayout(GroupBox16);
    wersje->addWidget(Label60, 0, 0);
    wersje->addWidget(Label61, 0, 1);
    wersje->addWidget(Label62, 1, 0);
    wersje->addWidget(Label63, 1, 1);
    wersje->addWidget(Label64, 2, 0);
    wersje->addWidget(Label65, 2, 1);
    wersje->setColumnStretch(1, 1);
    auto* krok1 = new QHBoxLayout(GroupBox15);
    krok1->addWidget(GroupBox16, 1);
    krok1->addWidget(Image3);
    krok1->addWidget(Button1);

    // Step 2.
    GroupBox17 = Grupa(this, "GroupBox17", QStringLiteral("KROK 2 - Pobieranie aktualizacji"));
    Label72 = Etykieta(GroupBox17, "Label72", QStringLiteral("Pobrano:"));
    Label73 = Etykieta(GroupBox17, "Label73", QString());
    Label74 = Etykieta(GroupBox17, "Label74", QStringLiteral("/"));
    Image4 = Obraz(GroupBox17, "Image4");
    Button2 = Przycisk(GroupBox17, "Button2", QStringLiteral("Pobieranie uaktualnień programu"));
    ProgressBar1 = new QProgressBar(GroupBox17);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // A range of 0 to 0 would make QProgressBar show its endless busy animation; 0 to 1 with value
    // 0 shows an empty bar.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    auto* krok2 = new QGridLayout(GroupBox17);
    auto* etykiety = new QHBoxLayout;
    etykiety->addWidget(Label72);
    etykiety->addWidget(Label73);
    etykiety->addWidget(Label74);
    etykiety->addStretch(1);
    krok2->addLayout(etykiety, 0, 0);
    krok2->addWidget(Image4, 0, 1, 2, 1);
    krok2->addWidget(Button2, 0, 2, 2, 1);
    krok2->addWidget(ProgressBar1, 1, 0);
    krok2->setColumnStretch(0, 1);

    // Step 3.
    GroupBox18 = Grupa(this, "GroupBox18", QStringLiteral("KROK 3 - Instalowanie aktualizacji"));
    Image5 = Obraz(GroupBox18, "Image5");
    Button5 = Przycisk(GroupBox18, "Button5", QStringLiteral("Instaluj aktualizacje"));
    auto* krok3 = new QHBoxLayout(GroupBox18);
    krok3->addStretch(1);
    krok3->addWidget(Image5);
    krok3->addWidget(Button5);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox15);
    uklad->addWidget(GroupBox17);
    uklad->addWidget(GroupBox18);
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(560);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

    // The designed first state.
    Label72->hide();
    Label73->hide();
    Label74->hide();
    Image4->hide();
    Image5->hide();
    // Groups and their buttons are disabled separately. In Qt a control disabled by itself stays
    // disabled when its parent is enabled, so unlocking a step means enabling both, as
    // Button1Click and Sukces do.
    GroupBox17->setEnabled(false);
    Button2->setEnabled(false);
    ProgressBar1->setEnabled(false);
    GroupBox18->setEnabled(false);
    Button5->setEnabled(false);
}

// The check and the transfer are dealt with first, while the controls their callbacks touch still
// exist; Qt deletes the child widgets only after this body. Form6 is cleared only if it points to
// this instance, so destroying another window of this class leaves it alone.
TForm6::~TForm6()
{
    praca_.Zatrzymaj();
    pobieranie_.reset();
    ForgetFormImages(this);
    if (Form6 == this) Form6 = nullptr;
}

// Gives an empty text when there is no private folder or nothing has been downloaded yet;
// Button5Click treats that as a file without a valid signature. Otherwise folder "/tmp/a" and name
// "setup.exe" give "/tmp/a/setup.exe".
QString TForm6::SciezkaInstalatora() const
{
    const QString k = KatalogPrywatny();
    return k.isEmpty() || PlikAktualizacji.isEmpty() ? QString() : k + u'/' + PlikAktualizacji;
}

void TForm6::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // FormActivate may open a modal box, which would hold up the show event, so it waits for the
    // next turn of the event loop. The timer is bound to this window and is dropped if the window
    // is destroyed; the visibility test covers a window closed in the meantime.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) FormActivate();
    });
}

void TForm6::FormActivate()
{
    Nakladka(false);
    SharpenFormImages(this);
    // The reminder is for a person about to update; a batch run activates the
    // window unshown and nobody would answer it.
    if (WykresZmieniony && !selftest::TrybWsadowy)
        Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF info"), L(417));
}

void TForm6::Button1Click()
{
    // One check at a time; a second call while one runs is ignored.
    if (praca_.Trwa()) return;
    TKlientFTP klient = Form19 ? Form19->IdFTP1 : TKlientFTP();
    // The worker fills this object and the completion handler reads it. Shared ownership keeps it
    // alive until both lambdas are gone, whichever goes last.
    auto wersja = std::make_shared<TPlikWersji>();
    Button1->setEnabled(false);
    praca_.Uruchom(
        this,
        [klient, wersja](const std::atomic_bool& anuluj) mutable {
            klient.UstawAnulowanie(&anuluj);
            *wersja = PobierzPlikWersji(klient, KatalogPrywatny(), true);
        },
        [this, wersja] {
            Button1->setEnabled(true);
            const QString zainstalowana = Form1 ? Form1->Label10->text() : QString::fromLatin1(WersjaProgramu);
            const QStringList* linie = &wersja->linie;
            // Three cases follow: lines without a valid signature reset the earlier findings and
            // stop, signed lines replace them, and no lines at all leave them as they were, so
            // that the stored version text decides below.
            if (!linie->isEmpty() && !wersja->podpisany) {
                // Not the maker's: neither its version nor its address counts,
                // and what an earlier check found is forgotten with it.
                NumerZdalny = 0;
                // With both numbers at 0 the test in Button2Click (0 <= 0) refuses a download.
                NumerZainstalowany = 0;
                AdresAktualizacji.clear();
                SkrotInstalatora.clear();
                GroupBox17->setEnabled(false);
                Button2->setEnabled(false);
                Label63->setText(zainstalowana);
                Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF info"), L(334));
                Label61->setText(L(335));
                return;
            }
            if (!linie->isEmpty()) {
                WersjaZdalnaTekst = linie->first();
                if (WersjaZdalnaTekst.isEmpty()) return;
                const qint64 zdalny = NumerWersji(WersjaZdalnaTekst);
                const qint64 zainst = NumerWersji(zainstalowana);
                // A line that is no version gives no comparison: the check ends silently.
                if (zdalny < 0 || zainst < 0) return;
                // Numbers, address and digest are replaced together and only after both versions
                // have parsed, so the download cannot pair the version of one check with the
                // address of another. A missing second line gives an empty address, which
                // Button2Click rejects.
                NumerZdalny = zdalny;
                NumerZainstalowany = zainst;
                AdresAktualizacji = linie->value(1).trimmed();
                SkrotInstalatora = SkrotZLinii(linie->value(2));
            }
            Label63->setText(zainstalowana);
            Label65->setText(WersjaZdalnaTekst);
            if (WersjaZdalnaTekst.isEmpty()) {
                Label61->setText(L(330));
                return;
            }
            // Only a strictly greater number unlocks step 2; an equal or older published version
            // ends with the same message.
            if (NumerZdalny > NumerZainstalowany) {
                GroupBox17->setEnabled(true);
                Button2->setEnabled(true);
                Image3->hide();
                Image4->show();
                Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF info"), L(332));
            } else {
                Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF info"), L(334));
                Label61->setText(L(335));
            }
        });
}

// Starts one transfer into `plik` and calls `potem` with its result, successful or not. The
// transfer is kept in pobieranie_, and storing a new one destroys whatever is there, so callers
// must start only when the slot is empty. Both signals are connected before the start so that no
// early one is missed.
void TForm6::Pobierz(const QString& adres, const QString& plik, const platform::net::Granice& granice, bool postep,
                     std::function<void(const platform::net::Wynik&)> potem)
{
    platform::net::Zadanie z;
    z.adres = adres;
    z.agent = QStringLiteral("Fast Download");
    // Asks the server not to compress the body, so the announced length and the progress refer to
    // the bytes of the file itself.
    z.naglowki = {{"Accept-Encoding", "identity"}};
    z.bezCache = true;
    z.limitPolaczeniaMs = 30000;
    z.limitOdpowiedziMs = 30000;
    z.UstawGranice(granice);
    z.plikDocelowy = plik;
    pobieranie_ = std::make_unique<platform::net::Pobieranie>(z);
    if (postep) connect(pobieranie_.get(), &platform::net::Pobieranie::Postep, this, &TForm6::PokazPostep);
    connect(pobieranie_.get(), &platform::net::Pobieranie::Zakonczono, this,
            [this, potem](const platform::net::Wynik& w) {
                // The finished transfer goes once its signal has returned.
                pobieranie_.release()->deleteLater();
                // pobieranie_ is already null here. That matters because `potem` may call Pobierz
                // again, as PoPobraniu does for the signature; with the slot still filled, that
                // assignment would destroy the object whose signal is being handled.
                potem(w);
            });
    pobieranie_->Rozpocznij();
}

void TForm6::Button2Click()
{
    // Only a signed, strictly newer version leads here; nothing else downloads.
    if (pobieranie_ || NumerZdalny <= NumerZainstalowany) return;
    const QString folder = KatalogPrywatny();
    ProgressBar1->setEnabled(true);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    Label72->show();
    Label73->show();
    Label74->show();
    Label72->setText(L(418));
    // Prevents a second start; Blad enables the button again so that the user can retry after a
    // failure.
    Button2->setEnabled(false);
    // Both flags belong to a single transfer; left over from an earlier one, they would suppress
    // the new status text and the new length.
    postepPokazany_ = false;
    dlugoscZnana_ = false;
    const QUrl adres(AdresAktualizacji, QUrl::StrictMode);
    if (folder.isEmpty()) {
        Blad(QStringLiteral("no private temporary folder"));
        return;
    }
    if (!adres.isValid() || adres.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        adres.host().isEmpty()) {
        Blad(platform::net::AdresBezTajemnic(AdresAktualizacji) + QStringLiteral(": only https addresses are accepted"));
        return;
    }
    // The data goes to a fixed working name and gets its real name in PoPobraniu only when
    // complete, so an interrupted transfer never looks like an installer.
    Pobierz(AdresAktualizacji, folder + QStringLiteral("/pobieranie.part"), platform::net::GraniceInstalatora, true,
            [this](const platform::net::Wynik& w) { PoPobraniu(w); });
}

void TForm6::PokazPostep(qint64 odebrane, qint64 calosc)
{
    if (!postepPokazany_) {
        postepPokazany_ = true;
        Label61->setText(L(414));
    }
    // Whole kilobytes, capped one below INT_MAX so that kb + 1 further down cannot overflow.
    const int kb = int(qMin<qint64>(odebrane / 1024, INT_MAX - 1));
    // The length is taken once, from the first call that announces it. For 5000000 bytes the bar
    // runs from 0 to 4882. A file under 1 kB gives 0, which qMax raises to 1 to avoid the busy
    // animation.
    if (calosc >= 0 && !dlugoscZnana_) {
        dlugoscZnana_ = true;
        const int max = int(qMin<qint64>(calosc / 1024, INT_MAX - 1));
        ProgressBar1->setRange(0, qMax(1, max));
        Label74->setText(QStringLiteral("/ ") + QString::number(max) + QStringLiteral(" kB"));
    }
    Label73->setText(QString::number(kb) + QStringLiteral(" kB "));
    if (dlugoscZnana_) {
        // QProgressBar ignores a value outside its range, so a count beyond the announced length
        // is held at the maximum.
        ProgressBar1->setValue(qMin(kb, ProgressBar1->maximum()));
    } else {
        Label74->setText(QStringLiteral("/ ? kB"));
        // Without a length the range grows ahead of the count and the bar never looks finished: at
        // 10 kB it is at 10 of 11.
        if (ProgressBar1->maximum() < kb + 1) ProgressBar1->setRange(0, kb + 1);
        ProgressBar1->setValue(kb);
    }
}

void TForm6::PoPobraniu(const platform::net::Wynik& w)
{
    const QString folder = KatalogPrywatny();
    const QString czesc = folder + QStringLiteral("/pobieranie.part");
    if (!w.Udane()) {
        QFile::remove(czesc);
        // A failed result with no error kind means the server answered with an unsuccessful
        // status, so the message is built from that status; other failures bring their own
        // description.
        Blad(w.blad == platform::net::RodzajBledu::Brak
                 ? platform::net::AdresBezTajemnic(AdresAktualizacji) + QStringLiteral(": HTTP status ") +
                       QString::number(w.status)
                 : w.opis);
        return;
    }
    const QString nazwa =
        NazwaPobranegoPliku(QString::fromUtf8(w.Naglowek("Content-Disposition")), AdresAktualizacji);
    const QString cel = folder + u'/' + nazwa;
    // QFile::rename does not overwrite, so an earlier file of the same name has to go first. Its
    // signature goes too, or it would stand beside the new installer if fetching the new one
    // failed.
    QFile::remove(cel);
    QFile::remove(cel + QStringLiteral(".sig"));
    if (!QFile::rename(czesc, cel)) {
        QFile::remove(czesc);
        Blad(QStringLiteral("cannot write ") + cel);
        return;
    }
    // Set only after the rename has succeeded, because SciezkaInstalatora builds the path for step
    // 3 from it.
    PlikAktualizacji = nazwa;
    // The detached signature beside it; a missing one is found at the install step.
    Pobierz(AdresAktualizacji + QStringLiteral(".sig"), cel + QStringLiteral(".sig"),
            {kMaksPodpisu, platform::net::GraniceTekstu.calkowityMs}, false,
            [this](const platform::net::Wynik&) { Sukces(); });
}

// Unlocks step 3 once the signature request has ended, whatever its result. Nothing has been
// verified at this point; that happens in Button5Click.
void TForm6::Sukces()
{
    Label72->setText(L(415));
    Image4->hide();
    Image5->show();
    Label61->setText(L(335));
    ProgressBar1->setValue(0);
    Label73->clear();
    Label74->clear();
    GroupBox18->setEnabled(true);
    Button5->setEnabled(true);
}

// The button and the status are updated before the message, because the default box is modal and
// blocks until it is closed.
void TForm6::Blad(const QString& powod)
{
    Button2->setEnabled(true);
    Label61->setText(QStringLiteral("Error"));
    Komunikat(QMessageBox::Critical, QStringLiteral("Download error"), powod);
}

void TForm6::Button5Click()
{
    Komunikat(QMessageBox::Information, QStringLiteral("VY GRAF info"), L(416));
    const QString plik = SciezkaInstalatora();
    // The maker's signature of the installer, and, when the signed version file
    // names the installer's digest, exactly that installer (no older signed one).
    const bool podpisany = !plik.isEmpty() &&
                           platform::crypto::SprawdzPodpisPliku(plik, plik + QStringLiteral(".sig"),
                                                                platform::crypto::KluczPublicznyProducenta()) &&
                           (SkrotInstalatora.isEmpty() || SkrotPliku(plik) == SkrotInstalatora);
    // The checks above stop at the first failure: the path must exist, then the signature must
    // verify, and the file is hashed only when a digest was given. On refusal the window stays
    // open with step 3 still enabled.
    if (!podpisany) {
        Komunikat(QMessageBox::Warning, QStringLiteral("VY GRAF"),
                  core::TekstJezyka(2982, core::CzyPolski()
                                              ? QStringLiteral("Pobrany plik nie ma waznego podpisu producenta i nie "
                                                               "zostanie uruchomiony.")
                                              : QStringLiteral("The downloaded file does not carry a valid signature "
                                                               "of the maker and will not be started.")));
        return;
    }
    // The installer must outlive the program that hands it over.
    ZachowajKatalogPrywatny();
    if (OtworzAdres) OtworzAdres(QUrl::fromLocalFile(plik));
    // Closing resets the window but deletes only the ".part" file, so the installer just handed to
    // the desktop stays in place. The dialog ends before the main window is asked to close.
    done(QDialog::Accepted);
    if (ZamknijOknoGlowne) ZamknijOknoGlowne();
}

// QDialog brings accept(), reject() and the title bar's close button here, so the reset in
// FormClose runs for each of these ways out.
void TForm6::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TForm6::FormClose()
{
    praca_.Anuluj();
    pobieranie_.reset();  // cancels a running download and waits for it
    // Removed only after the transfer has ended, since a running one would still be writing to the
    // file.
    QFile::remove(KatalogPrywatny() + QStringLiteral("/pobieranie.part"));
    // A check in progress had disabled this button, and a reopened window must be able to start a
    // new one.
    if (Button1) Button1->setEnabled(true);
    Nakladka(true);
    GroupBox17->setEnabled(false);
    Button2->setEnabled(false);
    GroupBox18->setEnabled(false);
    Button5->setEnabled(false);
    Label73->clear();
    Label74->clear();
    Label61->setText(L(335));
    Label63->setText(QStringLiteral("xxx"));
    Label65->setText(QStringLiteral("xxx"));
    Label72->setText(L(418));
    Image3->show();
    Image4->hide();
    Image5->hide();
}

}  // namespace shell
