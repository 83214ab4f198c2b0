// The picture of the computed unit that goes with every model request: fixed
// analysis lines run as the suite's own model lines, the picture of the main
// scenario searched for the fragments the model needs to explain a design, and
// three differential checks of the engine read off the pictures (the outdoor
// wet bulb, a coil given by ADP and bypass factor, contradictory room data).
#include "selftest/ui/system_picture_suite.h"

#include "analysis/last_analysis.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/prompt/current_system.h"
#include "selftest/report.h"
#include "selftest/ui/suites.h"

#include <exception>
#include <utility>

namespace selftest {

namespace obraz {

std::function<void(const QString&)> WykonajKomendeObrazu = [](const QString& komenda) {
    // The suite wrote the line: its analysis replaces the last drawn one unasked.
    const assistant::TLinieWlasneTestu wlasna;
    assistant::AsystentWejscie(komenda, true);
};
std::function<QString()> PodajObrazUkladu = [] { return assistant::AsystentStanUkladu(); };

namespace {

const QString kKomendaA = QStringLiteral(
    "analiza system lato zewnetrze t=30 rh=45 odzysk=75 chlodnica t=13 rh=95 nagrzewnica t=17 zyski q=20 mw=1 "
    "pomieszczenie t=24 rh=50");
const QString kKomendaW1 = QStringLiteral(
    "analiza system lato zewnetrze t=34 wbt=25 chlodnica t=13 rh=95 nagrzewnica t=17 zyski q=20 mw=1 pomieszczenie "
    "t=24 rh=50");
const QString kKomendaW2 = QStringLiteral(
    "analiza system lato zewnetrze t=34 chlodnica t=13 rh=95 nagrzewnica t=17 zyski q=20 mw=1 pomieszczenie t=24 rh=50");
const QString kKomendaC = QStringLiteral(
    "analiza system lato zewnetrze t=33 rh=50 chlodnica tsc=11 bf=0.05 nagrzewnica t=17 zyski q=30 mw=3 pomieszczenie "
    "t=24 rh=55");
const QString kKomendaD = QStringLiteral(
    "analiza system zima mieszanie=85 nagrzewnica t=21 nawilzacz para rhpom=45 nawiew v=15291 pomieszczenie t=22 rh=45");

struct TFragment {
    const char* opis;
    const char* fragment;
};
const TFragment kFragmenty[] = {
    {"jest sezon liczonego scenariusza", "season=summer"},
    {"sa zadane zyski (po co ta centrala stoi)", "GAINS to be carried away"},
    {"jest CEL: nawiew wymagany przez bilans", "SUPPLY REQUIRED"},
    {"jest stan OSIAGNIETY do porownania z celem", "SUPPLY ACHIEVED"},
    {"sa sekcje z wlotem i wylotem", "SECTIONS (inlet -> outlet"},
    {"sekcje maja moc calkowita", "Qt="},
    {"sekcje maja moc jawna (podzial jawna/utajona)", "Qs="},
    {"sekcje maja wilgoc/skropliny", "Wt="},
    {"jest czerpnia", "OUTDOOR OA:"},
    {"jest pomieszczenie", "ROOM RA:"},
    {"jest lancuch sekcji", "layout=OA"},
};

const QString kOk = QStringLiteral("[OK]   ");
const QString kBlad = QStringLiteral("[BLAD] ");
const QString kWciecie = QStringLiteral("       ");

// The picture, empty when building it raised.
QString ObrazBezWyjatku()
{
    try {
        return PodajObrazUkladu ? PodajObrazUkladu() : QString();
    } catch (const std::exception&) {
        return {};
    }
}

// Clears what a previous analysis left for the next one to trip over.
void WyczyscPoAnalizie()
{
    analysis::WynikOstatniejAnalizy.Jest = false;
    assistant::PytanieProgramu = false;
    assistant::PytanieOczekujace.clear();
}

// Restores the user's line and the two switches and leaves no question
// pending, also when the main scenario raised.
class TStrazStanu {
public:
    TStrazStanu()
        : linia_(assistant::OstatniePytanie),
          cicha_(assistant::AnalizaCicha),
          zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia)
    {
    }
    ~TStrazStanu()
    {
        assistant::OstatniePytanie = linia_;
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
        assistant::PytanieProgramu = false;
        assistant::PytanieOczekujace.clear();
    }
    TStrazStanu(const TStrazStanu&) = delete;
    TStrazStanu& operator=(const TStrazStanu&) = delete;

private:
    QString linia_;
    bool cicha_;
    bool zatwierdzaj_;
};

}  // namespace

QString WycinekCzerpni(const QString& obraz)
{
    const int i = obraz.indexOf(QLatin1String("OUTDOOR OA:"));
    if (i < 0) return {};
    const int k = obraz.indexOf(QLatin1String("||"), i);
    return (k < 0 ? obraz.mid(i) : obraz.mid(i, k - i)).trimmed();
}

TOcenaObrazow OcenObrazy(const TObrazy& o)
{
    TOcenaObrazow w;
    auto sprawdz = [&w](bool ok, const QString& opisOk, const QString& opisBlad) {
        ++w.Wszystkie;
        if (ok) ++w.Poprawne;
        w.Linie << (ok ? kOk + opisOk : kBlad + opisBlad);
        return ok;
    };

    if (!o.P.trimmed().isEmpty()) {
        for (const TFragment& f : kFragmenty) {
            const QString opis = QLatin1String(f.opis);
            const QString fragment = QLatin1String(f.fragment);
            sprawdz(o.P.contains(fragment), opis,
                    opis + QStringLiteral(" - w obrazie NIE MA fragmentu \"") + fragment + u'"');
        }
    } else {
        // Two lines of their own: the differential checks below still run.
        w.Linie << QStringLiteral("[BLAD] analiza wykonana, a obraz PUSTY - model nie dostanie czym uzasadnic doboru")
                << QStringLiteral("WYNIK: 0 z 1 zaliczonych");
    }

    w.Linie << QString() << QStringLiteral("--- MOKRY TERMOMETR CZERPNI (test roznicowy) ---")
            << QStringLiteral("  z wbt=25 : ") + o.E1
            << QStringLiteral("  bez wbt  : ") + o.E2 + QStringLiteral("   (tu program przyjmuje domyslne rh)");
    sprawdz(!o.E1.isEmpty() && o.E1 != o.E2,
            QStringLiteral("wbt= zmienia stan czerpni - nie jest polykane po cichu"),
            QStringLiteral("wbt= NIE zmienilo stanu czerpni - wilgotnosc czerpni bierze sie z domyslu"));

    w.Linie << QString() << QStringLiteral("--- CHLODNICA ZADANA ADP + WSPOLCZYNNIKIEM OBEJSCIA (tsc=11 bf=0.05) ---")
            << QStringLiteral("  oczekiwany wylot: 33 - 0,95*(33-11) = 12,1 C");
    if (!sprawdz(o.PC.contains(QLatin1String("out t=12.1C")),
                 QStringLiteral("wylot chlodnicy = 12.1 C - ADP i BF razem wyznaczaja stan za sekcja"),
                 QStringLiteral("wylot chlodnicy NIE wypadl w 12.1 C - para ADP+BF nie steruje sekcja"))) {
        const int s = o.PC.indexOf(QLatin1String("SECTIONS"));
        w.Linie << (s >= 0 ? kWciecie + o.PC.mid(s, 900) : kWciecie + QStringLiteral("obraz: ") + o.PC.left(900));
    }

    w.Linie << QString()
            << QStringLiteral("--- DANE SPRZECZNE: rhpom= RAZEM z \"pomieszczenie rh=\" ---")
            << QStringLiteral("  Solver rhpom= porownuje cel z wilgotnoscia pomieszczenia. Gdy ta jest")
            << QStringLiteral("  ZADANA, rownosc zachodzi od pierwszego obiegu, petla konczy sie zanim")
            << QStringLiteral("  cokolwiek policzy, a nawilzacz zostaje na srodku przedzialu szukania")
            << QStringLiteral("  (0,05..40 g/kg -> 20 g/kg). Program MA to nazwac po imieniu.");
    const QString& pd = o.PD;
    // Only the engine's own words pass: a set point that merely looks computed
    // (not the middle of the search range) is the quiet fault this check is for,
    // since the engine may have dropped the stated room RH on the way.
    if (pd.contains(QLatin1String("DANE SPRZECZNE")) || pd.contains(QLatin1String("CONTRADICTORY DATA"))) {
        sprawdz(true, QStringLiteral("silnik zglasza dane sprzeczne zamiast po cichu zmyslic nastawe"), {});
    } else {
        sprawdz(false, {}, QStringLiteral("silnik NIE zglasza danych sprzecznych - nastawa sekcji jest przypadkowa,"));
        w.Linie << QStringLiteral("       a wynik wyglada na policzony. To jest ten cichy blad, ktorego ma nie byc.");
        const int u = pd.indexOf(QLatin1String("ENGINE NOTES"));
        if (u >= 0) w.Linie << QStringLiteral("       uwagi silnika: ") + pd.mid(u, 500);
    }
    return w;
}

}  // namespace obraz

