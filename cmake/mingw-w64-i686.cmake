# Cross-compiling the 32-bit Windows form with Debian's MinGW-w64 (POSIX thread
# model, so that std::thread and std::mutex exist).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config sees the target's packages only, never this system's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/i686-w64-mingw32/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The same IEEE double steps as the Linux build: SSE2 arithmetic, never the x87
# unit's extended precision; the C99 printf and scanf of MinGW, not msvcrt's;
# M_PI and the other constants, as the GNU C library offers them.
set(VEXA_MINGW_FLAGS "-msse2 -mfpmath=sse -D__USE_MINGW_ANSI_STDIO=1 -D_USE_MATH_DEFINES")
set(CMAKE_C_FLAGS_INIT "${VEXA_MINGW_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VEXA_MINGW_FLAGS}")
# The compiler's runtime (libgcc, libstdc++, winpthread) goes into every program
# and DLL, so that the folder runs as it is.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Tests of the cross-build run under Wine (in the WINEPREFIX of the caller).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
