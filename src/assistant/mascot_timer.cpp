// The assistant's 40 ms tick, step by step in a fixed order, and the speech
// bubble's texts. Everything runs on the UI thread; the windows are reached
// only through WidokAsystenta.
#include "assistant/mascot_timer.h"

#include "assistant/chart_services.h"
#include "assistant/language.h"
#include "assistant/mascot.h"
#include "assistant/model_request.h"
#include "assistant/quips/quips.h"
#include "assistant/session/session.h"
#include "assistant/thinking_animation.h"
#include "assistant/voice_recording.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "climate/climate_map.h"
#include "platform/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace assistant {

// Drives the mascot, its speech bubble and the chat window from one periodic tick.
// AsystentTimerTimer runs short steps in a fixed order; they share the pose, its remaining ticks
// and the bubble's flags, so a later step sees and may override what an earlier one set. New
// bubbles go through PokazTekstDymka, which sets default values that the caller then adjusts. Time
// and chance come through replaceable hooks, which makes a run repeatable. ZresetujMaskotke puts
// the counters and the pose back to their start.
TWidokAsystenta* WidokAsystenta = nullptr;
std::function<qint64()> ZegarAsystenta = [] { return QDateTime::currentMSecsSinceEpoch(); };
// Draws from 0 to n - 1. A count of zero or less gives 0 without asking the generator, whose bound
// must be positive.
std::function<int(int)> LosujAsystent = [](int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n)) : 0; };
// An empty hook counts as no decision waiting.
std::function<bool()> DecyzjaOczekujaca;

// While false, the tick docks the mascot again and again, so a position chosen in any other way
// lasts only when this is set.
bool PozycjaWlasna = false;
bool CzatPrzypiety = false;
bool CzatOtwartyNaStale = false;
// Consecutive ticks the cursor has been away from both the mascot and the open chat.
int LicznikOddalenia = 0;

// Paces the modulo steps and the sprite's motion. AnimujMyslenieMaskotki advances it by 5 at a
// time, so it is not an exact measure of elapsed time.
int LicznikTykniec = 0;
bool MaskotkaSpi = false;
qint64 OstatniaAktywnosc = 0;
int CzasDymka = 0;
// The bubble's kind. PokazTekstDymka clears all three and the caller then sets at most one; none
// set means an ordinary bubble.
bool DymekSnu = false, DymekMyslenia = false, DymekObliczen = false;
bool PowitanieDymka = false;
// -1 stands for none shown yet, so the first draw is taken whatever it is.
int OstatniaCiekawostka = -1;
int OstatniaPozaMyslenia = 16;

namespace {

constexpr int kMargines = 4;          // between the mascot or the bubble and the client's edges [px]
constexpr int kOdstepDokowania = 20;  // between the docked mascot and the map legend or the edge [px]
constexpr int kGoraDokowania = 70;
// Ticks of a visible mascot before the greeting: 75 at 40 ms make 3 seconds.
constexpr int kOdliczaniePowitania = 75;
constexpr qint64 kSenPoMs = 60000;
constexpr int kWatchdogS = 300;
constexpr int kCyfrObliczen = 66;

int odliczaniePowitania = kOdliczaniePowitania;
int tykniecieSnu = 0;          // LicznikTykniec of the next dream
// Ticks counted towards the next curiosity and the count at which it appears; a threshold of 0
// means it has yet to be drawn.
int licznikCiekawostek = 0, progCiekawostki = 0;
bool myslenieTrwa = false;     // a request's thinking has begun
int licznikMyslenia = 0;       // ticks since the last thinking bubble
// A flag of its own, because 0 is a valid start time. It also tells the watchdog that the chat
// title has to be put back.
bool startZapytaniaZnany = false;
qint64 startZapytania = 0;     // [ms]
qint64 pokazanaSekunda = 0;
QString cyfryObliczen;         // the computing bubble's 66 binary digits
// Empty until quips are first needed or loaded; reach it through Komentarze(), which fills it.
std::unique_ptr<TKomentarzeMaskotki> komentarze;

// The result is clamped to 0 to n - 1, so a replaced hook cannot index past a table. A missing
// hook or a count of zero gives 0.
int Losuj(int n) { return LosujAsystent ? std::clamp(LosujAsystent(n), 0, std::max(0, n - 1)) : 0; }
qint64 Teraz() { return ZegarAsystenta ? ZegarAsystenta() : 0; }

QString T(const QString& pl, const QString& en) { return WybierzTekstJezyka(pl, en); }

bool PozaMyslenia(int s) { return s == 16 || s == 18 || s == 19 || s == 20; }

}  // namespace

// The window mirror of the chart engine follows the assistant's windows, except
// while a clean picture export has them hidden.
void OdswiezLustroOkna()
{
    // The values from before the export stay in the mirror until it ends.
    if (TrybEksportuObrazu) return;
    TStanOknaGlownego& o = StanOknaGlownego;
    TWidokAsystenta* w = WidokAsystenta;
    o.MaskotkaWidoczna = w && w->MaskotkaWidoczna();
    o.PanelCzatuWidoczny = w && w->CzatOtwarty();
    o.DymekWidoczny = w && w->DymekWidoczny();
    // CzasDymka keeps its old value when a bubble is hidden, so the visibility has to be asked
    // first.
    o.DymekPozostalyCzas = o.DymekWidoczny ? CzasDymka : 0;
}

