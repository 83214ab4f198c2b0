// The self-checks after a model reply ran its commands, in the reply handler's
// order: physics, balance, verification; then the trial step. Messages to the
// model are the program's fixed English texts.
#include "assistant_commands/self_checks.h"

#include "analysis/run_end.h"
#include "assistant/language.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/room_types.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/model_queue.h"
#include "assistant_commands/process_outlet.h"
#include "chart/chart_document.h"
#include "platform/numtext.h"

#include <QRegularExpression>

#include <cmath>

namespace assistant {

namespace {

// The sections that end the heater's clause, in the program's order.
constexpr const char16_t* kSekcjeKonczace[] = {u"odzysk", u"mieszanie", u"chlodnica", u"nawilz", u"osusz",
                                               u"wentylator", u"gwc", u"nawiew", u"wywiew", u"pomieszczenie"};
// Has to match the length of the word searched for below: added to the match position, it gives
// the first character after the heater word.
constexpr qsizetype kDlugoscNagrzewnicy = 11;  // "nagrzewnica"

// A temperature for the model and the chat: one decimal, "." whatever the interface.
QString JednoMiejsce(double t) { return numtext::FloatToStrFixed(t, 15, 1, u'.'); }

// Tells whether "t=" is only the tail of a longer key, as in "dt=". The a-z range is enough
// because the text searched is already lower case.
bool ZnakPrzedSlowem(QChar c) { return c.isDigit() || c == u'_' || (c >= u'a' && c <= u'z'); }

// Both decimal separators count as part of the number, so "20,5" and "20.5" are each replaced
// whole.
bool ZnakLiczby(QChar c) { return c.isDigit() || c == u',' || c == u'.'; }

}  // namespace

// Searches a folded copy of the command but cuts and joins the original, so the spelling outside
// the heater's value comes back untouched. This works only while both strings have equal length
// and matching positions. An empty result tells SamokontrolaBilansu to ask the model instead.
QString UstawTNagrzewnicyWKomendzie(const QString& komenda, double t)
{
    if (!std::isfinite(t)) return {};
    const QString s = BezPolskichZnakow(komenda);  // lower case, position for position
    // With several heaters the last one is edited, and a "t=" that belongs to an earlier one is
    // left alone.
    const qsizetype h = s.lastIndexOf(u"nagrzewnica");
    if (h < 0) return {};
    const qsizetype poczatek = h + kDlugoscNagrzewnicy;
    // The heater's clause runs to the nearest section word after it, or to the end of the text if
    // there is none. The limit keeps the loop below from overwriting another section's "t=".
    qsizetype koniec = s.size();
    for (const char16_t* w : kSekcjeKonczace) {
        const qsizetype p = s.indexOf(QStringView(w), poczatek);
        if (p >= 0 && p < koniec) koniec = p;
    }
    // Adiabatic humidification after the heater cools the air again: the
    // heater must then run warmer than the supply, which the model decides.
    const qsizetype n = s.indexOf(u"nawilz", poczatek);
    // The 40 characters starting at the humidifier word must contain "para" for the edit to go on.
    // The search starts at the heater and ignores koniec, so a humidifier further down the command
    // counts too.
    if (n >= 0 && !s.mid(n, 40).contains(u"para")) return {};

    const QString v = JednoMiejsce(t);
    qsizetype p = s.indexOf(u"t=", poczatek);
    while (p >= 0 && p < koniec) {
        // "nagrzewnica dt=5 t=20" skips the first hit because a letter stands before it, and edits
        // the second.
        if (p == 0 || !ZnakPrzedSlowem(s[p - 1])) {
            qsizetype k = p + 2;
            // An old sign goes with the old number, since v carries its own.
            if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
            while (k < s.size() && ZnakLiczby(s[k])) ++k;
            // With t = 24.3, "nagrzewnica t=+20,5 nawiew" becomes "nagrzewnica t=24.3 nawiew".
            return komenda.left(p + 2) + v + komenda.mid(k);
        }
        p = s.indexOf(u"t=", p + 2);
    }
    // No outlet in the clause: "nagrzewnica nawiew" becomes "nagrzewnica t=24.3 nawiew".
    return komenda.left(poczatek) + QStringLiteral(" t=") + v + komenda.mid(poczatek);
}

// Depends on running before SamokontrolaBilansu: it stands back while BilansDoPoprawy is set, and
// that function clears the flag, so afterwards a pending balance repair could no longer be seen.
bool SamokontrolaFizyki(const QString& komendy)
{
    if (analysis::BilansDoPoprawy || NaprawaFizykiWyslana || TrybTestuAsystenta || analysis::CzekaWynikProbny) return false;
    if (komendy.trimmed().isEmpty() || IlePrzemian < 1 || OstatniePytanie.trimmed().isEmpty()) return false;
    QString m;
    // True means nothing to report; otherwise m holds the measured violation quoted in the log and
    // the message.
    if (SprawdzFizykePrzemian(m)) return false;
    // Raised before the model is asked, so the repair commands it sends back cannot start another
    // round while the flag stands.
    NaprawaFizykiWyslana = true;
    ZapiszLogAsystenta(QStringLiteral("NIEZMIENNIK"), QStringLiteral("narysowany uklad lamie fizyke: ") + m);
    QString wykonane = komendy;
    wykonane.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    AsystentZapytajLLM(
        QStringLiteral("FIX-PHYSICS: the system you ordered was drawn, but it BREAKS a physical invariant of the "
                       "psychrometric chart. Program measurement on the DRAWN states: ")
        + m + QStringLiteral(". Original user request: \"") + OstatniePytanie
        + QStringLiteral("\". THE COMMAND THAT WAS ACTUALLY EXECUTED, VERBATIM: \"") + wykonane.trimmed()
        + QStringLiteral("\". Send a DIFF (\"analiza zmien <key>=<value>\"), never the whole command, changing "
                         "ONLY what is needed to satisfy the invariant. Heating runs at constant moisture "
                         "content, adiabatic humidification at constant enthalpy, steam humidification adds "
                         "2676 kJ per kg of water, a fan can only warm the air, and no state may sit above "
                         "the saturation curve."));
    return true;
}

bool SamokontrolaBilansu()
{
    // The decision is taken before the flag is cleared below; swapping the two would make it false
    // every time.
    const bool dzialaj = analysis::BilansDoPoprawy && !NaprawaBilansuWyslana && !TrybTestuAsystenta
                         && !analysis::CzekaWynikProbny && !OstatniePytanie.trimmed().isEmpty();
    // Cleared even when no repair follows, so an old verdict cannot set off a repair after a later
    // reply.
    analysis::BilansDoPoprawy = false;
    if (!dzialaj) return false;
    NaprawaBilansuWyslana = true;
    const QString komenda = analysis::KomendaBilansu;
    const double t = analysis::WymaganaTNawiewu;
    // Two paths from here: a non-empty result is run locally, without asking the model; an empty
    // one, from a missing command or a refusal by UstawTNagrzewnicyWKomendzie, falls through to
    // the FIX-BALANCE message.
    const QString poprawiona = komenda.trimmed().isEmpty() ? QString() : UstawTNagrzewnicyWKomendzie(komenda, t);
    if (!poprawiona.trimmed().isEmpty()) {
        const QString tt = JednoMiejsce(t);
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Samokontrola bilansu: ustawiam wylot nagrzewnicy na ") + tt
                + QStringLiteral(" i przeliczam. Pozostale parametry zostaja BEZ ZMIAN."),
            QStringLiteral("Balance self-check: setting the heater outlet to ") + tt
                + QStringLiteral(" and recomputing. Every other parameter stays UNCHANGED.")));
        // The system the model's own command just drew, with only the heater
        // outlet changed: the guard agreed to that command already.
        const TPakietPotwierdzony poprawkaWlasna;
        AsystentWejscie(poprawiona, true);
        return true;
    }
    AsystentZapytajLLM(
        QStringLiteral("FIX-BALANCE: the analysis you ordered was drawn, but the program's energy guard says the "
                       "supply air does NOT cover the stated heat gains/losses. Program hint: ")
        + analysis::PodpowiedzBilansu + QStringLiteral(". Original user request: \"") + OstatniePytanie
        + QStringLiteral("\". ") + QStringLiteral("THE COMMAND THAT WAS ACTUALLY EXECUTED, VERBATIM: \"") + komenda
        + QStringLiteral("\". ")
        + QStringLiteral("Answer with a DIFF, never with the whole command: \"analiza zmien nagrzewnica.t=<value>\" "
                         "- and nothing else. The program applies it to the executed command, so every other "
                         "parameter stays byte for byte; you CANNOT change the airflow here even by accident, "
                         "and you must not try: the airflow is a REQUIREMENT set by the user, not a free variable "
                         "for balancing. If an ADIABATIC humidifier comes AFTER the heater, set the heater HIGHER "
                         "than the required supply temperature, because adiabatic humidification cools the air "
                         "along a constant-enthalpy line. Only if the system has NO heating section at all, and "
                         "one must be added, send a full \"analiza system ...\" command instead."));
    return true;
}

