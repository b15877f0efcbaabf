// The lesson's view under node, with a fake clock: playing at the pace of reading, stepping past
// either end, the exercise from its first question to its score, and a restart in the middle;
// and a lesson's record: what it keeps of the output, and the sorted list it finds there.
import test from 'node:test';
import assert from 'node:assert';
import * as Lekcja from '../../web/lekcja/lekcja.js';
import * as Narracja from '../../web/lekcja/narracja.js';
import * as Teksty from '../../web/lekcja/teksty.js';
import * as Zapis from '../../web/lekcja/zapis.js';
import { kroki, rodzaje, wykonaneWiersze } from './kroki_pomoc.cjs';
import * as Przebiegi from '../../web/lekcja/przebiegi.js';
import * as Pseudokod from '../../web/lekcja/pseudokod.js';
import { kod } from '../../web/budowa/kod_sortowania_w_node.js';
import * as Slad from '../../web/lekcja/slad.js';
import * as Mowa from '../../web/lekcja/mowa.js';

// A clock whose time passes only when the test says: uplyw(ms) runs every timer due by then, in
// order of time.
function sztucznyZegar() {
  let teraz = 0;
  let numer = 0;
  const czeka = new Map();
  return {
    ustaw: (funkcja, ms) => { czeka.set(++numer, { funkcja, kiedy: teraz + ms }); return numer; },
    anuluj: (id) => { czeka.delete(id); },
    uplyw(ms) {
      const koniec = teraz + ms;
      for (;;) {
        const [id, t] = [...czeka].filter(([, t]) => t.kiedy <= koniec).sort((a, b) => a[1].kiedy - b[1].kiedy)[0] || [];
        if (id === undefined) break;
        czeka.delete(id);
        teraz = t.kiedy;
        t.funkcja();
      }
      teraz = koniec;
    },
    oczekujace: () => czeka.size,
  };
}

// A lesson's view showing the sort of `lista`, with its clock and every snapshot it sent.
function widokListy(lista) {
  const zegar = sztucznyZegar();
  const lekcja = Lekcja.nowa(zegar);
  const widziane = [];
  lekcja.sluchaj((w) => widziane.push(w));
  const k = kroki(lista);
  const posortowana = [...lista].sort((a, b) => a - b);
  lekcja.pokaz(k, { dlugosc: lista.length, porownania: 3, przesuniecia: 2, najdluzszaZKrokami: 50 }, posortowana);
  return { lekcja, zegar, widziane, stany: Narracja.zbudujStany(k) };
}

const czas = (stan, tempo = 1) => Narracja.czasCzytania(stan.zdanie, tempo);

test('playing shows each state for the time its sentence takes to read, and stops at the end or a pass', () => {
  const { lekcja, zegar, widziane, stany } = widokListy([3, 1, 2]);
  assert.deepStrictEqual([widziane[0].powod, widziane[0].krok, widziane[0].ostatni], ['pokaz', 0, 9]);
  lekcja.graj();
  assert.strictEqual(lekcja.widok().gra, true);
  zegar.uplyw(czas(stany[0]) - 1);
  assert.strictEqual(lekcja.widok().krok, 0);
  zegar.uplyw(1);
  assert.strictEqual(lekcja.widok().krok, 1);
  // The last state stays for its own time, then playing stops.
  zegar.uplyw(stany.slice(1, 9).reduce((s, stan) => s + czas(stan), 0));
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().gra], [9, true]);
  zegar.uplyw(czas(stany[9]));
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().gra, zegar.oczekujace()], [9, false, 0]);
  // From the end it plays from the start; "zatrzymuj po każdym przebiegu" stops where the first
  // pass writes its key; the pace "szybko" shortens each wait; a second press pauses.
  lekcja.ustaw(0.35, true);
  lekcja.graj();
  assert.strictEqual(lekcja.widok().krok, 0);
  zegar.uplyw(stany.slice(0, 4).reduce((s, stan) => s + czas(stan, 0.35), 0));
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().gra, zegar.oczekujace()], [4, false, 0]);
  lekcja.graj();
  lekcja.graj();
  zegar.uplyw(60000);
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().gra], [4, false]);
});

