// The task-card suite's frame and the groups that call the card and command
// routines directly: command fields, origins, the lock guard, room types, the
// card's description, the proposal, corrections, replies to a proposal, new
// tasks and long sentences. The trial-analysis groups interleave with these in
// the file's order (trial_analysis_suite.cpp).
#include "selftest/ui/card_suite.h"

#include "assistant/room_types.h"
#include "platform/numtext.h"
#include "selftest/report.h"
#include "selftest/ui/assistant_routines.h"
#include "selftest/ui/suites.h"

#include <cmath>
#include <memory>

namespace selftest {

namespace karta {

using assistant::TZrodloPola;
using assistant::zrModel;
using assistant::zrUzytkownik;

// The reference command of groups A to K. Read with kZ1 it holds values of two origins: volume,
// gains and room conditions appear in the sentence, while mieszanie=80 and wymiany=20 do not and
// so count as the model's own.
const QString kK1 = QStringLiteral(
    "analiza system lato mieszanie=80 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 rh=50 "
    "kubatura=5000 wymiany=20");
const QString kZ1 = QStringLiteral(
    "mam cleanroom klasy iso 8, zyski ciepla 20kW oraz wilgoci 1kg/h, w pomieszczeniu musze utrzymac +20oC i RH=50%, "
    "kubatura 5000m3");

namespace {

// Copied before replacing, because replace works in place and kK1 must stay as it is. It also has
// to be defined after kK1, since constants of one source file are initialised in order.
const QString kK1b = QString(kK1).replace(QStringLiteral("kubatura=5000"), QStringLiteral("kubatura=8000"));
const QString kZdanieK1b = QStringLiteral("zmien kubature na 8000 m3");

const QString kZ2 = QStringLiteral(
    "dokonaj analizy systemu nawiewno-wywiewnego z odzyskiem ciepla na wymienniku obrotowym o sprawnosci 75% i "
    "komorze mieszania dla okresu letniego, ilosc powietrza swiezego minimum 1000m3/h ze wzgledu na ilosci "
    "higieniczne, zyski ciepla 30kW i wilgoci 5kg/h, w pomieszczeniu +24oC i RH=50%");
// A complete task that also contains the action word "oblicz"; group S needs both in one long
// sentence.
const QString kZ3 = QStringLiteral(
    "dokonaj analizy systemu nawiewno-wywiewnego z odzyskiem ciepla na wymienniku obrotowym o sprawnosci 75% i "
    "komorze mieszania dla okresu zimowego dla miasta katowice w polsce. stopien zmieszania dobierz samodzielnie "
    "biorac pod uwage ze ilosc powietrza swiezego musi wynosic minimum 1000m3/h ze wzgledu na ilosci higieniczne. "
    "pozostale parametry sekcji dobierz samodzielnie. jesli bedzie potrzebne nawilzanie zastosuj nawilzacz "
    "adiabatyczny. oblicz wymagana wydajnosc systemu dla calkowitych zyskow ciepla -50kW i zyskow wilgoci 5kg/h. "
    "Parametry do utrzymania w pomieszczeniu +22oC i RH=60%.");
// The wording and length matter: the room conditions have to lie beyond the 400th character. Group
// T checks this before relying on it.
const QString kZ4 = QStringLiteral(
    "dokonaj analizy systemu nawiewno-wywiewnego z odzyskiem ciepla na wymienniku obrotowym o sprawnosci 75% i "
    "komorze mieszania dla okresu letniego dla parametrow powietrza czerpanego te=+30oC i RHe=45%. stopien "
    "zmieszania dobierz samodzielnie biorac pod uwage ze ilosc powietrza swiezego musi wynosic minimum 1000m3/h ze "
    "wzgledu na ilosci higieniczne. pozostale parametry sekcji dobierz samodzielnie. oblicz wymagana wydajnosc "
    "systemu dla calkowitych zyskow ciepla 30kW i zyskow wilgoci 5kg/h. Parametry do utrzymania w pomieszczeniu "
    "+24oC i RH=50%.");
const QString kZ5 = QStringLiteral(
    "dokonaj analizy systemu nawiewno-wywiewnego z odzyskiem ciepla na wymienniku obrotowym o sprawnosci 75% i "
    "komorze mieszania dla okresu letniego dla miasta warszawa w polsce. stopien zmieszania dobierz samodzielnie "
    "biorac pod uwage ze ilosc powietrza swiezego musi wynosic minimum 1000m3/h ze wzgledu na ilosci higieniczne. "
    "pozostale parametry sekcji dobierz samodzielnie. oblicz wymagana wydajnosc systemu dla zyskow ciepla 30kW i "
    "wilgoci 5kg/h. strumien nawiewu 10000m3/h. wyznacz parametry wewnatrz pomieszczenia");
const QString kQa = QStringLiteral(
    "dobierz centrale z odzyskiem, swieze minimum 1000 m3/h, zyski ciepla 30 kW i wilgoci 5 kg/h, w pomieszczeniu "
    "+24oC i RH=50%");
const QString kQb = QStringLiteral(
    "mam cleanroom klasy iso 8, zyski ciepla 20 kW i wilgoci 1 kg/h, w pomieszczeniu +20oC i RH=50%, kubatura 5000 "
    "m3");
// kXa and kXb differ in the gains alone, -20 kW and 2 kg/h against -2 kW and 0,2 kg/h. City, room
// and fresh air are the same, so group X can show that a change of load makes a new task.
const QString kXa = QStringLiteral(
    "dobierz system wentylacyjny dla zimy dla miasta katowice, pomieszczenie +20oC i RH=60%, powietrze swieze "
    "1500m3/h, zyski ciepla -20kW i zyski wilgoci 2kg/h");
const QString kXb = QStringLiteral(
    "dobierz system wentylacyjny dla zimy dla miasta katowice, pomieszczenie +20oC i RH=60%, powietrze swieze "
    "1500m3/h, zyski ciepla -2kW i zyski wilgoci 0,2kg/h");

const TRoutynyAsystenta& R() { return RoutynyAsystenta; }

// A case-sensitive substring test. It suits the reverted values below because a longer number with
// other leading digits does not match: "wymiany=120" does not contain "wymiany=20".
bool Ma(const QString& tekst, const char* co) { return tekst.contains(QLatin1String(co)); }

// The lock guard with the notes list emptied first.
QString Chron(TStanKarty& s, const QString& komenda, const QString& zdanie)
{
    // Several checks compare the number of notes, which must come from this call alone.
    s.Uwagi.clear();
    return R().ChronPolaUzytkownika(&s.Karta, komenda, zdanie, true, &s.Uwagi);
}

// The local card emptied and the command recorded with the sentence.
void NowaKarta(TStanKarty& s, const QString& komenda, const QString& zdanie)
{
    // Without this, values recorded by an earlier group could stay in the card and act as locks in
    // the next one.
    s.Karta.Wyczysc();
    R().ZKomendy(s.Karta, komenda, zdanie);
}

bool Zrodlo(const TStanKarty& s, const char* klucz, TZrodloPola z)
{
    return s.Karta.ZrodloPola(QLatin1String(klucz)) == z;
}

// The room type's typical air changes for the sentence; -1 with no type.
double TypoweWymiany(const char* zdanie)
{
    // A negative index means no type was recognised and must not reach TypObiektuNr. The -1
    // returned instead cannot equal any of the positive figures group H expects.
    const int typ = assistant::TypObiektuZeSlow(QLatin1String(zdanie));
    return typ < 0 ? -1 : assistant::TypObiektuNr(typ).AchTyp;
}

// The card's value of the key within 0.001 of w.
bool WartoscKarty(const TStanKarty& s, const char* klucz, double w)
{
    double v = 0;
    return s.Karta.Wartosc(QLatin1String(klucz), v) && std::abs(v - w) < 0.001;
}

// The proposal text for the command and sentence, trimmed.
QString Propozycja(const QString& komenda, const QString& zdanie)
{
    // Trimmed so that a proposal of nothing but white space counts as no proposal in the isEmpty
    // checks.
    return R().ZbierzZalozeniaModelu(komenda, zdanie).trimmed();
}

// The outcome of one correction. A refusal shows as an empty Nowa, with the reason in Blad; on
// success Uwagi holds one note per changed field, which group K counts.
struct TKorekta {
    QString Nowa, Blad;
    QStringList Uwagi;
};
TKorekta Korekta(const QString& komenda, const QString& roznica)
{
    TKorekta k;
    R().KorektaAnalizy(komenda, roznica, true, k.Nowa, k.Blad, &k.Uwagi);
    return k;
}

// The reply's verdict; the corrections as a list.
int Odpowiedz(const QString& odpowiedz, QStringList* poprawki = nullptr)
{
    // The verdict is 1 for consent, -1 for refusal and 0 when the reply is left to the model.
    // Empty parts are skipped so that a reply without corrections gives an empty list, not a list
    // with one empty entry. The caller's list is overwritten, so an earlier reply's corrections
    // cannot satisfy a later check.
    QString p;
    const int w = R().OcenOdpowiedzNaPropozycje(odpowiedz, p);
    if (poprawki) *poprawki = p.split(u' ', Qt::SkipEmptyParts);
    return w;
}

void GrupaA(TStanKarty& s)
{
    s.Pola.clear();
    R().PolaKomendy(kK1, s.Pola);
    const QStringList& p = s.Pola;
    // Three key forms are checked from one command. A section that carries its own value keeps its
    // plain name, a field inside a section gets the section as a prefix, and kubatura and wymiany
    // stay bare although they stand after pomieszczenie.
    ZapiszKontrole(QStringLiteral("A: mieszanie jako pole sekcji-wartosci"), NaLiscie(p, QStringLiteral("mieszanie=80")), s);
    ZapiszKontrole(QStringLiteral("A: rhpom przypisane do chlodnicy"), NaLiscie(p, QStringLiteral("chlodnica.rhpom=50")), s);
    ZapiszKontrole(QStringLiteral("A: zyski q i mw rozdzielone"),
                   NaLiscie(p, QStringLiteral("zyski.q=20")) && NaLiscie(p, QStringLiteral("zyski.mw=1")), s);
    ZapiszKontrole(QStringLiteral("A: t i rh przypisane do pomieszczenia"),
                   NaLiscie(p, QStringLiteral("pomieszczenie.t=20")) && NaLiscie(p, QStringLiteral("pomieszczenie.rh=50")), s);
    ZapiszKontrole(QStringLiteral("A: kubatura i wymiany jako klucze globalne"),
                   NaLiscie(p, QStringLiteral("kubatura=5000")) && NaLiscie(p, QStringLiteral("wymiany=20")), s);
}

void GrupaB(TStanKarty& s)
{
    s.Pola.clear();
    // The heater stands between two coolers on purpose: its t must not fall to either of them, and
    // the second cooler's t=5 must not overwrite the first one's t=10 but go under "chlodnica#2".
    R().PolaKomendy(QStringLiteral("analiza system lato chlodnica t=10 nagrzewnica t=15 chlodnica t=5"), s.Pola);
    ZapiszKontrole(QStringLiteral("B: druga chlodnica ma wlasny klucz"),
                   NaLiscie(s.Pola, QStringLiteral("chlodnica.t=10")) && NaLiscie(s.Pola, QStringLiteral("chlodnica#2.t=5")), s);
    ZapiszKontrole(QStringLiteral("B: nagrzewnica nie zjada temperatury chlodnicy"),
                   NaLiscie(s.Pola, QStringLiteral("nagrzewnica.t=15")), s);
}

void GrupaC(TStanKarty& s)
{
    const auto podmien = [](const QString& k, const char* klucz, double w) {
        return R().PodmienPoleKomendy(k, QLatin1String(klucz), w);
    };
    QString w = podmien(kK1, "wymiany", 25);
    ZapiszKontrole(QStringLiteral("C: podmiana krotnosci wymian"), Ma(w, "wymiany=25") && Ma(w, "kubatura=5000"), s);
    // The key names the section with a dot, while in the command the field stands after the
    // section word. Both t and rh belong to the room here, and the change must reach just one of
    // them.
    w = podmien(kK1, "pomieszczenie.t", 22);
    ZapiszKontrole(QStringLiteral("C: podmiana t pomieszczenia nie rusza rh"),
                   Ma(w, "pomieszczenie t=22") && Ma(w, "rh=50"), s);
    w = podmien(QStringLiteral("analiza system lato chlodnica t=10 nagrzewnica t=15"), "nagrzewnica.t", 19.5);
    ZapiszKontrole(QStringLiteral("C: podmiana trafia w OKNO wlasciwej sekcji"),
                   Ma(w, "nagrzewnica t=19.5") && Ma(w, "chlodnica t=10"), s);
    // The command has no odzysk, so the result must be empty. An unchanged command in its place
    // would look like a successful replacement.
    w = podmien(QStringLiteral("analiza system lato chlodnica t=10"), "odzysk", 70);
    ZapiszKontrole(QStringLiteral("C: brak pola = brak podmiany (nie zmyslamy)"), w.trimmed().isEmpty(), s);
}

void GrupaD(TStanKarty& s)
{
    NowaKarta(s, kK1, kZ1);
    ZapiszKontrole(QStringLiteral("D: kubatura rozpoznana jako dana UZYTKOWNIKA"), Zrodlo(s, "kubatura", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("D: zyski ciepla rozpoznane jako dane UZYTKOWNIKA"), Zrodlo(s, "zyski.q", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("D: temperatura pomieszczenia rozpoznana jako dana UZYTKOWNIKA"),
                   Zrodlo(s, "pomieszczenie.t", zrUzytkownik), s);
    // The sentence does contain the number 20, but as 20kW and +20oC. A match on digits alone
    // would wrongly credit the air changes to the user.
    ZapiszKontrole(QStringLiteral("D: krotnosc wymian to PROPOZYCJA MODELU (cyfra 20 padla w innym znaczeniu)"),
                   Zrodlo(s, "wymiany", zrModel), s);
    ZapiszKontrole(QStringLiteral("D: stopien zmieszania to PROPOZYCJA MODELU"), Zrodlo(s, "mieszanie", zrModel), s);
}

void GrupyEFG(TStanKarty& s)
{
    // Against the card, the volume went from 5000 to 30000 and the heat gain from 20 to 120. Both
    // are the user's and the sentence is empty, so both are put back, giving two notes. Mixing
    // went from 80 to 90 but is the model's, and the heater's temperature is not in the card, so
    // these two stay.
    QString w = Chron(s,
                      QStringLiteral("analiza system lato mieszanie=90 chlodnica rhpom=50 nagrzewnica t=19.9 zyski q=120 "
                                     "mw=1 pomieszczenie t=20 rh=50 kubatura=30000 wymiany=20"),
                      QString());
    ZapiszKontrole(QStringLiteral("E: kubatura przywrocona"), Ma(w, "kubatura=5000"), s);
    ZapiszKontrole(QStringLiteral("E: zyski przywrocone"), Ma(w, "q=20"), s);
    ZapiszKontrole(QStringLiteral("E: raport wymienia obie cofniete zmiany"), s.Uwagi.size() == 2, s);
    ZapiszKontrole(QStringLiteral("E: zmiana POLA MODELU przechodzi bez pytania (mieszanie 80->90)"),
                   Ma(w, "mieszanie=90"), s);
    ZapiszKontrole(QStringLiteral("E: dodana nagrzewnica zostaje nietknieta"), Ma(w, "nagrzewnica t=19.9"), s);

    w = Chron(s, kK1b, kZdanieK1b);
    ZapiszKontrole(QStringLiteral("F: kubatura zmieniona na zyczenie uzytkownika"),
                   Ma(w, "kubatura=8000") && s.Uwagi.isEmpty(), s);

    // Group D found this value to be the model's. Recording it with the user's origin stands for
    // an accepted proposal; from then on a change to 120 is put back to 20, with one note because
    // the rest of the command equals the card.
    s.Karta.Ustaw(QStringLiteral("wymiany"), 20, zrUzytkownik, QStringLiteral("zalozenia przyjete"), true);
    w = Chron(s, QString(kK1).replace(QStringLiteral("wymiany=20"), QStringLiteral("wymiany=120")), QString());
    ZapiszKontrole(QStringLiteral("G: przyjeta krotnosc wymian broni sie przed modelem"),
                   Ma(w, "wymiany=20") && s.Uwagi.size() == 1, s);
}

void GrupaH(TStanKarty& s)
{
    ZapiszKontrole(QStringLiteral("H: ISO 8 rozpoznane"), TypoweWymiany("mam cleanroom klasy iso 8") == 20, s);
    // The sentence matches both the general word and the class. The expected 45 shows that the
    // more specific entry has to win, and that the 800 of the volume does not disturb the match.
    ZapiszKontrole(QStringLiteral("H: ISO 7 nie wpada w ogolne slowo \"cleanroom\""),
                   TypoweWymiany("cleanroom iso 7 o kubaturze 800 m3") == 45, s);
    ZapiszKontrole(QStringLiteral("H: basen rozpoznany i ma wlasne pasmo"), TypoweWymiany("projektuje basen kryty") == 4, s);
    ZapiszKontrole(QStringLiteral("H: serwerownia rozpoznana"), TypoweWymiany("serwerownia 300 kW mocy IT") == 30, s);
    ZapiszKontrole(QStringLiteral("H: zdanie bez typu = brak rozpoznania (oddaj modelowi)"),
                   assistant::TypObiektuZeSlow(QStringLiteral("policz mi cos tam")) < 0, s);
}

void GrupaI(TStanKarty& s)
{
    // Still the card of group D, with the lock added in G. The quotation check looks for
    // "cleanroom" because that word comes from kZ1, the sentence the card was built from.
    const QString opis = s.Karta.OpisTekst(true);
    ZapiszKontrole(QStringLiteral("I: opis karty wymienia zamek przy danych uzytkownika"), Ma(opis, "ZAMKNIETE"), s);
    ZapiszKontrole(QStringLiteral("I: opis karty rozroznia propozycje modelu"), Ma(opis, "propozycja modelu"), s);
    ZapiszKontrole(QStringLiteral("I: przy danych uzytkownika karta podaje CYTAT zdania"),
                   Ma(opis, "<- \"") && Ma(opis, "cleanroom"), s);
    // Has to stay ahead of the ZKomendy call below, which replaces the 5000 this check relies on.
    ZapiszKontrole(QStringLiteral("I: straznik nie modyfikuje karty (kubatura wciaz 5000)"),
                   WartoscKarty(s, "kubatura", 5000), s);
    // The card is not cleared first, unlike in NowaKarta: this stands for a later analysis
    // updating an existing card.
    R().ZKomendy(s.Karta, kK1b, kZdanieK1b);
    ZapiszKontrole(QStringLiteral("I: po udanej analizie karta przejmuje nowa kubature"),
                   WartoscKarty(s, "kubatura", 8000) && Zrodlo(s, "kubatura", zrUzytkownik), s);
}

void GrupaJ(TStanKarty& s)
{
    // The proposal depends on the program's own card, not on s.Karta, so the group needs that card
    // present and empty for its duration.
    const TKartaProgramuGrupy karta;
    const QString p = Propozycja(kK1, kZ1);
    ZapiszKontrole(QStringLiteral("J: propozycja powstaje, gdy model dolozyl wlasne zalozenia"), !p.isEmpty(), s);
    ZapiszKontrole(QStringLiteral("J: propozycja podaje krotnosc wymian"), Ma(p, "= 20 1/h"), s);
    ZapiszKontrole(QStringLiteral("J: propozycja cytuje pasmo Z TABLICY, nie z modelu"), Ma(p, "10-30"), s);
    // 5000 m3 times 20 changes per hour gives 100000 m3/h. The product stands in neither the
    // command nor the sentence, so its presence shows that it was computed.
    ZapiszKontrole(QStringLiteral("J: propozycja pokazuje wynikowy strumien nawiewu"), Ma(p, "100000 m3/h"), s);
    ZapiszKontrole(QStringLiteral("J: propozycja mowi, jak ja przyjac"), Ma(p, "przyjmij"), s);
    // This sentence states the two values missing from kZ1, 20 changes per hour and 80%
    // recirculation. With nothing left of the model's own, the proposal must be empty.
    ZapiszKontrole(
        QStringLiteral("J: komplet danych uzytkownika = zadnego dodatkowego pytania"),
        Propozycja(QStringLiteral("analiza system lato mieszanie=80 zyski q=20 mw=1 pomieszczenie t=20 rh=50 "
                                  "kubatura=5000 wymiany=20"),
                   QStringLiteral("cleanroom iso 8, 20 wymian na godzine, kubatura 5000 m3, recyrkulacja 80%, zyski "
                                  "ciepla 20 kW i wilgoci 1 kg/h, w pomieszczeniu 20 C i 50%"))
            .isEmpty(),
        s);
    // The band quoted above for this room type is 10-30, so 120 must be flagged. Either language
    // is accepted, as the message depends on the program's setting.
    const QString poza = Propozycja(
        QStringLiteral("analiza system lato mieszanie=90 zyski q=20 mw=1 pomieszczenie t=20 rh=50 kubatura=5000 "
                       "wymiany=120"),
        kZ1);
    ZapiszKontrole(QStringLiteral("J: krotnosc poza pasmem typu jest oznaczona ostrzezeniem"),
                   Ma(poza, "120") && (Ma(poza, "POZA PASMEM") || Ma(poza, "OUTSIDE THE BAND")), s);
    // The order matters: the card is emptied, the question is asked once with its text ignored,
    // and the accepted command is recorded. The same arguments gave a proposal at the start of the
    // group, so an empty one now comes from what these steps left behind.
    assistant::KartaZadania->Wyczysc();
    Propozycja(kK1, kZ1);
    assistant::KartaZadania->ZKomendy(kK1, kZ1);
    ZapiszKontrole(QStringLiteral("J: o TO SAMO zalozenie program nie pyta drugi raz"), Propozycja(kK1, kZ1).isEmpty(), s);
}

void GrupaK(TStanKarty& s)
{
    // In kK1 the heater stands without any field, so the correction has to add one rather than
    // replace a value. That is allowed because the section itself already exists.
    TKorekta k = Korekta(kK1, QStringLiteral("nagrzewnica.t=19.9"));
    ZapiszKontrole(QStringLiteral("K: roznica dopisuje wylot bezczynnej nagrzewnicy"),
                   Ma(k.Nowa, "nagrzewnica t=19.9") && k.Uwagi.size() == 1, s);
    ZapiszKontrole(QStringLiteral("K: strumien i kubatura NIETKNIETE przez roznice"),
                   Ma(k.Nowa, "kubatura=5000") && Ma(k.Nowa, "wymiany=20") && !Ma(k.Nowa, "600000"), s);
    k = Korekta(kK1, QStringLiteral("wymiany=25 pomieszczenie.rh=45"));
    // "rh=45" cannot be satisfied by the cooler's field, which is written "rhpom=". Two changed
    // fields must give two notes.
    ZapiszKontrole(QStringLiteral("K: roznica zmienia dwa pola naraz"),
                   Ma(k.Nowa, "wymiany=25") && Ma(k.Nowa, "rh=45") && k.Uwagi.size() == 2, s);
    ZapiszKontrole(QStringLiteral("K: raport mowi Z CZEGO NA CO"), Ma(k.Uwagi.join(u'\n'), "20 -> 25"), s);
    k = Korekta(kK1, QStringLiteral("-wymiany"));
    // The field is removed together with one of the spaces around it; otherwise its neighbours
    // would be left two spaces apart.
    ZapiszKontrole(QStringLiteral("K: minus usuwa pole i nie zostawia podwojnej spacji"),
                   !k.Nowa.isEmpty() && !Ma(k.Nowa, "wymiany") && !Ma(k.Nowa, "  ") && Ma(k.Nowa, "kubatura=5000"), s);
    // The key says "nawilz" while the command says "nawilzacz", so the field must go after the
    // whole word and not into its middle. Its place before or after "para" is left open.
    k = Korekta(QStringLiteral("analiza system zima nagrzewnica t=20 nawilzacz para zyski q=-30 mw=0 pomieszczenie t=20 "
                               "rh=50"),
                QStringLiteral("nawilz.rh=55"));
    ZapiszKontrole(QStringLiteral("K: dopisanie do sekcji o nazwie dluzszej niz slowo kluczowe"),
                   Ma(k.Nowa, "nawilzacz rh=55 para") || Ma(k.Nowa, "nawilzacz para rh=55"), s);
    // The opposite of the heater case: kK1 has no odzysk section at all, so accepting the value
    // would change the layout of the system. The refusal must also give a reason.
    k = Korekta(kK1, QStringLiteral("odzysk=70"));
    ZapiszKontrole(QStringLiteral("K: roznica ODMAWIA dolozenia sekcji (to zmiana ukladu, nie parametru)"),
                   k.Nowa.isEmpty() && !k.Blad.isEmpty(), s);
    k = Korekta(QString(), QStringLiteral("wymiany=25"));
    ZapiszKontrole(QStringLiteral("K: bez narysowanej analizy roznica nie ma do czego przylgnac"),
                   k.Nowa.isEmpty() && !k.Blad.isEmpty(), s);
    // kK1 has one cooler, so the second cannot be addressed. The correction must not fall back on
    // the first.
    k = Korekta(kK1, QStringLiteral("chlodnica#2.t=8"));
    ZapiszKontrole(QStringLiteral("K: odwolanie do nieistniejacej drugiej sekcji odrzucone"), k.Nowa.isEmpty(), s);
}

void GrupaO(TStanKarty& s)
{
    // The description names the reply as the file writes it (no Polish letters).
    const struct {
        const char* odpowiedz;
        const char* opis;
        int werdykt;
    } przypadki[] = {
        {"przyjmij", "O: \"przyjmij\" - zgoda", 1},
        {"AKCEPTUJ\u0118", "O: \"AKCEPTUJE\" wielkimi literami - zgoda", 1},
        {"JEST OK NARYSUJ", "O: \"JEST OK NARYSUJ\" - zgoda", 1},
        {"dobra, licz", "O: \"dobra, licz\" - zgoda", 1},
        {"zgoda, dawaj", "O: \"zgoda, dawaj\" - zgoda", 1},
        {"niech bedzie", "O: \"niech bedzie\" - zgoda", 1},
        {"odrzuc", "O: \"odrzuc\" - odmowa", -1},
        {"rezygnuje z tego", "O: \"rezygnuje z tego\" - odmowa", -1},
        {"nie rysuj tego jeszcze", "O: \"nie rysuj tego jeszcze\" - oddaj modelowi, nie zgadujemy", 0},
        {"CZEMU NIE NARYSOWALES?", "O: pytanie \"czemu nie narysowales?\" - NIE jest zgoda", 0},
    };
    // The replies are converted from UTF-8 because one of them contains a Polish letter; read as
    // Latin-1 it would turn into two wrong characters.
    for (const auto& p : przypadki)
        ZapiszKontrole(QString::fromUtf8(p.opis), Odpowiedz(QString::fromUtf8(p.odpowiedz)) == p.werdykt, s);
    QStringList poprawki;
    // The call fills poprawki and && evaluates from left to right, so the list check has to stay
    // on the right-hand side.
    ZapiszKontrole(QStringLiteral("O: \"przyjmij wymiany=25\" - zgoda z korekta"),
                   Odpowiedz(QStringLiteral("przyjmij wymiany=25"), &poprawki) == 1 &&
                       NaLiscie(poprawki, QStringLiteral("wymiany=25")),
                   s);
    ZapiszKontrole(QStringLiteral("O: samo \"wymiany=25\" - tez zgoda z korekta"),
                   Odpowiedz(QStringLiteral("wymiany=25"), &poprawki) == 1 &&
                       NaLiscie(poprawki, QStringLiteral("wymiany=25")),
                   s);
}

void GrupaP(TStanKarty& s)
{
    // The outdoor t=30 and rh=45 do not occur in kZ2, yet the proposal must still be empty: what
    // the user gave about recovery, fresh air, gains and room is enough. Note that the fresh air
    // minimum has the bare key "swieze" although it follows mieszanie.
    const QString komenda = QStringLiteral(
        "analiza system lato zewnetrze t=30 rh=45 odzysk=75 mieszanie swieze=1000 zyski q=30 mw=5 pomieszczenie t=24 "
        "rh=50");
    NowaKarta(s, komenda, kZ2);
    ZapiszKontrole(QStringLiteral("P: sprawnosc odzysku 75% rozpoznana jako dana UZYTKOWNIKA"),
                   Zrodlo(s, "odzysk", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("P: minimum swiezego 1000 rozpoznane jako dana UZYTKOWNIKA"),
                   Zrodlo(s, "swieze", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("P: zyski i parametry pomieszczenia tez od UZYTKOWNIKA"),
                   Zrodlo(s, "zyski.q", zrUzytkownik) && Zrodlo(s, "pomieszczenie.t", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("P: przy komplecie danych uzytkownika NIE MA o co pytac"),
                   Propozycja(komenda, kZ2).isEmpty(), s);
}

void GrupaQ(TStanKarty& s)
{
    ZapiszKontrole(QStringLiteral("Q: zdanie z obciazeniem I warunkami = nowe zadanie"),
                   R().CzyPelneZadanie(kQa) && R().CzyPelneZadanie(kQb), s);
    // None of these names both a load and room conditions. The first is the closest case, since it
    // does mention the room and a number.
    ZapiszKontrole(QStringLiteral("Q: sama poprawka to NIE nowe zadanie"),
                   !R().CzyPelneZadanie(QStringLiteral("zmien temperature pomieszczenia na 22")) &&
                       !R().CzyPelneZadanie(QStringLiteral("chlodnica tsc=5")) &&
                       !R().CzyPelneZadanie(QStringLiteral("przyjmij")),
                   s);
    // The card now holds the 1000 m3/h of fresh air from kQa. kQb says nothing about fresh air,
    // and the checks below show what that leftover value does to the second task.
    NowaKarta(s,
              QStringLiteral("analiza system lato odzysk=75 mieszanie swieze=1000 zyski q=30 mw=5 pomieszczenie t=24 "
                             "rh=50"),
              kQa);
    ZapiszKontrole(QStringLiteral("Q: karta pamieta ZDANIE, z ktorego powstala"), !s.Karta.Zdanie.isEmpty(), s);
    ZapiszKontrole(QStringLiteral("Q: INNE nowe zadanie kasuje karte (swieze=1000 nie wraca do cleanroomu)"),
                   R().CzyNoweZadanie(&s.Karta, kQb), s);
    // After a proposal is accepted the original sentence is run again. Treating it as a new task
    // would throw away the card that has just been agreed.
    ZapiszKontrole(QStringLiteral("Q: TO SAMO zadanie karty NIE kasuje (wykonanie po \"przyjmij\")"),
                   !R().CzyNoweZadanie(&s.Karta, kQa), s);
    const QString modelu = QStringLiteral(
        "analiza system lato mieszanie chlodnica rhpom=50 nagrzewnica swieze=12500 zyski q=20 mw=1 pomieszczenie t=20 "
        "rh=50 kubatura=5000 wymiany=20");
    // Runs on the old card deliberately. kQb names its own gains, so those pass, but not fresh
    // air, so 12500 is put back to 1000 with a single note. This is the effect that clearing the
    // card for a new task prevents.
    QString w = Chron(s, modelu, kQb);
    ZapiszKontrole(QStringLiteral("Q: na STAREJ karcie straznik faktycznie cofal swieze 12500 -> 1000"),
                   Ma(w, "swieze=1000") && s.Uwagi.size() == 1, s);
    s.Karta.Wyczysc();
    w = Chron(s, modelu, kQb);
    ZapiszKontrole(QStringLiteral("Q: po skasowaniu karty 12500 zostaje nietkniete"),
                   Ma(w, "swieze=12500") && s.Uwagi.isEmpty(), s);
    // kQb is a complete task, so the answer here is decided by the empty card: there is nothing to
    // clear.
    ZapiszKontrole(QStringLiteral("Q: pusta karta - reset niepotrzebny"), !R().CzyNoweZadanie(&s.Karta, kQb), s);
}

void GrupaR(TStanKarty& s)
{
    s.Pola.clear();
    R().PolaKomendy(assistant::BezPolskichZnakow(QStringLiteral("przyjmij pomieszczenie t=24 rh=50")), s.Pola);
    ZapiszKontrole(QStringLiteral("R: korekta ze slowem sekcji daje KLUCZ Z SEKCJA"),
                   NaLiscie(s.Pola, QStringLiteral("pomieszczenie.t=24")) &&
                       NaLiscie(s.Pola, QStringLiteral("pomieszczenie.rh=50")),
                   s);
    // One flag gathers all six keys. Those with a section, or belonging to no section, must be
    // accepted; t, rh and tsc alone may belong to several sections and must be rejected.
    bool jednoznaczne = true;
    for (const char* k : {"pomieszczenie.t", "kubatura", "odzysk"})
        jednoznaczne = jednoznaczne && R().CzyKluczJednoznaczny(QLatin1String(k));
    for (const char* k : {"t", "rh", "tsc"}) jednoznaczne = jednoznaczne && !R().CzyKluczJednoznaczny(QLatin1String(k));
    ZapiszKontrole(QStringLiteral("R: klucz jednoznaczny rozpoznany, goly - odrzucony"), jednoznaczne, s);
    const QString komenda = QStringLiteral(
        "analiza system lato zewnetrze t=30 rh=45 odzysk=75 swieze=1000 zyski q=30 mw=5 pomieszczenie t=20 rh=45");
    // Documents how the routine behaves with a bare key: the first t in the command is the outdoor
    // one, so it is changed from 30 to 24 and the room is not. Callers therefore have to pass a
    // key with its section, as the next call does.
    QString w = R().PodmienPoleKomendy(komenda, QStringLiteral("t"), 24);
    ZapiszKontrole(QStringLiteral("R: DOWOD wady - gole \"t\" podmienia ZEWNETRZE, nie pomieszczenie"),
                   Ma(w, "zewnetrze t=24"), s);
    w = R().PodmienPoleKomendy(komenda, QStringLiteral("pomieszczenie.t"), 24);
    ZapiszKontrole(QStringLiteral("R: z sekcja podmiana trafia wlasciwie i NIE rusza czerpni"),
                   Ma(w, "pomieszczenie t=24") && Ma(w, "zewnetrze t=30"), s);
}

void GrupaS(TStanKarty& s)
{
    // "oblicz" alone could read as permission to go ahead, but within a full task it must give 0,
    // so that the sentence goes to the model and is not taken as an answer to the previous
    // proposal.
    ZapiszKontrole(QStringLiteral("S: pelne nowe zadanie ze slowem \"oblicz\" to NIE zgoda"), Odpowiedz(kZ3) == 0, s);
    ZapiszKontrole(QStringLiteral("S: krotkie polecenie czynnosci nadal jest zgoda"),
                   Odpowiedz(QStringLiteral("narysuj to wreszcie, prosze")) == 1 &&
                       Odpowiedz(QStringLiteral("dobra, licz")) == 1 && Odpowiedz(QStringLiteral("JEST OK NARYSUJ")) == 1,
                   s);
    // The counterpart to the first check: length alone must not cancel consent. "przyjmuje" is an
    // explicit answer to the proposal, while "oblicz" is an ordinary verb that a new task may
    // contain.
    ZapiszKontrole(QStringLiteral("S: slowo PROTOKOLU wygrywa nawet w dlugim zdaniu"),
                   Odpowiedz(QStringLiteral("przyjmuje te zalozenia, ale pamietaj ze w pomieszczeniu ma byc utrzymana "
                                            "temperatura 22 C i wilgotnosc 45 procent, odzysk zostaw taki jak proponujesz, "
                                            "reszta bez zmian")) == 1,
                   s);
    ZapiszKontrole(QStringLiteral("S: odmowa i zaprzeczenie bez zmian"),
                   Odpowiedz(QStringLiteral("odrzuc")) == -1 && Odpowiedz(QStringLiteral("nie rysuj tego jeszcze")) == 0 &&
                       Odpowiedz(QStringLiteral("CZEMU NIE NARYSOWALES?")) == 0,
                   s);
}

void GrupaT(TStanKarty& s)
{
    ZapiszKontrole(QStringLiteral("T: zdanie testowe jest DLUZSZE niz 400 znakow (straznik testu)"), kZ4.size() > 400, s);
    // Together with the length check this protects the rest of the group. If kZ4 were shortened or
    // reworded, the cut-off case below would no longer lose the room conditions. A missing word
    // gives -1 and fails as well.
    ZapiszKontrole(QStringLiteral("T: parametry pomieszczenia stoja ZA 400. znakiem"),
                   kZ4.indexOf(QStringLiteral("pomieszczeniu")) >= 400, s);
    // A cold-store card with the room at 5 degrees, far from the 24 of kZ4, so that a value
    // wrongly put back would be plain to see.
    NowaKarta(s,
              QStringLiteral("analiza system lato odzysk=80 chlodnica tsc=5 t=7 osuszacz rhpom=50 zyski q=7 mw=2 "
                             "pomieszczenie t=5 rh=90"),
              QStringLiteral("usuniecie z pomieszczenia Qt=7kW i wt=2kg/h, temperatura do utrzymania +5oC i RH=90%"));
    ZapiszKontrole(QStringLiteral("T: karta chlodni ma zamkniete pomieszczenie t=5"),
                   Zrodlo(s, "pomieszczenie.t", zrUzytkownik), s);
    ZapiszKontrole(QStringLiteral("T: NOWE dlugie zadanie rozpoznane mimo parametrow na koncu"),
                   R().CzyPelneZadanie(kZ4) && R().CzyNoweZadanie(&s.Karta, kZ4), s);
    // The first 400 characters end before the room conditions, so the cut text is no complete task
    // and the old card would survive. Callers must pass the whole sentence.
    ZapiszKontrole(QStringLiteral("T: DOWOD wady - to samo zdanie OBCIETE do 400 znakow reset ZGUBI"),
                   !R().CzyNoweZadanie(&s.Karta, kZ4.left(400)), s);
    // The guard runs against the cold-store card, where the room's 5 degrees are locked. The
    // change to 24 passes without notes because the full sentence states the new values itself.
    const QString w = Chron(s,
                            QStringLiteral("analiza system lato zewnetrze t=30 rh=45 odzysk=75 mieszanie swieze=1000 zyski "
                                           "q=30 mw=5 pomieszczenie t=24 rh=50"),
                            kZ4);
    ZapiszKontrole(QStringLiteral("T: na PELNYM zdaniu straznik NIE cofa 24 na 5"),
                   Ma(w, "pomieszczenie t=24") && s.Uwagi.isEmpty(), s);
    NowaKarta(s,
              QStringLiteral("analiza system lato odzysk=75 mieszanie swieze=1000 chlodnica tsc=7 nawiew v=10000 zyski "
                             "q=30 mw=5"),
              kZ5);
    ZapiszKontrole(QStringLiteral("T: \"strumien nawiewu 10000m3/h\" to dana UZYTKOWNIKA, nie propozycja"),
                   Zrodlo(s, "nawiew.v", zrUzytkownik), s);
}

}  // namespace

// Notes whether the program already had a card, creates one if not, and empties it in either case.
// Earlier contents are not saved, so a caller must not expect them back afterwards.
TKartaProgramuGrupy::TKartaProgramuGrupy() : bylo_(assistant::KartaZadania != nullptr)
{
    if (!bylo_) assistant::KartaZadania = std::make_unique<assistant::TKartaZadania>();
    assistant::KartaZadania->Wyczysc();
}

TKartaProgramuGrupy::~TKartaProgramuGrupy()
{
    // A card that existed before is left in place but empty; one created by the constructor is
    // destroyed. When two of these are nested, the inner one finds a card and so does not destroy
    // the outer one's.
    if (bylo_)
        assistant::KartaZadania->Wyczysc();
    else
        assistant::KartaZadania.reset();
}

void ZapiszKontrole(const QString& opis, bool ok, TStanKarty& s, const QString& szczegol)
{
    // The check is counted whether or not it passes; the detail line is added only on failure and
    // when there is one.
    if (!s.Sprawdz(ok, opis) && !szczegol.isEmpty()) s.Linie << QStringLiteral("       ") + szczegol;
}

// Compares whole entries, unlike Ma: "wymiany=2" does not match an entry "wymiany=25". Letter case
// is ignored.
bool NaLiscie(const QStringList& lista, const QString& tekst) { return lista.contains(tekst, Qt::CaseInsensitive); }

QString WartoscPoZnaczniku(const QString& tekst, const QString& znacznik)
{
    const int p = tekst.indexOf(znacznik);
    if (p < 0) return {};
    const int start = p + znacznik.size();
    // The value ends at the next space or, without one, at the end of the text: for the marker
    // "V=", "V=5000 t=20" gives "5000". Other white space does not end it. The first occurrence of
    // the marker counts.
    const int koniec = tekst.indexOf(u' ', start);
    return tekst.mid(start, koniec < 0 ? -1 : koniec - start);
}

double LiczbaPoZnaczniku(const QString& tekst, const QString& znacznik)
{
    const QString w = WartoscPoZnaczniku(tekst, znacznik);
    double v = 0;
    // A missing marker, an empty value and an unreadable number all give -99, so a caller cannot
    // tell them apart and should not use this where -99 is a possible result.
    if (w.isEmpty() || !numtext::TryStrToFloat(QString(w).replace(u'.', numtext::kProgramSeparator), v)) return -99;
    return v;
}

QString CzescSekcji(const QString& podsumowanie)
{
    const int p = podsumowanie.indexOf(QLatin1String("sekcje="));
    // Takes at most 80 characters, starting with the marker itself; a shorter remainder is
    // returned whole.
    return p < 0 ? QString() : podsumowanie.mid(p, 80);
}

QString AnalizaProbna(const QString& komenda, const QString& zdanie) { return R().AnalizaProbna(komenda, zdanie); }

void GrupyAdoK(TStanKarty& s)
{
    // The order is part of the test: the card built in D is carried through E, F, G and I. Moving
    // a group or running one alone changes what the guard has to compare against.
    GrupaA(s);
    GrupaB(s);
    GrupaC(s);
    GrupaD(s);
    GrupyEFG(s);
    GrupaH(s);
    GrupaI(s);
    GrupaJ(s);
    GrupaK(s);
}

void GrupyOdoT(TStanKarty& s)
{
    // Unlike the groups from D to I, these pass no card on: P, Q and T build their own with
    // NowaKarta, and O, R and S use none.
    GrupaO(s);
    GrupaP(s);
    GrupaQ(s);
    GrupaR(s);
    GrupaS(s);
    GrupaT(s);
}

void GrupaX(TStanKarty& s)
{
    ZapiszKontrole(QStringLiteral("X: \"ok\" samo w sobie NIE jest opisem zadania"),
                   !R().CzyPelneZadanie(QStringLiteral("ok")), s);
    ZapiszKontrole(QStringLiteral("X: oba zdania sa pelnymi zadaniami"), R().CzyPelneZadanie(kXa) && R().CzyPelneZadanie(kXb),
                   s);
    NowaKarta(s,
              QStringLiteral("analiza system zima odzysk=80/70 swieze=1500 nagrzewnica nawilzacz para rhpom=60 zyski "
                             "q=-20 mw=2 pomieszczenie t=20 rh=60"),
              kXa);
    ZapiszKontrole(QStringLiteral("X: karta pierwszego zadania trzyma zyski -20 jako dane uzytkownika"),
                   Zrodlo(s, "zyski.q", zrUzytkownik), s);
    // The same city, room and fresh air appear in both sentences, so the changed gains alone must
    // be enough to recognise a new task. Otherwise the locked -20 would be put back over the new
    // -2.
    ZapiszKontrole(QStringLiteral("X: DRUGIE zadanie (inne zyski) kasuje karte - mimo tego samego miasta"),
                   R().CzyNoweZadanie(&s.Karta, kXb), s);
    // The text passed as evidence decides the result. With a bare "ok" in place of the task there
    // is nothing to compare with the card, so the old card would stay; the next check appends the
    // same word to the full sentence and must still get a reset.
    ZapiszKontrole(QStringLiteral("X: DOWOD wady - przy dowodzie \"ok\" reset NIE zadziala"),
                   !R().CzyNoweZadanie(&s.Karta, QStringLiteral("ok")), s);
    const QString zOk = kXb + QStringLiteral(" ok");
    ZapiszKontrole(QStringLiteral("X: opis zadania z doklejonym \"ok\" nadal jest zadaniem"),
                   R().CzyPelneZadanie(zOk) && R().CzyNoweZadanie(&s.Karta, zOk), s);
}

void GrupaU(TStanKarty& s)
{
    // "odzyskiem" contains "zyskiem", so a plain substring search would find a heat gain here. The
    // room temperature is present, which leaves the gain as the deciding part.
    ZapiszKontrole(QStringLiteral("U: \"odzyskiem\" NIE jest zyskiem ciepla"),
                   !R().CzyPelneZadanie(QStringLiteral("uklad z odzyskiem ciepla, w pomieszczeniu +22 C")), s);
    ZapiszKontrole(QStringLiteral("U: prawdziwe zyski nadal rozpoznane"),
                   R().CzyPelneZadanie(QStringLiteral("zyski ciepla 30 kW, w pomieszczeniu +24 C i RH 50%")), s);
    ZapiszKontrole(QStringLiteral("U: zwykla poprawka ze slowem \"odzysk\" NIE kasuje karty"),
                   !R().CzyPelneZadanie(QStringLiteral(
                       "w tym ukladzie z odzyskiem zostaw wszystko, zmien tylko temperature w pomieszczeniu na 22")),
                   s);
    // "kwota" begins with the letters of the unit but has no digit before them, so it must not
    // count as a power, whereas "30kW" must.
    ZapiszKontrole(QStringLiteral("U: jednostka przyklejona do cyfry dziala, oderwana nie"),
                   R().CzyPelneZadanie(QStringLiteral("zyski 30kW ciepla, pomieszczenie 24 C")) &&
                       !R().CzyPelneZadanie(QStringLiteral("kwota za klimatyzacje w pomieszczeniu")),
                   s);
}

QStringList LinieTestuKarty()
{
    // One state runs through all the blocks, collecting lines and counts and handing the card from
    // block to block, so the sequence below should be kept.
    TStanKarty s;
    GrupyAdoK(s);
    BlokL(s);
    BlokMN(s);
    GrupyOdoT(s);
    BlokiWW2(s);
    BlokW3F14(s);
    GrupaX(s);
    BlokiYdoZD(s);
    GrupaU(s);
    s.Linie << QString() << QStringLiteral("--- TAK WYGLADA PROPOZYCJA, KTORA ZOBACZY UZYTKOWNIK ---");
    {
        // A fresh, empty program card is needed for the sample: as group J shows, a proposal
        // already asked and recorded is not made again, and the section would come out blank.
        const TKartaProgramuGrupy karta;
        const QString propozycja = R().ZbierzZalozeniaModelu(kK1, kZ1);
        // Line ends are unified before splitting, so that no carriage return is left at the end of
        // a line.
        s.Linie << QString(propozycja).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    }
    // Added last because the counts are complete only now. Each prepend goes to the very top, so
    // the result is inserted before the title in order to end up below it.
    s.Linie.prepend(QStringLiteral("WYNIK: ") + Liczba(s.Poprawne) + u'/' + Liczba(s.Wszystkie) +
                    QStringLiteral(" sprawdzen poprawnych"));
    s.Linie.prepend(QStringLiteral("=== TEST KARTY ZADANIA (pochodzenie liczb, zamki, dryf, typologia) ==="));
    return s.Linie;
}

}  // namespace karta

void TestKartyZadania() { ZapiszPlikWyniku(SciezkaWyniku(QStringLiteral("testy_karta_wynik.txt")), karta::LinieTestuKarty()); }

}  // namespace selftest
