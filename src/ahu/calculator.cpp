// The AHU selection calculator: the section table and drag arrangement, the
// switches, and the five-pass driver that runs the sections in left-to-right
// order at the working pressure, balances the room and writes the results.
// No floating-point traps: a routine whose outlet is not finite keeps the running
// state it started with, and a value that cannot be shown fails the calculation.
#include "ahu/calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ahu/psychro14.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "energy/shared_values.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

namespace ahu {

// Shared by all steps and kept between passes: a step that returns early leaves the values of the
// previous pass or calculation here, and later steps go on with them.
TWynikiKCW WynikiKCW;
QString OstatniBladKCW;
bool WczytywanieKCW = false;
QString BladObliczenKCW;

// Collects distinct messages into one text joined by " | ". The test is for a substring, so a
// message that is part of one already held is dropped as well.
void ZachowajBladKCW(const QString& tekst)
{
    if (BladObliczenKCW.isEmpty())
        BladObliczenKCW = tekst;
    else if (!BladObliczenKCW.contains(tekst))
        BladObliczenKCW += QStringLiteral(" | ") + tekst;
}
// While set, the room balance leaves the extract airflow field Edit22 as it is and writes just the
// supply airflow.
bool WywiewNarzucony = false;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QString kBladOgolny = QStringLiteral("wyjatek ogolny w wyznaczaniu danych (Button1Click)");
const QString kZyskiPuste = QStringLiteral("zyski puste (lang 224)");

// Read anew on each call, so a change of the shared working pressure takes effect in the next
// calculation without any reset here.
double p() { return energy::CisnienieObliczen; }
bool ip() { return core::CzyIP(); }

bool Liczba(const QString& tekst, double& v) { return numtext::TryStrToFloat(tekst.trimmed(), v); }
bool Pusty(const QString& tekst) { return tekst.trimmed().isEmpty(); }
// True when no value is NaN or infinite. The section routines call it before they touch the
// running state, so a bad number stops at the section that made it.
bool Skonczone(std::initializer_list<double> l)
{
    return std::all_of(l.begin(), l.end(), [](double v) { return std::isfinite(v); });
}

// Text of a value rounded half to even to `dec` decimals, without trailing zeros.
QString Tekst(double v, int dec) { return numtext::FloatToStr(numtext::RoundHalfEven(v, dec)); }

// Air state from temperature [°C] and RH [fraction] at the working pressure.
TStanKCW StanZTRH(double t, double rh)
{
    TStanKCW s;
    s.T = t;
    s.RH = rh;
    // The saturation pressure comes first, because X and Pp are built on it, and Ro, H and the dew
    // and wet-bulb temperatures follow from X.
    s.Ps = cisnienie_nasycenia14(t);
    s.X = wilgoc_x(rh, s.Ps, p());
    s.Ro = gestosc(s.X, t, p());
    s.H = entalpia(s.X, t);
    s.Pp = rh * s.Ps;
    s.Pg = p() - s.Pp;
    s.TR = punkt_rosy14(s.X);
    s.TM = temp_mokra14(s.X, t);
    return s;
}

// Design-time rows of the section table: id, code, switch, group box, pictures, left [px].
struct TWierszProjektu {
    int id;
    const char *kod, *wlacznik, *grupa, *obraz1, *obraz2;
    int lewa;
};
// The row index is the section id less one. UstawPrzelacznik and the mouse methods take the index,
// while KolejnoscSekcjiKCW returns ids, so the rows must stay in id order.
const TWierszProjektu kWiersze[8] = {
    {1, "HR", "CheckBox1", "GroupBox3", "Image11", "Image17", 233},
    {2, "MA", "CheckBox2", "GroupBox4", "Image13", "Image16", 395},
    {3, "HC1", "CheckBox22", "GroupBox15", "Image12", "Image15", 558},
    {4, "CC1", "CheckBox13", "GroupBox5", "Image10", "Image14", 720},
    {5, "DH", "CheckBox24", "GroupBox17", "Image26", "Image23", 883},
    {6, "CC2", "CheckBox23", "GroupBox16", "Image27", "Image24", 1047},
    {7, "HC2", "CheckBox3", "GroupBox6", "Image5", "Image6", 1209},
    {8, "HA", "CheckBox4", "GroupBox10", "Image28", "Image25", 1371},
};
constexpr int kSzerokoscSekcji = 160;

}  // namespace

QString TekstPLEN20(const QString& pl, const QString& en) { return core::CzyPolski() ? pl : en; }

// NaN marks a value that was not computed, such as the bypass factor of a coil that is off, and is
// shown as a dash.
QString FormatujWynikKCW(double v) { return std::isnan(v) ? QStringLiteral("-") : Tekst(v, 2); }

// A text that is no number gives 0 °C in both unit systems, since the fallback is returned before
// the conversion.
double CzytajTemperature14(const QString& tekst)
{
    double v;
    if (!Liczba(tekst, v)) return 0;
    return ip() ? F2T(v) : v;
}

// Writes the geometry through operator[], which reports no change. UstawSekcje later derives
// slots, offsets and drag limits from these numbers, so they have to be in place before it runs.
TKalkulatorKCW::TKalkulatorKCW()
{
    // Design layout: the boxes in table order, the intake and exhaust boxes on the
    // left, the room box on the right; pictures at fixed offsets inside each box.
    for (const auto& w : kWiersze) {
        M[w.grupa].Left = w.lewa;
        M[w.grupa].Width = kSzerokoscSekcji;
        M[w.obraz1].Left = w.lewa + 10;
        M[w.obraz2].Left = w.lewa + 100;
    }
    M["GroupBox7"].Left = 8;
    M["GroupBox7"].Width = 104;
    M["GroupBox8"].Left = 116;
    M["GroupBox8"].Width = 104;
    M["GroupBox14"].Left = 1540;
    M["GroupBox14"].Width = 180;
}

// ---------------------------------------------------------------- arrangement

void TKalkulatorKCW::UstawSekcje()
{
    // Takes the layout as it stands in the model. The picture offsets are measured from their box,
    // 10 and 100 px in the design layout, so that pictures can follow a box wherever it goes.
    std::array<int, 8> lewe{};
    for (int i = 0; i < 8; ++i) {
        const auto& w = kWiersze[i];
        TSekcjaKCW& s = sekcje_[i];
        s.Id = w.id;
        s.Kod = w.kod;
        s.Wlacznik = w.wlacznik;
        s.Grupa = w.grupa;
        s.Obraz1 = w.obraz1;
        s.Obraz2 = w.obraz2;
        s.Przesuniecie1 = M[s.Obraz1].Left - M[s.Grupa].Left;
        s.Przesuniecie2 = M[s.Obraz2].Left - M[s.Grupa].Left;
        lewe[i] = M[s.Grupa].Left;
    }
    // The slots are the eight left edges sorted ascending. From here on they stay fixed and only
    // the assignment of sections to slots changes.
    sloty_ = lewe;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7 - i; ++j)
            if (sloty_[j + 1] < sloty_[j]) std::swap(sloty_[j], sloty_[j + 1]);
    // Finds each section's slot by its left edge. The eight edges must differ: two equal ones
    // would give both sections the same slot.
    for (int i = 0; i < 8; ++i) {
        sekcje_[i].Slot = i;
        for (int j = 0; j < 8; ++j)
            if (sloty_[j] == lewe[i]) sekcje_[i].Slot = j;
    }
    // Dragging is limited by the boxes at either side. In the design layout the left limit is
    // max(8 + 104 + 2, 116 + 104 + 2) = 222 and the right limit is 1540 - 1 = 1539.
    lewaMin_ = std::max(M["GroupBox7"].Left + M["GroupBox7"].Width + 2, M["GroupBox8"].Left + M["GroupBox8"].Width + 2);
    prawaMax_ = M["GroupBox14"].Left - 1;
    przeciagany_ = -1;
    // Until this is set no drag can start and the calculation uses the order of the table.
    tabelaGotowa_ = true;
}

// Puts each box and its two pictures at the slot held by its section. This also snaps a dropped
// box from its free position into place.
void TKalkulatorKCW::UlozSekcje()
{
    for (const auto& s : sekcje_) {
        const int lewa = sloty_[s.Slot];
        M.SetLeft(s.Grupa, lewa);
        M.SetLeft(s.Obraz1, lewa + s.Przesuniecie1);
        M.SetLeft(s.Obraz2, lewa + s.Przesuniecie2);
    }
}

