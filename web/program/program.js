// One run of the program on the page's thread, where no worker can be made: a fresh instance of
// the module that the page compiled as it loaded, its standard streams and its sort's steps
// handed to a lesson.
import { utworz, uruchomMain } from './modul.js';

// Starts the program for a lesson's `strumienie`, which get what it writes (pisz(bajty)), its reads
// (czytaj(ile, oddaj)), its sort's steps and summary (krok, posortowano; see
// sortowanie_z_krokami.cpp) and, once, its end: koniec(status), -1 after a fault. `skompilowany`
// is the promise of the compiled WebAssembly.
export function uruchom(strumienie, skompilowany) {
  var skonczony = false;
  function koniec(status) {
    if (skonczony) return;
    skonczony = true;
    strumienie.koniec(status);
  }
  var strumienieProgramu = { pisz: strumienie.pisz, czytaj: strumienie.czytaj, krok: strumienie.krok,
                            posortowano: strumienie.posortowano };
  utworz(strumienieProgramu, function (importy) {
    return skompilowany.then(function (m) { return WebAssembly.instantiate(m, importy); })
      .then(function (instancja) {
        performance.mark('programUtworzony');
        return instancja;
      });
  }, koniec, function (blad) {
    console.error('The program could not start:', blad);
    koniec(-1);
  }).then(uruchomMain)
    .then(koniec, function (blad) {
      console.error('The program stopped with an error:', blad);
      koniec(-1);
    });
}
