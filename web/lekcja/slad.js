// The trace line by line, without a DOM: every line the program runs in its loop and its pass, in
// the order it runs them, as a state of the view, made from the states of the steps
// (Narracja.zbudujStany); the board changes only where the program changes the list.
import { rodzaj } from '#kod-sortowania';
import { zMinusem } from './polski.js';

// The states line by line, each with the line just run (`wiersz`, a name of
// kod.wiersze in #kod-sortowania: the kind of step for a step's line, or petla, wywolanie, poczatekJ,
// warunek, zmniejszenie), the program's variables after it, and the index of the step state it
// comes at or after (`krok`). A step's line is that step's state.
export function zbuduj(stany) {
  var n = stany[0].tablica.length;
  var wynik = [Object.assign({}, stany[0], { wiersz: null, krok: 0 })];
  var poprzedni = stany[0];
  // A line that changes no number of the list: the board as it stood, no box marked, in the
  // pass of its i.
  function linia(wiersz, zdanie, zmienne, krok) {
    wynik.push(Object.assign({}, poprzedni, { wiersz: wiersz, zdanie: zdanie, zmienne: zmienne, znak: -1,
                                              rodzaj: null, krok: krok,
                                              przebieg: Math.min(zmienne.i, n - 1) }));
  }
  function krokPrzebiegu(k) {
    poprzedni = stany[k];
    wynik.push(Object.assign({}, stany[k], { wiersz: stany[k].rodzaj, krok: k }));
  }
  var k = 1;
  for (var i = 1; i < n; i++) {
    var bezJ = { i: i, j: null, klucz: null, tj: null };
    linia('petla', 'Pętla for: zmienna i = ' + i + ', a długość tablicy wynosi ' + n + '; ' + i + ' < ' + n +
          ', więc warunek pętli jest spełniony i zaczyna się przebieg ' + i + '.', bezJ, k - 1);
    linia('wywolanie', 'Wywołujemy wstawKlucz dla i = ' + i + ': ta funkcja wykona przebieg ' + i + '.', bezJ, k - 1);
    krokPrzebiegu(k++); // the key taken out
    var klucz = poprzedni.zmienne.klucz;
    var j = i - 1;
    linia('poczatekJ', 'j = i − 1, czyli ' + j + ': zaczynamy od liczby tuż przed kluczem.',
          { i: i, j: j, klucz: klucz, tj: null }, k - 1);
    for (var pierwszy = true; ; pierwszy = false) {
      if (j < 0) {
        linia('warunek', 'j = −1, a to mniej niż 0: doszliśmy do początku tablicy i pętla while się kończy.', { i: i, j: j, klucz: klucz, tj: null }, k - 1);
        break;
      }
      linia('warunek', 'j = ' + j + ', a ' + j + ' ≥ 0: ' + (pierwszy ? 'porównujemy klucz z t[' + j + '].' : 'porównujemy dalej.'),
            { i: i, j: j, klucz: klucz, tj: null }, k - 1);
      krokPrzebiegu(k++); // the comparison
      if (stany[k].rodzaj !== rodzaj.przesuniecie) break; // it broke the loop
      krokPrzebiegu(k++); // the move
      j--;
      linia('zmniejszenie', 'j zmniejsza się o 1 i wynosi teraz ' + zMinusem(j) + '.',
            { i: i, j: j, klucz: klucz, tj: null }, k - 1);
    }
    krokPrzebiegu(k++); // the key written
  }
  linia('petla', 'Pętla for: zmienna i = ' + n + ', a długość tablicy wynosi ' + n + '; ' + n + ' nie jest mniejsze od ' + n +
        ', więc warunek pętli nie jest spełniony i pętla się kończy. Cała tablica jest posortowana.', { i: n, j: null, klucz: null, tj: null }, k - 1);
  return wynik;
}
