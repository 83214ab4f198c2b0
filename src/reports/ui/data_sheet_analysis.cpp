// The copy of the analysis engine's diagram, chains, stored systems and last
// analysis that the data sheet works from, and the design brief stored with
// the last analysis.
#include "reports/ui/data_sheet_analysis.h"

#include "analysis/block_diagram_state.h"
#include "analysis/last_analysis.h"
#include "reports/design_brief.h"

#include <algorithm>

namespace reports {

namespace {

// The diagram's flags, airflows and exhaust side as the analysis left them.
void SkopiujStanSchematu(TWejscieKarty& w)
{
    using namespace analysis;
    w.Obiegowy = SchematPelnaRecyrkulacja;
    w.PrzeplywCzerpni = SchematPrzeplywCzerpni;
    w.PrzeplywWywiewu = SchematPrzeplywWywiewu;
    w.PrzeplywWyrzutu = SchematPrzeplywWyrzutu;
    w.MocNagrzewnicyWtornej = MocPodpowiedzianejNagrzewnicy;
    w.NagrzewnicaWtornaSugerowana = !PodpowiedzNagrzewnicyPo.isEmpty();
    w.StronaWywiewna = SchematNawiewnoWywiewny || SchematOdzysk;
    w.WywiewPoliczony = StronaWywiewna.Jest;
    w.WywiewPrzeplyw = StronaWywiewna.VWyrzutu;
    w.TWywiewuPom = StronaWywiewna.TPom;
    w.XWywiewuPom = StronaWywiewna.XPom;
    w.TPrzedOdzyskiem = StronaWywiewna.TPoSekcjach;
    w.XPrzedOdzyskiem = StronaWywiewna.XPoSekcjach;
    w.TWyrzutu = StronaWywiewna.TWyrzutu;
    w.XWyrzutu = StronaWywiewna.XWyrzutu;
    w.SekcjeWywiewu.clear();
    if (SchematSekcjeWywiewu)
        for (int i = 0; i < std::clamp(SchematIleSekcjiWywiewu, 0, int(SchematRodzajeWywiewu.size())); ++i)
            w.SekcjeWywiewu.push_back(SchematRodzajeWywiewu[size_t(i)]);
}

}  // namespace

TWejscieKarty WejscieKartyZAnalizy()
{
    using namespace analysis;
    TWejscieKarty w;
    const int ile = std::clamp(IleBlokowSchematu, 0, kMaksBlokowSchematu);
    for (int i = 1; i <= ile; ++i) {
        w.Schemat.Nazwy << BlokiSchematu[i].str();
        w.Schemat.Rodzaje.push_back(RodzajeBlokowSchematu[i]);
    }
    w.Schemat.Przeplyw = PrzeplywSchematu;
    SkopiujStanSchematu(w);
    w.SezonOstatniejAnalizy = SezonOstatniejAnalizy == TSezon::Lato ? 1 : SezonOstatniejAnalizy == TSezon::Zima ? 0 : -1;
    for (int c = 0; c < std::clamp(IleLancuchow, 0, kMaksLancuchow); ++c) {
        const TLancuchPrzemian& l = LancuchyPrzemian[size_t(c)];
        TBlokiKarty b;
        for (int i = 0; i < std::clamp(l.IleBlokow, 0, kMaksBlokowSchematu); ++i) {
            b.Nazwy << l.Nazwy[size_t(i)].str();
            b.Rodzaje.push_back(l.Rodzaje[size_t(i)]);
        }
        b.Przeplyw = l.Przeplyw;
        w.Lancuchy.push_back(b);
    }
    for (const TZapisanyUklad& u : ZapisaneUklady)
        w.Analizy.push_back({u.Klucz.str(), u.NazwaWariantu.str(), u.Lato ? 1 : 0});
    w.DanePomieszczenia = OstatniaAnaliza.Jest;
    w.TPomieszczenia = OstatniaAnaliza.TPom;
    w.RHPomieszczenia = OstatniaAnaliza.RhPom;
    w.TNawiewu = OstatniaAnaliza.TNawiewu;
    w.PrzeplywNawiewu = OstatniaAnaliza.V;
    w.ZyskiCiepla = OstatniaAnaliza.Q;
    w.ZyskiWilgoci = OstatniaAnaliza.Mw;
    w.Zadanie = OstatniaAnaliza.Prosba;
    w.Uwagi = WynikOstatniejAnalizy.Uwagi;
    w.Przyrostek = [](const QString& n) { return WyciagnijPrzyrostekNazwy(n); };
    w.SchematLancucha = [](int c, TWejscieKarty& we) {
        WczytajLancuchDoSchematu(c);
        const TWejscieKarty nowe = WejscieKartyZAnalizy();
        we.Schemat = nowe.Schemat;
        SkopiujStanSchematu(we);
    };
    return w;
}

QString ZredagujZadanieAnalizy()
{
    using namespace analysis;
    if (ZadanieZredagowane.isEmpty() && !OstatniaAnaliza.Prosba.trimmed().isEmpty())
        ZadanieZredagowane = PrzeredagujZadanie(OstatniaAnaliza.Prosba);
    return ZadanieZredagowane;
}

}  // namespace reports
