# The page within its limit of 1 MB (1,000,000 bytes): a teacher puts it on a course page or a
# USB stick, and a school's slow link loads it.
# usage: cmake -DSTRONA=build-web/sortowanie.html -P rozmiar_strony.cmake
file(SIZE "${STRONA}" rozmiar)
if(rozmiar GREATER 1000000)
  message(FATAL_ERROR "the page is ${rozmiar} bytes, over its limit of 1,000,000")
endif()
message(STATUS "the page is ${rozmiar} bytes, within its limit of 1,000,000")
