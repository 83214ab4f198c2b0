#pragma once
// The feedback mail to the maker: the mail settings and the one SMTP exchange
// that sends a report. Only the maker's address receives it; the address the
// user typed becomes the Reply-To. Sending blocks: the form runs it on a worker.
#include "platform/net/net.h"

#include <QString>

#include <atomic>

namespace shell {

// "Software\VY GRAF\POCZTA": Host, Port (587 when missing), Uzytkownik, Haslo,
// Nadawca (the program's mail account), AdresProducenta (receives the
// reports); machine-wide values first.
struct TUstawieniaPoczty {
    QString host;
    int port = 587;
    QString uzytkownik;
    QString haslo;  // never logged or shown
    QString nadawca;
    QString adresProducenta;
};
TUstawieniaPoczty UstawieniaPocztyZRejestru();

struct TZgloszenie {
    QString email;      // the user's address: Reply-To
    QString temat;
    QString tresc;      // the body
    QString zalacznik;  // empty: none
};

// Sends the report (STARTTLS with a verified certificate before the account is
// used, 20 s connect and 30 s reply time-outs). The result's text never holds
// the password.
platform::net::Wynik WyslijZgloszenie(const TUstawieniaPoczty& u, const TZgloszenie& z,
                                      const std::atomic_bool* anuluj = nullptr);

}  // namespace shell
