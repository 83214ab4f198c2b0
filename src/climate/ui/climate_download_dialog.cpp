// The climate installer dialog: a one-shot timer starts the download once the
// dialog is on screen; the archive and its ".sig" arrive through the network
// layer's asynchronous form into a private folder of the temporary folder;
// a valid signature lets the package be unpacked, anything else ends as a
// failed download. Cancel and the close box stop the transfer and wait for it.
#include "climate/ui/climate_download_dialog.h"

#include "climate/climate_package.h"
#include "core/language_table.h"
#include "platform/crypto/signature.h"
#include "platform/net/net_async.h"
#include "platform/paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString L(int n) { return core::TekstJezyka(n, QString()); }

}  // namespace

std::function<void(QWidget*, int, const QString&, const QString&)> TFormPobierzKlimat::Komunikat =
    [](QWidget* okno, int rodzaj, const QString& tytul, const QString& tekst) {
        if (rodzaj == 1) QMessageBox::warning(okno, tytul, tekst);
        else QMessageBox::information(okno, tytul, tekst);
    };
std::function<bool(const QString&, const QString&)> TFormPobierzKlimat::Pytanie = [](const QString& tytul,
                                                                                      const QString& tekst) {
    return QMessageBox::question(nullptr, tytul, tekst, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
};

bool SprawdzFolderKlimatu()
{
    if (climate::JestPakietKlimatu()) return true;
    const QString tekst = L(2724) + QStringLiteral(":\r\n") + climate::FolderKlimatuUzytkownika() +
                          QStringLiteral("\r\n\r\n") + L(2725) + u' ' + L(2726) + QStringLiteral(".\r\n") + L(2727);
    if (TFormPobierzKlimat::Pytanie(QStringLiteral("VY GRAF - ") + L(2728), tekst)) {
        TFormPobierzKlimat d(nullptr);
        d.exec();
    }
    return false;
}

TFormPobierzKlimat::TFormPobierzKlimat(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormPobierzKlimat"));
    setWindowTitle(L(2713));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumSize(470, 158);

    FLabelInfo = new QLabel(L(2714) + QStringLiteral(":\r\n") + climate::AdresPakietuKlimatu(), this);
    FLabelInfo->setObjectName(QStringLiteral("FLabelInfo"));
    FLabelInfo->setWordWrap(true);
    FPasek = new QProgressBar(this);
    FPasek->setObjectName(QStringLiteral("FPasek"));
    FPasek->setRange(0, 100);
    FPasek->setValue(0);
    FLabelProc = new QLabel(L(2715) + QStringLiteral("..."), this);
    FLabelProc->setObjectName(QStringLiteral("FLabelProc"));
    FBtnAnuluj = new QPushButton(L(2716), this);
    FBtnAnuluj->setObjectName(QStringLiteral("FBtnAnuluj"));
    FBtnAnuluj->setMinimumSize(96, 27);
    FBtnAnuluj->setAutoDefault(false);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 16, 16, 14);
    uklad->addWidget(FLabelInfo);
    uklad->addSpacing(8);
    uklad->addWidget(FPasek);
    uklad->addWidget(FLabelProc);
    uklad->addStretch();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(FBtnAnuluj);
    uklad->addLayout(przyciski);

    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    FTimer->setInterval(200);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTik(); });
    connect(FBtnAnuluj, &QPushButton::clicked, this, [this] { AnulujKlik(); });
}

TFormPobierzKlimat::~TFormPobierzKlimat()
{
    pobieranie_.reset();  // cancels and waits for a running transfer
    UsunPobranyPlik();
}

void TFormPobierzKlimat::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    PrzyPokazaniu();
}

void TFormPobierzKlimat::PrzyPokazaniu()
{
    if (!FRozpoczeto) FTimer->start();
}

void TFormPobierzKlimat::closeEvent(QCloseEvent* e)
{
    if (MoznaZamknac()) e->accept();
    else e->ignore();
}

void TFormPobierzKlimat::reject()
{
    // Esc asks to close, as the close box does.
    if (MoznaZamknac()) QDialog::reject();
}

bool TFormPobierzKlimat::MoznaZamknac()
{
    if (FZakonczono) return true;
    FAnulowano = true;
    if (pobieranie_) pobieranie_->Anuluj();
    return false;
}

