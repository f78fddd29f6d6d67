// The full reader of a cargo type file: the keys the library needs from the
// class configuration that the host also reads for the cargo vessels.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CargoManager.h"
#include "CargoNames.h"
#include "BoundedText.h"
#include "platform/SimPath.h"

namespace {

constexpr int kConfigLineSize = 255;  // a line is read with at most 254 characters
constexpr int kConfigDescriptionLength = 49;
// The parent attachment point that marks a vessel as cargo.
constexpr const char* kCargoAttachmentId = "HOLKCG";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value after the first '=', past its blanks; null when the line has no '='.
const char* ValueOf(const char* line) {
    const char* value = std::strchr(line, '=');
    if (!value) return nullptr;
    ++value;
    while (*value == ' ' || *value == '\t') ++value;
    return value;
}

void CopyFirstWord(char* dst, size_t size, const char* value, size_t maxLength) {
    size_t n = 0;
    while (value[n] && !IsBlank(value[n]) && n < maxLength) ++n;
    CopyText(dst, size, value, n);
}

// At most 49 characters, cut at a ';' or the first byte outside 14..127.
void CopyDescription(char* dst, size_t size, const char* value) {
    size_t n = 0;
    while (n < static_cast<size_t>(kConfigDescriptionLength) && value[n]) {
        unsigned char b = static_cast<unsigned char>(value[n]);
        if (value[n] == ';' || b < 14 || b > 127) break;
        ++n;
    }
    CopyText(dst, size, value, n);
}

bool StartsWith(const char* line, const char* key) {
    return std::strncmp(line, key, std::strlen(key)) == 0;
}

// One line; the first key that matches the line's beginning decides.
void ReadConfigLine(const char* line, CargoConfig& config) {
    const char* value = ValueOf(line);
    if (StartsWith(line, "MeshName")) {
        if (!value) return;
        CopyFirstWord(config.meshName, sizeof config.meshName, value, sizeof config.meshName - 1);
        config.found |= kCargoFoundMesh;
    } else if (StartsWith(line, "hkForceName")) {
        if (!value) return;
        CopyFirstWord(config.forceName, sizeof config.forceName, value, kCargoForceNameLength);
    } else if (StartsWith(line, "HkDescription")) {
        if (!value) return;
        // The description starts past the spaces only: a tab is below 14 and ends it.
        const char* text = std::strchr(line, '=') + 1;
        while (*text == ' ') ++text;
        CopyDescription(config.description, sizeof config.description, text);
        config.found |= kCargoFoundDescription;
    } else if (StartsWith(line, "Mass")) {
        if (!value) return;
        char* end = nullptr;
        double mass = std::strtod(value, &end);
        if (end != value) config.mass = mass;
        config.found |= kCargoFoundMass;  // also when no number can be read
    } else if (line[0] == 'P' && std::strstr(line, kCargoAttachmentId)) {
        config.found |= kCargoFoundAttachment;  // the parent point of the attachment block
    }
}

}  // namespace

int CargoManager::ReadCargoConfig(const char* name, CargoConfig& config) const {
    config = CargoConfig{};
    char configName[kCargoNameLength + 1];
    if (!CargoConfigName(name, configName, sizeof configName)) return 0;
    char path[kCargoPathSize];
    CargoFilePath(configName, path, sizeof path);
    std::FILE* f = platform::OpenSimFile(path, "r");
    if (!f) return 0;
    char line[kConfigLineSize];
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == ';') continue;
        ReadConfigLine(line, config);
    }
    std::fclose(f);
    return 1;
}
