// The assistant's dialogue with the model, run without a network: the replies
// are written here and handed out by the model client's replay mode, and all
// that follows a reply is the program's own path (the reply handler with its
// suspension, loop guard and retry, the dispatcher that joins a short answer
// to the suspended task or sees a new one). The repeated-question judges and
// the history window are also called directly.
#include "selftest/ui/conversation_suite.h"

#include "analysis/context.h"
#include "assistant/model_request.h"
#include "assistant/options.h"
#include "assistant/request_classifiers.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/reply_handler.h"
#include "core/interface_state.h"
#include "platform/numtext.h"
#include "selftest/report.h"
#include "selftest/ui/key_guard.h"
#include "selftest/ui/suites.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

namespace selftest {

namespace rozmowa {

// Plays conversations from prepared JSON replies and judges the assistant by the state and the
// prompts it leaves behind. TestRozmowySymulowanej sets the switches under a guard; a scenario
// then fills the reply queue, sends a task through ZapytajModelRozmowy, may type an answer as the
// user, runs its checks and prints the captured prompts. That state is global, so a scenario must
// begin with PrzygotujScenariuszRozmowy, or a pending question and counters would leak in from the
// one before. Parts 4 and 8 call the judging functions directly and use no replies.
const QString kKluczZastepczy = QStringLiteral("sk-test-placeholdr");

// The first question of a scenario goes straight to the model request and not through the
// assistant's entry, so the dispatcher comes into play only with the lines typed later. Being a
// variable, the route can be replaced.
std::function<void(const QString&)> ZapytajModelRozmowy = [](const QString& pytanie) {
    assistant::AsystentZapytajLLM(pytanie);
};

namespace {

// A JSON string literal with its quotes.
QString Napis(const QString& t)
{
    // Qt does the escaping: the text is written as a one-element array and the brackets are cut
    // off. For tak the array ["tak"] has 7 bytes, and the 5 bytes from index 1 are the word with
    // its quotes.
    const QByteArray a = QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// The settings the run changes and the keys it hides, back as they were when
// the suite ends, also through an exception: the replay mode off, the queue
// and the log empty, no question pending.
class TStrazRozmowy {
public:
    // The present values are copied here, so the object must be built before the run changes the
    // first switch.
    TStrazRozmowy()
        : cicha_(assistant::AnalizaCicha),
          zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia),
          zbieranie_(assistant::TrybTestuAsystenta),
          pamiec_(assistant::AsystentPamiecPolecen),
          linia_(assistant::OstatniePytanie),
          // The placeholder alone gives the assistant a key: the pool and the
          // stored keys are out of sight for the run, and the keyring never hears of it.
          klucze_(kKluczZastepczy)
    {
    }
    // The body runs before the member klucze_ is destroyed, so the real keys return only after the
    // replay mode is off and the queue is empty.
    ~TStrazRozmowy()
    {
        assistant::TrybOdtwarzania = false;
        assistant::GlebokoscOdtwarzania = 0;
        assistant::OdpowiedziOdtwarzane.clear();
        assistant::ZapytaniaOdtwarzane.clear();
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
        assistant::TrybTestuAsystenta = zbieranie_;
        assistant::AsystentPamiecPolecen = pamiec_;
        assistant::OstatniePytanie = linia_;
        // From here on the state is emptied, not restored: a question or history that existed
        // before the run is not kept.
        assistant::PytanieOczekujace.clear();
        assistant::PoprzedniePytanieModelu.clear();
        assistant::LicznikPowtorzenPytania = 0;
        assistant::LicznikNapraw = 0;
        assistant::PytanieProgramu = false;
        assistant::HistoriaRozmowy.clear();
    }
    // A copy would put the settings back a second time, at the end of its own life.
    TStrazRozmowy(const TStrazRozmowy&) = delete;
    TStrazRozmowy& operator=(const TStrazRozmowy&) = delete;

private:
    bool cicha_, zatwierdzaj_, zbieranie_, pamiec_;
    QString linia_;
    // Declared last, so it is built after the settings have been copied.
    TStrazKluczy klucze_;
};

// The check counters of the run and its lines.
struct TRozmowa : TDziennikRozmowy {
    int Poprawne = 0;
    int Wszystkie = 0;
    // A failed check only adds its line and leaves Poprawne behind Wszystkie; the scenario carries
    // on, so one run shows all the failures it meets.
    void Sprawdz(bool ok, const QString& opis)
    {
        ++Wszystkie;
        if (ok) ++Poprawne;
        Linie << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) + opis;
    }
};

// A pending question of blanks alone counts as none.
bool Zawieszone() { return !assistant::PytanieOczekujace.trimmed().isEmpty(); }

// The program's last answer holds its message in the language the program
// speaks: the Polish text under a Polish interface, else the English one (a
// message in the other language is a fault of the language choice).
bool Powiedzial(const char* pl, const char* en)
{
    // Looks for a fragment, so the wording around it may change, but the case must match. The
    // setup empties the last answer, so a message from an earlier scenario cannot satisfy the
    // check.
    return assistant::OstatniaOdpowiedz.contains(QLatin1String(core::CzyPolski() ? pl : en));
}

// Shows the share left by the latest CzyToSamoPytanie call, so it must be read before the judge is
// called again.
QString Udzial() { return numtext::FloatToStrFixed(assistant::PodobienstwoPytan, 15, 3); }

// The three replies differ in what comes with the question: a command and a real question suspend
// the task, a command and a polite offer do not, and a polite question without a command does.
void Scenariusze1do3(TRozmowa& r)
{
    PrzygotujScenariuszRozmowy(
        r, QStringLiteral("1. Model WYKONAL komende i przy okazji zapytal"),
        {OdpowiedzModelu(QStringLiteral("Punkt wstawiony. Jaka ma byc temperatura za nagrzewnica wtorna?"),
                         {QStringLiteral("wstaw punkt t=20 rh=50 nazwa=TR1")})});
    ZapytajModelRozmowy(QStringLiteral("zaprojektuj uklad wentylacyjny na lato"));
    r.Sprawdz(Zawieszone(), QStringLiteral("1a. pytanie po wykonanej komendzie ZAWIESZA polecenie"));
    // The loop guard compares the next question with this text; if it stayed empty, a repetition
    // could not be recognised.
    r.Sprawdz(!assistant::PoprzedniePytanieModelu.trimmed().isEmpty(),
              QStringLiteral("1b. tresc pytania zapamietana (material dla straznika petli)"));
    r.Sprawdz(assistant::OdtwarzanieNowaAnaliza,
              QStringLiteral("1c. mocne znamie doboru bez wiszacego pytania = NOWE zadanie"));
    // Must come before the next setup, which empties the list of captured prompts.
    WypiszZapytaniaScenariusza(r);

    // This reply has a question mark and a command just like the first, so neither of them can
    // decide the outcome by itself.
    PrzygotujScenariuszRozmowy(r, QStringLiteral("2. Model wykonal i skonczyl uprzejma oferta"),
                               {OdpowiedzModelu(QStringLiteral("Gotowe. Czy chcesz cos jeszcze zmienic?"),
                                                {QStringLiteral("wstaw punkt t=21 rh=45 nazwa=TR2")})});
    ZapytajModelRozmowy(QStringLiteral("wstaw punkt dwadziescia jeden stopni"));
    r.Sprawdz(!Zawieszone(), QStringLiteral("2. \"czy chcesz cos zmienic?\" po wykonaniu NIE zawiesza watku"));
    WypiszZapytaniaScenariusza(r);

    // The wording is as polite as in scenario 2, but the command list is empty: nothing was done,
    // so the user's answer is needed.
    PrzygotujScenariuszRozmowy(
        r, QStringLiteral("3. Model NIC nie wykonal i pyta - w formie uprzejmej"),
        {OdpowiedzModelu(QStringLiteral("Czy chcesz, zebym przyjal wilgotnosc pomieszczenia 50%?"))});
    ZapytajModelRozmowy(QStringLiteral("policz uklad dla hali produkcyjnej"));
    r.Sprawdz(Zawieszone(), QStringLiteral("3. pytanie BEZ wykonanej komendy zawiesza takze w formie uprzejmej"));
    WypiszZapytaniaScenariusza(r);
}

// The remembered question is set by hand and the judge called on it, so a failure here points to
// the comparison and not to the dialogue around it.
void Czesc4(TRozmowa& r)
{
    using assistant::CzyToSamoPytanie;
    r.Linie << QString() << QStringLiteral("--- 4. Rozpoznanie powtorzonego pytania (inne slowa, ta sama tresc)");
    const QString pytanie4a = QStringLiteral("Prosze podaj temperature za nagrzewnica wtorna?");
    // The remembered sentence has no question mark and another word order than the new one, so a
    // match must come from the shared content words.
    assistant::PoprzedniePytanieModelu = QStringLiteral("Potrzebuje temperature za nagrzewnica wtorna - podaj ja prosze.");
    r.Sprawdz(CzyToSamoPytanie(pytanie4a), QStringLiteral("4a. przeformulowane TO SAMO pytanie jest rozpoznane"));
    r.Sprawdz(CzyToSamoPytanie(QStringLiteral("Podaj prosze temperature nagrzewnica wtorna - potrzebuje jej?")),
              QStringLiteral("4b. drugie sformulowanie tez"));
    r.Sprawdz(!CzyToSamoPytanie(QStringLiteral("Jaki jest strumien powietrza nawiewanego?")),
              QStringLiteral("4c. INNE pytanie nie jest brane za powtorzenie"));
    // The share lines are for the reader and do not count as checks. This one belongs to the
    // different question judged just above.
    r.Linie << QStringLiteral("       pokrycie PL (co innego): ") + Udzial();
    // The result is dropped on purpose: the call only brings the share back to the repeated
    // question for the next line.
    CzyToSamoPytanie(pytanie4a);
    r.Linie << QStringLiteral("       pokrycie PL (to samo): ") + Udzial();

    assistant::PoprzedniePytanieModelu = QStringLiteral("Bitte geben Sie die Nacherhitzertemperatur an.");
    // The remembered question has one compound, Nacherhitzertemperatur, and this one has its two
    // parts as separate words. The result is kept in a variable because the share has to be
    // printed before the next call replaces it.
    const bool de1 = CzyToSamoPytanie(QStringLiteral("Welche Temperatur soll der Nacherhitzer haben?"));
    r.Linie << QStringLiteral("       pokrycie DE (to samo): ") + Udzial();
    const bool de2 = CzyToSamoPytanie(QStringLiteral("Wie gross ist der Zuluftvolumenstrom in der Anlage?"));
    r.Linie << QStringLiteral("       pokrycie DE (co innego): ") + Udzial();
    r.Sprawdz(de1, QStringLiteral("4e. NIEMIECKI: zlozenie i rozbicie tego samego pojecia to TO SAMO pytanie"));
    r.Sprawdz(!de2, QStringLiteral("4f. NIEMIECKI: pytanie o co INNEGO nadal nie jest powtorzeniem"));

    assistant::PoprzedniePytanieModelu = QStringLiteral("Uppge temperaturen efter eftervarmaren tack.");
    r.Sprawdz(CzyToSamoPytanie(QStringLiteral("Vilken temperatur efter eftervarmaren onskas?")),
              QStringLiteral("4g. SZWEDZKI: przeformulowanie rozpoznane"));

    // The same sentence that 4a recognised must now be refused, since there is nothing left to
    // compare it with.
    assistant::PoprzedniePytanieModelu.clear();
    r.Sprawdz(!CzyToSamoPytanie(pytanie4a), QStringLiteral("4d. bez zapamietanego pytania straznik milczy"));
    const QString prosba = QStringLiteral("Potrzebuje temperature za nagrzewnica wtorna - podaj ja prosze.");
    // The second condition guards the sample itself: with a question mark in it, the check would
    // no longer show that the request is recognised by its words.
    r.Sprawdz(assistant::CzyProsbaODane(prosba) && !prosba.contains(u'?'),
              QStringLiteral("4e. prosba o dane BEZ pytajnika jest rozpoznana jako dopytanie"));
    r.Sprawdz(!assistant::CzyProsbaODane(QStringLiteral("Gotowe, uklad narysowany.")),
              QStringLiteral("4f. zwykle potwierdzenie nie jest brane za prosbe o dane"));
}

void Scenariusze5do7(TRozmowa& r)
{
    // One question in three wordings, so that equal text cannot be what gives the repetition away.
    // The first has no question mark and still has to suspend the task.
    const QString q1 = OdpowiedzModelu(QStringLiteral("Potrzebuje temperature za nagrzewnica wtorna - podaj ja prosze."));
    const QString q2 = OdpowiedzModelu(QStringLiteral("Prosze podaj temperature za nagrzewnica wtorna?"));
    const QString q3 = OdpowiedzModelu(QStringLiteral("Podaj prosze temperature nagrzewnica wtorna - potrzebuje jej?"));
    const QString zadanie = QStringLiteral("dobierz uklad grzewczy dla hali");
    const QString odpowiedz = QStringLiteral("tak, popraw");
    const QString cos = QStringLiteral("policz cos dla hali");
    // The count must be exactly one: a second prompt of the same kind fails the check just as a
    // missing one does.
    auto jedno = [](const char* prefiks) { return PoliczZapytaniaZPrefiksem(QLatin1String(prefiks)) == 1; };
    auto zadne = [](const char* prefiks) { return PoliczZapytaniaZPrefiksem(QLatin1String(prefiks)) == 0; };

    // The queue is used up in three turns: the first reply answers the task, the second the
    // FOLLOW-UP made of the user's line, the third the LOOP-BREAK. The single typed line therefore
    // takes two replies.
    PrzygotujScenariuszRozmowy(r, QStringLiteral("5. Model pyta o to samo drugi raz - LOOP-BREAK i wykonanie"),
                               {q1, q2,
                                OdpowiedzModelu(QStringLiteral("Przyjmuje 24 C i licze."),
                                                {QStringLiteral("wstaw punkt t=24 rh=50 nazwa=TR5")})});
    ZapytajModelRozmowy(zadanie);
    r.Sprawdz(Zawieszone(), QStringLiteral("5a. prosba o dane bez pytajnika ZAWIESZA polecenie"));
    WpiszJakUzytkownik(odpowiedz);
    r.Sprawdz(jedno("FOLLOW-UP:"), QStringLiteral("5b. krotka odpowiedz poszla jako FOLLOW-UP (sklejona z zadaniem)"));
    r.Sprawdz(jedno("LOOP-BREAK:"),
              QStringLiteral("5c. powtorzone pytanie wywolalo LOOP-BREAK zamiast trafic na ekran"));
    r.Sprawdz(!Zawieszone(), QStringLiteral("5d. po przerwaniu petli model wykonal - watek odwieszony"));
    r.Sprawdz(assistant::LicznikPowtorzenPytania == 0, QStringLiteral("5e. licznik petli wyzerowany"));
    // An empty queue shows that the third reply was really fetched, and not that the thread was
    // released early.
    r.Sprawdz(assistant::OdpowiedziOdtwarzane.isEmpty(), QStringLiteral("5f. wykorzystane wszystkie trzy tury"));
    WypiszZapytaniaScenariusza(r);

    // The reply to the LOOP-BREAK is the same question again. Now the program has to end the loop
    // by itself: release the thread, zero the counter and tell the user.
    PrzygotujScenariuszRozmowy(
        r, QStringLiteral("6. Model pyta o to samo TRZECI raz - koniec petli, nie kolejne kolo"), {q1, q2, q3});
    ZapytajModelRozmowy(zadanie);
    WpiszJakUzytkownik(odpowiedz);
    r.Sprawdz(jedno("LOOP-BREAK:"),
              QStringLiteral("6a. DOKLADNIE jedna proba przerwania petli (bez eskalacji w nieskonczonosc)"));
    r.Sprawdz(!Zawieszone(), QStringLiteral("6b. watek odwieszony - uzytkownik nie zostaje w kolku"));
    r.Sprawdz(assistant::LicznikPowtorzenPytania == 0, QStringLiteral("6c. licznik petli wyzerowany"));
    r.Sprawdz(Powiedzial("drugi raz", "asked twice"),
              QStringLiteral("6d. program powiedzial WPROST, ze nie umie tego dokonczyc"));
    WypiszZapytaniaScenariusza(r);

    // Suspends the task with the first reply, then types the given line. The suspended state is
    // read in between and returned, because the typed line is expected to clear it.
    auto noweZadanie = [&](const QString& tytul, const char* punkt, const QString& linia) {
        PrzygotujScenariuszRozmowy(
            r, tytul,
            {q1, OdpowiedzModelu(QStringLiteral("Licze nowe zadanie."), {QLatin1String(punkt)})});
        ZapytajModelRozmowy(cos);
        const bool zawieszone = Zawieszone();
        WpiszJakUzytkownik(linia);
        return zawieszone;
    };
    const bool z7 = noweZadanie(QStringLiteral("7. Jawne nowe zadanie przebija wiszace pytanie (zdanie dlugie)"),
                                "wstaw punkt t=26 rh=40 nazwa=TR7",
                                QStringLiteral("zaprojektuj zupelnie nowa centrale na inne zadanie"));
    r.Sprawdz(z7, QStringLiteral("7a. watek zawieszony na pytaniu modelu"));
    // The old task must not be joined to the new one, so not a single prompt may carry this
    // prefix.
    r.Sprawdz(zadne("FOLLOW-UP:"), QStringLiteral("7b. nowe zadanie NIE poszlo jako FOLLOW-UP do starego"));
    r.Sprawdz(!Zawieszone(), QStringLiteral("7c. zawieszenie zdjete"));
    WypiszZapytaniaScenariusza(r);

    // At 14 characters the line is about as short as an ordinary answer, so length alone must not
    // turn it into a reply to the pending question. The returned state is not needed, as 7a has
    // checked the same first step.
    noweZadanie(QStringLiteral("7d. To samo, ale zdaniem KROTKIM (\"dobierz system\" - 14 znakow)"),
                "wstaw punkt t=26 rh=40 nazwa=TR8", QStringLiteral("dobierz system"));
    r.Sprawdz(zadne("FOLLOW-UP:"),
              QStringLiteral("7d. krotkie nowe zadanie tez nie jest odpowiedzia na wiszace pytanie"));
    WypiszZapytaniaScenariusza(r);

    // The counterpart of 7b and 7d: a dispatcher that took any typed line for a new task would
    // pass those two and fail here.
    PrzygotujScenariuszRozmowy(
        r, QStringLiteral("7e. KONTROLA NEGATYWNA: zwykla krotka odpowiedz NADAL jest odpowiedzia"),
        {q1, OdpowiedzModelu(QStringLiteral("Licze."), {QStringLiteral("wstaw punkt t=26 rh=40 nazwa=TR9")})});
    ZapytajModelRozmowy(cos);
    WpiszJakUzytkownik(odpowiedz);
    r.Sprawdz(jedno("FOLLOW-UP:"), QStringLiteral("7e. \"tak, popraw\" idzie jako FOLLOW-UP sklejony z zadaniem"));
    WypiszZapytaniaScenariusza(r);
}

void Czesc8(TRozmowa& r)
{
    r.Linie << QString() << QStringLiteral("--- 8. Okno watku rozmowy: budzet znakow, nie liczba wpisow");
    // The entries are 102, 102, 5, 102 and 8 characters long, 319 together. A budget of 10000
    // holds them all; with 150 the last two take 110 and the third from the end makes it 115, but
    // the next would bring 217, so the window has to start later than the first entry.
    const QStringList historia{QStringLiteral("u|") + QString(100, u'a'), QStringLiteral("a|") + QString(100, u'b'),
                               QStringLiteral("u|tak"), QStringLiteral("a|") + QString(100, u'c'),
                               QStringLiteral("u|popraw")};
    r.Sprawdz(assistant::ZnajdzPoczatekHistorii(historia, 10000) == 0,
              QStringLiteral("8a. przy krotkim watku okno obejmuje CALOSC - z pierwotnym zadaniem"));
    r.Linie << QStringLiteral("       (stara zasada \"dwa ostatnie wpisy\" zaczynalaby od ") +
                   Liczba(historia.size() - 2) + QStringLiteral(" - pierwotne zadanie byloby juz poza oknem)");
    r.Sprawdz(assistant::ZnajdzPoczatekHistorii(historia, 150) > 0, QStringLiteral("8b. ciasny budzet skraca okno"));
    // Even the last entry, with 8 characters, is over a budget of 1, yet it must stay: the
    // expected start is index 4, not 5.
    r.Sprawdz(assistant::ZnajdzPoczatekHistorii(historia, 1) == historia.size() - 1,
              QStringLiteral("8c. okno nigdy nie gubi ostatniego wpisu"));
    // With no entries the start must be 0 and not a negative index.
    r.Sprawdz(assistant::ZnajdzPoczatekHistorii({}, 10000) == 0,
              QStringLiteral("8d. pusty watek nie wywraca liczenia"));
}

void Scenariusz9(TRozmowa& r)
{
    // Both replies are well-formed, with an empty text and an empty command list. The first should
    // cause one repeated request, the second should end the attempt with a message.
    PrzygotujScenariuszRozmowy(r, QStringLiteral("9. Model zwrocil poprawny JSON, ale w srodku nic"),
                               {OdpowiedzModelu({}), OdpowiedzModelu({})});
    ZapytajModelRozmowy(QStringLiteral("zrob cos madrego z tym ukladem"));
    r.Sprawdz(PoliczZapytaniaZPrefiksem(QStringLiteral("RETRY:")) == 1,
              QStringLiteral("9a. pusta odpowiedz -> JEDNA proba ponowienia"));
    r.Sprawdz(Powiedzial("nie zwrocil", "returned nothing"),
              QStringLiteral("9b. po drugiej pustej - uczciwy komunikat, nie milczenie i nie surowy JSON"));
    WypiszZapytaniaScenariusza(r);
}

}  // namespace

// All texts pass through Napis, so a quote or backslash in them cannot break the JSON. The answer
// Licze. with one command a gives {"odp":"Licze.","komendy":["a"]}.
QString OdpowiedzModelu(const QString& odp, const QStringList& komendy)
{
    QStringList k;
    for (const QString& c : komendy) k << Napis(c);
    return QStringLiteral("{\"odp\":") + Napis(odp) + QStringLiteral(",\"komendy\":[") + k.join(u',') +
           QStringLiteral("]}");
}

// Resets the dialogue but not the run's switches, which the guard and the suite's entry look
// after. State that a new check depends on has to be cleared here too.
void PrzygotujScenariuszRozmowy(TDziennikRozmowy& d, const QString& tytul, const QStringList& odpowiedzi)
{
    d.Linie << QString() << QStringLiteral("--- ") + tytul;
    assistant::OdpowiedziOdtwarzane = odpowiedzi;
    // Counts by prefix go over this whole list, so prompts of the scenario before must be gone.
    assistant::ZapytaniaOdtwarzane.clear();
    assistant::PytanieOczekujace.clear();
    assistant::PoprzedniePytanieModelu.clear();
    assistant::LicznikPowtorzenPytania = 0;
    assistant::LicznikNapraw = 0;
    assistant::PytanieProgramu = false;
    // An analysis waiting for a decision, a proposal or a clearing to be confirmed could also
    // claim the next typed line as its answer.
    analysis::AnalizaCzekajacaNaDecyzje.clear();
    assistant::OczekujacaPropozycja.clear();
    assistant::CzekaNaPotwierdzenieCzyszczenia = false;
    assistant::PonownyOdczytWykonany = false;
    assistant::OstatniaOdpowiedz.clear();
    assistant::HistoriaRozmowy.clear();
}

void WpiszJakUzytkownik(const QString& linia)
{
    try {
        // The false marks the line as typed by the user and not as a command from the model.
        assistant::AsystentWejscie(linia, false);
    } catch (const std::exception&) {
        // The checks that follow show the state the line reached.
    }
}

int PoliczZapytaniaZPrefiksem(const QString& prefiks)
{
    int n = 0;
    // The prefix counts only at the very start of a prompt and in the same case, so the same word
    // further inside is not counted.
    for (const QString& z : assistant::ZapytaniaOdtwarzane)
        if (z.startsWith(prefiks)) ++n;
    return n;
}

void WypiszZapytaniaScenariusza(TDziennikRozmowy& d)
{
    // Only the first 110 characters are printed; the counting above works on the full prompts.
    for (const QString& z : assistant::ZapytaniaOdtwarzane) d.Linie << QStringLiteral("       -> ") + z.left(110);
    // Unused replies are noted in the report but do not fail a check by themselves.
    if (!assistant::OdpowiedziOdtwarzane.isEmpty())
        d.Linie << QStringLiteral("       (kolejka NIEWYKORZYSTANA: ") + Liczba(assistant::OdpowiedziOdtwarzane.size()) +
                       u')';
}

}  // namespace rozmowa

