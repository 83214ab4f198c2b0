#pragma once
// The layout of the energy calculator's system scheme: a drawing of fixed size
// whose pictures, captions and buttons sit at their own places in it, some of
// which move with the exchanger type. Each item keeps its place (left, top, size)
// and the layout puts it there whenever the drawing is laid out.
#include <QLayout>
#include <QList>

namespace energy {

class TUkladPlotna : public QLayout {
public:
    TUkladPlotna(QWidget* rodzic, QSize rozmiar);
    ~TUkladPlotna() override;

    // Adds `w` at (x, y); an empty size takes the widget's size hint.
    void Dodaj(QWidget* w, int x, int y, QSize rozmiar = {});
    // Moves `w` to a new top; it is there at once.
    void UstawTop(QWidget* w, int y);
    // The top `w` was given; −1 when it is not in the drawing.
    int Top(const QWidget* w) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int i) const override;
    QLayoutItem* takeAt(int i) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& r) override;

private:
    struct Miejsce {
        QLayoutItem* item;
        QPoint p;
        QSize s;
    };
    QRect Prostokat(const Miejsce& m, const QRect& obszar) const;
    QList<Miejsce> miejsca_;
    QSize rozmiar_;
};

}  // namespace energy
