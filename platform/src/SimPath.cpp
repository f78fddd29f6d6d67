// What simulator paths mean on every system: which paths stay inside the
// simulator directory, resolving one through the cache, and opening and
// removing a file by one. Resolving a path to this system's name is in posix/
// and win32/.
#include "platform/SimPath.h"

#include "PathCache.h"
#include "SimPathParts.h"
#include "SystemFiles.h"
#include "platform/FileRead.h"

namespace platform {

std::vector<std::string> SplitComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool IsSafeSimPath(std::string_view simPath) {
    if (simPath.empty()) return false;
    if (simPath[0] == '/' || simPath[0] == '\\') return false;
    if (simPath.find(':') != std::string_view::npos) return false;  // drive letters, streams
    for (const std::string& part : SplitComponents(simPath)) {
        if (part == "..") return false;
    }
    return true;
}

bool ResolveSimPath(std::string_view simPath, std::string& out, bool forCreate) {
    if (!IsSafeSimPath(simPath)) return false;
    if (cache::FindResolved(simPath, forCreate, out)) return true;
    if (!ResolveOnSystem(simPath, out, forCreate)) return false;
    cache::RememberResolved(simPath, forCreate, out);
    return true;
}

namespace {

// Passes over a UTF-8 mark at the start of f; false with why for UTF-16 or UTF-32.
bool SkipByteOrderMark(std::FILE* f, std::string& why) {
    char head[4];
    const size_t n = std::fread(head, 1, sizeof head, f);
    size_t skip = 0;
    if (!CheckTextEncoding(std::string_view(head, n), skip, why)) return false;
    return std::fseek(f, static_cast<long>(skip), SEEK_SET) == 0;
}

std::FILE* OpenToRead(const std::string& path, bool text, std::string& why) {
    ReadResult result = ReadResult::Refused;
    std::FILE* f = sys::OpenToRead(path, text, true, result, why);
    if (f && text && !SkipByteOrderMark(f, why)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// Writing by a simulator path: only to a regular file or a new one, inside.
std::FILE* OpenToWrite(const std::string& path, const char* mode, std::string& why) {
    std::string target;
    sys::Kind kind = sys::Kind::Missing;
    if (!sys::WriteTarget(path, true, target, kind, why)) return nullptr;
    if (kind != sys::Kind::Missing && kind != sys::Kind::Regular) {
        why = std::string(sys::KindText(kind)) + ", not a file";
        return nullptr;
    }
    std::FILE* f = std::fopen(target.c_str(), mode);
    if (!f) why = sys::LastError();
    if (f && kind == sys::Kind::Missing) cache::Forget();  // listings and case matches may change
    return f;
}

}  // namespace

std::FILE* OpenSimFile(const char* simPath, const char* mode, std::string* why) {
    std::string reason;
    std::FILE* f = nullptr;
    if (!simPath || !mode) {
        reason = "no file named";
    } else if (!IsSafeSimPath(simPath)) {
        reason = "a path that leaves the simulator directory";
    } else {
        const std::string_view m(mode);
        const bool creates = m.find_first_of("wa+") != std::string_view::npos;
        std::string path;
        if (!ResolveSimPath(simPath, path, creates)) {
            reason = creates ? "no such folder" : "no such file";
        } else if (creates) {
            f = OpenToWrite(path, mode, reason);
        } else {
            f = OpenToRead(path, m.find('b') == std::string_view::npos, reason);
        }
    }
    if (!f && why) *why = reason;
    return f;
}

bool RemoveSimFile(const char* simPath) {
    if (!simPath) return false;
    std::string path;
    if (!ResolveSimPath(simPath, path)) return false;
    if (std::remove(path.c_str()) != 0) return false;
    cache::Forget();
    return true;
}

}  // namespace platform
