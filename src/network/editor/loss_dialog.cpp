// The loss dialog's arithmetic: a fitting slot shown as the dialog's fields and
// the confirmed fields written back, with the same unit conversions both ways.
#include "network/editor/loss_dialog.h"

#include "network/engine/catalogues.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

TPolaStratyRV PolaStraty(const TArmaturaRV& a)
{
    const bool m = CzyMaszyna(a.Rodzaj);
    TPolaStratyRV p;
    p.Typ = std::clamp<int>(a.TypStraty, 0, 2);
    if (a.TypStraty == 2) p.Wartosc = FormatujLiczbeRV(3, m ? -PaNaJednostke(a.Wartosc) : PaNaJednostke(a.Wartosc));
    else p.Wartosc = FormatujLiczbeRV(3, a.Wartosc);
    if (a.DNPrzylacza > 0) p.DN = FormatujLiczbeRV(0, a.DNPrzylacza);
    p.Dobierz = a.Dobierz;
    p.Krzywa = a.Krzywa;
    p.A = FormatujCisnienie(a.A);
    if (a.B > 1e-12) p.Q0 = FormatujLiczbeRV(2, PrzeplywOdniesiony(std::sqrt(std::max(a.A, 0.0) / a.B)));
    return p;
}

void ZastosujPolaStraty(TArmaturaRV& a, const TPolaStratyRV& p, const TPolaStratyRV& przed)
{
    const bool m = CzyMaszyna(a.Rodzaj);
    const int t = std::clamp(p.Typ, 0, 2);
    // What the field showed at opening, read in the unit it was shown in.
    double v = CzytajLiczbeRV(p.Wartosc, CzytajLiczbeRV(przed.Wartosc, 0));
    if (t == 2) {
        v = JednostkaNaPa(v);
        if (m) v = -std::fabs(v);
    }
    if (t == 1 && !(v > 0)) v = 1;
    if (t == 0 && !(v >= 0)) v = 0;
    a.TypStraty = std::uint8_t(t);
    a.Wartosc = v;
    a.DNPrzylacza = std::max(0.0, CzytajLiczbeRV(p.DN, 0));
    if (!(a.DNPrzylacza >= 0)) a.DNPrzylacza = 0;
    if (m) {
        a.Dobierz = p.Dobierz;
        a.Krzywa = p.Krzywa && !p.Dobierz;
        a.A = std::max(0.0, JednostkaNaPa(CzytajLiczbeRV(p.A, 0)));
        const double q0 = PrzeplywRzeczywisty(CzytajLiczbeRV(p.Q0, 0));
        a.B = q0 > 1e-9 ? a.A / (q0 * q0) : 0;
        if (a.Dobierz || a.Krzywa) a.TypStraty = 2;
    }
}

int OdcinekMaszyny(int ssanie)
{
    for (int i = Odcinki.size() - 1; i >= 0; --i)
        if (Odcinki[i].W1 == ssanie && Odcinki[i].IleArm > 0) return i;
    return -1;
}

}  // namespace network
