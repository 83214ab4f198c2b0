// The solved system on the chart: the outdoor point, a point per working
// section, the room, the recirculation process and the ADP points, each process
// in its section's colour with its actual airflow; the block-diagram state and
// the store of analysed systems; the balance log line; one redraw. The SHR line
// through the room follows later, when the answer is built.
#include "analysis/answer_notes.h"
#include "analysis/block_diagram_state.h"
#include "analysis/chain.h"
#include "analysis/messages.h"
#include "analysis/run_end.h"
#include "analysis/solver_air.h"
#include "assistant/chart_services.h"
#include "assistant/session/session.h"
#include "chart/chart_document.h"
#include "chart/process_kinds.h"
#include "platform/numtext.h"

#include <cmath>

namespace analysis {

namespace {

using powietrze::P;

// Writes a solved context into the chart tables (Wykres) and the block-diagram globals.
// RysujAnalizowanyUklad drives it: idle sections are marked first, then the chain points are added
// and their final names written back into the context. Those names link the later steps: blocks,
// colours and airflows are found by comparing names without regard to case, through this helper.
// The block list must therefore exist before systems are stored or processes coloured.
// DodajLinieSHR is a separate entry that adds the slope line and its own redraw.
bool TeSameLitery(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

double Zaokraglij(double v)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);  // halves to even, as the rest of the program rounds
}
int ZaokraglijInt(double v)
{
    // Casting NaN, infinity or a value beyond the int range is undefined in C++, hence the zero
    // here and the clamp below.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(Zaokraglij(v), -2e9, 2e9));
}

// Step 3: the climate-map extreme point becomes "OA"; every other "OA" goes,
// and every process end and slope-line intersection that named it follows.
void ZrobCzerpniaZEkstremum(TKontekstAnalizy& k)
{
    const int nr = k.IndeksPunktuEkstremum;
    // Returning here leaves OstatniPunktLancucha empty, which tells the caller to add an ordinary
    // "OA" point instead.
    if (nr < 1 || nr > IlePunktow)
        return;
    // Copied before the rename, because processes and slope lines still hold the old name and are
    // matched against it below.
    const QString staraNazwa = Wykres.Punkty[nr].Nazwa.str();
    // Mark the extreme point so that it survives the deletions of the other "OA" points.
    const QString znacznik = QStringLiteral("\x01OA\x01");
    Wykres.Punkty[nr].Nazwa = znacznik;
    // Runs from the end so that a deletion does not shift the indices still to be visited.
    for (int i = IlePunktow; i >= 1; --i) {
        if (TeSameLitery(Wykres.Punkty[i].Nazwa.view(), u"OA"))
            UsunPunktNrZPrzemianami(i, Wykres.Punkty[i].Nazwa.str());
    }
    // The point is found again by its marker: deletions may have moved it, so nr can no longer be
    // relied on.
    for (int i = 1; i <= IlePunktow; ++i)
        if (Wykres.Punkty[i].Nazwa.view() == znacznik)
            Wykres.Punkty[i].Nazwa = QStringLiteral("OA");
    // Processes refer to their ends by name, not by index, so an end left with the old name would
    // lose its point.
    for (int i = 1; i <= IlePrzemian && i <= MaksPrzemian; ++i) {
        TPrzemianaWykresu& p = Wykres.Przemiany[i];
        if (TeSameLitery(p.Punkt1.view(), staraNazwa))
            p.Punkt1 = QStringLiteral("OA");
        if (TeSameLitery(p.Punkt2.view(), staraNazwa))
            p.Punkt2 = QStringLiteral("OA");
    }
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i)
        if (TeSameLitery(Wykres.Wspolczynniki[i].PunktPrzeciecia.view(), staraNazwa))
            Wykres.Wspolczynniki[i].PunktPrzeciecia = QStringLiteral("OA");
    // Makes "OA" the point the chain continues from and tells the caller that step 3 is done.
    k.OstatniPunktLancucha = QStringLiteral("OA");
}

