// The scenario editor's interface for vessel modules: the buttons and pages a
// module adds to the editor's vessel tab (secInit). A headless host has no editor.
#pragma once

#include "OrbiterAPI.h"

#define WM_SCNEDITOR WM_USER

const DWORD SE_ADDFUNCBUTTON = 0x01;
const DWORD SE_ADDPAGEBUTTON = 0x02;
const DWORD SE_GETVESSEL = 0x04;

typedef void (*CustomButtonFunc)(OBJHANDLE);

typedef struct {
    char btnlabel[32];
    CustomButtonFunc func;
} EditorFuncSpec;

typedef struct {
    char btnlabel[32];
    HINSTANCE hDLL;
    WORD ResId;
    DLGPROC TabProc;
} EditorPageSpec;
