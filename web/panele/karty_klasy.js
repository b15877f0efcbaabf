// The tasks on paper: the lesson's worksheet ("Karta pracy") carries a set of tasks on its list,
// their answers on its answer page; and "Karty dla klasy" prints a worksheet for each pupil, each
// a different list drawn from a seed printed on the answer key, the keys together at the end.
import * as Przebiegi from '../lekcja/przebiegi.js';
import * as Zadania from '../lekcja/zadania.js';
import { el } from '../strona/dom.js';
import { tabeleKarty } from './tabela.js';
import './karty_klasy.css';

var widok = null;

function nowy(nazwa, tekst, klasa) {
  var e = document.createElement(nazwa);
  if (tekst) e.textContent = tekst;
  if (klasa) e.className = klasa;
  return e;
}

// The controls, under "Karta pracy".
var sterowanie = nowy('fieldset', null, 'na-ekranie');
sterowanie.id = 'karty-klasy-sterowanie';
sterowanie.append(nowy('legend', 'Karty dla klasy'),
  nowy('p', 'Dla każdego ucznia inna lista tej samej długości, z tabelą przebiegów i zadaniami; odpowiedzi do ' +
            'wszystkich kart są razem na końcu wydruku. To samo ziarno daje te same karty.'));
function pole(id, napis, wartosc, min, max) {
  var etykieta = nowy('label', napis + ' ');
  var p = document.createElement('input');
  p.type = 'number';
  p.id = id;
  p.value = wartosc;
  if (min !== null) { p.min = min; p.max = max; }
  etykieta.htmlFor = id;
  var akapit = nowy('span', null, 'pole-karty');
  akapit.append(etykieta, p);
  return akapit;
}
var wiersz = nowy('p', null, 'sterowanie');
wiersz.append(pole('karty-ile', 'Liczba uczniów (1–' + Zadania.najwiecejUczniow + '):', 25, 1, Zadania.najwiecejUczniow),
              pole('karty-dlugosc', 'Długość listy (' + Zadania.najkrotsza + '–' + Zadania.najdluzsza + '):', 6,
                   Zadania.najkrotsza, Zadania.najdluzsza),
              pole('karty-ziarno', 'Ziarno (puste: nowe):', '', null, null));
var drukuj = nowy('button', 'Drukuj karty dla klasy');
drukuj.type = 'button';
wiersz.append(drukuj);
sterowanie.append(wiersz);

// The sheets, printed alone (the page's body gets `drukuj-karty` until `afterprint`).
var wydruk = nowy('section', null, 'tylko-druk karta-druk');
wydruk.id = 'karty-klasy';
var uklad = document.createElement('style');
document.head.append(uklad);
document.body.append(wydruk);

// The tasks of a sheet in `cel`: on the pupil's page the questions with room for the answers, on
// the key the answers and why.
function zadaniaKarty(cel, zadania, zOdpowiedziami) {
  var ol = nowy('ol', null, 'zadania-karty');
  zadania.forEach(function (z) {
    var li = nowy('li', z.pytanie);
    if (z.linie.length > 0) {
      var ul = nowy('ul');
      z.linie.forEach(function (l) { ul.append(nowy('li', l)); });
      li.append(ul);
    }
    if (zOdpowiedziami) li.append(nowy('p', 'Odpowiedź: ' + z.odpowiedz + '. ' + z.dlaczego, 'odpowiedz-karty'));
    else li.append(nowy('p', 'Odpowiedź: ', 'miejsce-odpowiedzi'));
    ol.append(li);
  });
  cel.replaceChildren(nowy('h2', 'Zadania'), ol);
}

// The lesson's worksheet: a set of tasks on its list.
function naKarciePracy(stany) {
  var zadania = Zadania.naPapierze(Zadania.zestaw(stany));
  zadaniaKarty(el('karta-zadania'), zadania, false);
  zadaniaKarty(el('karta-zadania-odpowiedzi'), zadania, true);
}

