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

// The spoken form of `tekst`: the same sentence with its symbols in words.
export function naGlos(tekst) {
  var s = String(tekst);
  // The arrow keys, and the arrows that stand for the steps.
  s = s.replace(/ ?← →/g, ' w lewo i w prawo').replace(/[▶◀↓]/g, '');
  // A place of the list, t[j + 1]: brackets are not said, so the index is.
  for (var poprzedni = ''; poprzedni !== s;) {
    poprzedni = s;
    s = s.replace(/\bt\[([^[\]]*)\]/g, 't o indeksie $1');
  }
  // "dla n = 5" as Polish says it: "dla n równego 5".
  s = s.replace(/\bdla (\w+) = /g, 'dla $1 równego ');
  relacje.forEach(function (r) {
    s = s.replace(new RegExp('\\s*' + dlaWzorca(r[0]) + '\\s*', 'g'), ' ' + r[1] + ' ');
  });
  // Logic as C++ writes it.
  s = s.replace(/&&/g, ' oraz ').replace(/\|\|/g, ' lub ').replace(/!(?=[(\w])/g, 'nie ');
  // Arithmetic. The page writes a minus as "−"; a typed one is "-", a minus where it stands
  // between spaces or before a number.
  s = s.replace(/−/g, ' minus ').replace(/ - /g, ' minus ').replace(/(^|[^\w])-(?=\d)/g, '$1minus ');
  s = s.replace(/\+/g, ' plus ').replace(/…\s*plus/g, 'i tak dalej, aż do');
  s = s.replace(/(\d)\s*[·*]\s*(?=\d)/g, '$1 razy ').replace(/\s\*\s/g, ' razy ').replace(/(\d|\))\s*\/\s*(?=\d)/g, '$1 przez ');
  // "·" between two parts of a sentence; "nr", which speech spells.
  s = s.replace(/\s*·\s*/g, ', ').replace(/\bnr\b/g, 'numer');
  return s.replace(/\s+/g, ' ').replace(/ ([.,:;?!)])/g, '$1').replace(/\( /g, '(').trim();
}

// A line of C++ (or of the pseudocode) as written, for the ears: its assignment "=" as
// "przyjmuje wartość", ++i and --j in words, the types left out (speech spells "std::ptrdiff_t").
export function kodNaGlos(tekst) {
  return naGlos(String(tekst).replace(/(const )?std::\w+\*?( const)? /g, '')
    .replace(/\+\+(\w+)/g, '$1 zwiększa się o 1').replace(/--(\w+)/g, '$1 zmniejsza się o 1')
    .replace(/([^=!<>]) = (?!=)/g, '$1 ← '));
}

// Each line of the code that a step or a line lights (a name of kod.wiersze in #kod-sortowania),
// as its meaning: in the C++'s words, and where the pseudocode says it otherwise, in its own.
var znaczenia = {
  petla: ['pętla for: i zaczyna od 1 i rośnie o 1, dopóki i jest mniejsze od dlugosc',
          'dla i od 1 do n minus 1'],
  wywolanie: ['wywołujemy funkcję wstawKlucz dla tablicy t i jej miejsca i'],
  [rodzaj.klucz]: ['klucz przyjmuje wartość t o indeksie i'],
  poczatekJ: ['j przyjmuje wartość i minus 1'],
  warunek: ['pętla while trwa, dopóki j jest większe lub równe 0', 'dopóki j jest większe lub równe 0'],
  [rodzaj.porownanie]: ['jeśli klucz nie jest mniejszy od t o indeksie j, przerwij pętlę',
                        'jeśli klucz jest większy lub równy t o indeksie j, przerwij pętlę'],
  [rodzaj.przesuniecie]: ['t o indeksie j plus 1 przyjmuje wartość t o indeksie j'],
  zmniejszenie: ['j zmniejsza się o 1', 'j przyjmuje wartość j minus 1'],
  [rodzaj.wstawienie]: ['t o indeksie j plus 1 przyjmuje wartość klucza'],
};

// Line `wiersz` in words, as the C++ says it or (with `pseudokod`) the pseudocode.
export function znaczenieWiersza(wiersz, pseudokod) {
  var z = znaczenia[wiersz];
  return pseudokod && z.length > 1 ? z[1] : z[0];
}
