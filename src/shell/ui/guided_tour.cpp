// The guided tour of a window, shared by the windows that carry one: builds
// the panel, its shadow, the two frames and the timer once, lays a step out
// from the window's table, places the panel beside the target and lets the
// frame and the panel glide (smoothstep over 14 ticks) while the frame pulses
// from red to orange.
#include "shell/ui/guided_tour.h"

#include "core/language_table.h"
#include "platform/gui/font_table.h"
#include "platform/numtext.h"
#include "shell/ui/mascot_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace shell {

namespace {

// Leads the user through a window step by step. PokazKrok takes a step from the table function,
// fills the panel from top to bottom, then places the frame, the second frame and the panel and
// starts a 25 ms timer; each tick moves what is still gliding, recolours the frames and redraws
// the mascot. Step 0 means that the tour is closed, and the controls, built at the first step, are
// then just hidden. Frame and panel positions are in the coordinates of `obszar_`. A glide counter
// runs from 0 to this constant, where it rests, so a glide takes 350 ms.
constexpr int kGlide = 14;  // ticks of a glide

QFont Czcionka(int punkty, bool gruba = false)
{
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Segoe UI")));
    // Points to pixels at 96 dpi, whatever the screen: 12 gives 16, 11 gives 14.67 and so 15.
    f.setPixelSize(int(numtext::RoundHalfEven(punkty * 96.0 / 72.0)));
    f.setBold(gruba);
    return f;
}

void UstawKolor(QWidget* w, QPalette::ColorRole rola, const QColor& kolor)
{
    QPalette p = w->palette();
    p.setColor(rola, kolor);
    w->setPalette(p);
}

// Right and bottom are x + width and y + height, one more than QRect::right() and bottom() return.
QRect ZKrawedzi(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

}  // namespace

}  // namespace shell

