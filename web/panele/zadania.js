// The tasks "Zadania" under the view, as the exams set them, on the lesson's list: one task at a
// time, its question labelling its fields, graded at once (the grade said by the view's live
// region, web/lekcja/mowa.js), the score at the end with the tasks answered wrongly, each with a
// button that shows its part of the run on the board; and the link to this list for the class.
// The tasks, their answers and sentences are the model's (web/lekcja/zadania.js).
import * as Odnosnik from '../lekcja/odnosnik.js';
import * as Zadania from '../lekcja/zadania.js';
import { el } from '../strona/dom.js';
import './zadania.css';

var widok = null;
var lista = null; // the lesson's list, for its link
var zestaw = null; // the tasks of the set on show (Zadania.zestaw)

function nowy(nazwa, o) {
  var e = document.createElement(nazwa);
  Object.keys(o || {}).forEach(function (k) {
    if (k === 'tekst') e.textContent = o[k];
    else if (k === 'klasa') e.className = o[k];
    else e.setAttribute(k, o[k]);
  });
  return e;
}

var sekcja = nowy('section', { id: 'zadania', 'aria-labelledby': 'zadania-naglowek', hidden: '' });
var naglowek = nowy('h2', { id: 'zadania-naglowek', tekst: 'Zadania jak na egzaminie' });
var wstep = nowy('p', { klasa: 'na-ekranie', tekst: 'Zadania o Twojej liście, takie jak na maturze i egzaminie ' +
  'zawodowym: stan tablicy po przebiegu, liczba porównań i przesunięć, przypadek najlepszy i najgorszy, ' +
  'stabilność i wzory. Odpowiedzi sprawdza przebieg programu, który właśnie posortował tę listę.' });
var przyciski = nowy('p', { klasa: 'sterowanie na-ekranie' });
var zacznij = nowy('button', { type: 'button', id: 'zadania-zacznij', tekst: 'Zacznij zadania' });
var kopiuj = nowy('button', { type: 'button', id: 'zadania-link', tekst: 'Kopiuj link do tej listy' });
var link = nowy('input', { type: 'text', id: 'zadania-adres', readonly: '', 'aria-label': 'Link do tej listy', hidden: '' });
var komunikat = nowy('p', { id: 'zadania-komunikat', 'aria-live': 'polite' });
przyciski.append(zacznij, kopiuj);
var obszar = nowy('div', { id: 'zadania-obszar' });
sekcja.append(naglowek, wstep, przyciski, link, komunikat, obszar);

// The answer that the fields of task `z` hold, as odpowiedzZadanie takes it.
function odpowiedzZPol(z, formularz) {
  if (z.rodzaj === 'stan') {
    return Array.from(formularz.querySelectorAll('input')).map(function (p) { return p.value; });
  }
  if (z.rodzaj === 'przypadek' || z.rodzaj === 'stabilnosc') {
    var wybrane = formularz.querySelector('input:checked');
    if (wybrane === null) return null;
    return z.rodzaj === 'przypadek' ? Number(wybrane.value) : wybrane.value.split(',').map(Number);
  }
  return formularz.querySelector('input').value;
}

// A choice among radio buttons, in a list (a screen reader says "lista, 3 elementy").
function wybor(nazwa, opcje) {
  var ul = nowy('ul', { klasa: 'wybor-zadania' });
  opcje.forEach(function (o, i) {
    var li = nowy('li');
    var etykieta = nowy('label');
    var r = nowy('input', { type: 'radio', name: nazwa, value: o.wartosc, id: nazwa + '-' + i });
    etykieta.append(r, ' ' + o.tekst);
    li.append(etykieta);
    ul.append(li);
  });
  return ul;
}