bool SamokontrolaWeryfikacji(const QString& komendy)
{
    if (!AsystentWeryfikacja || WeryfikacjaWyslana || TrybTestuAsystenta || analysis::CzekaWynikProbny
        || OstatniePytanie.trimmed().isEmpty())
        return false;
    // An analysis has guards of its own; one line needs no second look.
    if (komendy.toLower().contains(u"analiza")) return false;
    static const QRegularExpression kPodzial(QStringLiteral("\r\n|\n|\r"));
    int linie = 0;
    for (const QString& l : komendy.split(kPodzial))
        if (!l.trimmed().isEmpty()) ++linie;
    if (linie < 2) return false;
    WeryfikacjaWyslana = true;
    // Both flags go up before the question is sent, so they already hold if the reply is handled
    // inside the call.
    WeryfikacjaWToku = true;
    AsystentZapytajLLM(QStringLiteral("VERIFY: the user asked: \"") + OstatniePytanie
                       + QStringLiteral("\". Your commands were executed - the CURRENT chart state above is the REAL "
                                        "result. ")
                       + QStringLiteral("Check whether it truly fulfils the request (values, missing steps, physical "
                                        "problems). ")
                       + QStringLiteral("If it is correct, reply ONLY with a short confirmation in \"odp\" and NO "
                                        "commands. ")
                       + QStringLiteral("If something is wrong or missing, output ONLY the correcting commands."));
    return true;
}

