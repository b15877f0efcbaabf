// The page in headless Chromium, as a learner uses it: opened from file:// with no request
// leaving the file, lessons typed (and one pasted) into its terminal, the bytes the program
// wrote compared with the end-to-end golden files, and the screen read back: the Polish
// letters, the bold cyan title, a grey that shows, the end of a lesson and a fresh start.
// usage: node przegladarka.cjs PAGE.html E2E_DIR SCREENSHOT.png   (NODE_PATH: puppeteer-core)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pathToFileURL } = require('url');
const puppeteer = require('puppeteer-core');

const [strona, katalogE2e, zrzut] = process.argv.slice(2);
const adres = pathToFileURL(path.resolve(strona)).href;

function blad(tekst) {
  throw new Error(tekst);
}

// The bytes a golden case expects on a terminal: the shared opening and the case, in UTF-8,
// with bold black written as bright black, as the program writes them for a terminal.
function oczekiwane(przypadek, zamiany = []) {
  let tekst = ['poczatek.out', przypadek + '.out']
    .map((plik) => fs.readFileSync(path.join(katalogE2e, plik), 'utf8'))
    .join('')
    .replaceAll('\\033', '\x1b');
  for (const [co, na] of zamiany) tekst = tekst.replaceAll(co, na);
  return Buffer.from(tekst.replaceAll('\x1b[1;30;40m', '\x1b[1;90;40m'), 'utf8');
}

