// One lesson's record, without a DOM: what the program wrote, as far as something reads it, the
// steps its sort recorded and its summary; and the sorted list the program printed, which the
// steps must end in.
import { rodzaje } from '#kod-sortowania';

// A lesson's record. `calosc`: every byte the program writes is kept, for a test or a benchmark that reads them.
// Otherwise only the bytes written after a sort whose steps were recorded are: they hold the
// printed sorted list of a short list. A 20 MB line's lesson keeps none of its 65 MB.
export function nowy(calosc) {
  var wyjscie = [];
  var kroki = [];
  var sortowanie = null;

  function bajty() {
    var dlugosc = wyjscie.reduce(function (suma, b) { return suma + b.length; }, 0);
    var wszystkie = new Uint8Array(dlugosc);
    var miejsce = 0;
    wyjscie.forEach(function (b) { wszystkie.set(b, miejsce); miejsce += b.length; });
    return wszystkie;
  }

  return {
    pisz: function (b) {
      if (calosc || (sortowanie !== null && kroki.length > 0)) wyjscie.push(b);
    },
    // A step as the page's sort hands it (web/program/sortowanie_z_krokami.cpp): its kind's value, its
    // position, the list after it, and the key held aside (null once written).
    krok: function (rodzaj, pozycja, tablica, klucz) {
      kroki.push({ rodzaj: rodzaje[rodzaj], pozycja: pozycja, tablica: tablica, klucz: klucz });
    },
    // The page's sort's summary: the list's length, its comparisons and moves, the sort's time
    // in milliseconds, the longest list whose steps are recorded (najdluzszaZKrokami), and the
    // caption and closing between which the program prints the sorted list.
    posortowano: function (podsumowanie) { sortowanie = podsumowanie; },
    // The bytes kept, in one array.
    wyjscie: bajty,
    kroki: function () { return kroki; },
    sortowanie: function () { return sortowanie; },
    // The sorted list as the program printed it: the numbers between the last sorted caption
    // and its closing; null where they are not in what was kept.
    wydrukowana: function () {
      var tekst = new TextDecoder().decode(bajty());
      var od = tekst.lastIndexOf(sortowanie.podpis);
      var doKonca = tekst.indexOf(sortowanie.zamkniecie, od);
      if (od < 0 || doKonca < 0) return null;
      var lista = tekst.slice(od + sortowanie.podpis.length, doKonca);
      return lista === '' ? [] : lista.split(', ').map(Number);
    },
  };
}
