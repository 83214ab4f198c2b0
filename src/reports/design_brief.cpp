// The design brief: one chat-completion request (model, temperature 0 except
// for Anthropic keys, 300 tokens, the fixed system prompt and the request),
// written in the order the services expect with full JSON escaping, sent
// through the network layer with the key only in the Authorization header,
// and its reply read by the assistant's reply reader and bounded.
#include "reports/design_brief.h"

#include "reports/design_brief_reply.h"

#include "assistant/model_io/json_writer.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "platform/net/net_async.h"

namespace reports {

int LimitPolaczeniaRedakcjiMs = 5000;
int LimitOdpowiedziRedakcjiMs = 20000;

const char* const kPromptRedakcjiZadania =
    "You rewrite a raw HVAC user request into ONE professional sentence (two at most) for a technical air handling "
    "unit selection data sheet. Keep EVERY numeric parameter and requirement. No greetings, no quotes, no addressing "
    "the reader, no extra commentary. Reply ONLY with the rewritten text, in the language of the request.";

namespace {

constexpr int kRodzajAnthropic = 9;
constexpr int kZnakowProsby = 600;
constexpr int kZnakowLogu = 150;
// A one-sentence reply is small; anything far larger is not an answer.
constexpr qint64 kMaksOdpowiedziBajtow = 1 << 20;

}  // namespace

QString PrzeredagujZadanie(const QString& prosba)
{
    if (prosba.trimmed().isEmpty()) return {};
    const QString klucz = assistant::PobierzKluczCzatu();
    if (klucz.isEmpty() || assistant::ZapytanieWToku) return {};

    using assistant::TObiektJson;
    TObiektJson cialo;
    cialo.DodajTekst(QStringLiteral("model"), assistant::PodajModelCzatu());
    if (assistant::RozpoznajDostawce(klucz) != kRodzajAnthropic) cialo.DodajLiczbe(QStringLiteral("temperature"), 0);
    cialo.DodajLiczbe(QStringLiteral("max_tokens"), 300);
    cialo.Dodaj(QStringLiteral("messages"),
                assistant::JsonTablica(
                    {TObiektJson()
                         .DodajTekst(QStringLiteral("role"), QStringLiteral("system"))
                         .DodajTekst(QStringLiteral("content"), QString::fromLatin1(kPromptRedakcjiZadania))
                         .Json(),
                     TObiektJson()
                         .DodajTekst(QStringLiteral("role"), QStringLiteral("user"))
                         .DodajTekst(QStringLiteral("content"), prosba.left(kZnakowProsby))
                         .Json()}));

    platform::net::Zadanie z;
    z.adres = assistant::PodajAdresCzatu();
    z.metoda = platform::net::Metoda::Post;
    z.naglowki = {{"Authorization", "Bearer " + klucz.toUtf8()}, {"Content-Type", "application/json"}};
    z.cialo = cialo.Json();
    z.limitPolaczeniaMs = LimitPolaczeniaRedakcjiMs;
    z.limitOdpowiedziMs = LimitOdpowiedziRedakcjiMs;
    z.limitCalkowityMs = LimitPolaczeniaRedakcjiMs + LimitOdpowiedziRedakcjiMs;
    z.maksBajtow = kMaksOdpowiedziBajtow;
    const platform::net::Wynik w = platform::net::WykonajCzekajac(z);
    if (w.blad != platform::net::RodzajBledu::Brak || w.status != 200) return {};

    const QString zdanie = ZdanieZOdpowiedzi(w.cialo);
    if (!zdanie.isEmpty())
        assistant::ZapiszLogAsystenta(QStringLiteral("RAPORT-LLM"), QStringLiteral("redakcja opisu: ") + zdanie.left(kZnakowLogu));
    return zdanie;
}

}  // namespace reports
