// The network self-tests' shared frame.
#include "network/selftest/selftest_frame.h"

#include "network/engine/catalogues.h"
#include "network/engine/installation.h"
#include "network/engine/units.h"
#include "network/selftest/network_selftest.h"
#include "selftest/report.h"

#include <cmath>

namespace network {

std::function<void(bool)> PoObliczeniuSamotestuRV;
std::function<QString(int, const QString&)> PoBudowiePoradnikaRV;

namespace samotest {

// The title must be the first line, since Linie inserts the result line right after it.
TListaWynikow::TListaWynikow(const QString& tytul) { linie_ << tytul; }

// A failed check is only recorded and the run goes on; the result is handed back for callers that
// need to branch on it.
bool TListaWynikow::Sprawdz(bool ok, const QString& tekst)
{
    ++wszystkie_;
    if (ok) ++ok_;
    linie_ << (ok ? QStringLiteral("[OK]   ") : QStringLiteral("[BLAD] ")) + tekst;
    return ok;
}

bool TListaWynikow::SprawdzObliczenie(const QString& przed)
{
    // Calculated in a statement of its own, so that KomunikatObliczen is read afterwards and
    // describes this run. The caller's text ends with an open bracket, which is closed here.
    const bool ok = Oblicz();
    Sprawdz(ok, przed + KomunikatObliczen + u')');
    return ok;
}

void TListaWynikow::Linia(const QString& tekst) { linie_ << tekst; }

QStringList TListaWynikow::Linie() const
{
    // The tally goes into a copy, so the list can be read repeatedly and still take further
    // checks.
    QStringList l = linie_;
    l.insert(1, QStringLiteral("WYNIK: ") + C(ok_) + u'/' + C(wszystkie_) + QStringLiteral(" sprawdzen poprawnych"));
    return l;
}

void TListaWynikow::Zapisz(const QString& plik) const { selftest::ZapiszPlikWyniku(plik, Linie()); }

TZachowanyModel::TZachowanyModel()
    : model_(Model), zadaneCisnienie_(ZadaneCisnienieZasilania), maszynDoDoboru_(LiczbaMaszynDoDoboru),
      deficytPoliczony_(DeficytPoliczony)
{
}

TZachowanyModel::~TZachowanyModel()
{
    Model = model_;
    // Paths refer to nodes by index and would point into the discarded test network, so they are
    // dropped rather than restored.
    Sciezki.clear();
    InstalacjaPoliczona = false;
    ZadaneCisnienieZasilania = zadaneCisnienie_;
    LiczbaMaszynDoDoboru = maszynDoDoboru_;
    DeficytPoliczony = deficytPoliczony_;
}

QString L(int miejsc, double wartosc) { return FormatujLiczbeRV(miejsc, wartosc); }

QString C(long long n) { return selftest::Liczba(n); }

bool Oblicz()
{
    const bool ok = ObliczInstalacje();
    // An empty std::function throws when called, hence the test. The hook may alter the results in
    // the model, but the value returned was taken before it ran.
    if (PoObliczeniuSamotestuRV) PoObliczeniuSamotestuRV(ok);
    return ok;
}

void WyczyscModel()
{
    // Nodes, pipes and paths go together because they are linked by index; all indices handed out
    // earlier become invalid. Fluid properties and UkladOtwarty keep their values.
    Wezly.clear();
    Odcinki.clear();
    Sciezki.clear();
    InstalacjaPoliczona = false;
    CisnienieZasilaniaTryskaczy = 0;
    ZadaneCisnienieZasilania = false;
}

int DodajWezelSymulacji(TRodzajWezla rodzaj, double x, double y, double z, double q)
{
    TWezelRV w;
    w.Rodzaj = rodzaj;
    w.X = x;
    w.Y = y;
    w.Z = z;
    w.Przeplyw = q;
    w.RolaReczna = rodzaj != rwWezel;
    Wezly.push_back(w);
    // Nodes are only appended, so the index stays valid until WyczyscModel.
    return int(Wezly.size()) - 1;
}

int DodajOdcinekSymulacji(int w1, int w2, double dnMm)
{
    TOdcinekRV o;
    o.W1 = w1;
    o.W2 = w2;
    o.DNmm = dnMm;
    o.Amm = 200;
    o.Bmm = 200;
    Odcinki.push_back(o);
    return int(Odcinki.size()) - 1;
}

int DodajGlowiceSymulacji(double x, double y, double z, double k, double pmin)
{
    const int h = DodajWezelSymulacji(rwTryskacz, x, y, z, 0);
    Wezly[h].KFactor = k;
    Wezly[h].Pmin = pmin;
    Wezly[h].Czynny = true;
    return h;
}

int MaszynaWWezle(int m, int t, int stub, TRodzajArm rodzaj)
{
    Wezly[m].MaMaszyne = true;
    Wezly[m].Maszyna = rodzaj;
    Wezly[m].MaszynaTl = t;
    Wezly[m].RolaReczna = true;
    Wezly[t].RolaReczna = true;
    WstawArm(stub, rodzaj);
    // Read after the insertion, so it is the index of the last fitting on the pipe.
    return Odcinki[stub].IleArm - 1;
}

int DodajWezelTestu(bool zrodlo, double x, double y, double z, double q)
{
    const int i = DodajWezelSymulacji(zrodlo ? rwZrodlo : rwWezel, x, y, z, q);
    Wezly[i].RolaReczna = false;
    return i;
}

int DodajOdcinekTestu(int w1, int w2)
{
    const int s = DodajOdcinekSymulacji(w1, w2, 0);
    // Clears the 200 x 200 section set by DodajOdcinekSymulacji, leaving the pipe with no size at
    // all.
    Odcinki[s].Amm = Odcinki[s].Bmm = 0;
    return s;
}

void UstawWode()
{
    // Water at about 20 °C, density in kg/m3 and dynamic viscosity in Pa·s.
    GestoscPlynu = 998.2;
    LepkoscPlynu = 0.001002;
}

double MaksBladCiaglosci()
{
    double m = 0;
    for (const TWezelRV& w : Wezly)
        if (w.Rodzaj == rwWezel) m = std::max(m, std::abs(w.QWyn));
    return m;
}

int IndeksSciezkiLiscia(int wezel)
{
    for (int i = 0; i < Sciezki.size(); ++i)
        if (Sciezki[i].Lisc == wezel) return i;
    return -1;
}

double NajwiekszaNadwyzka()
{
    // Starting from zero means that negative surpluses, or no paths at all, give 0.
    double n = 0;
    for (const TSciezkaRV& c : Sciezki) n = std::max(n, c.NadwyzkaPa);
    return n;
}

bool RozmiarZSzereguJest(double dn, bool szeregDN)
{
    const std::uint8_t tryb = TrybSzeregu;
    // The series functions follow the global TrybSzeregu, so it is switched for the search and put
    // back after it. The loop ends through its condition, not a return, so the restoring line is
    // reached.
    if (szeregDN) TrybSzeregu = 0;
    bool jest = false;
    for (int i = 0; i < LiczbaRozmiarow() && !jest; ++i) jest = std::abs(dn - RozmiarZSzeregu(i)) <= 0.01;
    TrybSzeregu = tryb;
    return jest;
}

}  // namespace samotest
}  // namespace network
