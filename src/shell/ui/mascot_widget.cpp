// The widget side of the mascot: background from the panel, the frame into the
// control's picture.
#include "shell/ui/mascot_widget.h"

#include "shell/mascot.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

void RysujMaskote(QLabel* Obraz, QWidget* Panel, int Takt, int Ozywienie, bool Swietowanie, int KolorTla, int Stan)
{
    if (!Obraz) return;
    if (Panel && Panel->isHidden()) return;
    int tlo = KolorTla;
    if (Panel) {
        const QColor c = Panel->palette().color(Panel->backgroundRole());
        tlo = c.red() | (c.green() << 8) | (c.blue() << 16);
    }
    QImage klatka = Obraz->pixmap().toImage();
    RysujMaskote(klatka, tlo, Takt, Ozywienie, Swietowanie, Stan);
    Obraz->setPixmap(QPixmap::fromImage(klatka));
}
