// Meshes, materials, group edits and the animation transforms of the API.
#pragma once

#include "oapi/MathTypes.h"

typedef struct {
    float r, g, b, a;  // each 0..1
} COLOUR4;

// A vertex: position, normal and texture coordinates.
typedef struct {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
} NTVERTEX;

typedef struct {
    NTVERTEX* Vtx;
    WORD* Idx;     // three a triangle
    DWORD nVtx;
    DWORD nIdx;
    DWORD MtrlIdx;
    DWORD TexIdx;
    DWORD UsrFlag;
    WORD zBias;
    WORD Flags;
} MESHGROUP;

const DWORD MAXTEX = 1;  // extra texture layers of a group

typedef struct {
    NTVERTEX* Vtx;
    WORD* Idx;
    DWORD nVtx;
    DWORD nIdx;
    DWORD MtrlIdx;
    DWORD TexIdx;
    DWORD UsrFlag;
    WORD zBias;
    WORD Flags;
    DWORD TexIdxEx[MAXTEX];
    float TexMixEx[MAXTEX];
} MESHGROUPEX;

// Surface attributes for oapiCreateSurfaceEx.
const DWORD OAPISURFACE_TEXTURE = 0x0001;
const DWORD OAPISURFACE_RENDERTARGET = 0x0002;
const DWORD OAPISURFACE_GDI = 0x0004;
const DWORD OAPISURFACE_SKETCHPAD = 0x0008;
const DWORD OAPISURFACE_MIPMAPS = 0x0010;
const DWORD OAPISURFACE_NOMIPMAPS = 0x0020;
const DWORD OAPISURFACE_ALPHA = 0x0040;
const DWORD OAPISURFACE_NOALPHA = 0x0080;
const DWORD OAPISURFACE_UNCOMPRESS = 0x0100;
const DWORD OAPISURFACE_SYSMEM = 0x0200;
const DWORD OAPISURFACE_RENDER3D = 0x0400;
const DWORD OAPISURFACE_ANTIALIAS = 0x0800;
const DWORD OAPISURFACE_SHARED = 0x1000;

// Kinds of oapiAddNotification.
const int OAPINOTIF_SUCCESS = 0;
const int OAPINOTIF_WARNING = 1;
const int OAPINOTIF_ERROR = 2;
const int OAPINOTIF_INFO = 3;

// What oapiEditMeshGroup changes: the user flag (set, add or clear bits), and
// per vertex listed, its coordinates, normal and texture coordinates replaced
// (VTXCRD..., VTXNML..., VTXTEX...) or added to (the ...ADD forms).
const DWORD GRPEDIT_SETUSERFLAG = 0x00001;
const DWORD GRPEDIT_ADDUSERFLAG = 0x00002;
const DWORD GRPEDIT_DELUSERFLAG = 0x00004;
const DWORD GRPEDIT_VTXCRDX = 0x00008;
const DWORD GRPEDIT_VTXCRDY = 0x00010;
const DWORD GRPEDIT_VTXCRDZ = 0x00020;
const DWORD GRPEDIT_VTXNMLX = 0x00040;
const DWORD GRPEDIT_VTXNMLY = 0x00080;
const DWORD GRPEDIT_VTXNMLZ = 0x00100;
const DWORD GRPEDIT_VTXTEXU = 0x00200;
const DWORD GRPEDIT_VTXTEXV = 0x00400;
const DWORD GRPEDIT_VTXCRDADDX = 0x00800;
const DWORD GRPEDIT_VTXCRDADDY = 0x01000;
const DWORD GRPEDIT_VTXCRDADDZ = 0x02000;
const DWORD GRPEDIT_VTXNMLADDX = 0x04000;
const DWORD GRPEDIT_VTXNMLADDY = 0x08000;
const DWORD GRPEDIT_VTXNMLADDZ = 0x10000;
const DWORD GRPEDIT_VTXTEXADDU = 0x20000;
const DWORD GRPEDIT_VTXTEXADDV = 0x40000;
const DWORD GRPEDIT_VTXCRD = GRPEDIT_VTXCRDX | GRPEDIT_VTXCRDY | GRPEDIT_VTXCRDZ;
const DWORD GRPEDIT_VTXNML = GRPEDIT_VTXNMLX | GRPEDIT_VTXNMLY | GRPEDIT_VTXNMLZ;
const DWORD GRPEDIT_VTXTEX = GRPEDIT_VTXTEXU | GRPEDIT_VTXTEXV;
const DWORD GRPEDIT_VTX = GRPEDIT_VTXCRD | GRPEDIT_VTXNML | GRPEDIT_VTXTEX;
const DWORD GRPEDIT_VTXCRDADD = GRPEDIT_VTXCRDADDX | GRPEDIT_VTXCRDADDY | GRPEDIT_VTXCRDADDZ;
const DWORD GRPEDIT_VTXNMLADD = GRPEDIT_VTXNMLADDX | GRPEDIT_VTXNMLADDY | GRPEDIT_VTXNMLADDZ;
const DWORD GRPEDIT_VTXTEXADD = GRPEDIT_VTXTEXADDU | GRPEDIT_VTXTEXADDV;
const DWORD GRPEDIT_VTXADD = GRPEDIT_VTXCRDADD | GRPEDIT_VTXNMLADD | GRPEDIT_VTXTEXADD;
const DWORD GRPEDIT_VTXMOD = GRPEDIT_VTX | GRPEDIT_VTXADD;