// Remembers where inside the box the button went down. The x given here and to SekcjaMouseMove is
// relative to the box, because each move adds it to the box's current left edge.
void TKalkulatorKCW::SekcjaMouseDown(int wiersz, int x, bool lewyPrzycisk)
{
    if (!lewyPrzycisk || !tabelaGotowa_ || wiersz < 0 || wiersz > 7) return;
    przeciagany_ = wiersz;
    xNacisku_ = x;
}

void TKalkulatorKCW::SekcjaMouseMove(int x, bool lewyWcisniety)
{
    if (przeciagany_ < 0) return;
    if (!lewyWcisniety) {
        przeciagany_ = -1;
        return;
    }
    const TSekcjaKCW& s = sekcje_[przeciagany_];
    // Pressed at 30 with the box at 233, a pointer at 50 moves the box to 50 + 233 - 30 = 253. The
    // sum is made in 64 bits and clamped before it is narrowed, so an extreme x cannot overflow an
    // int.
    long long nowa = static_cast<long long>(x) + M[s.Grupa].Left - xNacisku_;
    if (nowa < lewaMin_) nowa = lewaMin_;
    int lewa = static_cast<int>(std::min<long long>(nowa, prawaMax_));
    if (lewa < lewaMin_) lewa = lewaMin_;
    // Keeps the right edge inside the limit as well: with a width of 160 the largest left edge is
    // 1539 - 160 = 1379.
    if (lewa + M[s.Grupa].Width > prawaMax_) lewa = prawaMax_ - M[s.Grupa].Width;
    M.SetLeft(s.Grupa, lewa);
    M.SetLeft(s.Obraz1, lewa + s.Przesuniecie1);
    M.SetLeft(s.Obraz2, lewa + s.Przesuniecie2);
}

// Drops the dragged section into the nearest slot and gives its old slot to the section that was
// there, so the two swap and the others stay. HR from slot 0 (233) dropped at 700 is nearest to
// slot 3 (720), and the section in slot 3 moves to 233. At equal distance the lower slot wins.
void TKalkulatorKCW::SekcjaMouseUp()
{
    if (przeciagany_ < 0) return;
    const int r = przeciagany_;
    przeciagany_ = -1;
    const int lewa = M[sekcje_[r].Grupa].Left;
    int najblizszy = 0;
    for (int j = 1; j < 8; ++j)
        if (std::abs(sloty_[j] - lewa) < std::abs(sloty_[najblizszy] - lewa)) najblizszy = j;
    const int stary = sekcje_[r].Slot;
    if (najblizszy != stary) {
        for (int i = 0; i < 8; ++i)
            if (i != r && sekcje_[i].Slot == najblizszy) {
                sekcje_[i].Slot = stary;
                break;
            }
    }
    sekcje_[r].Slot = najblizszy;
    // Runs even when the slot is unchanged, to pull the box back from where it was released.
    UlozSekcje();
    Button1Click();
}

// Sorts the rows by the present left edge of their boxes and returns ids, first section in the air
// path first. The comparison is strict, so boxes at equal positions keep their table order.
std::array<int, 8> TKalkulatorKCW::KolejnoscSekcjiKCW() const
{
    std::array<int, 8> wiersze{0, 1, 2, 3, 4, 5, 6, 7};
    if (tabelaGotowa_) {
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7 - i; ++j)
                if (M[sekcje_[wiersze[j + 1]].Grupa].Left < M[sekcje_[wiersze[j]].Grupa].Left)
                    std::swap(wiersze[j], wiersze[j + 1]);
    }
    std::array<int, 8> ids{};
    for (int i = 0; i < 8; ++i) ids[i] = wiersze[i] + 1;
    return ids;
}

// ---------------------------------------------------------------- switches

void TKalkulatorKCW::UstawPrzelacznik(int wiersz, bool wlaczony)
{
    // The box and its placeholder pictures show in opposite states. For HA (row 7) the second
    // picture is left alone, so switching that section does not alter Image25.
    const auto& w = kWiersze[wiersz];
    M.SetVisible(w.grupa, wlaczony);
    M.SetVisible(w.obraz1, !wlaczony);
    if (wiersz != 7) M.SetVisible(w.obraz2, !wlaczony);
}

// Every routine runs whether its section is on or off, so an off recovery must also have zero
// efficiencies; the user's own values come back from Uzytkownika when it is switched on. SetText
// runs no handler, hence the explicit calculation at the end.
void TKalkulatorKCW::CheckBox1Click()
{
    const bool on = Wl("CheckBox1");
    M.SetRadio(5);
    for (const char* rb : {"RadioButton5", "RadioButton6", "RadioButton9"}) M.SetVisible(rb, on);
    M.SetText("Edit34", on ? Uzytkownika.SprawnoscT : QStringLiteral("0"));
    M.SetText("Edit35", on ? Uzytkownika.SprawnoscX : QStringLiteral("0"));
    UstawPrzelacznik(0, on);
    Button1Click();
}

void TKalkulatorKCW::CheckBox2Click()
{
    const bool on = Wl("CheckBox2");
    M.SetVisible("r", on);
    // The share has to be zero while mixing is off, because the recirculated airflow is taken out
    // of the outdoor and exhaust airflows whatever the state of the switch.
    M.SetText("Edit36", on ? Uzytkownika.Recyrkulacja : QStringLiteral("0"));
    M.SetVisible("BitBtn9", on && Wl("CheckBox17"));
    UstawPrzelacznik(1, on);
    Button1Click();
}

void TKalkulatorKCW::CheckBox22Click()
{
    UstawPrzelacznik(2, Wl("CheckBox22"));
    Button1Click();
}

void TKalkulatorKCW::CheckBox24Click()
{
    UstawPrzelacznik(4, Wl("CheckBox24"));
    Button1Click();
}

void TKalkulatorKCW::CheckBox23Click()
{
    UstawPrzelacznik(5, Wl("CheckBox23"));
    Button1Click();
}

void TKalkulatorKCW::CheckBox3Click()
{
    const bool on = Wl("CheckBox3");
    double ts;
    if (on) {
        ts = Uzytkownika.Ts;
        M.SetReadOnly("Edit17", false);
        M.SetKolor("Edit17", TKolorPola::Limonka);
    } else {
        // With the re-heater off the supply temperature is what reaches it: the first cooler's
        // last outlet if that cooler is on and above 0 °C, otherwise the last mixing result, which
        // is stored even with mixing off. It is a starting value; ObliczNagrzewnice2KCW replaces
        // it with the inlet temperature of the pass.
        ts = (Wl("CheckBox13") && WynikiKCW.CC1.T > 0) ? WynikiKCW.CC1.T : WynikiKCW.MA.T;
        M.SetReadOnly("Edit17", true);
        M.SetKolor("Edit17", TKolorPola::Czerwony);
    }
    WynikiKCW.Ts = ts;
    // Ts is held in °C and converted just for the field.
    M.SetText("Edit17", Tekst(ip() ? T2F(ts) : ts, 3));
    UstawPrzelacznik(6, on);
    Button1Click();
}

// Switching on restores the remembered humidity to Edit25. Switching off does the reverse and
// remembers what the field holds, so it needs a readable number there.
void TKalkulatorKCW::CheckBox4Click()
{
    const bool on = Wl("CheckBox4");
    UstawPrzelacznik(7, on);
    M.SetEnabled("Edit25", true);
    if (on) {
        M.SetText("Edit25", Tekst(Uzytkownika.RHWywiewu, 2));
        M.SetKolor("Edit25", TKolorPola::Limonka);
    } else {
        double v;
        if (!Liczba(M.Text("Edit25"), v)) {
            // The conversion error reaches the default error handler: no calculation.
            if (Pokaz)
                Pokaz({QStringLiteral("VY GRAF"),
                       numtext::BladKonwersjiLiczby(M.Text("Edit25")), false, 0});
            return;
        }
        Uzytkownika.RHWywiewu = v;
    }
    Button1Click();
}

// The second box depends on the first. The calculation reads neither, so none is started.
void TKalkulatorKCW::CheckBox11Click()
{
    const bool on = Wl("CheckBox11");
    M.SetEnabled("CheckBox12", on);
    if (!on) M.SetChecked("CheckBox12", false);
}

// ---------------------------------------------------------------- driver

