// What both reports of the room simulation share: the mode caption, the
// profile cells by mode and the description of an element's layers.
#include "simulation/report/fem_report.h"

#include "platform/numtext.h"
#include "simulation/engine/routines.h"

namespace simulation {

namespace {

// Grid rows of the 13 reported quantities: Qg, mgw, Vs, ts, RHs, RHe, te, tN..tF
// (the people and lighting rows 3..5 and rows 17, 18 are not reported).
constexpr int kWierszeProfilu[13] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// A layer value counts unless it is 0; a value that is no number counts.
bool Niezerowa(double v) { return !(v == 0); }

}  // namespace

QString JednostkaFEM(WielkoscFEM w, bool ip)
{
    static const char* const kTeksty[11][2] = {
        {"oC", "F"},       {"m3/h", "CFM"},   {"m2", "ft2"},        {"W/m2K", "BTU/hft2F"},
        {"m", "ft"},       {"kg/m3", "lb/ft3"}, {"J/kgK", "BTU/lbF"}, {"kg/msPa", "perm"},
        {"kW", "BTU/h"},   {"kg/h", "lb/h"},  {"kWh", "BTU"}};
    return QString::fromLatin1(kTeksty[static_cast<int>(w)][ip ? 1 : 0]);
}

QString TytulWykresuFEM(int i, bool polski)
{
    static const char* const kTytuly[7][2] = {
        {"WYKRES ZMIAN TEMPERATURY W POMIESZCZENIU", "ROOM TEMPERATURE CHART"},
        {"WYKRES ZMIAN WILGOTNOSCI WZGLEDNEJ W POMIESZCZENIU", "ROOM RELATIVE HUMIDITY CHART"},
        {"WYKRES ZMIAN BEZWZGLEDNEJ ZAWARTOSCI WILGOCI W POMIESZCZENIU", "ROOM MOISTURE CONTENT CHART"},
        {"BILANS CIEPLA W POMIESZCZENIU Q=f(t)", "ROOM HEAT BALANCE Q=f(t)"},
        {"BILANS WILGOCI W POMIESZCZENIU mw=f(t)", "ROOM MOISTURE BALANCE mw=f(t)"},
        {"ZYSKI/STRATY CIEPLA PRZEZ SCIANY Q=f(t)", "WALL HEAT GAINS/LOSSES Q=f(t)"},
        {"TEMPERATURA WEWNETRZNA POWIERZCHNI SCIAN POMIESZCZENIA Tp=f(t)", "INTERNAL WALL SURFACE TEMPERATURE Tp=f(t)"}};
    if (i < 0 || i > 6) return {};
    return QString::fromLatin1(kTytuly[i][polski ? 0 : 1]);
}

QString NazwaTrybuFEM(int tryb)
{
    switch (tryb) {
    case 1: return QStringLiteral("PROFIL");
    case 2: return QStringLiteral("PROFIL+ KLIMAT");
    default: return QStringLiteral("CONST");
    }
}

QString KomorkaProfilu(const TDaneRaportuFEM& d, int godzina, int wielkosc)
{
    if (wielkosc < 1 || wielkosc > 13 || godzina < 1 || godzina > 24) return {};
    if (d.tryb == 0) return QStringLiteral("-");
    // With the climate the outdoor side comes from the climate year, and the
    // supply too unless it follows the profile.
    if (d.tryb == 2 && wielkosc > (d.nawiewWgProfilu ? 5 : 3)) return QStringLiteral("var");
    const int wiersz = kWierszeProfilu[wielkosc - 1];
    if (wiersz >= d.siatkaProfilu.size() || godzina >= d.siatkaProfilu[wiersz].size()) return {};
    return d.siatkaProfilu[wiersz][godzina];
}

TOpisWarstw OpisWarstw(const TWallData& w, bool ip, bool zaokraglij)
{
    TOpisWarstw o;
    QString* listy[3] = {&o.gestosci, &o.ciepla, &o.przepuszczalnosci};
    for (const TWallLayer& l : w.Layers) {
        o.grubosc += ip ? m2ft_48(l.d) : l.d;
        const double wartosci[3] = {l.ro, l.c, l.delta};
        for (int i = 0; i < 3; ++i) {
            if (!Niezerowa(wartosci[i])) continue;
            double v = wartosci[i];
            if (ip) {
                // lb/ft³, Btu/(lb·°F), perm.
                if (i == 0) v *= 0.06243;
                else if (i == 1) v *= 0.0002388459;
                else v /= 5.72134886e-11;
                if (zaokraglij) v = numtext::RoundHalfEven(v, 3);
            }
            *listy[i] += numtext::FloatToStr(v) + QLatin1Char('\\');
        }
    }
    return o;
}

std::array<QString, 4> OpisWarstwPdf(const TWallData& w, bool ip)
{
    const TOpisWarstw o = OpisWarstw(w, ip, true);
    return {numtext::FloatToStr(numtext::RoundHalfEven(o.grubosc, 3)), o.gestosci, o.ciepla, o.przepuszczalnosci};
}

}  // namespace simulation
