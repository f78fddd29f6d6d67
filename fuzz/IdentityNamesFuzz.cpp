// The crew identity table's file names: each input line names one file of the
// crew service's ID config folder. The table built from them must keep its
// bounds, start with the passenger entry, hold only roles whose code, mesh and
// function fit their fields, and give every code a crew mesh to leave with.
#include <cstring>
#include <filesystem>
#include <string>

#include "CrewIdentity.h"
#include "CrewText.h"
#include "FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMostNames = 300;        // more than the table can take
constexpr size_t kLongestFileName = 255;  // of this system's file names

bool UsableFileName(const std::string& name) {
    return !name.empty() && name.size() <= kLongestFileName && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

void MakeFolder(std::string_view lines) {
    std::error_code ec;
    fs::remove_all("Config/KVORIdConfig", ec);
    fs::create_directories("Config/KVORIdConfig");
    size_t count = 0;
    size_t pos = 0;
    while (pos < lines.size() && count < kMostNames) {
        size_t eol = lines.find('\n', pos);
        if (eol == std::string_view::npos) eol = lines.size();
        std::string name(lines.substr(pos, eol - pos));
        pos = eol + 1;
        if (!UsableFileName(name)) continue;
        fuzz::WriteFile("Config/KVORIdConfig/" + name, "");
        ++count;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeFolder(fuzz::Text(data, size));
    BuildIdentityTable();
    FUZZ_CHECK(identityCount >= 1 && identityCount <= kIdentityTableSize, "%d entries",
               identityCount);
    FUZZ_CHECK(identityTable[0].code[0] == '\0' &&
                   std::strcmp(identityTable[0].meshName, kDefaultEvaMesh) == 0,
               "entry 0 is '%s' '%s'", identityTable[0].code, identityTable[0].meshName);
    for (int i = 0; i < identityCount; ++i) {
        const CrewIdentity& e = identityTable[i];
        FUZZ_CHECK(std::strlen(e.code) < kIdentityCodeSize &&
                       crew::CharCount(e.code, kIdentityCodeSize) <= kRoleCodeMaxChars &&
                       std::strlen(e.meshName) < kIdentityNameSize &&
                       std::strlen(e.functionName) < kIdentityNameSize,
                   "entry %d does not fit its fields", i);
        // A member's role code can name every code: it holds nothing a role cannot.
        for (const char* c = e.code; *c; ++c)
            FUZZ_CHECK(!crew::BreaksRoleCode(*c), "entry %d has the code '%s'", i, e.code);
        FUZZ_CHECK(std::strncmp(e.meshName, "kvor/", 5) == 0, "entry %d has the mesh '%s'", i,
                   e.meshName);
        FUZZ_CHECK(i == 0 || crew::CharCount(e.code, kIdentityCodeSize) >= 2,
                   "entry %d has the code '%s'", i, e.code);
        ChooseEvaMesh(kRoleMeshOverride, e.code);
        FUZZ_CHECK(evaMeshBuffer[0] && std::strlen(evaMeshBuffer) < kEvaMeshBufferSize,
                   "code '%s' leaves with the mesh '%s'", e.code, evaMeshBuffer);
    }
    for (int i = identityCount; i < kIdentityTableSize; ++i)
        FUZZ_CHECK(!identityTable[i].meshName[0], "entry %d past the end is filled", i);
    return 0;
}
