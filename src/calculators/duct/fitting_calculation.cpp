// Velocities, loss coefficient and losses of one fitting. The velocities take π
// as 3.1415, the areas of the loss rules π at full precision, as the sheet's
// stored results always have; the friction factor is stepped, not solved, so
// its value is the first multiple of 0.00001 past the Colebrook crossing.
#include "calculators/duct/fitting_calculation.h"

#include "calculators/duct/air_data.h"
#include "calculators/duct/loss_tables.h"
#include "core/interface_state.h"
#include "core/language_table.h"
#include "platform/number_errors.h"
#include "platform/numtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace duct {

// Turns the fitting dialog's texts into numbers, derives velocities, a loss coefficient and
// pressure losses from them, and writes the result into a sheet row. The steps communicate through
// the shared WartosciKsztaltki rather than through arguments, so their order matters:
// ObliczPredkosciKsztaltki and UstawWartosciDodawania fill it, ObliczZetaKsztaltki reads it and
// ends in ObliczStratyKsztaltki, and ZapiszKsztaltke then stores what they left. The density rho
// is read here but not assigned, so it must be set before the losses are computed.
// SumaStratArkusza carries the running total from the loss step to SumyPoZapisie. Failures leave
// as BladKsztaltki, while a fitting that a rule does not cover comes back as a refusal with a
// message.
TWartosciKsztaltki WartosciKsztaltki;
double SumaStratArkusza = 0;

namespace {

constexpr double kPiPredkosci = 3.1415;
constexpr double kPi = std::numbers::pi;
// With steps of 0.00001 this bound ends the friction search at λ = 10.
constexpr long kMaksKrokowTarcia = 1000000;

// The kind of bad value selects the message: an infinity is reported as a division by zero, a NaN
// as an invalid operation.
[[noreturn]] void BladWyniku(double v)
{
    throw BladKsztaltki{std::isinf(v) ? numtext::BladDzieleniaPrzezZero()
                                      : numtext::BladOperacjiBezWartosci()};
}

// Returns its argument unchanged when it is finite, so it can wrap an expression in place. Zero
// dimensions are caught this way, after the division instead of before it.
double Skonczona(double v)
{
    if (!std::isfinite(v)) BladWyniku(v);
    return v;
}

// 2ab/(a+b): a 0.4 × 0.2 m duct gives 0.16/0.6 = 0.267 m, and a square gives its own side. Two
// zero sides give NaN.
double Hydr(double a, double b) { return 2 * a * b / (a + b); }

// Velocity of V [m³/h] in a round section of diameter d [m].
double WOkragla(double V, double d) { return 4 * V / (kPiPredkosci * d * d * 3600); }
// Velocity of V [m³/h] in a rectangle a × b [m].
double WProstokatGodz(double V, double a, double b) { return V / (a * b * 3600); }
// Velocity of V [m³/s] in a rectangle a × b [m].
double WProstokatSek(double V, double a, double b) { return V / (a * b); }

// Included angle [deg] over length L of a difference Δ of dimensions.
double KatPrzejscia(double roznica, double L) { return 2 * std::atan(roznica / (2 * L)) * 180 / kPi; }

// These are exactly the types whose velocity block reads a branch flow (blocks 2, 6, 7 and 8). A
// new tee type has to be added both here and in BlokPredkosci, or its Vb > Vc check and its stored
// branch velocity are lost.
bool Trojnik(int rodzaj)
{
    return rodzaj == 4 || rodzaj == 6 || rodzaj == 13 || rodzaj == 15 || rodzaj == 29 || rodzaj == 30;
}

}  // namespace

double LiczbaPola(const QString& tekst)
{
    double v = 0;
    if (!numtext::TryStrToFloat(tekst, v))
        throw BladKsztaltki{numtext::BladKonwersjiLiczby(tekst)};
    return v;
}

QString TekstPola(double v, int miejsca)
{
    return numtext::FloatToStr(numtext::RoundHalfEven(v, miejsca));
}

// The block decides which dimension fields are read, whether flows are kept in m³/h or m³/s, and
// which velocity is shown as the second one. Blocks 1, 2 and 4 have round sections, 5, 6 and 9
// rectangular ones, and 3, 7 and 8 mix the two.
int BlokPredkosci(int rodzaj)
{
    switch (rodzaj) {
    case 1: case 2: case 3: case 5: case 9: case 19: case 21: case 23: case 25: case 27: case 31: case 33: case 35:
    case 37: case 39: case 40:
        return 1;
    case 4: case 6: return 2;
    case 7: case 16: return 3;
    case 8: return 4;
    case 10: case 11: case 12: case 14: case 18: case 20: case 22: case 24: case 26: case 28: case 32: case 34:
    case 36: case 38:
        return 5;
    case 13: case 15: return 6;
    case 29: return 7;
    case 30: return 8;
    case 17: return 9;
    default: return 0;
    }
}

