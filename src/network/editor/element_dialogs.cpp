// The segment, node and hazard-class dialogs' arithmetic: every field is read
// with a default and limited, so a confirmed dialog always writes a usable
// record; the hazard class turns a design density into a head pressure by
// Q = K·√p and counts the heads of the design area.
#include "network/editor/element_dialogs.h"

#include "network/engine/catalogues.h"
#include "network/engine/installation_kinds.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

QString W(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }

// Keeps the dialogs' text-to-number results from storing a negative value; zero passes, and zero
// often means "not set" in these records.
double NieUjemna(double v) { return v < 0 ? 0 : v; }

// A typical loss coefficient of a valve kind, for a valve set without one.
double TypowaZetaZaworu(TZaworRV z)
{
    switch (z) {
    case zwOdcinajacy: return 0.2;
    case zwZwrotny: return 2.0;
    case zwRegulacyjny: return 4.0;
    // No valve leaves the switch and gets 0, as would a value outside the enum.
    case zwBrak: break;
    }
    return 0;
}

}  // namespace

// ---- segment dialog ----------------------------------------------------------------------

TPolaOdcinkaRV PolaOdcinka(const TOdcinekRV& o)
{
    // Optional values go out as empty text, and ZastosujPolaOdcinka reads empty text back as
    // "off", so the two functions must agree on each field's empty meaning.
    TPolaOdcinkaRV p;
    p.Dlugosc = o.DlugoscReczna > 0 ? FormatujLiczbeRV(2, o.DlugoscReczna) : QString();
    p.Ksztalt = o.Ksztalt;
    p.A = FormatujLiczbeRV(0, o.Amm);
    p.B = FormatujLiczbeRV(0, o.Bmm);
    p.Rozmiar = o.DNmm > 0 ? o.DNmm : 0;
    p.Kolanka = QString::number(o.KolankaDod);
    p.ZetaDod = FormatujLiczbeRV(2, o.ZetaDod);
    p.Zawor = o.Zawor;
    p.ZetaZaworu = FormatujLiczbeRV(2, o.ZetaZaworu);
    p.Totocz = o.TotoczWl ? FormatujLiczbeRV(1, o.Totocz) : QString();
    p.IzolGrub = o.IzolWl ? FormatujLiczbeRV(0, o.IzolGrub) : QString();
    // Row 0 is "auto", so a hand-set role sits one row below its enum value: role 1 shows as row 2
    // and is read back as 2 - 1.
    p.Rola = o.RolaReczna ? int(o.Rola) + 1 : 0;
    return p;
}

void ZastosujPolaOdcinka(TOdcinekRV& o, const TPolaOdcinkaRV& p)
{
    // Empty or unreadable text gives 0, which PolaOdcinka shows as an empty field again.
    o.DlugoscReczna = NieUjemna(CzytajLiczbeRV(p.Dlugosc, 0));
    if (p.Ksztalt >= 0) o.Ksztalt = TKsztaltRV(std::clamp(p.Ksztalt, 0, 1));
    // The present side is the default, so unreadable text keeps it; the floor of 1 mm rules out a
    // zero or negative side.
    o.Amm = std::max(1.0, CzytajLiczbeRV(p.A, o.Amm));
    o.Bmm = std::max(1.0, CzytajLiczbeRV(p.B, o.Bmm));
    o.DNmm = p.Rozmiar > 0 ? p.Rozmiar : 0;
    bool calkowita = false;
    // toInt accepts whole numbers only: "2" adds two elbows, while "2.5", an empty field and "-1"
    // all end as 0.
    const int kolanka = p.Kolanka.trimmed().toInt(&calkowita);
    o.KolankaDod = calkowita ? std::max(0, kolanka) : 0;
    o.ZetaDod = NieUjemna(CzytajLiczbeRV(p.ZetaDod, 0));
    o.Zawor = TZaworRV(std::clamp(p.Zawor, 0, 3));
    o.ZetaZaworu = NieUjemna(CzytajLiczbeRV(p.ZetaZaworu, 0));
    // The flag follows the presence of text, not its validity: unreadable text still switches the
    // local ambient on, with the general TemperaturaOtoczenia as its value. Clearing the field
    // leaves the old number stored but unused by this dialog.
    o.TotoczWl = !p.Totocz.trimmed().isEmpty();
    if (o.TotoczWl) o.Totocz = CzytajLiczbeRV(p.Totocz, TemperaturaOtoczenia);
    o.RolaReczna = p.Rola > 0;
    if (o.RolaReczna) o.Rola = TRolaOdc(std::clamp(p.Rola - 1, 0, 2));
    o.IzolWl = !p.IzolGrub.trimmed().isEmpty();
    if (o.IzolWl) {
        o.IzolGrub = NieUjemna(CzytajLiczbeRV(p.IzolGrub, GruboscIzolacji));
        // The dialog has no material field, so local insulation takes the current MaterialIzolacji
        // at each confirmation.
        o.IzolMat = MaterialIzolacji;
    }
    // Has to follow the writing of both the valve and its ζ. A typed 0 counts as not set:
    // zwZwrotny with an empty or zero field gets 2.0.
    if (o.Zawor != zwBrak && !(o.ZetaZaworu > 0)) o.ZetaZaworu = TypowaZetaZaworu(o.Zawor);
}

