// Where the program stopped reading the pupil's line, without a DOM: the line cleaned and its
// numbers read as the program reads them, to name the number outside −2147483648…2147483647 at
// which the reading stopped, so that the view can say why the numbers after it are gone.

var NAJMNIEJSZA = -2147483648n;
var NAJWIEKSZA = 2147483647n;

// The number at which the program stops reading `linia` (the line as delivered, a string), as
// cleaned of every character but '-', the digits and the space: its text (with its sign and
// its leading zeros), and how many numbers the program read before it; null where the reading
// stops at the line's end or at a '-' without a digit, not at a number out of range.
export function przerwanie(linia) {
  var t = linia.replace(/[^-0-9 ]/g, '');
  // Up to nine digits, the leading zeros aside, are in range: a line with no longer number is
  // read to its end or to a '-' without a digit, and is not searched number by number: in node
  // 20, 3 ms instead of 7 for 100,000 shuffled numbers, and 20 ms for a million seven-digit ones
  // either way. The pattern starts only at a run's first digit; one starting at every digit took
  // twice as long on the million.
  if (!/(?:^|[^0-9])0*[1-9][0-9]{9}/.test(t)) return null;
  var przeczytane = 0;
  var i = 0;
  for (;;) {
    while (t[i] === ' ') i++;
    var od = i;
    if (t[i] === '-') i++;
    var cyfry = i;
    while (t[i] === '0') i++;
    var znaczace = i; // the first digit after the leading zeros
    while (i < t.length && t[i] >= '0' && t[i] <= '9') i++;
    if (i === cyfry) return null;
    // Only a longer number is read whole, so that a line of a million numbers makes no million
    // BigInts (70 ms of the page's thread at once).
    if (i - znaczace > 9) {
      var wartosc = BigInt(t.slice(od, i));
      if (wartosc < NAJMNIEJSZA || wartosc > NAJWIEKSZA) return { liczba: t.slice(od, i), przeczytane: przeczytane };
    }
    przeczytane++;
  }
}

// The last line of what the program was given, `kawalki` (its reads' bytes, in order), as text:
// the line it took its numbers from.
export function ostatniaLinia(kawalki) {
  var dekoder = new TextDecoder();
  var tekst = kawalki.map(function (b, i) { return dekoder.decode(b, { stream: i < kawalki.length - 1 }); }).join('');
  var linie = tekst.split('\n');
  if (linie.length > 1 && linie[linie.length - 1] === '') linie.pop();
  return linie[linie.length - 1];
}