// Comes after the other three checks, which do not act while CzekaWynikProbny is set; clearing it
// earlier would let them judge a trial that was never drawn.
void KrokAgenta()
{
    if (!analysis::CzekaWynikProbny) return;
    // Uses up the result: one trial gets one answer at most, even if a missing key or the limit
    // ends the step below.
    analysis::CzekaWynikProbny = false;
    if (PobierzKluczCzatu().isEmpty()) return;
    // Tested before the increment: counting from 0, the entries with 0, 1, 2 and 3 go on, and the
    // next one finds 4 and gets the limit reply.
    if (LicznikProb > 3) {
        AsystentOdpowiedz(WybierzTekstJezyka(
            QStringLiteral("Limit prob agenta wyczerpany - powyzej ostatni wynik probny. Doprecyzuj dane (np. strumien "
                           "/ udzial swiezego), a dokoncze analize."),
            QStringLiteral("Agent trial limit reached - the last trial result is above. Refine the data (e.g. airflow "
                           "/ fresh-air share) and I will finish the analysis.")));
        return;
    }
    ++LicznikProb;
    // The counter is already raised here, so the note joins the message from the third trial on.
    const QString nota =
        LicznikProb >= 3
            ? QStringLiteral("This was the LAST allowed trial - your NEXT reply MUST be FINAL: the analysis WITHOUT "
                             "\"probny\" (best parameters so far) or odp: <text in the user language> with the "
                             "decision the user must make. ")
            : QString();
    AsystentZapytajLLM(
        QStringLiteral("AGENT-STEP (trial ") + QString::number(LicznikProb) + QStringLiteral("/") + QStringLiteral("3")
        + QStringLiteral("): the trial analysis was computed IN MEMORY (nothing drawn). RESULT: ")
        + analysis::WynikProbnyAnalizy + QStringLiteral(" | Original user request: \"") + OstatniePytanie
        + QStringLiteral("\". ")
        + QStringLiteral("Judge the RESULT: if rh_uzyskane_pct matches rh_cel_pct (within ~1) and flagi=brak, output "
                         "the FINAL ")
        + QStringLiteral("command(s) now: the same analysis WITHOUT the word \"probny\". If NOT met - fix the "
                         "parameters (fresh-air ")
        + QStringLiteral("share \"swieze=\", sections, capacities; hint: if rh_uzyskane>rh_cel and xzew<xpom_cel, the "
                         "fresh air must ")
        + QStringLiteral("be at least about mw/((xpom_cel-xzew)/1000)/1.2 m3/h) and output ONE corrected TRIAL (with "
                         "\"probny\"). ")
        + QStringLiteral("NEVER quote the raw RESULT line to the user. ") + nota);
}

}  // namespace assistant
