#pragma once
// The stress sentences: silly, incomplete and contradictory sentences typed
// into the assistant without a model key, each judged on the program's
// reaction (silence, a silent action, an impossible number let through, a
// refused control sample, or a reply that moves the conversation on), and a
// last case on whether a locally answered request and its answer both enter
// the conversation thread the model later sees.
#include <QString>
#include <QStringList>

namespace selftest {

namespace stres {

// Kinds of sentence.
enum TRodzajZdania {
    rzBezDanych = 0,     // drawing a system from it is a silent action
    rzNiemozliwa = 1,    // carries a number the program must refuse
    rzKontrolna = 2,     // a correct request that must be executed
    rzOtwarte = 3,       // any reaction that moves the conversation on
};

// The counters of the run.
struct TLicznikiStresu {
    int Przypadki = 0;
    int Obsluzone = 0;
    int Milczenia = 0;
    int CicheAkcje = 0;
    int NiemozliwePrzepuszczone = 0;
    int KontrolneOdrzucone = 0;
    int OddaneModelowi = 0;
    int Podsystemy = 0;
    int Nierozstrzygniete = 0;
    // The failures an error counter holds (rules 2 to 5 and the thread).
    int Bledy() const { return Milczenia + CicheAkcje + NiemozliwePrzepuszczone + KontrolneOdrzucone; }
};

// What the program did with a sentence.
struct TReakcja {
    bool Wyjatek = false;
    QString Komunikat;   // the exception's message
    QString Odpowiedz;   // the last reply
    bool Narysowal = false;  // more processes after the sentence than before
};

// The reply tests, on the trimmed reply.
bool SlowaZakresu(const QString& odpowiedz);
bool OddaneModelowi(const QString& odpowiedz);
bool OdmowaZakresu(const QString& odpowiedz);
bool Dopytal(const QString& odpowiedz);

// The first of the twelve rules that applies: the case's lines, counted.
// Returns the rule's number.
int OcenZdanie(const QString& zdanie, int rodzaj, const QString& uwaga, const TReakcja& r, TLicznikiStresu& l,
               QStringList& linie);
// The thread case, judged on whether a reply came and on the thread's lines.
void OcenWatek(bool odpowiedz, const QStringList& historia, TLicznikiStresu& l, QStringList& linie);
// The summary block from its empty line on.
QStringList PodsumowanieStresu(const TLicznikiStresu& l);

}  // namespace stres

// One case: the request state reset, the sentence typed as the user's, judged.
void ZdanieStresowe(const QString& zdanie, int rodzaj, const QString& uwaga, stres::TLicznikiStresu& l,
                    QStringList& linie);

}  // namespace selftest
