// A file written whole or not at all. What is written goes to a new file beside
// the target, which takes the target's place in one step (a rename) once every
// byte is in it; until then the earlier file stays as it was. A kill, a full
// disk or a failed write therefore leaves the earlier file whole, and leaves at
// most the new file's part beside it. Every write, flush and close is checked;
// the first failure is kept and reported with its reason.
//
// A FIFO or a device at the target (a pipe, /dev/stdout, /dev/full) has nothing
// to replace: it is written to as it stands, still with every write checked,
// where the options allow it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
  public:
    struct Options {
        // Text: '\n' is written as the system ends lines ("\r\n" on Windows).
        bool text = false;
        // Forced to the disk before it replaces the earlier file, and the
        // rename after it: for documents a crash of the machine must not lose.
        bool durable = false;
        // The new file is TARGET.part, a name others can follow (tail -f) while
        // it grows; otherwise it has a hidden name of its own.
        bool followable = false;
        // A FIFO or a device at the target is written to as it stands;
        // otherwise it is refused.
        bool devices = true;
        // The target, its links followed, must lie inside the working
        // directory (the simulator directory), else it is refused.
        bool insideRoot = false;
    };

    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile() { Abandon(); }

    // Starts the new file for path (a path of this system); false with why.
    bool Open(const std::string& path, const Options& options, std::string& why);
    bool IsOpen() const { return file_ != nullptr; }

    // Appends bytes (text line ends made as the options say); false once
    // anything has failed.
    bool Write(std::string_view bytes);
    // Appends bytes exactly as they are (a copy of a file that has its line ends).
    bool WriteRaw(std::string_view bytes);
    // Writes bytes over what was written at offset (a header whose sizes are
    // known only at the end); the next writes go on at the end.
    bool WriteAt(uint64_t offset, std::string_view bytes);
    // Hands what is buffered to the system, so that readers of the part see it.
    bool Flush();

    // Finishes the file and puts it in the target's place; false with why.
    bool Commit(std::string& why);
    // Drops the new file; the earlier one stays.
    void Abandon();

    bool Failed() const { return !failure_.empty(); }
    // The first failure's reason.
    const std::string& Failure() const { return failure_; }
    // The file that is being written (the part), and the one it will replace.
    const std::string& PartPath() const { return part_; }
    const std::string& TargetPath() const { return target_; }

  private:
    bool Fail(const std::string& why);

    Options options_;
    std::FILE* file_ = nullptr;
    std::string target_;
    std::string part_;
    bool direct_ = false;     // a FIFO or device, written to as it stands
    bool newName_ = false;    // nothing was at the target before
    bool wroteOnce_ = false;  // the first write has been made
    std::string failure_;
};

// A whole file at path, written as above; false with why.
bool WriteWholeFile(const std::string& path, std::string_view bytes,
                 const AtomicFile::Options& options, std::string& why);

}  // namespace platform
