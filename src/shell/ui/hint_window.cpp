// The program's hint window: one application-wide event filter takes the hint
// of every widget that has one and shows it in TMyHintWindow, word-wrapped to a
// quarter of the available width of the screen under the pointer. The timings
// are one program-wide set: the pauses answer through the application's style,
// the display time and the short pause to the next control's hint are kept by
// the hint window itself.
#include "shell/ui/hint_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QToolTip>

TCzasyPodpowiedzi CzasyPodpowiedzi;

namespace {

// Qt asks the application's style how long the pointer rests before a hint
// shows and how long after a hint the next control's hint follows quickly
// (while a hint shows: its display time).
class StylPodpowiedzi : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* opcja, const QWidget* w, QStyleHintReturn* zwrot) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay) return CzasyPodpowiedzi.pauza;
        if (hint == SH_ToolTip_FallAsleepDelay) return CzasyPodpowiedzi.ukrycie;
        return QProxyStyle::styleHint(hint, opcja, w, zwrot);
    }
};

// The widget whose hint stands for `w`: itself or its nearest ancestor in the
// same window with a hint (Qt passes an unanswered hint request up likewise).
QWidget* KontrolkaZPodpowiedzia(QWidget* w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!w->toolTip().isEmpty()) return w;
    return nullptr;
}

class FiltrPodpowiedzi : public QObject {
public:
    explicit FiltrPodpowiedzi(TMyHintWindow* okno) : okno_(okno)
    {
        nastepna_.setSingleShot(true);
        connect(&nastepna_, &QTimer::timeout, this, [this] { PokazNastepna(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ToolTip: {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->toolTip().isEmpty()) return false;  // Qt asks the parent next
            if (!CzasyPodpowiedzi.wlaczone) return true;
            okno_->PokazPodpowiedz(w, w->toolTip(), static_cast<QHelpEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::MouseMove: {
            auto* w = qobject_cast<QWidget*>(o);
            const auto* m = static_cast<QMouseEvent*>(e);
            // Leaving the hint's control comes just before the move onto the next one.
            const bool pokazana = okno_->isVisible() || (opuszczona_.isValid() && opuszczona_.elapsed() < 250);
            if (!w || w == okno_ || !pokazana || m->buttons() != Qt::NoButton) break;
            QWidget* obecna = okno_->Kontrolka();
            if (okno_->isVisible() && obecna && (w == obecna || obecna->isAncestorOf(w))) break;
            opuszczona_.invalidate();
            // The pointer left the hint's control: the next control's hint
            // follows after the short pause, else the hint goes.
            okno_->Ukryj();
            if (QWidget* k = KontrolkaZPodpowiedzia(w)) {
                cel_ = k;
                pozycja_ = m->globalPosition().toPoint();
                nastepna_.start(std::max(0, CzasyPodpowiedzi.krotkaPauza));
            }
            break;
        }
        case QEvent::Leave:
            if (okno_->isVisible() && o == okno_->Kontrolka()) {
                okno_->Ukryj();
                opuszczona_.start();
            }
            break;
        case QEvent::Hide:
            // The hint goes with its control or the control's window.
            if (okno_->isVisible() && okno_->Kontrolka() && (o == okno_->Kontrolka() || o == okno_->Kontrolka()->window()))
                okno_->Ukryj();
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            nastepna_.stop();
            okno_->Ukryj();
            break;
        default: break;
        }
        return false;
    }

private:
    void PokazNastepna()
    {
        if (cel_ && CzasyPodpowiedzi.wlaczone && cel_->isVisible())
            okno_->PokazPodpowiedz(cel_, cel_->toolTip(), pozycja_);
    }

    TMyHintWindow* okno_;
    QTimer nastepna_;
    QPointer<QWidget> cel_;
    QPoint pozycja_;
    QElapsedTimer opuszczona_;  // since the pointer left the shown hint's control
};

TMyHintWindow* oknoPodpowiedzi = nullptr;

}  // namespace

void ZastosujCzasyPodpowiedzi()
{
    if (!dynamic_cast<StylPodpowiedzi*>(QApplication::style()))
        QApplication::setStyle(new StylPodpowiedzi(QApplication::style()->name()));
    if (oknoPodpowiedzi && oknoPodpowiedzi->isVisible() && !CzasyPodpowiedzi.wlaczone) oknoPodpowiedzi->Ukryj();
}

TMyHintWindow::TMyHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setObjectName(QStringLiteral("TMyHintWindow"));
    // A title lets the desktop's tools name the window; it is never shown.
    setWindowTitle(QStringLiteral("VY GRAF hint"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    ukrycie_.setSingleShot(true);
    connect(&ukrycie_, &QTimer::timeout, this, [this] { Ukryj(); });
}

QRect TMyHintWindow::CalcHintRect(int MaxWidth, const QString& text) const
{
    const int szer = MaxWidth / 4;
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, szer, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return r.adjusted(-4, -4, 4, 4);
}

void TMyHintWindow::PokazPodpowiedz(QWidget* widget, const QString& text, const QPoint& pos)
{
    if (text.isEmpty()) {
        Ukryj();
        return;
    }
    // The same hint of the same control stays where it is.
    if (isVisible() && widget == kontrolka_ && text == tekst_) return;
    QToolTip::hideText();
    tekst_ = text;
    kontrolka_ = widget;
    QScreen* ekran = QGuiApplication::screenAt(pos);
    if (!ekran) ekran = widget ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect r = CalcHintRect(obszar.width(), text);
    resize(r.size());
    // Below and right of the pointer, kept inside the screen.
    QPoint p = pos + QPoint(2, 16);
    if (p.x() + width() > obszar.right()) p.setX(std::max(obszar.left(), obszar.right() - width()));
    if (p.y() + height() > obszar.bottom()) p.setY(std::max(obszar.top(), pos.y() - 4 - height()));
    move(p);
    show();
    raise();
    update();
    ukrycie_.start(std::max(0, CzasyPodpowiedzi.ukrycie));
}

void TMyHintWindow::Ukryj()
{
    ukrycie_.stop();
    hide();
    kontrolka_ = nullptr;
}

void TMyHintWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    p.setPen(palette().color(QPalette::ToolTipText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(font());
    // Where CalcHintRect measured it: inside the 4-px margin it grew the rectangle by.
    p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tekst_);
}

void InstalujOknoPodpowiedzi()
{
    if (oknoPodpowiedzi || !qApp) return;
    oknoPodpowiedzi = new TMyHintWindow;
    auto* filtr = new FiltrPodpowiedzi(oknoPodpowiedzi);
    filtr->setParent(oknoPodpowiedzi);
    qApp->installEventFilter(filtr);
    // The window goes with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, oknoPodpowiedzi, [] {
        delete oknoPodpowiedzi;
        oknoPodpowiedzi = nullptr;
    });
}

TMyHintWindow* OknoPodpowiedzi() { return oknoPodpowiedzi; }
