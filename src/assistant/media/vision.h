#pragma once
// The assistant reads a picture: a chart, an air-handling scheme or a
// nameplate goes to a vision model as a data URL, and its reply, in the same
// envelope as the text model's, runs through the reply handler. The request
// shares the running flag, the counters and the watchdog of the model request.
#include <QByteArray>
#include <QString>

#include <atomic>

namespace assistant {

// The vision request record the worker copies.
struct TZapytanieObrazu {
    QString pytanie;  // the question
    QString b64;      // the picture in Base64, CR LF every 76 characters
    QString mime;     // "image/png" or "image/jpeg"
    QString sysp;     // the vision system prompt
};

// The vision system prompt (one English text for both languages).
const QString& PromptWzroku();
// Standard Base64 broken into lines of 76 characters joined by CR LF.
QString Base64WLiniach(const QByteArray& dane);
// "image/png" for a ".png" extension in any case, else "image/jpeg".
QString TypObrazu(const QString& plik);
// The trimmed edit-box text, or the default question when it is blank.
QString PytanieDoObrazu(const QString& tekstPola);
// Largest picture sent [bytes]: a bigger one is refused before it is read.
inline constexpr qint64 kMaksObrazuBajtow = 20LL * 1024 * 1024;

// The request body: model, max_tokens, the system and the user message (the
// question and the picture), members in that order, plain-ASCII JSON.
QByteArray CialoZapytaniaObrazu(const TZapytanieObrazu& z);
// The worker body: one POST to the OpenAI chat path with `klucz`; the reply's
// content on status 200, else empty.
QString WykonajOdczytObrazu(const TZapytanieObrazu& z, const QString& klucz, const std::atomic_bool* anuluj = nullptr);
// The content of a chat-completions reply ("choices[0].message.content"),
// empty when it cannot be read.
QString TrescOdpowiedziObrazu(const QByteArray& cialo);

// The picture button's steps after the dialog: reads `plik` (over 20 MB: the
// too-large message; unreadable or empty: nothing), shows the assistant and
// sends it with the question of the edit box's text. True when it reached
// AsystentWyslijObraz (the caller then clears the edit box).
bool AsystentWyslijPlikObrazu(const QString& plik, const QString& tekstPola);
// Starts a vision request, or says why not (no OpenAI key, one running).
void AsystentWyslijObraz(const QString& pytanie, const QString& b64, const QString& mime);
// The completion on the UI thread.
void ZakonczOdczytObrazu(const QString& wynik);

// Vision endpoint's time-outs [ms] (tests shorten them).
extern int LimitPolaczeniaObrazuMs;
extern int LimitOdpowiedziObrazuMs;

}  // namespace assistant
