// The MFD mode base classes. A headless host opens no display: a mode keeps
// its size and vessel, and draws only when a test asks it to update.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DrawAPI.h"
#include "MFDAPI.h"
#include "api/Headless.h"

// The character cell is fixed at 8 by 16, which places both Title forms at x = 8 / 2 = 4 and y =
// 16 / 4 = 4.
MFD::MFD(DWORD w, DWORD h, VESSEL* vessel)
    : W(w), H(h), cw(8), ch(16), pV(vessel), instr(nullptr) {}
MFD::~MFD() = default;
void MFD::InvalidateDisplay() {
    host::api::NoEffect("MFD::InvalidateDisplay (no MFD display)");
}
void MFD::InvalidateButtons() {
    host::api::NoEffect("MFD::InvalidateButtons (no MFD display)");
}
void MFD::Title(HDC hDC, const char* title) const {
    if (hDC && title)
        TextOutA(hDC, static_cast<int>(cw) / 2, static_cast<int>(ch) / 4, title,
                 static_cast<int>(std::strlen(title)));
}
HPEN MFD::SelectDefaultPen(HDC, DWORD) const {
    return nullptr;
}
HFONT MFD::SelectDefaultFont(HDC, DWORD) const {
    return nullptr;
}

bool MFD2::Update(oapi::Sketchpad*) {
    return false;
}
void MFD2::Title(oapi::Sketchpad* skp, const char* title) const {
    if (skp && title)
        skp->Text(static_cast<int>(cw) / 2, static_cast<int>(ch) / 4, title,
                  static_cast<int>(std::strlen(title)));
}
// The pens, fonts and colours of the MFD's palette: made once, shared by all modes.
oapi::Pen* MFD2::GetDefaultPen(DWORD colidx, DWORD intens, DWORD style) const {
    // Static, so the slots start as null, which marks a pen not made yet.
    static oapi::Pen* pens[6][2][3] = {};
    // Indexes past the end are cut to the last entry, which keeps them inside the table: colour 9
    // becomes 5, intensity 7 becomes 1.
    colidx = std::min<DWORD>(colidx, 5), intens = std::min<DWORD>(intens, 1);
    style = std::min<DWORD>(style, 2);
    // A reference to the slot, so that the pen created below is stored in the table as well as
    // returned.
    oapi::Pen*& pen = pens[colidx][intens][style];
    if (!pen) pen = oapiCreatePen(static_cast<int>(style), 1, GetDefaultColour(colidx, intens));
    return pen;
}
// Each font is created at its first request, with the cell height of the mode that asks; index 1
// is the one made with the proportional flag off.
oapi::Font* MFD2::GetDefaultFont(DWORD fontidx) const {
    static oapi::Font* fonts[4] = {};
    fontidx = std::min<DWORD>(fontidx, 3);
    if (!fonts[fontidx])
        fonts[fontidx] =
            oapiCreateFont(static_cast<int>(ch), fontidx != 1, const_cast<char*>("Sans"));
    return fonts[fontidx];
}
DWORD MFD2::GetDefaultColour(DWORD colidx, DWORD intens) const {
    static const DWORD kBright[6] = {0x00FF00, 0x00FFFF, 0xFFFFFF, 0x0000FF, 0xFF8080, 0x8080FF};
    const DWORD c = kBright[std::min<DWORD>(colidx, 5)];
    // Any nonzero intens halves each colour channel. The shift carries a channel's lowest bit into
    // its neighbour, and the mask removes it: 0xFF8080 shifts to 0x7FC040 and masks to 0x7F4040.
    return intens ? (c >> 1) & 0x7F7F7F : c;
}

GraphMFD::GraphMFD(DWORD w, DWORD h, VESSEL* vessel)
    : MFD(w, h, vessel), ngraph(0), graph(nullptr) {}
