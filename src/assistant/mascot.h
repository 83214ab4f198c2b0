#pragma once
// The mascot's mood as the assistant's answers set it: its pose, the ticks the
// pose lasts and the excitement countdown, and the mascot's hint. The 40 ms
// tick runs them down (mascot_timer.h) and the panel draws the sprite.
#include <QString>

#include <functional>

namespace assistant {

// Pose: 0 neutral, 4 puzzled, 5 pleased, 21 questioning (others: idle,
// asleep and thinking variations).
extern int StanMaskotki;
extern int CzasStanuMaskotki;       // ticks left in the pose
extern int OdliczaniePodniecenia;   // excitement countdown, ticks

// The mascot's hint in the interface language.
QString TekstPodpowiedziMaskotki();
// Gives the mascot its hint (when the panel is built and after each batch of
// new translations); the panel puts the text on the mascot through the hook.
void UstawPodpowiedzMaskotki();
extern std::function<void(const QString&)> PokazPodpowiedzMaskotki;

}  // namespace assistant
