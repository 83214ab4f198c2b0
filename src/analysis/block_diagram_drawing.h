#pragma once
// The AHU block diagram on the chart and its hover texts. Until the analysis
// draws its diagram, the diagram holds no blocks, draws nothing and describes
// nothing.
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

// Draws the block diagram(s) of the analysed system on the chart image.
void RysujSchematBlokowy();
// Hover texts: process n; the exhaust side of a recovery block (kinds 7 and 8);
// the air state of a point by name. Empty when there is nothing to say.
QString OpiszPrzemiane(int n);
QString OpiszStroneWywiewna(int rodzaj);
QString OpiszStanPunktu(const QString& nazwa);

}  // namespace analysis