test('stepping past either end stays at the end, and the buttons say so', () => {
  const { lekcja } = widokListy([3, 1, 2]);
  const gdzie = () => { const w = lekcja.widok(); return [w.krok, w.mozna.wstecz, w.mozna.naprzod]; };
  assert.deepStrictEqual(gdzie(), [0, false, true]);
  lekcja.przesun(-1);
  assert.deepStrictEqual(gdzie(), [0, false, true]);
  lekcja.przesun(4);
  assert.deepStrictEqual(gdzie(), [4, true, true]);
  lekcja.przesun(20);
  assert.deepStrictEqual(gdzie(), [9, true, false]);
  assert.match(lekcja.widok().licznik, /^Krok 9 z 9 · przebieg 2 z 2$/);
  lekcja.idzDo(0);
  assert.deepStrictEqual(gdzie(), [0, false, true]);
  // A playing view stops when stepped.
  lekcja.graj();
  lekcja.przesun(1);
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().gra], [1, false]);
});

test('the exercise from the first question to the score, the passes answered wrongly replayed, and the same list again', () => {
  const { lekcja, zegar, widziane } = widokListy([3, 1, 2]);
  lekcja.cwiczenie();
  let w = lekcja.widok();
  // No place is chosen until the pupil chooses one.
  assert.deepStrictEqual([w.krok, w.cwiczenie.zdanie, w.cwiczenie.miejsca, w.cwiczenie.wybrane],
    [1, 'Gdzie trafi klucz 1?', ['na początku', 'za liczbą 3, na swoim miejscu'], -1]);
  assert.deepStrictEqual(w.mozna, { wstecz: false, graj: false, naprzod: false });
  // The arrows choose the place, back from none the key's own, within the places; an answer out
  // of range is no answer.
  lekcja.przesun(-1);
  assert.strictEqual(lekcja.widok().cwiczenie.wybrane, 1);
  lekcja.przesun(-1);
  lekcja.przesun(-1);
  assert.strictEqual(lekcja.widok().cwiczenie.wybrane, 0);
  assert.strictEqual(lekcja.odpowiedz(2), false);
  assert.strictEqual(lekcja.odpowiedz(0), true);
  w = lekcja.widok();
  assert.deepStrictEqual([w.cwiczenie.zdanie, w.cwiczenie.otwarte, w.cwiczenie.wynik, w.mozna.naprzod],
    ['Dobrze! Klucz 1 trafi na początek tablicy.', false, 'Dobre odpowiedzi: 1 z 1', true]);
  assert.strictEqual(lekcja.odpowiedz(0), false);
  // Forward skips the rest of the pass: the next question comes at once.
  lekcja.przesun(1);
  w = lekcja.widok();
  assert.deepStrictEqual([w.krok, w.cwiczenie.zdanie, w.cwiczenie.miejsca.length], [5, 'Gdzie trafi klucz 2?', 3]);
  assert.strictEqual(lekcja.odpowiedz(2), true);
  assert.strictEqual(lekcja.widok().cwiczenie.zdanie, 'Nie tym razem: klucz 2 trafi na miejsce tuż za liczbą 1, bo ' +
    'liczba 3 jest od niego większa, więc przesuwamy ją w prawo, a liczba 1 jest od niego mniejsza i na niej porównywanie się kończy.');
  // A wrong answer's grade stays until the pupil goes on, "Krok naprzód" working as "Dalej";
  // then the pass at 1 s a step: 4 steps to its end.
  zegar.uplyw(60000);
  w = lekcja.widok();
  assert.deepStrictEqual([w.krok, w.cwiczenie.czeka, w.cwiczenie.zdanie.slice(0, 13), w.mozna.naprzod, zegar.oczekujace()],
    [5, true, 'Nie tym razem', true, 0]);
  lekcja.przesun(1);
  assert.strictEqual(lekcja.widok().cwiczenie.czeka, false);
  zegar.uplyw(3 * 1000);
  assert.strictEqual(lekcja.widok().cwiczenie.koniec, false);
  zegar.uplyw(1000);
  w = lekcja.widok();
  assert.deepStrictEqual([w.krok, w.cwiczenie.zdanie, w.cwiczenie.koniec, w.cwiczenie.wynik, zegar.oczekujace()],
    [9, 'Koniec ćwiczenia. Dobre odpowiedzi: 1 z 2.', true, '', 0]);
  assert.deepStrictEqual(w.cwiczenie.bledne, [{ numer: 1, nazwa: 'Przebieg 2 (klucz 2)' }]);
  assert.deepStrictEqual(widziane.map((x) => x.powod).filter((p) => p !== 'krok'),
    ['pokaz', 'pytanie', 'wybor', 'wybor', 'wybor', 'odpowiedz', 'pytanie', 'odpowiedz', 'koniecCwiczenia']);
  // Once it is over, the steps work, and a pass answered wrongly plays again.
  assert.deepStrictEqual(w.mozna, { wstecz: true, graj: true, naprzod: false });
  lekcja.przesun(-2);
  assert.strictEqual(lekcja.widok().krok, 7);
  lekcja.powtorz(1);
  assert.strictEqual(lekcja.widok().krok, 5);
  zegar.uplyw(1500); // a state for the time its sentence takes to read, as "Odtwarzaj" plays
  assert.strictEqual(lekcja.widok().krok, 5);
  zegar.uplyw(60000);
  assert.deepStrictEqual([lekcja.widok().krok, zegar.oczekujace()], [9, 0]);
  lekcja.zacznijCwiczenie();
  w = lekcja.widok();
  assert.deepStrictEqual([w.krok, w.cwiczenie.zdanie, w.cwiczenie.odpowiedzi, w.cwiczenie.koniec, w.cwiczenie.bledne],
    [1, 'Gdzie trafi klucz 1?', 0, false, []]);
  // The exercise's button ends it: the steps are the learner's again.
  lekcja.cwiczenie();
  assert.deepStrictEqual([lekcja.widok().cwiczenie, lekcja.widok().mozna.wstecz], [null, true]);
});

