// The cost of the sort, seen: each lesson of the page as a point, its comparisons against its
// list's length, over the lines of the best case (a sorted list: n − 1) and the worst (a
// descending one: n(n − 1)/2); and a table of the same points for screen readers. The counts are
// those the page's sort reported (web/sortowanie_z_krokami.cpp), for a list of any length.
var Koszt = (function () {
  'use strict';

  var el = function (id) { return document.getElementById(id); };
  var svg = 'http://www.w3.org/2000/svg';
  var lekcje = []; // {n, porownania, przesuniecia}, oldest first
  var liczba = function (x) { return x.toLocaleString('pl-PL'); };
  // On an axis a large number is short: "3,5 bln".
  var naOsi = function (x) {
    return x < 1e5 ? liczba(x) : x.toLocaleString('pl-PL', { notation: 'compact', maximumFractionDigits: 1 });
  };
  var najlepszy = function (n) { return Math.max(0, n - 1); };
  var najgorszy = function (n) { return n * (n - 1) / 2; };

  function element(nazwa, atrybuty, rodzic) {
    var e = document.createElementNS(svg, nazwa);
    Object.keys(atrybuty).forEach(function (a) { e.setAttribute(a, atrybuty[a]); });
    rodzic.append(e);
    return e;
  }

  function narysuj() {
    // The axes run from 0 to the longest list (at least 10) and to its worst case.
    var szer = 360, wys = 230, lewo = 64, prawo = 344, gora = 14, dol = 194;
    var nMax = Math.max(10, Math.max.apply(null, lekcje.map(function (l) { return l.n; })));
    var cMax = najgorszy(nMax);
    var x = function (n) { return (lewo + (prawo - lewo) * n / nMax).toFixed(1); };
    var y = function (c) { return (dol - (dol - gora) * c / cMax).toFixed(1); };
    var rysunek = document.createElementNS(svg, 'svg');
    rysunek.setAttribute('viewBox', '0 0 ' + szer + ' ' + wys);
    rysunek.setAttribute('aria-hidden', 'true');
    element('path', { class: 'os', d: 'M' + lewo + ' ' + gora + 'V' + dol + 'H' + prawo }, rysunek);
    [[0, lewo, 'start'], [nMax, prawo, 'end']].forEach(function (z) {
      element('text', { x: z[1], y: dol + 16, 'text-anchor': z[2] }, rysunek).textContent = naOsi(z[0]);
    });
    element('text', { x: (lewo + prawo) / 2, y: dol + 32, 'text-anchor': 'middle' }, rysunek).textContent = 'długość listy (n)';
    [[0, dol], [cMax, gora + 8]].forEach(function (z) {
      element('text', { x: lewo - 6, y: z[1], 'text-anchor': 'end' }, rysunek).textContent = naOsi(z[0]);
    });
    var opisOsi = element('text', { x: 14, y: (gora + dol) / 2, 'text-anchor': 'middle',
                                    transform: 'rotate(-90 14 ' + (gora + dol) / 2 + ')' }, rysunek);
    opisOsi.textContent = 'porównania';
    var krzywa = [];
    for (var k = 0; k <= 48; k++) {
      var n = 1 + (nMax - 1) * k / 48;
      krzywa.push(x(n) + ' ' + y(najgorszy(n)));
    }
    element('path', { class: 'najgorszy', d: 'M' + krzywa.join('L') }, rysunek);
    element('path', { class: 'najlepszy', d: 'M' + x(1) + ' ' + y(0) + 'L' + x(nMax) + ' ' + y(najlepszy(nMax)) }, rysunek);
    lekcje.forEach(function (l, i) {
      var ostatnia = i === lekcje.length - 1;
      var punkt = element('circle', { class: 'punkt' + (ostatnia ? ' ostatni' : ''), cx: x(l.n), cy: y(l.porownania),
                                      r: ostatnia ? 6 : 4.5 }, rysunek);
      element('title', {}, punkt).textContent = 'Lekcja ' + (i + 1) + ': n = ' + liczba(l.n) + ', ' +
        liczba(l.porownania) + ' ' + Narracja.odmien(l.porownania, 'porównanie', 'porównania', 'porównań');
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
  return Panele.dodaj({
    pokaz: function (w) {
      var s = w.podsumowanie;
      lekcje.push({ n: s.dlugosc, porownania: s.porownania, przesuniecia: s.przesuniecia });
      narysuj();
      el('koszt').hidden = false;
    },
  });
})();