// Writes just the members its block needs; the others keep what an earlier fitting left in the
// shared values. A throw part of the way through leaves the members assigned so far changed. The
// density comes from the argument here, not from rho.
TPredkosci ObliczPredkosciKsztaltki(int rodzaj, const TPolaKsztaltki& p, double gestosc)
{
    TWartosciKsztaltki& w = WartosciKsztaltki;
    TPredkosci wynik;
    const auto mm = [](const QString& t) { return LiczbaPola(t) / 1000; };
    // A flow is read only from a field that holds text; an empty one keeps the last value.
    const auto przeplyw = [](const QString& t, double& v, double dzielnik) {
        // The divisor is 1 for blocks that work in m³/h and 3600 for those in m³/s, so 1800 m³/h
        // becomes 0.5. It must match the velocity helper the block calls, since the Godz and round
        // helpers divide by 3600 themselves.
        if (!t.isEmpty()) v = LiczbaPola(t) / dzielnik;
    };
    // Read before the block is chosen, so this field must hold a number even for types that have
    // no offset.
    w.e = mm(p.wymiarE);
    const int blok = BlokPredkosci(rodzaj);
    std::optional<double> drugaPredkosc;
    switch (blok) {
    case 1:
        w.D1 = mm(p.srednica1);
        w.Dh1 = w.D1;
        przeplyw(p.przeplywC, w.Vc, 1);
        w.wc = WOkragla(w.Vc, w.D1);
        break;
    case 2:
        w.D1 = mm(p.srednica1);
        w.Dh1 = w.D1;
        w.D2 = mm(p.srednica2);
        w.Dh2 = w.D2;
        przeplyw(p.przeplywC, w.Vc, 1);
        przeplyw(p.przeplywB, w.Vb, 1);
        // What continues straight on: 1000 with a branch of 300 leaves 700. The absolute value
        // keeps it non-negative while Vb exceeds Vc; that case is refused later, in
        // ObliczZetaKsztaltki.
        w.Vs = std::abs(w.Vc - w.Vb);
        w.wc = WOkragla(w.Vc, w.D1);
        // The straight passage keeps the main diameter, so ws/wc equals Vs/Vc for this block.
        w.ws = WOkragla(w.Vs, w.D1);
        w.wb = WOkragla(w.Vb, w.D2);
        drugaPredkosc = w.wb;
        break;
    case 3:
        w.D1 = mm(p.srednica1);
        w.Dh1 = w.D1;
        w.C = mm(p.wymiarC);
        w.D = mm(p.wymiarD);
        w.Dh2 = Hydr(w.C, w.D);
        przeplyw(p.przeplywC, w.Vc, 1);
        // Type 7 has its main velocity in the round section and type 16 in the rectangle. Dh1
        // stays the round diameter for both, which is why the rule of type 16 later takes Dh2 as
        // the diameter belonging to wc.
        if (rodzaj == 7) {
            w.wc = WOkragla(w.Vc, w.D1);
            w.ws = WProstokatGodz(w.Vc, w.C, w.D);
        } else {
            w.wc = WProstokatGodz(w.Vc, w.C, w.D);
            w.ws = WOkragla(w.Vc, w.D1);
        }
        drugaPredkosc = w.ws;
        break;
    case 4:
        w.D1 = mm(p.srednica1);
        w.Dh1 = w.D1;
        w.D2 = mm(p.srednica2);
        w.Dh2 = w.D2;
        przeplyw(p.przeplywC, w.Vc, 1);
        w.wc = WOkragla(w.Vc, w.D1);
        w.ws = WOkragla(w.Vc, w.D2);
        drugaPredkosc = w.ws;
        break;
    case 5:
        w.A = mm(p.wymiarA);
        w.B = mm(p.wymiarB);
        w.Dh1 = Hydr(w.A, w.B);
        przeplyw(p.przeplywC, w.Vc, 3600);
        w.wc = WProstokatSek(w.Vc, w.A, w.B);
        break;
    case 6:
        w.A = mm(p.wymiarA);
        w.B = mm(p.wymiarB);
        w.Dh1 = Hydr(w.A, w.B);
        w.C = mm(p.wymiarC);
        w.D = mm(p.wymiarD);
        w.Dh2 = Hydr(w.C, w.D);
        przeplyw(p.przeplywC, w.Vc, 3600);
        przeplyw(p.przeplywB, w.Vb, 3600);
        w.Vs = std::abs(w.Vc - w.Vb);
        w.wc = WProstokatSek(w.Vc, w.A, w.B);
        w.ws = WProstokatSek(w.Vs, w.A, w.B);
        w.wb = WProstokatSek(w.Vb, w.C, w.D);
        drugaPredkosc = w.wb;
        break;
    case 7:
        w.D1 = mm(p.srednica1);
        w.Dh1 = w.D1;
        w.C = mm(p.wymiarC);
        w.D = mm(p.wymiarD);
        w.Dh2 = Hydr(w.C, w.D);
        przeplyw(p.przeplywC, w.Vc, 1);
        przeplyw(p.przeplywB, w.Vb, 1);
        w.Vs = std::abs(w.Vc - w.Vb);
        w.wc = WOkragla(w.Vc, w.D1);
        w.ws = WOkragla(w.Vs, w.D1);
        w.wb = WProstokatGodz(w.Vb, w.C, w.D);
        drugaPredkosc = w.wb;
        break;
    // Mirror of block 7: the rectangle C × D is the main section and the round D1 the branch, so
    // Dh1 comes from C and D, and Dh2 from D1.
    case 8:
        w.C = mm(p.wymiarC);
        w.D = mm(p.wymiarD);
        w.Dh1 = Hydr(w.C, w.D);
        w.D1 = mm(p.srednica1);
        w.Dh2 = w.D1;
        przeplyw(p.przeplywC, w.Vc, 1);
        przeplyw(p.przeplywB, w.Vb, 1);
        w.Vs = std::abs(w.Vc - w.Vb);
        w.wc = WProstokatGodz(w.Vc, w.C, w.D);
        w.ws = WProstokatGodz(w.Vs, w.C, w.D);
        w.wb = WOkragla(w.Vb, w.D1);
        drugaPredkosc = w.wb;
        break;
    case 9:
        w.A = mm(p.wymiarA);
        w.B = mm(p.wymiarB);
        w.Dh1 = Hydr(w.A, w.B);
        w.C = mm(p.wymiarC);
        w.D = mm(p.wymiarD);
        w.Dh2 = Hydr(w.C, w.D);
        przeplyw(p.przeplywC, w.Vc, 3600);
        w.wc = WProstokatSek(w.Vc, w.A, w.B);
        w.ws = WProstokatSek(w.Vc, w.C, w.D);
        drugaPredkosc = w.ws;
        break;
    default:
        break;
    }
    // A zero dimension shows up here as an infinite or NaN velocity and throws, after the working
    // values have already been written.
    wynik.predkoscC = TekstPola(Skonczona(w.wc), 3);
    if (drugaPredkosc) wynik.predkoscB = TekstPola(Skonczona(*drugaPredkosc), 3);

    // The additional loss follows the velocity; a field that is not a number,
    // a zero density or velocity leave the other field as it was.
    if (w.Vc != 0) {
        double v = 0;
        if (p.trybPa && numtext::TryStrToFloat(p.strataDodatkowa, v)) {
            // Solves Δp = ζ·ρ·w²/2 for ζ: 10 Pa at 1.2 kg/m³ and 5 m/s gives 20/30 = 0.67.
            const double z = 2 * v / (gestosc * w.wc * w.wc);
            if (std::isfinite(z)) wynik.zetaDodatkowa = TekstPola(z, 2);
        }
        // A ζ converted just above takes precedence over the field's text, so with both modes set
        // the Pa value is recomputed from the rounded ζ. With ζ = 0.5, 1.2 kg/m³ and 5 m/s the
        // loss is 7.5 Pa.
        if (p.trybZeta && numtext::TryStrToFloat(wynik.zetaDodatkowa.value_or(p.zetaDodatkowa), v)) {
            const double dp = v * gestosc * w.wc * w.wc / 2;
            if (std::isfinite(dp)) wynik.strataDodatkowa = TekstPola(dp, 1);
        }
    }
    return wynik;
}

