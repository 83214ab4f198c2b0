#pragma once
// Everything a room simulation run reads, taken on the UI thread: the texts and
// states of the simulation window's controls (by control name), the hourly profile
// grid with its two hour lists, the settings window's thermal-bridge fields, the
// unit system, the start date, the six envelope elements and a copy of the
// simulation's climate year. The run never looks at a window; the window hands it
// a new snapshot when the user changes something during the run.

#include "simulation/engine/climate_state.h"
#include "simulation/engine/walls.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

namespace simulation {

struct RunSnapshot {
    // TForm48: edit texts ("Edit1" ...) and ComboBox1 (hemisphere "N"/"S").
    QHash<QString, QString> teksty;
    // TForm48: checked state of radio buttons and check boxes ("RadioButton1",
    // "CheckBox5" ...); a name that is missing counts as unchecked.
    QHash<QString, bool> zaznaczone;

    // TForm52.StringGrid1 cells, [row][column]; rows 1..18 and columns 1..24 hold
    // the hourly values in the display unit system. Missing cells count as empty.
    QVector<QStringList> siatkaProfilu;
    // TForm52.CheckListBox1: hours (0..23) in which the adiabatic cooler works.
    std::array<bool, 24> godzinyChlodnicyAdiabatycznej{};
    // TForm52.CheckListBox2: hours in which the air-handling unit controls the supply.
    std::array<bool, 24> godzinyCentrali{};

    QString mostkiProcent = QStringLiteral("10");  // TForm56.Edit6 [%]
    bool mostkiWlaczone = false;                   // TForm56.CheckBox7

    int systemJednostek = 0;  // unit selector index: 0 SI, above 0 IP

    int DzienStartu48 = 1;            // start day of the simulated period
    int MiesiacStartu48 = 1;          // start month
    int GodzinaStartuKlimatu48 = 1;   // 1-based hour of the year of the start

    std::array<TWallData, kLiczbaPrzegrod> walls{};
    std::array<bool, kLiczbaPrzegrod> wallDefined{};
    // Azimuth strings of the walls N, S, E, W kept from the previous run; a wall
    // whose azimuth buttons are all clear keeps its string.
    std::array<QString, 4> AzymutyScian48{QStringLiteral("N"), QStringLiteral("S"),
                                          QStringLiteral("E"), QStringLiteral("W")};

    std::shared_ptr<const ClimateCopy> klimat;  // null: no climate copied

    QString tekst(const QString& nazwa) const { return teksty.value(nazwa); }
    bool zaznaczony(const QString& nazwa) const { return zaznaczone.value(nazwa, false); }
};

// The simulation window's state as it is created: every field at its default,
// CONST mode with supply from the fields (RadioButton17), no option checked,
// azimuth buttons N, S, E, W, both hour lists fully ticked, SI, start 1 January,
// elements neither defined nor copied from the globals, no climate.
RunSnapshot DomyslnaMigawka();

// Copies the program-lifetime element records and climate year into `m`.
void DolaczGlobalne(RunSnapshot& m);

}  // namespace simulation
