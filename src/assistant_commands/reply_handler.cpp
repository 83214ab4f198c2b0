// The reply handler's steps in order: the envelope, the empty envelope's RETRY,
// the confirmation-instead-of-commands REPAIR, the test record, execution with
// the supervisor notes, learning and the self-checks, the plain-text form, and
// the answer with the question tracking. One call sends the model at most one
// message of its own; RETRY and both REPAIRs share one allowance per user
// request with the dispatcher's REPAIR.
#include "assistant_commands/reply_handler.h"

#include "analysis/run_end.h"
#include "assistant/chart_services.h"
#include "assistant_commands/command_batch.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_checks.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "assistant_commands/model_queue.h"
#include "assistant_commands/self_checks.h"
#include "assistant/language.h"
#include "assistant/model_io/reply_envelope.h"
#include "assistant/model_keys.h"
#include "assistant/options.h"
#include "assistant/request_classifiers.h"
#include "assistant/run_switches.h"
#include "assistant/session/session.h"
#include "selftest/batch_mode.h"

#include <QRegularExpression>

namespace assistant {

namespace {

// Gate for messages to the model: without a chat key no RETRY, REPAIR or LOOP-BREAK goes out, and
// the callers fall through to what they can do or show locally.
bool JestKlucz() { return !PobierzKluczCzatu().isEmpty(); }

void Pokaz(const char* pl, const char* en)
{
    AsystentOdpowiedz(WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)));
}

// The bubble comes on top of the chat answer and never replaces it. Callers raise it only for a
// question that came without executed commands.
void DymekPytania()
{
    PokazDymekAsystenta(WybierzTekstJezyka(QStringLiteral("Potrzebuje jeszcze jednej informacji - napisz albo powiedz mi ja, prosze."),
                                           QStringLiteral("I need one more detail - please type or tell me.")));
}

// A null pointer leaves that field of OdpowiedzTestowa as it was, so a caller passes only the part
// the reply really had. The request counter is copied on each call.
void ZapiszTest(const QString* komendy, const QString* odp)
{
    if (komendy) OdpowiedzTestowa.Komendy = komendy->trimmed();
    if (odp) OdpowiedzTestowa.Odpowiedz = odp->trimmed();
    OdpowiedzTestowa.IleZapytan = LicznikZapytan;
}

// The model is given the user's request again in full, since an empty reply offers nothing else to
// quote.
QString Retry()
{
    return QStringLiteral("RETRY: your previous reply contained NO commands and NO text at all. The user request was: \"")
           + OstatniePytanie + QStringLiteral("\". Output the catalog command(s) in the \"komendy\" array now.");
}

// For the envelope form: quotes at most 120 characters of the answer, enough for the model to
// recognise it, and repeats the user's request. NaprawaTekstu is its counterpart for a reply that
// was plain text.
QString NaprawaOdp(const QString& odp)
{
    return QStringLiteral("REPAIR: your reply contained an action CONFIRMATION in \"odp\" (\"") + odp.left(120)
           + QStringLiteral("\") while the \"komendy\" array was EMPTY. You CANNOT perform actions yourself - actions "
                            "happen ONLY through commands in \"komendy\", and the PROGRAM prints its own confirmations. "
                            "For the original request: \"")
           + OstatniePytanie + QStringLiteral("\" output the actual catalog command(s) in \"komendy\" now.");
}

QString NaprawaTekstu(const QString& tekst)
{
    return QStringLiteral("REPAIR: your reply was an action CONFIRMATION text (\"") + tekst.left(120)
           + QStringLiteral("\") with NO commands at all. You CANNOT perform actions yourself. For the original "
                            "request: \"")
           + OstatniePytanie + QStringLiteral("\" output the actual catalog command(s) in the \"komendy\" JSON array now.");
}

