#include "CargoNames.h"

#include <cctype>
#include <cstring>

#include "CargoManager.h"
#include "BoundedText.h"

namespace {

bool SameNoCase(char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// A name may go down into subfolders of the cargo folder ("Sub\Drum"), but not
// out of it: a leading separator (the root), a drive or ".." would lead out. The
// cargo line uses ',', ';' and "@@" as its own punctuation, and ':' would also
// split the "name:class" line of a released vessel in a scenario.
bool HoldsForbiddenText(const char* name) {
    return IsSeparator(name[0]) || std::strpbrk(name, ":,;") != nullptr ||
           std::strstr(name, "..") != nullptr || std::strstr(name, "@@") != nullptr;
}

}  // namespace

const char* FindNoCase(const char* text, const char* pattern) {
    if (!text || !pattern || !*text || !*pattern) return nullptr;
    for (const char* start = text; *start; ++start) {
        const char* t = start;
        const char* p = pattern;
        while (*p && *t && SameNoCase(*t, *p)) ++t, ++p;
        if (!*p) return start;
    }
    return nullptr;
}

bool EndsWithNoCase(const char* text, const char* suffix) {
    size_t n = std::strlen(text);
    size_t m = std::strlen(suffix);
    if (m > n) return false;
    for (size_t i = 0; i < m; ++i)
        if (!SameNoCase(text[n - m + i], suffix[i])) return false;
    return true;
}

int CargoConfigName(const char* name, char* out, size_t size) {
    CopyText(out, size, "");
    if (!name) return 0;
    const char* start = name;
    if (const char* prefix = FindNoCase(name, kCargoClassPrefix))
        start = prefix + std::strlen(kCargoClassPrefix);
    size_t length = std::strlen(start);
    if (length == 0 || length > static_cast<size_t>(kCargoNameLength) || length >= size) return 0;
    if (std::strcmp(start, "none") == 0 || HoldsForbiddenText(start)) return 0;
    CopyText(out, size, start);
    return 1;
}

void CargoFilePath(const char* configName, char* out, size_t size) {
    const char* extension =
        EndsWithNoCase(configName, kCargoFileExtension) ? "" : kCargoFileExtension;
    FormatText(out, size, "%s%s%s", kCargoFolder, configName, extension);
}

void CargoStem(const char* configName, char* out, size_t size) {
    size_t length = std::strlen(configName);
    if (EndsWithNoCase(configName, kCargoFileExtension)) length -= std::strlen(kCargoFileExtension);
    CopyText(out, size, configName, length);
}
