// One run of the program: a fresh instance of the module that the page compiled as it loaded
// (the page's first script), its standard streams and its sort's steps handed to a lesson.
var Program = (function () {
  'use strict';

  // Starts the program for `lekcja`, which gets what it writes (pisz(bajty)), its reads
  // (czytaj(ile, oddaj)), its sort's steps and summary (krok, posortowano; see
  // web/sortowanie_z_krokami.cpp) and, once, its end: koniec(status), -1 after a fault.
  function uruchom(lekcja) {
    var skonczony = false;
    function koniec(status) {
      if (skonczony) return;
      skonczony = true;
      lekcja.koniec(status);
    }
    var modul = {
      pisz: lekcja.pisz,
      czytaj: lekcja.czytaj,
      krok: lekcja.krok,
      posortowano: lekcja.posortowano,
      onAbort: function () { koniec(-1); },
      instantiateWasm: function (importy, gotowe) {
        programStrony.then(function (m) { return WebAssembly.instantiate(m, importy); })
          .then(function (instancja) {
            performance.mark('programUtworzony');
            gotowe(instancja);
          }, function (blad) {
            console.error('The program could not start:', blad);
            koniec(-1);
          });
        return {};
      },
    };
    Sortowanie(modul)
      .then(function (program) { return program.ccall('main', 'number', [], [], { async: true }); })
      .then(koniec, function (blad) {
        console.error('The program stopped with an error:', blad);
        koniec(-1);
      });
  }

  return { uruchom: uruchom };
})();