TLiniaCelownika::TLiniaCelownika(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace shell {

// The area is also the QObject parent, so the tour is destroyed with it. No control is created
// until the first step.
TPrzewodnik::TPrzewodnik(QWidget* obszar, TUkladPrzewodnika uklad, std::function<TKrokPrzewodnika(int)> krok)
    : QObject(obszar), obszar_(obszar), uklad_(std::move(uklad)), tabela_(std::move(krok))
{
}

void TPrzewodnik::UstawPrzewijanie(QScrollArea* przewijany) { przewijany_ = przewijany; }

QString TPrzewodnik::Linia(int n) const { return uklad_.Linia ? uklad_.Linia(n) : core::TekstJezyka(n, QString()); }

// Asks whether the control would show within its window, so one on a hidden page counts as hidden
// even though it is not hidden itself. Null gives false.
bool TPrzewodnik::Widoczny(const QWidget* w) { return w && !w->isHidden() && w->isVisibleTo(w->window()); }

QPoint TPrzewodnik::MiejscePanelu(const QRect* cel, QSize panel, QSize obszar)
{
    const int W = panel.width(), H = panel.height();
    int lewa = 0, gora = 0;
    if (!cel) {
        lewa = (obszar.width() - W) / 2;
        gora = (obszar.height() - H) / 2;
    } else {
        const int x = cel->x(), y = cel->y(), w = cel->width(), h = cel->height();
        // Right of the target if it fits with an 18 px gap and 10 px to spare, else left of it,
        // else below. For a 400 px panel and a target at (100, 50) of 200 x 30, an area 1000 wide
        // has the needed 728 and the panel goes to (318, 50). In an area 600 wide the left side
        // would be -318, so it goes below, to (100, 98).
        if (obszar.width() >= x + w + W + 28) {
            lewa = x + w + 18;
            gora = y;
        } else {
            lewa = x - W - 18;
            gora = y;
            if (lewa < 0) {
                lewa = x;
                gora = y + h + 18;
            }
        }
    }
    // At least 8, then at most 8 from the far edge: an area narrower than
    // the panel keeps the panel's far side 8 px inside.
    lewa = std::min(std::max(lewa, 8), obszar.width() - W - 8);
    gora = std::min(std::max(gora, 8), obszar.height() - H - 8);
    return {lewa, gora};
}

int TPrzewodnik::Posrednio(int start, int cel, int licznik)
{
    // Smoothstep, slow at both ends: from 0 to 100, tick 7 gives s = 0.5 and 50, and tick 14 gives
    // exactly the target.
    const double s = double(licznik) / kGlide;
    const double f = (3 - 2 * s) * s * s;
    return start + int(numtext::RoundHalfEven((cel - start) * f));
}

QColor TPrzewodnik::KolorPulsu(int licznik)
{
    // A triangle wave of 60 ticks, or 1.5 s: the green part is 150 at count 0, 75 at 15, 0 at 30
    // and back to 75 at 45.
    const int k = licznik % 60 - 30;
    const int e = int(numtext::RoundHalfEven(std::abs(k) / 30.0 * 150));
    return QColor(255, e, 0);
}

void TPrzewodnik::PodepnijKlawisze(QWidget* okno, std::function<bool(int)> naKlawisz)
{
    oknoKlawiszy_ = okno;
    naKlawisz_ = std::move(naKlawisz);
    // Seen before the focused control, as a key preview of the window.
    qApp->installEventFilter(this);
}

void TPrzewodnik::PodepnijPokazanie(QWidget* okno, std::function<void()> naPokazanie)
{
    oknoPokazania_ = okno;
    naPokazanie_ = std::move(naPokazanie);
    okno->installEventFilter(this);
}

bool TPrzewodnik::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The filter sits on the application and sees the events of all windows, so the key must
    // belong to a widget of the hooked window. The type test comes before the cast because other
    // objects receive key events too.
    if (zdarzenie->type() == QEvent::KeyPress && naKlawisz_ && oknoKlawiszy_ && obiekt->isWidgetType() &&
        static_cast<QWidget*>(obiekt)->window() == oknoKlawiszy_) {
        // True from the function swallows the key; otherwise it goes on to the focused control.
        if (naKlawisz_(static_cast<QKeyEvent*>(zdarzenie)->key())) return true;
    } else if (zdarzenie->type() == QEvent::Show && obiekt == oknoPokazania_ && naPokazanie_ &&
               !zdarzenie->spontaneous()) {
        naPokazanie_();
    } else if (zdarzenie->type() == QEvent::Resize && obiekt == obszar_ && krok_ > 0 && uklad_.ZaRozmiarem) {
        // A window fitted to the screen after its showing: the panel goes to
        // its place in the new client area (the frame follows by the tick).
        UstawPanel();
    }
    return false;
}

bool TPrzewodnik::Klawisz(int klawisz)
{
    // Starts again from the first step even while the tour is open.
    if (klawisz == Qt::Key_F1 || klawisz == Qt::Key_F11) {
        PokazKrok(1);
        return true;
    }
    // Taken only while the tour is open, so that otherwise Escape keeps its usual effect in the
    // window.
    if (klawisz == Qt::Key_Escape && krok_ > 0) {
        Zamknij();
        return true;
    }
    return false;
}

void TPrzewodnik::Zbuduj()
{
    // Repeated calls do nothing once the panel exists, so the object names stay unique and the
    // positions survive between steps.
    if (panel_ || !obszar_) return;
    QWidget* c = obszar_;
    c->installEventFilter(this);
    const QString& p = uklad_.Przedrostek;
    for (auto* ramka : {&ramka_, &ramkaDruga_})
        for (size_t i = 0; i < 4; ++i) {
            // The frame lies over controls the user may click through it.
            auto* e = new TLiniaCelownika(c);
            e->setObjectName(p + (ramka == &ramka_ ? QStringLiteral("Ramka%1") : QStringLiteral("RamkaDruga%1")).arg(i));
            e->setFrameShape(QFrame::NoFrame);
            e->setAutoFillBackground(true);
            UstawKolor(e, QPalette::Window, QColor(255, 0, 0));
            e->hide();
            (*ramka)[i] = e;
        }
    cien_ = new QFrame(c);
    cien_->setObjectName(p + QStringLiteral("Cien"));
    cien_->setAutoFillBackground(true);
    UstawKolor(cien_, QPalette::Window, uklad_.KolorObwodki);
    cien_->hide();
    panel_ = new QFrame(c);
    panel_->setObjectName(p + QStringLiteral("Panel"));
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    panel_->resize(uklad_.Szerokosc, 200);
    panel_->hide();
    tytul_ = new QLabel(panel_);
    tytul_->setObjectName(p + QStringLiteral("Tytul"));
    tytul_->setFont(Czcionka(15, true));
    tytul_->move(76, 12);
    maskotka_ = new QLabel(panel_);
    maskotka_->setObjectName(p + QStringLiteral("Maskotka"));
    maskotka_->setGeometry(14, 10, 52, 52);
    licznik_ = new QLabel(panel_);
    licznik_->setObjectName(p + QStringLiteral("Licznik"));
    licznik_->setFont(Czcionka(11));
    tekst_ = new QLabel(panel_);
    tekst_->setObjectName(p + QStringLiteral("Tekst"));
    // Wrapping has to be on for heightForWidth in PokazKrok to give the text's height.
    tekst_->setWordWrap(true);
    tekst_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tekst_->setFont(Czcionka(12));
    chk_ = new QCheckBox(panel_);
    chk_->setObjectName(p + QStringLiteral("Chk"));
    chk_->setFont(Czcionka(10));
    // `clicked` answers the user alone; the setChecked in PokazKrok does not set it off.
    connect(chk_, &QCheckBox::clicked, this, [this] {
        if (NaChk) NaChk();
    });
    pomin_ = new QPushButton(panel_);
    pomin_->setObjectName(p + QStringLiteral("Pomin"));
    // A handler set by the window replaces the built-in action. It is looked up at the click, so
    // it may be set after the panel is built; Back, Next and the tick work the same way.
    connect(pomin_, &QPushButton::clicked, this, [this] { NaPomin ? NaPomin() : Zamknij(); });
    wstecz_ = new QPushButton(panel_);
    wstecz_->setObjectName(p + QStringLiteral("Wstecz"));
    connect(wstecz_, &QPushButton::clicked, this, [this] { NaWstecz ? NaWstecz() : Wstecz(); });
    dalej_ = new QPushButton(panel_);
    dalej_->setObjectName(p + QStringLiteral("Dalej"));
    connect(dalej_, &QPushButton::clicked, this, [this] { NaDalej ? NaDalej() : Dalej(); });
    for (QPushButton* b : {pomin_, wstecz_, dalej_}) b->setAutoDefault(false);
    timer_ = new QTimer(this);
    timer_->setObjectName(p + QStringLiteral("Timer"));
    timer_->setInterval(25);
    connect(timer_, &QTimer::timeout, this, [this] { NaTakt ? NaTakt() : Takt(); });
}

QRect TPrzewodnik::ProstokatCelu(QWidget* w) const
{
    if (!w || !obszar_) return {};
    const QPoint p = w->mapTo(obszar_, QPoint(0, 0));
    // 6 px wider on each side: a control at (100, 50) of 80 x 24 gives (94, 44) of 92 x 36.
    return QRect(p.x() - 6, p.y() - 6, w->width() + 12, w->height() + 12);
}

QRect TPrzewodnik::ProstokatKroku() const
{
    QRect r = ProstokatCelu(biezacy_.Cel);
    // Hidden extras are left out, so they do not stretch the frame over an empty place.
    for (QWidget* w : biezacy_.Dodatkowe)
        if (Widoczny(w)) r = r.united(ProstokatCelu(w));
    return r;
}

void TPrzewodnik::UlozRamke(const std::array<QFrame*, 4>& ramka, const QRect& r)
{
    // Bars in the order top, bottom, left, right, each 5 px thick and inside the rectangle; with
    // the 6 px margin of ProstokatCelu, 1 px stays free around the target.
    const int L = r.x(), T = r.y(), R = r.x() + r.width(), B = r.y() + r.height();
    ramka[0]->setGeometry(L, T, R - L, 5);
    ramka[1]->setGeometry(L, B - 5, R - L, 5);
    ramka[2]->setGeometry(L, T, 5, B - T);
    ramka[3]->setGeometry(R - 5, T, 5, B - T);
}

void TPrzewodnik::UstawRamke()
{
    if (!Widoczny(biezacy_.Cel)) {
        // Makes the next visible target get its frame in place instead of a glide from an old
        // position.
        ramkaPokazana_ = false;
        for (QFrame* e : ramka_) e->hide();
        return;
    }
    ramkaCel_ = ProstokatKroku();
    // A frame already on show glides from where it is now, even in the middle of an earlier glide;
    // a new one starts at its target with the counter at rest.
    if (ramkaPokazana_) {
        ramkaStart_ = ramkaBiezaca_;
        licznikRamki_ = 0;
    } else {
        ramkaBiezaca_ = ramkaCel_;
        licznikRamki_ = kGlide;
    }
    ramkaPokazana_ = true;
    UlozRamke(ramka_, ramkaBiezaca_);
    for (QFrame* e : ramka_) {
        e->show();
        e->raise();
    }
}

void TPrzewodnik::UstawRamkeDruga()
{
    QRect r;
    // A visible control takes precedence over the given rectangle; with neither, the second frame
    // is hidden. This frame jumps to its place and does not glide.
    if (Widoczny(biezacy_.Drugi)) {
        r = ProstokatCelu(biezacy_.Drugi);
    } else if (!biezacy_.DrugiObszar.isEmpty()) {
        r = biezacy_.DrugiObszar.adjusted(-6, -6, 6, 6);
    } else {
        for (QFrame* e : ramkaDruga_) e->hide();
        return;
    }
    UlozRamke(ramkaDruga_, r);
    for (QFrame* e : ramkaDruga_) {
        e->show();
        e->raise();
    }
}

void TPrzewodnik::UstawPanel()
{
    QRect cel;
    const bool jest = Widoczny(biezacy_.Cel) && !biezacy_.Wysrodkuj;
    // Beside the main target (the extras only widen the frame), or beside
    // the whole frame so that the panel never covers a framed control.
    if (jest) {
        cel = uklad_.ObokRamki ? ProstokatKroku() : ProstokatCelu(biezacy_.Cel);
        if (uklad_.ObokDrugiego && Widoczny(biezacy_.Drugi)) cel = cel.united(ProstokatCelu(biezacy_.Drugi));
        // Takes the frame's 6 px margin off again, so that the 18 px gap is measured from the
        // control itself.
        cel.adjust(6, 6, -6, -6);
    }
    // Uses the panel's current size, so the panel must have been resized for the step before this
    // call.
    panelCel_ = MiejscePanelu(jest ? &cel : nullptr, panel_->size(), obszar_->size());
    // A panel on show glides to the new place; a hidden one is put there at once, which is why
    // PokazKrok shows it after this call.
    if (!panel_->isHidden()) {
        panelStart_ = panel_->pos();
        licznikPanelu_ = 0;
    } else {
        panel_->move(panelCel_);
        licznikPanelu_ = kGlide;
    }
    cien_->setGeometry(panel_->geometry().adjusted(-4, -4, 4, 4));
}

void TPrzewodnik::Pokoloruj()
{
    // Without a colour of its own the panel takes the tooltip colour, read anew at each step.
    UstawKolor(panel_, QPalette::Window,
               uklad_.KolorTla.isValid() ? uklad_.KolorTla : QToolTip::palette().color(QPalette::ToolTipBase));
    for (QWidget* w : std::initializer_list<QWidget*>{tytul_, tekst_, chk_})
        UstawKolor(w, QPalette::WindowText, uklad_.KolorTekstu);
    UstawKolor(licznik_, QPalette::WindowText, uklad_.KolorLicznika);
}

void TPrzewodnik::ZawszeNaWierzchu()
{
    // A redraw may raise floating panels over the area: the shadow and the
    // panel go back on top of them (nothing to do while they are there).
    const QObjectList& dzieci = obszar_->children();
    const qsizetype n = dzieci.size();
    // Qt keeps child widgets in stacking order, the last on top, so the end of the list tells
    // whether raising is needed. The shadow is raised first and the panel ends above it.
    if (n >= 2 && dzieci[n - 1] == panel_ && dzieci[n - 2] == cien_) return;
    cien_->raise();
    panel_->raise();
}

void TPrzewodnik::PokazKrok(int n)
{
    // A step number out of range is ignored and leaves the tour as it is.
    if (!obszar_ || n < 1 || n > uklad_.Kroki) return;
    Zbuduj();
    // The scroll position is remembered just when the tour opens, while `krok_` is still 0, so
    // Zamknij returns to the view before the tour and not to that of an earlier step.
    if (krok_ == 0 && przewijany_)
        widokPrzed_ = {przewijany_->horizontalScrollBar()->value(), przewijany_->verticalScrollBar()->value()};
    krok_ = n;
    biezacy_ = tabela_ ? tabela_(n) : TKrokPrzewodnika{};
    if (biezacy_.Cel && przewijany_) {
        // Up and down only: a page wider than the view keeps its left side in view.
        const int poziomo = przewijany_->horizontalScrollBar()->value();
        przewijany_->ensureWidgetVisible(biezacy_.Cel);
        przewijany_->horizontalScrollBar()->setValue(poziomo);
    }
    const int W = uklad_.Szerokosc;
    Pokoloruj();
    tytul_->setText(Linia(biezacy_.Tytul));
    tytul_->adjustSize();
    // Counted down by Takt and passed to the mascot's drawing: 24 ticks are 600 ms.
    ozywienie_ = 24;
    koncowy_ = n >= uklad_.Kroki;
    // Counter, right-aligned 16 px from the panel's edge.
    licznik_->setVisible(!koncowy_);
    // The last step is not counted and shows no counter: with 8 steps the third reads "3 / 7".
    licznik_->setText(QStringLiteral("%1 / %2").arg(n).arg(uklad_.Kroki - 1));
    licznik_->adjustSize();
    licznik_->move(W - 16 - licznik_->width(), uklad_.GoraLicznika);
    // Text under the title, at least at 70.
    const int gora = std::max(tytul_->y() + tytul_->height() + 10, 70);
    // The step's lines, one CR between them, shown as line breaks.
    QStringList linie;
    // A line number of 0 or less makes an empty line. The numbered lines win over the ready text
    // `Tresc`, which is used when there are none.
    for (int l : biezacy_.Tekst) linie << (l > 0 ? Linia(l) : QString());
    tekst_->setText(biezacy_.Tekst.isEmpty() ? QString(biezacy_.Tresc).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                             : linie.join(QLatin1Char('\n')));
    // The height follows from the text set just above, and the check box, the buttons and the
    // panel's height are each derived from the item over them, so this order must be kept.
    tekst_->setGeometry(16, gora, W - 32, std::max(1, tekst_->heightForWidth(W - 32)));
    chk_->setText(Linia(uklad_.LiniaNiePokazuj));
    chk_->setGeometry(16, tekst_->y() + tekst_->height() + 12, W - 32, 24);
    chk_->setChecked(CzyNiePokazywac && CzyNiePokazywac());
    const int y = chk_->y() + chk_->height() + 10;
    if (!koncowy_) {
        pomin_->setText(Linia(2731));
        pomin_->setGeometry(16, y, 160, 32);
        pomin_->show();
        // Next at the right, Back 8 px before it.
        const int szer = biezacy_.SzerokoscDalej, lewa = W - 16 - szer;
        dalej_->setText(Linia(biezacy_.LiniaDalej));
        dalej_->setGeometry(lewa, y, szer, 32);
        wstecz_->setText(Linia(2730));
        wstecz_->setGeometry(lewa - 8 - 90, y, 90, 32);
        wstecz_->setEnabled(n > 1);
        wstecz_->show();
    } else {
        pomin_->hide();
        wstecz_->hide();
        dalej_->setText(Linia(2732));
        dalej_->setGeometry(W - 146, y, 130, 32);
    }
    // Must come before UstawPanel, which places the panel by this size.
    panel_->resize(W, chk_->y() + chk_->height() + uklad_.DodatekWysokosci);
    UstawRamke();
    UstawRamkeDruga();
    UstawPanel();
    cien_->show();
    panel_->show();
    ZawszeNaWierzchu();
    timer_->start();
}

void TPrzewodnik::Zamknij()
{
    // Restores the view for an open tour alone, so a second call does not scroll the window back
    // again.
    if (krok_ != 0 && przewijany_) {
        przewijany_->horizontalScrollBar()->setValue(widokPrzed_.x());
        przewijany_->verticalScrollBar()->setValue(widokPrzed_.y());
    }
    krok_ = 0;
    ramkaPokazana_ = false;
    // The tour may be closed before any step was shown, when neither the panel nor the timer
    // exists.
    if (!panel_) return;
    timer_->stop();
    panel_->hide();
    cien_->hide();
    for (auto* ramka : {&ramka_, &ramkaDruga_})
        for (QFrame* e : *ramka) e->hide();
}

void TPrzewodnik::Dalej()
{
    if (krok_ < uklad_.Kroki) PokazKrok(krok_ + 1);
    else Zamknij();
}

void TPrzewodnik::Wstecz()
{
    if (krok_ > 1) PokazKrok(krok_ - 1);
}

void TPrzewodnik::Takt()
{
    if (krok_ == 0) {
        if (timer_) timer_->stop();
        return;
    }
    ++takt_;
    if (ozywienie_ > 0) --ozywienie_;
    RysujMaskote(maskotka_, panel_, takt_, ozywienie_, koncowy_, 0x1FFFFFFF, 0);
    if (ramkaPokazana_) {
        // The target moved (a scroll, a resize): the frame glides anew.
        if (Widoczny(biezacy_.Cel)) {
            const QRect r = ProstokatKroku();
            // Compared with the glide's target, not with the frame's present place; otherwise each
            // tick of a glide would restart it.
            if (r != ramkaCel_) {
                ramkaStart_ = ramkaBiezaca_;
                ramkaCel_ = r;
                licznikRamki_ = 0;
            }
        }
        if (licznikRamki_ < kGlide) {
            ++licznikRamki_;
            // The four edges glide separately, so the frame changes its size and its place in the
            // same movement.
            const int L = Posrednio(ramkaStart_.x(), ramkaCel_.x(), licznikRamki_);
            const int T = Posrednio(ramkaStart_.y(), ramkaCel_.y(), licznikRamki_);
            const int R = Posrednio(ramkaStart_.x() + ramkaStart_.width(), ramkaCel_.x() + ramkaCel_.width(), licznikRamki_);
            const int B = Posrednio(ramkaStart_.y() + ramkaStart_.height(), ramkaCel_.y() + ramkaCel_.height(), licznikRamki_);
            ramkaBiezaca_ = ZKrawedzi(L, T, R, B);
            UlozRamke(ramka_, ramkaBiezaca_);
        }
    }
    // The first bar starts at the frame's top left corner, so its position shows whether the
    // second target has moved.
    if (Widoczny(biezacy_.Drugi) && !ramkaDruga_[0]->isHidden() &&
        ramkaDruga_[0]->pos() != ProstokatCelu(biezacy_.Drugi).topLeft())
        UstawRamkeDruga();
    if (licznikPanelu_ < kGlide) {
        ++licznikPanelu_;
        panel_->move(Posrednio(panelStart_.x(), panelCel_.x(), licznikPanelu_),
                     Posrednio(panelStart_.y(), panelCel_.y(), licznikPanelu_));
        cien_->setGeometry(panel_->geometry().adjusted(-4, -4, 4, 4));
    }
    ZawszeNaWierzchu();
    ++puls_;
    // One counter colours both frames, so they pulse together.
    const QColor kolor = KolorPulsu(puls_);
    for (auto* ramka : {&ramka_, &ramkaDruga_})
        for (QFrame* e : *ramka)
            if (e->palette().color(QPalette::Window) != kolor) UstawKolor(e, QPalette::Window, kolor);
}

}  // namespace shell
