#pragma once
// The assistant's voice: a text is cleaned, given back its Polish letters when
// Polish, and spoken by the natural cloud voice (the OpenAI speech endpoint,
// its mp3 played through Qt Multimedia) when that is preferred and a key is at
// hand, else by the local voice of the text's language (Qt TextToSpeech with
// flite). Everything runs on the UI thread except the cloud worker, which
// hands playback and the local fallback back to the UI thread and waits.
#include "platform/speech/local_voice.h"
#include "platform/speech/mp3_player.h"

#include <QLocale>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace assistant {

// False until the settings loader's last step; until then nothing is spoken.
extern bool MowaGotowa;
// The cloud voice is preferred (true at start).
extern bool GlosAI;
// Written by a cloud attempt that did not play: whether no OpenAI key was
// available then. While set, the local voice speaks at once as long as no key is.
extern std::atomic<bool> BrakKluczaGlosu;
// The local voice exists and may be used / creating it failed (not tried again this run).
extern bool SAPIGotowe;
extern bool SAPIBlad;
// Cloud speech files written so far.
extern std::atomic<int> LicznikPlikowGlosu;
// The wake callback; the settings loader installs it.
extern std::function<void()> PoWybudzeniu;

// The engines, made on first use on the UI thread (tests give recording stand-ins).
extern std::function<std::unique_ptr<platform::speech::IGlosLokalny>()> UtworzGlosLokalny;
extern std::function<std::unique_ptr<platform::speech::IOdtwarzaczMp3>()> UtworzOdtwarzaczMp3;
// How the cloud worker waits between its asks for a key [ms] (tests record instead).
extern std::function<void(int ms)> UspijGlos;
// A monotonic clock [ms] for the end of the program's own speech (tests set it).
extern std::function<qint64()> ZegarMowy;
// How long after the program's own speech ended it still counts as speaking
// [ms]: the input hears it a moment later than it was played.
inline constexpr qint64 kOgonMowyMs = 1500;

// Speaks the text in the language of the two-letter code and returns at once.
void MowTekst(const QString& tekst, const QString& kodJezyka);
// Stops the cloud playback and the local voice; errors are ignored.
void ZatrzymajMowe();
// True while the program's own speech plays, and for kOgonMowyMs after it.
bool MowaTrwa();

// Tab, CR and LF become blanks; other control characters and "#", "*", "`"
// are removed; the result is trimmed.
QString OczyscTekstDoMowy(const QString& tekst);
// The local voice's language identifier of a two-letter code (hexadecimal
// text, as SAPI's "Language" attribute: "pl" → "415"); empty outside the table.
QString KodJezykaSAPI(const QString& kod);
// The language and territory of such an identifier (QLocale::C when unknown).
QLocale JezykSAPI(const QString& identyfikator);
// Makes the first voice matching the filter ("Gender=Male;Language=415",
// "Language=415", "Gender=Male": every attribute required) the current one;
// false, the voice unchanged, when none matches.
bool WybierzGlosSAPI(const QString& filtr);
// Creates the local voice on first use (rate 3 of −10..10); false while it
// cannot be created.
bool InicjujSAPI();
// The local voice: the voice of the language (male first), then the text,
// spoken after whatever was being said is dropped. UI thread.
void MowSAPI(const QString& tekst, const QString& kodJezyka);

// Cloud synthesis on the worker: the request, the mp3 file and its playback
// handed to the UI thread; true when it plays. Never reports anything.
bool MowAI_Core(const QString& tekst, const std::atomic_bool* anuluj = nullptr);
// The cloud speech request's body (members in the service's order, plain ASCII).
QByteArray CialoZapytaniaGlosu(const QString& tekst);
// The n-th cloud speech file: "vyglos" + (n mod 4) + ".mp3" in the run's
// private folder; empty when that folder cannot be made.
QString PlikGlosu(int n);
// Playback of a cloud speech file: the previous one closed first. UI thread.
void OdtworzMp3(const QString& plik);
void ZamknijMp3();

// The end of the program: speech stopped, the engines and the wake callback
// released; work handed to the UI thread before now is dropped.
void ZakonczMowe();

}  // namespace assistant
