// Polish as the page writes numbers, under node: the plural a count takes, and the true minus.
import test from 'node:test';
import assert from 'node:assert';
import { ile, odmien, zMinusem } from '../../web/lekcja/polski.js';

test('the Polish plural for 1, 2, 5, 12, 22 and 112', () => {
  const formy = [1, 2, 5, 12, 22, 112, 1000].map((n) => ile(n, 'liczba', 'liczby', 'liczb'));
  assert.deepStrictEqual(formy, ['1 liczba', '2 liczby', '5 liczb', '12 liczb', '22 liczby', '112 liczb',
    (1000).toLocaleString('pl-PL') + ' liczb']);
  assert.deepStrictEqual([0, 13, 14, 24].map((n) => odmien(n, 'znak', 'znaki', 'znaków')), ['znaków', 'znaków', 'znaków', 'znaki']);
});

test('a negative number with a true minus, any other as it is', () => {
  assert.deepStrictEqual([-1, 0, 7, -2147483648].map(zMinusem), ['−1', '0', '7', '−2147483648']);
});
