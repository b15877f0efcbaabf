// The exercise "Uzupełnij kod" under node: the parser of the pupil's expressions and its Polish
// errors, the completed sort run line by line against the program's own trace, the verdicts of
// right and wrong answers in the three forms of the code, each failing list checked by a model of
// the wrong version written here, the step limit, and texts that try to run code.
import test from 'node:test';
import assert from 'node:assert';
import { readFileSync } from 'node:fs';
import * as W from '../../web/lekcja/wyrazenia.js';
import * as L from '../../web/lekcja/luki.js';
import * as X from '../../web/lekcja/wykonanie.js';
import * as S from '../../web/lekcja/sprawdzenie.js';
import * as Pseudokod from '../../web/lekcja/pseudokod.js';
import { kod } from '../../web/budowa/kod_sortowania_w_node.js';
import { kroki, wykonaneWiersze } from './kroki_pomoc.cjs';

const wszystkie = ['i', 'j', 'klucz', 'n', 't'];
const licz = (tekst, zmienne, t = [4, 7, 9]) =>
  W.wartosc(W.czytaj(tekst, wszystkie).drzewo, (k) => zmienne[k], (x) => t[x]);

test('expressions as a pupil types them: both notations, "i" as a name and as "oraz", precedence', () => {
  const z = { i: 2, j: 1, klucz: 5, n: 3 };
  for (const [tekst, wynik] of [
    ['j ≥ 0', true], ['j >= 0', true], ['0 <= j', true], ['j > -1', true], ['j > − 1', true], ['j – 1', 0],
    ['klucz ≥ t[j]', false], ['nie klucz < t[j]', false], ['not klucz < t[j]', false], ['!(klucz < t[j])', false],
    ['j ≥ 0 i klucz < t[j]', true], ['j ≥ 0 oraz klucz < t[j]', true], ['j >= 0 && klucz < t[j]', true],
    ['j ≥ 0 and klucz < t[j]', true], ['j < 0 lub klucz < t[j]', true], ['j < 0 or j = 5', false], ['j < 0 || j == 1', true],
    ['j ≠ 1', false], ['j != 1', false], ['1 + j', 2], ['i − 1', 1], ['n - 1', 2], ['2 * (j + 1) - i', 2], ['-j + 3', 2],
    ['t[i - 1] + t[0]', 11], ['t[t[0] - 4]', 4], ['i - 1 - 1', 0], ['nie nie j = 1', true], ['i', 2],
    ['j < 0 lub j = 1 oraz i = 2', true], ['(j < 0 lub j = 1) oraz i = 3', false],
  ]) {
    assert.strictEqual(licz(tekst, z), wynik, tekst);
  }
});

test('a text that is no expression: a Polish sentence that points at the place', () => {
  for (const [tekst, zdanie] of [
    ['j ≥ 0 #', 'Nie rozumiem „#” – 7. znak.'],
    ['', 'Luka jest pusta: wpisz w nią wyrażenie.'],
    ['   ', 'Luka jest pusta: wpisz w nią wyrażenie.'],
    ['j +', 'Na końcu brakuje liczby lub nazwy.'],
    ['j + )', 'W tym miejscu powinna stać liczba lub nazwa, a stoi „)” – 5. znak.'],
    ['(j + 1', 'Brakuje nawiasu zamykającego „)” do „(” (1. znak).'],
    ['t[j', 'Brakuje nawiasu zamykającego „]” do „[” (2. znak).'],
    ['t j', 'Po „t” powinien stać numer miejsca w nawiasie kwadratowym, np. t[j] – 2. znak.'],
    ['j 1', 'Wyrażenie skończyło się przed „1” – 3. znak. Może brakuje znaku działania?'],
    ['x > 0', 'Nie znam nazwy „x” (1. znak). Tu można użyć: i, j, klucz, n, t[…].'],
    ['0 ≤ j ≤ 5', 'Dwa porównania pod rząd trzeba połączyć słowem „oraz”, np. 0 ≤ j oraz j ≤ 5 – 7. znak.'],
    ['j oraz 1', '„oraz” łączy warunki, a „j” to liczba – 3. znak.'],
    ['(j ≥ 0) + 1', '„+” działa na liczbach, a „(j ≥ 0)” to warunek – 9. znak.'],
    ['t[j > 0]', 'Numer miejsca w tablicy musi być liczbą, a „j > 0” to warunek – 3. znak.'],
    ['1234567890', 'Liczba „1234567890” jest za duża jak na tę lekcję – 1. znak.'],
  ]) {
    assert.throws(() => W.czytaj(tekst, wszystkie), (e) => e.zdanie === zdanie, tekst);
  }
  assert.throws(() => W.czytaj('j - 1', ['i', 'n', 't']),
                (e) => e.zdanie === 'W tym wierszu nie ma jeszcze zmiennej „j” (1. znak). Tu można użyć: i, n, t[…].');
});

