# The Windows build as a release: version information and an application manifest embedded as
# resources, and a reproducible .exe (no link timestamp, no build paths).
enable_language(RC)

set(SORTOWANIE_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.manifest")
configure_file(cmake/windows/sortowanie.manifest.in "${SORTOWANIE_MANIFEST}" @ONLY)
# The manifest takes one route into the .exe. MSVC-like linkers write a manifest resource of
# their own, into which CMake merges a .manifest source (through mt); MinGW-w64's linker writes
# none, so there the resource script embeds it as resource 1 of type 24 (RT_MANIFEST).
if(STYL_KOMPILATORA STREQUAL "MSVC")
  target_sources(sortowanie PRIVATE "${SORTOWANIE_MANIFEST}")
  set(SORTOWANIE_MANIFEST_ZASOB "")
else()
  set(SORTOWANIE_MANIFEST_ZASOB "1 24 \"${SORTOWANIE_MANIFEST}\"")
endif()
configure_file(cmake/windows/sortowanie.rc.in "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc" @ONLY)
target_sources(sortowanie PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc")
set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc" APPEND PROPERTY
  OBJECT_DEPENDS "${SORTOWANIE_MANIFEST}")

# The PE header's link time stamp would make every build differ.
target_link_options(sortowanie PRIVATE
  "$<${STYL_GNU}:-Wl,--no-insert-timestamp>" "$<${STYL_MSVC}:/Brepro>")
