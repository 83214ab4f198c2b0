// Operations on the in-memory installation: notes, fitting slots spread evenly
// along their segment, and node queries (required pressure with a catalogue
// characteristic, inlet/outlet loss coefficient, solved pressure).
#include "network/engine/model.h"

#include "network/engine/catalogues.h"
#include "network/engine/engine_seams.h"
#include "network/engine/solver.h"
#include "core/interface_state.h"

#include <cmath>

namespace network {

namespace szwy {
double ZetaOdgalezieniaTrojnika = 1.5;
bool BezHydrostatyki = false;
bool DziewiataArmatura = false;
bool KondensatPrzy100C = false;
bool KvsBezGestosci = false;
bool BezOstrzezeniaNPSH = false;
bool BalansBezCisnienOdbiornikow = false;
}  // namespace szwy

TModelRV Model;
QVector<TPlynRV> ListaPlynow;

namespace {

bool PoprawnyWezel(int i) { return i >= 0 && i < Wezly.size(); }
bool PoprawnyOdcinek(int s) { return s >= 0 && s < Odcinki.size(); }

}  // namespace

bool CzyPolskiRV()
{
    // A calculation on a worker thread uses the language fixed when it started.
    if (PostepObliczen != nullptr && PostepObliczen->Jezyk != 0) return PostepObliczen->Jezyk == 1;
    return core::CzyPolski();
}

QString TekstRV(const char16_t* pl, const char16_t* en)
{
    return QString::fromUtf16(CzyPolskiRV() ? pl : en);
}

int DodajNotatke(const QString& Tekst, double X, double Z)
{
    TNotatkaRV n;
    n.X = X;
    n.Z = Z;
    n.Tekst = Tekst;
    n.Rozmiar = 9;
    n.Kolor = 0x202020;
    Notatki.append(n);
    return Notatki.size() - 1;
}

void UsunNotatke(int i)
{
    if (i < 0 || i >= Notatki.size()) return;
    Notatki.remove(i);
}

QString ZlaczLinie(const QString& tekst)
{
    QString t = tekst.trimmed();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    t.replace(QChar('\n'), QChar('|'));
    t.replace(QChar('\r'), QChar('|'));
    return t;
}

QStringList PodzielNaLinie(const QString& tekst)
{
    return tekst.split(QChar('|'));
}

double ChropowatoscM()
{
    double k = ChropowatoscK;
    if (std::isnan(k) || k < 0.0005) k = 0.0005;
    if (k > 20) k = 20;
    return k / 1000.0;
}

double Odleglosc3D(const TWezelRV& a, const TWezelRV& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool WstawArm(int s, TRodzajArm k)
{
    if (!PoprawnyOdcinek(s)) return false;
    TOdcinekRV& o = Odcinki[s];
    if (o.IleArm == 8 && szwy::DziewiataArmatura) o.IleArm = 7;
    if (o.IleArm > 7 || o.IleArm < 0) return false;
    std::uint8_t typ = 0;
    double wartosc = 0;
    DomyslnaStrataArm(k, typ, wartosc);
    TArmaturaRV& a = o.Arm[o.IleArm];
    a = TArmaturaRV{};
    a.Rodzaj = k;
    a.TypStraty = typ;
    a.Wartosc = wartosc;
    a.Pozycja = 0.5;
    a.PozycjaReczna = false;
    ++o.IleArm;
    RozmiescArmNaOdcinku(s);
    return true;
}

bool UsunArm(int s, int k)
{
    if (!PoprawnyOdcinek(s)) return false;
    TOdcinekRV& o = Odcinki[s];
    if (k < 0 || k >= o.IleArm || o.IleArm > 8) return false;
    for (int i = k; i + 1 < o.IleArm; ++i) o.Arm[i] = o.Arm[i + 1];
    --o.IleArm;
    return true;
}

void RozmiescArmNaOdcinku(int s)
{
    if (!PoprawnyOdcinek(s)) return;
    TOdcinekRV& o = Odcinki[s];
    const int n = o.IleArm > 0 ? std::min(o.IleArm, 8) : 1;
    for (int k = 0; k < n && k < o.IleArm; ++k)
        if (!o.Arm[k].PozycjaReczna) o.Arm[k].Pozycja = (k + 0.5) / n;
}

int DrugiKoniecOdcinka(int s, int w)
{
    if (!PoprawnyOdcinek(s)) return -1;
    return Odcinki[s].W1 == w ? Odcinki[s].W2 : Odcinki[s].W1;
}

double PredkoscDopuszczalna(TRolaOdc r)
{
    switch (r) {
    case roMagistrala: return VMagistrali;
    case roPodejscie: return VPodejscia;
    default: return VOdgalezienia;
    }
}

QString NazwaRoli(TRolaOdc r)
{
    switch (r) {
    case roMagistrala: return TekstRV(u"magistrala", u"main");
    case roOdgalezienie: return TekstRV(u"odgałęzienie", u"branch");
    case roPodejscie: return TekstRV(u"podejście", u"terminal branch");
    }
    return QString();
}

bool CzyOdbiornik(TRodzajWezla r)
{
    return r == rwOdplyw || r == rwTryskacz;
}

bool CzyCzynnyTryskacz(int i)
{
    if (!PoprawnyWezel(i)) return false;
    const TWezelRV& w = Wezly[i];
    return w.Rodzaj == rwTryskacz && w.Czynny && w.KFactor > 1e-9;
}

bool CzyEmiter(int i)
{
    if (!PoprawnyWezel(i)) return false;
    if (CzyCzynnyTryskacz(i)) return true;
    const TWezelRV& w = Wezly[i];
    return w.Rodzaj == rwOdplyw && w.Charakt && w.QKat > 1e-9 && w.DpKat > 0 && TrybObliczen == 1;
}

double ZetaWezla(int i)
{
    if (!PoprawnyWezel(i)) return 0;
    const TWezelRV& w = Wezly[i];
    if (w.Rodzaj == rwWezel) return 0;
    if (!w.ZetaZadana) return 1.0;
    return w.Zeta > 0 ? w.Zeta : 0.0;
}

double WymaganeCisnienieWezla(int i)
{
    if (!PoprawnyWezel(i)) return 0;
    const TWezelRV& w = Wezly[i];
    if (w.Rodzaj != rwZrodlo && w.Rodzaj != rwOdplyw) return 0;
    double p = w.PwlZadane ? w.Pwl : 0.0;
    if (w.Rodzaj == rwOdplyw && w.Charakt && TrybObliczen == 0 && w.QKat > 1e-9 && w.DpKat > 0) {
        const double r = w.Przeplyw / w.QKat;
        p += w.DpKat * r * r;
    }
    return p;
}

double CisnienieWezla(int i)
{
    if (!PoprawnyWezel(i)) return 0;
    return (Wezly[i].H - Wezly[i].Z) * GestoscPlynu * 9.80665 + CisnienieBazowe;
}

int IndeksZrodla()
{
    for (int i = 0; i < Wezly.size(); ++i)
        if (Wezly[i].Rodzaj == rwZrodlo) return i;
    return -1;
}

}  // namespace network
