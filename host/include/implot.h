// ImPlot, the plotting companion of Dear ImGui, as modules' dialogs use it.
// The system has no ImPlot, and the host draws dialogs without a screen: a
// plot here is never shown, so BeginPlot answers false and the plotting calls
// between it and EndPlot are not reached.
#pragma once

#include "imgui.h"

#ifdef VEXA_HAVE_IMGUI
// Lets dialog code written against ImPlot compile and link with nothing behind it: integer aliases
// and enumerators supply the names, and inline functions with empty bodies take the calls. No
// state is kept, so setup calls made ahead of BeginPlot have no later effect. All of it exists
// only when imgui.h found the system's ImGui, since the signatures use ImVec2 and ImVec4.
struct ImPlotContext;
// The aliases are plain int, so enumerators combined with | pass as arguments without a cast.
typedef int ImAxis;
typedef int ImPlotFlags;
typedef int ImPlotAxisFlags;
typedef int ImPlotCond;
typedef int ImPlotLocation;
typedef int ImPlotLegendFlags;
typedef int ImPlotLineFlags;
typedef int ImPlotScatterFlags;
typedef int ImPlotBarsFlags;
typedef int ImPlotShadedFlags;
typedef int ImPlotTextFlags;
typedef int ImPlotCol;
typedef int ImPlotMarker;

// The axes count on from 0, X before Y: ImAxis_Y1 is 3 and ImAxis_COUNT is 6.
enum { ImAxis_X1 = 0, ImAxis_X2, ImAxis_X3, ImAxis_Y1, ImAxis_Y2, ImAxis_Y3, ImAxis_COUNT };
// Each flag is one bit, except CanvasOnly, a union: 55 = 1 + 2 + 4 + 16 + 32, which leaves out
// NoInputs (8).
enum { ImPlotFlags_None = 0, ImPlotFlags_NoTitle = 1, ImPlotFlags_NoLegend = 2,
       ImPlotFlags_NoMouseText = 4, ImPlotFlags_NoInputs = 8, ImPlotFlags_NoMenus = 16,
       ImPlotFlags_NoBoxSelect = 32, ImPlotFlags_NoFrame = 64, ImPlotFlags_Equal = 128,
       ImPlotFlags_Crosshairs = 256, ImPlotFlags_CanvasOnly = 55 };
// Lock covers two bits, 16384 + 32768 = 49152, so test it against the whole mask.
enum { ImPlotAxisFlags_None = 0, ImPlotAxisFlags_NoLabel = 1, ImPlotAxisFlags_NoGridLines = 2,
       ImPlotAxisFlags_NoTickMarks = 4, ImPlotAxisFlags_NoTickLabels = 8,
       ImPlotAxisFlags_NoInitialFit = 16, ImPlotAxisFlags_NoMenus = 32,
       ImPlotAxisFlags_NoSideSwitch = 64, ImPlotAxisFlags_NoHighlight = 128,
       ImPlotAxisFlags_Opposite = 256, ImPlotAxisFlags_Foreground = 512,
       ImPlotAxisFlags_Invert = 1024, ImPlotAxisFlags_AutoFit = 2048,
       ImPlotAxisFlags_RangeFit = 4096, ImPlotAxisFlags_Lock = 49152 };
enum { ImPlotCond_None = 0, ImPlotCond_Always = 1, ImPlotCond_Once = 2 };
// Corners are the sum of their sides: NorthEast is 1 + 8 = 9, SouthWest 2 + 4 = 6.
enum { ImPlotLocation_Center = 0, ImPlotLocation_North = 1, ImPlotLocation_South = 2,
       ImPlotLocation_West = 4, ImPlotLocation_East = 8, ImPlotLocation_NorthWest = 5,
       ImPlotLocation_NorthEast = 9, ImPlotLocation_SouthWest = 6, ImPlotLocation_SouthEast = 10 };
