// One list for the whole class by a link, without a DOM: `sortowanie.html#lista=5,2,4,6,1,3`. The
// hash is untrusted input, read strictly: only whole numbers separated by commas, at most as many
// as the view shows (50), each within int32; anything else gives nothing to type and a reason in
// the page's words, which never repeat what the hash held.
import { ile } from './polski.js';

export var najwiecej = 50; // the view's limit of recorded steps
var najdluzszy = 700; // characters: 50 numbers of 11 characters and their commas fit

// The hash `hash` (location.hash, with its '#' or without) read: null where it is no list's
// (empty, or another hash); {lista} for a list; {blad} for a list's hash that cannot be taken,
// `blad` the reason as the instruction line says it.
export function czytaj(hash) {
  if (typeof hash !== 'string') return null;
  var h = hash.charAt(0) === '#' ? hash.slice(1) : hash;
  if (h.slice(0, 6) !== 'lista=') return null;
  var reszta = h.slice(6);
  if (reszta.length > najdluzszy) return { blad: 'lista w odnośniku jest za długa (najwyżej ' + najwiecej + ' liczb)' };
  // Commas that a mail or a chat has percent-encoded, and nothing else.
  reszta = reszta.replace(/%2c/gi, ',');
  if (reszta === '') return { blad: 'po „lista=” nie ma żadnej liczby' };
  if (!/^-?[0-9]{1,10}(,-?[0-9]{1,10})*$/.test(reszta)) {
    return { blad: 'w odnośniku mogą być tylko liczby całkowite oddzielone przecinkami' };
  }
  var czesci = reszta.split(',');
  if (czesci.length > najwiecej) return { blad: 'lista w odnośniku ma więcej niż ' + najwiecej + ' liczb' };
  var lista = czesci.map(Number);
  if (!lista.every(function (v) { return v >= -2147483648 && v <= 2147483647; })) {
    return { blad: 'liczby muszą mieścić się w zakresie od −2 147 483 648 do 2 147 483 647' };
  }
  return { lista: lista.map(function (v) { return v === 0 ? 0 : v; }) }; // -0 is 0
}

// The link to `lista` from the page at `href` (location.href): the page's own address, any hash
// replaced.
export function adres(href, lista) {
  return href.split('#')[0] + '#lista=' + lista.join(',');
}

// The instruction line for a link read by czytaj(): the list typed and waiting for Enter, or why
// nothing was typed; `dalej` is the usual instruction, which follows the reason.
export function instrukcja(odczyt, dotyk, dalej) {
  if (odczyt.lista) {
    return 'Lista z odnośnika (' + ile(odczyt.lista.length, 'liczba', 'liczby', 'liczb') + ') jest już wpisana w ' + (dotyk ? 'polu „Twoje liczby”' : 'czarnym polu') + ': naciśnij ' +
           (dotyk ? 'Enter albo „Wyślij”' : 'Enter') + ', a potem rozwiąż zadania pod sortowaniem.';
  }
  return 'Z odnośnika nic nie wpisano: ' + odczyt.blad + '. ' + dalej;
}
