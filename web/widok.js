// The view of the sort under the terminal: the learner's list as a row of boxes, stepped through
// as the program's own insertion sort went, one Polish sentence a step in the definition's
// words. It shows the steps that the page's sort recorded (web/sortowanie_z_krokami.cpp); it
// sorts nothing itself.
var WidokKrokow = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var stany = [];   // the view's states: the start, then one after each step
  var obecny = 0;   // the state on show
  var odtwarzanie = null; // the timer while playing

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

  function pudelko(wartosc, skad, klasy, najmniejsza, rozpietosc) {
    var p = document.createElement('div');
    p.className = 'pudelko ' + klasy;
    var slupek = document.createElement('div');
    slupek.className = 'slupek';
    var udzial = rozpietosc === 0 ? 1 : (wartosc - najmniejsza) / rozpietosc;
    slupek.style.height = (0.4 + 3.6 * udzial).toFixed(2) + 'rem';
    var w = document.createElement('div');
    w.className = 'wartosc';
    w.textContent = String(wartosc);
    var i = document.createElement('div');
    i.className = 'indeks';
    i.textContent = 'nr ' + (skad + 1); // where the number stood in the learner's list
    p.append(slupek, w, i);
    return p;
  }

  function narysuj() {
    var stan = stany[obecny];
    var t = stan.tablica;
    var najmniejsza = Math.min.apply(null, t);
    var rozpietosc = Math.max.apply(null, t) - najmniejsza;
    var plansza = el('kroki-plansza');
    plansza.textContent = '';
    var szerokosc = Math.max.apply(null, t.map(function (v) { return String(v).length; }));
    var kolumna = Math.max(2.6, 0.62 * szerokosc + 0.6) + 'rem';

    var rzadKlucza = document.createElement('div');
    rzadKlucza.className = 'rzad-klucza';
    var rzad = document.createElement('div');
    rzad.className = 'rzad';
    for (var i = 0; i < t.length; i++) {
      var miejsce = document.createElement('div');
      miejsce.className = 'miejsce';
      miejsce.style.minWidth = kolumna;
      if (i === stan.luka && stan.klucz !== null) {
        var k = pudelko(stan.klucz, stan.kluczSkad, 'klucz', najmniejsza, rozpietosc);
        k.querySelector('.slupek').remove();
        k.title = 'klucz';
        miejsce.append(k);
      }
      rzadKlucza.append(miejsce);
      var klasy = i < stan.granica ? 'posortowana' : 'nieposortowana';
      if (i === stan.luka) klasy += ' luka';
      if (stan.znak !== null && stan.znak.pozycja === i) klasy += ' ' + stan.znak.rodzaj;
      var b = pudelko(t[i], stan.skad[i], klasy, najmniejsza, rozpietosc);
      b.style.minWidth = kolumna;
      rzad.append(b);
    }
    var czesci = document.createElement('div');
    czesci.className = 'czesci';
    var posortowana = document.createElement('span');
    posortowana.className = 'posortowana';
    posortowana.textContent = 'tablica posortowana';
    var nieposortowana = document.createElement('span');
    nieposortowana.className = 'nieposortowana';
    nieposortowana.textContent = 'tablica nieposortowana';
    var odstep = 4; // the boxes' gap, in pixels
    var szer = function (ilosc) { return 'calc(' + ilosc + ' * ' + kolumna + ' + ' + (ilosc - 1) * odstep + 'px)'; };
    if (stan.granica > 0) { posortowana.style.width = szer(stan.granica); czesci.append(posortowana); }
    if (stan.granica < t.length) { nieposortowana.style.width = szer(t.length - stan.granica); czesci.append(nieposortowana); }
    plansza.append(rzadKlucza, rzad, czesci);

    el('kroki-zdanie').textContent = stan.zdanie;
    var przebiegi = t.length - 1;
    el('kroki-licznik').textContent = 'krok ' + obecny + ' z ' + (stany.length - 1) +
      (stan.przebieg > 0 ? ' · przebieg ' + stan.przebieg + ' z ' + przebiegi : '');
    el('kroki-start').disabled = obecny === 0;
    el('kroki-wstecz').disabled = obecny === 0;
    el('kroki-naprzod').disabled = obecny === stany.length - 1;
  }

  function idzDo(numer) {
    obecny = Math.max(0, Math.min(stany.length - 1, numer));
    narysuj();
  }

  function zatrzymaj() {
    if (odtwarzanie !== null) clearTimeout(odtwarzanie);
    odtwarzanie = null;
    el('kroki-graj').textContent = '▶ Odtwarzaj';
  }

  function graj() {
    if (odtwarzanie !== null) { zatrzymaj(); return; }
    if (obecny === stany.length - 1) idzDo(0);
    el('kroki-graj').textContent = '⏸ Pauza';
    var nastepny = function () {
      if (obecny >= stany.length - 1) { zatrzymaj(); return; }
      idzDo(obecny + 1);
      odtwarzanie = setTimeout(nastepny, Number(el('kroki-tempo').value));
    };
    odtwarzanie = setTimeout(nastepny, Number(el('kroki-tempo').value));
  }

  el('kroki-start').addEventListener('click', function () { zatrzymaj(); idzDo(0); });
  el('kroki-wstecz').addEventListener('click', function () { zatrzymaj(); idzDo(obecny - 1); });
  el('kroki-naprzod').addEventListener('click', function () { zatrzymaj(); idzDo(obecny + 1); });
  el('kroki-graj').addEventListener('click', graj);
  el('kroki-widok').addEventListener('keydown', function (z) {
    if (z.target.tagName === 'SELECT' || (z.key !== 'ArrowLeft' && z.key !== 'ArrowRight')) return;
    z.preventDefault();
    zatrzymaj();
    idzDo(obecny + (z.key === 'ArrowRight' ? 1 : -1));
  });

  return {
    // Hides the view, as a new lesson starts.
    wyczysc: function () {
      zatrzymaj();
      stany = [];
      el('kroki').hidden = true;
    },
    // Shows the sort of a list of `dlugosc` numbers: its recorded steps (none for a list too long
    // to show), the comparisons and moves it made, and the sorted list the program printed, which
    // the steps must end in.
    pokaz: function (kroki, dlugosc, porownania, przesuniecia, wydrukowana) {
      zatrzymaj();
      var opis;
      var widac = false;
      if (dlugosc === 0) {
        opis = 'Lista jest pusta, więc nie ma czego sortować ani czego pokazać krok po kroku.';
      } else if (dlugosc === 1) {
        opis = 'Lista ma jedną liczbę, a każdy zbiór z jednego elementu jest posortowany: ' +
               'pętla sortowania nie wykonuje ani jednego przebiegu.';
      } else if (kroki.length === 0) {
        opis = 'Krok po kroku pokazujemy listy do 50 liczb, a ta ma ' +
               ile(dlugosc, 'liczbę', 'liczby', 'liczb') + '. Sortowanie wykonało ' +
               ile(porownania, 'porównanie', 'porównania', 'porównań') + ' i ' +
               ile(przesuniecia, 'przesunięcie', 'przesunięcia', 'przesunięć') + '.';
      } else if (wydrukowana === null ||
                 kroki[kroki.length - 1].tablica.join(' ') !== wydrukowana.join(' ')) {
        opis = 'Zapisane kroki nie kończą się listą, którą wypisał program, więc ich nie pokazujemy.';
      } else {
        widac = true;
        opis = 'Twoje ' + ile(dlugosc, 'liczba', 'liczby', 'liczb') + ' posortowane tym samym ' +
               'kodem, którego użył program: ' + ile(porownania, 'porównanie', 'porównania', 'porównań') +
               ' i ' + ile(przesuniecia, 'przesunięcie', 'przesunięcia', 'przesunięć') +
               '. Przyciski albo strzałki przechodzą od kroku do kroku.';
      }
      el('kroki-opis').textContent = opis;
      el('kroki-widok').hidden = !widac;
      if (widac) {
        stany = zbudujStany(kroki);
        idzDo(0);
      }
      el('kroki').hidden = false;
    },
  };
})();
