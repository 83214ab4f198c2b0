// Start values of the energy calculator's shared values; the curve tables start
// with the curve windows' default points.
#include "energy/shared_values.h"

namespace energy {

TTabelaKlimatu GodzinyKlimatu21{};
int IleGodzinKlimatu21 = 0;
bool KlimatWczytany = false;
bool CisnienieZKlimatu21 = false;
int IleGodzinWykresu = kGodzinRoku;
double CisnienieObliczen = 0;
double StrumienNawiewu = 0;
double UdzialRecyrkulacji = 0;
TKrzywa KrzywaGrzewcza{{{-30, 30}, {-25, 29}, {-20, 28}, {-15, 27}, {-10, 26}, {-5, 25},
                        {0, 24}, {5, 23}, {10, 22}, {15, 21}, {20, 20}}};
TKrzywa KrzywaChlodnicza{{{40, 12}, {38, 12}, {36, 12}, {34, 14}, {32, 14}, {30, 15},
                          {28, 16}, {26, 17}, {24, 18}, {22, 19}, {20, 20}}};
THarmonogramTygodnia HarmonogramTygodnia{};
bool WynikiGotowe = false;
QString LokalizacjaKlimatu21;
double WysokoscStacji21 = 0;
double SrednieCisnienieKlimatu21 = 0;
bool NiezapisanyKZE = false;
int TrybWykresuSkladnika = 0;
std::array<bool, 8> WywiewZaNawiewem{};

}  // namespace energy
