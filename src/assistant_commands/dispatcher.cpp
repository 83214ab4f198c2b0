// The input dispatcher: the user's own words first, then ";" lists, console
// commands and the routing. The conversation state is read fresh at every step,
// since the dispatcher re-enters itself (pieces, decisions, batches).
#include "assistant_commands/dispatcher.h"

#include "analysis/context.h"
#include "analysis/run_end.h"
#include "assistant_commands/command_batch.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/interpreter.h"
#include "assistant_commands/proposal_answer.h"
#include "assistant/language.h"
#include "assistant/local/local_parser.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/request_classifiers.h"
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant/task_card/card.h"
#include "core/interface_state.h"
#include "selftest/batch_mode.h"

namespace assistant {

// Repair requests sent to the model since the last user line; Kieruj allows one, which stops an
// endless exchange of invalid replies.
int LicznikNapraw = 0;
int LicznikProb = 0;
// Set when a user sentence has been sent to the model for a second reading, so this happens at
// most once per request.
bool PonownyOdczytWykonany = false;
QString PoprzedniePytanieModelu;
int LicznikPowtorzenPytania = 0;
// This flag and the next are cleared with each new user request, along with the balance correction
// kept by the analysis.
bool NaprawaBilansuWyslana = false;
bool NaprawaFizykiWyslana = false;

namespace {

// When the history grows past this many entries, the oldest go first.
constexpr qsizetype kMaksHistorii = 30;
// Counts the line only; the role prefix comes on top, so a user entry can reach 1202 characters.
constexpr qsizetype kMaksWpisuHistorii = 1200;
constexpr qsizetype kMaksOdpowiedzi = 25;  // an answer to a pending question at most this long goes to the model

// True only when the whole text equals one of the words. The comparison is case-sensitive, so
// callers pass lowercased or simplified text.
bool JestWsrod(const QString& s, std::initializer_list<const char*> slowa)
{
    for (const char* w : slowa)
        if (s == QLatin1String(w)) return true;
    return false;
}

// Matches inside longer words too: "nowy" is also found in "nowych".
bool Zawiera(const QString& s, std::initializer_list<const char*> slowa)
{
    for (const char* w : slowa)
        if (s.contains(QLatin1String(w))) return true;
    return false;
}

// The cancel word must be the whole line: "stop" cancels, "stop the fan" does not.
bool SlowoAnulowania(const QString& male)
{
    return JestWsrod(male, {"anuluj", "anuluje", "cancel", "stop", "przerwij", "przerwac", "rezygnuje", "abort"});
}

// The blank is part of the test, so the bare word "klucz" is an ordinary line. The same test keeps
// keys out of the input log, the history and the task sentence.
bool KomendaKlucza(const QString& male) { return male.startsWith(u"klucz ") || male.startsWith(u"key "); }

void Odpowiedz(const char* pl, const char* en)
{
    AsystentOdpowiedz(WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)));
}

void DopiszHistorie(const QString& wpis)
{
    HistoriaRozmowy.append(wpis);
    while (HistoriaRozmowy.size() > kMaksHistorii) HistoriaRozmowy.removeFirst();
}

// Reads PytanieOczekujace, so a caller must build this text before clearing the question.
QString FollowUp(const QString& linia)
{
    return QStringLiteral("FOLLOW-UP: the previous request was: \"") + PytanieOczekujace
           + QStringLiteral("\". You asked a clarifying question and the user just answered: \"") + linia
           + QStringLiteral("\". Combine them and output the complete command(s) now.");
}

QString FollowUpDecyzji(const QString& komenda, const QString& linia)
{
    return QStringLiteral("FOLLOW-UP: an analysis is waiting for a decision. The prepared command is: \"") + komenda
           + QStringLiteral("\". The program asked whether to draw on a NEW chart (then output: analiza system nowy "
                            "<same params>) or ON the same chart (then output: analiza system ten sam <same params>). "
                            "The user answered: \"")
           + linia + QStringLiteral("\". Output the complete command now.");
}

// Quotes OstatniePytanie, the user's sentence cut to 400 characters, so that the model corrects
// its command against the request and not only against its own reply.
QString Naprawa(const QString& linia)
{
    return QStringLiteral("REPAIR: your previous reply \"") + linia
           + QStringLiteral("\" is NOT a valid command of this program. The original user request was: \"")
           + OstatniePytanie
           + QStringLiteral("\". Reply with ONLY corrected command(s) from the catalog (or odp: <text> if it needs a "
                            "textual answer).");
}

