// The physics scenarios on the UI thread: each corpus scenario goes through
// the dispatcher as a command line, quietly and as a trial, and the summary
// line, the balance guard and the humidifier's saturation it leaves are
// judged. The assistant's quiet mode, the engine's hand-over and the
// question the engine may leave waiting are as before when the suite ends,
// also through an exception.
#include "selftest/ui/physics_suite.h"

#include "analysis/context.h"
#include "analysis/run_end.h"
#include "assistant/language.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "selftest/batch_mode.h"
#include "selftest/physics_corpus.h"
#include "selftest/test_trace.h"
#include "selftest/ui/suite_progress.h"
#include "selftest/ui/suites.h"

#include <QCoreApplication>

#include <memory>

namespace selftest {

bool TestFizykiTrwa = false;

namespace {

// The engine's hand-over emptied before a scenario.
void WyczyscPrzedScenariuszem()
{
    analysis::WynikProbnyAnalizy.clear();
    analysis::WyczyscKorekteBilansu();
    analysis::NawilzaczNasycony = false;
    assistant::OstatniaOdpowiedz.clear();
}

// The state the suite changes, put back (or emptied) however it ends. A trial
// the engine refuses leaves its question waiting; that question is the
// suite's, not the user's, so the user's own pending state comes back.
class TStrazFizyki {
public:
    TStrazFizyki()
        : cicha_(assistant::AnalizaCicha),
          pytanie_(assistant::PytanieProgramu),
          oczekujace_(assistant::PytanieOczekujace),
          trwa_(TestFizykiTrwa)
    {
        TestFizykiTrwa = true;
    }
    ~TStrazFizyki()
    {
        assistant::AnalizaCicha = cicha_;
        assistant::PytanieProgramu = pytanie_;
        assistant::PytanieOczekujace = oczekujace_;
        analysis::WynikProbnyAnalizy.clear();
        analysis::WyczyscKorekteBilansu();
        analysis::CzekaWynikProbny = false;
        TestFizykiTrwa = trwa_;
    }
    TStrazFizyki(const TStrazFizyki&) = delete;
    TStrazFizyki& operator=(const TStrazFizyki&) = delete;
    bool Cicha() const { return cicha_; }

private:
    bool cicha_, pytanie_;
    QString oczekujace_;
    bool trwa_;
};

// One scenario through the dispatcher: its judge's input.
TWejscieOcenyFizyki Uruchom(const QString& scenariusz, bool odpornosc, const TStrazFizyki& straz)
{
    const QString komenda = KomendaProbna(scenariusz);
    ZapiszSladTestu(QStringLiteral("scenariusz: ") + komenda);
    WyczyscPrzedScenariuszem();
    assistant::AnalizaCicha = true;
    try {
        assistant::AsystentWejscie(komenda, true);
    } catch (...) {
        // Judged on what the run left behind.
    }
    assistant::AnalizaCicha = straz.Cicha();
    QCoreApplication::processEvents();
    TWejscieOcenyFizyki w;
    w.Podsumowanie = analysis::WynikProbnyAnalizy;
    ZapiszSladTestu(QStringLiteral("   wynik: ") + w.Podsumowanie);
    w.Odpornosc = odpornosc;
    w.Komenda = komenda;
    w.StraznikBilansu = analysis::BilansDoPoprawy;
    w.OpisStraznika = analysis::PodpowiedzBilansu;
    w.NawilzaczNasycony = analysis::NawilzaczNasycony;
    w.TMinNawilzacza = analysis::TMinNawilzacza;
    w.Odpowiedz = assistant::OstatniaOdpowiedz;
    return w;
}

}  // namespace

void TestFizyki(const TOknoTestuFizyki& okno)
{
    using assistant::WybierzTekstJezyka;
    const bool pokaz = !TrybWsadowy;
    ZapiszDomyslnyKorpusFizyki();
    const QStringList korpus = WczytajKorpusFizyki(SciezkaKorpusuFizyki());
    const int n = LiczbaScenariuszyFizyki(korpus);
    if (n == 0) {
        if (pokaz && okno.Komunikat)
            okno.Komunikat(QStringLiteral("VY GRAF"), WybierzTekstJezyka(QStringLiteral("Brak scenariuszy w pliku testy_fizyka.txt"),
                                                                        QStringLiteral("No scenarios in testy_fizyka.txt")));
        return;
    }

    std::unique_ptr<TOknoPostepuZestawu> oknoPostepu;
    TPostepZestawu postep = okno.Postep;
    if (pokaz && !postep) {
        oknoPostepu = std::make_unique<TOknoPostepuZestawu>(
            okno.Rodzic, WybierzTekstJezyka(QStringLiteral("Test fizyki"), QStringLiteral("Physics test")));
        postep = oknoPostepu->Postep();
    }

    QStringList linie{TytulTestuFizyki()};
    if (KorpusFizykiOdtworzony) linie << UwagaKorpusuOdtworzonego(int(korpus.size()));
    int zaliczone = 0;
    int wykonane = 0;
    bool przerwano = false;
    {
        const TStrazFizyki straz;
        bool odpornosc = false;
        for (const QString& surowa : korpus) {
            if (przerwano) break;
            const QString linia = surowa.trimmed();
            switch (RodzajLiniiKorpusu(linia)) {
            case TLiniaKorpusu::TrybOdpornosci: odpornosc = true; continue;
            case TLiniaKorpusu::TrybNormalny: odpornosc = false; continue;
            case TLiniaKorpusu::Pomin: continue;
            case TLiniaKorpusu::NieAnaliza: linie << UwagaNieAnalizy(linia); continue;
            case TLiniaKorpusu::Scenariusz: break;
            }
            const TWejscieOcenyFizyki w = Uruchom(linia, odpornosc, straz);
            const TOcenaFizyki ocena = OcenScenariuszFizyki(w);
            if (ocena.Blad.isEmpty()) ++zaliczone;
            linie << LinieScenariuszaFizyki(linia, ocena, w.Podsumowanie);
            ++wykonane;
            if (postep && !postep(wykonane, n)) przerwano = true;
        }
    }

    // A run stopped from its progress window counts what ran.
    const int ile = przerwano ? wykonane : n;
    linie.insert(1, LiniaWynikuFizyki(zaliczone, ile, KorpusFizykiOdtworzony));
    if (przerwano && wykonane < n)
        linie << QStringLiteral("[UWAGA] przerwano po ") + Liczba(wykonane) + QStringLiteral(" z ") + Liczba(n);
    oknoPostepu.reset();
    ZapiszPlikWyniku(SciezkaWyniku(QStringLiteral("testy_fizyka_wynik.txt")), linie);

    if (!pokaz) return;
    if (okno.PokazAsystenta) okno.PokazAsystenta();
    const QString wynik = Liczba(zaliczone) + u'/' + Liczba(ile);
    assistant::AsystentOdpowiedz(
        WybierzTekstJezyka(QStringLiteral("Test fizyki: ") + wynik + QStringLiteral(" poprawnych. Szczegoly w pliku testy_fizyka_wynik.txt"),
                           QStringLiteral("Physics test: ") + wynik + QStringLiteral(" correct. Details in testy_fizyka_wynik.txt")));
    if (okno.Komunikat) okno.Komunikat(QStringLiteral("VY GRAF - test fizyki"), linie.join(QStringLiteral("\r\n")));
}

void TestFizyki() { TestFizyki(TOknoTestuFizyki{}); }

}  // namespace selftest
