#pragma once
// The model request: the request record, the chat-completions body, the worker
// that sends it with up to 8 attempts and fails over to the next key, and the
// result record it hands back. The worker runs on a thread of its own and
// touches no window or chart table: it reads only its record and the key state
// (under the assistant lock).
#include "assistant/local/local_parser.h"  // CzyPytanieOPowod
#include "assistant/model_io/model_reply.h"
#include "assistant/request_classifiers.h"  // CzyNoweZlecenieDoboru

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace assistant {

struct TZapytanieLLM {
    QString pytanie;          // sent as the last user message
    QString prompt;           // the system prompt
    bool zarzutDoDoboru = false;  // the request questions the drawn design
    bool nowaAnaliza = false;     // a new full analysis: no history
    QStringList HistKopia;    // "u|" / "a|" lines of the conversation
    QString propozycja;       // the pending proposal command (blank: none)
    QString stanWykresu;      // the chart-state summary (blank: none)
    bool silniejszy = false;  // strong tier
    int numer = 0;            // the request number (LicznikZapytan at its start)
    const std::atomic_bool* anuluj = nullptr;  // set: the worker stops at once
};

struct TWynikLLM {
    QString Wynik;     // reply, or U+0001 + error text, or empty
    QString UzytyLLM;  // provider name + " / " + model of the last attempt
    qint64 TokUzyte = 0, TokWe = 0, TokWy = 0;
    qint64 TokCacheHit = -1, TokCacheMiss = -1;
    int numer = 0;
};

// One model, vision or transcription request runs at a time (UI thread only):
// the running flag and the requests started and the value of LicznikZapytan at
// the last completion. The assistant's timer clears a flag that outlives its
// request.
extern bool ZapytanieWToku;
extern int LicznikZapytan;
extern int LicznikZakonczonych;

// Tools are not sent and the prompt describes the text protocol instead.
extern std::atomic<bool>& ProtokolTekstowy;
// The last provider / model used (written by the worker, under the lock).
extern QString OstatniUzytyModel;
// Response time-outs of the worker [ms]: the longest silence and the whole
// exchange of one attempt, by tier; and the largest reply [bytes], 8 MiB
// (tests shorten them).
extern int LimitOdpowiedziSilnyMs;
extern int LimitOdpowiedziZwyklyMs;
extern int LimitCalkowitySilnyMs;
extern int LimitCalkowityZwyklyMs;
extern qint64 MaksOdpowiedziModeluBajtow;
// The tool definitions (a JSON array; empty: none are sent) and the conversion
// of tool calls into command lines.
extern std::function<QByteArray()> DefinicjeNarzedzi;
extern KonwersjaWywolan KonwersjaNarzedzi;
// How the worker waits between attempts [ms] (tests record instead).
extern std::function<void(int ms)> UspijWatek;

// Index of the first history line to send within `budzet` characters.
int ZnajdzPoczatekHistorii(const QStringList& linie, int budzet);

// The request body for `model` of provider kind `rodzaj` (tools when
// `narzedzia` is a non-empty array), as plain-ASCII JSON.
QByteArray CialoZapytaniaLLM(const TZapytanieLLM& z, const QString& model, int rodzaj, const QByteArray& narzedzia);

// The worker body: blocks through every attempt and returns the result.
TWynikLLM WykonajZapytanieLLM(const TZapytanieLLM& z);

// Runs WykonajZapytanieLLM(z) on a worker thread of its own; `gotowe` then
// gets the result on the application's thread, unless the workers are stopped
// first. No worker is ever left detached.
void UruchomZapytanieLLM(TZapytanieLLM z, std::function<void(const TWynikLLM&)> gotowe);
// Runs `praca` on a worker of the same pool (its cancel flag given), for the
// picture and speech requests; the completion it returns (empty: none) runs on
// the application's thread unless the workers are stopped first. With `czekaj`
// the worker stays until the completion has run or the workers are stopped.
void UruchomPraceAsystenta(std::function<std::function<void()>(const std::atomic_bool* anuluj)> praca, bool czekaj);
// Cancels the requests in flight and joins their workers (a cancel ends a
// request within about a second); their results are dropped. The program calls
// it before its objects go away; the application's destruction and the end of
// the static state call it too, for whoever did not.
void ZakonczZapytaniaLLM();

}  // namespace assistant
