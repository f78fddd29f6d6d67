// The entry point of a console program linked without Visual Studio's
// runtime: the program's statics, its arguments from msvcrt.dll, main, and
// its exit routines before the C library's exit.
#include <cstdlib>

#include "StaticInit.h"

namespace {
struct StartupInfo {
    int newMode;
};
}  // namespace

extern "C" __declspec(dllimport) int __cdecl __getmainargs(int* argc, char*** argv, char*** env,
                                                           int expandWildcards, StartupInfo* info);

int main(int argc, char** argv);

extern "C" int mainCRTStartup() {
    sdkabi::RunInitialisers();
    int argc = 0;
    char** argv = nullptr;
    char** env = nullptr;
    StartupInfo info{0};
    __getmainargs(&argc, &argv, &env, 0, &info);
    const int status = main(argc, argv);
    sdkabi::RunExitRoutines();
    std::exit(status);
}
