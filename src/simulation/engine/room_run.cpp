// The room simulation run: start checks, set-up, the time loop and its end.
// Per step: hour selection, gains and outdoor state by mode, supply overrides,
// equipment (implicit lumped mass), envelope, air properties, heat recovery,
// supply control (PID or steady-state inversion with the cooling coil's process
// line), the stability check and explicit Euler update of ti, the oscillation
// check, the implicit moisture balance with the hygroscopic buffers, the numeric
// guard, saturation, and the step record.
#include "simulation/engine/room_run.h"
#include "platform/number_errors.h"

#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "simulation/engine/results.h"
#include "simulation/engine/routines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include <unistd.h>

namespace simulation {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// A field whose text is no number: ends the run through the exception box.
struct BladKonwersji : std::runtime_error {
    // Keeps the text twice: the base class holds it as a std::string for what(), and komunikat
    // holds the QString that run() puts in the exception box after "EConvertError".
    explicit BladKonwersji(const QString& m) : std::runtime_error(m.toStdString()), komunikat(m) {}
    QString komunikat;
};

// There is no fallback value here: a text that does not parse throws, and run() turns that into a
// Failed result. Only czytajProfil is lenient, since it reads its cells with a default instead.
double Liczba(const QString& tekst)
{
    double v = 0;
    if (!numtext::TryStrToFloat(tekst, v))
        throw BladKonwersji(numtext::BladKonwersjiLiczby(tekst));
    return v;
}

// Surrounding blanks are accepted, a fraction is not: " 7 " gives 7, while "7.0" throws.
int LiczbaCalkowita(const QString& tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    if (!ok) throw BladKonwersji(QStringLiteral("'%1' is not a valid integer value").arg(tekst));
    return v;
}

using Konwerter = double (*)(double);
double Bez(double x) { return x; }

// krokObudowy casts these numbers straight to TrybDanych, so the values have to stay in step with
// that type.
enum Tryb { kConst = 0, kProfil = 1, kKlimat = 2 };

// Inputs read at every step (the per-step part of the snapshot, parsed once per
// version of the snapshot; only what the selected mode uses is parsed).
struct WejsciaKroku {
    Tryb tryb = kConst;
    int nawiew = 0;  // 17, 18, 32, 33, 34, 35 (the checked supply button), 0 none
    // Index 0 is unused, so the index equals the checkbox number. As the step uses them: 1 heat
    // gains, 2 moisture gains, 3 equipment, 4 envelope, 5 moisture buffers, 6 PID instead of the
    // steady-state inversion, 7 recovery and recirculation.
    bool cb[8] = {};  // CheckBox1..7
    bool ip = false;
    bool mostki = false;
    // Indexed by the hour of the day 0..23. It matters only with supply mode 34; in an hour set to
    // false the supply is plain outdoor air.
    std::array<bool, 24> adiabatyczne{};
    // Indexed by the hour of the day 0..23. An hour set to false replaces the automatic supply by
    // outdoor air; the seasonal mode does not look at it.
    std::array<bool, 24> centrala{};
    // CONST fields, SI.
    double Qg = 0, mwg = 0, Vs = 0, Vex = 0, rec = 0, ts = 0, RHs = 0, te = 0, RHe = 0;
    std::array<double, 6> to{};
};

// Quantities of the step in progress, handed from one sub-step to the next.
struct Krok {
    bool sze = false;      // seasonal mode (RadioButton35)
    bool automat = false;  // automatic supply (RadioButton18, 33, 35)
    std::int64_t godz = 0; // whole simulated hours before the step
    int h = 0;             // hour of the day 0..23
    // Gains, airflows and the outdoor state of the hour.
    double Qg = 0, mwg = 0, Vs = 0, Vex = 0, rec = 0, te = 0, RHe = 0, xe = 0;
    std::array<double, 6> to{};
    int kh = 0;
    // Set by krokKlimatu and null in the CONST and PROFIL modes, so it may be dereferenced only
    // after testing for kKlimat. It points into the run's own climate data or to the empty hour of
    // godzinaKlimatu.
    const climate::TGodzinaEPW* H = nullptr;
    double Qa = 0;
    EnvelopeStepResult env;
    // Air, flows and the supply.
    double rho = 0, cp = 0, m_inf = 0, m_sup = 0, m_ctrl = 0, ts_lo = 0, ts_hi = 0, Qinf = 0;
    double et = 0, em = 0;  // recovery efficiencies in force
    double t_rec = 0, x_rec = 0, t_pre = 0, x_pre = 0, h_pre = 0;
    double Qs = 0;
    // Moisture.
    std::array<double, 7> T{};  // buffer surface temperatures [°C]
    double pv_i = 0;
    double sumaF = 0;
    bool regulacjaWilgoci = false;
};

// Vapour transfer coefficient of the buffer surfaces [kg/(m² s Pa)].
constexpr double kBeta = 2.5e-8;

}  // namespace

// Counts swings of the temperature change that alternate in sign, grow, and exceed 0.2 K. Changes
// of 0.3, -0.4, 0.5 give counts 0, 1, 2. A repeated sign or a zero change resets the count; an
// alternating but shrinking or small swing leaves it as it was.
int LicznikOscylacji(double dPrev, double d, int j)
{
    if (dPrev != 0 && dPrev * d < 0 && std::abs(d) > std::abs(dPrev) && std::abs(d) > 0.2) return j + 1;
    if (dPrev * d >= 0) return 0;
    return j;
}

// Working state of one run. It lives on the stack of run(), so only what zapiszStan copies into
// the outcome, and the records already stored in the run object, outlast it.
struct RoomSimulationRun::Impl {
    RoomSimulationRun& r;
    RunSnapshot m;  // the run's own copy of the snapshot in force
    // Version of the shared snapshot that m was last copied from; odswiezMigawke compares it with
    // the atomic counter to skip the copy on an unchanged step.
    std::uint64_t wersjaWidziana = 0;
    bool poleWczytane = false;  // the CONST fields are first read at the top of step 0
    WejsciaKroku w;

    // Set-up, SI.
    bool ipStart = false;
    // Read once at the start and converted by ipStart. Later snapshots do not change them, even
    // where the window's texts for these fields have changed. n is in air changes per hour, as
    // m_inf uses it.
    double p0 = 0, ti0 = 0, RH0 = 0, dt = 0, Tt = 0, Vi = 0, n = 0;
    double Ca = 0, ma = 0, rhoa = 0, teq0 = 0, RHeq0 = 0;
    std::array<double, 6> AwBrutto{}, Aw{}, Uw{};
    std::array<double, 5> Ao{}, Uo{}, g{};
    double szerokosc = 0;
    int miesiacSlonca = 0, dzienSlonca = 0;
    double ti_req = 0, RHi_req = 0, ts_min = 0, ts_max = 0, Kp = 0, Ki = 0, Kd = 0;
    double tccs = 0, etaAdiab = 0, eta_t = 0, eta_m = 0, fMostki = 0;
    double histereza = 0;  // read for the reports only
    double ProfilGodzinowy48[19][25] = {};  // rows 1..18, hour columns 1..24, SI

    // Run state.
    double ti = 0, xi = 0, RHi = 0, t = 0, p = 0, teq = 0;
    // ts is the temperature blown into the room, tsd the temperature before reheating. They are
    // equal when there is no reheat, and the record derives the reheat power from ts - tsd, so
    // code that sets ts must also leave tsd consistent.
    double ts = 0, tsd = 0, RHs = 0, xs = 0, hs = 0;
    double x_req = 0, x_ccs = 0;
    double I = 0, e_prev = 0;
    double ti_prev = 0, d_prev = 0;
    int j = 0;
    bool ostrzezono = false;
    double kondensat = 0;
    // Moisture buffers: 0..5 are the elements N, S, E, W, R, F and 6 is the equipment. u is the
    // moisture content, umax its value at 100 % humidity, mb the mass taking part [kg] and Ab the
    // exposed area [m²].
    std::array<double, 7> u{}, umax{}, mb{}, Ab{};
    EnvelopeState obudowa;
    std::array<QString, 4> AzymutyScian48;  // N, S, E, W
    // Number of the last step, not the number of steps: the loop runs 0..NS and the storage has NS
    // + 1 rows.
    std::int64_t NS = 0;
    double dtMax = 0;
    std::int64_t godzinyBezCisnienia = 0;
    std::int64_t ostatniaGodzinaBezCisnienia = -1;
    // Created in przygotujPetle and handed to the outcome by zapiszStan, which shares this object
    // rather than copying it. It is still null when the run ends during set-up.
    std::shared_ptr<RozliczenieRunu> rozliczenie;

    explicit Impl(RoomSimulationRun& run) : r(run) {}

    QString L(int nr) const { return r.cb_.linia ? r.cb_.linia(nr) : QString(); }
    void wiadomosc(const QString& tytul, RunMessage::Ikona ikona, std::vector<int> linie,
                   const QString& tekst) const
    {
        if (!r.cb_.wiadomosc) return;
        RunMessage msg;
        msg.tytul = tytul;
        msg.ikona = ikona;
        msg.linie = std::move(linie);
        msg.tekst = tekst;
        r.cb_.wiadomosc(msg);
    }

