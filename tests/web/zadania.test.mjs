// The tasks "Zadania" under node, from recorded steps: each kind's answer and sentence for lists
// of many shapes against the test's own model of the sort, the choice of the pass asked, a set
// drawn again from its seed, the set as it runs to its score; and the class's link, read strictly
// from hostile hashes.
import test from 'node:test';
import assert from 'node:assert';
import * as N from '../../web/lekcja/narracja.js';
import * as Z from '../../web/lekcja/zadania.js';
import * as O from '../../web/lekcja/odnosnik.js';
import * as L from '../../web/lekcja/lekcja.js';
import { kroki } from './kroki_pomoc.cjs';

const stany = (lista) => N.zbudujStany(kroki(lista));

// The test's own model: insertion sort run by hand, pass by pass.
function model(lista) {
  const t = [...lista];
  const nr = lista.map((_, i) => i + 1);
  const przebiegi = [];
  for (let i = 1; i < t.length; i++) {
    const klucz = t[i];
    const kluczNr = nr[i];
    const p = { klucz, porownane: [], przesuniete: [] };
    let j = i - 1;
    while (j >= 0) {
      p.porownane.push(t[j]);
      if (!(klucz < t[j])) break;
      p.przesuniete.push(t[j]);
      t[j + 1] = t[j];
      nr[j + 1] = nr[j];
      j--;
    }
    t[j + 1] = klucz;
    nr[j + 1] = kluczNr;
    p.po = [...t];
    przebiegi.push(p);
  }
  return { przebiegi, nr };
}

const porownaniaListy = (t) => model(t).przebiegi.reduce((a, p) => a + p.porownane.length, 0);

// The right answer to task `z` of `lista`, by the model alone.
function dobra(lista, z) {
  const { przebiegi, nr } = model(lista);
  const d = z.dane;
  const suma = (co) => przebiegi.reduce((a, p) => a + p[co].length, 0);
  if (z.rodzaj === 'stan') return przebiegi[d.przebieg - 1].po;
  if (z.rodzaj === 'porownania') return d.przebieg === null ? suma('porownane') : przebiegi[d.przebieg - 1].porownane.length;
  if (z.rodzaj === 'przesuniecia') return d.przebieg === null ? suma('przesuniete') : przebiegi[d.przebieg - 1].przesuniete.length;
  if (z.rodzaj === 'przypadek') {
    const c = d.listy.map(porownaniaListy);
    const skrajna = d.najwiecej ? Math.max(...c) : Math.min(...c);
    assert.strictEqual(c.filter((x) => x === skrajna).length, 1, `one list alone is the answer: ${c}`);
    return c.indexOf(skrajna);
  }
  if (z.rodzaj === 'stabilnosc') return nr.filter((x) => d.numery.includes(x));
  return { przebiegi: d.n - 1, porownaniaMax: d.n * (d.n - 1) / 2, porownaniaMin: d.n - 1, przesunieciaMax: d.n * (d.n - 1) / 2 }[d.co];
}

// A wrong answer to task `z` whose right answer is `o`.
function zla(z, o) {
  if (z.rodzaj === 'stan') return o.map((v, i) => (i === o.length - 1 ? v + 1 : v));
  if (z.rodzaj === 'przypadek') return (o + 1) % 3;
  if (z.rodzaj === 'stabilnosc') return [...o].reverse();
  return o + 1;
}

const minus = (x) => String(x).replace('-', '−');

const listy = {
  'equal numbers': [5, 2, 4, 6, 2, 3],
  'negatives': [-3, 0, -3, 7, -2147483648, 2147483647],
  'sorted': [1, 2, 3, 4, 5],
  'descending': [9, 7, 5, 3, 1],
  'two numbers': [2, 1],
  'two equal numbers': [4, 4],
  'twenty numbers': [13, 2, 19, 7, 7, 0, 18, 5, 11, 3, 16, 1, 9, 14, 6, 20, 4, 12, 8, 10],
};

