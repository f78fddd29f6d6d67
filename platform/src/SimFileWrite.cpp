#include "platform/SimFileWrite.h"

#include <string>
#include <string_view>

#include "SystemFiles.h"
#include "platform/AtomicFile.h"
#include "platform/SimPath.h"

namespace platform {
namespace {

constexpr size_t kCopyChunk = 16384;

AtomicFile::Options SimFileOptions(bool text) {
    AtomicFile::Options o;
    o.text = text;
    o.devices = false;
    o.insideRoot = true;
    return o;
}

bool Resolve(const char* simPath, std::string& path) {
    return simPath && IsSafeSimPath(simPath) && ResolveSimPath(simPath, path, true);
}

}  // namespace

bool ReplaceSimFile(const char* simPath, const void* bytes, size_t size, bool text) {
    std::string path, why;
    if (!Resolve(simPath, path) || (!bytes && size > 0)) return false;
    return WriteWholeFile(path, std::string_view(static_cast<const char*>(bytes), size),
                          SimFileOptions(text), why);
}

bool AppendSimFile(const char* simPath, const char* text, const char* textIfNew) {
    std::string path, why;
    if (!Resolve(simPath, path)) return false;
    ReadResult result = ReadResult::Refused;
    std::FILE* old = sys::OpenToRead(path, false, true, result, why);
    if (!old && result != ReadResult::Missing) return false;  // a FIFO, a link out, ...
    AtomicFile file;
    bool ok = file.Open(path, SimFileOptions(true), why);
    if (old) {
        // What the file held is copied as it stands, its line ends included.
        // The chunk lives on the heap: on the stack it would take a stack probe
        // in the module's form for the simulator, which has none.
        std::string chunk(kCopyChunk, '\0');
        size_t n;
        while (ok && (n = std::fread(chunk.data(), 1, chunk.size(), old)) > 0)
            ok = file.WriteRaw(std::string_view(chunk.data(), n));
        ok = ok && !std::ferror(old);
        std::fclose(old);
    } else if (ok && textIfNew) {
        ok = file.Write(textIfNew);
    }
    if (ok && text) ok = file.Write(text);
    return ok && file.Commit(why);
}

}  // namespace platform
