// Each rotation angle is given in degrees and stored, single-precision, as
// degrees x 0.017453292519943295 (so -360 degrees is -6.2831855). The axes are
// handed over unnormalised; the host normalises them.
#include "Animations.h"

#include <cstddef>
#include <optional>

#include "VEXA550.h"

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;

struct Vec {
    double x, y, z;
};

struct GroupList {
    UINT* groups;
    UINT count;
};

template <size_t N>
constexpr GroupList Groups(UINT (&list)[N]) {
    return {list, static_cast<UINT>(N)};
}

// Group lists: the host keeps their addresses, so they are process-wide too.
UINT gGearStrut[] = {17, 25};
UINT gGearLeg[] = {18, 26};
UINT gGearDoorR[] = {45};
UINT gGearDoorL[] = {44};
UINT gDoor1Ext[] = {37, 5, 52};
UINT gDoor1Vc[] = {40, 5, 55};
UINT gDoor2Ext[] = {39, 8, 53};
UINT gDoor2Vc[] = {42, 8, 56};
UINT gDoor3[] = {9, 43, 40, 54};  // the same list serves both meshes
UINT gDoor4Ext[] = {10, 42, 41, 55};
UINT gDoor4Vc[] = {10, 43, 46, 58};
UINT gPitchAExt[] = {20}, gPitchAVc[] = {20};
UINT gPitchBExt[] = {21}, gPitchBVc[] = {21};
UINT gBankAExt[] = {20}, gBankAVc[] = {20};
UINT gBankBExt[] = {21}, gBankBVc[] = {21};
UINT gLeverExt[] = {19, 30, 31, 32, 33}, gLeverVc[] = {19, 30, 31, 32, 33};
UINT gYawAExt[] = {52}, gYawAVc[] = {49};
UINT gYawBExt[] = {53}, gYawBVc[] = {50};
UINT gMainBlades[] = {1, 2};
UINT gMainHub[] = {1};
UINT gTailHub[] = {0};
UINT gTailBlades[] = {0, 3};
UINT gMainDisc[] = {0};
UINT gTailDisc[] = {1};

struct ComponentRow {
    double state0, state1;
    UINT mesh;  // 0 exterior, 1 virtual cockpit, 2 blades, 3 disc
    GroupList groups;
    bool translation;
    Vec refOrShift;  // rotation: reference point; translation: shift [m]
    Vec axis;
    double angleDeg;
};

// Every component of every animation, in creation order.
const ComponentRow kComponents[kAnimationComponentCount] = {
    // animGear: the struts swing and the legs rise first, the gear doors follow.
    {0, 0.5, 0, Groups(gGearStrut), false, {0, -1.657034, 2.110673}, {1, 0, 0}, -110},
    {0, 0.5, 0, Groups(gGearLeg), true, {0, 0.6, 0}, {0, 0, 0}, 0},
    {0.5, 1, 0, Groups(gGearDoorR), false, {0.3, -1.745179, 7.081}, {-0.01, 0.1, 1}, -90},
    {0.5, 1, 0, Groups(gGearDoorL), false, {-0.3, -1.765179, 7.081}, {-0.01, 0.1, 1}, 90},
    // animDoor1 .. animDoor4
    {0, 1, 0, Groups(gDoor1Ext), false, {-1, -1.34, 5.879}, {0, 1, -0.2}, 90},
    {0, 1, 1, Groups(gDoor1Vc), false, {-1, -1.34, 5.879}, {0, 1, -0.2}, 90},
    {0, 1, 0, Groups(gDoor2Ext), false, {1, -1.34, 5.879}, {0, 1, -0.2}, -90},
    {0, 1, 1, Groups(gDoor2Vc), false, {1, -1.34, 5.879}, {0, 1, -0.2}, -90},
    {0, 1, 0, Groups(gDoor3), false, {-1.1, -0.9699696, 4.282504}, {0, 1, -0.2}, 90},
    {0, 1, 1, Groups(gDoor3), false, {-1.1, -0.9699696, 4.282504}, {0, 1, -0.2}, 90},
    {0, 1, 0, Groups(gDoor4Ext), false, {1.1, -0.9699696, 4.282504}, {0, 1, 0.2}, -90},
    {0, 1, 1, Groups(gDoor4Vc), false, {1.1, -0.9699696, 4.282504}, {0, 1, 0.2}, -90},
    // animPitchA, animPitchB
    {0, 1, 0, Groups(gPitchAExt), false, {0.55211, -1.798234, 5.523}, {1, 0, 0}, -20},
    {0, 1, 1, Groups(gPitchAVc), false, {0.55211, -1.798234, 5.523}, {1, 0, 0}, -20},
    {0, 1, 0, Groups(gPitchBExt), false, {0.55211, -1.798234, 5.722467}, {1, 0, 0}, -20},
    {0, 1, 1, Groups(gPitchBVc), false, {0.55211, -1.798234, 5.722467}, {1, 0, 0}, -20},
    // animBankA, animBankB
    {0, 1, 0, Groups(gBankAExt), false, {0.579, -1.9685, -1.509433}, {0, 0, 1}, -20},
    {0, 1, 1, Groups(gBankAVc), false, {0.579, -1.9685, -1.509433}, {0, 0, 1}, -20},
    {0, 1, 0, Groups(gBankBExt), false, {-0.579, -1.9685, -1.509433}, {0, 0, 1}, -20},
    {0, 1, 1, Groups(gBankBVc), false, {-0.579, -1.9685, -1.509433}, {0, 0, 1}, -20},
    // animHoverLever
    {0, 1, 0, Groups(gLeverExt), false, {0.285955, -1.82811, 5.145965}, {1, 0, 0}, -30},
    {0, 1, 1, Groups(gLeverVc), false, {0.285955, -1.82811, 5.145965}, {1, 0, 0}, -30},
    // animYawA, animYawB
    {0, 1, 0, Groups(gYawAExt), false, {0.242514, -1.753422, 5.682361}, {1, 0, 0}, -15},
    {0, 1, 1, Groups(gYawAVc), false, {0.242514, -1.753422, 5.682361}, {1, 0, 0}, -15},
    {0, 1, 0, Groups(gYawBExt), false, {0.242514, -1.753422, 5.682361}, {1, 0, 0}, 15},
    {0, 1, 1, Groups(gYawBVc), false, {0.242514, -1.753422, 5.682361}, {1, 0, 0}, 15},
    // animRotor: one state cycle turns main and tail rotor once, in every mesh.
    {0, 1, 2, Groups(gMainBlades), false, {0, 2.468162, 2.513511}, {0, 1, 0}, -360},
    {0, 1, 0, Groups(gMainHub), false, {0, 2.468162, 2.513511}, {0, 1, 0}, -360},
    {0, 1, 0, Groups(gTailHub), false, {0, 0.3433884, -6.536881}, {1, 0, 0}, -360},
    {0, 1, 2, Groups(gTailBlades), false, {-0.430165, 0.343481, -6.536069}, {1, 0, 0}, -360},
    {0, 1, 3, Groups(gMainDisc), false, {0, 2.430378, 2.500495}, {0, 1, 0}, -360},
    {0, 1, 3, Groups(gTailDisc), false, {-0.430165, 0.343481, -6.536069}, {1, 0, 0}, -360},
};