// Step 6: the first of "ADP", "ADP_2" .. "ADP_9" no point has; "ADP_9" when all are taken.
QString WolnaNazwaADP()
{
    // With "ADP" and "ADP_2" already on the chart the result is "ADP_3".
    if (OstatniPunktONazwie(QStringLiteral("ADP")) == 0 && assistant::ZnajdzPunktPoNazwie(QStringLiteral("ADP")) == 0)
        return QStringLiteral("ADP");
    for (int n = 2; n <= 9; ++n) {
        const QString nazwa = QStringLiteral("ADP_") + QString::number(n);
        if (assistant::ZnajdzPunktPoNazwie(nazwa) == 0)
            return nazwa;
    }
    return QStringLiteral("ADP_9");
}

TPunktWykresu Stan(double t, double x)
{
    // A loose point for calculation only; it is not added to the chart tables.
    TPunktWykresu p;
    p.T = t;
    p.X = x;
    PrzeliczWlasnosciPunktu(p, CisnienieBarometryczne);
    return p;
}

void DodajBlok(const QString& nazwa, int rodzaj)
{
    // A full list drops the block silently, so callers that need a later block must leave room for
    // it.
    if (IleBlokowSchematu >= kMaksBlokowSchematu - 1)
        return;  // the engine fills at most 26 slots
    // The count goes up before the write, so blocks are numbered from 1 and the name and kind
    // arrays stay in step.
    ++IleBlokowSchematu;
    BlokiSchematu[IleBlokowSchematu] = nazwa;
    RodzajeBlokowSchematu[IleBlokowSchematu] = rodzaj;
}

int RodzajBlokuSekcji(int rodzaj)
{
    // Only these two kinds have diagram codes of their own; the rest pass through unchanged, so
    // the block list can be compared with section kinds directly.
    if (rodzaj == kWentylator)
        return kBlokWentylator;
    if (rodzaj == kGwc)
        return kBlokGwc;
    return rodzaj;
}

