# The Windows build as a release: version information and an application manifest embedded as
# resources, and a reproducible .exe (no link timestamp, no build paths).
enable_language(RC)

set(SORTOWANIE_MANIFEST "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.manifest")
configure_file(cmake/windows/sortowanie.manifest.in "${SORTOWANIE_MANIFEST}" @ONLY)
configure_file(cmake/windows/sortowanie.rc.in "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc" @ONLY)
target_sources(sortowanie PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc")
set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/sortowanie.rc" APPEND PROPERTY
  OBJECT_DEPENDS "${SORTOWANIE_MANIFEST}")

# The PE header's link time stamp would make every build differ.
target_link_options(sortowanie PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-Wl,--no-insert-timestamp>)
