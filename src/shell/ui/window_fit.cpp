// Keeps windows inside the screen's available area (the screen less its
// panels): content taller or wider than that area moves into a scroll area
// once, and the window's size and place are clamped on each show, both from an
// application-wide event filter and once more after the window's own show
// handling (which may resize it).
#include "shell/ui/window_fit.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr char kDopasowane[] = "vyDopasowaneDoEkranu";

QRect ObszarEkranu(const QWidget* okno)
{
    QScreen* ekran = okno->screen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

// The window manager's frame around the window: known once it has been shown,
// else that of any other shown window (they share one style), else none.
QMargins Ramka(const QWidget* okno)
{
    auto ramkaOkna = [](const QWidget* w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (okno->testAttribute(Qt::WA_WState_Created) && okno->frameGeometry() != okno->geometry()) return ramkaOkna(okno);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != okno && w->isVisible() && w->frameGeometry() != w->geometry()) return ramkaOkna(w);
    return {};
}

// A window whose content goes into a scroll area when it does not fit: a
// dialog or plain window. The main window sizes its chart to the screen
// itself; menus, tool tips and pop-ups are no windows of ours.
bool MoznaZawinac(const QWidget* okno)
{
    if (qobject_cast<const QMainWindow*>(okno)) return false;
    const Qt::WindowType typ = okno->windowType();
    return typ == Qt::Window || typ == Qt::Dialog;
}

// Moves the window's layout and every child control into a scroll area that
// fills the window. The controls keep their names, places and states.
void ZawinWPrzewijanie(QWidget* okno)
{
    auto* wnetrze = new QWidget;
    wnetrze->setObjectName(QString::fromLatin1(kZawartoscOkna));
    // Controls placed by hand (outside the layout) go along at their places.
    const QObjectList dzieci = okno->children();
    QLayout* uklad = okno->layout();
    if (uklad) wnetrze->setLayout(uklad);  // takes the layout and the controls it manages
    for (QObject* o : dzieci) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->parentWidget() != okno) continue;
        const bool ukryty = w->isHidden();
        const QRect miejsce = w->geometry();
        w->setParent(wnetrze);
        w->setGeometry(miejsce);
        if (!ukryty) w->show();
    }
    // Room for the hand-placed controls, which the layout does not count.
    const QRect zajete = wnetrze->childrenRect();
    wnetrze->setMinimumSize(wnetrze->minimumSize().expandedTo(QSize(zajete.right() + 1, zajete.bottom() + 1)));

    auto* przewijanie = new QScrollArea(okno);
    przewijanie->setObjectName(QString::fromLatin1(kPrzewijanieOkna));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(wnetrze);
    auto* nowy = new QVBoxLayout(okno);
    nowy->setContentsMargins(0, 0, 0, 0);
    nowy->addWidget(przewijanie);
    przewijanie->show();
}

