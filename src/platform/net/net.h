#pragma once
// The program's one network layer (libcurl with OpenSSL): HTTP(S) GET and POST,
// FTP retrieval, store and a size/date query, into memory or into a file, and the
// sending of one mail over SMTP.
//
// Rules every request obeys, whoever asks:
//  - https and ftp(s) go anywhere; plain http only to the loopback host
//    (127.0.0.1, ::1, "localhost"), which the test servers use.
//  - TLS 1.2 or newer; the peer's certificate and host name are always verified
//    against the system store plus the optional CA file (UstawPlikCA or the
//    setting "Software\VY GRAF\SIEC\PlikCA", machine-wide first).
//  - At most 5 redirects, and only to https addresses.
//  - FTP is passive and binary. A password is sent only after explicit TLS
//    (AUTH TLS) has been set up and its certificate verified; a server that
//    refuses TLS never sees it. Without an account the login is anonymous.
//  - SMTP always sets up STARTTLS, its certificate verified, before anything
//    else, the account included: a server that offers no STARTTLS never sees
//    the password nor the message.
//  - A cancel flag is read in libcurl's progress callback, which runs at least
//    once a second even while the server is silent, so a cancel ends the
//    request within about a second.
//  - Every request is bounded: a size cap on the reply's body and a total time
//    limit on the whole exchange, both chosen by the caller and never
//    unlimited (left unset, or set below zero, they are the text default of
//    GraniceTekstu), besides the longest silence. Over either, the exchange
//    fails (ZaDuzo, Czas) with a text that says which bound was passed, the
//    partial body is dropped and no partial file is left.
//  - The result's text never carries the user name, password, query or
//    fragment of an address.
//
// Blocking form: Wykonaj, for worker threads and tests. Asynchronous form:
// platform::net::Pobieranie (net_async.h), which reports on the UI thread, and
// CzekajNaPobieranie, the wait helper for callers that must block the UI.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace platform::net {

enum class Metoda {
    Get,   // HTTP(S) GET or FTP retrieve
    Post,  // HTTP(S) POST of Zadanie::cialo
    Info,  // size and date only: HTTP HEAD, FTP SIZE/MDTM
    Polacz,  // connect only (TLS set up for https): nothing is requested
    Poczta,  // SMTP: Zadanie::cialo (a whole message) from `nadawca` to `odbiorcy`
    Wyslij,  // FTP store: Zadanie::cialo becomes the file the ftp:// address names
};

enum class RodzajBledu {
    Brak,            // the exchange completed (look at the status)
    Anulowano,       // the cancel flag was set
    AdresOdrzucony,  // scheme or host not allowed, or the address is malformed; nothing was sent
    Polaczenie,      // name lookup or connection failed
    Czas,            // connection time-out, longest silence or total time limit passed
    Tls,             // TLS set-up or certificate verification failed, or TLS refused where required
    Przekierowanie,  // more than 5 redirects, or a redirect to a scheme other than https
    ZaDuzo,          // the body exceeded Zadanie::maksBajtow
    Plik,            // the target file could not be written
    Protokol,        // any other failure of the exchange (login refused, bad reply ...)
};

using Naglowki = QList<QPair<QByteArray, QByteArray>>;

// A size cap and a total time limit a caller chooses for its request.
struct Granice {
    qint64 maksBajtow;  // largest body accepted [bytes]
    int calkowityMs;    // longest whole exchange, connection included [ms]
};
// The named bounds. Variables only so that tests can shrink them; they are set
// before any request starts and read when a request is made.
// Texts, pages, replies and small files: 8 MiB in 2 minutes, the default of every request.
extern Granice GraniceTekstu;
// The climate package and the station archives, downloaded with progress and
// cancel: 500 MiB in 30 minutes.
extern Granice GraniceArchiwum;
// The program's installer, downloaded with progress and cancel: 512 MiB in 60 minutes.
extern Granice GraniceInstalatora;

// One part of a multipart form (POST): a field `nazwa` with the text `dane`,
// or, when `plik` is set, that file's bytes sent under its own file name.
struct CzescFormularza {
    QByteArray nazwa;
    QByteArray dane;
    QString plik;
};

