// Win32 file calls: a file to read is opened with CreateFileA and kept only
// when it is a file on a disk (not a folder, a pipe or a device such as NUL or
// CON); what lies inside the simulator directory is decided on the final paths
// the system gives for the open file and for the working directory (links and
// junctions followed). A file is put in another's place with MoveFileExA.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0600
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600  // GetFinalPathNameByHandleA
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>

#include "../SystemFiles.h"

namespace platform::sys {
namespace {

// Closes a handle when it goes out of scope unless it was handed on.
struct Handle {
    // Means "nothing held". CreateFileA returns this same value on failure, so its result can be
    // stored here unchecked and the destructor still closes nothing.
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
    // Hands the handle over and leaves the empty value behind; without that the destructor would
    // close a handle the new owner still uses.
    HANDLE Release() {
        HANDLE out = h;
        h = INVALID_HANDLE_VALUE;
        return out;
    }
};

// Windows has one code for a missing last component and another for a missing folder on the way;
// both count as missing.
bool IsMissingError(DWORD e) {
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_PATH_NOT_FOUND;
}

Kind KindOfHandle(HANDLE h) {
    switch (::GetFileType(h)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return Kind::Fifo;
        case FILE_TYPE_CHAR:
            return Kind::Device;
        default:
            return Kind::Other;
    }
    // A disk handle may still be a folder, which the attributes decide. If they cannot be read the
    // answer is Other, so an unknown thing is not taken for a file.
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(h, &info)) return Kind::Other;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::Regular;
}

// The path the system gives for an open handle, links and junctions followed.
std::string FinalPath(HANDLE h) {
    char buf[MAX_PATH * 4];
    const DWORD n = ::GetFinalPathNameByHandleA(h, buf, sizeof buf, FILE_NAME_NORMALIZED);
    // When the buffer is too small the call returns the size it needs, which the upper bound
    // rejects. The empty string then makes Inside answer false.
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

std::string FinalPathOf(const std::string& path) {
    // Access 0 asks for no right to the contents, and the backup flag is what lets CreateFileA
    // open a folder such as ".".
    Handle h;
    h.h = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return h.h == INVALID_HANDLE_VALUE ? std::string() : FinalPath(h.h);
}

// Compares text, so both arguments must be final paths. The character after the matching prefix
// must be a separator: root C:\Sim takes C:\Sim\a.txt but not C:\Simulator, where a 'u' follows. A
// root that itself ends in '\' needs no further separator. An empty path on either side gives
// false.
bool Inside(const std::string& real, const std::string& root) {
    if (real.empty() || root.empty() || real.size() < root.size()) return false;
    if (::_strnicmp(real.c_str(), root.c_str(), root.size()) != 0) return false;
    return real.size() == root.size() || real[root.size()] == '\\' || root.back() == '\\';
}

// "a\b.txt" gives "a", a bare "b.txt" gives ".", and "\b.txt" keeps its single separator rather
// than becoming empty.
std::string Folder(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? "." : path.substr(0, cut == 0 ? 1 : cut);
}

// Owns h from here on, whatever the outcome. Before _open_osfhandle succeeds the handle itself
// must be closed; afterwards it belongs to the descriptor, so closing the descriptor closes both.
std::FILE* FromHandle(HANDLE h, int access, bool text, const char* mode, std::string& why) {
    const int fd =
        ::_open_osfhandle(reinterpret_cast<intptr_t>(h), access | (text ? _O_TEXT : _O_BINARY));
    if (fd < 0) {
        ::CloseHandle(h);
        why = "cannot open it";
        return nullptr;
    }
    std::FILE* f = ::_fdopen(fd, mode);
    if (!f) {
        ::_close(fd);
        why = "cannot open it";
    }
    return f;
}

}  // namespace

Kind KindOf(const std::string& path) {
    Handle h;
    h.h = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h.h == INVALID_HANDLE_VALUE)
        return IsMissingError(::GetLastError()) ? Kind::Missing : Kind::Other;
    return KindOfHandle(h.h);
}

