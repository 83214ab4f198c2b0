// Point commands on the chart document: the click's suppression rules in their
// order, a point from the read-out state, the point-move end, the deletion that
// keeps processes and direction lines (they only lose the name), and the point
// definition dialog's airflow conversions with their roundings.
#include "chart/point_commands.h"

#include "chart/chart_settings.h"
#include "chart/cursor_readout.h"
#include "chart/point_labels.h"
#include "chart/pointer_constraints.h"
#include "chart/user_zones.h"
#include "physics/converters.h"
#include "platform/numtext.h"
#include "core/interface_state.h"
#include "core/language_table.h"

#include <cmath>

// Decides what a chart click leads to and changes the point and process tables accordingly.
// RozstrzygnijKlikniecie reads the shared flags, consumes the one-shot ones and returns an
// outcome; adding or moving a point then takes the air state from StanBiezacy. Tables are filled
// from index 1 and their counts are kept apart, so loops check both the count and the capacity.
// Processes and direction lines refer to points by name, which is why a deletion has to visit
// them.
int EdytowanyPunkt = 0;
bool NowyPunkt = false;
int PrzesuwanyPunkt = 0;
int RodzajNarzedzia = 0;
bool PierwszyNaroznik = false;
bool PrzesuwanieElementu = false;
bool PominKlikniecie = false;
bool PoPrzeciaganiuTabeli = false;

namespace {

// Used by both adding and moving a point, so a state field left out here would be missing from
// both.
void UstawStan(TPunktWykresu& p, const TStanPowietrza& s)
{
    p.X = s.X;
    p.T = s.T;
    p.RH = s.RH;
    p.H = s.H;
    p.Ro = s.Ro;
    p.Pp = s.Pp;
    p.Pg = s.Pg;
    p.TM = s.TM;
    p.TR = s.TR;
}

// QRect::contains also accepts points in an inverted rectangle, so the empty test is needed.
bool Zawiera(const QRect& r, QPoint p) { return !r.isEmpty() && r.contains(p); }

}  // namespace

TSkutekKlikniecia RozstrzygnijKlikniecie(QPoint poz)
{
    // The zone tool and the toolbox's drawing tools count as active tools too.
    const bool narzedzie = RodzajNarzedzia > 0 || RysowanieStrefy;
    if (narzedzie || PierwszyNaroznik || PrzesuwanieElementu || PominKlikniecie) {
        // Cleared even when a tool was the reason, while the flags tested further down stay set
        // until a click gets as far as their own test.
        PominKlikniecie = false;
        return TSkutekKlikniecia::Nic;
    }
    if (PoPrzeciaganiuTabeli) {
        PoPrzeciaganiuTabeli = false;
        return TSkutekKlikniecia::Nic;
    }
    if (Zawiera(StanOknaGlownego.ProstokatTabeli, poz)) return TSkutekKlikniecia::Nic;
    // Tested before the rectangle, because the click that ends a drag is swallowed wherever it
    // lands.
    if (SchematPrzesuniety) {
        SchematPrzesuniety = false;
        return TSkutekKlikniecia::Nic;
    }
    if (StanOknaGlownego.SchematWidoczny && Zawiera(ProstokatSchematu, poz)) return TSkutekKlikniecia::Nic;
    if (OpisZostalPrzesuniety) {
        OpisZostalPrzesuniety = false;
        return TSkutekKlikniecia::Nic;
    }
    for (int i = 1; i <= IlePunktow && i <= MaksPunktow; ++i)
        if (Zawiera(ProstokatyOpisow[i].qrect(), poz)) return TSkutekKlikniecia::Nic;

    WykresZmieniony = true;
    // Comes before the limit test so that a point can still be moved when the table is full.
    if (PrzesuwaniePunktu) return TSkutekKlikniecia::PrzesunPunkt;
    if (IlePunktow >= MaksPunktow) return TSkutekKlikniecia::LimitPunktow;
    return TSkutekKlikniecia::NowyPunkt;
}

void PrzesunPunktDoOdczytu(int n)
{
    // The mode ends even when n is refused below.
    PrzesuwaniePunktu = false;
    if (n < 1 || n > IlePunktow || n > MaksPunktow) return;
    UstawStan(Wykres.Punkty[n], StanBiezacy);
}

QPoint PolozeniePrzesuwanegoPunktu(int n, int x, int y, bool shift)
{
    if (!(TrybOrto || shift) || n < 1 || n > IlePunktow || n > MaksPunktow) return {x, y};
    int ax = 0, ay = 0;
    PunktNaEkran(Wykres.Punkty[n], ax, ay);
    WyrownajOrto(x, y, ax, ay);
    return {x, y};
}

bool DodajPunktZOdczytu(const QString& nazwa, const QString& kodOpisu)
{
    if (nazwa.isEmpty() || IlePunktow >= MaksPunktow) return false;
    const int n = ++IlePunktow;
    TPunktWykresu p;
    p.Nazwa = nazwa;
    UstawStan(p, StanBiezacy);
    p.PolozenieOpisu = kodOpisu;
    Wykres.Punkty[n] = p;
    // Runs after the count and the record are in place, since it refuses n above IlePunktow; it
    // replaces the label code with the side it picks.
    UstawPolozenieOpisuPunktu(n);
    return true;
}

