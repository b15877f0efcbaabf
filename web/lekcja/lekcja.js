// The view of a lesson's sort, without a DOM: the states of the recorded steps, the one on show,
// playing them at the pace of reading, and the exercise "Sprawdź się". After every change each
// listener gets one snapshot, widok(), and draws from it alone. Time comes from an injected clock,
// so that node tests play the lesson with a fake one.
var Lekcja = (function (Narracja, Cwiczenie, Przebiegi, Slad) {
  'use strict';

  var ostatniRodzaj = 'wstawienie'; // the kind of step that ends a pass: the key written

  // A lesson's view. `zegar`: {ustaw(funkcja, ms) → id, anuluj(id)}, as setTimeout and
  // clearTimeout are.
  function nowa(zegar) {
    var sluchacze = [];
    var opis = null; // Narracja.opis of the sort on show, null while none is
    var podsumowanie = null; // the page's sort's summary of it
    var krokami = []; // Narracja.zbudujStany: none where the steps are not shown
    var wierszami = []; // Slad.zbuduj: the same sort line by line
    var wiersze = false; // line by line
    var stany = krokami; // the states on show: krokami, or wierszami line by line
    var przebiegi = null; // the table of passes (Przebiegi.wiersze), where the steps are shown
    var obecny = 0; // the state on show
    var skala = null; // the bars' scale: the list's least number and its span
    var odtwarzanie = null; // the timer while playing
    var tempo = 1; // the pace of reading: a factor of its time, 1 for "średnio"
    var przebiegami = false; // playing stops where a pass ends
    // The exercise, while it runs: its passes (Cwiczenie.przebiegi), the one asked or played
    // (numer), whether its question waits for an answer (otwarte), the places and the one chosen,
    // the sentence on show, the answers right and given, the timer of the pass that plays, and
    // whether the score is shown (koniec).
    var cw = null;

    function zmiana(powod) {
      var w = widok(powod);
      sluchacze.forEach(function (s) { s(w); });
    }

    function idz(numer) {
      obecny = Math.max(0, Math.min(stany.length - 1, numer));
    }

    function czasCzytania(zdanie) {
      return Narracja.czasCzytania(zdanie, tempo);
    }

    // The exercise's pace: the grade stays up to 2.5 s before its pass plays, and the pass plays at
    // up to 1 s a step, so that the next question comes soon.
    var najdluzejOcena = 2500;
    var najdluzejKrok = 1000;

    function zatrzymaj() {
      if (odtwarzanie !== null) zegar.anuluj(odtwarzanie);
      odtwarzanie = null;
    }

    // Plays on, a state for the time its sentence takes to read; at the last, it stops after
    // that time, and with przebiegami where a pass ends. From the last state it starts again.
    function graj() {
      if (stany.length === 0 || (cw !== null && !cw.koniec)) return;
      if (cw !== null) zatrzymajPowtorke();
      if (odtwarzanie !== null) {
        zatrzymaj();
        zmiana('gra');
        return;
      }
      var odNowa = obecny === stany.length - 1;
      if (odNowa) idz(0);
      odtwarzanie = zegar.ustaw(nastepny, czasCzytania(stany[obecny].zdanie));
      zmiana(odNowa ? 'krok' : 'gra');
    }

    function nastepny() {
      odtwarzanie = null;
      if (obecny >= stany.length - 1) {
        zmiana('gra');
        return;
      }
      idz(obecny + 1);
      if (!(przebiegami && stany[obecny].rodzaj === ostatniRodzaj)) {
        odtwarzanie = zegar.ustaw(nastepny, czasCzytania(stany[obecny].zdanie));
      }
      zmiana('krok');
    }

    // A step back or forward, by the buttons or the arrow keys. In the exercise it chooses the
    // place while a question waits (from none chosen: forward the front, back the key's own
    // place), and forward skips the rest of a pass that plays; once the exercise is over, it
    // steps as outside it.
    function przesun(o) {
      if (stany.length === 0) return;
      if (cw !== null && !cw.koniec) {
        if (cw.otwarte) {
          var ostatnie = cw.miejsca.length - 1;
          cw.wybrane = cw.wybrane < 0 ? (o > 0 ? 0 : ostatnie) : Math.max(0, Math.min(ostatnie, cw.wybrane + o));
          zmiana('wybor');
        } else if (o > 0 && cw.czas !== null) {
          zegar.anuluj(cw.czas);
          idz(cw.przebiegi[cw.numer].koniec);
          dalej();
        }
        return;
      }
      if (cw !== null) zatrzymajPowtorke();
      zatrzymaj();
      idz(obecny + o);
      zmiana('krok');
    }

    // The index in `stany` of step state `k`: line by line, the state of the step's own line.
    function stanKroku(k) {
      if (!wiersze) return k;
      for (var i = 0; i < wierszami.length; i++) if (wierszami[i].krok === k && wierszami[i].wiersz === krokami[k].rodzaj) return i;
      return 0;
    }

    // Shows step state `k` (an index of the states step by step), outside the exercise.
    function idzDo(k) {
      if (stany.length === 0 || (cw !== null && !cw.koniec)) return;
      if (cw !== null) zatrzymajPowtorke();
      zatrzymaj();
      idz(stanKroku(k));
      zmiana('krok');
    }

    // Line by line, or step by step; the state on show stays where it is, or goes to the step
    // line by line it was at.
    function ustawWiersze(wlacz) {
      if (wlacz === wiersze || (wlacz && cw !== null)) return;
      zatrzymaj();
      var k = wiersze ? stany[obecny].krok : obecny;
      wiersze = wlacz;
      stany = wiersze ? wierszami : krokami;
      if (stany.length > 0) idz(stanKroku(k));
      zmiana('tryb');
    }

    // ---- The exercise: a question at each pass, once the key is taken out; after the answer,
    // the pass plays, and the next question follows.
    function zacznijCwiczenie() {
      if (stany.length === 0) return;
      if (wiersze) ustawWiersze(false); // the exercise goes step by step
      zatrzymaj();
      porzucCwiczenie();
      cw = { przebiegi: Cwiczenie.przebiegi(stany), numer: 0, otwarte: false, wybrane: -1, miejsca: [],
             zdanie: '', trafione: 0, odpowiedzi: 0, czas: null, koniec: false, bledne: [] };
      zapytaj();
    }

    function zapytaj() {
      var przebieg = cw.przebiegi[cw.numer];
      cw.otwarte = true;
      cw.miejsca = Cwiczenie.miejsca(przebieg);
      cw.wybrane = -1; // none, until the pupil chooses
      cw.zdanie = Cwiczenie.pytanie(przebieg);
      idz(przebieg.pytanie);
      zmiana('pytanie');
    }

    // Answers the question with place `m` (0: the front): the grade, then the pass plays. False
    // where no question waits.
    function odpowiedz(m) {
      if (cw === null || !cw.otwarte || !(m >= 0 && m < cw.miejsca.length)) return false;
      var ocena = Cwiczenie.ocen(cw.przebiegi[cw.numer], m);
      cw.otwarte = false;
      cw.odpowiedzi++;
      if (ocena.trafione) cw.trafione++;
      else cw.bledne.push(cw.numer);
      cw.zdanie = ocena.zdanie;
      cw.czas = zegar.ustaw(dalej, Math.min(najdluzejOcena, czasCzytania(ocena.zdanie)));
      zmiana('odpowiedz');
      return true;
    }

    // The pass's next step in its time; at its end, the next question, or the score.
    function dalej() {
      var przebieg = cw.przebiegi[cw.numer];
      cw.czas = null;
      if (obecny < przebieg.koniec) {
        cw.czas = zegar.ustaw(dalej, Math.min(najdluzejKrok, czasCzytania(stany[obecny + 1].zdanie)));
        idz(obecny + 1);
        zmiana('krok');
        return;
      }
      cw.numer++;
      if (cw.numer < cw.przebiegi.length) {
        zapytaj();
        return;
      }
      cw.koniec = true;
      cw.zdanie = Cwiczenie.koniec(cw.trafione, cw.odpowiedzi);
      zmiana('koniecCwiczenia');
    }

    // Once the exercise is over: plays pass `numer` again, from its question to its key written,
    // at the exercise's pace.
    function powtorz(numer) {
      if (cw === null || !cw.koniec || !(numer >= 0 && numer < cw.przebiegi.length)) return;
      zatrzymaj();
      zatrzymajPowtorke();
      var przebieg = cw.przebiegi[numer];
      idz(przebieg.pytanie);
      var nastepnyKrok = function () {
        cw.czas = null;
        if (obecny >= przebieg.koniec) {
          zmiana('krok');
          return;
        }
        idz(obecny + 1);
        cw.czas = obecny < przebieg.koniec ? zegar.ustaw(nastepnyKrok, najdluzejKrok) : null;
        zmiana('krok');
      };
      cw.czas = zegar.ustaw(nastepnyKrok, najdluzejKrok);
      zmiana('krok');
    }

    function zatrzymajPowtorke() {
      if (cw.czas !== null) zegar.anuluj(cw.czas);
      cw.czas = null;
    }

    // Drops the exercise, if one runs; tells no listener.
    function porzucCwiczenie() {
      if (cw === null) return;
      if (cw.czas !== null) zegar.anuluj(cw.czas);
      cw = null;
    }

    // The exercise's button: starts the exercise, or ends the one that runs.
    function cwiczenie() {
      if (cw === null) {
        zacznijCwiczenie();
        return;
      }
      porzucCwiczenie();
      zmiana('cwiczenie');
    }

    // The snapshot that the listeners draw: `powod` names the change that made it ('pokaz',
    // 'wyczysc', 'krok', 'gra', 'wybor', 'pytanie', 'odpowiedz', 'koniecCwiczenia',
    // 'cwiczenie', 'ustawienia', 'tryb'), null where none did.
    function widok(powod) {
      var stan = stany.length > 0 ? stany[obecny] : null;
      var ostatni = stany.length - 1;
      var przed = obecny > 0 ? stany[obecny - 1].zmienne : null;
      return {
        powod: powod || null,
        pokazany: opis !== null, opis: opis === null ? '' : opis.zdanie, podsumowanie: podsumowanie,
        stan: stan, krok: obecny, ostatni: ostatni, skala: skala, przebiegi: przebiegi, wiersze: wiersze,
        // The line just run, a name of KodSortowania.wiersze (null at the start); the step state
        // whose list is on show where the state is a step's own or the start (-1 elsewhere); and
        // the variables that the line or step changed.
        wiersz: stan === null ? null : wiersze ? stan.wiersz : stan.rodzaj,
        naKroku: stan === null ? -1 : !wiersze ? obecny : stan.wiersz === null || stan.wiersz === stan.rodzaj ? stan.krok : -1,
        zmienione: stan === null || przed === null ? [] : Object.keys(stan.zmienne).filter(function (z) {
          return stan.zmienne[z] !== null && stan.zmienne[z] !== przed[z];
        }),
        licznik: stan === null ? '' : Narracja.licznik(obecny, stany),
        gra: odtwarzanie !== null, tempo: tempo, przebiegami: przebiegami,
        // Which step buttons work: in the exercise the steps go as it leads, forward only while a
        // pass plays.
        mozna: {
          wstecz: stan !== null && (cw === null || cw.koniec) && obecny > 0,
          graj: stan !== null && (cw === null || cw.koniec),
          naprzod: stan !== null && (cw !== null && !cw.koniec ? cw.czas !== null : obecny < ostatni),
        },
        cwiczenie: cw === null ? null : {
          otwarte: cw.otwarte, miejsca: cw.otwarte ? cw.miejsca.slice() : [], wybrane: cw.wybrane,
          zdanie: cw.zdanie, koniec: cw.koniec, trafione: cw.trafione, odpowiedzi: cw.odpowiedzi,
          wynik: cw.koniec || cw.odpowiedzi === 0 ? '' : Cwiczenie.wynik(cw.trafione, cw.odpowiedzi),
          // The passes answered wrongly, once the exercise is over: their numbers among the
          // exercise's passes, for powtorz(), and their names.
          bledne: !cw.koniec ? [] : cw.bledne.map(function (numer) {
            return { numer: numer, nazwa: Cwiczenie.bledny(cw.przebiegi[numer]) };
          }),
        },
      };
    }

    return {
      // `sluchacz(widok)` is called after every change.
      sluchaj: function (sluchacz) { sluchacze.push(sluchacz); },
      // Shows a sort: its recorded steps (none for a list too long to show), the page's sort's
      // summary, and the sorted list the program printed, which the steps must end in.
      pokaz: function (kroki, s, wydrukowana) {
        zatrzymaj();
        porzucCwiczenie();
        opis = Narracja.opis(kroki, s, wydrukowana);
        podsumowanie = s;
        krokami = opis.widac ? Narracja.zbudujStany(kroki) : [];
        wierszami = opis.widac ? Slad.zbuduj(krokami) : [];
        stany = wiersze ? wierszami : krokami;
        przebiegi = opis.widac ? Przebiegi.wiersze(krokami) : null;
        obecny = 0;
        if (opis.widac) {
          var t = stany[0].tablica;
          var najmniejsza = Math.min.apply(null, t);
          skala = { najmniejsza: najmniejsza, rozpietosc: Math.max.apply(null, t) - najmniejsza };
        }
        zmiana('pokaz');
      },
      // Shows nothing, as a new lesson starts.
      wyczysc: function () {
        zatrzymaj();
        porzucCwiczenie();
        opis = podsumowanie = skala = przebiegi = null;
        krokami = wierszami = stany = [];
        obecny = 0;
        zmiana('wyczysc');
      },
      przesun: przesun,
      idzDo: idzDo,
      ustawWiersze: ustawWiersze,
      graj: graj,
      cwiczenie: cwiczenie,
      zacznijCwiczenie: zacznijCwiczenie,
      powtorz: powtorz,
      odpowiedz: odpowiedz,
      // The pace (a factor, 1 for "średnio") and whether playing stops where a pass ends.
      ustaw: function (noweTempo, poPrzebiegu) {
        tempo = noweTempo;
        przebiegami = poPrzebiegu;
        zmiana('ustawienia');
      },
      widok: function () { return widok(null); },
    };
  }

  return { nowa: nowa };
})(typeof Narracja !== 'undefined' ? Narracja : require('./narracja.js'),
   typeof Cwiczenie !== 'undefined' ? Cwiczenie : require('./cwiczenie.js'),
   typeof Przebiegi !== 'undefined' ? Przebiegi : require('./przebiegi.js'),
   typeof Slad !== 'undefined' ? Slad : require('./slad.js'));
if (typeof module !== 'undefined') module.exports = Lekcja;
