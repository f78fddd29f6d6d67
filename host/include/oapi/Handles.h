// The API's opaque handles. An object handle is an opaque 32-bit serial widened
// to a pointer: it never dangles (a deleted vessel's handle simply resolves to
// nothing) and it fits the 32-bit handle fields of shared binary tables. A
// device mesh handle has a type of its own, so that calls taking either kind
// of mesh overload on it.
#pragma once

// Classes the declarations name before their own headers define them.
class CELBODY;      // CelBodyAPI.h
class ExternMFD;    // MFDAPI.h
class Interpreter;  // the script interpreter, opaque to modules
class VESSEL;       // VesselAPI.h
namespace oapi {
class Brush;  // DrawAPI.h, with Font, Pen, Sketchpad and FVECTOR4
class Font;
class Pen;
class Sketchpad;
union FVECTOR4;
class Module;  // ModuleAPI.h
}  // namespace oapi

typedef void* OBJHANDLE;
typedef void* SUPERVESSELHANDLE;
typedef void* VISHANDLE;
typedef void* MESHHANDLE;
typedef int* DEVMESHHANDLE;
typedef void* SURFHANDLE;
typedef void* PANELHANDLE;
typedef void* FILEHANDLE;
typedef void* INTERPRETERHANDLE;
typedef void* THRUSTER_HANDLE;
typedef void* THGROUP_HANDLE;
typedef void* PROPELLANT_HANDLE;
typedef void* PSTREAM_HANDLE;
typedef void* DOCKHANDLE;
typedef void* ATTACHMENTHANDLE;
typedef void* AIRFOILHANDLE;
typedef void* CTRLSURFHANDLE;
typedef void* NAVHANDLE;
typedef void* ANIMATIONCOMPONENT_HANDLE;
typedef void* LAUNCHPADITEM_HANDLE;
typedef void* NOTEHANDLE;
typedef void* ELEVHANDLE;

// How oapiOpenFile opens a file, and the folder its name is relative to.
typedef enum { FILE_IN, FILE_OUT, FILE_APP, FILE_IN_ZEROONFAIL } FileAccessMode;
typedef enum { ROOT, CONFIG, SCENARIOS, TEXTURES, TEXTURES2, MESHES, MODULES } PathRoot;

// Render targets of the graphics client: none, or the main window.
#define RENDERTGT_NONE ((SURFHANDLE)-1)
#define RENDERTGT_MAINWINDOW 0
