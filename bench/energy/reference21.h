#pragma once
// The energy calculator's searches in the form the program had before they were
// made fast: the wet bulb walking down 0.01 K at a time, the exhaust bisection
// evaluating every probe, the frost limit running an exhaust bisection per probe.
namespace ref21 {

double temp_mokra21(double x, double t, double p);
double temp_wyrzutu21(double t_out, double t_room, double x_room, double eta, double m_sup, double m_exh,
                      double x_out, double p);
double granica_szronu21(double t_room, double x_room, double eta, double m_sup, double m_exh, double x_out,
                        double p);

}  // namespace ref21