// The additional loss is taken from the Pa field alone, so a ζ entered in the dialog counts only
// once its converted value is in that field. Run this before ObliczZetaKsztaltki, which needs L,
// the angle and the radius from here.
void UstawWartosciDodawania(int rodzaj, const TPolaKsztaltki& p)
{
    TWartosciKsztaltki& w = WartosciKsztaltki;
    const bool bezDlugosci = rodzaj == 2 || rodzaj == 9 || rodzaj == 11 || rodzaj == 18;
    w.L = bezDlugosci && p.dlugosc.isEmpty() ? 0 : LiczbaPola(p.dlugosc) / 1000;
    w.dpDod = LiczbaPola(p.strataDodatkowa);
    w.k = LiczbaPola(p.chropowatosc) / 1000;
    // Type 2 scales the ratio by the diameter and type 11 by side B: 1.5 × 200 mm gives R = 0.3 m.
    // Other types leave r and R as they were.
    if (rodzaj == 2) {
        w.r = LiczbaPola(p.rd);
        w.R = w.r * LiczbaPola(p.srednica1) / 1000;
    } else if (rodzaj == 11) {
        w.r = LiczbaPola(p.rd);
        w.R = w.r * LiczbaPola(p.wymiarB) / 1000;
    }
    // Converted for every type, so the angle field must hold a number even where the rule ignores
    // it.
    w.alfa = LiczbaPola(p.kat);
    w.e = LiczbaPola(p.wymiarE) / 1000;
}

