// The Win32 calls of vessel modules on systems other than Windows (see
// oapi/Win32Calls.h). The library and clock calls are real; the window and
// dialog calls answer for a window that is not there; the drawing objects are
// real handles with nothing to draw on.
#if !defined(_WIN32)

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "OrbiterAPI.h"
#include "api/Headless.h"
#include "platform/Library.h"
#include "platform/SimPath.h"

namespace {

// A drawing object: a handle of its own until deleted.
struct GdiObject {
    // Objects made by the create and load calls have kinds from 1 to 20. Stock ones have 100 plus
    // their index, so stock object 5 is kind 105 and the two ranges do not meet.
    int kind = 0;
};
std::vector<std::unique_ptr<GdiObject>>& Objects() {
    static std::vector<std::unique_ptr<GdiObject>> list;
    return list;
}
// The list holds pointers, not the objects themselves, so a handle already given out keeps its
// address when the vector grows.
void* NewObject(int kind) {
    Objects().push_back(std::make_unique<GdiObject>(GdiObject{kind}));
    return Objects().back().get();
}
// The stock objects, made once each.
void* Stock(int index) {
    static void* stock[32] = {};
    // Indices 0 to 31 fit the table. Any other index gets null before the table is touched.
    if (index < 0 || index >= 32) return nullptr;
    if (!stock[index]) stock[index] = NewObject(100 + index);
    return stock[index];
}
// Called by the few calls here that refuse something a module may depend on: a directory, a timer
// or a dialog. The other window calls just return their fixed answers.
void NoWindow(const char* call) {
    host::api::NoEffect(call);
}

}  // namespace

