#pragma once
// One complete hydraulic solve of the drawn network: checks of the drawing, node
// roles, numbering from the source, boundary conditions, outer passes of sizing,
// geometric losses and the nodal solver, then every result of segments and
// nodes, the circuits from the source to each receiver, the pressure reference,
// the thermal pass and the warnings. Texts in Polish or English by CzyPolskiRV.
#include "network/engine/model.h"

#include <QString>

namespace network {

// One solve of the model. True when results were produced; otherwise
// KomunikatObliczen says why. A cancel (PostepObliczen) puts the model back as it
// was at the call and returns false with an empty message.
bool PoliczSiec();
// After a calculation that began with the model `przed`: when a cancel was
// asked for, puts that model back with an empty message and the installation
// not calculated, and answers true; otherwise changes nothing.
bool CofnijGdyAnulowano(const TModelRV& przed);

// Warning text of a solved model; empty when there is nothing to say.
void ZbierzOstrzezenia(QString& tekst);
// The flow balance line: sources against receivers.
void TekstBilansu(QString& tekst);
bool CzySaCzynneTryskacze();

}  // namespace network
