#pragma once
// The assistant's 40 ms tick and its speech bubble: the request watchdog and
// the thinking time in the chat title, the recording countdown, docking and
// clamping of the mascot, the greeting, the bubble's time, tips, sleep and
// dreams, thinking and questioning poses, idle poses, hover and auto-hide,
// and the bubble's texts. The windows are reached through TWidokAsystenta, so
// the tick runs the same against the real panel and a test's stand-in; the
// clock [ms] and the random draws are injectable.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace assistant {

// What the tick reads of the assistant's windows and does to them. Points and
// rectangles are in the main window's client area [px].
class TWidokAsystenta {
public:
    virtual ~TWidokAsystenta() = default;
    virtual QSize Klient() const = 0;
    // The mascot.
    virtual QRect Maskotka() const = 0;
    virtual bool MaskotkaWidoczna() const = 0;
    virtual bool MaskotkaCiagnieta() const = 0;   // the user drags it now
    virtual void PrzesunMaskotke(QPoint lewyGorny) = 0;
    virtual void MaskotkaNaWierzch() = 0;
    virtual void RysujMaskotke(int takt, int podniecenie, int stan) = 0;
    // The chat window.
    virtual QRect Czat() const = 0;
    virtual bool CzatOtwarty() const = 0;
    virtual void OtworzCzat() = 0;
    virtual void ZamknijCzat() = 0;
    virtual void TytulCzatu(const QString& tekst) = 0;
    // The speech bubble: shown with a text at a place (colours, rounded shape,
    // in front), moved, its text changed in place, hidden, brought to the front.
    virtual bool DymekWidoczny() const = 0;
    virtual void PokazDymek(const QString& tekst, QPoint lewyGorny) = 0;
    virtual void ZmienTekstDymka(const QString& tekst) = 0;
    virtual void PrzesunDymek(QPoint lewyGorny) = 0;
    virtual void UkryjDymek() = 0;
    virtual void DymekNaWierzch() = 0;
    // The cursor in client coordinates, and whether it is over the chart image.
    virtual QPoint Kursor() const = 0;
    virtual bool KursorNadWykresem() const = 0;
    // The recording panel's status text and microphone glyph colour.
    virtual void StatusNagrywania(const QString&) {}
    virtual void KolorMikrofonu(const QColor&) {}
};

// The windows of the assistant; nullptr while the panel does not exist (the
// bubble routines then only record their texts).
extern TWidokAsystenta* WidokAsystenta;
// The clock [ms] and the random draw 0 .. n − 1 (tests script both).
extern std::function<qint64()> ZegarAsystenta;
extern std::function<int(int n)> LosujAsystent;
// The analysis engine waits for the user's new-or-same answer (the main
// window hands the engine's state in; the tick also reads PytanieOczekujace).
extern std::function<bool()> DecyzjaOczekujaca;

// Bubble size [px].
inline constexpr int kSzerokoscDymka = 252, kWysokoscDymka = 92;

// Chat-window state the tick shares with the panel.
extern bool PozycjaWlasna;       // the user placed the mascot: no docking
extern bool CzatPrzypiety;       // stays open when the mouse leaves ("ASYSTENTPIN")
extern bool CzatOtwartyNaStale;  // a caller keeps it open
extern int LicznikOddalenia;     // ticks the cursor has been away from the window

// Mascot and bubble state (UI thread only). The pose, its time and the
// excitement countdown are in mascot.h.
extern int LicznikTykniec;        // ticks; the sprite's animation frame
extern bool MaskotkaSpi;
extern qint64 OstatniaAktywnosc;  // [ms] of ZegarAsystenta
extern int CzasDymka;             // ticks the bubble stays
extern bool DymekSnu, DymekMyslenia, DymekObliczen;  // the kind of bubble shown
extern bool PowitanieDymka;       // the greeting bubble was shown
extern int OstatniaCiekawostka;   // index of the last tip, −1 none
extern int OstatniaPozaMyslenia;  // the last thinking pose

// The chart engine's mirror of the assistant's windows (StanOknaGlownego's
// MaskotkaWidoczna, PanelCzatuWidoczny, DymekWidoczny, DymekPozostalyCzas)
// from the windows as they are; all false while no panel exists.
void OdswiezLustroOkna();

// One tick (TForm25.AsystentTimerTimer's work); nothing while no panel exists.
void AsystentTimerTimer();
// Starts from the first moment again (panel built, tests).
void ZresetujMaskotke();

// The bubble beside the mascot, or above an open chat window.
QPoint PolozenieDymka();
void UstawPolozenieDymka();
// Shows a text for 400 ticks with excitement 30 (every bubble goes through it).
void PokazTekstDymka(const QString& tekst);
void UkryjDymekAsystenta();
// A thinking bubble for 900 ticks: the next "myslenie" quip or a built-in text.
void PokazDymekMyslenia();
// A tip of twelve, never the one shown last.
void PokazCiekawostke();
// A dream quip for 1800 ticks.
void PokazSen();
// Wakes a sleeping mascot: pose 0 and the excitement given.
void ObudzMaskotke(int podniecenie);
// The texts of the tips and dreams (index as drawn).
QString TekstCiekawostki(int i);
QString TekstSnu(int losowanie);
// The greeting bubble's text.
QString TekstPowitaniaDymka();

// The mascot's part of PokazDymekAsystenta (150 ticks; a sleeping mascot
// wakes with excitement 12), AnimujMyslenie and SkrocMyslenie.
void PokazDymekAsystentaWDymku(const QString& tekst);
void AnimujMyslenieMaskotki(int krok);
void SkrocMyslenieMaskotki();

// The next quip of a section in the interface language (empty when none).
QString PodajKomentarz(const QString& sekcja);
// The quips come from this file from now on (tests; the program reads
// coments.txt beside the program at the first quip).
void WczytajKomentarzeZPliku(const QString& sciezka);
void WczytajKomentarzeZBajtow(const QByteArray& bajty);
void ZapomnijKomentarze();

}  // namespace assistant
