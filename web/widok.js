// The view of the sort under the terminal: the learner's list as rows of boxes, stepped through
// as the program's own insertion sort went, with the narration's sentence for each step
// (web/narracja.js), the counts so far, and the program's own code with the line of the step lit
// (KodSortowania, made from src/numbers/sortowanie.hpp as the page is built); and the exercise
// "Sprawdź się" (web/cwiczenie.js). It shows the steps that the page's sort recorded
// (web/sortowanie_z_krokami.cpp); it sorts nothing itself.
var WidokKrokow = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var stany = [];   // the view's states: the start, then one after each step
  var obecny = 0;   // the state on show
  var odtwarzanie = null; // the timer while playing
  var skala = null; // the bars' scale, from the list's least and greatest numbers
  var odstep = 4; // the boxes' gap, in pixels
  // The exercise, while it runs: its passes (CwiczenieKrokow.przebiegi), the one asked or played
  // (numer), whether its question waits for an answer (otwarte), the place chosen with the arrow
  // keys, the answers right and given, and the timer of the pass that plays.
  var cw = null;
  var wierszeKodu = []; // the code panel's lines, as KodSortowania lists them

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
    // In the exercise a place for the key precedes each box: a button where it may land while a
    // question waits, room otherwise, so that the rows keep their boxes through the exercise.
    var cyfry = Math.max.apply(null, t.map(function (v) { return String(v).length; }));
    var czcionka = parseFloat(getComputedStyle(plansza).fontSize);
    var szerokosc = Math.ceil(Math.max(2.6, 0.62 * cyfry + 1) * czcionka);
    var miejsceKlucza = cw === null ? 0 : Math.max(24, Math.round(1.5 * czcionka));
    var kolumna = szerokosc + (cw === null ? 0 : miejsceKlucza + odstep);
    var wRzedzie = Math.max(1, Math.floor((plansza.clientWidth - 8 + odstep) / (kolumna + odstep)));
    var pytanie = cw !== null && cw.otwarte;
    var fokus = document.activeElement !== null && document.activeElement.classList.contains('miejsce-klucza');
    for (var od = 0; od < t.length; od += wRzedzie) {
      var doKonca = Math.min(t.length, od + wRzedzie);
      var rzadKlucza = document.createElement('div');
      rzadKlucza.className = 'rzad-klucza';
      var rzad = document.createElement('div');
      rzad.className = 'rzad';
      for (var i = od; i < doKonca; i++) {
        if (cw !== null) {
          rzadKlucza.append(odstepKlucza(miejsceKlucza));
          rzad.append(pytanie && i <= stan.przebieg ? przyciskMiejsca(i, miejsceKlucza) : odstepKlucza(miejsceKlucza));
        }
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
      if (posortowanych > 0) czesci.append(pasek('posortowana', 'tablica posortowana', posortowanych, kolumna));
      if (doKonca - od > posortowanych) {
        czesci.append(pasek('nieposortowana', 'tablica nieposortowana', doKonca - od - posortowanych, kolumna));
      }
      plansza.append(rzadKlucza, rzad, czesci);
    }
    // A part's name is shown whole, or not at all where its bar is too short; the legend names it.
    plansza.querySelectorAll('.pasek').forEach(function (p) {
      if (p.scrollWidth > p.clientWidth) p.firstChild.hidden = true;
    });

    if (fokus && pytanie) plansza.querySelector('.miejsce-klucza.wybrane').focus({ preventScroll: true });

    el('kroki-zdanie').textContent = stan.zdanie;
    el('kroki-licznik').textContent = NarracjaKrokow.licznik(obecny, stany);
    el('kroki-zliczenia').textContent = 'Porównania: ' + stan.porownania + ' · przesunięcia: ' + stan.przesuniecia;
    wierszeKodu.forEach(function (w, i) {
      var biezacy = stan.rodzaj !== null && KodSortowania.kroki[stan.rodzaj] === i;
      w.classList.toggle('biezacy', biezacy);
      if (biezacy) w.setAttribute('aria-current', 'step');
      else w.removeAttribute('aria-current');
    });
    // In the exercise the steps go as it leads: forward only while a pass plays.
    el('kroki-start').disabled = cw !== null || obecny === 0;
    el('kroki-wstecz').disabled = cw !== null || obecny === 0;
    el('kroki-graj').disabled = cw !== null;
    el('kroki-naprzod').disabled = cw !== null ? cw.czas === null : obecny === stany.length - 1;
  }

  // Room for the key's place, where no place is asked.
  function odstepKlucza(szerokosc) {
    var o = document.createElement('div');
    o.className = 'odstep-klucza';
    o.style.width = szerokosc + 'px';
    return o;
  }

  // The button of place `m` in the exercise's question: the key lands in front of box m. The
  // chosen one is the one Tab reaches; the arrow keys choose another.
  function przyciskMiejsca(m, szerokosc) {
    var b = document.createElement('button');
    b.type = 'button';
    b.className = 'miejsce-klucza' + (m === cw.wybrane ? ' wybrane' : '');
    b.style.width = szerokosc + 'px';
    b.tabIndex = m === cw.wybrane ? 0 : -1;
    b.setAttribute('aria-label', cw.miejsca[m]);
    b.title = cw.miejsca[m];
    b.textContent = '↓';
    b.addEventListener('click', function () { odpowiedz(m); });
    return b;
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

  // How long a sentence stays on show while playing, or while the exercise plays a pass: the
  // time to read it at the chosen speed.
  function czasCzytania(zdanie) {
    return NarracjaKrokow.czasCzytania(zdanie, Number(el('kroki-tempo').value));
  }

  // Plays on at the pace of reading each sentence; with "po każdym przebiegu" ticked, it stops
  // where a pass ends, the key written.
  function graj() {
    if (odtwarzanie !== null) { zatrzymaj(); return; }
    if (obecny === stany.length - 1) idzDo(0, true);
    el('kroki-graj').textContent = '⏸ Pauza';
    var nastepny = function () {
      if (obecny >= stany.length - 1) { zatrzymaj(); return; }
      idzDo(obecny + 1, true);
      var koniecPrzebiegu = stany[obecny].rodzaj === 'wstawienie';
      if (koniecPrzebiegu && el('kroki-przebiegami').checked) { zatrzymaj(); return; }
      odtwarzanie = setTimeout(nastepny, czasCzytania(stany[obecny].zdanie));
    };
    odtwarzanie = setTimeout(nastepny, czasCzytania(stany[obecny].zdanie));
  }

  // ---- The exercise: a question at each pass, once the key is taken out; after the answer, the
  // pass plays, and the next question follows.
  function zacznijCwiczenie() {
    zatrzymaj();
    zakonczCwiczenie();
    cw = { przebiegi: CwiczenieKrokow.przebiegi(stany), numer: 0, otwarte: false, wybrane: 0,
           miejsca: [], trafione: 0, odpowiedzi: 0, czas: null };
    el('cwiczenie').hidden = false;
    el('cwiczenie-znowu').hidden = true;
    el('cwiczenie-przycisk').textContent = 'Zakończ ćwiczenie';
    zapytaj();
  }

  function zapytaj() {
    var przebieg = cw.przebiegi[cw.numer];
    cw.otwarte = true;
    cw.miejsca = CwiczenieKrokow.miejsca(przebieg);
    cw.wybrane = cw.miejsca.length - 1; // the key's own place, beside it
    el('cwiczenie-pytanie').textContent = CwiczenieKrokow.pytanie(przebieg);
    el('cwiczenie-wskazowka').hidden = false;
    pokazWynik();
    idzDo(przebieg.pytanie, true);
    el('kroki-plansza').querySelector('.miejsce-klucza.wybrane').focus({ preventScroll: true });
  }

  function pokazWynik() {
    el('cwiczenie-wynik').textContent = cw.odpowiedzi === 0 ? '' : CwiczenieKrokow.wynik(cw.trafione, cw.odpowiedzi);
  }

  // Answers the question with place `m`: the grade, then the pass plays. False where no
  // question waits.
  function odpowiedz(m) {
    if (cw === null || !cw.otwarte || !(m >= 0 && m < cw.miejsca.length)) return false;
    var ocena = CwiczenieKrokow.ocen(cw.przebiegi[cw.numer], m);
    cw.otwarte = false;
    cw.odpowiedzi++;
    if (ocena.trafione) cw.trafione++;
    el('cwiczenie-pytanie').textContent = ocena.zdanie;
    el('cwiczenie-wskazowka').hidden = true;
    pokazWynik();
    el('kroki-plansza').focus({ preventScroll: true }); // the places' buttons go
    cw.czas = setTimeout(dalejWCwiczeniu, czasCzytania(ocena.zdanie));
    narysuj();
    return true;
  }

  // The pass's next step in its time; at its end, the next question, or the score.
  function dalejWCwiczeniu() {
    var przebieg = cw.przebiegi[cw.numer];
    cw.czas = null;
    if (obecny < przebieg.koniec) {
      cw.czas = setTimeout(dalejWCwiczeniu, czasCzytania(stany[obecny + 1].zdanie));
      idzDo(obecny + 1, true);
      return;
    }
    cw.numer++;
    if (cw.numer < cw.przebiegi.length) {
      zapytaj();
      return;
    }
    el('cwiczenie-pytanie').textContent = 'Koniec ćwiczenia. ' + CwiczenieKrokow.wynik(cw.trafione, cw.odpowiedzi) + '.';
    el('cwiczenie-wynik').textContent = '';
    el('cwiczenie-znowu').hidden = false;
    narysuj();
    el('cwiczenie-znowu').focus({ preventScroll: true });
  }

  function zakonczCwiczenie() {
    if (cw === null) return;
    if (cw.czas !== null) clearTimeout(cw.czas);
    cw = null;
    el('cwiczenie').hidden = true;
    el('cwiczenie-przycisk').textContent = '✎ Sprawdź się';
    if (stany.length > 0) narysuj();
  }

  // A step back or forward, by the buttons or the arrow keys. In the exercise the arrows choose
  // the place while a question waits, and forward skips the wait while a pass plays.
  function przesun(o) {
    if (cw !== null) {
      if (cw.otwarte) {
        cw.wybrane = Math.max(0, Math.min(cw.miejsca.length - 1, cw.wybrane + o));
        narysuj();
        el('kroki-plansza').querySelector('.miejsce-klucza.wybrane').focus();
      } else if (o > 0 && cw.czas !== null) {
        clearTimeout(cw.czas);
        dalejWCwiczeniu();
      }
      return;
    }
    zatrzymaj();
    idzDo(obecny + o, true);
  }

  // The code panel: the sort's lines with their numbers in the file, each function under its
  // name, the observer's calls set apart.
  KodSortowania.linie.forEach(function (linia, i) {
    KodSortowania.funkcje.forEach(function (f) {
      if (f.od !== i) return;
      var nazwa = document.createElement('div');
      nazwa.className = 'funkcja';
      nazwa.textContent = f.nazwa + ':';
      el('kod-linie').append(nazwa);
    });
    var w = document.createElement('div');
    w.className = 'wiersz' + (linia.obserwator ? ' obserwator' : '');
    var numer = document.createElement('span');
    numer.className = 'numer';
    numer.textContent = String(linia.numer);
    var kod = document.createElement('code');
    kod.textContent = linia.tekst.slice(KodSortowania.wciecie);
    w.append(numer, kod);
    el('kod-linie').append(w);
    wierszeKodu.push(w);
  });
  el('kod-plik').textContent = KodSortowania.plik;

  el('kroki-start').addEventListener('click', function () { zatrzymaj(); idzDo(0, true); });
  el('kroki-wstecz').addEventListener('click', function () { przesun(-1); });
  el('kroki-naprzod').addEventListener('click', function () { przesun(1); });
  el('kroki-graj').addEventListener('click', graj);
  el('cwiczenie-przycisk').addEventListener('click', function () {
    if (cw === null) zacznijCwiczenie();
    else zakonczCwiczenie();
  });
  el('cwiczenie-znowu').addEventListener('click', zacznijCwiczenie);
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
      zakonczCwiczenie();
      stany = [];
      el('kroki').hidden = true;
    },
    // Shows a sort: its recorded steps (none for a list too long to show), the page's sort's
    // summary, and the sorted list the program printed, which the steps must end in.
    pokaz: function (kroki, podsumowanie, wydrukowana) {
      zatrzymaj();
      zakonczCwiczenie();
      var o = NarracjaKrokow.opis(kroki, podsumowanie, wydrukowana);
      el('kroki-opis').textContent = o.zdanie;
      el('kroki-widok').hidden = !o.widac;
      el('kod').hidden = !o.widac;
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
    // For tests: the step on show of all, the lit line of code as it stands in the file, the
    // counts so far, and the exercise (null outside it), with its question (null while none
    // waits), its places' names, and the answers right and given.
    stan: function () {
      var stan = stany[obecny];
      if (stan === undefined) return null;
      return {
        krok: obecny, kroki: stany.length - 1,
        linia: stan.rodzaj === null ? null : KodSortowania.linie[KodSortowania.kroki[stan.rodzaj]].tekst.trim(),
        porownania: stan.porownania, przesuniecia: stan.przesuniecia,
        cwiczenie: cw === null ? null : {
          pytanie: cw.otwarte ? CwiczenieKrokow.pytanie(cw.przebiegi[cw.numer]) : null,
          miejsca: cw.otwarte ? cw.miejsca.slice() : [], trafione: cw.trafione, przebiegi: cw.odpowiedzi,
        },
      };
    },
    // For tests: answers the exercise's question with place `miejsce` (0: the front).
    odpowiedz: odpowiedz,
  };
})();
