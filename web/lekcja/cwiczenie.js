// The exercise "Sprawdź się", without a DOM: at each pass of the recorded sort, once the key is
// taken out, the pupil says where it will land; the places to choose from, the right one and the
// sentences that grade an answer all come from the recorded steps.
var Cwiczenie = (function () {
  'use strict';

  // The passes in the view's states (Narracja.zbudujStany), oldest first: the state that
  // asks (the key just taken out: `stan`, and its index `pytanie`), the index of the state that
  // ends the pass (the key written), the key, the place it lands in (0: the front), and the
  // number whose comparison stops it (null where it reaches the front).
  function przebiegi(stany) {
    var wynik = [];
    var biezacy = null;
    stany.forEach(function (stan, i) {
      if (stan.rodzaj === 'klucz') {
        biezacy = { stan: stan, pytanie: i, koniec: -1, klucz: stan.klucz, miejsce: -1, zatrzymuje: null };
        wynik.push(biezacy);
      } else if (stan.rodzaj === 'porownanie') {
        biezacy.zatrzymuje = stan.tablica[stan.znak];
      } else if (stan.rodzaj === 'przesuniecie') {
        biezacy.zatrzymuje = null;
      } else if (stan.rodzaj === 'wstawienie') {
        biezacy.koniec = i;
        biezacy.miejsce = stan.znak;
      }
    });
    return wynik;
  }

  // The number at `i` of the state that asks, named as the pupil sees it: "liczbą 3", and where
  // the sorted part holds it more than once, with its box's "nr".
  function liczba(stan, i) {
    var v = stan.tablica[i];
    var ile = stan.tablica.slice(0, stan.przebieg).filter(function (x) { return x === v; }).length;
    return 'liczbą ' + v + (ile > 1 ? ' (nr ' + (stan.skad[i] + 1) + ')' : '');
  }

  // The places where the pass's key may land, by index: from the front to its own place, behind
  // the sorted part.
  function miejsca(przebieg) {
    var stan = przebieg.stan;
    var wynik = ['na początku'];
    for (var m = 1; m < stan.przebieg; m++) wynik.push('przed ' + liczba(stan, m));
    wynik.push('za ' + liczba(stan, stan.przebieg - 1) + ', na swoim miejscu');
    return wynik;
  }

  function pytanie(przebieg) {
    return 'Gdzie trafi klucz ' + przebieg.klucz + '?';
  }

  // Grades the answer `miejsce` (an index, 0 for the front) to pass `przebieg`: whether it is
  // right, and one sentence, which for a wrong answer says where the key lands and why.
  function ocen(przebieg, miejsce) {
    var stan = przebieg.stan;
    var m = przebieg.miejsce;
    var gdzie = m === 0 ? 'na początek tablicy' : m === stan.przebieg ? 'z powrotem na swoje miejsce'
      : 'na miejsce tuż za ' + liczba(stan, m - 1);
    var trafi = ' ' + przebieg.klucz + ' trafi ' + gdzie;
    if (miejsce === m) return { trafione: true, zdanie: 'Dobrze! Klucz' + trafi + '.' };
    var v = przebieg.zatrzymuje;
    var powod = v === null ? 'każda liczba tablicy posortowanej jest od niego większa, więc przesuwanie doszło do początku'
      : v === przebieg.klucz ? 'liczba ' + v + ' jest mu równa, a równe liczby zachowują swoją kolejność'
      : 'liczba ' + v + ' jest od niego mniejsza i na niej porównywanie się kończy';
    return { trafione: false, zdanie: 'Nie tym razem: klucz' + trafi + ', bo ' + powod + '.' };
  }

  // The score: "Trafione: 4 z 6 przebiegów".
  function wynik(trafione, ile) {
    return 'Trafione: ' + trafione + ' z ' + ile + ' ' + (ile === 1 ? 'przebiegu' : 'przebiegów');
  }

  // The sentence at the exercise's end: "Koniec ćwiczenia. Trafione: 4 z 6 przebiegów."
  function koniec(trafione, ile) {
    return 'Koniec ćwiczenia. ' + wynik(trafione, ile) + '.';
  }

  return { przebiegi: przebiegi, miejsca: miejsca, pytanie: pytanie, ocen: ocen, wynik: wynik, koniec: koniec };
})();
if (typeof module !== 'undefined') module.exports = Cwiczenie;