async function main() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'chromium-'));
  const przegladarka = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profil,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const karta = await przegladarka.newPage();
    await karta.setViewport({ width: 1300, height: 900 });
    const obce = [];
    // The page itself, and data: URLs, whose bytes are in the file (the wasm is one).
    karta.on('request', (zadanie) => {
      const url = zadanie.url();
      if (url !== adres && !url.startsWith('data:')) obce.push(url.slice(0, 100));
    });
    const bledyStrony = [];
    karta.on('pageerror', (e) => bledyStrony.push(String(e)));
    await karta.goto(adres);

    // The terminal's rows as text, wrapped rows joined.
    const ekran = () => karta.evaluate(() => {
      const bufor = window.terminal.buffer.active;
      let tekst = '';
      for (let y = 0; y < bufor.length; y++) {
        const wiersz = bufor.getLine(y);
        tekst += (y > 0 && !wiersz.isWrapped ? '\n' : '') + wiersz.translateToString(true);
      }
      return tekst;
    });
    const czekaj = async (opis, warunek) => {
      for (let i = 0; i < 600; i++) {
        if (await warunek()) return;
        await new Promise((r) => setTimeout(r, 50));
      }
      blad(`not within 30 s: ${opis}\n--- screen ---\n${(await ekran()).slice(-1500)}`);
    };
    const czekajNaEkran = (tekst) => czekaj(`"${tekst}" on the screen`,
      async () => (await ekran()).includes(tekst));
    const status = () => karta.evaluate(() => window.lekcja.status());
    const czekajNaKoniec = (nazwa) => czekaj(`the end of the lesson (${nazwa})`, async () => (await status()) !== null);
    const wyjscie = async () => Buffer.from(await karta.evaluate(() => Array.from(window.lekcja.wyjscie())));
    const sprawdzBajty = async (nazwa, spodziewane) => {
      const bajty = await wyjscie();
      if (!bajty.equals(spodziewane)) {
        let i = 0;
        while (i < bajty.length && bajty[i] === spodziewane[i]) i++;
        blad(`${nazwa}: the program's bytes differ from the golden file at byte ${i} of ` +
             `${bajty.length} (expected ${spodziewane.length}): ` +
             `${JSON.stringify(bajty.subarray(i, i + 60).toString())} instead of ` +
             `${JSON.stringify(spodziewane.subarray(i, i + 60).toString())}`);
      }
    };
    const zakonczenie = () => karta.$eval('#koniec', (e) => (e.hidden ? null : e.textContent));
    const zacznijOdNowa = async () => {
      await karta.click('#od-nowa');
      await czekaj('a fresh lesson', async () => (await status()) === null &&
        (await ekran()).includes('Podaj ciąg liczb całkowitych oddzielonych spacją:'));
    };
    // Types each of `klawisze`: text as keys (\r is ENTER), or ^D for Ctrl-D.
    const wpisz = async (...klawisze) => {
      for (const tekst of klawisze) {
        if (tekst === '^D') {
          await karta.keyboard.down('Control');
          await karta.keyboard.press('KeyD');
          await karta.keyboard.up('Control');
        } else {
          await karta.keyboard.type(tekst);
        }
      }
    };

    // The road of one input.
    const poczatek = Date.now();
    await czekajNaEkran('Podaj ciąg liczb całkowitych oddzielonych spacją:');
    console.log(`prompt visible ${Date.now() - poczatek} ms after loading`);
    const kolumny = await karta.evaluate(() => window.terminal.cols);
    if (kolumny !== 120) blad(`a 1300-pixel window shows ${kolumny} columns, not 120`);
    await karta.click('#terminal');
    await wpisz('3 1 2\r');
    await czekajNaEkran('Naciśnij ENTER, aby zakończyć...');
    if ((await status()) !== null) blad('the lesson ended before the final ENTER');

    // What the learner sees: letters, the bold cyan title, the grey definition, the green list.
    const komorki = await karta.evaluate(() => {
      const bufor = window.terminal.buffer.active;
      const znajdz = (tekst) => {
        for (let y = 0; y < bufor.length; y++) {
          const x = bufor.getLine(y).translateToString(true).indexOf(tekst);
          if (x >= 0) {
            const k = bufor.getLine(y).getCell(x);
            return { bold: k.isBold(), paleta: k.isFgPalette(), kolor: k.getFgColor() };
          }
        }
        return null;
      };
      return { tytul: znajdz('SORTOWANIE'), definicja: znajdz('Tablica z liczbami'),
               lista: znajdz('1, 2, 3') };
    });
    const { tytul, definicja, lista } = komorki;
    if (!tytul || !tytul.bold || !tytul.paleta || tytul.kolor !== 6) blad(`the title is not bold cyan: ${JSON.stringify(tytul)}`);
    if (!definicja || !definicja.paleta || definicja.kolor !== 8) blad(`the definition is not bright black: ${JSON.stringify(definicja)}`);
    if (!lista || !lista.paleta || lista.kolor !== 2) blad(`the sorted list is not green: ${JSON.stringify(lista)}`);
    // And as drawn: the grey text's colour is neither black nor its black background.
    const szary = await karta.evaluate(() => {
      const span = Array.from(document.querySelectorAll('.xterm-rows span'))
        .find((s) => s.textContent.startsWith('Tablica z liczbami'));
      if (!span) return null;
      const styl = getComputedStyle(span);
      return { kolor: styl.color, tlo: getComputedStyle(span).backgroundColor };
    });
    if (!szary || szary.kolor === 'rgb(0, 0, 0)' || szary.kolor === szary.tlo) {
      blad(`the definition's grey is not visible: ${JSON.stringify(szary)}`);
    }
    if (zrzut) await karta.screenshot({ path: zrzut });

    await wpisz('\r');
    await czekajNaKoniec("droga_jednego_wejscia");
    if ((await status()) !== 0) blad(`status ${await status()} after ENTER, expected 0`);
    await sprawdzBajty('droga_jednego_wejscia', oczekiwane('droga_jednego_wejscia'));
    const koniec = await zakonczenie();
    if (!koniec || !koniec.includes('kodem 0') || !koniec.includes('Zacznij od nowa')) {
      blad(`the end of the lesson shows: ${koniec}`);
    }

    // Edge cases, typed: a line with no number, Polish letters and a tab; empty lines; a line
    // ended by Ctrl-D, after which the final read meets the end of input at once; Ctrl-D at the
    // prompt; a line whose cleaned text holds no number.
    const przypadki = [
      ['brak_liczby', ['x\r', 'ąę\r', '1, a\t2,3 x 007\r', '\r'], 0],
      ['pusta_linia', ['\r', '\r', '12-3\r', '\r'], 0],
      ['bez_konca_linii', ['5', '^D', '^D'], 0],
      ['pusta_lista', ['a b\r', '\r'], 0],
      ['poza_zakresem', ['1 2147483648 3\r', '\r'], 0],
      ['koniec_wejscia', ['^D'], 1],
    ];
    for (const [przypadek, wiersze, spodziewany] of przypadki) {
      await zacznijOdNowa();
      await wpisz(...wiersze);
      await czekajNaKoniec(przypadek);
      if ((await status()) !== spodziewany) blad(`${przypadek}: status ${await status()}, expected ${spodziewany}`);
      await sprawdzBajty(przypadek, oczekiwane(przypadek));
      const tekst = await zakonczenie();
      if (!tekst || !tekst.includes(`kodem ${spodziewany}`)) blad(`${przypadek}: the end shows ${tekst}`);
    }

    // Backspace edits the line before it is delivered.
    await zacznijOdNowa();
    await wpisz('3 1 29');
    await karta.keyboard.press('Backspace');
    await wpisz('\r', '\r');
    await czekajNaKoniec("Backspace");
    await sprawdzBajty('Backspace', oczekiwane('droga_jednego_wejscia'));

    // A pasted line of over 1 MB arrives whole: 150,000 ascending numbers.
    await zacznijOdNowa();
    const liczby = Array.from({ length: 150000 }, (_, i) => String(1000000 + i));
    const wiersz = liczby.join(' ');
    const wklejono = Date.now();
    await karta.evaluate((w) => window.terminal.paste(w + '\n'), wiersz);
    await czekajNaEkran('Naciśnij ENTER, aby zakończyć...');
    console.log(`pasted line of ${wiersz.length} bytes: sorted list shown after ${Date.now() - wklejono} ms`);
    await wpisz('\r');
    await czekajNaKoniec("pasted line");
    await sprawdzBajty('pasted line', oczekiwane('droga_jednego_wejscia', [
      ['3 1 2', wiersz], ['3, 1, 2', liczby.join(', ')], ['1, 2, 3', liczby.join(', ')]]));

    if (obce.length > 0) blad(`requests left the file: ${obce.slice(0, 5).join(', ')}`);
    if (bledyStrony.length > 0) blad(`errors on the page: ${bledyStrony.join('; ')}`);
    console.log('9 lessons in Chromium: bytes as the golden files, screen as a learner sees it, no request');
  } finally {
    await przegladarka.close();
    fs.rmSync(profil, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
