// The test host: an orbiter.exe for the module's form for the simulator,
// built from the SDK's own headers. It exports what the module imports (each
// export replays the record, TestHostExports.cpp, generated), loads the module
// as the simulator does, holds its vessel as the SDK's VESSEL2* and makes
// every call into the module the record holds, through the SDK's vtable.
//
//   orbiter.exe MODULE.dll RECORD [LOG]
//
// The module's HUD text goes to the system's TextOutA; the test host puts its
// own in the module's import table, so that the call is replayed too. Exits 0
// when the module made every call of the record, with the same values, and
// nothing else; 1 at the first difference (on standard error); 2 on bad use.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Replay.h"

namespace {

BOOL WINAPI ReplayTextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    replay::CallOut c("TextOutA", boundary::Kinds<HDC, int, int, LPCSTR, int>::text);
    c.Arg<HDC>(hdc);
    c.Arg<int>(x);
    c.Arg<int>(y);
    c.Arg<LPCSTR>(text);
    c.Arg<int>(length);
    c.Begin();
    return c.Result<BOOL>();
}

// Points the module's import of function from library at replacement.
bool ReplaceImport(HMODULE module, const char* library, const char* function, void* replacement) {
    auto* base = reinterpret_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress) return false;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name;
         ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), library) != 0) continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
            DWORD old = 0;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old);
            slots->u1.Function = static_cast<DWORD>(reinterpret_cast<uintptr_t>(replacement));
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: orbiter.exe MODULE.dll RECORD [LOG]\n");
        return 2;
    }
    if (!replay::OpenRecord(argv[2], argc > 3 ? argv[3] : nullptr)) {
        std::fprintf(stderr, "orbiter.exe: cannot read %s\n", argv[2]);
        return 2;
    }
    // Loading runs the module's DllMain, whose call of InitLib is the record's first.
    HMODULE module = LoadLibraryA(argv[1]);
    if (!module) {
        std::fprintf(stderr, "orbiter.exe: cannot load %s (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    ReplaceImport(module, "gdi32.dll", "TextOutA", reinterpret_cast<void*>(&ReplayTextOutA));
    replay::Run(module, argv[1]);
    FreeLibrary(module);
    const replay::Tally& t = replay::Counts();
    std::printf(
        "replay: %d lines, %ld calls the same; %ld values exactly, %ld to 9 digits "
        "(%ld of those not to the last bit); %ld calls whose declared results differ\n",
        replay::LineNumber(), t.calls, t.exact, t.nineDigits, t.nineDigitsNotExact, t.differences);
    return 0;
}
