// The sort's own code for the page's code panel, read from src/numbers/sortowanie.hpp as the page
// is built: the bodies of its templates that take an observer, without their comments, and which
// line does each kind of step; and the kinds of step, named as src/numbers/kroki.hpp's enum
// names them, in its order: the page's only list of them.
'use strict';

// The names of `enum class RodzajKroku` in `zrodlo` (a header's text), in their order, which is
// their values'. Throws where there is no such enum.
function rodzajeKrokow(zrodlo) {
  const wyliczenie = /enum class RodzajKroku\s*\{([^}]*)\}/.exec(zrodlo);
  if (wyliczenie === null) throw new Error('no enum class RodzajKroku');
  return wyliczenie[1].split(',').map((r) => r.trim()).filter(Boolean);
}

// The bodies of the function templates of `zrodlo` (the header's text) that take an observer, in
// the order they stand: the sort's pass (`wstawKlucz`) and its loop (`sortowaniePrzezWstawianie`).
// Each line comes with its line number in the file and without its `//` comment, lines of comment
// alone left out; `funkcje` names each body and where its lines start. And, for each kind of
// step, the index of the line that makes it: the observer is told of a step just after the
// statement that makes it, or, where the call opens a loop's body, just before it (the
// comparison in the inner loop); `rodzaje` are the kinds (rodzajeKrokow), each the name of an
// observer's call. Throws where the source is not of that shape, so that a build never shows a
// wrong panel.
function wyciagnijKod(zrodlo, rodzaje) {
  const wiersze = zrodlo.split('\n');
  const linie = [];
  const funkcje = [];
  for (let start = 0; start < wiersze.length; start++) {
    if (!wiersze[start].startsWith('template <class Obserwator>')) continue;
    const nazwa = /(\w+)\(/.exec(wiersze[start + 1] || '');
    if (nazwa === null) continue;
    funkcje.push({ nazwa: nazwa[1], od: linie.length });
    let glebokosc = 0;
    let otwarto = false;
    let i = start;
    for (; i < wiersze.length; i++) {
      const bezKomentarza = wiersze[i].replace(/\s*\/\/.*$/, '').trimEnd();
      const przed = glebokosc;
      for (const znak of bezKomentarza) glebokosc += znak === '{' ? 1 : znak === '}' ? -1 : 0;
      if (!otwarto) {
        otwarto = glebokosc > 0;
        continue; // the template's head, up to the body's brace
      }
      if (glebokosc === 0 && przed === 1) break; // the body's closing brace
      if (bezKomentarza === '' && wiersze[i].trim() !== '') continue;
      linie.push({ numer: i + 1, tekst: bezKomentarza });
    }
    if (glebokosc !== 0) throw new Error(`the template ${nazwa[1]} has no end`);
    start = i;
  }
  if (!funkcje.some((f) => f.nazwa === 'sortowaniePrzezWstawianie')) {
    throw new Error('no template sortowaniePrzezWstawianie with an observer');
  }
  const wciecie = Math.min(...linie.filter((l) => l.tekst !== '').map((l) => l.tekst.search(/\S/)));
  const kroki = {};
  for (const rodzaj of rodzaje) {
    const wywolanie = linie.findIndex((l) => l.tekst.includes(`obserwator.${rodzaj}(`));
    if (wywolanie < 1) throw new Error(`no call obserwator.${rodzaj}( in the sort's body`);
    kroki[rodzaj] = linie[wywolanie - 1].tekst.endsWith('{') ? wywolanie + 1 : wywolanie - 1;
    linie[wywolanie].obserwator = true;
  }
  return { wciecie, linie, funkcje, kroki, wiersze: Object.assign(wierszePetli(linie, funkcje, kroki), kroki) };
}

// The index of each line that the program runs besides those of the steps, for the trace line by
// line: the `for` line of the sort's loop (petla), its call of the pass (wywolanie), the line
// before the pass's `while` (poczatekJ, j's start), the `while` line (warunek), and the line
// after the move's observer call (zmniejszenie, j's decrement). Throws where one is missing.
function wierszePetli(linie, funkcje, kroki) {
  const [przebieg, petla] = funkcje;
  const koniecPrzebiegu = petla.od;
  const szukaj = (od, doKonca, wzor, nazwa) => {
    for (let i = od; i < doKonca; i++) if (wzor.test(linie[i].tekst)) return i;
    throw new Error(`no ${nazwa} in the sort's code`);
  };
  const warunek = szukaj(przebieg.od, koniecPrzebiegu, /^\s*while\s*\(/, 'while line');
  if (warunek === przebieg.od || linie[warunek - 1].obserwator) throw new Error('no line before the while line');
  const zmniejszenie = kroki.przesuniecie + 2;
  if (!/\bj\b/.test((linie[zmniejszenie] || { tekst: '' }).tekst)) throw new Error('no change of j after the move');
  return {
    petla: szukaj(petla.od, linie.length, /^\s*for\s*\(/, 'for line'),
    wywolanie: szukaj(petla.od, linie.length, new RegExp(`\\b${przebieg.nazwa}\\(`), 'call of the pass'),
    poczatekJ: warunek - 1,
    warunek,
    zmniejszenie,
  };
}

// The text of the module 'kod-sortowania', which the page's modules import: `rodzaje`, the kinds
// of step in their order; `rodzaj`, each kind's name by its name, for the code to name a kind
// (rodzaj.wstawienie) rather than type it; and `kod`, the code panel's source (wyciagnijKod) with
// the header's name (`plik`). `sortowanieHpp` and `krokiHpp` are the two headers' texts.
function modulKodu(sortowanieHpp, plik, krokiHpp) {
  const rodzaje = rodzajeKrokow(krokiHpp);
  const kod = Object.assign({ plik }, wyciagnijKod(sortowanieHpp, rodzaje));
  return `// Made from ${plik} and src/numbers/kroki.hpp by web/budowa/kod_sortowania.cjs.
export const rodzaje = Object.freeze(${JSON.stringify(rodzaje)});
export const rodzaj = Object.freeze(${JSON.stringify(Object.fromEntries(rodzaje.map((r) => [r, r])))});
export const kod = ${JSON.stringify(kod)};
`;
}

module.exports = { wyciagnijKod, rodzajeKrokow, modulKodu };
