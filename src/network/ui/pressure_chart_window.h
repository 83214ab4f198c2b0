#pragma once
// The pressure chart window of the network editor: two lists choose the route's
// start and end node, the paint box shows the chart of that route and a button
// copies the chart to the clipboard. Each request opens a new window owned by
// the editor; a closed one frees itself, the editor frees those left open.
#include "network/editor/pressure_chart.h"

#include <QImage>
#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace network {

class TOknoWykresuRV : public QWidget {
    Q_OBJECT
public:
    // Shows the route from node `od` to node `doW` (node indexes).
    TOknoWykresuRV(QWidget* wlasciciel, int od, int doW);

    void PrzeliczTrase();
    void WyborZmiana();
    void RysujWykres();        // paints Box through an off-screen picture
    void KopiujClick();
    // The chart as a 24-bit picture of Box's size.
    QImage ObrazWykresu() const;

    TWykresCisnienRV Wykres;
    QWidget* PanelGorny;
    QLabel *LabOd, *LabDo, *LabOpis;
    QComboBox *cbOd, *cbDo;
    QPushButton* btnKopiuj;
    QWidget* Box;

protected:
    // Esc closes the window, as it closes the editor's dialogs.
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace network
