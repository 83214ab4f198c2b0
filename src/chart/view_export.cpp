// The export bracket: remembers every piece of the main window's state it
// changes, in the mirror StanOknaGlownego, and hands the visibility back to the
// window through ChartHooks.zastosujStanOkna.
#include "chart/view_export.h"

#include "chart/chart_document.h"
#include "chart/chart_settings.h"
#include "chart/view.h"

#include <cmath>
#include <cstdlib>

namespace {

struct TUkladNakladek {
    bool wazny = false;
    int tabelaX = 0, tabelaY = 0;
    bool tabelaPrzypieta = false;
    int legendaX = 0, legendaY = 0;
};
TUkladNakladek UkladNakladek;

struct TStanPrzedEksportem {
    bool groupBox3 = false, panel4 = false, panel5 = false;
    bool maskotka = false, panelCzatu = false;
    bool celownik[2] = {false, false};
    bool ramki[4] = {false, false, false, false};
    bool etykiety[MaksPrzemianOkna + 1] = {};
    bool bezAnimacji = false;
    bool schemat = false;
    bool katomierz = false;
};
TStanPrzedEksportem StanPrzedEksportem;


// Right and bottom edges as the window system gives them: just past the box.
int Prawa(const QRect& r) { return r.x() + r.width(); }
int Dol(const QRect& r) { return r.y() + r.height(); }

void ZastosujStanOkna()
{
    if (ChartHooks.zastosujStanOkna) ChartHooks.zastosujStanOkna();
}

// Ticks or unticks the protractor check box as its click handler does, while
// the view is being refreshed (no widening of the ranges).
void UstawKatomierz(bool zaznaczony)
{
    OdswiezanieWidoku = true;
    StanOknaGlownego.CheckBox10 = zaznaczony;
    KatomierzWidoczny = zaznaczony;
    if (!zaznaczony) KatomierzZaznaczony = false;
    try {
        PrzerysujWykres();
    } catch (...) {
    }
    OdswiezanieWidoku = false;
}

}  // namespace

void RozmiescNakladkiDoEksportu()
{
    UkladNakladek.wazny = false;
    try {
        TStanOknaGlownego& o = StanOknaGlownego;
        UkladNakladek = TUkladNakladek{true, PrzesuniecieTabeliX, PrzesuniecieTabeliY, TabelaPrzypieta,
                                       o.PrzesuniecieLegendyX, o.PrzesuniecieLegendyY};
        TabelaPrzypieta = false;
        const bool mollier = UkladMolliera();
        if (mollier && ZapamietanyWidok.wazny && SkalaPionowa > 0.0001) {
            const int n = std::max(1, int(std::ceil(25 / SkalaPionowa)));
            if (ZakresOsi.TMax + n <= 200) {
                ZakresOsi.TMax += n;
                UstawieniaWykresu.UpDown2.UstawPozycje(ZakresOsi.TMax);
            }
        }
        OdswiezWidok();
        const QRect& k = o.ProstokatKatomierza;
        if (!KatomierzWidoczny || k.isEmpty()) return;
        if (mollier) {
            for (int i = 0; i < 4 && !o.ProstokatTabeli.isEmpty(); ++i) {
                const int d = Prawa(k) + 50 - Prawa(o.ProstokatTabeli);
                if (std::abs(d) <= 1) break;
                PrzesuniecieTabeliX += d;
                OdswiezWidok();
            }
            for (int i = 0; i < 4 && !o.ProstokatTabeli.isEmpty() && o.ProstokatTabeli.intersects(k); ++i) {
                const QRect& t = o.ProstokatTabeli;
                const int a = k.top() - 25;
                if (a - t.height() > 10) {
                    const int d = a - Dol(t);
                    if (d >= 0) break;
                    PrzesuniecieTabeliY += d;
                } else {
                    const int d = k.left() - 30 - Prawa(t);
                    if (d >= 0) break;
                    PrzesuniecieTabeliX += d;
                }
                OdswiezWidok();
            }
        } else {
            for (int i = 0; i < 4 && !o.ProstokatTabeli.isEmpty(); ++i) {
                const int d = Dol(k) + 25 - o.ProstokatTabeli.top();
                if (std::abs(d) <= 1) break;
                PrzesuniecieTabeliY += d;
                OdswiezWidok();
            }
            for (int i = 0; i < 4 && !o.ProstokatLegendy.isEmpty(); ++i) {
                const int d = Prawa(k) + 50 - o.ProstokatLegendy.left();
                if (std::abs(d) <= 1) break;
                o.PrzesuniecieLegendyX += d;
                OdswiezWidok();
            }
        }
    } catch (...) {
    }
}

