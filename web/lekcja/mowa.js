// What a screen reader is told at a change of the lesson's view, without a DOM: the page puts it
// in one live region, which is the view's only one, or, while the board has the focus, in the
// board's description, which Orca says at once; and the board's name, which says where the pupil
// is. Every text is in its spoken form (Wymowa.naGlos): no symbol that speech drops.
import { zliczenia } from './narracja.js';
import * as Wymowa from './wymowa.js';

// What a grade that waits says of going on.
export var DALEJ = 'Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter albo przycisk „Dalej”.';

// The line that the snapshot `w` has just run, in words, as the code panel shows it (the C++ or,
// with w.pseudokod, the pseudocode): "Wiersz: j przyjmuje wartość i minus 1."; '' where none has run.
function wiersz(w) {
  return w.wiersz === null ? '' : ' Wiersz: ' + Wymowa.znaczenieWiersza(w.wiersz, w.pseudokod) + '.';
}

// Line by line, the variables the line changed, with their values, in symbols that the spoken
// form puts into words: "Teraz zmienna j = 0." is said "Teraz zmienna j równa się 0."
var nazwyZmiennych = { i: 'zmienna i', j: 'zmienna j', klucz: 'klucz', tj: 't[j]' };
function zmienione(w) {
  var z = w.stan.zmienne;
  var opisy = w.zmienione.map(function (n) { return nazwyZmiennych[n] + ' = ' + z[n]; });
  return opisy.length === 0 ? '' : ' Teraz ' + opisy.join(', a ') + '.';
}

// The announcement for the view's snapshot `w` (Lekcja.nowa's widok()), or null for none: the
// view's introduction when it shows; each step's sentence with the line it ran (line by line
// with the variables it changed), but while the exercise leads, whose grade has said how its
// pass goes, only that the pass plays and how to skip it; the exercise's question with the
// sorted part and how to answer, its grade with the score so far, and its end; the code shown
// when the pseudocode is switched; "Uzupełnij kod"'s verdict with its sentence, once, and each
// step of its side-by-side runs. A place chosen is said by the focus, which goes to its button.
export function ogloszenie(w) {
  var tekst = zdanie(w);
  return tekst === null ? null : Wymowa.naGlos(tekst);
}

function zdanie(w) {
  var cw = w.cwiczenie;
  var uz = w.uzupelnianie;
  if (w.powod === 'sprawdzenie') return uz.wynik.nazwa + (uz.wynik.wynik === 'dobrze' ? ' ' : '. ') + uz.wynik.zdanie;
  if (w.powod === 'obok') return uz.obok.zdanie;
  // A task's grade, once; at the last, the score with it.
  if (w.powod === 'zadanie') return w.zadania.ocena.zdanie;
  if (w.powod === 'koniecZadan') return w.zadania.ocena.zdanie + ' Koniec zadań. ' + w.zadania.wynik + '.';
  if (w.powod === 'pokaz') return w.pokazany ? 'Sortowanie krok po kroku. ' + w.opis : null;
  if (w.powod === 'pseudokod') {
    return w.stan === null ? null : 'Obok jest teraz ' + (w.pseudokod ? 'pseudokod.' : 'kod programu w C++.') + wiersz(w);
  }
  if (w.powod === 'krok') {
    if (w.stan === null) return null;
    if (cw !== null && !cw.koniec) {
      return cw.odtwarzanieOd >= 0 && w.krok === cw.odtwarzanieOd + 1
        ? cw.zdanie.replace(/\.$/, ', a na tablicy strzałka w prawo.') : null;
    }
    return w.stan.zdanie + wiersz(w) + (w.wiersze ? zmienione(w) : '');
  }
  if (w.powod === 'cwiczenie' && w.zakonczone) {
    return 'Ćwiczenie zakończone. ' + (w.zakonczone.odpowiedzi === 0 ? 'Nie było odpowiedzi.'
      : 'Dobre odpowiedzi: ' + w.zakonczone.trafione + ' z ' + w.zakonczone.odpowiedzi + '.');
  }
  if (cw === null) return null;
  if (w.powod === 'pytanie') {
    return cw.zdanie + ' Tablica posortowana: ' + cw.posortowana + '. Wybierz miejsce strzałkami w lewo i w prawo ' +
           'i naciśnij Enter.';
  }
  if (w.powod === 'koniecCwiczenia') return cw.zdanie;
  if (w.powod === 'odpowiedz') return cw.zdanie + ' ' + cw.wynik + '.' + (cw.czeka ? ' ' + DALEJ : '');
  return null;
}

// The board's name for the snapshot `w`, which says where the pupil is and what the keys do:
// "Tablica liczb, krok 3 z 9, przebieg 1 z 2. Porównania: 1, przesunięcia: 1. Strzałki …"; in
// the exercise, its pass and what the keys do now. Orca says a name as the board takes the
// focus and at "where am I", not as it changes.
export function nazwaPlanszy(w) {
  if (w.stan === null) return 'Tablica liczb';
  var cw = w.cwiczenie;
  if (cw !== null && !cw.koniec) {
    return Wymowa.naGlos('Tablica liczb w ćwiczeniu, przebieg ' + w.stan.przebieg + ' z ' + (w.stan.tablica.length - 1) +
      (cw.otwarte ? '. Strzałki w lewo i w prawo wybierają miejsce klucza, Enter zatwierdza odpowiedź.'
        : cw.czeka ? '. Enter przechodzi dalej.' : '.'));
  }
  var gdzie = w.licznik.charAt(0).toLowerCase() + w.licznik.slice(1);
  return Wymowa.naGlos('Tablica liczb, ' + gdzie + '. ' + zliczenia(w.stan) + '. Strzałki w lewo i w prawo ' +
                       'zmieniają krok, Home i End przenoszą do pierwszego i ostatniego kroku.');
}
