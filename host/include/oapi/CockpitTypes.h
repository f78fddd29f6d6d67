// The cockpit and the user interface: HUD, MFDs, panels, surfaces, dialogs,
// lists, help, fonts and the simulator's option items.
#pragma once

#include "oapi/Handles.h"
#include "oapi/MathTypes.h"

// Kinds of object (oapiGetObjectType).
const int OBJTP_INVALID = 0;
const int OBJTP_GENERIC = 1;
const int OBJTP_CBODY = 2;
const int OBJTP_STAR = 3;
const int OBJTP_PLANET = 4;
const int OBJTP_VESSEL = 10;
const int OBJTP_SURFBASE = 20;

// What a vessel's visual hears of its meshes and animations.
const DWORD EVENT_VESSEL_INSMESH = 0;
const DWORD EVENT_VESSEL_DELMESH = 1;
const DWORD EVENT_VESSEL_MESHVISMODE = 2;
const DWORD EVENT_VESSEL_RESETANIM = 3;
const DWORD EVENT_VESSEL_CLEARANIM = 4;
const DWORD EVENT_VESSEL_DELANIM = 5;
const DWORD EVENT_VESSEL_NEWANIM = 6;
const DWORD EVENT_VESSEL_MESHOFS = 7;
const DWORD EVENT_VESSEL_MODMESHGROUP = 8;

const int COCKPIT_GENERIC = 1;
const int COCKPIT_PANELS = 2;
const int COCKPIT_VIRTUAL = 3;

const int CAM_COCKPIT = 0;
const int CAM_TARGETRELATIVE = 1;
const int CAM_ABSDIRECTION = 2;
const int CAM_GLOBALFRAME = 3;
const int CAM_TARGETTOOBJECT = 4;
const int CAM_TARGETFROMOBJECT = 5;
const int CAM_GROUNDOBSERVER = 6;

const DWORD USRINPUT_NEEDANSWER = 1;

// HUD modes and their parameters.
const int HUD_NONE = 0;
const int HUD_ORBIT = 1;
const int HUD_SURFACE = 2;
const int HUD_DOCKING = 3;
typedef union {
    struct {
        OBJHANDLE hRef;
    } HUDorbit;
    struct {
        DWORD NavIdx;
    } HUDdocking;
} HUDPARAM;

typedef struct {
    int W, H;    // HUD size [pixel]
    int CX, CY;  // HUD centre [pixel]
    double Scale;
    int Markersize;
} HUDPAINTSPEC;

typedef struct {
    DWORD nmesh, ngroup;  // the mesh group that shows the HUD
    VECTOR3 hudcnt;       // HUD centre, vessel frame [m]
    double size;          // HUD size [m]
} VCHUDSPEC;

// MFD modes, the MFDs, and their specifications.
const int MFD_REFRESHBUTTONS = -1;
const int MFD_NONE = 0;
const int MFD_ORBIT = 1;
const int MFD_SURFACE = 2;
const int MFD_MAP = 3;
const int MFD_HSI = 4;
const int MFD_LANDING = 5;
const int MFD_DOCKING = 6;
const int MFD_OPLANEALIGN = 7;
const int MFD_OSYNC = 8;
const int MFD_TRANSFER = 9;
const int MFD_COMMS = 10;
const int MFD_USERTYPE = 64;
const int BUILTIN_MFD_MODES = 10;
const int MAXMFD = 12;
const int MFD_LEFT = 0;
const int MFD_RIGHT = 1;
const int MFD_USER1 = 2;
const int MFD_USER2 = 3;
const int MFD_USER3 = 4;
const int MFD_USER4 = 5;
const int MFD_USER5 = 6;
const int MFD_USER6 = 7;
const int MFD_USER7 = 8;
const int MFD_USER8 = 9;
const int MFD_USER9 = 10;
const int MFD_USER10 = 11;
const DWORD MFD_SHOWMODELABELS = 0x0001;
const DWORD MFD_TRANSPARENT_WHEN_OFF = 0x0002;

