#include "reference_searches.h"

namespace ref {

double punkt_rosy(double x, double p)
{
    return punkt_rosy_z(x, p, [](double t) { return cisnienie_nasycenia(t); });
}

double temp_mokra(double x, double t, double p)
{
    return temp_mokra_z(x, t, p, [](double tp) { return cisnienie_nasycenia(tp); });
}

}  // namespace ref