    // The converter is applied only when ip is true; otherwise the parsed number is taken as it
    // stands. A text that is no number throws out of the whole read.
    double pole(const char* nazwa, Konwerter ip2si = Bez, bool ip = false) const
    {
        const double v = Liczba(m.tekst(QString::fromLatin1(nazwa)));
        return ip ? ip2si(v) : v;
    }
    // A row of fields of the same quantity (one per element or window).
    template <std::size_t N>
    std::array<double, N> pola(const std::array<const char*, N>& nazwy, Konwerter ip2si = Bez,
                               bool ip = false) const
    {
        std::array<double, N> v{};
        for (std::size_t k = 0; k < N; ++k) v[k] = pole(nazwy[k], ip2si, ip);
        return v;
    }
    bool zazn(const char* nazwa) const { return m.zaznaczony(QString::fromLatin1(nazwa)); }

    // Falls back on a zero-filled hour when there is no climate or the index is out of range, so
    // callers get a valid reference in every case. The other references point into m.klimat, which
    // odswiezMigawke leaves alone.
    const climate::TGodzinaEPW& godzinaKlimatu(int idx) const
    {
        static const climate::TGodzinaEPW pusta{};
        const auto& k = m.klimat;
        if (!k || idx < 0 || idx >= int(k->godziny.size())) return pusta;
        return k->godziny[std::size_t(idx)];
    }
    // The 0 returned for a missing entry is meant to fail the "finite and positive" test in
    // krokKlimatu, which then uses the site pressure.
    double cisnienieKlimatu(int idx) const
    {
        const auto& k = m.klimat;
        if (!k || idx < 0 || idx >= int(k->cisnienia.size())) return 0;
        return k->cisnienia[std::size_t(idx)];
    }

    // --- inputs ---------------------------------------------------------------

    // Modes, options, hour lists and unit system; with `zPolami`, also the CONST
    // fields the selected mode reads (a text that is no number raises).
    void czytajWejsciaKroku(bool zPolami = true)
    {
        // Filled in a local copy and assigned at the end, so a field that throws halfway leaves w
        // as it was; koniec and the accounting read w and would otherwise see a mixture of two
        // snapshots.
        WejsciaKroku n;
        n.tryb = zazn("RadioButton31") ? kKlimat : zazn("RadioButton2") ? kProfil : kConst;
        // The first checked button in this order wins; with none checked nawiew stays 0 and the
        // supply is treated as a fixed one.
        for (int nr : {17, 18, 32, 33, 34, 35}) {
            if (m.zaznaczony(QStringLiteral("RadioButton%1").arg(nr))) {
                n.nawiew = nr;
                break;
            }
        }
        for (int i = 1; i <= 7; ++i) n.cb[i] = m.zaznaczony(QStringLiteral("CheckBox%1").arg(i));
        n.ip = m.systemJednostek > 0;
        n.mostki = m.mostkiWlaczone;
        n.adiabatyczne = m.godzinyChlodnicyAdiabatycznej;
        n.centrala = m.godzinyCentrali;
        if (zPolami && n.tryb == kConst) {
            const bool ip = n.ip;
            // The field is parsed only when its checkbox is on, so a bad text in a switched-off
            // field does not end the run. The entry in kW becomes W: 5 gives 5000.
            n.Qg = n.cb[1] ? pole("Edit10", KBTU2Q, ip) * 1000.0 : 0.0;
            n.mwg = n.cb[2] ? pole("Edit14", LBH2KGH, ip) / 3600.0 : 0.0;
            n.Vs = pole("Edit12", CFM2V, ip);
            n.Vex = pole("Edit103", CFM2V, ip);
            n.rec = n.cb[7] ? pole("Edit93") / 100.0 : 0.0;
            n.ts = pole("Edit11", F2T, ip);
            n.RHs = pole("Edit13");
            n.to = pola<6>({"Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49"}, F2T, ip);
            n.te = pole("Edit72", F2T, ip);
            n.RHe = pole("Edit3");
        }
        w = n;
    }

    // Rows as warunkiTrybu uses them: 1, 3, 5 heat gains; 2, 4 moisture gains; 6 supply flow; 7
    // and 8 supply temperature and humidity; 9 and 10 outdoor humidity and temperature; 11..16 the
    // other sides of the six elements; 17 recirculation; 18 extract flow. Row and column 0 of the
    // grid are not read.
    void czytajProfil()
    {
        for (int row = 1; row <= 18; ++row) {
            double domyslna = 0;
            if (row == 7 || (row >= 10 && row <= 16)) domyslna = 20;
            if (row == 8 || row == 9) domyslna = 50;
            for (int c = 1; c <= 24; ++c) {
                QString tekst;
                if (row < m.siatkaProfilu.size() && c < m.siatkaProfilu[row].size())
                    tekst = m.siatkaProfilu[row][c];
                double v = numtext::StrToFloatDef(tekst, domyslna);
                // Percent to fraction: 30 becomes 0.3, the form CONST gives rec as well.
                if (row == 17) v /= 100.0;
                if (ipStart) {
                    if (row == 1 || row == 3 || row == 5) v = KBTU2Q(v);
                    else if (row == 2 || row == 4) v = LBH2KGH(v);
                    else if (row == 6 || row == 18) v = CFM2V(v);
                    else if (row == 7 || (row >= 10 && row <= 16)) v = F2T(v);
                }
                ProfilGodzinowy48[row][c] = v;
            }
        }
    }

    // Most fields are parsed whatever mode is selected, so one bad text ends the run even if its
    // value would not be used. The exceptions are the equipment mass and the two recovery
    // efficiencies, which are read only with their checkbox on.
    void czytajUstawienia()
    {
        const bool ip = ipStart;
        p0 = pole("Edit1", INHG2PA, ip);
        ti0 = pole("Edit2", F2T, ip);
        RH0 = pole("Edit3");
        dt = pole("Edit4");
        Tt = pole("Edit21");
        Vi = pole("Edit91", ft32m3_48, ip);
        n = pole("Edit8");
        Ca = pole("Edit15", BTUlbF2JkgK_48, ip);
        // A mass of 0 switches the equipment off further on: krokWyposazenia gives no heat and
        // stanPoczatkowy gives buffer 6 no area.
        ma = zazn("CheckBox3") ? pole("Edit17", lb2kg_48, ip) : 0.0;
        rhoa = pole("Edit16", D2RO, ip);
        teq0 = pole("Edit94", F2T, ip);
        RHeq0 = pole("Edit102");
        AwBrutto = pola<6>({"Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31"}, ft22m2_48, ip);
        Ao = pola<5>({"Edit32", "Edit33", "Edit34", "Edit35", "Edit36"}, ft22m2_48, ip);
        Uw = pola<6>({"Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42"}, U_IP2SI_48, ip);
        Uo = pola<5>({"Edit43", "Edit96", "Edit97", "Edit98", "Edit73"}, U_IP2SI_48, ip);
        g = pola<5>({"Edit51", "Edit99", "Edit100", "Edit101", "Edit25"});
        for (std::size_t k = 0; k < 5; ++k)
            if (!(m.wallDefined[k] && m.walls[k].IsExternal)) g[k] = 0.0;
        szerokosc = pole("Edit74");
        // Southern latitudes are negative from here on: 35 with "S" becomes -35.
        if (m.tekst(QStringLiteral("ComboBox1")).trimmed() == QLatin1String("S")) szerokosc = -szerokosc;
        miesiacSlonca = LiczbaCalkowita(m.tekst(QStringLiteral("Edit75")));
        dzienSlonca = LiczbaCalkowita(m.tekst(QStringLiteral("Edit76")));
        ti_req = pole("Edit84", F2T, ip);
        RHi_req = pole("Edit95");
        ts_min = pole("Edit83", F2T, ip);
        ts_max = pole("Edit85", F2T, ip);
        Kp = pole("Edit87");
        Ki = pole("Edit88");
        Kd = pole("Edit89");
        tccs = pole("Edit112", F2T, ip);
        etaAdiab = pole("Edit113") / 100.0;
        if (zazn("CheckBox7")) {
            eta_t = pole("Edit90") / 100.0;
            eta_m = pole("Edit92") / 100.0;
        } else {
            eta_t = eta_m = 0;
        }
        fMostki = Liczba(m.mostkiProcent) * 0.01;
        // These values are thrown away; the call only makes a text that is no number end the run
        // like the other fields do.
        for (const char* n : {"Edit5", "Edit6", "Edit7", "Edit50"}) pole(n);
        histereza = pole("Edit86");
    }

