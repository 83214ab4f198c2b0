#pragma once
// Where the main window's floating panels go: the chart's plotted area (the
// air states inside the frame, up to saturation) as a coarse mask, and the
// search for a panel's place inside an area, clear of what is taken, covering
// as little of the plotted area as it can, nearest to the place it asks for.
// Pixels of the panels' container, in which the chart image lies at an offset.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// The plotted area of the chart image as it was last laid out (ranges,
// scales, layout and pressure of the view), in square cells: a cell counts
// when its centre shows an air state no wetter than saturation.
class TMaskaWykresu {
public:
    TMaskaWykresu() = default;
    // The image `obraz` px large with its top left at `poczatek`; cells of
    // `komorka` px. Empty when the view has no scales yet.
    TMaskaWykresu(QSize obraz, QPoint poczatek, int komorka = 8);
    // The pixels of `r` over the plotted area, to the cell.
    long long Pokrycie(const QRect& r) const;
    bool Pusta() const { return suma_.empty(); }

private:
    QPoint poczatek_;
    int komorka_ = 8, kolumny_ = 0, wiersze_ = 0;
    std::vector<long long> suma_;  // summed-area table, (kolumny_ + 1) × (wiersze_ + 1)
};

// The top left of a panel of `panel` px: `chciane` pulled inside `obszar`
// (2 px margin) when nothing in `zajete` meets it there and, with `wykres`,
// it covers none of the plotted area nor any of `omijane`; otherwise the place
// in an 8-px grid of `obszar` that meets the least of `zajete`, then covers the
// least of the plotted area and of `omijane` together, then lies nearest to
// `chciane`.
QPoint MiejscePanelu(QSize panel, QPoint chciane, const QRect& obszar, const std::vector<QRect>& zajete,
                     const TMaskaWykresu* wykres = nullptr, const std::vector<QRect>& omijane = {});