// A message box fits its text to the screen's width itself (it wraps long
// lines), but not to its height: a text taller than the screen goes into a
// scroll area, sized so that the box with its buttons fits, so the buttons
// stay in view (wrapping the whole box would scroll them away too). The box
// sizes itself from its layout's minimum when it shows, so the scroll area's
// minimum is the size the text gets. False when the box is not built as
// expected (the whole content is wrapped then, as for any window).
bool DopasujTekstKomunikatu(QMessageBox* okno, QSize miejsce, QSize potrzeba)
{
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* siatka = qobject_cast<QGridLayout*>(okno->layout());
    const int poz = siatka && etykieta ? siatka->indexOf(etykieta) : -1;
    if (poz < 0) return false;
    const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    // The box never grows wider than this (it wraps its text there).
    const int ekran = okno->screen() ? okno->screen()->availableGeometry().width() : miejsce.width();
    const int granica = ekran <= 1024 ? ekran : std::min(ekran - 480, 1000);
    const QSize minimum = etykieta->minimumSizeHint();
    const int resztaSzer = std::max(0, potrzeba.width() - minimum.width());
    const int resztaWys = std::max(0, potrzeba.height() - minimum.height());
    // The text's height laid out `szerokosc` px wide: unwrapped where it fits,
    // else wrapped (the label wraps while the sizes are taken).
    const bool zawijana = etykieta->wordWrap();
    etykieta->setWordWrap(false);
    const QSize pelny = etykieta->sizeHint();
    etykieta->setWordWrap(true);
    const int najdluzszeSlowo = etykieta->minimumSizeHint().width();
    auto wysokosc = [&](int szerokosc) {
        return pelny.width() <= szerokosc ? pelny.height() : etykieta->heightForWidth(std::max(1, szerokosc));
    };
    // As the box will lay it out: its own width where the text is narrow
    // enough, else the smaller of half the screen and 500 px (wider only for a
    // long word).
    const int zwykla = std::min(ekran / 2, 500);
    const int szerBoxu = pelny.width() + resztaSzer <= zwykla
                             ? pelny.width() + resztaSzer
                             : std::min(granica, std::max(zwykla, najdluzszeSlowo + resztaSzer));
    if (resztaWys + wysokosc(szerBoxu - resztaSzer) <= miejsce.height()) {  // it fits as it is
        etykieta->setWordWrap(zawijana);
        return true;
    }
    // Scrolled, the text gets the widest the box allows, so more of it shows at
    // once, and is as tall as it is at that width, up to what the screen leaves.
    const int szer = std::max(100, std::min({pelny.width() + pasek, granica - resztaSzer, miejsce.width() - resztaSzer}));
    const int wysPrzewijania = std::min(wysokosc(szer - pasek) + 4, miejsce.height() - resztaWys - 16);
    etykieta->setWordWrap(zawijana);

    int wiersz = 0, kolumna = 0, wierszy = 1, kolumn = 1;
    siatka->getItemPosition(poz, &wiersz, &kolumna, &wierszy, &kolumn);
    siatka->removeWidget(etykieta);
    auto* przewijanie = new QScrollArea(okno);
    przewijanie->setObjectName(QString::fromLatin1(kPrzewijanieOkna));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(etykieta);
    przewijanie->viewport()->setAutoFillBackground(false);
    etykieta->setAutoFillBackground(false);
    etykieta->setAlignment((etykieta->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);  // read from the top
    przewijanie->setMinimumSize(szer, std::max(60, wysPrzewijania));
    siatka->addWidget(przewijanie, wiersz, kolumna, wierszy, kolumn);
    przewijanie->show();
    return true;
}

// What the window's content needs at least: its layout's minimum, the minimum
// size its code set, and the controls it places by hand, whichever is larger.
QSize PotrzebneMiejsce(const QWidget* okno)
{
    QSize s = okno->minimumSize();
    if (const QLayout* l = okno->layout()) s = s.expandedTo(l->totalMinimumSize());
    else s = s.expandedTo(QSize(okno->childrenRect().right() + 1, okno->childrenRect().bottom() + 1));
    return s;
}

bool zainstalowany = false;

class StraznikOkien : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* okno = static_cast<QWidget*>(o);
        if (!okno->isWindow() || okno->windowType() == Qt::Popup || okno->windowType() == Qt::ToolTip ||
            okno->windowType() == Qt::SplashScreen || okno->windowType() == Qt::Desktop)
            return false;
        const bool pierwszy = !okno->property(kDopasowane).toBool();
        DopasujOknoDoEkranu(okno, pierwszy);
        // Once more after the window's own show handling, which may size it.
        QPointer<QWidget> p(okno);
        QTimer::singleShot(0, okno, [p] {
            if (p && p->isVisible()) DopasujOknoDoEkranu(p, false);
        });
        return false;
    }
};

}  // namespace

void DopasujOknoDoEkranu(QWidget* okno, bool pierwszy)
{
    if (!okno || !okno->isWindow()) return;
    if (okno->isMaximized() || okno->isFullScreen()) return;  // the window manager fits those
    const QRect obszar = ObszarEkranu(okno);
    if (!obszar.isValid()) return;
    const QMargins ramka = Ramka(okno);
    const QSize miejsce(std::max(1, obszar.width() - ramka.left() - ramka.right()),
                        std::max(1, obszar.height() - ramka.top() - ramka.bottom()));
    if (pierwszy) {
        okno->setProperty(kDopasowane, true);
        const QSize potrzeba = PotrzebneMiejsce(okno);
        auto* komunikat = qobject_cast<QMessageBox*>(okno);
        if (komunikat && DopasujTekstKomunikatu(komunikat, miejsce, potrzeba)) {
            // the box's text scrolls where it must; the box sizes itself around it
        } else if (MoznaZawinac(okno) && (potrzeba.width() > miejsce.width() || potrzeba.height() > miejsce.height())) {
            const QSize dotad = okno->size();
            ZawinWPrzewijanie(okno);
            // The content's own size where it fits, with room for the scroll bar across it.
            const int pasek = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
            okno->resize(dotad.width() + (potrzeba.height() > miejsce.height() ? pasek : 0),
                         dotad.height() + (potrzeba.width() > miejsce.width() ? pasek : 0));
        }
    }
    // A minimum the screen cannot hold gives way, or the window could not be clamped.
    if (okno->minimumWidth() > miejsce.width()) okno->setMinimumWidth(miejsce.width());
    if (okno->minimumHeight() > miejsce.height()) okno->setMinimumHeight(miejsce.height());
    const QSize rozmiar = okno->size().boundedTo(miejsce);
    if (rozmiar != okno->size()) okno->resize(rozmiar);
    // The frame's top-left corner inside the area, the whole frame too where it fits.
    QPoint naroznik = okno->pos();  // the frame's top-left corner, as move() takes it
    const int szer = rozmiar.width() + ramka.left() + ramka.right();
    const int wys = rozmiar.height() + ramka.top() + ramka.bottom();
    naroznik.setX(std::clamp(naroznik.x(), obszar.left(), std::max(obszar.left(), obszar.left() + obszar.width() - szer)));
    naroznik.setY(std::clamp(naroznik.y(), obszar.top(), std::max(obszar.top(), obszar.top() + obszar.height() - wys)));
    if (naroznik != okno->pos()) okno->move(naroznik);
}

void PilnujOkienNaEkranie(QApplication& aplikacja)
{
    if (zainstalowany) return;
    zainstalowany = true;
    aplikacja.installEventFilter(new StraznikOkien(&aplikacja));
}
