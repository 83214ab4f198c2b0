#pragma once
// Sun on the room's envelope: the irradiance on a tilted surface of a given
// azimuth from the sun's position at a date and hour (a clear-sky beam model:
// extraterrestrial irradiance × 0.8 × sin(altitude) × cos(incidence)), the
// incidence angle, the azimuth table of the wall strings, and the tilt rule of
// the seasonal mode. Angles in degrees; azimuth γ from south, west positive.

#include <QString>

namespace simulation {

// Surface azimuth γ [°] of "N", "NE", "E", "SE", "S", "SW", "W", "NW" (trimmed,
// any case): 180, −135, −90, −45, 0, 45, 90, 135; any other text 0.
double AzymutStopnie48(const QString& azimuth);

// Irradiance on a surface [W/m²] of azimuth string `azimuth` and tilt β [°]
// (90 a wall, 0 horizontal) at latitude φ [°, north positive] on day `day` of
// `month` (365-day year) at `hour` (solar, 12 noon). 0 with the sun below the
// horizon or behind the surface.
double Naslonecznienie48(int month, int day, int hour, const QString& azimuth, double tilt, double latitude);

// Incidence angle [°] of the sun on a surface of azimuth γ [°] and tilt β [°] on
// day n of the year at `hour`, latitude φ [°] (declination by Cooper's formula).
double KatPadania48(int n, double gamma, double beta, double hour, double latitude);
double KatPadaniaAzymutu48(int n, const QString& azimuth, double beta, double hour, double latitude);
double KatPadaniaDaty48(int month, int day, const QString& azimuth, double beta, double hour, double latitude);

// The tilt handed to the irradiance: `tiltPoprawny` in the seasonal (SZE) mode,
// otherwise `katPadania` (the incidence angle stands in for the tilt there).
double TiltRB35(bool sze, double katPadania, double tiltPoprawny);

}  // namespace simulation