typedef struct {
    RECT pos;                 // display area on the panel [pixel]
    int nbt_left, nbt_right;  // buttons on each side
    int bt_yofs, bt_ydist;    // the first button's offset and the buttons' spacing
} MFDSPEC;

typedef struct {
    DWORD nmesh, ngroup;  // the mesh group that shows the MFD
} VCMFDSPEC;

typedef struct {
    RECT pos;
    DWORD nmesh, ngroup;
    DWORD flag;  // MFD_...
    int nbt1, nbt2;
    int bt_yofs, bt_ydist;
} EXTMFDSPEC;

typedef struct {
    char* name;
    DWORD key;
    OAPI_MSGTYPE (*msgproc)(UINT, UINT, WPARAM, LPARAM);
} MFDMODESPEC;

typedef struct {
    char* name;
    DWORD key;
    void* context;
    OAPI_MSGTYPE (*msgproc)(UINT, UINT, WPARAM, LPARAM);
} MFDMODESPECEX;

typedef struct {
    int w, h;
    MFDMODESPECEX* spec;
} MFDMODEOPENSPEC;

#pragma pack(push, 1)
typedef struct {
    const char *line1, *line2;
    char selchar;
} MFDBUTTONMENU;
#pragma pack(pop)

// Messages to an MFD mode's handler.
const UINT OAPI_MSG_MFD_OPENED = 1;
const UINT OAPI_MSG_MFD_CLOSED = 2;
const UINT OAPI_MSG_MFD_UPDATE = 3;
const UINT OAPI_MSG_MFD_OPENEDEX = 4;

// clbkGeneric message ids.
const int VMSG_LUAINTERPRETER = 0x0001;
const int VMSG_LUAINSTANCE = 0x0002;
const int VMSG_USER = 0x1000;

// Panels: neighbours, when an area is redrawn, which mouse events it takes,
// how its background is kept, and how the panel sits in the window.
const int PANEL_LEFT = 0;
const int PANEL_RIGHT = 1;
const int PANEL_UP = 2;
const int PANEL_DOWN = 3;
const int PANEL_REDRAW_NEVER = 0x0000;
const int PANEL_REDRAW_ALWAYS = 0x0001;
const int PANEL_REDRAW_MOUSE = 0x0002;
const int PANEL_REDRAW_INIT = 0x0003;
const int PANEL_REDRAW_USER = 0x0004;
const int PANEL_REDRAW_GDI = 0x1000;
const int PANEL_REDRAW_SKETCHPAD = 0x2000;
const int PANEL_MOUSE_IGNORE = 0x00;
const int PANEL_MOUSE_LBDOWN = 0x01;
const int PANEL_MOUSE_RBDOWN = 0x02;
const int PANEL_MOUSE_LBUP = 0x04;
const int PANEL_MOUSE_RBUP = 0x08;
const int PANEL_MOUSE_LBPRESSED = 0x10;
const int PANEL_MOUSE_RBPRESSED = 0x20;
const int PANEL_MOUSE_DOWN = PANEL_MOUSE_LBDOWN | PANEL_MOUSE_RBDOWN;
const int PANEL_MOUSE_UP = PANEL_MOUSE_LBUP | PANEL_MOUSE_RBUP;
const int PANEL_MOUSE_PRESSED = PANEL_MOUSE_LBPRESSED | PANEL_MOUSE_RBPRESSED;
const int PANEL_MOUSE_ONREPLAY = 0x40;
const int PANEL_MAP_NONE = 0x00;
const int PANEL_MAP_BACKGROUND = 0x01;
const int PANEL_MAP_CURRENT = 0x02;
const int PANEL_MAP_BGONREQUEST = 0x03;
const int PANEL_MAP_DIRECT = 0x04;
const DWORD PANEL_ATTACH_BOTTOM = 0x0001;
const DWORD PANEL_ATTACH_TOP = 0x0002;
const DWORD PANEL_ATTACH_LEFT = 0x0004;
const DWORD PANEL_ATTACH_RIGHT = 0x0008;
const DWORD PANEL_MOVEOUT_BOTTOM = 0x0010;
const DWORD PANEL_MOVEOUT_TOP = 0x0020;
const DWORD PANEL_MOVEOUT_LEFT = 0x0040;
const DWORD PANEL_MOVEOUT_RIGHT = 0x0080;

