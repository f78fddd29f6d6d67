// The Win32 types, constants and macros that vessel modules use, for systems
// other than Windows. Sizes follow 32-bit Windows where a module could tell
// (DWORD, LONG and COLORREF are 32 bits); handles are distinct pointer types,
// so that overloads on them resolve as they do there.
#pragma once

#if !defined(_WIN32)

#include <cstddef>
#include <cstdint>

// Fixed-width types are used because long is 64 bits on 64-bit Linux and macOS but 32 on Windows.
// Where uint32_t is unsigned int, DWORD and UINT are one type, so a function cannot be overloaded
// on the two.
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
// The same type as int, so any nonzero value counts as true; compare with FALSE or test directly,
// not with TRUE.
typedef int BOOL;
typedef unsigned int UINT;
typedef int INT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef uint64_t DWORD64;
// The types from here to LRESULT, apart from none, follow the pointer size, so that an address
// survives being carried in a message parameter or window data.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef DWORD COLORREF;
// wchar_t is 4 bytes on Linux and macOS, not 2, so a WCHAR buffer does not have the UTF-16 layout
// of Windows.
typedef wchar_t WCHAR;
typedef void VOID;
typedef void* PVOID;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
// Text is always the narrow kind here; TEXT and _T below leave their literals plain to match.
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef char TCHAR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef WORD* LPWORD;
typedef BOOL* LPBOOL;
typedef int* LPINT;
typedef LONG* LPLONG;
typedef int HRESULT;
typedef WORD ATOM;

// A handle of each kind is a pointer to a type of its own.
#define VEXA_WIN32_HANDLE(name) \
    struct name##__ {           \
        int unused;             \
    };                          \
    typedef struct name##__* name
// Expands to struct HWND__ and a typedef HWND for a pointer to it. Since each struct is its own
// type, passing an HPEN where an HBRUSH is wanted does not compile. The struct only serves the
// type; its member carries nothing.
VEXA_WIN32_HANDLE(HWND);
VEXA_WIN32_HANDLE(HINSTANCE);
VEXA_WIN32_HANDLE(HDC);
VEXA_WIN32_HANDLE(HBITMAP);
VEXA_WIN32_HANDLE(HFONT);
VEXA_WIN32_HANDLE(HPEN);
VEXA_WIN32_HANDLE(HBRUSH);
VEXA_WIN32_HANDLE(HICON);
VEXA_WIN32_HANDLE(HMENU);
VEXA_WIN32_HANDLE(HRGN);
VEXA_WIN32_HANDLE(HPALETTE);
VEXA_WIN32_HANDLE(HKEY);
VEXA_WIN32_HANDLE(HRSRC);
VEXA_WIN32_HANDLE(HGLRC);
#undef VEXA_WIN32_HANDLE
// An alias, not a new handle kind, so a module handle can be passed wherever an HINSTANCE is asked
// for. HCURSOR and HICON are interchangeable in the same way.
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;
// Any handle converts to void* by itself, but the way back needs a cast in C++.
typedef void* HANDLE;
typedef void* HGDIOBJ;
typedef HANDLE HGLOBAL;
typedef HANDLE HLOCAL;

#define CALLBACK
#define WINAPI
#define APIENTRY
#define PASCAL
#define FAR
#define NEAR
#define CONST const
#ifndef TRUE
// Only TRUE is tested, so code that defines TRUE before this header must define FALSE as well.
#define TRUE 1
#define FALSE 0
#endif
// Counts the terminator, leaving 259 characters. Paths on other systems can be longer.
#define MAX_PATH 260

// Plain function pointers: a non-static member function or a capturing lambda does not fit. State
// usually travels through the LPARAM or the window's user data.
typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR (*FARPROC)();
typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// By convention right and bottom lie just outside the area: left 10 and right 30 make a width of
// 20, columns 10 to 29.
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagLOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // Room for 31 characters and the terminator.
    CHAR lfFaceName[32];
} LOGFONTA, LOGFONT, *LPLOGFONT;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP;

typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    CHAR tmFirstChar;
    CHAR tmLastChar;
    CHAR tmDefaultChar;
    CHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRIC, *LPTEXTMETRIC;

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG;

// Both views share the same 8 bytes. LowPart comes first, which matches QuadPart on little-endian
// machines: 0x100000002 reads as HighPart 1, LowPart 2. The sign sits in HighPart.
typedef union _LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    LONGLONG QuadPart;
} LARGE_INTEGER;

typedef struct _SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    // Stands between month and day, so a brace initialiser in year, month, day order would put the
    // day in the wrong field.
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME;

