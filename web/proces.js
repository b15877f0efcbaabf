// The program as a process of its own: each lesson's program in a worker (web/watek.js), the
// page its terminal, so that the page answers while a long list sorts and Ctrl+C ends the
// program at once. The next lesson's worker is started ahead, instantiating the program. Where
// a worker cannot be made, or fails before it says it is ready, the program runs on the page's
// thread (Program), as the page did before.
var Proces = (function () {
  'use strict';

  var zrodlo = null; // the worker's script: a blob: URL of the program's JavaScript and watek.js
  var zapasowy = null; // the next lesson's worker: {watek, gotowy, zepsuty, poGotowosci}
  var znakiWodne = [4 << 20, 1 << 20]; // a write waits above the first, goes on at the second
  // For a test of the Asyncify list (window.sledzImporty, set before the page runs: indexes of
  // the program's function imports), the stacks of their calls in the workers.
  var stosy = [];
  var podajModul = null;
  // The compiled program (programStrony, the page's first script in its body), once given.
  var modul = new Promise(function (r) { podajModul = r; });

  // A worker with the program instantiated in it, or null where none can be made.
  function nowyWatek() {
    if (typeof Worker !== 'function') return null;
    try {
      if (zrodlo === null) {
        var teksty = [document.getElementById('program-js').text, document.getElementById('watek-js').text];
        zrodlo = URL.createObjectURL(new Blob(teksty, { type: 'text/javascript' }));
      }
      var w = { watek: new Worker(zrodlo), gotowy: false, zepsuty: false, poGotowosci: null, lekcja: null };
    } catch (blad) {
      return null;
    }
    // A fault before the worker is ready sends its lesson to the page's thread; after, it ends
    // the lesson as a fault of the program's.
    function zepsuty() {
      if (w.gotowy && w.lekcja) {
        w.lekcja({ co: 'koniec', status: -1 });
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
        stosy.push(z.data.stos);
      } else if (w.lekcja) {
        w.lekcja(z.data);
      }
    };
    w.watek.onerror = function (z) {
      z.preventDefault();
      zepsuty();
    };
    modul.then(function (m) {
      try {
        w.watek.postMessage({ co: 'modul', modul: m, sledz: window.sledzImporty });
      } catch (blad) { // an engine that cannot send a compiled module to a worker
        zepsuty();
      }
    }, zepsuty);
    return w;
  }

  // Starts the program for `lekcja`, as Program.uruchom does (with poNarysowaniu(f), f called
  // once what the program wrote so far is drawn, and postep(m), a long sort's progress), and,
  // once it first reads, the next lesson's worker. Returns the run: where it runs (gdzie:
  // 'watek' or 'strona'), and zakoncz(), which ends it at once.
  function uruchom(lekcja) {
    var w = zapasowy || nowyWatek();
    zapasowy = null;
    if (w === null) {
      Program.uruchom(lekcja);
      return { gdzie: 'strona', zakoncz: function () {} };
    }
    var skonczony = false;
    var czytal = false;
    var przebieg = {
      gdzie: 'watek',
      zakoncz: function () {
        skonczony = true;
        w.watek.terminate();
      },
    };
    function koniec(status) {
      if (skonczony) return;
      przebieg.zakoncz();
      lekcja.koniec(status);
    }
    w.lekcja = function (m) {
      if (skonczony) return;
      if (m.co === 'pisz') {
        lekcja.pisz(m.bajty);
        lekcja.poNarysowaniu(function () { w.watek.postMessage({ co: 'narysowane', ile: m.bajty.length }); });
      } else if (m.co === 'czytaj') {
        if (!czytal) zapasowy = nowyWatek();
        czytal = true;
        lekcja.czytaj(Infinity, function (bajty) {
          // A piece of a larger buffer would be sent with all of it: a copy of its own.
          var linia = bajty.byteLength === bajty.buffer.byteLength ? bajty : bajty.slice();
          w.watek.postMessage({ co: 'linia', bajty: linia });
        });
      } else if (m.co === 'postep') {
        lekcja.postep(m);
      } else if (m.co === 'posortowano') {
        m.kroki.forEach(function (k) { lekcja.krok(k[0], k[1], k[2], k[3]); });
        lekcja.posortowano(m.podsumowanie);
      } else if (m.co === 'koniec') {
        koniec(m.status);
      }
    };
    // Where the worker failed before it was ready, the lesson goes to the page's thread.
    function zacznij() {
      w.poGotowosci = null;
      if (w.zepsuty) {
        w.watek.terminate();
        przebieg.gdzie = 'strona';
        Program.uruchom(lekcja);
        return;
      }
      w.watek.postMessage({ co: 'start', gorny: znakiWodne[0], dolny: znakiWodne[1] });
    }
    if (w.gotowy || w.zepsuty) zacznij();
    else w.poGotowosci = zacznij;
    return przebieg;
  }

  return {
    uruchom: uruchom,
    // The first lesson's worker, started while the page loads.
    przygotuj: function () {
      if (zapasowy === null && typeof WebAssembly === 'object') zapasowy = nowyWatek();
    },
    // `p`: the promise of the compiled program (null without WebAssembly).
    ustawModul: function (p) { if (p !== null) podajModul(p); },
    // For tests: the watermarks of the lessons started from now on; 0 makes every write wait.
    ustawZnakiWodne: function (gorny, dolny) { znakiWodne = [gorny, dolny]; },
    stosy: function () { return stosy; },
  };
})();
