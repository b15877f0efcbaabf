// The exercise "Sprawdź się", without a DOM: at each pass of the recorded sort, once the key is
// taken out, the pupil says where it will land; the places to choose from, the right one and the
// sentences that grade an answer all come from the recorded steps.
import { rodzaj } from '#kod-sortowania';
import { koniecPrzebiegu } from './narracja.js';
import { zMinusem } from './polski.js';

// The passes in the view's states (Narracja.zbudujStany), oldest first: the state that
// asks (the key just taken out: `stan`, and its index `pytanie`), the index of the state that
// ends the pass (the key written), the key, and the place it lands in (0: the front).
export function przebiegi(stany) {
  var wynik = [];
  var biezacy = null;
  stany.forEach(function (stan, i) {
    if (stan.rodzaj === rodzaj.klucz) {
      biezacy = { stan: stan, pytanie: i, koniec: -1, klucz: stan.klucz, miejsce: -1 };
      wynik.push(biezacy);
    } else if (stan.rodzaj === koniecPrzebiegu) {
      biezacy.koniec = i;
      biezacy.miejsce = stan.znak;
    }
  });
  return wynik;
}

// The number at `i` of the state that asks, as the pupil sees it: "3", with its box's "nr"
// where the sorted part holds it more than once or it equals the key, so that equal numbers
// are told apart: "3 (nr 2)".
function numer(stan, i) {
  var v = stan.tablica[i];
  var ile = stan.tablica.slice(0, stan.przebieg).filter(function (x) { return x === v; }).length;
  return zMinusem(v) + (ile > 1 || v === stan.klucz ? ' (nr ' + (stan.skad[i] + 1) + ')' : '');
}

// The same, after "liczbą" (`przypadek` gives the ending of "liczba": 'ą', 'a').
function liczba(stan, i, przypadek) {
  return 'liczb' + (przypadek || 'ą') + ' ' + numer(stan, i);
}

// The places where the pass's key may land, by index: from the front to its own place, behind
// the sorted part.
export function miejsca(przebieg) {
  var stan = przebieg.stan;
  var wynik = ['na początku'];
  for (var m = 1; m < stan.przebieg; m++) wynik.push('przed ' + liczba(stan, m));
  wynik.push('za ' + liczba(stan, stan.przebieg - 1) + ', na swoim miejscu');
  return wynik;
}

export function pytanie(przebieg) {
  return 'Gdzie trafi klucz ' + zMinusem(przebieg.klucz) + '?';
}

// The numbers at the indices from `od` to before `doKonca`, as the pupil sees them.
function numery(stan, od, doKonca) {
  var nazwy = [];
  for (var i = od; i < doKonca; i++) nazwy.push(numer(stan, i));
  return nazwy;
}

// "4, 5 i 6": those numbers in a sentence.
function wyliczenie(stan, od, doKonca) {
  var nazwy = numery(stan, od, doKonca);
  return nazwy.length === 1 ? nazwy[0] : nazwy.slice(0, -1).join(', ') + ' i ' + nazwy[nazwy.length - 1];
}

// The sorted part's numbers as the question stands, for the ears: "2, 5, 7" (no "i" before the
// last, which a number's "nr" would run into).
export function posortowana(przebieg) {
  return numery(przebieg.stan, 0, przebieg.stan.przebieg).join(', ');
}

// Why the key lands at `m`: the numbers that it passed, larger, moved right, and the one that
// stopped it, smaller or equal, or the front reached.
function powod(stan, m) {
  var i = stan.przebieg;
  var ile = i - m;
  var wieksze = ile === 0 ? '' : ile === 1
    ? 'liczba ' + wyliczenie(stan, m, i) + ' jest od niego większa, więc przesuwamy ją w prawo'
    : 'liczby ' + wyliczenie(stan, m, i) + ' są od niego większe, więc przesuwamy je w prawo';
  if (m === 0) {
    return ile === 1 ? wieksze + ' i przed kluczem nie zostaje żadna liczba'
      : 'każda liczba tablicy posortowanej (' + wyliczenie(stan, 0, i) + ') jest od niego większa, więc ' +
        'wszystkie przesuwamy w prawo i przed kluczem nie zostaje żadna liczba';
  }
  var rowna = stan.tablica[m - 1] === stan.klucz;
  var stop = liczba(stan, m - 1, 'a') + (!rowna ? ' jest od niego mniejsza i na niej porównywanie się kończy'
    : ile === 0 ? ' jest mu równa, a równe liczby zachowują swoją kolejność'
    : ' jest mu równa: równe liczby zachowują swoją kolejność');
  return ile === 0 ? stop : wieksze + ', a ' + stop;
}

// Grades the answer `miejsce` (an index, 0 for the front) to pass `przebieg`: whether it is
// right, and one sentence, which for a wrong answer says where the key lands and why.
export function ocen(przebieg, miejsce) {
  var stan = przebieg.stan;
  var m = przebieg.miejsce;
  var gdzie = m === 0 ? 'na początek tablicy' : m === stan.przebieg ? 'z powrotem na swoje miejsce'
    : 'na miejsce tuż za ' + liczba(stan, m - 1);
  var trafi = ' ' + zMinusem(przebieg.klucz) + ' trafi ' + gdzie;
  if (miejsce === m) return { trafione: true, zdanie: 'Dobrze! Klucz' + trafi + '.' };
  return { trafione: false, zdanie: 'Nie tym razem: klucz' + trafi + ', bo ' + powod(stan, m) + '.' };
}

// Over the pass as it plays after its grade: how the program does it, and how to skip it.
export function odtwarzanie(przebieg) {
  return 'Teraz program wykona przebieg ' + przebieg.stan.przebieg + ' krok po kroku. Resztę przebiegu pomija przycisk „Krok naprzód”.';
}

// The score: "Dobre odpowiedzi: 4 z 6".
export function wynik(trafione, ile) {
  return 'Dobre odpowiedzi: ' + trafione + ' z ' + ile;
}

// The sentence at the exercise's end: "Koniec ćwiczenia. Dobre odpowiedzi: 4 z 6."
export function koniec(trafione, ile) {
  return 'Koniec ćwiczenia. ' + wynik(trafione, ile) + '.';
}

// A pass answered wrongly, on its button at the exercise's end: "Przebieg 2 (klucz 5)".
export function bledny(przebieg) {
  return 'Przebieg ' + przebieg.stan.przebieg + ' (klucz ' + zMinusem(przebieg.klucz) + ')';
}
