// The microphone's recording and the speech-to-text request: at most two
// multipart POSTs (Groq's whisper, then OpenAI's) on a worker, the sentence
// queued back to the UI thread and fed to the input dispatcher.
#include "assistant/media/voice_input.h"

#include "assistant/language.h"
#include "assistant/mascot_timer.h"
#include "assistant/media/media_hooks.h"
#include "assistant/model_io/media_replies.h"
#include "assistant/model_keys.h"
#include "assistant/model_request.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "platform/net/net.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace assistant {

// Takes a press of the microphone button through to a sentence in the chat. AsystentMikrofon
// starts the recorder, and a second press reaches ZatrzymajIWyslij, which passes the file to
// AsystentWyslijDoWhisper. That runs WykonajRozpoznawanie on a worker, and
// ZakonczRozpoznawanieMowy receives its result. NagrywanieWToku guards the recording phase and
// ZapytanieWToku the request phase. Sentence and error share one string, told apart by a leading
// U+0001.
int LimitOdpowiedziMowyMs = 30000;

namespace {

QString T(const char* pl, const char* en) { return WybierzTekstJezyka(QString::fromUtf8(pl), QString::fromUtf8(en)); }

void PodpisMikrofonu(const QString& tekst)
{
    if (HakiMediow.podpisMikrofonu) HakiMediow.podpisMikrofonu(tekst);
}

void UkryjPanel()
{
    if (HakiMediow.ukryjPanelNagrywania) HakiMediow.ukryjPanelNagrywania();
}

// The stop-and-send the timer, the stop button and the microphone reach
// through ZakonczNagrywanie.
void ZatrzymajIWyslij()
{
    // The flag is cleared before the recorder stops, so whichever of the callers comes second
    // returns here and the file is sent once.
    if (!NagrywanieWToku) return;
    NagrywanieWToku = false;
    UkryjPanel();
    PodpisMikrofonu(QStringLiteral("🎤"));
    const bool zapisany = NagrywarkaAsystenta().Zatrzymaj();
    const QString plik = PodajPlikNagrania();
    // Both tests must pass. An empty path, given when there is no private folder, fails the
    // existence test and ends in the message below.
    if (zapisany && QFileInfo::exists(plik)) {
        AsystentWyslijDoWhisper(plik);
        return;
    }
    AsystentOdpowiedz(T("Nagranie sie nie zapisalo - sprawdz mikrofon.", "Recording was not saved - check the microphone."));
}

}  // namespace

TNagrywarka& NagrywarkaAsystenta()
{
    static TNagrywarka* n = [] {
        // Kept until the application goes, and stopped then, so the audio
        // input never outlives it.
        auto* r = new TNagrywarka;
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                // Cleared first, so a late stop or cancel finds nothing running.
                NagrywanieWToku = false;
                NagrywarkaAsystenta().Przerwij();
            });
        return r;
    }();
    return *n;
}

QString PodajPlikNagrania()
{
    const QString k = platform::KatalogPrywatny();
    return k.isEmpty() ? QString() : k + QStringLiteral("/vygraf_glos.wav");
}

qint64 PodajRozmiarPliku(const QString& plik)
{
    const QFileInfo f(plik);
    return f.exists() ? f.size() : 0;
}

QString KomunikatAnulowaniaNagrywania()
{
    return T("Anulowano nagrywanie - nic nie wyslano.", "Recording cancelled - nothing was sent.");
}

void WlaczDyktowanieWindows()
{
    if (HakiMediow.fokusPolaCzatu) HakiMediow.fokusPolaCzatu();
}