// The fields of task `z`, labelled by its question.
function pola(z, numer) {
  var id = 'zadanie-' + numer;
  if (z.rodzaj === 'stan') {
    var fs = nowy('fieldset');
    fs.append(nowy('legend', { tekst: z.pytanie }));
    var rzad = nowy('div', { klasa: 'pola-stanu' });
    var n = widok.stanyKrokow()[0].tablica.length;
    for (var i = 0; i < n; i++) {
      var komorka = nowy('label', { klasa: 'pole-stanu' });
      komorka.append(nowy('span', { klasa: 'numer-pola', tekst: (i + 1) + '.' }),
                     nowy('input', { type: 'text', inputmode: 'numeric', autocomplete: 'off', spellcheck: 'false',
                                     'aria-label': 'miejsce ' + (i + 1) }));
      rzad.append(komorka);
    }
    fs.append(rzad);
    return fs;
  }
  if (z.rodzaj === 'przypadek' || z.rodzaj === 'stabilnosc') {
    var zbior = nowy('fieldset');
    zbior.append(nowy('legend', { tekst: z.pytanie }));
    var opcje = z.rodzaj === 'przypadek'
      ? z.dane.listy.map(function (l, k) { return { wartosc: String(k), tekst: 'lista ' + 'ABC'[k] + ': ' + Zadania.zapis(l) }; })
      : [z.dane.numery, z.dane.numery.slice().reverse()].map(function (nr) {
        return { wartosc: nr.join(','), tekst: 'najpierw ' + z.nazwa(nr[0]) + ', potem ' + z.nazwa(nr[1]) };
      });
    zbior.append(wybor(id, opcje));
    return zbior;
  }
  var akapit = nowy('p', { klasa: 'pole-liczby' });
  akapit.append(nowy('label', { for: id, tekst: z.pytanie }), ' ',
                nowy('input', { type: 'text', id: id, inputmode: 'numeric', autocomplete: 'off', spellcheck: 'false', size: '6' }));
  return akapit;
}

// The task on show, `zw` being the snapshot's zadania: its fields, or once graded, its grade.
function rysujZadanie(zw, ogniskuj) {
  var z = zw.zadanie;
  var formularz = nowy('form', { id: 'zadanie-formularz', novalidate: '', 'data-numer': String(zw.numer) });
  formularz.append(nowy('h3', { id: 'zadanie-naglowek', tekst: Zadania.naglowek(zw.numer, zw.ile) }), pola(z, zw.numer));
  var sprawdz = nowy('button', { type: 'submit', tekst: 'Sprawdź odpowiedź' });
  var akapit = nowy('p');
  akapit.append(sprawdz);
  var brak = nowy('p', { klasa: 'wskazowka', id: 'zadanie-brak' });
  formularz.append(akapit, brak);
  formularz.addEventListener('submit', function (zd) {
    zd.preventDefault();
    var o = odpowiedzZPol(z, formularz);
    if (o === null) {
      brak.textContent = 'Najpierw wybierz jedną z odpowiedzi (strzałkami albo kliknięciem).';
      return;
    }
    widok.odpowiedzZadanie(zw.numer, o);
  });
  // Enter on a choice answers, as in a text field.
  formularz.addEventListener('keydown', function (zd) {
    if (zd.key !== 'Enter' || zd.target.type !== 'radio') return;
    zd.preventDefault();
    if (formularz.requestSubmit) formularz.requestSubmit();
    else sprawdz.click();
  });
  obszar.replaceChildren(formularz);
  if (ogniskuj) (formularz.querySelector('input') || sprawdz).focus();
}

// The task on show graded: its fields as answered, the wrong cells marked in words too, the
// sentence, and the next task's button or the score.
function rysujOcene(zw) {
  var formularz = el('zadanie-formularz');
  var ocena = zw.ocena;
  if (formularz === null) return;
  Array.from(formularz.querySelectorAll('input')).forEach(function (p, i) {
    p.readOnly = true;
    if (p.type === 'radio') p.disabled = !p.checked;
    if (zw.zadanie.rodzaj === 'stan') {
      var zle = ocena.bledne.indexOf(i) >= 0;
      p.setAttribute('aria-invalid', zle ? 'true' : 'false');
      p.parentNode.classList.add(zle ? 'bledne' : 'dobre');
      p.parentNode.append(nowy('span', { klasa: 'znak-pola', tekst: zle ? '✗ źle' : '✓' }));
    }
  });
  formularz.querySelector('button[type="submit"]').parentNode.remove();
  el('zadanie-brak').remove();
  formularz.append(nowy('p', { id: 'zadanie-ocena', klasa: ocena.dobrze ? 'ocena dobrze' : 'ocena zle',
                               tekst: (ocena.dobrze ? '✓ ' : '✗ ') + ocena.zdanie }));
  if (!zw.koniec) {
    var dalej = nowy('button', { type: 'button', id: 'zadanie-dalej', tekst: 'Następne zadanie' });
    dalej.addEventListener('click', function () { widok.dalejZadania(); });
    formularz.append(dalej);
    dalej.focus();
    return;
  }
  rysujWynik(zw);
}

