// The request start admits one request, keeps one waiting line and starts the
// worker on a thread of its own; the completion is queued back to the UI thread.
#include "assistant_commands/model_queue.h"

#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/knowledge_reading.h"
#include "assistant/knowledge/knowledge_files.h"
#include "assistant_commands/reply_handler.h"
#include "assistant/language.h"
#include "assistant/model_keys.h"
#include "assistant_commands/prompt/system_prompt.h"
#include "assistant/request_text.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "chart/theme.h"
#include "selftest/batch_mode.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>

#include <optional>

#include <thread>

namespace assistant {

// While set, a request without the VERIFY: prefix goes out at once instead of waiting, and the
// "Thinking..." line is left out.
bool WeryfikacjaWToku = false;
bool WeryfikacjaWyslana = false;

namespace {

// Compares the very start of the text, with letter case; a leading blank or a lower-case "repair:"
// does not match.
bool Zaczyna(const QString& t, std::initializer_list<const char*> znaczniki)
{
    for (const char* z : znaczniki)
        if (t.startsWith(QLatin1String(z))) return true;
    return false;
}

bool Limit(const QString& t)
{
    const QString m = t.toLower();
    return t.contains(QLatin1String("429")) || m.contains(QLatin1String("rate_limit")) ||
           m.contains(QLatin1String("rate limit")) || m.contains(QLatin1String("quota"));
}

// Feeds the waiting line back through the dispatcher as if it had just been typed. It does nothing
// while a request runs, so callers may call it without checking.
void WezLinieZKolejki()
{
    if (ZapytanieWToku || KolejkaWypowiedzi.trimmed().isEmpty()) return;
    const QString linia = KolejkaWypowiedzi;
    // Emptied before the line is dispatched, because the line may start a request and the slot
    // must be free for whatever is typed next.
    KolejkaWypowiedzi.clear();
    AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Wracam do tego, co wpisales w miedzyczasie: "),
                                         QStringLiteral("Back to what you typed meanwhile: ")) + linia);
    AsystentWejscie(linia, false);
}

}  // namespace

// Resets the request numbers and the verification flags; the waiting line in KolejkaWypowiedzi
// stays as it is.
void WyczyscKolejkeModelu()
{
    LicznikZapytan = LicznikZakonczonych = 0;
    WeryfikacjaWToku = WeryfikacjaWyslana = false;
}

