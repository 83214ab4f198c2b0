// The speech bubble's widget, the 40 ms timer and the windows the tick drives:
// the mascot image, the chat window with its title, the bubble and the cursor.
#include "assistant/ui/mascot_bubble.h"

#include "assistant/mascot.h"
#include "assistant/mascot_timer.h"
#include "assistant/ui/chat_panel.h"
#include "assistant/ui/recording_panel.h"
#include "chart/chart_settings.h"
#include "chart/theme.h"
#include "platform/gui/font_table.h"
#include "shell/mascot.h"

#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace assistant {

std::function<QPoint()> KursorAsystenta = [] { return QCursor::pos(); };

namespace {

constexpr int kRozmiarMaskotki = 52;
constexpr int kFuksja = 0x00FF00FF;  // the mascot image's transparent colour
constexpr int kRog = 14;             // corner ellipse of the bubble [px]

// Qt owns both objects through their parents: the bubble is a child of the panel's klient, the
// timer a child of the panel. QPointer turns null when a parent deletes them, which is why every
// use below tests it first.
QPointer<TDymekAsystenta> dymek;
QPointer<QTimer> zegar;

// The windows of the panel as the tick sees them.
class TWidokPanelu final : public TWidokAsystenta {
public:
    void StatusNagrywania(const QString& tekst) override { UstawStatusNagrywania(tekst); }
    void KolorMikrofonu(const QColor& kolor) override { UstawKolorMikrofonu(kolor); }
    // Looked up again on each call, so nothing here keeps a pointer to a panel that may be gone.
    // Without a panel the getters give empty sizes, empty rectangles or false, and the setters do
    // nothing.
    TPanelAsystenta* p() const { return PanelAsystenta(); }
    QSize Klient() const override { return p() ? p()->klient->size() : QSize(); }
    QRect Maskotka() const override { return p() ? p()->AsystentMaskotka->geometry() : QRect(); }
    // isVisibleTo asks whether the mascot would show if klient were visible. A minimised or hidden
    // main window therefore does not make the mascot read as hidden, as isVisible() would.
    bool MaskotkaWidoczna() const override { return p() && p()->AsystentMaskotka->isVisibleTo(p()->klient); }
    bool MaskotkaCiagnieta() const override { return p() && p()->CzyCiagnieMaskote(); }
    void PrzesunMaskotke(QPoint q) override
    {
        if (p()) p()->AsystentMaskotka->move(q);
    }
    void MaskotkaNaWierzch() override
    {
        if (p()) p()->AsystentMaskotka->raise();
    }
    void RysujMaskotke(int takt, int podniecenie, int stan) override
    {
        if (!p()) return;
        // A new QImage has uninitialised pixels, so the drawing routine has to fill the whole 52 ×
        // 52 square, background included. A negative takt is passed on as 0.
        QImage klatka(kRozmiarMaskotki, kRozmiarMaskotki, QImage::Format_RGB32);
        ::RysujMaskote(klatka, kFuksja, std::max(0, takt), podniecenie, false, stan);
        QPixmap obraz = QPixmap::fromImage(klatka);
        // The background must be painted in exactly this colour: kFuksja 0x00FF00FF is red 255,
        // green 0, blue 255. The mask makes matching pixels transparent, and a pixel even one
        // shade off stays opaque. Change the constant and this QColor together.
        obraz.setMask(obraz.createMaskFromColor(QColor(255, 0, 255)));
        p()->AsystentMaskotka->setPixmap(obraz);
    }
    QRect Czat() const override { return p() ? p()->AsystentPanel->geometry() : QRect(); }
    bool CzatOtwarty() const override { return p() && p()->AsystentPanel->isVisibleTo(p()->klient); }
    void OtworzCzat() override { PokazOknoCzatu(); }
    void ZamknijCzat() override
    {
        if (p()) p()->AsystentPanel->hide();
    }
    void TytulCzatu(const QString& tekst) override
    {
        if (p()) p()->AsystentTytul->setText(tekst);
    }
    bool DymekWidoczny() const override { return dymek && p() && dymek->isVisibleTo(p()->klient); }
    void PokazDymek(const QString& tekst, QPoint q) override
    {
        if (!dymek) return;
        // Text and position are set before show(), so the bubble never appears with its previous
        // text or at its old place. raise() comes last to put it above its sibling widgets.
        dymek->UstawTekst(tekst);
        dymek->move(q);
        dymek->show();
        dymek->raise();
    }
    void ZmienTekstDymka(const QString& tekst) override
    {
        if (!dymek) return;
        dymek->UstawTekst(tekst);
        // repaint() paints at once instead of waiting for the event loop, so the new text is on
        // screen when the call returns. On a hidden bubble it paints nothing.
        dymek->repaint();
    }
    void PrzesunDymek(QPoint q) override
    {
        if (dymek) dymek->move(q);
    }
    void UkryjDymek() override
    {
        if (dymek) dymek->hide();
    }
    void DymekNaWierzch() override
    {
        if (dymek) dymek->raise();
    }
    // Mapped into klient's coordinates, the same ones PrzesunDymek moves the bubble in. Without a
    // panel the result is (0, 0), which looks the same as a pointer in klient's top left corner.
    QPoint Kursor() const override { return p() ? p()->klient->mapFromGlobal(KursorAsystenta()) : QPoint(); }
    bool KursorNadWykresem() const override
    {
        // The hook gets the global position, not the mapped one from Kursor(). While no hook is
        // set, the cursor counts as not over the chart.
        return HakiPaneluAsystenta.nadWykresem && HakiPaneluAsystenta.nadWykresem(KursorAsystenta());
    }
};

// Owns the object that the raw pointer WidokAsystenta refers to, so that pointer has to be cleared
// before this one is reset.
std::unique_ptr<TWidokPanelu> widok;

}  // namespace

