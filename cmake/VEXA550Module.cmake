# vexa_add_vessel_module: what scripts/module.sh does, as a CMake target, for
# projects that build vessel modules written for the simulator against an
# installed VEXA550 (find_package(VEXA550)):
#
#   vexa_add_vessel_module(NAME ROOT SIMROOT SOURCES SOURCE...
#                          [MESHES SUBFOLDER] [MESHRES MESH:SUFFIX:HEADER...]
#                          [INCLUDES DIR...])
#
# The arguments mean what module.sh's options mean: a SOURCE is a .cpp file or
# a folder (its own .cpp files; its Config/*.cfg go to SIMROOT/Config/Vessels
# and its Meshes/* to SIMROOT/Meshes[/SUBFOLDER] after each build); a MESHRES
# header is made from MESH, a path under the first source folder, before the
# sources compile; the module is SIMROOT/Modules/NAME.so. The target is NAME.
#
# The compiler must be Clang (CMAKE_CXX_COMPILER=clang++): the sources are
# compiled in Microsoft's dialect with a case-free view of their folders and a
# prelude, from the same flag file as module.sh.
include_guard(GLOBAL)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(NOT DEFINED VEXA550_MODULE_TOOLS)
  message(FATAL_ERROR "VEXA550_MODULE_TOOLS is not set: load this file through find_package(VEXA550)")
endif()

function(vexa_add_vessel_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT;MESHES" "SOURCES;MESHRES;INCLUDES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(name MATCHES "[/\\\\]" OR name MATCHES "^\\.")
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): a module name, not a path")
  endif()
  if(NOT arg_ROOT)
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): ROOT SIMROOT is missing")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): no SOURCES given")
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): the simulator's modules are compiled "
                        "by Clang in Microsoft's dialect; configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  get_filename_component(root "${arg_ROOT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}-module")

  # The sources, and the folders whose configurations and meshes come along.
  set(files "")
  set(folders "")
  foreach(s IN LISTS arg_SOURCES)
    get_filename_component(s "${s}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(IS_DIRECTORY "${s}")
      list(APPEND folders "${s}")
      file(GLOB found LIST_DIRECTORIES false "${s}/*.cpp" "${s}/*.CPP")
      list(SORT found)
      list(APPEND files ${found})
    elseif(EXISTS "${s}" AND s MATCHES "\\.(cpp|CPP)$")
      list(APPEND files "${s}")
    elseif(EXISTS "${s}")
      message(FATAL_ERROR "vexa_add_vessel_module(${name}): ${s}: a source is a .cpp file or a folder")
    else()
      message(FATAL_ERROR "vexa_add_vessel_module(${name}): ${s}: no such file or folder")
    endif()
  endforeach()
  if(NOT files)
    message(FATAL_ERROR "vexa_add_vessel_module(${name}): no .cpp file to compile")
  endif()

  # Mesh resource headers, made again when their mesh changes.
  set(made "")
  foreach(spec IN LISTS arg_MESHRES)
    string(REPLACE ":" ";" parts "${spec}")
    list(LENGTH parts count)
    if(NOT count EQUAL 3)
      message(FATAL_ERROR "vexa_add_vessel_module(${name}): MESHRES ${spec}: give MESH:SUFFIX:HEADER")
    endif()
    if(NOT folders)
      message(FATAL_ERROR "vexa_add_vessel_module(${name}): MESHRES ${spec}: a MESH is under the "
                          "first source folder, and no folder was given")
    endif()
    list(GET parts 0 mesh)
    list(GET parts 1 suffix)
    list(GET parts 2 header)
    list(GET folders 0 first)
    string(REPLACE "\\" "/" mesh "${mesh}")
    set(mesh "${first}/${mesh}")
    if(NOT EXISTS "${mesh}")
      message(FATAL_ERROR "vexa_add_vessel_module(${name}): MESHRES ${spec}: no mesh ${mesh}")
    endif()
    add_custom_command(OUTPUT "${work}/include/${header}"
      COMMAND Python3::Interpreter "${VEXA550_MODULE_TOOLS}/meshres.py" "${mesh}" "${suffix}"
              "${work}/include/${header}"
      DEPENDS "${mesh}" "${VEXA550_MODULE_TOOLS}/meshres.py"
      COMMENT "Mesh resource header ${header} of ${name}")
    list(APPEND made "${work}/include/${header}")
  endforeach()

  # The case-free view of the headers, the made headers, the include folders
  # and every source folder with its parent, written once the made headers are
  # there.
  get_target_property(api VEXA550::host INTERFACE_INCLUDE_DIRECTORIES)
  set(view ${api} "${work}/include")
  set(includes "")
  foreach(i IN LISTS arg_INCLUDES)
    get_filename_component(i "${i}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND includes "${i}")
    list(APPEND view "${i}")
  endforeach()
  foreach(f IN LISTS files)
    get_filename_component(d "${f}" DIRECTORY)
    get_filename_component(p "${d}" DIRECTORY)
    list(APPEND view "${d}" "${p}")
  endforeach()
  list(REMOVE_DUPLICATES view)
  file(MAKE_DIRECTORY "${work}/include")
  add_custom_command(OUTPUT "${work}/overlay.json"
    COMMAND Python3::Interpreter "${VEXA550_MODULE_TOOLS}/overlay.py" "${work}/overlay.json" ${view}
    DEPENDS ${made} "${VEXA550_MODULE_TOOLS}/overlay.py"
    COMMENT "Case-free view of the folders of ${name}")
  add_custom_target(${name}_view DEPENDS "${work}/overlay.json" ${made})

  # The flags module.sh reads too, but the language standard, which CMake sets.
  file(STRINGS "${VEXA550_MODULE_TOOLS}/compile-flags.txt" lines)
  set(flags "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#" OR line MATCHES "^-std=")
      continue()
    endif()
    list(APPEND flags "${line}")
  endforeach()

  add_library(${name} SHARED ${files})
  add_dependencies(${name} ${name}_view)
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME "${name}"
    LIBRARY_OUTPUT_DIRECTORY "${root}/Modules"
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS ON)
  target_compile_options(${name} PRIVATE ${flags} "SHELL:-ivfsoverlay \"${work}/overlay.json\""
                         "SHELL:-include \"${VEXA550_MODULE_TOOLS}/MsvcPrelude.h\"")
  target_include_directories(${name} PRIVATE "${work}/include" ${includes} ${folders})
  target_link_libraries(${name} PRIVATE VEXA550::host)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)

  # The module's configurations and meshes, beside it in the simulator folder.
  foreach(d IN LISTS folders)
    file(GLOB cfgs LIST_DIRECTORIES false "${d}/Config/*.cfg")
    if(cfgs)
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${root}/Config/Vessels"
        COMMAND ${CMAKE_COMMAND} -E copy ${cfgs} "${root}/Config/Vessels/")
    endif()
    file(GLOB meshfiles LIST_DIRECTORIES false "${d}/Meshes/*")
    if(meshfiles)
      set(dest "${root}/Meshes")
      if(arg_MESHES)
        set(dest "${dest}/${arg_MESHES}")
      endif()
      add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dest}"
        COMMAND ${CMAKE_COMMAND} -E copy ${meshfiles} "${dest}/")
    endif()
  endforeach()
endfunction()