namespace {

// Lays the 66 digits out in two rows of 33, so cyfryObliczen must be filled beforehand.
QString TekstObliczen()
{
    return T(QStringLiteral("Obliczam..."), QStringLiteral("Computing...")) + QStringLiteral("\r\n") +
           cyfryObliczen.left(33) + QStringLiteral("\r\n") + cyfryObliczen.mid(33, 33);
}

void NoweCyfry()
{
    cyfryObliczen.clear();
    for (int i = 0; i < kCyfrObliczen; ++i) cyfryObliczen.append(Losuj(2) ? u'1' : u'0');
}

// The same place can be drawn twice, and the second flip undoes the first: draws 4, 4, 9, 20, 31
// change only digits 9, 20 and 31. The digits must already be there, since the index is used
// unchecked.
void PrzelaczPiecCyfr()
{
    for (int k = 0; k < 5; ++k) {
        const int i = Losuj(kCyfrObliczen);
        cyfryObliczen[i] = cyfryObliczen[i] == u'1' ? u'0' : u'1';
    }
}

void RysujTeraz()
{
    if (WidokAsystenta) WidokAsystenta->RysujMaskotke(LicznikTykniec, OdliczaniePodniecenia, StanMaskotki);
}

// Loads on first use. Both branches leave an object behind, even when the file cannot be opened,
// so the dereference below always has a target.
TKomentarzeMaskotki& Komentarze()
{
    if (!komentarze) {
        const QString folder = platform::ProgramFolder();
        if (folder.isEmpty()) komentarze = std::make_unique<TKomentarzeMaskotki>();
        else WczytajKomentarzeZPliku(QDir(folder).filePath(QStringLiteral("coments.txt")));
    }
    return *komentarze;
}

// --- the tick's steps ----------------------------------------------------------

void Watchdog(TWidokAsystenta& w, qint64 teraz)
{
    // As many requests finished as started means nothing is running, so a flag left up is lowered
    // before the later steps read it.
    if (ZapytanieWToku && LicznikZakonczonych >= LicznikZapytan) ZapytanieWToku = false;
    if (ZapytanieWToku) {
        if (!startZapytaniaZnany) {
            // The time runs from the first tick that sees the request, not from the moment it was
            // sent.
            startZapytaniaZnany = true;
            startZapytania = teraz;
            pokazanaSekunda = 0;
        }
        const qint64 s = (teraz - startZapytania) / 1000;
        // Writes the title once a second instead of on each tick. The shown second starts at 0, so
        // the first title written is normally "1 s".
        if (s != pokazanaSekunda) {
            pokazanaSekunda = s;
            w.TytulCzatu(T(QStringLiteral("Mysle... "), QStringLiteral("Thinking... ")) + QString::number(s) +
                         QStringLiteral(" s"));
        }
        // Whole seconds are compared, so the flag falls at 301 s. The title is put back by the
        // branch below on the next tick.
        if (s > kWatchdogS) {
            ZapytanieWToku = false;
            ZapiszLogAsystenta(QStringLiteral("WATCHDOG"), QStringLiteral("flaga \"zapytanie w toku\" utknela - "
                                                                          "wyczyszczona po ") +
                                                               QString::number(s) + QStringLiteral(" s"));
        }
    } else if (startZapytaniaZnany) {
        startZapytaniaZnany = false;
        w.TytulCzatu(T(QStringLiteral("Asystent AI VY-GRAF"), QStringLiteral("VY-GRAF AI Assistant")));
    }
}

void Nagrywanie(TWidokAsystenta& w, qint64 teraz)
{
    if (!NagrywanieWToku) return;
    const qint64 uplynelo = teraz - StartNagrywania;
    const qint64 s = uplynelo / 1000;
    // Stops at 0 instead of going negative: after 12 345 ms s is 12 and 48 s remain, while 61 s or
    // more gives 0.
    const qint64 zostalo = s >= 61 ? 0 : 60 - s;
    w.StatusNagrywania(T(QStringLiteral("Mow teraz...  "), QStringLiteral("Speak now...  ")) + QString::number(zostalo) +
                       QStringLiteral(" s"));
    // Compared in milliseconds, so the recording ends on the first tick past a full minute.
    if (uplynelo > 60000) ZakonczNagrywanie();
    // Changes colour every 12 ticks, about half a second. The second colour depends on the theme
    // so that it stands out from the background.
    w.KolorMikrofonu((LicznikTykniec / 12) % 2 == 0 ? QColor(Qt::red) : (CiemnyMotyw ? QColor(Qt::white) : QColor(Qt::black)));
}

// Docks the mascot at the right edge, or left of the map legend when a map is on and the legend
// has a width. With a 1200 px client and a 100 px mascot x is 1200 - 100 - 20 = 1080; a legend
// starting at 900 moves it to 780. A dragged mascot is left alone.
void Dokowanie(TWidokAsystenta& w)
{
    const QRect m = w.Maskotka();
    const QSize k = w.Klient();
    if (!PozycjaWlasna && !w.MaskotkaCiagnieta()) {
        const QRect& legenda = StanOknaGlownego.ProstokatLegendy;
        const int krawedz =
            climate::RodzajMapyKlimatu >= 1 && legenda.left() < legenda.right() ? legenda.left() : k.width();
        w.PrzesunMaskotke({std::max(kMargines, krawedz - m.width() - kOdstepDokowania), kGoraDokowania});
    }
    // Read again, because the docking above may just have moved it.
    const QRect t = w.Maskotka();
    // A mascot as large as the client cannot be kept inside it, so it is not moved.
    if (!w.MaskotkaCiagnieta() && t.width() < k.width() && t.height() < k.height()) {
        int x = std::min(t.x(), k.width() - t.width() - kMargines);
        int y = std::min(t.y(), k.height() - t.height() - kMargines);
        // Possible when the mascot barely fits: 98 px in a client of 100 gives 100 - 98 - 4 = -2,
        // which becomes 4.
        if (x < 0) x = kMargines;
        if (y < 0) y = kMargines;
        if (x != t.x() || y != t.y()) w.PrzesunMaskotke({x, y});
    }
}

// Ticks with a hidden mascot do not count, so the greeting waits until it can be seen. It appears
// once, until ZresetujMaskotke allows it again.
void Powitanie(TWidokAsystenta& w)
{
    if (PowitanieDymka) return;
    if (w.MaskotkaWidoczna()) --odliczaniePowitania;
    if (odliczaniePowitania > 0) return;
    PowitanieDymka = true;
    PokazTekstDymka(TekstPowitaniaDymka());
}

void CzasBanki(TWidokAsystenta& w)
{
    if (!w.DymekWidoczny()) return;
    const bool zwykly = !DymekSnu && !DymekMyslenia && !DymekObliczen;
    // An open chat hides an ordinary bubble that has more than 150 ticks left.
    // PokazDymekAsystentaWDymku sets exactly 150, so its message stays visible beside the chat;
    // changing one number means changing the other.
    if (CzasDymka <= 0 || !w.MaskotkaWidoczna() || (w.CzatOtwarty() && CzasDymka > 150 && zwykly)) {
        UkryjDymekAsystenta();
        return;
    }
    --CzasDymka;
    // Placed anew on each tick, so the bubble follows a dragged mascot or a moved chat.
    UstawPolozenieDymka();
    if (LicznikTykniec % 25 == 0) w.DymekNaWierzch();
    // The length test keeps PrzelaczPiecCyfr from indexing digits that a reset has cleared.
    if (DymekObliczen && LicznikTykniec % 8 == 0 && cyfryObliczen.size() == kCyfrObliczen) {
        PrzelaczPiecCyfr();
        w.ZmienTekstDymka(TekstObliczen());
    }
}

// The counter pauses, without going back to zero, while a condition fails. The threshold lies
// between 2250 and 2749 ticks, about 90 to 110 seconds of a free, awake mascot.
void Ciekawostki(TWidokAsystenta& w)
{
    if (!PowitanieDymka || w.DymekWidoczny() || w.CzatOtwarty() || !w.MaskotkaWidoczna() || MaskotkaSpi) return;
    if (progCiekawostki <= 0) progCiekawostki = 2250 + Losuj(500);
    if (++licznikCiekawostek < progCiekawostki) return;
    licznikCiekawostek = 0;
    progCiekawostki = 2250 + Losuj(500);
    PokazCiekawostke();
}

// The cursor over the chart counts as activity and wakes the mascot; more than 60 000 ms without
// it brings sleep, pose 9, with the first dream due 3 ticks later.
void Sen(TWidokAsystenta& w, qint64 teraz)
{
    if (w.KursorNadWykresem()) {
        OstatniaAktywnosc = teraz;
        if (MaskotkaSpi) ObudzMaskotke(24);
    } else if (!MaskotkaSpi && teraz - OstatniaAktywnosc > kSenPoMs) {
        MaskotkaSpi = true;
        StanMaskotki = 9;
        CzasStanuMaskotki = 0;
        OdliczaniePodniecenia = 0;
        tykniecieSnu = LicznikTykniec + 3;
    }
    // Also covers a mascot woken elsewhere, which leaves its dream bubble on screen.
    if (!MaskotkaSpi && DymekSnu && w.DymekWidoczny()) UkryjDymekAsystenta();
}

// The next dream comes after 1450 to 1749 ticks. A dream bubble lasts 1800, so it is normally
// replaced by the next one before it runs out.
void Sny(TWidokAsystenta& w)
{
    if (!MaskotkaSpi || !w.MaskotkaWidoczna() || LicznikTykniec < tykniecieSnu) return;
    PokazSen();
    tykniecieSnu = LicznikTykniec + 1450 + Losuj(300);
}

// Runs after Sen, so a running request overrides sleep that began on this very tick. The first
// tick of a request picks the pose and shows a bubble; later ones bring a new bubble every 175
// ticks, 7 seconds.
void Myslenie(TWidokAsystenta& w, qint64 teraz)
{
    if (ZapytanieWToku) {
        if (MaskotkaSpi) {
            MaskotkaSpi = false;
            OstatniaAktywnosc = teraz;  // no sleep again while the model thinks
        }
        if (!myslenieTrwa) {
            myslenieTrwa = true;
            licznikMyslenia = 0;
            const int r = Losuj(4);
            int poza = r == 1 ? 18 : r == 2 ? 19 : r == 3 ? 20 : 16;
            // Steps along the ring 16, 18, 19, 20, 16 when the draw repeats the last pose: a draw
            // of 1 gives 18, and if 18 was last the mascot takes 19.
            if (poza == OstatniaPozaMyslenia) poza = poza == 16 ? 18 : poza == 18 ? 19 : poza == 19 ? 20 : 16;
            OstatniaPozaMyslenia = poza;
            StanMaskotki = poza;
            CzasStanuMaskotki = 0;
            PokazDymekMyslenia();
        } else if (++licznikMyslenia >= 175) {
            licznikMyslenia = 0;
            PokazDymekMyslenia();
        }
        OdliczaniePodniecenia = 0;
        return;
    }
    myslenieTrwa = false;
    // A thinking pose with time left came from AnimujMyslenieMaskotki and may run out in
    // Bezczynnosc. The one set above has none and ends at once.
    if (PozaMyslenia(StanMaskotki) && CzasStanuMaskotki <= 0) StanMaskotki = 0;
    // If another bubble has replaced the thinking one, the flag is already clear and that bubble
    // stays.
    if (DymekMyslenia && w.DymekWidoczny()) UkryjDymekAsystenta();
}

// Runs after Myslenie, so the questioning pose wins over a thinking one. Setting 60 ticks anew
// each time keeps Bezczynnosc from running the pose out while the question waits; a sleeping
// mascot is not disturbed.
void Pytanie()
{
    const bool czeka = !PytanieOczekujace.isEmpty() || (DecyzjaOczekujaca && DecyzjaOczekujaca());
    if (czeka) {
        if (!MaskotkaSpi) {
            StanMaskotki = 21;
            CzasStanuMaskotki = 60;
        }
    } else if (StanMaskotki == 21) {
        StanMaskotki = 0;
    }
}

// Lets a timed pose run out, then rests at neutral. From there each tick has a 1 in 300 chance of
// a new idle pose, on average one after about 12 seconds. Sleep, excitement and a running request
// stop it, so their poses are not overwritten.
void Bezczynnosc()
{
    if (MaskotkaSpi || OdliczaniePodniecenia != 0 || ZapytanieWToku) return;
    if (CzasStanuMaskotki >= 1) {
        --CzasStanuMaskotki;
        return;
    }
    StanMaskotki = 0;
    if (Losuj(300) != 0) return;
    switch (Losuj(9)) {
    case 2: StanMaskotki = 2; break;
    case 3: StanMaskotki = 3; break;
    case 4: StanMaskotki = 6; break;
    case 5: StanMaskotki = 10; break;
    case 6: StanMaskotki = 11 + Losuj(2); break;
    // Poses 13 to 15 are kept for the dark theme; the light one gets pose 3 instead.
    case 7: StanMaskotki = CiemnyMotyw ? 13 + Losuj(3) : 3; break;
    default: StanMaskotki = 1; break;  // 0, 1 and 8
    }
    // Pose 6 lasts 60 to 99 ticks, the other poses below 10 last 25 to 49, and those from 10 up
    // last 80 to 139.
    CzasStanuMaskotki = StanMaskotki == 6 ? 60 + Losuj(40) : StanMaskotki < 10 ? 25 + Losuj(25) : 80 + Losuj(60);
}

// Hovering over the mascot opens the chat; it closes after 26 ticks in a row, about a second, with
// the cursor more than 12 px away from both. The count goes on while the chat is pinned or a
// request runs, so the chat may close on the next tick once that ends.
void OknoCzatu(TWidokAsystenta& w)
{
    const QPoint k = w.Kursor();
    if (!w.CzatOtwarty()) {
        if (w.MaskotkaWidoczna() && w.Maskotka().contains(k)) w.OtworzCzat();
        return;
    }
    const bool daleko = !w.Maskotka().adjusted(-12, -12, 12, 12).contains(k) &&
                        !w.Czat().adjusted(-12, -12, 12, 12).contains(k);
    LicznikOddalenia = daleko ? LicznikOddalenia + 1 : 0;
    if (LicznikOddalenia > 25 && !ZapytanieWToku && !CzatPrzypiety && !CzatOtwartyNaStale) {
        w.ZamknijCzat();
        LicznikOddalenia = 0;
    }
}

// The number of rows is repeated as 12 in PokazCiekawostke and as 11 in TekstCiekawostki, so a new
// row changes all of them. The texts are read as Latin-1, which is why the Polish ones have no
// accented letters.
const char* const kCiekawostki[12][2] = {
    {"Czy wiesz, ze VY-GRAF ma dane klimatyczne dla tysiecy miast swiata? Sprobuj: mapa <miasto> <kraj>.",
     "Did you know VY-GRAF has climate data for thousands of cities worldwide? Try: mapa <city> <country>."},
    {"Czy wiesz, ze kalkulator KZE analizuje pelny rok pracy centrali - godzina po godzinie, wszystkie 8760 h?",
     "Did you know the KZE calculator analyses a full year of AHU operation - hour by hour, all 8760 h?"},
    {"Czy wiesz, ze modul KCW sam narysuje wszystkie przemiany centrali? Wpisujesz tylko parametry powietrza.",
     "Did you know the KCW module draws all AHU processes by itself? You only enter the air parameters."},
    {"Czy wiesz, ze TERVALIS Symulator sprawdzi, czy pomieszczenie utrzyma temperature i wilgotnosc - zanim "
     "cokolwiek zbudujesz?",
     "Did you know the TERVALIS Simulator checks whether a room will hold temperature and humidity - before anything "
     "is built?"},
    {"Czy wiesz, ze VY-GRAF mowi w 21 jezykach - takze przeze mnie, asystenta AI?",
     "Did you know VY-GRAF speaks 21 languages - including through me, the AI assistant?"},
    {"Czy wiesz, ze klawisze F8/F3/F9 wlaczaja tryby rysowania jak w CAD: orto, snap do punktow i skok po siatce?",
     "Did you know F8/F3/F9 enable CAD-style drawing modes: ortho, point snap and grid step?"},
    {"Czy wiesz, ze katomierz SHR mozna rozciagac za narozniki, a pinezka przypina go do wykresu? Komenda: katomierz.",
     "Did you know the SHR protractor stretches by its corners and the pin attaches it to the chart? Command: "
     "katomierz."},
    {"Czy wiesz, ze prawy przycisk myszy otwiera menu dopasowane do obiektu - punktu, przemiany, strefy czy elementu?",
     "Did you know the right mouse button opens a menu tailored to the object - point, process, zone or element?"},
    {"Czy wiesz, ze punkt mozna ZACZEPIC na linii przemiany albo linii SHR? Powiedz mi np.: zaczep P5 na przemianie "
     "P1 P2.",
     "Did you know a point can be ANCHORED to a process or SHR line? Tell me e.g.: zaczep P5 na przemianie P1 P2."},
    {"Czy wiesz, ze moge policzyc ogrzewanie z samej mocy? Powiedz: ogrzej P1 q=10 v=2000 - temperature wyliczy "
     "program.",
     "Did you know I can compute heating from power alone? Say: ogrzej P1 q=10 v=2000 - the program finds the "
     "temperature."},
    {"Czy wiesz, ze Ctrl+Z (albo komenda cofnij) wycofuje ostatnia operacje na wykresie?",
     "Did you know Ctrl+Z (or the cofnij command) undoes the last chart operation?"},
    {"Czy wiesz, ze potrafie przeliczyc cala centrale z jednego zdania? ;)",
     "Did you know I can work out a whole AHU from one sentence? ;)"},
};

// Dreams; an entry with a second part is name + part (the name between).
struct TSen {
    const char* pl;
    const char* en;
    // Set both parts or neither: TekstSnu looks at plPo alone to decide whether the name goes in.
    const char* plPo = nullptr;  // after the name
    const char* enPo = nullptr;
};
// The row count is tied to the limit 24 in TekstSnu and to the draw in PokazSen.
const TSen kSny[25] = {
    {"Zzz... nagrzewnica... cieplutko...", "Zzz... heating coil... so warm..."},
    {"Zzz... chlodnica... brrr... 7 stopni...", "Zzz... cooling coil... brrr... 7 degrees..."},
    {"Zzz... rekuperator sie kreci... odzysk 80%...", "Zzz... the heat wheel spins... 80% recovery..."},
    {"Zzz... komora mieszania... OA miesza sie z RA...", "Zzz... mixing box... OA blending with RA..."},
    {"Zzz... nawilzacz parowy... psss...", "Zzz... steam humidifier... psss..."},
    {"Zzz... wentylator... szuuu... szuuu...", "Zzz... the fan... whoosh... whoosh..."},
    {"Zzz... filtr F7 lapie kurz...", "Zzz... the F7 filter is catching dust..."},
    {"Zzz... anemostaty rozdaja powietrze...", "Zzz... the diffusers are handing out air..."},
    {"Zzz... ", "Zzz... ", " to swietna glowa...", " is such a bright mind..."},
    {"Zzz... nikt nie projektuje instalacji tak jak ", "Zzz... no one designs HVAC systems like ", "...", "..."},
    {"Zzz... punkt rosy... kropelki na chlodnicy...", "Zzz... dew point... droplets on the cooling coil..."},
    {"Zzz... mokry termometr... woda odparowuje i chlodzi...", "Zzz... wet bulb... water evaporates and cools..."},
    {"Zzz... linia stalej entalpii... ukosem w gore i w lewo...",
     "Zzz... the constant-enthalpy line... slanting up and to the left..."},
    {"Zzz... 50 procent wilgotnosci wzglednej... idealnie...", "Zzz... fifty percent relative humidity... just perfect..."},
    {"Zzz... krzywa nasycenia... 100 procent i ani grama wiecej...",
     "Zzz... the saturation curve... a hundred percent and not a gram more..."},
    {"Zzz... 2501 kilodzuli na kilogram... cieplo parowania wody...",
     "Zzz... 2501 kilojoules per kilogram... latent heat of vaporisation..."},
    {"Zzz... wykres Molliera... i-x... moj ulubiony...", "Zzz... the Mollier chart... h-x... my favourite one..."},
    {"Zzz... SHR 0,7... linia procesu prosto do nawiewu...",
     "Zzz... SHR 0.7... the process line straight to the supply point..."},
    {"Zzz... chlodzenie adiabatyczne... entalpia bez zmian...", "Zzz... adiabatic cooling... enthalpy stays put..."},
    {"Zzz... osuszanie sorpcyjne... zel krzemowy pije wilgoc...",
     "Zzz... desiccant drying... silica gel sipping the moisture..."},
    {"Zzz... gestosc powietrza 1,2 kg/m3... lekko jak piorko...",
     "Zzz... air density 1.2 kg/m3... light as a feather..."},
    {"Zzz... cisnienie barometryczne spada... chyba jestesmy w gorach...",
     "Zzz... barometric pressure dropping... we must be up in the mountains..."},
    {"Zzz... skropliny plyna do syfonu... kap... kap... kap...",
     "Zzz... condensate trickling into the trap... drip... drip... drip..."},
    {"Zzz... cieplo jawne i utajone... podzielone sprawiedliwie...",
     "Zzz... sensible and latent heat... split fair and square..."},
    {"Zzz... ", "Zzz... ", " zna sie na psychrometrii jak nikt...", " knows psychrometrics like no one else..."},
};

// Used when the quip set has nothing for the "myslenie" section.
const char* const kMyslenie[12][2] = {
    {"Czekaj, mysle...", "Hold on, thinking..."},
    {"Chwileczke, licze...", "One moment, computing..."},
    {"Juz sie zastanawiam...", "Working it out..."},
    {"Kola zebate sie kreca... zaraz bedzie!", "Cogs are turning... almost there!"},
    {"Analizuje Twoje polecenie...", "Analysing your request..."},
    {"Momencik - psychrometria wymaga skupienia :)", "Just a second - psychrometrics needs focus :)"},
    {"Oho, twardy orzech do zgryzienia... ale slonce nie boi sie trudnych zadan!",
     "Oho, a tough nut to crack... but the sun is not afraid of hard tasks!"},
    {"Uff, ambitne - zakladam czapke termodynamika i licze dalej!",
     "Phew, ambitious - putting on my thermodynamics hat and crunching on!"},
    {"Rozgrzewam sie (dodatkowo o jakies 5500 stopni) i biore do roboty...",
     "Warming up (by an extra 5500 degrees or so) and getting to work..."},
    {"Dla slonca to jak spacer po Drodze Mlecznej... juz licze!",
     "For the sun this is a stroll across the Milky Way... calculating!"},
    {"Ho, ho - to nie bulka z maslem. Ale od czego mam promienie?",
     "Ho ho - this is no piece of cake. But what are my rays for?"},
    {"Trzymaj sie krzesla - trudne, ale juz to ogarniam!", "Hold on to your chair - tricky, but I have got it!"},
};

}  // namespace

