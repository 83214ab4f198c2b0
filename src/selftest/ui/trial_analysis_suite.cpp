// The task-card suite's trial analyses: analysis commands run for real through
// the dispatcher (as command lines) or as trial runs, and the engine's summary
// line read for the choices the card and the assistant rely on: corrections
// recomputing the airflow, room-type air-change bands, the balance guard,
// dehumidifiers and dry coils, chilled water, pools, humidity recovery, SHR and
// epsilon lines, the room state from the balance and winter at an imposed
// airflow. Each block leaves the assistant's state as it found it.
#include "analysis/context.h"
#include "analysis/last_analysis.h"
#include "analysis/run_end.h"
#include "assistant/options.h"
#include "assistant/session/session.h"
#include "assistant_commands/dispatcher.h"
#include "assistant_commands/dispatcher_neighbours.h"
#include "chart/chart_document.h"
#include "selftest/ui/assistant_routines.h"
#include "selftest/ui/card_suite.h"

#include <cmath>

namespace selftest::karta {

namespace {

const TRoutynyAsystenta& R() { return RoutynyAsystenta; }

// A plain substring test, so a fragment ending in a number also matches longer numbers:
// "wymiany_1h=25" is found in "wymiany_1h=250" too. Checks that need an exact value read it with
// WartoscPoZnaczniku and compare instead.
bool Ma(const QString& tekst, const char* co) { return tekst.contains(QLatin1String(co)); }
// The limit itself passes, and a NaN fails because its comparison is false.
bool Blisko(double v, double cel, double tolerancja) { return std::abs(v - cel) <= tolerancja; }

// What a block clears when it ends, besides restoring what it saved.
enum : unsigned {
    // The values are separate bits, so a block joins the clean-ups it needs with "|". The two
    // quiet switches need no bit, since they are restored in every mode.
    kZapiszZdanie = 1,       // the user's line and the task sentence are saved and restored
    kPoKorekcie = 2,         // block L: the chart flag, the open questions, the trial hand-over, the balance repair
    kPoAnalizie = 4,         // the engine's question, the suspended request, the program-wide card
    kPoNaprawach = 8,        // the balance guard and both repair marks
    // Empties the program-wide card and nothing else; kPoAnalizie already includes that step.
    kPustaKartaProgramu = 16,
};

// Saves the assistant's state a block changes and puts it back when the block
// ends, also through an exception; during the block replies are only recorded
// (quiet) and no proposal waits for consent.
class TIzolacjaBloku {
public:
    // The initialisers copy the current values before the body overwrites the two switches, so the
    // saved copies are the caller's own. The line and the sentence are copied in every mode but
    // written back only with kZapiszZdanie.
    explicit TIzolacjaBloku(unsigned tryb)
        : tryb_(tryb),
          linia_(assistant::OstatniePytanie),
          zdanie_(assistant::ZdanieZadania),
          cicha_(assistant::AnalizaCicha),
          zatwierdzaj_(assistant::AsystentZatwierdzajZalozenia)
    {
        assistant::AnalizaCicha = true;
        assistant::AsystentZatwierdzajZalozenia = false;
    }
    // The bits are tested independently and some steps overlap, such as clearing the balance
    // correction, which does no harm because each step only resets to an empty state. State
    // cleared here is not put back to its earlier value; only the four saved members are restored.
    ~TIzolacjaBloku()
    {
        // A correction run can leave a changed-chart mark, a pending question or proposal and a
        // half-finished trial hand-over. Each would be picked up by whatever runs next, so all of
        // them go together.
        if (tryb_ & kPoKorekcie) {
            WykresZmieniony = false;
            assistant::PytanieOczekujace.clear();
            analysis::AnalizaCzekajacaNaDecyzje.clear();
            assistant::OczekujacaPropozycja.clear();
            analysis::CzekaWynikProbny = false;
            assistant::NaprawaBilansuWyslana = false;
            analysis::WyczyscKorekteBilansu();
        }
        if (tryb_ & kPoAnalizie) {
            assistant::PytanieProgramu = false;
            assistant::PytanieOczekujace.clear();
        }
        if (tryb_ & kPoNaprawach) {
            analysis::WyczyscKorekteBilansu();
            assistant::NaprawaBilansuWyslana = false;
            assistant::NaprawaFizykiWyslana = false;
        }
        // Either bit is enough to empty the card, and the pointer is tested because there may be
        // no card at this point.
        if ((tryb_ & (kPoAnalizie | kPustaKartaProgramu)) && assistant::KartaZadania)
            assistant::KartaZadania->Wyczysc();
        // Without this bit both texts stay as the block left them, so a block that assigns them,
        // directly or through AnalizaProbnaProgramu, has to ask for it.
        if (tryb_ & kZapiszZdanie) {
            assistant::OstatniePytanie = linia_;
            assistant::ZdanieZadania = zdanie_;
        }
        assistant::AnalizaCicha = cicha_;
        assistant::AsystentZatwierdzajZalozenia = zatwierdzaj_;
    }
    // A copy would write the saved state back a second time, at the end of its own life, over
    // whatever had been set since.
    TIzolacjaBloku(const TIzolacjaBloku&) = delete;
    TIzolacjaBloku& operator=(const TIzolacjaBloku&) = delete;

private:
    unsigned tryb_;
    QString linia_, zdanie_;
    bool cicha_, zatwierdzaj_;
};

// The command through the dispatcher as a command line, the summary emptied
// first: the summary it left.
QString Przez(const QString& komenda)
{
    // Emptying first makes the result belong to this command alone: a refused command returns an
    // empty string rather than the previous run's summary. Block L's refusal check depends on it.
    analysis::WynikProbnyAnalizy.clear();
    R().Dyspozytor(komenda, true);
    return analysis::WynikProbnyAnalizy;
}
// Picked for string literals, which are decoded as UTF-8; the sentence and the card are left
// alone, as in the overload above.
QString Przez(const char* komenda) { return Przez(QString::fromUtf8(komenda)); }

// For runs where the user's sentence matters as well as the command, since the engine's summary
// can depend on both, as the room types of block M show.
QString Probna(const char* komenda, const char* zdanie)
{
    return AnalizaProbna(QString::fromUtf8(komenda), QString::fromUtf8(zdanie));
}

}  // namespace

// The same text becomes both the user's line and the task sentence, and the card is emptied so
// that an earlier task cannot colour this one. Nothing is restored here: the caller needs an
// isolation with kZapiszZdanie around the call. The space before "probny" keeps it a separate word
// of the command.
QString AnalizaProbnaProgramu(const QString& komenda, const QString& zdanie)
{
    assistant::OstatniePytanie = zdanie;
    assistant::ZdanieZadania = zdanie;
    if (assistant::KartaZadania) assistant::KartaZadania->Wyczysc();
    return Przez(komenda + QStringLiteral(" probny"));
}

// Checks a correction given as a difference: the card holds a full command, "analiza zmien" names
// only the changed field, and the rest must come from the card.
void BlokL(TStanKarty& s)
{
    // Declared before the isolation and therefore destroyed after it, so the isolation's clean-up
    // of the card runs while this object still exists.
    const TKartaProgramuGrupy karta;
    const TIzolacjaBloku izolacja(kZapiszZdanie | kPoKorekcie);
    assistant::OstatniePytanie.clear();
    assistant::ZdanieZadania.clear();
    // The base command carries the trial word, and the difference lines below do not repeat it.
    assistant::KartaZadania->Komenda = kK1 + QStringLiteral(" probny");
    const QString p = Przez("analiza zmien wymiany=25");
    ZapiszKontrole(QStringLiteral("L: roznica przeszla przez dyspozytor i uruchomila silnik"), Ma(p, "wymiany_1h=25"), s, p);
    // The flow is read twice, from the summary text and from the stored result, so the two cannot
    // drift apart unnoticed. 5000 m3 x 25 changes = 125000 m3/h, with 1 m3/h left for rounding.
    ZapiszKontrole(QStringLiteral("L: strumien przeliczony z nowej krotnosci (5000 x 25)"),
                   Ma(p, "vn_m3h=125000") && Blisko(analysis::OstatniaAnaliza.V, 125000, 1), s, p);
    // The summary prints the gain with a decimal comma, "20,0", although commands are written with
    // a decimal point.
    ZapiszKontrole(QStringLiteral("L: pola spoza roznicy NIETKNIETE (kubatura, zyski, mieszanie)"),
                   Ma(p, "kubatura_m3=5000") && Ma(p, "zyski_q_kw=20,0") && Ma(p, "recyrkulacja_pct=80"), s, p);
    // An empty summary is the proof that the engine did not run, because Przez has just cleared
    // the one from the accepted correction.
    ZapiszKontrole(QStringLiteral("L: odmowa nie uruchamia obliczen"), Przez("analiza zmien odzysk=70").isEmpty(), s);
}

// In the M cases the room type comes from the sentence, not from the command, and it selects the
// air-change band. The summary names the band, and wymiany_poza_pasmem appears only when the value
// falls outside it. The N cases then test the balance guard and the helpers that edit a command's
// text.
void BlokMN(TStanKarty& s)
{
    const TIzolacjaBloku izolacja(kZapiszZdanie | kPustaKartaProgramu);
    const char* const kIso8 = "mam cleanroom klasy iso 8";
    QString p = AnalizaProbna(kK1, QString::fromUtf8(kIso8));
    ZapiszKontrole(QStringLiteral("M: ISO 8 przy 20 wymianach - w pasmie, bez ostrzezenia"),
                   Ma(p, "typ_obiektu=ISO_8") && Ma(p, "wymiany_pasmo=10-30") && !Ma(p, "wymiany_poza_pasmem"), s, p);
    // 5000 m3 x 120 changes gives 600000 m3/h, four times the upper end of the 10-30 band that the
    // same sentence received above.
    p = Probna("analiza system lato mieszanie=90 chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 "
               "rh=50 kubatura=5000 wymiany=120",
               kIso8);
    ZapiszKontrole(QStringLiteral("M: ISO 8 przy 120 wymianach - POZA pasmem (to bylo 600 000 m3/h z rozmowy)"),
                   Ma(p, "wymiany_poza_pasmem=1"), s, p);
    // The opposite case: 400 changes is far above 60 but inside 240-600, so a high number alone
    // must not raise the flag.
    p = Probna("analiza system lato mieszanie=95 chlodnica rhpom=45 nagrzewnica zyski q=40 mw=2 pomieszczenie t=20 "
               "rh=45 kubatura=200 wymiany=400",
               "cleanroom iso 5, sufit laminarny");
    ZapiszKontrole(QStringLiteral("M: ISO 5 przy 400 wymianach - POPRAWNE, sztywny prog 60 oblewal to niesluszne"),
                   Ma(p, "wymiany_pasmo=240-600") && !Ma(p, "wymiany_poza_pasmem"), s, p);
    // 30 changes would pass the general limit of 60, yet it is five times the office maximum of 6,
    // so only the band chosen from the sentence can catch it.
    p = Probna("analiza system lato odzysk=60 chlodnica tsc=7 nagrzewnica zyski q=20 mw=1 pomieszczenie t=24 rh=50 "
               "kubatura=1000 wymiany=30",
               "biuro open space");
    ZapiszKontrole(QStringLiteral("M: biuro przy 30 wymianach - POZA pasmem, choc stary prog 60 by przepuscil"),
                   Ma(p, "wymiany_pasmo=2-6") && Ma(p, "wymiany_poza_pasmem=1"), s, p);
    // The sentence names no room type, so typ_obiektu must be absent and the general band applies;
    // 120 changes still exceeds its upper end of 60.
    p = Probna("analiza system lato odzysk=60 chlodnica tsc=7 nagrzewnica zyski q=20 mw=1 pomieszczenie t=24 rh=50 "
               "kubatura=1000 wymiany=120",
               "policz mi uklad");
    ZapiszKontrole(QStringLiteral("M: typ nierozpoznany - zostaje pasmo ogolne 0.3-60"),
                   Ma(p, "wymiany_pasmo=0.3-60") && Ma(p, "wymiany_poza_pasmem=1") && !Ma(p, "typ_obiektu="), s, p);
    // The set has no nagrzewnica. With 20 kW spread over 125000 m3/h the supply may be only about
    // half a kelvin below the 20 C room, while the cooling section is steered by humidity, so heat
    // and moisture cannot both be met.
    p = AnalizaProbna(QStringLiteral("analiza system lato swieze=12500 mieszanie chlodnica rhpom=50 zyski q=20 mw=1 "
                                     "pomieszczenie t=20 rh=50 nawiew v=125000 kubatura=5000"),
                      kZ1);
    ZapiszKontrole(QStringLiteral("N: zestaw z rozmowy - bilans sie NIE domyka i straznik to widzi"),
                   Ma(p, "bilans_zly=1") && Ma(p, "vn_m3h=125000"), s, p);
    // 125000 / 5000 = 25 changes, inside the band. The airflow is therefore not the cause of the
    // open balance, which is why the repair below must leave it alone.
    ZapiszKontrole(QStringLiteral("N: 125 000 m3/h przy 5000 m3 to 25 wymian - strumien byl rozsadny, zestaw nie"),
                   Ma(p, "wymiany_1h=25") && !Ma(p, "wymiany_poza_pasmem"), s, p);
    const QString naprawiana = QStringLiteral(
        "analiza system lato swieze=12500 mieszanie chlodnica rhpom=50 nagrzewnica zyski q=20 mw=1 pomieszczenie t=20 "
        "rh=50 nawiew v=125000 kubatura=5000");
    // Only the command text is edited here and no analysis runs. The heater starts without a
    // temperature and must gain t=19.9, while the airflow stays as written.
    const QString n = R().UstawTNagrzewnicyWKomendzie(naprawiana, 19.9);
    ZapiszKontrole(QStringLiteral("N: naprawa bilansu ustawia nagrzewnice i NIE rusza strumienia"),
                   Ma(n, "nagrzewnica t=19.9") && Ma(n, "v=125000") && !Ma(n, "600000"), s);
    // Simulates a reply that changed the airflow during a repair. The 8 is the length of
    // "v=125000", and the copy is needed because replace edits the string in place. The helper
    // must then bring the flow back to 125000.
    const QString dryf = QString(n).replace(n.indexOf(QLatin1String("v=125000")), 8, QStringLiteral("v=600000"));
    ZapiszKontrole(QStringLiteral("N: antydryf cofa strumien 600 000 z powrotem na 125 000"),
                   Ma(R().UstawVNawiewuWKomendzie(dryf, 125000), "v=125000"), s);
    // The counterpart of the failing set: 5000 m3 x 20 changes = 100000 m3/h, with no bilans_zly
    // mark.
    p = AnalizaProbna(kK1, kZ1);
    ZapiszKontrole(QStringLiteral("N: zrobione prawidlowo - 20 wymian, 100 000 m3/h, bilans domkniety"),
                   Ma(p, "vn_m3h=100000") && Ma(p, "wymiany_1h=20") && !Ma(p, "bilans_zly"), s, p);
    ZapiszKontrole(QStringLiteral("N: ...i zadanego RH pomieszczenia dotrzymano"), Ma(p, "rh_uzyskane_pct=50"), s, p);
}

// The W block has its own braces so that its isolation ends before the W2 isolation begins; the
// second one then saves the caller's switches and not the quiet values set by the first.
void BlokiWW2(TStanKarty& s)
{
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie);
        if (assistant::KartaZadania) assistant::KartaZadania->Wyczysc();
        const QString zdanie = QStringLiteral(
            "wykonaj analize dla lata, zyski 3,5 kW i 0,5 kg/h, pomieszczenie +24 C i RH 50%, komora mieszania 100% "
            "obiegu i chlodnica, temperature chlodzenia i wymagane ADP dobierz");
        // Przez does not set the sentence, so it is set by hand here. It asks the program to
        // choose the cooling temperatures, which is the situation in which no question may come
        // back.
        assistant::OstatniePytanie = zdanie;
        assistant::ZdanieZadania = zdanie;
        assistant::PytanieOczekujace.clear();
        // The checks read this flag after the run, so it has to be false beforehand; otherwise a
        // question left by an earlier command would count against this one.
        assistant::PytanieProgramu = false;
        QString p = Przez("analiza system lato mieszanie=100 chlodnica zyski q=3.5 mw=0.5 pomieszczenie t=24 rh=50 probny");
        ZapiszKontrole(QStringLiteral("W: gola chlodnica + zadane RH pomieszczenia -> silnik liczy SAM, bez dopytywania"),
                       !assistant::PytanieProgramu && Ma(p, "rh_uzyskane_pct="), s, p);
        assistant::PytanieProgramu = false;
        p = Przez("analiza system lato mieszanie=100 chlodnica rhpom=50 zyski q=3.5 mw=0.5 pomieszczenie t=24 rh=50 "
                  "probny");
        ZapiszKontrole(QStringLiteral("W: z celem RH silnik liczy sam, bez dopytywania"),
                       !assistant::PytanieProgramu && Ma(p, "rh_uzyskane_pct=50"), s, p);
    }
    const TIzolacjaBloku izolacja(kPoAnalizie);
    // Air at 16 C and 40 % holds about 4.5 g/kg, already below the 5 g/kg boundary, and the supply
    // must be drier still to carry off the moisture gain. Condensation on the coil is not enough,
    // hence the added DH.
    QString p = Przez("analiza system lato zewnetrze t=30 rh=50 chlodnica rhpom=40 zyski q=5 mw=1 pomieszczenie t=16 "
                      "rh=40 probny");
    ZapiszKontrole(QStringLiteral("W2: pomieszczenie 16 C/40 % (x<5 g/kg) -> silnik SAM doklada osuszacz sorpcyjny DH za "
                                  "chlodnica"),
                   Ma(p, "sekcje=") && Ma(CzescSekcji(p), "CC,DH"), s, p);
    ZapiszKontrole(QStringLiteral("W2: z dolozonym osuszaczem cel RH pomieszczenia jest trzymany (40 %)"),
                   Ma(p, "rh_uzyskane_pct=40"), s, p);
    ZapiszKontrole(QStringLiteral("W2: chlodnica zatrzymana NA granicy nie dostaje flagi PONIZEJ_5GKG"),
                   !Ma(p, "PONIZEJ_5GKG"), s, p);
    p = Przez("analiza system lato zewnetrze t=30 rh=50 chlodnica rhpom=50 zyski q=5 mw=1 pomieszczenie t=24 rh=50 "
              "probny");
    // The "sekcje=" test guards the negative one: a failed run with no section list would
    // otherwise pass as "no DH". Searching only the part from CzescSekcji keeps the letters from
    // matching elsewhere in the summary.
    ZapiszKontrole(QStringLiteral("W2: kontrola 24 C/50 % - bez osuszacza w ukladzie"),
                   Ma(p, "sekcje=") && !Ma(CzescSekcji(p), "DH"), s, p);
    ZapiszKontrole(QStringLiteral("W2: kontrola 24 C/50 % (nawiew ~8,6 g/kg) - bez ostrzezenia o glebokiej kondensacji"),
                   !Ma(p, "KONDENSACJA_GLEBOKA"), s, p);
    // The middle zone: a supply of about 6.3 g/kg is above 5, so the coil may still condense
    // without DH, but below 6.5, so the deep-condensation warning must appear.
    p = Przez("analiza system lato zewnetrze t=30 rh=50 chlodnica rhpom=40 zyski q=5 mw=0.5 pomieszczenie t=22 rh=40 "
              "dtnaw=16 probny");
    ZapiszKontrole(QStringLiteral("W2: 22 C/40 % (nawiew ok. 6,3 g/kg, miedzy 5 a 6,5) -> kondensacja zostaje, bez "
                                  "osuszacza"),
                   Ma(p, "sekcje=") && !Ma(CzescSekcji(p), "DH"), s, p);
    ZapiszKontrole(QStringLiteral("W2: 22 C/40 % -> ostrzezenie KONDENSACJA_GLEBOKA (ADP, czynnik) w wyniku"),
                   Ma(p, "KONDENSACJA_GLEBOKA"), s, p);
    p = Przez("analiza system lato zewnetrze t=30 rh=50 chlodnica rhpom=40 zyski q=5 mw=1 pomieszczenie t=20 rh=40 "
              "probny");
    // Sections are compared as a joined piece of the list, so the test requires these three to be
    // neighbours in this order, not merely present.
    ZapiszKontrole(QStringLiteral("W2: 20 C/40 % -> uklad CC -> DH -> HC (podgrzew do sufitu dt)"),
                   Ma(CzescSekcji(p), "CC,DH,HC"), s, p);
    // The limit is 20 - 12 = 8 C, and 7.9 leaves a tenth for rounding. The marker is looked for
    // first so that a summary without a supply temperature fails.
    ZapiszKontrole(QStringLiteral("W2: 20 C/40 % -> nawiew nie zimniejszy niz pomieszczenie minus 12 K"),
                   Ma(p, "tnaw_c=") && LiczbaPoZnaczniku(p, QStringLiteral("tnaw_c=")) >= 7.9, s, p);
    // Values typed by the user are kept even when they lead below the boundary; the program only
    // flags them, in contrast to the runs where it chooses the depth itself.
    p = Przez("analiza system lato zewnetrze t=30 rh=50 chlodnica tsc=0 t=2 zyski q=5 mw=1 pomieszczenie t=16 rh=40 "
              "probny");
    ZapiszKontrole(QStringLiteral("W2: liczba czlowieka (tsc=0 t=2) zostaje, ale wychodzi flaga PONIZEJ_5GKG"),
                   Ma(p, "PONIZEJ_5GKG"), s, p);
    assistant::PytanieProgramu = false;
    p = Przez("analiza system lato zewnetrze t=30 rh=50 odzysk=75 mieszanie swieze=1000 chlodnica tsc=0 rhpom=50 zyski "
              "q=5 mw=0.1 pomieszczenie t=2 rh=50 probny");
    // The chain must contain DH directly followed by CC2, and "CC,DH" must be absent, which shows
    // that no cooling section was placed before the dehumidifier.
    ZapiszKontrole(QStringLiteral("W2: chlodnia +2 C/50 % -> uklad DH -> sucha CC2 (chlodnica wstepna pominieta, x w "
                                  "pasie 5-6,5) BEZ pytania"),
                   !assistant::PytanieProgramu && Ma(CzescSekcji(p), "DH,CC2") && !Ma(CzescSekcji(p), "CC,DH"), s, p);
    ZapiszKontrole(QStringLiteral("W2: chlodnia +2 C/50 % -> cel RH 50 trzymany osuszaczem sorpcyjnym"),
                   Ma(p, "rh_uzyskane_pct=50"), s, p);
    ZapiszKontrole(QStringLiteral("W2: chlodnia +2 C/50 % -> sucha chlodnica nie kondensuje (bez flagi PONIZEJ_5GKG)"),
                   !Ma(p, "PONIZEJ_5GKG"), s, p);
}