// Step 7: the block list and the diagram's airflows and flags.
void ZbudujBloki(const TKontekstAnalizy& k, const QString& nazwaCzerpni)
{
    IleBlokowSchematu = 0;
    // Under full recirculation no outdoor air enters, so the list opens with the mixing block. The
    // loop below then skips the mixing section, which would otherwise appear twice.
    if (k.PelnaRecyrkulacja)
        DodajBlok(k.NazwaPunktuMieszania.isEmpty() ? QStringLiteral("MA(=RA)") : k.NazwaPunktuMieszania, kMieszanie);
    else
        DodajBlok(nazwaCzerpni.isEmpty() ? QStringLiteral("OA") : nazwaCzerpni, kBlokCzerpnia);
    // The reheat and winter-humidifier hints, evaluated once for the diagram and the answer.
    PodpowiedziUkladu = OcenPodpowiedzi(k);
    const bool podpowiedzNagrzewnicy = PodpowiedziUkladu.PodpowiedzNagrzewnicy();
    const bool podpowiedzNawilzacza = PodpowiedziUkladu.Nawilzanie;
    // An idle cooler has no point name, and then there is no block to hang the hint on.
    if (podpowiedzNagrzewnicy && !k.Sekcje[PodpowiedziUkladu.Chlodnica].NazwaPunktu.isEmpty())
        PodpowiedzNagrzewnicyPo = k.Sekcje[PodpowiedziUkladu.Chlodnica].NazwaPunktu;
    MocPodpowiedzianejNagrzewnicy = podpowiedzNagrzewnicy ? PodpowiedziUkladu.Qhc2 : 0;
    if (podpowiedzNawilzacza && !k.MaNawilzacz && !k.Sekcje[k.IleSekcji].NazwaPunktu.isEmpty())
        PodpowiedzNawilzaczaPo = k.Sekcje[k.IleSekcji].NazwaPunktu;
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        // An idle section has no point on the chart and gets no block either, so the diagram and
        // the chart show the same chain.
        if (k.SekcjaBezczynna[i])
            continue;
        if (k.PelnaRecyrkulacja && (s.Rodzaj == kOdzysk || s.Rodzaj == kMieszanie))
            continue;
        DodajBlok(PodajNazweSekcji(i, k), RodzajBlokuSekcji(s.Rodzaj));
        if (podpowiedzNagrzewnicy && IleBlokowSchematu <= 24
            && TeSameLitery(PodajNazweSekcji(i, k), PodpowiedzNagrzewnicyPo))
            DodajBlok(QStringLiteral("HC?"), kBlokNagrzewnicaPodpowiedz);
    }
    // At 24 blocks the hint takes slot 25, which leaves slot 26 for the room block added next.
    if (podpowiedzNawilzacza && !k.MaNawilzacz && IleBlokowSchematu <= 24)
        DodajBlok(QStringLiteral("HU?"), kBlokNawilzaczPodpowiedz);
    DodajBlok(k.NazwaPunktuPomieszczenia.isEmpty() ? QStringLiteral("RA") : k.NazwaPunktuPomieszczenia,
              kBlokPomieszczenie);

    const double v = k.VNawiew;
    const double roSuchaNawiewu = gestosc_sucha(k.XNawiewu, k.TNawiewu, P());
    // VNawiew is on the room basis; the diagram shows the volume at the supply state. 1000 m3/h
    // with densities 1.18 and 1.22 gives 967 m3/h. A density of 0.1 or less, or NaN, leaves the
    // flow unconverted.
    PrzeplywSchematu = roSuchaNawiewu > 0.1 ? ZaokraglijInt(v * k.GestoscPom / roSuchaNawiewu) : ZaokraglijInt(v);
    SchematMieszanie = k.MaMieszanie;
    SchematLato = k.Lato;
    SchematPelnaRecyrkulacja = k.PelnaRecyrkulacja;
    SchematOdzysk = k.MaOdzysk;
    SchematNawiewnoWywiewny = UkladNawiewnoWywiewny(k);
    // Exhaust sections are shown only together with heat recovery.
    SchematSekcjeWywiewu = k.IleSekcjiWywiewu > 0 && k.MaOdzysk;
    // Limited to the array size, since the loop below writes one entry per section.
    SchematIleSekcjiWywiewu = std::min(k.IleSekcjiWywiewu, kMaksSekcjiWywiewu);
    SchematRodzajeWywiewu = {};
    for (int i = 1; i <= SchematIleSekcjiWywiewu; ++i)
        SchematRodzajeWywiewu[static_cast<std::size_t>(i - 1)] = k.SekcjeWywiewu[i].Rodzaj;
    SchematPrzeplywWywiewu = ZaokraglijInt(k.VWywiew);
    SchematPrzeplywRecyrkulacji = ZaokraglijInt(k.VRecyrkulacji);
    SchematPrzeplywCzerpni = ZaokraglijInt(k.VCzerpniZew);
    // Converted with this analysis's own discharge state (the stored one may
    // still be the reset's zeros, which would read as 0 C air).
    const bool wyrzut = Podana(k.TWyrzutu) && k.TWyrzutu > -273 && Podana(k.XWyrzutu);
    const double roSuchaWyrzutu = wyrzut ? gestosc_sucha(std::max(k.XWyrzutu, 0.0), k.TWyrzutu, P()) : 0;
    // The same conversion as for the supply, at the discharge state; without a usable state the
    // room-basis flow is shown as it is.
    SchematPrzeplywWyrzutu = roSuchaWyrzutu > 0.1 ? ZaokraglijInt(k.VWyrzutu * k.GestoscPom / roSuchaWyrzutu)
                                                  : ZaokraglijInt(k.VWyrzutu);
}

