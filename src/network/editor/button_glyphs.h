#pragma once
// The 24 × 24 glyphs of the editor's tool buttons, drawn in code: a motif in
// one colour on magenta RGB(255, 0, 255), the colour that shows through.
#include <QColor>
#include <QImage>

namespace network {

// Glyph `nr` (0..19 as the editor's buttons use them) in `kolor`; an unknown
// number gives the magenta square alone.
QImage RysujIkonePrzycisku(int nr, const QColor& kolor);

inline const QColor KolorPrzezroczysty{255, 0, 255};

}  // namespace network
