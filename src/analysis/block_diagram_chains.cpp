// The process chains on the chart and their loading into the block list: a
// chain starts at a point that begins a drawn process and ends none and follows
// the first drawn process out of each point; a loaded chain takes the airflows
// and flags of the analysed system its names belong to (by their "_n" suffix),
// or of the AHU selection calculator's plot, and the suggested-section blocks.
#include "analysis/block_diagram_state.h"
#include "analysis/messages.h"

#include "ahu/calculator.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "platform/numtext.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace analysis {

// Turns the chart's point and process tables into chains of blocks, then loads one chain at a time
// into the block list that the drawing reads. ZbudujLancuchyPrzemian must run first: it fills
// LancuchyPrzemian and IleLancuchow, against which WczytajLancuchDoSchematu checks its index.
// Loading overwrites the shared list, airflows and flags, so a caller with several chains has to
// use one before loading the next. WstawBlokMieszania works on the list already loaded and adds
// mixing points that the chain did not pass through. Chains count from 0, while the tables and the
// block list count from 1.
std::array<TLancuchPrzemian, kMaksLancuchow> LancuchyPrzemian;
// Entries from this index on are stale or hold a discarded chain, so readers must stop here.
int IleLancuchow = 0;

namespace {

bool TeSameLitery(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Non-finite values become 0 and the rest is held within 2e9 either way, because converting a
// double outside the range of int is undefined. In the default rounding mode halves go to the even
// neighbour: 2.5 gives 2, 3.5 gives 4.
int Zaokraglij(double v)
{
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(std::nearbyint(v), -2e9, 2e9));
}

// A drawn process starts / ends at exactly this name.
bool ZaczynaRysowana(const QString& nazwa)
{
    // The tables are scanned from slot 1, and the count is capped at the table size in case it
    // runs higher.
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
        if (Wykres.Przemiany[n].Rysuj && Wykres.Przemiany[n].Punkt1 == nazwa) return true;
    return false;
}
bool KonczyRysowana(const QString& nazwa)
{
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
        if (Wykres.Przemiany[n].Rysuj && Wykres.Przemiany[n].Punkt2 == nazwa) return true;
    return false;
}

// A point that is not found gives an empty code, which RodzajBlokuDlaKodu answers with -1 and
// ZbudujLancuch then draws as a room.
QString KodPunktu(const QString& nazwa)
{
    const int p = OstatniPunktONazwie(nazwa);
    return p > 0 ? Wykres.Punkty[p].KodPrzemiany.str() : QString();
}

// Follows the drawn processes from `start`; the blocks land in `l`.
void ZbudujLancuch(const QString& start, TLancuchPrzemian& l, QSet<QString>& odwiedzone)
{
    l = {};
    // The stored name is cut to 12 characters, while the walk goes on with the full name in
    // `biezacy`, since processes are matched by their exact point name.
    l.Nazwy[0] = start.left(12);
    l.Rodzaje[0] = kBlokCzerpnia;
    l.IleBlokow = 1;
    // Visited names are shared by all chains of one build and kept in upper case, so a point joins
    // one chain at most.
    odwiedzone.insert(start.toUpper());
    QString biezacy = start;
    // Stops one short of the limit, which leaves a free slot for a block inserted after loading.
    while (l.IleBlokow < kMaksBlokowSchematu - 1) {
        int n = 0;
        // The lowest-numbered drawn process wins where a point has several; the other branches are
        // not followed.
        for (int i = 1; i <= std::min(IlePrzemian, MaksPrzemian) && n == 0; ++i)
            if (Wykres.Przemiany[i].Rysuj && Wykres.Przemiany[i].Punkt1 == biezacy) n = i;
        if (n == 0) break;
        const QString nastepny = Wykres.Przemiany[n].Punkt2.str();
        // Meeting a visited point ends the chain before that point. This breaks cycles, and it
        // also cuts a chain that runs into an earlier one.
        bool byl = odwiedzone.contains(nastepny.toUpper());
        for (int b = 0; b < l.IleBlokow && !byl; ++b) byl = TeSameLitery(l.Nazwy[size_t(b)].view(), nastepny);
        if (byl) break;
        int rodzaj = RodzajBlokuDlaKodu(KodPunktu(nastepny));
        if (rodzaj < 0) rodzaj = kBlokPomieszczenie;
        // Colours are stored plus one so that 0 can mean "not set". A colour already present is
        // kept, and kinds outside 1 to 6, such as a fan or a room, set none here.
        if (rodzaj >= 1 && rodzaj <= 6 && KoloryPrzemian[n] == 0) KoloryPrzemian[n] = KolorSekcji(rodzaj) + 1;
        l.Nazwy[size_t(l.IleBlokow)] = nastepny.left(12);
        l.Rodzaje[size_t(l.IleBlokow)] = rodzaj;
        ++l.IleBlokow;
        odwiedzone.insert(nastepny.toUpper());
        biezacy = nastepny;
    }
}

// Airflow of the last process (drawn or not) into `nazwa` (any case) [m3/h], rounded; 0 when none.
int PrzeplywDo(QStringView nazwa)
{
    int v = 0;
    // There is no break, so a later process overwrites an earlier one: with processes 2 and 5 both
    // ending here, the airflow of 5 is returned.
    for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
        if (TeSameLitery(Wykres.Przemiany[n].Punkt2.view(), nazwa)) v = Zaokraglij(Wykres.Przemiany[n].V);
    return v;
}

bool JestBlokRodzaju(int rodzaj)
{
    for (int i = 1; i <= IleBlokowSchematu; ++i)
        if (RodzajeBlokowSchematu[i] == rodzaj) return true;
    return false;
}

// The blocks from `za` on move one slot right; the new block takes slot `za` (1-based).
void WstawBlok(int za, const QString& nazwa, int rodzaj)
{
    // Runs from the end so that no block is overwritten before it has moved. The callers check for
    // a free slot first; nothing is checked here.
    for (int i = IleBlokowSchematu; i >= za; --i) {
        BlokiSchematu[i + 1] = BlokiSchematu[i];
        RodzajeBlokowSchematu[i + 1] = RodzajeBlokowSchematu[i];
    }
    BlokiSchematu[za] = nazwa.left(12);
    RodzajeBlokowSchematu[za] = rodzaj;
    ++IleBlokowSchematu;
}

// The airflows of the AHU selection calculator's plot.
void PrzeplywyKalkulatora()
{
    const ahu::TWynikiKCW& w = ahu::WynikiKCW;
    const double vs = w.Vs, ve = w.Ve;
    const double roS = w.RoNawiewu, roE = w.EA.Ro, roO = w.OA.Ro, roD = w.EHA.Ro;
    double r = w.Recyrkulacja * ve;
    // Written as a negated test so that NaN is caught along with negative values. The recirculated
    // airflow is then limited to the extract airflow.
    if (!(r >= 0)) r = 0;
    r = std::min(r, ve);
    // Each value is written only when positive; otherwise the zero, or for the supply the chain's
    // own airflow, set by WczytajLancuchDoSchematu stays.
    if (ve > 0) SchematPrzeplywWywiewu = Zaokraglij(ve);
    if (vs > 0) PrzeplywSchematu = Zaokraglij(vs);
    // Logs the same supply mass expressed at the room density. With 1000 m3/h, 1.20 and 1.18 kg/m3
    // it gives 1016.9 m3/h, a difference of 1.69 %.
    if (vs > 0 && roS > 0.01 && roE > 0.01) {
        using numtext::FixedStr;
        assistant::ZapiszLogAsystenta(
            QStringLiteral("A2-BAZY"),
            QStringLiteral("KCW Vn=") + FixedStr(vs, 1) + QStringLiteral(" m3/h (baza NAWIEWU, ro=") + FixedStr(roS, 4)
                + QStringLiteral(")  |  ta sama masa w bazie POMIESZCZENIA = ") + FixedStr(vs * roS / roE, 1)
                + QStringLiteral(" m3/h (ro=") + FixedStr(roE, 4) + QStringLiteral(")  |  rozjazd = ")
                + FixedStr((roS / roE - 1) * 100, 2) + QStringLiteral(" %"));
    }
    if (r > 0) SchematPrzeplywRecyrkulacji = Zaokraglij(r);
    if (ve - r > 0)
        SchematPrzeplywWyrzutu = Zaokraglij(roD > 0.01 && roE > 0.01 ? (ve - r) * roE / roD : ve - r);
    // Mass is conserved rather than volume, so the airflow is rescaled by the density ratio. For
    // 1000 supplied, 400 recirculated and densities 1.2 and 1.3 the intake is 600 * 1.2 / 1.3,
    // rounded to 554. Without usable densities the plain difference is taken.
    if (vs - r > 0)
        SchematPrzeplywCzerpni = Zaokraglij(roO > 0.01 && roS > 0.01 ? (vs - r) * roS / roO : vs - r);
}

}  // namespace

