// Envelope step of the room simulation. Until the layered conduction and the
// solar gains are written, the envelope contributes no heat and its nodes and
// surfaces keep their temperatures.
#include "simulation/engine/envelope.h"

namespace simulation {

EnvelopeStepResult KrokObudowy48(const EnvelopeStepInput& /*in*/, EnvelopeState& /*stan*/)
{
    return {};
}

}  // namespace simulation
