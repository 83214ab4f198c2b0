#pragma once
// What the AHU window's extra buttons decide without widgets: the hand-over of
// its fields to the annual energy calculator, the field colours kept in the
// settings store, and the rules of the flow animation's three arrows.
// Positions are design pixels [px] of the window's scroll box.
#include "ahu/ahu_window_model.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

namespace ahu {

// ---- hand-over to the energy calculator

// One write into the energy calculator: an edit's text, or a check box's state.
struct TZapisKZE {
    QString Pole;          // the energy calculator's control ("Edit7", "CheckBox15")
    QString Tekst;         // the text of an edit
    bool Przelacznik = false;
    bool Zaznaczony = false;
};
// The writes in order: the 14 copies of the table (texts as they are), then
// "0" into both recovery efficiencies with the recovery off (CheckBox1) and into
// the recirculation share with the mixing off (CheckBox2).
std::vector<TZapisKZE> PrzekazanieDoKZE(const TForm14Model& M);

// ---- field colours

// The four colours of the window's fields.
struct TKoloryPolKCW {
    QColor UserBack{0, 255, 0}, UserFont{0, 0, 0}, CalcBack{255, 0, 0}, CalcFont{0, 0, 0};
    bool operator==(const TKoloryPolKCW&) const = default;
};
// The key of the colours and the order their values are written in.
inline const QString kKluczKolorowKCW = QStringLiteral("\\Software\\VY-GRAF\\Unit14\\Colors");
// The defaults, then every value stored under the key (read only); a missing
// key or value keeps its default.
TKoloryPolKCW WczytajKoloryKCW();
// Writes the four values (created key): "UserFontColor", "UserBackColor",
// "CalcFontColor", "CalcBackColor"; false when the key cannot be opened.
bool ZapiszKoloryKCW(const TKoloryPolKCW& k);
// The colour as the stored integer (red in the low byte, blue in the third) and back.
int KolorNaLiczbe(const QColor& c);
QColor LiczbaNaKolor(int v);
// The user-input edits (25) and the calculated edits (42), by number, in order.
const std::vector<int>& PolaUzytkownikaKCW();
const std::vector<int>& PolaObliczoneKCW();

// ---- flow animation

enum class TOdzyskAnimacjiKCW { Obrotowy, Krzyzowy, Glikolowy, Inny };
// The recovery kind of the ticked radio button (5 rotary, 6 cross-flow, 9 glycol).
TOdzyskAnimacjiKCW OdzyskAnimacjiKCW(const TForm14Model& M);
// The recirculation share typed in Edit36 [%]; 0 when it is no number.
double UdzialRecyrkulacjiKCW(const TForm14Model& M);

struct TStrzalkiKCW {
    QPoint Wlot{168, 248};          // BitBtn7, the intake arrow (70 x 33)
    QPoint Wyrzut{470, 390};        // BitBtn8, the exhaust arrow (70 x 33)
    QPoint Recyrkulacja{68, 320};   // BitBtn9, the recirculation arrow (35 x 73)
};
// One tick: the intake arrow right by 5, the exhaust arrow left by 5, each
// restarting by the recovery kind and r [%]; the recirculation arrow up by 1
// (from 320 again once at 240) only when r > 0.
void KrokAnimacjiKCW(TStrzalkiKCW& s, TOdzyskAnimacjiKCW typ, double r);

}  // namespace ahu
