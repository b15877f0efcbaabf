// Writes the lesson's page, one self-contained file, from its template (web/strona/
// szablon_strony.html): the page's script and styles, bundled by esbuild from the page's entry
// (web/strona/strona.js) and all that it imports, xterm.js among them; the worker's script,
// bundled from the worker's entry (web/program/w_watku.js); the program's JavaScript (emcc's);
// and its WebAssembly as base64, each put in place of its @...@ mark. The module
// '#kod-sortowania' is made here from the sort's headers (kod_sortowania.cjs). A make-style list
// of every file read goes to DEPFILE, for the build to know when to write the page again.
// usage: NODE_PATH=NPM/node_modules node sklej_strone.cjs SZABLON PROGRAM_JS PROGRAM_WASM WYNIK DEPFILE
'use strict';
const fs = require('fs');
const path = require('path');
const esbuild = require('esbuild');
const { modulKodu } = require('./kod_sortowania.cjs');

const [szablon, programJs, programWasm, wynik, depfile] = process.argv.slice(2);
const zrodla = path.resolve(__dirname, '../..');
const czytaj = (plik) => fs.readFileSync(plik, 'utf8');
const naglowki = ['src/numbers/sortowanie.hpp', 'src/numbers/kroki.hpp'].map((p) => path.join(zrodla, p));

// '#kod-sortowania', the sort's code and kinds of step, read from the headers at each build.
const kodSortowania = {
  name: 'kod-sortowania',
  setup(budowa) {
    budowa.onResolve({ filter: /^#kod-sortowania$/ }, () => ({ path: 'kod-sortowania', namespace: 'naglowki' }));
    budowa.onLoad({ filter: /.*/, namespace: 'naglowki' }, () => ({
      contents: modulKodu(czytaj(naglowki[0]), 'src/numbers/sortowanie.hpp', czytaj(naglowki[1])),
      loader: 'js',
    }));
  },
};

// The npm packages that the modules import (xterm.js and its styles), from NODE_PATH's folders,
// named in the bundles by the package's own path: a CommonJS module's name stays in its bundle,
// and the build's folder must not. `czytane` gathers the files read.
const folderyPaczek = (process.env.NODE_PATH || '').split(path.delimiter).filter(Boolean);
function paczki(czytane) {
  return {
    name: 'paczki',
    setup(budowa) {
      budowa.onResolve({ filter: /^@?[a-z]/ }, (a) => ({
        path: a.path, namespace: 'npm', pluginData: require.resolve(a.path, { paths: folderyPaczek }),
      }));
      budowa.onLoad({ filter: /.*/, namespace: 'npm' }, (a) => {
        czytane.push(a.pluginData);
        return { contents: fs.readFileSync(a.pluginData), loader: a.pluginData.endsWith('.css') ? 'css' : 'js',
                 resolveDir: path.dirname(a.pluginData) };
      });
    },
  };
}

// One entry and all it imports, as one script (an IIFE: no module is left global) and, where
// it imports styles, one style sheet; the white space minified (esbuild would print xterm.js's
// minified code anew, half as large again), the names and the code as written; paths in its
// comments are the sources' own, relative, so that a build in another folder writes the same page.
async function zbuduj(wejscie) {
  const zPaczek = [];
  const w = await esbuild.build({
    entryPoints: [wejscie], bundle: true, format: 'iife', target: 'es2020', charset: 'utf8', minifyWhitespace: true,
    absWorkingDir: zrodla, outdir: 'wynik', write: false, metafile: true, logLevel: 'warning',
    plugins: [kodSortowania, paczki(zPaczek)],
  });
  const wyjscie = (koncowka) => {
    const plik = w.outputFiles.find((f) => f.path.endsWith(koncowka));
    return plik === undefined ? '' : plik.text;
  };
  const czytane = Object.keys(w.metafile.inputs).filter((p) => !/^(naglowki|npm):/.test(p)).map((p) => path.resolve(zrodla, p));
  return { js: wyjscie('.js'), css: wyjscie('.css'), czytane: czytane.concat(zPaczek) };
}

async function main() {
  const strona = await zbuduj('web/strona/strona.js');
  const watek = await zbuduj('web/program/w_watku.js');
  const wstawki = {
    '@STRONA_CSS@': strona.css,
    '@PROGRAM_JS@': czytaj(programJs),
    '@WATEK_JS@': watek.js,
    '@PROGRAM_WASM@': fs.readFileSync(programWasm).toString('base64'),
    '@STRONA_JS@': strona.js,
  };
  let tekst = czytaj(szablon);
  for (const [znak, tresc] of Object.entries(wstawki)) {
    // Inside a <script> the text "</script" would end it early, and inside a <style> "</style".
    if (/<\/script|<\/style/i.test(tresc)) throw new Error(`${znak} holds "</script" or "</style"`);
    const czesci = tekst.split(znak);
    if (czesci.length !== 2) throw new Error(`the template has no single ${znak}`);
    tekst = czesci.join(tresc);
  }
  fs.writeFileSync(wynik, tekst);
  const czytane = [...new Set([szablon, programJs, programWasm, ...naglowki, __filename,
                               path.join(__dirname, 'kod_sortowania.cjs'), ...strona.czytane, ...watek.czytane])];
  fs.writeFileSync(depfile, `${wynik}: ${czytane.map((p) => p.replace(/ /g, '\\ ')).join(' \\\n  ')}\n`);
}

main().catch((blad) => {
  console.error(blad.message || blad);
  process.exit(1);
});
