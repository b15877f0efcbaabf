// The page's start in headless Chromium, each load in a fresh browser context: the time from the
// navigation's request to the prompt in the terminal's buffer, for this page and, interleaved,
// an older build of it (BEFORE), with the ratio of the medians and run by run; and the floors,
// each cut from this page: its markup alone (to the load event), its WebAssembly alone (decoded
// and compiled as the page's script does), and xterm.js alone (bundled by esbuild from the same
// package), opening a terminal that shows the program's first screen (the same bytes). Prints
// medians and ranges; asserts nothing.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/start_strony.cjs build-web/sortowanie.html [BEFORE [RUNS]]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
const { flagiChromium } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');
const xtermSam = require('./xterm_sam.cjs');

const [strona, przed, ile = '11'] = process.argv.slice(2);
const mediana = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];
const opis = (t) => `median ${mediana(t)} ms (${Math.min(...t)}–${Math.max(...t)}, ${t.length} runs)`;
const adresOd = (plik) => pathToFileURL(path.resolve(plik)).href;

async function main() {
  const katalog = fs.mkdtempSync(path.join(os.tmpdir(), 'start-'));
  const przegladarka = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: path.join(katalog, 'profil'), args: flagiChromium,
  });
  // The prompt in the terminal's buffer, as a check that the page polls, with its argument.
  const zacheta = [przyKursorze, 'oddzielonych spacją:'];
  // Loads `adres` in a fresh context; the ms until a check, [function, ...arguments], holds in
  // the page.
  const zaladuj = async (adres, [sprawdz, ...argumenty]) => {
    const kontekst = await przegladarka.createBrowserContext();
    const karta = await kontekst.newPage();
    await karta.setViewport({ width: 1300, height: 900 });
    const start = Date.now();
    await karta.goto(adres);
    await karta.waitForFunction(sprawdz, { polling: 10 }, ...argumenty);
    const czas = Date.now() - start;
    return { karta, kontekst, czas };
  };

  // The floors, cut from this page: its markup (and styles) with none of its script elements,
  // and what each floor adds to it.
  const html = fs.readFileSync(strona, 'utf8');
  const bezSkryptow = html.replace(/<script[^>]*>[\s\S]*?<\/script>/g, '');
  const podloga = (nazwa, dopisek) => {
    const plik = path.join(katalog, `podloga-${nazwa}.html`);
    fs.writeFileSync(plik, bezSkryptow.replace('</body>', `${dopisek}</body>`));
    return adresOd(plik);
  };
  // The WebAssembly, decoded and compiled as the page's script does it.
  const wasm = html.match(/<script id="program-wasm"[^>]*>[\s\S]*?<\/script>/)[0];
  const kompilacja = `${wasm}<script>(function () {
    var tekst = document.getElementById('program-wasm').text.trim();
    var bajty = Uint8Array.fromBase64 ? Uint8Array.fromBase64(tekst)
      : Uint8Array.from(atob(tekst), function (z) { return z.charCodeAt(0); });
    WebAssembly.compile(bajty).then(function () { performance.mark('wasmSkompilowany'); });
  })();</script>`;
  const pierwszy = await zaladuj(adresOd(strona), zacheta);
  const ekran = await pierwszy.karta.evaluate(() => Array.from(window.lekcja.wyjscie()));
  const czcionka = await pierwszy.karta.evaluate(() => window.terminal.options.fontSize);
  await pierwszy.kontekst.close();
  const terminal = `<script>${xtermSam.skrypt()}</script><script>window.terminal = new Terminal({ cols: 120, rows: 30, convertEol: true,
    scrollback: 9001, fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace', fontSize: ${czcionka} });
    window.terminal.open(document.getElementById('terminal'));
    window.terminal.write(new Uint8Array(${JSON.stringify(ekran)}));</script>`;
  const proby = {
    'this page, to the prompt': [adresOd(strona), zacheta],
    ...(przed ? { 'BEFORE, to the prompt': [adresOd(przed), zacheta] } : {}),
    'floor: the markup alone, to its load event': [podloga('znaczniki', ''), [() => document.readyState === 'complete']],
    'floor: the WebAssembly alone, decoded and compiled':
      [podloga('wasm', kompilacja), [() => performance.getEntriesByName('wasmSkompilowany').length > 0]],
    'floor: xterm.js alone, showing the first screen': [podloga('terminal', terminal), zacheta],
  };
  const czasy = {};
  for (let i = 0; i < Number(ile); i++) {
    for (const [nazwa, [adres, gotowe]] of Object.entries(proby)) {
      const { kontekst, czas } = await zaladuj(adres, gotowe);
      (czasy[nazwa] = czasy[nazwa] || []).push(czas);
      await kontekst.close();
    }
  }
  for (const [nazwa, t] of Object.entries(czasy)) console.log(`${nazwa}: ${opis(t)}`);
  if (przed) {
    const teraz = czasy['this page, to the prompt'];
    const wczesniej = czasy['BEFORE, to the prompt'];
    const pary = teraz.map((t, i) => t / wczesniej[i]);
    console.log(`this page against BEFORE: ×${(mediana(teraz) / mediana(wczesniej)).toFixed(2)}, run by ` +
      `run ×${mediana(pary).toFixed(2)} (${Math.min(...pary).toFixed(2)}–${Math.max(...pary).toFixed(2)})`);
  }
  await przegladarka.close();
  fs.rmSync(katalog, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
