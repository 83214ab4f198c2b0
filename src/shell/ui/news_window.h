#pragma once
// News window "CO NOWEGO": at each normal start the settings loader shows it
// modally. It shows the cached news page at once, refreshes the news files and
// reads the published version on a worker, then shows the fresh page and offers
// the update window when the published version is newer. The page is our own:
// the browser loads nothing else and follows no link itself; web links open in
// the desktop's browser.
#include "shell/ftp_download.h"
#include "shell/ui/background_work.h"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace shell {

// A text browser that shows the page it is given and loads no resource.
class TPrzegladarkaNowosci : public QTextBrowser {
    Q_OBJECT
public:
    explicit TPrzegladarkaNowosci(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};

class TForm19 : public QDialog {
    Q_OBJECT
public:
    void done(int r) override;
    explicit TForm19(QWidget* parent = nullptr);
    ~TForm19() override;
    // Counts its showings.
    int exec() override;
    int IlePokazan = 0;

    // Once per showing: the cached page, the screen-size notice, then the
    // refresh on a worker (PoOdswiezeniu when it ends). Nothing in a batch run.
    Q_INVOKABLE void FormActivate();
    void FormPaint();
    void FormDestroy();
    // Builds the page from the cache (or Memo1), writes vynews.html, shows it.
    void PokazNowosci();
    // Centres the close button on the bottom bar.
    void PasekDolnyResize();
    // A link of the page: http(s) to the desktop, a same-page anchor scrolls,
    // anything else does nothing.
    void WBBeforeNavigate2(const QUrl& adres);
    // The refresh's end: the offline notice, Memo1, the page again and the version
    // check (`linieWersji`: the version file's lines when the maker signed it, else none).
    void PoOdswiezeniu(bool online, const QStringList& linieWersji);
    // The refresh runs.
    bool Trwa() const { return praca_.Trwa(); }

    QPlainTextEdit* Memo1 = nullptr;
    QWidget* PasekDolny = nullptr;
    QPushButton* PrzyciskZamknij = nullptr;
    TPrzegladarkaNowosci* WB = nullptr;
    // The window's FTP client, also used by the update window.
    TKlientFTP IdFTP1;
    // Where the news files are cached (the user's cache folder).
    QString FolderNowosci;
    // The last page shown.
    QString Strona;

    // What the window asks of the desktop and the user; tests put their own here.
    std::function<void(const QString& tytul, const QString& tekst)> Komunikat;
    std::function<bool(const QUrl&)> OtworzAdres;
    std::function<bool()> SprawdzInternet;  // called on the worker
    std::function<void(QDialog*)> PokazModalnie;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Zbuduj();
    // The client area of 1000 × 680 at the first normal showing of the run.
    void PierwszyRozmiar();
    TPracaWTle praca_;
    bool aktywowano_ = false;
    bool pierwszyRozmiar_ = true;
};
extern TForm19* Form19;

}  // namespace shell