// For other types the loss step leaves Re, lambda and dpLin at 0, and the diameter handed to it
// has no effect on the result.
bool MaTarcie(int rodzaj)
{
    return rodzaj == 1 || rodzaj == 10 || rodzaj == 19 || rodzaj == 37 || rodzaj == 38;
}

// Needs velocities, flows, angle and length already in the working values. A refusal returns
// before the loss step, so neither the running total nor the sheet's field changes.
TWynikZety ObliczZetaKsztaltki(int rodzaj, const TPolaKsztaltki& p, TSumaArkusza& suma)
{
    TWartosciKsztaltki& w = WartosciKsztaltki;
    TWynikZety z;
    const auto odmowa = [&z](const QString& tekst) {
        z.policzone = false;
        z.komunikat = tekst;
        return z;
    };
    // The interpolation takes no table name and works on the table just loaded, so loading and
    // reading must stay together. The lookup is recorded only after a successful load.
    const auto tabela = [&z](const QString& plik, double p1, double p2) {
        QString blad;
        if (!WczytajTabeleStrat(plik, &blad)) throw BladKsztaltki{blad};
        z.tabela = TOdczytTabeli{plik, p1, p2};
        return InterpolujTabele(p1, p2);
    };
    // Only index 1 selects combining or branch; 0 and the unselected -1 both fall to dividing and
    // passage.
    const bool laczenie = p.strugi == 1;
    const bool odgalezienie = p.przelot == 1;
    // Exact comparison is intended, as the angle becomes part of a file name: 45 passes, 45.5 does
    // not. It also means int(alfa) loses nothing wherever this check has passed.
    const bool katTrojnika = w.alfa == 30 || w.alfa == 45 || w.alfa == 90;

    // Checks, in this order.
    if (Trojnik(rodzaj) && w.Vb > w.Vc) return odmowa(core::TekstyJezyka[LiniaPrzeplywuOdgalezienia]);
    // Type 13 is not checked here because its combining rule accepts 90° only and reports a
    // different message.
    if (rodzaj == 4 && !katTrojnika) return odmowa(core::TekstyJezyka[LiniaKataTrojnika]);

    // The tee rules at tee angle a with the main and branch areas.
    const auto trojnik = [&](int a, double Fc, double Fb) {
        // The angle completes the file name, so 45 with dividing passage reads TR_P_45ST_RS.txt.
        const QString kat = QString::number(a);
        if (!laczenie && !odgalezienie)
            return tabela(QStringLiteral("TR_P_%1ST_RS.txt").arg(kat), w.ws / w.wc, 1);
        // The order of the two keys differs between tables: dividing branch takes the flow ratio
        // first, combining branch the area ratio first. With Vc = 1000, Vb = 300 and diameters 200
        // and 100 mm the keys here are 0.3 and 0.25.
        if (!laczenie)
            return tabela(QStringLiteral("TR_O_%1ST_RS.txt").arg(kat), w.Vb / w.Vc, Fb / Fc);
        // The 90° passage table is keyed by a flow ratio, the tables for the other angles by the
        // area ratio.
        if (!odgalezienie)
            return a == 90 ? tabela(QStringLiteral("TR_P_90ST_LS.txt"), w.Vs / w.Vc, 0)
                           : tabela(QStringLiteral("TR_P_%1ST_LS.txt").arg(kat), Fb / Fc, 0);
        // The second key is the straight flow's share at 90° but the branch flow's share at other
        // angles: 0.7 against 0.3 for a branch taking 300 of 1000.
        return a == 90 ? tabela(QStringLiteral("TR_O_90ST_LS.txt"), Fb / Fc, w.Vs / w.Vc)
                       : tabela(QStringLiteral("TR_O_%1ST_LS.txt").arg(kat), Fb / Fc, w.Vb / w.Vc);
    };
    const auto kolo = [](double d) { return kPi * d * d / 4; };

    double zeta = 0;
    // Losses are based on the main velocity for every type; no rule below changes W, and the other
    // velocities serve only as table keys. Some rules replace D, but none of those types has
    // friction, so this affects just the reported diameter.
    double W = w.wc, D = w.Dh1;
    switch (rodzaj) {
    case 2: {
        static const char* const pliki[] = {"luk_okragly.txt", "kolano_segmentowe5.txt", "kolano_segmentowe4.txt",
                                            "kolano_segmentowe3.txt"};
        // Anything outside 1..3, including the unselected -1, becomes 0 and selects the smooth
        // bend, which keeps the index inside the array.
        const int rodzajKolana = p.kolanoOkr >= 1 && p.kolanoOkr <= 3 ? p.kolanoOkr : 0;
        // R was built from the same diameter field, so this quotient returns the entered ratio:
        // 0.3/0.2 = 1.5.
        zeta = tabela(QString::fromLatin1(pliki[rodzajKolana]), w.alfa, w.R / w.Dh1);
        break;
    }
    case 3:
    case 12:
        // The offset table is filled by a call instead of being loaded by name, so no table lookup
        // is recorded in the result. Its second key is in millimetres, hence the factor 1000
        // below.
        WypelnijTabeleOdsadzek();
        zeta = InterpolujOdsadzke(w.e / w.L, w.Dh1 * 1000);
        break;
    case 4:
        zeta = trojnik(int(w.alfa), kolo(w.Dh1), kolo(w.Dh2));
        break;
    case 5:
    case 14:
        // Type 14 passes a fixed 0 as the second key, so its angle does not influence the
        // coefficient.
        zeta = tabela(p.czerpnia ? QStringLiteral("czerpnia.txt") : QStringLiteral("wyrzutnia.txt"), w.L / w.Dh1,
                      rodzaj == 5 ? w.alfa : 0);
        break;
    case 6:
        // The first key is a flow ratio when combining but a velocity ratio when dividing.
        zeta = laczenie ? tabela(QStringLiteral("TR_ORLOWY_OKR_LS.txt"), w.Vb / w.Vc, w.alfa)
                        : tabela(QStringLiteral("TR_ORLOWY_OKR_RS.txt"), w.wb / w.wc, w.alfa);
        D = w.Dh2;
        break;
    case 7:
        // The angle follows from the round diameter against the longer side. For 0.2 m to 0.4 ×
        // 0.2 m over 0.4 m the difference is 0.2, the angle 2·atan(0.25) = 28.1° and the area
        // ratio 0.0314/0.08 = 0.39.
        zeta = tabela(QStringLiteral("przejscie_o_p.txt"), KatPrzejscia(std::abs(w.D1 - std::max(w.C, w.D)), w.L),
                      kolo(w.D1) / (w.C * w.D));
        break;
    case 8:
        // The squared diameter ratio is the area ratio: 0.3 m to 0.2 m gives 2.25.
        zeta = tabela(QStringLiteral("redukcja_okrAgLa.txt"), KatPrzejscia(std::abs(w.Dh1 - w.Dh2), w.L),
                      (w.Dh1 / w.Dh2) * (w.Dh1 / w.Dh2));
        break;
    case 11:
        // The elbow has one table with the angle as second key. The bend has one table per angle
        // with the radius ratio as second key, so its angle must match a file exactly.
        if (p.kolanoProst == 1) {
            zeta = tabela(QStringLiteral("kolano_prostokatne.txt"), w.B / w.A, w.alfa);
        } else {
            if (w.alfa != 30 && w.alfa != 45 && w.alfa != 60 && w.alfa != 90)
                return odmowa(core::TekstJezyka(
                    LiniaKataLukuProstokatnego,
                    core::CzyPolski()
                        ? QString::fromUtf8("Łuk prostokątny liczy się tylko dla kątów 30, 45, 60 i 90°.")
                        : QStringLiteral("A rectangular bend is computed only for the angles 30, 45, 60 and 90°.")));
            zeta = tabela(QStringLiteral("Luk_prostokatny%1.txt").arg(int(w.alfa)), w.B / w.A, w.r);
        }
        break;
    case 13:
        if (laczenie) {
            if (w.alfa != 90) return odmowa(core::TekstyJezyka[LiniaKataLaczeniaStrug]);
            if (odgalezienie) {
                // The second key takes one of two values by main velocity: 5 up to and including 6
                // m/s, 10 above it.
                zeta = tabela(QStringLiteral("TR_O_90ST_LS_PROSTOKAT.txt"), w.Vb / w.Vc, w.wc <= 6 ? 5 : 10);
                D = w.Dh2;
            } else {
                zeta = tabela(QStringLiteral("TR_P_90ST_LS.txt"), w.Vs / w.Vc, 0);
            }
        } else {
            // Tables exist for these angles only: another angle is refused as the round tee's is.
            if (!katTrojnika) return odmowa(core::TekstyJezyka[LiniaKataTrojnika]);
            // Uses the round tee's tables, with the rectangles' areas in place of the circles'.
            zeta = trojnik(int(w.alfa), w.A * w.B, w.C * w.D);
        }
        break;
    case 15:
        // Keyed by the area ratio alone; the second key is fixed at 1, so flows and angle do not
        // enter.
        zeta = tabela(laczenie ? QStringLiteral("TR_ORLOWY_PR_LS.txt") : QStringLiteral("TR_ORLOWY_PR_RS.txt"),
                      w.C * w.D / (w.A * w.B), 1);
        D = w.Dh2;
        break;
    case 16:
        // Same angle as type 7 but the inverse area ratio, because here the rectangle is the main
        // section.
        zeta = tabela(QStringLiteral("przejscie_p_o.txt"), KatPrzejscia(std::abs(w.D1 - std::max(w.C, w.D)), w.L),
                      w.C * w.D / kolo(w.D1));
        D = w.Dh2;
        break;
    case 17:
        // The side that changes more sets the angle. From 0.4 × 0.2 m to 0.2 × 0.2 m the changes
        // are 0.2 and 0, so 0.2 is used, with an area ratio of 2.
        zeta = tabela(QStringLiteral("redukcja_prostokAtna.txt"),
                      KatPrzejscia(std::max(std::abs(w.A - w.C), std::abs(w.B - w.D)), w.L), w.A * w.B / (w.C * w.D));
        break;
    case 19:
        zeta = tabela(QStringLiteral("flex.txt"), w.alfa, 0);
        break;
    case 29:
        // Types 29 and 30 use the 90° tables whatever the angle field says. They differ in which
        // section is the main one: round here, the rectangle for type 30.
        zeta = trojnik(90, kolo(w.Dh1), w.C * w.D);
        break;
    case 30:
        zeta = trojnik(90, w.C * w.D, kolo(w.D1));
        break;
    default:
        // Types without a rule get no local loss. Their total then consists of the additional loss
        // and, where MaTarcie says so, friction.
        zeta = 0;
        break;
    }
    // Checked before the loss step, so a coefficient that is not finite cannot reach the running
    // total.
    w.zeta = Skonczona(zeta);
    z.policzone = true;
    z.w = W;
    z.D = D;
    ObliczStratyKsztaltki(rodzaj, W, D, suma);
    return z;
}

