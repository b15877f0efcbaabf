// The page in a real browser engine, as a learner uses it: opened from file://, lessons typed,
// edited and pasted into its terminal, the bytes the program wrote compared with the end-to-end
// golden files, and the screen read back: the Polish letters, the bold cyan title, a grey that
// shows, the echo of the line as it will be delivered, the end of a lesson and a fresh start.
// usage: node przegladarka.cjs chromium|firefox|webkit PAGE.html E2E_DIR OUT_DIR
//   (NODE_PATH: the npm packages of web/package-lock.json; WebKit under xvfb-run)
'use strict';
const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const { execFileSync } = require('child_process');
const { otworzPrzegladarke } = require('./sterowniki.cjs');
// The spoken form of a text, as the page gives it a screen reader (an ES module: loaded in main).
let naGlos = null;
const { kroki: krokiListy, wykonaneWiersze, rodzaje } = require('./kroki_pomoc.cjs');
const [KLUCZ, POROWNANIE, PRZESUNIECIE] = rodzaje;

const [silnik, strona, katalogE2e, katalogWynikow] = process.argv.slice(2);
const adres = pathToFileURL(path.resolve(strona)).href;
const zacheta = 'Podaj ciąg liczb całkowitych oddzielonych spacją:';
const zachetaKoncowa = 'Naciśnij ENTER, aby zakończyć...';

