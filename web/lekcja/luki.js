// The gaps of the exercise "Uzupełnij kod", without a DOM: the sort's code in three forms (the
// page's pseudocode, the program's C++, the textbook's pseudocode), each line cut where a gap
// stands; each gap keyed by the name of the line it stands in (kod.wiersze of #kod-sortowania),
// the loop's range by two; the answers the program holds; the names a gap may use; the levels.
import { kod, rodzaj } from '#kod-sortowania';
import * as Pseudokod from './pseudokod.js';

export var klucze = ['petlaOd', 'petlaDo', rodzaj.klucz, 'poczatekJ', 'warunek', rodzaj.porownanie,
                     rodzaj.przesuniecie, 'zmniejszenie', rodzaj.wstawienie];

// The levels a teacher picks, 1 to 5: the gaps of each.
export var poziomy = [
  { nazwa: 'warunek pętli i porównanie', luki: ['warunek', rodzaj.porownanie] },
  { nazwa: 'gdzie piszemy w tablicy', luki: [rodzaj.przesuniecie, rodzaj.wstawienie] },
  { nazwa: 'początek j i jego zmiana', luki: ['poczatekJ', 'zmniejszenie'] },
  { nazwa: 'zakres pętli zewnętrznej', luki: ['petlaOd', 'petlaDo'] },
  { nazwa: 'wszystkie luki', luki: klucze },
];

// The line each gap stands in, as kod.wiersze names it.
export function wierszLuki(klucz) {
  return klucz === 'petlaOd' || klucz === 'petlaDo' ? 'petla' : klucz;
}

// The names a gap may use: those that exist at its line (j and klucz only inside a pass).
function znaneNazwy(klucz, zDlugoscia) {
  var wynik = klucz === 'petlaOd' || klucz === 'petlaDo' ? ['n']
    : klucz === rodzaj.klucz ? ['i', 'n', 't']
    : klucz === 'poczatekJ' ? ['i', 'klucz', 'n', 't']
    : ['i', 'j', 'klucz', 'n', 't'];
  if (zDlugoscia) wynik.splice(wynik.indexOf('n') + 1, 0, 'dlugosc');
  return wynik;
}

// The line `tekst` cut at the answers of `luki` (keys, in the order they stand in it), each
// found after the one before: its parts, text and {luka: key}.
function pociete(tekst, luki, odpowiedzi) {
  var czesci = [];
  var od = 0;
  luki.forEach(function (k) {
    var gdzie = tekst.indexOf(odpowiedzi[k], od);
    if (gdzie < 0) throw new Error('no answer ' + odpowiedzi[k] + ' in the line ' + tekst);
    czesci.push(tekst.slice(od, gdzie), { luka: k });
    od = gdzie + odpowiedzi[k].length;
  });
  czesci.push(tekst.slice(od));
  return czesci.filter(function (c) { return c !== ''; });
}

// The gaps of each line name: the keys standing in it.
function lukiWierszy(mapa) {
  var wynik = {};
  klucze.forEach(function (k) {
    var w = mapa[k];
    (wynik[w] = wynik[w] || []).push(k);
  });
  return wynik;
}

// A form of the code: its lines ({wciecie, czesci, wiersz}: the line's name in kod.wiersze or
// null), the answers the program holds, the names of each gap, whether the outer loop's end is
// its last value (the pseudocode's "do") or the first it does not take (C++'s "<"), and whether
// the comparison stops the inner loop (the page's "jeśli …, to przerwij pętlę") or is the second
// half of its condition (the textbook's "dopóki j ≥ 0 oraz …").
function zapis(linie, odpowiedzi, mapa, opcje) {
  var luki = lukiWierszy(mapa);
  return {
    nazwa: opcje.nazwa,
    linie: linie.map(function (l) {
      return { wciecie: l.wciecie, wiersz: l.wiersz, czesci: l.wiersz && luki[l.wiersz] ? pociete(l.tekst, luki[l.wiersz], odpowiedzi) : [l.tekst] };
    }),
    odpowiedzi: odpowiedzi,
    wiersze: mapa, // the line each gap stands in
    znane: Object.fromEntries(klucze.map(function (k) { return [k, znaneNazwy(k, opcje.zDlugoscia)]; })),
    doWlacznie: opcje.doWlacznie,
    porownaniePrzerywa: opcje.porownaniePrzerywa,
  };
}

