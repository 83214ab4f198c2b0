#pragma once
// Reading the calculator's numeric fields (either "." or "," as the decimal point),
// the names of fields in messages, the error report of the calculate button and
// the country and city lists of the local climate package.
#include <QString>

#include "energy/messages.h"
#include "energy/window_model.h"

namespace energy {

// The field's name in messages: line 2586 without a field; else its hint (or its
// control name when the hint is empty), cut at its first line break, at most 70
// characters (67 and "..." beyond).
QString NazwaPola(const TPoleEdycji* pole, const TTekstJezyka& tekst);
// The field's number; EBladPola for an empty or malformed text, a plain failure
// (line 2587) without a field.
double WartoscPola(const TPoleEdycji* pole, const TTekstJezyka& tekst);
// WartoscPola rounded to the nearest integer, halves to even.
int WartoscPolaCalkowita(const TPoleEdycji* pole, const TTekstJezyka& tekst);

// State of a run that the error report names.
struct TStanObliczen {
    QString EtapObliczen;
    int GodzinaObliczen = 0;       // index i of the hour being computed
    int LiczbaGodzinObliczen = 0;  // number of selected hours
    // Day, month, t [°C] and RH [%] of the selected hour GodzinaObliczen.
    int Dzien = 0, Miesiac = 0;
    double T = 0, RH = 0;
};

// The message box of a failure that escaped the run: text, the stage, the hour,
// the advice and the failure's class and message; title "VY GRAF - " + line 2612.
TKomunikat PokazBladObliczen(const QString& tekstBledu, const QString& porada, const EBladObliczen& e,
                             const TStanObliczen& stan, const TTekstJezyka& tekst);
// The report the calculate button gives for a failure kind (text and advice lines).
TKomunikat RaportBleduPrzycisku(const EBladObliczen& e, const TStanObliczen& stan, const TTekstJezyka& tekst);

// Countries: the sub-folders of `folder` into a cleared ComboBox6 (nothing when it is missing).
void WypelnijKraje21(const QString& folder, TForm21Model& okno);
// Cities: the files of `folder`, names without extension, into a cleared ComboBox1.
void WypelnijMiasta21(const QString& folder, TForm21Model& okno);

}  // namespace energy