TDymekAsystenta::TDymekAsystenta(QWidget* klient) : QFrame(klient)
{
    setObjectName(QStringLiteral("AsystentDymek"));
    setFrameStyle(QFrame::NoFrame);
    setFixedSize(kSzerokoscDymka, kWysokoscDymka);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    QPainterPath ksztalt;
    // kRog is the full width of the corner ellipse while addRoundedRect takes radii, hence 14 /
    // 2.0 = 7 px.
    ksztalt.addRoundedRect(QRectF(0, 0, kSzerokoscDymka, kWysokoscDymka), kRog / 2.0, kRog / 2.0);
    // The mask also limits mouse input: a click in a cut-off corner goes to whatever lies beneath
    // the bubble.
    setMask(QRegion(ksztalt.toFillPolygon().toPolygon()));
    AsystentDymekTekst = new QLabel(this);
    AsystentDymekTekst->setObjectName(QStringLiteral("AsystentDymekTekst"));
    // In a 252 × 92 bubble this leaves 12 px free at the left and right (12 + 228 = 240) and 10 px
    // above and below (10 + 72 = 82). The label does not follow a change of the bubble's size.
    AsystentDymekTekst->setGeometry(12, 10, 228, 72);
    AsystentDymekTekst->setWordWrap(true);
    AsystentDymekTekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AsystentDymekTekst->setAttribute(Qt::WA_TranslucentBackground);
    AsystentDymekTekst->setCursor(Qt::PointingHandCursor);
    AsystentDymekTekst->installEventFilter(this);
    // Qt shows children along with their parent unless they were hidden explicitly. Without this
    // call the bubble would appear when the main window is first shown.
    hide();
}

// Font and colours are set again with each text, so a change of CiemnyMotyw reaches the bubble at
// its next text, not at the moment of the switch. The bubble paints the Window colour as
// background, and the translucent label draws only its text over it.
void TDymekAsystenta::UstawTekst(const QString& tekst)
{
    QFont f(platform::RodzinaCzcionki(QStringLiteral("Tahoma")));
    f.setPointSize(9);
    AsystentDymekTekst->setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CiemnyMotyw ? QColor(72, 64, 52) : QColor(255, 245, 204));
    pal.setColor(QPalette::WindowText, CiemnyMotyw ? QColor(255, 200, 80) : QColor(64, 48, 32));
    setPalette(pal);
    AsystentDymekTekst->setPalette(pal);
    AsystentDymekTekst->setText(tekst);
}

