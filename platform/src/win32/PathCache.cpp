// The path cache on Windows, with the system's own calls and plain sorted
// vectors: a module built for the simulator links no compiled part of the C++
// library, so neither std::filesystem nor the hashed containers are there. The
// rules are those of the POSIX cache (PathCache.h): resolved paths are checked
// to exist when used, listings are kept while their folder's write time stays
// the same and trusted once that time lies 2 s in the past.
#include "../PathCache.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace platform::cache {
namespace {

constexpr size_t kMaxEntries = 4096;            // a bound against runaway growth; then start afresh
constexpr uint64_t kTicksPerSecond = 10000000;  // FILETIME counts 100 ns ticks
constexpr uint64_t kRacyAgeTicks = 2 * kTicksPerSecond;

struct Listing {
    uint64_t modified = 0;  // the folder's last write time [FILETIME ticks]
    bool trusted = false;
    std::vector<std::string> names;
};

// A map kept as a vector sorted by key.
template <typename Value>
class SortedMap {
  public:
    Value* Find(const std::string& key) {
        auto it = Lower(key);
        return it != entries_.end() && it->first == key ? &it->second : nullptr;
    }
    Value& At(const std::string& key) {
        auto it = Lower(key);
        if (it == entries_.end() || it->first != key) it = entries_.insert(it, {key, Value()});
        return it->second;
    }
    void Erase(const std::string& key) {
        auto it = Lower(key);
        if (it != entries_.end() && it->first == key) entries_.erase(it);
    }
    size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

  private:
    using Entry = std::pair<std::string, Value>;
    typename std::vector<Entry>::iterator Lower(const std::string& key) {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& e, const std::string& k) { return e.first < k; });
    }
    std::vector<Entry> entries_;
};

struct Memory {
    std::string directory;  // the working directory everything here is relative to
    SortedMap<std::string> resolved;
    SortedMap<Listing> listings;
};

Memory& Mem() {
    static Memory memory;  // process-wide, like the working directory it follows
    return memory;
}

std::string WorkingDirectory() {
    char buffer[MAX_PATH];
    const DWORD n = ::GetCurrentDirectoryA(sizeof buffer, buffer);
    return n > 0 && n < sizeof buffer ? std::string(buffer, n) : std::string();
}

// The memory for the current working directory: a change of directory forgets all.
Memory& Current() {
    Memory& m = Mem();
    std::string cwd = WorkingDirectory();
    if (cwd != m.directory) {
        m.resolved.Clear();
        m.listings.Clear();
        m.directory = std::move(cwd);
    }
    return m;
}

std::string ResolvedKey(std::string_view simPath, bool forCreate) {
    return std::string(forCreate ? "c:" : "r:") + std::string(simPath);
}

std::string ListingKey(const std::string& dir, const std::string& mask) {
    return dir + '\n' + mask;
}

bool Exists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

uint64_t Ticks(const FILETIME& t) {
    return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

bool WriteTime(const std::string& dir, uint64_t& ticks) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(dir.c_str(), GetFileExInfoStandard, &data)) return false;
    ticks = Ticks(data.ftLastWriteTime);
    return true;
}

uint64_t Now() {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

}  // namespace

bool FindResolved(std::string_view simPath, bool forCreate, std::string& out) {
    Memory& m = Current();
    const std::string key = ResolvedKey(simPath, forCreate);
    const std::string* found = m.resolved.Find(key);
    if (!found) return false;
    if (!Exists(*found)) {
        m.resolved.Erase(key);  // removed behind our back: resolve it afresh
        return false;
    }
    out = *found;
    return true;
}

void RememberResolved(std::string_view simPath, bool forCreate, const std::string& resolved) {
    if (!Exists(resolved)) return;  // a file yet to be created: nothing to remember
    Memory& m = Current();
    if (m.resolved.Size() >= kMaxEntries) m.resolved.Clear();
    m.resolved.At(ResolvedKey(simPath, forCreate)) = resolved;
}

bool FindListing(const std::string& dir, const std::string& mask, std::vector<std::string>& names) {
    Memory& m = Current();
    const std::string key = ListingKey(dir, mask);
    const Listing* l = m.listings.Find(key);
    if (!l || !l->trusted) return false;
    uint64_t modified = 0;
    if (!WriteTime(dir, modified) || modified != l->modified) {
        m.listings.Erase(key);
        return false;
    }
    names = l->names;
    return true;
}

void RememberListing(const std::string& dir, const std::string& mask,
                     const std::vector<std::string>& names) {
    uint64_t modified = 0;
    if (!WriteTime(dir, modified)) return;
    Memory& m = Current();
    if (m.listings.Size() >= kMaxEntries) m.listings.Clear();
    Listing& l = m.listings.At(ListingKey(dir, mask));
    l.modified = modified;
    const uint64_t now = Now();
    l.trusted = now > modified && now - modified > kRacyAgeTicks;
    l.names = names;
}

void Forget() {
    Memory& m = Mem();
    m.resolved.Clear();
    m.listings.Clear();
}

}  // namespace platform::cache