for (const [nazwa, lista] of Object.entries(listy)) {
  test(`every task of ${nazwa} (${lista.join(' ')}): the model's answer right, another wrong, the run's numbers in the sentence`, () => {
    for (let ziarno = 1; ziarno <= 25; ziarno++) {
      const zestaw = Z.zestaw(stany(lista), Z.losowanie(ziarno));
      const rodzaje = zestaw.map((z) => z.rodzaj);
      const rowne = new Set(lista).size < lista.length;
      const oczekiwane = Z.rodzaje.filter((r) => (r !== 'stabilnosc' || rowne) && (r !== 'przypadek' || zestaw.some((z) => z.rodzaj === r)));
      assert.deepStrictEqual(rodzaje, oczekiwane);
      // Three lists can be told apart by their comparisons from 3 different numbers on.
      if (lista.length >= 3 && new Set(lista).size >= 3) assert.ok(rodzaje.includes('przypadek'), `${lista}: no przypadek`);
      if (lista.length === 2) assert.ok(!rodzaje.includes('przypadek'));
      for (const z of zestaw) {
        const o = dobra(lista, z);
        assert.deepStrictEqual(z.odpowiedz, o, `${z.rodzaj}: the task's own answer`);
        const dobrze = z.ocen(o);
        const zle = z.ocen(zla(z, o));
        assert.strictEqual(dobrze.dobrze, true, `${z.rodzaj}: ${dobrze.zdanie}`);
        assert.strictEqual(zle.dobrze, false, `${z.rodzaj}: ${zle.zdanie}`);
        assert.ok(dobrze.zdanie.startsWith('Dobrze! ') && zle.zdanie.startsWith('Nie tym razem'));
        assert.ok(typeof z.pytanie === 'string' && z.pytanie.endsWith('?') || z.pytanie.endsWith('.'));
        // The sentence's numbers are the run's.
        const { przebiegi } = model(lista);
        for (const zdanie of [dobrze.zdanie, zle.zdanie]) {
          if (z.rodzaj === 'stan') {
            assert.ok(zdanie.includes(o.map(minus).join(', ')), zdanie);
            assert.ok(zdanie.includes('Klucz ' + minus(przebiegi[z.dane.przebieg - 1].klucz)), zdanie);
          } else if (z.rodzaj === 'porownania' || z.rodzaj === 'przesuniecia') {
            const p = z.dane.przebieg === null ? null : przebiegi[z.dane.przebieg - 1];
            if (p === null) {
              const co = z.rodzaj === 'porownania' ? 'porownane' : 'przesuniete';
              const czesci = przebiegi.map((q) => q[co].length);
              assert.ok(zdanie.includes(czesci.length > 1 ? czesci.join(' + ') + ' = ' + o : String(o)), zdanie);
            } else {
              const liczby = z.rodzaj === 'porownania' ? p.porownane : p.przesuniete;
              assert.ok(liczby.every((v) => zdanie.includes(minus(v))), zdanie);
              assert.ok(new RegExp(`: ${o} (porówna|przesunię)`).test(zdanie), zdanie);
            }
          } else if (z.rodzaj === 'przypadek') {
            z.dane.listy.forEach((l, i) => assert.match(zdanie, new RegExp(`ista ${'ABC'[i]}${l.join() === lista.join() ? ' \\(Twoja\\)' : ''}: ${porownaniaListy(l)} porówna`)));
            assert.ok(zdanie.includes(`wymaga lista ${'ABC'[o]} `), zdanie);
          } else if (z.rodzaj === 'stabilnosc') {
            assert.ok(zdanie.includes(`najpierw stoi ${minus(z.dane.liczba)} (nr ${o[0]})`), zdanie);
            assert.ok(zdanie.includes(`a za nią ${minus(z.dane.liczba)} (nr ${o[1]})`), zdanie);
          } else {
            assert.match(zdanie, new RegExp(`n = ${z.dane.n}[ :].* ${o} (przebieg|porówna|przesunię)`));
          }
        }
        if (z.rodzaj === 'stan') assert.deepStrictEqual(zle.bledne, [lista.length - 1]);
        if (z.rodzaj === 'przypadek') {
          assert.strictEqual(new Set(z.dane.listy.map((l) => l.join(','))).size, 3);
          z.dane.listy.forEach((l) => assert.deepStrictEqual([...l].sort((a, b) => a - b), [...lista].sort((a, b) => a - b)));
        }
        if (z.rodzaj === 'wzor') assert.notStrictEqual(z.dane.n, lista.length);
      }
    }
  });
}