// The row number is the block kind, so the rows must stay in step with RodzajBlokuDlaKodu:
// "MIESZANIE" gives 2, and row 2 describes the mixing box. Texts are picked anew on each call,
// which WczytajLancuchDoSchematu makes at every load.
void UstawOpisyBlokow()
{
    static const char* const opisy[14][2] = {
        {"Czerpnia (OA) - powietrze zewnetrzne pobierane do centrali.",
         "Outdoor air intake (OA) - fresh air drawn into the unit."},
        {"Odzysk ciepla (HR) - rekuperator/wymiennik odzyskujacy cieplo (i wilgoc) z powietrza wywiewanego.",
         "Heat recovery (HR) - recuperator recovering heat (and moisture) from the exhaust air."},
        {"Komora mieszania (MA) - mieszanie powietrza swiezego z recyrkulowanym z pomieszczenia.",
         "Mixing box (MA) - blends fresh air with recirculated room air."},
        {"Chlodnica (CC) - schladza i osusza powietrze.", "Cooling coil (CC) - cools and dehumidifies the air."},
        {"Nagrzewnica (HC) - podgrzewa powietrze.", "Heating coil (HC) - heats the air."},
        {"Nawilzacz (HU) - nawilza powietrze (parowy lub adiabatyczny).",
         "Humidifier (HU) - humidifies the air (steam or adiabatic)."},
        {"Osuszacz (DH) - osuszanie SORPCYJNE (adsorpcyjne, rotor z sorbentem): x MALEJE, a temperatura ROSNIE "
         "(cieplo adsorpcji). Wariant KONDENSACYJNY: chlodzenie ponizej punktu rosy, wylot przy nasyceniu.",
         "Dehumidifier (DH) - SORPTION (desiccant rotor) drying: x DROPS while the temperature RISES (heat of "
         "adsorption). CONDENSING variant: cooling below the dew point, outlet near saturation."},
        {"Odzysk ciepla - strona WYWIEWNA (oddaje cieplo powietrzu nawiewanemu).",
         "Heat recovery - EXHAUST side (gives heat to the supply air)."},
        {"Wyrzutnia (EHA) - powietrze usuwane z budynku na zewnatrz.",
         "Exhaust air (EHA) - air discharged from the building to outside."},
        {"Pomieszczenie / nawiew (RA) - stan powietrza nawiewanego / w pomieszczeniu.",
         "Room / supply (RA) - the supply / room air state."},
        {"", ""},
        {"", ""},
        {"Wentylator (SF) - przyrost temperatury od sprezu (cala moc na wale idzie w cieplo powietrza, X = const).",
         "Fan (SF) - temperature rise from the fan pressure (all shaft power heats the air, X = const)."},
        {"Gruntowy wymiennik ciepla (GWC) - powietrze zewnetrzne wstepnie ogrzane zima / schlodzone latem w gruncie "
         "(przy wykropleniu takze osuszone).",
         "Ground heat exchanger (GHE/GWC) - outdoor air pre-heated in winter / pre-cooled in summer by the ground "
         "(also dried when condensation occurs)."},
    };
    // The bound comes from OpisyBlokow, so that array must not grow beyond the 14 rows above.
    for (size_t i = 0; i < OpisyBlokow.size(); ++i)
        OpisyBlokow[i] = *opisy[i][0] ? Wybierz(opisy[i][0], opisy[i][1]) : QString();
}