// Surface colour keys and blit rotations.
const DWORD SURF_NO_CK = 0xFFFFFFFF;
const DWORD SURF_PREDEF_CK = 0xFFFFFFFE;
const DWORD SURF_NO_ROTATION = (DWORD)-1;
const DWORD SURF_HMIRROR = (DWORD)-2;
const DWORD SURF_VMIRROR = (DWORD)-3;
const DWORD SURF_ROTATE_90 = (DWORD)-4;
const DWORD SURF_ROTATE_180 = (DWORD)-5;
const DWORD SURF_ROTATE_270 = (DWORD)-6;

// Dialogs.
const DWORD DLG_ALLOWMULTI = 0x1;
const DWORD DLG_CAPTIONCLOSE = 0x2;
const DWORD DLG_CAPTIONHELP = 0x4;
const DWORD DLG_CB_TWOSTATE = 0x1;

// Lists for the simulator's list dialogs.
typedef struct {
    char name[64];
    DWORD flag;  // LISTENTRY_...
} LISTENTRY;
typedef bool (*Listentry_clbk)(char* name, DWORD idx, DWORD flag, void* usrdata);
const DWORD LISTENTRY_SUBITEM = 0x01;
const DWORD LISTENTRY_INACTIVE = 0x02;
const DWORD LISTENTRY_SEPARATOR = 0x04;
const DWORD LIST_UPENTRY = 0x01;
const DWORD LISTCLBK_CANCEL = 0x00;
const DWORD LISTCLBK_SELECT = 0x01;
const DWORD LISTCLBK_SUBITEM = 0x02;
const DWORD LISTCLBK_UPLIST = 0x03;

typedef struct {
    char* helpfile;
    char* topic;
    char* toc;
    char* index;
} HELPCONTEXT;

// A parameter page of the launchpad's extras list.
typedef struct {
    char* name;
    void* parent;
    char* desc;
    void (*clbkFunc)(HINSTANCE, HWND);
} LP_EXTRAPRM;

typedef int (*KeyFunc)(const char* keybuf);

// A font's style: flags to combine (oapiCreateFont).
enum FontStyle {
    FONT_NORMAL = 0,
    FONT_BOLD = 1 << 0,
    FONT_ITALIC = 1 << 1,
    FONT_UNDERLINE = 1 << 2,
    FONT_STRIKEOUT = 1 << 3,
    FONT_CRISP = 1 << 4,      // not anti-aliased, whatever the client's default
    FONT_ANTIALIAS = 1 << 5,  // anti-aliased, whatever the client's default
};

