// The expressions a pupil types into a gap of the sort's code, read by the page's own parser:
// whole numbers, the names i, j, klucz, n (and dlugosc in C++), t[…], + − * and brackets,
// comparisons (≥ ≤ ≠ = < > and >= <= != == < >), and oraz/i/and/&&, lub/or/||, nie/not/!. The text
// is only ever data: it is cut into tokens by hand and checked against fixed lists, so that no
// text the pupil types is run, looked up in an object or made into a pattern.

// The names a gap may use, in the order a sentence lists them; `t` only as t[…].
export var nazwy = ['i', 'j', 'klucz', 'n', 'dlugosc', 't'];

var slowaOraz = ['oraz', 'and'];
var slowaLub = ['lub', 'or'];
var slowaNie = ['nie', 'not'];
var porownania = [ // what the pupil may type, and the operator it is
  ['>=', '≥'], ['≥', '≥'], ['<=', '≤'], ['≤', '≤'], ['!=', '≠'], ['≠', '≠'], ['==', '='], ['=', '='],
  ['<', '<'], ['>', '>'],
];

function jestLitera(z) {
  return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || z === '_' || 'ąćęłńóśźżĄĆĘŁŃÓŚŹŻ'.indexOf(z) >= 0;
}
function jestCyfra(z) { return z >= '0' && z <= '9'; }

// A reading error: its sentence, whole, and the place (an index of the text, or the text's length
// for its end).
function blad(zdanie, miejsce) {
  var e = new Error(zdanie);
  e.zdanie = zdanie;
  e.miejsce = miejsce;
  return e;
}

function znak(miejsce) { return (miejsce + 1) + '. znak'; }

// The tokens of `tekst`: {rodzaj: 'liczba'|'nazwa'|'znak', wartosc, od, tekst}.
function tokeny(tekst) {
  var wynik = [];
  var k = 0;
  while (k < tekst.length) {
    var z = tekst[k];
    if (z === ' ' || z === '\t' || z === '\u00a0') { k++; continue; }
    var od = k;
    if (jestCyfra(z)) {
      while (k < tekst.length && jestCyfra(tekst[k])) k++;
      if (k - od > 9) throw blad('Liczba „' + tekst.slice(od, k) + '” jest za duża jak na tę lekcję – ' + znak(od) + '.', od);
      wynik.push({ rodzaj: 'liczba', wartosc: Number(tekst.slice(od, k)), od: od, tekst: tekst.slice(od, k) });
      continue;
    }
    if (jestLitera(z)) {
      while (k < tekst.length && (jestLitera(tekst[k]) || jestCyfra(tekst[k]))) k++;
      wynik.push({ rodzaj: 'nazwa', wartosc: tekst.slice(od, k), od: od, tekst: tekst.slice(od, k) });
      continue;
    }
    var dwa = tekst.slice(k, k + 2);
    if (dwa === '&&' || dwa === '||') {
      wynik.push({ rodzaj: 'znak', wartosc: dwa === '&&' ? 'oraz' : 'lub', od: od, tekst: dwa });
      k += 2;
      continue;
    }
    var porownanie = porownania.find(function (p) { return tekst.slice(k, k + p[0].length) === p[0]; });
    if (porownanie) {
      wynik.push({ rodzaj: 'znak', wartosc: porownanie[1], od: od, tekst: porownanie[0] });
      k += porownanie[0].length;
      continue;
    }
    if ('+-−–*()[]!'.indexOf(z) >= 0) {
      wynik.push({ rodzaj: 'znak', wartosc: z === '-' || z === '–' ? '−' : z === '!' ? 'nie' : z, od: od, tekst: z });
      k++;
      continue;
    }
    throw blad('Nie rozumiem „' + z + '” – ' + znak(k) + '.', k);
  }
  return wynik;
}

