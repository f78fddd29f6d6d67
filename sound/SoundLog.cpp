// The sound client's log "Audrix_Log.txt" in the simulator directory: a header
// when the file is new, then one entry per problem (a line of hyphens, the
// message, the detail). A process writes at most 101 entries, so a vessel that
// keeps failing cannot fill the disk. Each entry rewrites the log whole, so a
// kill or a full disk never leaves it cut inside an entry.
#include <cstddef>

#include "SoundClient.h"
#include "BoundedText.h"
#include "platform/SimFileWrite.h"

namespace {

const char kLogFile[] = "Audrix_Log.txt";
const char kHeader[] = "Audrix Log Started\n*****************************\n\n";
const char kSeparator[] = "--------------------------------------\n";  // 38 hyphens
constexpr int kMaxCountedEntries = 100;  // entries beyond 100 + 1 are dropped

int g_entriesWritten = 0;

// An entry: the separator, then the message and the detail as lines of their own.
constexpr size_t kEntrySize = 1024;  // [chars] longer texts are cut

}  // namespace

void WriteSoundLog(const char* message, const char* detail) {
    if (g_entriesWritten > kMaxCountedEntries) return;
    char entry[kEntrySize];
    FormatText(entry, sizeof entry, "%s%s%s%s%s", kSeparator, message ? message : "",
               message ? "\n" : "", detail ? detail : "", detail ? "\n" : "");
    // The header comes first when the file is new; an entry that cannot be written is dropped.
    if (!platform::AppendSimFile(kLogFile, entry, kHeader)) return;
    ++g_entriesWritten;
}
