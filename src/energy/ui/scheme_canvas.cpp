// The scheme's layout: every item at its own place in a drawing of fixed size.
#include "energy/ui/scheme_canvas.h"

#include <QWidget>
#include <QWidgetItem>

namespace energy {

// Places each widget at fixed coordinates relative to the layout's corner and reports one constant
// size, whatever the items need. Dodaj and UstawTop position a widget at once from the stored
// place, and setGeometry repeats this for all items when the layout moves.
TUkladPlotna::TUkladPlotna(QWidget* rodzic, QSize rozmiar) : QLayout(rodzic), rozmiar_(rozmiar)
{
    setContentsMargins(0, 0, 0, 0);
}

TUkladPlotna::~TUkladPlotna()
{
    // Only the layout items are owned here; the widgets belong to their parent.
    for (const Miejsce& m : miejsca_) delete m.item;
}

void TUkladPlotna::Dodaj(QWidget* w, int x, int y, QSize rozmiar)
{
    addChildWidget(w);
    miejsca_.append({new QWidgetItem(w), QPoint(x, y), rozmiar});
    w->setGeometry(Prostokat(miejsca_.last(), geometry()));
    invalidate();
}

QRect TUkladPlotna::Prostokat(const Miejsce& m, const QRect& obszar) const
{
    // An item without a valid size, such as one from addItem, takes its size hint. A layout at
    // (10, 20) puts place (30, 40) at (40, 60).
    const QSize s = m.s.isValid() ? m.s : m.item->sizeHint();
    return QRect(obszar.topLeft() + m.p, s);
}

void TUkladPlotna::UstawTop(QWidget* w, int y)
{
    for (Miejsce& m : miejsca_)
        if (m.item->widget() == w) {
            m.p.setY(y);
            w->setGeometry(Prostokat(m, geometry()));
        }
}

int TUkladPlotna::Top(const QWidget* w) const
{
    for (const Miejsce& m : miejsca_)
        if (m.item->widget() == w) return m.p.y();
    // The widget is not in this layout.
    return -1;
}

void TUkladPlotna::addItem(QLayoutItem* item) { miejsca_.append({item, QPoint(0, 0), {}}); }
int TUkladPlotna::count() const { return int(miejsca_.size()); }
QLayoutItem* TUkladPlotna::itemAt(int i) const { return i >= 0 && i < miejsca_.size() ? miejsca_[i].item : nullptr; }

QLayoutItem* TUkladPlotna::takeAt(int i)
{
    if (i < 0 || i >= miejsca_.size()) return nullptr;
    // Ownership passes to the caller, and later items move down one index.
    return miejsca_.takeAt(i).item;
}

QSize TUkladPlotna::sizeHint() const { return rozmiar_; }
QSize TUkladPlotna::minimumSize() const { return rozmiar_; }

void TUkladPlotna::setGeometry(const QRect& r)
{
    // The base class stores the rectangle that geometry() later returns to Dodaj and UstawTop.
    QLayout::setGeometry(r);
    for (const Miejsce& m : miejsca_) m.item->setGeometry(Prostokat(m, r));
}

}  // namespace energy
