// The AHU selection reports: the report data set built from the calculator's
// states in chain order (as the draw boxes choose them), the capacities of each
// process from the dry-air density of its start state, and the workbook and PDF
// written from that one data set.
#include "ahu/selection_report.h"

#include "ahu/chart_plot.h"
#include "ahu/psychro14.h"
#include "energy/shared_values.h"
#include "physics/converters.h"
#include "physics/humid_air.h"
#include "platform/numtext.h"
#include "platform/workbook.h"
#include "reports/chart_report.h"
#include "reports/pdf_document.h"

#include <QLocale>

#include <cmath>

namespace ahu {

namespace {

bool Pusty(const QString& t) { return t.trimmed().isEmpty(); }

// Switch of each section id 1..8, in the calculator's numbering.
const char* const kWlaczniki[9] = {"", "CheckBox1", "CheckBox2", "CheckBox22", "CheckBox13",
                                   "CheckBox24", "CheckBox23", "CheckBox3", "CheckBox4"};

// A number of a text with the decimal comma; 0 when it is none.
double LiczbaLubZero(const QString& t)
{
    double v = 0;
    return numtext::TryStrToFloat(t.trimmed(), v) ? v : 0;
}

// Halves go to the even neighbour, so 0.125 becomes 0.12. The capacities are stored as these
// texts, and the IP reports read them back, so what is cut here is gone for them too.
QString Dwa(double v) { return numtext::FloatToStr(numtext::RoundHalfEven(v, 2)); }

// The last report point of that name (0 when none).
int PunktONazwie(const TDaneRaportuKCW& d, const QString& nazwa)
{
    // The search runs to the end on purpose of the "last" rule: a name given twice resolves to the
    // later point. Index 0 is never filled, so it can stand for "not found".
    int wynik = 0;
    for (int i = 1; i <= d.IlePunktowKCW; ++i)
        if (d.PunktyKCW[static_cast<size_t>(i)].Nazwa == nazwa) wynik = i;
    return wynik;
}

// Expects the points and processes of `d` to be complete. Each process finds its two states by
// name, turns its airflow into a dry-air mass flow and stores four rounded texts; signs follow end
// minus start, so cooling and drying come out negative.
void ObliczWydajnosci(TDaneRaportuKCW& d, double p)
{
    for (int j = 1; j <= d.IlePrzemianKCW; ++j) {
        const TPrzemianaWykresu& pr = d.PrzemianyKCW[static_cast<size_t>(j)];
        const int a = PunktONazwie(d, pr.Punkt1.str()), b = PunktONazwie(d, pr.Punkt2.str());
        // A process with an end that names no point keeps its default result entry; the others are
        // still calculated.
        if (a == 0 || b == 0) continue;
        const TPunktWykresu& s1 = d.PunktyKCW[static_cast<size_t>(a)];
        const TPunktWykresu& s2 = d.PunktyKCW[static_cast<size_t>(b)];
        // From m³/h to m³/s, so that density times flow times kJ/kg gives kW directly.
        const double v = pr.V / 3600;
        // The airflow belongs to the start state, so the density must be taken there as well.
        // Their product is the dry-air mass flow, which holds for the end state too, although the
        // volume there differs.
        const double rod = gestosc_sucha(s1.X, s1.T, p);
        // Sensible heat at the start state's moisture: 1.005 for dry air and 1.84 for vapour, in
        // kJ/(kg·K). With 3600 m³/h, a dry-air density of 1.2, x = 0 and heating from −20 to 20 °C
        // this is 1.2 · 1 · 1.005 · 40 = 48.24 kW.
        const double jawne = rod * v * (1.005 + 1.84 * s1.X) * (s2.T - s1.T);
        double qt = jawne, w = 0;
        // A moisture change below 0.005 g/kg counts as none: total equals sensible, and latent
        // heat and moisture flow are exactly 0 rather than small remainders of the enthalpy
        // difference.
        if (std::abs(s2.X - s1.X) >= 5e-6) {
            qt = rod * (s2.H - s1.H) * v;
            // Back to an hourly figure: 1.2 kg/m³ · (−0.002) · 1 m³/s · 3600 = −8.64 kg/h, water
            // taken out of the air.
            w = rod * (s2.X - s1.X) * v * 3600;
        }
        TWynikPrzemiany& wy = d.WynikiPrzemianKCW[static_cast<size_t>(j)];
        wy.Qt = Dwa(qt);
        wy.Qs = Dwa(jawne);
        // Taken from the unrounded values, so the three texts need not add up to the last digit:
        // 1.006 and 0.504 give 1.01, 0.5 and a latent 0.5.
        wy.Ql = Dwa(qt - jawne);
        wy.W = Dwa(w);
    }
}

}  // namespace

TDaneRaportuKCW ZbudujDaneRaportuKCW(const TKalkulatorKCW& k) { return ZbudujDaneRaportuKCW(k, energy::CisnienieObliczen); }

// Takes switches, names and section order from `k`, but the air states from the global WynikiKCW.
// Nothing is calculated anew here, so the calculation has to have run for the present inputs
// before this is called.
TDaneRaportuKCW ZbudujDaneRaportuKCW(const TKalkulatorKCW& k, double p)
{
    TDaneRaportuKCW d;
    const TForm14Model& M = k.M;
    const TWynikiKCW& w = WynikiKCW;
    const auto T = [&M](const char* n) { return M.Text(QString::fromLatin1(n)); };
    const auto C = [&M](const char* n) { return M.Checked(QString::fromLatin1(n)); };
    int ileLancucha = 0;
    const TStanKCW* ostatni = nullptr;  // the last chain state, for the room point
    TStanKCW brak;

    // Appends a point and returns its index, or 0 once all 20 places are taken. The name is cut to
    // 10 characters, and the processes later use this cut form from the point, not the text of the
    // edit field.
    const auto punkt = [&d](const QString& nazwa, const TStanKCW& s) {
        if (d.IlePunktowKCW >= 20) return 0;
        TPunktWykresu& pt = d.PunktyKCW[static_cast<size_t>(++d.IlePunktowKCW)];
        pt = TPunktWykresu{};
        pt.Nazwa = nazwa.left(10);
        pt.X = s.X;
        pt.T = s.T;
        pt.RH = s.RH;
        pt.H = s.H;
        pt.Ro = s.Ro;
        pt.Pp = s.Pp;
        pt.Pg = s.Pg;
        return d.IlePunktowKCW;
    };
    // Adds a state both as a point and as a chain entry with its airflow. It keeps the address of
    // `s` in `ostatni`, so it may only be given states that outlive the build, such as the members
    // of WynikiKCW, and no local one.
    const auto lancuch = [&](const QString& nazwa, const TStanKCW& s, double v) {
        const int n = punkt(nazwa, s);
        if (n == 0 || ileLancucha >= 20) return;
        d.LancuchRaportuKCW[static_cast<size_t>(++ileLancucha)] = {n, v};
        ostatni = &s;
    };
    const double vs = w.Vs;
    // The supply airflow restated at the density of state `s`, keeping the mass flow: 1000 m³/h at
    // 1.2 kg/m³ becomes 960 m³/h where the density is 1.25.
    const auto naNawiew = [&](const TStanKCW& s) { return w.RoNawiewu / s.Ro * vs; };

    if (C("CheckBox5")) lancuch(T("Edit40"), w.OA, w.Vcz);
    for (const int id : k.KolejnoscSekcjiKCW()) {
        // The range test comes first because it guards the index into kWlaczniki; an id outside
        // 1..8 is passed over.
        const bool wl = id >= 1 && id <= 8 && M.Checked(QString::fromLatin1(kWlaczniki[id]));
        if (!wl) continue;
        // A running section still adds no point when its draw box is off or a field it needs is
        // empty. The chain then joins its neighbours directly, and their process spans the section
        // left out.
        switch (id) {
        case 1:
            // Here the flow is scaled from the outdoor air and not from the supply: 1000 m³/h at
            // 1.4 kg/m³ is 1120 m³/h at 1.25.
            if (C("CheckBox7") && T("Edit34").trimmed() != QLatin1String("0"))
                lancuch(T("Edit41"), w.HR, w.Vcz * w.OA.Ro / w.HR.Ro);
            break;
        case 2:
            if (C("CheckBox8") && T("Edit36").trimmed() != QLatin1String("0")) lancuch(T("Edit42"), w.MA, naNawiew(w.MA));
            break;
        case 3:
            if (C("CheckBox19") && !Pusty(T("Edit70"))) lancuch(T("Edit75"), w.HC1, naNawiew(w.HC1));
            break;
        case 4:
            // The supply airflow is used unscaled only when CheckBox15 is ticked and section 7,
            // whose switch is CheckBox3, is off. In the other cases it is restated at this state's
            // density.
            if (C("CheckBox14") && !Pusty(T("Edit50")) && !Pusty(T("Edit51")))
                lancuch(T("Edit11"), w.CC1, C("CheckBox15") && !C("CheckBox3") ? vs : naNawiew(w.CC1));
            break;
        case 5:
            if (C("CheckBox21") && !Pusty(T("Edit87"))) lancuch(T("Edit86"), w.DHmix, vs);
            break;
        case 6:
            if (C("CheckBox20") && !Pusty(T("Edit77")) && !Pusty(T("Edit78"))) lancuch(T("Edit76"), w.CC2, vs);
            break;
        case 7:
            if (C("CheckBox9")) lancuch(T("Edit43"), w.HC2, vs);
            break;
        case 8:
            // This section has no draw box of its own; the number in Edit38 decides. An empty or
            // unreadable text reads as 0 and adds nothing.
            if (LiczbaLubZero(T("Edit38")) > 0) lancuch(T("Edit57"), w.HA, vs);
            break;
        default: break;
        }
    }
    if (C("CheckBox10")) {
        // Bound before the exhaust is added, because `lancuch` then moves `ostatni` on to w.EA.
        // The reference keeps pointing at the state before the exhaust, which the room point
        // needs; with an empty chain it is the default state.
        const TStanKCW& przed = ostatni ? *ostatni : brak;
        const bool gora = T("ComboBox1") == kWywiewGora;
        // Unless the exhaust is at the top, exhaust and room are one point that carries both
        // names, for example "EA=R" with the designed names.
        lancuch(gora ? T("Edit44") : T("Edit44") + u'=' + T("Edit61"), w.EA, vs);
        if (gora) {
            TStanKCW r;
            // The room is taken halfway between the state before the exhaust and the exhaust
            // itself: 16 and 24 °C give 20 °C. Only temperature and moisture are averaged; the
            // other values are worked out from these two, so they fit each other.
            r.T = (przed.T + w.EA.T) / 2;
            r.X = (przed.X + w.EA.X) / 2;
            const double ps = cisnienie_nasycenia14(r.T);
            r.RH = wilgotnosc(r.X, ps, p);
            r.Ro = gestosc(r.X, r.T, p);
            r.Pp = ps * r.RH;
            // The remainder to the total pressure, so Pp and Pg add up to p.
            r.Pg = p - r.Pp;
            r.H = entalpia(r.X, r.T);
            // Added as a point only, not to the chain: no process starts or ends there through the
            // chain, and `r` may be a local variable.
            punkt(T("Edit61"), r);
        }
    }
    if (C("CheckBox6")) lancuch(T("Edit45"), w.EHA, vs - w.Vsw);

    // Without this box the points stay but there are no processes, and the process tables have
    // only their headings.
    if (C("CheckBox12")) {
        // Stops at 19 so that i + 1 stays within the chain. Entries are filled from 1 without
        // gaps, so the first empty one ends the walk: five states give four processes.
        for (int i = 1; i < 20; ++i) {
            const TWpisPrzeplywuKCW& a = d.LancuchRaportuKCW[static_cast<size_t>(i)];
            const TWpisPrzeplywuKCW& b = d.LancuchRaportuKCW[static_cast<size_t>(i + 1)];
            if (a.Punkt == 0 || b.Punkt == 0) break;
            const QString n1 = d.PunktyKCW[static_cast<size_t>(a.Punkt)].Nazwa.str();
            const QString n2 = d.PunktyKCW[static_cast<size_t>(b.Punkt)].Nazwa.str();
            TPrzemianaWykresu& pr = d.PrzemianyKCW[static_cast<size_t>(++d.IlePrzemianKCW)];
            // Two names of 10 characters and the dash make 21, hence the cut to 20. Punkt1 and
            // Punkt2 hold the names separately, and the capacity lookup relies on those.
            pr.Nazwa = (n1 + u'-' + n2).left(20);
            pr.Punkt1 = n1;
            pr.Punkt2 = n2;
            pr.Rysuj = true;
            // The flow of the start state, as ObliczWydajnosci expects when it pairs it with the
            // density there.
            pr.V = a.V;
        }
    }
    // Has to come last, as it looks up finished processes in the finished point list.
    ObliczWydajnosci(d, p);
    return d;
}

// ---------------------------------------------------------------- the two reports

namespace {

QString PL(bool pl, const char* p, const char* e) { return QString::fromUtf8(pl ? p : e); }

// The point table's values in the reports' units: t, x [g/kg | gr/lb], RH [%],
// density, enthalpy, Pp, Pg, dew point, wet bulb.
std::array<double, 9> WartosciPunktu(const TPunktWykresu& pt, double p, bool ip)
{
    // The points do not store dew point and wet bulb; both are searched for here at the report's
    // pressure, which should therefore be the one the data set was built with.
    const double tr = punkt_rosy_p14(pt.X, p), tm = temp_mokra_p14(pt.X, pt.T, p);
    if (!ip) return {pt.T, pt.X * 1000, pt.RH * 100, pt.Ro, pt.H, pt.Pp, pt.Pg, tr, tm};
    return {T2F(pt.T), X2W(pt.X * 1000), pt.RH * 100, RO2D(pt.Ro), I2H(pt.H),
            PA2INHG(pt.Pp), PA2INHG(pt.Pg), T2F(tr), T2F(tm)};
}

// Shared by workbook and PDF. After number and name, the nine headings must keep the order of
// WartosciPunktu, since values are placed by position alone.
QStringList GlowaPunktow(bool pl, bool ip)
{
    const QString t = ip ? "F" : "oC", x = ip ? "gr/lb" : "g/kg", ro = ip ? "lb/ft3" : "kg/m3",
                  h = ip ? "Btu/lb" : "kJ/kg", pa = ip ? "in.Hg" : "Pa";
    return {PL(pl, "LP", "No"), PL(pl, "Nazwa", "Name"), "DBT [" + t + "]", "X [" + x + "]", "RH [%]",
            "r [" + ro + "]",   "h [" + h + "]",          "vp [" + pa + "]", "vd [" + pa + "]", "DPT [" + t + "]",
            "WBT [" + t + "]"};
}

// The last four headings follow the order Qt, Qs, Ql, W in which both reports write a process's
// results.
QStringList GlowaPrzemian(bool pl, bool ip)
{
    const QString v = ip ? "CFM" : "m3/h", q = ip ? "Btu/h" : "kW", m = ip ? "lb/h" : "kg/h";
    return {PL(pl, "LP", "No"),   PL(pl, "Nazwa", "Name"), PL(pl, "Punkt 1", "Point 1"), PL(pl, "Punkt 2", "Point 2"),
            "V [" + v + "]",      "Qt [" + q + "]",        "Qs [" + q + "]",             "Ql [" + q + "]",
            "m [" + m + "]"};
}

// Altitude [m] of the pressure [Pa] as the reports give it: of the pressure in
// hPa rounded to `miejsca` decimals.
double Wysokosc(double p, int miejsca) { return wysokosc_z_cisnienia14(numtext::RoundHalfEven(p / 100, miejsca)); }

}  // namespace

bool ZapiszRaportKCWXlsx(const QString& plik, const TDaneRaportuKCW& d, const TNaglowekRaportuKCW& nag, bool ip,
                         bool pl, const QImage& okno, QString* blad)
{
    const int n = d.IlePunktowKCW, m = d.IlePrzemianKCW;
    // All rows below the header block are derived from this layout, so tables and picture move
    // together as n and m grow. Fixed row numbers would overlap with longer tables.
    const reports::TUkladRaportu u = reports::UkladRaportuWykresu(n, m);
    const double p = nag.Cisnienie;
    platform::TSkoroszyt s(pl ? QStringLiteral("Raport") : QStringLiteral("Report"));
    const auto [tytul, etykieta, glowa, komorka, liczba, data] = reports::FormatyRaportu();
    // Rows 1-based as the sheet shows them; every name and text goes in as a string.
    const auto tekst = [&](int w, int k, const QString& t, const platform::TFormatKomorki& f = {}) { s.Tekst(w - 1, k, t, f); };
    const auto num = [&](int w, int k, double v, const platform::TFormatKomorki& f = {}) { s.Liczba(w - 1, k, v, f); };
    // Columns count from 0 while rows in this function count from 1; the helpers above take one
    // off the row only.
    enum { A, B, C, D, E, F, G, H, I, J, K, L };

    s.Kolumny(A, A, 3);
    s.Kolumny(B, B, 10);
    s.Kolumny(C, C, 22);
    s.Kolumny(D, L, 13);
    tekst(1, B, PL(pl, "VY GRAF - dobór centrali klimatyzacyjnej", "VY GRAF - air handling unit selection"), tytul);
    const char* etykiety[][2] = {{"Plik:", "File:"},         {"Projekt:", "Project:"},      {"Data:", "Date:"},
                                 {"Inwestor:", "Investor:"}, {"Projektant:", "Designer:"}, {"Ciśnienie:", "Pressure:"}};
    for (int i = 0; i < 6; ++i) tekst(3 + i, B, PL(pl, etykiety[i][0], etykiety[i][1]), etykieta);
    tekst(8, D, ip ? QStringLiteral("in.Hg") : QStringLiteral("hPa"));
    tekst(8, F, PL(pl, "Wysokość:", "Altitude:"), etykieta);
    tekst(8, H, ip ? QStringLiteral("ft") : QStringLiteral("m"));
    tekst(3, C, nag.Plik);
    tekst(4, C, nag.Projekt);
    // Calls the sheet directly, without a helper, so the shift to a zero-based row is written out.
    s.Data(5 - 1, C, nag.Data, data);
    tekst(6, C, nag.Inwestor);
    tekst(7, C, nag.Projektant);
    if (ip) {
        num(8, C, numtext::RoundHalfEven(PA2INHG(p), 4));
        // One decimal of hPa here against two in the SI branch: 101325 Pa gives about −2.08 m from
        // 1013.25 hPa, but a slightly different height from the coarser value.
        num(8, G, m2ft(Wysokosc(p, 1)));
    } else {
        tekst(8, C, numtext::FloatToStr(p / 100));
        num(8, G, Wysokosc(p, 2));
    }

    tekst(u.pierwszyPunkt - 2, B, PL(pl, "Definicja punktów", "Point definitions"), etykieta);
    const QStringList gp = GlowaPunktow(pl, ip);
    for (int i = 0; i < gp.size(); ++i) tekst(u.pierwszyPunkt - 1, B + i, gp[i], glowa);
    for (int k = 1; k <= n; ++k) {
        const TPunktWykresu& pt = d.PunktyKCW[static_cast<size_t>(k)];
        const int w = u.pierwszyPunkt + k - 1;
        tekst(w, B, QString::number(k), komorka);
        tekst(w, C, pt.Nazwa.str(), komorka);
        const auto v = WartosciPunktu(pt, p, ip);
        for (int c = 0; c < 9; ++c) num(w, D + c, v[static_cast<size_t>(c)], liczba);
    }

    tekst(u.pierwszaPrzemiana - 2, B, PL(pl, "Definicja przemian", "Process definitions"), etykieta);
    const QStringList gm = GlowaPrzemian(pl, ip);
    for (int i = 0; i < gm.size(); ++i) tekst(u.pierwszaPrzemiana - 1, B + i, gm[i], glowa);
    for (int j = 1; j <= m; ++j) {
        const TPrzemianaWykresu& pr = d.PrzemianyKCW[static_cast<size_t>(j)];
        const TWynikPrzemiany& wy = d.WynikiPrzemianKCW[static_cast<size_t>(j)];
        const int w = u.pierwszaPrzemiana + j - 1;
        tekst(w, B, QString::number(j), komorka);
        tekst(w, C, pr.Nazwa.str(), komorka);
        tekst(w, D, pr.Punkt1.str(), komorka);
        tekst(w, E, pr.Punkt2.str(), komorka);
        num(w, F, ip ? V2CFM(pr.V) : pr.V, komorka);
        // The capacities exist only as rounded texts. SI writes them as they are; IP reads them
        // back as numbers and converts, the first three as powers and the last as a moisture flow.
        const QString q[4] = {wy.Qt.str(), wy.Qs.str(), wy.Ql.str(), wy.W.str()};
        for (int c = 0; c < 4; ++c) {
            if (!ip) tekst(w, G + c, q[c], komorka);
            else num(w, G + c, c < 3 ? Q2BTU(LiczbaLubZero(q[c])) : KGH2LBH(LiczbaLubZero(q[c])), liczba);
        }
    }

    reports::WstawObrazRaportu(s, u.wierszObrazu - 1, okno);
    return s.Zapisz(plik, blad);
}

void ZapiszRaportKCWPdf(const QString& plik, const TDaneRaportuKCW& d, const TNaglowekRaportuKCW& nag, bool ip, bool pl,
                        QImage okno, bool otworz)
{
    const double p = nag.Cisnienie;
    reports::TPdfDoc doc(plik,
                         PL(pl, "Uniwersalny dobor centrali klimatyzacyjnej", "Universal air handling unit selection") +
                             QStringLiteral("  (") + reports::AdresWwwRaportow() + u')',
                         QString(), false);
    // Rounded to whole metres before any conversion to feet, unlike in the workbook: −2.08 m
    // becomes −2 m and then about −6.56 ft.
    const double wys = std::round(Wysokosc(p, 2));
    const std::pair<const char*, const char*> etykiety[] = {
        {"Nazwa pliku:", "File name:"}, {"Projekt:", "Project:"},       {"Etap:", "Stage:"},
        {"Data:", "Date:"},             {"Inwestor:", "Investor:"},     {"Projektant:", "Designer:"},
        {"Cisnienie atmosferyczne:", "Atmospheric pressure:"},          {"Poziom morza:", "Sea level:"},
        {"System jednostek:", "Units system:"}};
    // Paired with `etykiety` by index, and the loop runs over the labels. A row added to one list
    // needs its partner at the same place in the other.
    const QString wartosci[] = {
        nag.Plik,
        nag.Projekt,
        nag.Etap,
        QLocale::system().toString(nag.Data, QLocale::ShortFormat),
        nag.Inwestor,
        nag.Projektant,
        ip ? Dwa(PA2INHG(p)) + QStringLiteral(" in.Hg") : Dwa(p / 100) + QStringLiteral(" hPa"),
        ip ? Dwa(m2ft(wys)) + QStringLiteral(" ft") : numtext::FloatToStr(wys) + QStringLiteral(" m"),
        ip ? PL(pl, "Imperialny (IP)", "Imperial (IP)") : PL(pl, "Metryczny (SI)", "Metric (SI)")};
    for (size_t i = 0; i < std::size(etykiety); ++i)
        doc.TekstWiersz(PL(pl, etykiety[i].first, etykiety[i].second), wartosci[i], 10);

    doc.Odstep(3);
    doc.Tekst(PL(pl, "Definicja punktow:", "Point definitions:"), 11, true);
    // One relative width for each of the eleven headings; a new column needs a width, a heading
    // and an entry in `miejsca`.
    doc.TabelaStart(GlowaPunktow(pl, ip), {0.5, 1.8, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 7, true);
    // Decimals of each value column: IP densities and partial pressures take 4, SI partial pressures 1.
    const int miejsca[9] = {2, 2, 2, ip ? 4 : 2, 2, ip ? 4 : 1, ip ? 4 : 1, 2, 2};
    for (int k = 1; k <= d.IlePunktowKCW; ++k) {
        const TPunktWykresu& pt = d.PunktyKCW[static_cast<size_t>(k)];
        QStringList w{QString::number(k), pt.Nazwa.str().trimmed()};
        const auto v = WartosciPunktu(pt, p, ip);
        for (int c = 0; c < 9; ++c) w << numtext::FixedStr(v[static_cast<size_t>(c)], miejsca[c]);
        doc.TabelaWiersz(w);
    }
    doc.TabelaKoniec();

    doc.Odstep(3);
    doc.Tekst(PL(pl, "Definicja przemian:", "Process definitions:"), 11, true);
    doc.TabelaStart(GlowaPrzemian(pl, ip), {0.5, 2.2, 1.3, 1.3, 1, 1, 1, 1, 1}, 7, true);
    for (int j = 1; j <= d.IlePrzemianKCW; ++j) {
        const TPrzemianaWykresu& pr = d.PrzemianyKCW[static_cast<size_t>(j)];
        // A process without an end point is left out, but the others keep their number j, so the
        // printed numbering can have a gap.
        if (pr.Punkt2.str().trimmed().isEmpty()) continue;
        const TWynikPrzemiany& wy = d.WynikiPrzemianKCW[static_cast<size_t>(j)];
        QStringList w{QString::number(j), pr.Nazwa.str(), pr.Punkt1.str(), pr.Punkt2.str(),
                      numtext::FixedStr(ip ? V2CFM(pr.V) : pr.V, 1)};
        if (!ip) w << wy.Qt.str() << wy.Qs.str() << wy.Ql.str() << wy.W.str();
        else
            w << numtext::FixedStr(Q2BTU(LiczbaLubZero(wy.Qt.str())), 1) << numtext::FixedStr(Q2BTU(LiczbaLubZero(wy.Qs.str())), 1)
              << numtext::FixedStr(Q2BTU(LiczbaLubZero(wy.Ql.str())), 1)
              << numtext::FixedStr(KGH2LBH(LiczbaLubZero(wy.W.str())), 2);
        doc.TabelaWiersz(w);
    }
    doc.TabelaKoniec();

    doc.Odstep(3);
    doc.Tekst(PL(pl, "SCHEMAT DOBORU", "SELECTION DIAGRAM"), 11, true);
    if (!okno.isNull()) doc.Obraz(okno);
    doc.Odstep(3);
    reports::DodajLegendePdf(doc, pl, !ip);
    doc.Zakoncz(otworz);
}

}  // namespace ahu