// Reads `tekst` as an expression whose names are among `znane` (a list of `nazwy`).
// Returns {drzewo, typ: 'liczba'|'warunek'} or throws an error whose `zdanie` says, in Polish,
// what is wrong and where. A tree's node: {op: 'liczba', wartosc} | {op: 'nazwa', nazwa} |
// {op: 't', indeks} | {op: '+'|'−'|'*'|comparison|'oraz'|'lub', l, p} | {op: 'minus'|'nie', a};
// each with `od` and `do`, its place in the text.
export function czytaj(tekst, znane) {
  if (tekst.trim() === '') throw blad('Luka jest pusta: wpisz w nią wyrażenie.', 0);
  var t = tokeny(tekst);
  var k = 0;
  function biezacy() { return t[k] || null; }
  function jest(rodzaj, wartosc) {
    var b = biezacy();
    return b !== null && b.rodzaj === rodzaj && b.wartosc === wartosc;
  }
  function jestSlowo(lista) {
    var b = biezacy();
    return b !== null && (b.rodzaj === 'nazwa' || b.rodzaj === 'znak') && lista.indexOf(b.wartosc) >= 0;
  }
  function wezel(op, od, doKonca, pola) {
    return Object.assign({ op: op, od: od, do: doKonca }, pola);
  }
  function fragment(w) { return tekst.slice(w.od, w.do).trim(); }
  // `co`: what is missing, as "brakuje …" and as "powinien stać …" say it.
  function oczekiwane(co) {
    var b = biezacy();
    if (b === null) return blad('Na końcu brakuje ' + co[0] + '.', tekst.length);
    return blad('W tym miejscu ' + co[1] + ', a stoi „' + b.tekst + '” – ' + znak(b.od) + '.', b.od);
  }
  function wymagaj(w, typ, operator) {
    if (w.typ === typ) return;
    var co = w.typ === 'liczba' ? 'liczba' : 'warunek';
    throw blad('„' + operator.tekst + '” ' + (typ === 'liczba' ? 'działa na liczbach' : 'łączy warunki') +
               ', a „' + fragment(w) + '” to ' + co + ' – ' + znak(operator.od) + '.', operator.od);
  }

  // lub ← oraz (lub oraz)*; oraz ← nie (oraz nie)*, where `i` after an operand is "oraz".
  function lub() {
    var l = oraz();
    while (jestSlowo(slowaLub)) {
      var op = t[k++];
      var p = oraz();
      wymagaj(l, 'warunek', op);
      wymagaj(p, 'warunek', op);
      l = wezel('lub', l.od, p.do, { l: l, p: p, typ: 'warunek' });
    }
    return l;
  }
  function oraz() {
    var l = nie();
    while (jestSlowo(slowaOraz) || jest('nazwa', 'i')) {
      var op = t[k++];
      var p = nie();
      wymagaj(l, 'warunek', op);
      wymagaj(p, 'warunek', op);
      l = wezel('oraz', l.od, p.do, { l: l, p: p, typ: 'warunek' });
    }
    return l;
  }
  function nie() {
    if (jestSlowo(slowaNie)) {
      var op = t[k++];
      var a = nie();
      wymagaj(a, 'warunek', op);
      return wezel('nie', op.od, a.do, { a: a, typ: 'warunek' });
    }
    return porownanie();
  }
  // A comparison of two sums; a second comparison straight after it needs an "oraz".
  function porownanie() {
    var l = suma();
    var b = biezacy();
    if (b === null || b.rodzaj !== 'znak' || '≥≤≠=<>'.indexOf(b.wartosc) < 0) return l;
    k++;
    var p = suma();
    wymagaj(l, 'liczba', b);
    wymagaj(p, 'liczba', b);
    var c = biezacy();
    if (c !== null && c.rodzaj === 'znak' && '≥≤≠=<>'.indexOf(c.wartosc) >= 0) {
      throw blad('Dwa porównania pod rząd trzeba połączyć słowem „oraz”, np. 0 ≤ j oraz j ≤ 5 – ' + znak(c.od) + '.', c.od);
    }
    return wezel(b.wartosc, l.od, p.do, { l: l, p: p, typ: 'warunek' });
  }
  function suma() {
    var l = iloczyn();
    while (jest('znak', '+') || jest('znak', '−')) {
      var op = t[k++];
      var p = iloczyn();
      wymagaj(l, 'liczba', op);
      wymagaj(p, 'liczba', op);
      l = wezel(op.wartosc, l.od, p.do, { l: l, p: p, typ: 'liczba' });
    }
    return l;
  }
  function iloczyn() {
    var l = jednoargumentowy();
    while (jest('znak', '*')) {
      var op = t[k++];
      var p = jednoargumentowy();
      wymagaj(l, 'liczba', op);
      wymagaj(p, 'liczba', op);
      l = wezel('*', l.od, p.do, { l: l, p: p, typ: 'liczba' });
    }
    return l;
  }
  function jednoargumentowy() {
    if (jest('znak', '−')) {
      var op = t[k++];
      var a = jednoargumentowy();
      wymagaj(a, 'liczba', op);
      return wezel('minus', op.od, a.do, { a: a, typ: 'liczba' });
    }
    return podstawa();
  }
  function nawias(otwarcie, zamkniecie) {
    var wnetrze = lub();
    if (!jest('znak', zamkniecie)) {
      if (biezacy() === null) throw blad('Brakuje nawiasu zamykającego „' + zamkniecie + '” do „' + otwarcie.tekst + '” (' + znak(otwarcie.od) + ').', tekst.length);
      throw oczekiwane(['nawiasu „' + zamkniecie + '”', 'powinien stać nawias „' + zamkniecie + '”']);
    }
    return { wnetrze: wnetrze, koniec: t[k++] };
  }
  function podstawa() {
    var b = biezacy();
    if (b === null || (b.rodzaj === 'znak' && b.wartosc !== '(') || jestSlowo(slowaOraz) || jestSlowo(slowaLub)) {
      throw oczekiwane(['liczby lub nazwy', 'powinna stać liczba lub nazwa']);
    }
    k++;
    if (b.rodzaj === 'liczba') return wezel('liczba', b.od, b.od + b.tekst.length, { wartosc: b.wartosc, typ: 'liczba' });
    if (b.rodzaj === 'znak') { // '('
      var n = nawias(b, ')');
      return Object.assign({}, n.wnetrze, { od: b.od, do: n.koniec.od + 1 });
    }
    if (znane.indexOf(b.wartosc) < 0) {
      var spis = znane.map(function (z) { return z === 't' ? 't[…]' : z; }).join(', ');
      if (nazwy.indexOf(b.wartosc) >= 0 && b.wartosc !== 'dlugosc') {
        throw blad('W tym wierszu nie ma jeszcze zmiennej „' + b.wartosc + '” (' + znak(b.od) + '). Tu można użyć: ' + spis + '.', b.od);
      }
      throw blad('Nie znam nazwy „' + b.wartosc + '” (' + znak(b.od) + '). Tu można użyć: ' + spis + '.', b.od);
    }
    if (b.wartosc !== 't') return wezel('nazwa', b.od, b.od + b.tekst.length, { nazwa: b.wartosc, typ: 'liczba' });
    var otwarcie = biezacy();
    if (otwarcie === null || !jest('znak', '[')) {
      throw blad('Po „t” powinien stać numer miejsca w nawiasie kwadratowym, np. t[j] – ' + znak(b.od + 1) + '.', b.od + 1);
    }
    k++;
    var m = nawias(otwarcie, ']');
    if (m.wnetrze.typ !== 'liczba') {
      throw blad('Numer miejsca w tablicy musi być liczbą, a „' + fragment(m.wnetrze) + '” to warunek – ' + znak(m.wnetrze.od) + '.', m.wnetrze.od);
    }
    return wezel('t', b.od, m.koniec.od + 1, { indeks: m.wnetrze, typ: 'liczba' });
  }

  var drzewo = lub();
  var reszta = biezacy();
  if (reszta !== null) {
    throw blad('Wyrażenie skończyło się przed „' + reszta.tekst + '” – ' + znak(reszta.od) + '. Może brakuje znaku działania?', reszta.od);
  }
  return { drzewo: drzewo, typ: drzewo.typ };
}