// Classifies the question by its prefix and words, then either answers it from the replay list,
// puts it in the waiting slot, or builds the prompt and starts the worker. The request object
// carries its own copies of the history, the proposal and the model choice.
void AsystentZapytajLLM(const QString& pytanie)
{
    ZapytaniaDoModeluZapisz(pytanie);
    TZapytanieLLM z;
    z.pytanie = pytanie;
    // VERIFY: and FIX-BALANCE: are not ordinary questions either, yet the next test lets them
    // through, so they too reset LicznikProb and become OstatniePytanie.
    const bool zwykle = !Zaczyna(pytanie, {"REPAIR:", "FOLLOW-UP:", "AGENT-STEP", "VERIFY:", "FIX-BALANCE:"});
    // A question of its own (not a repair, follow-up or trial feedback) starts the trial count afresh.
    if (!Zaczyna(pytanie, {"REPAIR:", "FOLLOW-UP:", "AGENT-STEP"})) {
        OstatniePytanie = pytanie.left(400);
        LicznikProb = 0;
    }
    // The question may contain a key, so it is masked before it reaches the log.
    ZapiszLogAsystenta(QStringLiteral("LLM-REQ"), MaskujKlucze(pytanie));
    z.zarzutDoDoboru = CzyPytanieOPowod(UproscTekst(pytanie));
    // A question about the reason for a selection never counts as a new analysis, even when its
    // words would also fit an order.
    z.nowaAnaliza = CzyNoweZlecenieDoboru(pytanie) && !z.zarzutDoDoboru &&
                    !Zaczyna(pytanie, {"REPAIR:", "FOLLOW-UP:", "FIX-BALANCE:", "AGENT-STEP"});
    {
        QMutexLocker l(&ZamekAsystenta());
        SilniejszyModel = !selftest::TrybTanszegoModelu;
    }
    z.silniejszy = !selftest::TrybTanszegoModelu;

    // Replay stands before the busy check and the prompt, so it neither sets ZapytanieWToku nor
    // uses up a request number. Handling a reply may ask again and nest: the test passes at depths
    // 0 to 8, which allows nine replies inside one another. With no replies left the question is
    // only recorded.
    if (TrybOdtwarzania) {
        OdtwarzanieNowaAnaliza = z.nowaAnaliza;
        OdtwarzanieZarzut = z.zarzutDoDoboru;
        ZapytaniaOdtwarzane.append(pytanie);
        if (!OdpowiedziOdtwarzane.isEmpty() && GlebokoscOdtwarzania <= 8) {
            const QString linia = OdpowiedziOdtwarzane.takeFirst();
            ++GlebokoscOdtwarzania;
            AsystentObsluzOdpowiedz(linia);
            --GlebokoscOdtwarzania;
        }
        return;
    }

    if (ZapytanieWToku) {
        // Example: the verification has number 7 and this question gets 8; when 7 completes it no
        // longer equals LicznikZapytan, so it leaves the busy flag to 8.
        if (WeryfikacjaWToku && !pytanie.startsWith(QLatin1String("VERIFY:"))) {
            WeryfikacjaWToku = false;  // sent at once; the verification's reply is dropped by its number
        } else {
            if (!KolejkaWypowiedzi.trimmed().isEmpty()) {
                const QString q = u'"' + KolejkaWypowiedzi.left(60) + u'"';
                AsystentOdpowiedz(WybierzTekstJezyka(
                    QStringLiteral("Czekam jeszcze na poprzednia odpowiedz, a w kolejce mam juz Twoje ") + q +
                        QStringLiteral(". Nowsza wypowiedz zastapila starsza."),
                    QStringLiteral("Still waiting for the previous reply, and your ") + q +
                        QStringLiteral(" is already queued. The newer one replaced it.")));
            }
            // There is one slot only, so a newer question overwrites the older one; the message
            // above quotes the line being lost.
            KolejkaWypowiedzi = pytanie;
            AsystentOdpowiedz(WybierzTekstJezyka(
                QStringLiteral("Zapamietalem - wroce do tego, gdy skoncze poprzednie. (Nie musisz powtarzac; \"anuluj\" "
                               "przerywa.)"),
                QStringLiteral("Noted - I will get to it once the previous one finishes. (No need to repeat it; "
                               "\"anuluj\" aborts.)")));
            return;
        }
    }

    {
        // A cancelled first reading of the knowledge files: this request goes without passages.
        std::optional<TZapytanieBezWiedzy> bezWiedzy;
        // The object lives until the end of this block, so the prompt has to be built inside it.
        if (!PrzeczytajPlikiWiedzyCzekajac()) bezWiedzy.emplace();
        z.prompt = ZbudujPromptSystemowy(pytanie, z.nowaAnaliza);
    }
    // Only an ordinary question clears these marks; repairs and other prefixed requests belong to
    // the same exchange and must still see them.
    if (zwykle) {
        NaprawaBilansuWyslana = false;
        WeryfikacjaWyslana = false;
    }
    z.HistKopia = HistoriaRozmowy;
    // The question travels in z.pytanie, so its own entry at the end of the history copy is
    // dropped to avoid repeating it. The match is exact: the "u|" mark plus the trimmed text cut
    // to 1200 characters.
    if (!z.HistKopia.isEmpty() && z.HistKopia.last() == QStringLiteral("u|") + pytanie.trimmed().left(1200))
        z.HistKopia.removeLast();
    z.propozycja = OczekujacaPropozycja;
    UstawKluczNaStartZapytania(zwykle);

    ZapytanieWToku = true;
    z.numer = ++LicznikZapytan;
    // A cancel left over from an earlier request must not discard this reply.
    OdrzucOdpowiedz = false;
    if (!WeryfikacjaWToku) AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Mysle..."), QStringLiteral("Thinking...")));

    // A batch run stops only here, after the prompt has been built. No completion will follow, so
    // the busy flag is released by hand.
    if (selftest::TrybWsadowy && !selftest::CzyTestSwiatowy()) {
        ZapytanieWToku = false;
        ZapiszLogAsystenta(QStringLiteral("BATCH"),
                           QStringLiteral("zapytanie do modelu POMINIETE (przebieg wsadowy, bez sieci): ") + pytanie.left(80));
        return;
    }
    // The request is moved away; z must not be used after this call.
    UruchomZapytanieLLM(std::move(z), ZakonczZapytanieLLM);
}

