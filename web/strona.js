// The page's side of the lesson: an xterm.js terminal, a line discipline like a terminal's
// canonical mode in front of the program's standard input, and a fresh program instance for
// each lesson. Tests read window.terminal and window.lekcja.
(function () {
  'use strict';

  var terminal = new Terminal({
    cols: 120,
    rows: 40,
    convertEol: true, // a line feed also returns to the first column, as on a console
    fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace',
    fontSize: 14,
    theme: { background: '#000000', foreground: '#c0c0c0', black: '#000000',
             brightBlack: '#8a8a8a' }, // the texts' black background, and a grey that shows
  });
  terminal.open(document.getElementById('terminal'));
  window.terminal = terminal;

  // 120 columns, the texts' width, where the window allows; where it does not, as many as fit,
  // and the rows wrap as on a narrow console.
  function dopasujSzerokosc() {
    var ekran = terminal.element.querySelector('.xterm-screen');
    var kolumna = ekran.getBoundingClientRect().width / terminal.cols;
    var styl = getComputedStyle(document.body);
    var wolne = document.body.clientWidth - parseFloat(styl.paddingLeft) -
                parseFloat(styl.paddingRight) - 2 * 8 /* the terminal's own padding */;
    var kolumny = Math.max(40, Math.min(120, Math.floor(wolne / kolumna)));
    if (kolumna > 0 && kolumny !== terminal.cols) terminal.resize(kolumny, terminal.rows);
  }
  dopasujSzerokosc();
  window.addEventListener('resize', dopasujSzerokosc);

  var koduj = new TextEncoder();
  var lekcja; // the running lesson's state; a new one for each lesson

  // Sends the bytes of `wiersz` to the program, or the end of input where it is null.
  function dostarcz(wiersz) {
    lekcja.gotowe.push(wiersz === null ? null : koduj.encode(wiersz));
    obsluzCzekajacego();
  }

  // Answers a waiting read from the delivered lines: at most its count of bytes, or none at the
  // end of input, which a read takes once, as from a terminal after Ctrl-D.
  function obsluzCzekajacego() {
    var czekajacy = lekcja.czekajacy;
    if (czekajacy === null || lekcja.gotowe.length === 0) return;
    lekcja.czekajacy = null;
    var pierwszy = lekcja.gotowe[0];
    if (pierwszy === null) {
      lekcja.gotowe.shift();
      czekajacy.oddaj(new Uint8Array(0));
    } else if (pierwszy.length <= czekajacy.ile) {
      lekcja.gotowe.shift();
      czekajacy.oddaj(pierwszy);
    } else {
      lekcja.gotowe[0] = pierwszy.subarray(czekajacy.ile);
      czekajacy.oddaj(pierwszy.subarray(0, czekajacy.ile));
    }
  }

  // The line discipline: typed and pasted characters alike are echoed and edited in the line;
  // ENTER delivers it with a line feed, Ctrl-D delivers it without one (at an empty line: the
  // end of input), Backspace takes back one character.
  terminal.onData(function (dane) {
    if (lekcja.status !== null || dane.charAt(0) === '\x1b') return; // no reader, or a key's sequence
    var echo = '';
    var poczatekKawalka = 0; // the pasted text since the last control character, taken whole
    for (var i = 0; i <= dane.length; i++) {
      var znak = i < dane.length ? dane.charAt(i) : '';
      if (znak !== '' && (znak >= ' ' || znak === '\t') && znak !== '\x7f') continue;
      var kawalek = dane.substring(poczatekKawalka, i);
      lekcja.wiersz += kawalek;
      echo += kawalek;
      poczatekKawalka = i + 1;
      if (znak === '\r' || znak === '\n' || znak === '\x04') {
        // The echo goes out first: delivering the line runs the program on at once.
        if (znak !== '\x04') echo += '\r\n';
        terminal.write(echo);
        echo = '';
        var wiersz = lekcja.wiersz;
        lekcja.wiersz = '';
        if (znak !== '\x04') dostarcz(wiersz + '\n');
        else dostarcz(wiersz === '' ? null : wiersz);
      } else if ((znak === '\x7f' || znak === '\b') && lekcja.wiersz !== '') {
        var znaki = Array.from(lekcja.wiersz.slice(-2)); // the last character, a pair or one
        lekcja.wiersz = lekcja.wiersz.slice(0, lekcja.wiersz.length - znaki[znaki.length - 1].length);
        echo += '\b \b';
      }
    }
    if (echo !== '') terminal.write(echo);
  });

  var slowaStatusu = {
    0: 'Program zakończył działanie z kodem 0: lekcja dobiegła końca.',
    1: 'Program zakończył działanie z kodem 1: skończyły się dane wejściowe, nie udał się zapis ' +
       'albo zabrakło pamięci.',
  };

  function zakonczono(tekst) {
    document.getElementById('status').textContent = tekst;
    document.getElementById('koniec').hidden = false;
    document.getElementById('od-nowa').focus();
  }

  // Starts a lesson in a fresh instance of the program: it keeps no state between runs.
  function zacznij() {
    document.getElementById('koniec').hidden = true;
    terminal.reset();
    var obecna = lekcja = { gotowe: [], czekajacy: null, wiersz: '', wyjscie: [], status: null };
    var modul = {
      pisz: function (bajty) {
        obecna.wyjscie.push(bajty);
        terminal.write(bajty);
      },
      czytaj: function (ile, oddaj) {
        obecna.czekajacy = { ile: ile, oddaj: oddaj };
        obsluzCzekajacego();
      },
    };
    Sortowanie(modul)
      .then(function (program) { return program.ccall('main', 'number', [], [], { async: true }); })
      .then(function (status) {
        obecna.status = status;
        zakonczono(slowaStatusu[status] || 'Program zakończył działanie z kodem ' + status + '.');
      }, function (blad) {
        obecna.status = -1;
        zakonczono('Program przerwał działanie: ' + blad);
      });
    terminal.focus();
  }

  document.getElementById('od-nowa').addEventListener('click', zacznij);

  // For tests: the bytes the running lesson's program wrote, and its exit status (null while
  // it runs).
  window.lekcja = {
    wyjscie: function () {
      var dlugosc = lekcja.wyjscie.reduce(function (suma, b) { return suma + b.length; }, 0);
      var wszystko = new Uint8Array(dlugosc);
      var miejsce = 0;
      lekcja.wyjscie.forEach(function (b) { wszystko.set(b, miejsce); miejsce += b.length; });
      return wszystko;
    },
    status: function () { return lekcja.status; },
  };

  zacznij();
})();
