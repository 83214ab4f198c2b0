#!/usr/bin/env python3
"""Writes a synthetic climate year in the EnergyPlus weather (EPW) layout: the
eight header records, then 8760 hourly rows of 35 fields. The dry-bulb
temperature follows an annual and a daily wave with a smooth day-to-day
wander; the relative humidity falls as the day warms; dew point and pressure
follow from them. Deterministic for a given climate (a fixed seed), standard
library only. The example years of the installation (data/mapa.epw, the main
window tour's map, and data/mapa2.epw, the AHU window tour's) are made by

    make_climate_year.py --climate central  data/mapa.epw
    make_climate_year.py --climate maritime data/mapa2.epw
"""
import argparse
import math
import random

# name, country, latitude, longitude, time zone, elevation [m], annual mean and
# half-swing [°C], daily half-swing [°C], mean RH and its daily half-swing [%],
# coldest day of the year, pressure [Pa], seed.
CLIMATES = {
    "central": ("Przyklad", "POL", 52.2, 21.0, 1.0, 100, 8.5, 11.5, 4.5, 76, 14, 20, 100130, 1976),
    "maritime": ("Przyklad2", "POL", 54.4, 18.6, 1.0, 10, 8.0, 9.0, 3.0, 82, 9, 30, 101200, 2024),
}
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def saturation_pressure(t):
    """Over water (t ≥ 0) or ice [Pa] of t [°C] (Magnus)."""
    if t >= 0:
        return 610.94 * math.exp(17.625 * t / (t + 243.04))
    return 611.21 * math.exp(22.587 * t / (t + 273.86))


def dew_point(t, rh):
    pv = max(saturation_pressure(t) * rh / 100.0, 1e-3)
    g = math.log(pv / 610.94)
    return 243.04 * g / (17.625 - g)


def header(c):
    name, country, lat, lon, tz, elev = c[:6]
    return [
        f"LOCATION,{name},-,{country},Synthetic,000000,{lat:.2f},{lon:.2f},{tz:.1f},{elev:.1f}",
        "DESIGN CONDITIONS,0",
        "TYPICAL/EXTREME PERIODS,0",
        "GROUND TEMPERATURES,0",
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
        "COMMENTS 1,Synthetic climate year written by VY GRAF's make_climate_year.py",
        "COMMENTS 2,Not measured data: for examples and tours only",
        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
    ]


def rows(c):
    mean, swing, daily, rh_mean, rh_daily, coldest, pressure, seed = c[6:]
    rnd = random.Random(seed)
    wander = 0.0
    day_of_year = 0
    for month, days in enumerate(DAYS, start=1):
        for day in range(1, days + 1):
            day_of_year += 1
            # A day-to-day wander of the weather (bounded random walk).
            wander = 0.8 * wander + rnd.gauss(0.0, 1.6)
            humid = rnd.gauss(0.0, 5.0)
            season = -math.cos(2 * math.pi * (day_of_year - coldest) / 365.0)
            for hour in range(1, 25):
                phase = math.cos(2 * math.pi * (hour - 15) / 24.0)  # warmest at 15:00
                t = mean + swing * season + daily * phase + wander
                rh = rh_mean - rh_daily * phase + humid - 4 * season
                rh = min(100.0, max(20.0, rh))
                td = dew_point(t, rh)
                fields = [1999, month, day, hour, 60, "?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9",
                          f"{t:.1f}", f"{td:.1f}", f"{rh:.0f}", f"{pressure:.0f}",
                          0, 0, 300, 0, 0, 0, 0, 0, 0, 0, 180, "2.0", 5, 5, "10.0", 77777, 9, 999999999,
                          0, "0.1", 0, 88, "0.0", 0, 0]
                yield ",".join(str(f) for f in fields)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--climate", choices=sorted(CLIMATES), default="central")
    ap.add_argument("output")
    a = ap.parse_args()
    c = CLIMATES[a.climate]
    with open(a.output, "w", encoding="ascii", newline="\r\n") as f:
        for line in header(c):
            f.write(line + "\n")
        for line in rows(c):
            f.write(line + "\n")


if __name__ == "__main__":
    main()
