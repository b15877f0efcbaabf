// Polish as the page writes numbers: a count with its noun in the plural the count takes, and a
// negative number with a true minus.

// The Polish plural: 1 liczba, 2 liczby, 5 liczb, 22 liczby, 25 liczb.
export function odmien(n, jeden, kilka, wiele) {
  if (n === 1) return jeden;
  var j = n % 10;
  var d = n % 100;
  return j >= 2 && j <= 4 && (d < 12 || d > 14) ? kilka : wiele;
}

// A count with its noun: "1 234 liczby", the digits grouped as Polish groups them.
export function ile(n, jeden, kilka, wiele) {
  return n.toLocaleString('pl-PL') + ' ' + odmien(n, jeden, kilka, wiele);
}

// A number as a sentence writes it, with a true minus: "−1".
export function zMinusem(x) {
  return String(x).replace('-', '−');
}
