// The inversions left in the list on show, beside the counts under the board: each move takes
// one away, and at the end the view says why the moves are as many as the inversions.
import * as Inwersje from '../lekcja/inwersje.js';
import './inwersje.css';

var akapit = document.createElement('p');
akapit.id = 'kroki-inwersje';
akapit.title = 'Inwersja to para liczb, w której większa stoi przed mniejszą.';
var poczatkowe = 0; // the inversions of the list before sorting

export default {
  element: akapit,
  miejsce: 'liczniki',
  pokaz: function (w) {
    poczatkowe = w.stan === null ? 0 : Inwersje.policz(w.stan.tablica);
  },
  narysuj: function (w) {
    akapit.textContent = w.stan === null ? '' : Inwersje.tekst(w.stan, w.krok === w.ostatni, poczatkowe);
  },
};
