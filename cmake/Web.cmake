# The lesson in a browser: the same sources linked into one self-contained page,
# sortowanie.html, with the wasm, the JavaScript, xterm.js and the styles inlined, so that it
# opens from file:// or any static host with no request. The program itself and the test
# programs are node builds of the same sources (cmake/OpcjeKompilatora.cmake), for CTest.

# xterm.js, pinned by web/package-lock.json, installed into the build tree (with the tests'
# @xterm/headless, puppeteer-core, selenium-webdriver and axe-core).
find_program(NPM npm REQUIRED)
set(SORTOWANIE_NPM "${CMAKE_BINARY_DIR}/npm")
set(xterm "${SORTOWANIE_NPM}/node_modules/@xterm/xterm")
add_custom_command(OUTPUT "${xterm}/lib/xterm.js" "${xterm}/css/xterm.css"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SORTOWANIE_NPM}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/web/package.json"
          "${PROJECT_SOURCE_DIR}/web/package-lock.json" "${SORTOWANIE_NPM}"
  COMMAND ${NPM} ci --prefix "${SORTOWANIE_NPM}" --no-audit --no-fund --loglevel=error
  DEPENDS web/package.json web/package-lock.json
  COMMENT "npm ci: xterm.js and the tests' packages, as web/package-lock.json pins them" VERBATIM)

# The sort's code for the page's code panel, read from its header at each build, and the kinds of
# step, read from theirs: a change to the sort changes the panel, with no other edit.
set(kod_sortowania "${CMAKE_BINARY_DIR}/kod_sortowania.js")
add_custom_command(OUTPUT "${kod_sortowania}"
  COMMAND ${NODE_JS_EXECUTABLE} "${PROJECT_SOURCE_DIR}/web/kod_sortowania.cjs"
          "${PROJECT_SOURCE_DIR}/src/numbers/sortowanie.hpp" src/numbers/sortowanie.hpp
          "${PROJECT_SOURCE_DIR}/src/numbers/kroki.hpp" "${kod_sortowania}"
  DEPENDS web/kod_sortowania.cjs src/numbers/sortowanie.hpp src/numbers/kroki.hpp VERBATIM)

# The page's own scripts, in the order the page runs them: the sort's code and kinds of step; the
# console layer and the lesson (DOM-free, and run by the node tests too: the narration of the
# sort's steps, the exercise, the example lists, the table of passes, the trace line by line, the
# pseudocode, a lesson's record and the view's model); the
# panels, each a file that adds itself to Panele; the layout, the touch field, the line in
# xterm.js's text area, a run of the program and the hooks for tests; then the glue.
set(skrypty_strony web/konsola/echo.js web/konsola/linia.js web/konsola/wyjscie.js
    web/konsola/wejscie.js web/lekcja/narracja.js web/lekcja/cwiczenie.js web/lekcja/przyklady.js
    web/lekcja/przebiegi.js web/lekcja/slad.js web/lekcja/pseudokod.js web/lekcja/zapis.js
    web/lekcja/prowadzenie.js web/lekcja/lekcja.js web/lekcja/mowa.js
    web/panele/panele.js web/panele/opis.js web/panele/plansza.js web/panele/zdanie.js
    web/panele/sterowanie.js web/panele/sprawdz_sie.js web/panele/kod.js web/panele/zmienne.js
    web/panele/tabela.js web/panele/czytnik.js
    web/panele/koszt.js
    web/uklad.js web/dotyk.js web/pole_linii.js web/program.js web/haki.js web/strona.js)
list(TRANSFORM skrypty_strony PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE sciezki_skryptow)
list(PREPEND sciezki_skryptow "${kod_sortowania}")

