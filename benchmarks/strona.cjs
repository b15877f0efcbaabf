// The page's speed in headless Chromium, beside the native program, each page run in a fresh
// browser context (a learner's first visit: nothing compiled or cached before): the time from
// loading to the prompt in the terminal's buffer; 100,000 shuffled numbers pasted cold, from the
// paste to the final prompt, and the sort's own part of it as the page's sort reports it, each
// run interleaved with the native program on the same line; the same warm, in a tab that has
// run a 10,000-number lesson first; the page's worst lateness and longest task during the cold
// lesson, and its floor: xterm.js alone, in a page of its own, drawing the same bytes (the
// pasted line's echo, then the program's output after the line); the time from Ctrl+C during a
// 300,000-number sort to the page's sentence; long
// ascending lines (1, 2 and 5 MB) to the end of their lesson drawn, through a paste event and through input events of 4 KB each (the route of
// dictation and of scripts); the page's size, raw and gzipped. Prints medians, ranges and
// ratios; asserts nothing.
// With BEFORE, another build of the page (an older commit's), each cold run of it is
// interleaved with this page's, for a comparison in one run; its marks are printed where it has
// them. The phases of the start come from the page's performance marks.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/strona.cjs build-web/sortowanie.html build/sortowanie [RUNS [BEFORE]]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
const { flagiChromium } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');
const xtermSam = require('./xterm_sam.cjs');
const zacznijSpoznienia = require('./spoznienie.cjs');

const [strona, natywny, ile = '5', przed] = process.argv.slice(2);
const adresOd = (plik) => pathToFileURL(path.resolve(plik)).href;
const adres = adresOd(strona);
const { mediana, opis, potasowane } = require('./pomiary.cjs');

// About `megabajty` MB of ascending seven-digit numbers.
function rosnace(megabajty) {
  return Array.from({ length: Math.round(megabajty * 1e6 / 8) }, (_, i) => 1000000 + i).join(' ');
}