void TFormPobierzKlimat::AnulujKlik()
{
    FAnulowano = true;
    FLabelProc->setText(L(2717) + QStringLiteral("..."));
    if (pobieranie_) pobieranie_->Anuluj();
}

void TFormPobierzKlimat::UsunPobranyPlik()
{
    if (!FPlikDocelowy.isEmpty() && QFile::exists(FPlikDocelowy)) QFile::remove(FPlikDocelowy);
    if (!FPlikDocelowy.isEmpty()) QFile::remove(FPlikDocelowy + QStringLiteral(".sig"));
}

bool TFormPobierzKlimat::pobierzDo(const QString& adres, const QString& plik, qint64 maks, bool postep)
{
    platform::net::Zadanie z;
    z.adres = adres;
    z.agent = QStringLiteral("VY GRAF");
    z.bezCache = true;
    z.limitPolaczeniaMs = 20000;
    z.limitOdpowiedziMs = 120000;
    z.maksBajtow = maks;
    z.limitCalkowityMs = platform::net::GraniceArchiwum.calkowityMs;
    z.plikDocelowy = plik;
    pobieranie_ = std::make_unique<platform::net::Pobieranie>(z);
    if (postep)
        connect(pobieranie_.get(), &platform::net::Pobieranie::Postep, this, [this](qint64 odebrane, qint64 calosc) {
            if (calosc > 0) {
                FPasek->setRange(0, 100);
                FPasek->setValue(climate::PozycjaPostepuPakietu(odebrane, calosc));
            } else {
                FPasek->setRange(0, 0);  // running bar
            }
            if (!FAnulowano) FLabelProc->setText(L(2718) + climate::TekstPostepuPakietu(odebrane, calosc));
        });
    QEventLoop petla;
    connect(pobieranie_.get(), &platform::net::Pobieranie::Zakonczono, &petla, &QEventLoop::quit);
    pobieranie_->Rozpocznij();
    if (!pobieranie_->Zakonczone()) petla.exec();
    const platform::net::Wynik w = pobieranie_->Rezultat();
    pobieranie_.reset();
    return !FAnulowano && w.Udane() && w.rozmiar > 0;
}

bool TFormPobierzKlimat::Pobierz()
{
    if (FAnulowano) return false;
    // A private (0700) folder of the shared temporary folder: nobody else can
    // place or swap the file between the download and the check.
    folder_ = platform::NowyFolderTymczasowy(QStringLiteral("vy-graf-klimat-"));
    if (!folder_) return false;
    FPlikDocelowy = folder_->filePath(QStringLiteral("VY_GRAF_CLIMATE.zip"));
    const QString adres = climate::AdresPakietuKlimatu();
    if (!pobierzDo(adres, FPlikDocelowy, platform::net::GraniceArchiwum.maksBajtow, true)) return false;
    return pobierzDo(adres + QStringLiteral(".sig"), FPlikDocelowy + QStringLiteral(".sig"), 16384, false);
}

void TFormPobierzKlimat::TimerTik()
{
    FTimer->stop();
    if (FRozpoczeto) return;
    FRozpoczeto = true;
    repaint();
    bool ok = false;
    try {
        ok = Pobierz();
    } catch (...) {
        ok = false;
    }
    FZakonczono = true;
    if (FAnulowano) {
        UsunPobranyPlik();
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (ok) {
        ok = platform::crypto::SprawdzPodpisPliku(FPlikDocelowy, FPlikDocelowy + QStringLiteral(".sig"),
                                                  platform::crypto::KluczPublicznyProducenta()) &&
             climate::RozpakujPakietKlimatu(FPlikDocelowy);
    }
    UsunPobranyPlik();
    if (ok) {
        FPasek->setRange(0, 100);
        FPasek->setValue(100);
        FLabelProc->setText(L(2719) + QStringLiteral("..."));
        FBtnAnuluj->setEnabled(false);
        QCoreApplication::processEvents();
        Komunikat(this, 0, QStringLiteral("VY GRAF"), L(2720) + QStringLiteral(".\r\n") + L(2721));
        QDialog::done(QDialog::Accepted);
        return;
    }
    Komunikat(this, 1, QStringLiteral("VY GRAF"), L(2722) + QStringLiteral(".\r\n") + L(2723));
    QDialog::done(QDialog::Rejected);
}
