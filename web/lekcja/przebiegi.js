// The textbook's table of passes, without a DOM: the list before sorting and after each pass, as
// the program's sort left it, with the place where each pass wrote its key, the sorted part, and
// each pass's comparisons and moves; and the worksheet's words.
import * as Narracja from './narracja.js';
import { ile } from './polski.js';

// The rows, from the view's states (Narracja.zbudujStany): the list before sorting, then one a
// pass. Each: the pass's number (0 before sorting), the list, where the pass wrote its key (-1
// before sorting), how many numbers the sorted part holds, the pass's comparisons and moves
// (null before sorting), and the index of the state that shows the row's list.
export function wiersze(stany) {
  var poprzedni = stany[0];
  var wynik = [{ przebieg: 0, tablica: poprzedni.tablica, klucz: -1, posortowanych: 1,
                 porownania: null, przesuniecia: null, stan: 0 }];
  stany.forEach(function (stan, i) {
    if (stan.rodzaj !== Narracja.koniecPrzebiegu) return;
    wynik.push({ przebieg: stan.przebieg, tablica: stan.tablica, klucz: stan.znak,
                 posortowanych: stan.przebieg + 1, porownania: stan.porownania - poprzedni.porownania,
                 przesuniecia: stan.przesuniecia - poprzedni.przesuniecia, stan: i });
    poprzedni = stan;
  });
  return wynik;
}

// A row's name, as a textbook's table names it: "przed sortowaniem", "po 1. przebiegu".
export function nazwa(wiersz) {
  return wiersz.przebieg === 0 ? 'przed sortowaniem' : 'po ' + wiersz.przebieg + '. przebiegu';
}

// The worksheet's task for a list of `n` numbers: "… Tablica ma 6 liczb, więc sortowanie
// wykona 5 przebiegów."
export function zadanie(n) {
  return 'Wpisz zawartość tablicy po każdym przebiegu sortowania przez wstawianie. Tablica ma ' +
         ile(n, 'liczbę', 'liczby', 'liczb') + ', więc sortowanie wykona ' +
         ile(n - 1, 'przebieg', 'przebiegi', 'przebiegów') + '.';
}

// How the worksheet lays out `lista` on A4 (margins of 14 mm): upright where its row fits the
// page's width, else on its side; and its places in blocks, [od, doKonca), of as many columns
// as fit at 10 pt, each printed as a table of its own. A column takes about 0.62 em a digit and
// 0.8 em besides, the rows' names 36 mm ("po 10. przebiegu" on one line).
export function kartka(lista) {
  var cyfry = Math.max.apply(null, lista.map(function (v) { return String(v).length; }));
  var kolumna = (0.62 * cyfry + 0.8) * 3.53; // millimetres, at 10 pt
  var mieszczace = function (szerokosc) { return Math.max(1, Math.floor((szerokosc - 36) / kolumna)); };
  var poziomo = mieszczace(210 - 28) < lista.length;
  var naBlok = mieszczace(poziomo ? 297 - 28 : 210 - 28);
  var bloki = [];
  for (var od = 0; od < lista.length; od += naBlok) bloki.push([od, Math.min(lista.length, od + naBlok)]);
  return { poziomo: poziomo, bloki: bloki };
}