bool BezSlow(const QString& linia)
{
    QStringList slowa;
    PodzielNaSlowa(linia, slowa);
    return slowa.isEmpty();
}

// Both kinds of waiting question go together, so that a later short line is not taken as an answer
// to the one left behind.
void WyczyscPytania()
{
    PytanieOczekujace.clear();
    analysis::AnalizaCzekajacaNaDecyzje.clear();
}

// Steps 1 to 9: the assistant's own words, lists and console commands; true
// when the call ends.
bool SlowaWlasne(const QString& linia, bool zModelu)
{
    const bool uzytkownik = !zModelu;
    const QString male = linia.toLower();
    const bool klucz = uzytkownik && KomendaKlucza(male);

    // 1. Pending proposal.
    if (!OczekujacaPropozycja.trimmed().isEmpty()) {
        // A user line is always offered as an answer to the proposal, a model line only when it
        // starts with one of three decision words. If OdpowiedzNaPropozycje returns false, the
        // line goes on through the steps below.
        const QString zlozona = UproscTekst(linia, true);
        if ((uzytkownik || zlozona.startsWith(u"przyjmij") || zlozona.startsWith(u"akceptuj")
             || zlozona.startsWith(u"odrzuc"))
            && OdpowiedzNaPropozycje(linia, zModelu))
            return true;
    }
    // 2. Task sentence and the per-request state; the key command stays out of
    // every text that may reach the model.
    if (uzytkownik && !linia.isEmpty() && !klucz) {
        // A line that is no full task of its own is added to a stored full task, so details given
        // later stay with it. Otherwise the new line replaces the stored sentence.
        if (!CzyPelneZadanie(linia) && !ZdanieZadania.trimmed().isEmpty() && CzyPelneZadanie(ZdanieZadania))
            ZdanieZadania += u' ' + linia;
        else
            ZdanieZadania = linia;
        OstatniePytanie = linia.left(400);
        PonownyOdczytWykonany = NaprawaBilansuWyslana = NaprawaFizykiWyslana = false;
        analysis::WyczyscKorekteBilansu();
    }
    // 3. Task card.
    if (uzytkownik
        && JestWsrod(UproscTekst(linia), {"pokaz zalozenia", "zalozenia", "karta zadania", "karta", "show assumptions",
                                          "assumptions", "task card", "skad ta liczba"})) {
        if (KartaZadania) AsystentOdpowiedz(KartaZadania->OpisTekst(core::CzyPolski()));
        else Odpowiedz("Karta zadania jest pusta.", "The task card is empty.");
        return true;
    }
    // 4. Cancel words.
    if (uzytkownik && SlowoAnulowania(male)) {
        // A running request is only marked for discarding its reply. The pending questions and the
        // queued utterances are dropped with it, so nothing from the aborted exchange carries on.
        if (ZapytanieWToku) {
            OdrzucOdpowiedz = true;
            WyczyscPytania();
            KolejkaWypowiedzi.clear();
            Odpowiedz("Przerywam - odpowiedz modelu zostanie ODRZUCONA.", "Aborting - the model reply will be DISCARDED.");
            return true;
        }
        // Only the case with nothing pending ends here. With a question waiting, the cancel word
        // falls through to step 5, which clears it and confirms.
        if (PytanieOczekujace.isEmpty() && analysis::AnalizaCzekajacaNaDecyzje.isEmpty()) {
            Odpowiedz("Nie ma nic do anulowania. (Cofniecie ostatniej operacji: napisz \"cofnij\" albo Ctrl+Z.)",
                      "Nothing to cancel. (To undo the last operation type \"cofnij\" or press Ctrl+Z.)");
            return true;
        }
    }
    // 5. Pending questions.
    if (uzytkownik && (!PytanieOczekujace.isEmpty() || !analysis::AnalizaCzekajacaNaDecyzje.isEmpty())) {
        // A long line or a task word means a new request, not an answer: the questions are dropped
        // and the line goes on. This comes before the decision words, so "narysuj nowy" starts a
        // new request although it contains "nowy".
        if (linia.size() > 100
            || Zawiera(male, {"analiza", "analize", "dobierz", "zaprojektuj", "zaproponuj", "wykonaj", "narysuj",
                              "policz", "design", "propose", "draw", "compute"})) {
            WyczyscPytania();
        } else if (SlowoAnulowania(male)) {
            WyczyscPytania();
            Odpowiedz("Przerwano - anulowalem zawieszone polecenie.", "Cancelled - the pending request was aborted.");
            return true;
        } else if (!analysis::AnalizaCzekajacaNaDecyzje.isEmpty()) {
            // "analiza system" is 14 characters, so "analiza system t=20" leaves "t=20". The copy
            // must be taken before WyczyscPytania empties the source.
            const QString reszta = analysis::AnalizaCzekajacaNaDecyzje.mid(14).trimmed();
            if (Zawiera(male, {"nowy", "nowa", "nowe", "new", "od nowa", "od zera", "scratch"})) {
                // Cleared before the nested call, so a question raised by the analysis itself is
                // not wiped afterwards.
                WyczyscPytania();
                // The object needs a name: it then lives until the return and spans the nested
                // call, while an unnamed temporary would be gone before it.
                const TPakietPotwierdzony odpowiedzUzytkownika;
                // Re-enters as a model line, so the built command does not replace the user's task
                // sentence or reset the per-request counters.
                AsystentWejscie(QStringLiteral("analiza system nowy ") + reszta, true);
                return true;
            }
            if (Zawiera(male, {"ten sam", "tym samym", "same", "kontynu", "continu", "ta sama", "dorysuj", "istnieja",
                               "na tym"})) {
                WyczyscPytania();
                const TPakietPotwierdzony odpowiedzUzytkownika;
                AsystentWejscie(QStringLiteral("analiza system ten sam ") + reszta, true);
                return true;
            }
        }
    }
    // 6. Training report.
    if (uzytkownik && ObsluzZgloszenie(linia)) return true;
    // 7. History.
    if (uzytkownik) {
        // A fresh user line gives the model a new allowance of repairs.
        LicznikNapraw = 0;
        LicznikProb = 0;
        analysis::CzekaWynikProbny = false;
        // The key itself never goes into the history.
        if (!klucz) DopiszHistorie(QStringLiteral("u|") + linia.left(kMaksWpisuHistorii));
    } else if (Zawiera(male, {"analiza system", "analiza dwusezon", "analiza central"})) {
        // Of the model's lines only analysis commands are recorded, marked as executed.
        DopiszHistorie(QStringLiteral("a|[wykonana komenda] ") + linia.left(kMaksWpisuHistorii));
    }
    // 8. Several commands.
    if (linia.contains(u';') && !KomendaKlucza(male)
        && !Zawiera(male, {"analiza system", "analiza dwusezon", "analiza central", "system analysis"})) {
        // Each piece re-enters with the origin of the whole line, so user pieces pass through all
        // the user steps again. Blank pieces are skipped: "a;;b" runs two commands. Analysis and
        // key lines are exempt from the split and keep their semicolons.
        for (const QString& kawalek : linia.split(u';')) {
            const QString k = kawalek.trimmed();
            if (!k.isEmpty()) AsystentWejscie(k, zModelu);
        }
        return true;
    }
    // 9. Console commands; the model may not give a key, and its other console
    // commands (settings, menu clicks) run only with the user's consent.
    if (klucz || KomendaKonsoliModelu(male)) {
        // A refused command still counts as handled; returning false would pass it on to the
        // interpreter.
        if (zModelu && !ZgodaNaKomendeNiszczaca(linia)) return true;
        KomendaKonsoli(linia, zModelu);
        return true;
    }
    return false;
}