// The native program on `wiersz` and an ENTER, into a pipe: its wall time in ms.
function natywnie(wiersz) {
  const start = process.hrtime.bigint();
  execFileSync(natywny, { input: wiersz + '\n\n', stdio: ['pipe', 'ignore', 'ignore'] });
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// A page of xterm.js alone, with its styles: in `katalog`, its file: URL.
function stronaTerminala(katalog) {
  const plik = path.join(katalog, 'terminal.html');
  fs.writeFileSync(plik, `<!DOCTYPE html><meta charset="utf-8"><style>${xtermSam.styl()}</style><body>` +
    `<div id="terminal"></div><script>${xtermSam.skrypt()}</script>`);
  return adresOd(plik);
}

// In the page of xterm.js alone: a terminal made as the page makes it (`czcionka` its font
// size), showing `ekran`; then written, each whole, after the other: `echo`, `przed` (the
// output before the sort) and `po` (the bytes after it): the ms of the first two to the frame
// after them, and of `po` to its parsing's end (its bytes in the buffer, as the page's lesson
// is timed) and to the frame after.
async function podlogaTerminala(ekran, echo, przed, po, czcionka) {
  const terminal = new Terminal({ cols: 120, rows: 30, convertEol: true, scrollback: 9001,
    fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace', fontSize: czcionka });
  terminal.open(document.getElementById('terminal'));
  const pisz = (dane) => new Promise((gotowe) => terminal.write(dane, gotowe));
  const klatka = () => new Promise((gotowe) => requestAnimationFrame(() => setTimeout(gotowe, 0)));
  await pisz(new Uint8Array(ekran));
  await klatka();
  const od = performance.now();
  await pisz(echo);
  await pisz(new Uint8Array(przed));
  await klatka();
  const poSorcie = performance.now();
  await pisz(new Uint8Array(po));
  const wBuforze = performance.now();
  await klatka();
  return { przedSortem: poSorcie - od, poSorcie: wBuforze - poSorcie, zKlatka: performance.now() - poSorcie };
}

async function main() {
  const bajty = fs.readFileSync(strona);
  console.log(`page: ${bajty.length} bytes, ${zlib.gzipSync(bajty, { level: 9 }).length} gzipped (-9)`);

  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
  const przegladarka = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profil,
    protocolTimeout: 900000,
    args: flagiChromium,
  });
  // Tools on one tab: the text on the screen awaited, a lesson opened, a line pasted.
  const naKarcie = (karta) => {
    const naEkranie = (tekst) => karta.waitForFunction(przyKursorze,
      { polling: 10, timeout: 900000 }, tekst);
    return {
      naEkranie,
      // Loads the page (this one, or `inny`); the time to the prompt in the terminal's buffer,
      // in ms.
      otworz: async (inny) => {
        const start = Date.now();
        await karta.goto(inny || adres);
        await naEkranie('oddzielonych spacją:');
        const czas = Date.now() - start;
        await karta.click('#terminal');
        return czas;
      },
      // What the program wrote so far, as an array of bytes.
      wyjscie: () => karta.evaluate(() => Array.from(window.lekcja.wyjscie())),
      czcionka: () => karta.evaluate(() => window.terminal.options.fontSize),
      // The caption that the program prints before the sorted list.
      podpis: () => karta.evaluate(() => window.lekcja.sortowanie().podpis),
      // The page's marks of its start, and DOMContentLoaded, in ms from the navigation's start.
      znaczniki: () => karta.evaluate(() => {
        const wynik = { DOMContentLoaded: performance.getEntriesByType('navigation')[0].domContentLoadedEventStart };
        for (const z of performance.getEntriesByType('mark')) if (!(z.name in wynik)) wynik[z.name] = z.startTime;
        return wynik;
      }),
      // Pastes `wiersz` and a line end; the time to the final prompt, the sort's own, and how
      // late the page was: the worst lateness of a 50 ms timer, and, where Chromium reports
      // them, its longest task.
      lekcja: async (wiersz) => {
        // The line reaches the page first, a task of the benchmark's own, before the timer.
        await karta.evaluate((w) => { window.wklejany = w; }, wiersz + '\n');
        await karta.evaluate(zacznijSpoznienia);
        const start = Date.now();
        await karta.evaluate(() => {
          const schowek = new DataTransfer();
          schowek.setData('text/plain', window.wklejany);
          window.terminal.textarea.dispatchEvent(new ClipboardEvent('paste',
            { clipboardData: schowek, bubbles: true, cancelable: true }));
        });
        await naEkranie('aby zakończyć...');
        const czas = Date.now() - start;
        // (A page built before its sort reported its time has none.)
        const sort = await karta.evaluate(() => (window.lekcja.sortowanie ? window.lekcja.sortowanie().milisekundy : NaN));
        const [spoznienie, zadanie] = await karta.evaluate(() => {
          clearInterval(window.zegarSpoznien);
          return [window.spoznienie, window.najdluzszeZadanie];
        });
        return { czas, sort, spoznienie, zadanie };
      },
      // Pastes `wiersz` and presses Ctrl+C once the sort's progress shows: the time from the
      // key's event to the page's sentence of the interruption, in ms.
      przerwij: async (wiersz) => {
        await karta.evaluate((w) => {
          window.przerwanie = null;
          document.addEventListener('keydown', (z) => { if (z.ctrlKey && z.key === 'c') window.przerwanie = { od: performance.now() }; }, true);
          new MutationObserver(() => {
            if (window.przerwanie && document.getElementById('status').textContent.includes('Ctrl+C')) {
              window.przerwanie.po = window.przerwanie.po || performance.now();
            }
          }).observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true });
          const schowek = new DataTransfer();
          schowek.setData('text/plain', w);
          window.terminal.textarea.dispatchEvent(new ClipboardEvent('paste',
            { clipboardData: schowek, bubbles: true, cancelable: true }));
        }, wiersz + '\n');
        await karta.waitForFunction(() => !document.getElementById('postep').hidden, { polling: 10, timeout: 900000 });
        await karta.keyboard.down('Control');
        await karta.keyboard.press('KeyC');
        await karta.keyboard.up('Control');
        await karta.waitForFunction(() => window.przerwanie && window.przerwanie.po, { polling: 10, timeout: 900000 });
        return karta.evaluate(() => window.przerwanie.po - window.przerwanie.od);
      },
    };
  };
  const swiezaKarta = async () => {
    const kontekst = await przegladarka.createBrowserContext();
    const karta = await kontekst.newPage();
    await karta.setViewport({ width: 1300, height: 900 }); // wide enough for 120 columns
    return { kontekst, ...naKarcie(karta) };
  };

  // Cold: a fresh context for each run, the native program between the runs. The native sort's
  // part is the program's time on the shuffled line less its time on the same numbers sorted,
  // where the sort makes one comparison a number and moves none.
  const wiersz = potasowane(100000);
  const posortowany = wiersz.split(' ').map(Number).sort((a, b) => a - b).join(' ');
  const zimne = { zacheta: [], lekcja: [], sort: [], spoznienie: [], zadanie: [], natywnie: [], natywnieBezSortu: [], znaczniki: [],
                  ekran: null, przedSortem: null, poSorcieBajty: null, czcionka: 0, echo: [], poSorcie: [], zKlatka: [] };
  const wczesniej = { zacheta: [], lekcja: [], sort: [], spoznienie: [], zadanie: [], znaczniki: [] };
  const zimnaLekcja = async (doKogo, inny) => {
    const k = await swiezaKarta();
    doKogo.zacheta.push(await k.otworz(inny));
    doKogo.znaczniki.push(await k.znaczniki());
    const ekran = await k.wyjscie();
    const w = await k.lekcja(wiersz);
    if (doKogo === zimne && zimne.ekran === null) {
      // The output after the line, split where the sorted list's caption begins: the program
      // prints it once it has sorted.
      const wyjscie = (await k.wyjscie()).slice(ekran.length);
      const podpis = Buffer.from(await k.podpis());
      const podzial = Buffer.from(wyjscie).lastIndexOf(podpis);
      zimne.ekran = ekran;
      zimne.przedSortem = wyjscie.slice(0, podzial);
      zimne.poSorcieBajty = wyjscie.slice(podzial);
      zimne.czcionka = await k.czcionka();
    }
    doKogo.lekcja.push(w.czas);
    doKogo.sort.push(w.sort);
    doKogo.spoznienie.push(w.spoznienie);
    doKogo.zadanie.push(w.zadanie);
    await k.kontekst.close();
  };
  // The native program runs right after each run of this page, so that a run and its native one
  // see the machine alike: their ratios, run by run, vary less than the medians' ratio.
  // The floor of the terminal runs after them: xterm.js alone, in a fresh context, writing the
  // same bytes as the page's terminal got.
  const adresTerminala = stronaTerminala(profil);
  for (let i = 0; i < Number(ile); i++) {
    await zimnaLekcja(zimne);
    zimne.natywnie.push(natywnie(wiersz));
    zimne.natywnieBezSortu.push(natywnie(posortowany));
    if (przed) await zimnaLekcja(wczesniej, adresOd(przed));
    const k = await swiezaKarta();
    const karta = (await k.kontekst.pages())[0];
    await karta.goto(adresTerminala);
    const p = await karta.evaluate(podlogaTerminala, zimne.ekran, wiersz + '\r\n', zimne.przedSortem,
                                   zimne.poSorcieBajty, zimne.czcionka);
    zimne.echo.push(p.przedSortem);
    zimne.poSorcie.push(p.poSorcie);
    zimne.zKlatka.push(p.zKlatka);
    await k.kontekst.close();
  }
  // The median of each mark over the runs.
  const fazy = (znaczniki) => Object.keys(znaczniki[0])
    .map((nazwa) => [nazwa, mediana(znaczniki.map((z) => z[nazwa]).filter((t) => t !== undefined))])
    .sort((a, b) => a[1] - b[1]).map(([nazwa, t]) => `${nazwa} ${Math.round(t)}`).join(', ');
  const sortNatywny = zimne.natywnie.map((t, i) => t - zimne.natywnieBezSortu[i]);
  const iloraz = (a, b) => (mediana(a) / mediana(b)).toFixed(2);
  // The ratios of the runs paired in order: their median and range.
  const pary = (a, b) => {
    const t = a.map((x, i) => x / b[i]);
    return `run by run ×${mediana(t).toFixed(2)} (${Math.min(...t).toFixed(2)}–${Math.max(...t).toFixed(2)})`;
  };
  console.log(`COLD, a fresh browser context for each run; 100,000 shuffled numbers (${wiersz.length} bytes):`);
  console.log(`  load to the prompt: ${opis(zimne.zacheta)}`);
  console.log(`  pasted, to the final prompt: ${opis(zimne.lekcja)}; native, into a pipe: ${opis(zimne.natywnie)}; ×${iloraz(zimne.lekcja, zimne.natywnie)}, ${pary(zimne.lekcja, zimne.natywnie)}`);
  console.log(`  the sort alone: ${opis(zimne.sort)}; native (the shuffled line less the sorted one, ${opis(zimne.natywnieBezSortu)}): ${opis(sortNatywny)}; ×${iloraz(zimne.sort, sortNatywny)}, ${pary(zimne.sort, sortNatywny)}`);
  console.log(`  the page's worst lateness (a 50 ms timer) during the lesson: ${opis(zimne.spoznienie)}; its longest task: ${opis(zimne.zadanie)}`);
  console.log(`  the start's marks, medians in ms from the navigation: ${fazy(zimne.znaczniki)}`);
  // The floor: the page's sort, and xterm.js's drawing of the output that follows it; the echo
  // and the output before the sort are drawn while the worker sorts.
  const podloga = zimne.sort.map((t, i) => t + zimne.poSorcie[i]);
  console.log(`  floor, xterm.js alone in a page of its own, writing the same bytes each whole: the echo and the output before the sort ` +
    `(${wiersz.length + 2 + zimne.przedSortem.length} bytes), to the frame after, ${opis(zimne.echo)}; the output from the sorted list on (${zimne.poSorcieBajty.length} bytes), ` +
    `in the buffer ${opis(zimne.poSorcie)}, to the frame after ${opis(zimne.zKlatka)}`);
  console.log(`  floor, the page's sort and then xterm.js alone drawing the sorted list: ${opis(podloga)}; ×${iloraz(podloga, zimne.natywnie)} native, ${pary(podloga, zimne.natywnie)}`);
  if (przed) {
    console.log(`  BEFORE (${przed}), interleaved: load to the prompt: ${opis(wczesniej.zacheta)}; ×${iloraz(zimne.zacheta, wczesniej.zacheta)} of it now, ${pary(zimne.zacheta, wczesniej.zacheta)}`);
    console.log(`    pasted, to the final prompt: ${opis(wczesniej.lekcja)}; ×${iloraz(wczesniej.lekcja, zimne.natywnie)} native; now ×${iloraz(zimne.lekcja, wczesniej.lekcja)} of it, ${pary(zimne.lekcja, wczesniej.lekcja)}`);
    if (!wczesniej.sort.some(Number.isNaN)) console.log(`    the sort alone: ${opis(wczesniej.sort)}; ×${iloraz(wczesniej.sort, sortNatywny)} native; now ×${iloraz(zimne.sort, wczesniej.sort)} of it, ${pary(zimne.sort, wczesniej.sort)}`);
    console.log(`    the worst lateness: ${opis(wczesniej.spoznienie)}; the longest task: ${opis(wczesniej.zadanie)}`);
    console.log(`    the start's marks: ${fazy(wczesniej.znaczniki)}`);
  }

  // Warm: one tab, a 10,000-number lesson first, then the 100,000, and the native program.
  const cieple = { lekcja: [], sort: [], natywnie: [], sortNatywny: [] };
  const k = await swiezaKarta();
  for (let i = 0; i < Math.min(3, Number(ile)); i++) {
    await k.otworz();
    await k.lekcja(potasowane(10000));
    await k.otworz();
    const w = await k.lekcja(wiersz);
    cieple.lekcja.push(w.czas);
    cieple.sort.push(w.sort);
    cieple.natywnie.push(natywnie(wiersz));
    cieple.sortNatywny.push(cieple.natywnie[i] - natywnie(posortowany));
  }
  console.log('WARM, one tab, after a lesson of 10,000 shuffled numbers:');
  console.log(`  pasted, to the final prompt: ${opis(cieple.lekcja)}; native ${opis(cieple.natywnie)}; ×${iloraz(cieple.lekcja, cieple.natywnie)}, ${pary(cieple.lekcja, cieple.natywnie)}`);
  console.log(`  the sort alone: ${opis(cieple.sort)}; native ${opis(cieple.sortNatywny)}; ×${iloraz(cieple.sort, cieple.sortNatywny)}, ${pary(cieple.sort, cieple.sortNatywny)}`);

  // Ctrl+C during a sort of 300,000 shuffled numbers, in a fresh context each time.
  const przerwania = [];
  for (let i = 0; i < Math.min(3, Number(ile)); i++) {
    const kp = await swiezaKarta();
    await kp.otworz();
    przerwania.push(await kp.przerwij(potasowane(300000)));
    await kp.kontekst.close();
  }
  console.log(`Ctrl+C during a sort of 300,000 shuffled numbers, from the key to the page's sentence: ${opis(przerwania)}`);

  for (const megabajty of [1, 2, 5]) {
    const dlugi = rosnace(megabajty);
    for (const droga of ['paste event', 'input events of 4 KB']) {
      await k.otworz();
      const start = Date.now();
      if (droga === 'paste event') {
        await k.lekcja(dlugi);
      } else {
        const karta = (await k.kontekst.pages())[0];
        const cdp = await karta.createCDPSession();
        for (let i = 0; i < dlugi.length; i += 4096) {
          await cdp.send('Input.insertText', { text: dlugi.slice(i, i + 4096) });
        }
        await karta.keyboard.press('Enter');
        await k.naEkranie('aby zakończyć...');
        await cdp.detach();
      }
      console.log(`${megabajty} MB line (${dlugi.length} bytes), ${droga}, to the end drawn: ${Date.now() - start} ms`);
    }
  }
  await przegladarka.close();
  fs.rmSync(profil, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