    // Starts from the orientations in the snapshot and overrides a wall only where one of its
    // three buttons is checked. The order of each button list must match its name list, since the
    // two are paired by position.
    void czytajAzymuty()
    {
        AzymutyScian48 = m.AzymutyScian48;
        struct Grupa { int sciana; int przyciski[3]; const char* nazwy[3]; };
        static const Grupa grupy[4] = {
            {0, {5, 6, 7}, {"N", "NW", "NE"}},
            {1, {9, 10, 8}, {"S", "SE", "SW"}},
            {2, {15, 14, 16}, {"E", "NE", "SE"}},
            {3, {12, 11, 13}, {"W", "NW", "SW"}},
        };
        for (const Grupa& gr : grupy)
            for (int i = 0; i < 3; ++i)
                if (m.zaznaczony(QStringLiteral("RadioButton%1").arg(gr.przyciski[i])))
                    AzymutyScian48[std::size_t(gr.sciana)] = QString::fromLatin1(gr.nazwy[i]);
    }

    // Takes the window's latest snapshot, if it changed, at the top of a step.
    void odswiezMigawke()
    {
        // The usual step costs only this atomic load; the mutex is taken just when the version has
        // moved.
        const std::uint64_t v = r.wersjaAtom_.load(std::memory_order_acquire);
        if (v == wersjaWidziana) {
            // Set-up called czytajWejsciaKroku(false), so the CONST fields are still unread at
            // step 0 even though the version has not changed. Without this branch the first steps
            // would run on zeros.
            if (!poleWczytane) czytajWejsciaKroku();
            poleWczytane = true;
            return;
        }
        {
            // Only inputs that may change during a run are copied; walls, climate, profile grid
            // and start hour remain those of the start. The version is read under the same lock as
            // the data, so the two match even if the window replaced the snapshot again after the
            // atomic load.
            std::lock_guard<std::mutex> lk(r.mutex_);
            m.teksty = r.snapshot_.teksty;
            m.zaznaczone = r.snapshot_.zaznaczone;
            m.godzinyChlodnicyAdiabatycznej = r.snapshot_.godzinyChlodnicyAdiabatycznej;
            m.godzinyCentrali = r.snapshot_.godzinyCentrali;
            m.mostkiWlaczone = r.snapshot_.mostkiWlaczone;
            m.systemJednostek = r.snapshot_.systemJednostek;
            wersjaWidziana = r.wersja_;
        }
        // Parsed after the lock is released, so replaceSnapshot on the window's side does not wait
        // for it. A bad text typed during the run throws here and ends the run as Failed.
        czytajWejsciaKroku();
        poleWczytane = true;
    }

    // --- physics helpers ------------------------------------------------------

    double x(double t_, double RH) const { return WilgocZRH48(t_, RH, p); }

    // The supply is the step's outdoor air, untreated (outdoor-air mode, an
    // adiabatic cooler out of its hours, the air-handling unit out of its hours).
    void nawiewZewnetrzny(double te, double RHe)
    {
        ts = te;
        RHs = RHe;
        xs = x(te, RHe);
        // Equal temperatures mean no reheat in the record.
        tsd = ts;
    }

    // Cooling coil: the straight process line from the entering state to the
    // saturated state at the cooler surface; never more moisture than entered.
    double regulaChlodnicy(double t_pre, double x_pre) const
    {
        // Entering air at 26 °C and 0.012 kg/kg, a surface at 8 °C with x_ccs 0.0067 and ts at 17
        // °C, halfway along the line, give 0.00935. If the dew point of the entering air is not
        // above the surface temperature, the coil stays dry and x_pre passes unchanged.
        double wynik;
        if (PunktRosy48(x_pre, p) <= tccs) {
            wynik = x_pre;
        } else {
            wynik = InterpolujLiniowo48(ts, t_pre, x_pre, tccs, x_ccs);
            // With ts below the surface temperature the line would run on past saturation; x_ccs
            // is the driest the coil can deliver.
            wynik = std::max(wynik, x_ccs);
        }
        // With ts above t_pre the line would run on beyond the entering state and add moisture,
        // which a cooling coil cannot do.
        return std::min(wynik, x_pre);
    }

    // --- the run ----------------------------------------------------------------

    // Start checks and set-up, then the time loop.
    RunResult przebieg();
    bool sprawdzKlimat();             // start check 1
    void czytajWejsciaStartu();       // start check 2: profile and set-up
    bool sprawdzPrzegrody();          // start check 3
    void stanPoczatkowy();            // initial state 1..6
    bool sprawdzDodatnie();           // start check 4
    void przygotujRekordy();          // initial state 7
    void przygotujPetle();            // initial state 8..12
    RunResult petla();

    // One step, along its numbered sub-steps. Returns 0 to go on, 1 for the
    // oscillation stop, 2 for the numeric guard.
    int krok(double* wiersz);
    void godzinaDoby(Krok& k) const;             // 3
    void warunkiTrybu(Krok& k);                  // 4
    void krokKlimatu(Krok& k);                   // 5
    void nadpisaniaNawiewu(const Krok& k);       // 6
    void krokWyposazenia(Krok& k);               // 7
    void krokObudowy(Krok& k);                   // 8
    void powietrzeNaWlocie(Krok& k) const;
    void przeplywyPowietrza(Krok& k);            // 9
    void regulacjaNawiewu(Krok& k);              // 9, automatic supply modes
    void aktualizacjaTemperatury(const Krok& k); // 10
    bool testOscylacji();                        // 11
    void strumienieBuforow(Krok& k) const;       // 12
    void regulacjaWilgoci(Krok& k);              // 12, humidity control
    void aktualizacjaWilgoci(const Krok& k);     // 12, implicit update
    bool strazNumeryczna() const;                // 13
    void nasycenie(const Krok& k);               // saturation
    void zapiszRekord(const Krok& k, double* wr) const;  // 14
    void rozlicz(const double* wiersz);                  // 14, accounting

    // The outcome and the state the run reached (also after a failure).
    void zapiszStan(RunResult wynik);
    // zapiszStan, then the end-of-run message of the fixed supply modes.
    void koniec(RunResult wynik);
    void odmowa(RefusalCheck c) { r.wynik_.odmowa = c; }
};

// The order matters. Every refusal comes before the record storage is allocated, and the wall
// check comes before stanPoczatkowy reads the layers. sprawdzDodatnie ensures dt, Tt, Vi and p0
// are above zero before later stages divide by them.
RunResult RoomSimulationRun::Impl::przebieg()
{
    if (!sprawdzKlimat()) return RunResult::Refused;
    czytajWejsciaStartu();
    if (!sprawdzPrzegrody()) return RunResult::Refused;
    stanPoczatkowy();
    if (!sprawdzDodatnie()) return RunResult::Refused;
    przygotujRekordy();
    przygotujPetle();
    return petla();
}

// 1. Climate: required in every mode.
bool RoomSimulationRun::Impl::sprawdzKlimat()
{
    const auto& k = m.klimat;
    bool wczytany = k && k->wczytany;
    // Climate carried by the project also counts as loaded, provided it has hours and hour 1 has a
    // month; element 0 is not consulted.
    if (k && k->zProjektu && k->ileGodzin > 0 && k->godziny.size() > 1 && k->godziny[1].Miesiac > 0)
        wczytany = true;
    r.wynik_.KlimatWczytany = wczytany;
    if (wczytany && k->ileGodzin >= 1) return true;
    wiadomosc(QStringLiteral("VY GRAF"), RunMessage::Ikona::Ostrzezenie, {2643, 2644, 2645},
              L(2643) + kCRLF + kCRLF + L(2644) + kCRLF + kCRLF + L(2645));
    odmowa(RefusalCheck::Climate);
    return false;
}

// 2. Profile and set-up.
void RoomSimulationRun::Impl::czytajWejsciaStartu()
{
    ipStart = m.systemJednostek > 0;
    czytajProfil();
    czytajUstawienia();
    // The mode is needed now for the airflow check below, but the CONST fields are left for the
    // top of step 0.
    czytajWejsciaKroku(false);
    if (w.tryb == kConst) return;
    double suma = 0;
    // Row 6 is the supply flow. A zero day only raises a warning; the run continues.
    for (int c = 1; c <= 24; ++c) suma += ProfilGodzinowy48[6][c];
    if (suma > 0) return;
    wiadomosc(QStringLiteral("Brak strumienia nawiewu"), RunMessage::Ikona::Ostrzezenie, {},
              QStringLiteral(
                  "PROFIL STRUMIENIA NAWIEWU JEST ZEROWY.\r\n\r\nW wybranym trybie strumien "
                  "powietrza brany jest z wiersza \"Vs [m3/h]\"\r\nw oknie profilu godzinowego, a "
                  "nie z pola \"Vs\" na tym formularzu\r\n(tamto dziala tylko w trybie "
                  "CONST).\r\n\r\nPrzy zerowym strumieniu centrala NIE PRACUJE: temperatura "
                  "nawiewu ts\r\njest wtedy rowna temperaturze zadanej i wykres pokazuje plaska "
                  "linie,\r\nktora WYGLADA jak dotrzymanie parametrow, a nim nie jest.\r\n\r\n"
                  "Uzupelnij wiersz \"Vs [m3/h]\" w profilu godzinowym i policz ponownie."));
}

