// A seeded, model-based fuzz of the console's line editing over a headless xterm.js: random
// typing, editing keys, pastes and resizes, with the prompt anywhere on the screen. After each
// action the terminal must show what a fresh one of its size shows for the prompt and the
// model's line written at once, cell for cell, wrap for wrap, with the cursor where the model
// has it, and after a change of size from the same top row.
import test from 'node:test';
import assert from 'node:assert';
import * as P from './konsola_pomoc.mjs';

// A small generator with a seed, so that a failure can be run again.
function losowe(ziarno) {
  let s = ziarno >>> 0;
  const liczba = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { do: (n) => Math.floor(liczba() * n), wybierz: (tablica) => tablica[Math.floor(liczba() * tablica.length)] };
}

// What is typed: digits and spaces most, Polish letters, wide characters, marks of 0 columns on
// their own and after a letter, invisible characters, an emoji, and controls.
const znaki = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', ' ', ' ', '-', 'ą', 'ę', 'ł', 'Ż',
  '中', '日', '\u3000', 'e\u0301', '\u0301', '\u00ad', '\u2068', '\u1160', '\u1ab0', '😀', '\u200b',
  '\t', '\x1b', '\u009b', '\u0085'];
const klawisze = ['usunPrzed', 'usunPod', 'wLewo', 'wPrawo', 'naPoczatek', 'naKoniec', 'wyczysc'];

// The line as the learner expects it: text and cursor, a grapheme at a time.
const grafemy = new Intl.Segmenter();
function granice(tekst) {
  const g = [0];
  for (const s of grafemy.segment(tekst)) g.push(s.index + s.segment.length);
  return g;
}
function zastosuj(model, dzialanie) {
  const { tekst, kursor } = model;
  if (dzialanie.wstaw !== undefined) {
    return { tekst: tekst.slice(0, kursor) + dzialanie.wstaw + tekst.slice(kursor), kursor: kursor + dzialanie.wstaw.length };
  }
  const g = granice(tekst);
  const przed = g.filter((i) => i < kursor).pop();
  const po = g.find((i) => i > kursor);
  switch (dzialanie.klawisz) {
  case 'usunPrzed': return kursor === 0 ? model : { tekst: tekst.slice(0, przed) + tekst.slice(kursor), kursor: przed };
  case 'usunPod': return po === undefined ? model : { tekst: tekst.slice(0, kursor) + tekst.slice(po), kursor };
  case 'wLewo': return { tekst, kursor: kursor === 0 ? 0 : przed };
  case 'wPrawo': return { tekst, kursor: po === undefined ? tekst.length : po };
  case 'naPoczatek': return { tekst, kursor: 0 };
  case 'naKoniec': return { tekst, kursor: tekst.length };
  case 'wyczysc': return { tekst: '', kursor: 0 };
  default: return model;
  }
}

// One sequence from a seed: the screen's size, what stands before the prompt, and the actions.
function przebieg(ziarno) {
  const r = losowe(ziarno);
  const kolumny = r.wybierz([20, 23, 40, 47, 80, 120]);
  const wiersze = r.wybierz([5, 8, 12]);
  const wierszePrzed = r.do(wiersze + 4);
  // The prompt's last row ends in any column but the row's end, where a console holds the
  // cursor until the echo starts.
  const dlugoscZachety = 1 + r.do(kolumny - 2);
  let przed = '';
  for (let i = 0; i < wierszePrzed; i++) przed += `\x1b[1;3${i % 8};40mwiersz ${i}\x1b[0m\n`;
  przed += '\x1b[1;90;40m' + 'Podaj ciąg liczb: '.repeat(4).slice(0, dlugoscZachety) + '\x1b[0m';
  const dzialania = [];
  const ile = 4 + r.do(16);
  for (let i = 0; i < ile; i++) {
    const co = r.do(20);
    if (co < 8) dzialania.push({ wstaw: r.wybierz(znaki) });
    else if (co < 15) dzialania.push({ klawisz: r.wybierz(klawisze) });
    else if (co < 18) {
      // A paste: up to a few rows, now and then taller than the screen.
      const dlugosc = r.do(4) === 0 ? kolumny * (wiersze + 2) : r.do(kolumny * 3);
      let t = '';
      while (t.length < dlugosc) t += r.do(5) === 0 ? r.wybierz(znaki) : String(r.do(1000)) + ' ';
      dzialania.push({ wstaw: t });
    } else {
      dzialania.push({ rozmiar: [r.wybierz([20, 33, 47, 80, 120]), r.wybierz([5, 8, 12])] });
    }
  }
  return { kolumny, wiersze, przed, dzialania };
}

// Runs a sequence; the first difference found, or null.
async function sprawdz({ kolumny, wiersze, przed, dzialania }) {
  const k = await P.konsolaZZacheta(kolumny, wiersze, przed, true);
  let model = { tekst: '', kursor: 0 };
  for (let i = 0; i < dzialania.length; i++) {
    const d = dzialania[i];
    const nowyRozmiar = d.rozmiar !== undefined && (d.rozmiar[0] !== k.terminal.cols || d.rozmiar[1] !== k.terminal.rows);
    if (d.wstaw !== undefined) k.konsola.tekst(d.wstaw);
    else if (d.klawisz !== undefined) k.konsola.wykonaj(d.klawisz);
    else {
      k.konsola.zmienRozmiar(d.rozmiar[0], d.rozmiar[1]);
    }
    model = zastosuj(model, d);
    await k.poKolei();
    const linia = k.konsola.linia();
    if (linia.tekst !== model.tekst || linia.kursor !== model.kursor) {
      return `after action ${i}: the line is ${JSON.stringify(linia)}, the model's ${JSON.stringify(model)}`;
    }
    const spodziewany = await P.oczekiwany(k.terminal.cols, k.terminal.rows, przed, model.tekst, model.kursor);
    const r = P.roznica(P.odczyt(k.terminal), spodziewany, nowyRozmiar);
    if (r !== null) return `after action ${i}: ${r}`;
  }
  k.konsola.wykonaj('enter');
  await k.poKolei();
  const dostarczona = k.przeczytane.join('');
  if (dostarczona !== model.tekst + '\n') return `delivered ${JSON.stringify(dostarczona)}`;
  k.terminal.dispose();
  return null;
}

// The shortest sequence, found by leaving actions out, that still fails.
async function skroc(przypadek) {
  let dzialania = przypadek.dzialania;
  for (let i = dzialania.length - 1; i >= 0; i--) {
    const krotsze = dzialania.slice(0, i).concat(dzialania.slice(i + 1));
    if ((await sprawdz({ ...przypadek, dzialania: krotsze })) !== null) dzialania = krotsze;
  }
  return { ...przypadek, dzialania };
}

const ileSekwencji = Number(process.env.SEKWENCJE || 2000);
const pierwszeZiarno = Number(process.env.ZIARNO || 1);

test('random typing, editing, pasting and resizing keeps the echo exact', async () => {
  for (let ziarno = pierwszeZiarno; ziarno < pierwszeZiarno + ileSekwencji; ziarno++) {
    const przypadek = przebieg(ziarno);
    const blad = await sprawdz(przypadek);
    if (blad !== null) {
      const krotki = await skroc(przypadek);
      assert.fail(`seed ${ziarno}: ${blad}\nshortest: ${JSON.stringify(krotki)}\nits failure: ${await sprawdz(krotki)}`);
    }
  }
});