test('what a screen reader is told: the view once, each step with its line, and in the exercise its question with how to answer, grade, replay and end, once each', () => {
  const { lekcja, zegar, widziane, stany } = widokListy([3, 1, 2]);
  lekcja.przesun(1);
  lekcja.cwiczenie();
  lekcja.przesun(1); // a place chosen: said by the focus
  lekcja.odpowiedz(0);
  zegar.uplyw(10000); // the pass plays unsaid, and the next question comes
  lekcja.odpowiedz(2);
  zegar.uplyw(10000); // the grade waits, said once
  lekcja.przesun(1); // "Dalej": the pass plays unsaid, then the score
  zegar.uplyw(10000);
  lekcja.przesun(-1);
  const jak = ' Wybierz miejsce strzałkami w lewo i w prawo i naciśnij Enter.';
  const pomin = ' krok po kroku. Resztę przebiegu pomija przycisk „Krok naprzód”, a na tablicy strzałka w prawo.';
  assert.deepStrictEqual(widziane.map(Mowa.ogloszenie).filter((t) => t !== null), [
    'Sortowanie krok po kroku. ' + widziane[0].opis.replace(' ← →', ' w lewo i w prawo'),
    stany[1].zdanie + ' Wiersz: klucz przyjmuje wartość t o indeksie i.',
    'Gdzie trafi klucz 1? Tablica posortowana: 3.' + jak,
    'Dobrze! Klucz 1 trafi na początek tablicy. Dobre odpowiedzi: 1 z 1.',
    'Teraz program wykona przebieg 1' + pomin,
    'Gdzie trafi klucz 2? Tablica posortowana: 1, 3.' + jak,
    'Nie tym razem: klucz 2 trafi na miejsce tuż za liczbą 1, bo liczba 3 jest od niego większa, więc przesuwamy ją ' +
      'w prawo, a liczba 1 jest od niego mniejsza i na niej porównywanie się kończy. Dobre odpowiedzi: 1 z 2. ' +
      'Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter albo przycisk „Dalej”.',
    'Teraz program wykona przebieg 2' + pomin,
    'Koniec ćwiczenia. Dobre odpowiedzi: 1 z 2.',
    stany[8].zdanie + ' Wiersz: jeśli klucz nie jest mniejszy od t o indeksie j, przerwij pętlę.',
  ]);
  assert.match(widziane[0].opis, /strzałkami ← →\.$/); // the arrows' symbols said in words
});

