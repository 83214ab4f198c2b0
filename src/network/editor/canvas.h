#pragma once
// The small set of drawing primitives the editor's pictures are made of (pen,
// brush, line, ellipse, polygon, filled rectangle, outlined rectangle, text),
// painted on a QPainter or recorded, so that tests can read the mapped
// primitives of a picture as well as its pixels.
// Rectangles and ellipses take left, top, right, bottom with right and bottom
// outside the shape; a text is placed by the top-left corner of its line.
#include <QColor>
#include <QPoint>
#include <QString>
#include <QVector>

class QPainter;

namespace network {

class TPlotnoRV {
public:
    virtual ~TPlotnoRV() = default;
    // Pen: colour, width [px], style; a clear pen when the colour is invalid.
    virtual void Pioro(const QColor& kolor, int szerokosc, Qt::PenStyle styl = Qt::SolidLine) = 0;
    // Brush: solid in the colour, clear when the colour is invalid.
    virtual void Pedzel(const QColor& kolor) = 0;
    virtual void Linia(int x1, int y1, int x2, int y2) = 0;
    virtual void Elipsa(int l, int t, int r, int b) = 0;
    virtual void Wielokat(const QVector<QPoint>& punkty) = 0;
    // Fills with the colour, no outline.
    virtual void WypelnijProstokat(int l, int t, int r, int b, const QColor& kolor) = 0;
    // Outline with the pen, inside with the brush.
    virtual void Prostokat(int l, int t, int r, int b) = 0;
    // Font of the following texts: size [pt], bold, colour; the face is the editor's.
    virtual void Czcionka(int punkty, bool gruba, const QColor& kolor) = 0;
    virtual void Tekst(int x, int y, const QString& tekst) = 0;
    virtual int SzerokoscTekstu(const QString& tekst) = 0;
};

// Paints on a QPainter (antialiasing off, so primitives land on whole pixels).
class TPlotnoQt : public TPlotnoRV {
public:
    explicit TPlotnoQt(QPainter& p);
    void Pioro(const QColor& kolor, int szerokosc, Qt::PenStyle styl) override;
    void Pedzel(const QColor& kolor) override;
    void Linia(int x1, int y1, int x2, int y2) override;
    void Elipsa(int l, int t, int r, int b) override;
    void Wielokat(const QVector<QPoint>& punkty) override;
    void WypelnijProstokat(int l, int t, int r, int b, const QColor& kolor) override;
    void Prostokat(int l, int t, int r, int b) override;
    void Czcionka(int punkty, bool gruba, const QColor& kolor) override;
    void Tekst(int x, int y, const QString& tekst) override;
    int SzerokoscTekstu(const QString& tekst) override;

private:
    QPainter& p_;
    QColor kolorTekstu_{Qt::black};
};

// The face of every text of the drawing (the font table's stand-in for "Segoe UI").
QString RodzinaRysunku();

// Records every primitive with the pen, brush and font in force, and passes it
// on to another canvas when one is given.
class TPlotnoZapis : public TPlotnoRV {
public:
    enum TRodzaj { Linia_, Elipsa_, Wielokat_, Wypelnienie_, Prostokat_, Tekst_ };
    struct TPrymityw {
        TRodzaj Rodzaj;
        QVector<QPoint> Punkty;     // line ends, polygon points, or the two corners (left-top, right-bottom)
        QColor Pioro;               // invalid: clear pen
        int Szerokosc = 1;
        Qt::PenStyle Styl = Qt::SolidLine;
        QColor Pedzel;              // invalid: clear brush
        QString Tekst;
        int Punkty_ = 8;            // font size [pt]
        bool Gruba = false;
        QColor KolorTekstu;
    };
    explicit TPlotnoZapis(TPlotnoRV* dalej = nullptr);
    QVector<TPrymityw> Zapis;

    void Pioro(const QColor& kolor, int szerokosc, Qt::PenStyle styl) override;
    void Pedzel(const QColor& kolor) override;
    void Linia(int x1, int y1, int x2, int y2) override;
    void Elipsa(int l, int t, int r, int b) override;
    void Wielokat(const QVector<QPoint>& punkty) override;
    void WypelnijProstokat(int l, int t, int r, int b, const QColor& kolor) override;
    void Prostokat(int l, int t, int r, int b) override;
    void Czcionka(int punkty, bool gruba, const QColor& kolor) override;
    void Tekst(int x, int y, const QString& tekst) override;
    int SzerokoscTekstu(const QString& tekst) override;

    // The recorded texts, in order.
    QStringList Teksty() const;

private:
    TPrymityw Nowy(TRodzaj r) const;
    TPlotnoRV* dalej_;
    QColor pioro_{Qt::black};
    int szerokosc_ = 1;
    Qt::PenStyle styl_ = Qt::SolidLine;
    QColor pedzel_;
    int punkty_ = 8;
    bool gruba_ = false;
    QColor kolorTekstu_{Qt::black};
};

}  // namespace network