struct Zadanie {
    QString adres;
    Metoda metoda = Metoda::Get;
    Naglowki naglowki;       // request headers (name, value)
    QByteArray cialo;        // body of a POST, the mail of Poczta, the file of Wyslij
    // A non-empty form makes the POST a multipart/form-data body of these
    // parts in this order (cialo is then ignored); a file part that cannot be
    // read fails the exchange (Plik) before anything is sent.
    QList<CzescFormularza> formularz;
    QString agent;           // User-Agent; empty sends none
    bool bezCache = false;   // ask proxies and servers for a fresh copy (no-cache)
    int limitPolaczeniaMs = 20000;  // connection time-out
    int limitOdpowiedziMs = 40000;  // longest silence of the server while the reply is awaited or read
    // Largest body accepted (a larger one fails with ZaDuzo) and the longest
    // whole exchange (a longer one fails with Czas); below zero: the text default.
    qint64 maksBajtow = GraniceTekstu.maksBajtow;
    int limitCalkowityMs = GraniceTekstu.calkowityMs;
    // Empty: the body is kept in Wynik::cialo. Otherwise it is written to a
    // temporary file beside this path and renamed onto it only when the exchange
    // succeeds with status 200 (FTP: complete); on any other outcome no file is left.
    QString plikDocelowy;
    QString uzytkownik;  // FTP account; empty = anonymous
    QString haslo;       // sent only over verified TLS
    // SMTP: the envelope's sender and recipients (addresses without brackets).
    QString nadawca;
    QStringList odbiorcy;
    // Called on the requesting thread: bytes received so far and the announced
    // length (-1 when unknown).
    std::function<void(qint64 odebrane, qint64 calosc)> postep;
    const std::atomic_bool* anuluj = nullptr;

    void UstawGranice(const Granice& g)
    {
        maksBajtow = g.maksBajtow;
        limitCalkowityMs = g.calkowityMs;
    }
};

struct Wynik {
    RodzajBledu blad = RodzajBledu::Protokol;
    int status = 0;          // HTTP status, or the last FTP reply code
    QByteArray cialo;        // the body (when no target file was given); empty when the exchange failed
    Naglowki naglowki;       // headers of the final response, names as sent
    qint64 rozmiar = -1;     // Info: announced size, -1 when unknown; Get: bytes received
    QDateTime data;          // Info: the file's date when the server gave one
    QString opis;            // what happened, for logs and messages: no secrets, no query
    bool ftp = false;        // the exchange was FTP (status is then an FTP reply code)
    bool polaczenie = false; // a connect-only exchange (no status)
    bool poczta = false;     // an SMTP exchange (status is the last SMTP reply code)

    // The exchange completed and, for HTTP, answered 200.
    bool Udane() const { return blad == RodzajBledu::Brak && (ftp || polaczenie || poczta || status == 200); }
    // First response header of that name (case-insensitive); empty when absent.
    QByteArray Naglowek(const QByteArray& nazwa) const;
};

// Runs one exchange and blocks until it ends. Never throws.
Wynik Wykonaj(const Zadanie& zadanie);

// Whether an address may be requested at all (the scheme and host rules above).
// An SMTP exchange takes only "smtp://host[:port]" addresses, which no other
// exchange takes.
bool AdresDozwolony(const QString& adres);
bool AdresPocztyDozwolony(const QString& adres);

// One mail as the SMTP exchange sends it: a plain UTF-8 text and at most one
// attached file. Header texts lose their control characters; the subject is
// encoded for any character set.
struct Wiadomosc {
    QString od;            // From
    QString do_;           // To
    QString odpowiedzDo;   // Reply-To; empty: none
    QString temat;
    QString tresc;         // the text, line ends as given (sent as CR LF)
    QString zalacznik;     // path of the attached file; empty: none
};
// The message in RFC 5322 / MIME form; empty with `blad` set when the attached
// file cannot be read.
QByteArray ZbudujWiadomosc(const Wiadomosc& w, QString* blad = nullptr);

// The address without user name, password, query and fragment, for texts.
QString AdresBezTajemnic(const QString& adres);

// The extra CA file (PEM) that verifies peers beside the system store. An
// explicit value (tests, the shell at start-up) wins; empty returns to the setting.
void UstawPlikCA(const QString& plik);
QString PlikCA();

}  // namespace platform::net
