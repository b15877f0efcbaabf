// A school's slow computer, in headless Chromium at 1366 × 657: the page's thread at full speed
// and slowed 4 and 6 times by Chromium's throttling, side by side in one run, each run in a
// fresh browser context, the speeds interleaved: "Krok naprzód" clicked to the next frame (20
// steps of a 20-number list), a place of the exercise clicked to its grade's next frame, the
// longest task while 1,000,000 ascending numbers are pasted and sorted to the final prompt,
// and the page opened to its prompt drawn. Chromium throttles a page's thread, not its
// workers (it refuses, and the benchmark prints its answer): the program's worker runs at full
// speed. Prints medians and ranges; asserts nothing.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/wolny_komputer.cjs build-web/sortowanie.html [RUNS [SLOWDOWNS]]
// (RUNS: 3; SLOWDOWNS: 1,4,6)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
const { flagiChromium } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');
const zacznijSpoznienia = require('./spoznienie.cjs');

const [strona, ile = '3', spowolnienia = '1,4,6'] = process.argv.slice(2);
const adres = pathToFileURL(path.resolve(strona)).href;
const tempa = spowolnienia.split(',').map(Number);
const { mediana } = require('./pomiary.cjs');
const lista = '57 12 93 45 8 71 36 99 24 63 5 82 17 50 39 76 28 91 14 67';
const milion = Array.from({ length: 1000000 }, (_, i) => 1000000 + i).join(' ');

// In the page, before its own scripts: the time from the navigation to the frame after the
// prompt first shows in the terminal's buffer, in window.zachetaNarysowana. Each frame reads
// the rows around the cursor (przyKursorze's check, which must be written out here: the page
// gets this function's text alone).
function czekajNaZachete() {
  window.zachetaNarysowana = null;
  const klatka = () => {
    // (Until the page's script makes the terminal, window.terminal is its element, #terminal.)
    const b = window.terminal && window.terminal.buffer && window.terminal.buffer.active;
    const kursor = b ? b.baseY + b.cursorY : -1;
    for (let y = kursor; y >= Math.max(0, kursor - 3); y--) {
      if (b.getLine(y).translateToString(true).includes('oddzielonych spacją:')) {
        // The rows are drawn in this frame (xterm.js draws in a frame after it parses): the
        // task after it.
        setTimeout(() => { window.zachetaNarysowana = performance.now(); }, 0);
        return;
      }
    }
    requestAnimationFrame(klatka);
  };
  requestAnimationFrame(klatka);
}

// In the page: for each click from now on, the time from its event (a trusted click's is the
// mouse button's release) to the task after the next frame, in window.klikniecia. A capture
// listener on the window runs before the page's own, which all run before that frame.
function mierzKlikniecia() {
  window.klikniecia = [];
  window.addEventListener('click', (z) => {
    const od = z.timeStamp;
    requestAnimationFrame(() => setTimeout(() => window.klikniecia.push(performance.now() - od), 0));
  }, true);
}

