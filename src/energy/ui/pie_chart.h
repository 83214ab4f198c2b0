#pragma once
// A pie chart of the energy calculator's results: a title, a disc split by the
// points' values (each point its own colour) and a legend of the points' texts.
// The title is the widget's "TytulWykresu" property, which the language switch writes.
#include <QImage>
#include <QWidget>

#include "energy/calculator_state.h"

class QPainter;

namespace energy {

// Draws the chart into `obszar`: title on top, disc on the left, legend on the
// right. Points of no positive value take no slice; with no such point the disc
// is drawn empty.
void RysujWykresKolowy(QPainter& p, const QRect& obszar, const QString& tytul, const TSeriaKolowa& seria);

// The chart drawn into an image of `rozmiar` on white (for the reports).
QImage ObrazWykresuKolowego(const QString& tytul, const TSeriaKolowa& seria, QSize rozmiar);

class TWykresKolowy : public QWidget {
    Q_OBJECT
public:
    explicit TWykresKolowy(const QString& nazwa, QWidget* parent = nullptr);

    void UstawSerie(const TSeriaKolowa& seria);
    const TSeriaKolowa& Seria() const { return seria_; }
    QString Tytul() const;
    // The chart as it stands, at the widget's size.
    QImage Obraz() const;

    QSize sizeHint() const override { return {300, 190}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TSeriaKolowa seria_;
};

}  // namespace energy