# The node build of the program in a folder of its own, apart from the page's program.
set_target_properties(sortowanie PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/node")

# The page's program: the same dialogue, with the sort that shows its steps on the page, as
# program_strony/sortowanie.js and sortowanie.wasm, which the page inlines.
add_executable(program_strony src/dialogue/main.cpp web/sortowanie_z_krokami.cpp)
set_target_properties(program_strony PROPERTIES OUTPUT_NAME sortowanie SUFFIX .js STRONA_WWW ON
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/program_strony")
target_link_libraries(program_strony PRIVATE logika_wspolna konsola)
dodaj_opcje_kompilatora(program_strony)
# main runs through ccall with async, whose promise gives the exit status; its reads of standard
# input wait for the learner's line, and its writes, in a worker, for the page to draw what came
# before, through Asyncify (fd_read and fd_write in web/terminal.js, named in full as the WASI
# imports they are): no SharedArrayBuffer, no special headers. It runs in a worker of its own
# (web/watek.js, web/proces.js), or where none can be made on the page's thread
# (web/program.js), so it is built for both. The page compiles the WebAssembly itself and hands
# it over through Module.instantiateWasm. The program opens no files, so emcc's file system is
# left out (-sFILESYSTEM=0), and web/terminal.js answers for the three streams: 48 KB less of
# the program's JavaScript, whose set-up took about 20 ms of each start.
# Binaryen's optimiser inlines every function that has one caller, whatever its size, and so
# would put the sort's pass back into its loop; the counting observer's pass is 82 of its nodes,
# and one-caller functions up to 64 nodes are still inlined. The symbol map
# (program_strony/sortowanie.js.symbols, beside the page, not in it) lets the test
# web.SortPassIsItsOwnFunction see that the pass is a function of its own.
# Asyncify instruments only the functions that can be on the stack while a read or a write
# waits, named as in the wasm's names section, '*' for any text: by default it would instrument
# every function that makes an indirect call, which is most of libc++'s streams and locales (with
# the reads alone, 374 KB of WebAssembly instead of 206 KB; the writes make it 218 KB). The calls
# that the list must cover go from main through JavaScript's invoke_* wrappers (C++ exceptions)
# and back through dynCall_*; through the streams' virtual calls to the input buffer
# (src/dialogue/konsola_emscripten.cpp) and its read; and from the streams' writes through the
# UTF-8 buffer (src/dialogue/terminalUtf8.hpp) and libc++'s stdout buffer to C stdio's fwrite.
# zapytajOLiczby and read are functions of their own only at -O0; an optimised build inlines
# them, and emcc warns that the list names them. A function missing from the list breaks the
# page at its first read or write that waits: web.EveryWaitUnwindsThroughTheList reads the stack
# at each of a lesson's reads and writes and checks every function on it against this list. The
# reads' part tried at -O0, -Os and -O3, the writes' at -O3.
set(ASYNCIFY_TYLKO main __original_main "dynCall_*" "*zapytajOLiczby*" "wczytajLinie*"
    "std::__2::basic_istream*" "std::__2::basic_streambuf*" "*BuforWejscia::*" read
    "std::__2::basic_ostream*" "*__put_character_sequence*" "*__pad_and_output*"
    "std::__2::__stdoutbuf*" "Cp852DoUtf8::*" "wypiszTablice*" fwrite __fwritex __stdio_write
    fflush)
list(JOIN ASYNCIFY_TYLKO "','" asyncify_tylko)
target_link_options(program_strony PRIVATE -sENVIRONMENT=web,worker -sMODULARIZE=1
  -sEXPORT_NAME=Sortowanie -sINVOKE_RUN=0 -sASYNCIFY=1 -sFILESYSTEM=0
  "-sASYNCIFY_IMPORTS=['wasi_snapshot_preview1.fd_read','wasi_snapshot_preview1.fd_write']" "-sASYNCIFY_ONLY=['${asyncify_tylko}']"
  "-sEXPORTED_FUNCTIONS=['_main']" "-sEXPORTED_RUNTIME_METHODS=['ccall']"
  "-sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=64" --emit-symbol-map
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/terminal.js")
set_property(TARGET program_strony APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/terminal.js")

# The page, build-web/sortowanie.html: web/szablon_strony.html with xterm.js, its styles, the
# program and the page's own scripts inlined (web/sklej_strone.cjs).
set(strona "${CMAKE_BINARY_DIR}/sortowanie.html")
add_custom_command(OUTPUT "${strona}"
  COMMAND ${NODE_JS_EXECUTABLE} "${PROJECT_SOURCE_DIR}/web/sklej_strone.cjs"
          "${PROJECT_SOURCE_DIR}/web/szablon_strony.html" "${xterm}/lib/xterm.js" "${xterm}/css/xterm.css"
          "$<TARGET_FILE_DIR:program_strony>/sortowanie.js"
          "$<TARGET_FILE_DIR:program_strony>/sortowanie.wasm" "${PROJECT_SOURCE_DIR}/web/watek.js"
          "${PROJECT_SOURCE_DIR}/web/proces.js" "${strona}" ${sciezki_skryptow}
  DEPENDS web/sklej_strone.cjs web/szablon_strony.html ${sciezki_skryptow} program_strony
          web/watek.js web/proces.js
          "${xterm}/lib/xterm.js" "${xterm}/css/xterm.css" VERBATIM)
add_custom_target(strona ALL DEPENDS "${strona}")
