// The panels of the lesson's view, one line a panel; the page (web/strona/strona.js) takes every
// export of this module and talks to them all at once, naming none. A panel is a module whose
// default export is an object with any of:
//   element, miejsce: its own element, which the page puts at the end of the view's region
//     [data-panele=miejsce] before the first lesson ('liczniki': under the counts of the board;
//     'zadania': under the view; 'karty': under the worksheet's button);
//   podlacz(widok): once, with the lesson's view (web/lekcja/lekcja.js, Lekcja.nowa), whose
//     operations its controls call;
//   pokaz(w): when a sort is shown; wyczysc(w): when a new lesson starts;
//   narysuj(w): after every change of the view, `w` being its snapshot (widok() in lekcja.js);
//   czcionka(piksele): after every layout of the page, with the terminal's font size.
// A panel draws from the snapshot alone, never from another panel's elements, so that their order
// (a module's exports come by name) changes nothing drawn or said. Its styles are in a .css file
// that it imports, or in the page's template for the view's frame.
export { default as inwersje } from './inwersje.js';
export { default as kartyKlasy } from './karty_klasy.js';
export { default as kod } from './kod.js';
export { default as koszt } from './koszt.js';
export { default as ogloszenia } from './ogloszenia.js';
export { default as opis } from './opis.js';
export { default as plansza } from './plansza.js';
export { default as sprawdzSie } from './sprawdz_sie.js';
export { default as sterowanie } from './sterowanie.js';
export { default as tabela } from './tabela.js';
export { default as uzupelnij } from './uzupelnij.js';
export { default as zadania } from './zadania.js';
export { default as zdanie } from './zdanie.js';
export { default as zmienne } from './zmienne.js';