// 3. Elements, in the order N, S, E, W, R, F.
bool RoomSimulationRun::Impl::sprawdzPrzegrody()
{
    // Needed before the loop because the message names the wall by its orientation, and later for
    // the envelope step.
    czytajAzymuty();
    // Stops at the first undefined element, so one start reports one missing element, and
    // przegroda holds its index 0..5.
    for (int k = 0; k < 6; ++k) {
        if (m.wallDefined[std::size_t(k)]) continue;
        QString tekst;
        std::vector<int> linie;
        if (k < 4) {
            tekst = L(2230) + QLatin1Char(' ') + AzymutyScian48[std::size_t(k)] + QStringLiteral(". ") + L(2231);
            linie = {2230, 2231};
        } else {
            tekst = (k == 4 ? L(2232) : L(2233)) + QLatin1Char(' ') + L(2231);
            linie = {k == 4 ? 2232 : 2233, 2231};
        }
        wiadomosc(QStringLiteral("VY GRAF"), RunMessage::Ikona::Informacja, linie, tekst);
        odmowa(RefusalCheck::Element);
        r.wynik_.przegroda = k;
        return false;
    }
    return true;
}

// Initial state 1..6 (the infiltration flow n·Vi enters each step's m_inf).
void RoomSimulationRun::Impl::stanPoczatkowy()
{
    for (int k = 0; k < 6; ++k) {
        const std::size_t i = std::size_t(k);
        // Openings are taken off the first five elements only; the floor has none. A wall of 20 m²
        // with 4 m² of windows keeps 16 m².
        Aw[i] = k < 5 ? AwBrutto[i] - Ao[i] : AwBrutto[i];
        Ab[i] = Aw[i];
        // Only a 2 cm layer on the room side buffers moisture, and never more than the whole
        // element weighs: 20 m² at 1200 kg/m³ gives 20 * 1200 * 0.02 = 480 kg, unless the layers
        // together are lighter.
        mb[i] = std::min(MasaWarstw48(m.walls[i], AwBrutto[i]),
                         GestoscWarstwyWewn48(m.walls[i]) * AwBrutto[i] * 0.02);
        static const char* typy[6] = {"typN", "typS", "typE", "typW", "typR", "typF"};
        const QString typ = QString::fromLatin1(typy[k]);
        u[i] = WilgocRownowagowa48(typ, RH0);
        umax[i] = WilgocRownowagowa48(typ, 100);
    }
    if (ma > 0 && rhoa > 0) {
        // The equipment is taken as one cube. With 800 kg at 800 kg/m³ the edge is 1 m, the area 6
        // m² and the 2 cm skin 6 * 0.02 * 800 = 96 kg, which is below the full mass and so is
        // used.
        const double L = std::cbrt(ma / rhoa);
        Ab[6] = 6 * L * L;
        mb[6] = std::min(Ab[6] * 0.02 * rhoa, ma);
    } else {
        // A zero area keeps buffer 6 out of both the vapour flows and the implicit balance,
        // whatever its mass.
        Ab[6] = 0;
        mb[6] = ma;
    }
    u[6] = WilgocRownowagowa48(QStringLiteral("wyposazenie"), RHeq0);
    umax[6] = WilgocRownowagowa48(QStringLiteral("wyposazenie"), 100);
    for (auto& wezly : obudowa.WezlyPrzegrod48) wezly.fill(ti0);
    I = 0;
    e_prev = 0;
    ts = ti_req;
    tsd = ts;
    obudowa.tp.fill(ti0);
    teq = teq0;
}

// 4. Values that must be positive.
bool RoomSimulationRun::Impl::sprawdzDodatnie()
{
    struct Kontrola { double v; int linia; RefusalCheck c; };
    const Kontrola kontrole[4] = {{dt, 2316, RefusalCheck::TimeStep},
                                  {Tt, 2317, RefusalCheck::TotalTime},
                                  {Vi, 2318, RefusalCheck::Volume},
                                  {p0, 2319, RefusalCheck::Pressure}};
    for (const Kontrola& k : kontrole) {
        // Written as a negated test so that NaN is refused too. Only the first failing value is
        // reported.
        if (!(k.v > 0)) {
            wiadomosc(QStringLiteral("VY GRAF INFO"), RunMessage::Ikona::Informacja, {k.linia}, L(k.linia));
            odmowa(k.c);
            return false;
        }
    }
    return true;
}

// 7. Number of steps and the record storage.
void RoomSimulationRun::Impl::przygotujRekordy()
{
    // 3600 s at 7 s is 514.29 and gives 514; an exact half goes to the even number.
    const double kroki = numtext::RoundHalfEven(Tt / dt, 0);
    const double bajtyNaKrok = double(kKolumn) * sizeof(double);
    // Compared as doubles before the cast to an integer, because a huge or infinite count has no
    // integer value. NaN fails the first test. The exception is the one run() reports as out of
    // memory, so an oversized run ends before touching the memory.
    if (!(kroki >= 0) || (kroki + 1) * bajtyNaKrok > double(r.limitRekordow_)) throw std::bad_alloc();
    NS = std::int64_t(kroki);
    const std::int64_t wiersze = NS + 1;
    r.rekordy_.dane_.reset(new double[std::size_t(wiersze) * kKolumn]);
    r.rekordy_.n_ = wiersze;
    // The array comes uninitialised from new; NaN marks the steps that a stopped or failed run
    // never reached.
    std::fill_n(r.rekordy_.dane_.get(), std::size_t(wiersze) * kKolumn, std::numeric_limits<double>::quiet_NaN());
    r.wynik_.NS = NS;
}

// 8..12.
void RoomSimulationRun::Impl::przygotujPetle()
{
    auto& out = r.wynik_;
    p = p0;
    ti = ti0;
    xi = WilgocZRH48(ti0, RH0, p);
    RHi = RH0;
    // Taken at the site pressure. Only the seasonal mode with hourly file pressures computes it
    // again during the run, while x_ccs follows the pressure in every climate run with such
    // pressures.
    x_req = WilgocZRH48(ti_req, RHi_req, p);
    x_ccs = WilgocZRH48(tccs, 100, p);
    {
        // The window lets a run start with no date at all (every date field 0):
        // the period then starts on 1 January, where the climate hours start too.
        // Any other day that 2001 does not have (31 April, 29 February) cannot be
        // a chart date: the run ends through the exception box like any bad input,
        // rather than drawing the charts from a date the climate hours do not use.
        int mies = m.MiesiacStartu48, dzien = m.DzienStartu48;
        if (mies == 0 && dzien == 0) mies = dzien = 1;
        if (!PoprawnaData48(mies, dzien))
            throw BladKonwersji(QStringLiteral("Invalid argument to date encode"));
        // 36892 stands for 1 January, day 1 of the year, hence the -1: 1 February is day 32 and
        // gives 36923.
        out.DataStartuWykresu48 = 36892.0 + DzienRoku48(mies, dzien) - 1;  // 1.1.2001
    }
    // The window sets up its progress bar and chart time axis from these.
    r.ns_.store(NS, std::memory_order_release);
    if (r.cb_.start) r.cb_.start(NS, out.DataStartuWykresu48);
    t = 0;
    j = 0;
    ostrzezono = false;
    kondensat = 0;
    ti_prev = ti;
    d_prev = 0;
    // Starts from the state set above, so the running extremes begin at the initial temperature
    // and humidity, not at zero.
    rozliczenie = std::make_shared<RozliczenieRunu>();
    rozliczenie->start(ti, RHi, xi);
}

// 14. The step's results accounting.
void RoomSimulationRun::Impl::rozlicz(const double* wiersz)
{
    KontekstKroku kk;
    kk.nawiew = w.nawiew;
    kk.klimat = w.tryb == kKlimat;
    kk.ip = w.ip;
    kk.ti_req = ti_req;
    kk.RHi_req = RHi_req;
    kk.dt = dt;
    kk.miesiacOkna = miesiacSlonca;
    kk.GodzinaStartuKlimatu48 = m.GodzinaStartuKlimatu48;
    if (kk.klimat) {
        // The hour index is taken back from the record just filled, so the accounting dates the
        // step by the same climate hour the step was computed with.
        const auto& H = godzinaKlimatu(int(wiersz[static_cast<int>(Kol::kh)]));
        kk.dzien = H.Dzien;
        kk.miesiac = H.Miesiac;
        kk.godzina = H.Godzina;
    }
    rozliczenie->krok(wiersz, kk);
}

