// The inversions panel's count under node: the list as the pupil sees it, the key held above its
// free place mid-pass, loses exactly one inversion with each move, and the moves of a sort are as
// many as its list's inversions.
import test from 'node:test';
import assert from 'node:assert';
import { rodzaj } from '../../web/budowa/kod_sortowania_w_node.js';
import * as Inwersje from '../../web/lekcja/inwersje.js';
import * as N from '../../web/lekcja/narracja.js';
import * as Slad from '../../web/lekcja/slad.js';
import { kroki } from './kroki_pomoc.cjs';

test('the inversions of a list: pairs with the larger first, equal numbers none', () => {
  const przypadki = [[[], 0], [[7], 0], [[1, 2, 3], 0], [[3, 1, 2], 2], [[5, 4, 3, 2, 1], 10], [[2, 1, 2, 1], 3],
    [[2, 2, 2], 0], [[2147483647, -2147483648], 1]];
  for (const [lista, ile] of przypadki) assert.strictEqual(Inwersje.policz(lista), ile, lista.join(' '));
});

test('each move takes one inversion away, nothing else changes the count, and the sort ends at 0', () => {
  for (const lista of [[5, 2, 4, 6, 1, 3], [3, 1, 2], [2, 1, 2, 1], [9, 8, 7, 6, 5, 4, 3, 2, 1], [1, 2, 3], [4, 4, 1, 4]]) {
    const stany = N.zbudujStany(kroki(lista));
    const liczby = stany.map((s) => Inwersje.policz(Inwersje.widzianaLista(s)));
    assert.strictEqual(liczby[0], Inwersje.policz(lista));
    for (let i = 1; i < stany.length; i++) {
      assert.strictEqual(liczby[i], liczby[i - 1] - (stany[i].rodzaj === rodzaj.przesuniecie ? 1 : 0),
        `${lista.join(' ')}, state ${i} (${stany[i].rodzaj})`);
    }
    assert.strictEqual(liczby[liczby.length - 1], 0);
    assert.strictEqual(stany[stany.length - 1].przesuniecia, Inwersje.policz(lista));
    // Line by line, the same counts at the same lists.
    const wiersze = Slad.zbuduj(stany).map((s) => Inwersje.policz(Inwersje.widzianaLista(s)));
    assert.deepStrictEqual([...new Set(wiersze)], [...new Set(liczby)]);
  }
});

test('the words: the count, and at the end why the moves equal the inversions', () => {
  const stany = N.zbudujStany(kroki([3, 1, 2]));
  assert.strictEqual(Inwersje.tekst(stany[0], false, 2), 'Inwersje: 2');
  assert.strictEqual(Inwersje.tekst(stany[stany.length - 1], true, 2), 'Inwersje: 0. Każde przesunięcie usuwa ' +
    'dokładnie jedną inwersję: lista miała na początku 2 inwersje, więc sortowanie wykonało 2 przesunięcia.');
  assert.match(Inwersje.tekst(stany[stany.length - 1], true, 5), /5 inwersji, więc sortowanie wykonało 5 przesunięć\.$/);
});
