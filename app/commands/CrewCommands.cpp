// Script commands of this concern (filled in by its owner).
#include "CommandTable.h"

namespace simhost {

void RegisterCrewCommands(CommandTable&) {}

}  // namespace simhost
