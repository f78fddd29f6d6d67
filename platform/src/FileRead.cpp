#include "platform/FileRead.h"

#include "SystemFiles.h"
#include "platform/SimPath.h"

namespace platform {
namespace {

constexpr size_t kReadChunk = 65536;

// The whole of f (closed afterwards); false when it holds more than maxBytes.
// It reads straight into the text, chunk by chunk: a chunk on the stack would
// take a stack probe in the module's form for the simulator, which has none.
bool ReadAll(std::FILE* f, std::string& bytes, size_t maxBytes = std::string().max_size()) {
    bytes.clear();
    bool fits = true;
    for (size_t n = kReadChunk; fits && n == kReadChunk;) {
        const size_t had = bytes.size();
        bytes.resize(had + kReadChunk);
        n = std::fread(&bytes[had], 1, kReadChunk, f);
        bytes.resize(had + n);
        fits = bytes.size() <= maxBytes;
    }
    std::fclose(f);
    if (!fits) bytes.resize(maxBytes);
    return fits;
}

// The text of f without its mark; false with why when it is not UTF-8.
ReadResult TakeText(std::FILE* f, std::string& text, std::string& why) {
    ReadAll(f, text);
    size_t skip = 0;
    if (!CheckTextEncoding(text, skip, why)) return ReadResult::Refused;
    text.erase(0, skip);
    return ReadResult::Read;
}

}  // namespace

namespace sys {

const char* KindText(Kind kind) {
    switch (kind) {
        case Kind::Missing:
            return "no such file";
        case Kind::Regular:
            return "a file";
        case Kind::Folder:
            return "a folder";
        case Kind::Fifo:
            return "a FIFO (named pipe)";
        case Kind::Device:
            return "a device";
        case Kind::Socket:
            return "a socket";
        case Kind::Other:
            break;
    }
    return "not a regular file";
}

}  // namespace sys

bool CheckTextEncoding(std::string_view head, size_t& skip, std::string& why) {
    skip = 0;
    auto at = [&](size_t i) {
        return i < head.size() ? static_cast<unsigned char>(head[i]) : 0x100;
    };
    const char* form = nullptr;
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        skip = 3;
        return true;
    }
    // The four-byte marks first: UTF-32's little-endian one begins as UTF-16's.
    if (at(0) == 0x00 && at(1) == 0x00 && at(2) == 0xFE && at(3) == 0xFF) {
        form = "UTF-32 text (big-endian, with a byte-order mark)";
    } else if (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0x00 && at(3) == 0x00) {
        form = "UTF-32 text (little-endian, with a byte-order mark)";
    } else if (at(0) == 0xFE && at(1) == 0xFF) {
        form = "UTF-16 text (big-endian, with a byte-order mark)";
    } else if (at(0) == 0xFF && at(1) == 0xFE) {
        form = "UTF-16 text (little-endian, with a byte-order mark)";
    } else if (head.size() >= 4 && at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0) {
        form = "UTF-32 text (little-endian)";
    } else if (head.size() >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0) {
        form = "UTF-32 text (big-endian)";
    } else if (head.size() >= 2 && at(0) != 0 && at(1) == 0) {
        // No text this program reads begins with a NUL byte: ASCII in UTF-16 does.
        form = "UTF-16 text (little-endian)";
    } else if (head.size() >= 2 && at(0) == 0 && at(1) != 0) {
        form = "UTF-16 text (big-endian)";
    }
    if (!form) return true;
    why = std::string(form) + ": only UTF-8 or ASCII text is read (save it as UTF-8)";
    return false;
}

std::FILE* OpenFileToRead(const std::string& path, ReadResult& result, std::string& why) {
    return sys::OpenToRead(path, false, false, result, why);
}

ReadResult ReadTextFile(const std::string& path, std::string& text, std::string& why) {
    ReadResult result = ReadResult::Refused;
    std::FILE* f = sys::OpenToRead(path, false, false, result, why);
    return f ? TakeText(f, text, why) : result;
}

// Opens a simulator path's file for binary reading, inside the simulator directory.
std::FILE* OpenSimToRead(std::string_view simPath, ReadResult& result, std::string& why) {
    std::string path;
    result = ReadResult::Refused;
    if (!IsSafeSimPath(simPath)) {
        why = "a path that leaves the simulator directory";
        return nullptr;
    }
    if (!ResolveSimPath(simPath, path)) {
        why = "no such file";
        result = ReadResult::Missing;
        return nullptr;
    }
    return sys::OpenToRead(path, false, true, result, why);
}

ReadResult ReadSimTextFile(std::string_view simPath, std::string& text, std::string& why) {
    ReadResult result = ReadResult::Refused;
    std::FILE* f = OpenSimToRead(simPath, result, why);
    return f ? TakeText(f, text, why) : result;
}

ReadResult ReadSimFile(std::string_view simPath, std::string& bytes, std::string& why,
                       size_t maxBytes) {
    ReadResult result = ReadResult::Refused;
    std::FILE* f = OpenSimToRead(simPath, result, why);
    if (!f) return result;
    if (ReadAll(f, bytes, maxBytes)) return ReadResult::Read;
    why = "larger than " + std::to_string(maxBytes) + " bytes";
    return ReadResult::Refused;
}

}  // namespace platform