// The message offers two ways out, commands with a stated assumption or a plain refusal, so that
// the next reply need not be the same question again.
QString PrzerwaniePetli(const QString& odp)
{
    return QStringLiteral("LOOP-BREAK: you are asking the SAME question a second time: \"") + odp.left(200)
           + QStringLiteral("\". It was already asked and the user ALREADY answered it - their answer is in the "
                            "conversation above. Do NOT ask it again. Either output the catalog command(s) now using "
                            "what you have (state any assumption in \"odp\"), or say PLAINLY in \"odp\" what exactly you "
                            "cannot do and why - but do not repeat the question.");
}

// One RETRY or REPAIR per user request, and only with a model to ask.
bool WyslijNaprawe(const QString& wiadomosc)
{
    // True means a message is on its way and the caller must stop handling the current reply;
    // false means it must finish by itself. The count rises only when something is sent: the first
    // empty reply takes LicznikNapraw from 0 to 1 and sends RETRY, a second one gets false and the
    // user is told to repeat the request.
    if (LicznikNapraw >= 1 || !JestKlucz()) return false;
    ++LicznikNapraw;
    AsystentZapytajLLM(wiadomosc);
    return true;
}

// An answer claiming what the program did not do is replaced by the truth.
QString NotaSuperwizora(const QString& odp)
{
    // Depends on StanAnalizy as the batch just run left it, so it has to be called after
    // WykonajPakietKomend. An empty answer stays empty, whatever the state.
    if (odp.isEmpty()) return odp;
    // In state 3 a value was refused by the range check, so any answer is replaced, whether or not
    // it claims success; the model's words survive only as a quotation inside the note.
    if (StanAnalizy == 3) {
        ZapiszLogAsystenta(QStringLiteral("SUPERWIZOR"),
                           QStringLiteral("odmowa zakresu, a model pisal swoje: ") + odp.left(120));
        return WybierzTekstJezyka(
            QStringLiteral("UWAGA: powyzszej odmowy NIC nie zmienia - nie policzylem i nie narysowalem niczego. Model "
                           "napisal na to: \"")
                + odp.trimmed()
                + QStringLiteral("\" - ale pisal to, NIE WIEDZAC, ze liczba odpadla na kontroli zakresu."),
            QStringLiteral("NOTE: nothing above changes the refusal - I computed and drew nothing. The model replied: \"")
                + odp.trimmed()
                + QStringLiteral("\" - but it wrote that WITHOUT knowing the value had been rejected by the range check."));
    }
    // State 2 waits for the user's consent to the assumptions. Only an answer that reads as a
    // confirmation is replaced here; a question or an explanation from the model passes unchanged.
    if (StanAnalizy == 2 && CzyPotwierdzenieWykonania(odp)) {
        ZapiszLogAsystenta(QStringLiteral("SUPERWIZOR"),
                           QStringLiteral("model twierdzil wykonanie, a uklad czeka na zgode: ") + odp.left(120));
        return WybierzTekstJezyka(
            QStringLiteral("UWAGA: jeszcze NIC nie narysowalem - czekam na Twoja zgode na zalozenia powyzej. Napisz "
                           "\"przyjmij\" (albo z poprawka, np. \"przyjmij wymiany=25\"), a policze i narysuje."),
            QStringLiteral("NOTE: nothing has been drawn yet - I am waiting for your go-ahead on the assumptions above. "
                           "Type \"przyjmij\" (optionally with a correction, e.g. \"przyjmij wymiany=25\") and I will "
                           "compute and draw."));
    }
    return odp;
}