void AsystentMikrofon()
{
    LicznikOddalenia = 0;
    // One key is enough, because WykonajRozpoznawanie skips a service whose key is empty.
    if (PodajKluczGroq().isEmpty() && PodajKluczOpenAI().isEmpty()) {
        AsystentOdpowiedz(T("Mowienie do asystenta wymaga klucza Groq lub OpenAI - wpisz polecenie w oknie rozmowy.",
                            "Speaking to the assistant needs a Groq or OpenAI key - type the request in the chat window."));
        WlaczDyktowanieWindows();
        return;
    }
    if (NagrywanieWToku) {
        ZakonczNagrywanie();
        return;
    }
    const QString plik = PodajPlikNagrania();
    // Removes the previous recording, so the existence test in ZatrzymajIWyslij cannot be met by
    // an old file.
    if (!plik.isEmpty()) QFile::remove(plik);
    if (!NagrywarkaAsystenta().Start(plik)) {
        AsystentOdpowiedz(T("Nagrywanie nie wystartowalo - wpisz polecenie w oknie rozmowy.",
                            "Recording failed to start - type the request in the chat window."));
        WlaczDyktowanieWindows();
        return;
    }
    // Set only once the recorder runs. ZakonczNagrywanie, called above on a second press, gets to
    // the file-local ZatrzymajIWyslij through this pointer.
    ZakonczNagrywanieHak = &ZatrzymajIWyslij;
    NagrywanieWToku = true;
    StartNagrywania = ZegarAsystenta ? ZegarAsystenta() : 0;
    PodpisMikrofonu(QStringLiteral("⏹"));
    if (HakiMediow.pokazPanelNagrywania) HakiMediow.pokazPanelNagrywania();
}

void PrzerwijNagrywanie(const QString& komunikat)
{
    // With nothing running, `komunikat` is not shown either.
    if (!NagrywanieWToku) return;
    NagrywanieWToku = false;
    UkryjPanel();
    PodpisMikrofonu(QStringLiteral("🎤"));
    // The recorder is stopped before its file is removed below.
    NagrywarkaAsystenta().Przerwij();
    const QString plik = PodajPlikNagrania();
    if (!plik.isEmpty()) QFile::remove(plik);
    if (!komunikat.isEmpty()) AsystentOdpowiedz(komunikat);
}

QString PodpowiedzRozpoznawania()
{
    QString p = QString::fromUtf8(
        "VY-GRAF, psychrometria, przemiana, punkt, nawilżanie parowe, nawilżanie wodne, osuszanie kondensacyjne, "
        "osuszanie sorpcyjne, chłodzenie adiabatyczne, ogrzewanie, mieszanie, entalpia, wilgotność względna, punkt "
        "rosy, mokry termometr, SHR, epsilon, Mollier, Carrier, przepływ, strefa komfortu, mapa klimatu, chmurka");
    // Points and processes are numbered from 1. The second bound keeps the index inside the
    // chart's arrays even if the count were larger.
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i) p += QStringLiteral(", ") + Wykres.Punkty[i].Nazwa.str();
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) p += QStringLiteral(", ") + Wykres.Przemiany[i].Nazwa.str();
    // Cuts from the end, so the fixed words stay and the last names go first, possibly in the
    // middle of a name.
    return p.left(800);
}

void AsystentWyslijDoWhisper(const QString& plik)
{
    if (ZapytanieWToku) return;
    // A missing file counts as 0 bytes and ends here too. 15999 bytes are dropped without a
    // message, 16000 are sent.
    if (PodajRozmiarPliku(plik) < kMinNagraniaBajtow) {
        QFile::remove(plik);
        return;
    }
    // Set before the work is handed over, so another call made meanwhile returns at the top.
    ZapytanieWToku = true;
    ++LicznikZapytan;
    AsystentOdpowiedz(T("Rozpoznaje mowe...", "Transcribing speech..."));
    // The chart names and the keys are read here and captured by value, so the worker does not
    // read the chart or the key state while the UI thread may change them.
    const QString podpowiedz = PodpowiedzRozpoznawania();
    const QString groq = PodajKluczGroq();
    const QString openai = PodajKluczOpenAI();
    UruchomPraceAsystenta(
        [plik, podpowiedz, groq, openai](const std::atomic_bool* anuluj) -> std::function<void()> {
            const QString wynik = WykonajRozpoznawanie(plik, podpowiedz, groq, openai, anuluj);
            // This inner function is the part that runs on the UI thread. It holds its own copy of
            // the result, as the worker's locals are gone by then.
            return [wynik] { ZakonczRozpoznawanieMowy(wynik); };
        },
        false);
}