bool TKalkulatorKCW::ZyskiPuste() const
{
    // Meaningful just in the mode where the gains are entered. A gain that cannot be read counts
    // as zero here, and so does one below 1e-9.
    if (!M.Checked("RadioButton4")) return false;
    double q = 0, w = 0;
    if (!Liczba(M.Text("Edit59"), q)) q = 0;
    if (!Liczba(M.Text("Edit60"), w)) w = 0;
    return std::fabs(q) < 1e-9 && std::fabs(w) < 1e-9;
}

// While a project is being loaded the message is stored as text rather than queued. Otherwise it
// is queued once per title and text, since up to five passes of one calculation can report the
// same thing.
void TKalkulatorKCW::Zglos(const TKomunikatKCW& k)
{
    if (WczytywanieKCW) {
        ZachowajBladKCW(k.Tekst);
        return;
    }
    for (const auto& o : oczekujace_)
        if (o.Tytul == k.Tytul && o.Tekst == k.Tekst) return;
    oczekujace_.push_back(k);
}

// Runs the pass up to five times, because a pass works with densities, extract state and fields
// left by the one before: the room balance writes airflows and humidity that the next pass reads.
// The number is fixed, with no test of convergence, and Koniec ends the series early.
void TKalkulatorKCW::Button1Click()
{
    // A calculation asked for while a message is open runs once after it closes.
    if (pokazuje_) {
        ponownie_ = true;
        return;
    }
    do {
        ponownie_ = false;
        // Cleared once per calculation and not per pass, so duplicates are caught across all the
        // passes.
        oczekujace_.clear();
        for (int i = 0; i < 5; ++i)
            if (Przebieg() == Wynik::Koniec) break;
        if (!oczekujace_.empty() && Pokaz) {
            pokazuje_ = true;
            // Works on a copy, so a message reported while another is shown cannot disturb this
            // loop.
            const auto komunikaty = oczekujace_;
            for (const auto& k : komunikaty) Pokaz(k);
            pokazuje_ = false;
        }
    } while (ponownie_);
}

// One walk through the unit, from reading the fields to writing the results. Koniec stops the
// remaining passes; Dalej lets them go on, also when some input could not be read.
TKalkulatorKCW::Wynik TKalkulatorKCW::Przebieg()
{
    TWynikiKCW& W = WynikiKCW;
    double v;
    // 1. Recovery efficiencies and recirculation share.
    W.SprawnoscT = Liczba(M.Text("Edit34"), v) ? v / 100 : 0;
    W.SprawnoscX = Liczba(M.Text("Edit35"), v) ? v / 100 : 0;
    W.Recyrkulacja = Liczba(M.Text("Edit36"), v) ? v / 100 : 0;
    // The negated test catches NaN too. At full recirculation with Vs = Ve = 1000 the outdoor
    // share stays 0.001 instead of falling to zero.
    if (!(W.Recyrkulacja < 1)) W.Recyrkulacja = 0.999999;

    // 2.–5. Inputs in table order; a text that is no number ends these steps.
    const auto kroki2do5 = [&]() -> Wynik {
        // Each of these returns leaves the inputs below it at their values from the previous pass
        // or calculation, and the sections still run with them.
        if (!Liczba(M.Text("Edit4"), v)) return Wynik::Dalej;
        W.RHOA = v / 100;
        if (!Liczba(M.Text("Edit2"), v)) return Wynik::Dalej;
        W.tOA = ip() ? F2T(v) : v;
        if (!Liczba(M.Text("Edit16"), v)) return Wynik::Dalej;
        W.Vs = ip() ? CFM2V(v) : v;
        if (!Liczba(M.Text("Edit22"), v)) return Wynik::Dalej;
        W.Ve = ip() ? CFM2V(v) : v;
        // Picks the outlet field of the last active section in the design order, not in the order
        // the user dragged. With just mixing and CC1 on it is Edit50; with all of them off it is
        // the outdoor temperature. CC2 and HC1 count only when a set point is entered.
        QString pole = QStringLiteral("Edit2");
        if (Wl("CheckBox3")) pole = "Edit17";
        else if (Wl("CheckBox23") && !Pusty(M.Text("Edit77"))) pole = "Edit77";
        else if (Wl("CheckBox13")) pole = "Edit50";
        else if (Wl("CheckBox22") && !Pusty(M.Text("Edit70"))) pole = "Edit70";
        else if (Wl("CheckBox2")) pole = "Edit12";
        else if (Wl("CheckBox1")) pole = "Edit7";
        double ts;
        // The fallback is put into display units first, because the next line converts it back.
        if (!Liczba(M.Text(pole), ts)) ts = ip() ? T2F(W.tOA) : W.tOA;
        W.Ts = ip() ? F2T(ts) : ts;
        if (!Liczba(M.Text("Edit23"), v)) return Wynik::Dalej;
        W.tR = ip() ? F2T(v) : v;
        const bool bilans = Wl("RadioButton4");
        if (bilans) {
            if (!Liczba(M.Text("Edit59"), v)) return Wynik::Dalej;
            W.ZyskiQ = ip() ? BTU2Q(v) : v;
            if (!Liczba(M.Text("Edit60"), v)) return Wynik::Dalej;
            W.ZyskiW = ip() ? LBH2KGH(v) : v;
            // Keeps the slope of the process line finite: 10 kW with no moisture gain gives 10 *
            // 3600 / 1e-5 = 3.6e9 kJ/kg, practically a vertical line.
            if (W.ZyskiW == 0) W.ZyskiW = 1e-5;
            W.Eps = W.ZyskiQ * 3600 / W.ZyskiW;
        } else {
            W.ZyskiQ = 0;
            W.ZyskiW = 0;
        }
        if (!bilans && Wl("RadioButton3")) {
            // With given airflows the supply must lie between 0.333 and 3 times the extract. Vs =
            // 3100 with Ve = 1000 clears the results and ends the calculation.
            if (W.Vs > 3 * W.Ve || W.Vs < 0.333 * W.Ve || std::isnan(W.Vs) || std::isnan(W.Ve)) {
                WyczyscWynikiKCW();
                return Wynik::Koniec;
            }
        }
        if (!Liczba(M.Text("Edit25"), v)) return Wynik::Dalej;
        W.RHR = v / 100;
        W.Vrec = W.Recyrkulacja * W.Ve;
        return Wynik::Dalej;
    };
    if (kroki2do5() == Wynik::Koniec) return Wynik::Koniec;

    // 6. Extract state; supply densities at Ts with the extract humidity.
    const TStanKCW ea = StanZTRH(W.tR, W.RHR);
    if (!Skonczone({ea.X, ea.Ro, ea.H})) {
        // Without traps the failed extract state is found here and told as the
        // default error handler would tell the floating-point error.
        OstatniBladKCW = core::TekstyJezyka[2567] + numtext::BladOperacjiBezWartosci();
        Zglos({QStringLiteral("VY GRAF"), OstatniBladKCW, false, 2567});
    } else {
        W.EA = ea;
        // An estimate that the sections need for their mass flows before the real supply state is
        // known. The re-heater and step 12 replace it with the densities of the air reached.
        W.RoNawiewu = gestosc(ea.X, W.Ts, p());
        W.RoSNawiewu = gestosc_sucha(ea.X, W.Ts, p());
    }
    // 7.–9. Airflows, outdoor state, running state.
    W.Vsw = W.Vs - W.Vrec;
    const TStanKCW oa = StanZTRH(W.tOA, W.RHOA);
    if (Skonczone({oa.X, oa.Ro, oa.H})) {
        W.OA = oa;
        // Converts the fresh part of the supply to outdoor conditions at equal mass: 1000 m3/h at
        // 1.2 kg/m3 becomes 1000 * 1.2 / 1.3 = 923 m3/h at 1.3 kg/m3.
        W.Vcz = W.Vsw * W.RoNawiewu / oa.Ro;
    }
    // The running state t_, x_, h_, ro_ starts as outdoor air. Each active section takes it as its
    // inlet and leaves its outlet there, which is what makes the dragged order matter.
    UstawBiezacy(W.OA);
    W.Veh = W.Ve - W.Vrec;
    // The inlet of the recovery unit is kept for the exhaust side, which is computed after all the
    // sections, when the running state has moved on.
    tWlHR_ = t_;
    xWlHR_ = x_;
    hWlHR_ = h_;

    // 10. Sections in the user's order; every routine runs, on or off.
    for (int id : KolejnoscSekcjiKCW()) {
        switch (id) {
        case 1: ObliczOdzyskKCW(); break;
        case 2: ObliczMieszanieKCW(); break;
        case 3: ObliczNagrzewnice1KCW(); break;
        case 4: ObliczChlodnice1KCW(); break;
        case 5: ObliczOsuszaczKCW(); break;
        case 6: ObliczChlodnice2KCW(); break;
        case 7: ObliczNagrzewnice2KCW(); break;
        case 8: ObliczNawilzaczKCW(); break;
        default: break;
        }
    }
    // 11. Exhaust side; 12. final supply densities.
    ObliczWyrzutnieKCW();
    // A supply state below absolute zero or with negative moisture, or one that is NaN, does not
    // replace the densities.
    if (t_ > -273 && x_ >= 0) {
        W.RoNawiewu = gestosc(x_, t_, p());
        W.RoSNawiewu = gestosc_sucha(x_, t_, p());
    }
    // 13. Room balance; 14. room loads; 15. results.
    if (Wl("RadioButton4") && BilansPomieszczenia() == Wynik::Koniec) return Wynik::Koniec;
    ObciazeniaPomieszczenia();
    // In this mode the gains are results of the given airflows and room state. In the other mode
    // they are inputs and must not be overwritten.
    if (Wl("RadioButton3")) {
        W.ZyskiQ = W.PomCalkowite;
        W.ZyskiW = W.PomWilgoc;
        W.Eps = W.PomEps;
    }
    if (!ZapiszPola()) {
        OstatniBladKCW = kBladOgolny;
        WyczyscWynikiKCW();
        return Wynik::Koniec;
    }
    return Wynik::Dalej;
}

