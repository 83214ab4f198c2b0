#pragma once
// The assistant's speech bubble and its 40 ms timer on the main window: the
// rounded bubble beside the mascot (a click hides it and opens the chat
// window), the timer that runs the mascot's tick while the assistant is shown,
// and the windows as the tick sees them.
#include <QFrame>

#include <functional>

class QLabel;
class QTimer;

namespace assistant {

class TPanelAsystenta;

// The bubble: 252 × 92, clipped to a rounded rectangle, with its text label.
class TDymekAsystenta : public QFrame {
public:
    explicit TDymekAsystenta(QWidget* klient);
    QLabel* AsystentDymekTekst = nullptr;
    // Text and theme colours.
    void UstawTekst(const QString& tekst);
    // TForm25.AsystentDymekClick: hides the bubble and opens the chat window.
    void AsystentDymekClick();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
};

// Where the cursor is (global position); the real pointer unless a test sets it.
extern std::function<QPoint()> KursorAsystenta;

// Builds the bubble and the timer for the panel (the panel builder's step) and
// drops them with it.
void ZbudujDymekIZegar(TPanelAsystenta* panel);
void ZapomnijDymekIZegar();
// The bubble and the timer, or nullptr before they exist.
TDymekAsystenta* AsystentDymek();
QTimer* AsystentTimer();
// The timer runs only while the assistant is shown; hiding also hides the bubble.
void UruchomZegarAsystenta(bool pokaz);
// A clean picture export hides the mascot, the chat window and the bubble
// (w eksporcie true); the end of the export shows again what the window
// mirror says was shown.
void ZastosujLustroAsystenta(bool wEksporcie);
// Draws the mascot's current frame now.
void RysujMaskotkeAsystenta();

}  // namespace assistant