RunResult RoomSimulationRun::Impl::petla()
{
    // Progress is reported about every 2 % of the run: 10000 steps give M = 200. Below 1000 steps
    // M is 0 and no progress is sent; the M > 0 test also guards the modulo.
    const std::int64_t M = (NS / 1000) * 20;
    for (std::int64_t s = 0; s <= NS; ++s) {
        // 1. Pause and stop.
        if (r.pauza_.load()) {
            std::unique_lock<std::mutex> lk(r.sterowanieMutex_);
            // The condition includes the stop flag, so a paused run can be stopped without being
            // resumed first.
            r.sterowanieCv_.wait(lk, [this] { return !r.pauza_.load() || r.stop_.load(); });
        }
        if (r.stop_.load()) {
            // Both flags are cleared as the stop is taken up, so neither remains set on the run
            // object after it returns.
            r.UstawPauzeSymulacji(false);
            r.UstawStopSymulacji(false);
            return RunResult::Stopped;
        }
        // 2. Progress.
        r.krok_.store(s, std::memory_order_release);
        if (M > 0 && s % M == 0 && r.cb_.postep) r.cb_.postep(s);
        odswiezMigawke();

        // The step fills a local row and reaches the storage only when complete; a step that ends
        // the run leaves its row as NaN.
        double wiersz[kKolumn];
        const int wynik = krok(wiersz);
        if (wynik == 1) return RunResult::OscillationStop;
        if (wynik == 2) return RunResult::NumericStop;
        rozlicz(wiersz);
        double* dane = r.rekordy_.dane_.get();
        // Stored column by column: quantity k of step s is at k * (NS + 1) + s. With NS = 100,
        // quantity 2 of step 5 is element 207.
        for (int k = 0; k < kKolumn; ++k) dane[std::size_t(k) * std::size_t(NS + 1) + std::size_t(s)] = wiersz[k];
        // Published after the row is written. A reader that loads this count with acquire order
        // sees complete rows for every step below it.
        r.gotowe_.store(s + 1, std::memory_order_release);
    }
    return RunResult::Finished;
}

// One time step; fills the record row.
int RoomSimulationRun::Impl::krok(double* wr)
{
    // The sub-steps hand values on through k, and their order is part of the scheme: overrides
    // need the climate state, the supply control needs the equipment and envelope heat, and the
    // moisture part works with the temperature already updated. A non-zero return skips the
    // record.
    Krok k;
    k.sze = w.nawiew == 35;
    k.automat = w.nawiew == 18 || w.nawiew == 33 || w.nawiew == 35;
    godzinaDoby(k);
    warunkiTrybu(k);
    krokKlimatu(k);
    nadpisaniaNawiewu(k);
    krokWyposazenia(k);
    krokObudowy(k);
    przeplywyPowietrza(k);
    regulacjaNawiewu(k);
    aktualizacjaTemperatury(k);
    if (testOscylacji()) return 1;
    strumienieBuforow(k);
    regulacjaWilgoci(k);
    aktualizacjaWilgoci(k);
    if (!strazNumeryczna()) return 2;
    nasycenie(k);
    zapiszRekord(k, wr);
    return 0;
}

// 3. Hour of the day.
void RoomSimulationRun::Impl::godzinaDoby(Krok& k) const
{
    // t is the time at the start of the step, since aktualizacjaTemperatury advances it later.
    k.godz = std::int64_t(std::trunc(t / 3600.0));
    std::int64_t hh = k.godz % 24;
    // The seasonal run takes its clock from the climate file: start hour 14 gives 13 in the first
    // hour, start hour 1 gives 0.
    if (k.sze && w.tryb == kKlimat) hh = (m.GodzinaStartuKlimatu48 + k.godz - 1) % 24;
    // The double modulo brings a negative remainder back into 0..23, because h indexes the
    // 24-entry hour lists and, plus one, the profile columns.
    k.h = int((hh % 24 + 24) % 24);
}

// 4. Gains, airflows, supply, other sides and outdoor state by mode.
void RoomSimulationRun::Impl::warunkiTrybu(Krok& k)
{
    if (w.tryb == kConst) {
        k.Qg = w.Qg; k.mwg = w.mwg; k.Vs = w.Vs; k.Vex = w.Vex; k.rec = w.rec;
        ts = w.ts; RHs = w.RHs; k.to = w.to; k.te = w.te; k.RHe = w.RHe;
    } else {
        // Hour 0 is profile column 1.
        const int c = k.h + 1;
        const auto& P = ProfilGodzinowy48;
        // kW to W; the moisture gains on the next line go from kg/h to kg/s.
        k.Qg = w.cb[1] ? (P[1][c] + P[3][c] + P[5][c]) * 1000.0 : 0.0;
        k.mwg = w.cb[2] ? (P[2][c] + P[4][c]) / 3600.0 : 0.0;
        k.Vs = P[6][c];
        k.Vex = P[18][c];
        k.rec = w.cb[7] ? P[17][c] : 0.0;
        ts = P[7][c];
        RHs = P[8][c];
        for (int e = 0; e < 6; ++e) k.to[std::size_t(e)] = P[11 + e][c];
        k.te = P[10][c];
        k.RHe = P[9][c];
    }
    k.xe = x(k.te, k.RHe);
}

// 5. The climate hour.
void RoomSimulationRun::Impl::krokKlimatu(Krok& k)
{
    if (w.tryb != kKlimat) return;
    const int n = m.klimat ? m.klimat->ileGodzin : kGodzinRoku;
    // The sum is capped before the cast so that a very long run cannot overflow the int argument.
    k.kh = IndeksGodzinyKlimatu48(int(std::min<std::int64_t>(k.godz + m.GodzinaStartuKlimatu48,
                                                             std::numeric_limits<int>::max())), n);
    k.H = &godzinaKlimatu(k.kh);
    if (m.klimat && m.klimat->cisnienieZPliku) {
        // An hour without a usable pressure would poison every property of
        // the step: the site pressure stands in, and the hour is counted.
        const double pk = cisnienieKlimatu(k.kh);
        if (std::isfinite(pk) && pk > 0) {
            p = pk;
        } else {
            p = p0;
            // Many steps share an hour, so it is counted once: at dt = 60 s the 60 steps of a bad
            // hour add 1 to the counter, not 60.
            if (k.godz != ostatniaGodzinaBezCisnienia) {
                ostatniaGodzinaBezCisnienia = k.godz;
                ++godzinyBezCisnienia;
            }
        }
        // Saturation moisture depends on the pressure just set.
        x_ccs = x(tccs, 100);
        if (k.sze) x_req = x(ti_req, RHi_req);
    }
    // Only defined external elements see the climate temperature. Internal ones and the floor keep
    // the other-side temperature of their profile row.
    for (int e = 0; e < 5; ++e)
        if (m.wallDefined[std::size_t(e)] && m.walls[std::size_t(e)].IsExternal) k.to[std::size_t(e)] = k.H->T;
    k.te = k.H->T;
    k.RHe = k.H->RH;
    // Replaces the value from warunkiTrybu, which belonged to the profile's outdoor state and the
    // previous pressure.
    k.xe = x(k.te, k.RHe);
}

// 6. Supply overrides of the outdoor-air and adiabatic modes.
// te and RHe are by now the climate hour's (PROFIL+KLIMAT) or profile rows 10
// and 9 (PROFIL).
void RoomSimulationRun::Impl::nadpisaniaNawiewu(const Krok& k)
{
    if (w.tryb == kConst) return;
    if (w.nawiew == 32) nawiewZewnetrzny(k.te, k.RHe);
    if (w.nawiew != 34) return;
    // Outside its scheduled hours the cooler does nothing and the air passes as it is.
    if (!w.adiabatyczne[std::size_t(k.h)]) {
        nawiewZewnetrzny(k.te, k.RHe);
        return;
    }
    // The air moves from the outdoor state towards saturation at the wet-bulb temperature by the
    // share etaAdiab, in temperature and moisture alike. At 30 °C outdoors, 20 °C wet bulb and 0.8
    // the supply is 30 - 10 * 0.8 = 22 °C.
    const double x_o = x(k.te, k.RHe);
    const double twb = TempMokra48(x_o, k.te, p);
    const double x_wb = x(twb, 100);
    ts = k.te - (k.te - twb) * etaAdiab;
    xs = x_o - (x_o - x_wb) * etaAdiab;
    RHs = WilgotnoscWzgledna48(ts, xs, p);
    tsd = ts;
}

// 7. Equipment.
void RoomSimulationRun::Impl::krokWyposazenia(Krok& k)
{
    k.Qa = 0;
    // The positive checks keep a run without equipment data away from a lumped mass of zero.
    if (w.cb[3] && ma > 0 && Ca > 0 && rhoa > 0) k.Qa = KrokWyposazenia48(ti, dt, 3, Ca, rhoa, ma, teq);
}

// 8. Envelope.
void RoomSimulationRun::Impl::krokObudowy(Krok& k)
{
    // With the envelope off, k.env stays as constructed and the surface temperatures in obudowa
    // keep their last values, which the moisture buffers go on using.
    if (!w.cb[4]) return;
    EnvelopeStepInput in;
    in.walls = &m.walls;
    in.defined = &m.wallDefined;
    in.Aw = Aw; in.Uw = Uw; in.to = k.to; in.Ao = Ao; in.Uo = Uo; in.g = g;
    in.azymuty = AzymutyScian48;
    in.szerokosc = szerokosc;
    in.tryb = TrybDanych(int(w.tryb));
    // A climate run takes the sun's date and hour from the climate hour itself. The others use the
    // window's month and day, with noon in CONST and the simulated hour in PROFIL.
    if (w.tryb == kKlimat) { in.miesiac = k.H->Miesiac; in.dzien = k.H->Dzien; in.godzina = k.H->Godzina; }
    else { in.miesiac = miesiacSlonca; in.dzien = dzienSlonca; in.godzina = w.tryb == kConst ? 12 : k.h; }
    in.sze = k.sze;
    in.ti = ti;
    in.dt = dt;
    in.mostki = w.mostki;
    in.f = fMostki;
    k.env = KrokObudowy48(in, obudowa);
}