TKalkulatorKCW::Wynik TKalkulatorKCW::BilansPomieszczenia()
{
    TWynikiKCW& W = WynikiKCW;
    const double ts = t_, xs = x_, hs = h_, eps = W.Eps, tR = W.tR;
    const double mian = 2501 - eps + 1.84 * tR;
    // Division by zero: the rest of the balance is skipped for this pass.
    if (mian == 0) return Wynik::Dalej;
    // Intersects the line of slope eps through the supply state with the room temperature, from
    // h(tR, xR) - h(ts, xs) = eps * (xR - xs). For ts = 16, xs = 0.008, tR = 24 and eps = 10000
    // this is (-59.76 - 8.04) / -7454.84 = 0.0091 kg/kg.
    const double xR = ((1.84 * ts + 2501 - eps) * xs + 1.005 * (ts - tR)) / mian;
    if (std::isinf(xR)) return Wynik::Dalej;
    // Also true for NaN. The calculation ends without a room state; with both gains empty this is
    // expected, so no message is queued, but OstatniBladKCW is set in either case.
    if (!(xR > 0)) {
        OstatniBladKCW = kZyskiPuste;
        if (!ZyskiPuste()) Zglos({QStringLiteral("VY GRAF info"), core::TekstyJezyka[224], false, 224});
        return Wynik::Koniec;
    }
    TStanKCW ea;
    ea.X = xR;
    ea.T = tR;
    ea.Ps = cisnienie_nasycenia14(tR);
    ea.RH = wilgotnosc(xR, ea.Ps, p());
    if (ea.RH > 1 || std::isnan(ea.RH)) ea.RH = 1;
    ea.Ro = gestosc(xR, tR, p());
    ea.H = entalpia(xR, tR);
    ea.Pp = ea.RH * ea.Ps;
    ea.Pg = p() - ea.Pp;
    ea.TR = punkt_rosy14(xR);
    ea.TM = temp_mokra14(xR, tR);
    if (!Skonczone({ea.RH, ea.Ro, ea.H})) return Wynik::Dalej;
    W.EA = ea;
    W.RHR = ea.RH;
    // Without this box the balance finds just the room humidity and the airflows remain as
    // entered.
    if (!Wl("CheckBox15")) return Wynik::Dalej;
    const double dh = ea.H - hs;
    if (dh == 0) return Wynik::Dalej;  // equal enthalpies: the airflows stay
    // The absolute value gives a positive flow for heating and cooling alike: 10 kW over 12 kJ/kg
    // needs 10 * 3600 / 12 = 3000 kg/h, which at 1.2 kg/m3 is 2500 m3/h.
    const double masa = std::fabs(W.ZyskiQ * 3600 / dh);
    double vs = masa / gestosc_sucha(xs, ts, p());
    if (!std::isfinite(vs)) return Wynik::Dalej;
    if (vs == 0) vs = 0.01;
    W.Vs = vs;
    W.Ve = vs;
    const QString tekst = Tekst(ip() ? V2CFM(vs) : vs, 0);
    // The results go into input fields on purpose: the next pass reads its airflows from Edit16
    // and Edit22 and its humidity from Edit25, so it works with the rounded numbers shown.
    M.SetText("Edit16", tekst);
    if (!WywiewNarzucony) M.SetText("Edit22", tekst);
    M.SetText("Edit25", Tekst(ea.RH * 100, 2));
    return Wynik::Dalej;
}

void TKalkulatorKCW::ObciazeniaPomieszczenia()
{
    TWynikiKCW& W = WynikiKCW;
    // Dry air in kg/h; the division by 3600 below turns kJ/h into kW. Loads are positive when the
    // extract air holds more heat or moisture than the supply.
    const double m = W.Vs * W.RoSNawiewu;
    W.PomCalkowite = m / 3600 * (W.EA.H - h_);
    W.PomJawne = m / 3600 * (1.005 + 1.84 * x_) * (W.EA.T - t_);
    W.PomUtajone = W.PomCalkowite - W.PomJawne;
    W.PomWilgoc = m * (W.EA.X - x_);
    // No total load counts as all sensible, and no moisture load gets a very large slope in place
    // of a division by zero.
    W.PomSHR = W.PomCalkowite == 0 ? 1 : W.PomJawne / W.PomCalkowite;
    W.PomEps = W.PomWilgoc == 0 ? 10000000.0 : W.PomCalkowite * 3600 / W.PomWilgoc;
}

// ---------------------------------------------------------------- sections

void TKalkulatorKCW::ObliczOdzyskKCW()
{
    TWynikiKCW& W = WynikiKCW;
    tWlHR_ = t_;
    xWlHR_ = x_;
    hWlHR_ = h_;
    const double tin = t_, xin = x_, hin = h_, te = W.EA.T, xe = W.EA.X;
    const double et = SprawnoscOdzyskuKCW(W.SprawnoscT, W.Veh, W.Vsw);
    // For tin = -20, te = 22 and et = 0.7 the outlet is -20 + 0.7 * 42 = 9.4 °C. The limits below
    // keep it from passing the extract temperature when et exceeds 1.
    double t = tin + et * (te - tin);
    if (te >= tin) t = std::min(t, te);
    else t = std::max(t, te);
    if (W.SprawnoscT == 0) t = tin;
    const double ps = cisnienie_nasycenia14(t);
    double x = xin;
    if (W.SprawnoscX != 0) {
        const double ex = SprawnoscOdzyskuWilgociKCW(W.SprawnoscX, W.Veh, W.Vsw);
        x = ex * xe + (1 - ex) * xin;
    }
    double rh = wilgotnosc(x, ps, p());
    // Lowers x at constant temperature until the air is no longer oversaturated. The loop also
    // ends when x reaches 0, and after a single step if rh is NaN.
    if (rh > 1 || std::isnan(rh)) {
        // A walk of millions of steps (an absurd extract state) starts a few steps
        // above saturation instead; steps too small to change x could never end.
        const double xsat = wilgoc_x(1, ps, p());
        if (x - xsat > 1e-1 && xsat > 0) x = xsat + 1e-6;
        do {
            x -= 1e-7;
            rh = wilgotnosc(x, ps, p());
        } while (rh > 1 && x > 0);
    }
    const double ro = gestosc(x, t, p()), h = entalpia(x, t);
    if (!Skonczone({t, x, ro, h})) return;
    // The dew point is carried over unchanged; all the other values are new. The state is stored
    // with the section off too, but it reaches the running state just when CheckBox1 is ticked.
    W.HR = {t, x, rh, ro, h, ps, rh * ps, p() - rh * ps, W.HR.TR, temp_mokra_p14(x, t, p())};
    const double mf = gestosc_sucha(W.OA.X, W.OA.T, p()) * W.Vcz / 3600;
    W.OdzyskJawna = mf * (1.005 + 1.84 * xin) * (t - tin);
    W.OdzyskCalkowita = mf * (h - hin);
    if (Wl("CheckBox1")) {
        t_ = t;
        x_ = x;
        h_ = h;
        ro_ = ro;
    }
    // The efficiency actually reached, after the limits and the saturation cut. It is set to zero
    // when inlet and extract are practically equal, where the quotient has no meaning.
    W.SprawnoscTRzecz = std::fabs(te - tin) <= 1e-9 ? 0 : (t - tin) / (te - tin);
    W.SprawnoscXRzecz = std::fabs(xe - xin) <= 1e-12 ? 0 : (x - xin) / (xe - xin);
}

