// POSIX file calls: a file to read is looked at before it is opened and opened
// without blocking, so a FIFO or a device in its place never holds the program;
// what lies inside the simulator directory is decided on real paths (links
// followed), and the file opened is checked to be the one that was decided on.
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "../SystemFiles.h"

namespace platform::sys {
namespace {

Kind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return Kind::Regular;
    if (S_ISDIR(mode)) return Kind::Folder;
    if (S_ISFIFO(mode)) return Kind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Kind::Device;
    if (S_ISSOCK(mode)) return Kind::Socket;
    return Kind::Other;
}

// The real path of an existing path, its links followed; empty when it has none.
std::string RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

bool Inside(const std::string& real, const std::string& root) {
    if (root == "/") return true;
    return real.compare(0, root.size(), root) == 0 &&
           (real.size() == root.size() || real[root.size()] == '/');
}

// The file an open descriptor reads is the one path names inside the root:
// the same file (device and inode) as the real path, which lies inside.
bool OpenedInsideRoot(const std::string& path, const struct stat& opened) {
    const std::string real = RealPath(path);
    struct stat st;
    if (real.empty() || ::stat(real.c_str(), &st) != 0) return false;
    return st.st_dev == opened.st_dev && st.st_ino == opened.st_ino && Inside(real, RealPath("."));
}

std::string Folder(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

std::string LastComponent(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

Kind KindOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
    return KindOfMode(st.st_mode);
}

std::FILE* OpenToRead(const std::string& path, bool, bool insideRoot, ReadResult& result,
                      std::string& why) {
    result = ReadResult::Refused;
    // Looked at first, so that a device is not even opened; opened without
    // blocking, so that one put in the file's place meanwhile does not block either.
    const Kind before = KindOf(path);
    if (before == Kind::Missing) {
        result = ReadResult::Missing;
        why = "no such file";
        return nullptr;
    }
    if (before != Kind::Regular && before != Kind::Other) {
        why = std::string(KindText(before)) + ", not a file";
        return nullptr;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) result = ReadResult::Missing;
        why = errno == ENOENT ? "no such file" : std::strerror(errno);
        return nullptr;
    }
    struct stat st;
    const bool stated = ::fstat(fd, &st) == 0;
    const Kind kind = stated ? KindOfMode(st.st_mode) : Kind::Other;
    if (kind != Kind::Regular) {
        ::close(fd);
        why = std::string(KindText(kind)) + ", not a file";
        return nullptr;
    }
    if (insideRoot && !OpenedInsideRoot(path, st)) {
        ::close(fd);
        why = kOutsideRoot;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    result = ReadResult::Read;
    return f;
}

bool WriteTarget(const std::string& path, bool insideRoot, std::string& target, Kind& kind,
                 std::string& why) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0) {
        target = RealPath(path);
        if (target.empty()) {
            why = S_ISLNK(st.st_mode) ? "a link that leads nowhere" : std::strerror(errno);
            return false;
        }
        kind = KindOf(target);
    } else if (errno == ENOENT) {
        const std::string folder = RealPath(Folder(path));
        if (folder.empty() || KindOf(folder) != Kind::Folder) {
            why = "no such folder";
            return false;
        }
        target = (folder == "/" ? "" : folder) + "/" + LastComponent(path);
        kind = Kind::Missing;
    } else {
        why = std::strerror(errno);
        return false;
    }
    if (insideRoot && !Inside(target, RealPath("."))) {
        why = kOutsideRoot;
        return false;
    }
    return true;
}

std::FILE* CreateNew(const std::string& path, const std::string& like, std::string& why) {
    struct stat old;
    const bool keep = !like.empty() && ::stat(like.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    // The file that replaces another keeps its permissions (a save kept private stays so).
    if (keep) (void)::fchmod(fd, old.st_mode & 07777);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
        ::unlink(path.c_str());
    }
    return f;
}

std::FILE* OpenDevice(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

bool SyncToDisk(std::FILE* f, std::string& why) {
    if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);  // some file systems cannot: the rename itself is then all there is
    ::close(fd);
}

bool RenameOver(const std::string& from, const std::string& to, std::string& why) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    why = std::strerror(errno);
    return false;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool InsideRoot(const std::string& path) {
    const std::string real = RealPath(path);
    return !real.empty() && Inside(real, RealPath("."));
}

std::string LastError() {
    return std::strerror(errno);
}

unsigned long ProcessId() {
    return static_cast<unsigned long>(::getpid());
}

void PauseForTest(const std::string& target) {
    static const char* const wanted = std::getenv("VEXA_PAUSE_ON_WRITE");
    if (wanted && *wanted && LastComponent(target) == wanted) ::raise(SIGSTOP);
}

}  // namespace platform::sys
