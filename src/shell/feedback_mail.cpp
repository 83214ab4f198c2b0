// The feedback mail: its settings and the message handed to the network
// layer's SMTP exchange.
#include "shell/feedback_mail.h"

#include "platform/keyring.h"
#include "platform/settings_store.h"

#include <QUrl>

namespace shell {

// Collects the mail settings from the settings store and the keyring, and turns a report into one
// SMTP job for the network layer. The settings pass from the first function to the second, which
// checks them, has the message text built, fills the job and runs it. A failure before the job
// runs comes back as a result with its reason in `opis`, without any connection being tried.
TUstawieniaPoczty UstawieniaPocztyZRejestru()
{
    const QString klucz = QStringLiteral("Software\\VY GRAF\\POCZTA");
    TUstawieniaPoczty u;
    bool portPodany = false;
    for (const auto r : {platform::SettingsRoot::LocalMachine, platform::SettingsRoot::CurrentUser}) {
        platform::SettingsStore s(r);
        if (!s.OpenKeyReadOnly(klucz)) continue;
        const auto wez = [&s](QString& pole, const char* nazwa) {
            // Trimming before the value is stored makes a text of blanks count as missing, so the
            // next root can still fill the field.
            if (pole.isEmpty()) pole = s.ReadString(QString::fromLatin1(nazwa)).trimmed();
        };
        wez(u.host, "Host");
        wez(u.uzytkownik, "Uzytkownik");
        wez(u.nadawca, "Nadawca");
        wez(u.adresProducenta, "AdresProducenta");
        bool ok = false;
        const int port = s.ReadString(QStringLiteral("Port")).trimmed().toInt(&ok);
        // The port starts at 587 and so cannot be tested for emptiness; the flag marks that a root
        // gave one. "0", "70000" or "abc" is passed over and leaves the choice to the next root.
        if (!portPodany && ok && port > 0 && port < 65536) {
            u.port = port;
            portPodany = true;
        }
    }
    // The password is the user's own, kept in the keyring (never read machine-wide).
    u.haslo = platform::CzytajSekretUstawienia(klucz, QStringLiteral("Haslo"));
    return u;
}

platform::net::Wynik WyslijZgloszenie(const TUstawieniaPoczty& u, const TZgloszenie& z, const std::atomic_bool* anuluj)
{
    platform::net::Wynik w;
    w.poczta = true;
    if (u.host.isEmpty() || u.adresProducenta.isEmpty() || u.nadawca.isEmpty()) {
        w.opis = QStringLiteral("the mail server is not set up");
        return w;
    }
    platform::net::Wiadomosc m;
    m.od = u.nadawca;
    m.do_ = u.adresProducenta;
    m.odpowiedzDo = z.email;
    m.temat = z.temat;
    m.tresc = z.tresc;
    m.zalacznik = z.zalacznik;
    QString blad;
    platform::net::Zadanie zad;
    zad.cialo = platform::net::ZbudujWiadomosc(m, &blad);
    // An empty body is the sign that the message could not be built; `blad` then carries the
    // reason.
    if (zad.cialo.isEmpty()) {
        w.opis = blad;
        return w;
    }
    QUrl adres;
    adres.setScheme(QStringLiteral("smtp"));
    adres.setHost(u.host);
    adres.setPort(u.port);
    zad.adres = adres.toString();
    zad.metoda = platform::net::Metoda::Poczta;
    zad.nadawca = u.nadawca;
    zad.odbiorcy = {u.adresProducenta};
    zad.uzytkownik = u.uzytkownik;
    zad.haslo = u.haslo;
    zad.limitPolaczeniaMs = 20000;
    zad.limitOdpowiedziMs = 30000;
    zad.anuluj = anuluj;
    return platform::net::Wykonaj(zad);
}

}  // namespace shell
