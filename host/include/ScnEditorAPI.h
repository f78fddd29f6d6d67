// The scenario editor's interface for vessel modules: the buttons and pages a
// module adds to the editor's vessel tab (secInit). A headless host has no editor.
#pragma once

#include "OrbiterAPI.h"

#define WM_SCNEDITOR WM_USER

const DWORD SE_ADDFUNCBUTTON = 0x01;
const DWORD SE_ADDPAGEBUTTON = 0x02;
const DWORD SE_GETVESSEL = 0x04;

// What a function button calls, with the vessel the editor shows.
using CustomButtonFunc = void (*)(OBJHANDLE);

// A button that calls a function of the module.
struct EditorFuncSpec {
    char btnlabel[32];      // the button's text
    CustomButtonFunc func;  // called on a click
};

// A button that opens a page (a dialog resource of the module).
struct EditorPageSpec {
    char btnlabel[32];  // the button's text
    HINSTANCE hDLL;     // the module holding the resource
    WORD ResId;         // the dialog resource
    DLGPROC TabProc;    // its message handler
};