// Lays the class's worksheets out for print: `ile` pupils, lists of `dlugosc`, from `ziarno`.
// Returns the seed, the sheets' lists and their tasks ({rodzaj, pytanie, dane}).
export function ulozKarty(ile, dlugosc, ziarno) {
  var klasa = Zadania.kartyDlaKlasy(ile, dlugosc, ziarno);
  var poziomo = false;
  var karty = klasa.karty.map(function (k) {
    var rzedy = Przebiegi.wiersze(k.stany);
    var kartka = Przebiegi.kartka(k.lista);
    poziomo = poziomo || kartka.poziomo;
    var uczen = nowy('article', null, 'karta-ucznia');
    uczen.append(nowy('h1', 'Karta pracy: sortowanie przez wstawianie'));
    var dane = nowy('p', 'Imię i nazwisko: ', 'karta-dane');
    dane.append(nowy('span', null, 'do-wpisania'), 'Klasa: ', nowy('span', null, 'do-wpisania krotkie'),
                'Karta nr ' + k.numer);
    var lista = nowy('p', 'Tablica przed sortowaniem: ');
    lista.append(nowy('strong', Zadania.zapis(k.lista)));
    var siatka = nowy('div');
    tabeleKarty(siatka, rzedy, kartka.bloki, function (numer) { return numer === 0; });
    var zadania = nowy('div');
    zadaniaKarty(zadania, k.zadania, false);
    uczen.append(dane, lista, nowy('p', Przebiegi.zadanie(k.lista.length)), siatka, zadania);
    return { uczen: uczen, rzedy: rzedy, kartka: kartka, karta: k };
  });
  var klucz = nowy('article', null, 'klucz-klasy');
  klucz.append(nowy('h1', 'Odpowiedzi do kart dla klasy (ziarno ' + klasa.ziarno + ')'),
               nowy('p', 'To samo ziarno, ta sama liczba uczniów i długość listy dają te same karty. Liczba pogrubiona ' +
                         'i podkreślona to klucz danego przebiegu; tablica posortowana jest na szarym (w kolorze: zielonym) tle.'));
  karty.forEach(function (k) {
    var czesc = nowy('section', null, 'klucz-karty');
    czesc.append(nowy('h2', 'Karta nr ' + k.karta.numer + ': ' + Zadania.zapis(k.karta.lista)));
    var tabele = nowy('div');
    tabeleKarty(tabele, k.rzedy, k.kartka.bloki, function () { return true; });
    var zadania = nowy('div');
    zadaniaKarty(zadania, k.karta.zadania, true);
    czesc.append(tabele, zadania);
    klucz.append(czesc);
  });
  wydruk.replaceChildren.apply(wydruk, karty.map(function (k) { return k.uczen; }).concat([klucz]));
  uklad.textContent = '@page { size: A4 ' + (poziomo ? 'landscape' : 'portrait') + '; margin: 14mm; }';
  document.body.classList.add('drukuj-karty');
  return { ziarno: klasa.ziarno, listy: klasa.karty.map(function (k) { return k.lista; }),
           zadania: klasa.karty.map(function (k) {
             return k.zadania.map(function (z) { return { rodzaj: z.rodzaj, pytanie: z.pytanie, dane: z.dane }; });
           }) };
}

drukuj.addEventListener('click', function () {
  var ziarno = el('karty-ziarno').value.trim();
  var z = /^[0-9]{1,9}$/.test(ziarno) ? Number(ziarno) : 1 + Math.floor(Math.random() * 999999);
  el('karty-ziarno').value = String(z);
  ulozKarty(Number(el('karty-ile').value) || 1, Number(el('karty-dlugosc').value) || 6, z);
  window.print();
});
window.addEventListener('afterprint', function () {
  document.body.classList.remove('drukuj-karty');
  uklad.textContent = '';
});

export default {
  element: sterowanie,
  miejsce: 'karty',
  podlacz: function (l) { widok = l; },
  pokaz: function () {
    var stany = widok.stanyKrokow();
    if (stany.length > 0) naKarciePracy(stany);
  },
};
