#pragma once
// The AHU block diagram over the chart picture and its hover texts: one framed
// panel per system (the analysed one, or each process chain found on the
// chart), a row of coloured blocks joined by arrows, the recirculation loop and,
// for a supply-and-exhaust unit, the exhaust row; every block leaves a hover
// record. Sizes in pixels of the chart picture.
#include <QRect>
#include <QString>

#include <vector>

namespace analysis {

// One block of the drawn diagram: its rectangle [px], caption, section kind,
// process number (0 none) and point name.
struct TBlokSchematu {
    QRect prostokat;
    QString podpis;
    int rodzaj = 0;
    int przemiana = 0;
    QString punkt;
};
// Hover records of the last drawing, in block order (empty: no diagram drawn).
extern std::vector<TBlokSchematu> ObszaryBlokow;

// Panel state beside the one the mouse handlers keep (chart/cursor_readout.h):
// the chart layout the offsets belong to (-1 none yet), the automatic and the
// drawn position of the first panel, the frame's bottom and top of the last
// panel drawn, and the y a stacked panel ends at (-9999 none).
extern int UkladSchematu;
extern int PozycjaAutoSchematuX, PozycjaAutoSchematuY;
extern int PozycjaSchematuX, PozycjaSchematuY;
extern int DolSchematu, GoraSchematu;
extern int NastepnySchematY;

// Sizes of one panel [px] at scale s for n blocks in the available width A:
// font size [pt], block height, gap, row gap, title band, block width, icon
// row, panel height and band height.
struct TGeometriaSchematu {
    int Czcionka = 0, Hb = 0, G = 0, E = 0, T = 0, W = 0, P = 0, D = 0, B = 0;
};
TGeometriaSchematu GeometriaSchematu(double s, int A, int n, bool pierwszy, bool nawiewnoWywiewny, bool mieszanie);
// The width the blocks may take [px] by the layout and the process table box; at least 120.
int SzerokoscDostepnaSchematu();

// Draws the block diagram(s) on the chart image (the last step of every redraw).
void RysujSchematBlokowy();
// One panel of the present block list: y0 from the caller (-9999 none), the
// first panel (it carries the icons), title number k (0 the analysis, 1..8 a chain).
void RysujJedenSchemat(int y0, bool pierwszy, int k);
// Airflow [m3/h] as shown on the diagram: rounded, in CFM with IP units; and
// the unit that closes the title's bracket.
QString LiczbaPrzeplywuSchematu(double v);
QString JednostkaPrzeplywuSchematu();
// Hover texts, each starting with a line break: process n (1..20); the exhaust
// side of a recovery (kinds 7 and 8; empty before an analysis with recovery);
// the air state of a point by name (last match, trimmed, any case). Empty when
// there is nothing to say.
QString OpiszPrzemiane(int n);
QString OpiszStroneWywiewna(int rodzaj);
QString OpiszStanPunktu(const QString& nazwa);
// "21,4 C / 7,26 g/kg / 46% RH" (x [kg/kg], t [C]) at the chart pressure; F and gr/lb with IP units.
QString FormatujStanKrotko(double x, double t);
// The hint of the hover record under (x, y) of the chart picture: its
// description followed by the text of its exhaust side, process or point;
// false when no record with a description holds the point.
bool HintBlokuSchematu(int x, int y, QString& tekst);

}  // namespace analysis