// Tries the routes in order, and the first that takes the line ends the call. The tests mostly use
// the trimmed line, while the interpreter and the model get the argument as it came.
void Kieruj(const QString& argument, const QString& linia, bool zModelu)
{
    const bool uzytkownik = !zModelu;
    const bool jestKlucz = !PobierzKluczCzatu().isEmpty();
    // "20 stopni" counts as a short answer and goes to the model with the question. "t=20" does
    // not: the interpreter gets it first, and only if that fails does step 7 treat it as an
    // answer.
    const bool krotka = linia.size() <= kMaksOdpowiedzi && !linia.contains(u'=');

    // 1. Answer to a clarifying question.
    if (uzytkownik && !PytanieOczekujace.isEmpty() && jestKlucz && krotka && !CzyProsbaOAnalize(linia)) {
        AsystentZapytajLLM(FollowUp(argument));
        PytanieOczekujace.clear();
        return;
    }
    // 2. Answer to the new-or-same decision.
    if (uzytkownik && !analysis::AnalizaCzekajacaNaDecyzje.isEmpty() && jestKlucz && krotka) {
        AsystentZapytajLLM(FollowUpDecyzji(analysis::AnalizaCzekajacaNaDecyzje, argument));
        analysis::AnalizaCzekajacaNaDecyzje.clear();
        return;
    }
    // A user line without a single word (empty, blanks, a lone "?") is no
    // request the interpreter can act on, and without a model nobody else
    // answers it: the user is told how to go on rather than met with silence.
    if (uzytkownik && !jestKlucz && BezSlow(linia)) {
        Odpowiedz("Nie ma tu polecenia - napisz, co mam zrobic (np. \"wstaw punkt t=20 rh=50\"), albo wpisz "
                  "\"pomoc\", aby zobaczyc przyklady.",
                  "There is no request here - tell me what to do (e.g. \"wstaw punkt t=20 rh=50\") or type "
                  "\"help\" for examples.");
        return;
    }
    // 3. Local interpreter.
    if (AsystentWykonajLokalnie(argument, uzytkownik && jestKlucz)) {
        // A user command that ran settles the pending question; a line from the model leaves it
        // standing.
        if (uzytkownik) PytanieOczekujace.clear();
        return;
    }
    // 4. A model line nothing runs.
    if (zModelu) {
        DopiszDoDziennika(QStringLiteral("BLAD"), QStringLiteral("zdanie=\"") + OstatniePytanie
                                                      + QStringLiteral("\" | komenda_modelu=\"") + linia
                                                      + QStringLiteral("\" nierozpoznana"));
        // The first unrecognised line sends one repair request, the second in the same user turn
        // ends with the message below. The counter is raised before sending, because the model's
        // answer comes back through this same dispatcher.
        if (LicznikNapraw < 1 && jestKlucz) {
            ++LicznikNapraw;
            AsystentZapytajLLM(Naprawa(argument));
        } else {
            Odpowiedz("Nie udalo sie przelozyc odpowiedzi modelu na komende. Wpisz \"pomoc\".",
                      "Could not map the model reply to a command. Type \"help\".");
        }
        return;
    }
    // 5. A new task overrides a pending question.
    if (!PytanieOczekujace.isEmpty() && CzyProsbaOAnalize(linia)) {
        // From here on only user lines remain, since step 4 returned for every model line.
        ZapiszLogAsystenta(QStringLiteral("WATEK"),
                           QStringLiteral("nowe zadanie przebija wiszace pytanie: ") + linia.left(120));
        PytanieOczekujace.clear();
        PoprzedniePytanieModelu.clear();
        LicznikPowtorzenPytania = 0;
    }
    // 6. No chat key.
    if (!jestKlucz) {
        // An empty key pool also starts a fetch from the server, but the current line is still
        // answered with the hint below.
        if (PulaKluczy.isEmpty()) {
            KluczePobierane = false;
            AsystentPobierzKluczeZSerwera();
        }
        Odpowiedz("Nie rozumiem. Wpisz \"pomoc\", aby zobaczyc przyklady - albo podaj klucz API (komenda: klucz "
                  "<klucz>), a zrozumiem swobodny tekst.",
                  "I do not understand - type \"help\" for examples, or provide an API key (command: key <key>) and "
                  "I will understand free text.");
        return;
    }
    // 7. Any other answer to a pending question.
    if (!PytanieOczekujace.isEmpty()) {
        // Step 1 took the short answers; this one catches those longer than 25 characters or
        // holding an equals sign that the interpreter did not run.
        AsystentZapytajLLM(FollowUp(argument));
        PytanieOczekujace.clear();
        return;
    }
    // 8. Learned example.
    if (AsystentPamiecPolecen && !TrybTestuAsystenta) {
        QString komenda, wzorzec;
        try {
            NaukaDopasujWzorzec(argument, komenda, wzorzec);
        } catch (...) {
            // A failed lookup is treated like no match, and the line goes on to the local parser.
            komenda.clear();
        }
        if (!komenda.trimmed().isEmpty()) {
            ZapiszLogAsystenta(QStringLiteral("PAMIEC"),
                               QStringLiteral("z pamieci (wzorzec: ") + wzorzec + QStringLiteral(") -> ") + komenda);
            Odpowiedz("Znam juz to polecenie - wykonuje od razu.", "I already know this request - running it now.");
            // The stored command runs as a block of model lines, so the batch runner's own
            // confirmation scan applies to it.
            WykonajPakietKomend(komenda);
            return;
        }
    }
    // 9. Local request parser.
    QString powod;
    if (AsystentRozumienieLokalne && !TrybTestuAsystenta) {
        QString komenda;
        try {
            RozbiorLokalny(UproscTekst(argument, true), PodajKodJezyka(), powod, komenda, core::CzyIP());
        } catch (...) {
            komenda.clear();
        }
        if (!komenda.trimmed().isEmpty()) {
            ZapiszLogAsystenta(QStringLiteral("LOKALNIE"), QStringLiteral("zrozumiane bez modelu -> ") + komenda);
            // A copy for display only; the block that runs keeps its line breaks. CR LF is
            // replaced before the single LF, otherwise a stray CR would stay in the text.
            QString pokaz = komenda.trimmed();
            pokaz.replace(QStringLiteral("\r\n"), QStringLiteral(" + "));
            pokaz.replace(u'\n', QStringLiteral(" + "));
            AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Licze: "), QStringLiteral("Computing: ")) + pokaz);
            // Cleared just before the run, so that a true value afterwards means the question came
            // up during this block.
            PytanieProgramu = false;
            {
                // The inner braces end this object's life right after the block, before a second
                // reading may be sent to the model.
                const TPakietPotwierdzony prosbaUzytkownika;
                WykonajPakietKomend(komenda);
            }
            if (PytanieProgramu && !PobierzKluczCzatu().isEmpty() && !TrybTestuAsystenta && !selftest::TrybWsadowy
                && !PonownyOdczytWykonany) {
                // Set before the model is asked again, so a question raised by its commands cannot
                // start another reading. The next user request clears it.
                PonownyOdczytWykonany = true;
                PytanieProgramu = false;
                PytanieOczekujace.clear();
                Odpowiedz("To pytanie bylo moje, nie Twoje - Twoje zdanie ma juz odpowiedz. Czytam je jeszcze raz, "
                          "dokladniej, i licze.",
                          "That question was mine, not yours - your sentence already answers it. Reading it again, "
                          "more carefully, and computing.");
                AsystentZapytajLLM(argument);
            }
            return;
        }
    }
    // 10. To the model.
    if (!powod.isEmpty()) ZapiszLogAsystenta(QStringLiteral("LOKALNIE"), QStringLiteral("oddaje modelowi: ") + powod);
    AsystentZapytajLLM(argument);
}

}  // namespace

