// The list of cargo types and the user's cyclic choice among them, with the
// short reader that describes the chosen type.
#include <cstdio>
#include <cstring>

#include "CargoManager.h"
#include "CargoNames.h"
#include "BoundedText.h"
#include "platform/DirectoryListing.h"
#include "platform/SimPath.h"

namespace {

constexpr int kShortLineSize = 150;   // a line is read with at most 149 characters
constexpr int kShownMassMax = 10000;  // [kg]

struct TypeSummary {
    char description[kCargoDescriptionLength + 1];
    int mass;  // [kg] 0..10000
};

// The description value: past the spaces after the first '=', at most 29
// characters, cut at a ';' or at the first byte outside 14..127 (the line end;
// a tab too, so a tab right after the '=' leaves the description empty).
void ReadShortDescription(const char* line, TypeSummary& summary) {
    const char* value = std::strchr(line, '=') + 1;
    while (*value == ' ') ++value;
    char text[kCargoDescriptionLength + 1];
    CopyText(text, sizeof text, value, kCargoDescriptionLength);
    for (char* c = text; *c; ++c) {
        unsigned char b = static_cast<unsigned char>(*c);
        if (*c == ';' || b < 14 || b > 127) {
            *c = '\0';
            break;
        }
    }
    CopyText(summary.description, sizeof summary.description, text);
}

// The integer right after the first '=': leading blanks allowed, then digits;
// no digits give 0; the result is limited to 0..10000.
int ReadShortMass(const char* line) {
    const char* c = std::strchr(line, '=') + 1;
    while (*c == ' ' || *c == '\t') ++c;
    long mass = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        mass = mass * 10 + (*c - '0');
        if (mass > kShownMassMax) return kShownMassMax;
    }
    return static_cast<int>(mass);
}

void ReadTypeSummary(std::FILE* f, TypeSummary& summary) {
    static const char kDescriptionKey[] = "HkDescription";
    char line[kShortLineSize];
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == ';') continue;
        bool hasEquals = std::strchr(line, '=') != nullptr;
        if (std::strncmp(line, kDescriptionKey, sizeof kDescriptionKey - 1) == 0) {
            if (!hasEquals) continue;
            ReadShortDescription(line, summary);
        }
        if (hasEquals && FindNoCase(line, "mass")) summary.mass = ReadShortMass(line);
    }
}

}  // namespace

void CargoManager::ScanCargoTypes() {
    platform::DirectoryListing listing;
    if (listing.Open(kCargoTypePattern)) {
        while (const char* name = listing.Next()) {
            if (typeCount >= kCargoTypeCapacity) break;
            // A longer name, cut, would name another file: it is not listed.
            if (std::strlen(name) > static_cast<size_t>(kCargoNameLength)) continue;
            CopyText(typeNames[typeCount], sizeof typeNames[typeCount], name);
            ++typeCount;
        }
    }
    if (typeCount > 0) NextCargoType();
}

const char* CargoManager::NextCargoType() {
    CopyText(typeText, sizeof typeText, "none");
    if (!enabled || typeCount < 1) return typeText;
    typeIndex = typeIndex < typeCount - 1 ? typeIndex + 1 : 0;

    const char* fileName = typeNames[typeIndex];
    char path[kCargoPathSize];
    FormatText(path, sizeof path, "%s%s", kCargoFolder, fileName);
    std::FILE* f = platform::OpenSimFile(path, "r");
    if (!f) return typeText;  // the selection has advanced all the same
    TypeSummary summary = {"unknow", 0};
    ReadTypeSummary(f, summary);
    std::fclose(f);

    char stem[kCargoTypeNameSize];
    CargoStem(fileName, stem, sizeof stem);
    FormatText(typeText, sizeof typeText, "%i-%s mass:%ikg [%s]", typeIndex, summary.description,
               summary.mass, stem);
    return typeText;
}