function blad(tekst) {
  throw new Error(`${silnik}: ${tekst}`);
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

// The road of one input with another line: its cleaned text and both lists, put in through
// stand-ins, since a list may hold the golden file's own "1, 2, 3".
function zLinia(oczyszczony, lista, posortowana) {
  return oczekiwane('droga_jednego_wejscia', [['3 1 2', '\u0001'], ['3, 1, 2', '\u0002'],
    ['1, 2, 3', '\u0003'], ['\u0001', oczyszczony], ['\u0002', lista], ['\u0003', posortowana]]);
}

function skrot(bajty) { // FNV-1a, the same in the page
  let h = 0x811c9dc5;
  for (let i = 0; i < bajty.length; i++) h = Math.imul(h ^ bajty[i], 0x01000193) >>> 0;
  return h;
}

// The lessons' tools on one tab of a driver (sterowniki.cjs).
function narzedzia(p) {
  // The terminal's rows as text, wrapped rows joined.
  const ekran = () => p.ocen(() => {
    const bufor = window.terminal.buffer.active;
    let tekst = '';
    for (let y = 0; y < bufor.length; y++) {
      const wiersz = bufor.getLine(y);
      tekst += (y > 0 && !wiersz.isWrapped ? '\n' : '') + wiersz.translateToString(true);
    }
    return tekst;
  });
  const czekaj = async (opis, warunek, sekundy = 30) => {
    const koniec = Date.now() + sekundy * 1000;
    while (Date.now() < koniec) {
      if (await warunek()) return;
      await new Promise((r) => setTimeout(r, 50));
    }
    blad(`not within ${sekundy} s: ${opis}\n--- screen ---\n${(await ekran()).slice(-1500)}`);
  };
  const czekajNaEkran = (tekst, sekundy) => czekaj(`"${tekst}" on the screen`,
    async () => (await ekran()).includes(tekst), sekundy);
  const status = () => p.ocen(() => window.lekcja.status());
  const czekajNaKoniec = (nazwa, sekundy) => czekaj(`the end of the lesson (${nazwa})`,
    async () => (await status()) !== null, sekundy);
  // The row that the line is typed in, from the last prompt on, wrapped rows joined.
  const wierszZachety = async () => {
    const tekst = await ekran();
    return tekst.slice(tekst.lastIndexOf(zacheta) + zacheta.length + 1).split('\n')[0];
  };
  const sprawdzBajty = async (nazwa, spodziewane) => {
    const { dlugosc, h } = await p.ocen(() => {
      const b = window.lekcja.wyjscie();
      let x = 0x811c9dc5;
      for (let i = 0; i < b.length; i++) x = Math.imul(x ^ b[i], 0x01000193) >>> 0;
      return { dlugosc: b.length, h: x };
    });
    if (dlugosc === spodziewane.length && h === skrot(spodziewane)) return;
    let opis = `${dlugosc} bytes, expected ${spodziewane.length}`;
    if (dlugosc < 5e6) {
      const bajty = Buffer.from(await p.ocen(() => {
        const b = window.lekcja.wyjscie();
        let s = '';
        for (let i = 0; i < b.length; i += 0x8000) s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
        return btoa(s);
      }), 'base64');
      let i = 0;
      while (i < bajty.length && bajty[i] === spodziewane[i]) i++;
      opis += `; from byte ${i}: ${JSON.stringify(bajty.subarray(i, i + 60).toString())} instead of ` +
              JSON.stringify(spodziewane.subarray(i, i + 60).toString());
    }
    blad(`${nazwa}: the program's bytes differ from the golden file: ${opis}`);
  };
  const zakonczenie = () => p.ocen(() => (document.getElementById('od-nowa').hidden ? null
    : document.getElementById('status').textContent));
  const sprawdzKoniec = async (nazwa, spodziewanyStatus, slowa) => {
    await czekajNaKoniec(nazwa);
    if ((await status()) !== spodziewanyStatus) blad(`${nazwa}: status ${await status()}, expected ${spodziewanyStatus}`);
    const tekst = await zakonczenie();
    if (!tekst || !tekst.includes(slowa)) blad(`${nazwa}: the end shows ${JSON.stringify(tekst)}`);
  };
  // A fresh lesson: "Zacznij od nowa" clicked, where a lesson has ended.
  const zacznijOdNowa = async () => {
    if (await p.ocen(() => document.getElementById('od-nowa').hidden)) return;
    await p.kliknij('#od-nowa');
    await czekaj('a fresh lesson', async () => (await status()) === null &&
      (await ekran()).includes(zacheta));
  };
  // Pastes `tekst` as the browser pastes the clipboard: a paste event on the terminal. Firefox
  // empties the data of a paste event that a script makes, so there the terminal's own paste
  // call, which the paste event's handler makes, stands in for it. With `liczby`, the text is the
  // numbers 1 to `liczby` and a line end, made in the page.
  const wklej = (tekst, liczby = 0) => p.ocen((t, n) => {
    if (n > 0) t = Array.from({ length: n }, (_, i) => i + 1).join(' ') + '\n';
    const schowek = new DataTransfer();
    schowek.setData('text/plain', t);
    const zdarzenie = new ClipboardEvent('paste', { clipboardData: schowek, bubbles: true, cancelable: true });
    if (zdarzenie.clipboardData && zdarzenie.clipboardData.getData('text/plain') === t) {
      window.terminal.textarea.dispatchEvent(zdarzenie);
    } else {
      window.terminal.paste(t);
    }
  }, tekst, liczby);
  // Types each of `klawisze`: text as keys (\r is ENTER), [key, modifiers], or {wklej: text}
  // pasted.
  const wpisz = async (...klawisze) => {
    for (const k of klawisze) {
      if (typeof k === 'string') await p.wpisz(k);
      else if (k.wklej !== undefined) await wklej(k.wklej);
      else await p.klawisz(k[0], k[1] || []);
    }
  };
  const ctrl = (litera) => [litera, ['Control']];
  return { ekran, czekaj, czekajNaEkran, status, czekajNaKoniec, wierszZachety, sprawdzBajty, zakonczenie, sprawdzKoniec, zacznijOdNowa, wklej, wpisz, ctrl };
}

const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's violations on the page, of any impact: none may be found.
async function sprawdzDostepnosc(p, kiedy) {
  await p.ocen(new Function(axe)); // eslint-disable-line no-new-func
  const naruszenia = await p.ocen(async () => {
    const wynik = await window.axe.run(document, { resultTypes: ['violations'] });
    return wynik.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`);
  });
  if (naruszenia.length > 0) blad(`axe-core ${kiedy}: ${naruszenia.join('; ')}`);
}

function inwersje(lista) {
  let ile = 0;
  for (let i = 0; i < lista.length; i++) for (let j = i + 1; j < lista.length; j++) ile += lista[i] > lista[j] ? 1 : 0;
  return ile;
}

const wszystkie = null; // a case for every engine

// In the page: what of the view is on the screen (the terminal's row with the sorted list, in
// the terminal's viewport and in the window, the board, the sentence, "Krok naprzód", the lit
// line of code), where "Krok naprzód" ends, the page's scroll, and the sizes of the terminal and
// of the view's texts.
function naEkranieWidok() {
  const b = window.terminal.buffer.active;
  const ekran = window.terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
  const wiersz = ekran.height / window.terminal.rows;
  let lista = false;
  for (let y = b.viewportY; y < b.viewportY + window.terminal.rows; y++) {
    const gora = ekran.top + (y - b.viewportY) * wiersz;
    if (b.getLine(y) && b.getLine(y).translateToString(true).includes('Dane posortowane') &&
        gora >= -1 && gora + wiersz <= innerHeight + 1) lista = true; // to a pixel's rounding
  }
  const wOknie = (e) => {
    if (e === null) return true;
    const r = e.getBoundingClientRect();
    return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
  };
  const px = (s) => parseFloat(getComputedStyle(document.querySelector(s)).fontSize);
  const el = (id) => document.getElementById(id);
  return { lista, plansza: wOknie(el('kroki-plansza')), zdanie: wOknie(el('kroki-zdanie')),
           naprzod: wOknie(el('kroki-naprzod')), kod: wOknie(document.querySelector('#kod-linie .biezacy')),
           dolNaprzod: Math.round(el('kroki-naprzod').getBoundingClientRect().bottom), okno: innerHeight,
           przewiniete: scrollY, kolumny: window.terminal.cols, czcionka: window.terminal.options.fontSize,
           tekst: px('#kroki-zdanie'), wartosc: px('.pudelko .wartosc'), nr: px('.pudelko .indeks'),
           przycisk: px('#kroki-naprzod'), kodu: px('#kod-linie'), legendy: px('#kroki-widok .legenda'),
           wskazowki: px('#kroki-widok .wskazowka'), opisu: px('#kroki-opis') };
}

// The test's own model of a set's tasks, from the list and its recorded steps: each task's right
// answer, and the numbers its sentence must hold.
function modelZadan(lista, kroki) {
  const przebiegi = [];
  for (const k of kroki) {
    if (k.rodzaj === KLUCZ) przebiegi.push({ porownania: 0, przesuniecia: 0, po: null });
    else if (k.rodzaj === POROWNANIE) przebiegi[przebiegi.length - 1].porownania++;
    else if (k.rodzaj === PRZESUNIECIE) przebiegi[przebiegi.length - 1].przesuniecia++;
    else przebiegi[przebiegi.length - 1].po = k.tablica;
  }
  const porownaniaListy = (t) => {
    const a = [...t];
    let c = 0;
    for (let i = 1; i < a.length; i++) {
      const x = a[i];
      let j = i - 1;
      while (j >= 0 && (c++, a[j] > x)) { a[j + 1] = a[j]; j--; }
      a[j + 1] = x;
    }
    return c;
  };
  const wzory = { przebiegi: (n) => n - 1, porownaniaMax: (n) => n * (n - 1) / 2, porownaniaMin: (n) => n - 1,
                  przesunieciaMax: (n) => n * (n - 1) / 2 };
  const suma = (co) => przebiegi.reduce((a, p) => a + p[co], 0);
  const odpowiedz = (z) => {
    const d = z.dane;
    if (z.rodzaj === 'stan') return przebiegi[d.przebieg - 1].po;
    if (z.rodzaj === 'porownania') return d.przebieg === null ? suma('porownania') : przebiegi[d.przebieg - 1].porownania;
    if (z.rodzaj === 'przesuniecia') return d.przebieg === null ? suma('przesuniecia') : przebiegi[d.przebieg - 1].przesuniecia;
    if (z.rodzaj === 'przypadek') {
      const c = d.listy.map(porownaniaListy);
      const skrajna = d.najwiecej ? Math.max(...c) : Math.min(...c);
      return c.indexOf(skrajna);
    }
    if (z.rodzaj === 'stabilnosc') return [...d.numery].sort((a, b) => a - b);
    return wzory[d.co](d.n);
  };
  const liczbyZdania = (z) => {
    const o = odpowiedz(z);
    if (z.rodzaj === 'stan') return [o.join(', ')];
    if (z.rodzaj === 'przypadek') return z.dane.listy.map(porownaniaListy).map(String);
    if (z.rodzaj === 'stabilnosc') return o.map((nr) => `(nr ${nr})`);
    return [String(o)];
  };
  return { odpowiedz, liczbyZdania };
}

// The cases, each on the driver `p` with the lessons' tools `n`.
function przypadki(p, n) {
  const { ekran, czekaj, czekajNaEkran, status, czekajNaKoniec, wierszZachety, sprawdzBajty, zakonczenie, sprawdzKoniec, zacznijOdNowa, wklej, wpisz, ctrl } = n;
  const przebieg = () => p.ocen(() => document.getElementById('zapis-lekcji').textContent);
  const widok = () => p.ocen(() => ({
    widac: !document.getElementById('kroki').hidden && !document.getElementById('kroki-widok').hidden,
    opis: document.getElementById('kroki-opis').textContent,
    zdanie: document.getElementById('kroki-zdanie').textContent,
    licznik: document.getElementById('kroki-licznik').textContent,
    // What a screen reader is told: the live region, or the focused board's description.
    mowa: ((f) => (f && f.hasAttribute('data-ogloszenia') ? f.getAttribute('aria-description') : document.getElementById('ogloszenia').textContent))(document.activeElement),
  }));
  return [
    // The road of one input.
    { nazwa: 'the road of one input', silniki: wszystkie, przebieg: async () => {
      await sprawdzDostepnosc(p, 'at the prompt');
      // The log that a screen reader reads holds the lesson's texts, in Polish, without colours.
      await czekaj('the prompt in the log', async () => (await przebieg()).includes(zacheta), 5);
      for (const tekst of ['===== SORTOWANIE PRZEZ WSTAWIANIE =====', 'DEFINICJA:', 'tablicę posortowaną']) {
        if (!(await przebieg()).includes(tekst)) blad(`the log lacks "${tekst}"`);
      }
      const kolumny = await p.ocen(() => window.terminal.cols);
      if (kolumny !== 120) blad(`a ${1300}-pixel window shows ${kolumny} columns, not 120`);
      // The definition as drawn at the prompt (once the renderer has drawn it): the grey text's
      // colour is neither black nor its black background.
      const szary = () => p.ocen(() => {
        const span = Array.from(document.querySelectorAll('.xterm-rows span'))
          .find((s) => s.textContent.startsWith('Tablica z liczbami'));
        if (!span) return null;
        const styl = getComputedStyle(span);
        return { kolor: styl.color, tlo: styl.backgroundColor };
      });
      await czekaj('the definition drawn', async () => (await szary()) !== null, 5);
      const grey = await szary();
      if (grey.kolor === 'rgb(0, 0, 0)' || grey.kolor === grey.tlo) {
        blad(`the definition's grey is not visible: ${JSON.stringify(grey)}`);
      }
      await p.kliknij('#terminal');
      await wpisz('3 1 2\r');
      await czekajNaEkran(zachetaKoncowa);
      if ((await status()) !== null) blad('the lesson ended before the final ENTER');
      // The log's lines come a paragraph a read, added at once, in the program's order: the
      // title to the prompt, then the cleaned line to the final prompt.
      const grupy = async () => p.ocen(() => Array.from(document.querySelectorAll('#zapis-lekcji > p'))
        .map((g) => Array.from(g.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent)));
      await czekaj('the second group in the log', async () => (await grupy()).length === 2, 5);
      const [pierwsza, druga] = await grupy();
      const wKolejnosci = (linie, teksty) => teksty.map((t) => linie.findIndex((l) => l.includes(t)))
        .every((i, k, t) => i >= 0 && (k === 0 || i > t[k - 1]));
      if (!wKolejnosci(pierwsza, ['SORTOWANIE PRZEZ WSTAWIANIE', 'DEFINICJA:', zacheta]) || !pierwsza[pierwsza.length - 1].includes(zacheta) ||
          !wKolejnosci(druga, ['Zawartość danych po oczyszczeniu: 3 1 2.', 'przed sortowaniem', 'Dane posortowane przez wstawianie: 1, 2, 3.', zachetaKoncowa])) {
        blad(`the log's groups: ${JSON.stringify([pierwsza, druga])}`);
      }

      // What the learner sees: letters, the bold cyan title, the grey definition, the green list.
      const { tytul, definicja, lista } = await p.ocen(() => {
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
      if (!tytul || !tytul.bold || !tytul.paleta || tytul.kolor !== 6) blad(`the title is not bold cyan: ${JSON.stringify(tytul)}`);
      if (!definicja || !definicja.paleta || definicja.kolor !== 8) blad(`the definition is not bright black: ${JSON.stringify(definicja)}`);
      if (!lista || !lista.paleta || lista.kolor !== 2) blad(`the sorted list is not green: ${JSON.stringify(lista)}`);
      await p.zrzut(path.join(katalogWynikow, `${silnik}.png`));

      // The sort's steps for 3 1 2, recorded by the program's own sort, and the view of them.
      const kroki = await p.ocen(() => window.lekcja.kroki());
      const rodzaje = kroki.map((k) => k.rodzaj).join(' ');
      if (rodzaje !== 'klucz porownanie przesuniecie wstawienie klucz porownanie przesuniecie porownanie wstawienie') {
        blad(`the steps of 3 1 2: ${rodzaje}`);
      }
      const ostatni = kroki[kroki.length - 1];
      if (ostatni.tablica.join(' ') !== '1 2 3' || ostatni.klucz !== null || kroki[0].klucz !== 1) {
        blad(`the steps of 3 1 2 end in ${JSON.stringify(ostatni)}`);
      }
      await czekaj('the view of the steps', async () => (await widok()).widac, 5);
      // A screen reader is told that the view is there, and how to step it, once the program's
      // last lines have reached the log.
      const wstep = await czekaj("the view's first words to a screen reader", async () => (await widok()).mowa !== '', 5)
        .then(() => widok(), (e) => e);
      if (wstep instanceof Error || !wstep.opis.includes('strzałkami ← →') ||
          wstep.mowa !== `Sortowanie krok po kroku. ${wstep.opis.replace(' ← →', ' w lewo i w prawo')}`) {
        blad(`the view's first words to a screen reader: ${JSON.stringify(wstep instanceof Error ? await widok() : wstep)}`);
      }
      await sprawdzDostepnosc(p, "at the view's first sentence");
      // Each step with its sentence and the line of the program's code that made it, as the line
      // stands in src/numbers/sortowanie.hpp, lit in the code panel.
      const krokiWidoku = [
        ['#kroki-naprzod', 'Krok 1 z 9', 'bierzemy z tablicy nieposortowanej następną liczbę (1)', 'const std::int32_t klucz = t[i];'],
        ['#kroki-naprzod', 'Krok 2 z 9', 'Porównujemy liczbę 3 z kluczem 1: 3 jest większa od klucza, więc przesuwamy ją w prawo.', 'if (!(klucz < t[j])) break;'],
        ['#kroki-naprzod', 'Krok 3 z 9', 'Przesuwamy liczbę 3 o jedno miejsce w prawo, na drugie miejsce od lewej.', 't[j + 1] = t[j];'],
        ['#kroki-naprzod', 'Krok 4 z 9', 'wstawiamy klucz 1 na pierwsze miejsce od lewej', 't[j + 1] = klucz;'],
        ['#kroki-wstecz', 'Krok 3 z 9', 'Przesuwamy liczbę 3', 't[j + 1] = t[j];'],
        ['#kroki-wstecz', 'Krok 2 z 9', 'z kluczem 1', 'if (!(klucz < t[j])) break;'],
        ['#kroki-start', 'Początek (krok 0 z 9)', 'dzielona jest logicznie na dwie tablice', null],
      ];
      const podswietlona = () => p.ocen(() => {
        const w = document.querySelectorAll('#kod-linie .biezacy');
        return w.length === 1 ? w[0].querySelector('code').textContent.trim() : w.length === 0 ? null : 'several';
      });
      for (const [przycisk, licznik, zdanie, linia] of krokiWidoku) {
        await p.kliknij(przycisk);
        const w = await widok();
        const stan = await p.ocen(() => window.lekcja.widok());
        if (!w.licznik.startsWith(licznik) || !w.zdanie.includes(zdanie) || !w.mowa.startsWith(naGlos(w.zdanie)) ||
            stan.linia !== linia || (await podswietlona()) !== linia) {
          blad(`after ${przycisk}: ${JSON.stringify(w)}, ${JSON.stringify(stan)}, the panel lights ${await podswietlona()}`);
        }
      }
      // The counters under the board, at the last step, are the counts that the program reported.
      for (let krok = 0; krok < 9; krok++) await p.kliknij('#kroki-naprzod');
      const naKoncu = await p.ocen(() => [window.lekcja.widok(), document.getElementById('kroki-zliczenia').textContent]);
      const zgloszone = (await widok()).opis.match(/wykonał (\d+) porówn\S+ i (\d+) przesunię/);
      if (naKoncu[0].krok !== 9 || naKoncu[0].kroki !== 9 || !zgloszone || naKoncu[0].porownania !== Number(zgloszone[1]) ||
          naKoncu[0].przesuniecia !== Number(zgloszone[2]) || naKoncu[1] !== 'Porównania: 3 · przesunięcia: 2') {
        blad(`the counters at the last step: ${JSON.stringify(naKoncu)}, the program's counts ${zgloszone}`);
      }
      await p.kliknij('#kroki-start');
      await p.kliknij('#terminal'); // the view's buttons had the focus
      await wpisz('\r');
      await sprawdzKoniec('droga_jednego_wejscia', 0, 'Gotowe');
      await sprawdzDostepnosc(p, "at a lesson's end");
      await sprawdzBajty('droga_jednego_wejscia', oczekiwane('droga_jednego_wejscia'));
      // Once the lesson is over, the arrow keys step the view wherever the focus is.
      await wpisz(['ArrowRight'], ['ArrowRight'], ['ArrowLeft']);
      const poStrzalkach = await widok();
      if (!poStrzalkach.licznik.startsWith('Krok 1 z 9')) blad(`after the end, the arrows step to ${poStrzalkach.licznik}`);
      // The tests' own steps: przejdz(delta) stops at either end, and widok() gives the sentence on show.
      const przejscia = await p.ocen(() => [100, -3, -100].map((d) => {
        window.lekcja.przejdz(d);
        return [window.lekcja.widok().krok, window.lekcja.widok().zdanie === document.getElementById('kroki-zdanie').textContent];
      }));
      if (JSON.stringify(przejscia) !== '[[9,true],[6,true],[0,true]]') blad(`window.lekcja.przejdz: ${JSON.stringify(przejscia)}`);
      // An ENTER just after the end starts nothing: the result stays for the teacher to see.
      await wpisz('\r');
      await new Promise((r) => setTimeout(r, 300));
      if ((await status()) !== 0 || !(await ekran()).includes('1, 2, 3.')) blad('a second ENTER after the end started a new lesson');
    } },
    // Edge cases, typed: a line with no number, Polish letters and a tab; empty lines; a line
    // ended by Ctrl-D, after which the final read meets the end of input at once; Ctrl-D at the
    // prompt; a line whose cleaned text holds no number.
    { nazwa: 'edge cases, typed', silniki: wszystkie, przebieg: async () => {
      const przypadki = [
        ['brak_liczby', ['x\r', 'ąę\r', '1, a', { wklej: '\t' }, '2,3 x 007\r', '\r'], 0, 'Gotowe'],
        ['pusta_linia', ['\r', '\r', '12-3\r', '\r'], 0, 'Gotowe'],
        ['bez_konca_linii', ['5', ctrl('d'), ctrl('d')], 0, 'Gotowe'],
        ['pusta_lista', ['a b\r', '\r'], 0, 'Gotowe', 'Lista jest pusta'],
        // The view says at which number the program stopped reading, and why.
        ['poza_zakresem', ['1 2147483648 3\r', '\r'], 0, 'Gotowe', 'Program przestał czytać liczby na 2147483648, bo ta ' +
         'liczba nie mieści się w zakresie od −2147483648 do 2147483647, więc na liście jest tylko liczba, która stoi ' +
         'przed nią. Lista ma jedną liczbę'],
        ['koniec_wejscia', [ctrl('d')], 1, 'bez wyniku'],
      ];
      // Once as the page runs them, once more with the worker's every write waiting for the
      // page to draw what came before.
      for (const znakWodny of [null, 0]) {
        if (znakWodny !== null) await p.ocen((z) => window.lekcja.znakiWodne(z, z), znakWodny);
        for (const [przypadek, klawisze, spodziewany, slowa, opisKrokow] of przypadki) {
          const nazwa = znakWodny === null ? przypadek : `${przypadek}, every write waiting`;
          await zacznijOdNowa();
          await wpisz(...klawisze);
          await sprawdzKoniec(nazwa, spodziewany, slowa);
          await sprawdzBajty(nazwa, oczekiwane(przypadek));
          const w = await widok();
          if (opisKrokow && (!w.opis.startsWith(opisKrokow) || w.widac)) {
            blad(`${nazwa}: the steps say ${JSON.stringify(w)}`);
          }
          if ((await p.ocen(() => window.lekcja.gdzie())) !== 'watek') blad(`${nazwa}: the program ran on the page's thread`);
        }
      }
      await p.ocen(() => window.lekcja.znakiWodne(4 << 20, 1 << 20));
    } },
    // A longer list with equal numbers, stepped with the arrow keys; a picture mid-sort.
    { nazwa: 'equal numbers, stepped with the arrow keys', silniki: wszystkie, przebieg: async () => {
      // A lesson whose steps were shown ends, and a new one starts.
      await wpisz('3 1\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      await wpisz('\r');
      await sprawdzKoniec('3 1', 0, 'Gotowe');
      await zacznijOdNowa();
      if (!(await p.ocen(() => document.getElementById('kroki').hidden))) blad('a new lesson kept the last view of steps');
      const rownaLista = [5, 2, 4, 6, 2, -1, 3];
      await wpisz(rownaLista.join(' ') + '\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      const krokiRownych = await p.ocen(() => window.lekcja.kroki());
      const przesuniecia = krokiRownych.filter((k) => k.rodzaj === 'przesuniecie').length;
      const posortowana = [...rownaLista].sort((a, b) => a - b).join(' ');
      if (krokiRownych[krokiRownych.length - 1].tablica.join(' ') !== posortowana || przesuniecia !== inwersje(rownaLista)) {
        blad(`the steps of ${rownaLista.join(' ')}: ${przesuniecia} moves, ending in ${krokiRownych[krokiRownych.length - 1].tablica}`);
      }
      await p.kliknij('#kroki-plansza');
      for (let i = 0; i < 14; i++) await p.klawisz('ArrowRight');
      await p.klawisz('ArrowLeft');
      const wPolowie = await widok();
      if (!wPolowie.licznik.startsWith(`Krok 13 z ${krokiRownych.length}`)) blad(`the arrow keys step to ${wPolowie.licznik}`);
      await p.ocen(() => document.getElementById('kroki').scrollIntoView());
      await p.zrzut(path.join(katalogWynikow, `kroki-${silnik}.png`));
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('equal numbers', 0, 'Gotowe');
    } },
    // A list too long for a view: no steps recorded, and the counts said in a sentence.
    { nazwa: 'a list too long for the view', silniki: wszystkie, przebieg: async () => {
      await wpisz(Array.from({ length: 60 }, (_, i) => 60 - i).join(' ') + '\r');
      await czekaj('the sentence on a long list', async () => (await widok()).opis.includes('do 50 liczb'), 10);
      const dlugi = await widok();
      if (!/1\s?770 porównań i 1\s?770 przesunięć/.test(dlugi.opis) || dlugi.widac ||
          !(await p.ocen(() => document.getElementById('kod').hidden)) || // no code panel without steps
          (await p.ocen(() => window.lekcja.kroki().length)) !== 0) {
        blad(`a list of 60 numbers: ${JSON.stringify(dlugi)}`);
      }
      await wpisz('\r');
      await sprawdzKoniec('a long list', 0, 'Gotowe');
    } },
    // "Sprawdź się" on 3 1 2: a right answer with the keys, a wrong one with a click, each
    // graded in a sentence, the score, and the same list again.
    { nazwa: 'the exercise', silniki: wszystkie, przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz('3 1 2\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      await p.ocen(() => {
        const tempo = document.getElementById('kroki-tempo');
        tempo.value = '0.35';
        tempo.dispatchEvent(new Event('change'));
      });
      await p.kliknij('#cwiczenie-przycisk');
      const cwiczenie = () => p.ocen(() => ({ ...window.lekcja.widok().cwiczenie,
        krok: window.lekcja.widok().krok,
        zdanie: document.getElementById('cwiczenie-pytanie').textContent,
        mowa: ((f) => (f && f.hasAttribute('data-ogloszenia') ? f.getAttribute('aria-description') : document.getElementById('ogloszenia').textContent))(document.activeElement),
        przyciski: Array.from(document.querySelectorAll('#kroki-plansza button.miejsce-klucza:not([hidden])')).map((b) => b.getAttribute('aria-label')),
        fokus: document.activeElement.getAttribute('aria-label') }));
      // The focus goes to the board a moment after the question (its description first).
      await czekaj('the focus on the board at the question', async () => (await p.ocen(() => document.activeElement.id)) === 'kroki-plansza', 5);
      const pierwsze = await cwiczenie();
      const miejsca = ['na początku', 'za liczbą 3, na swoim miejscu'];
      if (pierwsze.pytanie !== 'Gdzie trafi klucz 1?' || pierwsze.zdanie !== pierwsze.pytanie ||
          pierwsze.mowa !== 'Gdzie trafi klucz 1? Tablica posortowana: 3. Wybierz miejsce strzałkami w lewo i w prawo i naciśnij Enter.' ||
          pierwsze.krok !== 1 || pierwsze.miejsca.join('|') !== miejsca.join('|') ||
          pierwsze.przyciski.join('|') !== miejsca.join('|') ||
          pierwsze.fokus !== 'Tablica liczb w ćwiczeniu, przebieg 1 z 2. Strzałki w lewo i w prawo wybierają miejsce klucza, Enter zatwierdza odpowiedź.') {
        blad(`the first question: ${JSON.stringify(pierwsze)}`);
      }
      await p.ocen(() => document.getElementById('kroki').scrollIntoView());
      await sprawdzDostepnosc(p, 'at a question of the exercise');
      await p.zrzut(path.join(katalogWynikow, `cwiczenie-${silnik}.png`));
      // No place is chosen at first: Enter on the board answers nothing; the keys choose the
      // front (forward from none), and Enter answers.
      await p.klawisz('Enter');
      if ((await cwiczenie()).pytanie === null) blad('Enter with no place chosen answered the question');
      await p.klawisz('ArrowRight');
      await p.klawisz('Enter');
      const dobrze = await cwiczenie();
      if (dobrze.zdanie !== 'Dobrze! Klucz 1 trafi na początek tablicy.' || dobrze.pytanie !== null ||
          dobrze.mowa !== 'Dobrze! Klucz 1 trafi na początek tablicy. Dobre odpowiedzi: 1 z 1.' ||
          dobrze.trafione !== 1 || dobrze.przebiegi !== 1 || dobrze.przyciski.length !== 0) {
        blad(`a right answer: ${JSON.stringify(dobrze)}`);
      }
      // The pass plays ("Krok naprzód" skips the wait), then the next question.
      const doPytania = async (opis) => czekaj(opis, async () => {
        if ((await cwiczenie()).pytanie !== null) return true;
        await p.kliknij('#kroki-naprzod');
        return false;
      }, 20);
      await doPytania('the second question');
      const drugie = await cwiczenie();
      if (drugie.pytanie !== 'Gdzie trafi klucz 2?' || drugie.krok !== 5 || drugie.przyciski.length !== 3) {
        blad(`the second question: ${JSON.stringify(drugie)}`);
      }
      await p.ocen(() => Array.from(document.querySelectorAll('#kroki-plansza button.miejsce-klucza:not([hidden])')).pop().click()); // its own place: wrong
      const zle = await cwiczenie();
      if (zle.zdanie !== 'Nie tym razem: klucz 2 trafi na miejsce tuż za liczbą 1, bo liczba 3 jest od niego większa, ' +
          'więc przesuwamy ją w prawo, a liczba 1 jest od niego mniejsza i na niej porównywanie się kończy.' ||
          zle.trafione !== 1 || zle.przebiegi !== 2 || zle.mowa !== `${zle.zdanie} Dobre odpowiedzi: 1 z 2. ` +
          'Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter albo przycisk „Dalej”.') {
        blad(`a wrong answer: ${JSON.stringify(zle)}`);
      }
      // Its explanation waits for the pupil, past the 2.5 s a right answer's grade stays, until "Dalej".
      await new Promise((r) => setTimeout(r, 3000));
      const czeka = await cwiczenie();
      const dalej = () => p.ocen(() => !document.getElementById('cwiczenie-dalej').hidden);
      if (czeka.zdanie !== zle.zdanie || czeka.krok !== 5 || !(await dalej())) blad(`a wrong answer's grade 3 s on: ${JSON.stringify(czeka)}`);
      await p.kliknij('#cwiczenie-dalej');
      const poDalej = await cwiczenie();
      if (!poDalej.zdanie.startsWith('Teraz program wykona przebieg 2 krok po kroku.') || await dalej()) {
        blad(`after "Dalej": ${JSON.stringify(poDalej)}`);
      }
      await czekaj('the score', async () => {
        if ((await cwiczenie()).zdanie.startsWith('Koniec')) return true;
        if ((await p.ocen(() => document.getElementById('kroki-naprzod').getAttribute('aria-disabled'))) !== 'true') await p.kliknij('#kroki-naprzod');
        return false;
      }, 20);
      const wynik = await cwiczenie();
      if (wynik.zdanie !== 'Koniec ćwiczenia. Dobre odpowiedzi: 1 z 2.' || wynik.mowa !== wynik.zdanie || wynik.krok !== 9 ||
          wynik.pytanie !== null) {
        blad(`the end of the exercise: ${JSON.stringify(wynik)}`);
      }
      // A grade is up for 2.5 s at most, while its pass waits: the score, which stays, is checked
      // in its place, in the same elements.
      await sprawdzDostepnosc(p, "at the exercise's score");
      // The pass answered wrongly plays again from its button; the step buttons work after the end.
      const bledne = await p.ocen(() => Array.from(document.querySelectorAll('#cwiczenie-bledne button')).map((b) => b.textContent));
      if (bledne.join('|') !== 'Przebieg 2 (klucz 2): zobacz jeszcze raz') blad(`the passes answered wrongly: ${bledne}`);
      await p.kliknij('#cwiczenie-bledne button');
      if ((await cwiczenie()).krok !== 5) blad(`the replay of pass 2 starts at ${(await cwiczenie()).krok}`);
      // At the pace of reading (here "szybko"), a few seconds a step.
      await czekaj('the replay of pass 2', async () => (await cwiczenie()).krok === 9, 40);
      await p.kliknij('#kroki-wstecz');
      if ((await cwiczenie()).krok !== 8) blad('"Krok wstecz" does nothing after the exercise');
      await p.kliknij('#cwiczenie-znowu');
      const znowu = await cwiczenie();
      if (znowu.pytanie !== 'Gdzie trafi klucz 1?' || znowu.trafione !== 0 || znowu.przebiegi !== 0) {
        blad(`the same list again: ${JSON.stringify(znowu)}`);
      }
      // The test's own answer, as a screen reader's user would give it through a button's name.
      if (!(await p.ocen(() => window.lekcja.odpowiedz(0))) || (await cwiczenie()).trafione !== 1) blad('window.lekcja.odpowiedz(0)');
      await p.kliknij('#cwiczenie-przycisk'); // ends the exercise
      if ((await p.ocen(() => window.lekcja.widok().cwiczenie)) !== null) blad('the exercise did not end');
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('the exercise', 0, 'Gotowe');
    } },
    // "Uzupełnij kod" on 3 1 2 by keys alone: level 1 filled wrongly (j > 0), its verdict said
    // once, the two runs side by side from the step where they part, moved by the step button and
    // the arrows; mended, "Dobrze!"; the hook in the other forms.
    { nazwa: 'Uzupełnij kod', silniki: wszystkie, przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz('3 1 2\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      await p.kliknij('#uzupelnij-przycisk');
      const stan = () => p.ocen(() => {
        const el = (id) => document.getElementById(id);
        return {
          kod: el('kod').hidden, sekcja: el('uzupelnij').hidden, krok: window.lekcja.widok().krok,
          pola: Array.from(document.querySelectorAll('#uzupelnij-kod input')).map((e) => e.getAttribute('aria-label')),
          fokus: document.activeElement.id || document.activeElement.getAttribute('aria-label'),
          werdykt: el('uzupelnij-wynik').hidden ? null : el('uzupelnij-werdykt').textContent,
          zdanie: el('uzupelnij-zdanie').textContent, mowa: ((f) => (f && f.hasAttribute('data-ogloszenia') ? f.getAttribute('aria-description') : document.getElementById('ogloszenia').textContent))(document.activeElement),
          obok: el('uzupelnij-obok').hidden ? null : el('uzupelnij-obok-naglowek').textContent,
          licznik: el('uzupelnij-licznik').textContent, obokZdanie: el('uzupelnij-obok-zdanie').textContent,
        };
      });
      const pierwszy = await stan();
      if (!pierwszy.kod || pierwszy.sekcja || pierwszy.pola.join('|') !== 'luka w wierszu: dopóki luka:|luka w wierszu: jeśli luka, to przerwij pętlę') {
        blad(`Uzupełnij kod at level 1: ${JSON.stringify(pierwszy)}`);
      }
      // Tab from the button reaches the fields through the level's and the form's lists.
      await p.ocen(() => document.getElementById('uzupelnij-zapis').focus());
      await p.klawisz('Tab');
      await wpisz('j > 0');
      await p.klawisz('Tab');
      await wpisz('klucz >= t[j]');
      await p.klawisz('Enter');
      await czekaj('the verdict', async () => (await stan()).werdykt !== null, 10);
      const zle = await stan();
      const zdanie = 'Z listy 2, 1 Twoja wersja zrobiła 2, 1, a posortowana lista to 1, 2. ' +
                     'W przebiegu 1, gdy i = 1, program porównuje klucz z t[0], a Twoja wersja – nie.';
      if (zle.werdykt !== 'Lista nieposortowana' || zle.zdanie !== zdanie || zle.mowa !== naGlos(`Lista nieposortowana. ${zdanie}`) ||
          zle.obok !== 'Lista 2, 1: Twoja wersja i program krok po kroku' || zle.licznik !== 'krok 6 z 11' ||
          !zle.obokZdanie.startsWith('Tu wersje się rozchodzą. Krok 6. Twoja wersja wstawia klucz 1 na t[1]')) {
        blad(`j > 0, checked: ${JSON.stringify(zle)}`);
      }
      await p.ocen(() => document.getElementById('uzupelnij').scrollIntoView());
      await sprawdzDostepnosc(p, "at Uzupełnij kod's verdict");
      await p.zrzut(path.join(katalogWynikow, `uzupelnij-${silnik}.png`));
      // The step button and the arrows move both runs, the lesson's view stays.
      await p.kliknij('#kroki-naprzod');
      await p.ocen(() => document.getElementById('uzupelnij-naprzod').focus());
      await p.klawisz('ArrowRight');
      const dalej = await stan();
      if (dalej.licznik !== 'krok 8 z 11' || dalej.krok !== zle.krok || dalej.mowa !== naGlos(dalej.obokZdanie)) blad(`the runs stepped: ${JSON.stringify(dalej)}`);
      // Mended by keys: back to the first field, its text rubbed out and typed again.
      await p.ocen(() => document.getElementById('uzupelnij-sprawdz').focus());
      await p.klawisz('Tab', ['Shift']);
      await p.klawisz('Tab', ['Shift']);
      await p.klawisz('End');
      for (let k = 0; k < 5; k++) await p.klawisz('Backspace');
      await wpisz('0 <= j');
      await p.klawisz('Enter');
      await czekaj('the verdict of the mended gaps', async () => (await stan()).werdykt === 'Dobrze!', 10);
      const dobrze = await stan();
      if (dobrze.obok !== null || !dobrze.mowa.startsWith('Dobrze! Twoja wersja sortuje tak samo jak program')) blad(`mended: ${JSON.stringify(dobrze)}`);
      const hak = await p.ocen(async () => [await window.lekcja.uzupelnij({ porownanie: 'klucz > t[j]' }),
        await window.lekcja.uzupelnij({ warunek: 'j > -1', petlaDo: 'dlugosc' }, 'cpp'),
        await window.lekcja.uzupelnij({ porownanie: 'alert(1)' }, 'podrecznik')]);
      if (hak[0].wynik !== 'niestabilna' || hak[0].lista.join(' ') !== '2 1 2 1' || hak[1].wynik !== 'dobrze' || hak[1].lista !== null ||
          hak[2].wynik !== 'składnia' || !hak[2].zdanie.includes('nie znam nazwy „alert”')) {
        blad(`window.lekcja.uzupelnij: ${JSON.stringify(hak)}`);
      }
      await p.kliknij('#uzupelnij-przycisk');
      const koniec = await stan();
      if (koniec.kod || !koniec.sekcja) blad(`Uzupełnij kod ended: ${JSON.stringify(koniec)}`);
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('Uzupełnij kod', 0, 'Gotowe');
    } },
    // The tasks "Zadania" on 5 2 4 6 2 3, answered by keys only, right and wrong, each grade
    // against the test's own model of the sort, said once in the live region; the score, and a
    // wrong task's part of the run shown from its button; the hooks.
    { nazwa: 'the tasks', silniki: wszystkie, przebieg: async () => {
      const lista = [5, 2, 4, 6, 2, 3];
      await p.kliknij('#terminal');
      await wpisz(lista.join(' ') + '\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      const kroki = await p.ocen(() => window.lekcja.kroki());
      const zadania = await p.ocen(() => window.lekcja.zadania());
      const rodzaje = zadania.map((z) => z.rodzaj).join(' ');
      if (rodzaje !== 'stan porownania przesuniecia przypadek stabilnosc wzor') blad(`the kinds of a set: ${rodzaje}`);
      const m = modelZadan(lista, kroki);
      const zadanieNaEkranie = () => p.ocen(() => ({
        naglowek: (document.getElementById('zadanie-naglowek') || {}).textContent,
        ocena: (document.getElementById('zadanie-ocena') || { textContent: null }).textContent,
        mowa: ((f) => (f && f.hasAttribute('data-ogloszenia') ? f.getAttribute('aria-description') : document.getElementById('ogloszenia').textContent))(document.activeElement),
        fokus: document.activeElement.tagName + ':' + (document.activeElement.type || '') + ':' + document.activeElement.id,
        etykiety: Array.from(document.querySelectorAll('#zadanie-formularz input')).map((i) => (i.labels && i.labels[0] ? i.labels[0].textContent.trim() : '') + '|' + (i.getAttribute('aria-label') || '')),
        bledne: Array.from(document.querySelectorAll('#zadanie-formularz input[aria-invalid="true"]')).length,
      }));
      await p.ocen(() => document.querySelector('#zadanie-formularz input').focus()); // as a Tab would
      const plan = [true, true, false, true, false, true]; // which task is answered right
      for (let k = 0; k < zadania.length; k++) {
        const z = zadania[k];
        const przed = await zadanieNaEkranie();
        if (przed.naglowek !== `Zadanie ${k + 1} z 6` || !przed.fokus.startsWith('INPUT')) blad(`task ${k + 1} on show: ${JSON.stringify(przed)}`);
        if (przed.etykiety.some((e) => e === '|')) blad(`a field of task ${k + 1} has no name: ${przed.etykiety}`);
        const dobra = m.odpowiedz(z);
        if (z.rodzaj === 'stan') {
          const wpisane = dobra.map((v, i) => (plan[k] || i !== 2 ? v : v + 1));
          for (let i = 0; i < wpisane.length; i++) {
            await wpisz(String(wpisane[i]));
            if (i < wpisane.length - 1) await p.klawisz('Tab');
          }
          await p.klawisz('Enter');
        } else if (z.rodzaj === 'przypadek' || z.rodzaj === 'stabilnosc') {
          // The order asked first, then the other (a stable sort keeps the smaller "nr" first).
          const prawa = z.rodzaj === 'przypadek' ? dobra : (z.dane.numery[0] === dobra[0] ? 0 : 1);
          const ktora = plan[k] ? prawa : (prawa + 1) % (z.rodzaj === 'przypadek' ? 3 : 2);
          // Space checks the first choice, the arrows go to the one answered.
          await p.klawisz(' ');
          for (let i = 0; i < ktora; i++) await p.klawisz('ArrowRight');
          await p.klawisz('Enter');
        } else {
          await wpisz(String(plan[k] ? dobra : dobra + 3) + '\r');
        }
        await czekaj(`the grade of task ${k + 1}`, async () => (await zadanieNaEkranie()).ocena !== null, 5);
        const po = await zadanieNaEkranie();
        const zdanie = po.ocena.replace(/^[✓✗] /, '');
        if (zdanie.startsWith('Dobrze!') !== plan[k]) blad(`task ${k + 1} (${z.rodzaj}) graded ${zdanie}`);
        if (!m.liczbyZdania(z).every((x) => zdanie.includes(x))) blad(`task ${k + 1}: the sentence lacks ${m.liczbyZdania(z)}: ${zdanie}`);
        const mowa = k < zadania.length - 1 ? zdanie : `${zdanie} Koniec zadań. Dobre odpowiedzi: 4 z 6.`;
        if (po.mowa !== naGlos(mowa)) blad(`task ${k + 1}: the live region says ${JSON.stringify(po.mowa)}`);
        if (z.rodzaj === 'stan' && po.bledne !== (plan[k] ? 0 : 1)) blad(`task ${k + 1}: ${po.bledne} cells marked wrong`);
        if (k === 3) {
          await sprawdzDostepnosc(p, 'at a graded task');
          await p.ocen(() => document.getElementById('zadania').scrollIntoView());
          await p.zrzut(path.join(katalogWynikow, `zadania-${silnik}.png`));
        }
        if (k < zadania.length - 1) await p.klawisz('Enter'); // "Następne zadanie", which has the focus
      }
      const wynik = await p.ocen(() => ({ tekst: document.getElementById('zadania-wynik-tekst').textContent,
        fokus: document.activeElement.id,
        bledne: Array.from(document.querySelectorAll('#zadania-bledne li')).map((li) => li.textContent) }));
      if (wynik.tekst !== 'Koniec zadań. Dobre odpowiedzi: 4 z 6.' || wynik.fokus !== 'zadania-wynik-tekst' ||
          wynik.bledne.length !== 2 || !wynik.bledne[0].startsWith('Zadanie 3 (') || !wynik.bledne[1].startsWith('Zadanie 5 (')) {
        blad(`the tasks' score: ${JSON.stringify(wynik)}`);
      }
      await sprawdzDostepnosc(p, "at the tasks' score");
      // The wrong task on stability shows the pass of the later equal number, by keys.
      await p.ocen(() => document.querySelectorAll('#zadania-bledne button')[1].focus());
      await p.klawisz('Enter');
      const pierwszaRowna = zadania[4].dane.numery.slice().sort((a, b) => a - b)[1] - 1;
      const oczekiwany = kroki.findIndex((k) => k.rodzaj === KLUCZ && k.pozycja === pierwszaRowna) + 1;
      if ((await p.ocen(() => window.lekcja.widok().krok)) !== oczekiwany) blad(`the wrong task's part of the run: not state ${oczekiwany}`);
      // The hooks: a new set, its first task answered right and then again (refused).
      const nowe = await p.ocen(() => window.lekcja.zadania());
      const o = await p.ocen((x) => window.lekcja.odpowiedzZadanie(0, x), m.odpowiedz(nowe[0]));
      if (!o || !o.dobrze || (await p.ocen(() => window.lekcja.odpowiedzZadanie(0, [])) !== null)) blad(`odpowiedzZadanie: ${JSON.stringify(o)}`);
      // "Kopiuj link do tej listy": the page's own address with the list's hash, and a sentence that says so.
      await p.kliknij('#zadania-link');
      await czekaj('the link copied', async () => p.ocen(() => document.getElementById('zadania-komunikat').textContent !== ''), 5);
      const skopiowany = await p.ocen(() => [document.getElementById('zadania-adres').value, document.getElementById('zadania-komunikat').textContent]);
      if (skopiowany[0] !== `${adres}#lista=${lista.join(',')}` || !/^(Skopiowano link do tej listy|Link jest zaznaczony)/.test(skopiowany[1])) {
        blad(`the link copied: ${JSON.stringify(skopiowany)}`);
      }
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('the tasks', 0, 'Gotowe');
    } },
    // The class's link: its list typed in the line, waiting for Enter, and its tasks once sorted;
    // a hostile link types nothing, puts nothing on the page and says why.
    { nazwa: 'the link to a list', silniki: wszystkie, przebieg: async () => {
      const otworzZ = async (hash) => {
        await p.otworz('about:blank');
        await p.otworz(adres + hash);
        await czekajNaEkran(zacheta);
      };
      await otworzZ('#lista=5,2,4,6,1,3');
      await czekaj('the list typed', async () => (await wierszZachety()) === '5 2 4 6 1 3', 5);
      const instrukcja = await p.ocen(() => document.getElementById('instrukcja').textContent);
      if (!instrukcja.startsWith('Lista z odnośnika (6 liczb) jest już wpisana') || (await status()) !== null) {
        blad(`the link's instruction: ${instrukcja}`);
      }
      await p.kliknij('#terminal');
      await wpisz('\r');
      await czekaj('the tasks on the linked list', async () => p.ocen(() => document.getElementById('zadanie-naglowek') !== null &&
        !document.getElementById('zadania').hidden), 10);
      const kroki = await p.ocen(() => window.lekcja.kroki());
      if (kroki[0].tablica.join(' ') !== '5 2 4 6 1 3') blad(`the linked list sorted: ${kroki[0].tablica}`);
      await wpisz('\r');
      await sprawdzKoniec('the link', 0, 'Gotowe');
      const wrogie = ['#lista=<img src=x onerror="window.zle=1">', '#lista=' + '9'.repeat(1000000),
        '#lista=' + Array.from({ length: 51 }, (_, i) => i).join(','), '#lista=2147483648', '#lista=', '#lista=1,,2',
        '#lista=%3Cscript%3Ewindow.zle=1%3C/script%3E'];
      for (const hash of wrogie) {
        await otworzZ(hash);
        const stan = await p.ocen(() => ({ zle: window.zle === 1, obrazy: document.querySelectorAll('img, main script').length,
          instrukcja: document.getElementById('instrukcja').textContent }));
        const linia = await wierszZachety();
        if (stan.zle || stan.obrazy > 0 || linia !== '' || !stan.instrukcja.startsWith('Z odnośnika nic nie wpisano: ') ||
            /[<>]|9{20}/.test(stan.instrukcja)) {
          blad(`the hash ${hash.slice(0, 40)}: ${JSON.stringify({ ...stan, linia })}`);
        }
      }
    } },
    // Keys as in a page: Tab leaves the terminal, and the line keeps what was typed; once the
    // view shows, the arrows step it from the terminal; the instruction says what to do now.
    // Eight restarts, each with an example list, and a resize narrow and back while scrolled up:
    // each leaves the terminal at its full height at a restart and showing its end.
    { nazwa: 'Tab, the arrows at once, restarts and resizes', silniki: wszystkie, przebieg: async () => {
      const terminalu = () => p.ocen(() => {
        const b = window.terminal.buffer.active;
        return { wiersze: window.terminal.rows, gora: b.viewportY, dol: b.baseY,
                 fokus: document.activeElement === window.terminal.textarea,
                 instrukcja: document.getElementById('instrukcja').textContent };
      });
      await zacznijOdNowa();
      const pelne = (await terminalu()).wiersze;
      if (!(await terminalu()).instrukcja.startsWith('Kliknij czarne pole poniżej, wpisz liczby')) blad(`the instruction: ${(await terminalu()).instrukcja}`);
      await p.kliknij('#terminal');
      await wpisz('4 2');
      await p.klawisz('Tab');
      if ((await terminalu()).fokus || (await wierszZachety()) !== '4 2') blad(`Tab stayed in the terminal: ${await wierszZachety()}`);
      await p.kliknij('#terminal');
      await wpisz(' 3\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      await p.kliknij('#terminal');
      await p.klawisz('ArrowRight');
      await p.klawisz('ArrowRight');
      if (!(await widok()).licznik.startsWith('Krok 2 z') || !(await terminalu()).instrukcja.includes('krok po kroku')) {
        blad(`the arrows from the terminal: ${(await widok()).licznik}, ${(await terminalu()).instrukcja}`);
      }
      await wpisz('\r');
      await sprawdzKoniec('Tab and the arrows', 0, 'Gotowe');
      if (!(await terminalu()).instrukcja.startsWith('Lekcja skończona.')) blad(`the instruction at the end: ${(await terminalu()).instrukcja}`);
      const naKoncu = async (kiedy) => {
        await czekaj(`the terminal's end ${kiedy}`, async () => { const t = await terminalu(); return t.gora === t.dol; }, 5)
          .catch(async () => blad(`${kiedy}: the terminal shows ${JSON.stringify(await terminalu())}`));
      };
      for (let runda = 1; runda <= 8; runda++) {
        await zacznijOdNowa();
        await czekaj(`the full height at restart ${runda}`, async () => (await terminalu()).wiersze === pelne, 5)
          .catch(async () => blad(`restart ${runda}: ${JSON.stringify(await terminalu())}, not ${pelne} rows`));
        await p.kliknij('#przyklady button[data-rodzaj="losowa"]');
        await p.kliknij('#terminal');
        await wpisz('\r');
        await czekajNaEkran(zachetaKoncowa);
        await naKoncu(`after restart ${runda}`);
        await wpisz('\r');
        await sprawdzKoniec(`restart ${runda}`, 0, 'Gotowe');
      }
      try {
        await p.ocen(() => window.terminal.scrollToTop());
        await p.rozmiar(500, 900);
        await naKoncu('at 500 pixels');
        await p.ocen(() => window.terminal.scrollToTop());
        await p.rozmiar(1300, 900);
        await naKoncu('back at 1300 pixels');
      } finally {
        await p.rozmiar(1300, 900);
      }
    } },
    // The trace line by line of 3 1 2, switched on by its box: every line the program runs, in
    // its order, lit in the code and in the pseudocode, with i, j and klucz in the variables'
    // table and the pointers i and j under their boxes (j at −1 left of the first box).
    { nazwa: 'the trace line by line', silniki: wszystkie, przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz('3 1 2\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      const kod = { petla: 'for (std::ptrdiff_t i = 1; i < dlugosc; ++i) {', wywolanie: 'wstawKlucz(t, i, obserwator);',
        klucz: 'const std::int32_t klucz = t[i];', poczatekJ: 'std::ptrdiff_t j = i - 1;', warunek: 'while (j >= 0) {',
        porownanie: 'if (!(klucz < t[j])) break;', przesuniecie: 't[j + 1] = t[j];', zmniejszenie: '--j;',
        wstawienie: 't[j + 1] = klucz;' };
      const pseudo = { petla: 'dla i od 1 do n − 1:', wywolanie: 'wstawKlucz(t, i)', klucz: 'klucz ← t[i]',
        poczatekJ: 'j ← i − 1', warunek: 'dopóki j ≥ 0:', porownanie: 'jeśli klucz ≥ t[j], to przerwij pętlę',
        przesuniecie: 't[j + 1] ← t[j]', zmniejszenie: 'j ← j − 1', wstawienie: 't[j + 1] ← klucz' };
      // The lines the program runs, with i, j and klucz after each: its sort run by hand.
      const t = [3, 1, 2];
      const oczekiwane = wykonaneWiersze(t);
      await p.kliknij('#kroki-wiersze');
      const naEkranie = () => p.ocen(() => {
        const w = window.lekcja.widok();
        const tekst = (id) => document.getElementById(id).textContent.replace(/\s*\(zmieniona\)$/, '');
        const pudelka = Array.from(document.querySelectorAll('#kroki-plansza .rzad .pudelko')).map((b) => b.getBoundingClientRect());
        // The box whose middle each pointer stands under; -1 left of the first box.
        const pod = (litera) => {
          const e = Array.from(document.querySelectorAll('#kroki-plansza .wskaznik')).find((x) => x.textContent.split(' ').includes(litera));
          if (!e) return null;
          const r = e.getBoundingClientRect();
          const x = (r.left + r.right) / 2;
          if (x < pudelka[0].left) return -1;
          return pudelka.findIndex((b) => b.left <= x && x <= b.right);
        };
        const lit = (id) => Array.from(document.querySelectorAll(`#${id} .biezacy code`)).map((c) => c.textContent.trim());
        return { krok: w.krok, kroki: w.kroki, linia: w.linia, zmienne: w.zmienne,
                 tabela: [tekst('zmienna-i'), tekst('zmienna-j'), tekst('zmienna-klucz')], i: pod('i'), j: pod('j'),
                 kod: lit('kod-linie'), pseudo: lit('kod-pseudo') };
      });
      const pokaz = (x) => (x === null ? '' : String(x).replace('-', '−'));
      for (let krok = 1; krok <= oczekiwane.length; krok++) {
        await p.kliknij('#kroki-naprzod');
        if (krok === 12) await p.kliknij('#kod-pseudokod'); // the second pass in the pseudocode
        const e = await naEkranie();
        const o = oczekiwane[krok - 1];
        const dobrze = e.krok === krok && e.kroki === oczekiwane.length && e.linia === kod[o.wiersz] &&
          e.zmienne.i === o.i && e.zmienne.j === o.j && e.zmienne.klucz === o.klucz &&
          e.tabela.join('|') === [o.i, o.j, o.klucz].map(pokaz).join('|') &&
          e.i === (o.i !== null && o.i < t.length ? o.i : null) && e.j === o.j &&
          e.kod.join('|') === kod[o.wiersz] && e.pseudo.join('|') === pseudo[o.wiersz];
        if (!dobrze) blad(`line by line, state ${krok}: ${JSON.stringify(e)}, expected ${JSON.stringify(o)}`);
      }
      await p.kliknij('#kroki-start');
      await p.ocen(() => window.lekcja.wiersze(false));
      if ((await p.ocen(() => [document.getElementById('kroki-wiersze').checked, window.lekcja.widok().kroki])).join() !== 'false,9') {
        blad('window.lekcja.wiersze(false) did not go back to the steps');
      }
      await p.kliknij('#kod-pseudokod');
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('the trace line by line', 0, 'Gotowe');
    } },
    // The table of passes after a lesson: the list before sorting and after each pass, as the
    // recorded steps left it, the key's place marked and the sorted part shaded, read as a table;
    // a row clicked, or Enter on its name, shows its pass's end. In Chromium, the page printed
    // and the worksheet printed, to PDF: no control of the page on either, the worksheet's
    // first page without the answers, a later page with them.
    { nazwa: 'the table of passes and the worksheet', silniki: wszystkie, przebieg: async () => {
      const lista = [5, 2, 4, 6, 1, 3];
      await p.kliknij('#terminal');
      await wpisz(lista.join(' ') + '\r');
      await czekaj('the view of the steps', async () => (await widok()).widac, 10);
      const kroki = await p.ocen(() => window.lekcja.kroki());
      const konce = kroki.filter((k) => k.rodzaj === 'wstawienie');
      const spodziewana = [{ naglowek: 'przed sortowaniem', liczby: lista.join(' '), klucz: -1, posortowanych: 1 },
        ...konce.map((k, i) => ({ naglowek: `po ${i + 1}. przebiegu`, liczby: k.tablica.join(' '), klucz: k.pozycja, posortowanych: i + 2 }))];
      const tabela = await p.ocen(() => Array.from(document.querySelectorAll('#przebiegi-tabela tbody tr')).map((tr) => {
        const liczby = Array.from(tr.cells).slice(1, -2);
        return { naglowek: tr.cells[0].textContent, liczby: liczby.map((c) => c.firstChild.textContent).join(' '),
                 klucz: liczby.findIndex((c) => c.classList.contains('klucz')),
                 posortowanych: liczby.filter((c) => c.classList.contains('posortowana')).length,
                 wiersz: tr.cells[0].tagName + tr.cells[0].scope };
      }));
      const naglowki = await p.ocen(() => Array.from(document.querySelectorAll('#przebiegi-tabela thead th')).map((t) => t.scope + ':' + t.textContent));
      // As arrays: WebDriver hands an object's keys back in an order of its own.
      const pola = (w) => [w.naglowek, w.liczby, w.klucz, w.posortowanych];
      if (JSON.stringify(tabela.map(pola)) !== JSON.stringify(spodziewana.map(pola)) || tabela.some((w) => w.wiersz !== 'THrow') ||
          naglowki.length !== lista.length + 3 || naglowki[1] !== 'col:miejsce 1') {
        blad(`the table of passes: ${JSON.stringify(tabela)}, headers ${naglowki}, expected ${JSON.stringify(spodziewana)}`);
      }
      const plansza = () => p.ocen(() => Array.from(document.querySelectorAll('#kroki-plansza .rzad .wartosc')).map((w) => w.textContent).join(' '));
      await p.kliknij('#przebiegi-tabela tbody tr:nth-child(4) td:nth-child(3)');
      if ((await plansza()) !== spodziewana[3].liczby || !(await widok()).licznik.includes('przebieg 3 z 5')) {
        blad(`a click on the row of pass 3 shows ${await plansza()}, ${(await widok()).licznik}`);
      }
      await p.ocen(() => document.querySelector('#przebiegi-tabela tbody tr:last-child button').focus());
      await p.klawisz('Enter');
      const naKoncu = await p.ocen(() => window.lekcja.widok());
      if ((await plansza()) !== spodziewana[5].liczby || naKoncu.krok !== naKoncu.kroki) blad(`Enter on the last row: ${await plansza()}`);
      await p.ocen(() => document.getElementById('przebiegi').scrollIntoView());
      await sprawdzDostepnosc(p, 'with the table of passes');
      await p.zrzut(path.join(katalogWynikow, `przebiegi-${silnik}.png`));
      if (silnik === 'chromium') {
        const kontrolki = ['Krok naprzód', 'Zacznij od nowa', 'Wyślij', 'Sprawdź się', 'Karta pracy (wydruk)', 'Odtwarzaj', 'Tempo', 'Podaj ciąg'];
        const strony = (plik) => {
          const tekst = execFileSync(process.env.PDFTOTEXT || 'pdftotext', [plik, '-'], { encoding: 'utf8' });
          return tekst.split('\f').filter((t) => t.trim() !== '').map((t) => t.replace(/\s+/g, ' '));
        };
        const zKontrolka = (s) => kontrolki.filter((k) => s.includes(k));
        const wiersze = spodziewana.map((w) => `${w.naglowek} ${w.liczby}`);
        const lekcjaPdf = path.join(katalogWynikow, 'lekcja.pdf');
        await p.karta.pdf({ path: lekcjaPdf, format: 'A4' });
        const wydruk = strony(lekcjaPdf).join(' ');
        if (!wiersze.every((w) => wydruk.includes(w)) || !/12 porównań i 9 przesunięć/.test(wydruk) || zKontrolka(wydruk).length > 0) {
          blad(`the printed lesson: ${wydruk.slice(0, 600)}; controls: ${zKontrolka(wydruk)}`);
        }
        await p.ocen(() => { window.drukuj = window.print; window.print = () => {}; });
        await p.kliknij('#karta-przycisk');
        const kartaPdf = path.join(katalogWynikow, 'karta-pracy.pdf');
        await p.karta.pdf({ path: kartaPdf, preferCSSPageSize: true });
        const [pierwsza, ...dalsze] = strony(kartaPdf);
        const odpowiedzi = dalsze.join(' ');
        if (!pierwsza || !pierwsza.includes('Imię i nazwisko') || !pierwsza.includes('Tablica przed sortowaniem: 5, 2, 4, 6, 1, 3') ||
            !pierwsza.includes('Wpisz zawartość tablicy po każdym przebiegu sortowania przez wstawianie') ||
            !pierwsza.includes('po 5. przebiegu') || wiersze.slice(1).some((w) => pierwsza.includes(w)) || pierwsza.includes('Odpowiedzi') ||
            !odpowiedzi.includes('Odpowiedzi') || !wiersze.every((w) => odpowiedzi.includes(w)) ||
            zKontrolka(pierwsza + odpowiedzi).length > 0) {
          blad(`the worksheet: page 1 ${JSON.stringify(pierwsza)}, then ${JSON.stringify(odpowiedzi.slice(0, 400))}`);
        }
        // Once printed, the page prints the lesson again.
        await p.ocen(() => { window.dispatchEvent(new Event('afterprint')); window.print = window.drukuj; });
        if (await p.ocen(() => document.body.classList.contains('drukuj-karte'))) blad('the worksheet is still what the page prints');
        // The lesson's worksheet carries its tasks: the questions on the pupil's pages, the answers after.
        if (!/Zadania 1\. Ile porównań wykona \d\. przebieg\? Odpowiedź:/.test(pierwsza + ' ' + odpowiedzi) ||
            !/Zadania 1\. Ile porównań wykona \d\. przebieg\? Odpowiedź: \d+\. W \d\. przebiegu klucz/.test(odpowiedzi)) {
          blad(`the worksheet's tasks: ${JSON.stringify((pierwsza + odpowiedzi).slice(0, 1500))}`);
        }
        // "Karty dla klasy": three sheets of 11 numbers from one seed, each its own list, no answer on
        // a pupil's pages, every answer right on the key's; the same seed, the same sheets.
        const klasa = await p.ocen(() => window.lekcja.kartyDlaKlasy(3, 11, 2026));
        const znowu = await p.ocen(() => window.lekcja.kartyDlaKlasy(3, 11, 2026));
        if (JSON.stringify(klasa) !== JSON.stringify(znowu) || new Set(klasa.listy.map(String)).size !== 3 ||
            !klasa.listy.every((l) => l.length === 11)) {
          blad(`the class's sheets from one seed: ${JSON.stringify(klasa.listy)}, ${JSON.stringify(znowu.listy)}`);
        }
        const klasaPdf = path.join(katalogWynikow, 'karty-dla-klasy.pdf');
        await p.karta.pdf({ path: klasaPdf, preferCSSPageSize: true });
        const surowy = execFileSync(process.env.PDFTOTEXT || 'pdftotext', [klasaPdf, '-'], { encoding: 'utf8' });
        const [przedKluczem, klucz] = surowy.split('Odpowiedzi do kart dla klasy (ziarno 2026)');
        const kartyUczniow = przedKluczem.split('Karta pracy: sortowanie przez wstawianie').slice(1);
        const plaski = (t) => t.replace(/\s+/g, ' ');
        if (klucz === undefined || kartyUczniow.length !== 3) blad(`the class's PDF: ${kartyUczniow.length} sheets, key ${klucz !== undefined}`);
        klasa.listy.forEach((l, i) => {
          const uczen = kartyUczniow[i];
          const m = modelZadan(l, krokiListy(l));
          const rzedy = krokiListy(l).filter((k) => k.rodzaj === rodzaje[3]).map((k, p) => `po ${p + 1}. przebiegu ${k.tablica.join(' ')}`);
          if (!plaski(uczen).includes(`Karta nr ${i + 1}`) || !plaski(uczen).includes(`Tablica przed sortowaniem: ${l.join(', ')}`) ||
              !uczen.includes('Imię i nazwisko') || !/^po 10\. przebiegu$/m.test(uczen) ||
              rzedy.some((r) => plaski(uczen).includes(r)) || /^Odpowiedź:[ \t]*\S/m.test(uczen)) {
            blad(`the pupil's sheet ${i + 1}: ${JSON.stringify(uczen.slice(0, 1500))}`);
          }
          const czesc = plaski(klucz.split(`Karta nr ${i + 1}: `)[1].split(`Karta nr ${i + 2}: `)[0]);
          const odpowiedziKarty = klasa.zadania[i].map((z) => {
            const o = m.odpowiedz(z);
            if (z.rodzaj === 'przypadek') return `lista ${'ABC'[o]}`;
            if (z.rodzaj === 'stabilnosc') return `najpierw ${z.dane.liczba} (nr ${o[0]}), potem ${z.dane.liczba} (nr ${o[1]})`;
            return String(o);
          });
          if (!czesc.startsWith(l.join(', ')) || !rzedy.every((r) => czesc.includes(r)) ||
              !odpowiedziKarty.every((o, k) => czesc.includes(`${k + 1}. ${klasa.zadania[i][k].pytanie}`) && czesc.includes(`Odpowiedź: ${o}. `))) {
            blad(`the key of sheet ${i + 1}: expected ${JSON.stringify(odpowiedziKarty)} in ${JSON.stringify(czesc.slice(0, 1500))}`);
          }
        });
        await p.ocen(() => window.dispatchEvent(new Event('afterprint')));
        if (await p.ocen(() => document.body.classList.contains('drukuj-karty'))) blad("the class's sheets are still what the page prints");
        // The button: an empty seed gets a new one, which the field then shows, and the sheets print.
        await p.ocen(() => {
          window.print = () => { window.wydrukowano = document.body.classList.contains('drukuj-karty'); };
          document.getElementById('karty-ile').value = '2';
          document.getElementById('karty-ziarno').value = '';
        });
        await p.kliknij('#karty-klasy-sterowanie button');
        const przycisk = await p.ocen(() => ({ ziarno: document.getElementById('karty-ziarno').value, wydrukowano: window.wydrukowano,
          karty: document.querySelectorAll('#karty-klasy .karta-ucznia').length }));
        if (!/^[0-9]+$/.test(przycisk.ziarno) || !przycisk.wydrukowano || przycisk.karty !== 2) blad(`"Drukuj karty dla klasy": ${JSON.stringify(przycisk)}`);
        await p.ocen(() => { window.dispatchEvent(new Event('afterprint')); window.print = window.drukuj; });
      }
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('the table of passes', 0, 'Gotowe');
    } },
    // The example lists are typed into the line as a pupil types, while the program waits for
    // the list; after a sorted, a random and a reversed lesson of ten, the chart of the cost has
    // three points, the reversed one at n(n - 1)/2.
    { nazwa: 'example lists and the chart of the cost', silniki: wszystkie, przebieg: async () => {
      const lekcja = async (rodzaj, sprawdz) => {
        await zacznijOdNowa();
        if (await p.ocen(() => document.getElementById('przyklady').hidden)) blad('no example lists at the prompt');
        await p.kliknij(`#przyklady button[data-rodzaj="${rodzaj}"]`);
        await czekaj(`the ${rodzaj} list typed`, async () => (await wierszZachety()).split(' ').length === 10, 5);
        const liczby = (await wierszZachety()).split(' ').map(Number);
        if (!sprawdz(liczby)) blad(`the ${rodzaj} list: ${liczby}`);
        // The terminal's field has the focus and holds the list typed, for a screen reader.
        const pole = await p.ocen(() => [document.activeElement === window.terminal.textarea, window.terminal.textarea.value]);
        if (!pole[0] || pole[1] !== liczby.join(' ')) blad(`after the ${rodzaj} list the field holds ${JSON.stringify(pole)}`);
        await wpisz('\r');
        await czekajNaEkran(zachetaKoncowa);
        const posortowana = [...liczby].sort((a, b) => a - b).join(', ');
        if (!(await ekran()).includes(`Dane posortowane przez wstawianie: ${posortowana}.`)) blad(`the ${rodzaj} list was not sorted`);
        if (!(await p.ocen(() => document.getElementById('przyklady').hidden))) blad('example lists while the program waits for ENTER');
        await wpisz('\r');
        await sprawdzKoniec(rodzaj, 0, 'Gotowe');
      };
      await lekcja('posortowana', (t) => t.every((v, i) => i === 0 || t[i - 1] <= v));
      await lekcja('losowa', (t) => t.every((v) => v >= 1 && v <= 99));
      await lekcja('malejaca', (t) => t.every((v, i) => i === 0 || t[i - 1] > v));
      const tabela = await p.ocen(() => Array.from(document.querySelectorAll('#koszt-tabela tbody tr'))
        .map((tr) => Array.from(tr.cells).map((c) => Number(c.textContent.replace(/\s/g, '')))));
      const kropki = await p.ocen(() => document.querySelectorAll('#koszt-wykres circle').length);
      if (tabela.length !== 3 || kropki !== 3 || tabela.some((w) => w[1] !== 10) || tabela[0][2] !== 9 ||
          tabela[0][3] !== 0 || tabela[2][2] !== 45 || tabela[2][3] !== 45 || tabela[2][5] !== 45) {
        blad(`the chart's table: ${JSON.stringify(tabela)}, ${kropki} points`);
      }
      // A lesson of 200 numbers keeps the three of 10 apart: the axes are logarithmic, with
      // labelled ticks, and the chart takes most of its section's width.
      await zacznijOdNowa();
      await wklej(Array.from({ length: 200 }, (_, i) => (i * 37) % 199).join(' ') + '\n');
      await czekajNaEkran(zachetaKoncowa);
      await wpisz('\r');
      await sprawdzKoniec('200 numbers', 0, 'Gotowe');
      // Each point with its lesson's n and comparisons, from the table beside it.
      const wykres = await p.ocen(() => ({
        punkty: Array.from(document.querySelectorAll('#koszt-wykres circle')).map((c, i) => {
          const r = c.getBoundingClientRect();
          const w = document.querySelectorAll('#koszt-tabela tbody tr')[i].cells;
          return [r.x + r.width / 2, r.y + r.height / 2, Number(w[1].textContent.replace(/\s/g, '')),
                  Number(w[2].textContent.replace(/\s/g, ''))];
        }),
        podpisy: Array.from(document.querySelectorAll('#koszt-wykres text')).map((t) => t.textContent),
        szerokosc: document.querySelector('#koszt-wykres svg').getBoundingClientRect().width / document.getElementById('koszt').clientWidth,
      }));
      // Lessons whose counts differ by a half or more stand apart (two random lists of 10 may
      // differ by a comparison or two, which no scale tells apart).
      const rozne = (a, b) => a[2] !== b[2] || Math.max(a[3], b[3]) >= 1.5 * Math.max(1, Math.min(a[3], b[3]));
      const odstepy = wykres.punkty.flatMap((a, i) => wykres.punkty.slice(i + 1).filter((b) => rozne(a, b))
        .map((b) => Math.hypot(a[0] - b[0], a[1] - b[1])));
      if (wykres.punkty.length !== 4 || Math.min(...odstepy) < 8 || wykres.szerokosc < 0.6 ||
          !['1', '10', '100'].every((t) => wykres.podpisy.includes(t))) {
        blad(`the chart of 10, 10, 10 and 200 numbers: ${JSON.stringify(wykres)}, the points ${odstepy.map(Math.round)} px apart`);
      }
      await p.ocen(() => document.getElementById('koszt').scrollIntoView());
      await sprawdzDostepnosc(p, 'with the chart of the cost');
      await p.zrzut(path.join(katalogWynikow, `koszt-${silnik}.png`));
      // One list replaces another in the line; the numbers with repeats come from 1 to 5.
      await zacznijOdNowa();
      await p.kliknij('#przyklady button[data-rodzaj="zPowtorzeniami"]');
      await czekaj('the list with repeats typed', async () => (await wierszZachety()).split(' ').length === 10, 5);
      const zPowtorzeniami = (await wierszZachety()).split(' ').map(Number);
      if (new Set(zPowtorzeniami).size === 10 || zPowtorzeniami.some((v) => v < 1 || v > 5)) blad(`the list with repeats: ${zPowtorzeniami}`);
      await p.kliknij('#przyklady button[data-rodzaj="losowa"]');
      await czekaj('the random list in its place', async () => (await wierszZachety()).split(' ').length === 10 &&
        (await wierszZachety()) !== zPowtorzeniami.join(' '), 5);
    } },
    // Editing as on a console, the screen showing the line that will be delivered: Home,
    // Delete, End, Left, Right, Backspace, Esc and Ctrl+U; a Tab and a wide character taken
    // back whole.
    { nazwa: 'editing as on a console', silniki: wszystkie, przebieg: async () => {
      // Each key, the cursor after it, and the echo. xterm.js's text area, where a screen reader
      // reads the line back, holds the line and the cursor.
      const edycja = [
        ['77', 2, '77'], [['Escape'], 0, ''],
        ['12 34', 5, '12 34'], [ctrl('u'), 0, ''],
        ['x1 2', 4, 'x1 2'], [['Home'], 0, 'x1 2'], [['Delete'], 0, '1 2'],
        ['3 ', 2, '3 1 2'], [['End'], 5, '3 1 2'], [{ wklej: '\t' }, 6, '3 1 2^I'],
        [['Backspace'], 5, '3 1 2'], ['9', 6, '3 1 29'], [['ArrowLeft'], 5, '3 1 29'],
        [['ArrowLeft'], 4, '3 1 29'], [['ArrowRight'], 5, '3 1 29'],
        [['Backspace'], 4, '3 1 9'], ['2', 5, '3 1 29'], [['Delete'], 5, '3 1 2'],
        [['ArrowUp'], 5, '3 1 2'], [['F2'], 5, '3 1 2'],
      ];
      const pole = () => p.ocen(() => {
        const t = window.terminal.textarea;
        return [t.value, t.selectionStart, t.selectionEnd];
      });
      for (const [klawisz, kursor, widac] of edycja) {
        await wpisz(klawisz);
        await czekaj(`the echo "${widac}" after ${JSON.stringify(klawisz)}`, async () => (await wierszZachety()) === widac, 5);
        const [tekst, od, doKonca] = await pole();
        if (tekst !== widac.replace('^I', '\t') || od !== kursor || doKonca !== kursor) {
          blad(`after ${JSON.stringify(klawisz)} the text area holds ${JSON.stringify([tekst, od, doKonca])}, not ${JSON.stringify([widac, kursor])}`);
        }
      }
      await wklej('中');
      await czekaj('a wide character echoed', async () => (await wierszZachety()) === '3 1 2中', 5);
      await wpisz(['Backspace']);
      await czekaj('the wide character taken back', async () => (await wierszZachety()) === '3 1 2', 5);
      await wpisz('\r', '\r');
      await sprawdzKoniec('editing', 0, 'Gotowe');
      await sprawdzBajty('editing', oczekiwane('droga_jednego_wejscia'));
    } },
    // An input method's composition in the middle of the line (the DevTools protocol's IME
    // calls): the composed letter goes in at the cursor, and the text area, which xterm.js reads
    // for it, holds the line again after it.
    { nazwa: 'a composition in the middle of the line', silniki: ['chromium'], przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz('1 3', ['ArrowLeft'], ['ArrowLeft']);
      const cdp = await p.karta.createCDPSession();
      await cdp.send('Input.imeSetComposition', { text: 'o', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.imeSetComposition', { text: 'ó', selectionStart: 1, selectionEnd: 1 });
      await cdp.send('Input.insertText', { text: 'ó' });
      await czekaj('the composed letter echoed at the cursor', async () => (await wierszZachety()) === '1ó 3', 5);
      await czekaj('the line in the text area', async () => (await p.ocen(() =>
        [window.terminal.textarea.value, window.terminal.textarea.selectionStart].join('|'))) === '1ó 3|2', 5);
      await wpisz(['Escape'], '3 1 2\r', '\r');
      await sprawdzKoniec('a composition', 0, 'Gotowe');
    } },
    // An emoji typed as keys (in WebKitGTK through WebDriver, a composition's end with no start)
    // is echoed once, and what was typed before it stays as it was.
    { nazwa: 'an emoji typed', silniki: wszystkie, przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz('1 2 ', '😀', ' 3');
      await czekaj('the emoji echoed once', async () => (await wierszZachety()) === '1 2 😀 3', 5);
      await wpisz('\r', '\r');
      await sprawdzKoniec('an emoji typed', 0, 'Gotowe');
      await sprawdzBajty('an emoji typed', zLinia('1 2  3', '1, 2, 3', '1, 2, 3'));
    } },
    // Ctrl+C at the prompt interrupts the lesson, as on a console.
    { nazwa: 'Ctrl+C at the prompt', silniki: wszystkie, przebieg: async () => {
      await wpisz('4 5', ctrl('c'));
      await sprawdzKoniec('Ctrl+C', 130, 'przerwana');
      await czekajNaEkran('4 5^C');
    } },
    // Pasted text goes to the program as a terminal passes it: ESC and C1 controls delivered
    // and removed by cleaning, echoed as visible stand-ins. The C1 erase sequences must not
    // erase the lesson from the screen.
    { nazwa: 'pasted controls', silniki: wszystkie, przebieg: async () => {
      await wklej('\x1b[31m5 4 3\n');
      await czekajNaEkran('^[[31m5 4 3');
      await wpisz('\r');
      await sprawdzKoniec('ESC pasted', 0, 'Gotowe');
      await sprawdzBajty('ESC pasted', zLinia('315 4 3', '315, 4, 3', '3, 4, 315'));
      await zacznijOdNowa();
      await wklej('1 \u009b3J\u009b2J\u009bH2\n');
      await czekajNaEkran('Dane posortowane przez wstawianie: 1, 322.');
      const poC1 = await ekran();
      if (!poC1.includes('===== SORTOWANIE PRZEZ WSTAWIANIE =====') || !poC1.includes('^[[3J^[[2J^[[H2')) {
        blad(`a pasted C1 control acted on the screen:\n${poC1.slice(0, 800)}`);
      }
      await wpisz('\r');
      await sprawdzKoniec('C1 pasted', 0, 'Gotowe');
      await sprawdzBajty('C1 pasted', zLinia('1 322', '1, 322', '1, 322'));
    } },
    // Text from input events (dictation, emoji pickers) arrives after a restart, with no key
    // pressed first: the DevTools protocol's insertText, in Chromium.
    { nazwa: 'text from input events after a restart', silniki: ['chromium'], przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz(ctrl('d'));
      await sprawdzKoniec('Ctrl-D', 1, 'bez wyniku');
      await zacznijOdNowa();
      const cdp = await p.karta.createCDPSession();
      await cdp.send('Input.insertText', { text: '12' });
      await czekaj('inserted text echoed', async () => (await wierszZachety()) === '12', 5);
      await wpisz('\r', '\r');
      await sprawdzKoniec('insertText', 0, 'Gotowe');
      await sprawdzBajty('insertText', zLinia('12', '12', '12'));
      await cdp.detach();
    } },
    // A pasted line of over 1 MB arrives whole: 150,000 ascending numbers.
    { nazwa: 'a pasted line of over 1 MB', silniki: wszystkie, przebieg: async () => {
      const liczby = Array.from({ length: 150000 }, (_, i) => String(1000000 + i));
      const wiersz = liczby.join(' ');
      const wklejono = Date.now();
      await wklej(wiersz + '\n');
      await czekajNaEkran(zachetaKoncowa, 60);
      console.log(`${silnik}: pasted line of ${wiersz.length} bytes: sorted list shown after ${Date.now() - wklejono} ms`);
      await wpisz('\r');
      await sprawdzKoniec('pasted line', 0, 'Gotowe');
      await sprawdzBajty('pasted line', zLinia(wiersz, liczby.join(', '), liczby.join(', ')));
    } },
    // A 20 MB line: the program's 65 MB of output reach the screen whole, through the page's
    // flow control (xterm.js drops what is written past about 50 MB not yet drawn).
    { nazwa: 'a 20 MB line', silniki: wszystkie, przebieg: async () => {
      const n = 2638888;
      const duze = Array.from({ length: n }, (_, i) => String(i + 1));
      const start = Date.now();
      await wklej('', n);
      await czekajNaEkran(zachetaKoncowa, 90);
      console.log(`${silnik}: pasted line of ${duze.join(' ').length} bytes: sorted list shown after ${Date.now() - start} ms`);
      const koniecListy = await ekran();
      if (!koniecListy.includes(`${n - 1}, ${n}.`)) blad('the end of the 20 MB list is not on the screen');
      await wpisz('\r');
      await sprawdzKoniec('20 MB line', 0, 'Gotowe');
      await sprawdzBajty('20 MB line', zLinia(duze.join(' '), duze.join(', '), duze.join(', ')));
    } },
    // The program in a worker of its own: while 300,000 numbers sort, the page answers, a line
    // under the terminal shows the progress, and Ctrl+C ends the program mid-sort, the page
    // saying so; the next lesson, from the spare worker, sorts 3 1 2. A sort of 100,000 numbers
    // shows its progress, which goes when the sort ends.
    { nazwa: 'a long sort in its own process', silniki: wszystkie, przebieg: async () => {
      const postepy = () => p.ocen(() => window.postepy);
      await p.ocen(() => {
        window.postepy = [];
        const e = document.getElementById('postep');
        new MutationObserver(() => { if (!e.hidden) window.postepy.push(e.textContent); })
          .observe(e, { attributes: true, childList: true, characterData: true, subtree: true });
      });
      await wklej(Array.from({ length: 300000 }, (_, i) => String(300000 - i)).join(' ') + '\n');
      await czekaj('the progress of the sort', async () => (await postepy()).length > 0 &&
        !(await p.ocen(() => document.getElementById('postep').hidden)), 60);
      const tekst = (await postepy())[0];
      if (!/^Sortowanie trwa: przebieg [\d\u00a0 ]+ z 299\u00a0999 · porównania: [\d\u00a0 ]+ · \d+,\d s$/.test(tekst)) {
        blad(`the progress reads ${JSON.stringify(tekst)}`);
      }
      const [instrukcja, przyklady] = await p.ocen(() => [document.getElementById('instrukcja').textContent,
                                                          document.getElementById('przyklady').hidden]);
      if (!instrukcja.startsWith('Program sortuje') || !przyklady) blad(`mid-sort the page says ${JSON.stringify(instrukcja)}, its examples ${przyklady ? 'hidden' : 'shown'}`);
      // The page answers mid-sort: a timer of its own runs.
      const zegar = await p.ocen(() => new Promise((r) => { const t = performance.now(); setTimeout(() => r(performance.now() - t), 10); }));
      const naciskOd = Date.now();
      await wpisz(ctrl('c'));
      await czekajNaKoniec('Ctrl+C mid-sort');
      console.log(`${silnik}: mid-sort, a 10 ms timer ran after ${Math.round(zegar)} ms; Ctrl+C ended the lesson ${Date.now() - naciskOd} ms after the key was sent`);
      if ((await status()) !== 130 || !(await zakonczenie()).includes('Ctrl+C')) blad(`Ctrl+C mid-sort: status ${await status()}, the end shows ${await zakonczenie()}`);
      if ((await p.ocen(() => window.lekcja.sortowanie())) !== null) blad('Ctrl+C came only after the sort had ended');
      if (!(await p.ocen(() => document.getElementById('postep').hidden))) blad('the progress stays after Ctrl+C');
      await zacznijOdNowa();
      await wpisz('3 1 2\r', '\r');
      await sprawdzKoniec('after Ctrl+C mid-sort', 0, 'Gotowe');
      await sprawdzBajty('after Ctrl+C mid-sort', zLinia('3 1 2', '3, 1, 2', '1, 2, 3'));
      if ((await p.ocen(() => window.lekcja.gdzie())) !== 'watek') blad('the next lesson ran on the page\'s thread');
      await zacznijOdNowa();
      await p.ocen(() => { window.postepy = []; });
      // Descending: 5·10⁹ moves, seconds here, and far over the progress's first 100 ms on any
      // machine.
      const lista = Array.from({ length: 100000 }, (_, i) => String(100000 - i));
      await wklej(lista.join(' ') + '\n');
      await czekajNaEkran(zachetaKoncowa, 300);
      if ((await postepy()).length === 0) blad('a sort of 100,000 numbers showed no progress');
      if (!(await p.ocen(() => document.getElementById('postep').hidden))) blad('the progress stays after the sort');
      await wpisz('\r');
      await sprawdzKoniec('100,000 numbers', 0, 'Gotowe');
    } },
    // A fault in the program's worker, once the line has reached it, ends the lesson with the
    // page's sentence, and so does the next lesson's, in the spare worker, which faults alike.
    { nazwa: 'a fault in the worker', silniki: ['chromium', 'firefox'], przebieg: async () => {
      const t = await p.nowaKarta({ width: 1300, height: 900 });
      try {
        // The workers' script with a line of its own: a throw at the first line delivered.
        await t.karta.evaluateOnNewDocument(() => {
          const utworz = URL.createObjectURL;
          URL.createObjectURL = (b) => utworz(new Blob([b, "\nself.addEventListener('message', function (z) {" +
            " if (z.data.co === 'linia' && !self.zepsuty) { self.zepsuty = true; setTimeout(function () { throw new Error('a fault'); }); } });"]));
        });
        await t.otworz(adres);
        const czekajT = async (warunek) => {
          for (let proba = 0; proba < 200 && !(await t.ocen(warunek)); proba++) await new Promise((r) => setTimeout(r, 50));
        };
        await czekajT(() => new TextDecoder().decode(window.lekcja.wyjscie()).includes('oddzielonych spacją:'));
        await t.kliknij('#terminal');
        await t.wpisz('3 1 2\r');
        await czekajT(() => window.lekcja.status() !== null);
        const [stan, slowa] = await t.ocen(() => [window.lekcja.status(), document.getElementById('status').textContent]);
        if (stan !== -1 || !slowa.startsWith('Coś poszło nie tak')) blad(`a fault in the worker: status ${stan}, the page says ${JSON.stringify(slowa)}`);
        await t.kliknij('#od-nowa');
        await czekajT(() => new TextDecoder().decode(window.lekcja.wyjscie()).includes('oddzielonych spacją:'));
        await t.kliknij('#terminal');
        await t.wpisz('3 1 2\r', '\r');
        await czekajT(() => window.lekcja.status() !== null);
        // Each worker faults at its first line: the next lesson faults too, and says so again.
        const drugi = await t.ocen(() => window.lekcja.status());
        if (drugi !== -1) blad(`the lesson after a fault: status ${drugi}`);
      } finally {
        await t.karta.close();
      }
    } },
    // Where no worker can be made, the program runs on the page's thread, as before.
    { nazwa: 'a page without workers', silniki: ['chromium', 'firefox'], przebieg: async () => {
      const t = await p.nowaKarta({ width: 1300, height: 900 });
      try {
        await t.karta.evaluateOnNewDocument(() => { delete window.Worker; });
        await t.otworz(adres);
        const wyjscie = () => t.ocen(() => new TextDecoder().decode(window.lekcja.wyjscie()));
        for (let proba = 0; proba < 200 && !(await wyjscie()).includes(zacheta); proba++) await new Promise((r) => setTimeout(r, 50));
        await t.kliknij('#terminal');
        await t.wpisz('3 1 2\r');
        for (let proba = 0; proba < 200 && !(await wyjscie()).includes(zachetaKoncowa); proba++) await new Promise((r) => setTimeout(r, 50));
        await t.wpisz('\r');
        for (let proba = 0; proba < 200 && (await t.ocen(() => window.lekcja.status())) === null; proba++) await new Promise((r) => setTimeout(r, 50));
        const [gdzie, stan, tekst] = await t.ocen(() => [window.lekcja.gdzie(), window.lekcja.status(), new TextDecoder().decode(window.lekcja.wyjscie())]);
        if (gdzie !== 'strona' || stan !== 0 || !tekst.includes('1, 2, 3')) blad(`without workers: ${gdzie}, status ${stan}, ${JSON.stringify(tekst.slice(-120))}`);
      } finally {
        await t.karta.close();
      }
    } },
    // A lesson of 10,000 numbers can be read back to its title: the terminal keeps 9,001 rows.
    { nazwa: 'a lesson read back to its title', silniki: ['chromium'], przebieg: async () => {
      await wklej('', 10000);
      await czekajNaEkran(zachetaKoncowa, 30);
      const pierwszy = await p.ocen(() => window.terminal.buffer.active.getLine(1).translateToString(true));
      if (pierwszy !== '===== SORTOWANIE PRZEZ WSTAWIANIE =====') blad(`the scrollback starts with ${JSON.stringify(pierwszy)}`);
      await wpisz('\r');
      await sprawdzKoniec('10,000 numbers', 0, 'Gotowe');
    } },
    // Keys typed at once after a restart, before the program has written anything, are echoed
    // after its prompt.
    { nazwa: 'keys typed before the first output', silniki: ['chromium'], przebieg: async () => {
      await p.kliknij('#terminal');
      await wpisz(ctrl('d'));
      await sprawdzKoniec('Ctrl-D', 1, 'bez wyniku');
      await p.kliknij('#od-nowa');
      await wpisz('5 3');
      await czekaj('keys typed before the first output echoed after the prompt',
        async () => (await wierszZachety()) === '5 3', 5);
      const gora = await p.ocen(() => window.terminal.buffer.active.getLine(0).translateToString(true));
      if (gora !== '') blad(`the top row shows ${JSON.stringify(gora)}`);
      await wpisz(ctrl('u'));
    } },
    // Keys typed while the focus is on the page itself, not on the terminal, still reach it.
    { nazwa: 'keys typed away from the terminal', silniki: wszystkie, przebieg: async () => {
      await p.ocen(() => { document.activeElement.blur(); });
      await wpisz('6 5');
      await czekaj('keys typed away from the terminal echoed', async () => (await wierszZachety()) === '6 5', 5);
      await wpisz(ctrl('u'));
    } },
    // Chromium's accessibility tree: the lesson's texts in Polish, and the input's Polish name.
    { nazwa: "Chromium's accessibility tree", silniki: ['chromium'], przebieg: async () => {
      await wpisz('3 1 2\r');
      await czekajNaEkran(zachetaKoncowa);
      const drzewo = JSON.stringify(await p.karta.accessibility.snapshot({ interestingOnly: false }));
      for (const tekst of ['SORTOWANIE PRZEZ WSTAWIANIE', 'nieposortowaną', zacheta,
        'Zawartość danych po oczyszczeniu: 3 1 2.', 'Dane posortowane przez wstawianie: 1, 2, 3.',
        zachetaKoncowa, 'Pole lekcji: tu wpisujesz liczby', 'Sortowanie krok po kroku',
        'dzielona jest logicznie na dwie tablice: posortowaną']) {
        if (!drzewo.includes(tekst)) blad(`the accessibility tree lacks "${tekst}"`);
      }
      // The log's lines in the tree in the program's order.
      const miejsca = ['SORTOWANIE PRZEZ WSTAWIANIE', 'DEFINICJA:', zacheta, 'Zawartość danych po oczyszczeniu: 3 1 2.',
        'Dane posortowane przez wstawianie: 1, 2, 3.', zachetaKoncowa].map((t) => drzewo.indexOf(t));
      if (!miejsca.every((m, i) => m >= 0 && (i === 0 || m > miejsca[i - 1]))) blad(`the log's lines in the tree are out of order: ${miejsca}`);
      if (drzewo.includes('Terminal input')) blad('the accessibility tree still names the input in English');
      // The buttons are named without their symbols, which are for the eyes.
      const wezly = async (warunek) => {
        const znalezione = [];
        const szukaj = (w) => { if (warunek(w)) znalezione.push(w); (w.children || []).forEach(szukaj); };
        szukaj(await p.karta.accessibility.snapshot());
        return znalezione;
      };
      const przyciski = (await wezly((w) => w.role === 'button')).map((w) => w.name);
      for (const nazwa of ['Na początek', 'Krok wstecz', 'Odtwarzaj', 'Krok naprzód', 'Sprawdź się']) {
        if (!przyciski.includes(nazwa)) blad(`no button is named "${nazwa}": ${JSON.stringify(przyciski)}`);
      }
      // "Odtwarzaj" keeps its name while it plays, and is pressed.
      const graj = async () => (await wezly((w) => w.name === 'Odtwarzaj')).map((w) => `${w.role}:${w.pressed}`).join();
      const stany = [await graj()];
      await p.kliknij('#kroki-graj');
      stany.push(await graj());
      await p.kliknij('#kroki-graj');
      stany.push(await graj());
      if (stany.join(' ') !== 'button:false button:true button:false') blad(`"Odtwarzaj" as a toggle: ${stany.join(' ')}`);
      await p.kliknij('#terminal');
      await wpisz('\r');
      await sprawdzKoniec('the accessibility tree', 0, 'Gotowe');
    } },
    // Ctrl+C over a selection copies it, and Ctrl+V pastes: both left to the browser.
    { nazwa: 'copy and paste', silniki: ['chromium'], przebieg: async () => {
      await p.ocen(() => {
        const bufor = window.terminal.buffer.active;
        for (let y = 0; y < bufor.length; y++) {
          const x = bufor.getLine(y).translateToString(true).indexOf('DEFINICJA:');
          if (x >= 0) { window.terminal.select(x, y, 9); return; } // "DEFINICJA"
        }
      });
      await wpisz(ctrl('c'));
      if ((await status()) !== null) blad('Ctrl+C over a selection interrupted the lesson');
      await p.ocen(() => window.terminal.clearSelection());
      await wpisz('7 ', ctrl('v'));
      await czekaj('the copied text pasted', async () => (await wierszZachety()) === '7 DEFINICJA', 5);
      await wpisz(ctrl('u'), '4\r', '\r');
      await sprawdzKoniec('copy and paste', 0, 'Gotowe');
    } },
    // A classroom's screens, as the browser leaves them (a 1366 × 768 laptop, a 1280 × 800 one,
    // a Full HD projector, and 1920 × 1080 at 150 % zoom, in CSS pixels at 1.5 device pixels
    // each where the engine zooms): once 6, 10 and 20 numbers are sorted, at every fifth step,
    // the terminal's row with the sorted list, the board, the sentence, "Krok naprzód" and the
    // lit line of code are all on the screen, the page not scrolled for 6 and 10 numbers; the
    // view's type follows the terminal's; a box that nothing has touched keeps its bar's height;
    // and once the lesson is over, the end message and the button show too.
    { nazwa: "a classroom's screens", silniki: wszystkie, przebieg: async () => {
      try {
        for (const [szer, wys, najmniejszaCzcionka, skala] of [[1366, 657, 16], [1280, 689, 14], [1920, 969, 22], [1280, 646, 14, 1.5]]) {
          await p.rozmiar(szer, wys, skala);
          for (const lista of [[5, 3, 8, 1, 9, 2], [12, 45, 7, 88, 3, 61, 29, 90, 14, 5],
                               [12, 45, 7, 88, 3, 61, 29, 90, 14, 5, 77, 33, 50, 21, 68, 9, 95, 40, 56, 18]]) {
            await p.otworz(adres);
            await czekajNaEkran(zacheta);
            await p.kliknij('#terminal');
            await wpisz(lista.join(' ') + '\r');
            await czekaj('the view of the steps', async () => (await widok()).widac, 10);
            const naEkranie = () => p.ocen(naEkranieWidok);
            const dobrze = (e) => e.lista && e.plansza && e.zdanie && e.naprzod && e.kod &&
              (lista.length > 10 || e.przewiniete === 0) &&
              e.kolumny === 120 && e.czcionka >= najmniejszaCzcionka && e.tekst >= 0.8 * e.czcionka &&
              e.wartosc >= 0.8 * e.czcionka && e.nr >= 12;
            const wynik = await czekaj(`at ${szer} × ${wys} the sorted list and the view together`,
              async () => dobrze(await naEkranie()), 5).catch((e) => e);
            await new Promise((r) => setTimeout(r, 300)); // WebKitGTK's picture lags its page
            await p.zrzut(path.join(katalogWynikow, `klasa-${szer}x${wys}-${lista.length}-${silnik}.png`));
            if (wynik instanceof Error) blad(`${wynik.message.split('\n')[0]}: ${JSON.stringify(await naEkranie())}`);
            console.log(`${silnik}: at ${szer} × ${wys}${skala && silnik !== 'webkit' ? ` (×${skala})` : ''}, ${lista.length} numbers: "Krok naprzód" ends at ${(await naEkranie()).dolNaprzod} px`);
            // Every fifth step, and the last: still all on the screen; the box that starts last is
            // untouched until the last pass, its bar as high at every step before. The steps of
            // 6 and 10 numbers are clicked one by one, those of 20 taken five at a time.
            const kroki = (await p.ocen(() => window.lekcja.widok())).kroki;
            const wysokosci = [];
            for (let krok = lista.length > 10 ? 5 : 1; krok <= kroki; krok += lista.length > 10 ? 5 : 1) {
              if (lista.length > 10) await p.ocen(() => window.lekcja.przejdz(5));
              else await p.kliknij('#kroki-naprzod');
              if (krok < kroki - 2 * lista.length) {
                wysokosci.push(await p.ocen((nr) => Array.from(document.querySelectorAll('#kroki-plansza .rzad .pudelko'))
                  .find((b) => b.querySelector('.indeks').textContent === nr).querySelector('.slupek').offsetHeight, `nr ${lista.length}`));
              }
              if (krok % 5 !== 0 && krok !== kroki) continue;
              const e = await naEkranie();
              if (!dobrze(e)) blad(`at ${szer} × ${wys}, ${lista.length} numbers, step ${krok}: ${JSON.stringify(e)}`);
            }
            if (new Set(wysokosci).size > 1) blad(`at ${szer} × ${wys} an untouched bar changes height: ${wysokosci}`);
            // Line by line, the code's every line lit in turn, its last ones too, with the rest.
            if (lista.length === 6) {
              await p.ocen(() => { window.lekcja.wiersze(true); window.lekcja.przejdz(-1e6); });
              const wierszy = (await p.ocen(() => window.lekcja.widok())).kroki;
              for (let krok = 1; krok <= wierszy; krok++) {
                await p.ocen(() => window.lekcja.przejdz(1));
                const e = await naEkranie();
                if (!dobrze(e)) blad(`at ${szer} × ${wys}, line by line, step ${krok}: ${JSON.stringify(e)}`);
              }
              await p.ocen(() => window.lekcja.wiersze(false));
            }
            await p.kliknij('#terminal');
            await wpisz('\r');
            await sprawdzKoniec(`${szer} × ${wys}`, 0, 'Gotowe');
            const koniec = await p.ocen(() => document.getElementById('od-nowa').getBoundingClientRect().bottom <= innerHeight);
            if (!koniec) blad(`at ${szer} × ${wys} the end's button is below the window`);
          }
        }
      } finally {
        await p.rozmiar(1300, 900);
      }
    } },
    // The projector's mode, at a Full HD projector's window and at a laptop's (at 150 % too): the
    // view's texts at least 1/36 of the window's height; 6 numbers' boxes across most of the
    // board's width; for 6 and 10 numbers at every fifth step and for 20 at every step, the
    // terminal's row with the sorted list, the board, the sentence, "Krok naprzód" and the lit
    // line of code on the screen together; the mode on through "Zacznij od nowa".
    { nazwa: "the projector's mode", silniki: wszystkie, przebieg: async () => {
      try {
        for (const [szer, wys, skala] of [[1920, 969], [1366, 657], [1280, 646, 1.5]]) {
          await p.rozmiar(szer, wys, skala);
          await p.otworz(adres);
          await czekajNaEkran(zacheta);
          for (const lista of [[5, 3, 8, 1, 9, 2], [12, 45, 7, 88, 3, 61, 29, 90, 14, 5],
                               [12, 45, 7, 88, 3, 61, 29, 90, 14, 5, 77, 33, 50, 21, 68, 9, 95, 40, 56, 18]]) {
            await zacznijOdNowa();
            await p.kliknij('#terminal');
            await wpisz(lista.join(' ') + '\r');
            await czekaj('the view of the steps', async () => (await widok()).widac, 10);
            if (lista.length === 6) await p.kliknij('#kroki-rzutnik');
            if (!(await p.ocen(() => document.getElementById('kroki-rzutnik').checked && document.body.classList.contains('rzutnik')))) {
              blad(`at ${szer} × ${wys}, ${lista.length} numbers: the projector's mode is off`);
            }
            const dobrze = (e) => e.lista && e.plansza && e.zdanie && e.naprzod && e.kod &&
              Math.min(e.tekst, e.nr, e.przycisk, e.kodu, e.legendy, e.wskazowki, e.opisu) >= e.okno / 36 - 0.01;
            const wynik = await czekaj(`at ${szer} × ${wys} the projector's view and the sorted list together`,
              async () => dobrze(await p.ocen(naEkranieWidok)), 5).catch((e) => e);
            await new Promise((r) => setTimeout(r, 300)); // WebKitGTK's picture lags its page
            await p.zrzut(path.join(katalogWynikow, `rzutnik-${szer}x${wys}-${lista.length}-${silnik}.png`));
            if (wynik instanceof Error) blad(`${wynik.message.split('\n')[0]}: ${JSON.stringify(await p.ocen(naEkranieWidok))}`);
            if (lista.length === 6) {
              const zajete = await p.ocen(() => {
                const b = Array.from(document.querySelectorAll('#kroki-plansza .rzad .pudelko'));
                const plansza = document.getElementById('kroki-plansza').getBoundingClientRect();
                return (b[b.length - 1].getBoundingClientRect().right - b[0].getBoundingClientRect().left) / plansza.width;
              });
              if (zajete < 0.75) blad(`at ${szer} × ${wys} 6 boxes take ${zajete.toFixed(2)} of the board's width`);
            }
            // 20 numbers, whose board takes two rows, at every step; the others at every fifth.
            const kroki = (await p.ocen(() => window.lekcja.widok())).kroki;
            const co = lista.length === 20 ? 1 : 5;
            for (let krok = co; krok <= kroki; krok += co) {
              await p.ocen((d) => window.lekcja.przejdz(d), co);
              const e = await p.ocen(naEkranieWidok);
              if (!dobrze(e)) blad(`in the projector's mode at ${szer} × ${wys}, ${lista.length} numbers, step ${krok}: ${JSON.stringify(e)}`);
            }
            console.log(`${silnik}: the projector's mode at ${szer} × ${wys}${skala && silnik !== 'webkit' ? ` (×${skala})` : ''}, ${lista.length} numbers: "Krok naprzód" ends at ${(await p.ocen(naEkranieWidok)).dolNaprzod} px`);
            await p.kliknij('#terminal');
            await wpisz('\r');
            await sprawdzKoniec(`the projector's mode at ${szer} × ${wys}`, 0, 'Gotowe');
          }
        }
      } finally {
        await p.rozmiar(1300, 900);
      }
    } },
    // The exercise keeps its key and the front place in the window at every question, at a
    // laptop's window and a Full HD projector's, in the normal and the projector's mode, for 10
    // and 20 numbers: each question answered at the front, the grade and the pass skipped.
    { nazwa: 'the key in view at every question', silniki: wszystkie, przebieg: async () => {
      try {
        for (const [szer, wys, rzutnik] of [[1366, 657, false], [1366, 657, true], [1920, 969, false], [1920, 969, true]]) {
          await p.rozmiar(szer, wys);
          for (const lista of [[57, 12, 93, 45, 8, 71, 36, 99, 24, 63],
                               [57, 12, 93, 45, 8, 71, 36, 99, 24, 63, 5, 82, 17, 50, 39, 76, 28, 91, 14, 67]]) {
            await p.otworz(adres);
            await czekajNaEkran(zacheta);
            await p.kliknij('#terminal');
            await wpisz(lista.join(' ') + '\r');
            await czekaj('the view of the steps', async () => (await widok()).widac, 10);
            if (rzutnik) await p.kliknij('#kroki-rzutnik');
            await p.kliknij('#cwiczenie-przycisk');
            const pytania = [];
            for (let proba = 0; proba < 200; proba++) {
              const w = await p.ocen(() => {
                const c = window.lekcja.widok().cwiczenie;
                if (c.pytanie === null) return { koniec: document.getElementById('cwiczenie-znowu').hidden === false };
                const k = document.querySelector('#kroki-plansza .pudelko.klucz').getBoundingClientRect();
                const m = document.querySelector('#kroki-plansza .miejsce-klucza').getBoundingClientRect();
                return { pytanie: c.pytanie, gora: k.top, dol: Math.max(k.bottom, m.bottom), gornaMiejsca: m.top, okno: innerHeight };
              });
              if (w.koniec) break;
              if (w.pytanie !== undefined) {
                pytania.push(w);
                await p.ocen(() => window.lekcja.odpowiedz(0));
              }
              await p.ocen(() => window.lekcja.przejdz(1));
            }
            const poza = pytania.filter((w) => Math.min(w.gora, w.gornaMiejsca) < 0 || w.dol > w.okno);
            if (pytania.length !== lista.length - 1 || poza.length > 0) {
              blad(`at ${szer} × ${wys}${rzutnik ? ', projector' : ''}, ${lista.length} numbers: ${pytania.length} questions, ` +
                   `the key or the front place out of the window at ${JSON.stringify(poza)}`);
            }
            console.log(`${silnik}: at ${szer} × ${wys}${rzutnik ? ' (projector)' : ''}, ${lista.length} numbers, every question: ` +
                        `the key's top from ${Math.round(Math.min(...pytania.map((w) => w.gora)))} px, the lowest bottom ` +
                        `${Math.round(Math.max(...pytania.map((w) => w.dol)))} px`);
            if (rzutnik) await p.kliknij('#kroki-rzutnik');
          }
        }
      } finally {
        await p.rozmiar(1300, 900);
      }
    } },
    // 50 numbers at 1366 by 768: every box within the window's width, the page not scrolled
    // sideways, and each part's bar spanning exactly the boxes of its part, row by row.
    { nazwa: 'fifty numbers on a classroom screen', silniki: wszystkie, przebieg: async () => {
      try {
        await p.rozmiar(1366, 768);
        await p.otworz(adres);
        await czekajNaEkran(zacheta);
        await p.kliknij('#terminal');
        const liczby = Array.from({ length: 50 }, (_, i) => (i % 3 === 0 ? -2147483648 + i : ((i * 37) % 101) - 50));
        await wpisz(liczby.join(' ') + '\r');
        await czekaj('the view of the steps', async () => (await widok()).widac, 10);
        for (let krok = 0; krok < 40; krok++) {
          const g = await p.ocen(() => {
            const pudelka = Array.from(document.querySelectorAll('#kroki-plansza .rzad .pudelko'));
            const poza = pudelka.filter((b) => { const r = b.getBoundingClientRect(); return r.left < 0 || r.right > innerWidth; }).length;
            // Each row's bars against its boxes: the sorted part's from the row's first box.
            const zle = [];
            document.querySelectorAll('#kroki-plansza .czesci').forEach((czesci) => {
              let rzad = czesci.previousElementSibling;
              while (!rzad.classList.contains('rzad')) rzad = rzad.previousElementSibling;
              const bx = Array.from(rzad.querySelectorAll('.pudelko'));
              let od = 0;
              for (const pasek of czesci.querySelectorAll('.pasek')) {
                const klasa = pasek.classList.contains('posortowana') ? 'posortowana' : 'nieposortowana';
                let ile = 0;
                while (od + ile < bx.length && bx[od + ile].classList.contains(klasa)) ile++;
                const r = pasek.getBoundingClientRect();
                const lewy = bx[od].getBoundingClientRect().left;
                const prawy = bx[od + ile - 1].getBoundingClientRect().right;
                if (ile === 0 || Math.abs(r.left - lewy) > 1 || Math.abs(r.right - prawy) > 1) zle.push(klasa);
                od += ile;
              }
              if (od !== bx.length) zle.push('boxes with no bar');
            });
            return { poza, zle, szeroka: document.documentElement.scrollWidth > innerWidth };
          });
          if (g.poza > 0 || g.zle.length > 0 || g.szeroka) blad(`50 numbers, step ${krok}: ${JSON.stringify(g)}`);
          await p.kliknij('#kroki-naprzod');
        }
        await p.zrzut(path.join(katalogWynikow, `piecdziesiat-${silnik}.png`));
        await p.kliknij('#terminal');
        await wpisz('\r');
        await sprawdzKoniec('50 numbers', 0, 'Gotowe');
      } finally {
        await p.rozmiar(1300, 900);
      }
    } },
    // A phone: the learner's own keyboard types into a text field, composing each word and
    // committing it (the DevTools protocol's IME calls), with a Polish letter composed that
    // cleaning removes, and the field's own editing keys; its echo shows in the terminal.
    { nazwa: 'a phone', silniki: ['chromium'], przebieg: async () => {
      const t = await p.telefon();
      const n = narzedzia(t);
      await t.otworz(adres);
      await n.czekajNaEkran(zacheta);
      if (await t.ocen(() => document.getElementById('pole-dotykowe').hidden)) blad('no text field on a touch screen');
      await t.karta.tap('#wpis');
      const cdp = await t.karta.createCDPSession();
      const komponuj = async (slowo) => {
        await cdp.send('Input.imeSetComposition', { text: slowo, selectionStart: slowo.length, selectionEnd: slowo.length });
        await cdp.send('Input.insertText', { text: slowo });
      };
      for (const slowo of ['5', ' -3', ' 12']) await komponuj(slowo);
      await n.czekaj('the composed words echoed', async () => (await n.wierszZachety()) === '5 -3 12', 5);
      await t.karta.keyboard.press('Enter');
      await n.czekajNaEkran(zachetaKoncowa);
      await t.karta.keyboard.press('Enter');
      await n.sprawdzKoniec('phone', 0, 'Gotowe');
      await n.sprawdzBajty('phone', zLinia('5 -3 12', '5, -3, 12', '-3, 5, 12'));
      await t.zrzut(path.join(katalogWynikow, 'telefon.png'));

      await n.zacznijOdNowa();
      await t.karta.tap('#wpis');
      for (const slowo of ['7', ' ą', '9']) await komponuj(slowo);
      await t.karta.keyboard.press('ArrowLeft');
      await t.karta.keyboard.type('4');
      await t.karta.keyboard.press('End');
      await t.karta.keyboard.press('Backspace');
      await t.karta.keyboard.type('8');
      await n.czekaj('the field edited', async () => (await n.wierszZachety()) === '7 ą48', 5);
      await t.karta.keyboard.press('Enter');
      await n.czekajNaEkran(zachetaKoncowa);
      await t.karta.keyboard.press('Enter');
      await n.sprawdzKoniec('phone, edited', 0, 'Gotowe');
      await n.sprawdzBajty('phone, edited', zLinia('7 48', '7, 48', '7, 48'));

      // Keys typed while the field lacks the focus go where its caret was, and so do the next.
      await n.zacznijOdNowa();
      await t.karta.tap('#wpis');
      await t.karta.keyboard.type('1234');
      await t.karta.keyboard.press('ArrowLeft');
      await t.karta.keyboard.press('ArrowLeft');
      await t.ocen(() => { document.getElementById('wpis').blur(); });
      await t.karta.keyboard.type('ab');
      await n.czekaj('keys typed away from the field, at its caret', async () => (await n.wierszZachety()) === '12ab34', 5);
      await t.ocen(() => { document.getElementById('wpis').blur(); });
      await t.karta.keyboard.press('Home');
      await t.karta.keyboard.type('9');
      await n.czekaj('Home away from the field, then a key', async () => (await n.wierszZachety()) === '912ab34', 5);
      await cdp.detach();

      // As the view first shows, the page scrolls its first row of boxes above the step bar, for
      // a short list and a long one; the link under the terminal leads to the view where it has
      // not; stepping through a list of 20, the box in play is always on the screen.
      await t.karta.keyboard.press('Enter');
      await n.czekajNaEkran(zachetaKoncowa);
      await t.karta.keyboard.press('Enter');
      await n.sprawdzKoniec('phone, away from the field', 0, 'Gotowe');
      await n.zacznijOdNowa();
      await t.karta.tap('#wpis');
      const pierwszyRzad = () => t.ocen(() => {
        const r = document.querySelector('#kroki-plansza .rzad');
        return r !== null && r.getBoundingClientRect().top >= 0 &&
          r.getBoundingClientRect().bottom <= document.getElementById('pasek-krokow').getBoundingClientRect().top;
      });
      await t.karta.keyboard.type('5 3 8 1 9 2');
      await t.karta.keyboard.press('Enter');
      await n.czekaj('6 numbers: the first row of boxes above the bar as the view shows', pierwszyRzad, 10);
      await t.karta.keyboard.press('Enter');
      await n.sprawdzKoniec('phone, 6 numbers', 0, 'Gotowe');
      await n.zacznijOdNowa();
      await t.karta.tap('#wpis');
      await t.karta.keyboard.type('7 2 9 4 1 12 5 18 3 11 20 6 15 8 13 10 19 14 17 16');
      await t.karta.keyboard.press('Enter');
      await n.czekaj('20 numbers: the first row of boxes above the bar as the view shows', pierwszyRzad, 10);
      // Scrolled back to the terminal, the link leads down to the view again.
      await t.ocen(() => window.scrollTo(0, 0));
      await n.czekaj('the link to the view on the screen', () => t.ocen(() => {
        const a = document.getElementById('do-krokow');
        const r = a.getBoundingClientRect();
        return !a.hidden && r.top >= 0 && r.bottom <= innerHeight;
      }), 10);
      await t.karta.tap('#do-krokow');
      // The step buttons and the sentence are a bar at the screen's foot, the buttons in one place
      // at every step; the box in play and the key show above the bar.
      const ileKrokow = await t.ocen(() => window.lekcja.kroki().length);
      const naEkranie = () => t.ocen(() => {
        const r = (e) => { if (!e) return null; const g = e.getBoundingClientRect(); return [Math.round(g.top), Math.round(g.bottom)]; };
        const pasek = r(document.getElementById('pasek-krokow'));
        const widac = (g) => g === null || (g[0] >= 0 && g[1] <= pasek[0]);
        const wGrze = r(document.querySelector('#kroki-plansza .pudelko[data-znak]'));
        const klucz = r(document.querySelector('#kroki-plansza .pudelko.klucz'));
        return { naprzod: r(document.getElementById('kroki-naprzod')), zdanie: r(document.getElementById('kroki-zdanie')),
                 pasek, wGrze, klucz, dobrze: widac(wGrze) && widac(klucz) && pasek[1] <= innerHeight,
                 tekst: document.getElementById('kroki-zdanie').textContent };
      });
      const miejsca = new Set();
      for (let krok = 1; krok <= ileKrokow; krok++) {
        await t.karta.tap('#kroki-naprzod');
        const e = await naEkranie();
        miejsca.add(e.naprzod.join());
        if (!e.dobrze) blad(`phone, step ${krok} of ${ileKrokow}: ${JSON.stringify(e)}`);
      }
      if (miejsca.size !== 1) blad(`phone: "Krok naprzód" moved over the steps: ${[...miejsca].join(' | ')}`);
      await t.zrzut(path.join(katalogWynikow, 'telefon-kroki.png'));
      // The exercise by touch: a tap on a place answers.
      // The button, scrolled up from under the bar as a finger would, then a tap.
      await t.ocen(() => document.getElementById('cwiczenie-przycisk').scrollIntoView({ block: 'center' }));
      await t.karta.tap('#cwiczenie-przycisk');
      const pytanie = await naEkranie();
      if (!pytanie.dobrze || !pytanie.tekst.startsWith('Gdzie trafi klucz')) blad(`phone, the first question: ${JSON.stringify(pytanie)}`);
      await t.karta.tap('#kroki-plansza button.miejsce-klucza');
      const poDotknieciu = await t.ocen(() => window.lekcja.widok().cwiczenie);
      if (poDotknieciu.przebiegi !== 1 || poDotknieciu.pytanie !== null) blad(`phone, a place tapped: ${JSON.stringify(poDotknieciu)}`);
      await t.zrzut(path.join(katalogWynikow, 'telefon-cwiczenie.png'));
      // Every later question shows the key above the bar, and the front place with it where both
      // fit; a tap on the front place answers, and "Krok naprzód" goes on from the grade and through the pass.
      const przyPytaniu = () => t.ocen(() => {
        const c = window.lekcja.widok().cwiczenie;
        if (c === null || c.koniec) return { koniec: true };
        if (c.pytanie === null) return {};
        const pasek = document.getElementById('pasek-krokow').getBoundingClientRect().top;
        const k = document.querySelector('#kroki-plansza .pudelko.klucz').getBoundingClientRect();
        const m = document.querySelector('#kroki-plansza .miejsce-klucza').getBoundingClientRect();
        // The front place too, where both fit between the screen's top and the bar.
        const miesciSie = Math.max(k.bottom, m.bottom) - Math.min(k.top, m.top) + 16 <= pasek;
        const wOknie = (r) => r.top >= 0 && r.bottom <= pasek;
        return { pytanie: c.pytanie, widac: wOknie(k) && (!miesciSie || wOknie(m)), k: [k.top, k.bottom], m: [m.top, m.bottom], pasek };
      });
      let pytan = 1;
      for (let proba = 0; proba < 400; proba++) {
        const w = await przyPytaniu();
        if (w.koniec) break;
        if (w.pytanie === undefined) {
          await t.karta.tap('#kroki-naprzod');
          continue;
        }
        pytan++;
        if (!w.widac) blad(`phone, question ${pytan}: ${JSON.stringify(w)}`);
        await t.karta.tap('#kroki-plansza button.miejsce-klucza');
      }
      if (pytan !== 19) blad(`phone: ${pytan} questions of 19 seen`);
    } },
    // With JavaScript off, and without WebAssembly, the page says so in Polish.
    { nazwa: 'a page that cannot start', silniki: ['chromium'], przebieg: async () => {
      const t = await p.nowaKarta({ width: 1300, height: 900 });
      await t.karta.setJavaScriptEnabled(false);
      await t.otworz(adres);
      const bezSkryptow = await t.karta.$eval('noscript', (e) => e.textContent);
      const widac = await t.karta.evaluate(() => document.body.innerText);
      if (!bezSkryptow.includes('włączeniu JavaScriptu') || !widac.includes('włączeniu JavaScriptu')) blad(`with JavaScript off the page shows: ${widac.slice(0, 200)}`);
      await t.karta.close();
      const u = await p.nowaKarta({ width: 1300, height: 900 });
      await u.karta.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await u.otworz(adres);
      const status = await u.ocen(() => document.getElementById('status').textContent);
      if (!status.includes('nie uruchamia programów WebAssembly')) blad(`without WebAssembly the page says ${JSON.stringify(status)}`);
      await u.karta.close();
    } },
  ];
}

// Each case starts from the page freshly opened, at the prompt; a failure is collected, and the
// next case goes on. PRZYPADKI (a regular expression) runs only the cases whose names match;
// STOS=1 prints each failure's stack.
async function main() {
  ({ naGlos } = await import('../../web/lekcja/wymowa.js'));
  fs.mkdirSync(katalogWynikow, { recursive: true });
  const p = await otworzPrzegladarke(silnik);
  const bledyStrony = [];
  const obce = [];
  if (p.karta) {
    p.karta.on('pageerror', (e) => bledyStrony.push(String(e)));
    // The page itself (with a class's link's hash too), data: URLs, whose bytes are in the file (the wasm is one), and the
    // blob: URLs of its own origin (a file's: "null"), the program's worker's script.
    const wlasneBloby = `blob:${new URL(adres).origin}/`;
    p.karta.on('request', (zadanie) => {
      const url = zadanie.url();
      if (url.split('#')[0] !== adres && url !== 'about:blank' && !url.startsWith('data:') && !url.startsWith(wlasneBloby)) obce.push(url.slice(0, 100));
    });
  }
  const n = narzedzia(p);
  const wybrane = new RegExp(process.env.PRZYPADKI || '');
  const bledy = [];
  try {
    const lista = przypadki(p, n);
    const pierwszy = lista[0];
    for (const przypadek of lista) {
      if (!wybrane.test(przypadek.nazwa)) continue;
      if (przypadek.silniki !== wszystkie && !przypadek.silniki.includes(silnik)) continue;
      try {
        const poczatek = Date.now();
        await p.otworz(adres);
        await n.czekajNaEkran(zacheta);
        if (przypadek === pierwszy) console.log(`${silnik}: prompt visible ${Date.now() - poczatek} ms after loading`);
        await przypadek.przebieg();
      } catch (e) {
        bledy.push(`${przypadek.nazwa}: ${e.message || e}`);
        if (process.env.STOS) console.error(e.stack); // STOS=1: where in the test it failed
      }
    }
    if (obce.length > 0) bledy.push(`requests left the file: ${obce.slice(0, 5).join(', ')}`);
    if (bledyStrony.length > 0) bledy.push(`errors on the page: ${bledyStrony.join('; ')}`);
  } finally {
    await p.zamknij();
  }
  if (bledy.length > 0) throw new Error(bledy.join('\n'));
  console.log(`${silnik}: every lesson as the golden files, the screen as a learner sees it`);
}

main().catch((e) => {
  console.error(e.message || e);
  process.exit(1);
});
