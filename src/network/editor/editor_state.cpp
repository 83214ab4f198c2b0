// Defaults of the editor's drawing parameters.
#include "network/editor/editor_state.h"

namespace network {

TKsztaltRV RysKsztalt = ksOkragly;
double RysDN = 0;
double RysA = 200;
double RysB = 200;
double RysQ = 0.5;

void DomyslneParametryRysowania()
{
    RysKsztalt = ksOkragly;
    RysDN = 0;
    RysA = RysB = 200;
    RysQ = 0.5;
}

bool TrybSymulacjiRV = false;
QString FolderSymulacjiRV;

}  // namespace network
