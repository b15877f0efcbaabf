// The check of "Uzupełnij kod", without a DOM: the pupil's gaps read, the completed sort run on
// several lists beside the program's own answers, and one verdict, the worst over the lists, with
// the shortest list that gets it, its sentence, and the two runs of that list side by side from
// the first line where they part.
import { rodzaj } from '#kod-sortowania';
import * as Luki from './luki.js';
import { ile, zMinusem } from './polski.js';
import * as Wykonanie from './wykonanie.js';
import * as Wyrazenia from './wyrazenia.js';

// The verdicts, worst first.
export var werdykty = ['składnia', 'poza tablicą', 'bez końca', 'nieposortowana', 'niestabilna', 'inaczej', 'dobrze'];

// Each verdict as the pupil reads it over its sentence.
export var nazwyWerdyktow = {
  'składnia': 'Błąd zapisu', 'poza tablicą': 'Poza tablicą', 'bez końca': 'Pętla bez końca',
  nieposortowana: 'Lista nieposortowana', niestabilna: 'Równe liczby zamienione', inaczej: 'Inaczej niż w programie',
  dobrze: 'Dobrze!',
};

// The lists every version runs on, after the lesson's own.
export var listyProbne = [
  [1, 2, 3, 4, 5], // already sorted
  [5, 4, 3, 2, 1], // descending
  [2, 1, 2, 1], // equal numbers
  [7], // one number
  [2, 1], // two
  [5, 2, 8, 1, 7, 3, 6, 4], // eight, shuffled
];

function lista(t) { return t.map(zMinusem).join(', '); }

// The pupil's gaps `teksty` (key → text; a key not in it holds the program's answer) read for
// form `z`: {drzewa} or {blad: {klucz, zdanie}} for the first gap, in the code's order, that is
// no expression of the right kind.
export function czytajLuki(z, teksty) {
  var drzewa = {};
  var porzadek = z.linie.flatMap(function (l) {
    return l.czesci.filter(function (c) { return typeof c !== 'string'; }).map(function (c) { return c.luka; });
  });
  for (var k = 0; k < porzadek.length; k++) {
    var klucz = porzadek[k];
    var tekst = Object.prototype.hasOwnProperty.call(teksty, klucz) ? String(teksty[klucz]) : z.odpowiedzi[klucz];
    var wiersz = 'Luka w wierszu „' + Luki.tekstWiersza(z, Luki.wierszLuki(klucz), teksty, [klucz]) + '”';
    var gdzie = wiersz + ': ';
    if (tekst.trim() === '') return { blad: { klucz: klucz, zdanie: wiersz + ' jest pusta: wpisz w nią wyrażenie.' } };
    try {
      var w = Wyrazenia.czytaj(tekst, z.znane[klucz]);
    } catch (e) {
      if (e.zdanie === undefined) throw e;
      // The parser's sentence after a colon, from a small letter.
      return { blad: { klucz: klucz, zdanie: gdzie + e.zdanie[0].toLowerCase() + e.zdanie.slice(1) } };
    }
    var potrzebny = klucz === 'warunek' || klucz === rodzaj.porownanie ? 'warunek' : 'liczba';
    if (w.typ !== potrzebny) {
      return { blad: { klucz: klucz, zdanie: gdzie + (potrzebny === 'warunek'
        ? 'tu potrzebny jest warunek, prawdziwy albo fałszywy, a „' + tekst.trim() + '” to liczba.'
        : 'tu potrzebna jest liczba, a „' + tekst.trim() + '” to warunek.') } };
    }
    drzewa[klucz] = w.drzewo;
  }
  return { drzewa: drzewa };
}

// The verdict of one run `r` of list `t`, beside the program's run `p` of it.
function werdykt(r, p, t) {
  if (r.blad !== null) return r.blad.rodzaj === 'poza' ? 'poza tablicą' : 'bez końca';
  var wartosci = r.tablica.map(function (e) { return e.v; });
  var posortowana = t.slice().sort(function (a, b) { return a - b; });
  if (wartosci.some(function (v, k) { return v !== posortowana[k]; })) return 'nieposortowana';
  if (zamienione(r.tablica) !== null) return 'niestabilna';
  var inne = r.kroki.length !== p.kroki.length || r.kroki.some(function (k, m) {
    return k.rodzaj !== p.kroki[m].rodzaj || k.pozycja !== p.kroki[m].pozycja;
  });
  return inne ? 'inaczej' : 'dobrze';
}

