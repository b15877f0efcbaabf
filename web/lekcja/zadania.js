// The tasks "Zadania", as the Polish exams (matura, the vocational exam) set them about insertion
// sort, without a DOM: on the lesson's own list, each task's question, its right answer and the
// sentences that grade an answer, all from the view's states of the recorded steps (the
// program's own run); and a set of them as it runs, one task at a time, to its score.
import { rodzaj } from '#kod-sortowania';
import { koniecPrzebiegu, zbudujStany } from './narracja.js';
import { ile, odmien, zMinusem } from './polski.js';

// The kinds of task, in the order a set asks them.
export var rodzaje = ['stan', 'porownania', 'przesuniecia', 'przypadek', 'stabilnosc', 'wzor'];

// A seeded generator of numbers in [0, 1) (mulberry32): the same seed, the same draws, so that a
// class's worksheets can be printed again from the seed on the answer key.
export function losowanie(ziarno) {
  var a = ziarno >>> 0;
  return function () {
    a = (a + 0x6d2b79f5) >>> 0;
    var t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The comparisons and moves of insertion sort on `lista`, counted as the program's sort counts
// them (src/numbers/sortowanie.hpp): for the lists the pupil compares with the lesson's own.
export function koszt(lista) {
  var t = lista.slice();
  var porownania = 0;
  var przesuniecia = 0;
  for (var i = 1; i < t.length; i++) {
    var klucz = t[i];
    var j = i - 1;
    while (j >= 0) {
      porownania++;
      if (!(klucz < t[j])) break;
      t[j + 1] = t[j];
      przesuniecia++;
      j--;
    }
    t[j + 1] = klucz;
  }
  return { porownania: porownania, przesuniecia: przesuniecia };
}

// "6, 5 i 2": numbers listed as a sentence lists them.
function wyliczenie(liczby) {
  var t = liczby.map(zMinusem);
  return t.length === 1 ? t[0] : t.slice(0, -1).join(', ') + ' i ' + t[t.length - 1];
}

// "2, 4, 5, 6, 1, 3": a list as the page writes it.
export function zapis(lista) {
  return lista.map(zMinusem).join(', ');
}

// The passes of the run, from the states (Narracja.zbudujStany): each with its number k, the
// key, the states from the key taken out (od) to the key written (do), the numbers compared with
// the key in their order, whether a smaller or equal number stopped the loop (else it reached the
// front), the numbers moved, where the key was written (0: the front) and the list after it.
export function przebiegiRuchu(stany) {
  var wynik = [];
  var biezacy = null;
  stany.forEach(function (stan, i) {
    if (stan.rodzaj === rodzaj.klucz) {
      biezacy = { k: stan.przebieg, klucz: stan.klucz, od: i, do: -1, porownane: [], zatrzymany: false,
                  przesuniete: [], miejsce: -1, tablica: null };
      wynik.push(biezacy);
    } else if (stan.rodzaj === rodzaj.porownanie) {
      var v = stan.tablica[stan.znak];
      biezacy.porownane.push(v);
      if (!(biezacy.klucz < v)) biezacy.zatrzymany = true;
    } else if (stan.rodzaj === rodzaj.przesuniecie) {
      biezacy.przesuniete.push(stan.tablica[stan.znak]);
    } else if (stan.rodzaj === koniecPrzebiegu) {
      biezacy.do = i;
      biezacy.miejsce = stan.znak;
      biezacy.tablica = stan.tablica;
    }
  });
  return wynik;
}

// Why pass `p` made its comparisons: "W 3. przebiegu klucz 4 porównano z liczbami 6 i 5, a przy
// liczbie 2 pętla się zatrzymała: 3 porównania."
export function zdaniePorownan(p) {
  var n = p.porownane.length;
  var razem = ile(n, 'porównanie', 'porównania', 'porównań');
  var poczatek = 'W ' + p.k + '. przebiegu klucz ' + zMinusem(p.klucz) + ' ';
  if (p.zatrzymany) {
    var stop = p.porownane[n - 1];
    if (n === 1) {
      return poczatek + 'porównano tylko z liczbą ' + zMinusem(stop) + ', która nie jest od niego większa, ' +
             'więc pętla od razu się zatrzymała: ' + razem + '.';
    }
    var wieksze = p.porownane.slice(0, -1);
    return poczatek + 'porównano z ' + (wieksze.length === 1 ? 'liczbą ' : 'liczbami ') + wyliczenie(wieksze) +
           ', a przy liczbie ' + zMinusem(stop) + ' pętla się zatrzymała: ' + razem + '.';
  }
  return poczatek + 'porównano z ' + (n === 1 ? 'liczbą ' : 'liczbami ') + wyliczenie(p.porownane) + '; ' +
         (n === 1 ? 'była większa' : 'wszystkie były większe') + ', więc klucz doszedł do początku tablicy: ' + razem + '.';
}

// What pass `p` moved: "W 3. przebiegu przesunięto w prawo liczby 6 i 5, większe od klucza 4: 2
// przesunięcia."
export function zdaniePrzesuniec(p) {
  var n = p.przesuniete.length;
  var poczatek = 'W ' + p.k + '. przebiegu ';
  if (n === 0) {
    return poczatek + 'nic się nie przesunęło: klucz ' + zMinusem(p.klucz) + ' wrócił na swoje miejsce (0 przesunięć).';
  }
  return poczatek + 'przesunięto w prawo ' + (n === 1 ? 'liczbę ' : 'liczby ') + wyliczenie(p.przesuniete) + ', ' +
         (n === 1 ? 'większą' : 'większe') + ' od klucza ' + zMinusem(p.klucz) + ': ' +
         ile(n, 'przesunięcie', 'przesunięcia', 'przesunięć') + '.';
}

// The sum of the passes' counts: "1 + 0 + 2 = 3".
function suma(liczby) {
  var razem = liczby.reduce(function (a, b) { return a + b; }, 0);
  return liczby.length === 1 ? String(razem) : liczby.join(' + ') + ' = ' + razem;
}

// The passes worth asking about: those where something moves, unless none does; and one of them
// drawn, other than the ones in `poza` where the list allows.
function wybierzPrzebieg(przebiegi, los, poza) {
  var warte = przebiegi.filter(function (p) { return p.przesuniete.length > 0; });
  if (warte.length === 0) warte = przebiegi;
  var inne = warte.filter(function (p) { return poza.indexOf(p.k) < 0; });
  if (inne.length > 0) warte = inne;
  return warte[Math.floor(los() * warte.length)];
}

// A whole number as a pupil types it: digits, a leading minus (or a true one), spaces around; null
// for anything else.
export function liczba(tekst) {
  if (typeof tekst === 'number') return Number.isSafeInteger(tekst) ? tekst : null;
  if (typeof tekst !== 'string') return null;
  var t = tekst.trim().replace(/^[−–]/, '-');
  if (!/^-?\d{1,12}$/.test(t)) return null;
  return Number(t);
}

function ocenaLiczby(dobra, odpowiedz, wyjasnienie) {
  var x = liczba(odpowiedz);
  if (x === dobra) return { dobrze: true, zdanie: 'Dobrze! ' + wyjasnienie };
  return { dobrze: false, zdanie: (x === null ? 'To nie jest liczba całkowita. ' : 'Nie tym razem: ') +
           'poprawna odpowiedź to ' + zMinusem(dobra) + '. ' + wyjasnienie };
}

// ---- The kinds, each made from the run (przebiegi: przebiegiRuchu; lista: the list before
// sorting; koncowa: the states' last, the sorted list and where each number started).

function zadanieStanu(p) {
  var dobra = p.tablica;
  return {
    rodzaj: 'stan', dane: { przebieg: p.k },
    pytanie: 'Wpisz zawartość tablicy po ' + p.k + '. przebiegu.',
    krotko: 'tablica po ' + p.k + '. przebiegu',
    odpowiedz: dobra.slice(), odpowiedzTekst: zapis(dobra), krok: p.od,
    ocen: function (odpowiedz) {
      var t = Array.isArray(odpowiedz) ? odpowiedz : [];
      var bledne = [];
      dobra.forEach(function (v, i) { if (liczba(t[i]) !== v) bledne.push(i); });
      var wyjasnienie = 'Po ' + p.k + '. przebiegu tablica to: ' + zapis(dobra) + '. Klucz ' + zMinusem(p.klucz) +
        (p.miejsce === p.k ? ' wrócił na swoje miejsce.' : ' trafił na ' + (p.miejsce + 1) + '. miejsce od lewej.');
      if (bledne.length === 0) return { dobrze: true, zdanie: 'Dobrze! ' + wyjasnienie, bledne: [] };
      return { dobrze: false, bledne: bledne,
               zdanie: 'Nie tym razem: ' + (bledne.length === 1 ? 'błędne jest pole ' : 'błędne są pola ') +
                       bledne.map(function (i) { return (i + 1) + '.'; }).join(', ') + ' ' + wyjasnienie + ' ' +
                       zdaniePrzesuniec(p) };
    },
  };
}

function zadaniePorownan(przebiegi, p) {
  if (p === null) {
    var liczby = przebiegi.map(function (q) { return q.porownane.length; });
    var razem = liczby.reduce(function (a, b) { return a + b; }, 0);
    var wyjasnienie = 'W kolejnych przebiegach sortowanie wykonało ' + suma(liczby) + ' ' +
                      odmien(razem, 'porównanie', 'porównania', 'porównań') + '.';
    return { rodzaj: 'porownania', dane: { przebieg: null },
             pytanie: 'Ile porównań wykona całe sortowanie tej listy?', krotko: 'porównania w całym sortowaniu',
             odpowiedz: razem, odpowiedzTekst: String(razem), krok: 0,
             ocen: function (o) { return ocenaLiczby(razem, o, wyjasnienie); } };
  }
  var dobra = p.porownane.length;
  return { rodzaj: 'porownania', dane: { przebieg: p.k },
           pytanie: 'Ile porównań wykona ' + p.k + '. przebieg?', krotko: 'porównania w ' + p.k + '. przebiegu',
           odpowiedz: dobra, odpowiedzTekst: String(dobra), krok: p.od,
           ocen: function (o) { return ocenaLiczby(dobra, o, zdaniePorownan(p)); } };
}

function zadaniePrzesuniec(przebiegi, p) {
  if (p === null) {
    var liczby = przebiegi.map(function (q) { return q.przesuniete.length; });
    var razem = liczby.reduce(function (a, b) { return a + b; }, 0);
    var wyjasnienie = 'W kolejnych przebiegach sortowanie wykonało ' + suma(liczby) + ' ' +
                      odmien(razem, 'przesunięcie', 'przesunięcia', 'przesunięć') +
                      ': tyle, ile par liczb stało w złej kolejności (inwersji).';
    return { rodzaj: 'przesuniecia', dane: { przebieg: null },
             pytanie: 'Ile przesunięć wykona całe sortowanie tej listy?', krotko: 'przesunięcia w całym sortowaniu',
             odpowiedz: razem, odpowiedzTekst: String(razem), krok: 0,
             ocen: function (o) { return ocenaLiczby(razem, o, wyjasnienie); } };
  }
  var dobra = p.przesuniete.length;
  return { rodzaj: 'przesuniecia', dane: { przebieg: p.k },
           pytanie: 'Ile przesunięć wykona ' + p.k + '. przebieg?', krotko: 'przesunięcia w ' + p.k + '. przebiegu',
           odpowiedz: dobra, odpowiedzTekst: String(dobra), krok: p.od,
           ocen: function (o) { return ocenaLiczby(dobra, o, zdaniePrzesuniec(p)); } };
}

// Shuffles `t` in place with `los`.
function potasuj(t, los) {
  for (var i = t.length - 1; i > 0; i--) {
    var j = Math.floor(los() * (i + 1));
    var x = t[i];
    t[i] = t[j];
    t[j] = x;
  }
  return t;
}

// The arrangements of `lista`'s numbers, each once: every one for up to 6 numbers, else the list
// and 200 drawn with `los`.
function uklady(lista, los) {
  if (lista.length > 6) {
    var t = [lista.slice()];
    for (var i = 0; i < 200; i++) t.push(potasuj(lista.slice(), los));
    return t;
  }
  if (lista.length <= 1) return [lista.slice()];
  var wynik = [];
  lista.forEach(function (v, i) {
    uklady(lista.slice(0, i).concat(lista.slice(i + 1)), los).forEach(function (reszta) { wynik.push([v].concat(reszta)); });
  });
  return wynik;
}

// Three lists of the lesson's numbers, one of which alone needs the most (najwiecej) or the least
// comparisons: that one (ascending or descending), the lesson's own where it is not the other
// two's, and one more; null where the numbers allow none.
function trzyListy(lista, najwiecej, los) {
  var rosnaca = lista.slice().sort(function (a, b) { return a - b; });
  var skrajna = najwiecej ? rosnaca.slice().reverse() : rosnaca;
  var klucz = function (t) { return t.join(','); };
  var koszty = function (t) { return koszt(t).porownania; };
  var skrajnej = koszty(skrajna);
  var widziane = new Set([klucz(skrajna)]);
  var pula = [];
  var dodaj = function (t) {
    if (widziane.has(klucz(t))) return;
    widziane.add(klucz(t));
    if (najwiecej ? koszty(t) < skrajnej : koszty(t) > skrajnej) pula.push(t);
  };
  dodaj(lista);
  uklady(lista, los).forEach(dodaj);
  if (pula.length < 2) return null;
  var wszystkie = [skrajna, pula[0], pula[1 + Math.floor(los() * (pula.length - 1))]];
  var c = wszystkie.map(koszty);
  var kolejnosc = potasuj([0, 1, 2], los);
  return { listy: kolejnosc.map(function (i) { return wszystkie[i]; }), dobra: kolejnosc.indexOf(0),
           koszty: kolejnosc.map(function (i) { return c[i]; }),
           wlasna: kolejnosc.map(function (i) { return klucz(wszystkie[i]); }).indexOf(klucz(lista)),
           najwiecej: najwiecej };
}

var litery = ['A', 'B', 'C'];

function zadaniePrzypadku(lista, los) {
  var najwiecej = los() < 0.5;
  var t = trzyListy(lista, najwiecej, los) || trzyListy(lista, !najwiecej, los);
  if (t === null) return null;
  najwiecej = t.najwiecej;
  var ktora = 'lista ' + litery[t.dobra];
  var dlaczego = najwiecej
    ? ' jest ułożona malejąco, więc każdy klucz porównujemy ze wszystkimi liczbami przed nim'
    : ' jest już posortowana, więc w każdym przebiegu jedno porównanie zatrzymuje pętlę';
  var wyjasnienie = (najwiecej ? 'Najwięcej' : 'Najmniej') + ' porównań wymaga ' + ktora + ' (' +
    ile(t.koszty[t.dobra], 'porównanie', 'porównania', 'porównań') + '): ' + ktora + dlaczego + '. ' +
    t.koszty.map(function (c, i) {
      return (i === 0 ? 'Lista ' : 'lista ') + litery[i] + (i === t.wlasna ? ' (Twoja)' : '') + ': ' +
             ile(c, 'porównanie', 'porównania', 'porównań');
    }).join(', ') + '.';
  return {
    rodzaj: 'przypadek', dane: { listy: t.listy.map(function (l) { return l.slice(); }), najwiecej: najwiecej },
    pytanie: 'Która z tych trzech list (te same liczby) wymaga ' + (najwiecej ? 'najwięcej' : 'najmniej') + ' porównań?',
    krotko: 'lista wymagająca ' + (najwiecej ? 'najwięcej' : 'najmniej') + ' porównań',
    odpowiedz: t.dobra, odpowiedzTekst: 'lista ' + litery[t.dobra], krok: 0, koszty: t.koszty,
    ocen: function (o) {
      var x = liczba(o);
      if (x === t.dobra) return { dobrze: true, zdanie: 'Dobrze! ' + wyjasnienie };
      return { dobrze: false, zdanie: 'Nie tym razem. ' + wyjasnienie };
    },
  };
}

// The list's equal numbers: a pair of them, by their "nr" in the list (from 1); null where all
// numbers differ.
function zadanieStabilnosci(lista, stany, przebiegi, los) {
  var pary = [];
  lista.forEach(function (v, i) {
    for (var j = i + 1; j < lista.length; j++) if (lista[j] === v) { pary.push([i, j]); return; }
  });
  if (pary.length === 0) return null;
  var para = pary[Math.floor(los() * pary.length)];
  var v = lista[para[0]];
  var koncowa = stany[stany.length - 1];
  var gdzie = function (nr) { return koncowa.skad.indexOf(nr); };
  var dobra = gdzie(para[0]) < gdzie(para[1]) ? [para[0] + 1, para[1] + 1] : [para[1] + 1, para[0] + 1];
  var pytane = los() < 0.5 ? [para[0] + 1, para[1] + 1] : [para[1] + 1, para[0] + 1];
  var nazwa = function (nr) { return zMinusem(v) + ' (nr ' + nr + ')'; };
  var pozniejsza = przebiegi.find(function (p) { return p.k === para[1]; });
  var wyjasnienie = 'Po sortowaniu najpierw stoi ' + nazwa(dobra[0]) + ' (na ' + (gdzie(dobra[0] - 1) + 1) +
    '. miejscu), a za nią ' + nazwa(dobra[1]) + ' (na ' + (gdzie(dobra[1] - 1) + 1) + '. miejscu). Klucz nie ' +
    'przechodzi przed równą sobie liczbę, ' +
    'bo porównanie klucz < t[j] jest dla równych liczb fałszywe i pętla się zatrzymuje. Równe liczby zachowują ' +
    'więc kolejność z listy: sortowanie przez wstawianie jest stabilne.';
  return {
    rodzaj: 'stabilnosc', dane: { liczba: v, numery: pytane },
    pytanie: 'W jakiej kolejności będą po sortowaniu liczby ' + nazwa(pytane[0]) + ' i ' + nazwa(pytane[1]) + '?',
    krotko: 'kolejność liczb ' + nazwa(pytane[0]) + ' i ' + nazwa(pytane[1]),
    odpowiedz: dobra, odpowiedzTekst: 'najpierw ' + nazwa(dobra[0]) + ', potem ' + nazwa(dobra[1]),
    krok: pozniejsza ? pozniejsza.od : 0, nazwa: nazwa,
    ocen: function (o) {
      var t = Array.isArray(o) ? o.map(liczba) : [];
      if (t.length === 2 && t[0] === dobra[0] && t[1] === dobra[1]) return { dobrze: true, zdanie: 'Dobrze! ' + wyjasnienie };
      return { dobrze: false, zdanie: 'Nie tym razem. ' + wyjasnienie };
    },
  };
}

// The formulas for n numbers, each answer explained by its formula in words.
var wzory = {
  przebiegi: {
    pytanie: 'Ile przebiegów wykona sortowanie przez wstawianie dla n = @ liczb?',
    krotko: 'przebiegi dla n = @',
    ile: function (n) { return n - 1; },
    wyjasnienie: function (n, x) {
      return 'Klucz bierzemy kolejno z miejsc od drugiego do ostatniego, więc przebiegów jest o jeden mniej niż liczb ' +
             '(n − 1): dla n = ' + n + ' to ' + ile(x, 'przebieg', 'przebiegi', 'przebiegów') + ', jakakolwiek jest lista.';
    },
  },
  porownaniaMax: {
    pytanie: 'Ile najwięcej porównań wykona sortowanie przez wstawianie dla n = @ liczb?',
    krotko: 'najwięcej porównań dla n = @',
    ile: function (n) { return n * (n - 1) / 2; },
    wyjasnienie: function (n, x) {
      return 'Najwięcej porównań wymaga lista ułożona malejąco: w każdym przebiegu klucz porównujemy ze wszystkimi ' +
             'liczbami przed nim, razem 1 + 2 + … + ' + (n - 1) + ', czyli połowa iloczynu n i n − 1, dla n = ' + n + ': ' + n + ' · ' +
             (n - 1) + ' / 2 = ' + ile(x, 'porównanie', 'porównania', 'porównań') + '.';
    },
  },
  porownaniaMin: {
    pytanie: 'Ile najmniej porównań wykona sortowanie przez wstawianie dla n = @ liczb?',
    krotko: 'najmniej porównań dla n = @',
    ile: function (n) { return n - 1; },
    wyjasnienie: function (n, x) {
      return 'Najmniej porównań wymaga lista już posortowana: w każdym z n − 1 przebiegów jedno porównanie ' +
             'zatrzymuje pętlę, więc dla n = ' + n + ' to ' + ile(x, 'porównanie', 'porównania', 'porównań') + '.';
    },
  },
  przesunieciaMax: {
    pytanie: 'Ile najwięcej przesunięć wykona sortowanie przez wstawianie dla n = @ liczb?',
    krotko: 'najwięcej przesunięć dla n = @',
    ile: function (n) { return n * (n - 1) / 2; },
    wyjasnienie: function (n, x) {
      return 'Najwięcej przesunięć wymaga lista ułożona malejąco: w każdym przebiegu przesuwamy wszystkie liczby ' +
             'przed kluczem, razem 1 + 2 + … + ' + (n - 1) + ', czyli połowa iloczynu n i n − 1, dla n = ' + n + ': ' + n + ' · ' +
             (n - 1) + ' / 2 = ' + ile(x, 'przesunięcie', 'przesunięcia', 'przesunięć') + '.';
    },
  },
};
export var coWzoru = Object.keys(wzory);

// The formula's task for `n` numbers and `co`, one of coWzoru.
export function zadanieWzoru(n, co) {
  var w = wzory[co];
  var dobra = w.ile(n);
  var wyjasnienie = w.wyjasnienie(n, dobra);
  return { rodzaj: 'wzor', dane: { n: n, co: co }, pytanie: w.pytanie.replace('@', n), krotko: w.krotko.replace('@', n),
           odpowiedz: dobra, odpowiedzTekst: String(dobra), krok: null,
           ocen: function (o) { return ocenaLiczby(dobra, o, wyjasnienie); } };
}

// A set of tasks on the run whose view's states are `stany` (Narracja.zbudujStany of a list of 2
// or more numbers): one of each kind that the list allows, in the order of `rodzaje`, drawn with
// `los` (a function into [0, 1), Math.random by default). Each task: rodzaj, pytanie, dane (as
// window.lekcja.zadania() gives them), its right answer (odpowiedz, and odpowiedzTekst as the
// answer key prints it), the state where its part of the run starts (krok, null for none), a
// short name (krotko), and ocen(odpowiedz) → {dobrze, zdanie}, with `bledne` cells for 'stan'.
export function zestaw(stany, los) {
  los = los || Math.random;
  var lista = stany[0].tablica;
  var przebiegi = przebiegiRuchu(stany);
  var wynik = [];
  var doStanu = wybierzPrzebieg(przebiegi, los, []);
  wynik.push(zadanieStanu(doStanu));
  var doPorownan = wybierzPrzebieg(przebiegi, los, [doStanu.k]);
  wynik.push(zadaniePorownan(przebiegi, doPorownan));
  wynik.push(zadaniePrzesuniec(przebiegi, null));
  var przypadek = zadaniePrzypadku(lista, los);
  if (przypadek !== null) wynik.push(przypadek);
  var stabilnosc = zadanieStabilnosci(lista, stany, przebiegi, los);
  if (stabilnosc !== null) wynik.push(stabilnosc);
  var n = 5 + Math.floor(los() * 11);
  if (n === lista.length) n++;
  wynik.push(zadanieWzoru(n, coWzoru[Math.floor(los() * coWzoru.length)]));
  return wynik;
}

// ---- A set as it runs: one task at a time, graded at once, the score at the end.

// The score: "Dobre odpowiedzi: 4 z 6".
export function wynik(dobre, wszystkie) {
  return 'Dobre odpowiedzi: ' + dobre + ' z ' + wszystkie;
}

// A set that runs on `zadania` (zestaw()): `pokazane` the task on show; odpowiedz(k, o) grades
// task k, which must be the first unanswered, and shows it graded; dalej() shows the next.
export function przebieg(zadania) {
  var oceny = zadania.map(function () { return null; });
  var pokazane = 0;
  function pierwszeBezOdpowiedzi() {
    var k = oceny.indexOf(null);
    return k < 0 ? zadania.length : k;
  }
  function koniec() { return pierwszeBezOdpowiedzi() === zadania.length; }
  return {
    zadania: zadania,
    // Grades answer `o` to task `k`: {dobrze, zdanie} (and `bledne` for 'stan'), or null where
    // task k is not the one to answer now.
    odpowiedz: function (k, o) {
      if (k !== pierwszeBezOdpowiedzi() || k >= zadania.length) return null;
      oceny[k] = Object.assign({ odpowiedz: o }, zadania[k].ocen(o));
      pokazane = k;
      return oceny[k];
    },
    // The next task after a graded one; false where none follows.
    dalej: function () {
      if (oceny[pokazane] === null || pokazane + 1 >= zadania.length) return false;
      pokazane++;
      return true;
    },
    koniec: koniec,
    // What a panel draws: the task on show, its number, its grade (null until answered), the
    // score and the tasks answered wrongly once all are answered.
    widok: function () {
      var dobre = oceny.filter(function (o) { return o !== null && o.dobrze; }).length;
      var odpowiedziane = oceny.filter(function (o) { return o !== null; }).length;
      var k = koniec();
      return {
        numer: pokazane, ile: zadania.length, zadanie: zadania[pokazane], ocena: oceny[pokazane],
        odpowiedziane: odpowiedziane, dobre: dobre, koniec: k,
        wynik: wynik(dobre, odpowiedziane),
        bledne: !k ? [] : zadania.map(function (z, i) { return i; }).filter(function (i) { return !oceny[i].dobrze; }),
      };
    },
  };
}

// The heading of task `k` of `ile`: "Zadanie 2 z 6".
export function naglowek(k, ileZadan) {
  return 'Zadanie ' + (k + 1) + ' z ' + ileZadan;
}

// ---- The tasks on paper: the worksheet of the lesson's list, and a class's worksheets.

// The steps of insertion sort on `lista`, as the page's sort records them (web/program/
// sortowanie_z_krokami.cpp): for a class's lists, which no lesson has sorted.
export function krokiListy(lista) {
  var t = lista.slice();
  var wynik = [];
  for (var i = 1; i < t.length; i++) {
    var klucz = t[i];
    wynik.push({ rodzaj: rodzaj.klucz, pozycja: i, tablica: t.slice(), klucz: klucz });
    var j = i - 1;
    while (j >= 0) {
      wynik.push({ rodzaj: rodzaj.porownanie, pozycja: j, tablica: t.slice(), klucz: klucz });
      if (!(klucz < t[j])) break;
      t[j + 1] = t[j];
      wynik.push({ rodzaj: rodzaj.przesuniecie, pozycja: j, tablica: t.slice(), klucz: klucz });
      j--;
    }
    t[j + 1] = klucz;
    wynik.push({ rodzaj: koniecPrzebiegu, pozycja: j + 1, tablica: t.slice(), klucz: null });
  }
  return wynik;
}

// A task of a set as a sheet prints it: its question, the lines under it (the three lists of
// 'przypadek', the two orders of 'stabilnosc'), and on the answer key its answer and why. The
// state after a pass is left out: the sheet's table asks it of every pass.
export function naPapierze(zadania) {
  return zadania.filter(function (z) { return z.rodzaj !== 'stan'; }).map(function (z) {
    var linie = z.rodzaj === 'przypadek' ? z.dane.listy.map(function (l, i) { return 'lista ' + litery[i] + ': ' + zapis(l); })
      : z.rodzaj === 'stabilnosc' ? ['najpierw ' + z.nazwa(z.dane.numery[0]) + ', potem ' + z.nazwa(z.dane.numery[1]),
                                     'najpierw ' + z.nazwa(z.dane.numery[1]) + ', potem ' + z.nazwa(z.dane.numery[0])]
      : [];
    return { rodzaj: z.rodzaj, pytanie: z.pytanie, dane: z.dane, linie: linie, odpowiedz: z.odpowiedzTekst,
             dlaczego: z.ocen(z.odpowiedz).zdanie.replace(/^Dobrze! /, '') };
  });
}

export var najwiecejUczniow = 40;
export var najkrotsza = 2;
export var najdluzsza = 20;

// A class's worksheets: `ile` pupils (1 to 40), each a different list of `dlugosc` numbers (2 to
// 20) drawn from `ziarno` (a whole number), so that the same seed gives the same set: each sheet
// its list, the view's states of its sort (for the table of passes) and its tasks on paper.
// Numbers from 1 to 2n + 5, so that some lists hold equal numbers.
export function kartyDlaKlasy(ile, dlugosc, ziarno) {
  ile = Math.max(1, Math.min(najwiecejUczniow, Math.floor(ile)));
  dlugosc = Math.max(najkrotsza, Math.min(najdluzsza, Math.floor(dlugosc)));
  var los = losowanie(ziarno);
  var widziane = new Set();
  var karty = [];
  for (var proba = 0; karty.length < ile && proba < 1000 * ile; proba++) {
    var lista = [];
    for (var i = 0; i < dlugosc; i++) lista.push(1 + Math.floor(los() * (2 * dlugosc + 5)));
    if (widziane.has(lista.join(','))) continue;
    widziane.add(lista.join(','));
    var stany = zbudujStany(krokiListy(lista));
    karty.push({ numer: karty.length + 1, lista: lista, stany: stany, zadania: naPapierze(zestaw(stany, los)) });
  }
  return { ziarno: ziarno, dlugosc: dlugosc, karty: karty };
}
