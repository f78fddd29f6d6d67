# The test host of the module's form for the simulator: orbiter.exe, built
# with the same toolchain from the SDK's headers, exporting what the module
# imports (the record's answers), and the crew service's library as far as
# the module reaches it (its action-zone table). Both go to testhost/ with the
# folder Modules/ for the latter.
set(th_gen ${CMAKE_BINARY_DIR}/testhost/generated)
set(th_dir ${CMAKE_BINARY_DIR}/testhost)
file(MAKE_DIRECTORY ${th_gen})
set(tools ${CMAKE_SOURCE_DIR}/tools/boundary)
add_custom_command(OUTPUT ${th_gen}/TestHostExports.cpp ${th_gen}/TestHostCallbacks.cpp
  COMMAND ${Python3_EXECUTABLE} ${tools}/gen_testhost.py --clang ${CMAKE_CXX_COMPILER}
          --flags-file ${CMAKE_BINARY_DIR}/sdk-clang-flags.txt --imports ${orbiter_def}
          --out-dir ${th_gen}
  DEPENDS ${orbiter_def} ${tools}/gen_testhost.py ${tools}/apidecls.py
  COMMENT "Generating the test host's exports from the SDK's declarations")

add_executable(orbiter ${CMAKE_CURRENT_LIST_DIR}/TestHostMain.cpp ${CMAKE_CURRENT_LIST_DIR}/Replay.cpp
               ${th_gen}/TestHostExports.cpp ${th_gen}/TestHostCallbacks.cpp)
target_include_directories(orbiter PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/boundary
                           ${CMAKE_SOURCE_DIR}/vessel ${CMAKE_SOURCE_DIR}/common)
target_link_libraries(orbiter PRIVATE host_api sdkabi_runtime ${VEXA_MSVC_ABI_RUNTIME_LIBS})
# The SDK declares the functions imported; here they are defined, and exported.
target_compile_options(orbiter PRIVATE -Wno-inconsistent-dllimport -Wno-unused-parameter)
target_link_options(orbiter PRIVATE ${VEXA_MSVC_ABI_LINK} LINKER:/entry:mainCRTStartup
                    LINKER:/subsystem:console LINKER:/ignore:4217)
set_target_properties(orbiter PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${th_dir})

add_library(Kvor SHARED ${CMAKE_CURRENT_LIST_DIR}/CrewServiceStub.cpp)
target_include_directories(Kvor PRIVATE ${CMAKE_SOURCE_DIR}/crew)
target_link_options(Kvor PRIVATE ${VEXA_MSVC_ABI_LINK} LINKER:/noentry)
set_target_properties(Kvor PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${th_dir}/Modules
                                      ARCHIVE_OUTPUT_DIRECTORY ${th_gen})