// Compares the whole code with its case; both drying codes share kind 6 and both humidifying codes
// kind 5. Returns -1 for an unknown code.
int RodzajBlokuDlaKodu(const QString& kod)
{
    static const std::pair<const char16_t*, int> kody[] = {
        {u"CHLODZENIE", 3},  {u"OSUSZ_SORP", 6}, {u"OSUSZ_KOND", 6}, {u"GRZANIE", 4},
        {u"MIESZANIE", 2},   {u"ODZYSK", 1},     {u"NAWILZ_WODA", 5}, {u"NAWILZ_PARA", 5},
        {u"NAWIEW", 9},      {u"WENTYLATOR", 12}, {u"GWC", 13},
    };
    for (const auto& [k, r] : kody)
        if (kod == QStringView(k)) return r;
    return -1;
}

// A start must have a drawn process leaving it and none arriving, so a closed loop with no such
// point yields no chain. Chains come in the order of their start points in the table.
int ZbudujLancuchyPrzemian()
{
    IleLancuchow = 0;
    if (IlePrzemian < 1 || IlePunktow < 2) return 0;
    QSet<QString> odwiedzone;
    for (int p = 1; p <= std::min(IlePunktow, MaksPunktow) && IleLancuchow < kMaksLancuchow; ++p) {
        const QString nazwa = Wykres.Punkty[p].Nazwa.str();
        if (nazwa.isEmpty() || odwiedzone.contains(nazwa.toUpper())) continue;
        if (!ZaczynaRysowana(nazwa) || KonczyRysowana(nazwa)) continue;
        TLancuchPrzemian& l = LancuchyPrzemian[size_t(IleLancuchow)];
        ZbudujLancuch(nazwa, l, odwiedzone);
        if (l.IleBlokow < 2) continue;  // the slot is reused by the next start
        // Read from the last block, so the chain's airflow is the one arriving at its end.
        l.Przeplyw = PrzeplywDo(l.Nazwy[size_t(l.IleBlokow - 1)].view());
        ++IleLancuchow;
    }
    return IleLancuchow;
}

