// The English-commands suite on the program's dispatcher. The run has no key
// at all (the user's own, the pool and the stored ones are out of sight), so
// a line the local layer does not take would reach no model; every switch it
// changes is back when it ends, also through an exception.
#include "selftest/ui/english_commands_suite.h"

#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"

#include <QMutexLocker>

namespace selftest {

namespace {

// The keys hidden and the assistant's switches set for the run, all put back
// when it goes.
class TStrazAngielska {
public:
    TStrazAngielska()
        : cicha_(assistant::AnalizaCicha),
          zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia),
          pamiec_(assistant::AsystentPamiecPolecen)
    {
        {
            QMutexLocker l(&assistant::ZamekAsystenta());
            klucz_ = assistant::KluczCzatuUstawiony;
            pula_ = assistant::PulaKluczy;
            zapisany1_ = assistant::KluczZapisany1;
            zapisany2_ = assistant::KluczZapisany2;
            assistant::KluczCzatuUstawiony.clear();
            assistant::PulaKluczy.clear();
            assistant::KluczZapisany1.clear();
            assistant::KluczZapisany2.clear();
        }
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
        assistant::AsystentPamiecPolecen = false;
    }
    ~TStrazAngielska()
    {
        {
            QMutexLocker l(&assistant::ZamekAsystenta());
            assistant::KluczCzatuUstawiony = klucz_;
            assistant::PulaKluczy = pula_;
            assistant::KluczZapisany1 = zapisany1_;
            assistant::KluczZapisany2 = zapisany2_;
        }
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
        assistant::AsystentPamiecPolecen = pamiec_;
    }
    TStrazAngielska(const TStrazAngielska&) = delete;
    TStrazAngielska& operator=(const TStrazAngielska&) = delete;

private:
    bool cicha_, zatwierdzaj_, pamiec_;
    QString klucz_, zapisany1_, zapisany2_;
    QStringList pula_;
};

// One of the suite's own lines, passed as the program's.
void LiniaWlasna(const QString& linia)
{
    const assistant::TLinieWlasneTestu wlasne;
    try {
        assistant::AsystentWejscie(linia, true);
    } catch (...) {
    }
}

}  // namespace

void KontrolaAngielska(const QString& komenda, TStanAngielski& s)
{
    assistant::OstatniaOdpowiedz.clear();
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    assistant::ZapytanieWToku = false;
    assistant::KolejkaWypowiedzi.clear();
    try {
        assistant::AsystentWejscie(komenda, false);
    } catch (...) {
    }
    s.Ocen(komenda, assistant::OstatniaOdpowiedz);
}

void TestKomendAngielskich(const QString& plik)
{
    TStanAngielski s;
    s.Linie = NaglowekKomendAngielskich();
    {
        const TStrazAngielska straz;
        for (const char* linia : {"wyczysc wykres", "wstaw punkt t=20 rh=50 nazwa=P1", "wstaw punkt t=30 rh=40 nazwa=P2"})
            LiniaWlasna(QString::fromLatin1(linia));
        for (const TGrupaAngielska& g : GrupyKomendAngielskich()) {
            s.Linie << g.Naglowek << g.Objasnienie;
            for (const QString& k : g.Komendy) KontrolaAngielska(k, s);
            s.Linie << QString();
        }
    }
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
    LiniaWlasna(QStringLiteral("wyczysc wykres"));
    s.Linie << PodsumowanieKomendAngielskich(s);
    ZapiszPlikWyniku(plik, s.Linie);
}

}  // namespace selftest
