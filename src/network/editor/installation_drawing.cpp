// Paints the installation in ten layers, later ones covering earlier ones:
// label rectangles reset, background, grid dots, axis cross, gas legend,
// segments (line, valve bow-tie, flow and natural-flow arrows, label block,
// fittings), reducer markers, routing preview, nodes (disc, symbol, regulator
// ring, number, label block) and notes. Label blocks are 8 pt lines 13 px apart.
#include "network/editor/installation_drawing.h"

#include "network/editor/fitting_symbols.h"
#include "network/engine/catalogues.h"
#include "network/engine/natural_distribution.h"
#include "network/engine/units.h"

#include <algorithm>
#include <cmath>

namespace network {

namespace {

// Turns the model and the editor's selection state into canvas calls and leaves label rectangles
// behind for hit tests. RysujInstalacje sizes the rectangle arrays first, then runs the layer
// functions in turn; RysujOdcinek, RysujWezel and RysujNotatki store into those arrays by index.
// Pen, brush and font are state shared through the canvas, so each layer sets what it needs before
// drawing. Label text is collected in a TBlok before being drawn, which lets its height be known
// in advance. InstalacjaPoliczona gates the calculated values.
QString T(const char16_t* pl, const char16_t* en) { return TekstRV(pl, en); }
QString L(int d, double x) { return FormatujLiczbeRV(d, x); }
QString Cisn(double pa) { return FormatujCisnienie(pa) + QStringLiteral(" ") + JednostkaCisnienia(); }

// Rejects the -1 that FRysujeOd holds when no pipe is being routed, as well as an index past the
// end.
bool WezelWTablicy(const TModelRV& m, int i) { return i >= 0 && i < m.Wezly.size(); }

// Depth Y enters both screen coordinates, which gives the slanted axonometric view; X moves a
// point only sideways and Z only vertically.
QPoint Punkt(const TWezelRV& w) { return QPoint(EkranX(w.X, w.Y), EkranY(w.Y, w.Z)); }

// Unpacks 0xRRGGBB, red in the high byte: 0xFF8000 gives 255, 128, 0.
QColor KolorRGB(int k) { return QColor((k >> 16) & 0xFF, (k >> 8) & 0xFF, k & 0xFF); }

bool CzynnyTryskacz(const TWezelRV& w) { return w.Rodzaj == rwTryskacz && w.Czynny && w.KFactor > 1e-9; }

struct TLinia {
    QString Tekst;
    QColor Kolor;
    bool Gruba = false;
};

// Collects label lines first and draws them in one go, so a caller can ask for the line count and
// place the block accordingly.
class TBlok {
public:
    void Dodaj(const QString& t, const QColor& k, bool gruba = false)
    {
        // Blank lines are dropped here, so callers may pass an empty title without checking it,
        // and Ile counts only lines that take up height.
        if (!t.trimmed().isEmpty()) linie_.append({t, k, gruba});
    }
    int Ile() const { return linie_.size(); }
    // Draws the lines from (x, y) and returns the block's rectangle; empty for no lines.
    TProstokatRV Rysuj(TPlotnoRV& c, int x, int y) const
    {
        if (linie_.isEmpty()) return {};
        int najszersza = 0;
        for (int k = 0; k < linie_.size(); ++k) {
            // The font has to be set before the width is taken, because SzerokoscTekstu receives
            // only the text and a bold line is wider than a regular one.
            c.Czcionka(8, linie_[k].Gruba, linie_[k].Kolor);
            c.Tekst(x, y + 13 * k, linie_[k].Tekst);
            najszersza = std::max(najszersza, c.SzerokoscTekstu(linie_[k].Tekst));
        }
        c.Czcionka(8, false, kolory::Tekst);
        // Adds a margin of 3 px at the sides and 2 px on top. Three lines starting at y = 100 give
        // a rectangle from 98 to 139.
        return {x - 3, y - 2, x + najszersza + 3, y + 13 * int(linie_.size())};
    }

private:
    QVector<TLinia> linie_;
};

void Siatka(TPlotnoRV& c, int W, int H, const TModelRV& m)
{
    double g = m.Ustawienia.KrokSiatki;
    // Written as a negation so that NaN is replaced too; a zero step would otherwise divide by
    // zero below and never advance the loops.
    if (!(g >= 0.1)) g = 0.1;
    const double px = PikseliNaMetr * ZoomWidoku;
    // Leaves the grid out when dots would stand closer than 5 px, which also bounds the number of
    // loop passes when zoomed far out.
    if (g * px < 5) return;
    const double xMin = -OffsetXWidoku / px, xMax = (W - OffsetXWidoku) / px;
    // The window's bottom edge H gives the smallest Z, because screen y grows downwards while Z
    // grows upwards.
    const double zMin = (OffsetYWidoku - H) / px, zMax = OffsetYWidoku / px;
    c.Pioro(QColor(), 1);
    // Starts at the grid index at or before the window edge: with a 0.5 m step and xMin = -1.2 the
    // quotient is -2.4, so the first column is -3, at -1.5 m.
    const long long i0 = std::llround(std::floor(xMin / g)), k0 = std::llround(std::floor(zMin / g));
    // Positions are computed as index times step instead of by repeated addition, so rounding
    // errors do not build up across the window. The extra step covers the far edge.
    for (long long i = i0; i * g <= xMax + g; ++i)
        for (long long k = k0; k * g <= zMax + g; ++k) {
            const int x = EkranX(i * g, 0), y = EkranY(0, k * g);
            c.WypelnijProstokat(x - 1, y - 1, x + 1, y + 1, kolory::Siatka);
        }
}

void KrzyzOsi(TPlotnoRV& c, int H)
{
    // Measured from the window's lower left corner, so the cross stays put when the view is panned
    // or zoomed.
    const int ox = 46, oy = H - 40;
    c.Pioro(kolory::Osie, 2);
    c.Linia(ox, oy, ox + 34, oy);
    c.Linia(ox, oy, ox, oy - 34);
    c.Linia(ox, oy, ox + 24, oy - 24);
    c.Czcionka(8, false, kolory::Osie);
    c.Tekst(ox + 37, oy - 7, QStringLiteral("X"));
    c.Tekst(ox - 4, oy - 50, T(u"pion", u"riser"));
    c.Tekst(ox + 26, oy - 34, T(u"głąb", u"depth"));
}

void LegendaGazu(TPlotnoRV& c, int H, const TModelRV& m)
{
    // The same condition makes RysujOdcinek print two flows per segment; the legend explains that
    // pair and uses the same two colours.
    if (!m.InstalacjaPoliczona || !CzyPrzeplywWWarunkachOdniesienia()) return;
    const int ox = 46, oy = H - 40;
    c.Czcionka(8, false, kolory::Tekst);
    c.Tekst(ox + 70, oy - 26,
            SymbolPrzeplywu() + QStringLiteral(" [") + JednostkaPrzeplywuGazu() + QStringLiteral("] - ") +
                T(u"strumień w warunkach ", u"flow in ") +
                (m.Ustawienia.WarunkiPrzeplywuGazu == 1
                     ? T(u"normalnych (0 °C, 101,325 kPa)", u"normal conditions (0 °C, 101.325 kPa)")
                     : T(u"standardowych (15 °C, 101,325 kPa)", u"standard conditions (15 °C, 101.325 kPa)")));
    c.Czcionka(8, false, kolory::PrzeplywNiebieski);
    c.Tekst(ox + 70, oy - 13,
            QStringLiteral("Q [") + JednostkaPrzeplywuRzeczywistego() + QStringLiteral("] - ") +
                T(u"to, co naprawdę płynie rurą (p i T w przewodzie)", u"what actually flows in the pipe (p and T in the duct)"));
}

// Indexes both end nodes without a check, so the caller must have passed the segment through
// OdcinekRysowalny, and pr.EtykO must already have one entry per segment.
void RysujOdcinek(TPlotnoRV& c, int o, const TModelRV& m, const TStanRysunkuRV& stan, TProstokatyRysunku& pr)
{
    const TOdcinekRV& od = m.Odcinki[o];
    const TWezelRV& w1 = m.Wezly[od.W1];
    const TWezelRV& w2 = m.Wezly[od.W2];
    const QPoint p1 = Punkt(w1), p2 = Punkt(w2);
    // Selection comes from two sources, the single selected segment and the multiple-selection
    // flags; either one highlights the line.
    const bool zazn = stan.FZaznO == o || stan.CzyOdcinekZaznaczony(o);
    c.Pioro(zazn ? kolory::Czerwony : kolory::Rura, zazn ? 4 : 3);
    c.Linia(p1.x(), p1.y(), p2.x(), p2.y());
    const QPoint M((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2);
    // Length on screen in pixels, not the pipe's length in metres; the arrows below are dropped
    // when the segment looks too short for them.
    const double dl = std::hypot(double(p2.x() - p1.x()), double(p2.y() - p1.y()));

    if (od.Zawor != zwBrak) {
        c.Pioro(od.Zawor == zwRegulacyjny ? kolory::Regulator : kolory::Szary, 2);
        const int x = M.x(), y = M.y();
        c.Linia(x - 7, y - 7, x + 7, y + 7);
        c.Linia(x - 7, y + 7, x + 7, y - 7);
        c.Linia(x - 7, y - 7, x - 7, y + 7);
        c.Linia(x + 7, y - 7, x + 7, y + 7);
    }

    // The length limit also keeps the divisions by dl below away from zero.
    if (m.InstalacjaPoliczona && od.Q > 1e-9 && dl > 22) {
        const QPoint a = od.Kier1do2 ? p1 : p2, b = od.Kier1do2 ? p2 : p1;
        // (ux, uy) points along the flow and (nx, ny) across it. For flow to the right through M =
        // (100, 50) the tip is at (107, 50) and the barbs end at (98, 45) and (98, 55).
        const double ux = (b.x() - a.x()) / dl, uy = (b.y() - a.y()) / dl, nx = uy, ny = -ux;
        const int tx = ZaokraglijRV(M.x() + 7 * ux), ty = ZaokraglijRV(M.y() + 7 * uy);
        c.Pioro(kolory::CiemnaZielen, 2);
        c.Linia(tx, ty, ZaokraglijRV(M.x() - 2 * ux + 5 * nx), ZaokraglijRV(M.y() - 2 * uy + 5 * ny));
        c.Linia(tx, ty, ZaokraglijRV(M.x() - 2 * ux - 5 * nx), ZaokraglijRV(M.y() - 2 * uy - 5 * ny));
    }

    if (m.InstalacjaPoliczona && CzyPrzeplywZmieniony(m, o)) {
        // The remembered directions may be fewer than the segments; a missing entry counts as flow
        // from W2 to W1.
        const bool kier = o < m.ZapamietaneKierunki.size() && m.ZapamietaneKierunki[o];
        const QPoint F = kier ? p1 : p2, E = kier ? p2 : p1;
        if (dl > 30) {
            const double ux = (E.x() - F.x()) / dl, uy = (E.y() - F.y()) / dl, nx = uy, ny = -ux;
            // Placed 66% of the way from the inflow end, so this arrow stays clear of the
            // calculated-flow arrow at the midpoint. With a reversed direction it lands on the
            // other side of the middle.
            const double tx = F.x() + 0.66 * (E.x() - F.x()), ty = F.y() + 0.66 * (E.y() - F.y());
            const int Tx = ZaokraglijRV(tx), Ty = ZaokraglijRV(ty);
            c.Pioro(kolory::Purpura, 2);
            c.Linia(Tx, Ty, ZaokraglijRV(tx - 9 * ux + 5 * nx), ZaokraglijRV(ty - 9 * uy + 5 * ny));
            c.Linia(Tx, Ty, ZaokraglijRV(tx - 9 * ux - 5 * nx), ZaokraglijRV(ty - 9 * uy - 5 * ny));
            QString t = QStringLiteral("q_real=") + FormatujPrzeplywRzeczywisty(1, m.ZapamietanePrzeplywy.value(o));
            // The exclamation mark flags a natural flow running against the calculated direction.
            if (CzyKierunekOdwrocony(m, o)) t += QStringLiteral(" !");
            c.Czcionka(8, false, kolory::Purpura);
            c.Tekst(Tx + 6, Ty + 4, t);
        }
        c.Pioro(kolory::Purpura, 1);
    }

    // A hidden label keeps the empty rectangle set up by RysujInstalacje, so no area is recorded
    // for it.
    if (!od.EtykUkryty) {
        TBlok b;
        // A length entered by hand takes precedence over the distance between the nodes, and the
        // asterisk marks it.
        QString t = od.DlugoscReczna > 0 ? QStringLiteral("L=") + L(2, od.DlugoscReczna) + QStringLiteral(" m*")
                                         : QStringLiteral("L=") + L(2, Odleglosc3D(w1, w2)) + QStringLiteral(" m");
        // Rectangular ducts show their sides in either state. Others show DN once calculated;
        // before that the entered DNmm, and nothing if none was entered.
        if (od.Ksztalt == ksProstokatny)
            t += QStringLiteral("  a×b=") + L(0, od.Amm) + QStringLiteral("×") + L(0, od.Bmm) + QStringLiteral(" mm");
        else if (m.InstalacjaPoliczona) t += QStringLiteral("  d=") + L(0, od.DN) + QStringLiteral(" mm");
        else if (od.DNmm > 0) t += QStringLiteral("  d=") + L(0, od.DNmm) + QStringLiteral(" mm");
        b.Dodaj(t, kolory::Tekst);
        if (m.InstalacjaPoliczona && CzyPrzeplywWWarunkachOdniesienia()) {
            b.Dodaj(SymbolPrzeplywu() + QStringLiteral("=") + L(2, PrzeplywOdniesiony(od.Q)) + QStringLiteral(" ") +
                        JednostkaPrzeplywuGazu(),
                    kolory::Tekst);
            b.Dodaj(QStringLiteral("Q=") + L(2, od.Q) + QStringLiteral(" ") + JednostkaPrzeplywuRzeczywistego(),
                    kolory::PrzeplywNiebieski);
        } else if (m.InstalacjaPoliczona) {
            b.Dodaj(QStringLiteral("Q=") + L(2, od.Q) + QStringLiteral(" ") + JednostkaPrzeplywuRzeczywistego(),
                    kolory::Tekst);
        }
        if (m.InstalacjaPoliczona)
            b.Dodaj(QStringLiteral("v=") + L(2, od.V) + QStringLiteral(" m/s,  R=") + L(1, od.Rjed) +
                        QStringLiteral(" Pa/m"),
                    kolory::Osie);
        // The user's offset is added in screen pixels, so it does not scale with zoom. The block
        // is raised by its own height: with three lines and no vertical offset it starts 43 px
        // above the midpoint and its rectangle ends 4 px above it.
        pr.EtykO[o] = b.Rysuj(c, M.x() + od.EtykX + 8, M.y() + od.EtykY - 13 * b.Ile() - 4);
    }

    RysujArmatureOdcinka(c, p1.x(), p1.y(), p2.x(), p2.y(), o, m, stan);
}

void Redukcje(TPlotnoRV& c, const TModelRV& m)
{
    if (!m.InstalacjaPoliczona) return;
    for (int o = 0; o < m.Odcinki.size(); ++o) {
        const TOdcinekRV& od = m.Odcinki[o];
        // The negated comparison skips NaN as well as zero.
        if (!(od.RedukcjaZeta > 1e-9) || !OdcinekRysowalny(m, o)) continue;
        // U is the upstream node and D the downstream one, following the calculated direction
        // rather than the W1 to W2 order.
        const QPoint U = Punkt(m.Wezly[od.Kier1do2 ? od.W1 : od.W2]), D = Punkt(m.Wezly[od.Kier1do2 ? od.W2 : od.W1]);
        const double dl = std::hypot(double(D.x() - U.x()), double(D.y() - U.y()));
        // Two nodes at different places in space can project onto the same pixel, which would make
        // the divisions below fail.
        if (dl < 1) continue;
        const double ux = (D.x() - U.x()) / dl, uy = (D.y() - U.y()) / dl, nx = -uy, ny = ux;
        // A fixed 16 px downstream of the upstream node, whatever the zoom.
        const int Nx = ZaokraglijRV(U.x() + 16 * ux), Ny = ZaokraglijRV(U.y() + 16 * uy);
        c.Pioro(kolory::Redukcja, 2);
        // The two strokes run from 7 px to 3 px either side of the axis over 12 px, so the marker
        // narrows in the flow direction.
        c.Linia(ZaokraglijRV(Nx - 6 * ux + 7 * nx), ZaokraglijRV(Ny - 6 * uy + 7 * ny), ZaokraglijRV(Nx + 6 * ux + 3 * nx),
                ZaokraglijRV(Ny + 6 * uy + 3 * ny));
        c.Linia(ZaokraglijRV(Nx - 6 * ux - 7 * nx), ZaokraglijRV(Ny - 6 * uy - 7 * ny), ZaokraglijRV(Nx + 6 * ux - 3 * nx),
                ZaokraglijRV(Ny + 6 * uy - 3 * ny));
    }
    c.Pioro(kolory::Redukcja, 1);
}

void Podglad(TPlotnoRV& c, const TModelRV& m, const TStanRysunkuRV& stan)
{
    if (!stan.FPodgladJest || !WezelWTablicy(m, stan.FRysujeOd)) return;
    const TWezelRV& w = m.Wezly[stan.FRysujeOd];
    const QPoint a = Punkt(w), b = Punkt(stan.FPodglad);
    // Green shows that the preview has snapped to an existing node, orange that its end is free.
    c.Pioro(stan.FPodgladMagnes >= 0 ? kolory::Zielony : kolory::Pomaranczowy, 2);
    c.Linia(a.x(), a.y(), b.x(), b.y());
    c.Czcionka(9, false, Qt::black);
    // The figure is the distance in space, so it need not match the apparent length of the line,
    // which is foreshortened by the projection.
    c.Tekst(b.x() + 12, b.y() - 8, QStringLiteral("L=") + L(2, Odleglosc3D(w, stan.FPodglad)) + QStringLiteral(" m"));
    c.Pioro(Qt::black, 1);
}

// Only fills the block; RysujWezel positions and draws it. In mode 0 outlets show their entered
// flow and the source a calculated one. In mode 1 the source shows its entered flow, if any, and
// outlets show results.
void LinieWezla(TBlok& b, const TWezelRV& w, const TModelRV& m)
{
    const bool pol = m.InstalacjaPoliczona;
    const int tryb = m.Ustawienia.TrybObliczen;
    switch (w.Rodzaj) {
    case rwZrodlo: {
        const QString tytul = w.TypZr == tzOgolne ? T(u"ŹRÓDŁO", u"SOURCE") : NazwaTypuZrodla(w.TypZr).toUpper();
        b.Dodaj(w.Nazwa.isEmpty() ? tytul : w.Nazwa + QStringLiteral(": ") + tytul, kolory::CiemnaZielen);
        if (tryb == 1 && w.Przeplyw > 1e-9) b.Dodaj(FormatujPrzeplywOdniesionyZSymbolem(2, w.Przeplyw), kolory::CiemnaZielen);
        // With no flow entered at the source in mode 1, the calculated one takes its place and is
        // labelled as a result.
        if (tryb == 1 && w.Przeplyw <= 1e-9 && pol)
            b.Dodaj(FormatujPrzeplywRzeczywistyZSymbolem(2, std::fabs(w.QWyn)) + T(u" (wynik)", u" (result)"),
                    kolory::CiemnaZielen);
        if (tryb == 0 && pol) b.Dodaj(FormatujPrzeplywRzeczywistyZSymbolem(2, std::fabs(w.QWyn)), kolory::CiemnaZielen);
        if (w.PwlZadane)
            b.Dodaj(QStringLiteral("p=") + Cisn(w.Pwl) + T(u" (nadc.)", u" (gauge)"), kolory::CiemnaZielen);
        break;
    }
    case rwOdplyw: {
        QString tytul;
        // An unnamed general outlet leaves the title empty, and Dodaj then drops the line.
        if (w.TypOdb == toOgolny) tytul = w.Nazwa;
        else if (w.Nazwa.isEmpty()) tytul = NazwaTypuOdbiornika(w.TypOdb);
        else tytul = w.Nazwa + QStringLiteral(": ") + NazwaTypuOdbiornika(w.TypOdb);
        b.Dodaj(tytul, kolory::Odplyw);
        if (tryb == 1 && pol)
            b.Dodaj(FormatujPrzeplywRzeczywistyZSymbolem(2, std::fabs(w.QWyn)) + T(u" (wynik)", u" (result)"),
                    kolory::Odplyw);
        if (tryb == 1 && !pol) b.Dodaj(T(u"odpływ", u"outlet"), kolory::Odplyw);
        if (tryb == 0) b.Dodaj(FormatujPrzeplywOdniesionyZSymbolem(2, w.Przeplyw), kolory::Odplyw);
        if (pol && w.PWym > 0) b.Dodaj(T(u"p wym.=", u"p req.=") + Cisn(w.PWym), kolory::Odplyw);
        break;
    }
    case rwTryskacz: {
        const QString k = QStringLiteral("K=") + L(0, w.KFactor);
        b.Dodaj(w.Nazwa.isEmpty() ? k : w.Nazwa + QStringLiteral(": ") + k, kolory::CiemnaCzerwien);
        if (w.Czynny && pol)
            b.Dodaj(QStringLiteral("p=") + L(2, w.Pwyn) + QStringLiteral(" bar,  Q=") + L(0, w.Qlmin) +
                        QStringLiteral(" l/min"),
                    kolory::CiemnaCzerwien);
        if (w.Czynny && !pol) b.Dodaj(T(u"p wym.=", u"p req.=") + L(2, w.Pmin) + QStringLiteral(" bar"), kolory::CiemnaCzerwien);
        if (!w.Czynny) b.Dodaj(T(u"(nieczynna)", u"(inactive)"), kolory::CiemnaCzerwien);
        break;
    }
    case rwWezel: break;
    }
    // The lines below report calculation results, so they must not be reached before the model has
    // been calculated.
    if (!pol) return;
    // The 0.001 bar tolerance keeps rounding from raising the warning: with Pmin = 0.5 it appears
    // below 0.499.
    if (CzynnyTryskacz(w) && w.Pwyn < w.Pmin - 0.001)
        b.Dodaj(T(u"za małe ciśnienie!", u"pressure too low!"), kolory::Czerwony, true);
    if (w.Rodzaj == rwOdplyw && w.DeficytPa > 1)
        b.Dodaj(T(u"brakuje ", u"short by ") + Cisn(w.DeficytPa), kolory::Czerwony, true);
    // Shown only where the pressure suffices, no regulator holds the flow and the natural flow
    // differs by 5% or more. For a required 100, a natural 104 shows nothing and 106 does. Testing
    // Przeplyw first protects the division.
    if (w.Rodzaj == rwOdplyw && w.DeficytPa <= 1 && !w.MaRegulator && w.QNat > 0 && w.Przeplyw > 1e-9 &&
        std::fabs(w.QNat / w.Przeplyw - 1) >= 0.05)
        b.Dodaj(QStringLiteral("q_req=") + L(1, w.Przeplyw) + QStringLiteral(" / q_real=") +
                    FormatujPrzeplywOdniesiony(1, w.QNat),
                kolory::Purpura);
    if (w.MaRegulator && w.DpRegulator > 1)
        b.Dodaj(T(u"dław Δp=", u"throttle Δp=") + Cisn(w.DpRegulator), kolory::Regulator);
    if (w.MaMaszyne) {
        b.Dodaj(T(u"p przed (ssanie)=", u"p before (suction)=") + Cisn(w.PSsanie), kolory::CiemnaZielen);
        b.Dodaj(T(u"p za (tłoczenie)=", u"p after (discharge)=") + Cisn(w.PTloczenie), kolory::CiemnaZielen);
        const double dp = w.PTloczenie - w.PSsanie;
        QString t = T(u"przyrost Δp=", u"rise Δp=") + Cisn(dp);
        // Head is the pressure rise divided by density times gravity, given for liquids only:
        // 98066.5 Pa at 1000 kg/m³ is 10.00 m.
        if (!CzyGaz()) t += QStringLiteral("  (H=") + L(2, dp / (m.Ustawienia.GestoscPlynu * 9.80665)) + QStringLiteral(" m)");
        b.Dodaj(t, kolory::CiemnaZielen, true);
    }
}

void RysujWezel(TPlotnoRV& c, int i, const TModelRV& m, const TStanRysunkuRV& stan, TProstokatyRysunku& pr)
{
    const TWezelRV& w = m.Wezly[i];
    const QPoint P = Punkt(w);
    // The node a pipe is being routed from is highlighted like a selected one.
    const bool zazn = stan.FZaznW == i || stan.FRysujeOd == i || stan.CzyWezelZaznaczony(i);
    if (zazn) c.Pioro(kolory::Czerwony, 3);
    else c.Pioro(Qt::black, 1);
    // Later assignments override earlier ones: node kind, then machine, then Odciety, which also
    // forces the thick red outline on an unselected node.
    QColor tarcza = kolory::Wezel;
    if (w.Rodzaj == rwZrodlo) tarcza = kolory::Zielony;
    else if (w.Rodzaj == rwOdplyw) tarcza = kolory::Pomaranczowy;
    else if (w.Rodzaj == rwTryskacz) tarcza = kolory::Tryskacz;
    if (w.MaMaszyne) tarcza = kolory::Maszyna;
    if (w.Odciety) {
        tarcza = kolory::Odciety;
        c.Pioro(kolory::Czerwony, 3);
    }
    c.Pedzel(tarcza);
    c.Elipsa(P.x() - 6, P.y() - 6, P.x() + 7, P.y() + 7);
    c.Pedzel(QColor());

    // The fixed direction (1, 0) keeps node symbols level, unlike fittings, which turn with their
    // pipe. A sprinkler's symbol colour tells active from inactive and ignores selection; the disc
    // outline shows that.
    if (w.Rodzaj == rwTryskacz)
        RysujSymbolArm(c, P.x(), P.y() - 20, 1, 0, w.RodzajGlowicy, w.Czynny ? kolory::Tryskacz : kolory::Nieczynny, 0.8);
    else if (w.Rodzaj == rwOdplyw && w.TypOdb != toOgolny)
        RysujSymbolArm(c, P.x(), P.y() - 22, 1, 0, ArmTypuOdbiornika(w.TypOdb), zazn ? kolory::Czerwony : kolory::Odplyw, 0.9);
    else if (w.Rodzaj == rwZrodlo && w.TypZr != tzOgolne)
        RysujSymbolArm(c, P.x(), P.y() - 22, 1, 0, ArmTypuZrodla(w.TypZr), zazn ? kolory::Czerwony : kolory::CiemnaZielen, 0.9);
    c.Pioro(Qt::black, 1);
    c.Pedzel(QColor());

    if (w.MaRegulator) {
        c.Pioro(kolory::Regulator, 2);
        // Wider than the node disc, so the ring stays visible around it.
        c.Elipsa(P.x() - 10, P.y() - 10, P.x() + 11, P.y() + 11);
        c.Pioro(kolory::Regulator, 1);
    }
    if (m.InstalacjaPoliczona && w.Numer > 0) {
        c.Czcionka(9, true, Qt::black);
        const QString n = QString::number(w.Numer);
        // Subtracting the text width makes the number end 6 px left of the node however many
        // digits it has.
        c.Tekst(P.x() - c.SzerokoscTekstu(n) - 6, P.y() - 26, n);
    }
    if (!w.EtykUkryty) {
        TBlok b;
        LinieWezla(b, w, m);
        pr.EtykW[i] = b.Rysuj(c, P.x() + w.EtykX + 10, P.y() + w.EtykY + 4);
    }
}

void RysujNotatki(TPlotnoRV& c, const TModelRV& m, const TStanRysunkuRV& stan, TProstokatyRysunku& pr)
{
    // Rebuilt with one entry per note, so rectangle i belongs to note i.
    pr.Not = QVector<TProstokatRV>(m.Notatki.size());
    for (int i = 0; i < m.Notatki.size(); ++i) {
        const TNotatkaRV& n = m.Notatki[i];
        TBlok b;
        // The note's own size is for its dialog; the drawing keeps the block's 8 pt.
        for (const QString& linia : PodzielNaLinie(n.Tekst)) b.Dodaj(linia, KolorRGB(n.Kolor));
        // A note has only X and Z, so it is placed at depth 0; it moves with the view, but its
        // text does not scale.
        pr.Not[i] = b.Rysuj(c, EkranX(n.X, 0), EkranY(0, n.Z));
        // A note with nothing but blank lines has an empty rectangle and gets no selection frame.
        if (stan.FZaznNot == i && !pr.Not[i].Pusty()) {
            c.Pioro(kolory::Czerwony, 1, Qt::DotLine);
            c.Pedzel(QColor());
            c.Prostokat(pr.Not[i].Left, pr.Not[i].Top, pr.Not[i].Right, pr.Not[i].Bottom);
            c.Pioro(kolory::Czerwony, 1);
        }
    }
}

}  // namespace

void RysujInstalacje(TPlotnoRV& c, int W, int H, const TModelRV& m, const TStanRysunkuRV& stan,
                     TProstokatyRysunku& pr)
{
    // Starting from empty rectangles matters: hidden labels and undrawable segments are never
    // written later and would otherwise keep positions from the previous painting.
    pr.EtykW = QVector<TProstokatRV>(m.Wezly.size());
    pr.EtykO = QVector<TProstokatRV>(m.Odcinki.size());
    pr.Not.clear();
    c.WypelnijProstokat(0, 0, W, H, Qt::white);
    Siatka(c, W, H, m);
    KrzyzOsi(c, H);
    LegendaGazu(c, H, m);
    for (int o = 0; o < m.Odcinki.size(); ++o)
        if (OdcinekRysowalny(m, o)) RysujOdcinek(c, o, m, stan, pr);
    Redukcje(c, m);
    Podglad(c, m, stan);
    for (int i = 0; i < m.Wezly.size(); ++i) RysujWezel(c, i, m, stan, pr);
    RysujNotatki(c, m, stan, pr);
    // Leaves the canvas with a plain pen and no leftover brush from the last layer.
    c.Pioro(Qt::black, 1);
    c.Pedzel(QColor());
}

// Takes screen end points instead of reading the nodes, and checks the segment index itself
// because it can be called from outside RysujInstalacje.
void RysujArmatureOdcinka(TPlotnoRV& c, int X1, int Y1, int X2, int Y2, int o, const TModelRV& m,
                          const TStanRysunkuRV& stan)
{
    if (o < 0 || o >= m.Odcinki.size()) return;
    const TOdcinekRV& od = m.Odcinki[o];
    const double dl = std::hypot(double(X2 - X1), double(Y2 - Y1));
    // Segments under 12 px on screen show no fittings; this also rules out dividing by zero.
    if (od.IleArm <= 0 || dl < 12) return;
    const double ux = (X2 - X1) / dl, uy = (Y2 - Y1) / dl;
    // At most eight slots are read, even if the stored count is larger.
    for (int i = 0; i < std::min(od.IleArm, 8); ++i) {
        const TArmaturaRV& a = od.Arm[i];
        // Pozycja is a fraction of the way from W1, independent of flow direction: 0.25 between x
        // = 100 and x = 300 gives 150.
        const int cx = ZaokraglijRV(X1 + (X2 - X1) * a.Pozycja), cy = ZaokraglijRV(Y1 + (Y2 - Y1) * a.Pozycja);
        const bool zazn = stan.FZaznArmO == o && stan.FZaznArmI == i;
        const bool hov = stan.FHovArmO == o && stan.FHovArmI == i;
        // The first match wins: selected, hovered, machine, air fitting, then the default.
        // Selection therefore hides the hover colour.
        QColor k = kolory::Armatura;
        if (zazn) k = kolory::Czerwony;
        else if (hov) k = kolory::Pomaranczowy;
        else if (CzyMaszyna(a.Rodzaj)) k = kolory::CiemnaZielen;
        else if (CzyArmPowietrzna(a.Rodzaj)) k = kolory::Powietrze;
        c.Pioro(QColor(), 1);
        c.Pedzel(Qt::white);
        // The white disc blanks out the pipe line so the symbol drawn over it stays readable.
        c.Elipsa(cx - 9, cy - 9, cx + 10, cy + 10);
        c.Pedzel(QColor());
        if (zazn || hov) {
            c.Pioro(k, 1);
            c.Elipsa(cx - 12, cy - 12, cx + 13, cy + 13);
        }
        RysujSymbolArm(c, cx, cy, ux, uy, a.Rodzaj, k, 1);
        QString t = SymbolArm(a.Rodzaj);
        if (a.Numer >= 1) t = QString::number(a.Numer) + QStringLiteral("·") + t;
        // Set before measuring, since the text is centred on the fitting by half its width in this
        // font.
        c.Czcionka(7, true, k);
        c.Tekst(cx - c.SzerokoscTekstu(t) / 2, cy - 26, t);
        c.Czcionka(7, false, k);
    }
    c.Pioro(kolory::Armatura, 1);
}

}  // namespace network
