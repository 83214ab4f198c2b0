#pragma once
// The recording panel on the main window: the microphone glyph the timer
// blinks, the status line with the seconds left, and the stop and cancel
// buttons. Made once on first use, then shown over the chart while a
// recording runs.
#include <QString>

#include <functional>

class QColor;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace assistant {

struct TPanelNagrywania {
    QFrame* PanelNagrywania = nullptr;
    QLabel* Glif = nullptr;
    QLabel* Status = nullptr;
    QPushButton* AsystentGlosStop = nullptr;
    QPushButton* AsystentGlosAnuluj = nullptr;
};

// The panel on `klient` (made on the first call); the buttons run `stop` and
// `anuluj` (TForm25.AsystentGlosStopClick / AsystentGlosAnulujClick).
TPanelNagrywania& PanelNagrywania(QWidget* klient, std::function<void()> stop, std::function<void()> anuluj);
// The panel, or nullptr before it is made.
TPanelNagrywania* IstniejacyPanelNagrywania();
// Every showing: theme colours, texts, left (client width − 300) div 2, top 120, in front.
void PokazPanelNagrywania();
void UkryjPanelNagrywania();
// The timer's status text and the glyph's blink colour.
void UstawStatusNagrywania(const QString& tekst);
void UstawKolorMikrofonu(const QColor& kolor);
// Forgets the panel (its main window is gone).
void ZapomnijPanelNagrywania();

}  // namespace assistant