test('with the teacher\'s choice a right answer\'s grade waits for "Dalej" too, and says so', () => {
  const { lekcja, zegar } = widokListy([3, 1, 2]);
  lekcja.ustaw(1, false, true);
  lekcja.cwiczenie();
  lekcja.odpowiedz(0);
  zegar.uplyw(60000);
  const w = lekcja.widok();
  assert.deepStrictEqual([w.krok, w.cwiczenie.czeka, w.cwiczenie.zdanie], [1, true, 'Dobrze! Klucz 1 trafi na początek tablicy.']);
  assert.match(Mowa.ogloszenie({ ...w, powod: 'odpowiedz' }), /Dobre odpowiedzi: 1 z 1\. Aby zobaczyć, .* „Dalej”\.$/);
  lekcja.przesun(1);
  zegar.uplyw(4 * 1000);
  assert.strictEqual(lekcja.widok().cwiczenie.zdanie, 'Gdzie trafi klucz 2?');
});

test('a restart in the middle of playing or of the exercise leaves no timer and shows nothing', () => {
  for (const przerwij of ['gra', 'odpowiedz']) {
    const { lekcja, zegar } = widokListy([5, 2, 4, 6, 2, -1, 3]);
    if (przerwij === 'gra') {
      lekcja.graj();
      zegar.uplyw(5000);
    } else {
      lekcja.cwiczenie();
      lekcja.odpowiedz(0);
    }
    assert.strictEqual(zegar.oczekujace(), 1);
    lekcja.wyczysc();
    const w = lekcja.widok();
    assert.deepStrictEqual([w.pokazany, w.stan, w.cwiczenie, w.gra, zegar.oczekujace()], [false, null, null, false, 0]);
    // Nothing on show: the steps and the exercise do nothing.
    lekcja.przesun(1);
    lekcja.graj();
    lekcja.cwiczenie();
    assert.deepStrictEqual([lekcja.widok().stan, zegar.oczekujace(), lekcja.odpowiedz(0)], [null, 0, false]);
  }
});

test('a sort whose steps are not shown: its sentence alone', () => {
  const lekcja = Lekcja.nowa(sztucznyZegar());
  lekcja.pokaz([], { dlugosc: 60, porownania: 1770, przesuniecia: 1770, najdluzszaZKrokami: 50 }, null);
  const w = lekcja.widok();
  assert.deepStrictEqual([w.pokazany, w.stan, w.licznik, w.mozna.naprzod], [true, null, '', false]);
  assert.match(w.opis, /^Krok po kroku pokazujemy listy do 50 liczb, a ta ma 60 liczb/);
});

// ---- A lesson's record.
const podpis = 'Dane posortowane przez wstawianie: ';
const zamkniecie = '.';
const bajty = (tekst) => new TextEncoder().encode(tekst);
const tekstZ = (zapis) => new TextDecoder().decode(zapis.wyjscie());