// Outdoor air after recovery and recirculation, and the air entering the coil
// (room air in the seasonal mode); computed again after the temperature update.
void RoomSimulationRun::Impl::powietrzeNaWlocie(Krok& k) const
{
    // Depends on ti and xi as well as on k.et and k.em, so the efficiencies must be set first, and
    // the result is out of date once ti changes.
    k.t_rec = TemperaturaPoOdzysku48(p, k.te, k.xe, ti, xi, k.Vs, k.Vex, k.et, k.em, k.rec);
    k.x_rec = WilgocPoOdzysku48(p, k.te, k.xe, ti, xi, k.Vs, k.Vex, k.et, k.em, k.rec);
    k.t_pre = k.sze ? ti : k.t_rec;
    k.x_pre = k.sze ? xi : k.x_rec;
}

// 9. Air, infiltration, recovery, supply.
void RoomSimulationRun::Impl::przeplywyPowietrza(Krok& k)
{
    // Outside 30 to 120 kPa a fixed density of 1.2 kg/m³ is used instead of the computed one.
    k.rho = (p >= 30000 && p <= 120000) ? GestoscPowietrza48(ti, xi, p) : 1.2;
    k.cp = CieploWlasciwe48(xi);
    const double cp_e = CieploWlasciwe48(k.xe);
    // At 0.5 changes per hour, 400 m³ and 1.2 kg/m³ this is 0.067 kg/s.
    k.m_inf = k.rho * n * Vi / 3600.0;
    // In the seasonal mode the entered supply flow becomes m_sup, while the controlled flow is
    // room air circulated at 20 changes per hour: 2.67 kg/s for 400 m³ at 1.2 kg/m³. The supply
    // limits are then 5 and 70 °C instead of the entered ones.
    if (k.sze) {
        k.m_sup = k.rho * k.Vs / 3600.0;
        k.m_ctrl = k.rho * 20.0 * Vi / 3600.0;
        k.ts_lo = 5;
        k.ts_hi = 70;
    } else {
        k.m_ctrl = k.rho * k.Vs / 3600.0;
        k.m_sup = 0;
        k.ts_lo = ts_min;
        k.ts_hi = ts_max;
    }
    k.Qinf = k.m_inf * cp_e * (k.te - ti);
    k.et = w.cb[7] ? eta_t : 0.0;
    k.em = w.cb[7] ? eta_m : 0.0;
    powietrzeNaWlocie(k);

    k.Qs = 0;
    // CONST comes here even with an automatic supply. regulacjaNawiewu then replaces ts, but with
    // PID and mode 18 the xs set here stays in force, because humidity control does not work in
    // CONST.
    if (w.tryb == kConst || !k.automat) {
        // No dehumidification of a fixed supply: the coil-leaving temperature is
        // ts itself (a stale value from an earlier step would show as reheat).
        k.Qs = k.m_ctrl * k.cp * (ts - ti);
        xs = x(ts, RHs);
        hs = entalpia48(xs, ts);
        tsd = ts;
    }
}

// 9. The automatic supply modes: PID on the supply temperature, or the
// steady-state inversion with the cooling coil's process line.
void RoomSimulationRun::Impl::regulacjaNawiewu(Krok& k)
{
    if (!k.automat) return;
    if (w.cb[6]) {
        const double e = ti_req - ti;
        const double D = dt > 1e-9 ? (e - e_prev) / dt : 0.0;
        // The set point is the base value, so a zero error with no accumulated integral supplies
        // air at ti_req.
        const double bezOgr = Kp * e + ti_req + Ki * I + Kd * D;
        ts = std::min(bezOgr, ts_max);
        ts = std::max(ts, ts_min);
        // Anti-windup: the error is integrated only while the output is not clipped. The exact
        // comparison works because an unclipped ts is a plain copy of bezOgr.
        if (ts == bezOgr) I += e * dt;
        if (Ki > 1e-9) {
            const double lim = (ts_max - ts_min) / Ki;
            I = std::clamp(I, -std::abs(lim), std::abs(lim));
        }
        e_prev = e;
        tsd = ts;
        k.Qs = k.m_ctrl * k.cp * (ts - ti);
        // Mode 33 has no humidity control, so the coil alone decides the moisture. Modes 18 and 35
        // get theirs later in regulacjaWilgoci.
        if (w.nawiew == 33) xs = regulaChlodnicy(k.t_pre, k.x_pre);
        hs = entalpia48(xs, ts);
        return;
    }
    // Chooses ts so that the supply cancels the other heat flows at the set point: 3000 W of gains
    // with m_ctrl * cp = 500 W/K and a set point of 24 °C give 24 - 6 = 18 °C. Without airflow
    // there is nothing to divide by, and ts is just the set point.
    if (k.m_ctrl * k.cp <= 1e-9) ts = ti_req;
    else ts = ti_req - (k.Qg + k.Qa + k.Qinf + k.env.Qenv) / (k.m_ctrl * k.cp);
    ts = std::max(ts, k.ts_lo);
    ts = std::min(ts, k.ts_hi);
    tsd = ts;
    k.Qs = k.m_ctrl * k.cp * (ts - ti);
    xs = regulaChlodnicy(k.t_pre, k.x_pre);
    // The unit is off in this hour. Qs has to be computed again because the call has changed ts.
    if (!k.sze && !w.centrala[std::size_t(k.h)]) {
        nawiewZewnetrzny(k.te, k.RHe);
        k.Qs = k.m_ctrl * k.cp * (ts - ti);
    }
    hs = entalpia48(xs, ts);
}

// 10. Stability limit and the explicit temperature update.
void RoomSimulationRun::Impl::aktualizacjaTemperatury(const Krok& k)
{
    // Total conductance between the room air and its surroundings [W/K]: air flows, glazing and
    // elements. A defined element counts with its inner surface coefficient, an undefined one with
    // its plain U value.
    double G = k.cp * (k.m_inf + k.m_ctrl + k.m_sup);
    for (int e = 0; e < 5; ++e) G += Uo[std::size_t(e)] * Ao[std::size_t(e)];
    for (int e = 0; e < 6; ++e) {
        const std::size_t i = std::size_t(e);
        G += m.wallDefined[i] ? Aw[i] * m.walls[i].alpha_zi : Aw[i] * Uw[i];
    }
    // Time constant of the room air: 1.2 kg/m³ * 400 m³ * 1006 J/(kg·K) over G = 2000 W/K gives
    // about 241 s. With almost no conductance the limit is set to dt, so no warning follows.
    dtMax = G > 1e-9 ? k.rho * Vi * k.cp / G : dt;
    // Warns once per run and lets it go on; only testOscylacji or strazNumeryczna ends a run that
    // diverges.
    if (dt > dtMax && !ostrzezono) {
        ostrzezono = true;
        r.wynik_.ostrzezenieStabilnosci = true;
        wiadomosc(QStringLiteral("Stabilnosc - krok czasowy"), RunMessage::Ikona::Ostrzezenie, {},
                  QStringLiteral("Krok czasowy jest WIEKSZY od granicy stabilnosci jawnego schematu "
                                 "Eulera.\r\ndt = ") +
                      numtext::FormatFloat(QStringLiteral("0.##"), dt) + QStringLiteral(" s, granica = ") +
                      numtext::FormatFloat(QStringLiteral("0.##"), dtMax) + QStringLiteral(" s.") + kCRLF +
                      kCRLF + QStringLiteral("Przewodnosc strefy do powietrza G = ") +
                      numtext::FormatFloat(QStringLiteral("0.#"), G) + QStringLiteral(" W/K") + kCRLF +
                      QStringLiteral("(nawiew, infiltracja, przejmowanie przyscienne przegrod i okna).") +
                      kCRLF +
                      QStringLiteral("Wynik moze sie rozbiec albo zaczac oscylowac - zmniejsz krok czasowy."));
    }
    // Explicit step: the heat flows were all computed from the temperature before this line, so
    // they must not be refreshed in between.
    ti = ti + dt * (k.Qg + k.Qs + k.Qa + k.env.Qenv + k.Qinf) / (k.rho * Vi * k.cp);
    // From here t is the end of the step, which is the time the record carries; the first record
    // is at t = dt.
    t += dt;
}

