#pragma once
// The airflow summary of the scheme and the recirculation update (supply,
// exhaust, recirculation share → outdoor, exhaust-to-outside and recirculated
// airflows), and the barometric pair that turns the site altitude into the
// working pressure and back.
#include <QString>

#include "energy/messages.h"

namespace energy {

// h [m] → p [hPa] = 1013 · (1 + 0.0065 h / 288.15)^−5.255781292873009; 0 when the power fails.
double CisnienieZWysokosci21(double h);
// p [hPa] → h [m], the exact inverse; 0 when the power fails (p ≤ 0).
double WysokoscZCisnienia21(double p);

// Texts of the three airflow fields as shown (m³/h, or cfm in IP), decimal comma.
struct TPolaPrzeplywow {
    QString Vs;   // Edit1
    QString r;    // Edit27, %
    QString Vex;  // Edit30
};

// The summary: what it writes and shows.
struct TPodsumowaniePrzeplywow {
    QString BladKonwersji;  // the conversion error's text; nothing else happens then
    double Vs = 0;          // StrumienNawiewu
    double r = 0;           // UdzialRecyrkulacji
    QString Edit28;         // Vs − r·Vex, unrounded
    bool Komunikat1652 = false;  // Voa < 0: the box, the labels stay
    // Label313, Label314, Label320, Label321, Label309 ("Vs=1000m³/h" ...), empty when unchanged.
    QString Vs313, Vex314, Voa320, Veha321, Vrec309;
};
// `ip` ends the labels in "cfm" instead of "m³/h".
TPodsumowaniePrzeplywow PodsumowaniePrzeplywow(const TPolaPrzeplywow& pola, bool ip);

// The recirculation update: the share (previous kept when Edit27 is no number)
// and Edit28 = Vs − r·Vex rounded halves to even (empty: left unchanged).
struct TRecyrkulacja {
    double r = 0;
    QString Edit28;
};
TRecyrkulacja AktualizujRecyrkulacje(const TPolaPrzeplywow& pola, double poprzedniUdzial);

// The pressure field [Pa, IP in.Hg] → the altitude field's text (0.1 m); the
// conversion error's text in `blad` when the field holds no number.
QString WysokoscZPola21(const QString& cisnienie, bool ip, QString& blad);
// The altitude field [m] → the working pressure [Pa] and the pressure field's
// text (whole Pa, IP in.Hg to 0.0001); false with `blad` when it holds no number.
bool CisnienieZPola21(const QString& wysokosc, bool ip, double& cisnienie, QString& tekst, QString& blad);

}  // namespace energy