// --- the tick -----------------------------------------------------------------------

void AsystentTimerTimer()
{
    TWidokAsystenta* w = WidokAsystenta;
    if (!w) return;
    const qint64 teraz = Teraz();
    ++LicznikTykniec;
    // Counted down before the steps, so excitement set during this tick is drawn at its full
    // value.
    if (OdliczaniePodniecenia > 0) --OdliczaniePodniecenia;
    Watchdog(*w, teraz);
    Nagrywanie(*w, teraz);
    Dokowanie(*w);
    Powitanie(*w);
    CzasBanki(*w);
    Ciekawostki(*w);
    Sen(*w, teraz);
    Sny(*w);
    Myslenie(*w, teraz);
    Pytanie();
    Bezczynnosc();
    if (LicznikTykniec % 25 == 0) w->MaskotkaNaWierzch();
    OknoCzatu(*w);
    // Drawn after the pose steps, so the sprite shows the outcome of the tick and not a pose that
    // a later step replaced.
    RysujTeraz();
    // Last, because OknoCzatu may just have opened or closed the chat.
    OdswiezLustroOkna();
}

// Leaves the user's choices alone: an own position, a pinned chat and loaded quips stay. A bubble
// still on screen is not hidden here; with its time at 0 the next tick removes it.
void ZresetujMaskotke()
{
    LicznikTykniec = 0;
    StanMaskotki = 0;
    CzasStanuMaskotki = 0;
    OdliczaniePodniecenia = 0;
    MaskotkaSpi = false;
    // Set to the present, because sleep is measured from here: a zero with the real clock would
    // look like a very long idle time and bring sleep on the next tick.
    OstatniaAktywnosc = Teraz();
    CzasDymka = 0;
    DymekSnu = DymekMyslenia = DymekObliczen = false;
    PowitanieDymka = false;
    OstatniaCiekawostka = -1;
    OstatniaPozaMyslenia = 16;
    LicznikOddalenia = 0;
    odliczaniePowitania = kOdliczaniePowitania;
    tykniecieSnu = 0;
    licznikCiekawostek = progCiekawostki = 0;
    myslenieTrwa = false;
    licznikMyslenia = 0;
    startZapytaniaZnany = false;
    startZapytania = pokazanaSekunda = 0;
    cyfryObliczen.clear();
}