void TKalkulatorKCW::ObliczMieszanieKCW()
{
    TWynikiKCW& W = WynikiKCW;
    const double tin = t_, xin = x_, hin = h_;
    // The streams are weighted by mass, not volume. With mr = 1200 at 24 °C and mf = 2400 at 6 °C
    // the mixture is (28800 + 14400) / 3600 = 12 °C. Without any flow the inlet passes unchanged.
    const double mr = W.Vrec * W.EA.Ro, mf = W.Vcz * W.OA.Ro, suma = mr + mf;
    double t = tin, x = xin;
    if (suma > 1e-9) {
        t = (mr * W.EA.T + mf * tin) / suma;
        x = (mr * W.EA.X + mf * xin) / suma;
    }
    TStanKCW s;
    s.T = t;
    s.X = x;
    s.Ps = cisnienie_nasycenia14(t);
    s.RH = wilgotnosc(x, s.Ps, p());
    s.Ro = gestosc(x, t, p());
    // An oversaturated mixture keeps its temperature and moisture; just the relative humidity is
    // cut to 1.
    if (s.RH > 1 || std::isnan(s.RH)) s.RH = 1;
    s.H = entalpia(x, t);
    if (!Skonczone({t, x, s.Ro, s.H})) return;
    s.Pp = s.RH * s.Ps;
    s.Pg = p() - s.Pp;
    s.TR = punkt_rosy_p14(x, p());
    s.TM = temp_mokra_p14(x, t, p());
    W.MA = s;
    const double mrd = gestosc_sucha(W.EA.X, W.EA.T, p()) * W.Vrec / 3600;
    W.MieszanieJawna = mrd * (1.005 + 1.84 * W.EA.X) * (W.EA.T - tin);
    W.MieszanieCalkowita = mrd * (W.EA.H - hin);
    // The mixture has been stored for display either way; the sections that follow see it only
    // when mixing is on.
    if (Wl("CheckBox2")) {
        t_ = t;
        x_ = x;
        h_ = s.H;
        ro_ = s.Ro;
    }
}

void TKalkulatorKCW::ObliczNagrzewnice1KCW()
{
    TWynikiKCW& W = WynikiKCW;
    const double tin = t_, xin = x_, hin = h_;
    // Cleared before the early return, so a set point that cannot be read leaves no power from an
    // earlier pass.
    W.MocHC1 = 0;
    double t = tin, h, ro, moc = 0;
    const bool grzeje = Wl("CheckBox22") && !Pusty(M.Text("Edit70"));
    if (grzeje) {
        double v;
        if (!Liczba(M.Text("Edit70"), v)) return;
        t = ip() ? F2T(v) : v;
        if (tin > t) t = tin;  // the pre-heater never cools
        h = entalpia(xin, t);
        ro = gestosc(xin, t, p());
        moc = W.Vs * W.RoSNawiewu / 3600 * (h - hin);
    } else {
        // Off or without a set point, the outlet equals the inlet and the power stays zero, so HC1
        // still holds a state to show.
        h = hin;
        ro = gestosc(xin, tin, p());
    }
    const double ps = cisnienie_nasycenia14(t);
    double rh = wilgotnosc(xin, ps, p());
    if (rh > 1) rh = 1;
    if (!Skonczone({t, h, ro})) return;
    W.HC1.T = t;
    W.HC1.X = xin;
    W.HC1.H = h;
    W.HC1.Ro = ro;
    W.HC1.RH = rh;
    W.HC1.Ps = ps;
    W.MocHC1 = moc;
    // Moisture is not passed on, because heating leaves x unchanged.
    if (grzeje) {
        t_ = t;
        h_ = h;
        ro_ = ro;
    }
}

void TKalkulatorKCW::ObliczChlodnice1KCW() { ObliczChlodnice(1); }
void TKalkulatorKCW::ObliczChlodnice2KCW() { ObliczChlodnice(2); }

// Cooling coil CC1 (nr 1) or CC2 (nr 2): outlet on the straight line from the inlet
// to the coil state, cut at saturation.
void TKalkulatorKCW::ObliczChlodnice(int nr)
{
    TWynikiKCW& W = WynikiKCW;
    const bool pierwsza = nr == 1;
    const QString pPow = pierwsza ? "Edit51" : "Edit78", pWyl = pierwsza ? "Edit50" : "Edit77",
                  pRH = pierwsza ? "Edit53" : "Edit80";
    // Two ways to describe the coil. Normally the surface temperature and outlet temperature are
    // given and the bypass factor follows; in the matched mode the outlet temperature and its
    // humidity are given instead.
    const bool dopasuj = Wl(pierwsza ? "RadioButton11" : "RadioButton13");
    double& bf = pierwsza ? W.CC1BF : W.CC2BF;
    // Set to NaN first, so each early return below leaves the factor shown as a dash.
    bf = kNaN;
    if (!Wl(pierwsza ? "CheckBox13" : "CheckBox23")) return;
    if (Pusty(M.Text(pPow)) || Pusty(M.Text(pWyl))) {
        if (pierwsza) {
            W.CC1Calkowita = 0;
            W.CC1Jawna = 0;
            M.SetText("Edit55", "0");
            M.SetText("Edit56", "0");
        }
        return;
    }
    double ts, t;
    if (!Liczba(M.Text(pPow), ts) || !Liczba(M.Text(pWyl), t)) return;
    if (ip()) {
        ts = F2T(ts);
        t = F2T(t);
    }
    // Air cannot leave colder than the coil surface, so such a pair of temperatures leaves the
    // running state as it was.
    if (t < ts) return;
    const double tin = t_, xin = x_, hin = h_;
    TStanKCW adp;
    if (dopasuj) {
        // The coil state becomes the outlet itself, with 98 % humidity if the field cannot be
        // read. The ratio on the straight line is then 0 and x equals adp.X. The surface field
        // must still hold a number not above the outlet temperature.
        ts = t;
        double rhs;
        adp.RH = Liczba(M.Text(pRH), rhs) ? rhs / 100 : 0.98;
        adp.Ps = cisnienie_nasycenia14(ts);
        adp.X = wilgoc_x(adp.RH, adp.Ps, p());
    } else {
        adp.RH = 1;
        adp.Ps = cisnienie_nasycenia14(ts);
        adp.X = wilgoc_x(1, adp.Ps, p());
        if (xin < adp.X) adp.X = xin;  // a dry coil
    }
    adp.T = ts;
    adp.H = entalpia(adp.X, ts);
    double nowyBf = bf;
    // The part of the air that passes untouched: cooling from 30 to 14 °C on a 10 °C surface gives
    // 4 / 20 = 0.2. The same ratio sets x on the next line, 0.0076 + 0.2 * (0.012 - 0.0076) =
    // 0.00848.
    if (!dopasuj && ts != tin) nowyBf = (t - ts) / (tin - ts);
    double x = ts != tin ? adp.X + (t - ts) / (tin - ts) * (xin - adp.X) : xin;
    TStanKCW s;
    s.T = t;
    s.Ps = cisnienie_nasycenia14(t);
    double h = entalpia(x, t);
    s.RH = wilgotnosc(x, s.Ps, p());
    // The straight line can cross the saturation curve. The outlet then stays at t with saturated
    // air, which raises the condensate and the total capacity computed below.
    if (s.RH > 1 || std::isnan(s.RH)) {
        s.RH = 1;
        x = wilgoc_x(1, s.Ps, p());
        h = entalpia(x, t);
    }
    s.X = x;
    s.H = h;
    s.Ro = gestosc(x, t, p());
    if (!Skonczone({x, h, s.Ro})) return;
    const double m = W.Vs * W.RoSNawiewu;
    const double calk = m / 3600 * (hin - h), jawna = m / 3600 * (1.005 + 1.84 * xin) * (tin - t),
                 kond = m * (xin - x);
    // Written after the finite check, so a failed coil keeps NaN and not a factor for a state that
    // was rejected.
    bf = nowyBf;
    if (pierwsza) {
        s.Pp = s.RH * s.Ps;
        s.Pg = p() - s.Pp;
        s.TR = punkt_rosy14(x);
        s.TM = temp_mokra14(x, t);
        W.ADP1 = adp;
        W.CC1 = s;
        W.CC1Calkowita = calk;
        W.CC1Jawna = jawna;
        W.CC1Skropliny = kond;
    } else {
        W.ADP2 = adp;
        W.CC2 = s;
        W.CC2Calkowita = calk;
        W.CC2Jawna = jawna;
        W.CC2Skropliny = kond;
    }
    t_ = t;
    x_ = x;
    h_ = h;
    ro_ = s.Ro;
}

