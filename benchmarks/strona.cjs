// The page's speed in headless Chromium, beside the native program: the time from loading to
// the visible prompt; from pasting a shuffled line to the sorted list on the screen; from
// pasting a long ascending line (1, 2 and 5 MB) to the end of its lesson drawn, through a paste
// event and through input events of 4 KB each (the route of dictation and of scripts); the
// page's size, raw and gzipped. Prints figures; asserts nothing.
// usage: NODE_PATH=build-web/npm/node_modules node benchmarks/strona.cjs build-web/sortowanie.html [build/sortowanie]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');
const { flagiChromium } = require('../tests/web/sterowniki.cjs');

const [strona, natywny] = process.argv.slice(2);
const adres = pathToFileURL(path.resolve(strona)).href;
const mediana = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];

// n distinct numbers in a fixed shuffle (a linear congruential sequence, the same every run).
function potasowane(n) {
  const liczby = Array.from({ length: n }, (_, i) => i * 7 - 350000);
  let x = 852;
  for (let i = n - 1; i > 0; i--) {
    x = (x * 1103515245 + 12345) % 2147483648;
    const j = x % (i + 1);
    [liczby[i], liczby[j]] = [liczby[j], liczby[i]];
  }
  return liczby.join(' ');
}

// About `megabajty` MB of ascending seven-digit numbers.
function rosnace(megabajty) {
  return Array.from({ length: Math.round(megabajty * 1e6 / 8) }, (_, i) => 1000000 + i).join(' ');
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
  const karta = await przegladarka.newPage();
  await karta.setViewport({ width: 1300, height: 900 }); // wide enough for 120 columns
  const naEkranie = (tekst) => karta.waitForFunction((t) => {
    const b = window.terminal.buffer.active;
    for (let y = b.length - 1; y >= 0; y--) if (b.getLine(y).translateToString(true).includes(t)) return true;
    return false;
  }, { polling: 10, timeout: 900000 }, tekst);
  const nowaLekcja = async () => {
    await karta.goto(adres);
    await naEkranie('oddzielonych spacją:');
    await karta.click('#terminal');
  };
  const wklej = (wiersz) => karta.evaluate((w) => {
    const schowek = new DataTransfer();
    schowek.setData('text/plain', w);
    window.terminal.textarea.dispatchEvent(new ClipboardEvent('paste',
      { clipboardData: schowek, bubbles: true, cancelable: true }));
  }, wiersz);

  const zaladowanie = [];
  for (let i = 0; i < 5; i++) {
    const start = Date.now();
    await karta.goto(adres);
    await naEkranie('oddzielonych spacją:');
    zaladowanie.push(Date.now() - start);
  }
  console.log(`load to visible prompt: median ${mediana(zaladowanie)} ms of 5 (${zaladowanie.join(', ')})`);

  for (const n of [10000, 100000]) {
    const wiersz = potasowane(n);
    const czasy = [];
    for (let i = 0; i < 3; i++) {
      await nowaLekcja();
      const start = Date.now();
      await wklej(wiersz + '\n');
      await naEkranie('aby zakończyć...');
      czasy.push(Date.now() - start);
    }
    let natywnie = '';
    if (natywny) {
      const t = [];
      for (let i = 0; i < 3; i++) {
        const start = process.hrtime.bigint();
        execFileSync(natywny, { input: wiersz + '\n\n', stdio: ['pipe', 'ignore', 'ignore'] });
        t.push(Number(process.hrtime.bigint() - start) / 1e6);
      }
      natywnie = `; the native program into a pipe: median ${Math.round(mediana(t))} ms`;
    }
    console.log(`${n} shuffled numbers (${wiersz.length} bytes) pasted, to the sorted list shown: ` +
                `median ${mediana(czasy)} ms of 3 (${czasy.join(', ')})${natywnie}`);
  }

  const cdp = await karta.createCDPSession();
  for (const megabajty of [1, 2, 5]) {
    const wiersz = rosnace(megabajty);
    for (const droga of ['paste event', 'input events of 4 KB']) {
      await nowaLekcja();
      const start = Date.now();
      if (droga === 'paste event') {
        await wklej(wiersz + '\n');
      } else {
        for (let i = 0; i < wiersz.length; i += 4096) {
          await cdp.send('Input.insertText', { text: wiersz.slice(i, i + 4096) });
        }
        await karta.keyboard.press('Enter');
      }
      await naEkranie('aby zakończyć...');
      console.log(`${megabajty} MB line (${wiersz.length} bytes), ${droga}, to the end drawn: ${Date.now() - start} ms`);
    }
  }
  await przegladarka.close();
  fs.rmSync(profil, { recursive: true, force: true });
}

main().catch((e) => { console.error(e); process.exit(1); });
