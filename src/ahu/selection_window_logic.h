#pragma once
// What the AHU selection window does to its model beyond the calculation: its
// module state (unsaved work, project file name), the designed input values, the
// SI/IP conversion of its stored inputs with the unit captions of both label
// tables, and the handlers whose effect lies wholly in the model (CC1 switch,
// airflow mode, cooler RH mode). The window forwards to these; tests call them.
#include <QString>
#include <utility>
#include <vector>

#include "ahu/calculator.h"

namespace ahu {

// The window holds work that is not saved (asked about when the program closes).
extern bool NiezapisanyKCW;
// The design conditions came from the climate cascade.
extern bool KlimatZDanychKCW;
// The current project file and the climate-year file of the design conditions.
extern QString PlikKCW;
extern QString PlikEPWKCW;
// The country and station last chosen in the cascade, selected again after a list is rebuilt.
extern QString KrajKCW;
extern QString LokalizacjaKCW;

// The designed texts of the input fields and the designed states, in SI.
void UstawWartosciProjektoweKCW(TKalkulatorKCW& k);

// Unit captions of the newer section fields (first list) and of the older
// fields (second list) for SI or IP: label name, caption.
std::vector<std::pair<QString, QString>> PodpisyJednostekKCW(bool ip);
std::vector<std::pair<QString, QString>> PodpisyJednostekStarszychKCW(bool ip);

// One stored input in place: blank or non-number kept, else converted and
// written rounded to 3 decimals with the decimal comma. `doIP` picks the direction.
void PrzeliczPoleKCW(TForm14Model& m, const QString& pole, bool doIP);
// The fields the program-wide unit switch converts (Edit2, Edit17, Edit23,
// Edit50, Edit51, Edit16, Edit22, Edit59, Edit60).
void PrzeliczPierwszaGrupeKCW(TForm14Model& m, bool naIP);
// The window's own group: Edit70, Edit77, Edit78, Edit98 (temperatures), Edit87
// (g/kg ↔ gr/lb), Edit99 (airflow).
void PrzeliczDrugaGrupeKCW(TForm14Model& m, bool naIP);

// A number stored in a project in one unit system, for the current one: the
// text kept when the systems agree, it is blank or no number, or the edit is
// not a converted input; else converted and rounded to 3 decimals.
QString PrzeliczWartoscKCW(const QString& edit, const QString& tekst, bool zapisanoIP, bool terazIP);

// CC1 switch: arrows Image10/Image14 hidden while it is on, GroupBox5 shown; calculates.
void CheckBox13Click(TKalkulatorKCW& k);
// Airflow imposed by the user: gains hidden, eps cleared, airflows editable; calculates.
void RadioButton3Click(TKalkulatorKCW& k);
// Airflow from the room balance: gains shown, airflow and extract RH calculated;
// calculates, and once more as CheckBox15 follows the button.
void RadioButton4Click(TKalkulatorKCW& k);
// Cooler RH mode: "Theoretical" (RadioButton10/12) makes the cooler's RH field
// read-only and red, "Adjust" (RadioButton11/13) editable and lime; calculates.
void TrybChlodnicyKCW(TKalkulatorKCW& k, int przycisk);
// Recovery and humidifier type (RadioButton5, 6, 9, 7, 8): the moisture fields
// shown only for the rotary wheel, Edit35 = "0" otherwise; calculates.
void TypOdzyskuKCW(TKalkulatorKCW& k, int przycisk);
// The moisture fields of the recovery that only a rotary wheel has.
const std::vector<QString>& PolaWilgociOdzyskuKCW();

}  // namespace ahu