// Step 8: the variant counter, the store of analysed systems, the exhaust side.
void ZapiszUkladIStroneWywiewna(TKontekstAnalizy& k)
{
    ++LicznikWariantow;
    NazwaAnalizy = Wybierz("Wariant ", "Variant ") + QString::number(LicznikWariantow);
    NumerAnalizy = LicznikWariantow;

    QString klucz;
    // The first block whose name yields a non-empty result supplies the key, so the block order
    // matters.
    for (int i = 1; i <= IleBlokowSchematu && klucz.isEmpty(); ++i)
        klucz = WyciagnijPrzyrostekNazwy(BlokiSchematu[i].str());
    TZapisanyUklad u;
    u.Klucz = klucz;
    u.NawiewnoWywiewny = SchematNawiewnoWywiewny;
    u.Odzysk = SchematOdzysk;
    u.SekcjeWywiewu = SchematSekcjeWywiewu;
    u.IleSekcjiWywiewu = SchematIleSekcjiWywiewu;
    u.RodzajeWywiewu = SchematRodzajeWywiewu;
    u.PrzeplywWywiewu = SchematPrzeplywWywiewu;
    u.PrzeplywWyrzutu = SchematPrzeplywWyrzutu;
    u.PrzeplywCzerpni = SchematPrzeplywCzerpni;
    u.NazwaWariantu = NazwaAnalizy;
    u.Lato = k.Lato;
    int gdzie = -1;
    // The key identifies a stored system: a repeated analysis replaces its entry, a new one is
    // appended, and once the store is full a new one is not kept.
    for (int i = 0; i < static_cast<int>(ZapisaneUklady.size()); ++i)
        if (ZapisaneUklady[static_cast<std::size_t>(i)].Klucz == u.Klucz)
            gdzie = i;
    if (gdzie >= 0)
        ZapisaneUklady[static_cast<std::size_t>(gdzie)] = u;
    else if (static_cast<int>(ZapisaneUklady.size()) < kMaksZapisanychUkladow)
        ZapisaneUklady.push_back(u);

    UstawOpisyBlokow();

    // Set before the early return. Without heat recovery the other fields are not refreshed, so a
    // reader has to test Jest first.
    StronaWywiewna.Jest = k.MaOdzysk;
    if (!k.MaOdzysk)
        return;
    StronaWywiewna.TPom = k.TPom;
    StronaWywiewna.XPom = k.XPom;
    StronaWywiewna.TPoSekcjach = k.TWywiewuPrzedOdzyskiem;
    StronaWywiewna.XPoSekcjach = k.XWywiewuPrzedOdzyskiem;
    StronaWywiewna.Sekcje = k.IleSekcjiWywiewu > 0;
    StronaWywiewna.VWyrzutu = k.VWyrzutu;
    // NaN fails the "greater than" test, so it is let through explicitly; only a flow known to be
    // practically zero skips the discharge state.
    if (k.VWyrzutu > 0.01 || std::isnan(k.VWyrzutu)) {
        StronaWywiewna.TWyrzutu = k.TWyrzutu;
        StronaWywiewna.XWyrzutu = std::max(k.XWyrzutu, 0.0);
        RegulaWyrzutu(k);
    }
    if (k.WentylatorWywiewu) {
        // The fan's temperature rise comes from the given rise, else from the pressure, else it is
        // 1 K.
        double dt = 1;
        if (Podana(k.DtWentylatoraWywiewu)) {
            dt = k.DtWentylatoraWywiewu;
        } else if (Podana(k.DpWentylatoraWywiewu)) {
            const double x = StronaWywiewna.XWyrzutu;
            // Dividing the moist density by 1 + x gives the dry-air density, to match a heat
            // capacity counted per kilogram of dry air.
            double ro = gestosc(x, StronaWywiewna.TWyrzutu, P()) / (1 + x);
            // Written as a negation so that NaN is also replaced; the divisor below stays above
            // zero.
            if (!(ro > 0.3))
                ro = 0.3;
            double eta = k.EtaWentylatoraWywiewu;
            // A missing or non-positive efficiency becomes 65 %, and the next step limits it to
            // 100 %.
            if (!(eta > 0))
                eta = 65;
            eta = std::min(eta, 100.0);
            // Pressure rise over volumetric heat capacity and efficiency: 500 Pa at 1.2 kg/m3, x =
            // 0.008 and 65 % gives about 0.63 K.
            dt = std::abs(k.DpWentylatoraWywiewu) / ((1005 + 1840 * x) * ro * eta / 100);
        }
        // The sign is ignored and the rise limited: a given -2 counts as 2 K, 12 as 8 K.
        dt = std::min(std::abs(dt), 8.0);
        k.PrzyrostWentylatoraWywiewu = dt;
        // Added after RegulaWyrzutu has run, and only to the exhaust-side copy; k.TWyrzutu is not
        // changed here.
        StronaWywiewna.TWyrzutu += dt;
    }
}

