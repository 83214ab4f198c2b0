#pragma once
// The chart-style snapshot: the chart's layout, units, pressure, theme, axis
// ranges, line families, label and climate-map options written as a fixed
// 30-line JSON text (UTF-8 with a byte-order mark, CR LF) for use outside the
// program; nothing reads it back. Colours are plain RGB values 0xRRGGBB already
// resolved by the caller.
#include <QByteArray>
#include <QString>


struct TLiniaStylu {
    bool widoczna = true;
    int kolor = 0;      // 0xRRGGBB
    int grubosc = 1;    // [px]
};

struct TStylWykresu {
    bool carrier = false;              // layout item 1
    bool ip = false;                   // unit item 1
    double cisnienie = 101300;         // [Pa]
    bool ciemnyMotyw = false;
    int tMin = -30, tMax = 40, xMax = 35;  // [°C], [°C], [g/kg]
    TLiniaStylu rh, gestosc, entalpia, wbt, punkt, przemiana, epsylon;
    bool groty = true, krzywaChlodzenia = true, animuj = true;
    QString polozenie = QStringLiteral("D");   // D, P, G or L
    bool autofit = true;
    QString wysokoscCzcionki = QStringLiteral("12");
    bool dbt = false, x = false, rhOpis = false, h = false, ro = false;
    bool mapaWidoczna = true;
    double krokT = 1, krokX = 0.5;
    bool liczby = true;
    int poleKomfortu = -1;
    QString region, kraj, miasto;
};

// A JSON string: backslash and double quote escaped, characters below U+0020
// as \uXXXX, nothing else escaped.
QString TekstJson(const QString& s);
// The 30 lines with the byte-order mark and CR LF after each.
QByteArray TekstStyluWykresuJson(const TStylWykresu& s);
// Writes "vy-graf-wykres.json" in the program's folder (the user's data folder
// when that is not writable); every failure is swallowed. The path written,
// empty when nothing was written.
QString ZapiszStylWykresuJson(const TStylWykresu& s);

