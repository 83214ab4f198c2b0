// The floating panels' shown places: each panel asks for the place its
// placement routine, the user or the stored settings gave it, and is shown
// there, or at the nearest free place where that one is taken; the toolbox
// also keeps off the plotted part of the chart where the window has room.
// A panel pushed aside comes back to its own place once the room is there
// again (a larger window, a panel closed). The search is the chart engine's
// (chart/panel_places.h).
#include "mainwindow/ui/main_window.h"

#include "chart/chart_settings.h"
#include "chart/panel_places.h"
#include "chart/protractor.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

// The place a panel asks for: the last place something other than the
// spreading below gave it. A panel still where the spreading showed it asks
// for its earlier place again.
QPoint MiejsceChciane(QWidget* panel)
{
    const QVariant pokazane = panel->property("MiejscePokazane");
    if (!pokazane.isValid() || pokazane.toPoint() != panel->pos() || !panel->property("MiejsceChciane").isValid())
        panel->setProperty("MiejsceChciane", panel->pos());
    return panel->property("MiejsceChciane").toPoint();
}

void PokazW(QWidget* panel, QPoint p)
{
    if (panel->pos() != p) panel->move(p);
    panel->setProperty("MiejscePokazane", p);
}

}  // namespace

void TForm25::RozsunPanele()
{
    // After the placement routines: every shown floating panel inside the area
    // above the option strip, clear of the axis titles and of the panels placed
    // before it (the point panel first). A panel that collides goes to the
    // nearest free place; where the area has none, to the place it overlaps
    // least. A place the user gave a panel stays as it is. Only the shown place
    // changes: the remembered places stay until the user moves a panel.
    const QRect obszar = ObszarPaneli();
    std::vector<QRect> zajete = ObszaryTytulowOsi();
    QRect tabela = StanOknaGlownego.ProstokatTabeli.translated(Image1->pos());
    const QRect katomierz = ObszarKatomierza.translated(Image1->pos());
    for (QWidget* panel : {static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel5),
                           static_cast<QWidget*>(GroupBox7), static_cast<QWidget*>(GroupBox4),
                           static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox8),
                           findChild<QWidget*>(QStringLiteral("Panel1")), findChild<QWidget*>(QStringLiteral("Panel2"))}) {
        // The process table, as the last drawing placed it (in Carrier below
        // the point panel), is kept clear by every panel after that one; the
        // protractor, which keeps clear of the point, map and toolbox panels
        // itself, by the panels after those where they find room.
        if (panel != GroupBox3 && !tabela.isEmpty()) {
            zajete.push_back(tabela);
            tabela = QRect();
        }
        std::vector<QRect> omijane;
        if (panel != GroupBox3 && panel != Panel4 && panel != Panel5 && !katomierz.isEmpty()) omijane.push_back(katomierz);
        if (!panel || !panel->isVisibleTo(this)) continue;
        const QPoint chciane = MiejsceChciane(panel);
        if (panel->property("PolozenieZapamietane").toBool()) {
            PokazW(panel, panel->pos());
            zajete.push_back(panel->geometry());
            continue;
        }
        // The drawing toolbox is large: it keeps off the air states of the chart.
        const TMaskaWykresu wykres =
            panel == Panel5 ? TMaskaWykresu(Image1->size(), Image1->pos()) : TMaskaWykresu();
        PokazW(panel, MiejscePanelu(panel->size(), chciane, obszar, zajete, wykres.Pusta() ? nullptr : &wykres, omijane));
        zajete.push_back(panel->geometry());
    }
}
