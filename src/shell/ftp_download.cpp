// One file from the maker's FTP server: the address built from the settings,
// the transfer done by the network layer into a temporary file and renamed.
#include "shell/ftp_download.h"

#include "platform/keyring.h"
#include "platform/net/net.h"
#include "platform/net/net_async.h"
#include "platform/paths.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QUrl>

namespace shell {

// Turns the FTP settings and a remote path into an encoded address and runs a download, an upload
// or a query as one network job. The client's three operations take the same path: Adres picks the
// settings and builds the address, ZadanieFTP fills the common fields, and the operation adds its
// own before running the job. An empty address ends the operation before any transfer, and an
// exception becomes a plain failure result.
TUstawieniaFTP UstawieniaFTPZRejestru()
{
    const QString klucz = QStringLiteral("Software\\VY GRAF\\FTP");
    TUstawieniaFTP u;
    for (const auto r : {platform::SettingsRoot::LocalMachine, platform::SettingsRoot::CurrentUser}) {
        platform::SettingsStore s(r);
        if (!s.OpenKeyReadOnly(klucz)) continue;
        // A field is taken from the first root with a non-empty value, so host and account may
        // come from different roots.
        if (u.host.isEmpty()) u.host = s.ReadString(QStringLiteral("Host")).trimmed();
        if (u.uzytkownik.isEmpty()) u.uzytkownik = s.ReadString(QStringLiteral("Uzytkownik"));
    }
    // The password is the user's own, kept in the keyring (never read machine-wide).
    u.haslo = platform::CzytajSekretUstawienia(klucz, QStringLiteral("Haslo"));
    return u;
}

// Hands back the address and, through `u`, the settings it was built from, so the job logs in with
// the account read together with that host.
QString TKlientFTP::Adres(const QString& zdalny, TUstawieniaFTP& u) const
{
    u = wlasne_ ? ustawienia_ : UstawieniaFTPZRejestru();
    if (u.host.isEmpty()) return {};
    QUrl adres(QStringLiteral("ftp://") + u.host, QUrl::StrictMode);
    // The host setting may hold a name and a port but no path: "name/folder" is refused here,
    // since the path must come from `zdalny` alone.
    if (!adres.isValid() || adres.host().isEmpty() || !adres.path().isEmpty()) return {};
    adres.setPath(zdalny.startsWith(QLatin1Char('/')) ? zdalny : QLatin1Char('/') + zdalny);
    if (!adres.isValid()) return {};
    return adres.toString(QUrl::FullyEncoded);
}

namespace {

platform::net::Zadanie ZadanieFTP(const QString& adres, const TUstawieniaFTP& u, const std::atomic_bool* anuluj)
{
    platform::net::Zadanie z;
    z.adres = adres;
    z.uzytkownik = u.uzytkownik;
    // An anonymous login gets no password, even when the keyring still holds one.
    z.haslo = u.uzytkownik.isEmpty() ? QString() : u.haslo;
    z.limitPolaczeniaMs = 2000;
    z.limitOdpowiedziMs = 3000;
    z.UstawGranice(platform::net::GraniceTekstu);
    z.anuluj = anuluj;
    return z;
}

}  // namespace

bool TKlientFTP::Pobierz(const QString& zdalny, const QString& lokalny, qint64 maksBajtow)
{
    try {
        TUstawieniaFTP u;
        const QString adres = Adres(zdalny, u);
        if (adres.isEmpty() || lokalny.isEmpty()) return false;
        platform::net::Zadanie z = ZadanieFTP(adres, u, anuluj_);
        z.plikDocelowy = lokalny;
        z.maksBajtow = maksBajtow;
        // The file's existence alone proves nothing, as it may be an earlier copy; the transfer
        // must have succeeded as well.
        return platform::net::Wykonaj(z).Udane() && QFile::exists(lokalny);
    } catch (...) {
        return false;
    }
}

bool TKlientFTP::Wyslij(const QByteArray& tresc, const QString& zdalny)
{
    try {
        TUstawieniaFTP u;
        const QString adres = Adres(zdalny, u);
        if (adres.isEmpty() || !platform::IsPlainFileName(zdalny)) return false;
        platform::net::Zadanie z = ZadanieFTP(adres, u, anuluj_);
        z.metoda = platform::net::Metoda::Wyslij;
        z.cialo = tresc;
        // Replaces the shorter time-outs set by ZadanieFTP, so these lines must stay after that
        // call.
        z.limitPolaczeniaMs = 4000;
        z.limitOdpowiedziMs = 8000;
        return platform::net::WykonajCzekajac(z).Udane();
    } catch (...) {
        return false;
    }
}

TKlientFTP::TInfo TKlientFTP::Info(const QString& zdalny)
{
    TInfo info;
    try {
        TUstawieniaFTP u;
        const QString adres = Adres(zdalny, u);
        if (adres.isEmpty()) return info;
        platform::net::Zadanie z = ZadanieFTP(adres, u, anuluj_);
        z.metoda = platform::net::Metoda::Info;
        const platform::net::Wynik w = platform::net::Wykonaj(z);
        using platform::net::RodzajBledu;
        // A missing file is a reply of the server (the connection worked);
        // anything that kept the login from completing is not.
        info.polaczono = w.blad == RodzajBledu::Brak || (w.blad == RodzajBledu::Protokol && w.status >= 400);
        // Size and date are taken only from a full success. A 550 reply for a missing file leaves
        // `polaczono` true and the size at -1.
        if (w.blad == RodzajBledu::Brak) {
            info.rozmiar = w.rozmiar >= 0 ? w.rozmiar : -1;
            if (w.data.isValid() && w.data.toSecsSinceEpoch() > 0) info.data = w.data;
        }
    } catch (...) {
    }
    return info;
}

TKlientFTP& KlientFTPOknaGlownego()
{
    // Built on the first call and then shared, so settings or a cancel flag put on it hold for
    // later callers too.
    static TKlientFTP klient;
    return klient;
}

bool PobierzPlikFTP(const QString& zdalny, const QString& lokalny)
{
    return KlientFTPOknaGlownego().Pobierz(zdalny, lokalny);
}

}  // namespace shell
