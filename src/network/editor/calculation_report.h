#pragma once
// The printable HTML report of the calculated installation: one self-contained
// A4-landscape page with the assumptions, the axonometric drawing as an
// embedded PNG, the segment and circuit tables and, where they apply, the
// sprinkler heads, the heat balance and the material take-off. The page is a
// list of lines, one HTML fragment each, saved as UTF-8 with BOM and CR LF.
// Texts in Polish or English by CzyPolskiRV; numbers through the network's
// formatters (decimal comma).
#include "network/editor/installation_drawing.h"
#include "network/engine/bill_of_materials.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace network {

// "&" → "&amp;", then "<" → "&lt;", then ">" → "&gt;"; quotes stay (no model
// text is ever put into an attribute).
QString KodujHTML(const QString& tekst);

// Appends "<tr>" + cells + "</tr>" as one line; each cell encoded and wrapped
// in <th> (header) or <td>.
void DodajWierszTabeli(QStringList& linie, const QStringList& komorki, bool naglowek);
// The row leading cells, the reference-flow cell (only when flows are given at
// reference conditions), the flow cell and the trailing cells.
void DodajWierszZPrzeplywem(QStringList& linie, const QStringList& przed, const QString& komorkaOdniesiona,
                            const QString& komorkaPrzeplywu, const QStringList& po, bool naglowek);

// The drawing of model `Model` as the report shows it: an 1800 × 1100 24-bit
// picture at a view fitted to it, encoded as PNG. The view (zoom, offsets) is
// put back afterwards, also when drawing throws, and `przerysuj` is called then.
inline constexpr int SzerokoscObrazuRaportu = 1800;
inline constexpr int WysokoscObrazuRaportu = 1100;
QByteArray ObrazRaportuPNG(const TStanRysunkuRV& stan, const std::function<void()>& przerysuj = {});

// The lines of the page for the current results: `obrazBase64` goes into the
// drawing's data URL, `czas` ("yyyy-MM-dd hh:mm") into the title block and the
// take-off table comes from `zestawienie` (omitted when empty).
QStringList LinieRaportu(const QByteArray& obrazBase64, const QString& czas, const TZestawienie& zestawienie);

// Writes the report to `Plik`. False, writing nothing, when there is no segment
// or the results are stale and the calculation fails; false when the file
// cannot be written (the old one stays whole). True when the file exists.
bool ZapiszRaportRV(const QString& Plik, const TStanRysunkuRV& stan = {}, const std::function<void()>& przerysuj = {});

}  // namespace network
