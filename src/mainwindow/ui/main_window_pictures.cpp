// The chart pictures' controls on the main window: each placed picture is a
// label over the chart, moved, resized with eight handles, copied, deleted and
// zoomed; the arithmetic (fit, anchor, handle bounds, zoom) is the chart
// engine's (chart_pictures), this file reads the mouse and shows the result.
#include "mainwindow/ui/main_window.h"
#include "mainwindow/ui/chart_settings_dialog.h"

#include "chart/chart_document.h"
#include "chart/chart_pictures.h"
#include "chart/drawing_elements.h"
#include "chart/flow_labels.h"
#include "core/language_table.h"
#include "shell/ui/window_lookup.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

namespace {

// The largest picture file read [bytes]: far above any photo the chart can
// hold, so that a stray huge file is refused before it is read whole.
constexpr qint64 kNajwiekszyPlikZdjecia = 256LL * 1024 * 1024;

// A placed picture: hands its mouse to the window's picture handlers.
class TKontrolkaObrazu : public QLabel {
public:
    // The label reports the mouse in its own pixels, from its top left corner; the drag arithmetic
    // in ZdjecieUzytkownikaMouseMove depends on that.
    TKontrolkaObrazu(TForm25* okno, QWidget* rodzic) : QLabel(rodzic), okno_(okno) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->ZdjecieUzytkownikaMouseDown(this, e->button(), e->modifiers(), p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->ZdjecieUzytkownikaMouseMove(this, e->buttons(), p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint p = e->position().toPoint();
        okno_->ZdjecieUzytkownikaMouseUp(this, e->button(), p.x(), p.y());
    }

private:
    TForm25* okno_;
};

// One of the eight 8 × 8 handles: white with a black edge; its tag is 1..8.
class TUchwytObrazu : public QWidget {
public:
    TUchwytObrazu(TForm25* okno, QWidget* rodzic, int tag) : QWidget(rodzic), okno_(okno), tag_(tag) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        // A 1 px pen draws on the rectangle's far edge, one pixel past its size, so it is shrunk
        // by one: an 8 × 8 handle gets its edges at 0 and 7, inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // Screen coordinates, unlike the picture's label: the handle moves under the pointer while
        // it resizes, so positions local to it would shift with each step.
        okno_->UchwytZdjeciaMouseDown(tag_, e->button(), e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        okno_->UchwytZdjeciaMouseMove(e->buttons(), e->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override { okno_->UchwytZdjeciaMouseUp(e->globalPosition().toPoint()); }

private:
    TForm25* okno_;
    int tag_;
};

// The selection frame: a dashed 1 px line in the highlight colour, which the
// mouse passes through.
class TRamkaObrazu : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pioro(palette().color(QPalette::Highlight), 1, Qt::DashLine);
        p.setPen(pioro);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

// ---- wiring ----------------------------------------------------------------------

void TForm25::PodepnijObrazy()
{
    // The chart engine reaches the window through these hooks: it gets back a plain QObject and
    // needs to know nothing of widgets. They capture this window, so they may be called only while
    // it lives.
    ChartHooks.utworzObraz = [this](int n) -> QObject* { return UtworzKontrolkeZdjecia(n); };
    ChartHooks.ukryjUchwytyObrazu = [this] { UkryjUchwytyObrazu(); };
    ChartHooks.ostrzezenieObrazu = [this](const QString& tekst) { OstrzezenieObrazu(tekst); };
    // A handler assigned before this call is kept, so the message box is just the default; the
    // same holds for WybierzZdjecie below.
    if (!OstrzezenieObrazu)
        OstrzezenieObrazu = [this](const QString& tekst) {
            QMessageBox::warning(this, QStringLiteral("VY GRAF"), tekst);
        };
    if (!WybierzZdjecie)
        WybierzZdjecie = [this](const QString& tytul, const QString& filtr) {
            // A Qt dialog (never the native one) that leaves the current folder as it is.
            return QFileDialog::getOpenFileName(this, tytul, QString(), FiltrOkna(filtr), nullptr,
                                                QFileDialog::DontUseNativeDialog);
        };

    // The pictures' pop-up menu: copy, delete, and the window's delete of the selection.
    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    // The actions may already exist, parked in PopupMenu3. Each is reused under its own name and
    // taken out of that menu, which does not delete it, then added to PopupMenu5.
    auto* parkowane = shell::KontrolkaOkna<QMenu>(this, QStringLiteral("PopupMenu3"));
    const auto pozycja = [this, parkowane](const char* nazwa, const QString& tekst) {
        auto* a = shell::KontrolkaOkna<QAction>(this, QString::fromLatin1(nazwa));
        if (!a) a = new QAction(this);
        if (parkowane) parkowane->removeAction(a);
        a->setObjectName(QString::fromLatin1(nazwa));
        a->setText(tekst);
        a->setProperty("VyNiegotowe", false);
        a->setToolTip(QString());
        a->setEnabled(true);
        // Drops the action's earlier connections to this window, so that one click does not also
        // run an older handler besides the one connected below.
        disconnect(a, &QAction::triggered, this, nullptr);
        PopupMenu5->addAction(a);
        return a;
    };
    Kopiujobraz1 = pozycja("Kopiujobraz1", core::TekstJezyka(1480, QStringLiteral("Kopiuj obraz")));
    connect(Kopiujobraz1, &QAction::triggered, this, [this] { Kopiujobraz1Click(); });
    Usuobraz1 = pozycja("Usuobraz1", core::TekstJezyka(1481, QString::fromUtf8("Usuń obraz")));
    connect(Usuobraz1, &QAction::triggered, this, [this] { Usuobraz1Click(); });
    // This action is added as it is: its text, state and connections stay those it was given
    // elsewhere.
    if (UsunElement1) PopupMenu5->addAction(UsunElement1);

    // The own-photo button of the drawing tools.
    SpeedButton36 = shell::KontrolkaOkna<QToolButton>(this, QStringLiteral("SpeedButton36"));
    if (!SpeedButton36) SpeedButton36 = new QToolButton(Panel5);
    SpeedButton36->setObjectName(QStringLiteral("SpeedButton36"));
    // Changing a widget's parent hides it in Qt, hence the show() once the button is in its
    // layout.
    SpeedButton36->setParent(Panel5);
    SpeedButton36->setProperty("VyNiegotowe", false);
    SpeedButton36->setEnabled(true);
    SpeedButton36->setText(QStringLiteral("FOTO"));
    SpeedButton36->setToolTip(core::TekstJezyka(2541, QString::fromUtf8("Wstaw własne zdjęcie na wykres")));
    disconnect(SpeedButton36, &QToolButton::clicked, this, nullptr);
    connect(SpeedButton36, &QToolButton::clicked, this, [this] { SpeedButton36Click(); });
    // The toolbox's named row is preferred; without it the button goes into the panel's own
    // layout. The panel is resized afterwards to make room for it.
    if (auto* wiersz = Panel5 ? Panel5->findChild<QBoxLayout*>(QStringLiteral("WierszPrzybornika")) : nullptr)
        wiersz->addWidget(SpeedButton36);
    else if (Panel5 && Panel5->layout())
        Panel5->layout()->addWidget(SpeedButton36);
    SpeedButton36->show();
    if (Panel5) Panel5->adjustSize();
}

// Turns chart-image pixels into coordinates of Image1's parent, where the pictures, the frame and
// the handles lie. With Image1 at (10, 60), the image point (40, 40) becomes (50, 100). Without
// Image1 the point is returned unchanged.
QPoint TForm25::PunktObrazuWykresu(QPoint p) const
{
    return Image1 ? p + Image1->pos() : p;
}

QObject* TForm25::UtworzKontrolkeZdjecia(int n)
{
    // The label is a sibling of Image1, not its child, so its position must include Image1's own
    // offset.
    auto* w = new TKontrolkaObrazu(this, Image1 ? Image1->parentWidget() : centralWidget());
    w->setObjectName(QStringLiteral("ObrazWykresu%1").arg(n));
    w->setCursor(Qt::SizeAllCursor);
    // With this policy Qt delivers the right button as ordinary press and release events, which
    // the Shift marking and the pop-up menu in ZdjecieUzytkownikaMouseDown rely on.
    w->setContextMenuPolicy(Qt::PreventContextMenu);
    w->setScaledContents(false);
    // The window frees its children when it closes: the table then forgets the control.
    QObject::connect(w, &QObject::destroyed, [](QObject* o) {
        // The index is looked up when the control dies instead of being taken from n, so the entry
        // cleared is the one holding this control at that moment; 0 means there is none.
        if (const int k = IndeksObrazu(o)) Obrazy[k].Obraz = nullptr;
    });
    // The control is passed explicitly because the caller receives it only on return, so the table
    // entry need not point to it yet.
    PokazZdjecie(n, w);
    w->show();
    w->raise();
    return w;
}

void TForm25::PokazZdjecie(int n, QObject* kontrolka)
{
    // Pictures are numbered from 1. Only the table's capacity is checked, not IleObrazow, so a
    // picture not yet counted can be shown too.
    if (n < 1 || n > MaksObrazow) return;
    auto* w = qobject_cast<QLabel*>(kontrolka ? kontrolka : Obrazy[n].Obraz);
    if (!w) return;
    const TObrazNaWykresie& o = Obrazy[n];
    // Outside a handle drag the label does not scale its pixmap, so Bitmapa must already have the
    // size of Granice; a larger one would be cut off and a smaller one would leave a margin.
    w->setPixmap(QPixmap::fromImage(o.Bitmapa));
    // The bounds are chart-image pixels, shown in whatever window holds the control.
    QWidget* rodzic = w->parentWidget();
    // mapTo works only towards an ancestor, which is why that is tested first; it also covers a
    // control several levels above Image1. Otherwise the offset of Image1 in its direct parent is
    // used.
    const QPoint lg = Image1 && rodzic && rodzic->isAncestorOf(Image1) ? Image1->mapTo(rodzic, o.Granice.topLeft())
                                                                      : PunktObrazuWykresu(o.Granice.topLeft());
    w->setGeometry(QRect(lg, o.Granice.size()));
}

// ---- frame and handles ---------------------------------------------------------

void TForm25::UtworzUchwytyObrazu()
{
    QWidget* rodzic = Image1 ? Image1->parentWidget() : centralWidget();
    if (!RamkaObrazu) {
        RamkaObrazu = new TRamkaObrazu(rodzic);
        RamkaObrazu->setObjectName(QStringLiteral("RamkaObrazu"));
        RamkaObrazu->setAttribute(Qt::WA_TransparentForMouseEvents);
        RamkaObrazu->hide();
    }
    // The order must match the handles' tags 1..8, which follow the order of UchwytyObrazuWokol.
    // Handles four apart share a cursor: 1 and 5 have the same diagonal, 4 and 8 the horizontal
    // one.
    static const Qt::CursorShape kursory[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                               Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                               Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    for (int i = 0; i < 8; ++i) {
        // Existing handles are kept, so this can be called before every showing and creates them
        // just once.
        if (UchwytyObrazu[size_t(i)]) continue;
        auto* u = new TUchwytObrazu(this, rodzic, i + 1);
        u->setObjectName(QStringLiteral("UchwytObrazu%1").arg(i + 1));
        u->setCursor(kursory[i]);
        u->resize(8, 8);
        u->hide();
        UchwytyObrazu[size_t(i)] = u;
    }
}

void TForm25::PokazUchwytyObrazu(int n)
{
    if (n < 1 || n > std::min(IleObrazow, int(MaksObrazow))) return;
    // Creates the frame and handles on first use; the pointers below are used without a test
    // because of this.
    UtworzUchwytyObrazu();
    const QRect g = Obrazy[n].Granice;
    const QRect r = RamkaObrazuWokol(g);
    RamkaObrazu->setGeometry(QRect(PunktObrazuWykresu(r.topLeft()), r.size()));
    RamkaObrazu->show();
    RamkaObrazu->raise();
    const std::array<QRect, 8> u = UchwytyObrazuWokol(g);
    // The handles are raised after the frame, which itself was raised above the picture, so they
    // stay on top and can be grabbed.
    for (int i = 0; i < 8; ++i) {
        UchwytyObrazu[size_t(i)]->setGeometry(QRect(PunktObrazuWykresu(u[size_t(i)].topLeft()), u[size_t(i)].size()));
        UchwytyObrazu[size_t(i)]->show();
        UchwytyObrazu[size_t(i)]->raise();
    }
}

// Only hides the widgets: WybranyObraz keeps its value, so OdswiezUchwytyObrazu can bring them
// back.
void TForm25::UkryjUchwytyObrazu()
{
    if (RamkaObrazu) RamkaObrazu->hide();
    for (QWidget* u : UchwytyObrazu)
        if (u) u->hide();
}

void TForm25::OdswiezUchwytyObrazu()
{
    // A selection that no longer names an existing picture, for example after a deletion, falls
    // back to 0. The range is tested first so that Obrazy is not read outside its table.
    if (WybranyObraz < 0 || WybranyObraz > std::min(IleObrazow, int(MaksObrazow)) ||
        (WybranyObraz > 0 && !Obrazy[WybranyObraz].Jest))
        WybranyObraz = 0;
    if (WybranyObraz > 0) PokazUchwytyObrazu(WybranyObraz);
    else UkryjUchwytyObrazu();
}

// ---- mouse on a picture ------------------------------------------------------------

void TForm25::ZdjecieUzytkownikaMouseDown(QWidget* obraz, Qt::MouseButton przycisk, Qt::KeyboardModifiers klawisze,
                                          int x, int y)
{
    const int n = IndeksObrazu(obraz);
    // Shift with the right button toggles the picture's mark in the multiple selection and leaves
    // before WybranyObraz, the handles or the menu are touched.
    if (przycisk == Qt::RightButton && (klawisze & Qt::ShiftModifier)) {
        if (n >= 1) {
            ZaznaczoneObrazy[n] = !ZaznaczoneObrazy[n];
            PoliczZaznaczone();
            FormActivate();
        }
        return;
    }
    if (n < 1) return;
    WybranyObraz = n;
    PokazUchwytyObrazu(n);
    if (przycisk == Qt::LeftButton) {
        PrzesuwanieObrazu = true;
        // The grabbed point is kept in the label's own pixels and stays the same for the whole
        // drag.
        PunktChwytuObrazu = {x, y};
    } else if (przycisk == Qt::RightButton && PopupMenu5) {
        const QPoint ekran = obraz ? obraz->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
        // PokazMenu, when set, takes the place of the menu's own popup, which returns at once
        // without waiting for a choice.
        if (PokazMenu) PokazMenu(PopupMenu5, ekran);
        else PopupMenu5->popup(ekran);
    }
}

void TForm25::ZdjecieUzytkownikaMouseMove(QWidget* obraz, Qt::MouseButtons przyciski, int x, int y)
{
    if (!PrzesuwanieObrazu || !(przyciski & Qt::LeftButton)) return;
    const int n = IndeksObrazu(obraz);
    if (n < 1) return;
    // The label follows the picture, so the difference is just the step since the last move.
    // Grabbed at (10, 10) with the pointer now at (13, 14), the bounds shift by (3, 4), and the
    // pointer is over (10, 10) of the label again. Updating the grab point here would make the
    // picture lag behind the mouse.
    Obrazy[n].Granice.translate(x - PunktChwytuObrazu.x(), y - PunktChwytuObrazu.y());
    PokazZdjecie(n);
    if (WybranyObraz == n) PokazUchwytyObrazu(n);
}

void TForm25::ZdjecieUzytkownikaMouseUp(QWidget* obraz, Qt::MouseButton, int, int)
{
    if (!PrzesuwanieObrazu) return;
    PrzesuwanieObrazu = false;
    ZapiszPozycjeObrazu(IndeksObrazu(obraz));
    WykresZmieniony = true;
    FormActivate();
    // Comes last, so the selection is checked and the handles placed against the state
    // FormActivate leaves.
    OdswiezUchwytyObrazu();
}

// ---- resizing with a handle -----------------------------------------------------------

void TForm25::UchwytZdjeciaMouseDown(int tag, Qt::MouseButton przycisk, QPoint ekran)
{
    if (przycisk != Qt::LeftButton || WybranyObraz < 1 || WybranyObraz > std::min(IleObrazow, int(MaksObrazow)))
        return;
    UchwytAktywny = tag;
    // The bounds and the mouse at the press are the fixed base of the whole resize; the move
    // handler reads them and never changes them.
    StanUchwytu = Obrazy[WybranyObraz].Granice;
    StanUchwytuMysz = ekran;
    // During the drag the label stretches the pixmap it already has, so the bitmap need not be
    // rebuilt at each mouse step.
    if (auto* w = qobject_cast<QLabel*>(Obrazy[WybranyObraz].Obraz)) w->setScaledContents(true);
}

void TForm25::UchwytZdjeciaMouseMove(Qt::MouseButtons przyciski, QPoint ekran)
{
    if (UchwytAktywny == 0 || !(przyciski & Qt::LeftButton)) return;
    const int n = WybranyObraz;
    if (n < 1 || n > std::min(IleObrazow, int(MaksObrazow))) return;
    // The distance is counted from the press, not from the last event. Pressed at (500, 300), the
    // pointer at (520, 310) gives (20, 10) and then at (525, 310) gives (25, 10), each applied to
    // the starting bounds, so rounding or limits do not add up.
    const QPoint d = ekran - StanUchwytuMysz;
    Obrazy[n].Granice = GraniceZUchwytu(UchwytAktywny, StanUchwytu, d.x(), d.y());
    if (auto* w = qobject_cast<QLabel*>(Obrazy[n].Obraz))
        w->setGeometry(QRect(PunktObrazuWykresu(Obrazy[n].Granice.topLeft()), Obrazy[n].Granice.size()));
    PokazUchwytyObrazu(n);
}

void TForm25::UchwytZdjeciaMouseUp(QPoint)
{
    if (UchwytAktywny == 0) return;
    UchwytAktywny = 0;
    const int n = WybranyObraz;
    if (n >= 1 && n <= std::min(IleObrazow, int(MaksObrazow))) {
        // The bitmap is refreshed for the final bounds before stretching is switched off and the
        // label gets it; in another order the label could show the old pixmap unscaled.
        OdswiezObrazZPamieci(n);
        if (auto* w = qobject_cast<QLabel*>(Obrazy[n].Obraz)) w->setScaledContents(false);
        PokazZdjecie(n);
        ZapiszPozycjeObrazu(n);
    }
    WykresZmieniony = true;
    FormActivate();
    OdswiezUchwytyObrazu();
}

// ---- commands -------------------------------------------------------------------------

void TForm25::WstawZdjecieZPliku(const QString& plik)
{
    QImage zdjecie;
    QFile f(plik);
    // The size is tested before anything is read; a file of exactly 256 MiB still passes. A
    // missing file has size 0 but fails to open, so too large, unreadable and undecodable files
    // all end in the one warning below.
    if (f.size() <= kNajwiekszyPlikZdjecia && f.open(QIODevice::ReadOnly)) zdjecie = WczytajZdjecie(f.readAll());
    if (zdjecie.isNull()) {
        OstrzezenieObrazu(core::TekstJezyka(2434, QStringLiteral("Nie udalo sie wczytac tego pliku graficznego.")));
        return;
    }
    // Each new picture starts 20 px further right and down, so it does not cover the last one
    // exactly: (40, 40) on an empty chart, (100, 100) with three pictures. The count is read
    // before the insertion raises it.
    const int przesuniecie = 40 + 20 * IleObrazow;
    WstawObrazNaWykres(zdjecie, 300, 200, przesuniecie, przesuniecie);
    FormActivate();
}

void TForm25::SpeedButton36Click()
{
    const QString plik =
        WybierzZdjecie(core::TekstJezyka(2435, QStringLiteral("Wybierz zdjecie do wstawienia na wykres")),
                       core::TekstJezyka(2436, QStringLiteral("Obrazy|*.bmp;*.jpg;*.jpeg;*.png|Wszystkie pliki|*.*")));
    // An empty path means the choice was cancelled. A path that does not exist is also dropped
    // silently here, before the warning in WstawZdjecieZPliku could appear.
    if (plik.isEmpty() || !QFile::exists(plik)) return;
    WstawZdjecieZPliku(plik);
}

void TForm25::WstawZrzutForm14(const QImage& zrzut)
{
    if (zrzut.isNull() || zrzut.width() <= 0) return;
    const int przesuniecie = 40 + 20 * IleObrazow;
    // Takes the same stepped position as a photo from a file, but within a larger limit of 420 ×
    // 320.
    WstawObrazNaWykres(zrzut, 420, 320, przesuniecie, przesuniecie);
    FormActivate();
}

void TForm25::Kopiujobraz1Click()
{
    const int n = WybranyObraz;
    if (n < 1 || n > std::min(IleObrazow, int(MaksObrazow))) return;
    const int k = KopiujObraz(n);
    // 0 means no copy was made; the chart and the selection then stay as they were.
    if (k == 0) return;
    PokazZdjecie(k);
    FormActivate();
    OdznaczObraz();
}

void TForm25::Usuobraz1Click()
{
    UsunZaznaczonyObraz();
    WykresZmieniony = true;
    FormActivate();
}

void TForm25::BitBtn19Click()
{
    SkalujWszystkieObrazy(5);
    // Scaling works on the stored pictures, so each label must be given its new bitmap and bounds,
    // and the handles are then fitted to the selected picture's new size.
    for (int n = 1; n <= std::min(IleObrazow, int(MaksObrazow)); ++n) PokazZdjecie(n);
    OdswiezUchwytyObrazu();
}

void TForm25::BitBtn20Click()
{
    // The same path as BitBtn19Click with the step's sign reversed.
    SkalujWszystkieObrazy(-5);
    for (int n = 1; n <= std::min(IleObrazow, int(MaksObrazow)); ++n) PokazZdjecie(n);
    OdswiezUchwytyObrazu();
}