// The value of the tree `w` where `zmienna(nazwa)` gives a name's value and `czytajT(indeks)` the
// number at a place of the list (both may throw, to stop a run): a whole number, or true/false.
export function wartosc(w, zmienna, czytajT) {
  var l, p;
  switch (w.op) {
    case 'liczba': return w.wartosc;
    case 'nazwa': return zmienna(w.nazwa);
    case 't': return czytajT(wartosc(w.indeks, zmienna, czytajT), w);
    case 'minus': return -wartosc(w.a, zmienna, czytajT);
    case 'nie': return !wartosc(w.a, zmienna, czytajT);
    case 'oraz': return wartosc(w.l, zmienna, czytajT) && wartosc(w.p, zmienna, czytajT);
    case 'lub': return wartosc(w.l, zmienna, czytajT) || wartosc(w.p, zmienna, czytajT);
  }
  l = wartosc(w.l, zmienna, czytajT);
  p = wartosc(w.p, zmienna, czytajT);
  switch (w.op) {
    case '+': return l + p;
    case '−': return l - p;
    case '*': return l * p;
    case '≥': return l >= p;
    case '≤': return l <= p;
    case '≠': return l !== p;
    case '=': return l === p;
    case '<': return l < p;
    default: return l > p; // '>'
  }
}
