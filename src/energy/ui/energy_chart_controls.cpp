// The energy calculator window's annual chart in use: the whole-year and
// full-screen buttons, the frameless full-screen copy (F11, Esc), the wheel that
// zooms over a chart and scrolls elsewhere, the middle-button pan and its double
// press, the read-out of the hour under the pointer; and the window's duties:
// its scroll bar, its fit to the screen it is on, its capture as a JPEG file
// and its close button.
#include "energy/ui/energy_windows.h"
#include "energy/ui/annual_chart_view.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/interface_state.h"
#include "core/language_table.h"
#include "core/screenshot_counter.h"
#include "energy/annual_chart_controls.h"
#include "energy/shared_values.h"
#include "platform/gui/jpeg_output.h"

namespace energy {

namespace {

// Milliseconds counted from the first call on a monotonic timer, not the time of day, so only the
// difference between two readings means anything. Used as the default for ZegarMs.
std::uint32_t ZegarSystemowy()
{
    static QElapsedTimer zegar;
    if (!zegar.isValid()) zegar.start();
    return std::uint32_t(zegar.elapsed()) + 1;  // never the "no press" 0
}

// True only for OK, which Enter also picks as the default button; Cancel, Esc and closing the box
// all give false.
bool PytanieSystemowe(QWidget* rodzic, const QString& tytul, const QString& tekst)
{
    return QMessageBox::question(rodzic, tytul, tekst, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

QToolButton* PrzyciskWykresu(QWidget* rodzic, const char* nazwa)
{
    auto* b = new QToolButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoRaise(true);  // flat
    b->setFixedSize(128, 20);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

// Both functions can be replaced at run time. If ZegarMs is empty, WykresMouseDown falls back to
// the system clock; an empty PytanieOKAnuluj counts as a refusal in BitBtn14Click.
std::function<std::uint32_t()> TForm21::ZegarMs = ZegarSystemowy;
std::function<bool(QWidget*, const QString&, const QString&)> TForm21::PytanieOKAnuluj = PytanieSystemowe;

// The monitor to fit to: the active window's, else the main window's, else the primary one.
QScreen* MonitorAktywnegoOkna21()
{
    // There is no active window while another application has the focus; the search then goes by
    // the object name Form25.
    if (QWidget* a = QApplication::activeWindow())
        if (a->screen()) return a->screen();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form25") && w->screen()) return w->screen();
    return QGuiApplication::primaryScreen();
}

// Needs Image1, ScrollBox1 and both BitBtn buttons to exist, so it must follow ZbudujWykresRoczny.
// Call it once per window: a second call would connect the lambdas again and each click would run
// its handler twice.
void TForm21::PodepnijWykresRoczny()
{
    UtworzPrzyciskiWykresu();
    Image1->installEventFilter(this);
    ScrollBox1->viewport()->installEventFilter(this);
    ScrollBox1->installEventFilter(this);
    for (QScrollBar* p : {ScrollBox1->verticalScrollBar(), ScrollBox1->horizontalScrollBar()}) {
        p->setTracking(true);
        // The step of 30 lasts only for the horizontal bar, because OdswiezPasekPrzewijania,
        // called next, sets the vertical one to 40.
        p->setSingleStep(30);
    }
    OdswiezPasekPrzewijania();
    connect(BitBtn[14], &QPushButton::clicked, this, [this] { BitBtn14Click(); });
    connect(BitBtn[1], &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

// Called both while the panel is being built and from PodepnijWykresRoczny. The null checks keep
// one button and one connection of each kind, while the texts are set again every time.
void TForm21::UtworzPrzyciskiWykresu()
{
    if (!PrzyciskPelnyEkran) {
        PrzyciskPelnyEkran = PrzyciskWykresu(this, "PrzyciskPelnyEkran");
        connect(PrzyciskPelnyEkran, &QToolButton::clicked, this, [this] { WykresPelnyEkranClick(); });
    }
    if (!PrzyciskCalyRok) {
        PrzyciskCalyRok = PrzyciskWykresu(this, "PrzyciskCalyRok");
        connect(PrzyciskCalyRok, &QToolButton::clicked, this, [this] { WykresResetClick(); });
    }
    OdswiezTekstyPrzyciskowWykresu();
}

void TForm21::OdswiezTekstyPrzyciskowWykresu()
{
    const auto tx = core::TekstJezyka;
    if (PrzyciskPelnyEkran) {
        // The text for 2632 with " (F11)" added is itself the second argument of the lookup of
        // 2448, so the inner lookup runs first.
        PrzyciskPelnyEkran->setText(tx(2448, tx(2632, QStringLiteral("PEŁNY EKRAN")) + QStringLiteral(" (F11)")));
        PrzyciskPelnyEkran->setToolTip(
            tx(2449, QStringLiteral("Otwiera wykres na calym ekranie.\r\nZamkniecie: Esc, dwuklik albo ponowne F11.")));
    }
    if (PrzyciskCalyRok) {
        PrzyciskCalyRok->setText(tx(2450, QStringLiteral("CALY ROK")));
        PrzyciskCalyRok->setToolTip(tx(2451, QStringLiteral("Przywraca widok calego roku.\r\n\r\n"
                                                            "Powiekszanie: kolko myszy nad wykresem.\r\n"
                                                            "Przesuwanie: przeciagnij wykres myszka.\r\n"
                                                            "Reset: dwuklik na wykresie.")));
    }
}

// Closing the copy only hides it, so a non-null pointer does not mean that it is on screen.
bool TForm21::PelnyEkranWidoczny() const { return FormaPelnyEkran && FormaPelnyEkran->isVisible(); }

// Works as a toggle: a visible copy is hidden, otherwise the copy is shown and drawn. The window
// is built at the first opening and reused afterwards.
void TForm21::WykresPelnyEkranClick()
{
    if (PelnyEkranWidoczny()) {
        FormaPelnyEkran->hide();
        return;
    }
    if (!FormaPelnyEkran) {
        // The parent makes this window its owner, while Qt::Window keeps the copy a separate
        // top-level window instead of a child drawn inside the dialog.
        FormaPelnyEkran = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
        FormaPelnyEkran->setObjectName(QStringLiteral("FormaPelnyEkran"));
        FormaPelnyEkran->setAutoFillBackground(true);
        QPalette p = FormaPelnyEkran->palette();
        p.setColor(QPalette::Window, Qt::white);
        FormaPelnyEkran->setPalette(p);
        FormaPelnyEkran->setFocusPolicy(Qt::StrongFocus);
        auto* uklad = new QVBoxLayout(FormaPelnyEkran);
        uklad->setContentsMargins(0, 0, 0, 0);
        ObrazPelnyEkran = new QCustomPlot(FormaPelnyEkran);
        ObrazPelnyEkran->setObjectName(QStringLiteral("ObrazPelnyEkran"));
        // Without tracking, Qt sends moves only while a button is held, and the read-out has to
        // follow a free pointer.
        ObrazPelnyEkran->setMouseTracking(true);
        // The plot's own dragging and zooming stay off, so the view changes only through the event
        // filter and the shared view state.
        ObrazPelnyEkran->setInteractions(QCP::Interactions());
        uklad->addWidget(ObrazPelnyEkran);
        FormaPelnyEkran->installEventFilter(this);
        ObrazPelnyEkran->installEventFilter(this);
    }
    // The screen holding the centre of the window wins. The centre can lie outside every screen,
    // which gives null and leads to the fallbacks.
    QScreen* ekran = QGuiApplication::screenAt(frameGeometry().center());
    if (!ekran) ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ekran) FormaPelnyEkran->setGeometry(ekran->availableGeometry());
    FormaPelnyEkran->show();
    FormaPelnyEkran->raise();
    FormaPelnyEkran->activateWindow();
    FormaPelnyEkran->setFocus();
    // The redraw takes its width and height from the plot, so the plot gets its final size first.
    ObrazPelnyEkran->resize(FormaPelnyEkran->size());
    // Must come after show(), since OdswiezWykresRoczny draws the copy only when
    // PelnyEkranWidoczny() is true.
    OdswiezWykresRoczny();
}

// Returns true when the key was used. Other keys go on to QDialog, where Esc closes the dialog.
bool TForm21::Form21Klawisz(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11) {
        WykresPelnyEkranClick();
        return true;
    }
    if (e->key() == Qt::Key_F1) {
        UruchomSamouczek21(this);
        return true;
    }
    return false;
}

// Hides instead of toggling, so a key press that reaches the filter twice, from the plot and then
// from its window, does not open the copy again.
void TForm21::PelnyEkranKlawisz(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Escape || e->key() == Qt::Key_F11) && FormaPelnyEkran) FormaPelnyEkran->hide();
}

void TForm21::keyPressEvent(QKeyEvent* e)
{
    if (Form21Klawisz(e)) return;
    QDialog::keyPressEvent(e);
}

// Zooms when the pointer is over the chart in use, otherwise scrolls the page. The result tells
// the filter whether the event is used up.
bool TForm21::WykresMouseWheel(QObject* zrodlo, QWheelEvent* e)
{
    QCustomPlot* cel = PelnyEkranWidoczny() ? ObrazPelnyEkran : Image1;
    // Some wheels and modifier keys deliver the turn on the x axis: (0, 120) and (120, 0) both
    // give 120, which zooms in.
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    // The event may come from the scroll box or its viewport, whose origins differ from the
    // chart's, so the position goes through global coordinates.
    const QPoint p = cel->mapFromGlobal(e->globalPosition().toPoint());
    if (p.x() >= 0 && p.x() <= cel->width() && p.y() >= 0 && p.y() <= cel->height()) {
        PowiekszWykresRoczny(GodzinaZPiksela(p.x()), delta > 0);
        return true;
    }
    // While the pointer is off the plot, a wheel turn in the full-screen copy must not scroll the
    // page behind it.
    if (zrodlo == FormaPelnyEkran || zrodlo == ObrazPelnyEkran) return false;
    QScrollBar* pasek = ScrollBox1->verticalScrollBar();
    if ((e->modifiers() & Qt::ShiftModifier) && ScrollBox1->horizontalScrollBar()->isVisible())
        pasek = ScrollBox1->horizontalScrollBar();
    // QScrollBar limits the value to its range, so turning past either end is harmless.
    pasek->setValue(PozycjaPoKolku(pasek->value(), delta));
    return true;
}

// A true result from WcisniecieSrodkowe21 is the double press: the hand cursor goes and the chart
// is redrawn. Any other middle press shows the hand.
void TForm21::WykresMouseDown(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton) return;
    const QPoint p = e->position().toPoint();
    const auto czas = std::uint32_t(QApplication::doubleClickInterval());
    if (WcisniecieSrodkowe21(ZegarMs ? ZegarMs() : ZegarSystemowy(), p.x(), p.y(), czas)) {
        // The full-screen plot is null until its first opening, hence the check on each pointer.
        for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(ObrazPelnyEkran)})
            if (w) w->unsetCursor();
        OdswiezWykresRoczny();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(ObrazPelnyEkran)})
        if (w) w->setCursor(Qt::PointingHandCursor);
}

