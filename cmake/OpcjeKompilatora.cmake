# The project's compiler options, added to each of its own targets, each behind a generator
# expression for its compiler; CI turns warnings into errors with CMAKE_COMPILE_WARNING_AS_ERROR.
function(dodaj_opcje_kompilatora cel)
  target_compile_options(${cel} PRIVATE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
    # Build paths left out of what is compiled, so that builds in other folders are identical.
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>
    # MSVC reads the sources as UTF-8, as every other compiler does by default.
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive- /utf-8>
  )
endfunction()
