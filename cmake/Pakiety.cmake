# Installing the program and packing it in each platform's convention: on Windows a ZIP with
# one folder holding the program and a how-to; elsewhere the program in bin/, as a Debian
# package and a TGZ.
include(GNUInstallDirs)

set(CPACK_PACKAGE_FILE_NAME
  "sortowanie-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")

if(WIN32)
  # The how-to in Polish, for Notepad: UTF-8 with a byte order mark, CR LF line ends.
  set(SORTOWANIE_FOLDER "${CPACK_PACKAGE_FILE_NAME}")
  configure_file(cmake/windows/JAK_URUCHOMIC.txt.in JAK_URUCHOMIC.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS sortowanie RUNTIME DESTINATION .)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/JAK_URUCHOMIC.txt" DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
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
set(CPACK_STRIP_FILES ON)
include(CPack)
