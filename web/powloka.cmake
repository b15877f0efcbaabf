# Writes the page's shell WYNIK from the template SZABLON, with the files XTERM_JS, XTERM_CSS, WIDOK_JS
# and STRONA_JS put in place of @XTERM_JS@, @XTERM_CSS@, @WIDOK_JS@ and @STRONA_JS@.
# usage: cmake -D SZABLON=... -D XTERM_JS=... -D XTERM_CSS=... -D WIDOK_JS=... -D STRONA_JS=... -D WYNIK=... -P powloka.cmake
file(READ "${SZABLON}" tekst)
foreach(plik IN ITEMS XTERM_JS XTERM_CSS WIDOK_JS STRONA_JS)
  file(READ "${${plik}}" zawartosc)
  string(REPLACE "@${plik}@" "${zawartosc}" tekst "${tekst}")
endforeach()
file(WRITE "${WYNIK}" "${tekst}")