QVector<TPozycjaRozmiaruRV> PozycjeRozmiarow(double DNmm, int& wybrana)
{
    QVector<TPozycjaRozmiaruRV> pozycje{{W(u"auto (wg kryterium)", u"auto (by criterion)"), 0}};
    // Index 0 doubles as "no match yet" in the tests below, which works because "auto" holds that
    // index and no series size can.
    wybrana = 0;
    for (int i = 0; i < LiczbaRozmiarow(); ++i) {
        const double r = RozmiarZSzeregu(i);
        pozycje.append({FormatujLiczbeRV(0, r), r});
        if (DNmm > 0 && wybrana == 0 && std::fabs(r - DNmm) < 0.01) wybrana = pozycje.size() - 1;
    }
    // A size set by hand in another series stays offered, so that confirming
    // the dialog for another field does not quietly size the segment anew.
    if (DNmm > 0 && wybrana == 0) {
        // A size within 0.005 mm of a whole number is written without decimals, so 110.004 reads
        // as 110, while 60.3 keeps two decimals.
        const bool calkowity = std::fabs(DNmm - std::round(DNmm)) < 0.005;
        pozycje.append({FormatujLiczbeRV(calkowity ? 0 : 2, DNmm) + QStringLiteral(" mm"), DNmm});
        wybrana = pozycje.size() - 1;
    }
    return pozycje;
}

QStringList PozycjeRoliOdcinka(TRolaOdc rola)
{
    // The row order is a contract with PolaOdcinka and ZastosujPolaOdcinka, which convert between
    // row and TRolaOdc by adding or subtracting 1.
    QStringList l{W(u"auto – ", u"auto – ") + NazwaRoli(rola)};
    for (const TRolaOdc r : {roMagistrala, roOdgalezienie, roPodejscie})
        l << NazwaRoli(r) + QStringLiteral(" ≤ ") + FormatujLiczbeRV(1, PredkoscDopuszczalna(r)) +
                 QStringLiteral(" m/s");
    return l;
}

// ---- node dialog -------------------------------------------------------------------------