// Clears the count before checking the index, so a bad index leaves an empty list. The airflows
// and flags then keep their former values.
void WczytajLancuchDoSchematu(int c)
{
    IleBlokowSchematu = 0;
    if (c < 0 || c >= IleLancuchow) return;
    const TLancuchPrzemian& l = LancuchyPrzemian[size_t(c)];
    for (int i = 0; i < l.IleBlokow; ++i) {
        BlokiSchematu[i + 1] = l.Nazwy[size_t(i)];
        RodzajeBlokowSchematu[i + 1] = l.Rodzaje[size_t(i)];
    }
    IleBlokowSchematu = l.IleBlokow;
    // Goes in before the flags and the name suffix are worked out, as both are read from the
    // finished list.
    WstawBlokiPodpowiedzi();

    PrzeplywSchematu = l.Przeplyw;
    SchematMieszanie = JestBlokRodzaju(2);
    // Everything from the previous chain is reset, since a saved system may not be found below.
    SchematNawiewnoWywiewny = SchematOdzysk = SchematSekcjeWywiewu = false;
    SchematIleSekcjiWywiewu = 0;
    SchematPrzeplywWywiewu = SchematPrzeplywWyrzutu = SchematPrzeplywCzerpni = SchematPrzeplywRecyrkulacji = 0;
    NazwaUkladuSchematu.clear();

    QString klucz;
    // The first block whose name yields a suffix decides which saved system the chain belongs to.
    for (int i = 1; i <= IleBlokowSchematu && klucz.isEmpty(); ++i) klucz = WyciagnijPrzyrostekNazwy(BlokiSchematu[i].str());

    // A point described as EXHOUST selects the calculator's results in place of the saved systems.
    if (!JestPunktEXHOUST()) {
        for (const TZapisanyUklad& u : ZapisaneUklady) {
            if (u.Klucz.str() != klucz) continue;
            SchematNawiewnoWywiewny = u.NawiewnoWywiewny;
            SchematOdzysk = u.Odzysk;
            SchematSekcjeWywiewu = u.SekcjeWywiewu;
            SchematIleSekcjiWywiewu = std::clamp(u.IleSekcjiWywiewu, 0, kMaksSekcjiWywiewu);
            SchematRodzajeWywiewu = u.RodzajeWywiewu;
            SchematPrzeplywWywiewu = u.PrzeplywWywiewu;
            SchematPrzeplywWyrzutu = u.PrzeplywWyrzutu;
            SchematPrzeplywCzerpni = u.PrzeplywCzerpni;
            NazwaUkladuSchematu = u.NazwaWariantu.str();
            break;
        }
    } else {
        PrzeplywyKalkulatora();
    }
    // A recovery block in the row implies an exhaust side even when no saved system said so.
    if (!SchematOdzysk && JestBlokRodzaju(1)) SchematOdzysk = SchematNawiewnoWywiewny = true;
    UstawOpisyBlokow();
}