// --- the bubble -----------------------------------------------------------------------

QPoint PolozenieDymka()
{
    TWidokAsystenta* w = WidokAsystenta;
    if (!w) return {};
    const QSize k = w->Klient();
    int x, y;
    if (w->CzatOtwarty()) {
        const QRect c = w->Czat();
        // Lines the bubble's right edge up with the chat's, 8 px above it; where there is no room
        // above, the bubble is held at the top margin.
        x = std::max(kMargines, c.x() + c.width() - kSzerokoscDymka);
        y = c.y() - kWysokoscDymka - 8;
        if (y < kMargines) y = kMargines;
    } else {
        const QRect m = w->Maskotka();
        x = m.x() - kSzerokoscDymka - 10;
        // Without room on the left, the bubble goes to the mascot's right side.
        if (x < kMargines) x = m.x() + m.width() + 10;
        y = m.y() - kWysokoscDymka - 8;
        if (y < kMargines) y = kMargines;
        if (y + kWysokoscDymka > k.height() - kMargines) y = k.height() - kMargines - kWysokoscDymka;
    }
    return {x, y};
}

void UstawPolozenieDymka()
{
    if (WidokAsystenta) WidokAsystenta->PrzesunDymek(PolozenieDymka());
}

// Gives the bubble 400 ticks, 16 seconds, and the mascot 30 ticks of excitement. A caller that
// wants another kind, time or excitement must set it after this call, since anything set before is
// overwritten.
void PokazTekstDymka(const QString& tekst)
{
    TWidokAsystenta* w = WidokAsystenta;
    if (!w) return;
    DymekSnu = DymekMyslenia = DymekObliczen = false;
    w->PokazDymek(tekst, PolozenieDymka());
    CzasDymka = 400;
    OdliczaniePodniecenia = 30;
    OdswiezLustroOkna();
}

