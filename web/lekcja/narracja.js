// The narration of the sort's steps, without a DOM: the recorded steps replayed into states
// that the view draws, each with one Polish sentence in the definition's words, and the sentence
// that introduces the view.
import { rodzaj } from '#kod-sortowania';
import { ile, zMinusem as z } from './polski.js';

// The kind of step that ends a pass: the key written.
export var koniecPrzebiegu = rodzaj.wstawienie;

// The ordinal of 1 to 99 in words, as "miejsce" takes it: "drugie", "dwudzieste pierwsze".
// A screen reader reads "2." as a cardinal ("dwa"); the view holds up to 50 numbers.
var jednosci = ['', 'pierwsze', 'drugie', 'trzecie', 'czwarte', 'piąte', 'szóste', 'siódme', 'ósme', 'dziewiąte'];
var nastki = ['dziesiąte', 'jedenaste', 'dwunaste', 'trzynaste', 'czternaste', 'piętnaste', 'szesnaste',
              'siedemnaste', 'osiemnaste', 'dziewiętnaste'];
var dziesiatki = ['', '', 'dwudzieste', 'trzydzieste', 'czterdzieste', 'pięćdziesiąte', 'sześćdziesiąte',
                  'siedemdziesiąte', 'osiemdziesiąte', 'dziewięćdziesiąte'];
function porzadkowy(n) {
  if (n < 10) return jednosci[n];
  if (n < 20) return nastki[n - 10];
  return (dziesiatki[Math.floor(n / 10)] + ' ' + jednosci[n % 10]).trim();
}

// A place in the list as a pupil counts it, from 1 at the left: "drugie miejsce od lewej",
// or without "miejsce": "drugie od lewej".
function miejsce(indeks, bezSlowa) {
  var ktore = indeks < 99 ? porzadkowy(indeks + 1) : (indeks + 1) + '.';
  return ktore + (bezSlowa ? '' : ' miejsce') + ' od lewej';
}

