// Drawing for modules: surfaces, sketchpads, fonts, pens and brushes, blits
// and colours. The host's surfaces hold a size and a colour key and no
// pixels: nothing is drawn, but every handle is real and every call keeps
// what it is given. The HUD's own surface takes text (see HostSketchpad).
#include <algorithm>
#include <memory>
#include <vector>

#include "DrawAPI.h"
#include "api/Headless.h"
#include "core/World.h"
#include "ui/HudSketchpad.h"
#include "ui/UiState.h"

namespace {

struct Surface {
    int width = 0, height = 0;
    DWORD attributes = 0;
    DWORD colourKey = SURF_NO_CK;
};

std::vector<std::unique_ptr<Surface>>& Surfaces() {
    static std::vector<std::unique_ptr<Surface>> list;
    return list;
}

Surface* Find(SURFHANDLE h) {
    for (auto& s : Surfaces())
        if (s.get() == h) return s.get();
    return nullptr;
}

SURFHANDLE Make(int w, int h, DWORD attributes) {
    auto s = std::make_unique<Surface>();
    s->width = w, s->height = h, s->attributes = attributes;
    Surfaces().push_back(std::move(s));
    return Surfaces().back().get();
}

// The drawing tools: records of what they were made with.
class HostFont : public oapi::Font {
  public:
    HostFont(int height, bool prop, const char* face, FontStyle style)
        : Font(height, prop, face, style) {}
};
class HostPen : public oapi::Pen {
  public:
    HostPen(int style, int width, DWORD col) : Pen(style, width, col) {}
};
class HostBrush : public oapi::Brush {
  public:
    explicit HostBrush(DWORD col) : Brush(col) {}
};

// The HUD's surface, as clbkRenderHUD and the sketchpads of the HUD know it.
bool IsHud(SURFHANDLE surf) {
    host::World* w = host::World::Current();
    return w && surf == static_cast<SURFHANDLE>(&w->Ui().hud);
}

}  // namespace

// --- The base Sketchpad's own drawing, in terms of its other calls.
oapi::Sketchpad::Sketchpad(SURFHANDLE s) : surf(s) {}
oapi::Sketchpad::~Sketchpad() = default;
// The text is broken at blanks into lines that fit the box, each drawn with Text.
bool oapi::Sketchpad::TextBox(int x1, int y1, int x2, int, const char* str, int len) {
    if (!str || len <= 0) return false;
    const int lineHeight = std::max<int>(1, GetCharSize() & 0xFFFF);
    const int width = x2 - x1;
    int y = y1, start = 0;
    while (start < len) {
        int end = start, lastBlank = -1;
        while (end < len && str[end] != '\n') {
            if (str[end] == ' ') lastBlank = end;
            if (width > 0 && static_cast<int>(GetTextWidth(str + start, end - start + 1)) > width &&
                lastBlank > start) {
                end = lastBlank;
                break;
            }
            ++end;
        }
        Text(x1, y, str + start, end - start);
        y += lineHeight;
        start = end + 1;
    }
    return true;
}
void oapi::Sketchpad::Rectangle(int x0, int y0, int x1, int y1) {
    const IVECTOR2 corners[4] = {{{x0, y0}}, {{x1, y0}}, {{x1, y1}}, {{x0, y1}}};
    Polygon(corners, 4);
}
void oapi::Sketchpad::PolyPolygon(const IVECTOR2* pt, const int* npt, const int nline) {
    for (int i = 0; i < nline; pt += npt[i++]) Polygon(pt, npt[i]);
}
void oapi::Sketchpad::PolyPolyline(const IVECTOR2* pt, const int* npt, const int nline) {
    for (int i = 0; i < nline; pt += npt[i++]) Polyline(pt, npt[i]);
}
oapi::Font::Font(int, const char*, int, int, FontStyle, float) {}

