// The const char* forms of the calls whose simulator declarations take char*
// for a text they only read: each hands its text to the char* form.
#include "OrbiterAPI.h"

namespace {

// Besides dropping const, the result's type picks the overload: a call with it lands in the char*
// form, while the untouched const char* would choose the calling function again and recurse
// without end.
char* Text(const char* text) {
    return const_cast<char*>(text);  // read only, by every call below
}

}  // namespace

void oapiWriteLog(const char* line) {
    oapiWriteLog(Text(line));
}
OBJHANDLE oapiGetObjectByName(const char* name) {
    return oapiGetObjectByName(Text(name));
}
OBJHANDLE oapiGetVesselByName(const char* name) {
    return oapiGetVesselByName(Text(name));
}
OBJHANDLE oapiGetGbodyByName(const char* name) {
    return oapiGetGbodyByName(Text(name));
}
OBJHANDLE oapiGetBaseByName(OBJHANDLE hPlanet, const char* name) {
    return oapiGetBaseByName(hPlanet, Text(name));
}
// Only the title needs the cast; buf is already a char* and goes on as the caller's own buffer.
void oapiOpenInputBox(const char* title, bool (*Clbk)(void*, char*, void*), char* buf, int vislen,
                      void* usrdata) {
    oapiOpenInputBox(Text(title), Clbk, buf, vislen, usrdata);
}
void oapiWriteLine(FILEHANDLE file, const char* line) {
    oapiWriteLine(file, Text(line));
}
// The item name is only read, so it may be const; string receives the text and stays a char*.
bool oapiReadItem_string(FILEHANDLE f, const char* item, char* string) {
    return oapiReadItem_string(f, Text(item), string);
}
bool oapiReadItem_float(FILEHANDLE f, const char* item, double& value) {
    return oapiReadItem_float(f, Text(item), value);
}
bool oapiReadItem_int(FILEHANDLE f, const char* item, int& value) {
    return oapiReadItem_int(f, Text(item), value);
}
bool oapiReadItem_bool(FILEHANDLE f, const char* item, bool& value) {
    return oapiReadItem_bool(f, Text(item), value);
}
bool oapiReadItem_vec(FILEHANDLE f, const char* item, VECTOR3& value) {
    return oapiReadItem_vec(f, Text(item), value);
}
// Both texts lose const here, and the two forms below deal with one const argument each; all three
// end in the form that takes char* twice.
void oapiWriteItem_string(FILEHANDLE f, const char* item, const char* string) {
    oapiWriteItem_string(f, Text(item), Text(string));
}
void oapiWriteItem_string(FILEHANDLE f, const char* item, char* string) {
    oapiWriteItem_string(f, Text(item), string);
}
void oapiWriteItem_string(FILEHANDLE f, char* item, const char* string) {
    oapiWriteItem_string(f, item, Text(string));
}
// The scenario calls go the other way round: the form they end in takes const char* twice, so
// const is added. Without the cast the arguments would match this very function, which would then
// call itself without end.
void oapiWriteScenario_string(FILEHANDLE scn, const char* item, char* string) {
    oapiWriteScenario_string(scn, item, static_cast<const char*>(string));
}
void oapiWriteScenario_string(FILEHANDLE scn, char* item, const char* string) {
    oapiWriteScenario_string(scn, static_cast<const char*>(item), string);
}
void oapiWriteItem_float(FILEHANDLE f, const char* item, double value) {
    oapiWriteItem_float(f, Text(item), value);
}
void oapiWriteItem_int(FILEHANDLE f, const char* item, int value) {
    oapiWriteItem_int(f, Text(item), value);
}
void oapiWriteItem_bool(FILEHANDLE f, const char* item, bool value) {
    oapiWriteItem_bool(f, Text(item), value);
}
void oapiWriteItem_vec(FILEHANDLE f, const char* item, const VECTOR3& value) {
    oapiWriteItem_vec(f, Text(item), value);
}
