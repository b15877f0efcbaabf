# Read by cpack before each generator runs. A Debian package takes its Depends from
# dpkg-shlibdeps, which CPack looks for as below and, when it finds none, quietly leaves out.
if(CPACK_GENERATOR STREQUAL "DEB")
  cmake_policy(PUSH)
  cmake_policy(SET CMP0109 NEW) # a program is found only where it may be run
  find_program(SORTOWANIE_SHLIBDEPS dpkg-shlibdeps)
  cmake_policy(POP)
  if(NOT SORTOWANIE_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev): without it the "
      "package would declare no Depends. Install dpkg-dev and package again.")
  endif()
endif()