// Step 9: the section colours, and the airflow of each process at its start point.
void KoloryIPrzeplywy(TKontekstAnalizy& k)
{
    // The counter is limited to the table size before it is used as an index.
    const int ile = std::min(IlePrzemian, MaksPrzemian);
    for (int n = 1; n <= ile; ++n) {
        const QString koniec = Wykres.Przemiany[n].Punkt2.str();
        // A process takes the colour of the section it ends at. The first matching block wins, and
        // a process without a match keeps the colour it had.
        for (int b = 1; b <= IleBlokowSchematu; ++b) {
            const int r = RodzajeBlokowSchematu[b];
            if (((r >= 1 && r <= 6) || r == kBlokWentylator || r == kBlokGwc)
                && TeSameLitery(BlokiSchematu[b].view(), koniec)) {
                KoloryPrzemian[n] = KolorSekcji(r) + 1;
                break;
            }
        }
    }
    // The room-basis airflows carry dry air at the room's dry-air density; each
    // section's volume then follows from that same mass at its own start, so
    // the mass holds along a branch without a node.
    const double roPom = gestosc_sucha(k.XPom, k.TPom, P());
    // If the room density is unusable, 1.2 kg/m3 stands in, so the supply flow still gets a
    // plausible mass.
    const double mNawiewu = roPom > 0.1 ? roPom * k.VNawiew : 1.2 * k.VNawiew;
    for (int n = 1; n <= ile; ++n) {
        TPrzemianaWykresu& p = Wykres.Przemiany[n];
        const QString start = p.Punkt1.str();
        const QString koniec = p.Punkt2.str();
        // Recirculation is recognised by both ends, room to mixing point. Its end alone would also
        // match the process that brings outdoor air to the mixing point.
        const bool recyrkulacja = !k.NazwaPunktuMieszania.isEmpty() && !k.NazwaPunktuPomieszczenia.isEmpty()
                                  && TeSameLitery(start, k.NazwaPunktuPomieszczenia)
                                  && TeSameLitery(koniec, k.NazwaPunktuMieszania);
        int sekcja = 0;
        for (int i = 1; i <= k.IleSekcji && sekcja == 0; ++i)
            if (!k.Sekcje[i].NazwaPunktu.isEmpty() && TeSameLitery(koniec, k.Sekcje[i].NazwaPunktu))
                sekcja = i;
        const bool doPomieszczenia =
            !k.NazwaPunktuPomieszczenia.isEmpty() && TeSameLitery(koniec, k.NazwaPunktuPomieszczenia);
        // Processes that do not belong to this system keep their airflow.
        if (!recyrkulacja && sekcja == 0 && !doPomieszczenia)
            continue;
        double m = mNawiewu;
        // Three masses are possible: recirculated air, intake air up to and including the mixing
        // section, and supply air after it. With mixing at section 2, sections 1 and 2 carry the
        // intake flow and section 3 the supply flow. Without mixing every section carries the
        // supply flow.
        if (recyrkulacja)
            m = roPom * k.VRecyrkulacji;
        else if (sekcja > 0 && k.IndeksMieszania > 0 && sekcja <= k.IndeksMieszania)
            m = roPom * k.VCzerpni;
        // These defaults hold when the start point is not found or its stored density or moisture
        // is out of range.
        double ro = 1.2, x = 0;
        const int ps = OstatniPunktONazwie(start);
        if (ps > 0) {
            const TPunktWykresu& pt = Wykres.Punkty[ps];
            if (pt.Ro >= 0.3 && pt.Ro <= 2)
                ro = pt.Ro;
            if (pt.X >= 0 && pt.X <= 0.5)
                x = pt.X;
        }
        // The volume is the dry-air mass over the dry density at the start: 1200 kg/h at 1.3 kg/m3
        // and x = 0.001 gives 924 m3/h. The floor of 0.1 guards the division.
        const double roSucha = std::max(ro / (1 + x), 0.1);
        p.V = m / roSucha;
    }
    PrzeplywyZAnalizy = true;
}

