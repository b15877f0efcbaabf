// The inversions left in the list as a pupil sees it, without a DOM: the pairs of numbers in which
// the larger stands before the smaller. Each move of insertion sort takes away exactly one, so
// that its moves are as many as the list's inversions.
import { ile } from './polski.js';

// The list that the state `stan` (Narracja.zbudujStany, or Slad.zbuduj) shows: mid-pass the key
// is held above its free place, and counts there.
export function widzianaLista(stan) {
  if (stan.klucz === null || stan.luka < 0) return stan.tablica;
  var t = stan.tablica.slice();
  t[stan.luka] = stan.klucz;
  return t;
}

// The inversions of the list `t`: the pairs i < j with t[i] > t[j]; equal numbers make none.
export function policz(t) {
  var wynik = 0;
  for (var i = 0; i < t.length; i++) {
    for (var j = i + 1; j < t.length; j++) if (t[i] > t[j]) wynik++;
  }
  return wynik;
}

// The panel's words for the state `stan`: "Inwersje: 5"; at the sort's end also why the moves
// were as many as the inversions at the start (`poczatkowe`).
export function tekst(stan, koniec, poczatkowe) {
  var teraz = 'Inwersje: ' + policz(widzianaLista(stan));
  if (!koniec) return teraz;
  return teraz + '. Każde przesunięcie usuwa dokładnie jedną inwersję: lista miała na początku ' +
         ile(poczatkowe, 'inwersję', 'inwersje', 'inwersji') + ', więc sortowanie wykonało ' +
         ile(poczatkowe, 'przesunięcie', 'przesunięcia', 'przesunięć') + '.';
}
