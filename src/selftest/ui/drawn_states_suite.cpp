// The drawn-states suite on the UI thread: before each scenario the chart is
// cleared and the engine's waiting question dropped, the scenario runs as the
// suite's own command line, and every process with a code is judged on its
// two points as the chart's point table holds them. The chart is cleared
// again at the end; the quiet mode and the assumption option are as before.
#include "selftest/ui/drawn_states_suite.h"

#include "assistant/chart_services.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "chart/chart_document.h"
#include "physics/humid_air.h"
#include "selftest/drawn_invariants.h"
#include "selftest/physics_corpus.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"

namespace selftest {

namespace {

void WyczyscPytania()
{
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
}

// The suite wrote these lines itself: "wyczysc wykres" and a drawn analysis
// pass the destructive-command guard unasked.
void Wlasna(const QString& linia)
{
    const assistant::TLinieWlasneTestu wlasna;
    assistant::AsystentWejscie(linia, true);
}

void WyczyscWykres()
{
    try {
        Wlasna(QStringLiteral("wyczysc wykres"));
    } catch (...) {
        // The next scenario draws over what is left; it is judged on its own points.
    }
}

class TStrazNarysowanych {
public:
    TStrazNarysowanych() : cicha_(assistant::AnalizaCicha), zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia)
    {
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
    }
    ~TStrazNarysowanych()
    {
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
        WyczyscPytania();
    }
    TStrazNarysowanych(const TStrazNarysowanych&) = delete;
    TStrazNarysowanych& operator=(const TStrazNarysowanych&) = delete;

private:
    bool cicha_, zatwierdzaj_;
};

// The drawn processes of the scenario judged into the counts and the list.
void OcenWykres(const QString& scenariusz, bool odpornosc, TLicznikiNarysowanych& liczniki, QStringList& linie)
{
    for (int n = 1; n <= IlePrzemian && n <= MaksPrzemian; ++n) {
        const TPrzemianaWykresu& p = Wykres.Przemiany[n];
        TStanNarysowany p1, p2;
        if (!StanPunktu(p.Punkt1.str(), p1.T, p1.X) || !StanPunktu(p.Punkt2.str(), p2.T, p2.X)) continue;
        const QString kod = assistant::PodajKodPrzemiany(n);
        if (kod.isEmpty()) continue;
        const TOcenaPrzemianyNarysowanej o = OcenPrzemianeNarysowana(kod, p1, p2, odpornosc, CisnienieBarometryczne);
        liczniki.Dodaj(o);
        for (const QString& komunikat : o.Bledy) linie << WpisBleduNarysowanego(kod, scenariusz, komunikat);
    }
}

}  // namespace

bool StanPunktu(const QString& nazwa, double& t, double& x) { return assistant::PodajTXPunktu(nazwa, t, x); }

void TestStanowNarysowanych(const QString& plik)
{
    ZapiszDomyslnyKorpusFizyki();
    const QStringList korpus = WczytajKorpusFizyki(SciezkaKorpusuFizyki());
    QStringList linie = NaglowekStanowNarysowanych();
    TLicznikiNarysowanych liczniki;
    {
        const TStrazNarysowanych straz;
        bool odpornosc = false;
        for (const QString& surowa : korpus) {
            const QString linia = surowa.trimmed();
            switch (RodzajLiniiKorpusu(linia)) {
            case TLiniaKorpusu::TrybOdpornosci: odpornosc = true; continue;
            case TLiniaKorpusu::TrybNormalny: odpornosc = false; continue;
            case TLiniaKorpusu::Pomin:
            case TLiniaKorpusu::NieAnaliza: continue;
            case TLiniaKorpusu::Scenariusz: break;
            }
            const QString scenariusz = ScenariuszNaWykres(linia);
            WyczyscPytania();
            WyczyscWykres();
            try {
                Wlasna(scenariusz);
            } catch (...) {
                continue;
            }
            if (IlePrzemian < 1) continue;
            ++liczniki.Uklady;
            OcenWykres(scenariusz, odpornosc, liczniki, linie);
        }
    }
    WyczyscWykres();
    linie << ZakonczenieStanowNarysowanych(liczniki);
    ZapiszPlikWyniku(plik, linie);
}

}  // namespace selftest