test('a record keeps the output after a sort with steps, and finds the printed list there', () => {
  const zapis = Zapis.nowy(false);
  zapis.pisz(bajty('Podaj ciąg liczb: 3 1 2\n'));
  kroki([3, 1, 2]).forEach((k) => zapis.krok(rodzaje.indexOf(k.rodzaj), k.pozycja, k.tablica, k.klucz));
  zapis.posortowano({ dlugosc: 3, podpis, zamkniecie });
  zapis.pisz(bajty(podpis + '1, 2'));
  zapis.pisz(bajty(', 3.\n'));
  assert.strictEqual(tekstZ(zapis), podpis + '1, 2, 3.\n');
  assert.deepStrictEqual(zapis.wydrukowana(), [1, 2, 3]);
  assert.deepStrictEqual(zapis.kroki().map((k) => k.rodzaj), kroki([3, 1, 2]).map((k) => k.rodzaj));
});

test('a record keeps nothing of a lesson without steps, and everything where asked to', () => {
  const dlugi = Zapis.nowy(false);
  dlugi.pisz(bajty('x'.repeat(1000)));
  dlugi.posortowano({ dlugosc: 60, podpis, zamkniecie });
  dlugi.pisz(bajty(podpis + '1, 2.\n'));
  assert.strictEqual(dlugi.wyjscie().length, 0);
  const caly = Zapis.nowy(true);
  caly.pisz(bajty('Podaj: '));
  caly.posortowano({ dlugosc: 0, podpis, zamkniecie });
  caly.pisz(bajty(podpis + '.\n'));
  assert.strictEqual(tekstZ(caly), 'Podaj: ' + podpis + '.\n');
  assert.deepStrictEqual(caly.wydrukowana(), []);
});

test('the end of a lesson in a pupil\'s words', () => {
  const slowa = [[0, false], [130, false], [1, true], [1, false], [-1, false]].map(([s, z]) => Teksty.slowaKonca(s, z).split(':')[0].split('.')[0]);
  assert.deepStrictEqual(slowa, ['Gotowe', 'Lekcja została przerwana skrótem Ctrl+C',
    'Lekcja skończyła się bez wyniku', 'Lekcja skończyła się bez wyniku', 'Coś poszło nie tak i program przestał działać']);
  assert.match(Teksty.slowaKonca(1, true), /Ctrl\+D/);
  assert.match(Teksty.slowaKonca(1, false), /zabrakło pamięci/);
});

test('a long sort\'s progress: the passes done of the list\'s, the comparisons, the time', () => {
  assert.strictEqual(Teksty.postep({ klucze: 123456, dlugosc: 300000, porownania: 1234567890, ms: 2449 }),
    'Sortowanie trwa: przebieg 123\u00a0456 z 299\u00a0999 · porównania: 1\u00a0234\u00a0567\u00a0890 · 2,4 s');
  assert.match(Teksty.postep({ klucze: 1024, dlugosc: 5000, porownania: 0, ms: 100 }), / z 4999 · porównania: 0 · 0,1 s$/);
  assert.match(Teksty.instrukcja('sortuje', false, false), /^Program sortuje Twoją listę; .* Ctrl\+C przerywa lekcję\.$/);
  assert.doesNotMatch(Teksty.instrukcja('sortuje', true, false), /Ctrl/); // no Ctrl key on a phone
});

// ---- The table of passes.
const tabela = (lista) => Przebiegi.wiersze(Narracja.zbudujStany(kroki(lista)))
  .map((w) => [Przebiegi.nazwa(w), w.tablica.join(' '), w.klucz, w.posortowanych, w.porownania, w.przesuniecia]);