// 11. Oscillation test; true when the run must stop.
bool RoomSimulationRun::Impl::testOscylacji()
{
    const double d = ti - ti_prev;
    j = LicznikOscylacji(d_prev, d, j);
    ti_prev = ti;
    d_prev = d;
    // Six counted swings end the run. The step that finds the sixth is not recorded, though its
    // temperature is in the final state.
    if (j < 6) return false;
    // With dt = 60 s and a limit of 45 s the advice is 45 s; with dt = 30 s, already below the
    // limit, it is 15 s.
    const double sugerowany = dt > dtMax ? dtMax : dt / 2;
    r.wynik_.sugerowanyKrok = sugerowany;
    wiadomosc(QStringLiteral("Niestabilnosc - oscylacje"), RunMessage::Ikona::Ostrzezenie, {},
              QStringLiteral("Wykryto narastajace oscylacje parametrow miedzy kolejnymi krokami "
                             "czasowymi.\r\nSchemat jawny Eulera jest niestabilny dla biezacego "
                             "kroku dt = ") +
                  numtext::FormatFloat(QStringLiteral("0.##"), dt) + QStringLiteral(" s.") + kCRLF +
                  QStringLiteral("Zmniejsz krok czasowy symulacji (sugerowany dt < ") +
                  numtext::FormatFloat(QStringLiteral("0.##"), sugerowany) + QStringLiteral(" s)."));
    return true;
}

// 12. Vapour flows of the hygroscopic buffers into the room air, then the air
// entering the coil again (after the temperature update).
void RoomSimulationRun::Impl::strumienieBuforow(Krok& k) const
{
    for (int e = 0; e < 6; ++e) k.T[std::size_t(e)] = obudowa.tp[std::size_t(e)];
    k.T[6] = teq;
    k.pv_i = CisnienieNasycenia48(ti) * RHi / 100.0;
    std::array<double, 7> F{};
    if (w.cb[5]) {
        for (std::size_t i = 0; i < 7; ++i) {
            if (i == 6 && !(Ab[6] > 0)) continue;
            // Fill of the buffer relative to saturation, at most 1. The tiny addend avoids
            // dividing by zero for a material that holds no moisture.
            const double fi = std::min(1.0, u[i] / (umax[i] + 1e-12));
            // Positive when the surface gives vapour to the room. These flows serve the humidity
            // control and the record; the room balance itself solves the exchange again
            // implicitly.
            F[i] = Ab[i] * kBeta * (CisnienieNasycenia48(k.T[i]) * fi - k.pv_i);
        }
    }
    k.sumaF = 0;
    for (double f : F) k.sumaF += f;

    powietrzeNaWlocie(k);
    k.h_pre = entalpia48(k.x_pre, k.t_pre);
}

// 12. Humidity control of the supply (PROFIL modes with RadioButton18 or SZE).
void RoomSimulationRun::Impl::regulacjaWilgoci(Krok& k)
{
    k.regulacjaWilgoci = (w.nawiew == 18 || k.sze) && w.tryb != kConst;
    if (!k.regulacjaWilgoci) return;
    // Moisture the supply must bring to hold x_req once gains, infiltration and buffers are
    // counted; negative means drying. A gain of 0.001 kg/s alone with m_ctrl = 0.5 kg/s gives xs =
    // x_req - 0.002.
    const double D = -k.mwg - (k.xe - x_req) * k.m_inf - k.sumaF;
    xs = k.m_ctrl > 1e-9 ? x_req + D / k.m_ctrl : x_req;
    xs = std::max(xs, 0.0);
    // Drying is needed. The coil cannot go below x_ccs, and tsd is the point of the process line
    // where the air has reached xs; the rise from there to ts is reheat. Otherwise no drying takes
    // place and tsd equals ts.
    if (k.x_pre > xs) {
        xs = std::max(xs, x_ccs);
        tsd = InterpolujLiniowo48(xs, k.x_pre, k.t_pre, x_ccs, tccs);
    } else {
        tsd = ts;
    }
    // Reheating can only raise the temperature, so the coil-leaving value may not exceed ts.
    tsd = std::min(tsd, ts);
    if (tsd < ts_min) {
        tsd = ts_min;
        // Air leaving the coil no colder than ts_min is dried less, so xs is read again from the
        // process line at that temperature.
        xs = InterpolujLiniowo48(ts_min, k.t_pre, k.x_pre, tccs, x_ccs);
    }
    if (!k.sze && !w.centrala[std::size_t(k.h)]) nawiewZewnetrzny(k.te, k.RHe);
    hs = entalpia48(xs, tsd);
}

// 12. Implicit update of xi solved together with the buffers.
void RoomSimulationRun::Impl::aktualizacjaWilgoci(const Krok& k)
{
    const double Mpow = k.rho * Vi;
    // Slope of the vapour pressure over the humidity ratio at the current xi, about 158000 Pa per
    // kg/kg at 101325 Pa and 0.01. With rl the pressure becomes the line sl * x + rl, which makes
    // the balance linear and solvable without iteration.
    const double sl = p * kMolarMassRatio / ((xi + kMolarMassRatio) * (xi + kMolarMassRatio));
    const double rl = k.pv_i - sl * xi;
    double S1 = 0, S2 = 0;
    std::array<double, 7> wsp{}, cc{};
    std::array<bool, 7> udzial{};
    if (w.cb[5]) {
        for (std::size_t i = 0; i < 7; ++i) {
            if (i == 6 && !(Ab[6] > 0 && mb[6] > 0)) continue;
            cc[i] = CisnienieNasycenia48(k.T[i]) / (umax[i] + 1e-12);
            const double mianownik = mb[i] / dt + Ab[i] * kBeta * cc[i];
            // A buffer without area and mass (an element of zero area) holds nothing.
            if (!(mianownik > 0)) continue;
            udzial[i] = true;
            wsp[i] = 1.0 / mianownik;
            // Each buffer's new content is expressed through the unknown room moisture and
            // eliminated. What is left is a constant share in S1 and a share proportional to the
            // new xi in S2, so one equation for the room remains.
            const double a = (mb[i] / dt) * Ab[i] * kBeta * wsp[i];
            S1 += (cc[i] * u[i] - rl) * a;
            S2 += a * sl;
        }
    }
    // The room's stored moisture per second, Mpow / dt, stands on both sides, so the denominator
    // stays above zero even with every airflow at zero.
    const double xn = (Mpow / dt * xi + k.mwg + k.m_ctrl * xs + k.m_sup * k.x_rec + k.m_inf * k.xe + S1) /
                      (k.m_inf + k.m_sup + Mpow / dt + k.m_ctrl + S2);
    for (std::size_t i = 0; i < 7; ++i) {
        if (!udzial[i]) continue;
        // Back substitution with the new room moisture. It has to follow the solution, because S1
        // was built from the old u. The clamp keeps the content between dry and saturated.
        u[i] = std::clamp((mb[i] / dt * u[i] + (sl * xn + rl) * Ab[i] * kBeta) * wsp[i], 0.0, umax[i]);
    }
    xi = xn;
}

// 13. Numeric guard; false when the run must stop.
bool RoomSimulationRun::Impl::strazNumeryczna() const
{
    // NaN and infinity fail isfinite, and the bounds catch a run that is diverging but still
    // finite. The guard comes before saturation and the record, so such values do not enter the
    // stored steps.
    if (std::isfinite(ti) && std::abs(ti) <= 10000 && std::isfinite(xi) && std::abs(xi) <= 1000) return true;
    wiadomosc(QStringLiteral("VY GRAF INFO"), RunMessage::Ikona::Informacja, {2320, 2321},
              L(2320) + kCRLF + L(2321) + numtext::FormatFloat(QStringLiteral("0.##"), dtMax) +
                  QStringLiteral(" s (lang[2322])."));
    return false;
}

// Saturation, the relative humidities and the step's moisture and heat flows.
void RoomSimulationRun::Impl::nasycenie(const Krok& k)
{
    const double x_sat = x(ti, 100);
    if (xi > x_sat) {
        // The seasonal mode adds up the water removed: 0.001 kg/kg too much in 400 m³ at 1.2 kg/m³
        // is 0.48 kg. In other modes the excess is cut off without being counted.
        if (k.sze) kondensat += (xi - x_sat) * k.rho * Vi;
        xi = x_sat;
    }
    RHi = std::min(100.0, WilgotnoscWzgledna48(ti, xi, p));
    for (double& uu : u) uu = std::max(uu, 0.0);
    // In modes 18 and 35 the humidity refers to the air leaving the coil, at tsd; in the others to
    // the supply temperature.
    RHs = std::min(100.0, WilgotnoscWzgledna48((w.nawiew == 18 || k.sze) ? tsd : ts, xs, p));
    hs = entalpia48(xs, k.regulacjaWilgoci ? tsd : ts);
}

