# Installing the program and packing it in each platform's convention: on Windows a ZIP with the
# program at its root and a how-to; elsewhere the program in bin/, as a Debian package and a TGZ.
include(GNUInstallDirs)

if(WIN32)
  install(TARGETS sortowanie RUNTIME DESTINATION .)
  install(FILES cmake/JAK_URUCHOMIC.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  install(TARGETS sortowanie RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME sortowanie)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "sortowanie developers <sortowanie@localhost>")
  # Depends from the libraries the binary links (dpkg-shlibdeps, from dpkg-dev).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

set(CPACK_PACKAGE_NAME sortowanie)
set(CPACK_PACKAGE_VENDOR "sortowanie")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME
  "sortowanie-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_STRIP_FILES ON)
include(CPack)