void UkryjDymekAsystenta()
{
    DymekSnu = DymekMyslenia = DymekObliczen = false;
    if (WidokAsystenta) WidokAsystenta->UkryjDymek();
    OdswiezLustroOkna();
}

// An awake mascot is left as it is, and the given excitement is then ignored. The time of last
// activity is left to the caller.
void ObudzMaskotke(int podniecenie)
{
    if (!MaskotkaSpi) return;
    MaskotkaSpi = false;
    StanMaskotki = 0;
    CzasStanuMaskotki = 0;
    OdliczaniePodniecenia = podniecenie;
}

void PokazDymekMyslenia()
{
    QString tekst = PodajKomentarz(QStringLiteral("myslenie"));
    if (tekst.isEmpty()) {
        const auto& t = kMyslenie[Losuj(12)];
        tekst = T(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]));
    }
    PokazTekstDymka(tekst);
    DymekMyslenia = true;
    // Far longer than the 175 ticks between thinking bubbles, so during a request the text stays
    // until the next one replaces it or Myslenie hides it.
    CzasDymka = 900;
    OdliczaniePodniecenia = 0;
}

QString TekstCiekawostki(int i)
{
    i = std::clamp(i, 0, 11);
    return T(QString::fromLatin1(kCiekawostki[i][0]), QString::fromLatin1(kCiekawostki[i][1]));
}

