#include "PathCache.h"

#include <chrono>
#include <filesystem>
#include <unordered_map>

namespace platform::cache {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxEntries = 4096;  // a bound against runaway growth; then start afresh
// A folder modified less than this long before it was scanned may change again
// without its time moving: such a listing is not reused.
constexpr std::chrono::seconds kRacyAge(2);

struct Listing {
    fs::file_time_type modified;
    bool trusted = false;
    std::vector<std::string> names;
};

struct Memory {
    std::string directory;  // the working directory everything here is relative to
    std::unordered_map<std::string, std::string> resolved;
    std::unordered_map<std::string, Listing> listings;
};

Memory& Mem() {
    static Memory memory;  // process-wide, like the working directory it follows
    return memory;
}

// The memory for the current working directory: a change of directory forgets all.
Memory& Current() {
    Memory& m = Mem();
    std::error_code ec;
    std::string cwd = fs::current_path(ec).string();
    if (cwd != m.directory) {
        m.resolved.clear();
        m.listings.clear();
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
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

bool FindResolved(std::string_view simPath, bool forCreate, std::string& out) {
    Memory& m = Current();
    auto it = m.resolved.find(ResolvedKey(simPath, forCreate));
    if (it == m.resolved.end()) return false;
    if (!Exists(it->second)) {
        m.resolved.erase(it);  // removed behind our back: resolve it afresh
        return false;
    }
    out = it->second;
    return true;
}

void RememberResolved(std::string_view simPath, bool forCreate, const std::string& resolved) {
    if (!Exists(resolved)) return;  // a file yet to be created: nothing to remember
    Memory& m = Current();
    if (m.resolved.size() >= kMaxEntries) m.resolved.clear();
    m.resolved[ResolvedKey(simPath, forCreate)] = resolved;
}

bool FindListing(const std::string& dir, const std::string& mask, std::vector<std::string>& names) {
    Memory& m = Current();
    auto it = m.listings.find(ListingKey(dir, mask));
    if (it == m.listings.end() || !it->second.trusted) return false;
    std::error_code ec;
    const fs::file_time_type modified = fs::last_write_time(dir, ec);
    if (ec || modified != it->second.modified) {
        m.listings.erase(it);
        return false;
    }
    names = it->second.names;
    return true;
}

void RememberListing(const std::string& dir, const std::string& mask,
                     const std::vector<std::string>& names) {
    std::error_code ec;
    const fs::file_time_type modified = fs::last_write_time(dir, ec);
    if (ec) return;
    Memory& m = Current();
    if (m.listings.size() >= kMaxEntries) m.listings.clear();
    Listing& l = m.listings[ListingKey(dir, mask)];
    l.modified = modified;
    l.trusted = fs::file_time_type::clock::now() - modified > kRacyAge;
    l.names = names;
}

void Forget() {
    Memory& m = Mem();
    m.resolved.clear();
    m.listings.clear();
}

}  // namespace platform::cache