TPolaWezlaRV PolaWezla(const TWezelRV& w)
{
    TPolaWezlaRV p;
    p.Nazwa = w.Nazwa;
    p.Q = FormatujLiczbeRV(3, w.Przeplyw);
    p.Pwl = w.PwlZadane ? FormatujCisnienie(w.Pwl) : QString();
    p.Regulator = w.MaRegulator;
    p.Rola = w.Rodzaj;
    // The type index belongs to the list of the node's own role; other roles get -1, which
    // ZastosujPolaWezla takes as "leave both types alone".
    p.Typ = w.Rodzaj == rwZrodlo ? int(w.TypZr) : w.Rodzaj == rwOdplyw ? int(w.TypOdb) : -1;
    p.Zeta = w.ZetaZadana ? FormatujLiczbeRV(2, w.Zeta) : QString();
    p.Charakt = w.Charakt;
    p.QKat = FormatujLiczbeRV(3, w.QKat);
    p.DpKat = FormatujCisnienie(w.DpKat);
    p.K = IndeksWspolczynnikaK(w.KFactor);
    p.Kw = FormatujLiczbeRV(1, w.KFactor);
    p.Pmin = FormatujLiczbeRV(3, w.Pmin > 0 ? w.Pmin : MinimalneCisnienieTryskacza);
    p.Czynny = w.Czynny;
    return p;
}

void ZastosujPolaWezla(TWezelRV& w, const TPolaWezlaRV& p)
{
    w.Nazwa = p.Nazwa.trimmed();
    w.Przeplyw = NieUjemna(CzytajLiczbeRV(p.Q, w.Przeplyw));
    w.PwlZadane = !p.Pwl.trimmed().isEmpty();
    // Unlike the flow and DpKat, this pressure has no lower limit at zero.
    if (w.PwlZadane) w.Pwl = JednostkaNaPa(CzytajLiczbeRV(p.Pwl, 0));
    w.MaRegulator = p.Regulator;
    if (p.Rola >= 0) {
        w.Rodzaj = TRodzajWezla(std::clamp(p.Rola, 0, 3));
        // Any selected role counts as set by hand, even if it equals the one the node already had.
        w.RolaReczna = true;
    }
    // The role picked in the dialog decides which type is written, since the same index means
    // different things in the two lists; the other type keeps its value.
    if (p.Typ >= 0 && p.Rola == rwZrodlo) w.TypZr = TTypZr(std::clamp(p.Typ, 0, int(tzCentrala)));
    if (p.Typ >= 0 && p.Rola == rwOdplyw) w.TypOdb = TTypOdb(std::clamp(p.Typ, 0, int(toDysza)));
    w.ZetaZadana = !p.Zeta.trimmed().isEmpty();
    if (w.ZetaZadana) w.Zeta = NieUjemna(CzytajLiczbeRV(p.Zeta, 1));
    // Reads the role just written above, so a node changed from a receiver to another role loses
    // its characteristic here.
    w.Charakt = p.Charakt && w.Rodzaj == rwOdplyw;
    w.QKat = NieUjemna(CzytajLiczbeRV(p.QKat, 0));
    w.DpKat = NieUjemna(JednostkaNaPa(CzytajLiczbeRV(p.DpKat, 0)));
    // Row 0 takes the typed K; row 1 is WspolczynnikK(0), the reverse of the shift in
    // IndeksWspolczynnikaK.
    if (p.K <= 0) w.KFactor = NieUjemna(CzytajLiczbeRV(p.Kw, w.KFactor));
    else w.KFactor = WspolczynnikK(p.K - 1);
    w.Pmin = NieUjemna(CzytajLiczbeRV(p.Pmin, MinimalneCisnienieTryskacza));
    w.Czynny = p.Czynny;
    // Needs the final role and K, hence its place at the end: a sprinkler with a typed K of 0
    // leaves with 80.
    if (w.Rodzaj == rwTryskacz && !(w.KFactor > 0)) w.KFactor = 80;
}

int IndeksWspolczynnikaK(double K)
{
    for (int i = 0; i < LiczbaWspolczynnikowK(); ++i)
        if (std::fabs(WspolczynnikK(i) - K) < 0.01) return i + 1;
    return 0;
}

TWezelRV PodgladTypuWezla(TWezelRV w, int rola, int typ, const QString& przeplyw)
{
    // The node is a copy, so the caller's record stays unchanged. The typed flow goes in before
    // the presets, which therefore work on a node that already has it.
    w.Przeplyw = CzytajLiczbeRV(przeplyw, w.Przeplyw);
    if (rola == rwZrodlo) ZastosujTypZrodla(w, std::max(0, typ));
    else if (rola == rwOdplyw) ZastosujTypOdbiornika(w, std::max(0, typ));
    return w;
}

