// The page's longest tasks in headless Chromium (PerformanceObserver's long tasks, those of 50 ms
// and more), each run in a fresh browser context at 1300 × 900: during a paste of 1,000,000
// shuffled numbers through the clipboard and Ctrl+V, from the paste to its echo drawn; with
// Ctrl+C pressed 100 ms after such a Ctrl+V, and the time from Ctrl+V to the page's sentence of
// the interruption; and during a narrower window and back (1300 → 800 → 1300 pixels wide,
// 120 → 103 → 120 columns) after a lesson of 300,000 ascending numbers, with the terminal's
// rows and characters before and after. The CPU slowed by Chromium's throttling where SLOWDOWN
// is given. Prints medians and ranges; asserts nothing.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/dlugie_zadania.cjs build-web/sortowanie.html [RUNS [SLOWDOWN]]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
const { flagiChromium } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');
const zacznijSpoznienia = require('./spoznienie.cjs');

const [strona, ile = '3', spowolnienie = '1'] = process.argv.slice(2);
const adres = pathToFileURL(path.resolve(strona)).href;
const { mediana, opis, potasowane } = require('./pomiary.cjs');

// In the page: whether the terminal's last rows, joined, end with `koniec`.
function echoKonczySie(koniec) {
  const b = window.terminal.buffer.active;
  const y = b.baseY + b.cursorY;
  let tekst = '';
  for (let i = Math.max(0, y - 2); i <= y; i++) tekst += b.getLine(i).translateToString(true);
  return tekst.endsWith(koniec);
}

// In the page: the terminal's rows, and the characters on them.
function stanTerminala() {
  const b = window.terminal.buffer.active;
  let znaki = 0;
  for (let y = 0; y < b.length; y++) znaki += b.getLine(y).translateToString(true).length;
  return { kolumny: window.terminal.cols, wiersze: b.length, znaki };
}

async function main() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
  const przegladarka = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profil,
    protocolTimeout: 900000, args: flagiChromium,
  });
  // A fresh context and tab at the prompt, the CPU slowed from here on.
  const swiezaKarta = async () => {
    const kontekst = await przegladarka.createBrowserContext();
    const karta = await kontekst.newPage();
    await karta.setViewport({ width: 1300, height: 900 });
    await karta.goto(adres);
    await karta.waitForFunction(przyKursorze, { polling: 10, timeout: 60000 }, 'oddzielonych spacją:');
    await karta.click('#terminal');
    await kontekst.overridePermissions(adres, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const cdp = await karta.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(spowolnienie) });
    return { kontekst, karta };
  };
  // `tekst` into the clipboard, and Ctrl+V: the browser's own paste. The paste event's time.
  const wklej = async (karta, tekst) => {
    await karta.evaluate((t) => navigator.clipboard.writeText(t), tekst);
    await karta.evaluate(() => {
      window.wklejono = null;
      document.addEventListener('paste', () => { window.wklejono = performance.now(); }, { capture: true, once: true });
    });
    await karta.evaluate(zacznijSpoznienia);
    await karta.keyboard.down('Control');
    await karta.keyboard.press('KeyV');
    await karta.keyboard.up('Control');
    await karta.waitForFunction(() => window.wklejono !== null, { polling: 10 });
  };
  const spoznienia = (karta) => karta.evaluate(() => {
    clearInterval(window.zegarSpoznien);
    return { zadanie: window.najdluzszeZadanie, spoznienie: window.spoznienie };
  });

  const milion = potasowane(1000000);
  const ostatnia = milion.slice(milion.lastIndexOf(' '));
  const wklejanie = { zadanie: [], spoznienie: [], czas: [] };
  const przerwanie = { zadanie: [], czas: [] };
  const rozmiar = { zadanie: [], stany: [] };
  for (let i = 0; i < Number(ile); i++) {
    let k = await swiezaKarta();
    await wklej(k.karta, milion);
    await k.karta.waitForFunction(echoKonczySie, { polling: 50, timeout: 900000 }, ostatnia);
    const w = await spoznienia(k.karta);
    wklejanie.zadanie.push(w.zadanie);
    wklejanie.spoznienie.push(w.spoznienie);
    wklejanie.czas.push(await k.karta.evaluate(() => performance.now() - window.wklejono));
    await k.kontekst.close();

    // Ctrl+V, and Ctrl+C 100 ms after it: a page busy with the paste takes the key only after it.
    k = await swiezaKarta();
    await k.karta.evaluate((t) => navigator.clipboard.writeText(t), milion);
    await k.karta.evaluate(zacznijSpoznienia);
    const nacisniety = Date.now();
    await k.karta.keyboard.down('Control');
    const wklejanieKlawiszem = k.karta.keyboard.press('KeyV');
    await new Promise((r) => setTimeout(r, 100));
    await wklejanieKlawiszem;
    await k.karta.keyboard.press('KeyC');
    await k.karta.keyboard.up('Control');
    await k.karta.waitForFunction(() => document.getElementById('status').textContent.includes('Ctrl+C'), { polling: 10, timeout: 900000 });
    przerwanie.czas.push(Date.now() - nacisniety);
    await new Promise((r) => setTimeout(r, 500)); // long tasks are reported a little later
    przerwanie.zadanie.push((await spoznienia(k.karta)).zadanie);
    await k.kontekst.close();

    // A lesson of 300,000 ascending numbers to its final prompt, then the window narrower and back.
    k = await swiezaKarta();
    await wklej(k.karta, Array.from({ length: 300000 }, (_, j) => 1000000 + j).join(' ') + '\n');
    await k.karta.waitForFunction(przyKursorze, { polling: 50, timeout: 900000 }, 'aby zakończyć...');
    await new Promise((r) => setTimeout(r, 1000));
    const stany = [await k.karta.evaluate(stanTerminala)];
    await k.karta.evaluate(zacznijSpoznienia);
    for (const szerokosc of [800, 1300]) {
      await k.karta.setViewport({ width: szerokosc, height: 900 });
      await new Promise((r) => setTimeout(r, 1500));
      stany.push(await k.karta.evaluate(stanTerminala));
    }
    rozmiar.zadanie.push((await spoznienia(k.karta)).zadanie);
    rozmiar.stany.push(stany.map((s) => `${s.kolumny} columns: ${s.wiersze} rows, ${s.znaki} characters`).join(' → '));
    await k.kontekst.close();
  }
  console.log(`CPU slowed ×${spowolnienie}; the longest task 0 where none reached 50 ms.`);
  console.log(`1,000,000 shuffled numbers (${milion.length} bytes) pasted with Ctrl+V, to the echo drawn: ${opis(wklejanie.czas)}`);
  console.log(`  the longest task: ${opis(wklejanie.zadanie)}; the worst lateness of a 50 ms timer: ${opis(wklejanie.spoznienie)}`);
  console.log(`Ctrl+V, and Ctrl+C 100 ms later, from Ctrl+V to the page's sentence of the interruption: ${opis(przerwanie.czas)}; the longest task: ${opis(przerwanie.zadanie)}`);
  console.log(`1300 → 800 → 1300 pixels after a lesson of 300,000 ascending numbers: the longest task ${opis(rozmiar.zadanie)}`);
  for (const s of new Set(rozmiar.stany)) console.log(`  ${s}`);
  await przegladarka.close();
  fs.rmSync(profil, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
