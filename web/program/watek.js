// The program's worker's side of a lesson, without a worker: its output, reads, steps and
// progress as messages to the page (the worker's script, w_watku.js, runs it). Its messages,
// {co, ...}, page to worker:
//   modul {modul, sledz}: the compiled program, instantiated at once (sledz, for a test: the
//     imports whose every call sends its stack, stos {stos});
//   start {gorny, dolny}: main runs, with the output's watermarks: a write waits while more than
//     `gorny` bytes are sent and not yet drawn, and goes on once no more than `dolny` are;
//   linia {bajty}: the next line the learner delivered, sent once, whole (empty: the end of input);
//   narysowane {ile}: the page has drawn `ile` more bytes of the output.
// Worker to page:
//   gotowy: instantiated, waiting for start; zepsuty: it could not be; pisz {bajty}: output, in pieces of up to 1 MiB;
//   czytaj: the program waits for the next line; postep {klucze, dlugosc, porownania, ms}: a long
//   sort's progress; posortowano {kroki, podsumowanie}: the sort's recorded steps and summary;
//   koniec {status}: the program's end, -1 after a fault.

var PORCJA = 1 << 20; // output sent in pieces of at most this, the last at once where it waits
var ODSTEP = 100; // ms at least between two of a sort's progress messages

// The output's watermarks: a write waits while more than the first are sent and not yet drawn,
// and goes on once no more than the second are (bytes). The page may send others with start.
export var znakiWodne = Object.freeze({ gorny: 4 << 20, dolny: 1 << 20 });

// The worker's side of the lesson, over `wyslij(wiadomosc, przekazane)` (postMessage) and the
// clock `teraz()`: what the program's runner (Module) needs, and the page's messages' handler.
export function nowy(wyslij, teraz) {
  var gorny = znakiWodne.gorny;
  var dolny = znakiWodne.dolny;
  var kawalki = []; // output not yet sent
  var wKawalkach = 0;
  var odKiedy = 0; // when the oldest of it was written
  var wyslane = 0;
  var narysowane = 0;
  var czekaZapis = null; // a write waiting for the page to draw
  var reszta = null; // what the program has not yet read of the last delivered line
  var czekaOdczyt = null; // a read waiting for a line: {ile, oddaj}
  var kroki = [];
  var postepOd = null; // the sort's first progress, and its last message's time
  var ostatniPostep = 0;

  function wypchnij() {
    if (wKawalkach === 0) return;
    var bajty = new Uint8Array(wKawalkach);
    var gdzie = 0;
    kawalki.forEach(function (k) { bajty.set(k, gdzie); gdzie += k.length; });
    kawalki = [];
    wKawalkach = 0;
    wyslane += bajty.length;
    wyslij({ co: 'pisz', bajty: bajty }, [bajty.buffer]);
  }

  // Answers the waiting read from the line delivered: at most its count of bytes.
  function oddajReszte() {
    var c = czekaOdczyt;
    czekaOdczyt = null;
    if (reszta.length <= c.ile) {
      var calosc = reszta;
      reszta = null;
      c.oddaj(calosc);
    } else {
      var poczatek = reszta.subarray(0, c.ile);
      reszta = reszta.subarray(c.ile);
      c.oddaj(poczatek);
    }
  }

  return {
    // The output, sent in pieces: a full one at once, the rest at a read, at the sort's
    // progress or end, at the end, or when the oldest byte has waited 50 ms.
    pisz: function (bajty) {
      if (wKawalkach === 0) odKiedy = teraz();
      kawalki.push(bajty);
      wKawalkach += bajty.length;
      if (wKawalkach >= PORCJA || teraz() - odKiedy >= 50) wypchnij();
    },
    // After each write: `dalej()` at once, or once the page has drawn enough.
    poZapisie: function (dalej) {
      if (wyslane + wKawalkach - narysowane <= gorny) {
        dalej();
        return;
      }
      wypchnij();
      czekaZapis = dalej;
    },
    czytaj: function (ile, oddaj) {
      wypchnij();
      czekaOdczyt = { ile: ile, oddaj: oddaj };
      if (reszta !== null) oddajReszte();
      else wyslij({ co: 'czytaj' });
    },
    krok: function (rodzaj, pozycja, tablica, klucz) { kroki.push([rodzaj, pozycja, tablica, klucz]); },
    postep: function (klucze, dlugosc, porownania) {
      var t = teraz();
      if (postepOd === null) postepOd = ostatniPostep = t;
      if (t - ostatniPostep < ODSTEP) return;
      ostatniPostep = t;
      wypchnij();
      wyslij({ co: 'postep', klucze: klucze, dlugosc: dlugosc, porownania: porownania, ms: t - postepOd });
    },
    posortowano: function (podsumowanie) {
      wypchnij();
      wyslij({ co: 'posortowano', kroki: kroki, podsumowanie: podsumowanie });
      kroki = [];
      postepOd = null;
    },
    koniec: function (status) {
      wypchnij();
      wyslij({ co: 'koniec', status: status });
    },
    // A message of the page's, but modul and start, which the worker's script takes.
    wiadomosc: function (w) {
      if (w.co === 'narysowane') {
        narysowane += w.ile;
        if (czekaZapis !== null && wyslane - narysowane <= dolny) {
          var dalej = czekaZapis;
          czekaZapis = null;
          dalej();
        }
      } else if (w.co === 'linia') {
        reszta = w.bajty;
        if (czekaOdczyt !== null) oddajReszte();
      }
    },
    znakiWodne: function (g, d) {
      gorny = g;
      dolny = d;
    },
  };
}
