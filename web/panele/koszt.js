// The cost of the sort, seen: each lesson of the page as a point, its comparisons against its
// list's length, over the lines of the best case (a sorted list: n − 1) and the worst (a
// descending one: n(n − 1)/2); and a table of the same points for screen readers. The counts are
// those the page's sort reported (web/sortowanie_z_krokami.cpp), for a list of any length.
import { odmien } from '../lekcja/polski.js';
import { el } from '../strona/dom.js';

var svg = 'http://www.w3.org/2000/svg';
var lekcje = []; // {n, porownania, przesuniecia}, oldest first
var liczba = function (x) { return x.toLocaleString('pl-PL'); };
// On an axis a large number is short: "3,5 bln".
var naOsi = function (x) {
  return x < 1e5 ? liczba(x) : x.toLocaleString('pl-PL', { notation: 'compact', maximumFractionDigits: 1 });
};
var najlepszy = function (n) { return Math.max(0, n - 1); };
var najgorszy = function (n) { return Math.max(0, n * (n - 1) / 2); };

function element(nazwa, atrybuty, rodzic) {
  var e = document.createElementNS(svg, nazwa);
  Object.keys(atrybuty).forEach(function (a) { e.setAttribute(a, atrybuty[a]); });
  rodzic.append(e);
  return e;
}

// Both axes are logarithmic, from 1 to the power of ten above the longest list and above its
// worst case, so that a lesson of 10 numbers and one of 10,000 stay apart; comparisons go as
// 1 + c, which puts a list of one number (no comparison) on the floor.
function narysuj() {
  var szer = 900, wys = 280, lewo = 86, prawo = 880, gora = 16, dol = 232;
  var potega = function (x) { return Math.pow(10, Math.max(1, Math.ceil(Math.log10(x)))); };
  var nMax = potega(Math.max.apply(null, lekcje.map(function (l) { return Math.max(2, l.n); })));
  var cMax = potega(1 + najgorszy(Math.max.apply(null, lekcje.map(function (l) { return l.n; }))));
  var x = function (n) { return (lewo + (prawo - lewo) * Math.log10(Math.max(1, n)) / Math.log10(nMax)).toFixed(1); };
  var y = function (c) { return (dol - (dol - gora) * Math.log10(1 + c) / Math.log10(cMax)).toFixed(1); };
  var rysunek = document.createElementNS(svg, 'svg');
  rysunek.setAttribute('viewBox', '0 0 ' + szer + ' ' + wys);
  rysunek.setAttribute('aria-hidden', 'true');
  // A tick and its label at each power of ten, and a faint line across.
  for (var n = 1; n <= nMax; n *= 10) {
    element('path', { class: 'siatka', d: 'M' + x(n) + ' ' + gora + 'V' + dol }, rysunek);
    element('text', { x: x(n), y: dol + 18, 'text-anchor': 'middle' }, rysunek).textContent = naOsi(n);
  }
  for (var c = 1; c <= cMax; c *= 10) {
    var wartosc = c === 1 ? 0 : c;
    element('path', { class: 'siatka', d: 'M' + lewo + ' ' + y(wartosc) + 'H' + prawo }, rysunek);
    element('text', { x: lewo - 8, y: Number(y(wartosc)) + 4, 'text-anchor': 'end' }, rysunek).textContent = naOsi(wartosc);
  }
  element('path', { class: 'os', d: 'M' + lewo + ' ' + gora + 'V' + dol + 'H' + prawo }, rysunek);
  element('text', { x: (lewo + prawo) / 2, y: dol + 40, 'text-anchor': 'middle' }, rysunek).textContent =
    'długość listy n (skala logarytmiczna)';
  var opisOsi = element('text', { x: 16, y: (gora + dol) / 2, 'text-anchor': 'middle',
                                  transform: 'rotate(-90 16 ' + (gora + dol) / 2 + ')' }, rysunek);
  opisOsi.textContent = 'liczba porównań (skala logarytmiczna)';
  var najlepsza = [];
  var najgorsza = [];
  for (var k = 0; k <= 96; k++) {
    var m = Math.pow(nMax, k / 96);
    najlepsza.push(x(m) + ' ' + y(najlepszy(m)));
    if (1 + najgorszy(m) <= cMax) najgorsza.push(x(m) + ' ' + y(najgorszy(m))); // up to the chart's top
  }
  element('path', { class: 'najgorszy', d: 'M' + najgorsza.join('L') }, rysunek);
  element('path', { class: 'najlepszy', d: 'M' + najlepsza.join('L') }, rysunek);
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
    [i + 1, l.n, l.porownania, l.przesuniecia, najlepszy(l.n), najgorszy(l.n)].forEach(function (v, j) {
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
    'stoi przed mniejszą (to tak zwane inwersje): na ostatniej liście było ich ' + liczba(ostatnia.przesuniecia) + '.';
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
