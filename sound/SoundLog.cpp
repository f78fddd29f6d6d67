// The sound client's log "Audrix_Log.txt" in the simulator directory: a header
// when the file is new, then one entry per problem (a line of hyphens, the
// message, the detail). A process writes at most 101 entries, so a vessel that
// keeps failing cannot fill the disk.
#include <cstdio>

#include "SoundClient.h"
#include "platform/SimPath.h"

namespace {

const char kLogFile[] = "Audrix_Log.txt";
const char kHeader[] = "Audrix Log Started\n*****************************\n\n";
const char kSeparator[] = "--------------------------------------\n";  // 38 hyphens
constexpr int kMaxCountedEntries = 100;  // entries beyond 100 + 1 are dropped

int g_entriesWritten = 0;

void WriteLine(std::FILE* file, const char* text) {
    std::fputs(text, file);
    std::fputc('\n', file);
}

// Creates the log with its header unless it exists already.
void EnsureHeader() {
    if (std::FILE* existing = platform::OpenSimFile(kLogFile, "r")) {
        std::fclose(existing);
        return;
    }
    if (std::FILE* created = platform::OpenSimFile(kLogFile, "w")) {
        std::fputs(kHeader, created);
        std::fclose(created);
    }
}

}  // namespace

void WriteSoundLog(const char* message, const char* detail) {
    if (g_entriesWritten > kMaxCountedEntries) return;
    EnsureHeader();
    std::FILE* log = platform::OpenSimFile(kLogFile, "a");
    if (!log) return;  // the entry is dropped
    std::fputs(kSeparator, log);
    if (message) WriteLine(log, message);
    if (detail) WriteLine(log, detail);
    ++g_entriesWritten;
    std::fclose(log);
}
