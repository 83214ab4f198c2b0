// Thinking animation of the mascot: the steps are recorded and handed to the
// mascot, which draws them while its panel exists.
#include "assistant/thinking_animation.h"

#include "assistant/mascot_timer.h"

namespace assistant {

namespace {

QList<int>& Kroki()
{
    static QList<int> lista;
    return lista;
}

}  // namespace

void AnimujMyslenie(int krok)
{
    Kroki().append(krok);
    AnimujMyslenieMaskotki(krok);
}

const QList<int>& KrokiMyslenia()
{
    return Kroki();
}

void WyczyscKrokiMyslenia()
{
    Kroki().clear();
}

void SkrocMyslenie()
{
    SkrocMyslenieMaskotki();
}

}  // namespace assistant