extern "C" {

// --- Libraries: a name is looked for in the simulator directory first (a
// module's sibling in Modules\), then as the system would find it.
HMODULE LoadLibraryA(LPCSTR name) {
    if (!name) return nullptr;
    if (void* lib = platform::LoadLibraryFile(name)) return static_cast<HMODULE>(lib);
    // RTLD_NOW resolves the library's functions here, so a missing one makes the load return null
    // instead of failing at its first call. RTLD_LOCAL keeps its symbols out of the lookup of
    // libraries loaded later, so two modules may export the same names.
    return static_cast<HMODULE>(dlopen(name, RTLD_NOW | RTLD_LOCAL));
}
HMODULE GetModuleHandleA(LPCSTR name) {
    // Without a name Windows gives the handle of the running program; dlopen of null is the
    // counterpart.
    if (!name) return static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
    return static_cast<HMODULE>(platform::FindLoadedLibrary(name));
}
FARPROC GetProcAddress(HMODULE lib, LPCSTR name) {
    return reinterpret_cast<FARPROC>(platform::FindSymbol(lib, name));
}
BOOL FreeLibrary(HMODULE) {
    return TRUE;  // modules stay loaded for the process, as the host's own do
}
DWORD GetModuleFileNameA(HMODULE lib, LPSTR buf, DWORD size) {
    if (!buf || size == 0) return 0;
    Dl_info info{};
    // dladdr finds a file from an address inside it, so a symbol of the library is looked up
    // first. A null handle, or a library in which ovcInit is not found, gives an empty path and a
    // length of 0.
    void* sym = lib ? dlsym(lib, "ovcInit") : nullptr;
    const char* path = sym && dladdr(sym, &info) && info.dli_fname ? info.dli_fname : "";
    // A longer path is cut to size - 1 characters and still terminated. The result counts what was
    // stored: "/a/b.so" in a buffer of 5 becomes "/a/b" and returns 4.
    std::snprintf(buf, size, "%s", path);
    return static_cast<DWORD>(std::strlen(buf));
}
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf) {
    // getcwd needs room for the terminator too and fails when the buffer is too small; the result
    // is then 0, not the size that would be needed.
    if (!buf || !getcwd(buf, size)) return 0;
    return static_cast<DWORD>(std::strlen(buf));
}
DWORD GetTickCount() {
    using namespace std::chrono;
    // The cast keeps the low 32 bits, so the count wraps to 0 about every 49.7 days. Unsigned
    // subtraction of two readings stays right across one wrap. The steady clock does not jump when
    // the system time is set.
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void Sleep(DWORD ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    using namespace std::chrono;
    if (!count) return FALSE;
    // Counts nanoseconds, so it must stay in step with the frequency below: a difference of
    // 2500000 divided by 1000000000 is 0.0025 seconds.
    count->QuadPart = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    return TRUE;
}
BOOL QueryPerformanceFrequency(LARGE_INTEGER* freq) {
    if (!freq) return FALSE;
    freq->QuadPart = 1000000000;
    return TRUE;
}
namespace {
// std::tm counts years from 1900 and months from 0, while SYSTEMTIME holds the full year and
// months from 1: tm_year 100 with tm_mon 0 becomes 2000 and 1. The day of the week starts with
// Sunday as 0 in both and needs no shift.
void Fill(SYSTEMTIME* t, const std::tm& tm, long ms) {
    t->wYear = WORD(tm.tm_year + 1900), t->wMonth = WORD(tm.tm_mon + 1);
    t->wDayOfWeek = WORD(tm.tm_wday), t->wDay = WORD(tm.tm_mday);
    t->wHour = WORD(tm.tm_hour), t->wMinute = WORD(tm.tm_min), t->wSecond = WORD(tm.tm_sec);
    t->wMilliseconds = WORD(ms);
}
}  // namespace
void GetLocalTime(SYSTEMTIME* t) {
    if (!t) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // std::time gives whole seconds, so the milliseconds are passed as 0.
    Fill(t, tm, 0);
}
void GetSystemTime(SYSTEMTIME* t) {
    if (!t) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    Fill(t, tm, 0);
}
void OutputDebugStringA(LPCSTR text) {
    // The text goes in as an argument, not as the format, so a percent sign in it is printed as it
    // stands. No line end is added; the module's text must bring its own.
    if (text) std::fprintf(stderr, "simhost: module: %s", text);
}
DWORD GetLastError() {
    // A module that asks why a call failed gets 0, even after one that returned FALSE or null.
    return 0;
}
BOOL DeleteFileA(LPCSTR name) {
    return name && platform::RemoveSimFile(name) ? TRUE : FALSE;
}
BOOL CreateDirectoryA(LPCSTR, void*) {
    NoWindow("CreateDirectoryA");
    return FALSE;
}

// --- Windows and dialogs: none is ever open.
int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
    // A null caption or text is replaced before printing, as %s with a null pointer is undefined.
    // The call returns at once with IDOK, whichever buttons the module asked for.
    std::fprintf(stderr, "simhost: module message: %s: %s\n", caption ? caption : "",
                 text ? text : "");
    return IDOK;
}
HWND GetDlgItem(HWND, int) {
    return nullptr;
}
int GetDlgCtrlID(HWND) {
    return 0;
}
LRESULT SendDlgItemMessageA(HWND, int, UINT, WPARAM, LPARAM) {
    return 0;
}
LRESULT SendMessageA(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
BOOL PostMessageA(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}
BOOL SetDlgItemTextA(HWND, int, LPCSTR) {
    return FALSE;
}
UINT GetDlgItemTextA(HWND, int, LPSTR buf, int size) {
    // The buffer becomes an empty string, so a module that ignores the returned 0 does not read
    // uninitialised characters. The size is checked because a buffer of no length has no room even
    // for the terminator.
    if (buf && size > 0) buf[0] = '\0';
    return 0;
}
BOOL SetDlgItemInt(HWND, int, UINT, BOOL) {
    return FALSE;
}
UINT GetDlgItemInt(HWND, int, BOOL* ok, BOOL) {
    // The flag tells a module that the 0 below is a failed read and not a number someone typed.
    if (ok) *ok = FALSE;
    return 0;
}
BOOL CheckDlgButton(HWND, int, UINT) {
    return FALSE;
}
UINT IsDlgButtonChecked(HWND, int) {
    return BST_UNCHECKED;
}
BOOL CheckRadioButton(HWND, int, int, int) {
    return FALSE;
}
BOOL SetWindowTextA(HWND, LPCSTR) {
    return FALSE;
}
int GetWindowTextA(HWND, LPSTR buf, int size) {
    if (buf && size > 0) buf[0] = '\0';
    return 0;
}
BOOL EnableWindow(HWND, BOOL) {
    return FALSE;
}
BOOL IsWindowEnabled(HWND) {
    return FALSE;
}
BOOL ShowWindow(HWND, int) {
    return FALSE;
}
BOOL IsWindowVisible(HWND) {
    return FALSE;
}
BOOL DestroyWindow(HWND) {
    return FALSE;
}
BOOL EndDialog(HWND, INT_PTR) {
    return FALSE;
}
HWND GetParent(HWND) {
    return nullptr;
}
HWND SetFocus(HWND) {
    return nullptr;
}
BOOL GetClientRect(HWND, LPRECT rect) {
    // A module that goes on to use the rectangle despite the FALSE finds one of no width or
    // height.
    if (rect) *rect = RECT{0, 0, 0, 0};
    return FALSE;
}
BOOL GetWindowRect(HWND, LPRECT rect) {
    if (rect) *rect = RECT{0, 0, 0, 0};
    return FALSE;
}
BOOL SetWindowPos(HWND, HWND, int, int, int, int, UINT) {
    return FALSE;
}
BOOL MoveWindow(HWND, int, int, int, int, BOOL) {
    return FALSE;
}
BOOL InvalidateRect(HWND, const RECT*, BOOL) {
    return FALSE;
}
BOOL UpdateWindow(HWND) {
    return FALSE;
}
HDC BeginPaint(HWND, LPPAINTSTRUCT ps) {
    if (ps) std::memset(ps, 0, sizeof *ps);
    return nullptr;
}
BOOL EndPaint(HWND, const PAINTSTRUCT*) {
    return TRUE;
}
HDC GetDC(HWND) {
    return nullptr;
}
int ReleaseDC(HWND, HDC) {
    return 1;
}
LONG_PTR SetWindowLongPtrA(HWND, int, LONG_PTR) {
    return 0;
}
LONG_PTR GetWindowLongPtrA(HWND, int) {
    return 0;
}
LONG SetWindowLongA(HWND, int, LONG) {
    return 0;
}
LONG GetWindowLongA(HWND, int) {
    return 0;
}
// A result of 0 means that no timer was made. The module's timer procedure is not kept and will
// not be called.
UINT_PTR SetTimer(HWND, UINT_PTR, UINT, TIMERPROC) {
    NoWindow("SetTimer");
    return 0;
}
BOOL KillTimer(HWND, UINT_PTR) {
    return FALSE;
}
int GetSystemMetrics(int index) {
    // A screen of 800 by 600 gives layout code a usable size; any other metric reads as 0.
    return index == SM_CXSCREEN ? 800 : index == SM_CYSCREEN ? 600 : 0;
}
SHORT GetKeyState(int) {
    return 0;
}
SHORT GetAsyncKeyState(int) {
    return 0;
}
LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
HWND CreateDialogParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM) {
    NoWindow("CreateDialogParamA");
    return nullptr;
}
INT_PTR DialogBoxParamA(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM) {
    NoWindow("DialogBoxParamA");
    // The dialog procedure never runs. A module sees the result of a dialog that was cancelled at
    // once and takes that path.
    return IDCANCEL;
}
HICON LoadIconA(HINSTANCE, LPCSTR) {
    return static_cast<HICON>(NewObject(1));
}
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) {
    return static_cast<HCURSOR>(NewObject(2));
}
HCURSOR SetCursor(HCURSOR cursor) {
    return cursor;
}
// A module's bitmap resources are in its Windows resource script, which a
// library of this system does not carry: a handle of no pixels.
HBITMAP LoadBitmapA(HINSTANCE, LPCSTR) {
    return static_cast<HBITMAP>(NewObject(3));
}
HANDLE LoadImageA(HINSTANCE, LPCSTR, UINT, int, int, UINT) {
    return NewObject(4);
}
int LoadStringA(HINSTANCE, UINT, LPSTR buf, int size) {
    if (buf && size > 0) buf[0] = '\0';
    return 0;
}

