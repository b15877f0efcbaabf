# The lesson in a browser: the same sources linked into one self-contained page,
# sortowanie.html, with the wasm, the JavaScript, xterm.js and the styles inlined, so that it
# opens from file:// or any static host with no request. The program itself and the test
# programs are node builds of the same sources (cmake/OpcjeKompilatora.cmake), for CTest.

# xterm.js and esbuild, pinned by web/package-lock.json, installed into the build tree (with the
# tests' @xterm/headless, puppeteer-core, selenium-webdriver and axe-core).
find_program(NPM npm REQUIRED)
set(SORTOWANIE_NPM "${CMAKE_BINARY_DIR}/npm")
set(xterm "${SORTOWANIE_NPM}/node_modules/@xterm/xterm")
add_custom_command(OUTPUT "${xterm}/lib/xterm.js"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SORTOWANIE_NPM}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/web/package.json"
          "${PROJECT_SOURCE_DIR}/web/package-lock.json" "${SORTOWANIE_NPM}"
  COMMAND ${NPM} ci --prefix "${SORTOWANIE_NPM}" --no-audit --no-fund --loglevel=error
  DEPENDS web/package.json web/package-lock.json
  COMMENT "npm ci: xterm.js, esbuild and the tests' packages, as web/package-lock.json pins them" VERBATIM)

# The node build of the program in a folder of its own, apart from the page's program.
set_target_properties(sortowanie PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/node")

# The page's program: the same dialogue, with the sort that shows its steps on the page, as
# program_strony/sortowanie.js and sortowanie.wasm, which the page inlines.
add_executable(program_strony src/dialogue/main.cpp web/program/sortowanie_z_krokami.cpp)
set_target_properties(program_strony PROPERTIES OUTPUT_NAME sortowanie SUFFIX .js STRONA_WWW ON
  RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/program_strony")
target_link_libraries(program_strony PRIVATE logika_wspolna konsola)
dodaj_opcje_kompilatora(program_strony)
# The sort's inner loop unrolled four times by LLVM's runtime unrolling, which leaves out a loop
# with more than one exit unless told: this one also ends where the key's place is found. The
# browser's engine begins each turn of a WebAssembly loop with a check of its stack (seen in
# node 20's machine code of the pass), so four steps a turn make a quarter of those checks. In
# Chromium 156 a cold sort of 100,000 shuffled numbers took 525-546 ms instead of 606-706 ms
# (node 20: 510 ms instead of 666 ms).
set_source_files_properties(web/program/sortowanie_z_krokami.cpp PROPERTIES
  COMPILE_OPTIONS "-mllvm;-unroll-runtime-multi-exit")
# main runs through ccall with async, whose promise gives the exit status; its reads of standard
# input wait for the learner's line, and its writes, in a worker, for the page to draw what came
# before, through Asyncify (fd_read and fd_write in web/program/terminal.js, named in full as the WASI
# imports they are): no SharedArrayBuffer, no special headers. It runs in a worker of its own
# (web/program/w_watku.js, proces.js), or where none can be made on the page's thread
# (web/program/program.js), so it is built for both. The page compiles the WebAssembly itself and hands
# it over through Module.instantiateWasm. The program opens no files, so emcc's file system is
# left out (-sFILESYSTEM=0), and web/program/terminal.js answers for the three streams: 48 KB less of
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
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/program/terminal.js")
set_property(TARGET program_strony APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/program/terminal.js")

# The page, build-web/sortowanie.html: web/strona/szablon_strony.html with the page's script and
# styles, the worker's script, the program's JavaScript and its WebAssembly inlined
# (web/budowa/sklej_strone.cjs). esbuild bundles the page and the worker from their entries,
# web/strona/strona.js and web/program/w_watku.js, following their imports: the files it read are
# in the depfile, and a changed one writes the page again.
set(strona "${CMAKE_BINARY_DIR}/sortowanie.html")
add_custom_command(OUTPUT "${strona}"
  COMMAND ${CMAKE_COMMAND} -E env "NODE_PATH=${SORTOWANIE_NPM}/node_modules"
          ${NODE_JS_EXECUTABLE} "${PROJECT_SOURCE_DIR}/web/budowa/sklej_strone.cjs"
          "${PROJECT_SOURCE_DIR}/web/strona/szablon_strony.html"
          "$<TARGET_FILE_DIR:program_strony>/sortowanie.js"
          "$<TARGET_FILE_DIR:program_strony>/sortowanie.wasm" "${strona}" "${CMAKE_BINARY_DIR}/sortowanie.html.d"
  DEPFILE "${CMAKE_BINARY_DIR}/sortowanie.html.d"
  DEPENDS web/budowa/sklej_strone.cjs web/strona/szablon_strony.html program_strony "${xterm}/lib/xterm.js" VERBATIM)
add_custom_target(strona ALL DEPENDS "${strona}")
