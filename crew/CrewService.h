// The outside crew service as the library finds it: its library file, its
// version file (read once and cached while the module is loaded) and the path
// names the library uses for them.
#pragma once

// The presence test opens the library as a file, so it names this system's
// library file; loading goes through the platform, which maps ".dll" itself.
#if defined(_WIN32)
constexpr char kServiceLibraryPath[] = "modules\\Kvor.dll";
#else
constexpr char kServiceLibraryPath[] = "modules\\Kvor.so";
#endif
constexpr char kServiceLoadPath[] = "Modules\\Kvor.dll";  // loaded for the zone table
constexpr char kServiceVersionPath[] = "meshes\\Kvor\\ver.dtf";
constexpr char kCrewVesselClass[] = "Kvor";
constexpr float kRequiredServiceVersion = 2.0f;
constexpr int kServicePresent = 1;
constexpr int kServiceMissing = -999;

// 1 when the crew service's library file exists, -999 when it does not.
int ServicePresent();

// The service's version from its version file, cached once read; -1 when the
// file cannot be opened (then the next call tries again).
float ServiceVersion();
