#include "calculators/ui/calculator_dialog.h"

#include "platform/gui/font_table.h"

#include <QFont>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace calculators {

void BialeOkno(QWidget* okno)
{
    okno->setFont(QFont(platform::RodzinaCzcionki(QStringLiteral("Tahoma"))));
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    okno->setPalette(paleta);
    okno->setAutoFillBackground(true);
}

void OknoKalkulatora::FormMouseWheel(int delta)
{
    if (!pudelko_) return;
    QScrollBar* pasek = pudelko_->verticalScrollBar();
    pasek->setValue(pasek->value() - delta / 3);
}

void OknoKalkulatora::PrzewijajKolkiem(QScrollArea* pudelko)
{
    pudelko_ = pudelko;
    wszedzie_ = false;
    pudelko->viewport()->installEventFilter(this);
}

void OknoKalkulatora::PrzewijajKolkiemWszedzie(QScrollArea* pudelko)
{
    pudelko_ = pudelko;
    wszedzie_ = true;
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void OknoKalkulatora::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void OknoKalkulatora::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    FormPaint();
}

void OknoKalkulatora::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void OknoKalkulatora::wheelEvent(QWheelEvent* e)
{
    if (!wszedzie_) {
        QDialog::wheelEvent(e);
        return;
    }
    FormMouseWheel(e->angleDelta().y());
    e->accept();
}

bool OknoKalkulatora::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Wheel && pudelko_ && (wszedzie_ || o == pudelko_->viewport())) {
        FormMouseWheel(static_cast<QWheelEvent*>(e)->angleDelta().y());
        e->accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace calculators