// --- Drawing on a device context. TextOutA is the HUD's (api/OapiUi.cpp).
int DrawTextA(HDC dc, LPCSTR text, int n, LPRECT rect, UINT) {
    if (!text) return 0;
    // A negative count means that the text is terminated, as on Windows.
    const int len = n < 0 ? static_cast<int>(std::strlen(text)) : n;
    // The format flags are not looked at: text starts at the top left corner of the rectangle even
    // when centring was asked for. Without a rectangle nothing is drawn, but the line height of 16
    // is still returned.
    if (rect) TextOutA(dc, rect->left, rect->top, text, len);
    return 16;
}
BOOL GetTextExtentPoint32A(HDC, LPCSTR, int n, LPSIZE size) {
    if (!size) return FALSE;
    // Every character counts as 8 wide and 16 high, so 5 characters measure 40 by 16. These
    // figures must agree with GetTextMetricsA and with the height that DrawTextA returns.
    size->cx = 8 * (n > 0 ? n : 0);
    size->cy = 16;
    return TRUE;
}
BOOL GetTextMetricsA(HDC, LPTEXTMETRIC tm) {
    if (!tm) return FALSE;
    std::memset(tm, 0, sizeof *tm);
    tm->tmHeight = 16, tm->tmAscent = 12, tm->tmDescent = 4;
    tm->tmAveCharWidth = 8, tm->tmMaxCharWidth = 8, tm->tmWeight = FW_NORMAL;
    return TRUE;
}
HGDIOBJ SelectObject(HDC, HGDIOBJ obj) {
    // The context keeps no selection, so there is no previous object to report. The caller gets
    // its own object back and may select it again later as the old one.
    return obj;
}
BOOL DeleteObject(HGDIOBJ obj) {
    auto& list = Objects();
    // The handle is only compared with the list, not followed, so null or a handle that is not in
    // the list gives FALSE. Erasing the entry frees the object, and the loop is left at once
    // because the iterator is no longer valid.
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == obj) return list.erase(it), TRUE;
    return FALSE;
}
HGDIOBJ GetStockObject(int index) {
    return Stock(index);
}
int GetObjectA(HANDLE obj, int size, LPVOID out) {
    // The handle is tested for null but not looked up. A bitmap queried this way reads as 0 by 0,
    // and the returned size counts as success.
    if (obj && out && size > 0) std::memset(out, 0, static_cast<size_t>(size));
    return obj ? size : 0;
}
HPEN CreatePen(int, int, COLORREF) {
    return static_cast<HPEN>(NewObject(10));
}
HBRUSH CreateSolidBrush(COLORREF) {
    return static_cast<HBRUSH>(NewObject(11));
}
HFONT CreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  LPCSTR) {
    return static_cast<HFONT>(NewObject(12));
}
HFONT CreateFontIndirectA(const LOGFONTA*) {
    return static_cast<HFONT>(NewObject(12));
}
COLORREF SetTextColor(HDC, COLORREF) {
    return 0;
}
COLORREF SetBkColor(HDC, COLORREF) {
    return 0;
}
int SetBkMode(HDC, int) {
    return OPAQUE;
}
UINT SetTextAlign(HDC, UINT) {
    return TA_LEFT;
}
BOOL MoveToEx(HDC, int, int, LPPOINT old) {
    if (old) *old = POINT{0, 0};
    return TRUE;
}
BOOL LineTo(HDC, int, int) {
    return TRUE;
}
BOOL Rectangle(HDC, int, int, int, int) {
    return TRUE;
}
BOOL RoundRect(HDC, int, int, int, int, int, int) {
    return TRUE;
}
BOOL Ellipse(HDC, int, int, int, int) {
    return TRUE;
}
BOOL Arc(HDC, int, int, int, int, int, int, int, int) {
    return TRUE;
}
BOOL Pie(HDC, int, int, int, int, int, int, int, int) {
    return TRUE;
}
BOOL Chord(HDC, int, int, int, int, int, int, int, int) {
    return TRUE;
}
BOOL Polygon(HDC, const POINT*, int) {
    return TRUE;
}
BOOL Polyline(HDC, const POINT*, int) {
    return TRUE;
}
BOOL PolyPolyline(HDC, const POINT*, const DWORD*, DWORD) {
    return TRUE;
}
int FillRect(HDC, const RECT*, HBRUSH) {
    return 1;
}
int FrameRect(HDC, const RECT*, HBRUSH) {
    return 1;
}
// Reports the colour asked for, as if it had been drawn exactly. Nothing is stored, so GetPixel
// reads 0 afterwards.
COLORREF SetPixel(HDC, int, int, COLORREF colour) {
    return colour;
}
COLORREF GetPixel(HDC, int, int) {
    return 0;
}
BOOL BitBlt(HDC, int, int, int, int, HDC, int, int, DWORD) {
    return TRUE;
}
BOOL StretchBlt(HDC, int, int, int, int, HDC, int, int, int, int, DWORD) {
    return TRUE;
}
HDC CreateCompatibleDC(HDC) {
    return static_cast<HDC>(NewObject(20));
}
BOOL DeleteDC(HDC dc) {
    // A memory context is an entry in the same list as pens and bitmaps, so it is freed in the
    // same way.
    return DeleteObject(dc);
}
HBITMAP CreateCompatibleBitmap(HDC, int, int) {
    return static_cast<HBITMAP>(NewObject(3));
}
int SaveDC(HDC) {
    return 1;
}
BOOL RestoreDC(HDC, int) {
    return TRUE;
}
int IntersectClipRect(HDC, int, int, int, int) {
    return 1;
}
BOOL SetViewportOrgEx(HDC, int, int, LPPOINT old) {
    if (old) *old = POINT{0, 0};
    return TRUE;
}
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}
BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    if (!rect) return FALSE;
    // Both edges on an axis move by the same amount, which keeps the width and height.
    rect->left += dx, rect->right += dx, rect->top += dy, rect->bottom += dy;
    return TRUE;
}
BOOL PtInRect(const RECT* rect, POINT pt) {
    // The left and top edges belong to the rectangle, the right and bottom ones do not: from 10 to
    // 20, x = 10 is inside and x = 20 is outside. Rectangles that share an edge therefore never
    // both claim a point.
    return rect && pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top &&
                   pt.y < rect->bottom
               ? TRUE
               : FALSE;
}

}  // extern "C"

#endif  // !_WIN32