test('the table of passes: the list after each pass, its key\'s place and its counts, for lists of several kinds', () => {
  assert.deepStrictEqual(tabela([5, 2, 4, 6, 1, 3]), [
    ['przed sortowaniem', '5 2 4 6 1 3', -1, 1, null, null],
    ['po 1. przebiegu', '2 5 4 6 1 3', 0, 2, 1, 1],
    ['po 2. przebiegu', '2 4 5 6 1 3', 1, 3, 2, 1],
    ['po 3. przebiegu', '2 4 5 6 1 3', 3, 4, 1, 0],
    ['po 4. przebiegu', '1 2 4 5 6 3', 0, 5, 4, 4],
    ['po 5. przebiegu', '1 2 3 4 5 6', 2, 6, 4, 3],
  ]);
  // Equal numbers keep their order: the second 2 stops behind the first.
  assert.deepStrictEqual(tabela([2, 1, 2]).slice(1), [['po 1. przebiegu', '1 2 2', 0, 2, 1, 1], ['po 2. przebiegu', '1 2 2', 2, 3, 1, 0]]);
  assert.deepStrictEqual(tabela([0, -2147483648, -1]).map((w) => w[1]), ['0 -2147483648 -1', '-2147483648 0 -1', '-2147483648 -1 0']);
  // A sorted list: each key stays, after one comparison.
  assert.deepStrictEqual(tabela([1, 2, 3, 4]).slice(1).map((w) => w.slice(2)), [[1, 2, 1, 0], [2, 3, 1, 0], [3, 4, 1, 0]]);
  // Each row's counts add up to the sort's.
  for (const lista of [[5, 2, 4, 6, 2, -1, 3], [9, 8, 7, 6, 5]]) {
    const k = kroki(lista);
    const wiersze = tabela(lista);
    assert.strictEqual(wiersze.reduce((s, w) => s + w[4], 0), k.filter((x) => x.rodzaj === rodzaje[1]).length);
    assert.strictEqual(wiersze.reduce((s, w) => s + w[5], 0), k.filter((x) => x.rodzaj === rodzaje[2]).length);
  }
  assert.strictEqual(Przebiegi.zadanie(6), 'Wpisz zawartość tablicy po każdym przebiegu sortowania przez wstawianie. ' +
    'Tablica ma 6 liczb, więc sortowanie wykona 5 przebiegów.');
  assert.match(Przebiegi.zadanie(2), /ma 2 liczby, więc sortowanie wykona 1 przebieg\.$/);
  assert.match(Przebiegi.zadanie(23), /ma 23 liczby, więc sortowanie wykona 22 przebiegi\.$/);
});

test('a row shown in the view: its pass\'s end, and none while the exercise runs', () => {
  const { lekcja } = widokListy([5, 2, 4, 6, 1, 3]);
  const wiersze = lekcja.widok().przebiegi;
  lekcja.idzDo(wiersze[3].stan);
  assert.deepStrictEqual([lekcja.widok().stan.tablica.join(' '), lekcja.widok().stan.rodzaj], ['2 4 5 6 1 3', 'wstawienie']);
  lekcja.cwiczenie();
  lekcja.idzDo(wiersze[5].stan);
  assert.strictEqual(lekcja.widok().krok, 1);
});

test('the worksheet\'s page: upright for a short row, on its side and in blocks for a long one', () => {
  assert.deepStrictEqual(Przebiegi.kartka([5, 2, 4, 6, 1, 3]), { poziomo: false, bloki: [[0, 6]] });
  assert.deepStrictEqual(Przebiegi.kartka(Array.from({ length: 10 }, (_, i) => 10 + i * 9)), { poziomo: false, bloki: [[0, 10]] });
  const dluga = Przebiegi.kartka(Array.from({ length: 50 }, (_, i) => -2147483648 + i));
  assert.strictEqual(dluga.poziomo, true);
  // Every place in exactly one block, in order.
  assert.deepStrictEqual(dluga.bloki.flatMap(([od, doKonca]) => Array.from({ length: doKonca - od }, (_, i) => od + i)),
    Array.from({ length: 50 }, (_, i) => i));
  assert.ok(dluga.bloki.length > 1 && dluga.bloki.every(([od, doKonca]) => doKonca - od <= dluga.bloki[0][1]));
});

// ---- The trace line by line.