// The button is not examined, so releasing any of them ends the pan.
void TForm21::WykresMouseUp(QMouseEvent*)
{
    KoniecPrzesuwania21();
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(ObrazPelnyEkran)})
        if (w) w->unsetCursor();
}

// Without finished results the hour, temperature and humidity show dashes. During a pan the move
// shifts the view and the read-out stays as it was.
void TForm21::Image1MouseMove(QMouseEvent* e)
{
    // Keeps the model and the visible label in step; the label is found by name, so 54 goes to
    // "Label54", and a missing one is skipped.
    const auto pisz = [this](int n, const QString& tekst) {
        Model.Label[n] = tekst;
        if (auto* l = findChild<QLabel*>(QStringLiteral("Label%1").arg(n))) l->setText(tekst);
    };
    if (!WynikiGotowe) {
        for (int n : {5, 6, 54}) pisz(n, QStringLiteral("-"));
        return;
    }
    if (WykresSzerokosc < 2) return;
    QCustomPlot* obraz = PelnyEkranWidoczny() ? ObrazPelnyEkran : Image1;
    // The pan flag alone is not enough: the middle button must still be down in this very event.
    // The chart is redrawn only if the view really moved.
    if (PrzesuwanieWykresu && (e->buttons() & Qt::MiddleButton)) {
        if (PrzesunWidokWykresu(e->position().toPoint().x())) OdswiezWykresRoczny();
        return;
    }
    try {
        const QPoint p = obraz->mapFromGlobal(e->globalPosition().toPoint());
        const bool ip = core::CzyIP();
        for (const auto& [n, tekst] : OdczytGodzinyWykresu(GodzinaZPiksela(p.x()), ip, ZaznaczoneSerieWykresu()))
            pisz(n, tekst);
        if (auto* j = findChild<QLabel*>(QStringLiteral("JednostkaOdczytuT")))
            j->setText(ip ? QStringLiteral("F") : QStringLiteral("C"));
    } catch (...) {
        // The read-out is a convenience: the labels keep what was written.
    }
}

