// The chart's live settings and the main-window state mirror.
#include "chart/chart_settings.h"

#include "physics/humid_air.h"
#include "platform/numtext.h"

#include <cmath>

TUstawieniaWykresu UstawieniaWykresu;
TStanOknaGlownego StanOknaGlownego;
TKopiaZakresuT KopiaZakresuT;
bool UstawianieDomyslnegoOpisu = false;

void UstawCisnienieZUstawien()
{
    double p = 0;
    if (!numtext::TryStrToFloat(UstawieniaWykresu.Edit1, p) || std::isinf(p)) return;
    CisnienieBarometryczne = p > 0 ? p : 101325;
}
