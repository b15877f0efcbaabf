# The project's compiler warnings, added to each of its own targets; CI turns them into errors
# with CMAKE_COMPILE_WARNING_AS_ERROR.
function(dodaj_ostrzezenia cel)
  target_compile_options(${cel} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
