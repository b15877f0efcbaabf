// The cost of the sort, seen: each lesson of the page as a point, its comparisons against its
// list's length, over the lines of the best case (a sorted list: n − 1) and the worst (a
// descending one: n(n − 1)/2); and a table of the same points for screen readers. The counts are
// those the page's sort reported (web/program/sortowanie_z_krokami.cpp), for a list of any length.
import { odmien } from '../lekcja/polski.js';
import * as Wykres from '../lekcja/wykres.js';
import { el } from '../strona/dom.js';

var svg = 'http://www.w3.org/2000/svg';
var lekcje = []; // {n, porownania, przesuniecia}, oldest first
var liczba = function (x) { return x.toLocaleString('pl-PL'); };
// On an axis a large number is short: "3,5 bln".
var naOsi = function (x) {
  return x < 1e5 ? liczba(x) : x.toLocaleString('pl-PL', { notation: 'compact', maximumFractionDigits: 1 });
};
function element(nazwa, atrybuty, rodzic) {
  var e = document.createElementNS(svg, nazwa);
  Object.keys(atrybuty).forEach(function (a) { e.setAttribute(a, atrybuty[a]); });
  rodzic.append(e);
  return e;
}

// The axes linear or logarithmic, as Wykres.skala chooses for the lessons, with ticks and a
// faint line across at each tick, the lines of the best and the worst case, and a point a lesson.
function narysuj() {
  var szer = 900, wys = 280, lewo = 86, prawo = 880, gora = 16, dol = 232;
  var s = Wykres.skala(lekcje);
  var x = function (n) { return (lewo + (prawo - lewo) * s.x(n)).toFixed(1); };
  var y = function (c) { return (dol - (dol - gora) * s.y(c)).toFixed(1); };
  var rysunek = document.createElementNS(svg, 'svg');
  rysunek.setAttribute('viewBox', '0 0 ' + szer + ' ' + wys);
  rysunek.setAttribute('aria-hidden', 'true');
  s.tickiN.forEach(function (n) {
    element('path', { class: 'siatka', d: 'M' + x(n) + ' ' + gora + 'V' + dol }, rysunek);
    element('text', { x: x(n), y: dol + 18, 'text-anchor': 'middle' }, rysunek).textContent = naOsi(n);
  });
  s.tickiC.forEach(function (c) {
    element('path', { class: 'siatka', d: 'M' + lewo + ' ' + y(c) + 'H' + prawo }, rysunek);
    element('text', { x: lewo - 8, y: Number(y(c)) + 4, 'text-anchor': 'end' }, rysunek).textContent = naOsi(c);
  });
  element('path', { class: 'os', d: 'M' + lewo + ' ' + gora + 'V' + dol + 'H' + prawo }, rysunek);
  var rodzajOsi = s.logarytmiczna ? ' (skala logarytmiczna)' : '';
  element('text', { x: (lewo + prawo) / 2, y: dol + 40, 'text-anchor': 'middle' }, rysunek).textContent =
    'długość listy n' + rodzajOsi;
  var opisOsi = element('text', { x: 16, y: (gora + dol) / 2, 'text-anchor': 'middle',
                                  transform: 'rotate(-90 16 ' + (gora + dol) / 2 + ')' }, rysunek);
  opisOsi.textContent = 'liczba porównań' + rodzajOsi;
  var linia = function (punkty) { return 'M' + punkty.map(function (p) { return x(p[0]) + ' ' + y(p[1]); }).join('L'); };
  element('path', { class: 'najgorszy', d: linia(s.linie.najgorsza) }, rysunek);
  element('path', { class: 'najlepszy', d: linia(s.linie.najlepsza) }, rysunek);
  lekcje.forEach(function (l, i) {
    var ostatnia = i === lekcje.length - 1;
    var punkt = element('circle', { class: 'punkt' + (ostatnia ? ' ostatni' : ''), cx: x(l.n), cy: y(l.porownania),
                                    r: ostatnia ? 6 : 4.5 }, rysunek);
    element('title', {}, punkt).textContent = 'Lekcja ' + (i + 1) + ': n = ' + liczba(l.n) + ', ' +
      liczba(l.porownania) + ' ' + odmien(l.porownania, 'porównanie', 'porównania', 'porównań');
  });
  el('koszt-wykres').replaceChildren(rysunek);

  var wiersze = lekcje.map(function (l, i) {
    var tr = document.createElement('tr');
    [i + 1, l.n, l.porownania, l.przesuniecia, Wykres.najlepszy(l.n), Wykres.najgorszy(l.n)].forEach(function (v, j) {
      var td = document.createElement(j === 0 ? 'th' : 'td');
      if (j === 0) td.scope = 'row';
      td.textContent = liczba(v);
      tr.append(td);
    });
    return tr;
  });
  el('koszt-tabela').tBodies[0].replaceChildren.apply(el('koszt-tabela').tBodies[0], wiersze);
  var ostatnia = lekcje[lekcje.length - 1];
  el('koszt-zdanie').textContent = 'Przesunięć jest zawsze tyle, ile jest par liczb, w których większa ' +
    'stoi przed mniejszą (to tak zwane inwersje): na ostatniej liście było ich ' + liczba(ostatnia.przesuniecia) + '.' +
    (s.logarytmiczna ? ' Osie mają skalę logarytmiczną, bo któraś lista jest dłuższa niż ' + Wykres.NAJDLUZSZA_LINIOWO +
     ' liczb: każda kreska to dziesięć razy więcej niż poprzednia, a lekcje bez porównań (lista z jedną liczbą) ' +
     'leżą na samym dole.' : '');
}

// Each lesson that sorts adds its point, from the page's sort's summary.
export default {
  pokaz: function (w) {
    var s = w.podsumowanie;
    lekcje.push({ n: s.dlugosc, porownania: s.porownania, przesuniecia: s.przesuniecia });
    narysuj();
    el('koszt').hidden = false;
  },
};
