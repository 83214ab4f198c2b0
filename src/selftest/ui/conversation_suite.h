#pragma once
// The simulated conversation with the model: the routines its scenarios are
// built from, the canned reply envelope, and the seam through which a scenario
// starts a model request (the model client's own routine; a test replaces it).
#include <QString>
#include <QStringList>

#include <functional>

namespace selftest {

namespace rozmowa {

// The placeholder key of the run: of the generic secret-key kind, obviously
// fake, never sent.
extern const QString kKluczZastepczy;

// The model's reply envelope as the suite writes it: "odp" first, then
// "komendy", no blanks between the tokens.
QString OdpowiedzModelu(const QString& odp, const QStringList& komendy = {});

// Where the scenarios' lines go.
struct TDziennikRozmowy {
    QStringList Linie;
};
// An empty line and "--- " + title; the queue holds exactly the replies, the
// request log is empty and no question, proposal or repair of an earlier
// scenario is pending.
void PrzygotujScenariuszRozmowy(TDziennikRozmowy& d, const QString& tytul, const QStringList& odpowiedzi);
// The line as if the user typed it; an exception of it is ignored.
void WpiszJakUzytkownik(const QString& linia);
// How many logged requests begin with the prefix.
int PoliczZapytaniaZPrefiksem(const QString& prefiks);
// "       -> " and the first 110 characters of each logged request, then the
// count of replies left in the queue when any are.
void WypiszZapytaniaScenariusza(TDziennikRozmowy& d);

// How a scenario asks the model: the model client's request routine.
extern std::function<void(const QString& pytanie)> ZapytajModelRozmowy;

}  // namespace rozmowa

}  // namespace selftest
