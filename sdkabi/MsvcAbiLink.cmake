# Linking VEXA550.dll with this project's clang toolchain: no Visual Studio
# runtime, so sdkabi/runtime gives the DLL its entry point and what the C++
# headers ask for, MinGW-w64's archives give the C runtime (msvcrt.dll), and the
# import library of the simulator is made from the module's own objects: every
# name they leave undefined that neither they nor the runtime define is one the
# simulator must export (tools/sdkabi/orbiter_imports.py writes its .def).
# The entry points of a DLL and of a console program, their static
# initialisers and exit lists, and the C++ headers' needs; the linker takes
# from it what an image uses.
add_library(sdkabi_runtime STATIC
  ${CMAKE_CURRENT_LIST_DIR}/runtime/StaticInit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runtime/LibraryStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runtime/ProgramStart.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runtime/CppSupport.cpp)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VEXA_LLVM_NM NAMES llvm-nm llvm-nm-14 REQUIRED)
find_program(VEXA_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)

set(module_parts vexa550_core crew cargo soundclient platform boundedtext sdkabi_runtime)
set(module_archives "")
foreach(part ${module_parts})
  list(APPEND module_archives $<TARGET_FILE:${part}>)
endforeach()
set(orbiter_def ${CMAKE_BINARY_DIR}/orbiter.def)
set(orbiter_lib ${CMAKE_BINARY_DIR}/orbiter.lib)
add_custom_command(OUTPUT ${orbiter_def} ${orbiter_lib}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/sdkabi/orbiter_imports.py
          --nm ${VEXA_LLVM_NM} --def ${orbiter_def}
          --module $<TARGET_OBJECTS:vexa550_entry> ${module_archives}
          --runtime ${VEXA_MSVC_ABI_RUNTIME_LIBS}
  COMMAND ${VEXA_LLVM_DLLTOOL} -m i386 -d ${orbiter_def} -l ${orbiter_lib}
  # The entry object's own target orders it; its source reruns the command.
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/sdkabi/orbiter_imports.py vexa550_entry
          ${CMAKE_SOURCE_DIR}/vessel/ModuleEntry.cpp ${module_parts}
  COMMENT "The simulator's import library, from the names the module imports"
  VERBATIM COMMAND_EXPAND_LISTS)
add_custom_target(orbiter_import_library DEPENDS ${orbiter_lib})

add_dependencies(VEXA550 orbiter_import_library)
target_link_libraries(VEXA550 PRIVATE sdkabi_runtime ${orbiter_lib} ${VEXA_MSVC_ABI_RUNTIME_LIBS})
# The DLL starts at the runtime's entry; no default library of Visual Studio's.
set(VEXA_MSVC_ABI_LINK -fuse-ld=lld -nostdlib -Wno-unused-command-line-argument
    LINKER:/nodefaultlib LINKER:/safeseh:no)
target_link_options(VEXA550 PRIVATE ${VEXA_MSVC_ABI_LINK} LINKER:/entry:_DllMainCRTStartup@12
                    LINKER:/map:${CMAKE_BINARY_DIR}/VEXA550.map)

# How clang compiles against the SDK here, for the tools that ask it about the
# SDK's declarations (the test host's generator, the import and vtable checks).
separate_arguments(toolchain_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
set(sdk_clang_flags --target=${CMAKE_CXX_COMPILER_TARGET} ${toolchain_flags} -std=c++20
    -Wno-everything -include ${CMAKE_SOURCE_DIR}/sdkabi/include/OrbiterSdkPrelude.h
    -isystem ${sdk_include} -I${CMAKE_BINARY_DIR}/sdk-case)
foreach(dir vessel crew cargo sound common platform/include)
  list(APPEND sdk_clang_flags -I${CMAKE_SOURCE_DIR}/${dir})
endforeach()
list(JOIN sdk_clang_flags "\n" sdk_clang_text)
file(WRITE ${CMAKE_BINARY_DIR}/sdk-clang-flags.txt "${sdk_clang_text}\n")

option(VEXA_SDKABI_TESTHOST "Build the test host orbiter.exe that replays a boundary record" ON)
if(VEXA_SDKABI_TESTHOST)
  include(${CMAKE_CURRENT_LIST_DIR}/testhost/TestHost.cmake)
endif()
