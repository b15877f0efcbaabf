// The program as a process of its own: each lesson's program in a worker (w_watku.js), the page
// its terminal, so that the page answers while a long list sorts and Ctrl+C ends the program at
// once. The next lesson's worker is started ahead, instantiating the program. Where a worker
// cannot be made, or fails before it says it is ready, the program runs on the page's thread
// (program.js), as the page did before.
import * as Program from './program.js';
import { znakiWodne as domyslneZnakiWodne } from './watek.js';

var zrodlo = null; // the worker's script: a blob: URL of the program's JavaScript and the worker's
var zapasowy = null; // the next lesson's worker: {watek, gotowy, zepsuty, poGotowosci, odbiorca}
var znakiWodne = domyslneZnakiWodne;
// For a test of the Asyncify list (window.sledzImporty, set before the page runs: indexes of
// the program's function imports), the stacks of their calls in the workers.
var zebraneStosy = [];
var skompilowany = null; // the promise of the program's compiled WebAssembly

// The program's WebAssembly, decoded from the page's element #program-wasm (base64) and
// compiled, from here on while the page starts. The marks (performance.mark) time the page's
// start for benchmarks/strona.cjs.
function skompiluj() {
  performance.mark('wasmOd');
  var tekst = document.getElementById('program-wasm').text;
  var bajty;
  if (typeof Uint8Array.fromBase64 === 'function') {
    bajty = Uint8Array.fromBase64(tekst.trim());
  } else {
    var znaki = atob(tekst.trim());
    bajty = new Uint8Array(znaki.length);
    for (var i = 0; i < znaki.length; i++) bajty[i] = znaki.charCodeAt(i);
  }
  performance.mark('wasmZdekodowany');
  return WebAssembly.compile(bajty).then(function (m) { performance.mark('wasmSkompilowany'); return m; });
}

// A worker with the program instantiated in it, or null where none can be made.
function nowyWatek() {
  if (typeof Worker !== 'function') return null;
  try {
    if (zrodlo === null) {
      var teksty = [document.getElementById('program-js').text, document.getElementById('watek-js').text];
      zrodlo = URL.createObjectURL(new Blob(teksty, { type: 'text/javascript' }));
    }
    var w = { watek: new Worker(zrodlo), gotowy: false, zepsuty: false, poGotowosci: null, odbiorca: null };
  } catch (blad) {
    return null;
  }
  // A fault before the worker is ready sends its lesson to the page's thread; after, it ends
  // the lesson as a fault of the program's.
  function zepsuty() {
    if (w.gotowy && w.odbiorca) {
      w.odbiorca({ co: 'koniec', status: -1 });
      return;
    }
    w.zepsuty = true;
    if (w.poGotowosci) w.poGotowosci();
  }
  w.watek.onmessage = function (z) {
    if (z.data.co === 'gotowy') {
      w.gotowy = true;
      if (w.poGotowosci) w.poGotowosci();
    } else if (z.data.co === 'zepsuty') {
      zepsuty();
    } else if (z.data.co === 'stos') {
      zebraneStosy.push(z.data.stos);
    } else if (w.odbiorca) {
      w.odbiorca(z.data);
    }
  };
  w.watek.onerror = function (z) {
    z.preventDefault();
    zepsuty();
  };
  skompilowany.then(function (m) {
    try {
      w.watek.postMessage({ co: 'modul', modul: m, sledz: window.sledzImporty });
    } catch (blad) { // an engine that cannot send a compiled module to a worker
      zepsuty();
    }
  }, zepsuty);
  return w;
}

// Starts the program for a lesson's `strumienie`, as Program.uruchom does (with
// poNarysowaniu(f), f called once what the program wrote so far is drawn, and postep(m), a long
// sort's progress), and, once it first reads, the next lesson's worker. Returns the run: where it
// runs (gdzie: 'watek' or 'strona'), and zakoncz(), which ends it at once.
export function uruchom(strumienie) {
  var w = zapasowy || nowyWatek();
  zapasowy = null;
  if (w === null) {
    Program.uruchom(strumienie, skompilowany);
    return { gdzie: 'strona', zakoncz: function () {} };
  }
  var skonczony = false;
  var czytal = false;
  var uruchomienie = {
    gdzie: 'watek',
    zakoncz: function () {
      skonczony = true;
      w.watek.terminate();
    },
  };
  function koniec(status) {
    if (skonczony) return;
    uruchomienie.zakoncz();
    strumienie.koniec(status);
  }
  w.odbiorca = function (m) {
    if (skonczony) return;
    if (m.co === 'pisz') {
      strumienie.pisz(m.bajty);
      strumienie.poNarysowaniu(function () { w.watek.postMessage({ co: 'narysowane', ile: m.bajty.length }); });
    } else if (m.co === 'czytaj') {
      if (!czytal) zapasowy = nowyWatek();
      czytal = true;
      strumienie.czytaj(Infinity, function (bajty) {
        // A piece of a larger buffer would be sent with all of it: a copy of its own.
        var linia = bajty.byteLength === bajty.buffer.byteLength ? bajty : bajty.slice();
        w.watek.postMessage({ co: 'linia', bajty: linia });
      });
    } else if (m.co === 'postep') {
      strumienie.postep(m);
    } else if (m.co === 'posortowano') {
      m.kroki.forEach(function (k) { strumienie.krok(k[0], k[1], k[2], k[3]); });
      strumienie.posortowano(m.podsumowanie);
    } else if (m.co === 'koniec') {
      koniec(m.status);
    }
  };
  // Where the worker failed before it was ready, the lesson goes to the page's thread.
  function zacznij() {
    w.poGotowosci = null;
    if (w.zepsuty) {
      w.watek.terminate();
      uruchomienie.gdzie = 'strona';
      Program.uruchom(strumienie, skompilowany);
      return;
    }
    w.watek.postMessage({ co: 'start', gorny: znakiWodne.gorny, dolny: znakiWodne.dolny });
  }
  if (w.gotowy || w.zepsuty) zacznij();
  else w.poGotowosci = zacznij;
  return uruchomienie;
}

// As the page starts: the program's WebAssembly compiled, and the first lesson's worker started.
// False where the browser runs no WebAssembly, and no lesson can start.
export function przygotuj() {
  if (typeof WebAssembly !== 'object') return false;
  skompilowany = skompiluj();
  zapasowy = nowyWatek();
  return true;
}

// For tests: the watermarks of the lessons started from now on; 0 makes every write wait.
export function ustawZnakiWodne(gorny, dolny) { znakiWodne = { gorny: gorny, dolny: dolny }; }

export function stosy() { return zebraneStosy; }
