// Checks the page's list of the functions that Asyncify instruments (cmake/Web.cmake) against
// the stack at each read of standard input and at each write of its output in a lesson in
// Chromium: an empty line, a line with no number, a long list and the final ENTER. Every
// WebAssembly function on such a stack must match a pattern of the list ('*' for any text), or
// the program could not wait there: for the learner's line, or for the page to draw its output.
// usage: node stos_odczytu.cjs PAGE.html SYMBOL_MAP PATTERN...   (NODE_PATH: web/package-lock.json's packages)
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('./sterowniki.cjs');

const [strona, mapaSymboli, ...wzorce] = process.argv.slice(2);

// emcc's symbol map: "index:name" a line, with some of the name's bytes written as \xx (hex).
function nazwyFunkcji(plik) {
  const nazwy = new Map();
  for (const wiersz of fs.readFileSync(plik, 'utf8').split('\n')) {
    const dwukropek = wiersz.indexOf(':');
    if (dwukropek < 0) continue;
    const nazwa = wiersz.slice(dwukropek + 1)
      .replace(/\\([0-9a-f]{2})/gi, (_, kod) => String.fromCharCode(parseInt(kod, 16)));
    nazwy.set(Number(wiersz.slice(0, dwukropek)), nazwa);
  }
  return nazwy;
}

const wyrazenie = (wzorzec) =>
  new RegExp('^' + wzorzec.split('*').map((s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('.*') + '$');

async function main() {
  const nazwy = nazwyFunkcji(mapaSymboli);
  const wyrazenia = wzorce.map(wyrazenie);
  const p = await otworzPrzegladarke('chromium');
  try {
    // The stack at each call of the program's imports that can wait: for input, and for the
    // page to draw. emcc shortens the imports' names; the symbol map gives their indexes among
    // the functions, where imports come first and in order.
    const importy = ['__wasi_fd_read', '__wasi_fd_write'].map((nazwaImportu) => {
      const imp = [...nazwy].find(([, nazwa]) => nazwa === nazwaImportu);
      if (!imp) throw new Error(`the symbol map names no ${nazwaImportu}`);
      return imp[0];
    });
    // The program runs in a worker, which sends the page each stack (web/program/w_watku.js).
    await p.karta.evaluateOnNewDocument((indeksy) => { window.sledzImporty = indeksy; }, importy);
    await p.otworz(pathToFileURL(path.resolve(strona)).href);
    const wyjscie = () => p.ocen(() => new TextDecoder().decode(window.lekcja.wyjscie()));
    const czekajNa = async (tekst, ile) => {
      for (let proba = 0; proba < 600; proba++) {
        if ((await wyjscie()).split(tekst).length - 1 >= ile) return;
        await new Promise((r) => setTimeout(r, 50));
      }
      throw new Error(`the page did not write "${tekst}" ${ile} times; the screen ends with:\n` +
                      (await wyjscie()).slice(-300));
    };
    // A function missing from the list stops the lesson at a read, whose stack is kept anyway.
    let bladLekcji = null;
    try {
      const zacheta = 'oddzielonych spacją:';
      await czekajNa(zacheta, 1);
      await p.kliknij('#terminal');
      // The list long enough that its lines go out through the streams' buffers in pieces.
      const lista = '3 1 2 ' + Array.from({ length: 600 }, (_, i) => 600 - i).join(' ');
      for (const [linia, poNiej, ile] of [['', zacheta, 2], ['abc', zacheta, 3], [lista, 'ENTER', 1]]) {
        await p.wpisz(linia + '\r');
        await czekajNa(poNiej, ile);
      }
      await p.wpisz('\r');
      for (let proba = 0; proba < 200 && (await p.ocen(() => window.lekcja.status())) === null; proba++) {
        await new Promise((r) => setTimeout(r, 50));
      }
      const status = await p.ocen(() => window.lekcja.status());
      if (status !== 0) throw new Error(`the lesson ended with status ${status}, not 0`);
    } catch (e) {
      bladLekcji = e;
    }

    if ((await p.ocen(() => window.lekcja.gdzie())) !== 'watek') throw new Error("the lesson ran on the page's thread, not in a worker");
    const stosy = await p.ocen(() => window.lekcja.stosy());
    const brakujace = new Set();
    const naStosach = new Set();
    for (const stos of stosy) {
      for (const ramka of stos.split('\n').filter((r) => r.includes('wasm://'))) {
        const indeks = /wasm-function\[(\d+)\]/.exec(ramka);
        if (!indeks || !nazwy.has(Number(indeks[1]))) throw new Error(`a frame with no known function: ${ramka}`);
        const nazwa = nazwy.get(Number(indeks[1]));
        naStosach.add(nazwa);
        if (!wyrazenia.some((w) => w.test(nazwa))) brakujace.add(nazwa);
      }
    }
    console.log(`${stosy.length} reads; the functions on their stacks:\n  ${[...naStosach].join('\n  ')}`);
    if (brakujace.size > 0) {
      throw new Error('on the stack at a read, and matched by no pattern of the Asyncify list ' +
                      `(cmake/Web.cmake):\n  ${[...brakujace].join('\n  ')}`);
    }
    if (bladLekcji) throw bladLekcji;
    // The reads of a line and of the final ENTER both came, each from the program's own code,
    // and the writes of a list.
    for (const czesc of ['::getline(', '::get()', 'wypiszTablice(']) {
      if (![...naStosach].some((n) => n.includes(czesc))) throw new Error(`no stack holds ${czesc}`);
    }
  } finally {
    await p.zamknij();
  }
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