// Step 10: the balance line of the assistant's log.
void LogBilansu(const TKontekstAnalizy& k)
{
    // Without mixing, recovery, a given exhaust or gains there is no balance worth logging.
    if (!(k.MaMieszanie || k.MaOdzysk || k.WywiewPodany || k.ZyskiPodane))
        return;
    const double m = ObliczStrumienMasyPowietrza(k);
    // A flow that is not finite is logged as 0, so a zero here does not prove that the flow was
    // solved as zero.
    const auto c = [](double v) { return numtext::FixedStr(std::isfinite(v) ? v : 0, 0); };
    const double rec = Podana(k.Recyrkulacja) ? k.Recyrkulacja : 0;
    // Qnaw (kW) and Wnaw (kg/h) are positive when the supply removes heat and moisture from the
    // room. The line ends in "NOTA" as soon as UwagiBilansu holds any text.
    const QString linia = QStringLiteral("Vn=") + c(k.VNawiew) + QStringLiteral(" Vw=") + c(k.VWywiew)
                          + QStringLiteral(" Vcz=") + c(k.VCzerpni) + QStringLiteral(" Vrec=") + c(k.VRecyrkulacji)
                          + QStringLiteral(" Vwy=") + c(k.VWyrzutu) + QStringLiteral(" eta_rec=")
                          + numtext::FloatToStr(numtext::RoundHalfEven(rec, 3)) + QStringLiteral(" Qnaw=")
                          + numtext::FixedStr(m * (k.HPom - k.HNawiewu) / 3600, 2) + QStringLiteral(" Wnaw=")
                          + numtext::FixedStr(m * (k.XPom - k.XNawiewu), 2)
                          + (k.UwagiBilansu.isEmpty() ? QStringLiteral(" OK") : QStringLiteral(" NOTA"));
    assistant::ZapiszLogAsystenta(QStringLiteral("ANALIZA-BILANS"), linia);
}

}  // namespace

bool SekcjaBezczynnaPoRozwiazaniu(const TKontekstAnalizy& k, int i)
{
    const TSekcjaAnalizy& s = k.Sekcje[i];
    // Sections with these flags stay on the chart even when they change the air very little.
    if (s.FlagaFizyki == 7 || s.FlagaFizyki == 10 || s.FlagaFizyki == 11)
        return false;
    double t1, x1;
    WlotSekcji(k, i, t1, x1);
    const double dt = std::abs(s.TWylotu - t1);
    const double dx = std::abs(s.XWylotu - x1);
    // A section is idle when it leaves unchanged what its kind is there to change. A cooler must
    // miss on both counts: 0.1 K with 0.0001 kg/kg condensed is still drawn. Kinds not listed,
    // such as mixing and heat recovery, are never idle.
    switch (s.Rodzaj) {
    case kChlodnica:
    case kGwc: return dt < 0.2 && dx < 0.00005;
    case kNagrzewnica: return dt < 0.2;
    case kNawilzacz:
    case kOsuszacz: return dx < 0.00005;
    case kWentylator: return dt < 0.05;
    default: return false;
    }
}

