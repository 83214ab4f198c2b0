// Undo history: the change detector compares the whole chart record, the counts,
// the drawing elements, the zones and the process colours with the state it
// remembered at the previous redraw, and pushes that state as one snapshot when
// anything differs. Fifty snapshots at most; the oldest is dropped first.
#include "chart/undo.h"

TTablica<TMigawkaCofania, MaksCofniec> Cofniecia;
int IleCofniec = 0;

namespace {

struct TStanPoprzedni {
    bool wazny = false;
    TRekordWykresu wykres;
    int ilePunktow = 0, ilePrzemian = 0, ileWspolczynnikow = 0;
    TTablica<TElementRysunku, MaksElementow> elementy;
    int ileElementow = -1;
    TTablica<TStrefaUzytkownika, MaksStref> strefy;
    int ileStref = -1;
    TTablica<int, MaksPrzemian> koloryPrzemian;
};

TStanPoprzedni& Poprzedni()
{
    static TStanPoprzedni stan;
    return stan;
}

}  // namespace

void ZapiszStanCofania(const TRekordWykresu& rekord, int ilePunktow, int ilePrzemian, int ileWspolczynnikow)
{
    if (IleCofniec >= MaksCofniec) {
        for (int i = 1; i < MaksCofniec; ++i) Cofniecia[i] = Cofniecia[i + 1];
        IleCofniec = MaksCofniec - 1;
    }
    ++IleCofniec;
    const TStanPoprzedni& p = Poprzedni();
    TMigawkaCofania& m = Cofniecia[IleCofniec];
    m.Wykres = rekord;
    m.IlePunktow = ilePunktow;
    m.IlePrzemian = ilePrzemian;
    m.IleWspolczynnikow = ileWspolczynnikow;
    // Before the detector has remembered anything, the extras are the present ones.
    m.Elementy = p.wazny ? p.elementy : Elementy;
    m.IleElementow = p.wazny ? p.ileElementow : IleElementow;
    m.Strefy = p.wazny ? p.strefy : Strefy;
    m.IleStref = p.wazny ? p.ileStref : IleStref;
    m.KoloryPrzemian = p.wazny ? p.koloryPrzemian : KoloryPrzemian;
}

void RejestrujStanDoCofniecia()
{
    TStanPoprzedni& p = Poprzedni();
    if (p.wazny) {
        const bool zmiana = !(Wykres == p.wykres) || IlePunktow != p.ilePunktow || IlePrzemian != p.ilePrzemian ||
                            IleWspolczynnikow != p.ileWspolczynnikow || IleElementow != p.ileElementow ||
                            IleStref != p.ileStref || !(Elementy == p.elementy) || !(Strefy == p.strefy) ||
                            !(KoloryPrzemian == p.koloryPrzemian);
        if (zmiana) ZapiszStanCofania(p.wykres, p.ilePunktow, p.ilePrzemian, p.ileWspolczynnikow);
    }
    p.wykres = Wykres;
    p.ilePunktow = IlePunktow;
    p.ilePrzemian = IlePrzemian;
    p.ileWspolczynnikow = IleWspolczynnikow;
    p.elementy = Elementy;
    p.ileElementow = IleElementow;
    p.strefy = Strefy;
    p.ileStref = IleStref;
    p.koloryPrzemian = KoloryPrzemian;
    p.wazny = true;
}

void WyczyscCofanie()
{
    IleCofniec = 0;
    TStanPoprzedni& p = Poprzedni();
    p.wazny = false;
    p.ileElementow = -1;
    p.ileStref = -1;
}
