// The Win32 calls that vessel modules make, for systems other than Windows.
//
// The C library's Microsoft spellings (_stricmp, sprintf_s, strcpy_s, ...)
// are inline here, with their bounds kept. The window, dialog and drawing
// calls are libhost's: a headless host opens no window and draws on no device
// context, so they answer as for a window that is not there (0, FALSE or a
// null handle; drawing objects are real handles so that a module can select
// and delete them), and each logs once that it did nothing. TextOutA on the
// HUD's surface writes on the HUD. The library calls (LoadLibraryA,
// GetProcAddress, GetModuleHandleA, FreeLibrary) are real.
#pragma once

#if !defined(_WIN32)

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "oapi/Export.h"
#include "oapi/Win32Types.h"

// --- The C library under its Microsoft names.
inline int _stricmp(const char* a, const char* b) {
    return ::strcasecmp(a, b);
}
// At most n characters are compared, fewer if a terminator comes first: with n = 3, "ABCdef" and
// "abcxyz" give 0. Callers should test only the sign of a nonzero result, not its size.
inline int _strnicmp(const char* a, const char* b, size_t n) {
    return ::strncasecmp(a, b, n);
}
inline int stricmp(const char* a, const char* b) {
    return ::strcasecmp(a, b);
}
inline int strnicmp(const char* a, const char* b, size_t n) {
    return ::strncasecmp(a, b, n);
}
// Gives the same order as _stricmp, since both go through strcasecmp; no collation table is
// consulted.
inline int _stricoll(const char* a, const char* b) {
    return ::strcasecmp(a, b);
}
// The copy comes from malloc, so the caller owns it and must release it with free, not delete. It
// is null when memory runs out.
inline char* _strdup(const char* s) {
    return ::strdup(s);
}
// Works in place, so s must be writable and terminated; a string literal will not do. Only A to Z
// change ('Q' - 'A' + 'a' is 'q'); other bytes, accented letters among them, stay as they are
// whatever the locale. The same pointer comes back so that calls can be nested.
inline char* _strlwr(char* s) {
    for (char* p = s; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return s;
}
inline char* _strupr(char* s) {
    for (char* p = s; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return s;
}
// With n above 0 the result is terminated even when cut, and the return value is the length the
// whole text needed, without the terminator. "12345" into n = 4 leaves "123" and returns 5, so a
// result of n or more means the text was cut. The other formatting functions here inherit this
// from std::vsnprintf. The call uses up args; a caller that needs them twice must va_copy first.
inline int _vsnprintf(char* buf, size_t n, const char* fmt, va_list args) {
    return std::vsnprintf(buf, n, fmt, args);
}
inline int _snprintf(char* buf, size_t n, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int r = std::vsnprintf(buf, n, fmt, args);
    // Each va_start needs its va_end in the same function, so the result is held in r until the
    // list is closed.
    va_end(args);
    return r;
}
inline int vsprintf_s(char* buf, size_t n, const char* fmt, va_list args) {
    return std::vsnprintf(buf, n, fmt, args);
}
// Text that does not fit is cut and the program goes on; the return value is then n or more, as
// with _vsnprintf.
inline int sprintf_s(char* buf, size_t n, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int r = std::vsnprintf(buf, n, fmt, args);
    va_end(args);
    return r;
}
// Takes the size from the array itself, so it matches only real arrays. A char* buffer has lost
// its length and must use the form with n. The two do not clash: a format string cannot convert to
// size_t.
template <size_t N>
inline int sprintf_s(char (&buf)[N], const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int r = std::vsnprintf(buf, N, fmt, args);
    va_end(args);
    return r;
}
// The buffer size n alone bounds the output.
inline int _snprintf_s(char* buf, size_t n, size_t, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const int r = std::vsnprintf(buf, n, fmt, args);
    va_end(args);
    return r;
}
// The bounded copies cut what does not fit and always terminate.
inline int strncpy_s(char* dst, size_t n, const char* src, size_t count) {
    // Without room for even the terminator nothing can be written, so the call fails with a
    // nonzero code and leaves dst alone. This test must come first: n - 1 below would wrap round
    // for n = 0.
    if (!dst || n == 0) return 22;
    // strnlen reads no more than the limit, so with a finite count src need not be terminated.
    // _TRUNCATE means as much as fits: for n = 4 and "hello" the limit is 3 and dst becomes "hel".
    size_t len = ::strnlen(src ? src : "", count == _TRUNCATE ? n - 1 : count);
    // A count larger than the buffer is cut here: n = 4, count = 10 and "hello" give len 5, then
    // 3. That keeps one byte for the terminator.
    if (len >= n) len = n - 1;
    std::memcpy(dst, src, len);
    dst[len] = '\0';
    // Success is reported for a cut copy too; a caller that must know compares the lengths itself.
    return 0;
}
// Built on strncpy_s, so a string too long for dst is shortened and 0 is still returned.
inline int strcpy_s(char* dst, size_t n, const char* src) {
    return strncpy_s(dst, n, src, _TRUNCATE);
}
template <size_t N>
inline int strcpy_s(char (&dst)[N], const char* src) {
    return strncpy_s(dst, N, src, _TRUNCATE);
}
template <size_t N>
inline int strncpy_s(char (&dst)[N], const char* src, size_t count) {
    return strncpy_s(dst, N, src, count);
}
inline int strcat_s(char* dst, size_t n, const char* src) {
    // The search for the end of dst stays within n. If there is no terminator there, dst is not a
    // valid string for this size, and the call fails without touching it.
    const size_t used = ::strnlen(dst, n);
    if (used >= n) return 22;
    // Appends over the old terminator with the room that is left: for n = 8 and "abc", used is 3
    // and 5 bytes remain, so adding "defgh" gives "abcdefg".
    return strcpy_s(dst + used, n - used, src);
}
template <size_t N>
inline int strcat_s(char (&dst)[N], const char* src) {
    return strcat_s(dst, N, src);
}
// The position is kept in *context and not in a static, so several strings can be split at once.
// Pass s on the first call and null afterwards with the same context. Terminators are written into
// s, which must therefore be writable.
inline char* strtok_s(char* s, const char* delim, char** context) {
    return ::strtok_r(s, delim, context);
}
// On failure *f is set to null and the same nonzero code is returned whatever the cause. On
// success the caller owns the file and must fclose it.
inline int fopen_s(FILE** f, const char* name, const char* mode) {
    *f = std::fopen(name, mode);
    return *f ? 0 : 2;
}
inline int memcpy_s(void* dst, size_t n, const void* src, size_t count) {
    // A copy that would not fit is refused whole, before any byte is written, unlike the string
    // copies, which cut. The two regions must not overlap, since memcpy does the work.
    if (count > n) return 34;
    std::memcpy(dst, src, count);
    return 0;
}
// No size is passed, so buf must have room for the longest result: 12 bytes hold "-2147483648" and
// its terminator. Hexadecimal goes through unsigned, so -1 comes out as "ffffffff" and not with a
// minus sign.
inline char* _itoa(int value, char* buf, int radix) {
    if (radix == 16)
        std::sprintf(buf, "%x", static_cast<unsigned>(value));
    else
        std::sprintf(buf, "%d", value);
    return buf;
}
inline double _hypot(double x, double y) {
    return __builtin_hypot(x, y);
}
// Zero for both infinities and for NaN. The compiler's builtins are used here, in _hypot and in
// _isnan, so this header need not include <cmath>.
inline int _finite(double x) {
    return __builtin_isfinite(x);
}
inline int _isnan(double x) {
    return __builtin_isnan(x);
}

// --- Libraries, time and the process (real).
extern "C" {
// These declarations have C linkage: names are exported unmangled, and none of them can be
// overloaded.
OAPIFUNC HMODULE LoadLibraryA(LPCSTR name);
OAPIFUNC HMODULE GetModuleHandleA(LPCSTR name);
// The result has a generic function type and must be cast to the function's true signature before
// it is called.
OAPIFUNC FARPROC GetProcAddress(HMODULE lib, LPCSTR name);
OAPIFUNC BOOL FreeLibrary(HMODULE lib);
OAPIFUNC DWORD GetModuleFileNameA(HMODULE lib, LPSTR buf, DWORD size);
OAPIFUNC DWORD GetCurrentDirectoryA(DWORD size, LPSTR buf);
// A 32-bit count of milliseconds wraps after about 49.7 days. Subtracting two readings as DWORD
// still gives the right interval across one wrap.
OAPIFUNC DWORD GetTickCount();
OAPIFUNC void Sleep(DWORD ms);
// Counts have no fixed unit: divide the difference of two QuadPart values by the frequency to get
// seconds.
OAPIFUNC BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
OAPIFUNC BOOL QueryPerformanceFrequency(LARGE_INTEGER* freq);
OAPIFUNC void GetLocalTime(SYSTEMTIME* t);
OAPIFUNC void GetSystemTime(SYSTEMTIME* t);
OAPIFUNC void OutputDebugStringA(LPCSTR text);
OAPIFUNC DWORD GetLastError();
OAPIFUNC BOOL DeleteFileA(LPCSTR name);
OAPIFUNC BOOL CreateDirectoryA(LPCSTR name, void* security);

// --- Windows, dialogs and messages (no window is ever there).
OAPIFUNC int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// A module has to cope with a null handle here, and with passing that handle on to the calls
// below.
OAPIFUNC HWND GetDlgItem(HWND dlg, int id);
OAPIFUNC int GetDlgCtrlID(HWND ctrl);
OAPIFUNC LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp);
OAPIFUNC LRESULT SendMessageA(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
OAPIFUNC BOOL PostMessageA(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
OAPIFUNC BOOL SetDlgItemTextA(HWND dlg, int id, LPCSTR text);
OAPIFUNC UINT GetDlgItemTextA(HWND dlg, int id, LPSTR buf, int size);
OAPIFUNC BOOL SetDlgItemInt(HWND dlg, int id, UINT value, BOOL isSigned);
// A returned 0 is ambiguous, as it may be the number entered; ok is what tells the two apart.
OAPIFUNC UINT GetDlgItemInt(HWND dlg, int id, BOOL* ok, BOOL isSigned);
OAPIFUNC BOOL CheckDlgButton(HWND dlg, int id, UINT check);
OAPIFUNC UINT IsDlgButtonChecked(HWND dlg, int id);
OAPIFUNC BOOL CheckRadioButton(HWND dlg, int first, int last, int check);
OAPIFUNC BOOL SetWindowTextA(HWND wnd, LPCSTR text);
OAPIFUNC int GetWindowTextA(HWND wnd, LPSTR buf, int size);
OAPIFUNC BOOL EnableWindow(HWND wnd, BOOL enable);
OAPIFUNC BOOL IsWindowEnabled(HWND wnd);
OAPIFUNC BOOL ShowWindow(HWND wnd, int show);
OAPIFUNC BOOL IsWindowVisible(HWND wnd);
OAPIFUNC BOOL DestroyWindow(HWND wnd);
OAPIFUNC BOOL EndDialog(HWND dlg, INT_PTR result);
OAPIFUNC HWND GetParent(HWND wnd);
OAPIFUNC HWND SetFocus(HWND wnd);
OAPIFUNC BOOL GetClientRect(HWND wnd, LPRECT rect);
OAPIFUNC BOOL GetWindowRect(HWND wnd, LPRECT rect);
OAPIFUNC BOOL SetWindowPos(HWND wnd, HWND after, int x, int y, int w, int h, UINT flags);
OAPIFUNC BOOL MoveWindow(HWND wnd, int x, int y, int w, int h, BOOL repaint);
OAPIFUNC BOOL InvalidateRect(HWND wnd, const RECT* rect, BOOL erase);
OAPIFUNC BOOL UpdateWindow(HWND wnd);
OAPIFUNC HDC BeginPaint(HWND wnd, LPPAINTSTRUCT ps);
OAPIFUNC BOOL EndPaint(HWND wnd, const PAINTSTRUCT* ps);
OAPIFUNC HDC GetDC(HWND wnd);
OAPIFUNC int ReleaseDC(HWND wnd, HDC dc);
// The value is as wide as a pointer. To store an object's address use this form; the LONG of
// SetWindowLongA would cut it to 32 bits on a 64-bit system.
OAPIFUNC LONG_PTR SetWindowLongPtrA(HWND wnd, int index, LONG_PTR value);
OAPIFUNC LONG_PTR GetWindowLongPtrA(HWND wnd, int index);
OAPIFUNC LONG SetWindowLongA(HWND wnd, int index, LONG value);
OAPIFUNC LONG GetWindowLongA(HWND wnd, int index);
OAPIFUNC UINT_PTR SetTimer(HWND wnd, UINT_PTR id, UINT ms, TIMERPROC fn);
OAPIFUNC BOOL KillTimer(HWND wnd, UINT_PTR id);
OAPIFUNC int GetSystemMetrics(int index);
// The top bit of the SHORT says that the key is down, so a negative result is the test.
OAPIFUNC SHORT GetKeyState(int key);
OAPIFUNC SHORT GetAsyncKeyState(int key);
OAPIFUNC LRESULT DefWindowProcA(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
OAPIFUNC HWND CreateDialogParamA(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc,
                                 LPARAM param);
OAPIFUNC INT_PTR DialogBoxParamA(HINSTANCE inst, LPCSTR tmpl, HWND parent, DLGPROC proc,
                                 LPARAM param);
OAPIFUNC HICON LoadIconA(HINSTANCE inst, LPCSTR name);
OAPIFUNC HCURSOR LoadCursorA(HINSTANCE inst, LPCSTR name);
OAPIFUNC HCURSOR SetCursor(HCURSOR cursor);
OAPIFUNC HBITMAP LoadBitmapA(HINSTANCE inst, LPCSTR name);
OAPIFUNC HANDLE LoadImageA(HINSTANCE inst, LPCSTR name, UINT type, int w, int h, UINT flags);
OAPIFUNC int LoadStringA(HINSTANCE inst, UINT id, LPSTR buf, int size);

// --- Drawing on a device context.
OAPIFUNC BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int n);
OAPIFUNC int DrawTextA(HDC dc, LPCSTR text, int n, LPRECT rect, UINT format);
OAPIFUNC BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int n, LPSIZE size);
OAPIFUNC BOOL GetTextMetricsA(HDC dc, LPTEXTMETRIC tm);
// Hands back the object selected before. By the usual rule, that one is selected again before the
// new one is deleted. The result is a void*, so C++ needs a cast to store it as HPEN or HFONT.
OAPIFUNC HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
OAPIFUNC BOOL DeleteObject(HGDIOBJ obj);
OAPIFUNC HGDIOBJ GetStockObject(int index);
OAPIFUNC int GetObjectA(HANDLE obj, int size, LPVOID out);
OAPIFUNC HPEN CreatePen(int style, int width, COLORREF colour);
OAPIFUNC HBRUSH CreateSolidBrush(COLORREF colour);
OAPIFUNC HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                           DWORD italic, DWORD underline, DWORD strikeout, DWORD charset,
                           DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                           DWORD pitchAndFamily, LPCSTR face);
OAPIFUNC HFONT CreateFontIndirectA(const LOGFONTA* font);
OAPIFUNC COLORREF SetTextColor(HDC dc, COLORREF colour);
OAPIFUNC COLORREF SetBkColor(HDC dc, COLORREF colour);
OAPIFUNC int SetBkMode(HDC dc, int mode);
OAPIFUNC UINT SetTextAlign(HDC dc, UINT align);
OAPIFUNC BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
OAPIFUNC BOOL LineTo(HDC dc, int x, int y);
OAPIFUNC BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
OAPIFUNC BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int w, int h);
OAPIFUNC BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
OAPIFUNC BOOL Arc(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
OAPIFUNC BOOL Pie(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
OAPIFUNC BOOL Chord(HDC dc, int l, int t, int r, int b, int x1, int y1, int x2, int y2);
OAPIFUNC BOOL Polygon(HDC dc, const POINT* pts, int n);
OAPIFUNC BOOL Polyline(HDC dc, const POINT* pts, int n);
// pts holds the lines one after another and counts the points in each of the n lines: counts {3,
// 2} uses five points.
OAPIFUNC BOOL PolyPolyline(HDC dc, const POINT* pts, const DWORD* counts, DWORD n);
OAPIFUNC int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
OAPIFUNC int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
OAPIFUNC COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
OAPIFUNC COLORREF GetPixel(HDC dc, int x, int y);
OAPIFUNC BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
OAPIFUNC BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw,
                         int sh, DWORD rop);
OAPIFUNC HDC CreateCompatibleDC(HDC dc);
OAPIFUNC BOOL DeleteDC(HDC dc);
OAPIFUNC HBITMAP CreateCompatibleBitmap(HDC dc, int w, int h);
OAPIFUNC int SaveDC(HDC dc);
// Takes the value that SaveDC returned, so the two are used in pairs.
OAPIFUNC BOOL RestoreDC(HDC dc, int saved);
OAPIFUNC int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
OAPIFUNC BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old);
OAPIFUNC BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
OAPIFUNC BOOL OffsetRect(LPRECT rect, int dx, int dy);
OAPIFUNC BOOL PtInRect(const RECT* rect, POINT pt);
}

