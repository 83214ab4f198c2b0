#!/usr/bin/env python3
"""Checks the PDF manuals the build writes into the installation data folder: each one
exists and opens, holds the chapters it must, the Polish ones carry Polish letters, every
figure its sources name is there, and the builder refuses a manual whose figure is gone,
naming both."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

# PDF, its sources, and the texts it must contain (chapter titles and key equations).
MANUALS = [
    ("USER_MANUAL_EN.pdf", ["chart/en.md"],
     ["Installing and starting", "The window", "Points", "Processes", "Process table", "Slope lines",
      "Comfort zones", "Units and languages", "Files", "Climate map", "Calculators", "Assistant",
      "Self-test", "Settings and files on Linux"]),
    ("USER_MANUAL_PL.pdf", ["chart/pl.md"],
     ["Instalacja i uruchomienie", "Okno programu", "Punkty", "Przemiany", "Tabela przemian",
      "Linie kierunkowe", "Pola komfortu", "Jednostki i języki", "Pliki", "Mapa klimatu", "Kalkulatory",
      "Asystent", "Autotest", "Ustawienia i pliki"]),
    ("FEM_USER_MANUAL_EN.pdf", ["room_simulation/en.md"],
     ["Setting up", "Running the simulation", "seven charts", "Exports", "Projects (.fem)", "CO2 simulation",
      "Overpressure simulation", "Theoretical basis", "Room air heat balance", "Stability limit",
      "dt_max = ρ · Vi · cp / G", "Room moisture balance", "x' = (M/dt · xi", "Wall conduction scheme",
      "Surface coefficients", "Solar gains", "Infiltration", "Humidification and dehumidification",
      "PID controller"]),
    ("FEM_USER_MANUAL_PL.pdf", ["room_simulation/pl.md"],
     ["Przygotowanie symulacji", "Uruchomienie symulacji", "Siedem wykresów", "Eksport", "Projekty (.fem)",
      "Symulacja CO2", "Symulacja nadciśnienia", "Podstawy teoretyczne", "Bilans ciepła", "Granica stabilności",
      "dt_max = ρ · Vi · cp / G", "Bilans wilgoci", "Schemat przewodzenia", "Zyski od słońca", "Regulator PID"]),
    ("SHG_MANUAL_EN.pdf", ["hot_surface/en.md"],
     ["Film properties", "Forced convection", "Free convection", "Radiation", "Worked example", "865.26"]),
    ("SHG_MANUAL_PL.pdf", ["hot_surface/pl.md"],
     ["Własności powietrza", "Konwekcja wymuszona", "Konwekcja swobodna", "Promieniowanie",
      "Przykład obliczeniowy", "865,26"]),
    ("RUROVIA_User_Manual_EN.pdf", ["pipe_calculator/en.md"],
     ["Inputs", "Fluids", "Method", "Colebrook", "Steam and gas", "Gravity flow", "Sizing",
      "Segment table and exports", "network editor"]),
    ("RUROVIA_User_Manual_PL.pdf", ["pipe_calculator/pl.md"],
     ["Dane wejściowe", "Płyny", "Metoda", "Colebrook", "Para i gazy", "Przepływ grawitacyjny",
      "Dobór średnicy", "Tabela odcinków", "edytora sieci"]),
    ("Opis.pdf", ["duct_sheet/pl.md", "duct_sheet/en.md"],
     ["Arkusz", "Katalog kształtek", "Współczynniki strat", "Akustyka", "Projekty .moh",
      "The sheet", "Fitting catalogue", "Loss coefficients", "Acoustics", ".moh projects"]),
]
POLISH = set("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")
FIGURE = re.compile(r"!\[[^\]]*\]\(([^)\s]+)\)")


def squash(text):
    """pdftotext breaks lines, may double spaces and gives ligatures ("ﬁ"): compare their plain
    letters on single spaces."""
    return re.sub(r"\s+", " ", unicodedata.normalize("NFKC", text))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--data", required=True, help="the installation data folder holding the PDFs")
    p.add_argument("--src", required=True, help="docs/manual")
    p.add_argument("--builder", help="manual_pdf, to check it refuses a manual whose figure is missing")
    a = p.parse_args()
    faults = []
    for pdf, sources, needed in MANUALS:
        path = os.path.join(a.data, pdf)
        for s in sources:
            src = os.path.join(a.src, s)
            with open(src, encoding="utf-8") as f:
                for fig in FIGURE.findall(f.read()):
                    if not os.path.isfile(os.path.join(os.path.dirname(src), fig)):
                        faults.append("%s (%s): the figure %s is missing" % (pdf, s, fig))
        if not os.path.isfile(path):
            faults.append("%s: not built into %s" % (pdf, a.data))
            continue
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
        pages = re.search(r"^Pages:\s+(\d+)", info.stdout, re.M)
        if info.returncode != 0 or not pages or int(pages.group(1)) < 1:
            faults.append("%s: pdfinfo cannot open it: %s" % (pdf, info.stderr.strip()))
            continue
        text = squash(subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], capture_output=True,
                                     text=True).stdout)
        for n in needed:
            if squash(n) not in text:
                faults.append("%s: no %r" % (pdf, n))
        if "_PL" in pdf or pdf == "Opis.pdf":
            if not POLISH & set(text):
                faults.append("%s: no Polish letters in its text" % pdf)
        print("%s: %s pages" % (pdf, pages.group(1)))
    with open(os.path.join(a.src, "chart/en.md"), encoding="utf-8") as f:
        figures = FIGURE.findall(f.read())
    for chart in ("mollier", "carrier"):
        if not any(chart in fig for fig in figures):
            faults.append("USER_MANUAL_EN.pdf: no figure of the %s chart" % chart)

    if a.builder:
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, "manual")
            shutil.copytree(a.src, copy)
            os.remove(os.path.join(copy, "figures", "carrier.jpg"))
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
            run = subprocess.run([a.builder, "--src", copy, "--out", os.path.join(tmp, "out")],
                                 capture_output=True, text=True, env=env)
            if run.returncode == 0:
                faults.append("the builder made the manuals although carrier.jpg was removed")
            elif not re.search(r"USER_MANUAL_EN\.pdf.*carrier\.jpg", run.stderr):
                faults.append("the builder's error does not name the manual and the figure: %r" % run.stderr)
            if os.path.exists(os.path.join(tmp, "out", "USER_MANUAL_EN.pdf")):
                faults.append("the builder wrote USER_MANUAL_EN.pdf without its figure")

    for f in faults:
        print("FAULT:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