// Replays the recorded steps into states the view can draw: the list, where each number
// started (so that equal numbers can be told apart), the free place the key leaves, the
// extent of the sorted part (during a pass, with the free place in it), the key held aside,
// the step's kind and the box it marks (`znak`, -1 for none), its sentence, the comparisons
// and moves made so far, and the program's variables after the step (`zmienne`: i, j, klucz,
// and t[j] at a comparison, null where one does not exist).
export function zbudujStany(kroki) {
  var poczatkowa = kroki[0].tablica;
  var n = poczatkowa.length;
  var skad = poczatkowa.map(function (_, i) { return i; });
  var reszta = n === 2 ? 'z jednej pozostałej liczby (' + z(poczatkowa[1]) + ')'
    : 'z pozostałych ' + (n - 1).toLocaleString('pl-PL') + ' liczb';
  var stan = { tablica: poczatkowa, skad: skad.slice(), luka: -1, granica: 1, klucz: null,
               kluczSkad: -1, znak: -1, przebieg: 0, rodzaj: null, porownania: 0, przesuniecia: 0,
               zmienne: { i: null, j: null, klucz: null, tj: null },
               zdanie: 'Tablica z liczbami dzielona jest logicznie na dwie tablice: ' +
                       'posortowaną, złożoną na początku z jednej liczby (' + z(poczatkowa[0]) + '), ' +
                       'i nieposortowaną, złożoną ' + reszta + '.' };
  var wynik = [stan];
  kroki.forEach(function (krok, numer) {
    var p = krok.pozycja;
    var t = krok.tablica;
    stan = Object.assign({}, stan, { tablica: t, znak: -1, rodzaj: krok.rodzaj });
    if (krok.rodzaj === rodzaj.klucz) {
      stan.przebieg = p;
      stan.granica = p + 1;
      stan.luka = p;
      stan.klucz = krok.klucz;
      stan.kluczSkad = stan.skad[p];
      stan.zdanie = 'Przebieg ' + p + ': bierzemy z tablicy nieposortowanej następną liczbę (' +
                    z(krok.klucz) + ') i odkładamy ją na bok jako klucz.';
    } else if (krok.rodzaj === rodzaj.porownanie) {
      stan.znak = p;
      stan.porownania++;
      var poczatek = 'Porównujemy liczbę ' + z(t[p]) + ' z kluczem ' + z(stan.klucz) + ': ';
      if (t[p] > stan.klucz) {
        stan.zdanie = poczatek + z(t[p]) + ' jest większa od klucza, więc przesuwamy ją w prawo.';
      } else if (t[p] === stan.klucz) {
        stan.zdanie = poczatek + 'są równe, a równe liczby zachowują swoją kolejność, ' +
                      'więc klucz trafi tuż za nią.';
      } else {
        stan.zdanie = poczatek + z(t[p]) + ' jest mniejsza od klucza, więc klucz trafi tuż za nią.';
      }
    } else if (krok.rodzaj === rodzaj.przesuniecie) {
      stan.skad = stan.skad.slice();
      stan.skad[p + 1] = stan.skad[p];
      stan.luka = p;
      stan.znak = p + 1;
      stan.przesuniecia++;
      stan.zdanie = 'Przesuwamy liczbę ' + z(t[p + 1]) + ' o jedno miejsce w prawo, na ' + miejsce(p + 1) +
                    '. Przez chwilę liczba ' + z(t[p + 1]) + ' jest w tablicy dwa razy, a wolne jest teraz ' +
                    miejsce(p) + '.';
    } else if (krok.rodzaj === rodzaj.wstawienie) {
      stan.skad = stan.skad.slice();
      stan.skad[p] = stan.kluczSkad;
      var klucz = stan.klucz;
      var posortowanych = stan.przebieg + 1;
      stan.luka = -1;
      stan.granica = posortowanych;
      stan.klucz = null;
      stan.znak = p;
      // After the last pass the whole list is the sorted part, which its sentence says instead.
      var teraz = numer === kroki.length - 1
        ? ' To był ostatni przebieg: pętla for doszła do końca tablicy, więc cała tablica jest posortowana.'
        : ' Tablica posortowana ma teraz ' + ile(posortowanych, 'element', 'elementy', 'elementów') + '.';
      if (p === stan.przebieg) {
        stan.zdanie = 'Żadna liczba się nie przesunęła: liczba ' + z(klucz) + ' wraca na swoje miejsce, ' +
                      'nadpisuje samą siebie i staje się częścią tablicy posortowanej.' + teraz;
      } else if (p === 0) {
        stan.zdanie = 'Doszliśmy do początku tablicy: wstawiamy klucz ' + z(klucz) +
                      ' na pierwsze miejsce od lewej.' + teraz;
      } else {
        stan.zdanie = 'Wstawiamy klucz ' + z(klucz) + ' na wolne miejsce, ' + miejsce(p, true) +
                      ', tuż za liczbą ' + z(t[p - 1]) + '.' + teraz;
      }
    } else {
      throw new Error('a step of no known kind: ' + krok.rodzaj);
    }
    stan.zmienne = { i: stan.przebieg, j: krok.rodzaj === rodzaj.klucz ? null : krok.rodzaj === rodzaj.wstawienie ? p - 1 : p,
                     klucz: krok.rodzaj === rodzaj.wstawienie ? t[p] : krok.klucz,
                     tj: krok.rodzaj === rodzaj.porownanie ? t[p] : null };
    wynik.push(stan);
  });
  return wynik;
}

// The counter under the board: the step on show of all, and the pass.
export function licznik(numer, stany) {
  var stan = stany[numer];
  var kroki = numer + ' z ' + (stany.length - 1);
  if (numer === 0) return 'Początek (krok ' + kroki + ')';
  var przebiegi = stan.tablica.length - 1;
  return 'Krok ' + kroki + (stan.przebieg > 0 ? ' · przebieg ' + stan.przebieg + ' z ' + przebiegi : '');
}

