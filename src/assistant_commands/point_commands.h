#pragma once
// The interpreter's families that create a chart point: from two independent
// air properties, on the straight segment between two chart points, and on a
// slope line (SHR or heat-to-moisture ratio) drawn from a chart point; and the
// family that matches when nothing else did. Each answers in the chat and
// returns true when it handled the line.
#include "assistant_commands/command_analysis.h"

namespace assistant {

// "wstaw punkt na przemianie P1 P2 t=24": a point at t=, x= or rh= on the line
// A-B (A and B the first two named points), or an existing point named by
// nazwa= moved there.
bool PoleceniePunktNaPrzemianie(RozbiorPolecenia& r, bool MoznaLLM);
// "wstaw punkt t=40 shr=0.9 od P1": a point at t= on the line through A of
// slope eps (from shr= or eps=), and the process from A to it.
bool PoleceniePunktNaLiniiKierunkowej(RozbiorPolecenia& r, bool MoznaLLM);
// "t=20 rh=50", "wstaw punkt x=8 h=40 nazwa=p5": a point from the first pair of
// t, rh, x, h present in the order t+rh, t+x, t+h, x+h, x+rh, h+rh. With fewer
// than two a hint, or, when the line may go to the model, not handled.
bool PolecenieWstawPunkt(RozbiorPolecenia& r, bool MoznaLLM);
// Nothing matched: not handled, no reply.
bool NicNiePasuje(RozbiorPolecenia& r, bool MoznaLLM);

}  // namespace assistant
