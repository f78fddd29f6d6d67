# The simulator's own binary form on this machine: 32-bit Windows with the
# Microsoft C++ ABI (the class layouts, vtables, thiscall member calls and
# decorated names Visual Studio gives), made by clang in Microsoft mode over
# MinGW-w64's C headers and libstdc++'s headers, linked by lld-link against
# MinGW-w64's C runtime archives. Used with -DVEXA_ORBITER_SDK=DIR, which builds
# the module alone (scripts/windows.sh --sdk-abi).
#
# libstdc++ is used for its headers only: its explicit instantiations are off
# (sdkabi/include/bits/c++config.h), and exceptions, RTTI and thread-safe
# statics are off, so that no compiled part of it is needed; sdkabi/runtime
# gives what the headers still ask for (allocation, the library's failure
# reports, the DLL entry that runs the static initialisers).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_LINKER lld-link)
set(CMAKE_AR llvm-ar)
set(CMAKE_RANLIB llvm-ranlib)
set(CMAKE_RC_COMPILER llvm-rc)
set(CMAKE_MT llvm-mt)
# No program can be linked before the runtime pieces exist.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(VEXA_MSVC_ABI ON)
get_filename_component(vexa_source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB vexa_mingw_cxx LIST_DIRECTORIES true /usr/lib/gcc/i686-w64-mingw32/*-posix/include/c++)
list(SORT vexa_mingw_cxx)
list(GET vexa_mingw_cxx -1 vexa_mingw_cxx)
file(GLOB vexa_libgcc /usr/lib/gcc/i686-w64-mingw32/*-posix/libgcc.a)
list(SORT vexa_libgcc)
list(GET vexa_libgcc -1 vexa_libgcc)
set(VEXA_MINGW_LIB_DIR /usr/i686-w64-mingw32/lib)

# Visual Studio 2019's language level; GCC's extensions spelled as MinGW's
# headers expect them; SSE2 doubles, as in every other form of the module.
set(vexa_flags
  "-fms-extensions -fms-compatibility-version=19.29 -fgnuc-version=12.2 -D_X86_=1"
  "-msse2 -mfpmath=sse -fno-exceptions -fno-rtti -fno-threadsafe-statics"
  "-nostdlibinc -isystem ${vexa_source}/sdkabi/include"
  "-isystem ${vexa_mingw_cxx} -isystem ${vexa_mingw_cxx}/i686-w64-mingw32"
  "-isystem ${vexa_mingw_cxx}/backward -isystem /usr/i686-w64-mingw32/include"
  "-include ${vexa_source}/sdkabi/include/MinGwForMsvc.h"
  "-D__USE_MINGW_ANSI_STDIO=1 -D_USE_MATH_DEFINES -Wno-nonportable-include-path")
string(JOIN " " vexa_flags ${vexa_flags})
set(CMAKE_C_FLAGS_INIT "${vexa_flags}")
set(CMAKE_CXX_FLAGS_INIT "${vexa_flags}")

# The C runtime: MinGW-w64's import library of msvcrt.dll with its C99 parts
# (printf and scanf of doubles among them), and libgcc for the division helpers.
set(VEXA_MSVC_ABI_RUNTIME_LIBS
  ${VEXA_MINGW_LIB_DIR}/libmingwex.a ${VEXA_MINGW_LIB_DIR}/libmsvcrt.a
  ${VEXA_MINGW_LIB_DIR}/libmingw32.a ${VEXA_MINGW_LIB_DIR}/libkernel32.a
  ${VEXA_MINGW_LIB_DIR}/libuser32.a ${VEXA_MINGW_LIB_DIR}/libgdi32.a ${vexa_libgcc})

# Only the libraries named: none of Visual Studio's default libraries exist here.
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "Libraries linked into every program" FORCE)
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "Libraries linked into every program" FORCE)