// Every check is made on the handle already open, so the thing examined is the thing read, even if
// the path is changed meanwhile. The result starts as Refused, and each early return keeps that
// unless the file is missing.
std::FILE* OpenToRead(const std::string& path, bool text, bool insideRoot, ReadResult& result,
                      std::string& why) {
    result = ReadResult::Refused;
    Handle h;
    // With the backup flag a folder opens too, so the kind check below can name it in the reason.
    h.h = ::CreateFileA(path.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h.h == INVALID_HANDLE_VALUE) {
        const DWORD e = ::GetLastError();
        if (IsMissingError(e)) {
            result = ReadResult::Missing;
            why = "no such file";
        } else {
            why = LastError();
        }
        return nullptr;
    }
    const Kind kind = KindOfHandle(h.h);
    if (kind != Kind::Regular) {
        why = std::string(KindText(kind)) + ", not a file";
        return nullptr;
    }
    if (insideRoot && !Inside(FinalPath(h.h), FinalPathOf("."))) {
        why = kOutsideRoot;
        return nullptr;
    }
    std::FILE* f = FromHandle(h.Release(), _O_RDONLY, text, text ? "r" : "rb", why);
    if (f) result = ReadResult::Read;
    return f;
}

bool WriteTarget(const std::string& path, bool insideRoot, std::string& target, Kind& kind,
                 std::string& why) {
    // The kind is handed back without being judged: an existing folder or device also gives true
    // here, and the caller must look at it.
    kind = KindOf(path);
    if (kind == Kind::Missing && KindOf(Folder(path)) != Kind::Folder) {
        why = "no such folder";
        return false;
    }
    target = path;
    if (insideRoot) {
        // A file yet to be created has no final path, so its folder's is tested instead.
        const std::string real = FinalPathOf(kind == Kind::Missing ? Folder(path) : path);
        if (!Inside(real, FinalPathOf("."))) {
            why = kOutsideRoot;
            return false;
        }
    }
    return true;
}

std::FILE* CreateNew(const std::string& path, const std::string&, std::string& why) {
    // CREATE_NEW fails when the name is already taken, so an existing file is never emptied or
    // overwritten here.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why = LastError();
        return nullptr;
    }
    return FromHandle(h, _O_WRONLY, false, "wb", why);
}

std::FILE* OpenDevice(const std::string& path, std::string& why) {
    // OPEN_EXISTING keeps a name that matches nothing from becoming a new file.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why = LastError();
        return nullptr;
    }
    return FromHandle(h, _O_WRONLY, false, "wb", why);
}

bool SyncToDisk(std::FILE* f, std::string& why) {
    // The order matters: fflush passes the C library's buffer to the system, and only then can
    // _commit send it to the disk.
    if (std::fflush(f) != 0 || ::_commit(::_fileno(f)) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

void SyncFolder(const std::string&) {}  // MoveFileExA's write-through does it

bool RenameOver(const std::string& from, const std::string& to, std::string& why) {
    // Write-through returns once the move is on the disk. Copying is not allowed, so a move to
    // another volume fails.
    if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    why = LastError();
    return false;
}

bool RemoveFile(const std::string& path) {
    return ::DeleteFileA(path.c_str()) != 0;
}

bool InsideRoot(const std::string& path) {
    // A path that cannot be opened, a missing one included, has an empty final path and so counts
    // as outside.
    return Inside(FinalPathOf(path), FinalPathOf("."));
}

// Call it straight after the failing call, before another system call replaces the code. The
// message loses its final full stop and line break: "Access is denied.\r\n" becomes "Access is
// denied". With no message for code 5 the result is "error 5".
std::string LastError() {
    const DWORD e = ::GetLastError();
    char buf[256] = {};
    DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                               e, 0, buf, sizeof buf, nullptr);
    while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r' || buf[n - 1] == '.'))
        buf[--n] = '\0';
    return n > 0 ? std::string(buf, n) : "error " + std::to_string(e);
}

unsigned long ProcessId() {
    return ::GetCurrentProcessId();
}

void PauseForTest(const std::string&) {}

}  // namespace platform::sys
