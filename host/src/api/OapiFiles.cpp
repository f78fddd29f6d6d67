// The oapi calls of files: a module's own files below the simulator's folders
// (oapiOpenFile), configuration items read from and written to them, whole
// lines, saving the scenario, and the compression helpers.
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "OrbiterAPI.h"
#include "api/Headless.h"
#include "api/OpenFiles.h"
#include "core/Numbers.h"
#include "core/World.h"
#include "platform/SimPath.h"
#include "scenario/ScenarioIo.h"

#if __has_include(<zlib.h>)
#include <zlib.h>
#define VEXA_HAVE_ZLIB 1
#endif

namespace {

// Serves file handles to modules, with OpenedFile as the object behind each handle. oapiOpenFile
// either reads and parses a whole file into the config or keeps a C stream for output, then lists
// the object's address in the static set behind Open. The read, write and close calls pass their
// handle through Find, which checks that set before any cast, so null does nothing. oapiCloseFile
// must be called to close the stream and free the object.
struct OpenedFile {
    host::ClassConfig config;  // what a file opened for reading holds
    std::FILE* out = nullptr;  // a file opened for writing
};

std::set<const void*>& Open() {
    static std::set<const void*> files;
    return files;
}

OpenedFile* Find(FILEHANDLE f) {
    return Open().count(f) ? static_cast<OpenedFile*>(f) : nullptr;
}

// The folder a name is relative to.
std::string Rooted(const char* fname, PathRoot root) {
    // The value of root indexes this table, so the entries must stay in PathRoot's order from ROOT
    // to MODULES. Index 1 with "a.cfg" gives "Config\a.cfg".
    static const char* const kFolders[] = {
        "", "Config\\", "Scenarios\\", "Textures\\", "Textures2\\", "Meshes\\", "Modules\\"};
    // A value outside the enum's range falls back to ROOT, which keeps the index inside the table.
    const int i = root >= ROOT && root <= MODULES ? root : ROOT;
    return std::string(kFolders[i]) + fname;
}

void WriteItem(FILEHANDLE f, const char* item, const std::string& value) {
    OpenedFile* file = Find(f);
    // A handle opened for reading has no output stream, so writing to it does nothing.
    if (!file || !file->out || !item) return;
    std::fprintf(file->out, "%s = %s\n", item, value.c_str());
}

}  // namespace

namespace host::api {

const ClassConfig* ConfigOf(FILEHANDLE f) {
    // Handles on the list lead to their parsed config. Any other handle is taken to be a
    // ClassConfig pointer already, so callers must pass one of these two kinds.
    if (OpenedFile* file = Find(f)) return &file->config;
    return static_cast<const ClassConfig*>(f);
}

}  // namespace host::api

// FILE_IN: a file of "item = value" lines, read at once; null when it is not
// there (FILE_IN_ZEROONFAIL too). FILE_OUT and FILE_APP write and append.
FILEHANDLE oapiOpenFile(const char* fname, FileAccessMode mode, PathRoot root) {
    if (!fname) return nullptr;
    const std::string path = Rooted(fname, root);
    auto file = std::make_unique<OpenedFile>();
    if (mode == FILE_IN || mode == FILE_IN_ZEROONFAIL) {
        std::FILE* in = platform::OpenSimFile(path.c_str(), "rb");
        if (!in) return nullptr;
        std::string text;
        char buf[4096];
        // fread returns 0 at the end, which stops the loop. A short last block adds only the n
        // bytes that were read.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
        std::fclose(in);
        std::string error;
        // On a parse error the unique_ptr frees the object, and no handle was listed yet.
        if (!file->config.Parse(text, path, error)) {
            if (host::World* w = host::World::Current()) w->Warn("oapiOpenFile: " + error);
            return nullptr;
        }
    } else {
        // Modes other than the two reading ones and FILE_APP open with "wb", which empties an
        // existing file.
        file->out = platform::OpenSimFile(path.c_str(), mode == FILE_APP ? "ab" : "wb");
        if (!file->out) return nullptr;
    }
    // From here the handle owns the object, and oapiCloseFile deletes it.
    OpenedFile* raw = file.release();
    Open().insert(raw);
    return raw;
}
void oapiCloseFile(FILEHANDLE file, FileAccessMode) {
    OpenedFile* f = Find(file);
    if (!f) return;
    if (f->out) std::fclose(f->out);
    Open().erase(f);
    delete f;
}
// The whole world as a scenario file of Scenarios\<fname>.scn.
bool oapiSaveScenario(const char* fname, const char*) {
    host::World* w = host::World::Current();
    if (!w || !fname) return false;
    std::string error;
    if (!host::SaveScenarioFile(*w, std::string("Scenarios/") + fname + ".scn", error)) {
        w->Warn("oapiSaveScenario: " + error);
        return false;
    }
    return true;
}
void oapiWriteLine(FILEHANDLE file, char* line) {
    OpenedFile* f = Find(file);
    if (f && f->out && line) std::fprintf(f->out, "%s\n", line);
}

