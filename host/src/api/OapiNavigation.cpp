// The oapi calls of navigation radios and screen annotations. This host's
// world has no transmitters and draws no screen: no handle names a radio, and
// an annotation keeps its text for whoever reads the host's state.
#include <memory>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "api/Headless.h"

// Radio queries ignore their handle and answer with fixed values that mean no transmitter.
// Annotations are real objects in a static list: oapiCreateAnnotation adds one and returns its
// address as the handle, the setters look that address up through Find, and oapiDelAnnotation
// removes and frees it. A handle that is not listed changes nothing.
void oapiGetNavPos(NAVHANDLE, VECTOR3* gpos) {
    if (gpos) *gpos = _V(0, 0, 0);
}
DWORD oapiGetNavChannel(NAVHANDLE) {
    return 0;
}
float oapiGetNavFreq(NAVHANDLE) {
    return 0.0f;
}
double oapiGetNavSignal(NAVHANDLE, const VECTOR3&) {
    return 0.0;
}
float oapiGetNavRange(NAVHANDLE) {
    return 0.0f;
}
DWORD oapiGetNavType(NAVHANDLE) {
    return TRANSMITTER_NONE;
}
int oapiGetNavData(NAVHANDLE, NAVDATA* data) {
    // Only the type is written; the other fields keep the caller's contents.
    if (data) data->type = TRANSMITTER_NONE;
    return -1;
}
int oapiGetNavDescr(NAVHANDLE, char* descr, int maxlen) {
    // The terminator needs one byte, hence the test for a positive maxlen.
    if (descr && maxlen > 0) descr[0] = '\0';
    return 0;
}
bool oapiNavInRange(NAVHANDLE, const VECTOR3&) {
    return false;
}

namespace {
struct Annotation {
    std::string text;
    double size = 1.0;
    VECTOR3 colour = {{1, 1, 1}};
    double box[4] = {0, 0, 1, 1};
};
// The list holds pointers so that a note's address, which is its handle, stays the same when the
// vector grows.
std::vector<std::unique_ptr<Annotation>>& Annotations() {
    static std::vector<std::unique_ptr<Annotation>> list;
    return list;
}
Annotation* Find(NOTEHANDLE h) {
    for (auto& a : Annotations())
        if (a.get() == h) return a.get();
    return nullptr;
}
}  // namespace

NOTEHANDLE oapiCreateAnnotation(bool, double size, const VECTOR3& col) {
    auto a = std::make_unique<Annotation>();
    a->size = size;
    a->colour = col;
    Annotations().push_back(std::move(a));
    return Annotations().back().get();
}
bool oapiDelAnnotation(NOTEHANDLE hNote) {
    // Erasing the entry also destroys the note, so the handle must not be used afterwards.
    auto& list = Annotations();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == hNote) return list.erase(it), true;
    return false;
}
void oapiAnnotationSetPos(NOTEHANDLE hNote, double x1, double y1, double x2, double y2) {
    if (Annotation* a = Find(hNote)) a->box[0] = x1, a->box[1] = y1, a->box[2] = x2, a->box[3] = y2;
}
void oapiAnnotationSetSize(NOTEHANDLE hNote, double size) {
    if (Annotation* a = Find(hNote)) a->size = size;
}
void oapiAnnotationSetColour(NOTEHANDLE hNote, const VECTOR3& col) {
    if (Annotation* a = Find(hNote)) a->colour = col;
}
void oapiAnnotationSetText(NOTEHANDLE hNote, char* note) {
    if (Annotation* a = Find(hNote)) a->text = note ? note : "";
}
