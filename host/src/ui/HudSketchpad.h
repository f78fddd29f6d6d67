// The Sketchpad of the host's surfaces. Text drawn on the HUD's surface lands
// on the HUD like TextOutA's, at the sketchpad's origin and alignment; other
// drawing is kept as the tools' settings only, since no picture is made.
#pragma once

#include "DrawAPI.h"
#include "ui/HudSurface.h"

namespace host::ui {

class HostSketchpad : public oapi::Sketchpad {
  public:
    // hud: the HUD surface the text lands on, or null for a surface of no screen.
    HostSketchpad(SURFHANDLE surf, HudSurface* hud) : Sketchpad(surf), hud_(hud) {}

    oapi::Font* SetFont(oapi::Font* font) override { return Swap(font_, font); }
    oapi::Pen* SetPen(oapi::Pen* pen) override { return Swap(pen_, pen); }
    oapi::Brush* SetBrush(oapi::Brush* brush) override { return Swap(brush_, brush); }
    void SetTextAlign(TAlign_horizontal h = LEFT, TAlign_vertical v = TOP) override {
        alignH_ = h;
        alignV_ = v;
    }
    DWORD SetTextColor(DWORD col) override { return Swap(textColour_, col); }
    DWORD SetBackgroundColor(DWORD col) override { return Swap(backColour_, col); }
    void SetBackgroundMode(BkgMode) override {}
    // A fixed cell: 8 pixels wide, 16 high.
    DWORD GetCharSize() override { return (kCharWidth << 16) | kCharHeight; }
    DWORD GetTextWidth(const char* str, int len = 0) override;
    void SetOrigin(int x, int y) override { originX_ = x, originY_ = y; }
    void GetOrigin(int* x, int* y) const override { *x = originX_, *y = originY_; }
    bool Text(int x, int y, const char* str, int len) override;
    void MoveTo(int x, int y) override { penX_ = x, penY_ = y; }
    void LineTo(int x, int y) override { penX_ = x, penY_ = y; }

    static constexpr DWORD kCharWidth = 8, kCharHeight = 16;

  private:
    template <typename T>
    static T Swap(T& slot, T value) {
        T before = slot;
        slot = value;
        return before;
    }
    HudSurface* hud_;
    oapi::Font* font_ = nullptr;
    oapi::Pen* pen_ = nullptr;
    oapi::Brush* brush_ = nullptr;
    TAlign_horizontal alignH_ = LEFT;
    TAlign_vertical alignV_ = TOP;
    DWORD textColour_ = 0x00FFFFFF, backColour_ = 0;
    int originX_ = 0, originY_ = 0, penX_ = 0, penY_ = 0;
};

}  // namespace host::ui
