// Routes ignore flow directions: the chart and the circuit queries want the
// path through the drawing, and a reversed segment is still on it.
#include "network/engine/routes.h"

#include "network/engine/model.h"

namespace network {

bool ZnajdzTrase(int od, int doW, QVector<int>& trasa)
{
    trasa.clear();
    const int N = Wezly.size();
    if (od < 0 || od >= N || doW < 0 || doW >= N || od == doW) return false;
    QVector<int> skad(N, -1), przez(N, -1), kolejka;
    QVector<bool> osiagniety(N, false);
    osiagniety[od] = true;
    kolejka.append(od);
    for (int g = 0; g < kolejka.size(); ++g) {
        const int w = kolejka[g];
        if (w == doW) break;
        for (int s = 0; s < Odcinki.size(); ++s) {
            const TOdcinekRV& o = Odcinki[s];
            int drugi;
            if (o.W1 == w) drugi = o.W2;
            else if (o.W2 == w) drugi = o.W1;
            else continue;
            if (drugi < 0 || drugi >= N || osiagniety[drugi]) continue;
            osiagniety[drugi] = true;
            skad[drugi] = w;
            przez[drugi] = s;
            kolejka.append(drugi);
        }
    }
    if (!osiagniety[doW]) return false;
    for (int w = doW; w != od; w = skad[w]) trasa.prepend(przez[w]);
    return true;
}

int ProfilCisnienTrasy(int od, int doW, QVector<double>& odleglosci, QVector<double>& statyczne,
                       QVector<double>& dynamiczne, QVector<double>& calkowite, QStringList& etykiety)
{
    odleglosci.clear();
    statyczne.clear();
    dynamiczne.clear();
    calkowite.clear();
    etykiety.clear();
    QVector<int> trasa;
    if (!ZnajdzTrase(od, doW, trasa)) return 0;
    double x = 0;
    int w = od;
    auto punkt = [&](int wezel, double odl, double dyn) {
        const double st = CisnienieWezla(wezel);
        odleglosci.append(odl);
        statyczne.append(st);
        dynamiczne.append(dyn);
        calkowite.append(st + dyn);
        etykiety.append(QString::number(Wezly[wezel].Numer));
    };
    for (int s : trasa) {
        const TOdcinekRV& o = Odcinki[s];
        const int koniec = o.W1 == w ? o.W2 : o.W1;
        const double dyn = GestoscPlynu * o.V * o.V / 2;
        punkt(w, x, dyn);
        x += o.Dlug;
        punkt(koniec, x, dyn);
        w = koniec;
    }
    return odleglosci.size();
}

void DomyslnaTrasa(int& od, int& doW)
{
    od = IndeksZrodla();
    if (od < 0) od = 0;
    doW = -1;
    double najw = 0;
    for (const TSciezkaRV& c : Sciezki) {
        const double suma = c.DpPa + c.DpHydroPa + c.DpCisnPa;
        if (doW < 0 || suma > najw) {
            doW = c.Lisc;
            najw = suma;
        }
    }
    if (doW >= 0) return;
    for (int i = Wezly.size() - 1; i >= 0; --i)
        if (i != od && CzyOdbiornik(Wezly[i].Rodzaj)) {
            doW = i;
            return;
        }
    doW = Wezly.size() - 1;
}

bool CzyOdcinekNaTrasie(int a, int b, int s)
{
    QVector<int> trasa;
    return ZnajdzTrase(a, b, trasa) && trasa.contains(s);
}

}  // namespace network
