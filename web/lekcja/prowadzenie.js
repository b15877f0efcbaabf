// The exercise "Sprawdź się" as it runs, without a DOM: a question at each pass once the key is
// taken out; after the answer, the grade, then the pass plays at the exercise's pace, and the
// next question follows; at the end the score, and the passes answered wrongly, to play again.
import * as Cwiczenie from './cwiczenie.js';

// The exercise's pace: a right answer's grade stays up to 2.5 s before its pass plays, and the pass plays at
// up to 1 s a step, so that the next question comes soon.
var najdluzejOcena = 2500;
var najdluzejKrok = 1000;

// An exercise on the lesson's view, which it moves through `widok`: stany() and obecny(), the
// states step by step and the one on show; idz(numer); zmiana(powod), which tells the view's
// listeners; czasCzytania(zdanie); czekajNaDalej(), whether a right answer's grade waits for
// "Dalej" too. `zegar` as for Lekcja.nowa. zacznij() asks the first question.
// A wrong answer's grade stays until the pupil goes on ("Dalej", Enter or forward), so that
// its explanation can be read whole; a right one's for a short pause, or as a wrong one's.
export function nowe(zegar, widok) {
  var stany = widok.stany();
  // Its passes (Cwiczenie.przebiegi), the one asked or played (numer), whether its question
  // waits for an answer (otwarte), the places and the one chosen (-1: none), the sentence on
  // show, the answers right and given and the passes answered wrongly, the timer of the pass
  // that plays, whether a grade waits for "Dalej" (czeka), and whether the score is shown
  // (koniec).
  var cw = { przebiegi: Cwiczenie.przebiegi(stany), numer: 0, otwarte: false, wybrane: -1, miejsca: [],
             zdanie: '', trafione: 0, odpowiedzi: 0, bledne: [], czas: null, czeka: false, koniec: false };

  function zapytaj() {
    var przebieg = cw.przebiegi[cw.numer];
    cw.otwarte = true;
    cw.miejsca = Cwiczenie.miejsca(przebieg);
    cw.wybrane = -1; // none, until the pupil chooses
    cw.zdanie = Cwiczenie.pytanie(przebieg);
    widok.idz(przebieg.pytanie);
    widok.zmiana('pytanie');
  }

  function zatrzymaj() {
    if (cw.czas !== null) zegar.anuluj(cw.czas);
    cw.czas = null;
    cw.czeka = false;
  }

  // Answers the question with place `m` (0: the front): the grade, then the pass plays. False
  // where no question waits.
  function odpowiedz(m) {
    if (!cw.otwarte || !(m >= 0 && m < cw.miejsca.length)) return false;
    var ocena = Cwiczenie.ocen(cw.przebiegi[cw.numer], m);
    cw.otwarte = false;
    cw.odpowiedzi++;
    if (ocena.trafione) cw.trafione++;
    else cw.bledne.push(cw.numer);
    cw.zdanie = ocena.zdanie;
    cw.czeka = !ocena.trafione || widok.czekajNaDalej();
    if (!cw.czeka) cw.czas = zegar.ustaw(dalej, Math.min(najdluzejOcena, widok.czasCzytania(ocena.zdanie)));
    widok.zmiana('odpowiedz');
    return true;
  }

  // The pass's next step in its time; at its end, the next question, or the score.
  function dalej() {
    var przebieg = cw.przebiegi[cw.numer];
    var obecny = widok.obecny();
    cw.czas = null;
    if (obecny === przebieg.pytanie) cw.zdanie = Cwiczenie.odtwarzanie(przebieg); // the grade goes
    if (obecny < przebieg.koniec) {
      cw.czas = zegar.ustaw(dalej, Math.min(najdluzejKrok, widok.czasCzytania(stany[obecny + 1].zdanie)));
      widok.idz(obecny + 1);
      widok.zmiana('krok');
      return;
    }
    cw.numer++;
    if (cw.numer < cw.przebiegi.length) {
      zapytaj();
      return;
    }
    cw.koniec = true;
    cw.zdanie = Cwiczenie.koniec(cw.trafione, cw.odpowiedzi);
    widok.zmiana('koniecCwiczenia');
  }

  return {
    zacznij: zapytaj,
    odpowiedz: odpowiedz,
    // Stops the pass that plays.
    zatrzymaj: zatrzymaj,
    // Over: the score is shown, and the view's steps are the pupil's again.
    koniec: function () { return cw.koniec; },
    // A step by the buttons or the arrow keys while the exercise leads: it chooses the place
    // while a question waits (from none: forward the front, back the key's own place), forward
    // goes on from a grade that waits, and skips the rest of a pass that plays.
    przesun: function (o) {
      if (cw.otwarte) {
        var ostatnie = cw.miejsca.length - 1;
        cw.wybrane = cw.wybrane < 0 ? (o > 0 ? 0 : ostatnie) : Math.max(0, Math.min(ostatnie, cw.wybrane + o));
        widok.zmiana('wybor');
      } else if (o > 0 && cw.czeka) {
        cw.czeka = false;
        dalej();
      } else if (o > 0 && cw.czas !== null) {
        zatrzymaj();
        widok.idz(cw.przebiegi[cw.numer].koniec);
        dalej();
      }
    },
    // Forward works now: a grade waits, or a pass plays.
    gra: function () { return cw.czas !== null || cw.czeka; },
    // Once the exercise is over: plays pass `numer` again, from its question to its key
    // written, a state for the time its sentence takes to read, as "Odtwarzaj" plays: each
    // step's sentence is heard whole, as it is said.
    powtorz: function (numer) {
      if (!cw.koniec || !(numer >= 0 && numer < cw.przebiegi.length)) return;
      zatrzymaj();
      var przebieg = cw.przebiegi[numer];
      var nastepnyKrok = function () {
        widok.idz(widok.obecny() + 1);
        cw.czas = widok.obecny() < przebieg.koniec ? zegar.ustaw(nastepnyKrok, widok.czasCzytania(stany[widok.obecny()].zdanie)) : null;
        widok.zmiana('krok');
      };
      widok.idz(przebieg.pytanie);
      cw.czas = zegar.ustaw(nastepnyKrok, widok.czasCzytania(stany[przebieg.pytanie].zdanie));
      widok.zmiana('krok');
    },
    // The exercise as the panels draw it: the question or the grade (zdanie), the places and
    // the one chosen while a question waits, whether a grade waits for "Dalej" (czeka), the
    // score so far (wynik), and at the end the
    // passes answered wrongly: their numbers, for powtorz(), and their names.
    widok: function () {
      return {
        otwarte: cw.otwarte, miejsca: cw.otwarte ? cw.miejsca.slice() : [], wybrane: cw.wybrane, czeka: cw.czeka,
        zdanie: cw.zdanie, koniec: cw.koniec, trafione: cw.trafione, odpowiedzi: cw.odpowiedzi,
        wynik: cw.koniec || cw.odpowiedzi === 0 ? '' : Cwiczenie.wynik(cw.trafione, cw.odpowiedzi),
        // While a question waits, the sorted part's numbers; while a pass plays after its grade,
        // the index of the state that asked (-1 otherwise).
        posortowana: cw.otwarte ? Cwiczenie.posortowana(cw.przebiegi[cw.numer]) : '',
        odtwarzanieOd: !cw.koniec && !cw.otwarte && !cw.czeka && cw.czas !== null ? cw.przebiegi[cw.numer].pytanie : -1,
        bledne: !cw.koniec ? [] : cw.bledne.map(function (numer) {
          return { numer: numer, nazwa: Cwiczenie.bledny(cw.przebiegi[numer]) };
        }),
      };
    },
  };
}