void PokazCiekawostke()
{
    int i = Losuj(12);
    // Drawn again until it differs; a script of equal draws still moves on.
    for (int proba = 0; i == OstatniaCiekawostka && proba < 16; ++proba) i = Losuj(12);
    // Reached with equal numbers when 17 draws in a row gave the last one; the next row is taken,
    // and row 11 wraps round to 0.
    if (i == OstatniaCiekawostka) i = (i + 1) % 12;
    OstatniaCiekawostka = i;
    PokazTekstDymka(TekstCiekawostki(i));
}

QString TekstSnu(int losowanie)
{
    const TSen& s = kSny[std::clamp(losowanie, 0, 24)];  // 24 and 25 give the last
    if (!s.plPo) return T(QString::fromLatin1(s.pl), QString::fromLatin1(s.en));
    const QString imie = PodajNazweUzytkownika();
    return T(QString::fromLatin1(s.pl) + imie + QString::fromLatin1(s.plPo),
             QString::fromLatin1(s.en) + imie + QString::fromLatin1(s.enPo));
}

// The flag, the time and the excitement are set after the text is shown, because showing it resets
// them. The mirror is refreshed again as it has just been given the default 400 ticks.
void PokazSen()
{
    PokazTekstDymka(TekstSnu(Losuj(26)));
    DymekSnu = true;
    CzasDymka = 1800;
    OdliczaniePodniecenia = 0;
    OdswiezLustroOkna();
}

