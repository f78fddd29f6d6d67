/*
 * Builds a file under a temporary name and renames it over the target at the end. Open settles
 * what the target is and creates the part, the write calls fill it, and Commit flushes, closes and
 * renames it. The first failure is kept in failure_ and makes later writes and Commit fail too, so
 * a caller may check only at the end. Abandon is the shared way out, used by Open, by a failed
 * Commit and by the destructor.
 */
#include "platform/AtomicFile.h"

#include <string>

#include "PathCache.h"
#include "SystemFiles.h"

namespace platform {
namespace {

constexpr int kNameTries = 100;  // hidden part names tried before giving up

// Gives "a" for "a/b.txt", "/" for "/b.txt" and "." for a bare name.
std::string FolderOf(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut == 0 ? 1 : cut);
}

// A hidden name beside the target, of this process and this file alone.
std::string HiddenPartName(const std::string& target, int attempt) {
    static unsigned long counter = 0;
    const size_t cut = target.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? "" : target.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? target : target.substr(cut + 1);
    // For "out/log.txt" in process 42 the first name is "out/.log.txt.42-1-0.part". It stays in
    // the target's folder so that the rename need not cross file systems.
    return folder + "." + name + "." + std::to_string(sys::ProcessId()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(attempt) + ".part";
}

}  // namespace

bool AtomicFile::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why.empty() ? "write failed" : why;
    return false;
}

bool AtomicFile::Open(const std::string& path, const Options& options, std::string& why) {
    // Comes before the resets below, as Abandon still needs direct_ and part_ of the earlier file.
    Abandon();
    options_ = options;
    failure_.clear();
    direct_ = newName_ = wroteOnce_ = false;
    if (path.empty()) {
        why = "no file named";
        return false;
    }
    sys::Kind kind = sys::Kind::Missing;
    if (!sys::WriteTarget(path, options.insideRoot, target_, kind, why)) return false;
    switch (kind) {
        case sys::Kind::Missing:
            newName_ = true;
            break;
        case sys::Kind::Regular:
            break;
        case sys::Kind::Fifo:
        case sys::Kind::Device:
            if (options.devices) {
                file_ = sys::OpenDevice(target_, why);
                direct_ = file_ != nullptr;
                part_ = target_;
                return file_ != nullptr;
            }
            [[fallthrough]];
        default:
            why = std::string(sys::KindText(kind)) + ", not a file";
            return false;
    }
    const std::string like = kind == sys::Kind::Regular ? target_ : std::string();
    if (options.followable) {
        part_ = target_ + ".part";
        sys::RemoveFile(part_);  // what a killed run left; a link there goes, not what it names
        file_ = sys::CreateNew(part_, like, why);
    } else {
        // Each attempt takes a fresh name; when all fail, why holds the last attempt's reason.
        for (int attempt = 0; !file_ && attempt < kNameTries; ++attempt) {
            part_ = HiddenPartName(target_, attempt);
            file_ = sys::CreateNew(part_, like, why);
        }
    }
    if (!file_) {
        // No file was created under this name, so Abandon must not remove whatever stands there.
        part_.clear();
        return false;
    }
    return true;
}

bool AtomicFile::WriteRaw(std::string_view bytes) {
    if (!file_) return Fail("not open");
    if (Failed()) return false;
    // A short count is a failure even when some bytes went out. Empty input skips fwrite, as its
    // data pointer may be null.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Fail(sys::LastError());
    if (!wroteOnce_) {
        wroteOnce_ = true;
        if (!direct_ && Flush()) sys::PauseForTest(target_);
    }
    return true;
}

bool AtomicFile::Write(std::string_view bytes) {
#if defined(_WIN32)
    // The stream is binary (so that WriteAt can seek): text line ends are made here.
    if (options_.text && bytes.find('\n') != std::string_view::npos) {
        std::string crlf;
        crlf.reserve(bytes.size() + bytes.size() / 16);
        for (char c : bytes) {
            // "a\nb" becomes "a\r\nb". Each '\n' gains a '\r', so text that already has "\r\n"
            // belongs in WriteRaw.
            if (c == '\n') crlf.push_back('\r');
            crlf.push_back(c);
        }
        return WriteRaw(crlf);
    }
#endif
    return WriteRaw(bytes);
}

// The offset counts bytes as they stand in the file, including any '\r' that Write added. Four
// bytes at offset 4 replace bytes 4 to 7.
bool AtomicFile::WriteAt(uint64_t offset, std::string_view bytes) {
    if (!file_) return Fail("not open");
    if (Failed()) return false;
    if (direct_) return Fail("cannot go back in a pipe or device");
    if (std::fflush(file_) != 0 || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        return Fail(sys::LastError());
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Fail(sys::LastError());
    // Without this the next Write would land right after the patched bytes and overwrite what
    // follows them.
    if (std::fseek(file_, 0, SEEK_END) != 0) return Fail(sys::LastError());
    return true;
}

bool AtomicFile::Flush() {
    if (!file_) return Fail("not open");
    if (Failed()) return false;
    if (std::fflush(file_) != 0 || std::ferror(file_)) return Fail(sys::LastError());
    return true;
}

bool AtomicFile::Commit(std::string& why) {
    if (!file_) {
        why = Failed() ? failure_ : "not open";
        return false;
    }
    std::string reason;
    bool ok = Flush();
    // Needs the stream still open, and flushed first, since bytes left in its buffer would not
    // reach the disk.
    if (ok && options_.durable && !direct_ && !sys::SyncToDisk(file_, reason)) ok = Fail(reason);
    // Closes even after a failure, so the stream is released either way. The close can itself
    // report a lost write, so it is checked before the rename.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (ok && !closed) ok = Fail(sys::LastError());
    if (!ok) {
        why = failure_;
        Abandon();
        return false;
    }
    if (direct_) {
        part_.clear();
        return true;
    }
    sys::PauseForTest(target_);
    if (!sys::RenameOver(part_, target_, reason)) {
        Fail(reason);
        why = failure_;
        Abandon();
        return false;
    }
    // The part now bears the target's name; forgetting the old name keeps Abandon from removing a
    // later file that takes it.
    part_.clear();
    if (options_.durable) sys::SyncFolder(FolderOf(target_));
    if (newName_) cache::Forget();  // a name that was not there: listings change
    return true;
}

// Closes before removing, as Windows may refuse to delete an open file. failure_ is kept so the
// reason can still be read, and a repeated call does nothing.
void AtomicFile::Abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!part_.empty() && !direct_) sys::RemoveFile(part_);
    part_.clear();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes,
                    const AtomicFile::Options& options, std::string& why) {
    AtomicFile file;
    if (!file.Open(path, options, why)) return false;
    if (!file.Write(bytes)) {
        // The reason is copied out before the return destroys the file object, whose destructor
        // drops the part.
        why = file.Failure();
        return false;
    }
    return file.Commit(why);
}

}  // namespace platform