bool oapiReadItem_bool(FILEHANDLE f, char* item, bool& value) {
    const host::ClassConfig* c = f && item ? host::api::ConfigOf(f) : nullptr;
    auto flag = c ? c->Flag(item) : std::nullopt;
    // value keeps what the caller put there when the item is missing, so a default can be set
    // beforehand.
    if (!flag) return false;
    value = *flag;
    return true;
}
bool oapiReadItem_vec(FILEHANDLE f, char* item, VECTOR3& value) {
    const host::ClassConfig* c = f && item ? host::api::ConfigOf(f) : nullptr;
    const std::vector<double> n = c ? c->Numbers(item) : std::vector<double>();
    // Extra numbers are ignored: a list of four fills the vector from the first three.
    if (n.size() < 3) return false;
    value = _V(n[0], n[1], n[2]);
    return true;
}
void oapiWriteItem_string(FILEHANDLE f, char* item, char* string) {
    WriteItem(f, item, string ? string : "");
}
void oapiWriteItem_float(FILEHANDLE f, char* item, double value) {
    WriteItem(f, item, host::FormatFixed(value, 6));
}
void oapiWriteItem_int(FILEHANDLE f, char* item, int value) {
    WriteItem(f, item, std::to_string(value));
}
void oapiWriteItem_bool(FILEHANDLE f, char* item, bool value) {
    WriteItem(f, item, value ? "TRUE" : "FALSE");
}
void oapiWriteItem_vec(FILEHANDLE f, char* item, const VECTOR3& value) {
    WriteItem(f, item,
              host::FormatFixed(value.x, 6) + " " + host::FormatFixed(value.y, 6) + " " +
                  host::FormatFixed(value.z, 6));
}

// zlib streams; the size written, 0 when the output does not hold it.
DWORD oapiDeflate(const BYTE* data, DWORD size, BYTE* packed, DWORD packedSize) {
#ifdef VEXA_HAVE_ZLIB
    // n goes in as the room in packed and comes back as the bytes used.
    uLongf n = packedSize;
    return compress(packed, &n, data, size) == Z_OK ? static_cast<DWORD>(n) : 0;
#else
    (void)data, (void)size, (void)packed, (void)packedSize;
    host::api::NoEffect("oapiDeflate (built without zlib)");
    return 0;
#endif
}
DWORD oapiInflate(const BYTE* packed, DWORD packedSize, BYTE* data, DWORD size) {
#ifdef VEXA_HAVE_ZLIB
    uLongf n = size;
    // The caller must supply room for the full unpacked data, as a damaged stream or a short
    // buffer both give 0.
    return uncompress(data, &n, packed, packedSize) == Z_OK ? static_cast<DWORD>(n) : 0;
#else
    (void)data, (void)size, (void)packed, (void)packedSize;
    return 0;
#endif
}
