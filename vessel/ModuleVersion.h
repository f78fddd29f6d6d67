// The module's version figures, as its exports report them.
#pragma once

// The date of the host interface the module is made for, as the host's Date2Int
// gives it; worked out on the first call, then cached for the process.
int ModuleInterfaceVersion();

// The module's build date.
const char* ModuleBuildDate();