struct AnimationRow {
    UINT VEXA550::*id;
    double initialState;  // the state at which the groups are drawn unmoved
    int firstComponent;
    int componentCount;
};

const AnimationRow kAnimations[kAnimationCount] = {
    {&VEXA550::animGear, 0, 0, 4},     {&VEXA550::animDoor1, 0, 4, 2},
    {&VEXA550::animDoor2, 0, 6, 2},    {&VEXA550::animDoor3, 0, 8, 2},
    {&VEXA550::animDoor4, 0, 10, 2},   {&VEXA550::animPitchA, 0.5, 12, 2},
    {&VEXA550::animPitchB, 0, 14, 2},  {&VEXA550::animBankA, 0.5, 16, 2},
    {&VEXA550::animBankB, 0.5, 18, 2}, {&VEXA550::animHoverLever, 0, 20, 2},
    {&VEXA550::animYawA, 0.5, 22, 2},  {&VEXA550::animYawB, 0.5, 24, 2},
    {&VEXA550::animRotor, 0, 26, 6},
};

// Process-wide records: one slot of each kind per component, only one of them
// used, made in place on first use (the records have no default constructor).
std::optional<MGROUP_ROTATE> gRotations[kAnimationComponentCount];
std::optional<MGROUP_TRANSLATE> gTranslations[kAnimationComponentCount];
bool gBuilt[kAnimationComponentCount];
int gBuiltCount = 0;

MGROUP_TRANSFORM* Record(int k) {
    if (kComponents[k].translation) return &*gTranslations[k];
    return &*gRotations[k];
}

// Fills record k on its first use; a built record is never changed again.
MGROUP_TRANSFORM* BuildRecord(int k) {
    if (gBuilt[k]) return Record(k);
    const ComponentRow& c = kComponents[k];
    const VECTOR3 v = _V(c.refOrShift.x, c.refOrShift.y, c.refOrShift.z);
    if (c.translation) {
        gTranslations[k].emplace(c.mesh, c.groups.groups, c.groups.count, v);
    } else {
        const float angle = static_cast<float>(c.angleDeg * kRadPerDeg);
        gRotations[k].emplace(c.mesh, c.groups.groups, c.groups.count, v,
                              _V(c.axis.x, c.axis.y, c.axis.z), angle);
    }
    gBuilt[k] = true;
    ++gBuiltCount;
    return Record(k);
}

}  // namespace

const MGROUP_TRANSFORM* AnimationTransformRecord(int component) {
    if (component < 0 || component >= kAnimationComponentCount || !gBuilt[component])
        return nullptr;
    return Record(component);
}

int AnimationRecordsBuilt() {
    return gBuiltCount;
}

void VEXA550::SetUpAnimations() {
    for (const AnimationRow& a : kAnimations) {
        const UINT id = CreateAnimation(a.initialState);
        this->*a.id = id;
        for (int k = a.firstComponent; k < a.firstComponent + a.componentCount; ++k) {
            AddAnimationComponent(id, kComponents[k].state0, kComponents[k].state1, BuildRecord(k));
        }
    }
}
