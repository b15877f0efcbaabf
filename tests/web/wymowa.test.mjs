// The lesson's texts for the ears under node: each kind of symbol in words, every line of the
// code as its meaning, and every text a screen reader is given in several whole lessons (steps,
// lines, the exercise, the tasks, "Uzupełnij kod") free of what speech with punctuation off drops.
import test from 'node:test';
import assert from 'node:assert';
import * as Lekcja from '../../web/lekcja/lekcja.js';
import * as Mowa from '../../web/lekcja/mowa.js';
import * as Wymowa from '../../web/lekcja/wymowa.js';
import * as Zadania from '../../web/lekcja/zadania.js';
import { kod } from '../../web/budowa/kod_sortowania_w_node.js';
import { kroki } from './kroki_pomoc.cjs';

// What speech drops or misreads: a relation, an arrow, "·", brackets, "!", "*", "/", and a minus
// or plus between two terms. A minus before a number alone ("−1") is said.
const zgubione = /[=<>≥≤≠←→·[\]*/]|!(?=[(\w=])|\S\s*[−+-]\s*\S/;

test('symbols in words: relations, t[…], arithmetic, the arrows, "·", "nr"', () => {
  const przypadki = [
    ['Pętla for: zmienna i = 1, a długość tablicy wynosi 6; 1 < 6, więc zaczyna się przebieg 1.',
      'Pętla for: zmienna i równa się 1, a długość tablicy wynosi 6; 1 jest mniejsze od 6, więc zaczyna się przebieg 1.'],
    ['i < dlugosc, klucz < t[j], klucz ≥ t[j], t[j] > klucz, wartość klucz', 'i jest mniejsze od zmiennej dlugosc, klucz jest mniejszy ' +
      'od t o indeksie j, klucz jest większy lub równy t o indeksie j, t o indeksie j jest większe od klucza, wartość klucza'],
    ['j = i − 1, czyli 0: zaczynamy', 'j równa się i minus 1, czyli 0: zaczynamy'],
    ['j = 2, a 2 ≥ 0: porównujemy klucz z t[2].', 'j równa się 2, a 2 jest większe lub równe 0: porównujemy klucz z t o indeksie 2.'],
    ['Porównujemy liczbę −3 z kluczem −5', 'Porównujemy liczbę minus 3 z kluczem minus 5'],
    ['Krok 3 z 9 · przebieg 1 z 2. Porównania: 1 · przesunięcia: 1', 'Krok 3 z 9, przebieg 1 z 2. Porównania: 1, przesunięcia: 1'],
    ['t[j + 1] ← t[j]', 't o indeksie równym j plus 1 przyjmuje wartość t o indeksie j'],
    ['„!(klucz < t[j])”', '„nie jest prawdą, że klucz jest mniejszy od t o indeksie j”'],
    ['wiersz „t[j + 1] = klucz;” i „std::ptrdiff_t j = …;”', 'wiersz „t o indeksie równym j plus 1 przyjmuje wartość klucza” i „j przyjmuje wartość luka”'],
    ['brakuje „)” do „(” (1. znak) – 5. znak, w 2. przebiegu, na 3. miejsce', 'brakuje nawias zamykający do nawias otwierający (znak 1) – znak 5, ' +
      'w przebiegu 2, na miejsce 3'],
    ['Tu można użyć: i, n, t[…].', 'Tu można użyć: i, n, t z indeksem.'],
    ['na 12345678901234567890… liczb', 'na 12345678901234567890… liczb'],
    ['j>=0 && t[j]!=klucz || j == 5', 'j jest większe lub równe 0 oraz t o indeksie j jest różne od klucza lub j równa się 5'],
    ['j ≤ 3, j > 0, i - 1, t[-1]', 'j jest mniejsze lub równe 3, j jest większe od 0, i minus 1, t o indeksie minus 1'],
    ['razem 1 + 2 + … + 4: 5 · 4 / 2 = 10', 'razem 1 plus 2 plus kolejne liczby aż do 4: 5 razy 4 przez 2 równa się 10'],
    ['strzałkami ← →.', 'strzałkami w lewo i w prawo.'],
    ['przed liczbą 3 (nr 2), nr 4', 'przed liczbą 3 z numerem 2, numer 4'],
    ['dla n = 5 liczb, dla i = 2: (i = 2)', 'dla n równego 5 liczb, dla i równego 2: (i równa się 2)'],
  ];
  for (const [tekst, naGlos] of przypadki) assert.strictEqual(Wymowa.naGlos(tekst), naGlos, tekst);
});

test('every line that a step or a line lights, of the C++ and of the pseudocode, has its meaning in words; a line as written, in words too', () => {
  for (const wiersz of Object.keys(kod.wiersze)) {
    for (const pseudokod of [false, true]) {
      const z = Wymowa.znaczenieWiersza(wiersz, pseudokod);
      assert.ok(z.length > 10 && !zgubione.test(z), `${wiersz}: ${z}`);
    }
  }
  assert.deepStrictEqual(['const std::int32_t klucz = …;', 'for (std::ptrdiff_t i = 1; i < …; ++i) {', '--j;', 'if (!(klucz < t[j])) break;']
    .map(Wymowa.kodNaGlos), ['klucz przyjmuje wartość luka',
    'pętla for: na początku i przyjmuje wartość 1; warunek: i jest mniejsze od luka; po każdym przebiegu i zwiększa się o 1',
    'j zmniejsza się o 1', 'jeśli nie jest prawdą, że klucz jest mniejszy od t o indeksie j, przerwij pętlę']);
  assert.strictEqual(Wymowa.znaczenieWiersza('porownanie', false), 'jeśli klucz nie jest mniejszy od t o indeksie j, przerwij pętlę');
  assert.strictEqual(Wymowa.znaczenieWiersza('poczatekJ', true), 'j przyjmuje wartość i minus 1');
});

// Every text a lesson on `lista` gives a screen reader: the announcements and the board's names
// of each change, stepping through the steps and the lines in both codes, the exercise with a
// right and a wrong answer to each pass, the tasks answered right and wrong, and a few checks of
// "Uzupełnij kod".
function wszystkieTeksty(lista) {
  const czekaja = new Map(); // the timers, run in the order they were set
  let numer = 0;
  const zegar = { ustaw: (f) => { czekaja.set(++numer, f); return numer; }, anuluj: (id) => { czekaja.delete(id); } };
  const widok = Lekcja.nowa(zegar);
  const teksty = [];
  widok.sluchaj((w) => {
    const t = Mowa.ogloszenie(w);
    if (t !== null) teksty.push(t);
    teksty.push(Mowa.nazwaPlanszy(w));
  });
  const k = kroki(lista);
  widok.pokaz(k, { dlugosc: lista.length, porownania: 0, przesuniecia: 0, najdluzszaZKrokami: 50 }, k[k.length - 1].tablica);
  for (const wiersze of [false, true]) {
    for (const pseudokod of [false, true]) {
      widok.ustawWiersze(wiersze);
      widok.ustawPseudokod(pseudokod);
      for (let i = 0; i < 400; i++) widok.przesun(1);
      widok.przesun(-1000);
    }
  }
  widok.ustawWiersze(false);
  const biegnij = () => {
    for (let i = 0; i < 1000 && czekaja.size > 0; i++) {
      const [id, f] = czekaja.entries().next().value;
      czekaja.delete(id);
      f();
    }
  };
  widok.cwiczenie();
  for (let p = 0; p < lista.length - 1; p++) {
    widok.przesun(1);
    widok.odpowiedz(p % 2);
    if (widok.widok().cwiczenie.czeka || p % 3 === 2) widok.przesun(1); // "Dalej", or a pass's replay skipped
    biegnij();
  }
  widok.cwiczenie();
  (widok.zacznijZadania(Zadania.losowanie(lista.length)) || []).forEach((z, i) => {
    for (const o of [0, []]) {
      try { if (widok.odpowiedzZadanie(i, o) !== null) break; } catch { /* an answer of another shape */ }
    }
    widok.dalejZadania();
  });
  widok.uzupelnij();
  for (const luki of [{ warunek: 'j > 0' }, { warunek: 'j>=0', porownanie: '!(klucz < t[j])' }, { poczatekJ: 'i - 2' }]) {
    widok.uzupelnijLuki(luki, 'cpp');
    for (let i = 0; i < 60; i++) widok.przesun(1);
  }
  return teksty;
}

test('no text a lesson gives a screen reader holds a symbol that speech drops', () => {
  for (const lista of [[5, 2, 4, 6, 1, 3], [-3, 2, -3, 0, -1], [2, 1], [1, 1, 1]]) {
    const teksty = wszystkieTeksty(lista);
    assert.ok(teksty.length > 50, `${lista}: ${teksty.length}`);
    for (const t of teksty) assert.ok(!zgubione.test(t), `${lista}: ${t}`);
  }
});

test('the exercise by ear: the question with the sorted part and how to answer, the replay and how to skip it', () => {
  const teksty = wszystkieTeksty([5, 2, 4, 6, 1, 3]);
  assert.ok(teksty.includes('Gdzie trafi klucz 4? Tablica posortowana: 2, 5. Wybierz miejsce strzałkami w lewo i w prawo i naciśnij Enter.'));
  assert.ok(teksty.includes('Teraz program wykona przebieg 2 krok po kroku. Resztę przebiegu pomija przycisk „Krok naprzód”, a na tablicy strzałka w prawo.'));
  assert.ok(teksty.some((t) => /^Koniec ćwiczenia\. Dobre odpowiedzi: \d z 5\.$/.test(t)));
});