// Walks up from λ = 0, where 1/√λ is huge, and stops at the first step where the logarithmic side
// is larger. For Re = 100000 and kD = 0 that is step 1799, λ = 0.01799. The caller must ensure
// that Re is above 0, and the cost grows with λ.
double WspolczynnikTarcia(double Re, double kD, long* kroki)
{
    double lambda = 0;
    for (long n = 1; n <= kMaksKrokowTarcia; ++n) {
        // The steps are summed, so λ carries the accumulated rounding. Computing it as n times the
        // step could change the last digits of results.
        lambda += 0.00001;
        const double pierwiastek = std::sqrt(lambda);
        if (-2 * std::log10(2.51 / (Re * pierwiastek) + 0.2695 * kD) > 1 / pierwiastek) {
            if (kroki) *kroki = n;
            return lambda;
        }
    }
    // No crossing up to λ = 10: the flow is laminar.
    if (kroki) *kroki = kMaksKrokowTarcia;
    return 64 / Re;
}

// Adds the fitting to the running total, so it must run once per stored fitting. The new total is
// not written back to suma.pole; its text comes from SumyPoZapisie.
void ObliczStratyKsztaltki(int rodzaj, double w, double D, TSumaArkusza& suma)
{
    TWartosciKsztaltki& v = WartosciKsztaltki;
    if (EdycjaKsztaltki) {
        double calosc = 0, wiersz = 0;
        if (suma.wiersz >= 0 && suma.wiersz < SlotyKsztaltek && numtext::TryStrToFloat(suma.pole, calosc) &&
            numtext::TryStrToFloat(Ksztaltki[suma.wiersz].Tekst(pole::StrataCalkowita), wiersz)) {
            // Takes the row's old loss out so the new one can replace it: 120.50 less 20.50 leaves
            // 100.00, and a new loss of 25 makes 125. Repeating the call with the same suma would
            // subtract the old loss twice.
            SumaStratArkusza = calosc - wiersz;
            suma.pole = TekstPola(SumaStratArkusza, 2);
        } else {
            // The field is read back further down, so the total then starts from 0 and ends up as
            // this fitting's loss alone.
            suma.pole = QStringLiteral("0");
        }
    }
    // Cleared first because the values are shared: a type without friction would otherwise store
    // the friction loss of the fitting before it.
    v.Re = 0;
    v.lambda = 0;
    v.dpLin = 0;
    if (MaTarcie(rodzaj)) {
        v.Re = w * D / LepkoscObliczen;
        // Re = 0 is passed on as infinity so that it is reported as a division by zero; a negative
        // or NaN value gives the invalid operation message.
        if (!std::isfinite(v.Re) || v.Re <= 0) BladWyniku(v.Re == 0 ? HUGE_VAL : v.Re);
        v.lambda = WspolczynnikTarcia(v.Re, v.k / D);
        // For λ = 0.02, L = 2 m, D = 0.2 m, 1.2 kg/m³ and 5 m/s this is 0.02 · 10 · 15 = 3 Pa.
        v.dpLin = v.lambda * (v.L / D) * v.rho * w * w / 2;
    }
    v.dpLoc = v.zeta * v.rho * w * w / 2;
    // Must precede the addition below, or one bad fitting would spoil the total for those after
    // it.
    v.dpCal = Skonczona(v.dpLin + v.dpLoc + v.dpDod);
    // A field with text overrides the variable, so the sum continues from the rounded figure in
    // the sheet. With an empty field the previous total is carried on.
    if (!suma.pole.isEmpty()) SumaStratArkusza = LiczbaPola(suma.pole);
    SumaStratArkusza += v.dpCal;
}