// 14. The step record.
void RoomSimulationRun::Impl::zapiszRekord(const Krok& k, double* wr) const
{
    // Moisture flows in kg/h, positive when moisture is added to the air or the room.
    const double mh = k.m_ctrl * (xs - k.x_pre) * 3600.0;
    const double mInf = k.m_inf * (k.xe - xi) * 3600.0;
    const double mBuf = k.sumaF * 3600.0;
    const double h_pre = k.h_pre;
    const double Qv = k.m_ctrl * k.cp * (k.t_pre - ti);
    const double m_ctrl = k.m_ctrl, cp = k.cp;

    auto zap = [wr](Kol c, double v) { wr[static_cast<int>(c)] = v; };
    zap(Kol::t, t);
    zap(Kol::h, k.h);
    zap(Kol::kh, k.kh);
    zap(Kol::ti, ti); zap(Kol::xi, xi); zap(Kol::RHi, RHi);
    zap(Kol::te, k.te); zap(Kol::RHe, k.RHe); zap(Kol::xe, k.xe);
    zap(Kol::ts, ts); zap(Kol::tsd, tsd); zap(Kol::RHs, RHs); zap(Kol::xs, xs); zap(Kol::hs, hs);
    zap(Kol::t_pre, k.t_pre); zap(Kol::x_pre, k.x_pre); zap(Kol::h_pre, h_pre);
    zap(Kol::t_rec, k.t_rec); zap(Kol::x_rec, k.x_rec);
    zap(Kol::m_ctrl, m_ctrl); zap(Kol::m_sup, k.m_sup); zap(Kol::m_inf, k.m_inf);
    zap(Kol::cp, cp); zap(Kol::rho, k.rho); zap(Kol::p, p);
    zap(Kol::Qg, k.Qg); zap(Kol::Qa, k.Qa); zap(Kol::Qinf, k.Qinf); zap(Kol::Qenv, k.env.Qenv);
    zap(Kol::Qw, k.env.Qw); zap(Kol::Qo, k.env.Qo); zap(Kol::Qs, k.Qs); zap(Kol::Qv, Qv);
    for (int e = 0; e < 6; ++e) {
        // The element columns are addressed by offset, so the six columns after QN and after TpN
        // must follow the order N, S, E, W, R, F.
        wr[static_cast<int>(Kol::QN) + e] = k.env.Q[std::size_t(e)];
        wr[static_cast<int>(Kol::TpN) + e] = obudowa.tp[std::size_t(e)];
    }
    {
        double tr = 0, sol = 0;
        for (int o = 0; o < kOkna; ++o) {
            tr += k.env.Qo_w[std::size_t(o)];
            sol += k.env.Qsol[std::size_t(o)];
        }
        zap(Kol::Qotr, tr);
        zap(Kol::Qsol, sol);
    }
    zap(Kol::teq, teq);
    zap(Kol::mh, mh);
    zap(Kol::mwg, k.mwg * 3600.0);
    zap(Kol::mInf, mInf);
    zap(Kol::mBuf, mBuf);
    zap(Kol::kondensat, kondensat);
    // Cooling is zero or negative, heating zero or positive. The heater counts only without
    // reheat, the reheat only when ts lies above tsd: tsd 12 °C, ts 18 °C, 0.5 kg/s and 1006
    // J/(kg·K) give 3018 W.
    zap(Kol::Qc_now, hs < h_pre ? (hs - h_pre) * m_ctrl : 0.0);
    zap(Kol::Qh_now, (k.t_pre <= ts && ts <= tsd) ? m_ctrl * cp * (ts - k.t_pre) : 0.0);
    zap(Kol::Qhd_now, ts > tsd ? m_ctrl * cp * (ts - tsd) : 0.0);
    zap(Kol::dt_max, dtMax);
    zap(Kol::nawiew, w.nawiew);
}

// Also called after an exception, possibly halfway through set-up, so it copies whatever the run
// had reached, and krokow counts only the steps fully stored.
void RoomSimulationRun::Impl::zapiszStan(RunResult wynik)
{
    auto& out = r.wynik_;
    out.wynik = wynik;
    out.krokow = r.gotowe_.load();
    out.dtMax = dtMax;
    out.godzinyBezCisnienia = godzinyBezCisnienia;
    FinalState& f = out.stan;
    f.ti = ti; f.xi = xi; f.RHi = RHi; f.t = t; f.teq = teq;
    f.ts = ts; f.tsd = tsd; f.RHs = RHs; f.xs = xs; f.hs = hs; f.p = p;
    f.calkaPID = I; f.bladPoprzedni = e_prev;
    f.u = u; f.masa = mb; f.pole = Ab; f.kondensat = kondensat;
    f.obudowa = obudowa;
    f.AzymutyScian48 = AzymutyScian48;
    WartosciRunuRaportu& w = f.raport;
    w.Tt = Tt; w.dt = dt; w.szerokosc = szerokosc; w.n = n; w.RHa = RHeq0; w.RHi_req = RHi_req;
    w.etaSat = etaAdiab; w.Kp = Kp; w.Kd = Kd; w.Ki = Ki; w.histereza = histereza;
    for (std::size_t k = 0; k < 4; ++k) w.gOkien[k] = g[k];
    w.gSwietlikow = g[4];
    w.RHiKoniec = RHi;
    // No accounting exists yet if the run failed before przygotujPetle.
    if (rozliczenie) {
        w.RHiMax = rozliczenie->RHiMax;
        w.RHiMin = rozliczenie->RHiMin;
    }
    out.rozliczenie = rozliczenie;
}

void RoomSimulationRun::Impl::koniec(RunResult wynik)
{
    // The outcome is filled before the message goes out, so a receiver of the message finds it
    // complete. A stopped run is saved as well but gets no message.
    zapiszStan(wynik);
    const bool wynikiKonca = wynik == RunResult::Finished || wynik == RunResult::OscillationStop ||
                             wynik == RunResult::NumericStop;
    if (wynikiKonca && (w.nawiew == 17 || w.nawiew == 32 || w.nawiew == 34))
        wiadomosc(QStringLiteral("VY GRAF INFO"), RunMessage::Ikona::Informacja, {2325}, L(2325));
}

RoomSimulationRun::RoomSimulationRun(RunSnapshot snapshot, RunCallbacks callbacks)
    : snapshot_(std::move(snapshot)), cb_(std::move(callbacks))
{
}

RoomSimulationRun::~RoomSimulationRun() = default;

std::size_t RoomSimulationRun::domyslnyLimitRekordow()
{
    std::size_t limit = std::size_t(8) << 30;
    const long strony = sysconf(_SC_PHYS_PAGES), strona = sysconf(_SC_PAGE_SIZE);
    // At most half the physical memory, and never above 8 GiB: a machine with 8 GiB gets 4 GiB.
    // The page count is halved before the multiplication to keep the product small. If the system
    // does not report its memory, 8 GiB stays.
    if (strony > 0 && strona > 0) limit = std::min(limit, std::size_t(strony) / 2 * std::size_t(strona));
    return limit;
}

void RoomSimulationRun::UstawPauzeSymulacji(bool pauza)
{
    {
        // The flag is atomic, yet it is changed under the mutex the paused loop waits with.
        // Otherwise the change could fall between the loop's test and its sleep, and the wake-up
        // would be lost.
        std::lock_guard<std::mutex> lk(sterowanieMutex_);
        pauza_.store(pauza);
    }
    sterowanieCv_.notify_all();
}

// Takes effect at the top of the next step, and wakes a paused run so that it can end.
void RoomSimulationRun::UstawStopSymulacji(bool stop)
{
    {
        std::lock_guard<std::mutex> lk(sterowanieMutex_);
        stop_.store(stop);
    }
    sterowanieCv_.notify_all();
}

std::uint64_t RoomSimulationRun::replaceSnapshot(RunSnapshot snapshot)
{
    std::lock_guard<std::mutex> lk(mutex_);
    snapshot_ = std::move(snapshot);
    ++wersja_;
    // Stored while the lock is still held, after the new snapshot is in place, so a run that sees
    // the new version and then takes the lock finds at least that data.
    wersjaAtom_.store(wersja_, std::memory_order_release);
    return wersja_;
}

void RoomSimulationRun::run()
{
    Impl impl(*this);
    {
        // Copies snapshot and version together. The run then works on its own copy, and the window
        // may replace the shared one from the start.
        std::lock_guard<std::mutex> lk(mutex_);
        impl.m = snapshot_;
        impl.wersjaWidziana = wersja_;
    }
    RunResult wynik;
    QString klasa, komunikat;
    try {
        wynik = impl.przebieg();
    } catch (const BladKonwersji& e) {
        wynik = RunResult::Failed;
        klasa = QStringLiteral("EConvertError");
        komunikat = e.komunikat;
    } catch (const std::bad_alloc&) {
        wynik = RunResult::Failed;
        klasa = QStringLiteral("EOutOfMemory");
        komunikat = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        wynik = RunResult::Failed;
        klasa = QStringLiteral("Exception");
        komunikat = QString::fromStdString(e.what());
    }
    if (wynik == RunResult::Failed) {
        // A failed run still leaves the state and the steps it reached; this goes before the
        // message for the same reason as in koniec.
        impl.zapiszStan(RunResult::Failed);
        impl.wiadomosc(QStringLiteral("VY GRAF INFO"), RunMessage::Ikona::Blad, {1840},
                       impl.L(1840) + kCRLF + kCRLF + QLatin1Char('[') + klasa + QStringLiteral("] ") +
                           komunikat);
        return;
    }
    // The message and the reason were already given by the check that refused, and there is no
    // state worth saving.
    if (wynik == RunResult::Refused) {
        wynik_.wynik = wynik;
        return;
    }
    impl.koniec(wynik);
}

}  // namespace simulation