oapi::Sketchpad* oapiGetSketchpad(SURFHANDLE surf) {
    host::World* w = host::World::Current();
    return new host::ui::HostSketchpad(surf, IsHud(surf) ? &w->Ui().hud : nullptr);
}
void oapiReleaseSketchpad(oapi::Sketchpad* skp) {
    delete skp;
}
oapi::Font* oapiCreateFont(int height, bool prop, char* face, FontStyle style) {
    return new HostFont(height, prop, face, style);
}
oapi::Font* oapiCreateFont(int height, bool prop, const char* face, FontStyle style, int) {
    return new HostFont(height, prop, face, style);
}
oapi::Font* oapiCreateFontEx(int height, char* face, int, int, FontStyle style, float) {
    return new HostFont(height, true, face, style);
}
void oapiReleaseFont(oapi::Font* font) {
    delete font;
}
oapi::Pen* oapiCreatePen(int style, int width, DWORD col) {
    return new HostPen(style, width, col);
}
void oapiReleasePen(oapi::Pen* pen) {
    delete pen;
}
oapi::Brush* oapiCreateBrush(DWORD col) {
    return new HostBrush(col);
}
void oapiReleaseBrush(oapi::Brush* brush) {
    delete brush;
}
// The HUD's surface is its own device context, the one TextOutA writes on.
HDC oapiGetDC(SURFHANDLE surf) {
    if (IsHud(surf)) return static_cast<HDC>(surf);
    host::api::NoEffect("oapiGetDC (no device context off the HUD)");
    return nullptr;
}
void oapiReleaseDC(SURFHANDLE, HDC) {}

SURFHANDLE oapiCreateSurface(int width, int height) {
    return Make(width, height, 0);
}
SURFHANDLE oapiCreateSurfaceEx(int width, int height, DWORD attrib) {
    return Make(width, height, attrib);
}
// A loaded image has no pixels here: its size is unknown, 0 x 0.
SURFHANDLE oapiLoadSurfaceEx(const char*, DWORD attrib, bool) {
    return Make(0, 0, attrib);
}
bool oapiSaveSurface(const char*, SURFHANDLE, oapi::ImageFileFormat, float) {
    host::api::NoEffect("oapiSaveSurface");
    return false;
}
SURFHANDLE oapiCreateSurface(HBITMAP, bool) {
    return Make(0, 0, 0);
}
SURFHANDLE oapiCreateTextureSurface(int width, int height) {
    return Make(width, height, OAPISURFACE_TEXTURE);
}
bool oapiGetSurfaceSize(SURFHANDLE hSrf, int* width, int* height) {
    Surface* s = Find(hSrf);
    if (!s) return false;
    if (width) *width = s->width;
    if (height) *height = s->height;
    return true;
}
void oapiDestroySurface(SURFHANDLE surf) {
    auto& list = Surfaces();
    list.erase(
        std::remove_if(list.begin(), list.end(), [surf](const auto& s) { return s.get() == surf; }),
        list.end());
}
void oapiClearSurface(SURFHANDLE, DWORD) {
    host::api::NoEffect("oapiClearSurface (surfaces keep no pixels)");
}
void oapiSetSurfaceColourKey(SURFHANDLE surf, DWORD ck) {
    if (Surface* s = Find(surf)) s->colourKey = ck;
}
void oapiClearSurfaceColourKey(SURFHANDLE surf) {
    oapiSetSurfaceColourKey(surf, SURF_NO_CK);
}
void oapiBlt(SURFHANDLE, SURFHANDLE, int, int, int, int, int, int, DWORD) {
    host::api::NoEffect("oapiBlt (surfaces keep no pixels)");
}
void oapiBlt(SURFHANDLE, SURFHANDLE, RECT*, RECT*, DWORD, DWORD) {
    host::api::NoEffect("oapiBlt (surfaces keep no pixels)");
}
int oapiBeginBltGroup(SURFHANDLE) {
    host::api::NoEffect("oapiBeginBltGroup (surfaces keep no pixels)");
    return 0;
}
int oapiEndBltGroup() {
    return 0;
}
void oapiColourFill(SURFHANDLE, DWORD, int, int, int, int) {
    host::api::NoEffect("oapiColourFill (surfaces keep no pixels)");
}
// A colour word as the drawing calls take it: red in the low byte.
DWORD oapiGetColour(DWORD red, DWORD green, DWORD blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
