#pragma once
// Test servers for the network tests, all on 127.0.0.1: a CA and a server
// certificate made with `openssl` at test time, and the Python HTTP(S) and FTP
// servers of this folder started and stopped as child processes. A server
// leaves when its standard input closes, so it never outlives the test.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testservers {

// An https root on this machine where nobody listens: where a test leaves an
// address setting when it is done with its own server, so that nothing falls
// back to the program's built-in address out on the Internet.
inline const QString kAdresBezSerwera = QStringLiteral("https://127.0.0.1:1/");

struct Certyfikaty {
    QString ca;    // the CA's certificate (PEM): give it to the network layer's CA setting
    QString cert;  // the server's certificate for 127.0.0.1 and localhost, signed by the CA
    QString key;   // the server's key
    bool ok = false;
};

// Makes a fresh CA and a server certificate in `folder` (created when missing).
Certyfikaty UtworzCertyfikaty(const QString& folder);

// A key pair for signatures in `folder`: "<name>.pem" (private) and
// "<name>.pub.pem" (public); `rodzaj` "ed25519", "rsa" or "ec". Empty on failure.
QString UtworzKlucz(const QString& folder, const QString& nazwa, const QString& rodzaj);
// Signs `plik` into `podpis` with the private key (SHA-256 for RSA/EC, raw for Ed25519).
bool Podpisz(const QString& plik, const QString& kluczPrywatny, const QString& podpis, const QString& rodzaj);

// Everything a signed-download test needs, made once per suite in a folder of
// its own: a CA with a server certificate, the maker's Ed25519 key pair
// ("producent") and a stranger's ("obcy").
struct KluczePodpisu {
    KluczePodpisu()
        : certs(UtworzCertyfikaty(folder.filePath(QStringLiteral("certs")))),
          prywatny(UtworzKlucz(folder.path(), QStringLiteral("producent"), QStringLiteral("ed25519"))),
          obcy(UtworzKlucz(folder.path(), QStringLiteral("obcy"), QStringLiteral("ed25519")))
    {
    }
    QString Publiczny() const { return folder.filePath(QStringLiteral("producent.pub.pem")); }
    bool ok() const { return certs.ok && !prywatny.isEmpty() && !obcy.isEmpty(); }

    QTemporaryDir folder;
    Certyfikaty certs;
    QString prywatny;  // the maker's private key file
    QString obcy;      // a stranger's private key file
};

class Serwer {
public:
    ~Serwer();
    // Starts tools/testservers/<skrypt> with the arguments (plus --log) and
    // waits for its port; false when it did not start within 10 s.
    bool Uruchom(const QString& skrypt, const QStringList& argumenty, const QString& plikLogu);
    void Zatrzymaj();
    int Port() const { return port_; }
    // The log written so far.
    QByteArray Log() const;

private:
    std::unique_ptr<QProcess> proces_;
    int port_ = 0;
    QString log_;
};

// HTTP(S) server: root folder, optional route file (JSON) and certificate.
bool UruchomHttp(Serwer& s, const QString& root, const QString& trasy, const Certyfikaty* tls, const QString& log);

// The Debian python3 that has the servers' modules.
QString Python();

}  // namespace testservers