void BlokW3F14(TStanKarty& s)
{
    const TIzolacjaBloku izolacja(kPoAnalizie);
    // The shared base has neither a water regime nor the trial word, and each run appends what it
    // needs. A 17.2 kg/h gain in 20388 m3/h, roughly 24.5 t/h of air, is about 0.7 g/kg; the room
    // holds about 7.4, so the supply has to reach about 6.7 g/kg.
    const QString p22 = QStringLiteral(
        "analiza system lato zewnetrze t=33 wbt=28 chlodnica nawiew v=20388 zyski q=54.7 mw=17.2 pomieszczenie t=22 "
        "rh=45");
    QString p = Przez(p22 + QStringLiteral(" woda=6.5/12.5 probny"));
    // 6.5 + 2.5 = 9.0 C. Saturated air at 9 C still holds about 7.1 g/kg, more than the required
    // 6.67, which is why the next check expects a DH section.
    ZapiszKontrole(QStringLiteral("W3: woda=6.5/12.5 -> w wyniku scianka ADP = 9,0 C (zasilanie + 2,5 K)"),
                   Ma(p, "WODA:6.5/12.5->ADP=9.0"), s, p);
    ZapiszKontrole(QStringLiteral("W3: Penang 22 C/45 % na wodzie 6,5 C -> chlodnica nie dowozi, silnik doklada osuszacz "
                                  "DH"),
                   Ma(p, "sekcje=") && Ma(CzescSekcji(p), "DH"), s, p);
    ZapiszKontrole(QStringLiteral("W3: Penang z osuszaczem -> cel RH 45 trzymany"), Ma(p, "rh_uzyskane_pct=45"), s, p);
    ZapiszKontrole(QStringLiteral("W3: Penang na wodzie -> za osuszaczem SUCHA chlodnica z bilansu (CC,DH,CC2), "
                                  "nagrzewnica nie musi chlodzic"),
                   Ma(CzescSekcji(p), "CC,DH,CC2"), s, p);
    // The control without a water limit: the solver may go as deep as it needs, and 6.67 g/kg lies
    // above the 5 g/kg boundary, so the coil alone must do.
    p = Przez(p22 + QStringLiteral(" probny"));
    ZapiszKontrole(QStringLiteral("W3: kontrola bez wody (solver wybiera glebokosc) -> 6,67 g/kg lezy nad 5 g/kg, BEZ "
                                  "osuszacza"),
                   Ma(p, "sekcje=") && !Ma(CzescSekcji(p), "DH"), s, p);
    // The command states no unit, so the size of the numbers decides: (44 - 32) / 1.8 = 6.7 C and
    // (56 - 32) / 1.8 = 13.3 C. Adding 2.5 K to the unrounded 6.67 gives 9.2.
    p = Przez(p22 + QStringLiteral(" woda=44/56 probny"));
    ZapiszKontrole(QStringLiteral("W3: woda 44/56 (Fahrenheit po wartosci) -> 6,7/13,3 C, ADP 9,2 C"),
                   Ma(p, "WODA:6.7/13.3->ADP=9.2"), s, p);
    // The water regime is the same as in the DH case, but the explicit tsc=7 replaces the 9 C
    // derived from it. At 7 C the wall reaches 6.2 g/kg, below the required 6.67.
    p = Przez("analiza system lato zewnetrze t=33 wbt=28 chlodnica tsc=7 nawiew v=20388 zyski q=54.7 mw=17.2 "
              "pomieszczenie t=22 rh=45 woda=6.5/12.5 probny");
    ZapiszKontrole(QStringLiteral("W3: tsc=7 czlowieka bije wode (ADP 7 C, x_ADP 6,2 < 6,67) -> bez osuszacza"),
                   Ma(p, "sekcje=") && !Ma(CzescSekcji(p), "DH"), s, p);
    // The gains allow a supply only about 8 K below the room, near 14 C, whereas air at 6.67 g/kg
    // is saturated near 8 C. The coil outlet must therefore be reheated, which is the HC in the
    // list.
    p = Przez(p22 + QStringLiteral(" probny"));
    ZapiszKontrole(QStringLiteral("W3: gola chlodnica + narzucony strumien + zyski + RH -> uklad CC,HC (podgrzew wtorny "
                                  "z bilansu)"),
                   Ma(CzescSekcji(p), "CC,HC"), s, p);
    ZapiszKontrole(QStringLiteral("W3: gola chlodnica + narzucony strumien -> cel RH 45 trzymany (nie 71 %)"),
                   Ma(p, "rh_uzyskane_pct=45"), s, p);
    // Sorption drying warms the air, so after DH the balance calls for cooling without
    // condensation, CC2, where the run without water needed heating.
    p = Przez(p22 + QStringLiteral(" woda=6.5/12.5 probny"));
    ZapiszKontrole(QStringLiteral("W3: gola chlodnica + woda 6,5 + narzucony strumien -> CC,DH,CC2 (osuszacz i sucha "
                                  "chlodnica z bilansu)"),
                   Ma(CzescSekcji(p), "CC,DH,CC2"), s, p);
    p = Przez("analiza system lato zewnetrze t=33 wbt=29 mieszanie=80 chlodnica nagrzewnica nawiew v=20388 zyski q=68.5 "
              "mw=12 pomieszczenie t=24 rh=55 woda=7/12 probny");
    // The 0.3 K tolerance accepts 14.8 to 15.4 C, which keeps the 16.4 C of the humidity solver
    // out.
    ZapiszKontrole(QStringLiteral("W3: Hyderabad (mieszanie 80 %, woda 7/12) -> nawiew z bilansu ciepla 15,1 C, nie "
                                  "16,4 z solvera RH"),
                   Blisko(LiczbaPoZnaczniku(p, QStringLiteral("tnaw_c=")), 15.1, 0.3), s, p);
    // The shortened "=5" matches any value whose text begins with 5, which takes in the fifties,
    // and the two negative tests then shut out 55 and 56.
    ZapiszKontrole(QStringLiteral("W3: Hyderabad -> RH pomieszczenia wynikowe miedzy 50 a 55 % (tolerancja +-5)"),
                   Ma(p, "rh_uzyskane_pct=5") && !Ma(p, "rh_uzyskane_pct=55") && !Ma(p, "rh_uzyskane_pct=56"), s, p);
    p = Przez("analiza system lato zewnetrze t=32 rh=40 chlodnica nawiew v=8000 zyski q=29.2 mw=6 pomieszczenie t=18 "
              "rh=45 woda=6/12 probny");
    ZapiszKontrole(QStringLiteral("W3: Stuttgart (woda 6/12, narzucony strumien) -> CC,DH,CC2: sucha chlodnica z "
                                  "bilansu za osuszaczem"),
                   Ma(CzescSekcji(p), "CC,DH,CC2"), s, p);
    ZapiszKontrole(QStringLiteral("W3: Stuttgart -> cel RH 45 trzymany"), Ma(p, "rh_uzyskane_pct=45"), s, p);
    // The bare word "mieszanie" leaves the fresh-air share open, so the engine can use it to hold
    // the humidity: the cold outdoor air is drier than the pool hall and more of it removes more
    // moisture.
    p = Przez("analiza system zima zewnetrze t=8 rh=80 odzysk=60 mieszanie nagrzewnica nawiew v=18000 zyski q=78.9 mw=90 "
              "pomieszczenie t=29 rh=60 probny");
    ZapiszKontrole(QStringLiteral("W3: basen, goly token mieszanie + rh=60 -> komora zostaje (MA w ukladzie)"),
                   Ma(CzescSekcji(p), "MA"), s, p);
    ZapiszKontrole(QStringLiteral("W3: basen -> udzial swiezego dobrany pod RH 60 (cel trzymany)"),
                   Ma(p, "rh_uzyskane_pct=60"), s, p);
    p = Przez("analiza system zima zewnetrze t=8 rh=80 odzysk=60 mieszanie=70 nagrzewnica nawiew v=18000 zyski q=78.9 "
              "mw=90 pomieszczenie t=29 rh=60 probny");
    // With 70 % recirculation fixed, 5400 m3/h of fresh air carries away 90 kg/h, about 14 g/kg on
    // top of the outdoor 5.3. That is 19 to 20 g/kg at 29 C, a humidity in the high seventies. Two
    // neighbouring values are accepted because of rounding.
    ZapiszKontrole(QStringLiteral("W3: basen 30 % swiezego + rh=60 -> RH wynikowe z bilansu wilgoci (~79 %), nie 65 %"),
                   Ma(p, "rh_uzyskane_pct=79") || Ma(p, "rh_uzyskane_pct=78"), s, p);
    p = Przez("analiza system zima zewnetrze t=-4 rh=85 odzysk=60 mieszanie nagrzewnica nawiew v=12600 zyski q=-20 mw=45 "
              "pomieszczenie t=30 rh=60 probny");
    // Heat losses do not mean dry air: the hall still gains 45 kg/h of moisture, so a humidifier
    // must not be added merely because it is winter.
    ZapiszKontrole(QStringLiteral("W3: basen ze stratami (q<0) + goly token mieszanie -> BEZ nawilzacza, komora zostaje"),
                   !Ma(CzescSekcji(p), "HU") && Ma(CzescSekcji(p), "MA"), s, p);
    ZapiszKontrole(QStringLiteral("W3: basen ze stratami -> udzial swiezego dobrany pod RH 60"),
                   Ma(p, "rh_uzyskane_pct=60"), s, p);
    p = Przez("analiza system zima zewnetrze t=-4 rh=85 odzysk=60 mieszanie=50 nagrzewnica nawiew v=12600 zyski q=-20 "
              "mw=45 pomieszczenie t=30 rh=60 probny");
    ZapiszKontrole(QStringLiteral("W3: basen ze sztywnym 50 % swiezego i stratami -> BEZ automatycznego nawilzacza"),
                   Ma(p, "sekcje=") && !Ma(CzescSekcji(p), "HU"), s, p);
    // Outdoor air at 33 C with a 28 C wet bulb holds about 22 g/kg, and the room target only about
    // 15. More fresh air would make the room wetter, so drying has to come from an added cooling
    // section.
    p = Przez("analiza system lato zewnetrze t=33 wbt=28 mieszanie swieze=3000 nagrzewnica nawiew v=18000 zyski q=78.9 "
              "mw=90 pomieszczenie t=29 rh=60 probny");
    ZapiszKontrole(QStringLiteral("W3: basen latem w tropiku, goly token mieszanie -> chlodnica osuszajaca i nagrzewnica "
                                  "dolozone (MA,CC)"),
                   Ma(CzescSekcji(p), "MA,CC") && Ma(CzescSekcji(p), "HC") && !Ma(CzescSekcji(p), "HU"), s, p);
    ZapiszKontrole(QStringLiteral("W3: basen latem w tropiku -> cel RH 60 trzymany chlodnica, nie udzialem swiezego"),
                   Ma(p, "rh_uzyskane_pct=60"), s, p);
    p = Przez("analiza system lato zewnetrze t=33 wbt=28 mieszanie=70 nagrzewnica nawiew v=18000 zyski q=78.9 mw=90 "
              "pomieszczenie t=29 rh=60 probny");
    ZapiszKontrole(QStringLiteral("W3: basen latem, sztywne 30 % swiezego bez chlodnicy -> chlodnica dolozona, RH 60"),
                   Ma(CzescSekcji(p), "MA,CC") && Ma(p, "rh_uzyskane_pct=60"), s, p);
    // Called before the isolation ends, so the group runs with quiet replies, no waiting for
    // consent, and the same clean-up afterwards.
    GrupaF14(s);
}