typedef struct {
    DWORD flags;    // GRPEDIT_...
    DWORD UsrFlag;  // for the user-flag edits
    NTVERTEX* Vtx;  // the new values, one for each vertex edited
    DWORD nVtx;
    WORD* vIdx;  // the vertices edited; null: the first nVtx
} GROUPEDITSPEC;

typedef struct {
    NTVERTEX* Vtx;
    DWORD nVtx;
    WORD* VtxPerm;
    WORD* Idx;
    DWORD nIdx;
    WORD* IdxPerm;
    DWORD MtrlIdx;
    DWORD TexIdx;
} GROUPREQUESTSPEC;

typedef struct {
    COLOUR4 diffuse;
    COLOUR4 ambient;
    COLOUR4 specular;
    COLOUR4 emissive;
    float power;  // specular power
} MATERIAL;

// Material properties of the physically based materials (oapiSetMaterialEx).
enum MatProp { Diffuse, Ambient, Specular, Light, Emission, Reflect, Smooth, Metal, Fresnel, SpecialFX };

namespace oapi {
enum ImageFileFormat { IMAGE_BMP = 0, IMAGE_PNG = 1, IMAGE_JPG = 2, IMAGE_TIF = 3, IMAGE_DDS = 4 };
}

// Mesh visibility modes: outside views, the generic and panel cockpits, the
// virtual cockpit; EXTPASS draws the mesh in the outside pass from within too.
const WORD MESHVIS_NEVER = 0x00;
const WORD MESHVIS_EXTERNAL = 0x01;
const WORD MESHVIS_COCKPIT = 0x02;
const WORD MESHVIS_ALWAYS = MESHVIS_EXTERNAL | MESHVIS_COCKPIT;
const WORD MESHVIS_VC = 0x04;
const WORD MESHVIS_EXTPASS = 0x10;
const DWORD MESHPROPERTY_MODULATEMATALPHA = 1;

// A transform of one visual's mesh group (VESSEL::MeshgroupTransform); packed as
// the simulator has it.
#pragma pack(push, 1)
typedef struct {
    union {
        struct {
            VECTOR3 ref;
            VECTOR3 axis;
            float angle;  // [rad]
        } rotparam;
        struct {
            VECTOR3 shift;
        } transparam;
        struct {
            VECTOR3 scale;
        } scaleparam;
    } P;
    int nmesh;  // mesh index
    int ngrp;   // group index; -1: every group of the mesh
    enum { TRANSLATE, ROTATE, SCALE } transform;
} MESHGROUP_TRANSFORM;
#pragma pack(pop)

// A component of the old animation interface (AddAnimComp).
typedef struct {
    UINT* grp;
    UINT ngrp;
    double state0;
    double state1;
    MESHGROUP_TRANSFORM trans;
} ANIMCOMP;

// Animation transform records. The host keeps their addresses, and those of
// their group lists, for as long as the animation exists. A mesh index of
// LOCALVERTEXLIST makes grp a list of ngrp vertices (VECTOR3) of the module's
// own, moved by the animation, instead of mesh groups.
class MGROUP_TRANSFORM {
  public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : mesh(0), grp(nullptr), ngrp(0) {}
    MGROUP_TRANSFORM(UINT meshIndex, UINT* groups, UINT groupCount)
        : mesh(meshIndex), grp(groups), ngrp(groupCount) {}
    // Records made with new may be deleted through this class (the host's
    // records of the older animation interface are).
    virtual ~MGROUP_TRANSFORM() = default;
    virtual TYPE Type() const { return NULLTRANSFORM; }
    UINT mesh;
    UINT* grp;
    UINT ngrp;
};

class MGROUP_ROTATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_ROTATE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& pivot,
                  const VECTOR3& rotationAxis, float fullAngle)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount),
          ref(pivot),
          axis(rotationAxis),
          angle(fullAngle) {}
    TYPE Type() const override { return ROTATE; }
    VECTOR3 ref;
    VECTOR3 axis;  // need not be of unit length; the host normalises it
    float angle;   // [rad] at the end of the component's range
};

class MGROUP_TRANSLATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_TRANSLATE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& offset)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount), shift(offset) {}
    TYPE Type() const override { return TRANSLATE; }
    VECTOR3 shift;  // [m] at the end of the component's range
};

class MGROUP_SCALE : public MGROUP_TRANSFORM {
  public:
    MGROUP_SCALE(UINT meshIndex, UINT* groups, UINT groupCount, const VECTOR3& centre,
                 const VECTOR3& factors)
        : MGROUP_TRANSFORM(meshIndex, groups, groupCount), ref(centre), scale(factors) {}
    TYPE Type() const override { return SCALE; }
    VECTOR3 ref;
    VECTOR3 scale;  // factors along x, y, z at the end of the component's range
};

// The host's own view of an animation, as GetAnimPtr hands it out.
struct ANIMATIONCOMP {
    double state0;
    double state1;
    MGROUP_TRANSFORM* trans;
    ANIMATIONCOMP* parent;
    ANIMATIONCOMP** children;
    UINT nchildren;
};

struct ANIMATION {
    double defstate;
    double state;
    UINT ncomp;
    ANIMATIONCOMP** comp;
};

#define LOCALVERTEXLIST ((UINT)(-1))
#define MAKEGROUPARRAY(x) ((UINT*)x)
