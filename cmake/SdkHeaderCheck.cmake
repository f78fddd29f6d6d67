# The module's sources against the simulator's own SDK headers (VEXA_SDK_DIR):
# one test a source file, each compiled (syntax only) by clang for 32-bit
# Windows with MinGW-w64's headers, as a user's build for the simulator would
# see them. What only Visual Studio accepts in those headers is handled by a
# forced-in prelude and these flags, never by an edit of the headers:
#   - OrbiterSdkPrelude.h names the classes the headers name only as friends,
#     and brings std::min and std::max, which they reach through <vector>;
#   - the include <lua/lua.h> finds the SDK's folder Lua through a link named
#     lua (the simulator's file system ignores letter case);
#   - string literals given for char* are errors, as in Visual Studio's
#     conforming mode and in GCC.
# The system headers the SDK pulls in (windows.h, the C++ library) are parsed
# once into a precompiled header; the SDK's headers and the module's own are
# parsed for every file.

set(VEXA_SDK_SOURCES "")
foreach(dir vessel crew cargo sound common)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND VEXA_SDK_SOURCES ${sources})
endforeach()

find_program(VEXA_CLANGXX NAMES clang++ clang++-14 clang++-15)
file(GLOB mingw_cxx_includes LIST_DIRECTORIES true
     /usr/lib/gcc/i686-w64-mingw32/*-posix/include/c++)
set(VEXA_MINGW_CXX_INCLUDE "")
if(mingw_cxx_includes)
  list(SORT mingw_cxx_includes)
  list(GET mingw_cxx_includes -1 VEXA_MINGW_CXX_INCLUDE)  # the newest compiler's
endif()
set(VEXA_MINGW_C_INCLUDE /usr/i686-w64-mingw32/include)

set(missing "")
if(NOT EXISTS ${VEXA_SDK_DIR}/include/Orbitersdk.h)
  set(missing "the SDK (${VEXA_SDK_DIR})")
elseif(NOT VEXA_CLANGXX)
  set(missing "clang++")
elseif(NOT VEXA_MINGW_CXX_INCLUDE OR NOT EXISTS ${VEXA_MINGW_C_INCLUDE}/windows.h)
  set(missing "MinGW-w64's headers (g++-mingw-w64-i686-posix, mingw-w64-i686-dev)")
endif()
if(missing)
  message(STATUS "SDK header check skipped: no ${missing}")
  add_test(NAME SdkHeaders.Skipped COMMAND ${CMAKE_COMMAND} -E echo "skipped: no ${missing}")
  set_tests_properties(SdkHeaders.Skipped PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  return()
endif()

set(case_dir ${CMAKE_BINARY_DIR}/sdk-case)
file(MAKE_DIRECTORY ${case_dir})
if(EXISTS ${VEXA_SDK_DIR}/include/Lua AND NOT EXISTS ${VEXA_SDK_DIR}/include/lua)
  file(CREATE_LINK ${VEXA_SDK_DIR}/include/Lua ${case_dir}/lua SYMBOLIC)
endif()

set(system_flags
  --target=i686-w64-windows-gnu -fms-extensions -std=c++20 -msse2
  -nostdlibinc
  -isystem ${VEXA_MINGW_CXX_INCLUDE}
  -isystem ${VEXA_MINGW_CXX_INCLUDE}/i686-w64-mingw32
  -isystem ${VEXA_MINGW_CXX_INCLUDE}/backward
  -isystem ${VEXA_MINGW_C_INCLUDE}
  -D__USE_MINGW_ANSI_STDIO=1 -D_USE_MATH_DEFINES
  -Werror=writable-strings -Wno-nonportable-include-path)

set(pch_header ${CMAKE_BINARY_DIR}/sdk-check/SystemHeaders.h)
set(pch ${CMAKE_BINARY_DIR}/sdk-check/SystemHeaders.pch)
file(WRITE ${pch_header}.in
  "// What the SDK's headers include from the system, parsed once.\n"
  "#include <windows.h>\n#include <fstream>\n#include <vector>\n"
  "#include <float.h>\n#include <math.h>\n"
  "#include \"${CMAKE_SOURCE_DIR}/sdkabi/include/OrbiterSdkPrelude.h\"\n")
configure_file(${pch_header}.in ${pch_header} COPYONLY)
add_custom_command(OUTPUT ${pch}
  COMMAND ${VEXA_CLANGXX} ${system_flags} -x c++-header ${pch_header} -o ${pch}
  DEPENDS ${pch_header} ${CMAKE_SOURCE_DIR}/sdkabi/include/OrbiterSdkPrelude.h
  COMMENT "Precompiling the system headers of the SDK header check")
add_custom_target(sdk_check_pch ALL DEPENDS ${pch})

set(module_includes "")
foreach(dir vessel crew cargo sound common platform/include)
  list(APPEND module_includes -I${CMAKE_SOURCE_DIR}/${dir})
endforeach()
foreach(source ${VEXA_SDK_SOURCES})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
  add_test(NAME SdkHeaders.${name}
    COMMAND ${VEXA_CLANGXX} ${system_flags} -include-pch ${pch} -fsyntax-only
            -I${case_dir} -I${VEXA_SDK_DIR}/include ${module_includes} ${source})
endforeach()
