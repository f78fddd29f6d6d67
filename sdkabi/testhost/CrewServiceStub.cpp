// The crew service's library as the test host's module folder holds it: the
// action-zone table alone, empty, as the crew service's own is at its load.
#include "ActionZoneTable.h"

extern "C" __declspec(dllexport) ActionZoneTable* GetActionStructureAdress() {
    static ActionZoneTable table;
    return &table;
}