// Only a wheel event can be reported as used up. Mouse and key events return false, so the widgets
// still receive them after the handlers here.
bool TForm21::ZdarzenieWykresu(QObject* o, QEvent* e)
{
    const bool obraz = o == Image1 || (ObrazPelnyEkran && o == ObrazPelnyEkran);
    switch (e->type()) {
    case QEvent::Wheel:
        if (obraz || o == ScrollBox1->viewport() || o == ScrollBox1 || o == FormaPelnyEkran)
            return WykresMouseWheel(o, static_cast<QWheelEvent*>(e));
        return false;
    case QEvent::MouseButtonPress:
    // Qt reports the second of two quick presses as a double click instead of a press, so both
    // types must reach WykresMouseDown.
    case QEvent::MouseButtonDblClick:
        if (obraz) WykresMouseDown(static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseButtonRelease:
        if (obraz) WykresMouseUp(static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::MouseMove:
        if (obraz) Image1MouseMove(static_cast<QMouseEvent*>(e));
        return false;
    case QEvent::KeyPress:
        if (FormaPelnyEkran && (o == FormaPelnyEkran || o == ObrazPelnyEkran))
            PelnyEkranKlawisz(static_cast<QKeyEvent*>(e));
        return false;
    default: return false;
    }
}

void TForm21::OdswiezPasekPrzewijania()
{
    // The scroll box holds the whole page and is the window's own vertical bar:
    // tracking, 40 px a step, and room for the lowest visible control and 24 px more.
    QScrollBar* pasek = ScrollBox1->verticalScrollBar();
    pasek->setTracking(true);
    pasek->setSingleStep(40);
    QWidget* strona = ScrollBox1->widget();
    if (!strona) return;
    int dol = 0;
    // isHidden() is false for controls whose window has not been shown yet, so the measurement
    // also works before the first show.
    for (QObject* o : strona->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) dol = std::max(dol, w->y() + w->height());
    // The height only grows. A lowest control at y 900 and 30 high gives 930, so the page needs at
    // least 954.
    if (strona->minimumHeight() < dol + 24) strona->setMinimumHeight(dol + 24);
}

void TForm21::DopasujOknoDoEkranu21()
{
    QScreen* monitor = MonitorAktywnegoOkna21();
    if (!monitor) return;
    const QRect r = DopasujDoObszaru21(geometry(), monitor->availableGeometry());
    resize(r.size());
    // geometry() excludes the frame but move() places the frame, so the frame's offset is taken
    // off. With a border of 8 and a title bar of 31, a target of (100, 100) becomes move(92, 69).
    move(r.topLeft() - (geometry().topLeft() - frameGeometry().topLeft()));
}

void TForm21::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Qt sends ActivationChange on losing activation too; isActiveWindow() lets only the gain
    // through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) AktywacjaKazdorazowa21();
}

void TForm21::BitBtn14Click()
{
    const int n = core::NastepnyNumerZrzutu();
    QByteArray jpeg;
    const QString folder = FolderTymczasowy21();
    const QString nazwa = NazwaZrzutuKZE(n);
    // An empty text means success so far: each stage runs only if the one before it did not fail,
    // and the check below relies on this text alone.
    QString blad;
    if (folder.isEmpty()) blad = QStringLiteral("No temporary folder");
    else if (!platform::ZapiszJakoJpeg(grab().toImage(), jpeg, 100)) blad = QStringLiteral("The picture could not be encoded");
    else platform::ZapiszPlikZrzutu(folder, nazwa, jpeg, &blad);
    if (!blad.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("VY GRAF"), blad);
        return;
    }
    const QString plik = folder + nazwa;
    const QString tekst = core::TekstJezyka(1193, QString()) + plik + core::TekstJezyka(1194, QString());
    // Refusing leaves the saved file in place; it is just not opened.
    if (PytanieOKAnuluj && PytanieOKAnuluj(this, QStringLiteral("VY GRAF INFO"), tekst) && OtworzAdres)
        OtworzAdres(QUrl::fromLocalFile(plik));
}

void TForm21::BitBtn1Click() { close(); }

}  // namespace energy
