// The view of the sort under the terminal: the learner's list as a row of boxes, stepped through
// as the program's own insertion sort went, with the narration's sentence for each step
// (web/narracja.js). It shows the steps that the page's sort recorded
// (web/sortowanie_z_krokami.cpp); it sorts nothing itself.
var WidokKrokow = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var stany = [];   // the view's states: the start, then one after each step
  var obecny = 0;   // the state on show
  var odtwarzanie = null; // the timer while playing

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
    // Shows a sort: its recorded steps (none for a list too long to show), the page's sort's
    // summary, and the sorted list the program printed, which the steps must end in.
    pokaz: function (kroki, podsumowanie, wydrukowana) {
      zatrzymaj();
      var o = NarracjaKrokow.opis(kroki, podsumowanie, wydrukowana);
      el('kroki-opis').textContent = o.zdanie;
      el('kroki-widok').hidden = !o.widac;
      if (o.widac) {
        stany = NarracjaKrokow.zbudujStany(kroki);
        idzDo(0);
      }
      el('kroki').hidden = false;
    },
  };
})();