void RysujAnalizowanyUklad(TKontekstAnalizy& k)
{
    // Step 1.
    k.VNawiew = Zaokraglij(k.VNawiew);
    // Clears every slot, not just those in use, because an empty name later means "no point on the
    // chart".
    for (int i = 1; i <= kMaksSekcji; ++i)
        k.Sekcje[i].NazwaPunktu.clear();
    // Step 2.
    for (int i = 1; i <= k.IleSekcji; ++i)
        k.SekcjaBezczynna[i] = SekcjaBezczynnaPoRozwiazaniu(k, i);
    // The margin below 1 lets a share that is full except for rounding count as full.
    k.PelnaRecyrkulacja = k.MaMieszanie && Podana(k.Recyrkulacja) && k.Recyrkulacja >= 0.999;
    k.NazwaPunktuMieszania.clear();
    k.IndeksMieszania = 0;
    k.NazwaPunktuPomieszczenia.clear();

    // Step 3.
    k.OstatniPunktLancucha.clear();
    if (!k.PelnaRecyrkulacja) {
        // The extreme point can serve as the intake unless the system is drawn on the same chart;
        // if it is not taken over, a new "OA" is added.
        if (k.IndeksPunktuEkstremum >= 1 && !k.TenSamWykres)
            ZrobCzerpniaZEkstremum(k);
        if (k.OstatniPunktLancucha.isEmpty())
            DodajPunktLancucha(QStringLiteral("OA"), QString(), k.TZew, k.XZew, k);
    }
    // Taken now, before further chain points are added; it stays empty under full recirculation.
    const QString nazwaCzerpni = k.OstatniPunktLancucha;

    // Step 4.
    for (int i = 1; i <= k.IleSekcji; ++i) {
        TSekcjaAnalizy& s = k.Sekcje[i];
        // A skipped section adds no point, so the chain runs straight from the point before it to
        // the next working section.
        if ((k.PelnaRecyrkulacja && s.Rodzaj == kOdzysk) || k.SekcjaBezczynna[i])
            continue;
        const int przed = IlePunktow;
        DodajPunktLancucha(s.Etykieta.trimmed(), s.KodPrzemiany, s.TWylotu, s.XWylotu, k);
        // A grown count shows that the point really was added. The name is read back from the
        // table, because it may differ from the label asked for.
        if (IlePunktow > przed)
            s.NazwaPunktu = Wykres.Punkty[IlePunktow].Nazwa.str();
        if (s.Rodzaj == kMieszanie) {
            k.NazwaPunktuMieszania = s.NazwaPunktu;
            k.IndeksMieszania = i;
        }
    }

    // Step 5.
    {
        const int przed = IlePunktow;
        DodajPunktLancucha(QStringLiteral("RA"), QStringLiteral("NAWIEW"), k.TPom, k.XPom, k);
        if (IlePunktow > przed)
            k.NazwaPunktuPomieszczenia = Wykres.Punkty[IlePunktow].Nazwa.str();
    }
    // The process needs both ends; if either point was not added there is nothing to connect.
    if (k.MaMieszanie && !k.PelnaRecyrkulacja && !k.NazwaPunktuPomieszczenia.isEmpty()
        && !k.NazwaPunktuMieszania.isEmpty()) {
        QString komunikat;
        if (!assistant::DodajPrzemiane(k.NazwaPunktuPomieszczenia, k.NazwaPunktuMieszania, komunikat,
                                       k.VRecyrkulacji))
            k.LimitWykresu = true;
        // A flow under 0.5 m3/h is hidden but stays in the tables. The process is found by its
        // name, the two ends joined with a hyphen.
        if (k.VRecyrkulacji < 0.5) {
            const QString nazwa = k.NazwaPunktuPomieszczenia + u'-' + k.NazwaPunktuMieszania;
            for (int n = 1; n <= std::min(IlePrzemian, MaksPrzemian); ++n)
                if (Wykres.Przemiany[n].Nazwa.view() == nazwa)
                    Wykres.Przemiany[n].Rysuj = false;
        }
    }

    // Step 6.
    for (int i = 1; i <= k.IleSekcji; ++i) {
        const TSekcjaAnalizy& s = k.Sekcje[i];
        if (s.Rodzaj != kChlodnica || k.SekcjaBezczynna[i])
            continue;
        double t1, x1;
        WlotSekcji(k, i, t1, x1);
        double t = 0, x = 0;
        // If no ADP can be determined from the inlet and outlet states, the coil is drawn without
        // one.
        if (!WyznaczPunktADP(Stan(t1, x1), Stan(s.TWylotu, s.XWylotu), t, x, CisnienieBarometryczne))
            continue;
        QString komunikat;
        if (!assistant::WstawPunktNaWykres(WolnaNazwaADP(), komunikat, t, x))
            k.LimitWykresu = true;
    }
    RegulaPunktuADP(k);

    // Steps 7 and 8.
    ZbudujBloki(k, nazwaCzerpni);
    ZapiszUkladIStroneWywiewna(k);

    // Step 9.
    KoloryIPrzeplywy(k);
    RegulyPoRysowaniu(k);
    StraznikiBilansu(k);

    // Steps 10 and 11.
    LogBilansu(k);
    WykresZmieniony = true;
    PrzerysujWykres();
}