// Frees the busy state, books the tokens, then takes one of four ways: discarded, error, reply or
// empty reply.
void ZakonczZapytanieLLM(const TWynikLLM& w)
{
    // A result starting with this character is an error; the rest of it is the message.
    const QChar blad(0x0001);
    const bool biezace = w.numer == LicznikZapytan;
    // A superseded request must not touch this state, which by now belongs to the newer one.
    if (biezace) {
        ZapytanieWToku = false;
        LicznikZakonczonych = LicznikZapytan;
        {
            QMutexLocker l(&ZamekAsystenta());
            SilniejszyModel = false;
        }
        ZapiszUstawieniaKluczy();
    }
    // Tokens are counted before the discard test, since a cancelled or superseded request has used
    // them too.
    if (w.TokUzyte > 0) DodajZuzycieTokenow(w.TokUzyte);
    // Warns when under half of a prompt of more than 1000 tokens came from the cache: 3000 hits of
    // 8000 give a warning (limit 4000), 5000 do not. A negative hit count means no data.
    if (w.TokCacheHit >= 0 && w.TokWe > 1000 && w.TokCacheHit < w.TokWe / 2)
        ZapiszLogAsystenta(QStringLiteral("TOKENY-ALARM"),
                           QStringLiteral("ZIMNY CACHE: trafien %1 z %2 tokenow wejscia (").arg(w.TokCacheHit).arg(w.TokWe) +
                               w.UzytyLLM + QStringLiteral(") - albo zapytanie poszlo na inny klucz, albo zmienil sie") +
                               QStringLiteral(" POCZATEK promptu (tresc zmienna musi byc na KONCU)"));
    if (w.TokUzyte > 0)
        ZapiszLogAsystenta(QStringLiteral("TOKENY"),
                           QStringLiteral("model=") + w.UzytyLLM + QStringLiteral(" we=%1 wy=%2 razem=%3").arg(w.TokWe).arg(w.TokWy).arg(w.TokUzyte) +
                               (w.TokCacheHit < 0 ? QStringLiteral(" cache=brak_danych")
                                                  : QStringLiteral(" cache_trafien=%1 cache_pudel=%2").arg(w.TokCacheHit).arg(w.TokCacheMiss)) +
                               QStringLiteral(" | ") + OstatniePytanie.left(60));
    if (!biezace || OdrzucOdpowiedz) {
        // A superseded reply leaves the discard flag and the waiting line to the request still
        // running.
        if (biezace) OdrzucOdpowiedz = false;
        AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("(anulowano - odpowiedz modelu odrzucona)"),
                                             QStringLiteral("(cancelled - the model reply was discarded)")));
        if (biezace) WezLinieZKolejki();
        return;
    }
    if (w.Wynik.startsWith(blad)) {
        const QString t = MaskujKlucze(w.Wynik.mid(1));
        const bool wlasny = !PobierzKluczCzatu().isEmpty() && !KluczCzatuUstawiony.isEmpty();
        if (!wlasny && (Limit(t) || t.left(12).contains(QLatin1String("503")) || t.left(12).contains(QLatin1String("529")))) {
            AsystentOdpowiedz(WybierzTekstJezyka(
                QStringLiteral("Serwery AI sa w tej chwili mocno OBCIAZONE - sprobuj ponownie za chwile."),
                QStringLiteral("The AI servers are heavily LOADED right now - please try again in a moment.")));
        } else {
            AsystentOdpowiedz(WybierzTekstJezyka(QStringLiteral("Blad polaczenia z LLM: "), QStringLiteral("LLM connection error: ")) + t);
            // A limit error gets here only when wlasny is true, as the branch above took the other
            // case; hence the advice on switching models and keys.
            if (Limit(t)) {
                // The hint names Gemini, so it relies on that provider standing first in the
                // table; value(0) gives an empty text when it has no prefixes.
                const QString google = TabelaDostawcow().isEmpty() ? QString() : TabelaDostawcow().front().prefiksy.value(0);
                AsystentOdpowiedz(WybierzTekstJezyka(
                    QStringLiteral("Wyglada na WYCZERPANY dzienny limit. Mozesz: 1) przelaczyc na mniejszy model o wiekszym "
                                   "limicie: model llama-3.1-8b-instant, 2) wpisac drugi klucz (Gemini): klucz ") +
                        google + QStringLiteral("..., 3) poczekac do odnowienia limitu."),
                    QStringLiteral("Daily limit looks EXHAUSTED. You can: 1) switch to a smaller model with a bigger limit: "
                                   "model llama-3.1-8b-instant, 2) enter your other (Gemini) key: klucz ") +
                        google + QStringLiteral("..., 3) wait for the limit to reset.")));
            }
        }
        WezLinieZKolejki();
        return;
    }
    if (!w.Wynik.isEmpty()) {
        // Shows afterwards whether the handler started a request. If the number is unchanged the
        // busy flag is freed; if it grew, the flag belongs to the new request and its completion
        // clears it.
        const int przed = LicznikZapytan;
        ZapytanieWToku = true;
        AsystentObsluzOdpowiedz(w.Wynik);
        if (LicznikZapytan == przed) ZapytanieWToku = false;
        // If the handler left a request running, this returns at once and the line waits for that
        // completion.
        WezLinieZKolejki();
        if (PokazLLM && !w.UzytyLLM.isEmpty())
            DopiszDoCzatuKolorem(QStringLiteral("   (") + WybierzTekstJezyka(QStringLiteral("odpowiedzial: "), QStringLiteral("answered by: ")) +
                                     w.UzytyLLM + u')',
                                 CiemnyMotyw ? QColor(120, 128, 128) : QColor(128, 128, 128));
        return;
    }
    AsystentOdpowiedz(WybierzTekstJezyka(
        QStringLiteral("Model nie odpowiedzial (pusta odpowiedz mimo polaczenia). Sprobuj jeszcze raz albo skroc polecenie - "
                       "dluzsze bywaja gorzej interpretowane."),
        QStringLiteral("The model returned an empty reply despite connecting. Try again or shorten the request - longer "
                       "ones are interpreted less reliably.")));
    // Each way out for the current request ends with this call; without it a waiting line would
    // stay until some later request finished.
    WezLinieZKolejki();
}

}  // namespace assistant
