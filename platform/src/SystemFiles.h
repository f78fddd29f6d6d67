// The system's own calls behind the file rules of FileRead.h and AtomicFile.h
// (posix/, win32/). Paths here are paths of this system.
#pragma once

#include <cstdio>
#include <string>

#include "platform/FileRead.h"

namespace platform::sys {

// Why a simulator path's file is refused when it, or a link on its way, leads out.
inline constexpr char kOutsideRoot[] = "outside the simulator directory (a link leads out of it)";

// What a path names, its links followed.
enum class Kind { Missing, Regular, Folder, Fifo, Device, Socket, Other };
Kind KindOf(const std::string& path);
// What to call a kind that is not a regular file, in an error ("a folder");
// the same on every system (FileRead.cpp).
const char* KindText(Kind kind);

// Opens an existing file for reading, without waiting on a FIFO or a device:
// anything but a regular file is refused. insideRoot: the file, its links
// followed, must lie inside the working directory, else it is refused.
// text: Windows line ends are turned into '\n' as they are read.
std::FILE* OpenToRead(const std::string& path, bool text, bool insideRoot, ReadResult& result,
                      std::string& why);

// Where a write to path lands, its links followed: the existing file, or for a
// new one its folder's real path and its name. kind says what is there now.
// insideRoot: that place must lie inside the working directory.
bool WriteTarget(const std::string& path, bool insideRoot, std::string& target, Kind& kind,
                 std::string& why);

// Makes a new file at path for binary writing: never an existing file and never
// through a link, so nothing but this file is touched. Its permissions are
// those of the file `like` when there is one, else the usual ones for new files.
std::FILE* CreateNew(const std::string& path, const std::string& like, std::string& why);
// Opens a FIFO or a device for writing as it stands (a pipe, /dev/stdout).
std::FILE* OpenDevice(const std::string& path, std::string& why);

// Forces what was written to f to the disk.
bool SyncToDisk(std::FILE* f, std::string& why);
// Forces a folder's entries (a rename into it) to the disk, where the system needs that.
void SyncFolder(const std::string& folder);
// Puts the file from in the place of to, in one step: a reader sees one or the other.
bool RenameOver(const std::string& from, const std::string& to, std::string& why);
bool RemoveFile(const std::string& path);

// True when path, its links followed, lies inside the working directory.
bool InsideRoot(const std::string& path);

// The text of the system's last error.
std::string LastError();
unsigned long ProcessId();

// A hook for tests of what a kill leaves: when VEXA_PAUSE_ON_WRITE names the
// file (its last component), the process stops itself (SIGSTOP) there, for the
// test to kill it or let it go on. Nothing happens on systems without SIGSTOP.
void PauseForTest(const std::string& target);

}  // namespace platform::sys
