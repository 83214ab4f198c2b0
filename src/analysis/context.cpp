// Fixed tables of the analysis command language: section kinds with their
// words, labels and process codes, the accepted keys, and the globals the
// engine shares with the command layer.
#include "analysis/context.h"

namespace analysis {

namespace {

const TOpisRodzaju kRodzaje[] = {
    {"", "", ""},
    {"odzysk", "HR", "ODZYSK"},
    {"mieszanie", "MA", "MIESZANIE"},
    {"chlodnica", "CC", "CHLODZENIE"},
    {"nagrzewnica", "HC", "GRZANIE"},
    {"nawilz", "HU", "NAWILZ_WODA"},
    {"osusz", "DH", "OSUSZ_SORP"},
    {"wentylator", "SF", "WENTYLATOR"},
    {"gwc", "GWC", "GWC"},
};

}  // namespace

const QString KluczeAnalizy = QStringLiteral(
    "|t|rh|rhpom|rhsc|rhnaw|tsc|bf|x|h|q|mw|delta|dt|dtnaw|dp|eta|sprawnosc|tgrunt|kads|udzial|v|p|shr|eps|"
    "epsilon|epsylon|vmin|swieze|minfresh|strumien|odzysk|mieszanie|kubatura|wymiany|ach|waluta|cenachl|cenagrz|"
    "sprchl|sprgrz|wyw_zraszanie|dpt|wbt|nazwa|name|nr|");

bool AnalizaOdrzucona = false;
QString AnalizaCzekajacaNaDecyzje;
QString OstrzezeniaAnalizy;
bool NawilzaczNasycony = false;
double TMinNawilzacza = kBrak;

const TOpisRodzaju& OpisRodzaju(int rodzaj)
{
    if (rodzaj < kOdzysk || rodzaj > kGwc)
        return kRodzaje[0];
    return kRodzaje[rodzaj];
}

QString KodPrzemianyRodzaju(int rodzaj, bool para, bool kondensacyjny)
{
    if (rodzaj == kNawilzacz)
        return para ? QStringLiteral("NAWILZ_PARA") : QStringLiteral("NAWILZ_WODA");
    if (rodzaj == kOsuszacz)
        return kondensacyjny ? QStringLiteral("OSUSZ_KOND") : QStringLiteral("OSUSZ_SORP");
    return QString::fromLatin1(OpisRodzaju(rodzaj).KodPrzemiany);
}

}  // namespace analysis