void TestRozmowySymulowanej(const QString& plik)
{
    using namespace rozmowa;
    // Declared outside the block, so the lines and counters outlive the guard and are still there
    // for the report.
    TRozmowa r;
    r.Linie << QStringLiteral("=== ROZMOWA Z MODELEM - PRZEBIEG SYMULOWANY (zero zapytan do API) ===")
            << QStringLiteral("Odpowiedzi modelu sa podstawione; cala obsluga po ich stronie jest produkcyjna.");
    {
        // Must stand before the assignments below, which change what it has saved. It ends with
        // the block, so the settings are back before the result is written.
        const TStrazRozmowy straz;
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
        assistant::TrybTestuAsystenta = false;
        assistant::AsystentPamiecPolecen = false;
        assistant::GlebokoscOdtwarzania = 0;
        // Set before the first scenario, so that its question is answered from the queue and not
        // over the network.
        assistant::TrybOdtwarzania = true;

        Scenariusze1do3(r);
        Czesc4(r);
        Scenariusze5do7(r);
        Czesc8(r);
        Scenariusz9(r);
    }
    r.Linie << QString()
            << QStringLiteral("WYNIK: ") + Liczba(r.Poprawne) + u'/' + Liczba(r.Wszystkie) + QStringLiteral(" poprawnych.")
            << QStringLiteral("Zapytan do API w tym przebiegu: 0.");
    ZapiszPlikWyniku(plik, r.Linie);
}

}  // namespace selftest
