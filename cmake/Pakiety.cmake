# Installing the program and packing it in each platform's convention: on Windows a ZIP with
# one folder holding the program and a how-to; elsewhere the program in bin/ with its manual
# pages, menu entry, icon and changelog, as a Debian package and a TGZ.
include(GNUInstallDirs)

if(WIN32)
  # One name with every toolchain: x86-64 is the one Windows target, and CMAKE_SYSTEM_PROCESSOR
  # names it differently (MinGW-w64: x86_64; MSVC: the host's AMD64).
  set(CPACK_PACKAGE_FILE_NAME "sortowanie-${PROJECT_VERSION}-Windows-x86_64")
else()
  set(CPACK_PACKAGE_FILE_NAME
    "sortowanie-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
endif()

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
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_STRIP)
    # A stripped install (cpack, cmake --install --strip) also loses the .comment and .note
    # sections, as Debian's dh_strip removes them.
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sortowanie\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()

  # Whoever publishes the package is its maintainer: set this before publishing it.
  set(SORTOWANIE_OPIEKUN_PAKIETU "sortowanie developers <sortowanie@localhost>" CACHE STRING
    "The Debian package's maintainer, as Name <e-mail>: whoever publishes the package")

  # The newest release in CHANGELOG.md must be this version; its date dates the Debian
  # changelog, which a package of Debian's own kind has as changelog.gz.
  file(STRINGS CHANGELOG.md wydanie REGEX "^## \\[[0-9.]+\\] - [0-9-]+$" LIMIT_COUNT 1)
  if(NOT wydanie MATCHES "^## \\[${PROJECT_VERSION}\\] - ([0-9-]+)$")
    message(FATAL_ERROR "CHANGELOG.md's newest release is '${wydanie}', not ${PROJECT_VERSION}")
  endif()
  set(data "${CMAKE_MATCH_1}")
  set(skompresowane)
  # Each a source and what it becomes, compressed, in the build tree.
  set(pliki "docs/man/sortowanie.1|man/man1/sortowanie.1.gz"
            "docs/man/sortowanie.pl.1|man/pl/man1/sortowanie.1.gz"
            "CHANGELOG.md|CHANGELOG.md.gz")
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    execute_process(COMMAND date -u -R -d "${data}" OUTPUT_VARIABLE SORTOWANIE_DATA_WYDANIA
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    configure_file(cmake/linux/changelog.Debian.in changelog.Debian @ONLY)
    list(APPEND pliki "${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian|changelog.gz")
  endif()

  # The manual pages and the changelogs compressed as Debian wants them: gzip -9n, with no name
  # or time stamp inside, so that two builds give the same bytes.
  find_program(GZIP gzip REQUIRED)
  foreach(plik IN LISTS pliki)
    string(REPLACE "|" ";" plik "${plik}")
    list(GET plik 0 zrodlo)
    list(GET plik 1 wynik)
    get_filename_component(zrodlo "${zrodlo}" ABSOLUTE)
    set(wynik "${CMAKE_CURRENT_BINARY_DIR}/${wynik}")
    get_filename_component(katalog "${wynik}" DIRECTORY)
    add_custom_command(OUTPUT "${wynik}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${katalog}"
      COMMAND ${GZIP} -9nc "${zrodlo}" > "${wynik}"
      DEPENDS "${zrodlo}" VERBATIM)
    list(APPEND skompresowane "${wynik}")
  endforeach()
  add_custom_target(dokumentacja ALL DEPENDS ${skompresowane})
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/man/man1/sortowanie.1.gz"
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/man/pl/man1/sortowanie.1.gz"
    DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/CHANGELOG.md.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
  # The menu entry and its icon, where desktops follow freedesktop.org's conventions.
  if(NOT APPLE)
    install(FILES cmake/linux/sortowanie.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES cmake/linux/sortowanie.svg
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  endif()

  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME sortowanie)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORTOWANIE_OPIEKUN_PAKIETU}")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
sortowanie is an interactive teaching program for the text console. It shows
a coloured title and a Polish definition of insertion sort, asks for a line of
whole numbers, cleans the line of everything that cannot belong to such a list,
reads the signed 32-bit numbers from it, shows the list, sorts it in place by
straight insertion sort, shows the sorted list and waits for ENTER.
.
Its texts are Polish, stored in code page 852 with ECMA-48 colours, as on a
Windows console; on a terminal they are converted to UTF-8.]=])
  # Depends from the libraries the binary links (dpkg-shlibdeps, from dpkg-dev). Without the
  # tool CPack would make the package with no Depends at all: cpack reads this file for each
  # generator, and it stops the DEB one instead.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/cmake/linux/PrzedPakowaniem.cmake")
endif()

set(CPACK_PACKAGE_NAME sortowanie)
set(CPACK_PACKAGE_VENDOR "sortowanie")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
include(CPack)
