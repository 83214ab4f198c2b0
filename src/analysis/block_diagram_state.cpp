// Block-diagram state of the last analysis.
#include "analysis/block_diagram_state.h"

#include "analysis/block_diagram_drawing.h"
#include "analysis/last_analysis.h"
#include "chart/chart_document.h"

namespace analysis {

// Holds the block diagram's data as variables shared across the namespace, with two ways to empty
// them. WyczyscSchematBlokowy drops just the current diagram, while ZresetujStanSchematu also
// discards the hover records, process chains, saved layouts and last analysis. The hover texts
// read StronaWywiewna and use WyciagnijPrzyrostekNazwy to pair points of one system.
TablicaOd1<TShortString<12>, kMaksBlokowSchematu> BlokiSchematu;
TablicaOd1<int, kMaksBlokowSchematu> RodzajeBlokowSchematu;
int IleBlokowSchematu = 0;
int PrzeplywSchematu = 0;
int SchematPrzeplywWywiewu = 0;
int SchematPrzeplywWyrzutu = 0;
int SchematPrzeplywCzerpni = 0;
int SchematPrzeplywRecyrkulacji = 0;
bool SchematMieszanie = false;
bool SchematLato = false;
bool SchematPelnaRecyrkulacja = false;
bool SchematOdzysk = false;
bool SchematNawiewnoWywiewny = false;
bool SchematSekcjeWywiewu = false;
int SchematIleSekcjiWywiewu = 0;
std::array<int, kMaksSekcjiWywiewu> SchematRodzajeWywiewu{};
QString NazwaUkladuSchematu;
std::vector<TZapisanyUklad> ZapisaneUklady;
int LicznikWariantow = 0;
QString NazwaAnalizy;
int NumerAnalizy = 0;
QString PodpowiedzNagrzewnicyPo;
QString PodpowiedzNawilzaczaPo;
double MocPodpowiedzianejNagrzewnicy = 0;
TStronaWywiewna StronaWywiewna;
std::array<QString, 14> OpisyBlokow;

// Returns the numeric suffix with its underscore: SA_12 gives _12. A name without an underscore,
// ending in one, or with anything but digits 0 to 9 after the last one, such as SA_2b, gives an
// empty string.
QString WyciagnijPrzyrostekNazwy(const QString& nazwa)
{
    const qsizetype p = nazwa.lastIndexOf(u'_');
    if (p < 0 || p + 1 >= nazwa.size())
        return {};
    for (qsizetype i = p + 1; i < nazwa.size(); ++i)
        if (nazwa[i] < u'0' || nazwa[i] > u'9')
            return {};
    return nazwa.mid(p);
}

// Setting the count to zero is enough to empty the block list; the array entries and the hover
// records stay as they were.
void WyczyscSchematBlokowy()
{
    IleBlokowSchematu = 0;
    NazwaUkladuSchematu.clear();
    NumerAnalizy = 0;
}

// LicznikWariantow, NazwaAnalizy, NumerAnalizy and OpisyBlokow are not touched here. A new state
// variable tied to one system needs its own line, or it carries over into the next.
void ZresetujStanSchematu()
{
    BlokiSchematu = {};
    RodzajeBlokowSchematu = {};
    IleBlokowSchematu = 0;
    PrzeplywSchematu = SchematPrzeplywWywiewu = SchematPrzeplywWyrzutu = 0;
    SchematPrzeplywCzerpni = SchematPrzeplywRecyrkulacji = 0;
    SchematMieszanie = SchematLato = SchematPelnaRecyrkulacja = false;
    SchematOdzysk = SchematNawiewnoWywiewny = SchematSekcjeWywiewu = false;
    SchematIleSekcjiWywiewu = 0;
    SchematRodzajeWywiewu = {};
    NazwaUkladuSchematu.clear();
    // Without records HintBlokuSchematu finds nothing until the diagram is drawn again.
    ObszaryBlokow.clear();
    LancuchyPrzemian = {};
    IleLancuchow = 0;
    WybranaPrzemiana = 0;  // a block's menu may have picked a process of the old system
    ZapisaneUklady.clear();
    StronaWywiewna = {};
    PodpowiedzNagrzewnicyPo.clear();
    PodpowiedzNawilzaczaPo.clear();
    MocPodpowiedzianejNagrzewnicy = 0;
    OstatniaAnaliza.Prosba.clear();
    OstatniaAnaliza.Odpowiedz.clear();
    OstatniaAnaliza.Q = 0;
    OstatniaAnaliza.Mw = 0;
    ZadanieZredagowane.clear();
}

}  // namespace analysis
