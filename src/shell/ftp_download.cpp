// One file from the maker's FTP server: the address built from the settings,
// the transfer done by the network layer into a temporary file and renamed.
#include "shell/ftp_download.h"

#include "platform/net/net.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QUrl>

namespace shell {

TUstawieniaFTP UstawieniaFTPZRejestru()
{
    TUstawieniaFTP u;
    for (const auto r : {platform::SettingsRoot::LocalMachine, platform::SettingsRoot::CurrentUser}) {
        platform::SettingsStore s(r);
        if (!s.OpenKeyReadOnly(QStringLiteral("Software\\VY GRAF\\FTP"))) continue;
        if (u.host.isEmpty()) u.host = s.ReadString(QStringLiteral("Host")).trimmed();
        if (u.uzytkownik.isEmpty()) u.uzytkownik = s.ReadString(QStringLiteral("Uzytkownik"));
        if (u.haslo.isEmpty()) u.haslo = s.ReadString(QStringLiteral("Haslo"));
    }
    return u;
}

bool TKlientFTP::Pobierz(const QString& zdalny, const QString& lokalny)
{
    try {
        const TUstawieniaFTP u = wlasne_ ? ustawienia_ : UstawieniaFTPZRejestru();
        if (u.host.isEmpty() || lokalny.isEmpty()) return false;
        QUrl adres(QStringLiteral("ftp://") + u.host, QUrl::StrictMode);
        if (!adres.isValid() || adres.host().isEmpty() || !adres.path().isEmpty()) return false;
        adres.setPath(zdalny.startsWith(QLatin1Char('/')) ? zdalny : QLatin1Char('/') + zdalny);
        if (!adres.isValid()) return false;
        platform::net::Zadanie z;
        z.adres = adres.toString(QUrl::FullyEncoded);
        z.uzytkownik = u.uzytkownik;
        z.haslo = u.uzytkownik.isEmpty() ? QString() : u.haslo;
        z.limitPolaczeniaMs = 2000;
        z.limitOdpowiedziMs = 3000;
        z.plikDocelowy = lokalny;
        return platform::net::Wykonaj(z).Udane() && QFile::exists(lokalny);
    } catch (...) {
        return false;
    }
}

TKlientFTP& KlientFTPOknaGlownego()
{
    static TKlientFTP klient;
    return klient;
}

bool PobierzPlikFTP(const QString& zdalny, const QString& lokalny)
{
    return KlientFTPOknaGlownego().Pobierz(zdalny, lokalny);
}

}  // namespace shell
