// The input-gate suite: 32 sentences the gate must keep local or send to the
// model, then 5 the catalogue test must still recognise (the model's own reply
// lines are executed through it), each a check line; the summary stands at the
// end of the file.
#include "selftest/ui/gate_suite.h"

#include "selftest/report.h"
#include "selftest/ui/assistant_routines.h"
#include "selftest/ui/suites.h"

namespace selftest {

namespace bramka {

namespace {

// The quotes mark where a sentence begins and ends in a result line; a quote inside the text would
// be left as it is, not escaped.
QString WCudzyslowie(const QString& t) { return u'"' + t + u'"'; }

// One gate case, filled by position: the first two fields have the same type, so swapping label
// and sentence in a row still compiles. The label is only printed; the sentence alone is put to
// the gate, and lokalnie is the verdict expected for it.
struct TPrzypadekBramki {
    const char* etykieta;
    const char* zdanie;
    bool lokalnie;
};

// Twelve words without a single "=". Group A and group D share this constant, so both judge the
// same text: the gate has to send it to the model while the catalogue still has to recognise it.
const char* const kDlugaRysuj = "rysuj wywiew od punktu Nawiew do punktu Wyrzutnia przez chlodnice i nagrzewnice";

// Each sentence opens with a command word yet reads as prose or a question, so the first word
// alone must not decide. "pokaz mape klimatu?" belongs here, while "pokaz mape=klimat" in group B
// stays local.
const TPrzypadekBramki kGrupaA[] = {
    {"zaimek + slowo pytajne", "pokaz mi jak wyglada mapa klimatu dla Krakowa", false},
    {"to samo z przecinkiem", "pokaz mi, jak wyglada mapa klimatu dla Krakowa", false},
    {"grzecznosc + tryb przypuszczajacy", "wczytaj prosze mape klimatu bo chcialbym zobaczyc Krakow", false},
    {"zdanie celowe", "zmien cos tak zeby w pomieszczeniu bylo cieplej", false},
    {"proza 8-slowna", "usun to czego nie potrzebuje w tym wykresie", false},
    {"polecenie + pytanie", "zapisz projekt ale najpierw wyjasnij mi co to znaczy", false},
    {"krotka proza", "pokaz jak dziala odzysk ciepla", false},
    {"porownanie", "ustaw temperature tak jak w poprzednim projekcie", false},
    {"pytanie bez pytajnika", "mapa czy mozesz pokazac Krakow", false},
    {"slowo pytajne w srodku", "analiza dlaczego temperatura rosnie", false},
    {"pytajnik", "pokaz mape klimatu?", false},
    {"pytanie o liczbe", "pokaz ile punktow mam na wykresie", false},
    {"pytanie o rzecz", "usun co niepotrzebne", false},
    {"pytanie o wybor", "zapisz ktory wariant jest lepszy", false},
    {"dluga komenda bez \"=\"", kDlugaRysuj, false},
};

// The opposite risk: a gate made too strict would send real commands away. Length alone must not
// decide either, since the seven words of "zapisz projekt jako Biurowiec Krakow etap PW" stay
// local without any "=".
const TPrzypadekBramki kGrupaB[] = {
    {"protokol scisly", "cmd=clear_chart confirm=yes", true},
    {"klucz=wartosc", "pokaz mape=klimat", true},
    {"miasto", "mapa Warszawa Polska", true},
    {"miasto wieloczlonowe", "mapa Rio de Janeiro Brazylia", true},
    {"punkt z parametrami", "wstaw punkt t=20 rh=50 nazwa=P1", true},
    {"usuniecie", "usun przemiana 3", true},
    {"dwa slowa", "lista punktow", true},
    {"jedno slowo", "przyjmij", true},
    {"karta z liczba", "przyjmij wymiany=25", true},
    {"nazwa wieloczlonowa", "zapisz projekt jako Biurowiec Krakow etap PW", true},
    {"dluga z parametrami", "analiza system lato odzysk=75 mieszanie=50 chlodnica tsc=8", true},
    {"pomoc", "pomoc", true},
    {"jednostki", "jednostki IP", true},
    {"warianty", "porownaj warianty", true},
    {"porownanie wariantow", "porownaj warianty lato zima", true},
};

const TPrzypadekBramki kGrupaC[] = {
    {"pytanie merytoryczne", "jaka jest temperatura punktu rosy dla 24 stopni i 50 procent", false},
    {"kolizja podciagow", "suitable technology", false},
};

// Here the flag is the catalogue's answer, not the gate's verdict. The first and fourth sentences
// are also in group A, where the gate must refuse them, so the two routines have to differ on
// them. The last row expects false, so a catalogue that recognises everything fails too.
const struct {
    const char* zdanie;
    bool rozpoznane;
} kGrupaD[] = {
    {kDlugaRysuj, true},
    {"cmd=clear_chart confirm=yes", true},
    {"przyjmij te zalozenia ale zmien krotnosc wymian na dwadziescia piec", true},
    {"pokaz mi jak wyglada mapa klimatu dla Krakowa", true},
    {"jaka jest temperatura punktu rosy", false},
};

// N is deduced from the table itself, so a row added to a group is run without any count to
// update.
template <std::size_t N>
void Grupa(const TPrzypadekBramki (&przypadki)[N], TStanBramki& s)
{
    for (const TPrzypadekBramki& p : przypadki)
        SprawdzBramke(QString::fromUtf8(p.etykieta), QString::fromUtf8(p.zdanie), p.lokalnie, s);
}

void Naglowek(const char* tekst, TStanBramki& s)
{
    s.Linie << QString() << QString::fromUtf8(tekst);
}

}  // namespace

QString NazwaWerdyktu(bool lokalnie) { return lokalnie ? QStringLiteral("LOKALNIE") : QStringLiteral("DO MODELU"); }

// The verdict is asked for once and kept, so the line reports the very answer that was compared. A
// failed case names both the verdict given and the one expected.
void SprawdzBramke(const QString& etykieta, const QString& zdanie, bool oczekiwany, TStanBramki& s)
{
    const bool werdykt = RoutynyAsystenta.Bramka(zdanie);
    const QString ogon = QStringLiteral("  ") + etykieta + QStringLiteral(": ") + WCudzyslowie(zdanie);
    const bool ok = werdykt == oczekiwany;
    s.Sprawdz(ok, ok ? NazwaWerdyktu(werdykt) + ogon
                     : QStringLiteral("bramka mowi ") + NazwaWerdyktu(werdykt) + QStringLiteral(", a powinna ") +
                           NazwaWerdyktu(oczekiwany) + ogon);
}

// A mismatch in either direction gives the same failure text, so it does not say whether a
// sentence was lost or wrongly recognised; the expected value has to be looked up in group D.
void SprawdzKatalog(const QString& zdanie, bool oczekiwany, TStanBramki& s)
{
    const bool ok = RoutynyAsystenta.Katalog(zdanie) == oczekiwany;
    s.Sprawdz(ok, ok ? QStringLiteral("katalog nietkniety: ") + WCudzyslowie(zdanie)
                     : QStringLiteral("KATALOG ZMIENIONY - to psuje WYKONYWANIE odpowiedzi modelu (wykonywanie linii / "
                                      "salvage ") +
                           WCudzyslowie(QStringLiteral("odp:")) + QStringLiteral(" / wykrywanie naprawy): ") +
                           WCudzyslowie(zdanie));
}

QStringList LinieTestuBramki()
{
    TStanBramki s;
    s.Linie << QStringLiteral("=== BRAMKA WEJSCIOWA ASYSTENTA: PROZA vs KOMENDA ===")
            << QStringLiteral("Do parsera lokalnego wchodzi tekst, ktorego PIERWSZE SLOWO jest komenda")
            << QStringLiteral("katalogu ORAZ ktory MA BUDOWE komendy. Reszta idzie do modelu.")
            << QStringLiteral("Bramka dziala wylacznie przy MoznaLLM - bez klucza API parser lokalny")
            << QStringLiteral("probuje wszystkiego, jak dotad, i ten warunek nie ma zastosowania.") << QString();
    // Written directly rather than through Naglowek, because the introduction already ends with an
    // empty line and Naglowek would add a second one.
    s.Linie << QStringLiteral("--- A. PROZA ZACZYNAJACA SIE OD SLOWA-KOMENDY (ma isc DO MODELU) ---");
    Grupa(kGrupaA, s);
    Naglowek("--- B. KOMENDY (maja ZOSTAC u parsera lokalnego) ---", s);
    Grupa(kGrupaB, s);
    Naglowek("--- C. TEKST SPOZA KATALOGU (jak dotad: DO MODELU) ---", s);
    Grupa(kGrupaC, s);
    Naglowek("--- D. KONTROLA ODWROTNA: AsystentToKomenda MA ZOSTAC NIETKNIETA ---", s);
    s.Linie << QStringLiteral("Od niej zaleza TRZY miejsca po stronie WYJSCIA modelu. Gdyby zaostrzenie")
            << QStringLiteral("trafilo w nia zamiast w bramke, poprawna komenda modelu bylaby WYPISANA")
            << QStringLiteral("jako tekst zamiast wykonana. Ponizsze zdania bramka odsyla do modelu,")
            << QStringLiteral("ale katalog nadal MUSI je rozpoznawac.");
    for (const auto& p : kGrupaD) SprawdzKatalog(QString::fromUtf8(p.zdanie), p.rozpoznane, s);

    s.Linie << QString();
    // Zero has to be tested first: with no checks made, both counts are 0 and equal, and the
    // branch below would report a full pass. With 37 checks, 37 good ones give "37 z 37
    // zaliczonych", and 36 add "SA BLEDY".
    if (s.Wszystkie == 0)
        s.Linie << QStringLiteral("WYNIK: BLAD - test nie wykonal ANI JEDNEJ proby");
    else
        s.Linie << QStringLiteral("WYNIK: ") + Liczba(s.Poprawne) + QStringLiteral(" z ") + Liczba(s.Wszystkie) +
                       (s.Poprawne == s.Wszystkie ? QStringLiteral(" zaliczonych")
                                                  : QStringLiteral(" zaliczonych - SA BLEDY"));
    return s.Linie;
}

}  // namespace bramka

// The lines are complete before the file is written, so an exception from a check leaves this run
// without a result file rather than with a partial one.
void TestBramki(const QString& plik) { ZapiszPlikWyniku(plik, bramka::LinieTestuBramki()); }

}  // namespace selftest
