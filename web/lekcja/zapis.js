// One lesson's record, without a DOM: what the program wrote, as far as something reads it, the
// steps its sort recorded and its summary; the sorted list the program printed, which the steps
// must end in; and the end of a lesson in a pupil's words.
var Zapis = (function () {
  'use strict';

  // A lesson's record. `rodzaje`: the kinds of step by their values (KodSortowania.rodzaje);
  // `calosc`: every byte the program writes is kept, for a test or a benchmark that reads them.
  // Otherwise only the bytes written after a sort whose steps were recorded are: they hold the
  // printed sorted list of a short list. A 20 MB line's lesson keeps none of its 65 MB.
  function nowy(rodzaje, calosc) {
    var wyjscie = [];
    var kroki = [];
    var sortowanie = null;

    function bajty() {
      var dlugosc = wyjscie.reduce(function (suma, b) { return suma + b.length; }, 0);
      var wszystkie = new Uint8Array(dlugosc);
      var miejsce = 0;
      wyjscie.forEach(function (b) { wszystkie.set(b, miejsce); miejsce += b.length; });
      return wszystkie;
    }

    return {
      pisz: function (b) {
        if (calosc || (sortowanie !== null && kroki.length > 0)) wyjscie.push(b);
      },
      // A step as the page's sort hands it (web/sortowanie_z_krokami.cpp): its kind's value, its
      // position, the list after it, and the key held aside (null once written).
      krok: function (rodzaj, pozycja, tablica, klucz) {
        kroki.push({ rodzaj: rodzaje[rodzaj], pozycja: pozycja, tablica: tablica, klucz: klucz });
      },
      // The page's sort's summary: the list's length, its comparisons and moves, the sort's time
      // in milliseconds, the longest list whose steps are recorded (najdluzszaZKrokami), and the
      // caption and closing between which the program prints the sorted list.
      posortowano: function (podsumowanie) { sortowanie = podsumowanie; },
      // The bytes kept, in one array.
      wyjscie: bajty,
      kroki: function () { return kroki; },
      sortowanie: function () { return sortowanie; },
      // The sorted list as the program printed it: the numbers between the last sorted caption
      // and its closing; null where they are not in what was kept.
      wydrukowana: function () {
        var tekst = new TextDecoder().decode(bajty());
        var od = tekst.lastIndexOf(sortowanie.podpis);
        var doKonca = tekst.indexOf(sortowanie.zamkniecie, od);
        if (od < 0 || doKonca < 0) return null;
        var lista = tekst.slice(od + sortowanie.podpis.length, doKonca);
        return lista === '' ? [] : lista.split(', ').map(Number);
      },
    };
  }

  // The end of a lesson, said in a pupil's words: `status` is the program's exit status (130
  // after Ctrl+C, -1 after a fault), `wejscieZamkniete` whether the input was ended (Ctrl+D).
  function slowaKonca(status, wejscieZamkniete) {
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
  function instrukcja(faza, dotyk, zKrokami) {
    var enter = dotyk ? 'Enter albo „Wyślij”' : 'Enter';
    if (faza === 'wpisz') {
      return (dotyk ? 'Dotknij pola „Twoje liczby” pod czarnym polem, wpisz' : 'Kliknij czarne pole poniżej, wpisz') +
             ' liczby całkowite oddzielone spacjami, np. 5\u00a03\u00a08\u00a01, i naciśnij ' + enter + '.';
    }
    if (faza === 'sortuje') {
      return 'Program sortuje Twoją listę; postęp widać pod czarnym polem.' +
             (dotyk ? '' : ' Ctrl+C przerywa lekcję.');
    }
    if (faza === 'kroki') {
      return (zKrokami ? 'Poniżej przejdź sortowanie krok po kroku, przyciskami albo strzałkami ← →. Gdy skończysz, ' +
              'naciśnij ' : 'Naciśnij ') + enter + ', aby zakończyć lekcję.';
    }
    return 'Lekcja skończona.' + (zKrokami ? ' Kroki sortowania możesz dalej przeglądać przyciskami albo strzałkami ← →.' : '');
  }

  // A long sort's progress, from the program's worker: `m.klucze` keys taken of a list of
  // `m.dlugosc`, `m.porownania` comparisons, `m.ms` milliseconds. The passes done, not a
  // percentage: the work of the passes grows as the sorted part grows.
  function postep(m) {
    var liczba = function (n) { return n.toLocaleString('pl-PL'); };
    return 'Sortowanie trwa: przebieg ' + liczba(m.klucze) + ' z ' + liczba(m.dlugosc - 1) +
           ' · porównania: ' + liczba(m.porownania) + ' · ' +
           (m.ms / 1000).toLocaleString('pl-PL', { minimumFractionDigits: 1, maximumFractionDigits: 1 }) + ' s';
  }

  return { nowy: nowy, slowaKonca: slowaKonca, instrukcja: instrukcja, postep: postep };
})();
if (typeof module !== 'undefined') module.exports = Zapis;