void TKalkulatorKCW::ObliczOsuszaczKCW()
{
    TWynikiKCW& W = WynikiKCW;
    // The first six values are NaN until the regeneration side is computed, so a section that is
    // off or fails has no regeneration state left from an earlier pass.
    W.Regen = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0, 0, 0, 0};
    if (!Wl("CheckBox24")) return;
    const double tin = t_, xin = x_, hin = h_;
    double v;
    double k = Liczba(M.Text("Edit88"), v) ? v : 0.2;
    // Accepts the coefficient as a fraction or in percent: 20 becomes 0.2, while 2 is taken as a
    // fraction and cut to 1.
    if (k > 3) k /= 100;
    if (k < 0) k = 0;
    if (k > 1) k = 1;
    W.DHk = k;
    double xr = xin;
    if (!Pusty(M.Text("Edit87"))) {
        if (!Liczba(M.Text("Edit87"), v)) return;
        // The field is in g/kg, or its IP counterpart, and x is in kg/kg. An empty field leaves xr
        // at the inlet value, so no moisture is removed.
        xr = (ip() ? W2X(v) : v) / 1000;
    }
    if (xin < xr) xr = xin;
    if (xr < 0) xr = 0;
    W.DHxr = xr;
    TStanKCW dh;
    // The enthalpy rises by the share k of the vaporisation heat of the moisture removed: 0.2 *
    // 2501 * (0.012 - 0.006) = 3.0 kJ/kg. With k = 0 the drying runs at constant enthalpy.
    const double hk = hin + k * 2501 * (xin - xr);
    dh.T = temperatura_z_entalpii(hk, xr);
    if (tin > dh.T) dh.T = tin;
    dh.X = xr;
    dh.Ps = cisnienie_nasycenia14(dh.T);
    dh.RH = std::min(wilgotnosc(xr, dh.Ps, p()), 1.0);
    dh.Ro = gestosc(xr, dh.T, p());
    dh.H = entalpia(xr, dh.T);
    double b = Liczba(M.Text("Edit100"), v) ? v : 0;
    if (!(b >= 0)) b = 0;
    // Some air has to go through the rotor, so the bypass stops at 99 %. The test above turns NaN
    // and negative values into 0.
    if (b > 99) b = 99;
    W.DHBypass = b;
    const double f = b / 100;
    TStanKCW mix;
    // Rotor outlet and bypassed air are mixed by their shares: with 25 % bypass, 0.012 and 0.006
    // give 0.25 * 0.012 + 0.75 * 0.006 = 0.0075 kg/kg.
    mix.X = f * xin + (1 - f) * xr;
    mix.T = f * tin + (1 - f) * dh.T;
    mix.H = entalpia(mix.X, mix.T);
    mix.Ro = gestosc(mix.X, mix.T, p());
    mix.Ps = cisnienie_nasycenia14(mix.T);
    mix.RH = std::min(wilgotnosc(mix.X, mix.Ps, p()), 1.0);
    if (!Skonczone({dh.T, dh.H, dh.Ro, mix.T, mix.X, mix.H, mix.Ro})) return;
    W.DH = dh;
    W.DHmix = mix;
    const double m = W.Vs * W.RoSNawiewu;
    W.DHJawna = m / 3600 * 1.005 * (mix.T - tin);
    W.DHCalkowita = m / 3600 * (mix.H - hin);
    W.DHWilgoc = m * (xin - mix.X);
    // Regeneration side.
    W.DHtReg = 0;
    W.DHtRegWlot = Liczba(M.Text("Edit98"), v) ? (ip() ? F2T(v) : v) : W.tOA;
    const double vr = (Liczba(M.Text("Edit96"), v) ? v : 0) * W.Vs / 100;
    W.DHVreg = vr;
    M.SetText("Edit99", Tekst(ip() ? V2CFM(vr) : vr, 1));
    // An efficiency of 1 % or less, or none, becomes 0.75, which also keeps the division below
    // away from zero.
    W.DHEtaReg = Liczba(M.Text("Edit97"), v) && v / 100 > 0.01 ? v / 100 : 0.75;
    const double wm = W.DHWilgoc;
    // Too small an airflow or moisture load leaves DHtReg at 0 and Regen at NaN. NaN is let
    // through on purpose, so it reaches the display check and is not hidden as a zero.
    if ((vr > 1 || std::isnan(vr)) && (wm > 1e-4 || std::isnan(wm))) {
        W.DHQreg = wm / 3600 * 2501 / W.DHEtaReg;
        W.DHRoReg = gestosc(W.OA.X, W.DHtRegWlot, p());
        // Temperature needed to carry the heat in: 12 kg/h of moisture at 0.75 takes 11.1 kW,
        // which warms 600 m3/h at 1.2 kg/m3 by 11.1 * 3600 / (600 * 1.2 * 1.005), about 55 K above
        // the inlet.
        const double tr = W.DHQreg * 3600 / (vr * W.DHRoReg * 1.005) + W.DHtRegWlot;
        W.DHtReg = tr;
        if (vr * W.DHRoReg > 1 || std::isnan(vr * W.DHRoReg)) {
            TStanKCW rg;
            rg.X = wm / (vr * W.DHRoReg) + W.OA.X;
            // The heated air takes up the moisture at constant enthalpy, so the outlet temperature
            // follows from the enthalpy before the rotor. If that comes out oversaturated, the
            // saturated state at the wet-bulb temperature is used.
            rg.H = entalpia(W.OA.X, tr);
            rg.T = temperatura_z_entalpii(rg.H, rg.X);
            rg.Ps = cisnienie_nasycenia14(rg.T);
            rg.RH = wilgotnosc(rg.X, rg.Ps, p());
            if (rg.RH > 1 || std::isnan(rg.RH)) {
                rg.RH = 1;
                rg.T = temp_mokra14(W.OA.X, tr);
                rg.Ps = cisnienie_nasycenia14(rg.T);
                rg.X = wilgoc_x(1, rg.Ps, p());
                rg.H = entalpia(rg.X, rg.T);
            }
            rg.Ro = gestosc(rg.X, rg.T, p());
            W.Regen = rg;
        }
    }
    UstawBiezacy(mix);
}

void TKalkulatorKCW::ObliczNagrzewnice2KCW()
{
    TWynikiKCW& W = WynikiKCW;
    const double tin = t_, x = x_;
    // This routine passes its state on even when off. Making Ts the inlet temperature gives an
    // unchanged outlet and zero power.
    if (!Wl("CheckBox3")) W.Ts = tin;
    const double ts = W.Ts;
    TStanKCW s;
    s.T = ts;
    s.X = x;
    s.Ps = cisnienie_nasycenia14(ts);
    s.RH = wilgotnosc(x, s.Ps, p());
    const double ro = gestosc(x, ts, p()), ros = gestosc_sucha(x, ts, p());
    if (s.RH > 1 || std::isnan(s.RH)) s.RH = 1;
    s.H = entalpia(x, ts);
    if (!Skonczone({ts, s.H, ro, ros})) return;
    // The supply densities now belong to the air at this point, so sections placed after the
    // re-heater compute their mass flow with them.
    W.RoNawiewu = ro;
    W.RoSNawiewu = ros;
    s.Ro = ro;
    s.Pp = s.RH * s.Ps;
    s.Pg = p() - s.Pp;
    s.TR = punkt_rosy14(x);
    s.TM = temp_mokra14(x, ts);
    W.HC2 = s;
    t_ = ts;
    h_ = s.H;
    ro_ = ro;
    // Also below the inlet: the power is then negative.
    W.MocHC2 = ros * W.Vs / 3600 * (1.005 + 1.84 * x) * (ts - tin);
}

