// The page's hooks for tests and benchmarks, window.lekcja: what the running lesson's program
// wrote and its exit status, its sort's steps and summary, and the view of the steps, read and
// moved as a pupil's keys and buttons would.
import { kod } from '#kod-sortowania';
import { ulozKarty } from '../panele/karty_klasy.js';
import * as Proces from '../program/proces.js';

// The hooks over the running lesson, which `biezaca()` gives ({zapis, status, proces}, as
// strona.js keeps it), and the lesson's view `widok` (Lekcja.nowa). wyjscie(): the bytes the
// program wrote (Zapis); status(): its exit status (null while it runs; 130 after Ctrl+C, -1
// after a fault).
export function nowe(biezaca, widok) {
  return {
    wyjscie: function () { return biezaca().zapis.wyjscie(); },
    status: function () { return biezaca().status; },
    // Where the lesson's program runs: 'watek', in a worker of its own, or 'strona'.
    gdzie: function () { return biezaca().proces.gdzie; },
    // The output's watermarks for the lessons started from now on (Proces): 0 makes every
    // write wait for the page to draw what came before.
    znakiWodne: function (gorny, dolny) { Proces.ustawZnakiWodne(gorny, dolny); },
    // The sort's recorded steps, oldest first: rodzaj, the list after the step (tablica), the
    // key held aside (klucz, or null), and pozycja; none for a list too long to show.
    kroki: function () { return biezaca().zapis.kroki(); },
    // The page's sort's summary (Zapis), null before the sort.
    sortowanie: function () { return biezaca().zapis.sortowanie(); },
    // The view of the steps, null while it shows none: the state on show (krok) of all (kroki),
    // the lit line of code as it stands in the file (linia), the counts so far, the sentence on
    // show (zdanie), the variables i, j and klucz (null where one does not exist), and the
    // exercise, null outside it: its question (null while none waits), its places' names, and
    // the answers right (trafione) and given (przebiegi).
    widok: function () {
      var w = widok.widok();
      var cw = w.cwiczenie;
      if (w.stan === null) return null;
      return {
        krok: w.krok, kroki: w.ostatni, zdanie: w.stan.zdanie,
        zmienne: { i: w.stan.zmienne.i, j: w.stan.zmienne.j, klucz: w.stan.zmienne.klucz },
        linia: w.wiersz === null ? null : kod.linie[kod.wiersze[w.wiersz]].tekst.trim(),
        porownania: w.stan.porownania, przesuniecia: w.stan.przesuniecia,
        cwiczenie: cw === null ? null : {
          pytanie: cw.otwarte ? cw.zdanie : null, miejsca: cw.miejsca, trafione: cw.trafione, przebiegi: cw.odpowiedzi,
        },
      };
    },
    // Answers the exercise's question with place `miejsce` (0: the front), false where none
    // waits; moves the view by `delta` states, clamped at both ends, as the arrow keys do;
    // switches the trace line by line on (true) or off.
    odpowiedz: function (miejsce) { return widok.odpowiedz(miejsce); },
    przejdz: function (delta) { widok.przesun(delta); },
    wiersze: function (wlacz) { widok.ustawWiersze(wlacz); },
    // "Uzupełnij kod": the gaps `luki` (a key of Luki.klucze → the text typed; the other gaps hold
    // the program's answer) in form `zapis` ('pseudokod', the default, 'cpp' or 'podrecznik'),
    // checked and shown as the pupil's "Sprawdź" would; resolves to {wynik, lista, zdanie}.
    uzupelnij: function (luki, zapis) { return Promise.resolve(widok.uzupelnijLuki(luki, zapis)); },
    // The tasks "Zadania": zadania() starts a set on the lesson's list and returns its tasks, each
    // {rodzaj, pytanie, dane} (null where the steps are not shown); odpowiedzZadanie(k, o)
    // answers task k, the first unanswered: {dobrze, zdanie}, or null.
    zadania: function () {
      var z = widok.zacznijZadania();
      return z === null ? null : z.map(function (t) {
        return { rodzaj: t.rodzaj, pytanie: t.pytanie, dane: JSON.parse(JSON.stringify(t.dane)) };
      });
    },
    odpowiedzZadanie: function (k, odpowiedz) {
      var o = widok.odpowiedzZadanie(k, odpowiedz);
      return o === null ? null : { dobrze: o.dobrze, zdanie: o.zdanie };
    },
    // Lays the class's worksheets out for print ("Karty dla klasy"): `ile` pupils, lists of
    // `dlugosc` numbers drawn from `ziarno`: {ziarno, listy, zadania}, each sheet's tasks as
    // zadania() gives them. The page prints them until afterprint.
    kartyDlaKlasy: function (ile, dlugosc, ziarno) { return ulozKarty(ile, dlugosc, ziarno); },
    // For a test of the Asyncify list: the stacks that the workers sent (window.sledzImporty).
    stosy: Proces.stosy,
  };
}
