# What "cmake --install" puts under the prefix: simhost and its libraries, the
# API headers, the tools and CMake package that build vessel modules written
# for the simulator (find_package(VEXA550) and vexa_add_vessel_module), and the
# simulator folder's data to start a folder of one's own from.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VEXA_INSTALL_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/VEXA550)
set(VEXA_INSTALL_TOOLS ${CMAKE_INSTALL_DATADIR}/vexa550/module)
set(VEXA_INSTALL_SIMROOT ${CMAKE_INSTALL_DATADIR}/vexa550/simroot)

set_target_properties(simhost PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS host EXPORT VEXA550Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS simhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET simhost_pictures)
  set_target_properties(simhost_pictures PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS simhost_pictures LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/host/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vexa550)
install(FILES ${CMAKE_SOURCE_DIR}/tools/module/compile-flags.txt
              ${CMAKE_SOURCE_DIR}/tools/module/MsvcPrelude.h
        DESTINATION ${VEXA_INSTALL_TOOLS})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/module/meshres.py ${CMAKE_SOURCE_DIR}/tools/module/overlay.py
        DESTINATION ${VEXA_INSTALL_TOOLS})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/simroot/ DESTINATION ${VEXA_INSTALL_SIMROOT})

install(EXPORT VEXA550Targets NAMESPACE VEXA550:: DESTINATION ${VEXA_INSTALL_CMAKE})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VEXA550Config.cmake.in
  ${CMAKE_BINARY_DIR}/cmake/VEXA550Config.cmake
  INSTALL_DESTINATION ${VEXA_INSTALL_CMAKE}
  PATH_VARS VEXA_INSTALL_TOOLS CMAKE_INSTALL_BINDIR VEXA_INSTALL_SIMROOT)
install(FILES ${CMAKE_BINARY_DIR}/cmake/VEXA550Config.cmake ${CMAKE_SOURCE_DIR}/cmake/VEXA550Module.cmake
        DESTINATION ${VEXA_INSTALL_CMAKE})
