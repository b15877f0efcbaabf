// The chart of the sort's cost, without a DOM: its scales and the lines of the best case (a
// sorted list: n − 1 comparisons) and the worst (a descending one: n(n − 1)/2), for the lessons
// of the page. Linear axes, on which the worst case's parabola shows, while every list is of up
// to NAJDLUZSZA_LINIOWO numbers; logarithmic ones beyond, which keep a lesson of 10 numbers and
// one of 10,000 apart.

export var NAJDLUZSZA_LINIOWO = 100;

export function najlepszy(n) { return Math.max(0, n - 1); }
export function najgorszy(n) { return Math.max(0, n * (n - 1) / 2); }

// The least "round" number (1, 2 or 5 times a power of ten) not below `x`.
function okragla(x) {
  var potega = Math.pow(10, Math.floor(Math.log10(Math.max(1, x))));
  return [1, 2, 5, 10].map(function (k) { return k * potega; }).find(function (v) { return v >= x; });
}

// The chart's scales for lessons `lekcje` ({n, porownania}): `logarytmiczna`; the axes' ends
// (nMax, cMax); the ticks of each axis, as values; `x(n)` and `y(c)` as fractions of the axis,
// from 0 to 1; and the points of the two lines, [n, c], at whole n only, where the worst case is
// never below the best (between 1 and 2 it would be). On a logarithmic axis comparisons go as
// 1 + c, so that a list of one number (no comparison) lies on the floor; its ticks are the powers
// of ten from 1, with no "0".
export function skala(lekcje) {
  var najdluzsza = Math.max.apply(null, lekcje.map(function (l) { return l.n; }).concat([2]));
  if (najdluzsza <= NAJDLUZSZA_LINIOWO) {
    var nMax = Math.max(10, Math.ceil(najdluzsza / 10) * 10);
    var cMax = okragla(najgorszy(nMax));
    var krokN = nMax <= 20 ? 2 : nMax <= 50 ? 5 : 10;
    var krokC = okragla(cMax / 5);
    var ticki = function (koniec, krok) {
      var t = [];
      for (var v = 0; v <= koniec + 1e-9; v += krok) t.push(v);
      return t;
    };
    var linie = { najlepsza: [], najgorsza: [] };
    for (var n = 1; n <= nMax; n++) {
      linie.najlepsza.push([n, najlepszy(n)]);
      if (najgorszy(n) <= cMax) linie.najgorsza.push([n, najgorszy(n)]);
    }
    return { logarytmiczna: false, nMax: nMax, cMax: cMax, tickiN: ticki(nMax, krokN), tickiC: ticki(cMax, krokC),
             x: function (v) { return v / nMax; }, y: function (c) { return c / cMax; }, linie: linie };
  }
  var potega = function (v) { return Math.pow(10, Math.max(1, Math.ceil(Math.log10(v)))); };
  var nMaxL = potega(najdluzsza);
  var cMaxL = potega(1 + najgorszy(najdluzsza));
  var potegi = function (koniec) {
    var t = [];
    for (var v = 1; v <= koniec; v *= 10) t.push(v);
    return t;
  };
  var linieL = { najlepsza: [], najgorsza: [] };
  var ostatnie = 0;
  for (var k = 0; k <= 96; k++) {
    var m = Math.round(Math.pow(nMaxL, k / 96));
    if (m === ostatnie) continue;
    ostatnie = m;
    linieL.najlepsza.push([m, najlepszy(m)]);
    if (1 + najgorszy(m) <= cMaxL) linieL.najgorsza.push([m, najgorszy(m)]); // up to the chart's top
  }
  return { logarytmiczna: true, nMax: nMaxL, cMax: cMaxL, tickiN: potegi(nMaxL), tickiC: potegi(cMaxL),
           x: function (v) { return Math.log10(Math.max(1, v)) / Math.log10(nMaxL); },
           y: function (c) { return Math.log10(1 + c) / Math.log10(cMaxL); }, linie: linieL };
}
