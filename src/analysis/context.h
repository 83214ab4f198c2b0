#pragma once
// The run context of one AHU system analysis: every quantity read from the
// analysis command or derived from it, the supply chain of up to 24 sections and
// up to 12 exhaust-side coils, flags and note texts. A number the command does
// not state is NaN until a default or an inference sets it; "stated" means "not
// NaN". A new context holds NaN in every Double. Sections and exhaust-side coils are numbered from 1.
#include <QString>

#include <array>
#include <cassert>
#include <cmath>
#include <limits>

namespace analysis {

inline constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

// A figure counts as stated exactly when it is a number.
inline bool Podana(double v)
{
    return !std::isnan(v);
}

// Fixed-capacity table numbered from 1, as the command language numbers sections.
template <typename T, int N>
struct TablicaOd1 {
    std::array<T, N> v{};
    T& operator[](int i)
    {
        assert(i >= 1 && i <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const
    {
        assert(i >= 1 && i <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int Pojemnosc = N;
};

inline constexpr int kMaksSekcji = 24;
inline constexpr int kMaksSekcjiWywiewu = 12;

// Section kinds of the supply chain.
enum RodzajSekcji : int {
    kOdzysk = 1,       // heat recovery
    kMieszanie = 2,    // mixing box
    kChlodnica = 3,    // cooling coil
    kNagrzewnica = 4,  // heater
    kNawilzacz = 5,    // humidifier
    kOsuszacz = 6,     // dehumidifier
    kWentylator = 7,   // fan
    kGwc = 8,          // ground heat exchanger
};

// The 20 section parameters in their fixed order. Units after the unit
// conversion of the run (SI): temperatures C, differences K, powers kW,
// pressures Pa, moisture g/kg, water kg/h, shares and efficiencies in %.
enum class Par : int {
    TGrunt = 0,        // ground temperature [C]
    Sprawnosc = 1,     // fan or ground-exchanger efficiency [%]
    Dp = 2,            // fan pressure rise [Pa]
    Udzial = 3,        // dehumidifier share [%]
    Mw = 4,            // humidifier water [kg/h]
    Delta = 5,         // temperature change [K]
    Q = 6,             // coil power [kW]
    RhPom = 7,         // room rh the section holds [%]
    Recyrkulacja = 8,  // recirculated share of the mixing box [%]
    EtaWilgoci = 9,    // moisture efficiency of the recovery [%]
    EtaOdzysku = 10,   // temperature efficiency of the recovery [%]
    X = 11,            // outlet humidity ratio [g/kg]
    Rh = 12,           // outlet rh [%]
    T = 13,            // outlet temperature [C]
    Bf = 14,           // bypass factor [fraction]
    RhSc = 15,         // rh at the coil surface [%]
    TSc = 16,          // coil surface temperature [C]
    RhChl = 17,        // cooling-coil outlet rh [%]
    TChl = 18,         // cooling-coil outlet temperature [C]
    KAds = 19,         // desiccant coefficient [-]
};
inline constexpr int kIleParametrow = 20;

// Word of a kind in the command, its default label and process code.
struct TOpisRodzaju {
    const char* Slowo;
    const char* Etykieta;
    const char* KodPrzemiany;
};
// Kinds 1..8; the humidifier's and dehumidifier's codes depend on their flags
// (see KodPrzemianyRodzaju).
const TOpisRodzaju& OpisRodzaju(int rodzaj);
QString KodPrzemianyRodzaju(int rodzaj, bool para, bool kondensacyjny);

// One section of the supply chain.
struct TSekcjaAnalizy {
    int Rodzaj = 0;
    bool Para = false;           // steam humidifier
    bool Kondensacyjny = false;  // condensing dehumidifier (else desiccant)
    std::array<double, kIleParametrow> Parametry;
    QString Etykieta;
    QString KodPrzemiany;
    QString NazwaPunktu;
    int FlagaFizyki = 0;
    double TWylotu = kBrak;  // solved outlet temperature [C]
    double XWylotu = kBrak;  // solved outlet humidity ratio [kg/kg]
    double XKondensacjiGlebokiej = kBrak;  // outlet of a coil that condensed into the 5-6.5 g/kg band [kg/kg]
    // A recovery's exhaust side: the exhaust air entering it [C, kg/kg] and what
    // it takes from each kg of exhaust air [kJ/kg, kg/kg].
    double TWywiewuWlot = kBrak;
    double XWywiewuWlot = kBrak;
    double DhWywiewu = 0;
    double DxWywiewu = 0;

    TSekcjaAnalizy() { Parametry.fill(kBrak); }
    double& operator[](Par p) { return Parametry[static_cast<std::size_t>(p)]; }
    double operator[](Par p) const { return Parametry[static_cast<std::size_t>(p)]; }
};

// One coil of the exhaust side: kind 3 cooling coil, 4 heater, 5 spray or humidifier.
struct TSekcjaWywiewu {
    int Rodzaj = 0;
    double TSc = kBrak;     // coil surface temperature [C]
    double Delta = kBrak;   // temperature change [K]
    double Q = kBrak;       // power [kW]
    double Liczba = kBrak;  // the figure right after the word ("wyw_zraszanie=90")
    double X = kBrak;       // humidity ratio [g/kg]
    double Rh = kBrak;      // rh [%]
    double T = kBrak;       // temperature [C]
};

// Every key the analysis command accepts, between bars.
extern const QString KluczeAnalizy;

struct TKontekstAnalizy {
    // Mode and command.
    QString Komenda;  // normalised working copy, blanked clause by clause
    QString KomendaPelna;      // normalised, before any clause is blanked
    QString KomendaWejsciowa;  // as passed to the analysis
    bool Lato = true;
    bool Probny = false;
    bool NowyWykres = false;
    bool TenSamWykres = false;
    bool UkladNaWykresie = false;
    bool JednostkiIP = false;
    bool StopnieF = false;

    // Outdoor (intake) air.
    double TZew = kBrak;    // [C]
    double RhZew = kBrak;   // [%]
    double WbtZew = kBrak;  // [C]
    bool TZewPodana = false;
    bool RhZewPodana = false;
    bool EkstremumMapy = false;
    int IndeksPunktuEkstremum = 0;
    QString NotaCzerpni;
    // The "OA" point found on the chart when the run started (the last one in
    // table order): its temperature [C] and relative humidity [%].
    bool PoprzedniaCzerpnia = false;
    double TPoprzedniejCzerpni = kBrak;
    double RhPoprzedniejCzerpni = kBrak;

    // Room.
    double TPom = kBrak;             // [C]
    double RhPomieszczenia = kBrak;  // [%] (a fraction once the inference runs)
    double WbtPom = kBrak;           // [C]
    double TPomPodana = kBrak;       // as stated [C]
    double RhPomPodana = kBrak;      // as stated [%]
    bool RhPomZnana = false;
    double SHR = kBrak;
    bool TPomZZyskow = false;
    bool TPomZSHR = false;
    bool RhPomSwobodna = false;
    double XPom = kBrak;  // room humidity ratio [kg/kg], set by the inference

    // Loads and airflows.
    double QZyski = kBrak;   // [kW], negative: losses
    double MwZyski = kBrak;  // [kg/h]
    bool ZyskiPodane = false;
    double VNawiew = kBrak;  // [m3/h]
    bool VNawiewDobierany = false;
    bool VZWymian = false;
    double VWywiew = kBrak;  // [m3/h]
    double PWywiew = kBrak;  // [% of the supply], 0 when not stated
    bool WywiewPodany = false;
    double Kubatura = kBrak;  // [m3], 0 when not stated
    double Wymiany = kBrak;   // [1/h], 0 when not stated
    double VSwieze = kBrak;   // [m3/h], 0 when none
    double VMin = kBrak;      // [m3/h], 0 when none
    double TWodyZasilanie = kBrak;  // [C]
    double TWodyPowrot = kBrak;     // [C]

    // Sections and equipment.
    TablicaOd1<TSekcjaAnalizy, kMaksSekcji> Sekcje;
    int IleSekcji = 0;
    TablicaOd1<TSekcjaWywiewu, kMaksSekcjiWywiewu> SekcjeWywiewu;
    int IleSekcjiWywiewu = 0;
    bool BezWentylatorow = false;
    bool WentylatoryOpisane = false;
    bool WentylatorDomyslny = false;  // the fans clause named no place: the supply fan went to the default one
    double DtWentylatorow = kBrak;   // [K]
    double DpWentylatorow = kBrak;   // [Pa]
    double EtaWentylatorow = kBrak;  // [%]
    bool WentylatorWywiewu = false;
    bool WentylatorWywiewuDodany = false;
    double DtWentylatoraWywiewu = kBrak;   // [K]
    double DpWentylatoraWywiewu = kBrak;   // [Pa]
    double EtaWentylatoraWywiewu = kBrak;  // [%]
    bool RuraCiepla = false;
    double DtRuryCiepla = kBrak;  // [K]
    bool RuraCieplaWstawiona = false;
    bool MaOdzysk = false;
    bool MaMieszanie = false;
    bool MaChlodnice = false;
    bool MaNagrzewnice = false;
    bool MaNawilzacz = false;
    bool MaNawilzaczParowy = false;
    bool MaOsuszacz = false;
    int IleOdzyskow = 0;
    double EtaOdzyskuUkladu = kBrak;  // [fraction]
    double EtaWilgociUkladu = kBrak;  // [fraction]
    double Recyrkulacja = kBrak;      // [fraction]
    double etaRecCap = kBrak;         // [fraction]
    bool ZewKorzystne = false;
    // Running count of the sections of each kind (index = kind), set with the
    // labels; a section inserted later takes the next number of its kind.
    std::array<int, kGwc + 1> LicznikRodzaju{};

    // Energy-optimal choice: a recovery or mixing box with a figure of its own,
    // and one without a figure left out because it worked against the process.
    bool OdzyskZLiczba = false;
    bool MieszanieZLiczba = false;
    bool OdzyskPominiety = false;
    bool MieszaniePominiete = false;

    // Pre-solve inference.
    double EpsPom = kBrak;  // room process slope [kJ/kg]
    // Reference states of the outdoor air and the room at the chart pressure:
    // humidity ratio [kg/kg] (the room's is XPom), density [kg/m3], enthalpy [kJ/kg].
    double XZew = kBrak;
    double GestoscZew = kBrak;
    double HZew = kBrak;
    double GestoscPom = kBrak;
    double HPom = kBrak;
    bool ZyskiWilgociZnaczace = false;  // the room's moisture gains drive the design
    bool BasenLatem = false;            // pool hall in summer: a coil dries, fresh air stays at its minimum
    double DtNawiewuMin = kBrak;        // band of room minus supply temperature for cooling [K]
    double DtNawiewuMax = kBrak;
    QString KlasaPomieszczenia;         // recognised room type, empty when none

    // What the solver searches (at most one RH mode).
    bool CelRHWilgotnosc = false;       // a humidifier's or dehumidifier's moisture target X
    bool CelRHChlodnica = false;        // a cooling coil's outlet temperature
    bool CelRHMieszanie = false;        // the recirculated share of the mixing box
    bool CelRHUdzialOsuszacza = false;  // the share of the airflow passing the dehumidifier
    bool TNawiewuZBilansu = false;      // an outlet temperature that meets the gains at the given airflow
    double CelRH = kBrak;               // room RH target of the mode [%]
    int SekcjaCeluRH = 0;               // section holding the RH target
    int SekcjaTNawiewu = 0;             // section of TNawiewuZBilansu

    // The solver's working state for one analysis. The inference resets it once,
    // before the solve; every later rule that needs a counter, a one-shot flag
    // or a remembered value keeps it here, so that the one reset clears it too.
    struct TStanSolvera {
        bool CelRHScianka = false;          // a coil's wall temperature is searched for the RH target
        double DolnaScianka = 3;            // wall-temperature search bounds [C]
        double GornaScianka = 18;
        double TNawiewuCel = kBrak;         // searched outlet temperature of TNawiewuZBilansu [C]
        double RhPierwszegoObiegu = kBrak;  // room RH met on the first search pass [%]
        // The condensing limit: the coil outlet temperature at which its outlet
        // holds 5 g/kg [C] (-99 when no coil holds the RH target), and
        // whether it was raised to the coil wall.
        double T5 = -99;
        bool ScianaGranica = false;
        int SekcjaGranicy5g = 0;        // coil not to dry below 5 g/kg (0 = none)
        bool RatunekOsuszacza = false;  // a dehumidifier was inserted behind the coil
        bool OsuszaczZSucha = false;
        bool OsuszaczZPodgrzewem = false;
        bool ChlodnicaPominieta = false;
        bool SuchaZBilansu = false;
        int Restarty = 0;                      // starts of the restart loop after the first
        double TPomNaStarcieObiegu = kBrak;    // room temperature at the start of the last search pass [C]

        // Convergence guards and hand-overs of the RH target, one-shot each.
        bool OsuszaczZbedny = false;           // the dehumidifier handed its target to a coil after it
        bool CelRHPorzucony = false;           // the RH target was given up at a given airflow
        bool NawilzaczBezczynny = false;       // the humidifier handed its target to the mixing degree
        bool ScianaPodniesionaDoZera = false;  // a condensing coil wall below 0 C was raised to 0 C

        // Imposed airflow and the heater sized at a fixed airflow.
        bool StrumienZeSwiezego = false;       // the minimum airflow came from swieze=, not vmin=
        double VNawiewZZyskow = kBrak;         // airflow the loads alone gave before the minimum [m3/h]
        int PowtorzeniaNarzuconego = 0;        // re-targets at the imposed airflow (at most 6)
        double VNawiewNaturalny = kBrak;       // airflow before the fresh-air priority lowered it [m3/h]
        double VNawiewMaxSwiezego = kBrak;     // largest supply that keeps the fresh-air minimum [m3/h]
        bool NagrzewnicaZBilansu = false;      // a free heater was sized from the balance
        int SekcjaNagrzewnicyZBilansu = 0;     // that heater
        int PoprawkiNagrzewnicy = 0;           // its corrections (at most 6)
        int SekcjaOstatniejTemperatury = 0;    // the last coil or heater the airflow rules re-targeted

        // Supply temperature difference alignment, once.
        bool RoznicaNawiewuWyrownana = false;

        // Acceptance of the sized airflow and its repairs.
        int LicznikSufitu = 0;                 // heaters lowered to the supply dt ceiling (at most 3)
        bool WylotADPUstawiony = false;        // an ADP-only coil got its outlet
        bool NaprawaChlodzenia = false;        // a cooling coil was added or taken over
        bool NaprawaStratCiepla = false;       // the heat-loss repair has run
    } Solver;

    // Solved airflows [m3/h] and flows of the room balance [kg/h].
    double VRecyrkulacji = kBrak;
    double VRecyrkulacjiZadana = kBrak;  // recirculation before the cut to the supply
    double VCzerpni = kBrak;
    double VWyrzutu = kBrak;
    double VCzerpniZew = kBrak;  // intake at the outdoor dry-air density
    double MasaNawiewu = kBrak;
    bool StrumienZbiegl = false;
    int PrzejsciaSzukania = 0;    // search passes of the last solve
    int PrzejsciaStrumienia = 0;  // flow passes of the last search pass
    bool CelOsiagnietyOdRazu = false;
    bool WilgocPomZObiegu = false;
    bool OdzyskWilgociObecny = false;
    // Supply state after the last section.
    double TNawiewu = kBrak;
    double XNawiewu = kBrak;  // [kg/kg]
    double HNawiewu = kBrak;
    double GestoscNawiewu = kBrak;
    // Exhaust air before the recoveries and the discharge (EHA) after them.
    double TWywiewuPrzedOdzyskiem = kBrak;
    double XWywiewuPrzedOdzyskiem = kBrak;
    double TWyrzutu = kBrak;
    double XWyrzutu = kBrak;
    double HWyrzutu = kBrak;
    // Flags of the last section pass.
    bool PoMieszaniu = false;
    bool PrzeciazenieChlodnicy = false;  // a coil was asked for more than its line to the wall holds
    bool KondensacjaWOdzysku = false;

    // Airflow the engine imposed itself, and the fresh-air priority (both keep
    // a stated airflow from counting as the user's own).
    bool StrumienNarzucony = false;
    bool PriorytetSwiezego = false;

    // Drawing of the chain on the chart.
    QString OstatniPunktLancucha;  // name of the last chain point drawn
    bool LimitWykresu = false;     // the chart refused a point or a process
    TablicaOd1<bool, kMaksSekcji> SekcjaBezczynna{};  // the section changes nothing: not drawn
    bool PelnaRecyrkulacja = false;
    QString NazwaPunktuMieszania;   // drawn name of the (last) mixing section
    int IndeksMieszania = 0;        // its position in the chain, 0 when none
    QString NazwaPunktuPomieszczenia;
    double PrzyrostWentylatoraWywiewu = 0;  // temperature rise of the exhaust fan [K]

    // Texts.
    QString UwagiAnalizy;
    QString UwagiBilansu;  // notes of the post-solve balance rules and guards
    QString NieznaneKlucze;
    QString BledyZakresu;
};

// Globals shared with the command layer.
extern bool AnalizaOdrzucona;           // the last run was refused or lacked data
extern QString AnalizaCzekajacaNaDecyzje;    // pending command of the new-or-same question
extern QString OstrzezeniaAnalizy;      // warnings of the last run
// A steam humidifier of the last pass stopped at saturation, and the dew point
// of the humidity ratio it was asked for [C]; read by the summary line.
extern bool NawilzaczNasycony;
extern double TMinNawilzacza;

}  // namespace analysis
