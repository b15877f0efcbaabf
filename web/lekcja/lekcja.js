// The view of a lesson's sort, without a DOM: the states of the recorded steps, step by step or
// line by line, the one on show, playing them at the pace of reading, the exercise "Sprawdź
// się" (Prowadzenie) that leads them, and the exercise "Uzupełnij kod" (Sprawdzenie). After every change each
// listener gets one snapshot, widok(), and draws from it alone. Time comes from an injected clock,
// so that node tests play the lesson with a fake one.
import * as Luki from './luki.js';
import * as Narracja from './narracja.js';
import * as Prowadzenie from './prowadzenie.js';
import * as Przebiegi from './przebiegi.js';
import * as Slad from './slad.js';
import * as Sprawdzenie from './sprawdzenie.js';
import * as Zadania from './zadania.js';

// A lesson's view. `zegar`: {ustaw(funkcja, ms) → id, anuluj(id)}, as setTimeout and
// clearTimeout are.
export function nowa(zegar) {
  var sluchacze = [];
  var opis = null; // Narracja.opis of the sort on show, null while none is
  var podsumowanie = null; // the page's sort's summary of it
  var krokami = []; // Narracja.zbudujStany: none where the steps are not shown
  var wierszami = []; // Slad.zbuduj: the same sort line by line
  var wiersze = false; // line by line
  var pseudokod = false; // the code panel shows the pseudocode, not the C++
  var rzutnik = false; // the projector's mode: large type, for the back of a classroom
  var stany = krokami; // the states on show: krokami, or wierszami line by line
  var przebiegi = null; // the table of passes (Przebiegi.wiersze), where the steps are shown
  var obecny = 0; // the state on show
  var skala = null; // the bars' scale: the list's least number and its span
  var odtwarzanie = null; // the timer while playing
  var tempo = 1; // the pace of reading: a factor of its time, 1 for "średnio"
  var przebiegami = false; // playing stops where a pass ends
  var czekajNaDalej = false; // the exercise waits for "Dalej" after a right answer too
  var cw = null; // the exercise (Prowadzenie.nowe), from its start until it is ended
  var zakonczone = null; // the score of the exercise that its button has just ended
  // "Uzupełnij kod", from its start until it is ended: the form of the code, the level (1 to 5),
  // the gaps' texts last checked, the check's result (Sprawdzenie.sprawdz) and the state on show
  // of its side-by-side runs.
  var uz = null;
  var zad = null; // the set of tasks "Zadania" (Zadania.przebieg), from its start to the next lesson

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

  function zatrzymaj() {
    if (odtwarzanie !== null) zegar.anuluj(odtwarzanie);
    odtwarzanie = null;
  }

  // Plays on, a state for the time its sentence takes to read; at the last, it stops after
  // that time, and with przebiegami where a pass ends. From the last state it starts again.
  function graj() {
    if (stany.length === 0 || prowadzi()) return;
    if (cw !== null) cw.zatrzymaj();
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
    if (!(przebiegami && stany[obecny].rodzaj === Narracja.koniecPrzebiegu)) {
      odtwarzanie = zegar.ustaw(nastepny, czasCzytania(stany[obecny].zdanie));
    }
    zmiana('krok');
  }

  // The exercise leads the view: it runs, and is not over.
  function prowadzi() { return cw !== null && !cw.koniec(); }

  // The side-by-side runs of "Uzupełnij kod" are on show.
  function obok() { return uz !== null && uz.wynik !== null && uz.wynik.obok !== null; }
  function dlugoscObok() { return Math.max(uz.wynik.obok.twoje.length, uz.wynik.obok.programu.length); }

  // A step back or forward, by the buttons or the arrow keys; as the exercise says while it
  // leads; both side-by-side runs of "Uzupełnij kod" while they are on show.
  function przesun(o) {
    if (obok()) {
      uz.krok = Math.max(0, Math.min(dlugoscObok() - 1, uz.krok + o));
      zmiana('obok');
      return;
    }
    if (stany.length === 0) return;
    if (prowadzi()) {
      cw.przesun(o);
      return;
    }
    if (cw !== null) cw.zatrzymaj();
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
    if (stany.length === 0 || prowadzi()) return;
    if (cw !== null) cw.zatrzymaj();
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

  // ---- The exercise, step by step.
  function zacznijCwiczenie() {
    if (stany.length === 0) return;
    if (wiersze) ustawWiersze(false);
    zatrzymaj();
    porzucCwiczenie();
    uz = null;
    cw = Prowadzenie.nowe(zegar, { stany: function () { return stany; }, obecny: function () { return obecny; },
                                   idz: idz, zmiana: zmiana, czasCzytania: czasCzytania,
                                   czekajNaDalej: function () { return czekajNaDalej; } });
    cw.zacznij();
  }

  // Drops the exercise, if one runs; tells no listener.
  function porzucCwiczenie() {
    if (cw === null) return;
    cw.zatrzymaj();
    cw = null;
  }

  // The exercise's button: starts the exercise, or ends the one that runs.
  function cwiczenie() {
    if (cw === null) {
      zacznijCwiczenie();
      return;
    }
    var wynik = cw.widok();
    porzucCwiczenie();
    zakonczone = { trafione: wynik.trafione, odpowiedzi: wynik.odpowiedzi };
    zmiana('cwiczenie');
    zakonczone = null;
  }

  // ---- "Uzupełnij kod".
  function uzupelnij() {
    if (uz !== null) {
      uz = null;
      zmiana('uzupelnianie');
      return;
    }
    zatrzymaj();
    porzucCwiczenie();
    uz = { zapis: 'pseudokod', poziom: 1, teksty: {}, wynik: null, krok: 0 };
    zmiana('uzupelnianie');
  }

  // The form of the code ('pseudokod', 'cpp', 'podrecznik') and the level (1 to 5): new gaps,
  // empty.
  function ustawUzupelnianie(zapis, poziom) {
    if (uz === null) return;
    uz = { zapis: zapis, poziom: poziom, teksty: {}, wynik: null, krok: 0 };
    zmiana('uzupelnianie');
  }

  // Checks the gaps' texts `teksty` (a key → text; the keys not in it hold the program's
  // answer) on the lesson's list and the trial lists; the side-by-side runs start where they
  // part. Returns the verdict, its list and its sentence.
  function sprawdzLuki(teksty) {
    if (uz === null) return null;
    uz.teksty = {};
    Luki.klucze.forEach(function (k) {
      if (Object.prototype.hasOwnProperty.call(teksty, k)) uz.teksty[k] = String(teksty[k]);
    });
    uz.wynik = Sprawdzenie.sprawdz(uz.teksty, uz.zapis, krokami.length > 0 ? krokami[0].tablica : null);
    uz.krok = uz.wynik.obok === null ? 0 : uz.wynik.obok.od;
    zmiana('sprawdzenie');
    return { wynik: uz.wynik.wynik, lista: uz.wynik.lista, zdanie: uz.wynik.zdanie };
  }

  // The exercise's snapshot: the gaps of its level, the texts checked, and the result with the
  // side-by-side states on show (a run's state is null once it has ended) and their sentence.
  function widokUzupelniania() {
    if (uz === null) return null;
    var z = Luki.zapisKodu(uz.zapis);
    var w = uz.wynik;
    return {
      zapis: uz.zapis, poziom: uz.poziom, luki: Luki.poziomy[uz.poziom - 1].luki, teksty: uz.teksty,
      wynik: w === null ? null : { wynik: w.wynik, nazwa: Sprawdzenie.nazwyWerdyktow[w.wynik], lista: w.lista, zdanie: w.zdanie, luka: w.luka },
      obok: !obok() ? null : {
        krok: uz.krok, ile: dlugoscObok(), od: w.obok.od, lista: w.obok.lista, blad: w.obok.blad,
        twoj: w.obok.twoje[uz.krok] || null, programu: w.obok.programu[uz.krok] || null,
        koniecTwojej: w.obok.twoje[w.obok.twoje.length - 1], koniecProgramu: w.obok.programu[w.obok.programu.length - 1],
        zdanie: Sprawdzenie.zdanieObok(w.obok, uz.krok, z, uz.teksty),
      },
    };
  }

  // The snapshot that the listeners draw: `powod` names the change that made it ('pokaz',
  // 'wyczysc', 'krok', 'gra', 'wybor', 'pytanie', 'odpowiedz', 'koniecCwiczenia',
  // 'cwiczenie', 'ustawienia', 'tryb', 'pseudokod', 'rzutnik', 'uzupelnianie', 'sprawdzenie', 'obok',
  // and for the tasks 'zadania', 'zadanie', 'koniecZadan'), null where none did. The view's
  // three switches: line by line (wiersze), the pseudocode and the projector's mode.
  function widok(powod) {
    var stan = stany.length > 0 ? stany[obecny] : null;
    var ostatni = stany.length - 1;
    var przed = obecny > 0 ? stany[obecny - 1].zmienne : null;
    return {
      powod: powod || null,
      pokazany: opis !== null, opis: opis === null ? '' : opis.zdanie, podsumowanie: podsumowanie,
      stan: stan, krok: obecny, ostatni: ostatni, skala: skala, przebiegi: przebiegi,
      wiersze: wiersze, pseudokod: pseudokod, rzutnik: rzutnik,
      // The line just run, a name of kod.wiersze in #kod-sortowania (null at the start); the step state
      // whose list is on show where the state is a step's own or the start (-1 elsewhere); and
      // the variables that the line or step changed.
      wiersz: stan === null ? null : wiersze ? stan.wiersz : stan.rodzaj,
      naKroku: stan === null ? -1 : !wiersze ? obecny : stan.wiersz === null || stan.wiersz === stan.rodzaj ? stan.krok : -1,
      zmienione: stan === null || przed === null ? [] : Object.keys(stan.zmienne).filter(function (z) {
        return stan.zmienne[z] !== null && stan.zmienne[z] !== przed[z];
      }),
      licznik: stan === null ? '' : Narracja.licznik(obecny, stany),
      gra: odtwarzanie !== null,
      // Which step buttons work: in the exercise the steps go as it leads, forward only while a
      // pass plays; while the side-by-side runs show, they move both.
      mozna: {
        wstecz: obok() ? uz.krok > 0 : stan !== null && !prowadzi() && obecny > 0,
        graj: stan !== null && !prowadzi(),
        naprzod: obok() ? uz.krok < dlugoscObok() - 1 : stan !== null && (prowadzi() ? cw.gra() : obecny < ostatni),
      },
      cwiczenie: cw === null ? null : cw.widok(),
      // The score of the exercise that its button has just ended ('cwiczenie'), else null.
      zakonczone: zakonczone,
      uzupelnianie: widokUzupelniania(),
      // The set of tasks (Zadania.przebieg's widok()), null before one starts.
      zadania: zad === null ? null : zad.widok(),
    };
  }

  // ---- The set of tasks "Zadania" on the lesson's list (web/lekcja/zadania.js): a new set
  // drawn with `los` (Math.random by default); null where the steps are not shown.
  function zacznijZadania(los) {
    if (krokami.length === 0) return null;
    zad = Zadania.przebieg(Zadania.zestaw(krokami, los));
    zmiana('zadania');
    return zad.zadania;
  }

  return {
    // `sluchacz(widok)` is called after every change.
    sluchaj: function (sluchacz) { sluchacze.push(sluchacz); },
    // Shows a sort: its recorded steps (none for a list too long to show), the page's sort's
    // summary, the sorted list the program printed, which the steps must end in, and where the
    // program's reading stopped at a number out of range (Odczyt.przerwanie; null or left out
    // where it did not).
    pokaz: function (kroki, s, wydrukowana, przerwanie) {
      zatrzymaj();
      porzucCwiczenie();
      uz = null;
      zad = null;
      opis = Narracja.opis(kroki, s, wydrukowana, przerwanie || null);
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
      uz = null;
      zad = null;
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
    // Once the exercise is over, plays pass `numer` of it again.
    powtorz: function (numer) {
      if (cw === null) return;
      zatrzymaj();
      cw.powtorz(numer);
    },
    // Answers the exercise's question with place `m` (0: the front); false where none waits.
    odpowiedz: function (m) { return cw !== null && cw.odpowiedz(m); },
    // The pace (a factor, 1 for "średnio"), whether playing stops where a pass ends, and whether
    // the exercise waits for "Dalej" after a right answer as it does after a wrong one.
    ustaw: function (noweTempo, poPrzebiegu, czekaj) {
      tempo = noweTempo;
      przebiegami = poPrzebiegu;
      czekajNaDalej = czekaj === true;
      zmiana('ustawienia');
    },
    // The code panel's pseudocode (true) or C++; the projector's mode, which stays as chosen
    // through every lesson of the page.
    ustawPseudokod: function (wlacz) {
      pseudokod = wlacz;
      zmiana('pseudokod');
    },
    ustawRzutnik: function (wlacz) {
      rzutnik = wlacz;
      zmiana('rzutnik');
    },
    // "Uzupełnij kod": its button, which starts it or ends it; its form and level; its check.
    uzupelnij: uzupelnij,
    ustawUzupelnianie: ustawUzupelnianie,
    sprawdzLuki: sprawdzLuki,
    // For the test hook: the gaps `luki` typed in form `zapis`, at the lowest level that has
    // them all, each other gap of the level holding the program's answer; checked as above.
    uzupelnijLuki: function (luki, zapis) {
      var klucze = Luki.klucze.filter(function (k) { return Object.prototype.hasOwnProperty.call(luki, k); });
      var poziom = 1 + Luki.poziomy.findIndex(function (p) {
        return klucze.every(function (k) { return p.luki.indexOf(k) >= 0; });
      });
      if (uz === null) uzupelnij();
      ustawUzupelnianie(zapis || 'pseudokod', poziom);
      var teksty = {};
      Luki.poziomy[poziom - 1].luki.forEach(function (k) {
        teksty[k] = klucze.indexOf(k) >= 0 ? luki[k] : Luki.zapisKodu(uz.zapis).odpowiedzi[k];
      });
      return sprawdzLuki(teksty);
    },
    widok: function () { return widok(null); },
    // The tasks: a new set (its tasks, or null where the steps are not shown); an answer to task
    // `k`, the first unanswered ({dobrze, zdanie}, or null); the next task after a graded one.
    zacznijZadania: zacznijZadania,
    odpowiedzZadanie: function (k, odpowiedz) {
      var ocena = zad === null ? null : zad.odpowiedz(k, odpowiedz);
      if (ocena !== null) zmiana(zad.koniec() ? 'koniecZadan' : 'zadanie');
      return ocena;
    },
    zestawZadan: function () { return zad === null ? null : zad.zadania; },
    dalejZadania: function () {
      if (zad !== null && zad.dalej()) zmiana('zadania');
    },
    // The list's steps on show: the states step by step (for the worksheets' tasks).
    stanyKrokow: function () { return krokami; },
  };
}