// The first two equal numbers of the sorted list `tablica` ({v, nr}) out of their first order, or null.
function zamienione(tablica) {
  for (var a = 0; a < tablica.length; a++) {
    for (var b = a + 1; b < tablica.length && tablica[b].v === tablica[a].v; b++) {
      if (tablica[a].nr !== null && tablica[b].nr !== null && tablica[b].nr < tablica[a].nr) return [tablica[b].nr, tablica[a].nr];
    }
  }
  return null;
}

// "j = −1", "i = 5, j = 3": the variables of an index.
function wartosciZmiennych(pary) {
  return pary.map(function (p) { return (p[0] === 'dlugosc' ? 'dlugosc' : p[0]) + ' = ' + zMinusem(p[1]); }).join(', ');
}

// How the values `v` of a loop's variable move: "j ciągle równa się 0", "j rośnie: 0, 1, 2, …".
function ruch(nazwa, v) {
  var poczatek = v.slice(0, 4).map(zMinusem).join(', ') + ' i tak dalej';
  if (v.length < 2 || v.every(function (x) { return x === v[0]; })) return 'zmienna ' + nazwa + ' ciągle równa się ' + zMinusem(v[0]);
  var rosnie = v.every(function (x, k) { return k === 0 || x >= v[k - 1]; });
  var maleje = v.every(function (x, k) { return k === 0 || x <= v[k - 1]; });
  return 'zmienna ' + nazwa + (rosnie ? ' rośnie: ' : maleje ? ' maleje: ' : ' przyjmuje kolejno wartości ') + poczatek;
}

// Where the passes of run `r` and the program's `p` compare the key with other places: the first
// pass that leaves out a place that the program compares, or compares one that it does not.
function porownaniaPrzebiegow(r, p) {
  function miejsca(kroki) {
    var wynik = [];
    kroki.forEach(function (k) {
      if (k.rodzaj === rodzaj.klucz) wynik.push({ i: k.pozycja, miejsca: [] });
      else if (k.rodzaj === rodzaj.porownanie && wynik.length > 0) wynik[wynik.length - 1].miejsca.push(k.pozycja);
    });
    return wynik;
  }
  var twoje = miejsca(r.kroki);
  var programu = miejsca(p.kroki);
  for (var m = 0; m < Math.min(twoje.length, programu.length); m++) {
    if (twoje[m].i !== programu[m].i) return '';
    var brak = programu[m].miejsca.filter(function (x) { return twoje[m].miejsca.indexOf(x) < 0; });
    var nadmiar = twoje[m].miejsca.filter(function (x) { return programu[m].miejsca.indexOf(x) < 0; });
    if (brak.length > 0) return ' W przebiegu ' + (m + 1) + ', gdy i = ' + programu[m].i + ', program porównuje klucz z t[' + brak[0] + '], a Twoja wersja – nie.';
    if (nadmiar.length > 0) return ' W przebiegu ' + (m + 1) + ', gdy i = ' + programu[m].i + ', Twoja wersja porównuje klucz z t[' + zMinusem(nadmiar[0]) + '], a program – nie.';
  }
  return '';
}