// A planet's visual parameters (oapiGetObjectParam).
const DWORD OBJPRM_PLANET_SURFACEMAXLEVEL = 0x0001;
const DWORD OBJPRM_PLANET_SURFACERIPPLE = 0x0002;
const DWORD OBJPRM_PLANET_HAZEEXTENT = 0x0003;
const DWORD OBJPRM_PLANET_HAZEDENSITY = 0x0004;
const DWORD OBJPRM_PLANET_HAZESHIFT = 0x0005;
const DWORD OBJPRM_PLANET_HAZECOLOUR = 0x0006;
const DWORD OBJPRM_PLANET_FOGPARAM = 0x0007;
const DWORD OBJPRM_PLANET_SHADOWCOLOUR = 0x0008;
const DWORD OBJPRM_PLANET_HASCLOUDS = 0x0009;
const DWORD OBJPRM_PLANET_CLOUDALT = 0x000A;
const DWORD OBJPRM_PLANET_CLOUDROTATION = 0x000B;
const DWORD OBJPRM_PLANET_CLOUDSHADOWCOL = 0x000C;
const DWORD OBJPRM_PLANET_CLOUDMICROTEX = 0x000D;
const DWORD OBJPRM_PLANET_CLOUDMICROALTMIN = 0x000E;
const DWORD OBJPRM_PLANET_CLOUDMICROALTMAX = 0x000F;
const DWORD OBJPRM_PLANET_HASRINGS = 0x0010;
const DWORD OBJPRM_PLANET_RINGMINRAD = 0x0011;
const DWORD OBJPRM_PLANET_RINGMAXRAD = 0x0012;
const DWORD OBJPRM_PLANET_ATTENUATIONALT = 0x0013;
const DWORD OBJPRM_PLANET_TILEENGINE = 0x0014;
const DWORD OBJPRM_PLANET_CLOUDTILEENGINE = 0x0015;
const DWORD OBJPRM_PLANET_ATMTINTCOLOUR = 0x0016;
const DWORD OBJPRM_PLANET_CLOUDMAXLEVEL = 0x0017;
const DWORD OBJPRM_PLANET_CLOUDOVERSATURATE = 0x0018;
const DWORD OBJPRM_PLANET_HORIZONEXCESS = 0x0019;
const DWORD OBJPRM_PLANET_TILEBBEXCESS = 0x001A;
const DWORD OBJPRM_PLANET_MINELEVATION = 0x001B;
const DWORD OBJPRM_PLANET_ELEVRESOLUTION = 0x001D;
const DWORD OBJPRM_PLANET_LABELENGINE = 0x001E;
const DWORD OBJPRM_PLANET_MAXELEVATION = 0x001F;

// Option categories and items the simulator reports to modules.
const DWORD OPTCAT_CELSPHERE = 0x0001;
const DWORD OPTCAT_PLANETARIUM = 0x0002;
const DWORD OPTCAT_INSTRUMENT = 0x0003;
const DWORD OPTCAT_VESSEL = 0x0004;
const DWORD OPTCAT_JOYSTICK = 0x0005;
const DWORD OPTITEM_CELSPHERE_ACTIVATESTARDOTS = 0x0001;
const DWORD OPTITEM_CELSPHERE_STARDISPLAYPARAM = 0x0002;
const DWORD OPTITEM_CELSPHERE_ACTIVATESTARIMAGE = 0x0003;
const DWORD OPTITEM_CELSPHERE_STARIMAGECHANGED = 0x0004;
const DWORD OPTITEM_CELSPHERE_ACTIVATEBGIMAGE = 0x0005;
const DWORD OPTITEM_CELSPHERE_BGIMAGECHANGED = 0x0006;
const DWORD OPTITEM_CELSPHERE_BGIMAGEBRIGHTNESS = 0x0007;
const DWORD OPTITEM_PLANETARIUM_DISPFLAG = 0x0001;
const DWORD OPTITEM_INSTRUMENT_MFDUPDATEINTERVAL = 0x0001;
const DWORD OPTITEM_INSTRUMENT_MFDGENERICSIZE = 0x0002;
const DWORD OPTITEM_INSTRUMENT_MFDGENERICTRANSP = 0x0003;
const DWORD OPTITEM_INSTRUMENT_MFDVCSIZE = 0x0004;
const DWORD OPTITEM_INSTRUMENT_PANELSCROLLSPEED = 0x0005;
const DWORD OPTITEM_INSTRUMENT_PANELSCALE = 0x0006;
const DWORD OPTITEM_VESSEL_LIMITEDFUEL = 0x0001;
const DWORD OPTITEM_VESSEL_PADREFUEL = 0x0002;
const DWORD OPTITEM_JOYSTICK_DEVICE = 0x0001;
const DWORD OPTITEM_JOYSTICK_PARAM = 0x0002;
