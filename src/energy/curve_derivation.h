#pragma once
// The heating and cooling curves of the curve windows over their field texts:
// the 11 points derived from the room load at two outdoor temperatures (the
// supply air carries exactly that load at the room temperature), and the points
// of the curve and load charts as the fields hold them.
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

#include "energy/messages.h"
#include "energy/window_model.h"

namespace energy {

// What the derivation reads from the calculator window.
struct TDaneKalkulatoraKrzywej {
    QString Edit1;                // supply airflow V [m³/h | cfm]
    QString TempPomieszczenia;    // room temperature tr [°C | °F]: Edit31 heating, Edit13 cooling
    bool IP = false;              // the main window's unit system
};

struct TWynikKrzywej {
    // The box to show (lines 1517 or 1520: a load is no number, nothing changed;
    // 1518: the rest failed, the fields written so far keep their texts).
    std::optional<TKomunikat> Komunikat;
    // The load chart's points (te, Q) [°C | °F, kW | Btu/h] when derived.
    QList<QPointF> PunktyObciazenia;
};

// Edit12Change of the heating (TForm41) or cooling (TForm42) window: from the
// loads Edit12 at Edit24 and Edit25 at Edit26, the airflow and the room
// temperature, writes Edit1..Edit11, Edit13..Edit23, Edit27 and Edit28 of `okno`
// (C = V/3600 · 1.2 · 1.005 kW/K; te rounded to 1 decimal, supply temperatures
// to 2; in IP the fields are in °F, Btu/h and cfm, the steps × 9/5).
TWynikKrzywej WyznaczKrzywa(TFormKrzywejModel& okno, TFormKrzywejModel::Rodzaj rodzaj,
                             const TDaneKalkulatoraKrzywej& kalkulator, const TTekstJezyka& tekst);

// The curve's points (Edit k, Edit k+12), k = 1..11, up to the first field that
// is not a number.
QList<QPointF> PunktyKrzywej(const TFormKrzywejModel& okno);
// The load chart's points (Edit24, Edit12) and (Edit26, Edit25), up to the
// first field that is not a number.
QList<QPointF> PunktyObciazenia(const TFormKrzywejModel& okno);

}  // namespace energy
