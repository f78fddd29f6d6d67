// The crew identity table: role codes with their function and the crew mesh a
// member of that role leaves with. Built once while the module is loaded, from
// the file names of the crew service's ID config folder ("mesh-function-code.cfg"),
// completed by the built-in roles when the folder gives few of its own.
#pragma once

#include "CrewLimits.h"

constexpr int kIdentityTableSize = 255;
constexpr int kIdentityFileLimit = 253;        // entries the folder may fill
constexpr int kIdentityBuiltinThreshold = 14;  // more entries than this: no built-in roles
// A code has the room of a member's role code: four characters, of more than
// one byte each where they are UTF-8 letters.
constexpr int kIdentityCodeSize = kRoleCodeSize;
constexpr int kIdentityNameSize = 25;
constexpr int kMeshPartMaxChars = 18;
constexpr int kEvaMeshBufferSize = 150;

struct CrewIdentity {
    char code[kIdentityCodeSize];          // compared without regard to letter case
    char meshName[kIdentityNameSize];      // handed to the crew service
    char functionName[kIdentityNameSize];  // the role in words
};

extern CrewIdentity identityTable[kIdentityTableSize];
extern int identityCount;
// The mesh for the next crew vessel, filled by ChooseEvaMesh.
extern char evaMeshBuffer[kEvaMeshBufferSize];

extern const char kDefaultEvaMesh[];    // "kvor/kvor"
extern const char kRoleMeshOverride[];  // "Kvor\Kvor": meshes chosen by role

void BuildIdentityTable();

// Fills evaMeshBuffer: the override when it is not "Kvor\Kvor" (any letter case),
// otherwise the mesh of roleCode's entry, otherwise "kvor/kvor".
void ChooseEvaMesh(const char* meshOverride, const char* roleCode);
