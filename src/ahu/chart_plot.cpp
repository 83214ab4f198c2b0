// Guard and plot of the AHU selection on the chart, and the design points of a
// climate year.
#include "ahu/chart_plot.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "climate/epw_hours.h"
#include "core/interface_state.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

namespace ahu {

// Checks the calculated air states section by section, turns them into chart points and processes,
// and picks the design hours of a climate year. The guard walks the results in WynikiKCW in the
// user's section order and only returns its texts; it draws nothing. Plotting adds points to the
// chart table and records the chain of air states, with their airflows, in PrzeplywyKCW. The
// processes are then built from that chain, so the points must be plotted first. The axis fit
// reads the finished point table, while the design point search is independent and writes back
// into WynikiKCW.
TPrzeplywyKCW PrzeplywyKCW;

namespace {

const QString kKoniec = QStringLiteral("\r\n");

bool Liczba(const QString& tekst, double& v)
{
    return numtext::TryStrToFloat(tekst.trimmed(), v);
}
bool Pusty(const QString& tekst)
{
    return tekst.trimmed().isEmpty();
}
// A typed temperature in °C, converted from °F in IP mode. Blank or unreadable text gives NaN,
// unlike CzytajTemperature14, which gives 0, so the guard can tell a missing value from a real
// zero.
double CzytajTemp(const QString& tekst)
{
    double v;
    if (!Liczba(tekst, v))
        return std::nan("");
    return core::CzyIP() ? F2T(v) : v;
}
// Rounded to `miejsca` decimals (halves to even), shortest form.
QString R(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

// Walk state along the chain and the two lists.
struct TSpacer {
    // State of the air entering the section being checked, in °C and kg/kg. Each section is
    // compared with it and then replaces it with its own outlet.
    double t, x;
    QString bledy, ostrzezenia;
    void Blad(const QString& l) { bledy += l + kKoniec; }
    void Ostrzezenie(const QString& l) { ostrzezenia += l + kKoniec; }
    // A temperature that falls below (or is not a number).
    bool Spada(double tNowa) const { return std::isnan(tNowa) || tNowa < t - 0.05; }
    // The 0.05 K margin keeps rounding noise from being reported: from 20 °C an outlet of 20.04
    // passes and 20.06 counts as a rise. NaN is tested explicitly because a plain comparison with
    // it is false and would pass.
    bool Rosnie(double tNowa) const { return std::isnan(tNowa) || tNowa > t + 0.05; }
    // The moisture margin is 5e-5 kg/kg, that is 0.05 g/kg, with NaN again counted as a failure.
    bool XRosnie(double xNowe) const { return std::isnan(xNowe) || xNowe > x + 5e-5; }
    bool XSpada(double xNowe) const { return std::isnan(xNowe) || xNowe < x - 5e-5; }
};

// Shared check of both coolers: the outlet may be neither warmer nor moister than the inlet. The
// flag wstepna only selects the wording.
void TestChlodnicy(TSpacer& s, double tWylotu, double xWylotu, bool wstepna)
{
    if (s.Rosnie(tWylotu))
        s.Blad((wstepna ? TekstPLEN14(QStringLiteral("- Chlodnica wstepna GRZEJE: t "),
                                      QStringLiteral("- Pre-cooler HEATS the air: t "))
                        : TekstPLEN14(QStringLiteral("- Chlodnica wtorna GRZEJE: t "),
                                      QStringLiteral("- After-cooler HEATS the air: t ")))
               + OpisTemperatury14(s.t) + QStringLiteral(" -> ") + OpisTemperatury14(tWylotu));
    if (s.XRosnie(xWylotu))
        s.Blad(wstepna ? TekstPLEN14(QStringLiteral("- Chlodnica wstepna NAWILZA (X rosnie)"),
                                     QStringLiteral("- Pre-cooler HUMIDIFIES the air (X rises)"))
                       : TekstPLEN14(QStringLiteral("- Chlodnica wtorna NAWILZA (X rosnie)"),
                                     QStringLiteral("- After-cooler HUMIDIFIES the air (X rises)")));
    // The walk moves on even after an error, so the next section is judged against this outlet and
    // one fault is not reported again further down the chain. If the outlet is NaN, later
    // comparisons with it are false until a section supplies a number again.
    s.t = tWylotu;
    s.x = xWylotu;
}

// Judges the wheel itself by the air leaving it before the bypass mix (DHxr and DH.T), then the
// net effect and the outlet by the mixed state DHmix. The typed settings are checked in between; a
// field that holds no number is passed over.
void TestOsuszacza(TSpacer& s, const TKalkulatorKCW& k)
{
    const TWynikiKCW& w = WynikiKCW;
    const TForm14Model& M = k.M;
    if (s.XRosnie(w.DHxr))
        s.Blad(TekstPLEN14(QStringLiteral("- Osuszacz NAWILZA: X "), QStringLiteral("- Desiccant wheel HUMIDIFIES the air: X "))
               + OpisWilgoci14(s.x) + QStringLiteral(" -> ") + OpisWilgoci14(w.DHxr));
    if (s.Spada(w.DH.T))
        s.Blad(TekstPLEN14(QStringLiteral("- Osuszacz CHLODZI (sorpcja powinna grzac)"),
                           QStringLiteral("- Desiccant wheel COOLS the air (sorption must heat it)")));
    double v;
    // The order of the tests matters: impossible values are caught first, so 85 to 100 % is the
    // only band left for the warning. Writing !(v > 0) instead of v <= 0 also catches NaN.
    if (Liczba(M.Text(QStringLiteral("Edit97")), v)) {
        if (v > 100)
            s.Blad(TekstPLEN14(QStringLiteral("- Sprawnosc regeneracji powyzej 100 % jest niemozliwa"),
                               QStringLiteral("- Regeneration efficiency above 100 % is impossible")));
        else if (!(v > 0))
            s.Blad(TekstPLEN14(QStringLiteral("- Sprawnosc regeneracji musi byc wieksza od zera"),
                               QStringLiteral("- Regeneration efficiency must be greater than zero")));
        else if (v > 85)
            s.Ostrzezenie(TekstPLEN14(QStringLiteral("- Sprawnosc regeneracji "), QStringLiteral("- Regeneration efficiency "))
                          + R(v, 1)
                          + TekstPLEN14(QStringLiteral(" % jest bardzo wysoka - realnie do 85 % (z odzyskiem ciepla)"),
                                        QStringLiteral(" % is very high - up to 85 % in practice (with heat recovery)")));
    }
    if (Liczba(M.Text(QStringLiteral("Edit88")), v)) {
        // A value above 3 is read as a percentage: 18 becomes 0.18, while 0.18 stays as typed. The
        // limits and the message below therefore work on the fraction.
        if (v > 3)
            v /= 100;
        if (v < 0.05 || v > 0.30)
            s.Ostrzezenie(TekstPLEN14(QStringLiteral("- Wspolczynnik ciepla adsorpcji "),
                                      QStringLiteral("- Heat of adsorption coefficient "))
                          + R(v, 2)
                          + TekstPLEN14(QStringLiteral(" jest spoza typowego zakresu 0,10-0,25"),
                                        QStringLiteral(" is outside the typical range 0.10-0.25")));
    }
    // Shares of 0 or less and of 100 % or more are errors. Between them, a warning appears only
    // below 10 % or above 50 %, which is wider than the typical range quoted in the text.
    if (Liczba(M.Text(QStringLiteral("Edit96")), v)) {
        if (!(v > 0))
            s.Blad(TekstPLEN14(QStringLiteral("- Udzial strumienia regeneracyjnego musi byc wiekszy od zera"),
                               QStringLiteral("- The regeneration air share must be greater than zero")));
        else if (v >= 100)
            s.Blad(TekstPLEN14(QStringLiteral("- Udzial strumienia regeneracyjnego nie moze siegac 100 %"),
                               QStringLiteral("- The regeneration air share cannot reach 100 %")));
        else if (v < 10 || v > 50)
            s.Ostrzezenie(TekstPLEN14(QStringLiteral("- Udzial strumienia regeneracyjnego "),
                                      QStringLiteral("- Regeneration air share "))
                          + R(v, 1)
                          + TekstPLEN14(QStringLiteral(" % jest spoza typowego zakresu 25-33 %"),
                                        QStringLiteral(" % is outside the typical range 25-33 %")));
    }
    // s.x still holds the wheel's inlet here, so this comparison has to come before the walk takes
    // over DHmix. A difference under 0.05 g/kg counts as no drying.
    if (std::abs(w.DHmix.X - s.x) < 5e-5)
        s.Ostrzezenie(TekstPLEN14(
            QStringLiteral("- Osuszacz nic nie osusza NETTO: X po zmieszaniu z obejsciem jest rowne X na wlocie"),
            QStringLiteral("- The desiccant section does nothing NET: X after the bypass mix equals the inlet X")));
    const double tr = w.DHtReg;
    // NaN is tested together with the upper limit so that a regeneration temperature that could
    // not be calculated is an error. In the branch below it would fail the comparison and go
    // unreported.
    if (std::isnan(tr) || tr > 180)
        s.Blad(TekstPLEN14(QStringLiteral("- Wyliczona temperatura regeneracji "),
                           QStringLiteral("- Calculated regeneration temperature "))
               + OpisTemperatury14(tr)
               + TekstPLEN14(QStringLiteral(" przekracza granice stabilnosci sorbentu (ok. 180 C)."),
                             QStringLiteral(" exceeds the stability limit of the desiccant (about 180 C)."))
               + TekstPLEN14(QStringLiteral(" Zwieksz udzial strumienia regeneracyjnego lub zmniejsz glebokosc osuszania."),
                             QStringLiteral(" Increase the regeneration air share or reduce the depth of drying.")));
    else if (tr > 140)
        s.Ostrzezenie(TekstPLEN14(QStringLiteral("- Wyliczona temperatura regeneracji "),
                                  QStringLiteral("- Calculated regeneration temperature "))
                      + OpisTemperatury14(tr)
                      + TekstPLEN14(QStringLiteral(" jest wysoka - typowo 90-140 C dla zelu krzemionkowego"),
                                    QStringLiteral(" is high - typically 90-140 C for silica gel")));
    // The next section receives the air after the bypass mix, not the air straight from the wheel.
    s.t = w.DHmix.T;
    s.x = w.DHmix.X;
}

// Switch of each section id 1..8.
const char* const kWlaczniki[9] = {"", "CheckBox1", "CheckBox2", "CheckBox22", "CheckBox13",
                                   "CheckBox24", "CheckBox23", "CheckBox3", "CheckBox4"};

// The range check comes before the table lookup, so an id outside 1..8 counts as switched off
// instead of reading past the array. Entry 0 of the table is only a filler that lets ids index it
// directly.
bool Wlaczona(const TKalkulatorKCW& k, int id)
{
    return id >= 1 && id <= 8 && k.M.Checked(QString::fromLatin1(kWlaczniki[id]));
}

// Point and chain writers of the plot.
struct TRysownik {
    QString kodPolozenia;
    double tOstatni = 0, xOstatni = 0;
    // Adds a point; its index, or 0 when the table is full. A name already on
    // the chart gets the first free "_2".."_9", so processes join the right points.
    int Punkt(const QString& nazwa, const TStanKCW& s, const QString& kod, const QString& opis = {})
    {
        // Points are numbered from 1, which leaves 0 free to mean that no point was added;
        // WLancuchu accepts that 0 and skips the entry.
        if (IlePunktow >= MaksPunktow)
            return 0;
        // Names hold at most 10 characters, so the search for duplicates uses the shortened name.
        // The suffix replaces the end of a long name: a second "SUPPLYAIR1" becomes "SUPPLYAI_2".
        // If "_2" to "_9" are all taken, the duplicate name stays.
        QString n = nazwa.left(10);
        if (OstatniPunktONazwie(n) > 0) {
            for (int i = 2; i <= 9; ++i) {
                const QString przyrostek = QStringLiteral("_") + QString::number(i);
                const QString kandydat = nazwa.left(10 - przyrostek.size()) + przyrostek;
                if (OstatniPunktONazwie(kandydat) == 0) {
                    n = kandydat;
                    break;
                }
            }
        }
        ++IlePunktow;
        TPunktWykresu& p = Wykres.Punkty[IlePunktow];
        // Clears the slot first, so that nothing from a point that used it earlier survives in
        // fields not set below.
        p = TPunktWykresu{};
        p.Nazwa = n;
        p.X = s.X;
        p.T = s.T;
        p.PolozenieOpisu = kodPolozenia;
        p.KodPrzemiany = kod;
        p.Opis = opis;
        // Receives only the index, so the entry must be filled in and counted before this call.
        PrzeliczPunkt(IlePunktow);
        return IlePunktow;
    }
    // Appends a plotted point and its airflow to the chain and returns the entry number, or 0 if
    // there is no point or all 20 entries are used. Entries start at 1. The last state is
    // remembered only on success, because the room point is later derived from it.
    int WLancuchu(int punkt, const TStanKCW& s, double v)
    {
        if (punkt == 0 || PrzeplywyKCW.Ile >= 20)
            return 0;
        ++PrzeplywyKCW.Ile;
        PrzeplywyKCW.Wpisy[static_cast<std::size_t>(PrzeplywyKCW.Ile)] = {punkt, v};
        tOstatni = s.T;
        xOstatni = s.X;
        return PrzeplywyKCW.Ile;
    }
};

// Label position code given to every point of one plot. The first ticked button in this order
// wins, and "_D" applies when none of the three is ticked.
QString KodPolozeniaOpisu()
{
    const TUstawieniaWykresu& u = UstawieniaWykresu;
    if (u.RadioButton2)
        return QStringLiteral("_P");
    if (u.RadioButton3)
        return QStringLiteral("_G");
    if (u.RadioButton4)
        return QStringLiteral("_L");
    return QStringLiteral("_D");
}

// Rounded to the nearest ten, halves to even.
int DoDziesiatek(double v)
{
    // With the usual rounding mode 25 gives 20 and 35 gives 40, so the result is never more than 5
    // away from the value. DopasujZakresyOsiKCW relies on that.
    return static_cast<int>(std::nearbyint(v / 10) * 10);
}

}  // namespace

QString TekstPLEN14(const QString& pl, const QString& en)
{
    return core::CzyPolski() ? pl : en;
}

QString OpisTemperatury14(double t)
{
    return core::CzyIP() ? R(T2F(t), 1) + QStringLiteral(" F") : R(t, 1) + QStringLiteral(" C");
}

// Takes kg/kg as stored in the results and scales to g/kg first: 0.0075 is shown as "7.5 g/kg".
// The IP conversion is given the same g/kg value.
QString OpisWilgoci14(double x)
{
    return core::CzyIP() ? R(X2W(1000 * x), 2) + QStringLiteral(" gr/lb") : R(1000 * x, 2) + QStringLiteral(" g/kg");
}

// Follows the supply air from the outdoor state through the switched-on sections and collects
// every problem instead of stopping at the first. It depends on WynikiKCW holding the results for
// the current settings of k, since some checks read the typed fields and others the stored states.
TWynikStraznikaKCW StraznikFizykiKCW(const TKalkulatorKCW& k)
{
    const TWynikiKCW& w = WynikiKCW;
    TSpacer s{w.OA.T, w.OA.X, {}, {}};
    // Written as a negation so that a NaN airflow is reported as well as zero or a negative one.
    if (!(w.Vs > 0))
        s.Blad(TekstPLEN14(QStringLiteral("- Strumien powietrza nawiewanego jest zerowy lub ujemny"),
                           QStringLiteral("- Supply air flow is zero or negative")));
    for (const int id : k.KolejnoscSekcjiKCW()) {
        if (!Wlaczona(k, id))
            continue;
        switch (id) {
        // Recovery and mixing may heat, cool, dry or humidify depending on the other air stream,
        // so no direction is checked and the walk just takes over their outlet.
        case 1:
            s.t = w.HR.T;
            s.x = w.HR.X;
            break;
        case 2:
            s.t = w.MA.T;
            s.x = w.MA.X;
            break;
        case 3:
            if (s.Spada(w.HC1.T))
                s.Blad(TekstPLEN14(QStringLiteral("- Nagrzewnica wstepna CHLODZI: t "),
                                   QStringLiteral("- Pre-heater COOLS the air: t "))
                       + OpisTemperatury14(s.t) + QStringLiteral(" -> ") + OpisTemperatury14(w.HC1.T));
            if (s.XRosnie(w.HC1.X))
                s.Blad(TekstPLEN14(QStringLiteral("- Nagrzewnica wstepna zmienia wilgotnosc (X rosnie)"),
                                   QStringLiteral("- Pre-heater changes the moisture content (X rises)")));
            s.t = w.HC1.T;
            s.x = w.HC1.X;
            break;
        // The pre-cooler is judged by the outlet temperature typed in Edit50, not by CC1.T, while
        // its moisture comes from the results. An Edit50 without a number arrives as NaN and
        // raises the heating error.
        case 4: TestChlodnicy(s, CzytajTemp(k.M.Text(QStringLiteral("Edit50"))), w.CC1.X, true); break;
        case 5: TestOsuszacza(s, k); break;
        case 6: TestChlodnicy(s, w.CC2.T, w.CC2.X, false); break;
        case 7:
            // The check compares the inlet with the required supply temperature Ts, but the walk
            // continues from the calculated outlet HC2.
            if (s.Spada(w.Ts))
                s.Blad(TekstPLEN14(QStringLiteral("- Nagrzewnica CHLODZI: t "), QStringLiteral("- Heater COOLS the air: t "))
                       + OpisTemperatury14(s.t) + QStringLiteral(" -> ") + OpisTemperatury14(w.Ts));
            if (s.XRosnie(w.HC2.X))
                s.Blad(TekstPLEN14(QStringLiteral("- Nagrzewnica zmienia wilgotnosc (X rosnie)"),
                                   QStringLiteral("- Heater changes the moisture content (X rises)")));
            s.t = w.HC2.T;
            s.x = w.HC2.X;
            break;
        case 8:
            // Only the moisture is checked, as humidifying may lower the air temperature or leave
            // it nearly unchanged depending on the method.
            if (s.XSpada(w.HA.X))
                s.Blad(TekstPLEN14(QStringLiteral("- Nawilzacz OSUSZA: X "), QStringLiteral("- Humidifier DRIES the air: X "))
                       + R(1000 * s.x, 2) + QStringLiteral(" -> ") + R(1000 * w.HA.X, 2) + QStringLiteral(" g/kg"));
            s.t = w.HA.T;
            s.x = w.HA.X;
            break;
        default: break;
        }
    }
    return {s.bledy, s.ostrzezenia};
}

QString KomunikatBledowStraznika(const TWynikStraznikaKCW& w)
{
    // The list already ends with a line break, so a single extra one is enough to leave an empty
    // line before the closing advice.
    return TekstPLEN14(QStringLiteral("STRAZNIK FIZYKI - wykryto bledy. Wykres NIE zostal narysowany:"),
                       QStringLiteral("PHYSICS GUARD - errors detected. The chart has NOT been drawn:"))
           + kKoniec + kKoniec + w.Bledy + kKoniec
           + TekstPLEN14(QStringLiteral("Popraw nastawy sekcji lub kolejnosc urzadzen i narysuj ponownie."),
                         QStringLiteral("Correct the section settings or the order of components and draw again."));
}

QString KomunikatOstrzezenStraznika(const TWynikStraznikaKCW& w)
{
    return TekstPLEN14(QStringLiteral("STRAZNIK FIZYKI - dane spoza typowego zakresu:"),
                       QStringLiteral("PHYSICS GUARD - data outside the typical range:"))
           + kKoniec + kKoniec + w.Ostrzezenia + kKoniec
           + TekstPLEN14(QStringLiteral("Wykres zostanie narysowany - sprawdz, czy takie nastawy sa zamierzone."),
                         QStringLiteral("The chart will be drawn - please check whether these settings are intended."));
}

void RysujPunktyKCW(const TKalkulatorKCW& k)
{
    // Emptied before the switch is tested, so a plot with the points turned off leaves no old
    // chain for RysujPrzemianyKCW to join.
    PrzeplywyKCW = {};
    const TForm14Model& M = k.M;
    if (!M.Checked(QStringLiteral("CheckBox11")))
        return;
    const TWynikiKCW& w = WynikiKCW;
    TRysownik r;
    r.kodPolozenia = KodPolozeniaOpisu();
    const auto T = [&M](const char* n) { return M.Text(QString::fromLatin1(n)); };
    const auto C = [&M](const char* n) { return M.Checked(QString::fromLatin1(n)); };
    const auto ro = [](const TStanKCW& s) { return s.Ro; };
    const double vs = w.Vs;

    // Each plotted state is added by Punkt and then linked by WLancuchu. The order of these calls
    // is the order in which the processes are later joined, so the outdoor air comes first.
    if (C("CheckBox5"))
        r.WLancuchu(r.Punkt(T("Edit40"), w.OA, {}), w.OA, w.Vcz);
    for (const int id : k.KolejnoscSekcjiKCW()) {
        const bool wl = Wlaczona(k, id);
        switch (id) {
        case 1:
            // The airflow is restated at the density of the new state, keeping the mass flow: 1000
            // m³/h of outdoor air at 1.30 kg/m³ becomes about 1083 m³/h at 1.20 kg/m³.
            if (C("CheckBox7") && wl && T("Edit34").trimmed() != QLatin1String("0"))
                r.WLancuchu(r.Punkt(T("Edit41"), w.HR, QStringLiteral("ODZYSK")), w.HR, ro(w.OA) / ro(w.HR) * w.Vcz);
            break;
        case 2:
            // The entry number is kept so that the recirculation line can end at this point. The
            // supply airflow is converted from supply density: 5000 m³/h at 1.20 kg/m³ is 4800
            // m³/h at 1.25 kg/m³.
            if (C("CheckBox8") && wl && T("Edit36").trimmed() != QLatin1String("0"))
                PrzeplywyKCW.WpisMA = r.WLancuchu(r.Punkt(T("Edit42"), w.MA, QStringLiteral("MIESZANIE")), w.MA,
                                                  w.RoNawiewu / ro(w.MA) * vs);
            break;
        case 3:
            if (C("CheckBox19") && wl && !Pusty(T("Edit70")))
                r.WLancuchu(r.Punkt(T("Edit75"), w.HC1, {}), w.HC1, w.RoNawiewu / ro(w.HC1) * vs);
            break;
        case 4:
            if (wl && C("CheckBox14") && !Pusty(T("Edit50")) && !Pusty(T("Edit51"))) {
                // With CheckBox15 ticked and the heater of section 7 switched off, the supply
                // airflow is used unchanged; otherwise it is converted to the density behind this
                // cooler.
                const double v = C("CheckBox15") && !Wlaczona(k, 7) ? vs : w.RoNawiewu / ro(w.CC1) * vs;
                r.WLancuchu(r.Punkt(T("Edit11"), w.CC1, QStringLiteral("CHLODZENIE")), w.CC1, v);
            }
            break;
        case 5:
            // The regeneration state is added as a point but not to the chain, so no process is
            // drawn to it. The finite checks keep a failed regeneration calculation off the chart.
            if (C("CheckBox25") && wl && !Pusty(T("Edit87")) && std::isfinite(w.Regen.T) && std::isfinite(w.Regen.X))
                r.Punkt(T("Edit86") + QStringLiteral("reg"), w.Regen, {});
            if (C("CheckBox21") && wl && !Pusty(T("Edit87")))
                r.WLancuchu(r.Punkt(T("Edit86"), w.DHmix, {}), w.DHmix, vs);
            break;
        case 6:
            if (wl && C("CheckBox20") && !Pusty(T("Edit77")) && !Pusty(T("Edit78")))
                r.WLancuchu(r.Punkt(T("Edit76"), w.CC2, QStringLiteral("CHLODZENIE")), w.CC2, vs);
            break;
        case 7:
            if (wl && C("CheckBox9"))
                r.WLancuchu(r.Punkt(T("Edit43"), w.HC2, QStringLiteral("GRZANIE")), w.HC2, vs);
            break;
        case 8: {
            double masa;
            // The number is tested only after it has been read successfully, so masa is never used
            // uninitialised. Blank, zero or negative text draws no point.
            if (wl && Liczba(T("Edit38"), masa) && masa > 0)
                r.WLancuchu(r.Punkt(T("Edit57"), w.HA, QStringLiteral("NAWILZANIE")), w.HA, vs);
            break;
        }
        default: break;
        }
    }
    if (C("CheckBox10")) {
        // Saved before the extract point is linked, because WLancuchu would overwrite the last
        // supply state with the extract state.
        const double tPrzed = r.tOstatni, xPrzed = r.xOstatni;
        const bool gora = T("ComboBox1") == kWywiewGora;
        if (!gora) {
            // Without top extract the room and the extract share one state, so one point carries
            // both names joined by "=", cut to 10 characters like any other.
            PrzeplywyKCW.WpisEA = r.WLancuchu(r.Punkt(T("Edit44") + u'=' + T("Edit61"), w.EA, QStringLiteral("NAWIEW"),
                                                      QStringLiteral("EXHOUST")),
                                              w.EA, w.Ve - w.Vrec);
        } else {
            PrzeplywyKCW.WpisEA = r.WLancuchu(
                r.Punkt(T("Edit44"), w.EA, QStringLiteral("NAWIEW"), QStringLiteral("EXHOUST")), w.EA, w.Ve - w.Vrec);
            // With top extract the room lies halfway between the last plotted supply state and the
            // extract: 16 °C and 26 °C give 21 °C. It stays outside the chain, so the process runs
            // straight from supply to extract.
            TStanKCW pokoj;
            pokoj.T = (tPrzed + w.EA.T) / 2;
            pokoj.X = (xPrzed + w.EA.X) / 2;
            r.Punkt(T("Edit61"), pokoj, {}, QStringLiteral("ROOM"));
        }
    }
    if (C("CheckBox6"))
        r.WLancuchu(r.Punkt(T("Edit45"), w.EHA, QStringLiteral("WYWIEW")), w.EHA, w.Vwyrzutu);
}

void RysujPrzemianyKCW(const TKalkulatorKCW& k)
{
    const TForm14Model& M = k.M;
    if (!M.Checked(QStringLiteral("CheckBox12")))
        return;
    const TPrzeplywyKCW& p = PrzeplywyKCW;
    const auto nazwa = [](int punkt) { return Wykres.Punkty[punkt].Nazwa.str(); };
    // Refuses when the process table is full or an index lies outside the plotted points. The
    // process refers to its ends by name, not index, which is why Punkt keeps names distinct. Two
    // full 10-character names and the dash make 21 characters, so the joined name loses its last
    // one.
    const auto dodaj = [&nazwa](int a, int b, double v) {
        if (IlePrzemian >= MaksPrzemian || a < 1 || a > IlePunktow || b < 1 || b > IlePunktow)
            return false;
        ++IlePrzemian;
        TPrzemianaWykresu& pr = Wykres.Przemiany[IlePrzemian];
        pr = TPrzemianaWykresu{};
        pr.Nazwa = (nazwa(a) + u'-' + nazwa(b)).left(20);
        pr.Punkt1 = nazwa(a);
        pr.Punkt2 = nazwa(b);
        pr.Rysuj = true;
        pr.V = v;
        return true;
    };
    // Joins neighbouring entries, at most 19 processes from 20 entries, each with the airflow of
    // its starting point. The chain has no gaps, so the first empty entry marks its end.
    for (int i = 1; i < 20; ++i) {
        const TWpisPrzeplywuKCW& a = p.Wpisy[static_cast<std::size_t>(i)];
        const TWpisPrzeplywuKCW& b = p.Wpisy[static_cast<std::size_t>(i + 1)];
        if (a.Punkt < 1 || b.Punkt < 1)
            break;
        if (!dodaj(a.Punkt, b.Punkt, a.V))
            break;
    }
    // Draws the recirculated air from the extract to the mixing point, the second stream that the
    // chain itself does not contain. Either entry number is 0 when its point was not plotted, and
    // the line is then left out.
    if (M.Text(QStringLiteral("Edit36")).trimmed() != QLatin1String("0") && p.WpisEA >= 1 && p.WpisEA <= 20
        && p.WpisMA >= 1 && p.WpisMA <= 20)
        dodaj(p.Wpisy[static_cast<std::size_t>(p.WpisEA)].Punkt, p.Wpisy[static_cast<std::size_t>(p.WpisMA)].Punkt,
              WynikiKCW.Vrec);
    if (M.Checked(QStringLiteral("CheckBox16")) && IleWspolczynnikow < MaksLiniiKierunkowych) {
        ++IleWspolczynnikow;
        TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[IleWspolczynnikow];
        l = TWspolczynnikKierunkowy{};
        l.Nazwa = (QStringLiteral("SHR=") + R(WynikiKCW.PomSHR, 2) + QStringLiteral(" DFP")).left(20);
        l.Wartosc = std::nearbyint(WynikiKCW.PomEps);
        // The line passes through the last but one point of the table, or through the only point
        // if there is just one. With no points the name stays as initialised.
        if (IlePunktow >= 1)
            l.PunktPrzeciecia = Wykres.Punkty[IlePunktow >= 2 ? IlePunktow - 1 : 1].Nazwa.str();
        l.Rysuj = true;
        l.ZyskiCiepla = numtext::FloatToStr(WynikiKCW.ZyskiQ).left(10);
        // The stored moisture gain is divided by 3600 before it is written, so 7.2 becomes 0.002,
        // and the text is cut to 10 characters.
        l.ZyskiWilgoci = numtext::FloatToStr(WynikiKCW.ZyskiW / 3600).left(10);
    }
}

// Widens the chart's axes to take in every point in the table; an axis that already reaches far
// enough is not moved, and none is narrowed.
void DopasujZakresyOsiKCW()
{
    TUstawieniaWykresu& u = UstawieniaWykresu;
    for (int i = 1; i <= IlePunktow; ++i) {
        const TPunktWykresu& p = Wykres.Punkty[i];
        // Rounding to tens is off by at most 5, so adding 5 still covers the point: 43 gives 45
        // and 46 gives 55. The lower limit mirrors this, with -12 giving -15.
        if (p.T > u.UpDown2.Position)
            u.UpDown2.UstawPozycje(DoDziesiatek(p.T) + 5);
        if (p.T < u.UpDown1.Position)
            u.UpDown1.UstawPozycje(DoDziesiatek(p.T) - 5);
        // The moisture axis is in g/kg while points store kg/kg: 0.0234 becomes 23.4 and moves the
        // limit to 25.
        if (1000 * p.X > u.UpDown3.Position)
            u.UpDown3.UstawPozycje(DoDziesiatek(1000 * p.X) + 5);
    }
}

void WyznaczPunktyProjektoweKCW()
{
    TWynikiKCW& w = WynikiKCW;
    // Set before the early return, so values of a previously loaded year do not remain when no
    // hours are loaded. The winter value of 100 also starts the search for the minimum.
    w.LatoT = w.LatoRH = w.LatoH = 0;
    w.ZimaT = 100;
    w.ZimaRH = 100;
    if (climate::IleGodzinEPW <= 0)
        return;
    double hMax = -1e9;
    for (int i = 1; i <= climate::IleGodzinEPW; ++i) {
        const climate::TGodzinaEPW& g = climate::GodzinyEPW[i];
        // Winter is the coldest hour with its own humidity. The strict comparison keeps the first
        // of several equally cold hours.
        if (g.T < w.ZimaT) {
            w.ZimaT = g.T;
            w.ZimaRH = g.RH;
        }
        const double h = entalpia(g.X, g.T);
        // Summer is the hour of highest enthalpy, not of highest temperature: 27 °C with 15 g/kg
        // (about 65 kJ/kg) beats 30 °C with 10 g/kg (about 56 kJ/kg). The hour's temperature and
        // humidity are stored together so that they describe one real state.
        if (h > hMax) {
            hMax = h;
            w.LatoT = g.T;
            w.LatoRH = g.RH;
        }
    }
    w.LatoH = hMax;
}

}  // namespace ahu