QString WykonajRozpoznawanie(const QString& plik, const QString& podpowiedz, const QString& kluczGroq,
                             const QString& kluczOpenAI, const std::atomic_bool* anuluj)
{
    struct Proba {
        QString klucz, adres;
        QByteArray model;
    };
    // The order of the rows is the order of the tries.
    const Proba proby[] = {
        {kluczGroq, PodajDostawce(2).host + QStringLiteral("/openai/v1/audio/transcriptions"), "whisper-large-v3-turbo"},
        {kluczOpenAI, PodajDostawce(3).host + QStringLiteral("/v1/audio/transcriptions"), "whisper-1"},
    };
    const QChar blad(0x0001);
    QString wynik;
    for (const Proba& p : proby) {
        if (p.klucz.isEmpty()) continue;
        // Cancelling between tries keeps what there is: an empty result before the first request,
        // or the first service's error after it.
        if (anuluj && *anuluj) break;
        platform::net::Zadanie z;
        z.adres = p.adres;
        z.metoda = platform::net::Metoda::Post;
        z.naglowki = {{"Authorization", "Bearer " + p.klucz.toUtf8()}};
        // The recording is given by its path in the third place, the other two fields by their
        // content in the second.
        z.formularz = {{"file", {}, plik}, {"model", p.model, {}}, {"prompt", podpowiedz.toUtf8(), {}}};
        z.limitOdpowiedziMs = LimitOdpowiedziMowyMs;
        z.anuluj = anuluj;
        const platform::net::Wynik w = platform::net::Wykonaj(z);
        // A transport error moves on to the next service. If that one fails as well, its error
        // replaces this one.
        if (w.blad != platform::net::RodzajBledu::Brak) {
            wynik = blad + w.opis;
            continue;
        }
        // Status 200 ends the tries whatever the body holds. If Groq answers 500 and OpenAI 200,
        // the sentence overwrites the Groq error; a body that is not a JSON object leaves that
        // error in place.
        if (w.status == 200) {
            QString tekst;
            if (OdczytajTranskrypcje(w.cialo, &tekst)) wynik = tekst;
            break;
        }
        // Any other status is noted and the loop goes on. Only the first 200 characters of the
        // body are kept, as the text ends up in a chat message.
        wynik = blad + QStringLiteral("HTTP %1: ").arg(w.status) + QString::fromUtf8(w.cialo).left(200);
    }
    return wynik;
}

void ZakonczRozpoznawanieMowy(const QString& wynik)
{
    // On false the result is dropped without a message.
    if (!ZakonczZapytanieMediow()) return;
    if (wynik.startsWith(QChar(0x0001))) {
        // mid(1) takes off the U+0001 mark. The rest may quote the service's reply, so it goes
        // through MaskujKlucze before it is shown.
        AsystentOdpowiedz(T("Blad rozpoznawania mowy (", "Speech recognition error (") + MaskujKlucze(wynik.mid(1)) +
                          T(") - wpisz polecenie w oknie rozmowy.", ") - type the request in the chat window."));
        WlaczDyktowanieWindows();
        return;
    }
    // Reached when the service heard no words, and also when the work was cancelled before its
    // first request.
    if (wynik.isEmpty()) {
        AsystentOdpowiedz(T("Nie rozpoznalem zadnej mowy.", "No speech recognized."));
        return;
    }
    const QString imie = PodajImieUzytkownika();
    DopiszDoCzatu((imie.isEmpty() ? QString() : imie) + QStringLiteral("> ") + wynik, true);
    // The dispatcher gets the bare sentence, without the name and "> " that the chat line carries.
    if (HakiMediow.wejscie) HakiMediow.wejscie(wynik);
}

}  // namespace assistant
