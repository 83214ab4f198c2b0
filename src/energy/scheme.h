#pragma once
// The system scheme of the energy calculator: which component box governs which
// controls and pictures, the scheme's layout for each heat-recovery exchanger
// type (pictures, captions and the tops of the moving parts), the chart mode of
// each component chart button, the fresh-air field without a mixing chamber and
// the addresses behind the window's two logos.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace energy {

// One component box of the scheme.
struct TSkladnikSchematu {
    int CheckBox;            // the box's number (CheckBox36 ...)
    const char* Podpis;      // its caption
    int Obraz;               // the scheme picture it sets (Image15 ...)
    const char* ObrazWl;     // picture when ticked; empty: set by another rule (HR, MA)
    const char* ObrazWyl;    // picture when not ticked
    int PrzyciskWykresu;     // its chart button (BitBtn16 ...), 0 none
    int TrybWykresu;         // the mode that button gives the component chart window
    bool Poczatkowo;         // ticked when the window is created
    QStringList Pokazane;    // controls shown exactly when ticked
    QStringList Wlaczone;    // controls enabled exactly when ticked
};

// The ten boxes: AF, HR, MA, SF, HC, CC, DR, HA, AC, RF.
const QList<TSkladnikSchematu>& SkladnikiSchematu();
// The box of number `checkBox`; nullptr for any other box.
const TSkladnikSchematu* SkladnikSchematu(int checkBox);

inline constexpr int kBoxAF = 36, kBoxHR = 35, kBoxMA = 23, kBoxSF = 18, kBoxHC = 15, kBoxCC = 16, kBoxDR = 30,
                     kBoxHA = 17, kBoxAC = 20, kBoxRF = 19, kBoxBeta = 41;

// Heating group (HC, DR or AF ticked) and fan group (SF or RF ticked): what each
// enables and shows.
QStringList WlaczoneGrupyGrzania();   // Edit22, Edit10
QStringList PokazaneGrupyGrzania();   // the heating result lines
QStringList WlaczoneGrupyWentylatorow();  // Edit19
QStringList PokazaneGrupyWentylatorow();  // the fan result lines

// The chart mode of a chart button (BitBtn7 0 ... BitBtn17 9); −1 for any other.
int TrybPrzyciskuWykresu(int bitBtn);
// Every chart button: BitBtn7 and the nine of the components.
const QList<int>& PrzyciskiWykresu();

enum class TTypWymiennika { CF, R, GL };

// The scheme for an exchanger type, or without heat recovery. A top of −1 or an
// empty text leaves that part as it is.
struct TUkladSchematu {
    bool Edit15Zero = false;      // moisture recovery set to "0"
    bool Edit15Wlaczone = false;  // moisture recovery editable
    QString Image2, Image16, Image17;
    QString Label341, Label342;
    int TopLabel320 = -1, TopLabel321 = -1, TopLabel339 = -1, TopLabel340 = -1;
    int TopImage15 = -1, TopBitBtn16 = -1, TopBitBtn7 = -1;
};
TUkladSchematu UkladWymiennika(TTypWymiennika typ);
TUkladSchematu UkladBezOdzysku();
// The exchanger picture of a type ("rek1.bmp" CF, "rek2.bmp" R, "rek3.bmp" GL).
QString ObrazWymiennika(TTypWymiennika typ);

// The mixing chamber's pictures.
inline constexpr const char* kObrazMieszania = "rec.bmp";
inline constexpr const char* kObrazBezMieszania = "srarrow.bmp";

// The fresh-air field without a mixing chamber: the last balance's nominal
// supply airflow [m³/h] (0 before any run), shown in cfm in IP.
QString PrzeplywBezMieszania21(double vsNom, bool ip);

// The two logos: the weather-data provider (Image3, setting "AdresDostawcyPogody")
// and the carbon-intensity source (Image4, setting "AdresZrodlaCO2"); only http(s)
// addresses, empty otherwise.
QUrl AdresLogo21(int obraz);

}  // namespace energy