void TDymekAsystenta::AsystentDymekClick()
{
    UkryjDymekAsystenta();
    PokazOknoCzatu();
}

bool TDymekAsystenta::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == AsystentDymekTekst && zdarzenie->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton) {
        AsystentDymekClick();
        // Returning true ends the press here. Otherwise it would go on from the label to
        // mousePressEvent of the bubble and run the click a second time.
        return true;
    }
    return QFrame::eventFilter(obiekt, zdarzenie);
}

void TDymekAsystenta::mousePressEvent(QMouseEvent* zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton) AsystentDymekClick();
}

// Does nothing while a bubble exists, so repeated calls do not stack widgets or timers. The view
// is created and installed before the first drawing, because RysujMaskotkeAsystenta draws only
// through it. The timer is left stopped; UruchomZegarAsystenta starts it.
void ZbudujDymekIZegar(TPanelAsystenta* panel)
{
    if (!panel || dymek) return;
    dymek = new TDymekAsystenta(panel->klient);
    widok = std::make_unique<TWidokPanelu>();
    WidokAsystenta = widok.get();
    ZresetujMaskotke();
    zegar = new QTimer(panel);
    zegar->setObjectName(QStringLiteral("AsystentTimer"));
    // 40 ms gives 25 ticks a second. The panel as the connection's context ends the connection
    // when the panel is destroyed.
    zegar->setInterval(40);
    QObject::connect(zegar, &QTimer::timeout, panel, [] { AsystentTimerTimer(); });
    // No tick has run yet, so the first picture is drawn by hand.
    RysujMaskotkeAsystenta();
}

void ZapomnijDymekIZegar()
{
    // Cleared first, so the shared pointer never refers to a destroyed view. The deletes below
    // also work when Qt has already removed the objects with their parent, since the QPointers are
    // null then. Afterwards ZbudujDymekIZegar can build everything again.
    WidokAsystenta = nullptr;
    widok.reset();
    delete zegar.data();
    delete dymek.data();
    OdswiezLustroOkna();
}

TDymekAsystenta* AsystentDymek() { return dymek.data(); }
QTimer* AsystentTimer() { return zegar.data(); }

void UruchomZegarAsystenta(bool pokaz)
{
    if (pokaz) {
        // start() on a running QTimer begins its interval anew, so calls repeated faster than
        // every 40 ms would keep putting the tick off. Hence the isActive() test.
        if (zegar && !zegar->isActive()) zegar->start();
        OdswiezLustroOkna();
        return;
    }
    if (zegar) zegar->stop();
    UkryjDymekAsystenta();
}

void ZastosujLustroAsystenta(bool wEksporcie)
{
    // Makes the two calls a pair: a call with false restores only after a call with true has
    // hidden the windows, and otherwise leaves them alone. Repeated calls with true are harmless.
    static bool ukryte = false;  // hidden for an export, to be shown again
    TPanelAsystenta* p = PanelAsystenta();
    if (!p) return;
    if (wEksporcie) {
        p->AsystentMaskotka->hide();
        p->AsystentPanel->hide();
        if (dymek) dymek->hide();
        ukryte = true;
        return;
    }
    if (!ukryte) return;
    ukryte = false;
    const TStanOknaGlownego& o = StanOknaGlownego;
    // The mascot needs both the mirror's flag and the assistant being shown now, so switching the
    // assistant off during the export is respected.
    p->AsystentMaskotka->setVisible(o.MaskotkaWidoczna && CzyAsystentWidoczny());
    p->AsystentPanel->setVisible(o.PanelCzatuWidoczny);
    if (o.PanelCzatuWidoczny) p->AsystentPanel->raise();
    // Raised after the chat window, so the mascot ends up in front of it.
    p->AsystentMaskotka->raise();
}

void RysujMaskotkeAsystenta()
{
    if (widok) widok->RysujMaskotke(LicznikTykniec, OdliczaniePodniecenia, StanMaskotki);
}

}  // namespace assistant
