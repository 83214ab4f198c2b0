#pragma once
// The mascot drawn into a picture control: the frame goes into the control's
// picture, on the panel's colour when a panel is given (nothing while that
// panel is hidden), else on the given background.
class QLabel;
class QWidget;

// Arguments as the frame routine's; `KolorTla` (0x00BBGGRR) when no panel is given.
void RysujMaskote(QLabel* Obraz, QWidget* Panel, int Takt, int Ozywienie, bool Swietowanie, int KolorTla, int Stan);
