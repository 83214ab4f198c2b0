// One exchange over libcurl: the address is checked against the scheme and host
// rules, TLS and redirect limits are set, the body goes to memory or to a
// temporary file renamed on success, and the cancel flag, the longest silence
// and the total time are checked in the progress callback (called at least once
// a second, even on a silent server); the size cap is checked as bytes arrive.
#include "platform/net/net.h"

#include "platform/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMutex>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace platform::net {

Granice GraniceTekstu{8LL * 1024 * 1024, 2 * 60 * 1000};
Granice GraniceArchiwum{500LL * 1024 * 1024, 30 * 60 * 1000};
Granice GraniceInstalatora{512LL * 1024 * 1024, 60 * 60 * 1000};

namespace {

// Response headers of one exchange, redirects included: far above any real
// server's, and a bound on a server that sends headers without end.
constexpr qint64 kMaksNaglowkow = 256 * 1024;

QMutex caMutex;
QString caOverride;
bool caOverrideSet = false;

void InitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool JestLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    if (host == QLatin1String("::1")) return true;
    static const QRegularExpression v4(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return v4.match(host).hasMatch();
}

// State shared with the libcurl callbacks of one exchange.
struct Przebieg {
    const Zadanie* z = nullptr;
    qint64 maks = 0;      // the size cap in force [bytes]
    qint64 calkowity = 0; // the total time limit in force [ms]
    Wynik* w = nullptr;
    CURL* curl = nullptr;
    std::unique_ptr<QSaveFile> plik;
    qint64 odebrane = 0;
    qint64 wyslane = 0;
    qint64 podane = 0;  // bytes of the mail handed to libcurl
    qint64 naglowki = 0;  // bytes of response headers
    QElapsedTimer cisza;  // since the server last sent (or took) a byte
    QElapsedTimer start;  // since the exchange began
    bool zaDlugo = false;   // the server stayed silent too long
    bool poCzasie = false;  // the whole exchange took too long
    bool zaDuzo = false;
    bool bladPliku = false;
    bool anulowano = false;
};

size_t Zapis(char* dane, size_t, size_t n, void* u)
{
    auto* p = static_cast<Przebieg*>(u);
    if (p->odebrane + qint64(n) > p->maks) {
        p->zaDuzo = true;
        return 0;
    }
    if (p->plik) {
        if (p->plik->write(dane, qint64(n)) != qint64(n)) {
            p->bladPliku = true;
            return 0;
        }
    } else {
        p->w->cialo.append(dane, qsizetype(n));
    }
    p->odebrane += qint64(n);
    p->cisza.restart();
    return n;
}

size_t Naglowek(char* dane, size_t, size_t n, void* u)
{
    auto* p = static_cast<Przebieg*>(u);
    p->naglowki += qint64(n);
    if (p->naglowki > kMaksNaglowkow) {
        p->zaDuzo = true;
        return 0;
    }
    QByteArray linia(dane, qsizetype(n));
    linia = linia.trimmed();
    if (linia.startsWith("HTTP/")) {
        p->w->naglowki.clear();  // a new response (after a redirect or a 100 Continue)
    } else if (const qsizetype c = linia.indexOf(':'); c > 0) {
        p->w->naglowki.append({linia.left(c).trimmed(), linia.mid(c + 1).trimmed()});
    }
    return n;
}

// The bytes of an upload: the mail of SMTP, the file of an FTP store.
size_t CzytajPoczte(char* bufor, size_t rozmiar, size_t n, void* u)
{
    auto* p = static_cast<Przebieg*>(u);
    const qint64 reszta = p->z->cialo.size() - p->podane;
    const qint64 ile = qMin(qint64(rozmiar * n), reszta);
    if (ile <= 0) return 0;
    std::memcpy(bufor, p->z->cialo.constData() + p->podane, size_t(ile));
    p->podane += ile;
    return size_t(ile);
}

int Postep(void* u, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow)
{
    auto* p = static_cast<Przebieg*>(u);
    if (p->z->anuluj && p->z->anuluj->load()) {
        p->anulowano = true;
        return 1;
    }
    if (qint64(ulnow) != p->wyslane) {
        p->wyslane = qint64(ulnow);
        p->cisza.restart();
    }
    // libcurl's own low-speed check averages over several seconds; the
    // response time-out is the longest silence, so it is measured here.
    if (p->cisza.elapsed() > qMax(1, p->z->limitOdpowiedziMs)) {
        p->zaDlugo = true;
        return 1;
    }
    if (p->start.elapsed() > p->calkowity) {
        p->poCzasie = true;
        return 1;
    }
    if (p->z->postep) {
        curl_off_t dlugosc = -1;
        curl_easy_getinfo(p->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &dlugosc);
        p->z->postep(p->odebrane, dlugosc >= 0 ? qint64(dlugosc) : -1);
    }
    return 0;
}

RodzajBledu Rodzaj(CURLcode kod, const Przebieg& p)
{
    if (p.anulowano) return RodzajBledu::Anulowano;
    if (p.zaDlugo || p.poCzasie) return RodzajBledu::Czas;
    if (p.zaDuzo) return RodzajBledu::ZaDuzo;
    if (p.bladPliku) return RodzajBledu::Plik;
    switch (kod) {
    case CURLE_OK: return RodzajBledu::Brak;
    case CURLE_ABORTED_BY_CALLBACK: return RodzajBledu::Anulowano;
    case CURLE_FILESIZE_EXCEEDED: return RodzajBledu::ZaDuzo;
    case CURLE_OPERATION_TIMEDOUT: return RodzajBledu::Czas;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return RodzajBledu::Polaczenie;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE: return RodzajBledu::Tls;
    case CURLE_TOO_MANY_REDIRECTS:
    // The first address was checked before sending; an unsupported protocol
    // can only come from a redirect to a scheme other than https.
    case CURLE_UNSUPPORTED_PROTOCOL: return RodzajBledu::Przekierowanie;
    case CURLE_URL_MALFORMAT: return RodzajBledu::AdresOdrzucony;
    case CURLE_WRITE_ERROR: return RodzajBledu::Plik;
    default: return RodzajBledu::Protokol;
    }
}

struct CurlMime {
    curl_mime* m = nullptr;
    ~CurlMime() { curl_mime_free(m); }
};

struct CurlSlist {
    curl_slist* l = nullptr;
    ~CurlSlist() { curl_slist_free_all(l); }
    void add(const QByteArray& s) { l = curl_slist_append(l, s.constData()); }
};

}  // namespace