test('line by line: every line the program runs, in its order, with i, j and klucz after it', () => {
  for (const lista of [[3, 1, 2], [2, 1], [2, 2, 1, 2], [5, 2, 4, 6, 1, 3]]) {
    const stany = Slad.zbuduj(Narracja.zbudujStany(kroki(lista)));
    const z = (s) => [s.wiersz, s.zmienne.i, s.zmienne.j, s.zmienne.klucz].join(' ');
    const w = (o) => [o.wiersz, o.i, o.j, o.klucz].join(' ');
    assert.deepStrictEqual(stany.slice(1).map(z), wykonaneWiersze(lista).map(w), `${lista}`);
    // The board changes only at a step's line; its sentence at a line of the loop says what it did.
    stany.forEach((s, i) => {
      if (i > 0 && s.rodzaj === null) assert.deepStrictEqual(s.tablica, stany[i - 1].tablica);
    });
  }
  // A line of the loop counts to the pass of its i, the for line's last test to the last pass.
  const trzy = Slad.zbuduj(Narracja.zbudujStany(kroki([3, 1, 2])));
  assert.deepStrictEqual(trzy.filter((s) => s.wiersz === 'petla').map((s) => s.przebieg), [1, 2, 2]);
  const dwa = Slad.zbuduj(Narracja.zbudujStany(kroki([2, 1])));
  assert.deepStrictEqual(dwa.filter((s) => s.wiersz === 'warunek' || s.wiersz === 'zmniejszenie').map((s) => s.zdanie), [
    'j = 0, a 0 ≥ 0: porównujemy klucz z t[0].', 'j zmniejsza się o 1 i wynosi teraz −1.',
    'j = −1, a to mniej niż 0: doszliśmy do początku tablicy i pętla while się kończy.']);
  assert.strictEqual(dwa[dwa.length - 1].zdanie,
    'Pętla for: zmienna i = 2, a długość tablicy wynosi 2; 2 nie jest mniejsze od 2, więc warunek pętli nie jest spełniony i ' +
    'pętla się kończy. Cała tablica jest posortowana.');
  assert.deepStrictEqual(trzy.filter((s) => s.wiersz === 'warunek').map((s) => s.zdanie.split(':')[1]).slice(2),
    [' porównujemy klucz z t[1].', ' porównujemy dalej.']);
});

test('line by line in the view: a switch keeps the step on show, marks the variables changed, and the exercise goes by steps', () => {
  const { lekcja } = widokListy([3, 1, 2]);
  lekcja.przesun(2); // the comparison of pass 1
  lekcja.ustawWiersze(true);
  let w = lekcja.widok();
  assert.deepStrictEqual([w.wiersze, w.wiersz, w.stan.zmienne, w.ostatni], [true, 'porownanie', { i: 1, j: 0, klucz: 1, tj: 3 }, 22]);
  lekcja.przesun(-1);
  w = lekcja.widok();
  assert.deepStrictEqual([w.wiersz, w.zmienione, w.naKroku], ['warunek', [], -1]);
  lekcja.przesun(-1);
  assert.deepStrictEqual([lekcja.widok().wiersz, lekcja.widok().zmienione], ['poczatekJ', ['j']]);
  lekcja.idzDo(9);
  assert.deepStrictEqual([lekcja.widok().wiersz, lekcja.widok().naKroku], ['wstawienie', 9]);
  lekcja.ustawWiersze(false);
  assert.deepStrictEqual([lekcja.widok().krok, lekcja.widok().wiersz], [9, 'wstawienie']);
  lekcja.ustawWiersze(true);
  lekcja.cwiczenie();
  assert.deepStrictEqual([lekcja.widok().wiersze, lekcja.widok().krok], [false, 1]);
});