enum { ImPlotLegendFlags_None = 0, ImPlotLegendFlags_NoButtons = 1,
       ImPlotLegendFlags_Outside = 16, ImPlotLegendFlags_Horizontal = 32 };
enum { ImPlotLineFlags_None = 0, ImPlotScatterFlags_None = 0, ImPlotBarsFlags_None = 0,
       ImPlotShadedFlags_None = 0, ImPlotTextFlags_None = 0 };
enum { ImPlotMarker_None = -1, ImPlotMarker_Circle = 0, ImPlotMarker_Square = 1 };

namespace ImPlot {
// The context type stays incomplete, so callers can only hold this null pointer and hand it back
// to DestroyContext.
inline ImPlotContext* CreateContext() {
    return nullptr;
}
inline void DestroyContext(ImPlotContext* = nullptr) {}
// Code a dialog puts inside its if (BeginPlot(...)) block is skipped too, including work unrelated
// to drawing.
inline bool BeginPlot(const char*, const ImVec2& = ImVec2(-1, 0), ImPlotFlags = 0) {
    return false;
}
inline void EndPlot() {}
inline void SetupAxes(const char*, const char*, ImPlotAxisFlags = 0, ImPlotAxisFlags = 0) {}
inline void SetupAxis(ImAxis, const char* = nullptr, ImPlotAxisFlags = 0) {}
inline void SetupAxisLimits(ImAxis, double, double, ImPlotCond = ImPlotCond_Once) {}
inline void SetupAxesLimits(double, double, double, double, ImPlotCond = ImPlotCond_Once) {}
inline void SetupAxisFormat(ImAxis, const char*) {}
inline void SetupLegend(ImPlotLocation, ImPlotLegendFlags = 0) {}
inline void SetupFinish() {}
inline void SetNextAxisLimits(ImAxis, double, double, ImPlotCond = ImPlotCond_Once) {}
inline void SetNextAxesLimits(double, double, double, double, ImPlotCond = ImPlotCond_Once) {}
inline void SetNextAxesToFit() {}
// In ImPlot a negative alpha or size asks for the automatic style.
inline void SetNextLineStyle(const ImVec4& = ImVec4(0, 0, 0, -1), float = -1) {}
inline void SetNextMarkerStyle(ImPlotMarker = ImPlotMarker_None, float = -1,
                               const ImVec4& = ImVec4(0, 0, 0, -1), float = -1,
                               const ImVec4& = ImVec4(0, 0, 0, -1)) {}
// The third argument picks the overload: a count here, a second array in the next one, whose x and
// y arrays must share one element type. The last default, sizeof(T), is the stride in bytes of a
// packed array, 8 for double.
template <typename T>
inline void PlotLine(const char*, const T*, int, double = 1, double = 0, ImPlotLineFlags = 0,
                     int = 0, int = sizeof(T)) {}
template <typename T>
inline void PlotLine(const char*, const T*, const T*, int, ImPlotLineFlags = 0, int = 0,
                     int = sizeof(T)) {}
template <typename T>
inline void PlotScatter(const char*, const T*, int, double = 1, double = 0,
                        ImPlotScatterFlags = 0, int = 0, int = sizeof(T)) {}
template <typename T>
inline void PlotScatter(const char*, const T*, const T*, int, ImPlotScatterFlags = 0, int = 0,
                        int = sizeof(T)) {}
template <typename T>
inline void PlotBars(const char*, const T*, int, double = 0.67, double = 0, ImPlotBarsFlags = 0,
                     int = 0, int = sizeof(T)) {}
template <typename T>
inline void PlotShaded(const char*, const T*, const T*, int, double = 0, ImPlotShadedFlags = 0,
                       int = 0, int = sizeof(T)) {}
inline void PlotText(const char*, double, double, const ImVec2& = ImVec2(0, 0),
                     ImPlotTextFlags = 0) {}
// The flag behind the pointer is left as it was, so a caller's open state stays set.
inline void ShowDemoWindow(bool* = nullptr) {}
}  // namespace ImPlot
#endif
