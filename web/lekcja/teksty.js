// The page's words around a lesson, without a DOM: the instruction over the terminal, a long
// sort's progress, and the end of a lesson in a pupil's words.

// The end of a lesson, said in a pupil's words: `status` is the program's exit status (130
// after Ctrl+C, -1 after a fault), `wejscieZamkniete` whether the input was ended (Ctrl+D).
export function slowaKonca(status, wejscieZamkniete) {
  var odNowa = ' Aby zacząć jeszcze raz, naciśnij przycisk „Zacznij od nowa”.';
  if (status === 0) return 'Gotowe: lekcja dobiegła końca.' + odNowa;
  if (status === 130) return 'Lekcja została przerwana skrótem Ctrl+C.' + odNowa;
  if (status === 1 && wejscieZamkniete) {
    return 'Lekcja skończyła się bez wyniku: wpisywanie zostało zakończone (Ctrl+D), zanim ' +
           'program dostał liczby.' + odNowa;
  }
  if (status === 1) {
    return 'Lekcja skończyła się bez wyniku: programowi zabrakło pamięci na tak długą listę. ' +
           'Spróbuj krótszej.' + odNowa;
  }
  return 'Coś poszło nie tak i program przestał działać.' + odNowa +
         ' (Szczegóły są w konsoli przeglądarki.)';
}

// The instruction over the terminal, for what the pupil does now: type the numbers ('wpisz'),
// wait for a long sort ('sortuje'), step through the sort and press ENTER to end ('kroki'), or
// step on once the lesson is over ('koniec'). `dotyk`: a touch screen's field takes the
// numbers; `zKrokami`: the steps are shown.
export function instrukcja(faza, dotyk, zKrokami) {
  var enter = dotyk ? 'Enter albo „Wyślij”' : 'Enter';
  if (faza === 'wpisz') {
    return (dotyk ? 'Dotknij pola „Twoje liczby” pod czarnym polem, wpisz' : 'Kliknij czarne pole poniżej, wpisz') +
           ' liczby całkowite oddzielone spacjami, np. 5\u00a03\u00a08\u00a01, i naciśnij ' + enter + '.';
  }
  if (faza === 'sortuje') {
    return 'Program sortuje Twoją listę; postęp widać pod czarnym polem.' +
           (dotyk ? '' : ' Ctrl+C przerywa lekcję.');
  }
  // A touch screen's step buttons are a bar at the screen's foot, and it has no arrow keys.
  var czym = dotyk ? 'przyciskami na dole ekranu' : 'przyciskami albo strzałkami ← →';
  if (faza === 'kroki') {
    return (zKrokami ? 'Poniżej prześledź sortowanie krok po kroku ' + czym + '. Gdy skończysz, naciśnij '
      : 'Naciśnij ') + enter + ', aby zakończyć lekcję.';
  }
  return 'Lekcja skończona.' + (zKrokami ? ' Kroki sortowania możesz dalej przeglądać ' + czym + '.' : '');
}

// A long sort's progress, from the program's worker: `m.klucze` keys taken of a list of
// `m.dlugosc`, `m.porownania` comparisons, `m.ms` milliseconds. The passes done, not a
// percentage: the work of the passes grows as the sorted part grows.
export function postep(m) {
  var liczba = function (n) { return n.toLocaleString('pl-PL'); };
  return 'Sortowanie trwa: przebieg ' + liczba(m.klucze) + ' z ' + liczba(m.dlugosc - 1) +
         ' · porównania: ' + liczba(m.porownania) + ' · ' +
         (m.ms / 1000).toLocaleString('pl-PL', { minimumFractionDigits: 1, maximumFractionDigits: 1 }) + ' s';
}