// The sentence of verdict `v` on list `t`, run `r` of the pupil's version and `p` of the program's.
function zdanie(v, t, r, p, z, teksty) {
  var naLiscie = 'Gdy sortujemy listę ' + lista(t) + ', ';
  if (v === 'poza tablicą') {
    var b = r.blad;
    var granica = b.indeks < 0 ? 'a tablica zaczyna się od t[0]' : 'a ta tablica kończy się na t[' + (t.length - 1) + ']';
    return naLiscie + 'wiersz „' + Luki.tekstWiersza(z, b.wiersz, teksty) + '” sięga poza tablicę: t[' + zMinusem(b.indeks) + ']' +
           (b.zmienne.length > 0 ? ', bo ' + wartosciZmiennych(b.zmienne) : '') + ', ' + granica + '.';
  }
  if (v === 'bez końca') {
    var zewnetrzna = r.blad.petla === 'zewnetrzna';
    return naLiscie + 'pętla „' + Luki.tekstWiersza(z, zewnetrzna ? 'petla' : 'warunek', teksty) + '” się nie skończyła: ' +
           ruch(zewnetrzna ? 'i' : 'j', r.blad.wartosci) + '. Strona przerwała ją po ' +
           ile(r.stany.length - 1, 'wykonanym wierszu', 'wykonanych wierszach', 'wykonanych wierszach') +
           ' – to ponad 20 razy więcej, niż program potrzebuje na jakąkolwiek listę tej długości.';
  }
  if (v === 'nieposortowana') {
    var wynik = r.tablica.map(function (e) { return e.v; });
    return 'Z listy ' + lista(t) + ' Twoja wersja zrobiła ' + lista(wynik) + ', a posortowana lista to ' +
           lista(t.slice().sort(function (a, b) { return a - b; })) + '.' + porownaniaPrzebiegow(r, p);
  }
  if (v === 'niestabilna') {
    var para = zamienione(r.tablica);
    var x = zMinusem(t[para[0]]);
    return 'Lista ' + lista(t) + ' wyszła posortowana, ale ' + x + ' (nr ' + (para[0] + 1) + ') i ' + x + ' (nr ' + (para[1] + 1) +
           ') zamieniły się miejscami, a równe liczby mają zostać w swojej kolejności.';
  }
  if (v === 'inaczej') {
    var rozne = [['przebiegi', 'przebieg', 'przebiegi', 'przebiegów'], ['porownania', 'porównanie', 'porównania', 'porównań'],
                 ['przesuniecia', 'przesunięcie', 'przesunięcia', 'przesunięć']].filter(function (c) { return r[c[0]] !== p[c[0]]; });
    var ileTwoja = rozne.map(function (c) { return ile(r[c[0]], c[1], c[2], c[3]); });
    var ileProgram = rozne.map(function (c) { return ile(p[c[0]], c[1], c[2], c[3]); });
    function wyliczenie(l) { return l.length === 1 ? l[0] : l.slice(0, -1).join(', ') + ' i ' + l[l.length - 1]; }
    return 'Lista ' + lista(t) + ' wyszła posortowana, ale inaczej niż w programie: ' + (rozne.length > 0
      ? 'Twoja wersja wykonała ' + wyliczenie(ileTwoja) + ', a program ' + wyliczenie(ileProgram) + '.'
      : 'Twoja wersja wykonała tyle samo porównań i przesunięć, ale w innej kolejności.') + porownaniaPrzebiegow(r, p);
  }
  return '';
}

// What a state does, as the side-by-side view says it: "porównuje klucz 1 z t[0], czyli z liczbą 2".
export function czynnosc(s) {
  var k = s.klucz === null ? '' : zMinusem(s.klucz);
  switch (s.wiersz) {
    case 'petla': return 'sprawdza warunek pętli for dla i = ' + zMinusem(s.i);
    case 'wywolanie': return 'zaczyna przebieg dla i = ' + zMinusem(s.i);
    case rodzaj.klucz: return 'bierze klucz ' + k;
    case 'poczatekJ': return 'nadaje j wartość ' + zMinusem(s.j);
    case 'warunek': return 'sprawdza warunek pętli dla j = ' + zMinusem(s.j);
    case rodzaj.porownanie: return 'porównuje klucz ' + k + ' z t[' + zMinusem(s.gdzie) + '], czyli z liczbą ' + zMinusem(s.tablica[s.gdzie]);
    case rodzaj.przesuniecie: return 'przesuwa ' + zMinusem(s.tablica[s.gdzie]) + ' z t[' + zMinusem(s.j) + '] na t[' + zMinusem(s.gdzie) + ']';
    case 'zmniejszenie': return 'zmienia j na ' + zMinusem(s.j);
    default: return 'wstawia klucz ' + k + ' na t[' + zMinusem(s.gdzie) + ']'; // wstawienie
  }
}

