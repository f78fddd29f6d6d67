// Reading files, whoever names them. Only a regular file is read: a folder, a
// FIFO, a device or a socket in its place is refused at once, never waited on
// and never read as an empty file. Text is UTF-8 (or plain ASCII): a UTF-8
// byte-order mark is passed over, and UTF-16 or UTF-32 text is refused, since
// every reader here would see nothing it knows in it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

enum class ReadResult {
    Read,     // done
    Missing,  // no such file (or no such folder on its way)
    Refused,  // there is something, but it is not a file that can be read (why says what)
};

// Opens a file of this system (a path from the working directory or absolute)
// for binary reading; null with result and why when it is missing or refused.
std::FILE* OpenFileToRead(const std::string& path, ReadResult& result, std::string& why);

// The whole text of a file of this system, without its byte-order mark.
ReadResult ReadTextFile(const std::string& path, std::string& text, std::string& why);
// The same for a file named by a simulator path ("Config\Earth.cfg"), which must
// stay in the simulator directory once its links are followed.
ReadResult ReadSimTextFile(std::string_view simPath, std::string& text, std::string& why);

// The bytes of a file named by a simulator path, as they are (no text rules);
// Refused, with why, also when it is longer than maxBytes.
ReadResult ReadSimFile(std::string_view simPath, std::string& bytes, std::string& why,
                       size_t maxBytes);

// Looks at the first bytes of a text: false with why for UTF-16 and UTF-32
// (with or without their mark); otherwise skip is the length of a UTF-8 mark
// to pass over (0 or 3).
bool CheckTextEncoding(std::string_view head, size_t& skip, std::string& why);

}  // namespace platform
