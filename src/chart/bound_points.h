#pragma once
// Points bound to a process or a slope line keep their temperature and move
// onto it at every refresh: X [kg/kg] on the straight (t, x) line between the
// process's ends, or on the line of heat-to-moisture ratio ε [kJ/kg] through the
// slope line's point; the other properties follow at the chart pressure.

// Recomputes every bound point 1..IlePunktow, each on its own: a point whose
// process, slope line or reference point is missing, or whose new X is not a
// finite number (ends of equal temperature), stays unchanged.
void PrzeliczPunktyZwiazane();
