#pragma once
// The table box drawn on the chart (the process table fills it): title, subtitle
// and up to two extra lines in a rounded head box, nine columns with headers,
// units and data rows, a drop shadow, a pin and an auto-hide button and a resize
// grip; the box keeps inside the chart image unless pinned. The regions it drew
// are recorded for the main window's hints, clicks and drags.
#include <QRect>
#include <QString>

#include <array>
#include <vector>

// One data row: nine cell texts.
struct TWierszTabeli {
    std::array<QString, 9> komorki;
};

// A rectangle as the window system gives it: right and bottom just past the box.
struct TProstokat {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TProstokat&) const = default;
    QRect qrect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
};

// Regions recorded by the latest call.
struct TObszaryTabeli {
    TProstokat ramka;                        // the whole box
    std::array<TProstokat, 9> kolumny;       // each column from the header row to the bottom
    std::array<QString, 9> podpowiedzi;      // their hints
    int ileKolumn = 0;
    TProstokat pinezka;                      // pin button
    TProstokat zwijanie;                     // auto-hide button
    TProstokat uchwytRozmiaru;               // resize grip
    TProstokat uchwytZwinietej;              // handle of the collapsed table: emptied here
};
extern TObszaryTabeli ObszaryTabeli;

// Draws the box on the chart image with its header row's left edge at x − 10
// and its header row at y − 12 [px]; the font is PlotnoWykresu's, the sizes
// scale with SkalaTabeli. odstep and dodatekNaglowka are the process table's
// gap and header extra [px].
void RysujTabeleNaWykresie(const std::array<QString, 9>& naglowki, const std::array<QString, 9>& jednostki,
                           const std::array<QString, 9>& podpowiedzi, const std::vector<TWierszTabeli>& wiersze,
                           const QString& tytul, const QString& podtytul, const QString& linia1,
                           const QString& linia2, int x, int y, int odstep, int dodatekNaglowka);
