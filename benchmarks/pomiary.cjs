// What the page's benchmarks share: the median of some times and its summary, and the fixed
// shuffle of distinct numbers they paste.
'use strict';

const mediana = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];
const opis = (t) => `median ${Math.round(mediana(t))} ms (${Math.round(Math.min(...t))}–${Math.round(Math.max(...t))}, ${t.length} runs)`;

// n distinct numbers in a fixed shuffle (a linear congruential sequence, the same every run).
function potasowane(n) {
  const liczby = Array.from({ length: n }, (_, i) => i * 7 - 350000);
  let x = 852;
  for (let i = n - 1; i > 0; i--) {
    x = (x * 1103515245 + 12345) % 2147483648;
    const j = x % (i + 1);
    [liczby[i], liczby[j]] = [liczby[j], liczby[i]];
  }
  return liczby.join(' ');
}

module.exports = { mediana, opis, potasowane };