void PrzywrocNakladkiPoEksporcie()
{
    if (!UkladNakladek.wazny) return;
    UkladNakladek.wazny = false;
    PrzesuniecieTabeliX = UkladNakladek.tabelaX;
    PrzesuniecieTabeliY = UkladNakladek.tabelaY;
    TabelaPrzypieta = UkladNakladek.tabelaPrzypieta;
    StanOknaGlownego.PrzesuniecieLegendyX = UkladNakladek.legendaX;
    StanOknaGlownego.PrzesuniecieLegendyY = UkladNakladek.legendaY;
    if (!ZapamietanyWidok.wazny) {
        try {
            OdswiezWidok();
        } catch (...) {
        }
    }
}

void PrzygotujWidokDoEksportu()
{
    try {
        TStanOknaGlownego& o = StanOknaGlownego;
        TStanPrzedEksportem& s = StanPrzedEksportem;
        s.groupBox3 = o.GroupBox3Widoczny;
        s.panel4 = o.Panel4Widoczny;
        s.panel5 = o.Panel5Widoczny;
        s.maskotka = o.MaskotkaWidoczna;
        s.panelCzatu = o.PanelCzatuWidoczny;
        for (int i = 0; i < 2; ++i) s.celownik[i] = o.LinieCelownikaWidoczne[i];

        for (bool& l : o.LinieCelownikaWidoczne) l = false;
        TrybEksportuObrazu = true;

        o.GroupBox3Widoczny = o.Panel4Widoczny = o.Panel5Widoczny = false;
        o.MaskotkaWidoczna = false;
        o.DymekWidoczny = false;
        o.DymekPozostalyCzas = 0;
        o.PanelCzatuWidoczny = false;

        for (int i = 0; i < 4; ++i) {
            s.ramki[i] = o.RamkiSamouczkaWidoczne[i];
            o.RamkiSamouczkaWidoczne[i] = false;
        }

        s.bezAnimacji = o.BezAnimacji;
        o.BezAnimacji = true;

        DopasujOsieDoPunktow();

        s.schemat = o.SchematWidoczny;
        if (s.schemat) UstawWidocznoscSchematu(false);

        WskazowkaAktywna = false;

        s.katomierz = o.CheckBox10;
        if (!s.katomierz) UstawKatomierz(true);

        for (int n = 1; n <= MaksPrzemianOkna; ++n) {
            s.etykiety[n] = o.EtykietyPrzemianWidoczne[n];
            UkryjEtykietyPrzemiany(n);
        }

        RozmiescNakladkiDoEksportu();

        ZastosujStanOkna();
        if (ChartHooks.odswiezOkno) ChartHooks.odswiezOkno();
    } catch (...) {
    }
}

void PrzywrocWidokPoEksporcie()
{
    TStanOknaGlownego& o = StanOknaGlownego;
    const TStanPrzedEksportem& s = StanPrzedEksportem;
    try {
        o.GroupBox3Widoczny = s.groupBox3;
        o.Panel4Widoczny = s.panel4;
        o.Panel5Widoczny = s.panel5;
        TrybEksportuObrazu = false;
        for (int i = 0; i < 2; ++i) o.LinieCelownikaWidoczne[i] = s.celownik[i];
        o.MaskotkaWidoczna = s.maskotka;
        o.PanelCzatuWidoczny = s.panelCzatu;
        for (int i = 0; i < 4; ++i) o.RamkiSamouczkaWidoczne[i] = s.ramki[i];
        for (int n = 1; n <= MaksPrzemianOkna; ++n)
            if (s.etykiety[n]) o.EtykietyPrzemianWidoczne[n] = true;
        ZastosujStanOkna();
    } catch (...) {
    }
    try {
        o.BezAnimacji = s.bezAnimacji;
        if (s.schemat && !o.SchematWidoczny) UstawWidocznoscSchematu(true);
        if (!s.katomierz) UstawKatomierz(false);
        PrzywrocNakladkiPoEksporcie();
        PrzywrocZakresOsi();
    } catch (...) {
    }
}
