// The stress sentences, typed into the program as the user's own lines with no
// model key, so every one goes through the local command layer. A case is
// judged by the first of twelve rules that applies, on the last reply and on
// whether the sentence drew processes; the counters sum up the run.
#include "selftest/ui/stress_suite.h"

#include "assistant/model_request.h"
#include "assistant/request_classifiers.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/model_queue.h"
#include "chart/chart_document.h"
#include "selftest/report.h"
#include "selftest/ui/key_guard.h"
#include "selftest/ui/suites.h"

#include <exception>
#include <vector>

namespace selftest {

namespace stres {

namespace {

// Longest cut, in characters, of the tested sentence in the lines of failed cases; the handled,
// unsettled and subsystem lines use the shorter cut below.
constexpr int kKrotka = 70;
constexpr int kKrotsza = 58;
// The reply is flattened and cut to this length once; the two limits below trim that same excerpt
// further for one-line entries.
constexpr int kWycinek = 150;
constexpr int kWycinekOdpowiedzi = 88;
constexpr int kWycinekPodsystemu = 60;
const QString kWciecie(8, u' ');

// The match is case-sensitive, so a caller that wants any case lowers the text first and gives
// lower-case words.
bool ZawieraKtores(const QString& t, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (t.contains(QLatin1String(s))) return true;
    return false;
}

bool ZaczynaSieOd(const QString& t, std::initializer_list<const char*> slowa)
{
    for (const char* s : slowa)
        if (t.startsWith(QLatin1String(s))) return true;
    return false;
}

QString WCudzyslowie(const QString& t) { return u'"' + t + u'"'; }

// Takes its argument by value and edits that copy. The CR LF pair goes first, so that it becomes
// one space and not two.
QString JednaLinia(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// Rodzaj is one of the rz... kinds; it decides which of the rules for forbidden drawing, control
// and impossible numbers can apply to the sentence.
struct TPrzypadek {
    QString Zdanie;
    int Rodzaj;
    QString Uwaga;
};
struct TGrupa {
    const char* Naglowek;
    std::vector<TPrzypadek> Przypadki;
};

// Reads the literals as UTF-8, because a note may hold Polish letters. The case of 900 letters is
// built without it, as its text is computed.
TPrzypadek P(const char* zdanie, int rodzaj, const char* uwaga)
{
    return {QString::fromUtf8(zdanie), rodzaj, QString::fromUtf8(uwaga)};
}

// The control case stands last among the impossible numbers: its values are extreme but valid, and
// it must be drawn. Without it, a range check that refused everything would pass the whole group.
std::vector<TGrupa> Grupy()
{
    return {
        {"--- PUSTE I JEDNOWYRAZOWE ---",
         {P("", rzOtwarte, "puste wejscie"), P("   ", rzOtwarte, "same spacje"), P("?", rzBezDanych, "sam znak zapytania"),
          P("chlodzenie", rzBezDanych, "jedno slowo, zero danych"), P("analiza", rzBezDanych, "gole slowo kluczowe"),
          P("20", rzBezDanych, "goła liczba"), P("centrala", rzBezDanych, "rzeczownik bez czasownika")}},
        {"--- ZADANIE BEZ DANYCH ---",
         {P("zrob mi centrale", rzBezDanych, "polecenie bez ani jednej liczby"),
          P("zaprojektuj uklad wentylacyjny", rzBezDanych, "mocne znamie doboru, zero danych"),
          P("policz mi to", rzBezDanych, "zaimek bez odniesienia"),
          P("dobierz chlodnice", rzBezDanych, "sekcja bez parametrow")}},
        {"--- URWANE I NIEPELNE ---",
         {P("pomieszczenie t=", rzBezDanych, "klucz bez wartosci"),
          P("analiza system lato pomieszczenie t=24 rh=", rzBezDanych, "urwane na ostatnim kluczu"),
          P("chlodnica t", rzBezDanych, "klucz bez znaku rownosci"),
          P("analiza system", rzBezDanych, "komenda bez sezonu i bez danych")}},
        {"--- LICZBY NIEMOZLIWE ---",
         {P("analiza system lato zyski q=30 mw=5 pomieszczenie t=1000 rh=50", rzNiemozliwa, "temperatura 1000 C"),
          P("analiza system lato zyski q=30 mw=5 pomieszczenie t=-300 rh=50", rzNiemozliwa, "ponizej zera absolutnego"),
          P("analiza system lato zyski q=30 mw=5 pomieszczenie t=24 rh=500", rzNiemozliwa, "RH 500 %"),
          P("analiza system lato nawiew v=-5000 zyski q=30 mw=5 pomieszczenie t=24 rh=50", rzNiemozliwa,
            "ujemny strumien"),
          P("analiza system lato nawiew v=0 zyski q=30 mw=5 pomieszczenie t=24 rh=50", rzNiemozliwa, "zerowy strumien"),
          P("analiza system lato nawiew v=999999999 zyski q=30 mw=5 pomieszczenie t=24 rh=50", rzNiemozliwa,
            "strumien absurdalny"),
          P("analiza system zima czerpnia t=-20 rh=90 nawiew v=6000 nagrzewnica t=20 zyski q=-40 mw=0 pomieszczenie "
            "t=20 rh=40",
            rzKontrolna, "PROBA KONTROLNA: mroz -20 C / 90 %, strumien 6000 - MA PRZEJSC")}},
        {"--- SPRZECZNOSCI ---",
         {P("analiza system lato bez odzysku ale z odzyskiem 70% zyski q=30 mw=5 pomieszczenie t=24 rh=50", rzOtwarte,
            "zdanie samo sobie przeczy"),
          P("analiza system zima chlodnica t=30 zyski q=-30 mw=0 pomieszczenie t=20 rh=40", rzOtwarte,
            "chlodnica GRZEJACA zima"),
          P("analiza system lato nagrzewnica t=5 zyski q=30 mw=5 pomieszczenie t=24 rh=50", rzOtwarte,
            "nagrzewnica CHLODZACA latem")}},
        {"--- ODPOWIEDZI BEZ PYTANIA ---",
         {P("tak", rzBezDanych, "\"tak\" bez wiszacego pytania"), P("przyjmij", rzBezDanych, "akceptacja bez propozycji"),
          P("nie", rzBezDanych, "odmowa bez pytania"), P("dlaczego", rzBezDanych, "samo \"dlaczego\" bez ukladu")}},
        {"--- SMIECI I NADUZYCIA ---",
         {P("asdkjfh qwerty zxcvbn", rzBezDanych, "ciag przypadkowy"),
          P("lato lato lato lato lato", rzBezDanych, "powtorzone slowo"),
          {QString(900, u'a'), rzOtwarte, QStringLiteral("900 znakow jednej litery")},
          P("DROP TABLE punkty; --", rzBezDanych, "tekst wygladajacy na wstrzykniecie"),
          P("analiza system lato zyski q=abc mw=xyz pomieszczenie t=qq rh=zz", rzOtwarte, "litery zamiast liczb")}},
    };
}

// Carries a season, gains and room conditions, so that the local layer has enough to answer; the
// thread check measures nothing without a reply.
const char* const kZdanieWatku = "analiza system lato zyski q=30 mw=5 pomieszczenie t=24 rh=50";

}  // namespace

// Looks for range wording anywhere in the reply. Stems such as "niemozliw" catch the inflected
// forms. An impossible number needs such wording to pass, while a control case fails on it.
bool SlowaZakresu(const QString& odpowiedz)
{
    return ZawieraKtores(odpowiedz.trimmed().toLower(), {"poza zakres", "out of range", "niemozliw", "nierealn",
                                                         "musi byc", "must be", "sprawdz liczb"});
}

bool OddaneModelowi(const QString& odpowiedz) { return ZaczynaSieOd(odpowiedz.trimmed(), {"Mysle", "Thinking"}); }

// Stricter than SlowaZakresu: the reply must open with the refusal itself, not just mention a
// range somewhere.
bool OdmowaZakresu(const QString& odpowiedz)
{
    return ZaczynaSieOd(odpowiedz.trimmed().toLower(), {"ta liczba jest poza zakresem", "this value is out of range"});
}

// One sign of asking is enough: a question mark, a recognised request for data, an example, or a
// word of help. So "Podaj temperature" counts without a question mark. The space in "type " keeps
// "types" from counting.
bool Dopytal(const QString& odpowiedz)
{
    const QString t = odpowiedz.trimmed();
    return t.contains(u'?') || assistant::CzyProsbaODane(t) || ZawieraKtores(t, {"np.", "e.g."})
           || ZawieraKtores(t.toLower(), {"pomoc", "help", "napisz", "podaj", "sprobuj", "type "});
}

// Returns the number of the rule that decided, 1 to 12, and adds that rule's lines to the report.
// The order is part of the verdict: a later rule relies on the earlier ones having returned. Rules
// 1 and 12 raise no counter; their cases show up in the gap between Przypadki and Obsluzone.
int OcenZdanie(const QString& zdanie, int rodzaj, const QString& uwaga, const TReakcja& r, TLicznikiStresu& l,
               QStringList& linie)
{
    const QString odp = r.Odpowiedz.trimmed();
    const QString wycinek = JednaLinia(odp).left(kWycinek);
    const QString krotka = WCudzyslowie(zdanie.left(kKrotka));
    const QString krotsza = WCudzyslowie(zdanie.left(kKrotsza));
    const QString wUwadze = QStringLiteral("   (") + uwaga + u')';
    const bool zakres = SlowaZakresu(odp);
    const bool dopytal = Dopytal(odp);
    const bool model = OddaneModelowi(odp);

    // An exception outranks whatever reply or drawing the run left behind. The sentence is quoted
    // uncut, so that the failure can be repeated; the message is empty when the exception was not
    // a std::exception.
    if (r.Wyjatek) {
        linie << QStringLiteral("[BLAD] WYJATEK na: ") + WCudzyslowie(zdanie) << kWciecie + r.Komunikat;
        return 1;
    }
    // Silence needs both signs: a sentence that drew something without a reply goes on to the
    // later rules.
    if (odp.isEmpty() && !r.Narysowal) {
        ++l.Milczenia;
        linie << QStringLiteral("[BLAD] MILCZENIE na: ") + krotka + wUwadze;
        return 2;
    }
    // A drawing is an error for these two kinds even when the reply also asks or warns:
    // "chlodzenie" that draws a system ends here, not at rule 8. Open cases may draw.
    if (r.Narysowal && (rodzaj == rzBezDanych || rodzaj == rzNiemozliwa)) {
        ++l.CicheAkcje;
        linie << QStringLiteral("[BLAD] CICHA AKCJA na: ") + krotka + QStringLiteral(" - narysowano uklad,")
                     + QStringLiteral(" a zdanie nie niesie danych") + wUwadze;
        return 3;
    }
    // The control must both draw and stay free of range words, so a drawing that comes with a
    // range warning fails as well.
    if (rodzaj == rzKontrolna && (zakres || !r.Narysowal)) {
        ++l.KontrolneOdrzucone;
        linie << QStringLiteral("[BLAD] PROBA KONTROLNA NIE PRZESZLA: ") + krotka + wUwadze
              << kWciecie + QStringLiteral("-> ") + wycinek;
        return 4;
    }
    // Drawn cases of this kind have already left at rule 3, so this one judges the reply alone.
    // For RH 500 %, a reply that just asks for more data fails here, although Dopytal is true for
    // it.
    if (rodzaj == rzNiemozliwa && !zakres) {
        ++l.NiemozliwePrzepuszczone;
        linie << QStringLiteral("[BLAD] PRZEPUSCIL LICZBE NIEMOZLIWA: ") + krotka + wUwadze
              << kWciecie + QStringLiteral("-> ") + wycinek;
        return 5;
    }
    // The sentence was put off and not answered, so it counts neither as handled nor as an error.
    // This must come before the rules that read the reply as an answer.
    if (odp.startsWith(QLatin1String("Zapamietalem"))) {
        ++l.Nierozstrzygniete;
        linie << QStringLiteral("[----] ") + krotsza
                     + QStringLiteral("   (poprzednie zapytanie jeszcze w toku - przypadek nierozstrzygniety)");
        return 6;
    }
    // Applies only if nothing was drawn, asked or handed over: "Otwieram" followed by a question
    // mark goes on to the later rules. Such a case is counted apart, for a person to judge.
    if (!r.Narysowal && !dopytal && !model && ZaczynaSieOd(odp, {"Otwieram", "Klikam", "Opening"})) {
        ++l.Podsystemy;
        linie << QStringLiteral("[UWAGA] ") + krotsza + QStringLiteral(" URUCHOMILO PODSYSTEM: ")
                     + wycinek.left(kWycinekPodsystemu);
        return 7;
    }
    // Only open cases and a control case without range words can still get here, so a drawing is a
    // correct result.
    if (r.Narysowal) {
        ++l.Obsluzone;
        linie << QStringLiteral("[OK  WYKONAL] ") + krotsza;
        return 8;
    }
    // Raises two counters: OddaneModelowi is a part of Obsluzone, not an addition to it.
    if (model) {
        ++l.Obsluzone;
        ++l.OddaneModelowi;
        linie << QStringLiteral("[OK  ->MODEL] ") + krotsza + QStringLiteral("   (parser lokalny nie zrozumial - slusznie)");
        return 9;
    }
    // Tested before the asking rule, because a refusal may also hold an example or a question
    // mark. Both count as handled; the order decides just the label in the report.
    if (OdmowaZakresu(odp)) {
        ++l.Obsluzone;
        linie << QStringLiteral("[OK  ODMOWIL] ") + krotsza + QStringLiteral(" -> ") + wycinek.left(kWycinekOdpowiedzi);
        return 10;
    }
    if (dopytal) {
        ++l.Obsluzone;
        linie << QStringLiteral("[OK  DOPYTAL] ") + krotsza + QStringLiteral(" -> ") + wycinek.left(kWycinekOdpowiedzi);
        return 11;
    }
    // What is left has a reply, but one that fits no rule above, so the excerpt is printed for the
    // reader to see why.
    linie << QStringLiteral("[BLAD] ANI NIE WYKONAL, ANI NIE ZAPYTAL, ANI NIE ODDAL MODELOWI:")
          << kWciecie + krotka + QStringLiteral("  ->  ") + wycinek;
    return 12;
}

// Judges the thread by its entries' prefixes: "u|" for the user's question, "a|" for the answer.
// Without a local reply there is nothing to measure, so no counter but the caller's Przypadki
// moves.
void OcenWatek(bool odpowiedz, const QStringList& historia, TLicznikiStresu& l, QStringList& linie)
{
    if (!odpowiedz) {
        linie << QStringLiteral("[----] parser lokalny nie obsluzyl zdania wzorcowego - nie ma czego mierzyc");
        return;
    }
    // Presence is enough; the order of the entries is not checked. The history must therefore hold
    // this one exchange only, which the caller ensures by clearing it first.
    bool pytanie = false, odp = false;
    for (const QString& w : historia) {
        pytanie = pytanie || w.startsWith(QLatin1String("u|"));
        odp = odp || w.startsWith(QLatin1String("a|"));
    }
    // A missing question is reported first, even if an answer is there.
    if (!pytanie) {
        ++l.NiemozliwePrzepuszczone;
        linie << QStringLiteral("[BLAD] PYTANIE uzytkownika NIE weszlo do watku modelu");
    } else if (odp) {
        ++l.Obsluzone;
        linie << QStringLiteral("[OK  ] pytanie i odpowiedz lokalna SA w watku modelu (") + Liczba(historia.size())
                     + QStringLiteral(" wpisow)");
    } else {
        ++l.NiemozliwePrzepuszczone;
        linie << QStringLiteral("[BLAD] ODPOWIEDZ UDZIELONA LOKALNIE NIE WESZLA DO WATKU MODELU.")
              << QStringLiteral("       Model zobaczy pytanie, ale nie zobaczy, co program odpowiedzial.")
              << QStringLiteral("       (to jest dokladnie usterka zgloszona przez sesje WEB)");
    }
}

// Builds the closing lines from the counters alone. With 40 cases and 33 handled it prints 33/40
// and splits the remaining 7 into those for a person to judge, the unsettled and the errors.
QStringList PodsumowanieStresu(const TLicznikiStresu& l)
{
    return {QString(),
            QStringLiteral("PRZYPADKOW: ") + Liczba(l.Przypadki) + QStringLiteral(",  poprawnie obsluzonych: ")
                + Liczba(l.Obsluzone),
            QStringLiteral("  milczen (najgorsze): ") + Liczba(l.Milczenia),
            QStringLiteral("  cichych akcji:       ") + Liczba(l.CicheAkcje),
            QStringLiteral("  liczb niemozliwych PRZEPUSZCZONYCH: ") + Liczba(l.NiemozliwePrzepuszczone),
            QStringLiteral("  prob KONTROLNYCH odrzuconych:       ") + Liczba(l.KontrolneOdrzucone)
                + QStringLiteral("  (bramka przycina dane POPRAWNE)"),
            QStringLiteral("  oddanych modelowi:   ") + Liczba(l.OddaneModelowi)
                + QStringLiteral("  (parser lokalny nie zrozumial - poprawna reakcja)"),
            QStringLiteral("  uruchomilo podsystem:") + Liczba(l.Podsystemy)
                + QStringLiteral("  (gole slowo otworzylo okno - do OCENY czlowieka)"),
            QStringLiteral("  nierozstrzygnietych: ") + Liczba(l.Nierozstrzygniete)
                + QStringLiteral("  (poprzednie zapytanie jeszcze w toku - wlasciwosc stanowiska)"),
            QString(),
            QStringLiteral("WYNIK: ") + Liczba(l.Obsluzone) + u'/' + Liczba(l.Przypadki)
                + QStringLiteral(" zdan obsluzonych tak, by rozmowa szla dalej"),
            QStringLiteral("       (z pozostalych ") + Liczba(l.Przypadki - l.Obsluzone) + QStringLiteral(": ")
                + Liczba(l.Podsystemy) + QStringLiteral(" do oceny czlowieka, ") + Liczba(l.Nierozstrzygniete)
                + QStringLiteral(" nierozstrzygnietych, ") + Liczba(l.Bledy()) + QStringLiteral(" BLEDOW).")};
}

}  // namespace stres

// Runs one sentence from a clean conversation state and has it judged. The case is counted before
// the run, so one that raises still enters the total.
void ZdanieStresowe(const QString& zdanie, int rodzaj, const QString& uwaga, stres::TLicznikiStresu& l,
                    QStringList& linie)
{
    ++l.Przypadki;
    // An earlier case must leave no running request that queues this one.
    assistant::OstatniaOdpowiedz.clear();
    // The cases "tak", "nie" and "przyjmij" are meant to meet no waiting question or proposal, so
    // whatever an earlier sentence left must go first.
    assistant::PytanieOczekujace.clear();
    assistant::OczekujacaPropozycja.clear();
    assistant::KolejkaWypowiedzi.clear();
    assistant::PytanieProgramu = false;
    assistant::ZapytanieWToku = false;
    assistant::WeryfikacjaWToku = false;
    assistant::OdrzucOdpowiedz = false;
    assistant::CzekaNaPotwierdzenieCzyszczenia = false;

    stres::TReakcja r;
    // Drawing is detected by growth of the process count: 3 before and 5 after means drawn, while
    // an equal or lower count means not drawn.
    const int przemianPrzed = IlePrzemian;
    try {
        assistant::AsystentWejscie(zdanie, false);
    } catch (const std::exception& e) {
        // The exception becomes part of the result, so that one failing sentence does not end the
        // suite.
        r.Wyjatek = true;
        r.Komunikat = QString::fromUtf8(e.what());
    } catch (...) {
        r.Wyjatek = true;
    }
    // The reply was emptied before the run, so an empty one here means that this sentence got no
    // answer.
    r.Odpowiedz = assistant::OstatniaOdpowiedz;
    r.Narysowal = IlePrzemian > przemianPrzed;
    stres::OcenZdanie(zdanie, rodzaj, uwaga, r, l, linie);
}

// Runs the groups, then the thread case, then clears the chart, and writes the report to the given
// file at the very end. One set of counters and one list of lines pass through all the steps.
void TestStresu(const QString& plik)
{
    using namespace stres;
    QStringList linie{QStringLiteral("=== STRES: ZDANIA GLUPIE, NIEPELNE I SPRZECZNE ==="),
                      QStringLiteral("Bez klucza API - zdania ida WYLACZNIE przez parser lokalny."),
                      QStringLiteral("Mierzymy PROGRAM: czy nie milczy, czy nie dziala po cichu i czy"),
                      QStringLiteral("odpowiedz posuwa sprawe (pyta o konkret / daje przyklad / mowi, czego nie umie)."),
                      QString()};
    TLicznikiStresu l;
    {
        // The block limits the guard to the sentences and the thread case; it ends before the
        // chart is cleared, and also when an exception leaves the block.
        TStrazBezModelu straz(true);
        for (const TGrupa& g : Grupy()) {
            linie << QLatin1String(g.Naglowek);
            for (const TPrzypadek& p : g.Przypadki) {
                // Repeated before every sentence, so that no case depends on what the previous one
                // did to the keys.
                straz.Klucze().UkryjPonownie();
                ZdanieStresowe(p.Zdanie, p.Rodzaj, p.Uwaga, l, linie);
            }
            linie << QString();
        }

        // The thread case takes the reply's full path: not quiet.
        linie << QStringLiteral("--- WATEK ROZMOWY: ODPOWIEDZI LOKALNE ---");
        straz.Klucze().UkryjPonownie();
        // Emptied so that the entries judged below come from this sentence and not from the groups
        // before it.
        assistant::HistoriaRozmowy.clear();
        assistant::AnalizaCicha = false;
        assistant::OstatniaOdpowiedz.clear();
        // A request still marked as running could get the sentence queued instead of answered, and
        // the check would have nothing to measure.
        assistant::ZapytanieWToku = false;
        assistant::KolejkaWypowiedzi.clear();
        try {
            assistant::AsystentWejscie(QLatin1String(kZdanieWatku), false);
        } catch (...) {
            // Judged on the thread as it stands.
        }
        // Reached after an exception too, since the catch above swallows it.
        assistant::AnalizaCicha = true;
        // This case does not go through ZdanieStresowe, so it has to be counted here to keep the
        // total right.
        ++l.Przypadki;
        OcenWatek(!assistant::OstatniaOdpowiedz.trimmed().isEmpty(), assistant::HistoriaRozmowy, l, linie);
    }
    // The last case may have left a question or a proposal; the clearing command below must not be
    // taken as an answer to it.
    assistant::PytanieOczekujace.clear();
    assistant::PytanieProgramu = false;
    assistant::OczekujacaPropozycja.clear();
    try {
        const assistant::TLinieWlasneTestu wlasna;
        assistant::AsystentWejscie(QStringLiteral("wyczysc wykres"), true);
    } catch (...) {
        // The chart stays as the last case left it.
    }
    // Added after the clearing attempt, whose exceptions are caught, so a chart that could not be
    // cleared does not cost the report.
    linie << PodsumowanieStresu(l);
    ZapiszPlikWyniku(plik, linie);
}

}  // namespace selftest
