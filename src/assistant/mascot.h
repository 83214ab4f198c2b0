#pragma once
// The mascot's mood as the assistant's answers set it: its pose, the ticks the
// pose lasts and the excitement countdown. The 40 ms timer that runs them down
// and draws the sprite comes with the panel; until then they are plain values.
namespace assistant {

// Pose: 0 neutral, 4 puzzled, 5 pleased, 21 questioning (others: idle,
// asleep and thinking variations).
extern int StanMaskotki;
extern int CzasStanuMaskotki;       // ticks left in the pose
extern int OdliczaniePodniecenia;   // excitement countdown, ticks

// Rebuilds the mascot's hint text (after new translations); nothing to do
// while no panel is built.
void OdswiezPodpowiedzMaskotki();

}  // namespace assistant