test('where the pupil is, by ear: the board\'s name as the state on show; line by line each line and what it changed; the code switched says which', () => {
  const { lekcja, widziane } = widokListy([3, 1, 2]);
  const klawisze = ' Strzałki w lewo i w prawo zmieniają krok, Home i End przenoszą do pierwszego i ostatniego kroku.';
  assert.strictEqual(Mowa.nazwaPlanszy(lekcja.widok()), 'Tablica liczb, początek (krok 0 z 9). Porównania: 0, przesunięcia: 0.' + klawisze);
  lekcja.przesun(3); // the move of 3
  assert.strictEqual(Mowa.nazwaPlanszy(lekcja.widok()), 'Tablica liczb, krok 3 z 9, przebieg 1 z 2. Porównania: 1, przesunięcia: 1.' + klawisze);
  lekcja.ustawPseudokod(true);
  const ostatni = () => widziane[widziane.length - 1];
  assert.deepStrictEqual([ostatni().powod, Mowa.ogloszenie(ostatni())],
    ['pseudokod', 'Obok jest teraz pseudokod. Wiersz: t o indeksie równym j plus 1 przyjmuje wartość t o indeksie j.']);
  lekcja.ustawPseudokod(false);
  assert.strictEqual(Mowa.ogloszenie(ostatni()), 'Obok jest teraz kod programu w C plus plus. Wiersz: t o indeksie równym j plus 1 przyjmuje wartość t o indeksie j.');
  lekcja.ustawWiersze(true);
  lekcja.przesun(1); // j decreased
  assert.strictEqual(Mowa.ogloszenie(ostatni()), 'j zmniejsza się o 1 i wynosi teraz minus 1. Wiersz: j zmniejsza się o 1. Teraz zmienna j równa się minus 1.');
  lekcja.ustawPseudokod(true);
  lekcja.przesun(1);
  assert.strictEqual(Mowa.ogloszenie(ostatni()), 'j równa się minus 1, a to mniej niż 0: doszliśmy do początku tablicy i ' +
    'pętla while się kończy. Wiersz: dopóki j jest większe lub równe 0.');
  lekcja.przesun(1); // the key written
  assert.match(Mowa.ogloszenie(ostatni()), /elementy\. Wiersz: t o indeksie równym j plus 1 przyjmuje wartość klucza\.$/); // no variable changed
  lekcja.przesun(1); // the for loop's next test
  assert.match(Mowa.ogloszenie(ostatni()), /Wiersz: dla i od 1 do n minus 1\. Teraz zmienna i równa się 2\.$/);
  lekcja.cwiczenie();
  assert.strictEqual(Mowa.nazwaPlanszy(lekcja.widok()),
    'Tablica liczb w ćwiczeniu, przebieg 1 z 2. Strzałki w lewo i w prawo wybierają miejsce klucza, Enter zatwierdza odpowiedź.');
  lekcja.ustawRzutnik(true);
  lekcja.wyczysc();
  assert.deepStrictEqual([lekcja.widok().pseudokod, lekcja.widok().rzutnik, Mowa.nazwaPlanszy(lekcja.widok())], [true, true, 'Tablica liczb']);
});

test('the pseudocode lights in step with the code: a line for each line of the program that the trace lights', () => {
  const doZapalenia = Object.keys(kod.wiersze);
  const wPseudokodzie = Pseudokod.linie.map((l) => l.wiersz).filter((w) => w !== null);
  assert.deepStrictEqual([...wPseudokodzie].sort(), [...doZapalenia].sort());
});

test('the exercise ended by its button says its score', () => {
  const { lekcja, zegar, widziane } = widokListy([3, 1, 2]);
  lekcja.cwiczenie();
  lekcja.odpowiedz(0);
  zegar.uplyw(10000);
  lekcja.cwiczenie();
  const ostatni = widziane[widziane.length - 1];
  assert.deepStrictEqual([ostatni.powod, Mowa.ogloszenie(ostatni), lekcja.widok().zakonczone],
    ['cwiczenie', 'Ćwiczenie zakończone. Dobre odpowiedzi: 1 z 1.', null]);
  lekcja.cwiczenie();
  lekcja.cwiczenie();
  assert.strictEqual(Mowa.ogloszenie(widziane[widziane.length - 1]), 'Ćwiczenie zakończone. Nie było odpowiedzi.');
});
