// The pupil's completed sort, run without a DOM: the lines of a form of the code (Luki.zapisKodu)
// with the expressions read from its gaps (Wyrazenia.czytaj), on a list, a line at a time, with a
// step limit and every read and write of t checked against the list's bounds.
import { rodzaj } from '#kod-sortowania';
import * as Wyrazenia from './wyrazenia.js';

// The lines a run of a list of `n` numbers may take before it counts as endless: 20 times
// 2n² + 4n + 2, where the program runs at most 2n² + 4n − 5 (a descending list, n ≥ 1; 1 line
// for an empty list), so that a version is cut off only where it runs over 20 times longer
// than the program ever would on a list of that length.
export function limitKrokow(n) {
  return 20 * (2 * n * n + 4 * n + 2);
}

// Runs form `z` with `drzewa` (key → tree, from Wyrazenia.czytaj) on `lista` (numbers). Each
// number carries its place in the list (nr, from 0), so that equal numbers are told apart.
// Returns {stany, tablica, kroki, przebiegi, porownania, przesuniecia, blad}: the state after
// each line run ({wiersz, i, j, klucz, tablica: numbers, nry, gdzie: the place read or written,
// or null}; i, j, klucz null where one does not exist), the list at the end ({v, nr}), the steps
// ({rodzaj, pozycja}, as the program's observer is told of them), the counts, and blad: null, or
// {rodzaj: 'poza', wiersz, indeks, zmienne} for a place of t outside the list, or
// {rodzaj: 'limit', petla: 'wewnetrzna'|'zewnetrzna', wartosci: j's or i's values at its loop's
// checks in the pass cut off}.
export function wykonaj(z, drzewa, lista, limit) {
  var t = lista.map(function (v, nr) { return { v: v, nr: nr }; });
  var n = t.length;
  var i = null, j = null, klucz = null; // klucz: {v, nr}, the number held out
  var wynik = { stany: [], tablica: t, kroki: [], przebiegi: 0, porownania: 0, przesuniecia: 0, blad: null };
  var granica = limit === undefined ? limitKrokow(n) : limit;
  var przerwa = {}; // thrown to end a run

  function zmienna(nazwa) {
    if (nazwa === 'i') return i;
    if (nazwa === 'j') return j;
    if (nazwa === 'klucz') return klucz.v;
    return n; // n, dlugosc
  }
  function stan(wiersz, gdzie) {
    wynik.stany.push({ wiersz: wiersz, i: i, j: j, klucz: klucz === null ? null : klucz.v,
                       tablica: t.map(function (e) { return e.v; }), nry: t.map(function (e) { return e.nr; }),
                       gdzie: gdzie === undefined ? null : gdzie });
    if (wynik.stany.length > granica) {
      // The inner loop where the pass cut off has taken half the lines, the outer elsewhere.
      var od = wynik.stany.map(function (s) { return s.wiersz; }).lastIndexOf('wywolanie');
      var petla = wynik.stany.length - od > granica / 2 ? 'wewnetrzna' : 'zewnetrzna';
      var sprawdzenia = petla === 'zewnetrzna' ? wynik.stany.filter(function (s) { return s.wiersz === 'petla'; })
        : wynik.stany.slice(od).filter(function (s) { return s.wiersz === 'warunek'; });
      wynik.blad = { rodzaj: 'limit', petla: petla, wartosci: sprawdzenia.map(function (s) { return petla === 'zewnetrzna' ? s.i : s.j; }) };
      throw przerwa;
    }
  }
  // Checks place `x` of t, to be read or written by line `wiersz` whose index is the tree `drzewo`.
  function miejsce(x, wiersz, drzewo) {
    if (x >= 0 && x < n) return x;
    var imiona = [];
    (function zbierz(w) {
      if (w.op === 'nazwa' && imiona.indexOf(w.nazwa) < 0) imiona.push(w.nazwa);
      ['l', 'p', 'a', 'indeks'].forEach(function (p) { if (w[p]) zbierz(w[p]); });
    })(drzewo);
    wynik.blad = { rodzaj: 'poza', wiersz: wiersz, indeks: x, zmienne: imiona.map(function (k) { return [k, zmienna(k)]; }) };
    stan(wiersz, x);
    throw przerwa;
  }
  // The value of gap `k` on line `wiersz`; with `zapamietaj`, also the last number of t it read.
  function licz(k, wiersz, zapamietaj) {
    var ostatni = null;
    var v = Wyrazenia.wartosc(drzewa[k], zmienna, function (x, w) {
      ostatni = t[miejsce(x, wiersz, w.indeks)];
      return ostatni.v;
    });
    return zapamietaj ? { v: v, ostatni: ostatni } : v;
  }
  var jTree = { op: 'nazwa', nazwa: 'j' };

  function przebieg() {
    var k = licz(rodzaj.klucz, rodzaj.klucz, true);
    // The key keeps its number's place in the list where the gap's value is that number.
    klucz = k.ostatni !== null && k.ostatni.v === k.v ? k.ostatni : { v: k.v, nr: null };
    wynik.kroki.push({ rodzaj: rodzaj.klucz, pozycja: i });
    stan(rodzaj.klucz);
    j = licz('poczatekJ', 'poczatekJ');
    stan('poczatekJ');
    for (;;) {
      var dalej = licz('warunek', 'warunek');
      stan('warunek');
      if (!dalej) break;
      var porownanie = licz(rodzaj.porownanie, rodzaj.porownanie);
      wynik.porownania++;
      wynik.kroki.push({ rodzaj: rodzaj.porownanie, pozycja: j });
      stan(rodzaj.porownanie, j);
      if (z.porownaniePrzerywa ? porownanie : !porownanie) break;
      var cel = miejsce(licz(rodzaj.przesuniecie, rodzaj.przesuniecie), rodzaj.przesuniecie, drzewa[rodzaj.przesuniecie]);
      t[cel] = t[miejsce(j, rodzaj.przesuniecie, jTree)];
      wynik.przesuniecia++;
      wynik.kroki.push({ rodzaj: rodzaj.przesuniecie, pozycja: j });
      stan(rodzaj.przesuniecie, cel);
      j = licz('zmniejszenie', 'zmniejszenie');
      stan('zmniejszenie');
    }
    var gdzie = miejsce(licz(rodzaj.wstawienie, rodzaj.wstawienie), rodzaj.wstawienie, drzewa[rodzaj.wstawienie]);
    t[gdzie] = klucz;
    wynik.kroki.push({ rodzaj: rodzaj.wstawienie, pozycja: gdzie });
    stan(rodzaj.wstawienie, gdzie);
    j = null;
    klucz = null;
  }

  try {
    // The range is reckoned once, as the loop starts: its gaps know only n.
    var od = licz('petlaOd', 'petla');
    var doKonca = licz('petlaDo', 'petla');
    for (i = od; z.doWlacznie ? i <= doKonca : i < doKonca; i++) {
      stan('petla');
      wynik.przebiegi++;
      stan('wywolanie');
      przebieg();
    }
    stan('petla');
  } catch (e) {
    if (e !== przerwa) throw e;
  }
  return wynik;
}
