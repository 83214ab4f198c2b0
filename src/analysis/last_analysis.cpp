// The record of the last analysis, kept between runs.
#include "analysis/last_analysis.h"

namespace analysis {

TOstatniaAnaliza OstatniaAnaliza;
QString ZadanieZredagowane;
TWynikOstatniejAnalizy WynikOstatniejAnalizy;
TSezon SezonOstatniejAnalizy = TSezon::Brak;

void WyczyscOstatniaAnalize()
{
    OstatniaAnaliza = TOstatniaAnaliza{};
    SezonOstatniejAnalizy = TSezon::Brak;
}

}  // namespace analysis
