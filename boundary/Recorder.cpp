/*
 * Holds the state that every Call shares, namely the record file, the nesting depth, the kept host
 * texts and the pointer numbers, and swaps a vessel's vtable for a hooked copy. The file is opened
 * when it is first asked for. EnterModule and LeaveModule have to pair up, since the return to
 * depth zero is what writes out the kept texts. Hooked tables are made once per original vtable
 * and stay in the list after a vessel is unhooked.
 */
#include "Recorder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace boundary {
namespace {

struct State {
    bool opened = false;
    std::FILE* file = nullptr;
    int depth = 0;                                   // calls into the module in progress
    std::vector<const char*> kept;                   // host texts handed out in the outermost call
    std::unordered_map<uint64_t, uint64_t> handles;  // pointer -> its number in the record
};

constexpr uint64_t kKeptHandles = 0x10000;
constexpr uint64_t kFirstNumbered = 0x100000001;

State& Get() {
    static State state;
    return state;
}

std::FILE* File() {
    State& s = Get();
    if (!s.opened) {
        // Set before the attempt, so a missing variable or a failed open is not tried again and
        // the message appears once.
        s.opened = true;
        if (const char* path = std::getenv("VEXA_BOUNDARY_RECORD"); path && *path) {
            s.file = std::fopen(path, "w");
            if (!s.file) std::fprintf(stderr, "boundary recorder: cannot write %s\n", path);
        }
    }
    return s.file;
}

}  // namespace

bool Recording() {
    return File() != nullptr;
}

void WriteLine(const char* line) {
    if (std::FILE* f = File()) {
        std::fputs(line, f);
        std::fputc('\n', f);
    }
}

uint64_t StableHandle(uint64_t value) {
    if (value < kKeptHandles) return value;
    auto& handles = Get().handles;
    // The size is read before the insertion: the first pointer met gets 0x100000001, the second
    // 0x100000002, and a known one keeps its number.
    auto [it, added] = handles.try_emplace(value, kFirstNumbered + handles.size());
    return it->second;
}

void KeepHostText(const char* text) {
    State& s = Get();
    // Outside a call into the module no LeaveModule would follow to write the text.
    if (s.depth == 0) return;
    for (const char* k : s.kept) {
        if (k == text) return;
    }
    s.kept.push_back(text);
}

void EnterModule() {
    ++Get().depth;
}

void LeaveModule() {
    State& s = Get();
    // Only pointers were kept, so the texts are read here, with whatever the module wrote into
    // them during the outermost call.
    if (--s.depth > 0) return;
    for (const char* k : s.kept) {
        LineWriter w;
        w.Mark('~');
        w.Handle(StableHandle(k));
        w.Text(k);
        WriteLine(w.Line());
    }
    s.kept.clear();
}

namespace {

// A copy of a vtable: the two words before its address point (the offset to
// the top and the type information), then its slots.
struct HookedTable {
    void** original;  // the address point of the class's own vtable
    std::unique_ptr<void*[]> words;
    void** AddressPoint() const { return words.get() + 2; }
};

std::vector<HookedTable>& Tables() {
    static std::vector<HookedTable> tables;
    return tables;
}

void**& VtablePointer(const VESSEL2* vessel) {
    return *reinterpret_cast<void***>(const_cast<VESSEL2*>(vessel));
}

}  // namespace

void HookVessel(VESSEL2* vessel, const VtableHook* hooks, int count) {
    void** original = VtablePointer(vessel);
    for (HookedTable& t : Tables()) {
        // The second test makes hooking an already hooked vessel harmless.
        if (t.original == original || t.AddressPoint() == original) {
            VtablePointer(vessel) = t.AddressPoint();
            return;
        }
    }
    std::ptrdiff_t last = 0;
    for (int i = 0; i < count; ++i) last = hooks[i].offset > last ? hooks[i].offset : last;
    // With 8-byte pointers, a highest offset of 16 gives 3 slots, so 5 words are copied.
    const size_t slots = static_cast<size_t>(last) / sizeof(void*) + 1;
    HookedTable t{original, std::make_unique<void*[]>(slots + 2)};
    std::memcpy(t.words.get(), original - 2, (slots + 2) * sizeof(void*));
    for (int i = 0; i < count; ++i)
        t.AddressPoint()[hooks[i].offset / static_cast<std::ptrdiff_t>(sizeof(void*))] =
            hooks[i].hook;
    VtablePointer(vessel) = t.AddressPoint();
    // Moving the table leaves its heap words in place, so the pointer just stored in the vessel
    // stays valid, also when the vector grows.
    Tables().push_back(std::move(t));
}

void UnhookVessel(VESSEL2* vessel) {
    for (const HookedTable& t : Tables()) {
        if (t.AddressPoint() == VtablePointer(vessel)) VtablePointer(vessel) = t.original;
    }
}

// Looks behind the copy, so that a hook reaches the class's own function and not itself; an
// unhooked vessel's table is read directly.
void* OriginalSlot(const VESSEL2* vessel, std::ptrdiff_t offset) {
    void** table = VtablePointer(vessel);
    for (const HookedTable& t : Tables()) {
        if (t.AddressPoint() == table) {
            table = t.original;
            break;
        }
    }
    return table[offset / static_cast<std::ptrdiff_t>(sizeof(void*))];
}

}  // namespace boundary
