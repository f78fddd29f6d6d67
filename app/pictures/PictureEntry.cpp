// The entry point that simhost finds in the picture library by name.
#include <cstring>

#include "PictureLibrary.h"
#include "plot/PlotCommand.h"
#include "render/RenderCommand.h"

extern "C" __attribute__((visibility("default"))) int SimhostPictureMain(
    int argc, char** argv, simhost::RunOptionParser parseRunOptions) {
    if (argc > 1 && std::strcmp(argv[1], "render") == 0)
        return simhost::RenderMain(argc, argv, parseRunOptions);
    return simhost::PlotMain(argc, argv);
}

// simhost calls the entry through this type.
[[maybe_unused]] static constexpr simhost::PictureEntry kEntryType = &SimhostPictureMain;
