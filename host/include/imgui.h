// Dear ImGui for modules' dialogs: the system's ImGui, and what newer versions
// have that the system's lacks, declared here and defined by libhost. The
// host draws an ImGui dialog only when a test asks it to, in a frame of its
// own without a screen.
#pragma once

#if __has_include(<imgui/imgui.h>)
#include <imgui/imgui.h>
#define VEXA_HAVE_IMGUI 1

namespace ImGui {
#if IMGUI_VERSION_NUM < 18940
// A separator with a label at its start.
IMGUI_API void SeparatorText(const char* label);
#endif
#if IMGUI_VERSION_NUM < 18980
// A tooltip for the last item while it is hovered.
IMGUI_API bool BeginItemTooltip();
IMGUI_API void SetItemTooltip(const char* fmt, ...) IM_FMTARGS(1);
#endif
}  // namespace ImGui
#endif
