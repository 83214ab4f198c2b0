#pragma once
// The program's hint window and hint timings: every widget's hint is shown in
// one word-wrapping window a quarter of the screen wide at most, and one set of
// timings (shown at all, pause before, short pause to the next control's hint,
// display time) holds for every window; the last set put in force stays.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

// The application's hint timings [ms].
struct TCzasyPodpowiedzi {
    bool wlaczone = true;   // hints shown at all
    int pauza = 500;        // rest of the pointer before the first hint
    int ukrycie = 2500;     // display time of a hint
    int krotkaPauza = 50;   // wait before the next control's hint while one shows
};
extern TCzasyPodpowiedzi CzasyPodpowiedzi;

// Puts CzasyPodpowiedzi in force for every window: the pauses through the
// application's style (set once, over the style in use), the display time
// through the hint window.
void ZastosujCzasyPodpowiedzi();

// The hint window: a tooltip-flagged widget that wraps its text to a quarter of
// the screen under the pointer, in the tooltip font and colours.
class TMyHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TMyHintWindow(QWidget* parent = nullptr);
    // The text measured in the hint font, word-wrapped to MaxWidth div 4 from
    // (0, 0, MaxWidth div 4, 0), grown by 4 px on every side [px].
    QRect CalcHintRect(int MaxWidth, const QString& text) const;
    // Shows `text` for `widget` near the global point `pos`, sized by
    // CalcHintRect over the available width of the screen at `pos`; an empty
    // text hides the window.
    void PokazPodpowiedz(QWidget* widget, const QString& text, const QPoint& pos);
    void Ukryj();
    const QString& Tekst() const { return tekst_; }
    QWidget* Kontrolka() const { return kontrolka_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString tekst_;
    QPointer<QWidget> kontrolka_;
    QTimer ukrycie_;
};

// Installs the hint window for the whole application (once; later calls do
// nothing): one event filter takes every widget's hint to TMyHintWindow.
void InstalujOknoPodpowiedzi();
// The application's hint window; nullptr before InstalujOknoPodpowiedzi.
TMyHintWindow* OknoPodpowiedzi();