// The score, and the tasks answered wrongly, each with a button that shows its part of the run.
function rysujWynik(zw) {
  var wynik = nowy('div', { id: 'zadania-wynik' });
  var tekst = nowy('p', { id: 'zadania-wynik-tekst', tabindex: '-1', tekst: 'Koniec zadań. ' + zw.wynik + '.' });
  wynik.append(tekst);
  if (zw.bledne.length > 0) {
    wynik.append(nowy('p', { tekst: 'Zadania z błędną odpowiedzią:' }));
    var ul = nowy('ul', { id: 'zadania-bledne' });
    zw.bledne.forEach(function (k) {
      var z = zestaw[k];
      var li = nowy('li', { tekst: 'Zadanie ' + (k + 1) + ' (' + z.krotko + '): odpowiedź ' + z.odpowiedzTekst + ' ' });
      if (z.krok !== null) {
        var b = nowy('button', { type: 'button', tekst: 'Pokaż w sortowaniu' });
        b.setAttribute('aria-label', 'Pokaż w sortowaniu: zadanie ' + (k + 1));
        b.addEventListener('click', function () { widok.idzDo(z.krok); });
        li.append(b);
      }
      ul.append(li);
    });
    wynik.append(ul);
  }
  var znowu = nowy('button', { type: 'button', id: 'zadania-znowu', tekst: 'Nowy zestaw zadań (ta sama lista)' });
  znowu.addEventListener('click', function () { widok.zacznijZadania(); });
  wynik.append(znowu);
  obszar.append(wynik);
  tekst.focus();
}

function kopiujLink() {
  if (lista === null) return;
  var adres = Odnosnik.adres(location.href, lista);
  var powiedz = function (t) { komunikat.textContent = t; };
  var zPola = function () {
    link.value = adres;
    link.hidden = false;
    link.focus();
    link.select();
    var ok = false;
    try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
    powiedz(ok ? 'Skopiowano link do tej listy. Wklej go uczniom (Ctrl+V).'
      : 'Link jest zaznaczony w polu obok: skopiuj go skrótem Ctrl+C.');
  };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(adres).then(function () {
      link.value = adres;
      powiedz('Skopiowano link do tej listy. Wklej go uczniom (Ctrl+V): ' + adres);
    }, zPola);
  } else {
    zPola();
  }
}

export default {
  element: sekcja,
  miejsce: 'zadania',
  podlacz: function (l) {
    widok = l;
    var start = function () {
      widok.zacznijZadania();
      sekcja.scrollIntoView({ block: 'start' });
    };
    el('zadania-przycisk').addEventListener('click', start);
    zacznij.addEventListener('click', start);
    kopiuj.addEventListener('click', kopiujLink);
  },
  pokaz: function (w) {
    var widac = w.przebiegi !== null;
    sekcja.hidden = !widac;
    el('zadania-przycisk').hidden = !widac;
    lista = widac ? w.przebiegi[0].tablica : null;
    komunikat.textContent = '';
    link.hidden = true;
    zacznij.textContent = 'Zacznij zadania';
    obszar.replaceChildren();
  },
  wyczysc: function () {
    sekcja.hidden = true;
    lista = null;
    zestaw = null;
    obszar.replaceChildren();
  },
  narysuj: function (w) {
    var zw = w.zadania;
    if (zw === null) return;
    if (w.powod === 'zadania') {
      zestaw = widok.zestawZadan();
      // The focus goes to the task's field where it was in the tasks already, or on their button;
      // a set started by the class's link leaves it where it is.
      var a = document.activeElement;
      rysujZadanie(zw, a !== null && (sekcja.contains(a) || a === el('zadania-przycisk')));
      zacznij.textContent = 'Zacznij od nowa zadania';
    } else if (w.powod === 'zadanie' || w.powod === 'koniecZadan') {
      // A task answered by window.lekcja.odpowiedzZadanie with no "Następne zadanie" between.
      var formularz = el('zadanie-formularz');
      if (formularz === null || formularz.dataset.numer !== String(zw.numer) || formularz.querySelector('#zadanie-ocena')) {
        rysujZadanie(zw, false);
      }
      rysujOcene(zw);
    }
  },
};
