// Climate-map state and the WMO region names of the map panel (language lines
// 2426..2432 with their Polish and English defaults).
#include "climate/climate_map.h"

#include "core/language_table.h"

namespace climate {

int RodzajMapyKlimatu = 0;
bool SiatkaMapyAktualna = false;
QString KluczSiatkiMapy;

QStringList NazwyRegionowEPW(bool polski)
{
    static const char* const kPL[7] = {
        "Afryka (Region 1)", "Azja (Region 2)", "Ameryka Południowa (Region 3)",
        "Ameryka Płn. i Środkowa (Region 4)", "Pacyfik Południowo-Zachodni (Region 5)", "Europa (Region 6)",
        "Antarktyda (Region 7)"};
    static const char* const kEN[7] = {
        "Africa (Region 1)", "Asia (Region 2)", "South America (Region 3)", "North and Central America (Region 4)",
        "Southwest Pacific (Region 5)", "Europe (Region 6)", "Antarctica (Region 7)"};
    QStringList nazwy;
    for (int i = 0; i < 7; ++i)
        nazwy << core::TekstJezykaZakresu(2426, 2432, i, QString::fromUtf8(polski ? kPL[i] : kEN[i]));
    return nazwy;
}

}  // namespace climate
