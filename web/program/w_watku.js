// The program's worker: with the program's JavaScript (emcc's) before it in the worker's script,
// a process of its own for each lesson, its module given by the page (messages: watek.js).
import * as Watek from './watek.js';
import { utworz, uruchomMain } from './modul.js';

var watek = Watek.nowy(function (w, przekazane) { self.postMessage(w, przekazane || []); },
                       function () { return performance.now(); });
var program = null;
var skonczony = false;
function koniec(status) {
  if (skonczony) return;
  skonczony = true;
  watek.koniec(status);
}

// For a test of the Asyncify list: each call of the function imports at `indeksy` (of the
// module's function imports) sends the page the stack it was called from.
function sledz(modul, importy, indeksy) {
  Error.stackTraceLimit = Infinity;
  var funkcje = WebAssembly.Module.imports(modul).filter(function (i) { return i.kind === 'function'; });
  indeksy.forEach(function (indeks) {
    var imp = funkcje[indeks];
    var wolaj = importy[imp.module][imp.name];
    importy[imp.module][imp.name] = function () {
      self.postMessage({ co: 'stos', stos: new Error().stack });
      return wolaj.apply(this, arguments);
    };
  });
}

self.onmessage = function (z) {
  var w = z.data;
  if (w.co === 'modul') {
    var strumienie = { pisz: watek.pisz, poZapisie: watek.poZapisie, czytaj: watek.czytaj, krok: watek.krok,
                       postep: watek.postep, posortowano: watek.posortowano };
    utworz(strumienie, function (importy) {
      if (w.sledz) sledz(w.modul, importy, w.sledz);
      return WebAssembly.instantiate(w.modul, importy);
    }, koniec, function () { self.postMessage({ co: 'zepsuty' }); }).then(function (p) {
      program = p;
      self.postMessage({ co: 'gotowy' });
    });
  } else if (w.co === 'start') {
    watek.znakiWodne(w.gorny, w.dolny);
    uruchomMain(program).then(koniec, function () { koniec(-1); });
  } else {
    watek.wiadomosc(w);
  }
};
