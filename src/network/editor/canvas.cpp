// Primitives on a QPainter with the editor's pixel conventions, and the
// recording canvas of the tests and the self-tests.
#include "network/editor/canvas.h"

#include "platform/gui/font_table.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace network {

namespace {

// Qt rejects point sizes of zero or less, so the size is held at 1 or more. Drawing and the
// recorder's own measuring both take their font from here, which keeps text widths consistent
// between them.
QFont CzcionkaRysunku(int punkty, bool gruba)
{
    QFont f(RodzinaRysunku());
    f.setPointSize(std::max(1, punkty));
    f.setBold(gruba);
    return f;
}

}  // namespace

QString RodzinaRysunku() { return platform::RodzinaCzcionki(QStringLiteral("Segoe UI")); }

// The painter is held by reference and has to outlive the canvas. Its hints, brush and font are
// changed and not put back. Shapes are drawn without smoothing, text with it.
TPlotnoQt::TPlotnoQt(QPainter& p) : p_(p)
{
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setBrush(Qt::NoBrush);
    p_.setFont(CzcionkaRysunku(8, false));
}

void TPlotnoQt::Pioro(const QColor& kolor, int szerokosc, Qt::PenStyle styl)
{
    // An invalid colour is the way to ask for no outline; Pedzel uses the same convention for no
    // fill.
    if (!kolor.isValid()) {
        p_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(kolor, std::max(1, szerokosc), styl, Qt::RoundCap, Qt::RoundJoin);
    // Width 0 makes a cosmetic pen, which stays one pixel wide whatever the painter's scale.
    if (szerokosc <= 1) pen.setWidth(0);
    p_.setPen(pen);
}

void TPlotnoQt::Pedzel(const QColor& kolor)
{
    p_.setBrush(kolor.isValid() ? QBrush(kolor) : QBrush(Qt::NoBrush));
}

void TPlotnoQt::Linia(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

// Right and bottom are exclusive. Qt's outline reaches one pixel beyond the given width, hence the
// extra -1: from 0 to 10 the width is 9 and pixels 0..9 are touched. A fill has no such extra
// pixel and uses the full 10.
void TPlotnoQt::Elipsa(int l, int t, int r, int b) { p_.drawEllipse(QRect(l, t, r - l - 1, b - t - 1)); }

void TPlotnoQt::Wielokat(const QVector<QPoint>& punkty) { p_.drawPolygon(QPolygon(punkty)); }

void TPlotnoQt::WypelnijProstokat(int l, int t, int r, int b, const QColor& kolor)
{
    p_.fillRect(QRect(l, t, r - l, b - t), kolor);
}

void TPlotnoQt::Prostokat(int l, int t, int r, int b) { p_.drawRect(QRect(l, t, r - l - 1, b - t - 1)); }

void TPlotnoQt::Czcionka(int punkty, bool gruba, const QColor& kolor)
{
    p_.setFont(CzcionkaRysunku(punkty, gruba));
    kolorTekstu_ = kolor;
}

void TPlotnoQt::Tekst(int x, int y, const QString& tekst)
{
    // QPainter writes text with the pen: the line pen is kept aside for it.
    const QPen pioro = p_.pen();
    p_.setPen(kolorTekstu_);
    const QFontMetrics fm(p_.font());
    // Callers give the top of the text, while Qt expects the baseline. With y = 100 and an ascent
    // of 12 the baseline lies at 112.
    p_.drawText(x, y + fm.ascent(), tekst);
    p_.setPen(pioro);
}

int TPlotnoQt::SzerokoscTekstu(const QString& tekst) { return QFontMetrics(p_.font()).horizontalAdvance(tekst); }

TPlotnoZapis::TPlotnoZapis(TPlotnoRV* dalej) : dalej_(dalej) {}

// Each primitive gets a copy of the pen, brush and font in force when it is drawn, so later
// changes don't alter what is already recorded.
TPlotnoZapis::TPrymityw TPlotnoZapis::Nowy(TRodzaj r) const
{
    TPrymityw p;
    p.Rodzaj = r;
    p.Pioro = pioro_;
    p.Szerokosc = szerokosc_;
    p.Styl = styl_;
    p.Pedzel = pedzel_;
    p.Punkty_ = punkty_;
    p.Gruba = gruba_;
    p.KolorTekstu = kolorTekstu_;
    return p;
}

void TPlotnoZapis::Pioro(const QColor& kolor, int szerokosc, Qt::PenStyle styl)
{
    pioro_ = kolor;
    szerokosc_ = szerokosc;
    styl_ = styl;
    if (dalej_) dalej_->Pioro(kolor, szerokosc, styl);
}

void TPlotnoZapis::Pedzel(const QColor& kolor)
{
    pedzel_ = kolor;
    if (dalej_) dalej_->Pedzel(kolor);
}

void TPlotnoZapis::Linia(int x1, int y1, int x2, int y2)
{
    TPrymityw p = Nowy(Linia_);
    p.Punkty = {QPoint(x1, y1), QPoint(x2, y2)};
    Zapis.append(p);
    if (dalej_) dalej_->Linia(x1, y1, x2, y2);
}

void TPlotnoZapis::Elipsa(int l, int t, int r, int b)
{
    TPrymityw p = Nowy(Elipsa_);
    // The corners are stored as the caller gave them, without the pixel correction TPlotnoQt
    // applies.
    p.Punkty = {QPoint(l, t), QPoint(r, b)};
    Zapis.append(p);
    if (dalej_) dalej_->Elipsa(l, t, r, b);
}

void TPlotnoZapis::Wielokat(const QVector<QPoint>& punkty)
{
    TPrymityw p = Nowy(Wielokat_);
    p.Punkty = punkty;
    Zapis.append(p);
    if (dalej_) dalej_->Wielokat(punkty);
}

void TPlotnoZapis::WypelnijProstokat(int l, int t, int r, int b, const QColor& kolor)
{
    TPrymityw p = Nowy(Wypelnienie_);
    p.Punkty = {QPoint(l, t), QPoint(r, b)};
    // The fill brings its own colour and has no outline, so these two replace the copied state.
    // The current pen and brush stay as they were for the next primitive.
    p.Pedzel = kolor;
    p.Pioro = QColor();
    Zapis.append(p);
    if (dalej_) dalej_->WypelnijProstokat(l, t, r, b, kolor);
}

void TPlotnoZapis::Prostokat(int l, int t, int r, int b)
{
    TPrymityw p = Nowy(Prostokat_);
    p.Punkty = {QPoint(l, t), QPoint(r, b)};
    Zapis.append(p);
    if (dalej_) dalej_->Prostokat(l, t, r, b);
}

void TPlotnoZapis::Czcionka(int punkty, bool gruba, const QColor& kolor)
{
    punkty_ = punkty;
    gruba_ = gruba;
    kolorTekstu_ = kolor;
    if (dalej_) dalej_->Czcionka(punkty, gruba, kolor);
}

void TPlotnoZapis::Tekst(int x, int y, const QString& tekst)
{
    TPrymityw p = Nowy(Tekst_);
    p.Punkty = {QPoint(x, y)};
    p.Tekst = tekst;
    Zapis.append(p);
    if (dalej_) dalej_->Tekst(x, y, tekst);
}

int TPlotnoZapis::SzerokoscTekstu(const QString& tekst)
{
    // With a canvas behind it the recorder passes on that canvas's width, so a layout comes out
    // the same with or without recording. Alone, it measures with the font last set.
    if (dalej_) return dalej_->SzerokoscTekstu(tekst);
    return QFontMetrics(CzcionkaRysunku(punkty_, gruba_)).horizontalAdvance(tekst);
}

QStringList TPlotnoZapis::Teksty() const
{
    QStringList t;
    // Texts come back in the order they were drawn, repeats included.
    for (const TPrymityw& p : Zapis)
        if (p.Rodzaj == Tekst_) t.append(p.Tekst);
    return t;
}

}  // namespace network