// The view's sentence where the code stands below the board (a narrow screen), not beside it,
// and on a touch screen (`dotyk`), whose step buttons are a bar at the screen's foot and which
// has no arrow keys.
export function naEkran(zdanie, kodPonizej, dotyk) {
  if (kodPonizej) zdanie = zdanie.replace('kodem pokazanym obok', 'kodem pokazanym poniżej');
  if (dotyk) zdanie = zdanie.replace('przyciskami albo strzałkami ← →', 'przyciskami na dole ekranu');
  return zdanie;
}

// The counts so far under the board: "Porównania: 3 · przesunięcia: 2".
export function zliczenia(stan) {
  return 'Porównania: ' + stan.porownania + ' · przesunięcia: ' + stan.przesuniecia;
}

// How long "Odtwarzaj" shows a state before the next, for a pupil to read its sentence: a
// second to look at the picture and 0.3 s a word (200 words a minute, an average 12-year-old's
// silent reading), times the speed chosen (1 for "średnio").
export function czasCzytania(zdanie, tempo) {
  var slowa = zdanie.split(/\s+/).filter(Boolean).length;
  return Math.round(tempo * (1000 + 300 * slowa));
}

// The sentence over the view of a sort (`s`: the page's sort's summary, see
// web/program/sortowanie_z_krokami.cpp) whose recorded steps are `kroki`, the sorted list as the
// program printed it being `wydrukowana`, with first where the program's reading stopped at a
// number out of range (`przerwanie`, Odczyt.przerwanie, or null); and whether the steps can be
// shown.
export function opis(kroki, s, wydrukowana, przerwanie) {
  var w = opisSortowania(kroki, s, wydrukowana);
  if (przerwanie) w.zdanie = zdaniePrzerwania(przerwanie) + ' ' + w.zdanie;
  return w;
}

// Why the program's list is shorter than the pupil's line, where a number out of range stopped
// its reading (`przerwanie`, Odczyt.przerwanie): "Program przestał czytać liczby na
// 99999999999: …". A number of more than 20 characters is cut.
function zdaniePrzerwania(przerwanie) {
  var liczba = przerwanie.liczba.length > 20 ? przerwanie.liczba.slice(0, 16) + '…' : przerwanie.liczba;
  return 'Program przestał czytać liczby na ' + z(liczba) + ', bo ta liczba nie mieści się w zakresie od ' +
         z(-2147483648) + ' do 2147483647' + (przerwanie.przeczytane === 0 ? ', a przed nią nie było żadnej liczby.'
    : przerwanie.przeczytane === 1 ? ', więc na liście jest tylko liczba, która stoi przed nią.'
    : ', więc na liście są tylko liczby, które stoją przed nią.');
}

function opisSortowania(kroki, s, wydrukowana) {
  if (s.dlugosc === 0) {
    return { widac: false, zdanie: 'Lista jest pusta, więc nie ma czego sortować ani czego pokazać krok po kroku.' };
  }
  if (s.dlugosc === 1) {
    return { widac: false, zdanie: 'Lista ma jedną liczbę, a każdy ciąg złożony z jednego elementu jest posortowany: ' +
             'pętla sortowania nie wykonuje ani jednego przebiegu.' };
  }
  var liczby = ile(s.porownania, 'porównanie', 'porównania', 'porównań') + ' i ' +
               ile(s.przesuniecia, 'przesunięcie', 'przesunięcia', 'przesunięć');
  if (kroki.length === 0) {
    return { widac: false, zdanie: 'Krok po kroku pokazujemy listy do ' + s.najdluzszaZKrokami + ' liczb, a ta ma ' +
             ile(s.dlugosc, 'liczbę', 'liczby', 'liczb') + '. Sortowanie wykonało ' + liczby + '.' };
  }
  if (wydrukowana === null || kroki[kroki.length - 1].tablica.join(' ') !== wydrukowana.join(' ')) {
    return { widac: false, zdanie: 'Zapisane kroki nie kończą się listą, którą wypisał program, więc ich nie pokazujemy.' };
  }
  return { widac: true, zdanie: 'Program posortował Twoje ' + ile(s.dlugosc, 'liczba', 'liczby', 'liczb') +
           ' kodem pokazanym obok: wykonał ' + liczby + '. Między krokami przechodzisz przyciskami albo ' +
           'strzałkami ← →.' };
}