void TKalkulatorKCW::ObliczNawilzaczKCW()
{
    TWynikiKCW& W = WynikiKCW;
    if (!Wl("CheckBox4")) return;
    double v;
    if (!Liczba(M.Text("Edit66"), v)) return;
    // Edit66 is both the target read here and a result field in ZapiszPola. The state stores this
    // same target as its humidity, so writing it back does not shift it beyond rounding.
    const double cel = v / 100;
    const double tin = t_, xin = x_, hin = h_;
    const double m = W.Vs * W.RoSNawiewu;
    TStanKCW s;
    s.RH = cel;
    // Two processes: here the temperature stays and moisture is added up to the target; in the
    // other branch the enthalpy stays and the air cools while it takes up water.
    if (!Wl("RadioButton8")) {
        const double psIn = cisnienie_nasycenia14(tin);
        s.T = tin;
        s.Pp = psIn * cel;
        s.Pg = p() - s.Pp;
        const double xt = wilgoc_x(cel, psIn, p());
        s.X = xin > xt ? xin : xt;  // a humidifier never dries
        s.Ro = gestosc(s.X, s.T, p());
        s.H = entalpia(s.X, s.T);
        if (!Skonczone({s.X, s.Ro, s.H})) return;
        W.HA = s;
        W.MasaNawilzania = m * (s.X - xin);
    } else {
        double x = xin, t = tin, rh;
        // A humidity ratio below −1 kg/kg (an absurd inlet) would walk for ever in
        // steps too small to change it: the routine ends as on an arithmetic error.
        if (!(xin >= -1)) return;
        // Walks along constant enthalpy in steps of 1e-6 until the target humidity is met; from
        // 0.004 to 0.008 kg/kg that is about 4000 steps. The bound of 0.2 kg/kg ends the walk when
        // the target cannot be reached.
        do {
            x += 1e-6;
            t = temperatura_z_entalpii(hin, x);
            rh = wilgotnosc(x, cisnienie_nasycenia14(t), p());
        } while (rh < cel && x <= 0.2);
        s.Ro = gestosc(x, t, p());
        s.Pp = cisnienie_nasycenia14(t) * cel;
        s.Pg = p() - s.Pp;
        double masa = m * (x - xin);
        // A negative or NaN mass means nothing was added, so x goes back to the inlet.
        if (!(masa >= 0)) {
            masa = 0;
            x = xin;
        }
        s.T = t;
        s.X = x;
        s.H = hin;
        // Stored ahead of the checks, so the result can be shown even if the state is not passed
        // on. A target above 100 % reports a message and leaves the running state alone.
        W.HA = s;
        W.MasaNawilzania = masa;
        if (cel > 1 || std::isnan(cel)) {
            Zglos({QStringLiteral("VY GRAF info"), core::TekstyJezyka[1516], true, 1516});
            return;
        }
        if (!Skonczone({t, x, s.Ro})) return;
    }
    UstawBiezacy(s);
}

// The other side of the recovery unit. It relies on the inlet kept by ObliczOdzyskKCW and on the
// extract state, and does not change the running state, so the supply is unaffected.
void TKalkulatorKCW::ObliczWyrzutnieKCW()
{
    TWynikiKCW& W = WynikiKCW;
    double kond = 0;
    W.SkroplinyWyrzutni = 0;
    const double veh = W.Ve - W.Vrec;
    W.Veh = veh;
    const double c = veh <= 0.01 ? 0.01 : veh;
    const double tin = tWlHR_, xin = xWlHR_, te = W.EA.T, xe = W.EA.X;
    double t = te;
    if (Wl("CheckBox1")) {
        const double et = SprawnoscOdzyskuKCW(W.SprawnoscT, veh, W.Vsw);
        // The extract gives up what the supply gained, scaled by the airflow ratio. With equal
        // flows, et = 0.7, te = 22 and tin = -20 it leaves at 22 - 29.4 = -7.4 °C; the next line
        // stops it at the supply inlet temperature. The divisor c is at least 0.01.
        t = te - et * (W.Vsw / c) * (te - tin);
        t = te >= tin ? std::max(t, tin) : std::min(t, tin);
    }
    const double ps = cisnienie_nasycenia14(t);
    const double ex = SprawnoscOdzyskuKCW(W.SprawnoscX, veh, W.Vsw);
    double x = xe - ex * (W.Vsw / c) * (xe - xin);
    x = xe >= xin ? std::max(x, xin) : std::min(x, xin);
    double rh = wilgotnosc(x, ps, p());
    if (rh > 1 || std::isnan(rh)) {
        rh = 1;
        const double xsat = kMolarMassRatio * ps / (p() - ps);
        // Holds the moisture above saturation times the volume flow; it becomes kg/h below, once
        // the density of the cooled air is known.
        kond = (x - xsat) * veh;
        x = xsat;
    }
    const double ro = gestosc(x, t, p()), h = entalpia(x, t);
    if (!Skonczone({t, x, ro, h})) return;
    W.Vwyrzutu = veh * W.EA.Ro / ro;
    W.SkroplinyWyrzutni = ro * kond;
    W.EHA = {t, x, rh, ro, h, ps, rh * ps, p() - rh * ps, punkt_rosy14(x), temp_mokra14(x, t)};
}

// ---------------------------------------------------------------- display

void TKalkulatorKCW::WyczyscWynikiKCW()
{
    // Some of these fields are also read back: Edit7 and Edit12 as the supply temperature when no
    // later section supplies it, Edit53 as the outlet humidity of CC1 in its matched mode.
    for (int n : {1, 3, 5, 7, 8, 9, 10, 12, 13, 14, 15, 18, 19, 20, 21, 24, 26, 27, 28, 29, 30, 31, 32, 33, 37, 38,
                  55, 56, 52, 53, 54, 58, 62, 69, 101, 103})
        M.SetText("Edit" + QString::number(n), QString());
}

// Writes the present results again without calculating, for example in other units. It fails in
// the same way as the last step of a pass.
void TKalkulatorKCW::ZapiszWynikiKCW()
{
    if (!ZapiszPola()) {
        OstatniBladKCW = kBladOgolny;
        WyczyscWynikiKCW();
    }
}

