// The members of the API's classes outside the vessel interface: ImGui
// dialogs, light emitters, launchpad items and camera modes.
#include <cstdio>
#include <cstring>

#include "OrbiterAPI.h"
#include "api/Headless.h"

// --- ImGui dialogs: open while active; the host draws one only when asked
// (host::api::DrawDialogs), in a frame without a screen.
ImGuiDialog::~ImGuiDialog() = default;
// Only raises the flag; drawing is a separate step, through Display.
void ImGuiDialog::Activate() {
    active = true;
}
// Does not look at active itself: whoever calls it decides whether a closed dialog may draw.
void ImGuiDialog::Display() {
    OnDraw();
}
bool ImGuiDialog::HandleHelpButton() {
    return false;
}

// --- Light emitters.
namespace {
COLOUR4 White() {
    return COLOUR4{1.0f, 1.0f, 1.0f, 1.0f};
}
}  // namespace

LightEmitter::LightEmitter() : LightEmitter(White(), White(), COLOUR4{0, 0, 0, 0}) {}
// Position, direction and intensity each have a local value and a pointer to the value in use. The
// pointers start at the local members, so the getters that read through them do not meet null,
// even before a setter has run.
LightEmitter::LightEmitter(COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient)
    : ltype(LT_NONE),
      visibility(VIS_ALWAYS),
      hRef(nullptr),
      active(true),
      col_diff(diffuse),
      col_spec(specular),
      col_ambi(ambient),
      intens(&lintens),
      lintens(1.0),
      pos(&lpos),
      dir(&ldir),
      lpos(_V(0, 0, 0)),
      ldir(_V(0, 0, 1)) {}
void LightEmitter::Activate(bool on) {
    active = on;
}
bool LightEmitter::IsActive() const {
    return active;
}
// Copies the position and points back at the copy, which drops a reference set earlier.
void LightEmitter::SetPosition(const VECTOR3& p) {
    lpos = p;
    pos = &lpos;
}
// The caller's vector is held by address, not copied: it must live as long as it is referred to,
// and later changes to it show through pos. Null goes back to the local position.
void LightEmitter::SetPositionRef(const VECTOR3* p) {
    pos = p ? p : &lpos;
}
const VECTOR3* LightEmitter::GetPositionRef() const {
    return pos;
}
// Moves the local position only. While pos refers to a caller's vector the shift does not show,
// until SetPositionRef(nullptr) goes back to lpos.
void LightEmitter::ShiftExplicitPosition(const VECTOR3& shift) {
    lpos = lpos + shift;
}
void LightEmitter::SetDirection(const VECTOR3& d) {
    ldir = d;
    dir = &ldir;
}
VECTOR3 LightEmitter::GetDirection() const {
    return *dir;
}
void LightEmitter::SetDirectionRef(const VECTOR3* d) {
    dir = d ? d : &ldir;
}
const VECTOR3* LightEmitter::GetDirectionRef() const {
    return dir;
}
void LightEmitter::SetIntensity(double level) {
    lintens = level;
    intens = &lintens;
}
double LightEmitter::GetIntensity() const {
    return *intens;
}
// GetIntensity reads through this pointer each time, so a module can vary the level without
// calling again. Null returns to lintens, which is 1.0 unless SetIntensity changed it.
void LightEmitter::SetIntensityRef(double* level) {
    intens = level ? level : &lintens;
}
const double* LightEmitter::GetIntensityRef() const {
    return intens;
}
// Hands back the object held before, null if there was none; Detach relies on this to tell what
// the light was attached to.
OBJHANDLE LightEmitter::Attach(OBJHANDLE hObj) {
    const OBJHANDLE before = hRef;
    hRef = hObj;
    return before;
}
OBJHANDLE LightEmitter::Detach() {
    return Attach(nullptr);
}

PointLight::PointLight(OBJHANDLE hObj, const VECTOR3& p, double maxRange, double att0, double att1,
                       double att2)
    : PointLight(hObj, p, maxRange, att0, att1, att2, White(), White(), COLOUR4{0, 0, 0, 0}) {}
