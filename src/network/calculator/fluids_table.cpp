// The built-in fluids table: 76 fluids (user entry, 30 gases and steam, 45
// liquids) with their reference properties and the per-index coefficients of
// the property laws (gas constant, Sutherland constant, liquid expansion and
// viscosity coefficients). Built in code once and shared by reference.
#include "network/calculator/fluids_table.h"

#include <atomic>
#include <mutex>

namespace network {

namespace {

// The table. Written only under `zapisBazy` and only until it is built; after
// that it is read without a lock, as nothing writes it any more.
TBazaPlynow57 BazaPlynow57;
// Set once the table is complete. The release store after filling pairs with the acquire load in
// BazaPlynow57Zbudowana, so a thread that reads true there also sees the finished rows.
std::atomic<bool> zbudowana{false};
// Held by each function that changes the table. It is not recursive, so the helpers DopiszPlyn and
// WypelnijBaze must not lock it themselves: their callers already hold it.
std::mutex zapisBazy;
// Lets a single caller of PobierzBazePlynow do the build while the others wait for it. If the
// build throws, the flag stays unset and the next call tries again.
std::once_flag budowaBazy;

// Appends one record at the end, so the number of records already present becomes the fluid's
// index. Takes no lock; DodajPlyn and the build call it with `zapisBazy` held.
void DopiszPlyn(const QString& NamePL, const QString& NameEN, bool IsCompressible, double DensityRef, double MuRef,
                double MolarMass, const QString& RefInfoPL, const QString& RefInfoEN)
{
    // The record is filled by position, so the order here must match the fields of TFluidRec.
    // Density, viscosity and molar mass are all doubles, and swapping two of them would still
    // compile.
    BazaPlynow57.append(TFluidRec{NamePL, NameEN, IsCompressible, DensityRef, MuRef, MolarMass, RefInfoPL, RefInfoEN});
}

// Reference notes, by letter a..n.
const char16_t* const kNotaPL[] = {
    u"Tryb manualny. Po wyborze programu użytkownik określa, czy płyn jest ściśliwy czy nieściśliwy.",  // a
    u"około 20°C, 1 atm",  // b
    u"powietrze wilgotne około 20°C, 1 atm; model przybliżony",  // c
    u"suche spaliny po spaleniu gazu ziemnego; model przybliżony",  // d
    u"właściwości liczone z p i T; model przybliżony",  // e
    u"temperatura nasycenia liczona z p; model przybliżony",  // f
    u"mieszanina referencyjna",  // g
    u"około 60% CH4 / 40% CO2",  // h
    u"około 20°C",  // i
    u"typowo 50% EG",  // j
    u"wartość orientacyjna",  // k
    u"wartość orientacyjna około 20°C",  // l
    u"wartość orientacyjna; zależna od zawiesiny i temperatury",  // m
    u"wartość orientacyjna; zależna od składu i temperatury",  // n
};
// Runs parallel to kNotaPL: the same position must hold the same note in both. A row's `nota` (0
// to 13) indexes both arrays with no range check, so a new note goes to the end of both; one
// inserted in the middle would shift the notes of existing rows.
const char16_t* const kNotaEN[] = {
    u"Manual mode. After selection, the user chooses whether the fluid is compressible or incompressible.",  // a
    u"about 20°C, 1 atm",  // b
    u"humid air about 20°C, 1 atm; approximate model",  // c
    u"dry flue gas from natural gas combustion; approximate model",  // d
    u"properties calculated from p and T; approximate model",  // e
    u"saturation temperature calculated from p; approximate model",  // f
    u"reference mixture",  // g
    u"approx. 60% CH4 / 40% CO2",  // h
    u"about 20°C",  // i
    u"typical 50% EG",  // j
    u"approximate",  // k
    u"approximate value at about 20°C",  // l
    u"approximate value; depends on suspended solids and temperature",  // m
    u"approximate value; depends on composition and temperature",  // n
};

// One source row. The fields up to `nota` go into the public record, with the note index replaced
// by its two texts. The last four stay here and are read only through the per-index functions at
// the end of the file, where zero means no value. `rs` is stored on its own and not computed from
// `masa`; for dry air the two agree, 8314.46 / 28.965 = 287.05.
struct Wiersz {
    const char16_t* pl;
    const char16_t* en;
    bool gaz;
    double rho;    // kg/m³
    double mu;     // Pa·s
    double masa;   // kg/kmol
    int nota;      // index into kNotaPL/kNotaEN
    double rs;     // J/(kg·K), 0 = none
    double c;      // K, 0 = none
    double beta;   // 1/K, 0 = none
    double b;      // K, 0 = none
};

// The position of a row is the fluid's index, repeated in the comment at its end. Inserting or
// reordering rows changes the meaning of indices used elsewhere, such as 4 and 5 for steam in the
// calculator's hints. The size is fixed: too many rows fail to compile, but too few leave zeroed
// rows with null names. Gases carry `rs` and `c`, liquids `beta` and `b`, and the user's row none
// of the four. Water (31) has note 8, "about 20°C".
const Wiersz kTabela[LiczbaPlynow57] = {
    {u"Parametry płynu użytkownika", u"User fluid parameters", false, 1000, 0.001, 0, 0, 0, 0, 0, 0},  // 0
    {u"Powietrze suche", u"Dry air", true, 1.204, 1.81e-05, 28.965, 1, 287.05, 111, 0, 0},  // 1
    {u"Powietrze wilgotne", u"Humid air", true, 1.19, 1.85e-05, 28.77, 2, 289, 114, 0, 0},  // 2
    {u"Spaliny z gazu ziemnego", u"Natural gas flue gas", true, 1.22, 1.75e-05, 27.8, 3, 299, 175, 0, 0},  // 3
    {u"Para wodna przegrzana", u"Superheated steam", true, 0.6, 1.3e-05, 18.01528, 4, 461.524, 1064, 0, 0},  // 4  WYJATEK-STALEJ: steam is a working fluid here, not humid air
    {u"Para wodna nasycona sucha", u"Dry saturated steam", true, 0.6, 1.3e-05, 18.01528, 5, 461.524, 1064, 0, 0},  // 5  WYJATEK-STALEJ: steam is a working fluid here, not humid air
    {u"Gaz ziemny", u"Natural gas", true, 0.72, 1.1e-05, 17.2, 6, 483, 165, 0, 0},  // 6
    {u"Biogaz", u"Biogas", true, 1.2, 1.2e-05, 28, 7, 297, 190, 0, 0},  // 7
    {u"Metan", u"Methane", true, 0.656, 1.1e-05, 16.043, 1, 518.3, 162, 0, 0},  // 8
    {u"Etan", u"Ethane", true, 1.23, 9.2e-06, 30.07, 1, 276.5, 222, 0, 0},  // 9
    {u"Propan", u"Propane", true, 1.87, 8.3e-06, 44.097, 1, 188.6, 263, 0, 0},  // 10
    {u"n-Butan", u"n-Butane", true, 2.48, 7.8e-06, 58.124, 1, 143, 320, 0, 0},  // 11
    {u"Izobutan", u"Isobutane", true, 2.46, 7.8e-06, 58.124, 1, 143, 320, 0, 0},  // 12
    {u"Azot", u"Nitrogen", true, 1.165, 1.76e-05, 28.014, 1, 296.8, 107, 0, 0},  // 13
    {u"Tlen", u"Oxygen", true, 1.331, 2.02e-05, 31.999, 1, 259.84, 127, 0, 0},  // 14
    {u"Dwutlenek węgla", u"Carbon dioxide", true, 1.842, 1.48e-05, 44.01, 1, 188.92, 240, 0, 0},  // 15
    {u"Tlenek węgla", u"Carbon monoxide", true, 1.145, 1.75e-05, 28.01, 1, 296.8, 118, 0, 0},  // 16
    {u"Wodór", u"Hydrogen", true, 0.0838, 8.9e-06, 2.016, 1, 4124, 72, 0, 0},  // 17
    {u"Hel", u"Helium", true, 0.167, 1.96e-05, 4.003, 1, 2077.1, 79.4, 0, 0},  // 18
    {u"Argon", u"Argon", true, 1.662, 2.23e-05, 39.948, 1, 208.13, 144, 0, 0},  // 19
    {u"Amoniak gazowy", u"Ammonia gas", true, 0.706, 9.8e-06, 17.031, 1, 488.2, 370, 0, 0},  // 20
    {u"Acetylen", u"Acetylene", true, 1.09, 1e-05, 26.038, 1, 319.3, 209, 0, 0},  // 21
    {u"Etylen", u"Ethylene", true, 1.16, 9.7e-06, 28.054, 1, 296.6, 224, 0, 0},  // 22
    {u"Propylen", u"Propylene", true, 1.74, 8.4e-06, 42.081, 1, 197.8, 290, 0, 0},  // 23
    {u"Dwutlenek siarki", u"Sulfur dioxide", true, 2.62, 1.2e-05, 64.066, 1, 129.8, 416, 0, 0},  // 24
    {u"Siarkowodór", u"Hydrogen sulfide", true, 1.39, 1.3e-05, 34.081, 1, 244, 260, 0, 0},  // 25
    {u"Mieszanina H2/N2 25/75", u"H2/N2 blend 25/75", true, 0.89, 1.45e-05, 21.5, 6, 407, 98, 0, 0},  // 26
    {u"Mieszanina H2/CH4 20/80", u"H2/CH4 blend 20/80", true, 0.55, 1.05e-05, 13.2, 6, 662, 145, 0, 0},  // 27
    {u"Mieszanina H2/CH4 50/50", u"H2/CH4 blend 50/50", true, 0.37, 9.8e-06, 9, 6, 1090, 118, 0, 0},  // 28
    {u"Mieszanina metan/etan 90/10", u"Methane/ethane 90/10", true, 0.71, 1.08e-05, 17.45, 6, 486, 170, 0, 0},  // 29
    {u"Mieszanina metan/propan 90/10", u"Methane/propane 90/10", true, 0.78, 1.06e-05, 18.85, 6, 456, 176, 0, 0},  // 30
    {u"Woda", u"Water", false, 998.2, 0.001002, 0, 8, 0, 0, 0.00021, 1800},  // 31
    {u"Woda destylowana", u"Distilled water", false, 998, 0.001002, 0, 8, 0, 0, 0.00021, 1800},  // 32
    {u"Woda morska", u"Seawater", false, 1025, 0.00108, 0, 8, 0, 0, 0.00026, 1900},  // 33
    {u"Solanka NaCl 5%", u"NaCl brine 5%", false, 1035, 0.0011, 0, 8, 0, 0, 0.00033, 1950},  // 34
    {u"Solanka NaCl 10%", u"NaCl brine 10%", false, 1070, 0.0013, 0, 8, 0, 0, 0.00036, 2050},  // 35
    {u"Solanka NaCl 15%", u"NaCl brine 15%", false, 1110, 0.0016, 0, 8, 0, 0, 0.00039, 2150},  // 36
    {u"Solanka NaCl 20%", u"NaCl brine 20%", false, 1160, 0.0021, 0, 8, 0, 0, 0.00042, 2250},  // 37
    {u"Solanka CaCl2 20%", u"CaCl2 brine 20%", false, 1190, 0.0022, 0, 8, 0, 0, 0.00045, 2300},  // 38
    {u"Solanka CaCl2 30%", u"CaCl2 brine 30%", false, 1280, 0.0036, 0, 8, 0, 0, 0.0005, 2450},  // 39
    {u"Solanka glikolowa EG 10%", u"Ethylene glycol solution 10%", false, 1015, 0.00135, 0, 8, 0, 0, 0.00034, 1900},  // 40
    {u"Solanka glikolowa EG 20%", u"Ethylene glycol solution 20%", false, 1030, 0.0018, 0, 8, 0, 0, 0.00038, 2050},  // 41
    {u"Solanka glikolowa EG 30%", u"Ethylene glycol solution 30%", false, 1045, 0.0025, 0, 8, 0, 0, 0.00042, 2200},  // 42
    {u"Solanka glikolowa EG 35%", u"Ethylene glycol solution 35%", false, 1053, 0.0031, 0, 8, 0, 0, 0.00045, 2300},  // 43
    {u"Solanka glikolowa EG 40%", u"Ethylene glycol solution 40%", false, 1060, 0.0039, 0, 8, 0, 0, 0.00048, 2400},  // 44
    {u"Solanka glikolowa EG 45%", u"Ethylene glycol solution 45%", false, 1068, 0.0049, 0, 8, 0, 0, 0.0005, 2500},  // 45
    {u"Solanka glikolowa EG 50%", u"Ethylene glycol solution 50%", false, 1075, 0.006, 0, 8, 0, 0, 0.00053, 2600},  // 46
    {u"Solanka glikolowa EG 55%", u"Ethylene glycol solution 55%", false, 1080, 0.0076, 0, 8, 0, 0, 0.00055, 2700},  // 47
    {u"Solanka glikolowa EG 60%", u"Ethylene glycol solution 60%", false, 1086, 0.0095, 0, 8, 0, 0, 0.00058, 2800},  // 48
    {u"Solanka glikolowa PG 10%", u"Propylene glycol solution 10%", false, 1008, 0.0016, 0, 8, 0, 0, 0.00038, 2000},  // 49
    {u"Solanka glikolowa PG 20%", u"Propylene glycol solution 20%", false, 1018, 0.0022, 0, 8, 0, 0, 0.00042, 2200},  // 50
    {u"Solanka glikolowa PG 30%", u"Propylene glycol solution 30%", false, 1028, 0.0031, 0, 8, 0, 0, 0.00046, 2400},  // 51
    {u"Solanka glikolowa PG 35%", u"Propylene glycol solution 35%", false, 1033, 0.004, 0, 8, 0, 0, 0.00049, 2500},  // 52
    {u"Solanka glikolowa PG 40%", u"Propylene glycol solution 40%", false, 1038, 0.0051, 0, 8, 0, 0, 0.00052, 2600},  // 53
    {u"Solanka glikolowa PG 45%", u"Propylene glycol solution 45%", false, 1043, 0.0066, 0, 8, 0, 0, 0.00055, 2700},  // 54
    {u"Solanka glikolowa PG 50%", u"Propylene glycol solution 50%", false, 1048, 0.0086, 0, 8, 0, 0, 0.00058, 2800},  // 55
    {u"Solanka glikolowa PG 55%", u"Propylene glycol solution 55%", false, 1052, 0.0112, 0, 8, 0, 0, 0.0006, 2950},  // 56
    {u"Solanka glikolowa PG 60%", u"Propylene glycol solution 60%", false, 1056, 0.0145, 0, 8, 0, 0, 0.00063, 3100},  // 57
    {u"Etanol", u"Ethanol", false, 789, 0.0012, 0, 8, 0, 0, 0.0011, 1600},  // 58
    {u"Metanol", u"Methanol", false, 792, 0.00059, 0, 8, 0, 0, 0.0012, 1200},  // 59
    {u"Izopropanol", u"Isopropanol", false, 786, 0.00204, 0, 8, 0, 0, 0.00105, 1800},  // 60
    {u"Aceton", u"Acetone", false, 784, 0.00032, 0, 8, 0, 0, 0.0015, 900},  // 61
    {u"Benzen", u"Benzene", false, 879, 0.00065, 0, 8, 0, 0, 0.00124, 1100},  // 62
    {u"Toluen", u"Toluene", false, 867, 0.00059, 0, 8, 0, 0, 0.00108, 1300},  // 63
    {u"Ksylen", u"Xylene", false, 860, 0.00062, 0, 8, 0, 0, 0.00095, 1450},  // 64
    {u"Glicerol", u"Glycerol", false, 1260, 1.49, 0, 8, 0, 0, 0.0005, 3000},  // 65
    {u"Etylenoglikol czysty", u"Ethylene glycol", false, 1113, 0.0161, 0, 8, 0, 0, 0.00057, 2500},  // 66
    {u"Propylenoglikol czysty", u"Propylene glycol", false, 1036, 0.058, 0, 8, 0, 0, 0.00065, 2800},  // 67
    {u"Płyn chłodniczy samochodowy", u"Engine coolant", false, 1060, 0.0035, 0, 9, 0, 0, 0.0005, 2550},  // 68
    {u"Amoniak ciekły", u"Liquid ammonia", false, 610, 0.00025, 0, 8, 0, 0, 0.0022, 700},  // 69
    {u"Woda lodowa 6/12°C", u"Chilled water 6/12°C", false, 999, 0.0013, 0, 10, 0, 0, 0.00021, 1800},  // 70
    {u"Olej napędowy", u"Diesel fuel", false, 830, 0.0028, 0, 11, 0, 0, 0.0008, 1200},  // 71
    {u"Benzyna 95", u"Gasoline 95", false, 745, 0.0006, 0, 11, 0, 0, 0.001, 900},  // 72
    {u"Paliwo lotnicze Jet A-1", u"Jet A-1 aviation fuel", false, 800, 0.0015, 0, 11, 0, 0, 0.0009, 1100},  // 73
    {u"Ścieki deszczowe", u"Stormwater wastewater", false, 1000, 0.0011, 0, 12, 0, 0, 0.00025, 1800},  // 74
    {u"Ścieki sanitarne", u"Sanitary wastewater", false, 1005, 0.0012, 0, 13, 0, 0, 0.00025, 1800},  // 75
};

// Returns the row, or null for an index outside 0 to 75, so callers must test the pointer first.
// It reads the constant array and not BazaPlynow57, so the coefficients are available before the
// table is built and need no lock.
const Wiersz* WierszTabeli(int index)
{
    if (index < 0 || index >= LiczbaPlynow57) return nullptr;
    return &kTabela[index];
}

// Fills the table; the caller holds `zapisBazy` and has found it not built.
void WypelnijBaze()
{
    // Starts from an empty table so that record i matches row i of kTabela. This also drops what
    // DodajPlyn appended before the build, and any rows left by an attempt that threw.
    BazaPlynow57.clear();
    // The final size is known, so the array does not have to grow and move its records while it
    // fills.
    BazaPlynow57.reserve(LiczbaPlynow57);
    // Goes through the rows in order, which keeps the indices equal to the row positions. The note
    // texts are looked up here, so readers of the public record never deal with `nota`.
    for (const Wiersz& w : kTabela)
        DopiszPlyn(QString::fromUtf16(w.pl), QString::fromUtf16(w.en), w.gaz, w.rho, w.mu, w.masa,
                   QString::fromUtf16(kNotaPL[w.nota]), QString::fromUtf16(kNotaEN[w.nota]));
}

}  // namespace

// Answers without taking the lock. False may already be out of date when the caller acts on it;
// true stays true, as nothing clears the flag.
bool BazaPlynow57Zbudowana()
{
    return zbudowana.load(std::memory_order_acquire);
}

// Appends a record while the table is still open and returns true. Once it is built, returns false
// and changes nothing, because readers then use the table without a lock.
bool DodajPlyn(const QString& NamePL, const QString& NameEN, bool IsCompressible, double DensityRef, double MuRef,
               double MolarMass, const QString& RefInfoPL, const QString& RefInfoEN)
{
    // The lock is taken before the flag is tested. Otherwise another thread could finish the build
    // between the test and the append, and the record would be written into a table already being
    // read.
    std::lock_guard<std::mutex> lk(zapisBazy);
    // Relaxed order is enough: the flag is set under the same mutex, and taking the mutex already
    // makes the other thread's writes visible.
    if (zbudowana.load(std::memory_order_relaxed)) return false;
    DopiszPlyn(NamePL, NameEN, IsCompressible, DensityRef, MuRef, MolarMass, RefInfoPL, RefInfoEN);
    return true;
}

// Fills the table from kTabela and returns true, or returns false when it is already built. The
// refusal matters because filling begins with clear(), which would pull the records from under
// threads reading without a lock.
bool BudujBazePlynow()
{
    std::lock_guard<std::mutex> lk(zapisBazy);
    if (zbudowana.load(std::memory_order_relaxed)) return false;
    WypelnijBaze();
    return true;
}

// Replaces the contents of `out` with the table, building it on the first call. Callers that
// arrive during the build block until it ends; later calls pass straight on to the copy.
void PobierzBazePlynow(TBazaPlynow57& out)
{
    // The calculator and the network solve may ask first from different threads.
    std::call_once(budowaBazy, [] {
        // call_once only keeps callers of this function apart. DodajPlyn and BudujBazePlynow do
        // not go through it, so the mutex is still needed against them.
        std::lock_guard<std::mutex> lk(zapisBazy);
        WypelnijBaze();
        // Has to come after the filling and before the lock is released. Set earlier, it would
        // announce a table that is still incomplete.
        zbudowana.store(true, std::memory_order_release);
    });
    // No lock is needed to read: returning from call_once makes the finished build visible to this
    // thread, and the flag turns later writers away. A caller that changes its copy detaches it
    // and leaves the shared table as it was.
    out = BazaPlynow57;  // shares the array, copies no entry
}

// The same table by value. As the array is shared, returning it costs no copy of the records.
TBazaPlynow57 PobierzBazePlynow()
{
    TBazaPlynow57 t;
    PobierzBazePlynow(t);
    return t;
}

// Returns the specific gas constant in J/(kg·K), for example 287.05 for dry air (1). Liquids, the
// user's fluid and an index outside the table give 0, so a caller has to check for 0 before
// dividing by the result.
double StalaGazowaRodzaju57(int index)
{
    const Wiersz* w = WierszTabeli(index);
    return (w && w->rs > 0) ? w->rs : 0.0;
}

// Returns the row's constant in K, such as 72 for hydrogen (17). Where there is none (the user's
// fluid, liquids, an index out of range) it gives 111, the value of dry air, so the result is
// always above zero and cannot show that the row had no value.
double StalaSutherlanda57(int index)
{
    const Wiersz* w = WierszTabeli(index);
    return (w && w->c > 0) ? w->c : 111.0;
}

// Returns the expansion coefficient in 1/K: 0.00021 for water (31). The user's fluid, gases and an
// index out of range get 0.0008, so a caller that must tell a liquid from a gas cannot do it by
// this result.
double RozszerzalnoscCieczy57(int index)
{
    const Wiersz* w = WierszTabeli(index);
    return (w && w->beta > 0) ? w->beta : 0.0008;
}

// Returns the viscosity coefficient in K: 3000 for glycerol (65). Rows without one and an index
// out of range get 1800, the same as water. The pointer is tested before the field, which keeps a
// null row from being read.
double WspolczynnikLepkosciCieczy57(int index)
{
    const Wiersz* w = WierszTabeli(index);
    return (w && w->b > 0) ? w->b : 1800.0;
}

}  // namespace network
