# The project's compiler options, added to each of its own targets. Each option sits behind a
# generator expression for the command-line style it is written in: GNU (GCC, Clang, AppleClang,
# MinGW-w64) or MSVC (MSVC, clang-cl), so that clang-cl gets MSVC's options and not GNU's. CI
# turns warnings into errors with CMAKE_COMPILE_WARNING_AS_ERROR.

# The C++ compiler's command-line style. CMake 3.25 names it only for compilers that have more
# than one (Clang); the others speak MSVC's when they are MSVC or stand in for it, else GNU's.
set(STYL_KOMPILATORA "${CMAKE_CXX_COMPILER_FRONTEND_VARIANT}")
if(NOT STYL_KOMPILATORA)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC" OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
    set(STYL_KOMPILATORA MSVC)
  else()
    set(STYL_KOMPILATORA GNU)
  endif()
endif()
# Generator conditions for the two styles; the linker that CMake drives follows the compiler's.
set(STYL_GNU "$<STREQUAL:${STYL_KOMPILATORA},GNU>")
set(STYL_MSVC "$<STREQUAL:${STYL_KOMPILATORA},MSVC>")
# GNU style on Linux, where every build is hardened as Debian hardens its packages.
set(STYL_GNU_LINUX "$<AND:${STYL_GNU},$<PLATFORM_ID:Linux>>")

# Position-independent executables on Linux, part of its hardening set below.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(CheckPIESupported)
  check_pie_supported()
endif()

function(dodaj_opcje_kompilatora cel)
  # Standard C++20, not GNU's dialect: the code uses no extension.
  set_target_properties(${cel} PROPERTIES CXX_EXTENSIONS OFF
    # MSVC's runtime linked in, as MinGW-w64's is, so only Windows' own DLLs are needed.
    MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  target_compile_options(${cel} PRIVATE
    "$<${STYL_GNU}:-Wall;-Wextra;-Wpedantic>"
    # Build paths left out of what is compiled, so that builds in other folders are identical.
    "$<${STYL_GNU}:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=;-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>"
    # /utf-8: the sources are read as UTF-8, as every other compiler reads them by default.
    # /Brepro: no time stamp in the objects.
    "$<${STYL_MSVC}:/W4;/permissive-;/utf-8;/Brepro>"
    # Debian's hardening=+all set (dpkg-buildflags): stack protector, format checks, and
    # checked C library calls, which need the optimiser, so not in Debug builds.
    "$<${STYL_GNU_LINUX}:-fstack-protector-strong;-Wformat;-Werror=format-security>"
    "$<$<AND:${STYL_GNU_LINUX},$<NOT:$<CONFIG:Debug>>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  )
  # The rest of that set: relocations read-only, all bound at start (relro, now), and PIE.
  target_link_options(${cel} PRIVATE "$<${STYL_GNU_LINUX}:LINKER:-z,relro;LINKER:-z,now>")
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set_target_properties(${cel} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  # Emscripten: C++ exceptions caught, as main's catch needs, and memory that grows, so that
  # memory running out is a failed allocation that main catches, not an abort. Every program
  # runs under node, on the real file system and standard streams, in one file (node's own
  # fetch cannot load a .wasm beside it); the page, with its own options, is cmake/Web.cmake's.
  target_compile_options(${cel} PRIVATE "$<$<PLATFORM_ID:Emscripten>:-fexceptions>")
  target_link_options(${cel} PRIVATE
    "$<$<PLATFORM_ID:Emscripten>:-fexceptions;-sALLOW_MEMORY_GROWTH=1>"
    "$<$<AND:$<PLATFORM_ID:Emscripten>,$<NOT:$<BOOL:$<TARGET_PROPERTY:STRONA_WWW>>>>:-sENVIRONMENT=node;-sNODERAWFS=1;-sSINGLE_FILE=1;-sEXIT_RUNTIME=1;SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/program/node.js>")
  # MinGW-w64: the C++, GCC and thread runtimes linked in, so only Windows' own DLLs are needed.
  target_link_options(${cel} PRIVATE "$<$<AND:$<PLATFORM_ID:Windows>,${STYL_GNU}>:-static>")
endfunction()
