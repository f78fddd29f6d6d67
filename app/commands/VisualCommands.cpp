// Script commands of this concern (filled in by its owner).
#include "CommandTable.h"

namespace simhost {

void RegisterVisualCommands(CommandTable&) {}

}  // namespace simhost
