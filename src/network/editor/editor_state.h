#pragma once
// The editor's own globals that outlive its window: the drawing parameters of
// new segments and receivers, and the switch with which the editor's
// self-tests drive a window that must show nothing.
#include "network/engine/model.h"

#include <QString>

namespace network {

extern TKsztaltRV RysKsztalt;   // shape of new segments
extern double RysDN;            // [mm] size of new round segments; 0 = sized
extern double RysA, RysB;       // [mm] sides of new ducts; 0 = sized
extern double RysQ;             // flow given to receivers, in the flow unit
// The drawing parameters back to those of a new session.
void DomyslneParametryRysowania();

// Set by the editor's self-tests: no dialog, menu, box or browser is shown and
// the file commands use fixed names in FolderSymulacjiRV (with its trailing '/').
extern bool TrybSymulacjiRV;
extern QString FolderSymulacjiRV;

}  // namespace network