// Does nothing when no anchor is named, the list is too short or full, or a block of this kind is
// already there, so repeated calls add no duplicate. The search runs backwards, so the last block
// with the anchor's name is used.
void WstawBlokPodpowiedzi(const QString& po, const QString& nazwa, int rodzaj)
{
    if (po.isEmpty() || IleBlokowSchematu <= 1 || IleBlokowSchematu > kMaksBlokowSchematu - 1) return;
    if (JestBlokRodzaju(rodzaj)) return;
    for (int i = IleBlokowSchematu; i >= 1; --i) {
        if (!TeSameLitery(BlokiSchematu[i].view(), po)) continue;
        WstawBlok(i + 1, nazwa, rodzaj);
        return;
    }
}

void WstawBlokiPodpowiedzi()
{
    // The order shows when both suggestions follow the same block: after CC the heater gives CC,
    // HC?, RA, and the humidifier then gives CC, HU?, HC?, RA.
    WstawBlokPodpowiedzi(PodpowiedzNagrzewnicyPo, QStringLiteral("HC?"), kBlokNagrzewnicaPodpowiedz);
    WstawBlokPodpowiedzi(PodpowiedzNawilzaczaPo, QStringLiteral("HU?"), kBlokNawilzaczPodpowiedz);
}

// Adds mixing points missing from the loaded list, each of them switching on the mixing flag and
// ending full recirculation. Points already listed change nothing.
void WstawBlokMieszania()
{
    if (IleBlokowSchematu < 2) return;
    for (int p = 1; p <= std::min(IlePunktow, MaksPunktow); ++p) {
        const TPunktWykresu& pt = Wykres.Punkty[p];
        const QString nazwa = pt.Nazwa.str();
        if (pt.KodPrzemiany.str() != u"MIESZANIE" || nazwa.isEmpty()) continue;
        bool jest = false;
        for (int i = 1; i <= IleBlokowSchematu && !jest; ++i) jest = TeSameLitery(BlokiSchematu[i].view(), nazwa);
        if (jest) continue;
        if (IleBlokowSchematu >= kMaksBlokowSchematu) return;
        // After the first block that feeds this point (0-based index p0).
        int p0 = -1;
        for (int i = 1; i <= IleBlokowSchematu && p0 < 0; ++i)
            for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian) && p0 < 0; ++n)
                if (TeSameLitery(Wykres.Przemiany[n].Punkt2.view(), nazwa)
                    && TeSameLitery(Wykres.Przemiany[n].Punkt1.view(), BlokiSchematu[i].view()))
                    p0 = i - 1;
        // With no feeding block, -1 becomes 0 and the new block takes slot 2. The upper limit
        // keeps the last block last: in a list of four, p0 = 3 becomes 2 and the block takes slot
        // 4, moving the old last one to 5. The two-block minimum above keeps the limits in order.
        p0 = std::clamp(p0, 0, IleBlokowSchematu - 2);
        WstawBlok(p0 + 2, nazwa, 2);
        SchematMieszanie = true;
        SchematPelnaRecyrkulacja = false;
    }
}

// Goes through all MaksPunktow slots, whatever IlePunktow says, and ignores case.
bool JestPunktEXHOUST()
{
    for (int p = 1; p <= MaksPunktow; ++p)
        if (TeSameLitery(Wykres.Punkty[p].Opis.view(), u"EXHOUST")) return true;
    return false;
}

}  // namespace analysis
