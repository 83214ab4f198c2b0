#pragma once
// The axonometric drawing of the installation: background, grid, axis cross,
// gas legend, segments with valves, flow arrows and labels, fittings, reducer
// markers, the routing preview, nodes with their symbols and labels, and notes.
// Before a calculation it shows the model as entered; after one it adds flows,
// sizes, pressures, numbers, arrows and warnings. It records where each label
// and note was drawn, for the hit tests.
#include "network/editor/canvas.h"
#include "network/editor/view.h"
#include "network/engine/model.h"

#include <QVector>

namespace network {

// The editor window's selection and routing state the drawing reads.
struct TStanRysunkuRV {
    int FZaznO = -1, FZaznW = -1;
    int FZaznArmO = -1, FZaznArmI = -1;
    int FHovArmO = -1, FHovArmI = -1;
    int FZaznNot = -1;
    int FRysujeOd = -1;              // node the pipe is routed from; -1 = not routing
    bool FPodgladJest = false;
    TWezelRV FPodglad;               // model point of the next node
    int FPodgladMagnes = -1;         // node the preview snapped to
    // Multiple selection flags, one per node and per segment.
    QVector<bool> FZazWez, FZazOdc;

    bool CzyWezelZaznaczony(int i) const { return i >= 0 && i < FZazWez.size() && FZazWez[i]; }
    bool CzyOdcinekZaznaczony(int i) const { return i >= 0 && i < FZazOdc.size() && FZazOdc[i]; }
};

// Paints model `m` on canvas c over (0, 0, W, H) and rebuilds the label and
// note rectangles. Units and texts follow the current settings and language.
void RysujInstalacje(TPlotnoRV& c, int W, int H, const TModelRV& m, const TStanRysunkuRV& stan,
                     TProstokatyRysunku& prostokaty);
// The fittings of segment o between its screen end points (X1, Y1) (W1) and (X2, Y2) (W2).
void RysujArmatureOdcinka(TPlotnoRV& c, int X1, int Y1, int X2, int Y2, int o, const TModelRV& m,
                          const TStanRysunkuRV& stan);

// Colours of the drawing.
namespace kolory {
inline const QColor Siatka{0xE8, 0xE8, 0xE8};
inline const QColor Osie{0x70, 0x70, 0x70};
inline const QColor Tekst{0x50, 0x50, 0x50};
inline const QColor PrzeplywNiebieski{0x00, 0x60, 0x80};
inline const QColor Rura{0x1E, 0x3A, 0x8B};
inline const QColor Czerwony{0xFF, 0x00, 0x00};
inline const QColor Regulator{0xC0, 0x20, 0xC0};
inline const QColor Szary{0x80, 0x80, 0x80};
inline const QColor CiemnaZielen{0x20, 0x60, 0x20};
inline const QColor Purpura{0x80, 0x00, 0x80};
inline const QColor Redukcja{0xE0, 0x90, 0x00};
inline const QColor Pomaranczowy{0xFF, 0x80, 0x00};
inline const QColor Zielony{0x00, 0x80, 0x00};
inline const QColor Tryskacz{0xE0, 0x00, 0x00};
inline const QColor Wezel{0xB0, 0xB0, 0xB0};
inline const QColor Maszyna{0x20, 0x80, 0x20};
inline const QColor Odciety{0xE0, 0x20, 0x20};
inline const QColor Nieczynny{0xA0, 0xA0, 0xA0};
inline const QColor Odplyw{0xC0, 0x60, 0x00};
inline const QColor CiemnaCzerwien{0xC0, 0x00, 0x00};
inline const QColor Ramka{0x00, 0x80, 0xC0};
inline const QColor Powietrze{0x00, 0x60, 0xA0};
inline const QColor Armatura{0x40, 0x40, 0x40};
}  // namespace kolory

}  // namespace network