// Each block has its own scope and isolation, so its questions and card are gone before the next
// one starts. Several blocks prove that a key really steers the result by running the same command
// twice with one value changed.
void BlokiYdoZD(TStanKarty& s)
{
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie);
        const QString zima = QStringLiteral(
            "analiza system zima zewnetrze t=-16 rh=90 odzysk=80 swieze=1500 nagrzewnica nawilzacz para rhpom=60 zyski "
            "q=-20 mw=2 pomieszczenie t=20 rh=60");
        QString p = AnalizaProbna(zima, QStringLiteral("system zimowy dla katowic, pomieszczenie +20 C i RH 60%, swieze "
                                                       "1500 m3/h, zyski ciepla -20 kW i wilgoci 2 kg/h, jak najbardziej "
                                                       "energooszczedny"));
        ZapiszKontrole(QStringLiteral("Y: przy odzysku SAMEGO ciepla program liczy zysk z rotora higroskopijnego"),
                       Ma(p, "rotor_higro_kw="), s, p);
        ZapiszKontrole(QStringLiteral("Y: zysk jest istotny, a sprawnosc wilgotnosciowa podana jako zalozenie"),
                       Ma(p, "rotor_higro_etax=") && Ma(p, "rotor_higro_kgh="), s, p);
        // The second number of "80/70" is the moisture efficiency. The text is copied first
        // because the base is const and replace edits in place.
        p = AnalizaProbna(QString(zima).replace(QStringLiteral("odzysk=80"), QStringLiteral("odzysk=80/70")),
                          QStringLiteral("system zimowy dla katowic z rotorem entalpicznym"));
        ZapiszKontrole(QStringLiteral("Y: z rotorem entalpicznym program juz go NIE proponuje"),
                       !Ma(p, "rotor_higro_kw=") && Ma(p, "odzysk_wilgoci_pct=70"), s, p);
        p = Probna("analiza system lato zewnetrze t=32 rh=55 odzysk=75 swieze=1000 chlodnica rhpom=50 zyski q=30 mw=5 "
                   "pomieszczenie t=24 rh=50",
                   "system letni, pomieszczenie 24 C i 50%, zyski 30 kW i 5 kg/h");
        ZapiszKontrole(QStringLiteral("Y: latem takze liczony - odzysk wilgoci odciaza chlodnice"), Ma(p, "rotor_higro_kw="),
                       s);
    }
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie | kPoNaprawach);
        // Airflow, gains and room state are all fixed here. 48 kW in 10500 m3/h needs a supply
        // almost 14 K below the room, near 6 C, while air dry enough for 50 % is saturated near 9
        // C, so the imbalance is real.
        const QString p = Probna(
            "analiza system lato zewnetrze t=32 rh=50 mieszanie swieze=1000 chlodnica rhpom=50 nawiew v=10500 zyski q=48 "
            "mw=2.62 pomieszczenie t=20 rh=50",
            "centrala z komora mieszania, swieze 1000 m3/h, wydajnosc 10500 m3/h, pomieszczenie +20 C i RH 50%, zyski 48 "
            "kW i 2,62 kg/h, czerpnia +32 C i RH 50%");
        ZapiszKontrole(QStringLiteral("Z: rozjazd bilansu zgloszony - bo jest prawdziwy"),
                       Ma(p, "bilans_zly=1") && Ma(p, "tnaw_wymagane_c="), s, p);
        // When the data themselves are over-determined, another analysis would meet the same
        // conflict, so the repair mark has to stay off. It is read before the isolation's
        // clean-up, which clears the balance correction.
        ZapiszKontrole(QStringLiteral("Z: nadmiar rozpoznany, samonaprawa NIE uzbrojona"),
                       Ma(p, "nadmiar_danych=1") && !analysis::BilansDoPoprawy, s, p);
    }
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie);
        // The gains are zero and the room has no humidity, so the direction of the process can
        // come only from the shr or epsilon key, and the room's moisture content shows which one
        // was used.
        const QString baza = QStringLiteral(
            "analiza system lato zewnetrze t=32 rh=45 chlodnica t=15 tsc=7 zyski q=0 mw=0 pomieszczenie t=24");
        const QString zdanie = QStringLiteral("uklad letni, strumien 10000, pomieszczenie +24 C, linia ");
        // Joins the base, the tested key and the airflow, so that the four commands differ in that
        // one key; the sentence names the same value as the command.
        const auto bieg = [&](const char* linia, const char* ogon) {
            return AnalizaProbna(baza + QLatin1String(ogon) + QStringLiteral(" nawiew v=10000"),
                                 zdanie + QString::fromUtf8(linia));
        };
        const QString shr08 = bieg("SHR 0,8", " shr=0.8");
        const QString eps12726 = bieg("epsylon 12726 kJ/kg", " epsilon=12726");
        const QString eps4000 = bieg("epsylon 4000 kJ/kg", " epsilon=4000");
        const QString shr05 = bieg("SHR 0,5", " shr=0.5");
        const QString znacznik = QStringLiteral("xpom_gkg=");
        const QString x08 = WartoscPoZnaczniku(shr08, znacznik), x12726 = WartoscPoZnaczniku(eps12726, znacznik),
                      x4000 = WartoscPoZnaczniku(eps4000, znacznik), x05 = WartoscPoZnaczniku(shr05, znacznik);
        ZapiszKontrole(QStringLiteral("ZE: epsilon nie jest juz nierozpoznanym kluczem"),
                       !Ma(eps12726, "klucze_obce=") && !x12726.isEmpty(), s);
        // Epsilon is the vapour heat divided by 1 - SHR. At 24 C that heat is about 2501 + 1.84 x
        // 24 = 2545 kJ/kg, and 2545 / 0.2 gives about 12726, so the printed moisture contents must
        // agree. The emptiness test stops two missing values from counting as equal.
        ZapiszKontrole(QStringLiteral("ZE: epsilon=12726 daje TEN SAM stan pomieszczenia co shr=0,8"),
                       !x12726.isEmpty() && x12726 == x08, s);
        ZapiszKontrole(QStringLiteral("ZE: DOWOD, ze epsilon naprawde steruje - inna wartosc, inny stan"), x4000 != x12726,
                       s);
        ZapiszKontrole(QStringLiteral("ZE: przy zerowych zyskach jawny SHR steruje, a nie jest ignorowany"), x05 != x08, s);
    }
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie);
        const QString komenda = QStringLiteral(
            "analiza system lato zewnetrze t=32 rh=45 odzysk=75 mieszanie swieze=1000 chlodnica t=16 zyski q=30 mw=5 "
            "nawiew v=10000");
        const QString p1 = AnalizaProbna(komenda, QStringLiteral("uklad letni, zyski 30 kW i 5 kg/h, strumien 10000 m3/h, "
                                                                 "wyznacz parametry wewnatrz pomieszczenia"));
        ZapiszKontrole(QStringLiteral("ZP: bez \"pomieszczenie t=\" silnik LICZY stan pomieszczenia, nie pyta"),
                       Ma(p1, "tpom_c=") && Ma(p1, "xpom_gkg="), s, p1);
        // Only the sensible gain changes. In 10000 m3/h, 30 kW warms the air by about 9 K and 10
        // kW by about 3 K, so a room temperature taken from the balance must differ between the
        // two runs.
        const QString p2 = AnalizaProbna(QString(komenda).replace(QStringLiteral("q=30"), QStringLiteral("q=10")),
                                         QStringLiteral("to samo, ale zyski 10 kW"));
        const QString t1 = WartoscPoZnaczniku(p1, QStringLiteral("tpom_c="));
        ZapiszKontrole(QStringLiteral("ZP: DOWOD - stan pomieszczenia idzie z BILANSU (inne zyski, inna t)"),
                       !t1.isEmpty() && WartoscPoZnaczniku(p2, QStringLiteral("tpom_c=")) != t1, s);
    }
    {
        const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie);
        // Fresh air equals the whole supply, 40000 m3/h, so the mixing node has nothing left to
        // recirculate: the edge case for its mass balance.
        const QString p = Probna("analiza system zima zewnetrze t=-16 rh=90 odzysk=80 mieszanie swieze=40000 nagrzewnica "
                                 "zyski q=-60 mw=0 nawiew v=40000 pomieszczenie t=20 rh=30",
                                 "zima, wydajnosc 40000 m3/h, odzysk 80%, straty 60 kW, pomieszczenie +20 C");
        // This message is looked for in the recorded reply, not in the summary. Its absence alone
        // would also fit a run that calculated nothing, so the next check confirms the airflow.
        ZapiszKontrole(QStringLiteral("ZM: wezel mieszania nie zglasza juz rozjazdu mas"),
                       !Ma(assistant::OstatniaOdpowiedz, "masa doplywow"), s);
        ZapiszKontrole(QStringLiteral("ZM: strumien policzony, wiec test mierzy zywy uklad"), Ma(p, "vn_m3h=40000"), s, p);
    }
    const TIzolacjaBloku izolacja(kZapiszZdanie | kPoAnalizie | kPoNaprawach);
    // vmin sets a lower limit for the airflow, as when summer has already sized the unit. The
    // winter gains must then be met by adjusting the supply state at 4971 m3/h.
    const QString p = Probna("analiza system zima zewnetrze t=-16 rh=90 swieze=1000 mieszanie nagrzewnica nawilzacz para "
                             "rhpom=50 zyski q=-10 mw=2 pomieszczenie t=20 rh=50 vmin=4971",
                             "zima przy strumieniu narzuconym przez lato");
    const auto w = [&](const char* z) { return WartoscPoZnaczniku(p, QLatin1String(z)); };
    // Added to the lines directly and not through ZapiszKontrole, so the values behind the three
    // checks below can be read even when they pass.
    s.Linie << QStringLiteral("       [ZD] vn=") + w("vn_m3h=") + QStringLiteral(" tnaw=") + w("tnaw_c=") +
                   QStringLiteral(" xnaw=") + w("xnaw_gkg=") + QStringLiteral(" tpom=") + w("tpom_c=") +
                   QStringLiteral(" rh=") + w("rh_uzyskane_pct=") + QStringLiteral(" bilans_zly=") + w("bilans_zly=");
    ZapiszKontrole(QStringLiteral("ZD: korekta vmin domknieta - bilans sie zgadza, wiec nie ma trzeciej analizy"),
                   !Ma(p, "bilans_zly=1"), s, p);
    // Compared as a whole value, because the substring test would also accept a longer number
    // beginning with 4971.
    ZapiszKontrole(QStringLiteral("ZD: strumien zostal przy narzuconym, a nie przeliczony w gore"),
                   w("vn_m3h=") == QLatin1String("4971"), s);
    ZapiszKontrole(QStringLiteral("ZD: pomieszczenie trzyma zadane parametry"),
                   Ma(p, "tpom_c=20") && Ma(p, "rh_uzyskane_pct=50"), s, p);
}

}  // namespace selftest::karta
