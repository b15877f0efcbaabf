// The view of the sort under the terminal: the learner's list as rows of boxes, stepped through
// as the program's own insertion sort went, with the narration's sentence for each step
// (web/narracja.js). It shows the steps that the page's sort recorded
// (web/sortowanie_z_krokami.cpp); it sorts nothing itself.
var WidokKrokow = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var stany = [];   // the view's states: the start, then one after each step
  var obecny = 0;   // the state on show
  var odtwarzanie = null; // the timer while playing
  var skala = null; // the bars' scale, from the list's least and greatest numbers
  var odstep = 4; // the boxes' gap, in pixels

  // A box: its bar (as high as the number, over a visible floor), the number, and "nr", where
  // the number stood in the learner's list.
  function pudelko(wartosc, skad, klasy, zeSlupkiem) {
    var p = document.createElement('div');
    p.className = 'pudelko ' + klasy;
    if (zeSlupkiem) {
      var slupek = document.createElement('div');
      slupek.className = 'slupek';
      var udzial = skala.rozpietosc === 0 ? 1 : (wartosc - skala.najmniejsza) / skala.rozpietosc;
      slupek.style.height = (0.5 + 2.5 * udzial).toFixed(2) + 'em';
      p.append(slupek);
    }
    var w = document.createElement('div');
    w.className = 'wartosc';
    w.textContent = String(wartosc);
    var i = document.createElement('div');
    i.className = 'indeks';
    i.textContent = 'nr ' + (skad + 1);
    p.append(w, i);
    return p;
  }

  // A part's bar under the boxes from `od` to `doKonca` of one row of the board, `szerokosc`
  // pixels a box: it spans exactly them, and names its part where the words fit.
  function pasek(klasa, nazwa, ile, szerokosc) {
    var s = document.createElement('div');
    s.className = 'pasek ' + klasa;
    s.style.width = (ile * szerokosc + (ile - 1) * odstep) + 'px';
    s.title = nazwa;
    var napis = document.createElement('span');
    napis.textContent = nazwa;
    s.append(napis);
    return s;
  }

  function narysuj() {
    var stan = stany[obecny];
    var t = stan.tablica;
    var plansza = el('kroki-plansza');
    plansza.textContent = '';
    // As many boxes a row as the board's width holds, all of one width: rows keep the reading
    // order, so up to 50 numbers fit a classroom's screen and a phone's without scrolling sideways.
    var cyfry = Math.max.apply(null, t.map(function (v) { return String(v).length; }));
    var czcionka = parseFloat(getComputedStyle(plansza).fontSize);
    var szerokosc = Math.ceil(Math.max(2.6, 0.62 * cyfry + 1) * czcionka);
    var wRzedzie = Math.max(1, Math.floor((plansza.clientWidth - 8 + odstep) / (szerokosc + odstep)));
    for (var od = 0; od < t.length; od += wRzedzie) {
      var doKonca = Math.min(t.length, od + wRzedzie);
      var rzadKlucza = document.createElement('div');
      rzadKlucza.className = 'rzad-klucza';
      var rzad = document.createElement('div');
      rzad.className = 'rzad';
      for (var i = od; i < doKonca; i++) {
        var miejsce = document.createElement('div');
        miejsce.className = 'miejsce';
        miejsce.style.width = szerokosc + 'px';
        if (i === stan.luka && stan.klucz !== null) {
          var k = pudelko(stan.klucz, stan.kluczSkad, 'klucz', false);
          k.title = 'klucz';
          miejsce.append(k);
        }
        rzadKlucza.append(miejsce);
        var klasy = i < stan.granica ? 'posortowana' : 'nieposortowana';
        if (i === stan.luka) klasy += ' luka';
        if (stan.znak !== null && stan.znak.pozycja === i) klasy += ' ' + stan.znak.rodzaj;
        var b = pudelko(t[i], stan.skad[i], klasy, true);
        b.style.width = szerokosc + 'px';
        rzad.append(b);
      }
      var czesci = document.createElement('div');
      czesci.className = 'czesci';
      var posortowanych = Math.max(0, Math.min(doKonca, stan.granica) - od);
      if (posortowanych > 0) czesci.append(pasek('posortowana', 'tablica posortowana', posortowanych, szerokosc));
      if (doKonca - od > posortowanych) {
        czesci.append(pasek('nieposortowana', 'tablica nieposortowana', doKonca - od - posortowanych, szerokosc));
      }
      plansza.append(rzadKlucza, rzad, czesci);
    }
    // A part's name is shown whole, or not at all where its bar is too short; the legend names it.
    plansza.querySelectorAll('.pasek').forEach(function (p) {
      if (p.scrollWidth > p.clientWidth) p.firstChild.hidden = true;
    });

    el('kroki-zdanie').textContent = stan.zdanie;
    el('kroki-licznik').textContent = NarracjaKrokow.licznik(obecny, stany);
    el('kroki-start').disabled = obecny === 0;
    el('kroki-wstecz').disabled = obecny === 0;
    el('kroki-naprzod').disabled = obecny === stany.length - 1;
  }

  // Shows state `numer`; `sledz`: the boxes in play brought into view, as on a phone, where the
  // board is taller than the screen.
  function idzDo(numer, sledz) {
    obecny = Math.max(0, Math.min(stany.length - 1, numer));
    narysuj();
    var wGrze = el('kroki-plansza').querySelector('.porownywana, .przesunieta, .wstawiona, .luka');
    if (sledz && wGrze !== null) wGrze.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  function zatrzymaj() {
    if (odtwarzanie !== null) clearTimeout(odtwarzanie);
    odtwarzanie = null;
    el('kroki-graj').textContent = '▶ Odtwarzaj';
  }

  // Plays on at the pace of reading each sentence; with "po każdym przebiegu" ticked, it stops
  // where a pass ends, the key written.
  function graj() {
    if (odtwarzanie !== null) { zatrzymaj(); return; }
    if (obecny === stany.length - 1) idzDo(0, true);
    el('kroki-graj').textContent = '⏸ Pauza';
    var czas = function () {
      return NarracjaKrokow.czasCzytania(stany[obecny].zdanie, Number(el('kroki-tempo').value));
    };
    var nastepny = function () {
      if (obecny >= stany.length - 1) { zatrzymaj(); return; }
      idzDo(obecny + 1, true);
      var koniecPrzebiegu = stany[obecny].znak !== null && stany[obecny].znak.rodzaj === 'wstawiona';
      if (koniecPrzebiegu && el('kroki-przebiegami').checked) { zatrzymaj(); return; }
      odtwarzanie = setTimeout(nastepny, czas());
    };
    odtwarzanie = setTimeout(nastepny, czas());
  }

  function przesun(o) {
    zatrzymaj();
    idzDo(obecny + o, true);
  }

  el('kroki-start').addEventListener('click', function () { zatrzymaj(); idzDo(0, true); });
  el('kroki-wstecz').addEventListener('click', function () { przesun(-1); });
  el('kroki-naprzod').addEventListener('click', function () { przesun(1); });
  el('kroki-graj').addEventListener('click', graj);
  el('kroki-widok').addEventListener('keydown', function (z) {
    if (z.target.tagName === 'SELECT' || (z.key !== 'ArrowLeft' && z.key !== 'ArrowRight')) return;
    z.preventDefault();
    przesun(z.key === 'ArrowRight' ? 1 : -1);
  });
  window.addEventListener('resize', function () { if (stany.length > 0) narysuj(); });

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
      el('kroki').hidden = false;
      if (o.widac) {
        stany = NarracjaKrokow.zbudujStany(kroki);
        var t = stany[0].tablica;
        var najmniejsza = Math.min.apply(null, t);
        skala = { najmniejsza: najmniejsza, rozpietosc: Math.max.apply(null, t) - najmniejsza };
        idzDo(0, false);
      }
    },
    // Whether the view shows steps.
    widac: function () { return !el('kroki').hidden && !el('kroki-widok').hidden; },
    // An arrow key where the focus is elsewhere: a step back or forward.
    przesun: przesun,
    // The view's type follows the terminal's: `piksele` is its font size.
    ustawCzcionke: function (piksele) {
      el('kroki').style.setProperty('--czcionka-terminala', piksele + 'px');
      if (stany.length > 0) narysuj();
    },
  };
})();