void DodajLinieSHR(TKontekstAnalizy& k, QString& odpowiedz)
{
    const QString& t = k.KomendaPelna;
    if (!k.ZyskiPodane || !(std::abs(k.EpsPom) > 0.001))
        return;
    // The line is drawn only on request. The search is case-sensitive, so it relies on the command
    // being in lower case.
    if (!t.contains(QStringLiteral("shr")) && !t.contains(QStringLiteral("wspolczynnik kier"))
        && !t.contains(QStringLiteral("linia kier")))
        return;
    // An existing slope line through "RA" is kept, and the answer gets no second sentence about
    // it.
    for (int i = 1; i <= IleWspolczynnikow && i <= MaksWspolczynnikow; ++i)
        if (TeSameLitery(Wykres.Wspolczynniki[i].PunktPrzeciecia.view(), u"RA"))
            return;
    // The chart keeps its last slot for the automatic-airflow link.
    if (IleWspolczynnikow >= MaksLiniiKierunkowych)
        return;
    ++IleWspolczynnikow;
    TWspolczynnikKierunkowy& w = Wykres.Wspolczynniki[IleWspolczynnikow];
    // The slot is reset first, so nothing of an earlier line stored there remains.
    w = TWspolczynnikKierunkowy{};
    w.Nazwa = QStringLiteral("E") + QString::number(IleWspolczynnikow);
    w.Wartosc = k.EpsPom;
    w.PunktPrzeciecia = QStringLiteral("RA");
    w.Rysuj = true;
    const double shr = SHRNawiewu(k);
    odpowiedz += QStringLiteral("\r\n")
                 + Wybierz("Narysowano linie SHR przez pomieszczenie (RA): SHR=",
                           "Drew the SHR line through the room (RA): SHR=")
                 + numtext::FixedStr(shr, 2) + QStringLiteral(" (eps=") + numtext::FixedStr(k.EpsPom, 0)
                 + Wybierz(" kJ/kg z bilansu zyskow).", " kJ/kg from the gains balance).");
    WykresZmieniony = true;
    try {
        PrzerysujWykres();
    } catch (...) {
        // The line is in the tables; a failing redraw must not lose the answer.
    }
}

}  // namespace analysis
