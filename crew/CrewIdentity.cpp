// The crew identity table and the choice of a leaving member's mesh.
#include "CrewIdentity.h"

#include <cstring>

#include "CrewText.h"
#include "platform/DirectoryListing.h"

// Keeps a table of role codes with their crew meshes and picks from it the mesh for a leaving
// member. BuildIdentityTable writes the passenger entry first, then roles parsed from file names,
// then the built-in ones if few were found. ChooseEvaMesh searches in that order and leaves its
// result in the shared evaMeshBuffer, which the next choice overwrites. Until the table is built,
// a role lookup ends with the default mesh.
CrewIdentity identityTable[kIdentityTableSize];
int identityCount = 0;
char evaMeshBuffer[kEvaMeshBufferSize];

const char kDefaultEvaMesh[] = "kvor/kvor";
// A marker that ChooseEvaMesh compares the override with. The default above is spelled with a
// forward slash, so as an override it gives the plain mesh whatever the role.
const char kRoleMeshOverride[] = "Kvor\\Kvor";

namespace {

const char kIdConfigPattern[] = "config\\KVORIdConfig\\*.cfg";

struct BuiltinRole {
    const char* code;
    const char* function;
    const char* mesh;
};

// The roles every installation knows, used when the folder gives few of its own.
const BuiltinRole kBuiltinRoles[] = {
    {"Capt", "pilot", "kvor/kvorp"},
    {"Ast", "astronaut", "kvor/kvor"},
    {"Sec", "security", "kvor/kvorSEC"},
    {"Vip", "vip", "kvor/kvorVIP"},
    {"Sci", "scientist", "kvor/kvorSCI"},
    {"Bio", "biologist", "kvor/kvorSCI"},
    {"Doc", "doctor", "kvor/kvorMED"},
    {"Geo", "geologist", "kvor/kvorSCI"},
    {"Exo", "exobiologist", "kvor/kvorSCI"},
    {"Clim", "climatologist", "kvor/kvorSCI"},
    {"APhy", "astrophysicist", "kvor/kvorSCI"},
    {"Chem", "chemist", "kvor/kvorSCI"},
    {"Eng", "engineer", "kvor/kvorTECH"},
    {"Min", "miner", "kvor/kvorTECH"},
    {"Tech", "technician", "kvor/kvorTECH"},
    {"Spe", "mission specialist", "kvor/kvorTECH"},
};

void SetEntry(CrewIdentity& e, const char* code, size_t codeBytes, const char* mesh,
              const char* function, size_t functionChars) {
    // Kept as a member's role code is kept, so that the member it names finds it.
    crew::CopyRoleCode(e.code, sizeof e.code, code, codeBytes);
    crew::CopyText(e.meshName, sizeof e.meshName, mesh);
    crew::CopyText(e.functionName, sizeof e.functionName, function, functionChars);
}

// A file name "mesh-function-code.ext" gives one role; false when it does not fit.
bool EntryFromFileName(const char* fileName, CrewIdentity& e) {
    // "kvorMED-doctor-Doc.cfg" gives mesh "kvor/kvorMED", function "doctor" and code "Doc". The
    // first two dashes split the name, so neither mesh nor function can contain one.
    const char* dash1 = std::strchr(fileName, '-');
    if (!dash1) return false;
    size_t meshChars = static_cast<size_t>(dash1 - fileName);
    if (meshChars > kMeshPartMaxChars) return false;
    const char* function = dash1 + 1;
    const char* dash2 = std::strchr(function, '-');
    if (!dash2) return false;
    const char* code = dash2 + 1;
    const char* dot = std::strchr(code, '.');
    if (!dot) return false;
    const size_t codeBytes = static_cast<size_t>(dot - code);
    const size_t codeChars = crew::CharCount(code, codeBytes);
    if (codeChars < 2 || codeChars > kRoleCodeMaxChars || codeBytes >= kIdentityCodeSize)
        return false;

    char meshPart[kMeshPartMaxChars + 1];
    crew::CopyText(meshPart, sizeof meshPart, fileName, meshChars);
    char mesh[kIdentityNameSize];
    crew::FormatText(mesh, sizeof mesh, "kvor/%s", meshPart);
    SetEntry(e, code, codeBytes, mesh, function, static_cast<size_t>(dash2 - function));
    return true;
}

}  // namespace

void BuildIdentityTable() {
    std::memset(identityTable, 0, sizeof identityTable);
    SetEntry(identityTable[0], "", 0, kDefaultEvaMesh, "passenger", 24);
    identityCount = 1;

    platform::DirectoryListing listing;
    if (listing.Open(kIdConfigPattern)) {
        while (identityCount < kIdentityFileLimit) {
            const char* name = listing.Next();
            if (!name) break;
            // A refused name has written nothing, so the next file reuses the slot and the table
            // stays without gaps.
            if (EntryFromFileName(name, identityTable[identityCount])) ++identityCount;
        }
        listing.Close();
        // The passenger entry counts too: 13 roles from files make 14 and still get the built-ins,
        // 14 make 15 and do not.
        if (identityCount > kIdentityBuiltinThreshold) return;
    }
    for (const BuiltinRole& role : kBuiltinRoles) {
        SetEntry(identityTable[identityCount], role.code, kRoleCodeMaxChars, role.mesh,
                 role.function, 24);
        ++identityCount;
    }
}

void ChooseEvaMesh(const char* meshOverride, const char* roleCode) {
    crew::CopyText(evaMeshBuffer, sizeof evaMeshBuffer, kDefaultEvaMesh);
    if (!crew::EqualNoCase(meshOverride, kRoleMeshOverride)) {
        crew::CopyText(evaMeshBuffer, sizeof evaMeshBuffer, meshOverride);
        return;
    }
    if (!roleCode || !roleCode[0]) return;
    // Entries are packed and the rest zeroed, so an empty mesh name marks the end. The first match
    // wins: a role from a file hides a built-in with the same code.
    for (int i = 0; i < kIdentityTableSize && identityTable[i].meshName[0]; ++i) {
        if (crew::EqualNoCase(identityTable[i].code, roleCode)) {
            crew::CopyText(evaMeshBuffer, sizeof evaMeshBuffer, identityTable[i].meshName);
            return;
        }
    }
}