QString OpisMasyGazu(double przeplyw)
{
    return QStringLiteral("= ") + FormatujLiczbeRV(1, WspolczynnikPrzeplywuRzeczywistego() * przeplyw * GestoscPlynu) +
           QStringLiteral(" kg/h");
}

// ---- hazard-class dialog -----------------------------------------------------------------

QString OpisKlasyZagrozenia(int i)
{
    const TKlasaZagr k = PobierzKlaseZagrozenia(i);
    return k.Symbol + QStringLiteral(" – ") + (CzyPolskiRV() ? k.OpisPL : k.OpisEN) + QStringLiteral("   (") +
           FormatujLiczbeRV(2, k.Gestosc) + QStringLiteral(" mm/min, ") + FormatujLiczbeRV(0, k.PowDzialania) +
           QStringLiteral(" m²)");
}

TWynikKlasyRV PrzeliczKlase(int klasa, const QString& gestosc, const QString& powNaGlowice, const QString& K,
                            bool suchy)
{
    TWynikKlasyRV w;
    // The floor of 1 keeps K usable as a divisor when Q = K·√p is solved for p: 60 l/min with K 80
    // needs (60/80)² = 0.5625 bar.
    w.K = std::max(1.0, CzytajLiczbeRV(K, 80));
    w.q = WydatekZGestosci(CzytajLiczbeRV(gestosc, 0), CzytajLiczbeRV(powNaGlowice, 0));
    w.p = CisnienieZKiQ(w.K, w.q);
    // No selected class (-1) counts as the first one. A dry system enlarges the area by a quarter:
    // 72 m² becomes 90 m².
    w.A = PobierzKlaseZagrozenia(std::max(0, klasa)).PowDzialania * (suchy ? 1.25 : 1.0);
    // The area per head defaults to 1 here but to 0 in the flow above, so an empty field gives no
    // flow yet still a finite head count; 0.01 keeps the divisor above zero.
    w.n = LiczbaGlowic(std::max(CzytajLiczbeRV(powNaGlowice, 1), 0.01), w.A);
    return w;
}

QString OpisWynikuKlasy(const TWynikKlasyRV& w)
{
    QString p = W(u"Ciśnienie z Q = K·√p:  ", u"Pressure from Q = K·√p:  ") + FormatujLiczbeRV(3, w.p) +
                QStringLiteral(" bar");
    // Only the text mentions the minimum; w.p keeps the computed pressure, for example 0.25 bar
    // for 40 l/min with K 80.
    if (w.p < MinimalneCisnienieTryskacza)
        p += W(u"   → przyjęte ", u"   → taken as ") + FormatujLiczbeRV(2, MinimalneCisnienieTryskacza) +
             W(u" bar (minimum normowe)", u" bar (code minimum)");
    // Demand is the required head flow times the head count: 60 l/min for 8 heads is 480 l/min, or
    // 480 · 60 / 1000 = 28.8 m³/h.
    const double zapotrzebowanie = w.q * w.n;
    return W(u"Wymagany wypływ głowicy:  ", u"Required head flow:  ") + FormatujLiczbeRV(1, w.q) +
           QStringLiteral(" l/min\n") + p + QStringLiteral("\n") +
           W(u"Powierzchnia działania:  ", u"Design area:  ") + FormatujLiczbeRV(0, w.A) + QStringLiteral(" m²") +
           W(u"   →  głowic w powierzchni: ", u"   →  heads in the area: ") + QString::number(w.n) +
           QStringLiteral("\n") + W(u"Zapotrzebowanie wody:  ", u"Water demand:  ") +
           FormatujLiczbeRV(0, zapotrzebowanie) + QStringLiteral(" l/min  (") +
           FormatujLiczbeRV(2, zapotrzebowanie * 60 / 1000) + QStringLiteral(" m³/h)");
}

}  // namespace network
