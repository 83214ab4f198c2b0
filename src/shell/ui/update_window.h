#pragma once
// Program update "AKTUALIZACJA PROGRAMU": step 1 reads the version file
// published on the maker's FTP server and offers an update only when the
// maker's signature of that file verifies and its version is strictly newer
// than the running program; step 2 downloads the installer the signed file
// names, over https with its detached signature (address + ".sig"), within the
// installer's size cap and time limit, showing the progress; step 3 starts the
// installer through the desktop only when the maker's signature verifies, then
// closes the main window. Closing the window cancels a download and returns it
// to step 1.
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

#include <functional>
#include <memory>

#include "shell/ui/background_work.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TImage;

namespace platform::net {
class Pobieranie;
struct Granice;
struct Wynik;
}

namespace shell {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    void done(int r) override;
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    Q_INVOKABLE void FormActivate();
    // Resets to step 1 and shows the chart overlay again.
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button5Click();
    // The progress display: bytes so far and the announced length (-1: none).
    void PokazPostep(qint64 odebrane, qint64 calosc);
    // A check or a download runs.
    bool Trwa() const { return praca_.Trwa() || pobieranie_ != nullptr; }

    QGroupBox *GroupBox15 = nullptr, *GroupBox16 = nullptr, *GroupBox17 = nullptr, *GroupBox18 = nullptr;
    QLabel *Label60 = nullptr, *Label61 = nullptr, *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr,
           *Label65 = nullptr, *Label72 = nullptr, *Label73 = nullptr, *Label74 = nullptr;
    TImage *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button5 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The last successful check of this window (0 before any) and its download.
    qint64 NumerZdalny = 0;
    qint64 NumerZainstalowany = 0;
    QString AdresAktualizacji;
    QString PlikAktualizacji;
    // The installer's SHA-256 (lower-case hex) when the signed version file's
    // third line gives one ("sha256 <64 hex digits>"): the installer must then
    // be exactly that file. Empty: none given.
    QString SkrotInstalatora;
    // The installer's full path once downloaded (the private temporary folder).
    QString SciezkaInstalatora() const;

    // What the window asks of the desktop and the user; tests put their own here.
    std::function<void(QMessageBox::Icon, const QString& tytul, const QString& tekst)> Komunikat;
    std::function<bool(const QUrl&)> OtworzAdres;
    std::function<void()> ZamknijOknoGlowne;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Pobierz(const QString& adres, const QString& plik, const platform::net::Granice& granice, bool postep,
                 std::function<void(const platform::net::Wynik&)> potem);
    void PoPobraniu(const platform::net::Wynik& w);
    void Sukces();
    void Blad(const QString& powod);
    TPracaWTle praca_;
    std::unique_ptr<platform::net::Pobieranie> pobieranie_;
    bool postepPokazany_ = false;
    bool dlugoscZnana_ = false;
};
extern TForm6* Form6;

}  // namespace shell
