// Names of cargo types. A type file name ("Barrel.cfg"), a config name ("Barrel")
// and a cargo vessel's class name ("HOLK\Cargos\Barrel") all lead to one file of
// the cargo folder, or of a subfolder of it ("HOLK\Cargos\Sub\Drum"); only
// names that stay inside that folder, and that a cargo scenario line can carry
// back, are accepted.
#pragma once

#include <cstddef>

// The cargo system's presence file; its content is never read.
constexpr const char* kCargoPresenceFile = "Meshes\\Drovak\\bin\\ConfigDarkScreen.msh";
// The cargo types' folder, and the pattern that lists its type files.
constexpr const char* kCargoFolder = "config\\vessels\\HOLK\\Cargos\\";
constexpr const char* kCargoTypePattern = "config\\vessels\\HOLK\\Cargos\\*.cfg";
// What precedes a config name in a cargo vessel's class name.
constexpr const char* kCargoClassPrefix = "HOLK\\Cargos\\";
constexpr const char* kCargoClassFormat = "HOLK\\Cargos\\%s";
constexpr const char* kCargoFileExtension = ".cfg";

// Path, class and name texts of the library, terminator included [bytes].
constexpr size_t kCargoPathSize = 160;

// The config name that name leads to, into out: the part after "HOLK\Cargos\"
// when name holds it, else name itself. 0 when the name is not readable: empty,
// "none", longer than kCargoNameLength, starting with a path separator, holding
// a drive colon or "..", or holding ',', ';' or "@@", which a cargo line cannot
// carry back. Separators inside the name lead into subfolders.
int CargoConfigName(const char* name, char* out, size_t size);

// The file of a config name: the cargo folder, the name, and ".cfg" unless the
// name already ends with it.
void CargoFilePath(const char* configName, char* out, size_t size);

// The name a slot keeps and a class is built from: the config name without a
// final ".cfg" (a full stop inside the stem stays).
void CargoStem(const char* configName, char* out, size_t size);

bool EndsWithNoCase(const char* text, const char* suffix);
