// The key guard and the no-model switches of the suites that type into the
// assistant.
#include "selftest/ui/key_guard.h"

#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "core/interface_state.h"

#include <QMutexLocker>
#include <QSignalBlocker>

namespace selftest {

// One hold of the lock covers saving, clearing and installing the substitute, so code that takes
// the same lock sees either the user's full set of keys or the suite's, not a mixture.
TStrazKluczy::TStrazKluczy(const QString& zastepczy) : zastepczy_(zastepczy)
{
    QMutexLocker l(&assistant::ZamekAsystenta());
    klucz_ = assistant::KluczCzatuUstawiony;
    pula_ = assistant::PulaKluczy;
    zapisany1_ = assistant::KluczZapisany1;
    zapisany2_ = assistant::KluczZapisany2;
    pobierane_ = assistant::KluczePobierane;
    assistant::PulaKluczy.clear();
    assistant::KluczZapisany1.clear();
    assistant::KluczZapisany2.clear();
    assistant::KluczCzatuUstawiony = zastepczy_;
    // Raised without a download behind it: the set flag is what keeps a new key list from being
    // fetched until the destructor puts the saved value back.
    assistant::KluczePobierane = true;
}

void TStrazKluczy::UkryjPonownie()
{
    QMutexLocker l(&assistant::ZamekAsystenta());
    // Only a non-empty pool replaces the saved one, so a second call with nothing new arrived does
    // not wipe the list kept for the destructor.
    if (!assistant::PulaKluczy.isEmpty()) pula_ = assistant::PulaKluczy;
    assistant::PulaKluczy.clear();
    assistant::KluczCzatuUstawiony = zastepczy_;
}

TStrazKluczy::~TStrazKluczy()
{
    QMutexLocker l(&assistant::ZamekAsystenta());
    assistant::KluczCzatuUstawiony = klucz_;
    // A list that came in while the guard stood is the newer one.
    if (assistant::PulaKluczy.isEmpty()) assistant::PulaKluczy = pula_;
    assistant::KluczZapisany1 = zapisany1_;
    assistant::KluczZapisany2 = zapisany2_;
    assistant::KluczePobierane = pobierane_;
}

void UstawJezykPoCichu(int numer)
{
    core::InterfaceState& s = core::InterfaceState::instance();
    const QSignalBlocker cisza(&s);
    s.setLanguageNumber(numer);
}

// klucze_ is the last member, so the keys are already hidden when this body runs, and they come
// back only after the destructor body has restored the switches and the task.
TStrazBezModelu::TStrazBezModelu(bool polski)
    : cicha_(assistant::AnalizaCicha),
      zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia),
      pamiec_(assistant::AsystentPamiecPolecen),
      jezyk_(core::InterfaceState::instance().languageNumber()),
      polski_(polski),
      zadanie_(assistant::ZdanieZadania),
      pytanie_(assistant::OstatniePytanie)
{
    if (assistant::KartaZadania) {
        karta_ = *assistant::KartaZadania;
        assistant::KartaZadania->Wyczysc();
    }
    assistant::ZdanieZadania.clear();
    if (polski_) UstawJezykPoCichu(1);
    assistant::AnalizaCicha = true;
    assistant::AsystentZatwierdzajZalozenia = false;
    assistant::AsystentPamiecPolecen = false;
}

TStrazBezModelu::~TStrazBezModelu()
{
    assistant::AnalizaCicha = cicha_;
    assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
    assistant::AsystentPamiecPolecen = pamiec_;
    assistant::ZdanieZadania = zadanie_;
    assistant::OstatniePytanie = pytanie_;
    if (assistant::KartaZadania) {
        // An empty karta_ means no card existed when the guard was built; a card created since
        // then holds only the run's data and is cleared.
        if (karta_) *assistant::KartaZadania = *karta_;
        else assistant::KartaZadania->Wyczysc();
    }
    if (polski_) UstawJezykPoCichu(jezyk_);
}

}  // namespace selftest
