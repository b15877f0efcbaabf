// The page's standard streams, linked into sortowanie.html (emcc --js-library): what the
// program writes goes to the page as it comes, unbuffered, and a read of standard input takes
// bytes of the lines that the page's line discipline delivers, waiting for them through
// Asyncify while the page stays responsive. The program's runner gives Module.pisz(bytes),
// Module.czytaj(count, callback) and, in a worker, Module.poZapisie(callback); see program.js
// and watek.js. The program has no files (-sFILESYSTEM=0):
// its three streams are the page's terminal, which cannot seek, and closing one does nothing.
mergeInto(LibraryManager.library, {
  fd_fdstat_get: function (fd, pbuf) {
    if (fd > 2) return 8; // __WASI_ERRNO_BADF
    HEAPU8[pbuf] = 2; // __WASI_FILETYPE_CHARACTER_DEVICE: a terminal, as isatty asks
    return 0;
  },
  fd_seek: function (fd, offsetLow, offsetHigh, whence, newOffset) {
    return 70; // __WASI_ERRNO_SPIPE
  },
  fd_close: function (fd) {
    return 0;
  },

  // A write goes on once the page lets it: at once, or, in a worker, once the page has drawn
  // enough of what it was sent (Module.poZapisie(dalej)), so that output never piles up whole.
  fd_write__deps: ['$Asyncify'],
  fd_write: function (fd, iov, iovcnt, pnum) {
    return Asyncify.handleSleep(function (obudz) {
      var razem = 0;
      for (var i = 0; i < iovcnt; i++) {
        var poczatek = HEAPU32[(iov + i * 8) >> 2];
        var dlugosc = HEAPU32[(iov + i * 8 + 4) >> 2];
        Module['pisz'](HEAPU8.slice(poczatek, poczatek + dlugosc));
        razem += dlugosc;
      }
      HEAPU32[pnum >> 2] = razem;
      if (Module['poZapisie']) Module['poZapisie'](function () { obudz(0); });
      else obudz(0);
    });
  },

  fd_read__deps: ['$Asyncify'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    // Everything happens inside handleSleep: Asyncify calls this function again when it
    // resumes the program, and handleSleep then only returns the result.
    return Asyncify.handleSleep(function (obudz) {
      var pojemnosc = 0;
      for (var i = 0; i < iovcnt; i++) pojemnosc += HEAPU32[(iov + i * 8 + 4) >> 2];
      // The callback comes at once where bytes are waiting, so the program does not sleep.
      Module['czytaj'](pojemnosc, function (bajty) {
        var skopiowane = 0;
        for (var i = 0; i < iovcnt && skopiowane < bajty.length; i++) {
          var poczatek = HEAPU32[(iov + i * 8) >> 2];
          var kawalek = bajty.subarray(skopiowane, skopiowane + HEAPU32[(iov + i * 8 + 4) >> 2]);
          HEAPU8.set(kawalek, poczatek);
          skopiowane += kawalek.length;
        }
        HEAPU32[pnum >> 2] = skopiowane; // 0 at the end of input
        obudz(0);
      });
    });
  },
});
