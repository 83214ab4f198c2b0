#pragma once
// The assistant hears a spoken request: the microphone button records up to
// 60 s from the default input into a WAV file in the run's private folder, the
// file goes to a speech-to-text endpoint (Groq first, then OpenAI), and the
// sentence it returns enters the assistant as if typed. Without a speech key,
// or when recording cannot start, the chat edit box takes the focus instead.
// The request shares the running flag, the counters and the watchdog of the
// model request. Everything here runs on the UI thread but the worker.
#include "assistant/media/recorder.h"
#include "assistant/voice_recording.h"

#include <QString>

namespace assistant {

// The microphone button (TForm25.AsystentMikClick, and the wake phrase):
// records, or stops and sends a running recording, or focuses the edit box.
void AsystentMikrofon();
// Stops the recording and drops it; shows `komunikat` when it is not empty.
void PrzerwijNagrywanie(const QString& komunikat);
// The cancel button's message.
QString KomunikatAnulowaniaNagrywania();
// Starts a transcription of `plik`, or drops it (a request runs, too short).
void AsystentWyslijDoWhisper(const QString& plik);
// The completion on the UI thread: U+0001 + error, the sentence, or empty.
void ZakonczRozpoznawanieMowy(const QString& wynik);
// The fallback for typed input: the chat edit box focused.
void WlaczDyktowanieWindows();

// The recording file: "vygraf_glos.wav" in the run's private folder (empty
// when that folder cannot be made).
QString PodajPlikNagrania();
// The file's size [bytes]; 0 when it does not exist.
qint64 PodajRozmiarPliku(const QString& plik);
// The shortest recording sent [bytes] (half a second at 16 kHz mono).
inline constexpr qint64 kMinNagraniaBajtow = 16000;

// The vocabulary hint: the fixed words, every point and process name, at most
// 800 characters.
QString PodpowiedzRozpoznawania();
// The worker body: Groq, then OpenAI, each with its key (an empty key is
// skipped). The sentence, or U+0001 + the last error.
QString WykonajRozpoznawanie(const QString& plik, const QString& podpowiedz, const QString& kluczGroq,
                             const QString& kluczOpenAI, const std::atomic_bool* anuluj = nullptr);
// The transcription endpoint's response time-out [ms] (tests shorten it).
extern int LimitOdpowiedziMowyMs;

// The recorder of the running recording (tests read its format).
TNagrywarka& NagrywarkaAsystenta();

}  // namespace assistant