std::optional<double> DomyslnaDlugoscKsztaltki(int rodzaj, double A, double B, double C, double D, double D1,
                                               double D2, double e)
{
    // Takes in all four sides, whether or not the type uses them, so a leftover C or D can
    // lengthen the result of type 12.
    const double najwiekszy = std::max({A, B, C, D});
    double L = 0;
    switch (rodzaj) {
    case 1: L = 2000; break;
    case 2: case 9: case 11: case 39: L = 0; break;
    // The larger of the two governs: e = 200 and D1 = 200 give max(400, 300) = 400 mm.
    case 3: L = std::max(2 * e, 1.5 * D1); break;
    case 4: case 6: L = D2 + 200; break;
    case 5: L = D1 + 200; break;
    case 7: case 16: L = std::max({C, D, D1}); break;
    // A half angle of 15° makes the included angle 30°: 300 to 200 mm gives 50/tan 15° = 186.6,
    // rounded to 187 mm.
    case 8: L = std::abs(D1 - D2) * 0.5 / std::tan(15 * kPi / 180); break;
    case 10: L = 1500; break;
    case 12: L = std::max(2 * e, 1.5 * najwiekszy); break;
    case 13: case 15: case 30: L = najwiekszy + 200; break;
    case 14: L = std::max(A, B) + 200; break;
    case 17: case 28: L = najwiekszy / 2; break;
    case 19: L = 900; break;
    case 21: case 22: case 37: case 38: L = 1000; break;
    case 23: case 24: case 25: case 26: case 31: case 32: case 33: case 34: case 35: case 36: L = 300; break;
    case 27: L = 0.5 * D1; break;
    case 29: L = C + 200; break;
    case 40: L = 500; break;
    default: return std::nullopt;  // the grilles and wall intakes show no length
    }
    return numtext::RoundHalfEven(L, 0);
}

