// Helpers that several windows share. The comma hook is a validator (in front
// of the field's handlers for typed and pasted text) plus a change connection
// for text set from code; pictures are fitted with the platform's smooth
// bitmap drawing.
#include "shell/ui/window_helpers.h"

#include "platform/gui/bitmap_draw.h"
#include "platform/numtext.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QValidator>

#include <algorithm>

namespace {

// Accepts every text after turning its dots into commas.
class WalidatorPrzecinka : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& tekst, int&) const override
    {
        tekst.replace(u'.', u',');
        return Acceptable;
    }
};

}  // namespace

void ZamienKropkeNaPrzecinek(QLineEdit* pole)
{
    if (!pole) return;
    const QString tekst = pole->text();
    if (!tekst.contains(u'.')) return;
    QString nowy = tekst;
    nowy.replace(u'.', u',');
    pole->setText(nowy);
}

void PodepnijPrzecinekWPolach(QWidget* okno)
{
    if (!okno) return;
    for (QLineEdit* pole : okno->findChildren<QLineEdit*>()) {
        // Only the window's own edit fields: the text fields inside combo boxes
        // and spin boxes belong to those controls.
        if (qobject_cast<QComboBox*>(pole->parent()) || qobject_cast<QAbstractSpinBox*>(pole->parent())) continue;
        if (!pole->validator()) pole->setValidator(new WalidatorPrzecinka(pole));
        QObject::connect(pole, &QLineEdit::textChanged, pole, [pole] { ZamienKropkeNaPrzecinek(pole); });
    }
}

void UsunSkrotCtrlX(QAction* pozycja)
{
    if (!pozycja) return;
    if (pozycja->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_X)) pozycja->setShortcut(QKeySequence());
    if (QMenu* menu = pozycja->menu())
        for (QAction* a : menu->actions()) UsunSkrotCtrlX(a);
}

void UtrzymajKontrolkeWOknie(QWidget* kontrolka)
{
    if (!kontrolka || !kontrolka->isVisibleTo(kontrolka->parentWidget()) || !kontrolka->parentWidget()) return;
    const int W = kontrolka->parentWidget()->width(), H = kontrolka->parentWidget()->height();
    int lewa = kontrolka->x(), gora = kontrolka->y();
    if (lewa > W - kontrolka->width() - 2) lewa = W - kontrolka->width() - 2;
    if (gora > H - kontrolka->height() - 2) gora = H - kontrolka->height() - 2;
    if (lewa < 2) lewa = 2;
    if (gora < 2) gora = 2;
    kontrolka->move(lewa, gora);
}

void OznaczNiegotowe(QAction* pozycja, const QString& podpowiedz)
{
    if (!pozycja) return;
    pozycja->setProperty("VyNiegotowe", true);
    pozycja->setToolTip(podpowiedz);
    pozycja->setEnabled(false);
}

void UstawDostepnosc(QAction* pozycja, bool dostepna)
{
    if (pozycja) pozycja->setEnabled(dostepna && !pozycja->property("VyNiegotowe").toBool());
}

QPoint MapujMiedzyKontrolkami(const QWidget* z, const QWidget* na, QPoint p)
{
    if (!z || !na || z == na) return p;
    const QWidget* okno = z->window();
    if (okno == na->window()) return na->mapFrom(okno, z->mapTo(okno, p));
    return na->mapFromGlobal(z->mapToGlobal(p));
}

QImage ObrazDopasowany(const QImage& obraz, QSize obszar)
{
    if (obraz.isNull() || obszar.width() < 1 || obszar.height() < 1) return {};
    const double s = std::min(double(obszar.width()) / obraz.width(), double(obszar.height()) / obraz.height());
    const int w = std::max(1, int(numtext::RoundHalfEven(obraz.width() * s))),
              h = std::max(1, int(numtext::RoundHalfEven(obraz.height() * s)));
    QImage wynik(w, h, QImage::Format_ARGB32_Premultiplied);
    wynik.fill(Qt::transparent);
    QPainter p(&wynik);
    platform::RysujBitmapeGDIPlus(obraz.convertToFormat(QImage::Format_ARGB32), p, QRect(0, 0, w, h));
    return wynik;
}

void WczytajObrazDopasowany(QLabel* obraz, const QString& plik)
{
    if (!obraz || plik.isEmpty() || !QFileInfo::exists(plik)) return;
    obraz->setScaledContents(false);
    obraz->setAlignment(Qt::AlignCenter);
    if (obraz->width() < 1 || obraz->height() < 1) return;
    const QImage zrodlo(plik);
    if (zrodlo.isNull()) return;
    obraz->setPixmap(QPixmap::fromImage(ObrazDopasowany(zrodlo, obraz->size())));
}

