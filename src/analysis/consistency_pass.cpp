// The solved chain made physically consistent before it is drawn: each mixing
// point recomputed from the final states of its two streams, each section that
// cannot change a property given it back from its inlet, no outlet above
// saturation, and the supply taken anew from the last section. The sections
// after a corrected one are not recomputed; only their states are mended.
#include "analysis/chain.h"
#include "analysis/notes.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"

#include <cmath>

namespace analysis {

namespace {

using namespace powietrze;

bool PowyzejNasycenia(double t, double x)
{
    return RH(t, x) > 1;
}

// Step 1: the straight mix of the recirculated room air and the air before the chamber.
void PrzeliczMieszanie(TKontekstAnalizy& k, int i)
{
    TSekcjaAnalizy& s = k.Sekcje[i];
    const double mr = ObliczStrumienMasy(k.TPom, k.XPom, k.VRecyrkulacji);
    const double mf = ObliczStrumienMasy(k.TPom, k.XPom, k.VCzerpni);
    if (!(mr + mf > 0.001))
        return;
    double tWl, xWl;
    WlotSekcji(k, i, tWl, xWl);
    const double udzial = mr / (mr + mf);
    const double h = udzial * H(k.TPom, k.XPom) + (1 - udzial) * H(tWl, xWl);
    double x = udzial * k.XPom + (1 - udzial) * xWl;
    const double t = TzH(h, x);
    if (PowyzejNasycenia(t, x)) {
        // Fog: the state keeps its temperature and sheds the water above saturation.
        x = XNas(t);
        if (s.FlagaFizyki == 0)
            s.FlagaFizyki = 11;
    }
    if (std::abs(s.TWylotu - t) > 0.3 || std::abs(s.XWylotu - x) > 0.0003)
        DodajUwage(k, Wybierz(QStringLiteral("Punkt mieszania ") + Cudzyslow(EtykietaWUwadze(s))
                                  + QStringLiteral(" przeliczono z KONCOWYCH stanow obu strumieni - lezy dokladnie na "
                                                   "odcinku laczacym powietrze przed komora z powietrzem z pomieszczenia."),
                              QStringLiteral("The mixing point ") + Cudzyslow(EtykietaWUwadze(s))
                                  + QStringLiteral(" was recomputed from the FINAL states of both streams - it lies "
                                                   "exactly on the segment joining the air before the chamber and the "
                                                   "room air.")));
    s.TWylotu = t;
    s.XWylotu = x;
    if (i == k.IleSekcji) {
        k.TNawiewu = t;
        k.XNawiewu = x;
        k.HNawiewu = H(t, x);
    }
}

// A comparison that NaN on either side also satisfies.
bool WiekszyLubNaN(double a, double b)
{
    return a > b || std::isnan(a) || std::isnan(b);
}

// Step 2: what each kind of section cannot do is undone from its inlet.
void PoprawRodzaj(TKontekstAnalizy& k, int i)
{
    TSekcjaAnalizy& s = k.Sekcje[i];
    double tWl, xWl;
    WlotSekcji(k, i, tWl, xWl);
    switch (s.Rodzaj) {
    case kNagrzewnica:
        s.XWylotu = xWl;
        if (s.FlagaFizyki == 1 || WiekszyLubNaN(tWl, s.TWylotu))
            s.TWylotu = tWl;
        break;
    case kNawilzacz:
        if (s.FlagaFizyki == 3 || s.FlagaFizyki == 8 || WiekszyLubNaN(xWl, s.XWylotu)) {
            s.TWylotu = tWl;
            s.XWylotu = xWl;
        } else if (s.Para) {
            s.TWylotu = ObliczTPoNawilzaniuPara(s.XWylotu, xWl, tWl);
        } else {
            s.TWylotu = TzH(H(tWl, xWl), s.XWylotu);
        }
        break;
    case kOsuszacz:
        if (s.FlagaFizyki == 4) {
            s.TWylotu = tWl;
            s.XWylotu = xWl;
        } else if (xWl < s.XWylotu) {
            s.XWylotu = xWl;
        }
        break;
    case kWentylator:
        s.XWylotu = xWl;
        if (WiekszyLubNaN(tWl, s.TWylotu))
            s.TWylotu = tWl;
        break;
    case kGwc:
        if (xWl < s.XWylotu)
            s.XWylotu = xWl;
        break;
    default: break;  // recovery, mixing and cooling coil keep their solved outlets
    }
}

}  // namespace

void PrzejscieSpojnosci(TKontekstAnalizy& k)
{
    for (int i = 1; i <= k.IleSekcji; ++i)
        if (k.Sekcje[i].Rodzaj == kMieszanie)
            PrzeliczMieszanie(k, i);
    for (int i = 1; i <= k.IleSekcji; ++i)
        PoprawRodzaj(k, i);
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        if (PowyzejNasycenia(s.TWylotu, s.XWylotu))
            s.XWylotu = XNas(s.TWylotu);
    }
    if (k.IleSekcji < 1)
        return;
    const TSekcjaAnalizy& ostatnia = k.Sekcje[k.IleSekcji];
    k.TNawiewu = ostatnia.TWylotu;
    k.XNawiewu = ostatnia.XWylotu;
    k.HNawiewu = H(k.TNawiewu, k.XNawiewu);
    k.GestoscNawiewu = gestosc(k.XNawiewu, k.TNawiewu, P());
}

}  // namespace analysis