// Frees the plot arrays but not the absc and data buffers the plots point to; those stay the
// caller's.
GraphMFD::~GraphMFD() {
    for (int g = 0; g < ngraph; ++g) delete[] graph[g].plot;
    delete[] graph;
}
// Returns the new graph's index, which the other methods take as g. Old entries are copied with
// their plot pointers, so the plots pass to the new array. The new entry is zeroed, which gives it
// no plots and a null plot pointer that AddPlot and the destructor can delete[].
int GraphMFD::AddGraph(void) {
    GRAPH* grown = new GRAPH[ngraph + 1];
    for (int g = 0; g < ngraph; ++g) grown[g] = graph[g];
    std::memset(&grown[ngraph], 0, sizeof(GRAPH));
    delete[] graph;
    graph = grown;
    return ngraph++;
}
// Keeps the pointers, not the numbers, so the buffers must outlive the graph's use of them. An
// unknown graph index is ignored.
void GraphMFD::AddPlot(int g, float* absc, float* data, int ndata, int col, int* ofs) {
    if (g < 0 || g >= ngraph) return;
    GRAPH& gr = graph[g];
    auto* grown = new GRAPH::PLOT[gr.nplot + 1];
    for (int p = 0; p < gr.nplot; ++p) grown[p] = gr.plot[p];
    grown[gr.nplot] = {absc, data, ndata, col, ofs};
    delete[] gr.plot;
    gr.plot = grown;
    ++gr.nplot;
}
// Axis 0 is the abscissa; any other value means the data axis, here and in the methods below.
void GraphMFD::SetRange(int g, int axis, float rmin, float rmax) {
    if (g < 0 || g >= ngraph) return;
    if (axis == 0)
        graph[g].absc_min = rmin, graph[g].absc_max = rmax;
    else
        graph[g].data_min = rmin, graph[g].data_max = rmax;
}
// A negative p takes in all plots of the graph, otherwise only plot p counts. Plots spanning 2 to
// 5 and -1 to 3 give -1 to 5. If no plot matches, the range is set to 0 to 0.
void GraphMFD::SetAutoRange(int g, int axis, int p) {
    if (g < 0 || g >= ngraph) return;
    GRAPH& gr = graph[g];
    float lo = 0, hi = 0;
    bool first = true;
    for (int i = 0; i < gr.nplot; ++i) {
        if (p >= 0 && i != p) continue;
        float a, b;
        FindRange(axis == 0 ? gr.plot[i].absc : gr.plot[i].data, gr.plot[i].ndata, a, b);
        lo = first ? a : std::min(lo, a), hi = first ? b : std::max(hi, b);
        first = false;
    }
    SetRange(g, axis, lo, hi);
}
// Works from the range already stored, so SetRange or SetAutoRange has to come first. The step is
// the largest power of ten within the range, and the first tick is the first multiple at or above
// the minimum: 130 to 380 spans 250, giving a step of 100 and a first tick at 200. An empty range
// takes a step of 1, avoiding the logarithm of zero.
void GraphMFD::SetAutoTicks(int g, int axis) {
    if (g < 0 || g >= ngraph) return;
    GRAPH& gr = graph[g];
    const float range = axis == 0 ? gr.absc_max - gr.absc_min : gr.data_max - gr.data_min;
    const float tick = range > 0 ? std::pow(10.0f, std::floor(std::log10(range))) : 1.0f;
    if (axis == 0)
        gr.absc_dtick = tick, gr.absc_tickmin = std::ceil(gr.absc_min / tick) * tick;
    else
        gr.data_dtick = tick, gr.data_tickmin = std::ceil(gr.data_min / tick) * tick;
}
void GraphMFD::SetAxisTitle(int g, int axis, char* title) {
    if (g < 0 || g >= ngraph || !title) return;
    char* dst = axis == 0 ? graph[g].absc_title : graph[g].data_title;
    std::snprintf(dst, 64, "%s", title);
}
void GraphMFD::Plot(HDC, int, int, int, const char*) {
    host::api::NoEffect("GraphMFD::Plot (no MFD display)");
}
// The first value seeds both ends, so the initial zeros do not widen the range of data lying
// wholly above or below zero. Null or empty data gives 0 to 0.
void GraphMFD::FindRange(float* d, int ndata, float& dmin, float& dmax) const {
    dmin = dmax = 0.0f;
    for (int i = 0; d && i < ndata; ++i) {
        dmin = i == 0 ? d[i] : std::min(dmin, d[i]);
        dmax = i == 0 ? d[i] : std::max(dmax, d[i]);
    }
}

// Starts on the vessel that has the focus, with no mode chosen, so Active is false until SetMode
// is called.
ExternMFD::ExternMFD(const MFDSPEC& spec)
    : hVessel(oapiGetFocusObject()),
      DW(spec.pos.right - spec.pos.left),
      DH(spec.pos.bottom - spec.pos.top),
      pmode(MFD_NONE),
      nbt1(spec.nbt_left),
      nbt2(spec.nbt_right),
      bty0(spec.bt_yofs),
      btdy(spec.bt_ydist),
      btpressed(-1),
      instr(nullptr) {}
ExternMFD::~ExternMFD() = default;
// The object's own address serves as the id, so it is unique among the displays alive at one time.
UINT_PTR ExternMFD::Id() const {
    return reinterpret_cast<UINT_PTR>(this);
}
bool ExternMFD::Active() const {
    return pmode != MFD_NONE;
}
OBJHANDLE ExternMFD::GetVessel() const {
    return hVessel;
}
void ExternMFD::SetVessel(OBJHANDLE hV) {
    hVessel = hV;
}
SURFHANDLE ExternMFD::GetDisplaySurface() const {
    return nullptr;
}
const char* ExternMFD::GetButtonLabel(int) const {
    return nullptr;
}
bool ExternMFD::ProcessButton(int, int) {
    host::api::NoEffect("ExternMFD::ProcessButton (no MFD display)");
    return false;
}
bool ExternMFD::SendKey(DWORD) {
    host::api::NoEffect("ExternMFD::SendKey (no MFD display)");
    return false;
}
// Takes over the width and height only; the button counts and offsets stay as constructed.
bool ExternMFD::Resize(const MFDSPEC& spec) {
    DW = spec.pos.right - spec.pos.left;
    DH = spec.pos.bottom - spec.pos.top;
    return true;
}
// Any mode number is accepted and stored; setting MFD_NONE makes Active false again.
bool ExternMFD::SetMode(int mode) {
    pmode = mode;
    return true;
}
bool ExternMFD::OpenModeHelp() const {
    return false;
}
void ExternMFD::clbkUpdate() {}
void ExternMFD::clbkRefreshDisplay(SURFHANDLE) {}
void ExternMFD::clbkRefreshButtons() {}
// The display follows the focus, replacing a vessel set earlier through SetVessel.
void ExternMFD::clbkFocusChanged(OBJHANDLE hFocus) {
    hVessel = hFocus;
}