// Writes the result fields in table order; false at the first value that cannot
// be shown (the fields that the table lets keep their text excepted).
bool TKalkulatorKCW::ZapiszPola()
{
    const TWynikiKCW& W = WynikiKCW;
    const bool I = ip();
    const auto T = [I](double v) { return I ? T2F(v) : v; };
    // The conversion takes g/kg, so x is multiplied by 1000 first; metric fields show kg/kg.
    const auto X = [I](double v) { return I ? X2W(1000 * v) : v; };
    const auto R = [I](double v) { return I ? RO2D(v) : v; };
    const auto Q = [I](double v) { return I ? Q2BTU(v) : v; };
    const auto G = [I](double v) { return I ? KGH2LBH(v) : v; };
    const auto V = [I](double v) { return I ? V2CFM(v) : v; };
    // A value that is not finite leaves the field untouched and returns false. The && chains below
    // stop there, with the fields before it already written, which is why the callers clear the
    // results.
    const auto P = [this](const char* pole, double v, int dec) {
        if (!std::isfinite(v)) return false;
        M.SetText(QString::fromLatin1(pole), Tekst(v, dec));
        return true;
    };
    // A field whose value cannot be computed keeps its text.
    const auto Pz = [&P](const char* pole, double v, int dec) { P(pole, v, dec); };

    if (!(P("Edit1", V(W.Vcz), 2) && P("Edit3", X(W.OA.X), 5) && P("Edit5", R(W.OA.Ro), 3) &&
          P("Edit7", T(W.HR.T), 2) && P("Edit8", X(W.HR.X), 5) && P("Edit9", W.HR.RH * 100, 2) &&
          P("Edit10", R(W.HR.Ro), 3) && P("Edit28", Q(W.OdzyskJawna), 1) && P("Edit48", Q(W.OdzyskCalkowita), 1) &&
          P("Edit63", W.SprawnoscTRzecz * 100, 1) && P("Edit64", W.SprawnoscXRzecz * 100, 1) &&
          P("Edit12", T(W.MA.T), 2) && P("Edit13", X(W.MA.X), 5) && P("Edit14", W.MA.RH * 100, 2) &&
          P("Edit15", R(W.MA.Ro), 3) && P("Edit37", V(W.Vrec), 2) && P("Edit27", Q(W.MieszanieJawna), 1) &&
          P("Edit49", Q(W.MieszanieCalkowita), 1) && P("Edit18", X(W.HC2.X), 5) && P("Edit19", W.HC2.RH * 100, 2) &&
          P("Edit20", R(W.RoNawiewu), 3) && P("Edit21", Q(W.MocHC2), 2) && P("Edit71", X(W.HC1.X), 5) &&
          P("Edit72", W.HC1.RH * 100, 2) && P("Edit73", R(W.HC1.Ro), 3) && P("Edit74", Q(W.MocHC1), 2)))
        return false;
    // With the section off its fields keep their last text, and a value that is not finite there
    // cannot fail the calculation.
    if (Wl("CheckBox24")) {
        if (!(P("Edit95", T(W.DHmix.T), 2) && P("Edit90", W.DHmix.RH * 100, 2) && P("Edit91", R(W.DHmix.Ro), 3) &&
              P("Edit92", Q(W.DHCalkowita), 2) && P("Edit93", Q(W.DHJawna), 2) && P("Edit94", G(W.DHWilgoc), 1) &&
              P("Edit89", T(W.DHtReg), 2)))
            return false;
        Pz("Edit102", X(W.DHmix.X), 5);
    }
    if (Wl("CheckBox23")) {
        if (!(P("Edit79", X(W.CC2.X), 5) && P("Edit80", W.CC2.RH * 100, 2) && P("Edit81", R(W.CC2.Ro), 3) &&
              P("Edit82", Q(W.CC2Calkowita), 2) && P("Edit83", Q(W.CC2Jawna), 2) && P("Edit84", G(W.CC2Skropliny), 1)))
            return false;
        // Without a total capacity the quotient is not finite, so the field keeps its text and the
        // calculation goes on.
        Pz("Edit85", W.CC2Jawna / W.CC2Calkowita, 2);
        M.SetText("Edit103", FormatujWynikKCW(W.CC2BF));
    }
    if (!(P("Edit38", G(W.MasaNawilzania), 2) && P("Edit24", X(W.EA.X), 5) && P("Edit26", R(W.EA.Ro), 2) &&
          P("Edit29", V(W.Vwyrzutu), 2) && P("Edit30", T(W.EHA.T), 2) && P("Edit31", X(W.EHA.X), 5) &&
          P("Edit32", W.EHA.RH * 100, 2) && P("Edit33", R(W.EHA.Ro), 3) && P("Edit39", G(W.SkroplinyWyrzutni), 2) &&
          P("Edit55", Q(W.CC1Calkowita), 2) && P("Edit56", Q(W.CC1Jawna), 2)))
        return false;
    Pz("Edit69", W.CC1Jawna / W.CC1Calkowita, 2);
    M.SetText("Edit101", FormatujWynikKCW(W.CC1BF));
    if (!(P("Edit52", X(W.CC1.X), 5) && P("Edit53", W.CC1.RH * 100, 2) && P("Edit54", R(W.CC1.Ro), 2) &&
          P("Edit62", G(W.CC1Skropliny), 1) && P("Label151", Q(W.PomCalkowite), 2) && P("Label152", Q(W.PomJawne), 2) &&
          P("Label153", Q(W.PomUtajone), 2) && P("Label154", G(W.PomWilgoc), 2) && P("Label160", W.PomSHR, 2) &&
          P("Label163", I ? Di2Btulb(W.PomEps) : W.PomEps, 2) && P("Edit6", T(t_), 2) &&
          P("Edit65", X(W.HA.X), 5) && P("Edit66", W.HA.RH * 100, 2) && P("Edit67", R(W.HA.Ro), 3) &&
          P("Edit68", T(W.HA.T), 3)))
        return false;
    // With entered gains the slope and room humidity are results. Edit25 is read again in the next
    // pass as the extract humidity.
    if (Wl("RadioButton4")) {
        if (!(P("Edit58", I ? Di2Btulb(W.Eps) : W.Eps, 0) && P("Edit25", W.RHR * 100, 2))) return false;
    }
    return true;
}

// Takes the texts shown in the model and not the raw results, so units and rounding match the
// window.
std::vector<TGrupaWynikuKCW> TKalkulatorKCW::TrescWynikowKCW() const
{
    const bool I = ip();
    const QString kw = I ? "Btu/h" : "kW", kg = I ? "lb/h" : "kg/h", st = I ? "F" : "C", vol = I ? "CFM" : "m3/h";
    struct W {
        const char* pole;
        QString napis, zrodlo, jedn;
    };
    struct G {
        const char *nazwa, *wlacznik;
        QString napis;
        std::vector<W> wiersze;
    };
    // Built anew on each call, so language and units follow the current settings. The first name
    // in a row is the target field of the results list and the third is the source in this model;
    // equal names such as Edit1 are different fields.
    const std::vector<G> grupy = {
        {"GroupBox1", "CheckBox1", "REKUPERATOR",
         {{"Edit1", "SPRAWNOŚĆ TEMPERATUROWA", "Edit34", "%"}, {"Edit2", "SPRAWNOŚĆ ODZYSKU WILGOCI", "Edit35", "%"},
          {"Edit3", "ODZYSKANA MOC JAWNA", "Edit28", kw}, {"Edit4", "ODZYSKANA MOC CAŁKOWITA", "Edit48", kw}}},
        {"GroupBox2", "CheckBox2", "KOMORA MIESZANIA",
         {{"Edit5", "STOPIEŃ RECYRKULACJI", "Edit36", "%"}, {"Edit6", "ODZYSKANA MOC JAWNA", "Edit27", kw},
          {"Edit7", "ODZYSKANA MOC CAŁKOWITA", "Edit49", kw}}},
        {"GroupBox6", "CheckBox22", TekstPLEN20("NAGRZEWNICA WSTĘPNA", "PRE-HEATER"),
         {{"Edit12", TekstPLEN20("MOC CIEPLNA", "HEATING CAPACITY"), "Edit74", kw}}},
        {"GroupBox3", "CheckBox13", TekstPLEN20("CHŁODNICA WSTĘPNA", "PRE-COOLER"),
         {{"Edit8", "MOC CHŁODNICZA JAWNA", "Edit56", kw}, {"Edit9", "MOC CHŁODNICZA CAŁKOWITA", "Edit55", kw}}},
        {"GroupBox7", "CheckBox24", TekstPLEN20("OSUSZACZ ADSORPCYJNY", "DESICCANT DEHUMIDIFIER"),
         {{"Edit13", TekstPLEN20("MOC JAWNA", "SENSIBLE CAPACITY"), "Edit93", kw},
          {"Edit14", TekstPLEN20("MOC CAŁKOWITA", "TOTAL CAPACITY"), "Edit92", kw},
          {"Edit15", TekstPLEN20("ODPROWADZONA WILGOĆ", "MOISTURE REMOVED"), "Edit94", kg},
          {"Edit16", TekstPLEN20("TEMPERATURA REGENERACJI", "REGENERATION TEMPERATURE"), "Edit89", st},
          {"Edit17", TekstPLEN20("STRUMIEŃ REGENERACYJNY", "REGENERATION AIR FLOW"), "Edit99", vol}}},
        {"GroupBox8", "CheckBox23", TekstPLEN20("CHŁODNICA WTÓRNA", "POST-COOLER"),
         {{"Edit18", TekstPLEN20("MOC CHŁODNICZA JAWNA", "SENSIBLE COOLING CAPACITY"), "Edit83", kw},
          {"Edit19", TekstPLEN20("MOC CHŁODNICZA CAŁKOWITA", "TOTAL COOLING CAPACITY"), "Edit82", kw},
          {"Edit20", TekstPLEN20("MASA SKROPLIN", "CONDENSATE MASS FLOW"), "Edit84", kg}}},
        {"GroupBox4", "CheckBox3", TekstPLEN20("NAGRZEWNICA WTÓRNA", "RE-HEATER"),
         {{"Edit10", "MOC CIEPLNA", "Edit21", kw}}},
        {"GroupBox5", "CheckBox4", "NAWILŻACZ POWIETRZA", {{"Edit11", "MASA PARY", "Edit38", kg}}},
    };
    std::vector<TGrupaWynikuKCW> wynik;
    for (const auto& g : grupy) {
        TGrupaWynikuKCW t;
        t.Nazwa = QString::fromLatin1(g.nazwa);
        t.Napis = g.napis;
        // A section that is off keeps its rows with empty values, so the number and order of rows
        // do not depend on the switches.
        const bool wl = M.Checked(QString::fromLatin1(g.wlacznik));
        for (const auto& w : g.wiersze)
            t.Wiersze.push_back({QString::fromLatin1(w.pole), w.napis, wl ? M.Text(w.zrodlo) : QString(), w.jedn});
        wynik.push_back(t);
    }
    return wynik;
}

}  // namespace ahu