// Words, colours and resources.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
// For 0x12345678 this gives 0x1234 and LOWORD gives 0x5678. Both results are unsigned: a
// coordinate of -5 comes out as 65531 until it is cast to SHORT.
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
#define HIBYTE(w) ((BYTE)((((DWORD_PTR)(w)) >> 8) & 0xff))
#define MAKEWORD(lo, hi) ((WORD)(((BYTE)(lo)) | (((WORD)((BYTE)(hi))) << 8)))
// The high half is widened to DWORD before the shift; a WORD would be promoted to int, and 0x8000
// << 16 does not fit there.
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
// The DWORD step stops sign extension: a high word of 0x8000 makes a negative LONG, which would
// otherwise fill the upper half of a 64-bit WPARAM with ones.
#define MAKEWPARAM(lo, hi) ((WPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
// Red is in the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part is cut to a byte first, so
// 256 becomes 0 and does not spill into the next colour.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | (((WORD)((BYTE)(g))) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) (LOBYTE(c))
#define GetGValue(c) (LOBYTE(((WORD)(c)) >> 8))
#define GetBValue(c) (LOBYTE((c) >> 16))
// Packs a 16-bit resource number into a pointer type. The result is a number, not an address, and
// must never be read as a string.
#define MAKEINTRESOURCE(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEA MAKEINTRESOURCE
#define UNREFERENCED_PARAMETER(p) ((void)(p))
// This header does not include <cstring>, so a file that uses these three macros without
// Win32Calls.h must include it.
#define ZeroMemory(p, n) memset((p), 0, (n))
#define CopyMemory(d, s, n) memcpy((d), (s), (n))
#define FillMemory(p, n, v) memset((p), (v), (n))
// Right for true arrays only. An array parameter is really a pointer, and the division then yields
// a number unrelated to the length.
#define ARRAYSIZE(a) (sizeof(a) / sizeof((a)[0]))
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
// The largest size_t; strncpy_s compares count with it before using count as a length.
#define _TRUNCATE ((size_t)-1)
#define TEXT(s) s
#define _T(s) s

// Window messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_SETCURSOR 0x0020
#define WM_DRAWITEM 0x002B
#define WM_SETFONT 0x0030
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_MOUSEWHEEL 0x020A
// Values from here up have a meaning private to the window class, which is why TBM_GETPOS can have
// the same number.
#define WM_USER 0x0400
#define WM_APP 0x8000

// Dialog results, controls and their messages.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDHELP 9
#define IDC_STATIC (-1)
#define BN_CLICKED 0
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
// Equal to LBN_SELCHANGE, so a WM_COMMAND handler must look at the control's id (LOWORD of wParam)
// as well as the notification code (HIWORD).
#define CBN_SELCHANGE 1
#define LBN_SELCHANGE 1
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_SETSTATE 0x00F3
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define CB_ADDSTRING 0x0143
#define CB_DELETESTRING 0x0144
#define CB_GETCOUNT 0x0146
#define CB_GETCURSEL 0x0147
#define CB_GETLBTEXT 0x0148
#define CB_RESETCONTENT 0x014B
#define CB_FINDSTRING 0x014C
#define CB_SETCURSEL 0x014E
#define CB_SETITEMDATA 0x0151
#define CB_GETITEMDATA 0x0150
// Index 0 is a valid entry, so test for this value and not for zero.
#define CB_ERR (-1)
#define LB_ADDSTRING 0x0180
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETCURSEL 0x0186
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETCOUNT 0x018B
#define LB_ERR (-1)
#define TBM_GETPOS 0x0400
#define TBM_SETPOS 0x0405
#define TBM_SETRANGE 0x0406
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_LINELEFT 0
#define SB_LINERIGHT 1
#define SB_PAGELEFT 2
#define SB_PAGERIGHT 3
// The horizontal and vertical names share values, so one switch cannot list both; the message,
// WM_HSCROLL or WM_VSCROLL, tells the direction.
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2

// Window and message-box styles, shows, system metrics.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_YESNO 0x00000004
#define MB_ICONERROR 0x00000010
#define MB_ICONQUESTION 0x00000020
// The icon values form one field, not separate flags: error and question combined (0x10 | 0x20)
// equal this one.
#define MB_ICONWARNING 0x00000030
#define MB_ICONINFORMATION 0x00000040
#define MB_ICONEXCLAMATION MB_ICONWARNING
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define GWL_USERDATA (-21)
#define GWLP_USERDATA (-21)
#define DWLP_USER 8
#define DWL_USER 8

// Drawing.
#define TRANSPARENT 1
#define OPAQUE 2
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define TA_LEFT 0
#define TA_TOP 0
#define TA_RIGHT 2
// Contains the bit of TA_RIGHT, as TA_BASELINE contains that of TA_BOTTOM. Compare the whole
// masked field; a test with & alone confuses them.
#define TA_CENTER 6
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define ANTIALIASED_QUALITY 4
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
// The family fills the high four bits and the pitch the low ones, so they are combined with |:
// FF_SWISS | VARIABLE_PITCH is 0x22.
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_SINGLELINE 0x0020
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADFROMFILE 0x0010
#define LR_CREATEDIBSECTION 0x2000
#define IDC_ARROW MAKEINTRESOURCE(32512)

// Keys.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28

// Differs from null, so a null test does not catch it. The cast to LONG_PTR widens -1 to pointer
// size before it becomes a handle.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#define ERROR_SUCCESS 0L

#endif  // !_WIN32
