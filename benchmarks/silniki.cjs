// A learner's first long lesson in each of the three engines: a fresh browser for each run, the
// page loaded (the time to the prompt), 100,000 shuffled numbers pasted; the time from the paste
// to the final prompt, the sort's own as the page's sort reports it, and the page's worst
// lateness meanwhile (a 50 ms timer's); then 300,000 shuffled numbers pasted and Ctrl+C pressed
// once the sort's progress shows: the time from the key sent by the driver to the page's
// sentence seen (asked for every 20 ms, so the driver's time is in it). With BEFORE, another
// build of the page (an older commit's), each run of it interleaved with this page's (where it
// shows no progress, no Ctrl+C: its program takes the key only after its sort). Through the
// browser tests' drivers (WebKitGTK under Xvfb, as there). Prints each run; asserts nothing.
// usage: [BEFORE=OLD.html] NODE_PATH=build-web/npm/node_modules xvfb-run -a node benchmarks/silniki.cjs build-web/sortowanie.html [RUNS [ENGINE...]]
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { otworzPrzegladarke } = require('../tests/web/sterowniki.cjs');
const przyKursorze = require('./przy_kursorze.cjs');
const zacznijSpoznienia = require('./spoznienie.cjs');

const [strona, ile = '3', ...wybrane] = process.argv.slice(2);
const silniki = wybrane.length > 0 ? wybrane : ['chromium', 'firefox', 'webkit'];
const strony = [strona, ...(process.env.BEFORE ? [process.env.BEFORE] : [])];

// In the page: `n` shuffled numbers (the benchmark's shuffle), made ready as a task of their own.
function przygotujPotasowane(n) {
  const liczby = Array.from({ length: n }, (_, k) => k * 7 - 350000);
  let x = 852;
  for (let k = liczby.length - 1; k > 0; k--) {
    x = (x * 1103515245 + 12345) % 2147483648;
    const j = x % (k + 1);
    [liczby[k], liczby[j]] = [liczby[j], liczby[k]];
  }
  window.wklejany = liczby.join(' ') + '\n';
}

// In the page: the numbers made ready pasted as a paste event; Firefox empties a script's paste
// event, so there the terminal's own paste call.
function wklejPotasowane() {
  const tekst = window.wklejany;
  window.odWklejenia = performance.now();
  const schowek = new DataTransfer();
  schowek.setData('text/plain', tekst);
  const z = new ClipboardEvent('paste', { clipboardData: schowek, bubbles: true, cancelable: true });
  if (z.clipboardData && z.clipboardData.getData('text/plain') === tekst) window.terminal.textarea.dispatchEvent(z);
  else window.terminal.paste(tekst);
}

async function main() {
  for (const silnik of silniki) {
    const wyniki = new Map(strony.map((s) => [s, []]));
    for (let i = 0; i < Number(ile); i++) {
      for (const s of strony) {
        const p = await otworzPrzegladarke(silnik);
        const od = Date.now();
        await p.otworz(pathToFileURL(path.resolve(s)).href);
        const czekaj = async (tekst) => {
          while (!(await p.ocen(przyKursorze, tekst))) await new Promise((r) => setTimeout(r, 20));
        };
        await czekaj('oddzielonych spacją:');
        const zacheta = Date.now() - od;
        await p.ocen(przygotujPotasowane, 100000);
        await p.ocen(zacznijSpoznienia);
        await p.ocen(wklejPotasowane);
        await czekaj('aby zakończyć...');
        const lekcja = await p.ocen(() => `${Math.round(performance.now() - window.odWklejenia)} ms, ` +
          `the sort ${Math.round(window.lekcja.sortowanie().milisekundy)} ms, the worst lateness ${Math.round(window.spoznienie)} ms`);
        await p.kliknij('#terminal');
        await p.wpisz('\r');
        while (await p.ocen(() => window.lekcja.status() === null)) await new Promise((r) => setTimeout(r, 20));
        await p.kliknij('#od-nowa');
        await czekaj('oddzielonych spacją:');
        // Ctrl+C mid-sort, where the page shows the sort's progress; a page that runs its
        // program on its own thread takes the key only after the sort.
        if (!(await p.ocen(() => document.getElementById('postep') !== null))) {
          wyniki.get(s).push(`prompt ${zacheta} ms; ${lekcja}`);
          await p.zamknij();
          continue;
        }
        await p.ocen(przygotujPotasowane, 300000);
        await p.ocen(wklejPotasowane);
        while (await p.ocen(() => document.getElementById('postep').hidden)) await new Promise((r) => setTimeout(r, 20));
        const naciskOd = Date.now();
        await p.klawisz('c', ['Control']);
        while (!(await p.ocen(() => document.getElementById('status').textContent.includes('Ctrl+C')))) {
          await new Promise((r) => setTimeout(r, 20));
        }
        const ctrlC = Date.now() - naciskOd;
        wyniki.get(s).push(`prompt ${zacheta} ms; ${lekcja}; Ctrl+C ${ctrlC} ms`);
        await p.zamknij();
      }
    }
    for (const s of strony) console.log(`${silnik}, ${s}:\n  ${wyniki.get(s).join('\n  ')}`);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