var wlasne = Object.fromEntries(klucze.map(function (k) { return [k, wierszLuki(k)]; }));

var pseudokod = zapis(Pseudokod.linie, {
  petlaOd: '1', petlaDo: 'n − 1', [rodzaj.klucz]: 't[i]', poczatekJ: 'i − 1', warunek: 'j ≥ 0',
  [rodzaj.porownanie]: 'klucz ≥ t[j]', [rodzaj.przesuniecie]: 'j + 1', zmniejszenie: 'j − 1', [rodzaj.wstawienie]: 'j + 1',
}, wlasne, { nazwa: 'pseudokod', doWlacznie: true, porownaniePrzerywa: true });

// The program's own lines, without the observer's calls, each function under its name. Its
// `--j;` has no part to leave out: the exercise writes it `j = j - 1;`, which does the same; and
// the pass is called without the observer, whose lines are left out.
var liniePrzebiegu = [];
kod.linie.forEach(function (linia, i) {
  kod.funkcje.forEach(function (f) { if (f.od === i) liniePrzebiegu.push({ wciecie: 0, tekst: f.nazwa + ':', wiersz: null }); });
  if (linia.obserwator) return;
  var wiersz = Object.keys(kod.wiersze).find(function (w) { return kod.wiersze[w] === i; }) || null;
  var tekst = linia.tekst.slice(kod.wciecie);
  var wciecie = tekst.search(/\S/) / 4 + 1;
  tekst = tekst.trim();
  if (wiersz === 'zmniejszenie') tekst = 'j = j - 1;';
  tekst = tekst.replace(', obserwator)', ')');
  liniePrzebiegu.push({ wciecie: wciecie, tekst: tekst, wiersz: wiersz });
});
var cpp = zapis(liniePrzebiegu, {
  petlaOd: '1', petlaDo: 'dlugosc', [rodzaj.klucz]: 't[i]', poczatekJ: 'i - 1', warunek: 'j >= 0',
  [rodzaj.porownanie]: '!(klucz < t[j])', [rodzaj.przesuniecie]: 'j + 1', zmniejszenie: 'j - 1', [rodzaj.wstawienie]: 'j + 1',
}, wlasne, { nazwa: 'C++', zDlugoscia: true, doWlacznie: false, porownaniePrzerywa: true });

// The textbook's inner loop: the comparison is the condition's second half, so it stands in the
// `dopóki` line and the line "jeśli …, to przerwij pętlę" is gone.
var liniePodrecznika = Pseudokod.linie.filter(function (l) { return l.wiersz !== rodzaj.porownanie; }).map(function (l) {
  return l.wiersz === 'warunek' ? Object.assign({}, l, { tekst: 'dopóki j ≥ 0 oraz t[j] > klucz:' }) : l;
});
var podrecznik = zapis(liniePodrecznika, Object.assign({}, pseudokod.odpowiedzi, { [rodzaj.porownanie]: 't[j] > klucz' }),
                       Object.assign({}, wlasne, { [rodzaj.porownanie]: 'warunek' }),
                       { nazwa: 'pseudokod z podręcznika', doWlacznie: true, porownaniePrzerywa: false });

export var zapisy = { pseudokod: pseudokod, cpp: cpp, podrecznik: podrecznik };

// The form `nazwa` ('pseudokod', 'cpp', 'podrecznik'); the page's pseudocode for any other.
export function zapisKodu(nazwa) {
  return nazwa === 'cpp' ? cpp : nazwa === 'podrecznik' ? podrecznik : pseudokod;
}

// The text of the line that gap `klucz` stands in, in the form `z`, with `teksty` in its gaps
// (the program's answer for a key not in it) or, with `zLukami`, "…" in the gaps of `luki`.
export function tekstWiersza(z, wiersz, teksty, luki) {
  var linia = z.linie.find(function (l) { return l.wiersz === wiersz; });
  if (!linia) linia = z.linie.find(function (l) { return l.wiersz === z.wiersze[wiersz]; });
  return linia.czesci.map(function (c) {
    if (typeof c === 'string') return c;
    if (luki && luki.indexOf(c.luka) >= 0) return '…';
    return teksty && Object.prototype.hasOwnProperty.call(teksty, c.luka) ? teksty[c.luka] : z.odpowiedzi[c.luka];
  }).join('');
}
