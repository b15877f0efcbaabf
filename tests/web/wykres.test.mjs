// The chart of the sort's cost under node: linear axes while the lists are short, logarithmic
// beyond, no "0" tick on a logarithmic axis, and the worst case never drawn below the best.
import test from 'node:test';
import assert from 'node:assert';
import * as Wykres from '../../web/lekcja/wykres.js';

test('linear axes for lists of up to 100 numbers, with round ends and ticks from 0', () => {
  const przypadki = [
    [[{ n: 1 }], 10, 50, [0, 2, 4, 6, 8, 10], [0, 10, 20, 30, 40, 50]],
    [[{ n: 10 }, { n: 10 }, { n: 10 }], 10, 50, [0, 2, 4, 6, 8, 10], [0, 10, 20, 30, 40, 50]],
    [[{ n: 6 }, { n: 20 }], 20, 200, [0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20], [0, 50, 100, 150, 200]],
    [[{ n: 50 }], 50, 2000, [0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50], [0, 500, 1000, 1500, 2000]],
    [[{ n: 100 }], 100, 5000, [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100], [0, 1000, 2000, 3000, 4000, 5000]],
  ];
  for (const [lekcje, nMax, cMax, tickiN, tickiC] of przypadki) {
    const s = Wykres.skala(lekcje);
    assert.deepStrictEqual([s.logarytmiczna, s.nMax, s.cMax, s.tickiN, s.tickiC], [false, nMax, cMax, tickiN, tickiC],
      JSON.stringify(lekcje));
    assert.ok(Wykres.najgorszy(nMax) <= cMax);
  }
});

test('logarithmic axes beyond 100 numbers: powers of ten from 1, no "0", one lesson of 10 apart from one of 10,000', () => {
  const s = Wykres.skala([{ n: 10 }, { n: 10000 }, { n: 1 }]);
  assert.deepStrictEqual([s.logarytmiczna, s.tickiN, s.tickiC], [true, [1, 10, 100, 1000, 10000], [1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8]]);
  assert.ok(s.y(0) === 0 && s.x(1) === 0, 'a list of one number on the floor');
  assert.ok(s.x(10) > 0.2 && s.y(45) > 0.2);
  assert.strictEqual(Wykres.skala([{ n: 101 }]).logarytmiczna, true);
});

test('the worst case is never below the best, at every point drawn, on either scale', () => {
  for (const lekcje of [[{ n: 2 }], [{ n: 7 }], [{ n: 50 }], [{ n: 200 }], [{ n: 300000 }]]) {
    const { linie } = Wykres.skala(lekcje);
    const najlepsza = new Map(linie.najlepsza);
    for (const [n, c] of linie.najgorsza) {
      assert.ok(Number.isInteger(n) && c >= najlepsza.get(n), `${JSON.stringify(lekcje)}: n = ${n}`);
    }
  }
});