QString TekstPowitaniaDymka()
{
    const QString imie = PodajImieUzytkownika();
    // The comma belongs to the name, so without one the greeting reads "Hi!" and not "Hi, !".
    const QString czesc = imie.isEmpty() ? QString() : QStringLiteral(", ") + imie;
    return T(QStringLiteral("Czesc") + czesc +
                 QStringLiteral("! Tu Twoj Asystent AI VY-GRAF. Napisz do mnie albo powiedz, "
                                "co narysowac na wykresie. Mozesz mi tez zadawac pytania o psychrometrie ;)"),
             QStringLiteral("Hi") + czesc +
                 QStringLiteral("! I am your VY-GRAF AI Assistant. Type or tell me what to draw "
                                "on the chart. You can also ask me questions about psychrometrics ;)"));
}

// --- what the rest of the program asks of the mascot ---------------------------------

void PokazDymekAsystentaWDymku(const QString& tekst)
{
    if (!WidokAsystenta) return;
    PokazTekstDymka(tekst);
    CzasDymka = 150;
    // A sleeping mascot wakes with 12 ticks of excitement; an awake one keeps the 30 from
    // PokazTekstDymka.
    ObudzMaskotke(12);
    OdswiezLustroOkna();
}

void PokazMaskotePytajaca()
{
    StanMaskotki = 21;
    CzasStanuMaskotki = 60;
    RysujTeraz();
}

