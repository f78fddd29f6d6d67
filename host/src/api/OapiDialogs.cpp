// The oapi calls of dialogs, windows, the launchpad, custom commands, help,
// the main menu and keys. A headless host opens no window: Win32 dialogs are
// not made (their calls return a null window), ImGui dialogs are kept open
// and drawn when a test asks; a key is given to the focus vessel as if typed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "api/Headless.h"
#include "api/OpenDialogs.h"
#include "core/World.h"
#include "ui/InputBox.h"
#include "ui/UiState.h"

namespace host::api {

std::vector<ImGuiDialog*>& OpenImGuiDialogs() {
    static std::vector<ImGuiDialog*> open;
    return open;
}

}  // namespace host::api

LAUNCHPADITEM_HANDLE oapiRegisterLaunchpadItem(LaunchpadItem* item, LAUNCHPADITEM_HANDLE) {
    if (item) item->hItem = item;
    return item;
}
bool oapiUnregisterLaunchpadItem(LaunchpadItem*) {
    return true;
}
LAUNCHPADITEM_HANDLE oapiFindLaunchpadItem(const char*, LAUNCHPADITEM_HANDLE) {
    return nullptr;
}

// Custom commands are kept by id; a headless host has no menu to call them from.
namespace {
struct Command {
    std::string label;
    CustomFunc func;
    void* context;
};
std::vector<Command>& Commands() {
    static std::vector<Command> list;
    return list;
}
}  // namespace
DWORD oapiRegisterCustomCmd(char* label, char*, CustomFunc func, void* context) {
    Commands().push_back({label ? label : "", func, context});
    return static_cast<DWORD>(Commands().size());
}
bool oapiUnregisterCustomCmd(int cmdId) {
    if (cmdId < 1 || cmdId > static_cast<int>(Commands().size())) return false;
    Commands()[static_cast<size_t>(cmdId - 1)].func = nullptr;
    return true;
}
int oapiRegisterCustomMenuCmd(const char* label, const char*, CustomFunc func, void* context) {
    Commands().push_back({label ? label : "", func, context});
    return static_cast<int>(Commands().size());
}
void oapiUnregisterCustomMenuCmd(int cmdId) {
    oapiUnregisterCustomCmd(cmdId);
}

HWND oapiOpenDialog(HINSTANCE, int, DLGPROC, void*) {
    host::api::NoEffect("oapiOpenDialog (Win32 dialogs)");
    return nullptr;
}
void oapiOpenDialog(ImGuiDialog* dlg) {
    if (!dlg) return;
    dlg->Activate();
    auto& open = host::api::OpenImGuiDialogs();
    if (std::find(open.begin(), open.end(), dlg) == open.end()) open.push_back(dlg);
}
HWND oapiOpenDialogEx(HINSTANCE hDLLInst, int resourceId, DLGPROC msgProc, DWORD, void* context) {
    return oapiOpenDialog(hDLLInst, resourceId, msgProc, context);
}
HWND oapiFindDialog(HINSTANCE, int) {
    return nullptr;
}
void oapiCloseDialog(HWND) {}
// The dialog leaves the list of open ones; ImGuiDialog's own close follows.
void oapiCloseDialog(ImGuiDialog* dlg) {
    auto& open = host::api::OpenImGuiDialogs();
    open.erase(std::remove(open.begin(), open.end(), dlg), open.end());
}
void* oapiGetDialogContext(HWND) {
    return nullptr;
}
bool oapiRegisterWindow(HINSTANCE, HWND, DWORD) {
    host::api::NoEffect("oapiRegisterWindow (Win32 windows)");
    return false;
}
bool oapiAddTitleButton(DWORD, HBITMAP, DWORD) {
    host::api::NoEffect("oapiAddTitleButton (Win32 windows)");
    return false;
}
DWORD oapiGetTitleButtonState(HWND, DWORD) {
    return 0;
}
bool oapiSetTitleButtonState(HWND, DWORD, DWORD) {
    host::api::NoEffect("oapiSetTitleButtonState (Win32 windows)");
    return false;
}
INT_PTR oapiDefDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
bool oapiOpenHelp(HELPCONTEXT*) {
    host::api::NoEffect("oapiOpenHelp");
    return false;
}
bool oapiOpenLaunchpadHelp(HELPCONTEXT*) {
    host::api::NoEffect("oapiOpenLaunchpadHelp");
    return false;
}
namespace {
DWORD g_menuMode = 0, g_infoMode = 0;
}
DWORD oapiGetMainMenuVisibilityMode() {
    return g_menuMode;
}
void oapiSetMainMenuVisibilityMode(DWORD mode) {
    g_menuMode = mode;
}
DWORD oapiGetMainInfoVisibilityMode() {
    return g_infoMode;
}
void oapiSetMainInfoVisibilityMode(DWORD mode) {
    g_infoMode = mode;
}

void oapiOpenInputBoxEx(const char* title, bool (*Clbk_enter)(void*, char*, void*),
                        bool (*Clbk_cancel)(void*, char*, void*), char* buf, int vislen,
                        void* usrdata, DWORD) {
    host::World* w = host::World::Current();
    if (!w) return;
    host::ui::OpenInputBox(*w, title, Clbk_enter, buf, vislen, usrdata);
    w->Ui().inputBox.cancel = Clbk_cancel;
}

// A key given to the focus vessel as a buffered press with the modifiers held.
bool oapiSimulateBufferedKey(DWORD key, DWORD* mod, DWORD nmod, bool) {
    host::World* w = host::World::Current();
    host::Vessel* v = w ? w->Focus() : nullptr;
    if (!v || !v->Interface2()) return false;
    char kstate[256] = {};
    for (DWORD i = 0; mod && i < nmod; ++i) kstate[mod[i] & 0xFF] = static_cast<char>(0x80);
    kstate[key & 0xFF] = static_cast<char>(0x80);
    v->Interface2()->clbkConsumeBufferedKey(key, true, kstate);
    return true;
}
bool oapiSimulateImmediateKey(char kstate[256], bool) {
    host::World* w = host::World::Current();
    host::Vessel* v = w ? w->Focus() : nullptr;
    if (!v || !v->Interface2() || !kstate) return false;
    v->Interface2()->clbkConsumeDirectKey(kstate);
    return true;
}
// The keys held now (the script's held keys).
const char* oapiGetKeyState() {
    host::World* w = host::World::Current();
    static char none[256] = {};
    return w ? w->Ui().heldKeys : none;
}
// A held key acts again after interval seconds of simulated time.
bool oapiAcceptDelayedKey(char key, double interval) {
    static double next[256] = {};
    host::World* w = host::World::Current();
    if (!w) return false;
    const unsigned char k = static_cast<unsigned char>(key);
    if (w->SimTime() < next[k]) return false;
    next[k] = w->SimTime() + interval;
    return true;
}