// The answer, and whether it is a clarifying question the next user line answers.
void PokazOdpowiedz(const QString& komendy, const QString& odp)
{
    // With nothing to show, the chain of repeated questions ends: the next question is treated as
    // asked for the first time.
    if (odp.isEmpty()) {
        PoprzedniePytanieModelu.clear();
        LicznikPowtorzenPytania = 0;
        return;
    }
    const bool bezKomend = komendy.isEmpty();
    // A request for data counts as a question even without a question mark, but only when no
    // commands came with it.
    const bool pyta = bezKomend && (odp.contains(u'?') || CzyProsbaODane(odp));
    if (pyta && CzyToSamoPytanie(odp) && JestKlucz()) {
        // A question Q is shown and remembered. When Q comes again, the count goes from 0 to 1,
        // LOOP-BREAK is sent and the answer stays hidden; PoprzedniePytanieModelu is kept so that
        // a third Q is still recognised. This count is separate from LicznikNapraw.
        if (LicznikPowtorzenPytania < 1) {
            ++LicznikPowtorzenPytania;
            AsystentZapytajLLM(PrzerwaniePetli(odp));
            return;
        }
        // Q has come back even after LOOP-BREAK, so the handler gives up: all question state is
        // cleared first, which leaves the next user line to be read as a new request, then Q is
        // shown with an explanation.
        LicznikPowtorzenPytania = 0;
        PoprzedniePytanieModelu.clear();
        PytanieOczekujace.clear();
        AsystentOdpowiedz(odp);
        Pokaz("To pytanie padlo juz drugi raz, mimo ze na nie odpowiedziales - nie umiem tego zadania dokonczyc w tej "
              "postaci. Sprobuj napisac je inaczej albo podaj brakujaca wielkosc wprost (np. \"nagrzewnica t=25\").",
              "That question has now been asked twice although you answered it - I cannot finish this task in its "
              "present form. Try rephrasing it, or give the missing value directly (e.g. \"nagrzewnica t=25\").");
        return;
    }
    AsystentOdpowiedz(odp);
    // An offer made together with executed commands needs no answer.
    const bool pytanie = (odp.contains(u'?') || (bezKomend && CzyProsbaODane(odp)))
                         && !(!bezKomend && CzyOfertaModelu(odp));
    // PytanieOczekujace keeps the user's request, not the model's question, while
    // PoprzedniePytanieModelu keeps the first 400 characters of the question for the next
    // comparison. After executed commands the question is still tracked, but without the bubble.
    if (pytanie) {
        PytanieOczekujace = OstatniePytanie;
        PoprzedniePytanieModelu = odp.left(400);
        if (bezKomend) DymekPytania();
    } else {
        // A plain statement between two questions breaks the chain, so the same question later
        // starts again from zero.
        PoprzedniePytanieModelu.clear();
        LicznikPowtorzenPytania = 0;
    }
}

// Plain text: "odp: ..." is an answer, anything else a block of lines.
void ObsluzTekst(const QString& tekst)
{
    // The four characters compared here are the ones mid(4) cuts off below, so "ODP: gotowe" is an
    // answer with the text "gotowe". A text shorter than the prefix cannot match.
    const bool odpowiedz = tekst.left(4).compare(QLatin1String("odp:"), Qt::CaseInsensitive) == 0;
    if (TrybTestuAsystenta) {
        const QString reszta = tekst.mid(4);
        if (odpowiedz) ZapiszTest(nullptr, &reszta);
        else ZapiszTest(&tekst, nullptr);
        return;
    }
    if (odpowiedz) {
        QString t = tekst.mid(4).trimmed();
        // Each break becomes a blank, so the answer is shown as one line.
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
        AsystentOdpowiedz(t);
        if (t.contains(u'?')) {
            PytanieOczekujace = OstatniePytanie;
            DymekPytania();
        }
        return;
    }
    // The allowance and the key are tested before the lines are split, so the scan runs only when
    // a REPAIR could really be sent.
    if (CzyPotwierdzenieWykonania(tekst) && LicznikNapraw < 1 && JestKlucz()) {
        bool maKomende = false;
        // "\r\n" has to be the first alternative, otherwise a Windows line end would split twice
        // and give an extra empty line.
        static const QRegularExpression kPodzial(QStringLiteral("\r\n|\n|\r"));
        for (const QString& l : tekst.split(kPodzial)) {
            const QString t = l.trimmed();
            if (!t.isEmpty() && AsystentToKomenda(t)) maKomende = true;
        }
        // One recognised command anywhere in the block is enough to run it instead of asking for a
        // REPAIR.
        if (!maKomende && WyslijNaprawe(NaprawaTekstu(tekst))) return;
    }
    PytanieOczekujace.clear();
    WykonajPakietKomend(tekst);
    KrokAgenta();
}

}  // namespace

