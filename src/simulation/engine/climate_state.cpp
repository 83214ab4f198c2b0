// The simulation's climate globals and the clamped lookup of a climate hour.
#include "simulation/engine/climate_state.h"

#include <algorithm>

namespace simulation {

climate::TGodzinaEPW KlimatSymulacji[kGodzinRoku + 1];
double CisnieniaKlimatu[kGodzinRoku + 1] = {};
int IleGodzinKlimatu = kGodzinRoku;
QString LokalizacjaKlimatu;
double SzerokoscKlimatu = 0;
double WysokoscKlimatu = 0;
double SrednieCisnienieKlimatu = 0;
bool KlimatWczytany = false;
bool CisnienieZPliku = false;
bool KlimatZProjektu = false;
bool CisnienieZProjektu = false;
QString SciezkaEPW48;
QString SciezkaEPWProjektu;
bool OdtwarzanieKaskady = false;

int IndeksGodzinyKlimatu48(int k, int n)
{
    // Without this reset, an n of 0 would let min return 0, the unused slot; with it, k = 5 and n
    // = 0 gives hour 5.
    if (n < 1 || n > kGodzinRoku) n = kGodzinRoku;
    return k > 0 ? std::min(k, n) : 1;
}

int IndeksGodzinyKlimatu48(int k)
{
    // Reads the live global, so code working on a ClimateCopy needs the two-argument form with its
    // own ileGodzin.
    return IndeksGodzinyKlimatu48(k, IleGodzinKlimatu);
}

std::shared_ptr<const ClimateCopy> KopiujKlimatSymulacji()
{
    auto k = std::make_shared<ClimateCopy>();
    // Copies all 8761 entries whatever IleGodzinKlimatu says, slot 0 included, so the same 1-based
    // index fits the globals and the copy.
    k->godziny.assign(KlimatSymulacji, KlimatSymulacji + kGodzinRoku + 1);
    k->cisnienia.assign(CisnieniaKlimatu, CisnieniaKlimatu + kGodzinRoku + 1);
    k->ileGodzin = IleGodzinKlimatu;
    k->wczytany = KlimatWczytany;
    k->cisnienieZPliku = CisnienieZPliku;
    k->zProjektu = KlimatZProjektu;
    return k;
}

}  // namespace simulation