// The single entry for user lines, model lines and re-entered pieces. A key command is left out of
// the input log. SlowaWlasne gets the line first, and only what it does not finish is routed by
// Kieruj.
void AsystentWejscie(const QString& argument, bool zModelu)
{
    const QString linia = argument.trimmed();
    // Tells the code called further on whose line is running; nested calls overwrite it, so it is
    // set again before routing.
    LiniaOdUzytkownika = !zModelu;
    if (!zModelu && !KomendaKlucza(linia.toLower())) ZapiszLogAsystenta(QStringLiteral("INPUT"), linia);
    if (SlowaWlasne(linia, zModelu)) return;
    LiniaOdUzytkownika = !zModelu;  // a re-entered piece may have changed it
    Kieruj(argument, linia, zModelu);
}

// Resets the per-request state and both waiting questions without any reply. The conversation
// history, the last user sentence and a pending proposal are not touched here.
void WyczyscStanDyspozytora()
{
    ZdanieZadania.clear();
    LicznikNapraw = LicznikProb = 0;
    analysis::CzekaWynikProbny = PonownyOdczytWykonany = false;
    PoprzedniePytanieModelu.clear();
    LicznikPowtorzenPytania = 0;
    NaprawaBilansuWyslana = NaprawaFizykiWyslana = false;
    analysis::WyczyscKorekteBilansu();
    PytanieOczekujace.clear();
    analysis::AnalizaCzekajacaNaDecyzje.clear();
}

}  // namespace assistant