// Not a recursion: the call has two arguments and goes to the overload that compares two given
// texts.
bool CzyToSamoPytanie(const QString& pytanie) { return CzyToSamoPytanie(PoprzedniePytanieModelu, pytanie); }

void AsystentObsluzOdpowiedz(const QString& odpowiedz)
{
    // The flag covers exactly one reply. It is taken and cleared before the first return, so no
    // path can leave it set for the next, ordinary reply.
    const bool weryfikacja = WeryfikacjaWToku;
    WeryfikacjaWToku = false;
    ZapiszLogAsystenta(QStringLiteral("LLM-RAW"), odpowiedz.trimmed());
    analysis::CzekaWynikProbny = false;
    // The envelope reader gets the same command test as ObsluzTekst uses.
    const TKopertaOdpowiedzi k = CzytajKoperteOdpowiedzi(odpowiedz, AsystentToKomenda);

    // A bare array has no answer text, so its commands run without the supervisor note, the
    // learning and the self-checks that follow an envelope's commands.
    if (k.forma == TKopertaOdpowiedzi::Tablica) {
        if (TrybTestuAsystenta) {
            ZapiszTest(&k.komendy, nullptr);
            return;
        }
        PytanieOczekujace.clear();
        WykonajPakietKomend(k.komendy);
        KrokAgenta();
        return;
    }
    if (k.forma == TKopertaOdpowiedzi::Tekst) {
        ObsluzTekst(k.tekst);
        return;
    }

    const QString& komendy = k.komendy;
    QString odp = k.odp;
    if (komendy.isEmpty() && odp.isEmpty()) {
        if (!weryfikacja && !TrybTestuAsystenta) {
            DopiszDoDziennika(QStringLiteral("BLAD"), QStringLiteral("pusta koperta modelu na: ") + OstatniePytanie);
            if (!WyslijNaprawe(Retry()))
                Pokaz("Model nie zwrocil tym razem nic, co dalbym rady wykonac. Powtorz polecenie - to zwykle mija.",
                      "The model returned nothing I could act on this time. Repeat the request - this usually passes.");
            return;
        }
        if (weryfikacja) return;  // the check found nothing to correct
        // Only the test mode gets this far, so ObsluzTekst merely records the text and runs
        // nothing.
        ObsluzTekst(k.tekst);
        return;
    }
    // Has to stand before the REPAIR and the batch: a test reply must neither send a message nor
    // change the chart.
    if (TrybTestuAsystenta) {
        ZapiszTest(&komendy, &odp);
        return;
    }
    // A claim of an action with no command to do it.
    if (komendy.isEmpty() && CzyPotwierdzenieWykonania(odp) && WyslijNaprawe(NaprawaOdp(odp))) return;

    if (komendy.isEmpty()) {
        if (weryfikacja) return;  // a verification's confirmation is not shown
        PokazOdpowiedz(komendy, odp);
        return;
    }

    PytanieOczekujace.clear();
    if (weryfikacja) Pokaz("Samokontrola - poprawiam:", "Self-check - correcting:");
    // Cleared so that NotaSuperwizora sees only what this batch did. A state 3 left from an
    // earlier refusal would otherwise replace a correct answer.
    StanAnalizy = 0;
    WykonajPakietKomend(komendy);
    odp = NotaSuperwizora(odp);

    if (AsystentPamiecPolecen && !TrybTestuAsystenta && !selftest::TrybWsadowy) {
        // The lines are stored as one text: "a\r\nb\r\n" is trimmed and becomes "a|b", with no
        // empty entry at the end.
        QString linie = komendy.trimmed();
        linie.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        try {
            NaukaZapamietaj(OstatniePytanie, linie);
        } catch (...) {
            // learning is a convenience; the reply goes on without it
        }
    }
    // The checks run in this order and the first that returns true ends the handling: the later
    // ones, the agent's step and the answer are all skipped.
    if (SamokontrolaFizyki(komendy) || SamokontrolaBilansu() || SamokontrolaWeryfikacji(komendy)) return;
    KrokAgenta();
    PokazOdpowiedz(komendy, odp);
}

}  // namespace assistant
