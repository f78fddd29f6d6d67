/*
 * Measures text and places it on the HUD surface by a fixed character cell, so widths and
 * alignment follow from the character count alone.
 */
#include "ui/HudSketchpad.h"

#include <cstring>

namespace host::ui {

DWORD HostSketchpad::GetTextWidth(const char* str, int len) {
    if (!str) return 0;
    const size_t n = len > 0 ? static_cast<size_t>(len) : std::strlen(str);
    return static_cast<DWORD>(n) * kCharWidth;
}

bool HostSketchpad::Text(int x, int y, const char* str, int len) {
    if (!str || len < 0) return false;
    // The count ends at len or at an earlier null, so str needs no terminator within len.
    const size_t n = strnlen(str, static_cast<size_t>(len));
    int left = x + originX_;
    // Five characters centred on x = 100 start at 80.
    if (alignH_ == CENTER) left -= static_cast<int>(n * kCharWidth / 2);
    if (alignH_ == RIGHT) left -= static_cast<int>(n * kCharWidth);
    int top = y + originY_;
    // The baseline lies 12 pixels below the cell's top.
    if (alignV_ == BASELINE) top -= static_cast<int>(kCharHeight * 3 / 4);
    if (alignV_ == BOTTOM) top -= static_cast<int>(kCharHeight);
    if (hud_) hud_->Add(left, top, str, n);
    return true;
}

}  // namespace host::ui