QString KomunikatLimituPunktow()
{
    return core::TekstJezyka(LiniaLimituPunktow, core::CzyPolski()
                                                     ? QStringLiteral("Osiagnieto maksymalna liczbe punktow (50).")
                                                     : QStringLiteral("Maximum number of points (50) reached."));
}

QString KomunikatLimituPrzemian()
{
    return core::TekstJezyka(LiniaLimituPrzemian, core::CzyPolski()
                                                      ? QStringLiteral("Osiagnieto maksymalna liczbe przemian (20).")
                                                      : QStringLiteral("Maximum number of processes (20) reached."));
}

bool UsunPunktWykresu(int n)
{
    if (IlePunktow <= 0 || n < 1 || n > IlePunktow || n > MaksPunktow) return false;
    // Copied before the row goes, as the links below are matched by name and not by index.
    const QString nazwa = Wykres.Punkty[n].Nazwa.str();
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        TPrzemianaWykresu& pr = Wykres.Przemiany[i];
        if (pr.Punkt1 == nazwa) {
            pr.Punkt1.clear();
            pr.Rysuj = false;
            UkryjEtykietyPrzemiany(i);
        }
        // Tested apart from the first end, so a process with this name at both ends loses both.
        if (pr.Punkt2 == nazwa) {
            pr.Punkt2.clear();
            pr.Rysuj = false;
            UkryjEtykietyPrzemiany(i);
        }
    }
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksLiniiKierunkowych; ++i) {
        TWspolczynnikKierunkowy& l = Wykres.Wspolczynniki[i];
        if (l.PunktPrzeciecia == nazwa) {
            l.PunktPrzeciecia.clear();
            l.Rysuj = false;
        }
    }
    UsunWierszPunktu(n);
    WykresZmieniony = true;
    return true;
}

bool PrzeliczPolaPrzeplywu(TPolePrzeplywu zrodlo, double ro, TPolaPrzeplywu& pola)
{
    using numtext::FloatToStr;
    using numtext::RoundHalfEven;
    if (!(std::isfinite(ro) && ro > 0)) return false;
    const QString& tekst = zrodlo == TPolePrzeplywu::M3h   ? pola.m3h
                           : zrodlo == TPolePrzeplywu::Kgh ? pola.kgh
                           : zrodlo == TPolePrzeplywu::Cfm ? pola.cfm
                                                           : pola.lbh;
    double w = 0;
    // Leaves before any write, so a half-typed number changes no field.
    if (!numtext::TryStrToFloat(tekst.trimmed(), w) || !std::isfinite(w)) return false;
    // The typed field is not written back, so the user's text stays as entered. With 1000 m³/h and
    // ro 1.2, kgh becomes 1200, cfm is converted from 1000 and lbh from 1200.
    switch (zrodlo) {
    case TPolePrzeplywu::M3h:
        pola.kgh = FloatToStr(RoundHalfEven(w * ro));
        pola.cfm = FloatToStr(V2CFM(RoundHalfEven(w, 2)));
        pola.lbh = FloatToStr(KGH2LBH(RoundHalfEven(w * ro, 2)));
        break;
    case TPolePrzeplywu::Kgh:
        pola.m3h = FloatToStr(RoundHalfEven(w / ro));
        pola.cfm = FloatToStr(V2CFM(RoundHalfEven(w / ro, 2)));
        pola.lbh = FloatToStr(KGH2LBH(RoundHalfEven(w, 2)));
        break;
    case TPolePrzeplywu::Cfm: {
        const double v = CFM2V(w);
        pola.kgh = FloatToStr(RoundHalfEven(v * ro));
        // The SI field of the typed quantity keeps two decimals; the one reached through density
        // is rounded to a whole number.
        pola.m3h = FloatToStr(RoundHalfEven(v, 2));
        pola.lbh = FloatToStr(KGH2LBH(RoundHalfEven(v * ro, 2)));
        break;
    }
    case TPolePrzeplywu::Lbh: {
        const double m = LBH2KGH(w);
        const double v = m / ro;
        pola.m3h = FloatToStr(RoundHalfEven(v));
        pola.kgh = FloatToStr(RoundHalfEven(m, 2));
        pola.cfm = FloatToStr(V2CFM(RoundHalfEven(v, 2)));
        break;
    }
    }
    return true;
}

double GestoscOstatniegoPunktu()
{
    // PrzeliczPolaPrzeplywu refuses the 0 returned here, so without a point no field is
    // recomputed.
    if (IlePunktow < 1 || IlePunktow > MaksPunktow) return 0;
    return Wykres.Punkty[IlePunktow].Ro;
}

bool DodajPrzemianeDoNowegoPunktu(const QString& nazwa, const QString& punkt1, const QString& punkt2, double v)
{
    if (IlePrzemian >= MaksPrzemian) return false;
    TPrzemianaWykresu p;
    p.Nazwa = nazwa;
    p.Punkt1 = punkt1;
    p.Punkt2 = punkt2;
    p.Rysuj = true;
    // A NaN or infinite flow is stored as 0 and so does not reach the table.
    p.V = std::isfinite(v) ? v : 0;
    Wykres.Przemiany[++IlePrzemian] = p;
    return true;
}
