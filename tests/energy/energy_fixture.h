#pragma once
// A small AHU on the calculator's window model and a constant synthetic climate
// year, shared by the energy tests.
#include <QList>

#include "energy/balance.h"

namespace energytest {

// Records every message box of a run.
struct Zapis : energy::IRaportBilansu {
    void Pokaz(const energy::TKomunikat& k) override { komunikaty << k; }
    QList<int> pierwszeLinie() const;
    QList<energy::TKomunikat> komunikaty;
};

// Language lookup that turns a blank line into "[id]", so texts show their lines.
QString TekstZNumerem(int id, const QString& domyslny);

// Every field filled with a valid SI value; no section ticked; period 1 Jan..1 Jan;
// every day and hour ticked.
void UstawPelneDane(energy::TForm21Model& o);
// A calendar year of 8760 identical hours at t [°C], RH [%], p [Pa], in use as a
// project's climate year.
void UstawKlimat(double t, double rh, double p = 101325);
// Shared values back to their start (climate loaded empty, results not ready).
void ResetujWspolne();

struct Kalkulator {
    Kalkulator();
    energy::TWynikPrzebiegu Oblicz();
    energy::TForm21Model okno;
    energy::TFormKrzywejModel okno41{energy::TFormKrzywejModel::Rodzaj::Grzewcza};
    energy::TFormKrzywejModel okno42{energy::TFormKrzywejModel::Rodzaj::Chlodnicza};
    energy::TUslugiBilansu uslugi;
    Zapis zapis;
};

}  // namespace energytest