// The side-by-side runs of one list: the pupil's and the program's states, and the first index
// at which they differ in the line run, a variable or the list.
function obok(t, r, p) {
  function klucz(s) { return s === undefined ? '' : [s.wiersz, s.i, s.j, s.klucz, s.tablica.join(' ')].join('|'); }
  var od = 0;
  while (od < r.stany.length && od < p.stany.length && klucz(r.stany[od]) === klucz(p.stany[od])) od++;
  return { lista: t, twoje: r.stany, programu: p.stany, blad: r.blad, od: Math.min(od, Math.max(r.stany.length, p.stany.length) - 1) };
}

// The sentence of the side-by-side state `krok` of `o` (obok), in form `z` with `teksty`:
// what each version does at it, its line in quotes; at the first differing step, that it is
// where they part.
export function zdanieObok(o, krok, z, teksty) {
  function opis(stany, kto, wlasne) {
    var s = stany[krok];
    if (s === undefined && wlasne && o.blad !== null) {
      return kto + ' zatrzymała się wcześniej: ' + (o.blad.rodzaj === 'poza' ? 'sięgnęła po t[' + zMinusem(o.blad.indeks) + '], poza tablicę.'
        : 'jej pętla się nie kończyła.');
    }
    if (s === undefined) {
      var ostatni = stany[stany.length - 1];
      return kto + ' już skończył' + (wlasne ? 'a' : '') + ': ' + lista(ostatni.tablica) + '.';
    }
    var wiersz = Luki.tekstWiersza(z, s.wiersz === rodzaj.porownanie ? z.wiersze[rodzaj.porownanie] : s.wiersz, wlasne ? teksty : null);
    if (wlasne && krok === stany.length - 1 && o.blad !== null) {
      return kto + (o.blad.rodzaj === 'poza' ? ' sięga po t[' + zMinusem(o.blad.indeks) + '], poza tablicę („' + wiersz + '”).'
        : ' tu została przerwana, bo jej pętla się nie kończyła („' + wiersz + '”).');
    }
    return kto + ' ' + czynnosc(s) + ' („' + wiersz + '”).';
  }
  return (krok === o.od ? 'Tu wersje się rozchodzą. ' : '') + 'Krok ' + (krok + 1) + '. ' +
         opis(o.twoje, 'Twoja wersja', true) + ' ' + opis(o.programu, 'Program', false);
}

// Checks the pupil's gaps `teksty` in form `nazwaZapisu` on the lesson's list `wlasna` (or none)
// and the trial lists: {wynik: a verdict, lista: the shortest list with it (null for 'dobrze'
// and 'składnia'), zdanie, luka: the gap of a syntax error, obok: the runs of `lista` side by
// side (null where there is no list)}.
export function sprawdz(teksty, nazwaZapisu, wlasna) {
  var z = Luki.zapisKodu(nazwaZapisu);
  var czytane = czytajLuki(z, teksty);
  if (czytane.blad) return { wynik: 'składnia', lista: null, zdanie: czytane.blad.zdanie, luka: czytane.blad.klucz, obok: null };
  var wzor = czytajLuki(z, {}).drzewa;
  var listy = (wlasna && wlasna.length > 0 ? [wlasna.slice()] : []).concat(listyProbne);
  var najgorszy = null;
  listy.forEach(function (t) {
    var p = Wykonanie.wykonaj(z, wzor, t);
    var r = Wykonanie.wykonaj(z, czytane.drzewa, t);
    var v = werdykt(r, p, t);
    var gorszy = najgorszy === null || werdykty.indexOf(v) < werdykty.indexOf(najgorszy.v) ||
                 (v === najgorszy.v && t.length < najgorszy.t.length);
    if (gorszy) najgorszy = { v: v, t: t, r: r, p: p };
  });
  if (najgorszy.v === 'dobrze') {
    return { wynik: 'dobrze', lista: null, luka: null, obok: null,
             zdanie: 'Twoja wersja sortuje tak samo jak program: na każdej z ' + ile(listy.length, 'listy', 'list', 'list') +
                     ' wykonała te same porównania i przesunięcia, a równe liczby zostały w swojej kolejności.' };
  }
  return { wynik: najgorszy.v, lista: najgorszy.t, luka: null, zdanie: zdanie(najgorszy.v, najgorszy.t, najgorszy.r, najgorszy.p, z, teksty),
           obok: obok(najgorszy.t, najgorszy.r, najgorszy.p) };
}