test('the sentences of 5 2 4 6 1 3 as a teacher reads them', () => {
  const p = Z.przebiegiRuchu(stany([5, 2, 4, 6, 1, 3]));
  assert.strictEqual(Z.zdaniePorownan(p[1]), 'W 2. przebiegu klucz 4 porównano z liczbą 5, a przy liczbie 2 pętla się zatrzymała: 2 porównania.');
  assert.strictEqual(Z.zdaniePorownan(p[2]), 'W 3. przebiegu klucz 6 porównano tylko z liczbą 5, która nie jest od niego większa, ' +
    'więc pętla od razu się zatrzymała: 1 porównanie.');
  assert.strictEqual(Z.zdaniePorownan(p[3]), 'W 4. przebiegu klucz 1 porównano z liczbami 6, 5, 4 i 2; wszystkie były większe, ' +
    'więc klucz doszedł do początku tablicy: 4 porównania.');
  assert.strictEqual(Z.zdaniePrzesuniec(p[4]), 'W 5. przebiegu przesunięto w prawo liczby 6, 5 i 4, większe od klucza 3: 3 przesunięcia.');
  assert.strictEqual(Z.zdaniePrzesuniec(p[2]), 'W 3. przebiegu nic się nie przesunęło: klucz 6 wrócił na swoje miejsce (0 przesunięć).');
  assert.strictEqual(Z.zadanieWzoru(7, 'porownaniaMax').ocen('20').zdanie, 'Nie tym razem: poprawna odpowiedź to 21. Najwięcej ' +
    'porównań wymaga lista ułożona malejąco: w każdym przebiegu klucz porównujemy ze wszystkimi liczbami przed nim, razem ' +
    '1 + 2 + … + 6, czyli połowa iloczynu n i n − 1, dla n = 7: 7 · 6 / 2 = 21 porównań.');
  assert.strictEqual(Z.zadanieWzoru(7, 'przebiegi').ocen(' 6 ').dobrze, true);
  assert.match(Z.zadanieWzoru(7, 'przebiegi').ocen('sześć').zdanie, /^To nie jest liczba całkowita\. /);
  assert.deepStrictEqual([Z.liczba('−5'), Z.liczba('-5'), Z.liczba('5.0'), Z.liczba('1e3'), Z.liczba(''), Z.liczba(null)],
    [-5, -5, null, null, null, null]);
});

test('the pass asked: one where something moves, unless none does; the counts ask another', () => {
  const lista = [1, 2, 3, 5, 4, 6, 7];
  for (let ziarno = 1; ziarno <= 40; ziarno++) {
    const [stan, porownania] = Z.zestaw(stany(lista), Z.losowanie(ziarno));
    assert.strictEqual(stan.dane.przebieg, 4); // the only pass that moves a number
    assert.strictEqual(porownania.dane.przebieg, 4);
  }
  const rozne = new Set();
  for (let ziarno = 1; ziarno <= 40; ziarno++) {
    const [stan, porownania] = Z.zestaw(stany([5, 2, 4, 6, 1, 3]), Z.losowanie(ziarno));
    assert.ok([1, 2, 4, 5].includes(stan.dane.przebieg), `pass 3 moves nothing: ${stan.dane.przebieg}`);
    assert.notStrictEqual(stan.dane.przebieg, porownania.dane.przebieg);
    rozne.add(stan.dane.przebieg);
  }
  assert.ok(rozne.size > 1, 'the pass is drawn');
  for (const posortowana of [[1, 2, 3], [3, 3, 3]]) {
    const [stan] = Z.zestaw(stany(posortowana), Z.losowanie(3));
    assert.ok([1, 2].includes(stan.dane.przebieg));
  }
});