PointLight::PointLight(OBJHANDLE hObj, const VECTOR3& p, double maxRange, double att0, double att1,
                       double att2, COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient)
    : LightEmitter(diffuse, specular, ambient), range(maxRange), att{att0, att1, att2} {
    // The LightEmitter constructor has already set LT_NONE, so the type gets its real value here,
    // after it has run.
    ltype = LT_POINT;
    hRef = hObj;
    SetPosition(p);
}
void PointLight::SetRange(double maxRange) {
    range = maxRange;
}
void PointLight::SetAttenuation(double att0, double att1, double att2) {
    att[0] = att0, att[1] = att1, att[2] = att2;
}

SpotLight::SpotLight(OBJHANDLE hObj, const VECTOR3& p, const VECTOR3& d, double maxRange,
                     double att0, double att1, double att2, double umbraAngle, double penumbraAngle)
    : SpotLight(hObj, p, d, maxRange, att0, att1, att2, umbraAngle, penumbraAngle, White(), White(),
                COLOUR4{0, 0, 0, 0}) {}
SpotLight::SpotLight(OBJHANDLE hObj, const VECTOR3& p, const VECTOR3& d, double maxRange,
                     double att0, double att1, double att2, double umbraAngle, double penumbraAngle,
                     COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient)
    : PointLight(hObj, p, maxRange, att0, att1, att2, diffuse, specular, ambient),
      umbra(umbraAngle),
      penumbra(penumbraAngle) {
    // Constructors run from base to derived, so this replaces the LT_POINT that PointLight has
    // just written.
    ltype = LT_SPOT;
    SetDirection(d);
}
void SpotLight::SetAperture(double umbraAngle, double penumbraAngle) {
    umbra = umbraAngle;
    penumbra = penumbraAngle;
}

// --- Launchpad items: a headless host has no launchpad to show them in.
LaunchpadItem::LaunchpadItem() : hItem(nullptr) {}
LaunchpadItem::~LaunchpadItem() = default;
char* LaunchpadItem::Name() {
    return nullptr;
}
char* LaunchpadItem::Description() {
    return nullptr;
}
bool LaunchpadItem::OpenDialog(HINSTANCE, HWND, int, DLGPROC) {
    host::api::NoEffect("LaunchpadItem::OpenDialog");
    return false;
}
bool LaunchpadItem::clbkOpen(HWND) {
    return false;
}
int LaunchpadItem::clbkWriteConfig() {
    return 0;
}

// --- Camera modes, in the text form of a scenario's camera block:
// "Cockpit", "Extern [TARGET] [dist phi theta] [mode]", "Ground ...".
CameraMode::CameraMode() : target(nullptr), fov(0.0) {}
// Picks the class by the leading keyword and passes the text after the first space to its Init:
// "Cockpit Panel 2" makes a CameraMode_Cockpit, and Init gets "Panel 2". A null text or an unknown
// keyword gives null; otherwise the mode comes from new and belongs to the caller.
CameraMode* CameraMode::Create(char* str) {
    if (!str) return nullptr;
    CameraMode* mode = nullptr;
    if (std::strncmp(str, "Cockpit", 7) == 0)
        mode = new CameraMode_Cockpit();
    else if (std::strncmp(str, "Ground", 6) == 0)
        mode = new CameraMode_Ground();
    else if (std::strncmp(str, "Track", 5) == 0 || std::strncmp(str, "Extern", 6) == 0)
        mode = new CameraMode_Track();
    if (mode) {
        const char* rest = std::strchr(str, ' ');
        // Init takes a writable char*, so it gets a local copy, cut to 255 characters. With no
        // space in str the copy is empty and the mode keeps its constructor's values.
        char copy[256] = {};
        std::snprintf(copy, sizeof copy, "%s", rest ? rest + 1 : "");
        mode->Init(copy);
    }
    return mode;
}
void CameraMode::SetTarget(OBJHANDLE hTgt) {
    target = hTgt;
}
void CameraMode::SetFOV(double fovAngle) {
    fov = fovAngle;
}

CameraMode_Cockpit::CameraMode_Cockpit()
    : cmode(CM_CURRENT), pos(-1), lean(-1), lean_smooth(false) {}