async function main() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'wolny-'));
  const przegladarka = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profil,
    protocolTimeout: 900000, args: flagiChromium,
  });
  console.log(`${await przegladarka.version()}, ${os.cpus().length} CPUs (${os.cpus()[0].model}), load ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}`);

  // A fresh context and tab at `tempo`, the page opened: the time to its prompt drawn, in ms.
  const otworz = async (tempo) => {
    const kontekst = await przegladarka.createBrowserContext();
    const karta = await kontekst.newPage();
    await karta.setViewport({ width: 1366, height: 657 });
    const cdp = await karta.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: tempo });
    await karta.evaluateOnNewDocument(czekajNaZachete);
    await karta.goto(adres);
    await karta.waitForFunction(() => window.zachetaNarysowana !== null, { polling: 50, timeout: 900000 });
    const zacheta = await karta.evaluate(() => window.zachetaNarysowana);
    await karta.click('#terminal');
    return { kontekst, karta, cdp, zacheta };
  };
  const czekaj = (karta, funkcja, ...argumenty) => karta.waitForFunction(funkcja, { polling: 20, timeout: 900000 }, ...argumenty);
  // A click on `cel` (a selector, or an element), as a mouse makes it; its time to the next frame.
  const kliknij = async (karta, cel) => {
    const n = await karta.evaluate(() => window.klikniecia.length);
    await (typeof cel === 'string' ? karta.click(cel) : cel.click());
    await czekaj(karta, (m) => window.klikniecia.length > m, n);
    return karta.evaluate(() => window.klikniecia[window.klikniecia.length - 1]);
  };

  // Whether Chromium throttles the program's worker: it is asked to, once.
  {
    const k = await otworz(1);
    const watek = k.karta.workers()[0];
    try {
      await watek.client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      console.log('the worker: Chromium throttled it when asked; these figures do not throttle it');
    } catch (e) {
      console.log(`the worker, not throttled: asked to throttle it, Chromium answers "${e.message}"`);
    }
    await k.kontekst.close();
  }

  const wyniki = Object.fromEntries(tempa.map((t) => [t, { zacheta: [], krok: [], ocena: [], zadanie: [], sort: [], wklejenie: [] }]));
  for (let r = 0; r < Number(ile); r++) {
    for (const tempo of tempa) {
      const w = wyniki[tempo];
      // The steps and the exercise, on a list of 20 numbers.
      const k = await otworz(tempo);
      w.zacheta.push(k.zacheta);
      await k.karta.keyboard.type(lista + '\r');
      await czekaj(k.karta, () => window.lekcja.widok() !== null);
      await new Promise((gotowe) => setTimeout(gotowe, 500));
      await k.karta.evaluate(mierzKlikniecia);
      const kroki = [];
      const krok = () => k.karta.evaluate(() => window.lekcja.widok().krok);
      for (let i = 0; i < 20; i++) {
        const przed = await krok();
        kroki.push(await kliknij(k.karta, '#kroki-naprzod'));
        if (await krok() !== przed + 1) throw new Error(`step ${i}: the view is at ${await krok()}, not ${przed + 1}`);
      }
      w.krok.push(kroki);
      // The exercise: 10 questions, answered by turns at the front and at the last place; after
      // each grade, forward until the next question.
      await k.karta.click('#cwiczenie-przycisk');
      const oceny = [];
      for (let i = 0; i < 10; i++) {
        await czekaj(k.karta, () => window.lekcja.widok().cwiczenie.pytanie !== null);
        await new Promise((gotowe) => setTimeout(gotowe, 200));
        // The places shown: those of the question (a box's place hides where the key cannot land).
        const miejsca = await k.karta.$$('.miejsce-klucza:not([hidden])');
        oceny.push(await kliknij(k.karta, miejsca[i % 2 === 0 ? 0 : miejsca.length - 1]));
        const ocena = await k.karta.evaluate(() => document.getElementById('cwiczenie-pytanie').textContent);
        if (!/^(Dobrze!|Nie tym razem)/.test(ocena)) throw new Error(`answer ${i}: no grade shown, but "${ocena}"`);
        while (await k.karta.evaluate(() => window.lekcja.widok().cwiczenie.pytanie === null)) {
          await k.karta.click('#kroki-naprzod');
          await new Promise((gotowe) => setTimeout(gotowe, 50));
        }
      }
      w.ocena.push(oceny);
      await k.kontekst.close();

      // The paste, in a page of its own: the line reaches the page first, in a task of the
      // benchmark's.
      const p = await otworz(tempo);
      w.zacheta.push(p.zacheta);
      await p.karta.evaluate((wiersz) => { window.wklejany = wiersz; }, milion + '\n');
      await p.karta.evaluate(zacznijSpoznienia);
      const start = Date.now();
      await p.karta.evaluate(() => {
        const schowek = new DataTransfer();
        schowek.setData('text/plain', window.wklejany);
        window.terminal.textarea.dispatchEvent(new ClipboardEvent('paste',
          { clipboardData: schowek, bubbles: true, cancelable: true }));
      });
      await p.karta.waitForFunction(przyKursorze, { polling: 20, timeout: 900000 }, 'aby zakończyć...');
      w.wklejenie.push(Date.now() - start);
      w.zadanie.push(await p.karta.evaluate(() => { clearInterval(window.zegarSpoznien); return window.najdluzszeZadanie; }));
      w.sort.push(await p.karta.evaluate(() => window.lekcja.sortowanie().milisekundy));
      await p.kontekst.close();
    }
  }

  // A row of the table: a figure for each speed.
  const rzad = (nazwa, figura) => console.log(`| ${nazwa} | ${tempa.map((t) => figura(wyniki[t])).join(' | ')} |`);
  const zakres = (t) => `${Math.round(Math.min(...t))}–${Math.round(Math.max(...t))}`;
  // Runs of several clicks: the medians of the runs, their range, and the worst click of all.
  const klikniecia = (runy) => `${Math.round(mediana(runy.flat()))} (runs ${zakres(runy.map(mediana))}; worst ${Math.round(Math.max(...runy.flat()))})`;
  console.log(`medians over ${ile} runs at each speed, the speeds interleaved, in ms`);
  console.log(`| | ${tempa.map((t) => `${t}×`).join(' | ')} |`);
  console.log(`|---|${tempa.map(() => '---').join('|')}|`);
  rzad('"Krok naprzód" → the next frame: median (the runs\' medians; the worst)', (w) => klikniecia(w.krok));
  rzad('exercise: a place clicked → the grade\'s next frame', (w) => klikniecia(w.ocena));
  rzad('the longest task while 1,000,000 numbers are pasted, to the final prompt', (w) => `${Math.round(mediana(w.zadanie))} (${zakres(w.zadanie)})`);
  rzad('the paste, to the final prompt', (w) => `${Math.round(mediana(w.wklejenie))} (${zakres(w.wklejenie)})`);
  rzad('its sort, in the worker (not throttled)', (w) => `${mediana(w.sort).toFixed(1)} (${w.sort.map((s) => s.toFixed(1)).join(', ')})`);
  rzad('open → the prompt drawn', (w) => `${Math.round(mediana(w.zacheta))} (${zakres(w.zacheta)})`);
  await przegladarka.close();
  fs.rmSync(profil, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