QByteArray Wynik::Naglowek(const QByteArray& nazwa) const
{
    for (const auto& [n, v] : naglowki)
        if (n.compare(nazwa, Qt::CaseInsensitive) == 0) return v;
    return {};
}

bool AdresDozwolony(const QString& adres)
{
    const QUrl u(adres, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString s = u.scheme().toLower();
    if (s == QLatin1String("https") || s == QLatin1String("ftp")) return true;
    return s == QLatin1String("http") && JestLoopback(u.host());
}

bool AdresPocztyDozwolony(const QString& adres)
{
    const QUrl u(adres, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty() || !u.userInfo().isEmpty()) return false;
    if (!u.path().isEmpty() && u.path() != QLatin1String("/")) return false;
    return u.scheme().compare(QLatin1String("smtp"), Qt::CaseInsensitive) == 0;
}

QString AdresBezTajemnic(const QString& adres)
{
    QUrl u(adres);
    if (!u.isValid()) return QStringLiteral("(invalid address)");
    u.setUserInfo(QString());
    u.setQuery(QString());
    u.setFragment(QString());
    return u.toString();
}

void UstawPlikCA(const QString& plik)
{
    QMutexLocker lock(&caMutex);
    caOverride = plik;
    caOverrideSet = !plik.isEmpty();
}

QString PlikCA()
{
    {
        QMutexLocker lock(&caMutex);
        if (caOverrideSet) return caOverride;
    }
    for (const SettingsRoot r : {SettingsRoot::LocalMachine, SettingsRoot::CurrentUser}) {
        SettingsStore s(r);
        if (s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\SIEC"))) {
            const QString v = s.ReadString(QStringLiteral("PlikCA"));
            if (!v.isEmpty()) return v;
        }
    }
    return {};
}

Wynik Wykonaj(const Zadanie& z)
{
    Wynik w;
    const QUrl url(z.adres, QUrl::StrictMode);
    w.ftp = url.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
    const bool poczta = z.metoda == Metoda::Poczta;
    w.poczta = poczta;
    // A store goes to an FTP server only: nothing is ever uploaded over HTTP.
    if (poczta ? !AdresPocztyDozwolony(z.adres)
               : !AdresDozwolony(z.adres) || (z.metoda == Metoda::Wyslij && !w.ftp)) {
        w.blad = RodzajBledu::AdresOdrzucony;
        w.opis = AdresBezTajemnic(z.adres) + QStringLiteral(": address not allowed");
        return w;
    }
    InitOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        w.opis = QStringLiteral("network layer unavailable");
        return w;
    }
    CURL* c = curl.get();

    Przebieg p;
    p.z = &z;
    p.w = &w;
    p.curl = c;
    p.maks = z.maksBajtow >= 0 ? z.maksBajtow : GraniceTekstu.maksBajtow;
    p.calkowity = qMax(1, z.limitCalkowityMs >= 0 ? z.limitCalkowityMs : GraniceTekstu.calkowityMs);

    // Credentials travel only in their own options, never in the address.
    QUrl bezKonta = url;
    bezKonta.setUserInfo(QString());
    const QByteArray adres = bezKonta.toEncoded();
    curl_easy_setopt(c, CURLOPT_URL, adres.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, poczta ? "smtp" : "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = QFile::encodeName(PlikCA());
    if (!ca.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(c, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(qMax(1, z.limitPolaczeniaMs)));
    const long cisza = long(qMax(1, (z.limitOdpowiedziMs + 999) / 1000));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, cisza);
    // An announced length over the cap fails before the body; a body without
    // one is counted in Zapis. A size query fetches no body, so any size may be asked.
    if (z.metoda != Metoda::Info) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(p.maks));
    // libcurl's own total limit backs the check in Postep up, also where the
    // progress callback does not run (name lookup).
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(p.calkowity));
    const QByteArray agent = z.agent.toUtf8();
    if (!agent.isEmpty()) curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData());

    CurlSlist naglowki;
    for (const auto& [n, v] : z.naglowki) naglowki.add(n + ": " + v);
    if (z.bezCache) {
        naglowki.add("Cache-Control: no-cache");
        naglowki.add("Pragma: no-cache");
    }
    if (naglowki.l) curl_easy_setopt(c, CURLOPT_HTTPHEADER, naglowki.l);

    const QByteArray uzytkownik = z.uzytkownik.toUtf8();
    const QByteArray haslo = z.haslo.toUtf8();
    if (w.ftp) {
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
        if (!uzytkownik.isEmpty()) {
            // Explicit TLS on the control and data channels, or nothing is sent:
            // libcurl stops before USER/PASS when AUTH TLS is refused.
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            curl_easy_setopt(c, CURLOPT_USERNAME, uzytkownik.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, haslo.constData());
        } else {
            // Anonymous: TLS when the server offers it (its certificate still
            // verified), plain otherwise.
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
            curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
        }
    }

    CurlSlist odbiorcy;
    QByteArray nadawca;
    if (poczta) {
        // STARTTLS or nothing: libcurl stops before AUTH and MAIL when the
        // server offers no STARTTLS or its certificate does not verify.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        if (!uzytkownik.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, uzytkownik.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, haslo.constData());
        }
        nadawca = '<' + z.nadawca.toUtf8() + '>';
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, nadawca.constData());
        for (const QString& o : z.odbiorcy) odbiorcy.add('<' + o.toUtf8() + '>');
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, odbiorcy.l);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &CzytajPoczte);
        curl_easy_setopt(c, CURLOPT_READDATA, &p);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(z.cialo.size()));
    }

    CurlMime formularz;
    switch (z.metoda) {
    case Metoda::Get: break;
    case Metoda::Poczta: break;
    case Metoda::Wyslij:
        // The file's bytes go up as they are (binary); the account's rules above
        // hold, so a password still travels only after verified TLS.
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &CzytajPoczte);
        curl_easy_setopt(c, CURLOPT_READDATA, &p);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(z.cialo.size()));
        break;
    case Metoda::Post:
        if (!z.formularz.isEmpty()) {
            formularz.m = curl_mime_init(c);
            for (const CzescFormularza& cz : z.formularz) {
                curl_mimepart* czesc = curl_mime_addpart(formularz.m);
                curl_mime_name(czesc, cz.nazwa.constData());
                if (cz.plik.isEmpty()) {
                    curl_mime_data(czesc, cz.dane.constData(), size_t(cz.dane.size()));
                    continue;
                }
                const QFileInfo info(cz.plik);
                if (!info.isFile() || !info.isReadable() ||
                    curl_mime_filedata(czesc, QFile::encodeName(cz.plik).constData()) != CURLE_OK) {
                    w.blad = RodzajBledu::Plik;
                    w.opis = QStringLiteral("the file to send cannot be read: ") + info.fileName();
                    return w;
                }
            }
            curl_easy_setopt(c, CURLOPT_MIMEPOST, formularz.m);
            break;
        }
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, z.cialo.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(z.cialo.size()));
        break;
    case Metoda::Info:
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
        break;
    case Metoda::Polacz:
        curl_easy_setopt(c, CURLOPT_CONNECT_ONLY, 1L);
        w.polaczenie = true;
        break;
    }

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Zapis);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &p);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Naglowek);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &p);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Postep);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &p);

    if (!z.plikDocelowy.isEmpty() && z.metoda != Metoda::Info && z.metoda != Metoda::Polacz && !poczta
        && z.metoda != Metoda::Wyslij) {
        QDir().mkpath(QFileInfo(z.plikDocelowy).absolutePath());
        p.plik = std::make_unique<QSaveFile>(z.plikDocelowy);
        p.plik->setDirectWriteFallback(false);
        if (!p.plik->open(QIODevice::WriteOnly)) {
            w.blad = RodzajBledu::Plik;
            w.opis = QStringLiteral("cannot create ") + z.plikDocelowy;
            return w;
        }
    }

    p.cisza.start();
    p.start.start();
    const CURLcode kod = curl_easy_perform(c);
    // libcurl keeps its own clock, which may run a few milliseconds behind
    // ours, so its total limit is recognised with a little slack.
    constexpr qint64 kLuzZegara = 50;
    if (kod == CURLE_OPERATION_TIMEDOUT && p.start.elapsed() + kLuzZegara >= p.calkowity) p.poCzasie = true;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    w.status = int(status);
    w.blad = Rodzaj(kod, p);
    w.rozmiar = p.odebrane;
    if (z.metoda == Metoda::Info && w.blad == RodzajBledu::Brak) {
        curl_off_t dl = -1, czas = -1;
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &dl);
        curl_easy_getinfo(c, CURLINFO_FILETIME_T, &czas);
        w.rozmiar = dl >= 0 ? qint64(dl) : -1;
        if (czas >= 0) w.data = QDateTime::fromSecsSinceEpoch(qint64(czas), Qt::UTC);
    }
    // Final progress, so that a caller sees the last bytes even when libcurl's
    // callback ran before them.
    if (z.postep && w.blad == RodzajBledu::Brak) {
        curl_off_t dl = -1;
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &dl);
        z.postep(p.odebrane, dl >= 0 ? qint64(dl) : -1);
    }

    const QString kto = AdresBezTajemnic(z.adres);
    if (w.blad == RodzajBledu::Brak)
        w.opis = kto + QStringLiteral(": status ") + QString::number(w.status);
    else if (w.blad == RodzajBledu::Anulowano)
        w.opis = kto + QStringLiteral(": cancelled");
    else if (w.blad == RodzajBledu::ZaDuzo)
        w.opis = kto + (p.naglowki > kMaksNaglowkow ? QStringLiteral(": reply headers larger than ") +
                                                          QString::number(kMaksNaglowkow) + QStringLiteral(" bytes")
                                                    : QStringLiteral(": reply larger than ") + QString::number(p.maks) +
                                                          QStringLiteral(" bytes, dropped"));
    else if (p.poCzasie)
        w.opis = kto + QStringLiteral(": no complete reply within ") + QString::number((p.calkowity + 999) / 1000) +
                 QStringLiteral(" s, dropped");
    else if (p.zaDlugo)
        w.opis = kto + QStringLiteral(": server silent for more than ") +
                 QString::number((qMax(1, z.limitOdpowiedziMs) + 999) / 1000) + QStringLiteral(" s");
    else
        w.opis = kto + QStringLiteral(": ") + QString::fromUtf8(curl_easy_strerror(kod));

    // Whatever arrived of a failed exchange is no reply.
    if (w.blad != RodzajBledu::Brak) w.cialo = QByteArray();
    if (p.plik) {
        if (w.Udane()) {
            if (!p.plik->commit()) {
                w.blad = RodzajBledu::Plik;
                w.opis = kto + QStringLiteral(": cannot write ") + z.plikDocelowy;
            }
        } else {
            p.plik->cancelWriting();
            p.plik->commit();  // discards the temporary file
        }
    }
    return w;
}

}  // namespace platform::net
