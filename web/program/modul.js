// One instance of the program: emcc's factory (Sortowanie, the one global of emcc's JavaScript)
// given a lesson's streams and the program's compiled WebAssembly, and its main run.

// Makes the program for the streams `strumienie` (pisz, czytaj, krok, posortowano and, in a
// worker, poZapisie and postep: see web/program/terminal.js and sortowanie_z_krokami.cpp).
// `instancja(importy)` gives the promise of the WebAssembly instance; `koniec(-1)` is called
// where the program aborts, and `nieUtworzony(blad)` where it could not be instantiated.
// Returns the promise of the program.
export function utworz(strumienie, instancja, koniec, nieUtworzony) {
  return Sortowanie(Object.assign({}, strumienie, {
    onAbort: function () { koniec(-1); },
    instantiateWasm: function (importy, gotowe) {
      instancja(importy).then(gotowe, nieUtworzony);
      return {};
    },
  }));
}

// Runs the program's main, whose reads and writes may wait (Asyncify): the promise of its exit
// status.
export function uruchomMain(program) {
  return program.ccall('main', 'number', [], [], { async: true });
}
