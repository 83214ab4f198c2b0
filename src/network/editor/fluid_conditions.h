#pragma once
// What the editor's fluid list, velocities, conditions and thermal dialogs and
// its help launchers decide without their widgets: the settings a fluid choice
// sets, the criteria of an installation kind, the live line of the conditions
// dialog, reading the dialogs' fields with the current values as defaults, and
// the folder the manual and the design guides are written to.
#include "network/engine/model.h"

#include <QString>
#include <QStringList>

namespace network {

// The installation kind whose hints were shown last; −1 at program start, so the
// first fluid change of a run shows them. Kept across openings and file loads.
extern int OstatniRodzajInstalacji;

// Steps 1–7 of a fluid choice except showing the hints. `Rodzaj` is the fluid's
// installation kind, `PokazWskazowki` true when it differs from the last shown
// (OstatniRodzajInstalacji is then set to it).
struct TZmianaPlynuRV {
    int Rodzaj = 0;
    bool PokazWskazowki = false;
    bool UstawionoRho = false;   // ρ (and μ) were set: edRho shows GestoscPlynu
    bool Ciecz = false;          // a liquid: WyczyscUstawieniaGazu follows the hints
};
TZmianaPlynuRV ZmienPlyn(int indeks);
// Settings a liquid clears (step 7), applied after the hints.
void WyczyscUstawieniaGazu();

// The recommended criteria of a kind.
struct TKryteriaRodzajuRV {
    double SieciMin = 0, SieciMax = 0, PodejsciaMin = 0, PodejsciaMax = 0, R = 0;
};
TKryteriaRodzajuRV KryteriaRodzaju(int rodzaj);
// VMagistrali, VPodejscia, KryteriumPredkosci and RMaks from the kind's criteria.
void ZastosujKryteriaRodzaju(int rodzaj);
QString LiniaKryteriow(int rodzaj);
QString NotaGazuWskazowek();

// Segments per role (after UstalRoleOdcinkow).
int LiczbaOdcinkowRoli(TRolaOdc r);
// The velocities dialog's OK: each field's number, the current value by default, at least 0.1 m/s.
void ZatwierdzPredkosci(bool kryterium, const QString& magistrala, const QString& odgalezienie,
                        const QString& podejscie);

// The conditions dialog's fields as texts.
struct TPolaWarunkowRV {
    QString PAtm, T, PRob, RhoN;
    int Warunki = 0;        // list index; −1 none
    bool UstawRho = false;  // set the panel density
};
// The fields at opening; for a gas without a normal density the derived one is stored at once.
TPolaWarunkowRV PolaWarunkow(bool gaz);
// The live line.
QString LiniaWarunkow(const TPolaWarunkowRV& p);
// OK; true when the panel density was set (edRho shows GestoscPlynu).
bool ZatwierdzWarunki(const TPolaWarunkowRV& p, bool gaz);

// The thermal dialog's fields.
struct TPolaTermikiRV {
    bool Wl = false;
    QString TPlynu, TOtocz, RH, Alfa, Cp;
    int IzolMat = 0;
    QString IzolGrub;
    bool Dobierz = false;
    int Kryterium = 0;
    QString MaxStrata, MaxTpow;
    bool ParaNasycona = false;
};
TPolaTermikiRV PolaTermiki();
void ZatwierdzTermike(const TPolaTermikiRV& p);
// "<name>   λ = 0,040 W/(m·K),  do 600 °C" for each insulation material.
QStringList PozycjeIzolacji();

// The folder of the manual and the guides: the program folder's "poradnik"
// (created when missing), else the program folder; FolderSymulacjiRV under a self-test.
// `programu` is the program folder (platform::ProgramFolder() by default).
QString FolderPoradnika(const QString& programu);
QString FolderPoradnika();
// The manual written into `folder`, once more into a fresh owner-only folder in the
// temporary folder on failure; its path or empty.
QString ZapiszPodrecznikRV(const QString& folder);
// The kind's design guide written into `folder` (no retry); its path or empty.
QString ZapiszPoradnikRV(int rodzaj, const QString& folder);

}  // namespace network