QString StanCzerpniPoAnalizie(const QString& komenda)
{
    obraz::WyczyscPoAnalizie();
    try {
        if (obraz::WykonajKomendeObrazu) obraz::WykonajKomendeObrazu(komenda);
    } catch (const std::exception&) {
        return {};
    }
    return obraz::WycinekCzerpni(obraz::ObrazBezWyjatku());
}

void TestObrazuUkladu(const QString& plik)
{
    using namespace obraz;
    QStringList linie{QStringLiteral("=== OBRAZ UKLADU DLA MODELU (pytanie \"dlaczego tak zrobiles\") ==="),
                      QStringLiteral("Komenda testowa: ") + kKomendaA};
    TObrazy o;
    {
        const TStrazStanu straz;
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
        analysis::WynikOstatniejAnalizy.Jest = false;
        assistant::PytanieProgramu = false;

        // An exception of the main scenario ends the suite: the runner reports it.
        assistant::PytanieOczekujace.clear();
        if (WykonajKomendeObrazu) WykonajKomendeObrazu(kKomendaA);
        o.P = ObrazBezWyjatku();

        o.E1 = StanCzerpniPoAnalizie(kKomendaW1);
        o.E2 = StanCzerpniPoAnalizie(kKomendaW2);

        auto obrazPo = [](const QString& komenda) {
            WyczyscPoAnalizie();
            try {
                if (WykonajKomendeObrazu) WykonajKomendeObrazu(komenda);
            } catch (const std::exception&) {
                // The picture below shows what the failed line left.
            }
            return ObrazBezWyjatku();
        };
        o.PC = obrazPo(kKomendaC);
        o.PD = obrazPo(kKomendaD);
    }

    const TOcenaObrazow ocena = OcenObrazy(o);
    linie << ocena.Linie << QString()
          << QStringLiteral("WYNIK: ") + Liczba(ocena.Poprawne) + QStringLiteral(" z ") + Liczba(ocena.Wszystkie) +
                 QStringLiteral(" zaliczonych")
          << QString() << QStringLiteral("--- PELNA TRESC OBRAZU, ktora dostaje model ---") << o.P;
    ZapiszPlikWyniku(plik, linie);
}

}  // namespace selftest