test('texts that try to run code are "składnia" and run nothing', () => {
  let uruchomiono = false;
  globalThis.alert = () => { uruchomiono = true; };
  for (const tekst of ['alert(1)', 'constructor', '__proto__', 'toString', 'j >= 0) || (alert(1)', 'this.j', 't["x"]',
                       'j; alert(1)', '`${alert(1)}`', 't[constructor]', 'hasOwnProperty', 'valueOf() > 0']) {
    for (const klucz of ['warunek', 'przesuniecie', 'petlaDo']) {
      const w = S.sprawdz({ [klucz]: tekst }, 'pseudokod', [3, 1, 2]);
      assert.strictEqual(w.wynik, 'składnia', tekst);
      assert.strictEqual(w.luka, klucz);
      assert.match(w.zdanie, /^Luka w wierszu „.*”: (nie znam nazwy|w tym wierszu nie ma jeszcze|nie rozumiem|wyrażenie skończyło się)/, tekst);
    }
  }
  assert.strictEqual(uruchomiono, false);
  delete globalThis.alert;
  // No text the pupil types is run, put into HTML or made into a pattern, anywhere in the exercise.
  for (const plik of ['web/lekcja/wyrazenia.js', 'web/lekcja/luki.js', 'web/lekcja/wykonanie.js', 'web/lekcja/sprawdzenie.js',
                      'web/panele/uzupelnij.js']) {
    const zrodlo = readFileSync(new URL('../../' + plik, import.meta.url), 'utf8');
    assert.doesNotMatch(zrodlo, /\beval\(|new Function|innerHTML|new RegExp|insertAdjacentHTML/, plik);
  }
});

test('the gaps stand in the lines of the page\'s pseudocode and the program\'s C++, and filled make them again', () => {
  const pseudo = L.zapisKodu('pseudokod');
  pseudo.linie.forEach((l, k) => assert.strictEqual(l.czesci.map((c) => c.luka ? pseudo.odpowiedzi[c.luka] : c).join(''), Pseudokod.linie[k].tekst));
  const cpp = L.zapisKodu('cpp');
  for (const [wiersz, numer] of Object.entries(kod.wiersze)) {
    const tekst = L.tekstWiersza(cpp, wiersz, {});
    if (wiersz === 'zmniejszenie') assert.strictEqual(tekst, 'j = j - 1;');
    else assert.strictEqual(tekst, kod.linie[numer].tekst.trim().replace(', obserwator)', ')'), wiersz);
  }
  assert.strictEqual(L.tekstWiersza(L.zapisKodu('podrecznik'), 'warunek', { warunek: 'j > 0' }, ['porownanie']), 'dopóki j > 0 oraz …:');
  assert.deepStrictEqual(L.poziomy.map((p) => p.luki.length), [2, 2, 2, 2, 9]);
});

test('the right answers in each form run the program\'s own lines and steps', () => {
  for (const nazwa of ['pseudokod', 'cpp', 'podrecznik']) {
    const z = L.zapisKodu(nazwa);
    const drzewa = S.czytajLuki(z, {}).drzewa;
    for (const lista of [[], [7], [3, 1, 2], [2, 1, 2, 1], [5, 4, 3, 2, 1], [-5, 10, -3], [2147483647, -2147483648]]) {
      const r = X.wykonaj(z, drzewa, lista);
      assert.strictEqual(r.blad, null);
      assert.deepStrictEqual(r.stany.map(({ wiersz, i, j, klucz }) => ({ wiersz, i, j, klucz })), wykonaneWiersze(lista), nazwa + ' ' + lista);
      assert.deepStrictEqual(r.kroki, kroki(lista).map(({ rodzaj, pozycja }) => ({ rodzaj, pozycja })));
      assert.deepStrictEqual(r.tablica.map((e) => e.v), lista.slice().sort((a, b) => a - b));
    }
  }
});

// A model of a version of the sort written here, apart from the page's interpreter: the pieces
// that a wrong answer changes, as functions. Returns {tablica, kroki, przebiegi} or {poza} or
// {bezKonca}; numbers carry their first places.
function model(lista, zmiany = {}) {
  const m = Object.assign({
    od: () => 1, doKonca: (n) => n - 1, klucz: (t, i) => i, poczatek: (i) => i - 1, warunek: (j) => j >= 0,
    przerwij: (k, tj) => k >= tj, cel: (j) => j + 1, zmniejsz: (j) => j - 1, wstaw: (j) => j + 1,
  }, zmiany);
  const t = lista.map((v, nr) => ({ v, nr }));
  const n = t.length;
  const sprawdz = (x) => { if (x < 0 || x >= n) throw { poza: x }; return x; };
  let kroki = 0;
  let przebiegi = 0;
  try {
    for (let i = m.od(n); i <= m.doKonca(n); i++) {
      przebiegi++;
      const klucz = t[sprawdz(m.klucz(t, i))];
      let j = m.poczatek(i);
      while (m.warunek(j)) {
        if (++kroki > 10000) return { bezKonca: true };
        if (m.przerwij(klucz.v, t[sprawdz(j)].v)) break;
        t[sprawdz(m.cel(j))] = t[sprawdz(j)];
        j = m.zmniejsz(j);
        kroki++;
      }
      t[sprawdz(m.wstaw(j))] = klucz;
      kroki++;
    }
  } catch (e) {
    if (e.poza !== undefined) return { poza: e.poza };
    throw e;
  }
  return { tablica: t, kroki, przebiegi };
}

test('right and wrong answers: each verdict, and the failing list fails the wrong version in the model', () => {
  const przypadki = [
    // [form, gaps, verdict, the list, the model's change]
    ['pseudokod', { warunek: 'j > -1', porownanie: 't[j] <= klucz' }, 'dobrze'],
    ['pseudokod', { warunek: '0 <= j', przesuniecie: '1 + j', wstawienie: '1 + j' }, 'dobrze'],
    ['pseudokod', { porownanie: 'nie klucz < t[j]', zmniejszenie: '-1 + j', poczatekJ: 'i - 1' }, 'dobrze'],
    ['pseudokod', { petlaOd: '2 - 1', petlaDo: 'n + -1', klucz: 't[i]' }, 'dobrze'],
    ['cpp', { warunek: 'j > -1', porownanie: 'klucz >= t[j]', petlaDo: 'n' }, 'dobrze'],
    ['podrecznik', { warunek: 'j >= 0', porownanie: 'klucz < t[j]' }, 'dobrze'],
    ['pseudokod', { warunek: 'j > 0' }, 'nieposortowana', [2, 1], { warunek: (j) => j > 0 }],
    ['pseudokod', { porownanie: 'klucz > t[j]' }, 'niestabilna', [2, 1, 2, 1], { przerwij: (k, tj) => k > tj }],
    ['cpp', { porownanie: '!(klucz <= t[j])' }, 'niestabilna', [2, 1, 2, 1], { przerwij: (k, tj) => k > tj }],
    ['podrecznik', { porownanie: 't[j] >= klucz' }, 'niestabilna', [2, 1, 2, 1], { przerwij: (k, tj) => !(tj >= k) }],
    ['pseudokod', { petlaOd: '0' }, 'inaczej', [7], { od: () => 0 }],
    ['pseudokod', { warunek: 'j >= -1' }, 'poza tablicą', [2, 1], { warunek: (j) => j >= -1 }],
    ['pseudokod', { petlaDo: 'n' }, 'poza tablicą', [7], { doKonca: (n) => n }],
    ['cpp', { petlaDo: 'dlugosc + 1' }, 'poza tablicą', [7], { doKonca: (n) => n }],
    ['pseudokod', { klucz: 't[i + 1]' }, 'poza tablicą', [2, 1], { klucz: (t, i) => i + 1 }],
    ['pseudokod', { zmniejszenie: 'j' }, 'bez końca', [2, 1], { zmniejsz: (j) => j }],
    ['pseudokod', { przesuniecie: 'j' }, 'nieposortowana', [2, 1], { cel: (j) => j }],
    ['pseudokod', { porownanie: 'klucz < t[j]' }, 'nieposortowana', [2, 1], { przerwij: (k, tj) => k < tj }],
    ['pseudokod', { wstawienie: 'j' }, 'poza tablicą', [2, 1], { wstaw: (j) => j }],
    ['pseudokod', { poczatekJ: 'i - 2' }, 'nieposortowana', [2, 1], { poczatek: (i) => i - 2 }],
    ['pseudokod', { petlaOd: '2' }, 'nieposortowana', [2, 1], { od: () => 2 }],
    ['pseudokod', { klucz: 't[i - 1]' }, 'nieposortowana', [2, 1], { klucz: (t, i) => i - 1 }],
  ];
  for (const [zapis, luki, wynik, lista, zmiany] of przypadki) {
    const w = S.sprawdz(luki, zapis, [6, 3, 5, 3, 1, 4]);
    const opis = zapis + ' ' + JSON.stringify(luki);
    assert.strictEqual(w.wynik, wynik, opis + ': ' + w.zdanie);
    assert.deepStrictEqual(w.lista, lista === undefined ? null : lista, opis);
    if (lista === undefined) continue;
    const m = model(lista, zmiany);
    const wlasny = model(lista);
    const posortowana = lista.slice().sort((a, b) => a - b);
    if (wynik === 'poza tablicą') assert.notStrictEqual(m.poza, undefined, opis);
    else if (wynik === 'bez końca') assert.strictEqual(m.bezKonca, true, opis);
    else if (wynik === 'nieposortowana') assert.notDeepStrictEqual(m.tablica.map((e) => e.v), posortowana, opis);
    else if (wynik === 'niestabilna') {
      assert.deepStrictEqual(m.tablica.map((e) => e.v), posortowana, opis);
      assert.notDeepStrictEqual(m.tablica.map((e) => e.nr), wlasny.tablica.map((e) => e.nr), opis);
    } else assert.ok(m.przebiegi !== wlasny.przebiegi || m.kroki !== wlasny.kroki, opis);
    // The side by side starts where the runs part, and the pupil's run is the one that fails.
    const { twoje, programu, od } = w.obok;
    assert.ok(od < Math.max(twoje.length, programu.length));
    assert.deepStrictEqual(twoje.slice(0, od), programu.slice(0, od));
  }
});

test('the sentences of the verdicts', () => {
  const zdanie = (luki, zapis = 'pseudokod') => S.sprawdz(luki, zapis, [3, 1, 2]).zdanie;
  assert.strictEqual(zdanie({ warunek: 'j > 0' }), 'Z listy 2, 1 Twoja wersja zrobiła 2, 1, a posortowana lista to 1, 2. ' +
    'W przebiegu 1, gdy i = 1, program porównuje klucz z t[0], a Twoja wersja – nie.');
  assert.strictEqual(zdanie({ warunek: 'j >= -1' }), 'Gdy sortujemy listę 2, 1, wiersz „jeśli klucz ≥ t[j], to przerwij pętlę” ' +
    'sięga poza tablicę: t[−1], bo j = −1, a tablica zaczyna się od t[0].');
  assert.strictEqual(zdanie({ petlaDo: 'n' }), 'Gdy sortujemy listę 7, wiersz „klucz ← t[i]” sięga poza tablicę: t[1], bo i = 1, ' +
    'a ta tablica kończy się na t[0].');
  assert.strictEqual(zdanie({ porownanie: 'klucz > t[j]' }), 'Lista 2, 1, 2, 1 wyszła posortowana, ale 1 (nr 2) i 1 (nr 4) ' +
    'zamieniły się miejscami, a równe liczby mają zostać w swojej kolejności.');
  assert.strictEqual(zdanie({ petlaOd: '0' }), 'Lista 7 wyszła posortowana, ale inaczej niż w programie: ' +
    'Twoja wersja wykonała 1 przebieg, a program 0 przebiegów.');
  assert.strictEqual(zdanie({ warunek: 'j ≥ 0 #' }), 'Luka w wierszu „dopóki …:”: nie rozumiem „#” – 7. znak.');
  assert.strictEqual(zdanie({ porownanie: ' ' }), 'Luka w wierszu „jeśli …, to przerwij pętlę” jest pusta: wpisz w nią wyrażenie.');
  assert.strictEqual(zdanie({ warunek: 'j + 1' }), 'Luka w wierszu „dopóki …:”: tu potrzebny jest warunek, prawdziwy albo fałszywy, a „j + 1” to liczba.');
  assert.strictEqual(zdanie({}, 'cpp'), 'Twoja wersja sortuje tak samo jak program: na każdej z 7 list wykonała te same ' +
    'porównania i przesunięcia, a równe liczby zostały w swojej kolejności.');
  // j > 0 on two numbers: the first number is never compared, where the program compares it.
  const w = S.sprawdz({ warunek: 'j > 0' }, 'pseudokod', null);
  assert.strictEqual(S.zdanieObok(w.obok, w.obok.od, L.zapisKodu('pseudokod'), { warunek: 'j > 0' }),
    'Tu wersje się rozchodzą. Krok 6. Twoja wersja wstawia klucz 1 na t[1] („t[j + 1] ← klucz”). ' +
    'Program porównuje klucz 1 z t[0], czyli z liczbą 2 („jeśli klucz ≥ t[j], to przerwij pętlę”).');
});

test('the step limit cuts off an endless run, a wrong version 20 times the program\'s longest run', () => {
  const z = L.zapisKodu('pseudokod');
  const drzewa = S.czytajLuki(z, { zmniejszenie: 'j' }).drzewa;
  for (const n of [2, 8, 50]) {
    const lista = Array.from({ length: n }, (_, k) => n - k);
    const program = X.wykonaj(z, S.czytajLuki(z, {}).drzewa, lista);
    assert.ok(program.stany.length === 2 * n * n + 4 * n - 5 && program.blad === null); // the longest run of n numbers
    const r = X.wykonaj(z, drzewa, lista);
    assert.strictEqual(r.blad.rodzaj, 'limit');
    assert.strictEqual(r.stany.length, X.limitKrokow(n) + 1);
    assert.ok(r.blad.wartosci.every((j) => j === 0)); // the first pass, at its first place
  }
  // The outer loop: no read of t[i], and an end far off.
  const w = S.sprawdz({ klucz: 'n', petlaDo: 'n * 1000' }, 'pseudokod', null);
  assert.strictEqual(w.wynik, 'poza tablicą'); // t[j + 1] at i = n
  const w2 = S.sprawdz({ klucz: 'n', petlaDo: 'n * 1000', wstawienie: '0', poczatekJ: '0 - 1' }, 'pseudokod', null);
  assert.strictEqual(w2.wynik, 'bez końca');
  assert.match(w2.zdanie, /^Gdy sortujemy listę 7, pętla „dla i od 1 do n \* 1000:” się nie skończyła: zmienna i rośnie: 1, 2, 3, 4 i tak dalej\. Strona przerwała ją po 160 wykonanych wierszach – to ponad 20 razy więcej, niż program potrzebuje na jakąkolwiek listę tej długości\.$/);
  assert.strictEqual(S.sprawdz({ zmniejszenie: 'j' }, 'pseudokod', null).zdanie, 'Gdy sortujemy listę 2, 1, pętla „dopóki j ≥ 0:” się nie ' +
    'skończyła: zmienna j ciągle równa się 0. Strona przerwała ją po 360 wykonanych wierszach – to ponad 20 razy więcej, niż ' +
    'program potrzebuje na jakąkolwiek listę tej długości.');
});

test('the view: the exercise on the lesson\'s list, its verdict said once, the side-by-side runs moved by the steps', async () => {
  const Lekcja = await import('../../web/lekcja/lekcja.js');
  const Mowa = await import('../../web/lekcja/mowa.js');
  const Wymowa = await import('../../web/lekcja/wymowa.js');
  const widok = Lekcja.nowa({ ustaw: () => 0, anuluj: () => {} });
  const powiedziane = [];
  widok.sluchaj((w) => { const t = Mowa.ogloszenie(w); if (t !== null) powiedziane.push([w.powod, t]); });
  const lista = [3, 1];
  widok.pokaz(kroki(lista), { dlugosc: 2, porownania: 1, przesuniecia: 1 }, lista.slice().sort());
  widok.uzupelnij();
  let w = widok.widok();
  assert.deepStrictEqual([w.uzupelnianie.zapis, w.uzupelnianie.poziom, w.uzupelnianie.luki], ['pseudokod', 1, ['warunek', 'porownanie']]);
  powiedziane.length = 0;
  const wynik = widok.sprawdzLuki({ warunek: 'j > 0', porownanie: 'klucz ≥ t[j]' });
  assert.deepStrictEqual([wynik.wynik, wynik.lista], ['nieposortowana', [3, 1]]); // the lesson's list is first of the shortest
  assert.deepStrictEqual(powiedziane, [['sprawdzenie', 'Lista nieposortowana. ' + wynik.zdanie
    .replace('i = 1', 'i równa się 1').replace('t[0]', 't o indeksie 0')]]); // in words for the ears
  w = widok.widok();
  assert.strictEqual(w.uzupelnianie.obok.krok, 5);
  assert.deepStrictEqual([w.mozna.wstecz, w.mozna.naprzod], [true, true]);
  const krokWidoku = w.krok;
  widok.przesun(1);
  w = widok.widok();
  assert.deepStrictEqual([w.uzupelnianie.obok.krok, w.krok], [6, krokWidoku]);
  assert.strictEqual(powiedziane[powiedziane.length - 1][1], Wymowa.naGlos(w.uzupelnianie.obok.zdanie));
  for (let k = 0; k < 40; k++) widok.przesun(1);
  w = widok.widok();
  assert.strictEqual(w.uzupelnianie.obok.krok, w.uzupelnianie.obok.ile - 1);
  assert.strictEqual(w.mozna.naprzod, false);
  assert.strictEqual(w.uzupelnianie.obok.twoj, null); // the pupil's version has ended before the program
  // Mended: "dobrze", nothing side by side, and the steps move the lesson's view again.
  assert.strictEqual(widok.sprawdzLuki({ warunek: 'j ≥ 0', porownanie: 'klucz ≥ t[j]' }).wynik, 'dobrze');
  assert.strictEqual(widok.widok().uzupelnianie.obok, null);
  widok.przesun(1);
  assert.strictEqual(widok.widok().krok, krokWidoku + 1);
  // The hook's gaps: a level that has them, the other gaps the program's answers.
  assert.strictEqual(widok.uzupelnijLuki({ petlaOd: '0' }, 'cpp').wynik, 'inaczej');
  assert.deepStrictEqual([widok.widok().uzupelnianie.poziom, widok.widok().uzupelnianie.teksty], [4, { petlaOd: '0', petlaDo: 'dlugosc' }]);
  widok.zacznijCwiczenie();
  assert.strictEqual(widok.widok().uzupelnianie, null);
});

test('the side-by-side sentences once a run has ended or stopped', () => {
  const z = L.zapisKodu('podrecznik');
  const luki = { warunek: 'j >= -1' };
  const w = S.sprawdz(luki, 'podrecznik', null);
  const { twoje, programu } = w.obok;
  assert.ok(twoje.length < programu.length);
  assert.strictEqual(w.obok.od, twoje.length - 1); // they part where the pupil's run stops
  assert.strictEqual(S.zdanieObok(w.obok, twoje.length - 1, z, luki), 'Tu wersje się rozchodzą. Krok ' + twoje.length + '. Twoja wersja sięga po t[−1], ' +
    'poza tablicę („dopóki j >= -1 oraz t[j] > klucz:”). Program wstawia klucz 1 na t[0] („t[j + 1] ← klucz”).');
  assert.strictEqual(S.zdanieObok(w.obok, programu.length - 1, z, luki), 'Krok ' + programu.length + '. Twoja wersja zatrzymała się ' +
    'wcześniej: sięgnęła po t[−1], poza tablicę. Program sprawdza warunek pętli for dla i = 2 („dla i od 1 do n − 1:”).');
  const p = S.sprawdz({ petlaOd: '0' }, 'pseudokod', null);
  assert.strictEqual(S.zdanieObok(p.obok, p.obok.twoje.length - 1, L.zapisKodu('pseudokod'), { petlaOd: '0' }),
    'Krok 7. Twoja wersja sprawdza warunek pętli for dla i = 1 („dla i od 0 do n − 1:”). Program już skończył: 7.');
});
