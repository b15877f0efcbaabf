// The narration of the sort's steps, without a DOM: the recorded steps replayed into states
// that the view draws, each with one Polish sentence in the definition's words, and the sentence
// that introduces the view.
var NarracjaKrokow = (function () {
  'use strict';

  // The Polish plural: 1 liczba, 2 liczby, 5 liczb, 22 liczby, 25 liczb.
  function odmien(n, jeden, kilka, wiele) {
    if (n === 1) return jeden;
    var j = n % 10;
    var d = n % 100;
    return j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele;
  }
  function ile(n, jeden, kilka, wiele) {
    return n.toLocaleString('pl-PL') + ' ' + odmien(n, jeden, kilka, wiele);
  }

  // Replays the recorded steps into states the view can draw: the list, where each number
  // started (so that equal numbers can be told apart), the free place the key leaves, the size of
  // the sorted part, the key held aside, the box to mark, and the step's sentence.
  function zbudujStany(kroki) {
    var poczatkowa = kroki[0].tablica;
    var n = poczatkowa.length;
    var skad = poczatkowa.map(function (_, i) { return i; });
    var stan = { tablica: poczatkowa, skad: skad.slice(), luka: -1, granica: 1, klucz: null,
                 kluczSkad: -1, znak: null, przebieg: 0,
                 zdanie: 'Tablica z liczbami dzielona jest logicznie na dwie tablice: ' +
                         'posortowaną, na początku z jednej liczby (' + poczatkowa[0] + '), ' +
                         'i nieposortowaną, z pozostałych ' + ile(n - 1, 'liczby', 'liczb', 'liczb') + '.' };
    var wynik = [stan];
    kroki.forEach(function (krok, numer) {
      var p = krok.pozycja;
      var t = krok.tablica;
      stan = Object.assign({}, stan, { tablica: t, znak: null });
      if (krok.rodzaj === 'klucz') {
        stan.przebieg = p;
        stan.granica = p;
        stan.luka = p;
        stan.klucz = krok.klucz;
        stan.kluczSkad = stan.skad[p];
        stan.zdanie = 'Przebieg ' + p + ': bierzemy następną liczbę, ' + krok.klucz +
                      ', z tablicy nieposortowanej i odkładamy ją na bok jako klucz.';
      } else if (krok.rodzaj === 'porownanie') {
        stan.znak = { pozycja: p, rodzaj: 'porownywana' };
        if (t[p] > stan.klucz) {
          stan.zdanie = 'Porównujemy: ' + t[p] + ' jest większa od ' + stan.klucz +
                        ', więc przesuwa się w prawo.';
        } else {
          stan.zdanie = 'Porównujemy: ' + t[p] + ' nie jest większa od ' + stan.klucz +
                        (t[p] === stan.klucz ? ' (jest równa, a równe liczby zachowują kolejność)'
                                             : ' (jest mniejsza)') +
                        ', więc klucz zatrzymuje się za nią.';
        }
      } else if (krok.rodzaj === 'przesuniecie') {
        stan.skad = stan.skad.slice();
        stan.skad[p + 1] = stan.skad[p];
        stan.luka = p;
        stan.znak = { pozycja: p + 1, rodzaj: 'przesunieta' };
        stan.zdanie = 'Liczba ' + t[p + 1] + ' przesuwa się o jedno miejsce w prawo; ' +
                      'w tablicy stoi teraz dwa razy, a miejsce ' + (p + 1) + ' czeka na klucz.';
      } else {
        stan.skad = stan.skad.slice();
        stan.skad[p] = stan.kluczSkad;
        var klucz = stan.klucz;
        var posortowanych = stan.przebieg + 1;
        stan.luka = -1;
        stan.granica = posortowanych;
        stan.klucz = null;
        stan.znak = { pozycja: p, rodzaj: 'wstawiona' };
        var reszta = ' Tablica posortowana ma teraz ' +
                     ile(posortowanych, 'element', 'elementy', 'elementów') + '.';
        if (p === stan.przebieg) {
          stan.zdanie = 'Nic się nie przesunęło: liczba ' + klucz + ' nadpisuje samą siebie ' +
                        '(pozornie nic się nie zmienia) i staje się częścią tablicy posortowanej.' + reszta;
        } else if (p === 0) {
          stan.zdanie = 'Doszliśmy do początku tablicy: wstawiamy ' + klucz +
                        ' na pierwsze miejsce.' + reszta;
        } else {
          stan.zdanie = 'Wstawiamy ' + klucz + ' w wolne miejsce ' + (p + 1) + ', za liczbę ' +
                        t[p - 1] + '.' + reszta;
        }
        if (numer === kroki.length - 1) {
          stan.zdanie += ' To był ostatni przebieg: nadrzędna pętla przeszła po elementach tylko raz ' +
                         'i cała tablica jest posortowana.';
        }
      }
      wynik.push(stan);
    });
    return wynik;
  }

  // The sentence over the view of a sort (`s`: the page's sort's summary, see
  // web/sortowanie_z_krokami.cpp) whose recorded steps are `kroki`, the sorted list as the
  // program printed it being `wydrukowana`; and whether the steps can be shown.
  function opis(kroki, s, wydrukowana) {
    if (s.dlugosc === 0) {
      return { widac: false, zdanie: 'Lista jest pusta, więc nie ma czego sortować ani czego pokazać krok po kroku.' };
    }
    if (s.dlugosc === 1) {
      return { widac: false, zdanie: 'Lista ma jedną liczbę, a każdy zbiór z jednego elementu jest posortowany: ' +
               'pętla sortowania nie wykonuje ani jednego przebiegu.' };
    }
    var liczby = ile(s.porownania, 'porównanie', 'porównania', 'porównań') + ' i ' +
                 ile(s.przesuniecia, 'przesunięcie', 'przesunięcia', 'przesunięć');
    if (kroki.length === 0) {
      return { widac: false, zdanie: 'Krok po kroku pokazujemy listy do ' + s.najwiecej + ' liczb, a ta ma ' +
               ile(s.dlugosc, 'liczbę', 'liczby', 'liczb') + '. Sortowanie wykonało ' + liczby + '.' };
    }
    if (wydrukowana === null || kroki[kroki.length - 1].tablica.join(' ') !== wydrukowana.join(' ')) {
      return { widac: false, zdanie: 'Zapisane kroki nie kończą się listą, którą wypisał program, więc ich nie pokazujemy.' };
    }
    return { widac: true, zdanie: 'Twoje ' + ile(s.dlugosc, 'liczba', 'liczby', 'liczb') + ' posortowane tym samym ' +
             'kodem, którego użył program: ' + liczby + '. Przyciski albo strzałki przechodzą od kroku do kroku.' };
  }

  return { odmien: odmien, ile: ile, zbudujStany: zbudujStany, opis: opis };
})();
if (typeof module !== 'undefined') module.exports = NarracjaKrokow;
