// The panels of the lesson's view: each panel's file adds it here, and the page talks to them
// all at once, naming none. A panel is an object with any of: podlacz(lekcja), once, with the
// lesson's view (Lekcja.nowa), whose operations its controls call; pokaz(widok), when a sort is
// shown; wyczysc(), when a new lesson starts; narysuj(widok), after every change of the view,
// `widok` being its snapshot (see web/lekcja/lekcja.js); poNarysowaniu(widok), once every panel
// has drawn it; czcionka(piksele), after every layout of the page, with the terminal's font size.
var Panele = (function () {
  'use strict';

  var panele = [];

  function kazdemu(nazwa, wartosc) {
    panele.forEach(function (panel) { if (panel[nazwa]) panel[nazwa](wartosc); });
  }

  return {
    // Adds `panel`, and returns it.
    dodaj: function (panel) {
      panele.push(panel);
      return panel;
    },
    // Connects every panel to the lesson's view `lekcja`, whose every change they draw.
    podlacz: function (lekcja) {
      kazdemu('podlacz', lekcja);
      lekcja.sluchaj(function (widok) {
        if (widok.powod === 'pokaz') kazdemu('pokaz', widok);
        if (widok.powod === 'wyczysc') kazdemu('wyczysc', widok);
        kazdemu('narysuj', widok);
        kazdemu('poNarysowaniu', widok);
      });
    },
    czcionka: function (piksele) { kazdemu('czcionka', piksele); },
  };
})();
