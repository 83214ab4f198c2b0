#pragma once
// The flow layout of the editor's top panel: the button rows (at most three),
// the settings row below the last button row, the wrapping rows of the drawing
// parameters, the status line and the panel's height. Pure arithmetic over the
// text widths the window measures with the panel's font.
#include <QHash>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace network {

struct TPytaniaPaskaRV {
    std::function<int(const QString& nazwa)> SzerokoscTekstu;   // caption width [px] of a control
    std::function<bool(const QString& nazwa)> Jest;             // the control exists
    std::function<bool(const QString& nazwa)> Widoczny;         // the control is visible
};

struct TUkladPaskaRV {
    // Left, top and width of every placed control; a height of 0 keeps the control's own.
    QHash<QString, QRect> Pozycje;
    QSet<QString> Pokaz, Ukryj;   // labels the layout shows or hides
    int Wysokosc = 0;             // the panel's height
};

// The button order of the panel, in five groups.
const QVector<QStringList>& GrupyPrzyciskow();

TUkladPaskaRV UlozPasekGorny(int W, const TPytaniaPaskaRV& p);

}  // namespace network
