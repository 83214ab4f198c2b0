#pragma once
// Fetching one file from the maker's file server through the program's network
// layer. The server, account and password are settings; a password travels only
// after explicit TLS with a verified certificate (else nothing is sent and the
// fetch fails), without an account the login is anonymous. The fetch blocks:
// callers run it off the UI thread.
#include <QDateTime>
#include <QString>

#include <atomic>

namespace shell {

// Where and as whom the client logs in.
struct TUstawieniaFTP {
    QString host;        // "name" or "name:port"
    QString uzytkownik;  // empty: anonymous
    QString haslo;       // never logged or shown
};
// The settings "Software\VY GRAF\FTP" Host, Uzytkownik, Haslo (machine-wide first).
TUstawieniaFTP UstawieniaFTPZRejestru();

// A reusable client (the main window owns one, the news window another). Each
// fetch sets it up again: passive, binary, TLS whenever the server offers it
// (always with an account), connect time-out 2000 ms, read time-out 3000 ms,
// the whole fetch at most 2 minutes; the file arrives under a temporary name renamed over the
// local file, so an earlier copy survives a failed fetch.
class TKlientFTP {
public:
    // True only when this transfer succeeded and the local file exists. Never
    // throws. A file larger than `maksBajtow` (below zero: the network layer's
    // text default, 8 MiB: news pages and link lists are texts), or one that takes
    // longer than the text default's total time (2 minutes), fails and leaves
    // the local file as it was.
    bool Pobierz(const QString& zdalny, const QString& lokalny, qint64 maksBajtow = -1);
    // The server's size and date of a file (SIZE, MDTM).
    struct TInfo {
        bool polaczono = false;  // the server was reached and logged in to
        qint64 rozmiar = -1;     // -1: none given
        QDateTime data;          // invalid: none given (or not after 1970)
    };
    TInfo Info(const QString& zdalny);
    // Stores `tresc` as the file `zdalny` on the server (a bare name lands in
    // the account's start folder): passive, binary, connect time-out 4000 ms,
    // read time-out 8000 ms, the password only after verified explicit TLS.
    // Each store is one session, logged out at its end whatever happened. On
    // the UI thread it runs under the network layer's wait (windows painted, no
    // other input, Esc cancels); elsewhere it simply blocks. True only when the
    // server took the whole file. Never throws.
    bool Wyslij(const QByteArray& tresc, const QString& zdalny);
    // Settings of the next fetch; unset, they are read from the settings store.
    void UstawUstawienia(const TUstawieniaFTP& u) { ustawienia_ = u; wlasne_ = true; }
    // A flag that stops a running fetch within about a second (nullptr: none).
    void UstawAnulowanie(const std::atomic_bool* anuluj) { anuluj_ = anuluj; }

private:
    QString Adres(const QString& zdalny, TUstawieniaFTP& u) const;
    TUstawieniaFTP ustawienia_;
    bool wlasne_ = false;
    const std::atomic_bool* anuluj_ = nullptr;
};

// The main window's client.
TKlientFTP& KlientFTPOknaGlownego();

// Fetches `zdalny` (a path on the server) into the local file `lokalny` on the
// main window's client.
bool PobierzPlikFTP(const QString& zdalny, const QString& lokalny);

}  // namespace shell