// Step 0 chooses how the work is shown: three draws in four give a visible mascot pose 18, 19 or
// 20, otherwise a bubble of binary digits appears. Later steps see from the pose and its remaining
// time which one is running and carry it on.
void AnimujMyslenieMaskotki(int krok)
{
    TWidokAsystenta* w = WidokAsystenta;
    if (!w) return;
    if (krok == 0) {
        const int r = Losuj(4);
        if (r > 0 && w->MaskotkaWidoczna()) {
            ObudzMaskotke(0);
            StanMaskotki = 17 + r;
            CzasStanuMaskotki = 300;
            OdliczaniePodniecenia = 0;
            RysujTeraz();
            return;
        }
    } else if (PozaMyslenia(StanMaskotki) && StanMaskotki != 16 && CzasStanuMaskotki > 0) {
        // The computing pose of step 0 runs: the sprite moves on a little.
        if (w->MaskotkaWidoczna()) {
            // The sprite is drawn from the tick counter, so moving it forward is what makes the
            // picture change between steps.
            LicznikTykniec += 5;
            CzasStanuMaskotki = std::max(CzasStanuMaskotki, 40);
            RysujTeraz();
        }
        return;
    }
    // A later step can also arrive with no digits, as after a reset; it then starts the bubble
    // just as step 0 does.
    if (krok == 0 || cyfryObliczen.size() < kCyfrObliczen) {
        NoweCyfry();
        PokazTekstDymka(TekstObliczen());
        DymekObliczen = true;
        CzasDymka = 300;
        OdswiezLustroOkna();
        return;
    }
    PrzelaczPiecCyfr();
    if (!w->DymekWidoczny()) {
        PokazTekstDymka(TekstObliczen());
        DymekObliczen = true;
    } else {
        // Changes the text in place, which leaves the bubble's kind and remaining time as they
        // are.
        w->ZmienTekstDymka(TekstObliczen());
    }
    // Keeps at least 40 ticks on the bubble, so it does not vanish between two steps.
    CzasDymka = std::max(CzasDymka, 40);
    OdswiezLustroOkna();
}

// Only ever shortens: a bubble with 300 ticks left drops to 40, 1.6 seconds, while one with 20
// keeps them. Pose 16 is left out, as AnimujMyslenieMaskotki does not set it.
void SkrocMyslenieMaskotki()
{
    if (CzasDymka > 40) CzasDymka = 40;
    if (PozaMyslenia(StanMaskotki) && StanMaskotki != 16 && CzasStanuMaskotki > 75) CzasStanuMaskotki = 75;
}

// --- quips ---------------------------------------------------------------------------

QString PodajKomentarz(const QString& sekcja)
{
    const std::optional<TKomentarz> k = Komentarze().Nastepny(sekcja);
    // An empty string tells the caller that the section gave nothing, and PokazDymekMyslenia then
    // takes a built-in text.
    return k ? T(k->pl, k->en) : QString();
}

// Reads at most 1 MiB (1 << 20 bytes). A file that cannot be opened leaves an empty set, so quips
// loaded earlier do not survive a failed load.
void WczytajKomentarzeZPliku(const QString& sciezka)
{
    QFile f(sciezka);
    if (f.open(QIODevice::ReadOnly)) WczytajKomentarzeZBajtow(f.read(1 << 20));
    else komentarze = std::make_unique<TKomentarzeMaskotki>();
}

void WczytajKomentarzeZBajtow(const QByteArray& bajty)
{
    komentarze = std::make_unique<TKomentarzeMaskotki>(LinieKomentarzy(bajty));
}

// With the pointer empty, the next quip makes Komentarze() load the file again, which picks up an
// edited one.
void ZapomnijKomentarze() { komentarze.reset(); }

}  // namespace assistant
