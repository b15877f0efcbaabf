// Example lists for a teacher's demonstration, without a DOM: ten numbers of a kind, drawn anew
// each time, as the line a pupil would type.

var dlugosc = 10; // one length for every kind, so that their costs compare on the chart

// `ile` different whole numbers from 1 to 99, in the order drawn; `losuj()` is in [0, 1).
function rozne(ile, losuj) {
  var wszystkie = [];
  for (var v = 1; v <= 99; v++) wszystkie.push(v);
  for (var i = 0; i < ile; i++) {
    var j = i + Math.floor(losuj() * (wszystkie.length - i));
    var zamiana = wszystkie[i];
    wszystkie[i] = wszystkie[j];
    wszystkie[j] = zamiana;
  }
  return wszystkie.slice(0, ile);
}

// The line of a list of kind `rodzaj`: 'losowa' (any order), 'posortowana' (ascending, the
// best case), 'malejaca' (strictly descending, the worst case) or 'zPowtorzeniami' (numbers
// from 1 to 5, so that some repeat). `losuj` defaults to Math.random.
export function lista(rodzaj, losuj) {
  losuj = losuj || Math.random;
  var t;
  if (rodzaj === 'zPowtorzeniami') {
    t = [];
    for (var i = 0; i < dlugosc; i++) t.push(1 + Math.floor(losuj() * 5));
  } else {
    t = rozne(dlugosc, losuj);
    if (rodzaj === 'posortowana') t.sort(function (a, b) { return a - b; });
    if (rodzaj === 'malejaca') t.sort(function (a, b) { return b - a; });
  }
  return t.join(' ');
}