// The ANSI calls under their plain names, as Windows headers give them.
#define LoadLibrary LoadLibraryA
// These macros replace the bare word wherever it follows this header, not just in calls. A class
// member named GetObject becomes GetObjectA, so its declaration and its uses must all see the
// macro or none of them.
#define GetModuleHandle GetModuleHandleA
#define GetModuleFileName GetModuleFileNameA
#define GetCurrentDirectory GetCurrentDirectoryA
#define OutputDebugString OutputDebugStringA
#define DeleteFile DeleteFileA
#define CreateDirectory CreateDirectoryA
#define MessageBox MessageBoxA
#define SendDlgItemMessage SendDlgItemMessageA
#define SendMessage SendMessageA
#define PostMessage PostMessageA
#define SetDlgItemText SetDlgItemTextA
#define GetDlgItemText GetDlgItemTextA
#define SetWindowText SetWindowTextA
#define GetWindowText GetWindowTextA
#define SetWindowLongPtr SetWindowLongPtrA
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLong SetWindowLongA
#define GetWindowLong GetWindowLongA
#define DefWindowProc DefWindowProcA
#define CreateDialogParam CreateDialogParamA
#define DialogBoxParam DialogBoxParamA
// Being function-like, this and DialogBox expand only before a parenthesis. The trailing 0 is the
// parameter that a dialog procedure would get with WM_INITDIALOG.
#define CreateDialog(inst, tmpl, parent, proc) CreateDialogParamA(inst, tmpl, parent, proc, 0)
#define DialogBox(inst, tmpl, parent, proc) DialogBoxParamA(inst, tmpl, parent, proc, 0)
#define LoadIcon LoadIconA
#define LoadCursor LoadCursorA
#define LoadBitmap LoadBitmapA
#define LoadImage LoadImageA
#define LoadString LoadStringA
#define TextOut TextOutA
#define DrawText DrawTextA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextMetrics GetTextMetricsA
#define GetObject GetObjectA
#define CreateFont CreateFontA
#define CreateFontIndirect CreateFontIndirectA

#endif  // !_WIN32
