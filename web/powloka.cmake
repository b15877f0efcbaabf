# Writes the page's shell WYNIK from the template SZABLON: the files XTERM_JS and XTERM_CSS put in
# place of @XTERM_JS@ and @XTERM_CSS@, and the list SKRYPTY, one after another in its order, in
# place of @SKRYPTY_STRONY@.
# usage: cmake -D SZABLON=... -D XTERM_JS=... -D XTERM_CSS=... -D "SKRYPTY=a.js;b.js" -D WYNIK=... -P powloka.cmake
file(READ "${SZABLON}" tekst)
foreach(plik IN ITEMS XTERM_JS XTERM_CSS)
  file(READ "${${plik}}" zawartosc)
  string(REPLACE "@${plik}@" "${zawartosc}" tekst "${tekst}")
endforeach()
set(skrypty "")
foreach(skrypt IN LISTS SKRYPTY)
  file(READ "${skrypt}" zawartosc)
  string(APPEND skrypty "${zawartosc}\n")
endforeach()
string(REPLACE "@SKRYPTY_STRONY@" "${skrypty}" tekst "${tekst}")
file(WRITE "${WYNIK}" "${tekst}")