test('the same seed draws the same set; another seed, another', () => {
  const lista = [13, 2, 19, 7, 7, 0, 18, 5, 11, 3];
  const opis = (ziarno) => JSON.stringify(Z.zestaw(stany(lista), Z.losowanie(ziarno)).map((z) => [z.rodzaj, z.pytanie, z.dane]));
  assert.strictEqual(opis(2026), opis(2026));
  assert.notStrictEqual(opis(2026), opis(2027));
  const a = Z.losowanie(7);
  const b = Z.losowanie(7);
  for (let i = 0; i < 100; i++) {
    const x = a();
    assert.strictEqual(x, b());
    assert.ok(x >= 0 && x < 1);
  }
});

test('a set as it runs: the first unanswered task alone, the score, the tasks answered wrongly', () => {
  const lista = [5, 2, 4, 6, 2, 3];
  const zegar = { ustaw: () => 0, anuluj: () => {} };
  const widok = L.nowa(zegar);
  const powody = [];
  widok.sluchaj((w) => powody.push(w.powod));
  assert.strictEqual(widok.zacznijZadania(), null, 'no steps, no tasks');
  const k = kroki(lista);
  widok.pokaz(k, { dlugosc: 6, porownania: 0, przesuniecia: 0 }, k[k.length - 1].tablica);
  const zadania = widok.zacznijZadania(Z.losowanie(1));
  assert.strictEqual(zadania.length, 6);
  assert.strictEqual(widok.odpowiedzZadanie(1, 0), null, 'task 2 before task 1');
  zadania.forEach((z, i) => {
    const o = dobra(lista, z);
    const ocena = widok.odpowiedzZadanie(i, i % 2 === 0 ? o : zla(z, o));
    assert.strictEqual(ocena.dobrze, i % 2 === 0);
    assert.strictEqual(widok.odpowiedzZadanie(i, o), null, 'answered once');
    const w = widok.widok().zadania;
    assert.strictEqual(w.numer, i);
    assert.strictEqual(w.koniec, i === 5);
    widok.dalejZadania();
  });
  const w = widok.widok().zadania;
  assert.deepStrictEqual([w.wynik, w.bledne], ['Dobre odpowiedzi: 3 z 6', [1, 3, 5]]);
  assert.deepStrictEqual(powody.slice(-3), ['zadanie', 'zadania', 'koniecZadan']);
  widok.wyczysc();
  assert.strictEqual(widok.widok().zadania, null);
});

