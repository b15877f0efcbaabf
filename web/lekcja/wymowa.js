// How the page's sentences are said aloud, without a DOM: a screen reader that speaks with
// punctuation off drops "=", "<", "≥", a "−" between two terms, "!" and the brackets of "t[j]", and
// reads "·" as "punkt środkowy"; so every text for the ears has them in Polish words, while the
// screen keeps the symbols. The lines of the sort's code are said as their meaning.
import { rodzaj } from '#kod-sortowania';

// The comparisons and the assignment, as a typed expression may write them too, and their words.
var relacje = [
  ['>=', 'jest większe lub równe'], ['≥', 'jest większe lub równe'],
  ['<=', 'jest mniejsze lub równe'], ['≤', 'jest mniejsze lub równe'],
  ['!=', 'jest różne od'], ['≠', 'jest różne od'], ['==', 'równa się'],
  ['←', 'przyjmuje wartość'], ['=', 'równa się'], ['<', 'jest mniejsze od'], ['>', 'jest większe od'],
];

function dlaWzorca(s) { return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'); }

// A quoted symbol alone, as an error of a typed expression quotes it: its name.
var nazwySymboli = { '(': 'nawias otwierający', ')': 'nawias zamykający', '[': 'nawias kwadratowy otwierający',
                     ']': 'nawias kwadratowy zamykający', ';': 'średnik', '#': 'krzyżyk', '{': 'klamra', '}': 'klamra' };

// A line of C++ (or of the pseudocode) as written, still in symbols but for the ears: the types
// left out (speech spells "std::ptrdiff_t"), the assignment "=" as "←", ++i and --j in words, a
// for, while or if line as Polish says it, no closing ";" or "{".
function kodNaSlowa(tekst) {
  var s = String(tekst).trim().replace(/(const )?std::\w+\*?( const)? /g, '')
    .replace(/\+\+(\w+)/g, '$1 zwiększa się o 1').replace(/--(\w+)/g, '$1 zmniejsza się o 1')
    .replace(/([^=!<>]) = (?!=)/g, '$1 ← ');
  var m;
  if ((m = /^for \((.*); (.*); (.*)\) \{$/.exec(s))) {
    s = 'pętla for: na początku ' + m[1] + '; warunek: ' + m[2] + '; po każdym przebiegu ' + m[3];
  } else if ((m = /^while \((.*)\) \{$/.exec(s))) {
    s = 'pętla while: dopóki ' + m[1];
  } else if ((m = /^if \((.*)\) break;$/.exec(s))) {
    s = 'jeśli ' + m[1] + ', przerwij pętlę';
  }
  return s.replace(/\s*[;{}]$/, '');
}

function jestKodem(tekst) {
  return /[;{]$/.test(tekst) || /^(for|while|if) \(/.test(tekst);
}

// The spoken form of `tekst`: the same sentence with its symbols in words.
export function naGlos(tekst) {
  var s = String(tekst);
  // Quoted: a symbol alone by its name; a line of code as kodNaSlowa says it.
  s = s.replace(/„([^„”]*)”/g, function (cale, w) {
    if (Object.prototype.hasOwnProperty.call(nazwySymboli, w)) return nazwySymboli[w];
    return jestKodem(w) ? '„' + kodNaSlowa(w) + '”' : cale;
  });
  // The arrow keys, and the arrows that stand for the steps.
  s = s.replace(/ ?← →/g, ' w lewo i w prawo').replace(/[▶◀↓]/g, '');
  // "!(…)", as C++ negates a condition.
  s = s.replace(/!\(([^()]*(?:\([^()]*\)[^()]*)*)\)/g, 'nie jest prawdą, że $1');
  // A place of the list, t[j]; t[j + 1] as "t o indeksie równym j plus 1", which is not t[j] + 1;
  // "t[…]", any place.
  s = s.replace(/\bt\[…\]/g, 't z indeksem');
  for (var poprzedni = ''; poprzedni !== s;) {
    poprzedni = s;
    s = s.replace(/\bt\[([^[\]]*)\]/g, function (cale, indeks) {
      return (/\s/.test(indeks.trim()) ? 't o indeksie równym ' : 't o indeksie ') + indeks;
    });
  }
  // "dla n = 5" as Polish says it: "dla n równego 5".
  s = s.replace(/\bdla (\w+) = /g, 'dla $1 równego ');
  relacje.forEach(function (r) {
    s = s.replace(new RegExp('\\s*' + dlaWzorca(r[0]) + '\\s*', 'g'), ' ' + r[1] + ' ');
  });
  // "klucz" is masculine, and takes the case the words before it ask for; "dlugosc" is a name.
  s = s.replace(/\bklucz jest (większe|mniejsze|różne)( lub równe)?/g, function (cale, jaki, lub) {
    return 'klucz jest ' + jaki.replace(/e$/, 'y') + (lub ? ' lub równy' : '');
  });
  s = s.replace(/\b(od|wartość) klucz\b/g, '$1 klucza').replace(/\b(równe|równy) klucz\b/g, '$1 kluczowi')
    .replace(/\bod dlugosc\b/g, 'od zmiennej dlugosc');
  // Logic as C++ writes it.
  s = s.replace(/&&/g, ' oraz ').replace(/\|\|/g, ' lub ').replace(/!(?=[(\w])/g, 'nie ');
  // Arithmetic. The page writes a minus as "−"; a typed one is "-", a minus where it stands
  // between spaces or before a number.
  s = s.replace(/−/g, ' minus ').replace(/ - /g, ' minus ').replace(/(^|[^\w])-(?=\d)/g, '$1minus ');
  s = s.replace(/\+\s*…\s*\+/g, ' plus kolejne liczby aż do ').replace(/\+/g, ' plus ');
  s = s.replace(/(\d)\s*[·*]\s*(?=\d)/g, '$1 razy ').replace(/\s\*\s/g, ' razy ').replace(/(\d|\))\s*\/\s*(?=\d)/g, '$1 przez ');
  // A gap of the code ("…" but after a cut number's digits).
  s = s.replace(/(^|[^\d])…/g, '$1 luka ');
  // An ordinal before its noun, which speech reads as a cardinal: "w 2. przebiegu" as "w przebiegu 2".
  s = s.replace(/\b(\d+)\. (przebieg\w*|miejsc\w*|znak\w*)/g, '$2 $1');
  // "·" between two parts of a sentence; "nr", which speech spells, and its brackets, which it
  // does not say: "3 (nr 2)" as "3 z numerem 2".
  s = s.replace(/\s*·\s*/g, ', ').replace(/\(nr (\d+)\)/g, 'z numerem $1').replace(/\bnr\b/g, 'numer');
  return s.replace(/\s+/g, ' ').replace(/ ([.,:;?!)”])/g, '$1').replace(/([(„]) /g, '$1').trim();
}

// A line of C++ (or of the pseudocode) as written, in words.
export function kodNaGlos(tekst) {
  return naGlos(kodNaSlowa(tekst));
}

// Each line of the code that a step or a line lights (a name of kod.wiersze in #kod-sortowania),
// as its meaning: in the C++'s words, and where the pseudocode says it otherwise, in its own.
var znaczenia = {
  petla: ['pętla for: na początku zmienna i równa się 1, po każdym przebiegu rośnie o 1, a pętla trwa, ' +
          'dopóki i jest mniejsze od zmiennej dlugosc',
          'dla i od 1 do n minus 1'],
  wywolanie: ['wywołujemy funkcję wstawKlucz z tablicą t oraz indeksem i'],
  [rodzaj.klucz]: ['klucz przyjmuje wartość t o indeksie i'],
  poczatekJ: ['j przyjmuje wartość i minus 1'],
  warunek: ['pętla while trwa, dopóki j jest większe lub równe 0', 'dopóki j jest większe lub równe 0'],
  [rodzaj.porownanie]: ['jeśli klucz nie jest mniejszy od t o indeksie j, przerwij pętlę',
                        'jeśli klucz jest większy lub równy t o indeksie j, przerwij pętlę'],
  [rodzaj.przesuniecie]: ['t o indeksie równym j plus 1 przyjmuje wartość t o indeksie j'],
  zmniejszenie: ['j zmniejsza się o 1', 'j przyjmuje wartość j minus 1'],
  [rodzaj.wstawienie]: ['t o indeksie równym j plus 1 przyjmuje wartość klucza'],
};

// Line `wiersz` in words, as the C++ says it or (with `pseudokod`) the pseudocode.
export function znaczenieWiersza(wiersz, pseudokod) {
  var z = znaczenia[wiersz];
  return pseudokod && z.length > 1 ? z[1] : z[0];
}
