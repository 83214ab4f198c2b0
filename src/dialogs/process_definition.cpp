// The process definition dialog's airflow conversions and its automatic airflow.
#include "dialogs/process_definition.h"

#include "dialogs/point_data.h"
#include "physics/converters.h"

#include <cmath>

namespace dialogs {

bool EdycjaPrzemiany = false;

// At 1.2 kg/m³, 1000 m³/h gives 1200 kg/h; cfm follows from the volume and lb/h from the mass.
TPrzeplyw PrzeplywZObjetosci(double V, double ro)
{
    return {V, V * ro, V2CFM(V), KGH2LBH(V * ro)};
}

TPrzeplyw PrzeplywZMasy(double m, double ro)
{
    return {m / ro, m, V2CFM(m / ro), KGH2LBH(m)};
}

bool GestoscPunktuONazwie(const QString& nazwa, double& ro)
{
    const int i = PunktONazwie(nazwa);
    if (i == 0) return false;
    ro = Wykres.Punkty[i].Ro;
    return true;
}

bool PrzeplywAutomatyczny(const QString& start, const QString& koniec, double q, double& V)
{
    const int s = PunktONazwie(start), e = PunktONazwie(koniec);
    if (s == 0 || e == 0) return false;
    const TPunktWykresu& a = Wykres.Punkty[s];
    const TPunktWykresu& b = Wykres.Punkty[e];
    double v = 0;
    if (a.Nazwa != b.Nazwa) {
        // kW over kJ/kg is kg/s, hence the 3600. For q = 10 and an enthalpy difference of 10 this
        // is 3600 kg/h, or 3000 m³/h at 1.2 kg/m³.
        const double m = std::fabs(q / (a.H - b.H)) * 3600;
        v = m / a.Ro;
    }
    // Equal enthalpies divide by zero and stop here, with V left unchanged.
    if (!std::isfinite(v)) return false;
    V = v;
    return true;
}

}  // namespace dialogs