test("the class's link: a list of whole numbers, at most 50, within int32; anything else types nothing", () => {
  assert.deepStrictEqual(O.czytaj('#lista=5,2,4,6,1,3'), { lista: [5, 2, 4, 6, 1, 3] });
  assert.deepStrictEqual(O.czytaj('#lista=-2147483648,2147483647,-0,007'), { lista: [-2147483648, 2147483647, 0, 7] });
  assert.deepStrictEqual(O.czytaj('#lista=1%2C2%2c3'), { lista: [1, 2, 3] });
  assert.deepStrictEqual(O.czytaj('#lista=' + Array.from({ length: 50 }, () => -2147483648).join(',')).lista.length, 50);
  for (const brak of ['', '#', '#kroki', '#listy=1', undefined, null]) assert.strictEqual(O.czytaj(brak), null);
  const wrogie = ['#lista=<img src=x onerror=alert(1)>', '#lista=%3Cscript%3Ealert(1)%3C/script%3E', '#lista=' + '9'.repeat(1e6),
    '#lista=' + Array.from({ length: 51 }, (_, i) => i).join(','), '#lista=2147483648', '#lista=-2147483649', '#lista=',
    '#lista=1,,2', '#lista=1,2,', '#lista=,1', '#lista=1 2', '#lista=+1', '#lista=1.5', '#lista=0x10', '#lista=1e3',
    '#lista=１,２', '#lista=1;2', '#lista=--1', '#lista=1-2', '#lista=12345678901', '#lista=1\n2', '#lista=javascript:alert(1)'];
  for (const hash of wrogie) {
    const odczyt = O.czytaj(hash);
    assert.ok(odczyt !== null && odczyt.lista === undefined && typeof odczyt.blad === 'string', hash.slice(0, 40));
    // The reason never repeats what the hash held.
    assert.ok(!/[<>]|script|alert|9{12}/.test(odczyt.blad), odczyt.blad);
    const instrukcja = O.instrukcja(odczyt, false, 'Wpisz liczby.');
    assert.ok(instrukcja.startsWith('Z odnośnika nic nie wpisano: ') && instrukcja.endsWith(' Wpisz liczby.'), instrukcja);
  }
  assert.strictEqual(O.instrukcja(O.czytaj('#lista=2,1'), false, ''), 'Lista z odnośnika (2 liczby) jest już wpisana w ' +
    'czarnym polu: naciśnij Enter, a potem rozwiąż zadania pod sortowaniem.');
  assert.strictEqual(O.adres('file:///C:/lekcja/sortowanie.html#lista=1', [5, -2, 4]), 'file:///C:/lekcja/sortowanie.html#lista=5,-2,4');
  assert.strictEqual(O.adres('https://szkola.example/sortowanie.html', [1]), 'https://szkola.example/sortowanie.html#lista=1');
});

test("a class's worksheets: the same seed, the same sheets; each its own list; the tasks on paper with their answers", () => {
  const opis = (k) => JSON.stringify(k.karty.map((c) => [c.lista, c.zadania.map((z) => [z.pytanie, z.linie, z.odpowiedz])]));
  const klasa = Z.kartyDlaKlasy(40, 6, 2026);
  assert.strictEqual(opis(klasa), opis(Z.kartyDlaKlasy(40, 6, 2026)));
  assert.notStrictEqual(opis(klasa), opis(Z.kartyDlaKlasy(40, 6, 2027)));
  assert.strictEqual(klasa.karty.length, 40);
  assert.strictEqual(new Set(klasa.karty.map((c) => c.lista.join())).size, 40);
  for (const c of klasa.karty) {
    assert.strictEqual(c.lista.length, 6);
    assert.deepStrictEqual(Z.krokiListy(c.lista), kroki(c.lista), 'the steps as the program records them');
    assert.ok(!c.zadania.some((z) => z.rodzaj === 'stan'), "the sheet's table asks the state after each pass");
    for (const z of c.zadania) {
      const o = dobra(c.lista, z);
      const tekst = z.rodzaj === 'przypadek' ? `lista ${'ABC'[o]}`
        : z.rodzaj === 'stabilnosc' ? `najpierw ${z.dane.liczba} (nr ${o[0]}), potem ${z.dane.liczba} (nr ${o[1]})` : String(o);
      assert.strictEqual(z.odpowiedz, tekst);
      assert.ok(!z.dlaczego.startsWith('Dobrze'));
      assert.strictEqual(z.linie.length, { przypadek: 3, stabilnosc: 2 }[z.rodzaj] || 0);
    }
  }
  assert.deepStrictEqual([Z.kartyDlaKlasy(0, 1, 1).karty.length, Z.kartyDlaKlasy(99, 99, 1).karty.length,
    Z.kartyDlaKlasy(1, 99, 1).dlugosc], [1, 40, 20]);
});
