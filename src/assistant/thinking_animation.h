#pragma once
// The mascot's thinking animation while the analysis engine computes: step 0
// starts it, each later step (one per search pass) refreshes it, and after a
// search it is cut short. The work is the mascot's (mascot_timer.h); the steps
// are also kept in order so that callers and tests can read back what the
// animation was asked to show.
#include <QList>

namespace assistant {

// Starts (krok 0) or refreshes (krok > 0) the thinking animation.
void AnimujMyslenie(int krok);

// The steps received since the last WyczyscKrokiMyslenia, in order.
const QList<int>& KrokiMyslenia();
void WyczyscKrokiMyslenia();

// After a search: the bubble stays at most 40 ticks more, and a running
// computing pose at most 75 ticks, so the mascot does not keep "thinking" long
// after the answer is out.
void SkrocMyslenie();

}  // namespace assistant
