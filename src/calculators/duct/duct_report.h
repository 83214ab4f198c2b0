#pragma once
// The pressure-loss sheet's two workbooks for the client: the hydraulic report
// (every fitting's dimensions, losses and mass with the sheet's totals) and the
// acoustic report (every fitting's attenuation in the eight octave bands with
// their totals). The sheet's layout is ours: captions around the cells the
// values take, in Polish or English; every value goes in as the text the sheet
// shows, so a name such as "=1+1" stays a name.
#include <QDateTime>
#include <QString>

#include <array>

namespace duct {

// What a report takes besides the sheet's table (`Ksztaltki`, `IleKsztaltek`).
struct TDaneRaportuKanalow {
    QString PlikObliczen;                // the project file's full name
    QString Projekt, Inwestor, Projektant;  // from the report header dialog
    QDateTime Chwila;                    // the date written into the header
    // The basic air data as their fields show them: pressure, density,
    // kinematic viscosity, temperature, relative humidity.
    std::array<QString, 5> Powietrze;
    // The sheet's totals as shown: total loss, mass and the eight octave bands.
    std::array<QString, 10> Sumy;
    bool Polski = true;
};

// "dp_calculations-" (hydraulic) or "db_calculations-" (acoustic) + the
// moment as "dd-mm-yyyy hh-nn-ss" + ".xlsx".
QString NazwaRaportuKanalow(bool akustyczny, const QDateTime& chwila);

// Writes the report to `plik`; false with `blad` (the cause) when the workbook
// cannot be written, the target then left as it was.
bool ZapiszRaportHydraulicznyKanalow(const QString& plik, const TDaneRaportuKanalow& dane, QString* blad = nullptr);
bool ZapiszRaportAkustycznyKanalow(const QString& plik, const TDaneRaportuKanalow& dane, QString* blad = nullptr);

}  // namespace duct