// The kind must match in full, case included; an unknown one, such as the "Current" that Store can
// write, leaves cmode as it was. The number may be missing: "VC" alone converts one field, and pos
// stays at -1 in a new mode.
void CameraMode_Cockpit::Init(char* str) {
    char kind[32] = {};
    if (str && std::sscanf(str, "%31s %d", kind, &pos) >= 1) {
        if (std::strcmp(kind, "Generic") == 0) cmode = CM_GENERIC;
        if (std::strcmp(kind, "Panel") == 0) cmode = CM_PANEL2D;
        if (std::strcmp(kind, "VC") == 0) cmode = CM_VC;
    }
}
// The buffer must hold 256 characters. The text starts with the keyword that Create looks for, so
// it can be read back.
void CameraMode_Cockpit::Store(char* str) {
    // Indexed by cmode, so the order here has to follow the values of the mode enum.
    static const char* const kKinds[] = {"Current", "Generic", "Panel", "VC"};
    std::snprintf(str, 256, "Cockpit %s %d", kKinds[cmode], pos);
}
void CameraMode_Cockpit::GetDescr(char* str, int len) {
    if (str && len > 0) std::snprintf(str, static_cast<size_t>(len), "Cockpit");
}

CameraMode_Track::CameraMode_Track()
    : tmode(TM_CURRENT), reldist(0.0), phi(0.0), theta(0.0), ref(nullptr) {}
// sscanf stops at the first number that does not parse, and the fields from there on keep their
// values: "50 0.1" sets reldist and phi and leaves theta alone.
void CameraMode_Track::Init(char* str) {
    if (str) std::sscanf(str, "%lf %lf %lf", &reldist, &phi, &theta);
}
void CameraMode_Track::Store(char* str) {
    std::snprintf(str, 256, "Extern %g %g %g", reldist, phi, theta);
}
void CameraMode_Track::GetDescr(char* str, int len) {
    if (str && len > 0) std::snprintf(str, static_cast<size_t>(len), "Track");
}
void CameraMode_Track::SetTrackMode(TrackMode mode, OBJHANDLE refObject) {
    tmode = mode;
    ref = refObject;
}
void CameraMode_Track::SetPosition(double distance, double phiAngle, double thetaAngle) {
    reldist = distance, phi = phiAngle, theta = thetaAngle;
}
// Each output may be null, so a caller can ask for just the values it needs.
void CameraMode_Track::GetPosition(double* distance, double* phiAngle, double* thetaAngle) const {
    if (distance) *distance = reldist;
    if (phiAngle) *phiAngle = phi;
    if (thetaAngle) *thetaAngle = theta;
}

CameraMode_Ground::CameraMode_Ground()
    : ref(nullptr),
      lng(0.0),
      lat(0.0),
      alt(0.0),
      phi(0.0),
      theta(0.0),
      alt_above_ground(true),
      tgtlock(true) {}
void CameraMode_Ground::Init(char* str) {
    if (str) std::sscanf(str, "%*s %lf %lf %lf", &lng, &lat, &alt);
}
void CameraMode_Ground::Store(char* str) {
    std::snprintf(str, 256, "Ground %g %g %g", lng * DEG, lat * DEG, alt);
}
void CameraMode_Ground::GetDescr(char* str, int len) {
    if (str && len > 0) std::snprintf(str, static_cast<size_t>(len), "Ground");
}
void CameraMode_Ground::SetPosition(double longitude, double latitude, double altitude,
                                    OBJHANDLE hBody) {
    lng = longitude, lat = latitude, alt = altitude, ref = hBody;
}
void CameraMode_Ground::GetPosition(double* longitude, double* latitude, double* altitude,
                                    OBJHANDLE* hBody) const {
    if (longitude) *longitude = lng;
    if (latitude) *latitude = lat;
    if (altitude) *altitude = alt;
    if (hBody) *hBody = ref;
}
// Setting a direction by hand ends the target lock that the constructor turned on; no other method
// here turns it on again.
void CameraMode_Ground::SetOrientation(double phiAngle, double thetaAngle) {
    phi = phiAngle, theta = thetaAngle;
    tgtlock = false;
}
void CameraMode_Ground::GetOrientation(double* phiAngle, double* thetaAngle) const {
    if (phiAngle) *phiAngle = phi;
    if (thetaAngle) *thetaAngle = theta;
}
