// What the system's ImGui lacks of newer versions, and the simulator's own
// widgets, built on the system's ImGui. They run only while a dialog is
// drawn, which a headless host does when a test asks.
#include "imgui_extras.h"

#ifdef VEXA_HAVE_IMGUI
#include <algorithm>
#include <cstdarg>

namespace ImGui {

#if IMGUI_VERSION_NUM < 18940
void SeparatorText(const char* label) {
    Separator();
    TextUnformatted(label);
}
#endif
#if IMGUI_VERSION_NUM < 18980
// True means a tooltip was opened, and only then must the caller end it with EndTooltip.
bool BeginItemTooltip() {
    if (!IsItemHovered()) return false;
    BeginTooltip();
    return true;
}
void SetItemTooltip(const char* fmt, ...) {
    if (!IsItemHovered()) return;
    va_list args;
    va_start(args, fmt);
    SetTooltipV(fmt, args);
    va_end(args);
}
#endif

// The hover test applies to the last item submitted, so it has to follow the slider directly. A
// double click on it writes v_default and counts as a change, even if the slider itself reported
// none.
bool SliderFloatReset(const char* label, float* v, float v_min, float v_max, float v_default,
                      const char* display_format) {
    bool changed = SliderFloat(label, v, v_min, v_max, display_format);
    if (IsItemHovered() && IsMouseDoubleClicked(0)) *v = v_default, changed = true;
    return changed;
}
bool SliderDouble(const char* label, double* v, double v_min, double v_max,
                  const char* display_format) {
    // SliderScalar takes its bounds through untyped pointers, hence the addresses; the data type
    // has to match the double they point to.
    return SliderScalar(label, ImGuiDataType_Double, v, &v_min, &v_max, display_format);
}
// The value is clamped on every call, edited or not: 12 with bounds 0 and 10 becomes 10. The
// result tells only of an edit in the field. v_min must not exceed v_max, as std::clamp requires.
bool InputIntEx(const char* label, int* v, int v_min, int v_max, int step, int step_fast,
                ImGuiInputTextFlags flags) {
    const bool changed = InputInt(label, v, step, step_fast, flags);
    *v = std::clamp(*v, v_min, v_max);
    return changed;
}
bool InputDoubleEx(const char* label, double* v, double v_min, double v_max, double step,
                   double step_fast, const char* fmt, ImGuiInputTextFlags flags) {
    const bool changed = InputDouble(label, v, step, step_fast, fmt, flags);
    *v = std::clamp(*v, v_min, v_max);
    return changed;
}
void HelpMarker(const char* desc, bool sameline) {
    if (sameline) SameLine();
    TextDisabled("(?)");
    // Passing desc through "%s" shows its percent signs as they are instead of reading them as
    // formats.
    if (IsItemHovered()) SetTooltip("%s", desc);
}
bool MenuButton(const char* label, const char* tooltip, float xoffset) {
    if (xoffset > 0.0f) SameLine(xoffset);
    const bool pressed = Button(label);
    if (tooltip && IsItemHovered()) SetTooltip("%s", tooltip);
    return pressed;
}
// Font and size are ignored, but the current font is still pushed, so that the caller's PopFont
// has an entry to take off.
void PushFont(ImGuiFont, float) {
    PushFont(GetFont());
}
ImTextureID GetImTextureID(SURFHANDLE surf) {
    return static_cast<ImTextureID>(surf);
}
#ifdef ImTextureID
void Image(SURFHANDLE surf, const ImVec2& image_size, const ImVec2& uv0, const ImVec2& uv1,
           const ImVec4& tint_col, const ImVec4& border_col) {
    Image(GetImTextureID(surf), image_size, uv0, uv1, tint_col, border_col);
}
#endif
bool ImageButton(const char* str_id, SURFHANDLE surf, const ImVec2& image_size, const ImVec2& uv0,
                 const ImVec2& uv1, const ImVec4& bg_col, const ImVec4& tint_col) {
    // The older ImageButton makes its ID from the texture, so two buttons with one surface would
    // clash without str_id on the stack.
    PushID(str_id);
    const bool pressed =
        ImageButton(GetImTextureID(surf), image_size, uv0, uv1, -1, bg_col, tint_col);
    PopID();
    return pressed;
}
// The value's name is passed as the slider's format, so the name appears in place of the number.
// Four values give a slider from 0 to 3.
bool SliderEnum(const char* label, int* v, const char* values[], int nvalues) {
    const char* name = *v >= 0 && *v < nvalues ? values[*v] : "";
    return SliderInt(label, v, 0, nvalues - 1, name);
}
// The animation argument is ignored and the popup opens at once; as with BeginPopup, the end call
// belongs only to a true result.
bool BeginAnimatedPopup(const char* name, float) {
    return BeginPopup(name);
}
void EndAnimatedPopup() {
    EndPopup();
}
bool BeginAnimatedCombo(const char* label, const char* preview_value, ImGuiComboFlags flags,
                        float) {
    return BeginCombo(label, preview_value, flags);
}
void EndAnimatedCombo() {
    EndCombo();
}
bool BeginAnimatedCollapsingHeader(const char* label, ImGuiTreeNodeFlags flags, float) {
    return CollapsingHeader(label, flags);
}
// CollapsingHeader leaves nothing open, so there is nothing to end.
void EndAnimatedCollapsingHeader() {}

}  // namespace ImGui
#endif
