// What a screen reader is told at a change of the lesson's view, without a DOM: the page puts it
// in one live region, which is the view's only one, so that each thing is said once; and the
// board's description, which it hears as the board takes the focus.
import { kod } from '#kod-sortowania';
import { zliczenia } from './narracja.js';
import * as Pseudokod from './pseudokod.js';

// What a grade that waits says of going on.
export var DALEJ = 'Aby zobaczyć, jak program wykonał ten przebieg, naciśnij Enter albo przycisk „Dalej”.';

// The arrows' symbols, which a screen reader reads one by one ("strzałka w lewo strzałka w
// prawo"), in words.
function naGlos(tekst) {
  return tekst.replace(/ ← →/g, ' w lewo i w prawo');
}

// The announcement for the view's snapshot `w` (Lekcja.nowa's widok()), or null for none: the
// view's introduction when it shows; each step's sentence, but while the exercise leads,
// whose grade has said how its pass goes; the exercise's question, its grade with the score
// so far, and its end; "Uzupełnij kod"'s verdict with its sentence, once, and each step of its
// side-by-side runs. A place chosen is said by the focus, which goes to its button.
export function ogloszenie(w) {
  var cw = w.cwiczenie;
  var uz = w.uzupelnianie;
  if (w.powod === 'sprawdzenie') return uz.wynik.nazwa + (uz.wynik.wynik === 'dobrze' ? ' ' : '. ') + uz.wynik.zdanie;
  if (w.powod === 'obok') return uz.obok.zdanie;
  // A task's grade, once; at the last, the score with it.
  if (w.powod === 'zadanie') return w.zadania.ocena.zdanie;
  if (w.powod === 'koniecZadan') return w.zadania.ocena.zdanie + ' Koniec zadań. ' + w.zadania.wynik + '.';
  if (w.powod === 'pokaz') return w.pokazany ? 'Sortowanie krok po kroku. ' + naGlos(w.opis) : null;
  if (w.powod === 'krok') return w.stan === null || (cw !== null && !cw.koniec) ? null : w.stan.zdanie;
  if (w.powod === 'cwiczenie' && w.zakonczone) {
    return 'Ćwiczenie zakończone. ' + (w.zakonczone.odpowiedzi === 0 ? 'Nie było odpowiedzi.'
      : 'Dobre odpowiedzi: ' + w.zakonczone.trafione + ' z ' + w.zakonczone.odpowiedzi + '.');
  }
  if (cw === null) return null;
  if (w.powod === 'pytanie' || w.powod === 'koniecCwiczenia') return cw.zdanie;
  if (w.powod === 'odpowiedz') return cw.zdanie + ' ' + cw.wynik + '.' + (cw.czeka ? ' ' + DALEJ : '');
  return null;
}

// The line that the snapshot `w` has just run, as the code panel shows it (the C++ or, with
// w.pseudokod, the pseudocode), without its indent; '' where none has run.
export function wierszKodu(w) {
  if (w.wiersz === null) return '';
  if (!w.pseudokod) return kod.linie[kod.wiersze[w.wiersz]].tekst.trim();
  return Pseudokod.linie.find(function (l) { return l.wiersz === w.wiersz; }).tekst;
}

// The board's description for the snapshot `w`: the counter of steps, the counts so far and the
// lit line of code, "Krok 3 z 9 · przebieg 1 z 2. Porównania: 1 · przesunięcia: 1. Podświetlony
// wiersz kodu: t[j + 1] = t[j];"; '' where no state is on show.
export function opisPlanszy(w) {
  if (w.stan === null) return '';
  var linia = wierszKodu(w);
  return [w.licznik, zliczenia(w.stan),
          linia === '' ? '' : 'Podświetlony wiersz ' + (w.pseudokod ? 'pseudokodu' : 'kodu') + ': ' + linia]
    .filter(Boolean).join('. ');
}