// All seven dimension fields are converted before the type is considered, so a bad text throws
// even for a type with a fixed length.
std::optional<QString> DomyslnaDlugoscPola(int rodzaj, const TPolaKsztaltki& p)
{
    const auto L = DomyslnaDlugoscKsztaltki(rodzaj, LiczbaPola(p.wymiarA), LiczbaPola(p.wymiarB), LiczbaPola(p.wymiarC),
                                            LiczbaPola(p.wymiarD), LiczbaPola(p.srednica1), LiczbaPola(p.srednica2),
                                            LiczbaPola(p.wymiarE));
    if (!L) return std::nullopt;
    return numtext::FloatToStr(*L);
}

void UjemneTlumienie(std::array<QString, PasmaOktawowe>& tlumienie)
{
    for (QString& t : tlumienie) {
        double v = 0;
        // The sign is put before the existing text, so the number's formatting is kept: 12 becomes
        // -12. Zero, negative values and non-numbers stay as they are, which makes a second pass
        // harmless.
        if (numtext::TryStrToFloat(t, v) && v > 0) t.prepend(u'-');
    }
}

void ZapiszKsztaltke(TRekordKsztaltki& r, int slot, int rodzaj, const TPolaKsztaltki& p)
{
    const TWartosciKsztaltki& w = WartosciKsztaltki;
    // Expresses the additional loss as a coefficient and adds it: ζ = 0.5 with 6 Pa at 1.2 kg/m³
    // and 5 m/s gives 0.5 + 12/30 = 0.9. It is computed ahead of the first write so that a throw
    // leaves the record untouched. With wc = 0 it throws even without an additional loss, as 0/0
    // is NaN.
    const double zetaWiersza = Skonczona(w.zeta + 2 * w.dpDod / (w.rho * w.wc * w.wc));
    const bool drugaTrojnika = Trojnik(rodzaj);
    const bool drugaPrzejscia = rodzaj == 7 || rodzaj == 8 || rodzaj == 16 || rodzaj == 17;
    // Types without a second velocity store 0 rather than a value left by an earlier fitting.
    const double druga = drugaTrojnika ? w.wb : drugaPrzejscia ? w.ws : 0;

    r.UstawTekst(pole::Lp, QString::number(slot));
    r.UstawTekst(pole::Nazwa, p.nazwa);
    r.UstawTekst(pole::Znacznik, p.znacznik);
    r.UstawTekst(pole::Dlugosc, p.dlugosc);
    r.UstawTekst(pole::WymiarA, p.wymiarA);
    r.UstawTekst(pole::Srednica1, p.srednica1);
    r.UstawTekst(pole::WymiarB, p.wymiarB);
    r.UstawTekst(pole::Srednica2, p.srednica2);
    r.UstawTekst(pole::WymiarC, p.wymiarC);
    r.UstawTekst(pole::WymiarD, p.wymiarD);
    r.UstawTekst(pole::Kat, p.kat);
    r.UstawTekst(pole::PrzeplywC, p.przeplywC);
    r.UstawTekst(pole::PrzeplywB, p.przeplywB);
    // Velocities and losses come from the working values, not from the dialog's texts, so the row
    // is right only if the calculation last ran for this same fitting.
    r.UstawTekst(pole::PredkoscC, TekstPola(w.wc, 3));
    r.UstawTekst(pole::PredkoscB, TekstPola(druga, 3));
    r.UstawTekst(pole::StrataDodatkowa, TekstPola(w.dpDod, 2));
    r.UstawTekst(pole::Zeta, TekstPola(zetaWiersza, 2));
    r.UstawTekst(pole::Chropowatosc, p.chropowatosc);
    r.UstawTekst(pole::StrataLiniowa, TekstPola(w.dpLin, 2));
    r.UstawTekst(pole::StrataMiejscowa, TekstPola(w.dpLoc, 2));
    // Edit mode later subtracts this rounded text from the sheet's total, which is itself kept to
    // 2 decimals.
    r.UstawTekst(pole::StrataCalkowita, TekstPola(w.dpCal, 2));
    // Metres back to millimetres: 0.2667 is stored as 266.7.
    r.UstawTekst(pole::SrednicaHydr1, TekstPola(w.Dh1 * 1000, 1));
    r.UstawTekst(pole::SrednicaHydr2, TekstPola(w.Dh2 * 1000, 1));
    r.UstawTekst(pole::Rodzaj, QString::number(rodzaj));
    r.UstawLiczbe(pole::RodzajKolanaOkr, p.kolanoOkr);
    r.UstawLiczbe(pole::RodzajKolanaProst, p.kolanoProst);
    r.UstawTekst(pole::Material, p.material);
    r.UstawTekst(pole::RD, p.rd);
    r.UstawTekst(pole::WymiarE, p.wymiarE);
    r.UstawTekst(pole::Przelot, p.tekstPrzelotu);
    r.UstawTekst(pole::Strugi, p.tekstStrug);
    r.UstawTekst(pole::RodzajKolanaOkrTekst, p.tekstKolanaOkr);
    r.UstawTekst(pole::Masa, p.masa);
    r.UstawTekst(pole::GruboscScianki, p.gruboscScianki);
    r.UstawTekst(pole::GruboscIzolacji, p.gruboscIzolacji);
    r.UstawTekst(pole::GestoscScianki, p.gestoscScianki);
    r.UstawTekst(pole::GestoscIzolacji, p.gestoscIzolacji);
    r.UstawTekst(pole::MaterialIzolacji, p.materialIzolacji);
    for (int k = 0; k < PasmaOktawowe; ++k) {
        r.UstawTekst(pole::Tlumienie(k), p.tlumienie[size_t(k)]);
        r.UstawTekst(pole::SzumWlasny(k), p.szumWlasny[size_t(k)]);
        r.UstawTekst(pole::MocAkustyczna(k), p.mocAkustyczna[size_t(k)]);
    }
    r.UstawFlage(pole::Czerpnia, p.czerpnia);
    r.UstawFlage(pole::MocWdB, p.mocWdB);
}

std::array<QString, SumyArkusza> SumyPoZapisie()
{
    std::array<double, SumyArkusza> suma{};
    // The clamp keeps the loop inside the slot array whatever the counter holds.
    const int n = std::clamp(IleKsztaltek, 0, MaksKsztaltek);
    for (int i = 0; i < n; ++i)
        for (int k = 1; k < SumyArkusza; ++k) {
            double v = 0;
            // Index 1 is the mass and indexes 2 to 9 are octave bands 0 to 7. A cell that is empty
            // or not a number adds nothing if it fails to convert.
            if (numtext::TryStrToFloat(Ksztaltki[i].Tekst(k == 1 ? pole::Masa : pole::Tlumienie(k - 2)), v))
                suma[size_t(k)] += v;
        }
    std::array<QString, SumyArkusza> teksty;
    // The loss total comes from the running variable and is not summed again from the rows, so the
    // loss step must have run before this call.
    teksty[0] = TekstPola(SumaStratArkusza, 2);
    teksty[1] = TekstPola(suma[1], 2);
    for (int k = 2; k < SumyArkusza; ++k) teksty[size_t(k)] = TekstPola(suma[size_t(k)], 1);
    return teksty;
}

}  // namespace duct
