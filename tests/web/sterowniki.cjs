// The browsers the page is tested in, each behind the same few calls: Debian's chromium and
// firefox-esr through puppeteer-core (DevTools protocol and WebDriver BiDi), WebKitGTK's
// MiniBrowser through WebKitWebDriver and selenium-webdriver. None downloads a browser.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const net = require('net');
const { spawn } = require('child_process');

const szerokosc = 1300; // wide enough for 120 columns at the page's smallest font
const wysokosc = 900;

// The flags that keep Chromium off the network that this machine does not have.
const flagiChromium = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function profil(nazwa) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `${nazwa}-`));
}

// A driver: otworz(url), ocen(function, ...args) in the page, wpisz(text typed as keys, \r for
// ENTER), klawisz(name, [modifiers]) with names as in KeyboardEvent.key, kliknij(selector),
// zrzut(png), rozmiar(width, height) of the viewport, zamknij(); `karta` is puppeteer's page,
// and telefon() a phone's, where there are.
async function puppeteerowy(silnik) {
  const puppeteer = require('puppeteer-core');
  const katalog = profil(silnik);
  const przegladarka = await puppeteer.launch(silnik === 'chromium'
    ? { executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
        userDataDir: katalog, args: flagiChromium }
    : { browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
        headless: true, userDataDir: katalog });
  const nazwaKlawisza = (k) => (k.length === 1 ? `Key${k.toUpperCase()}` : k);
  // The calls on one tab, opened with puppeteer's viewport options.
  const naKarcie = async (widok) => {
    const karta = await przegladarka.newPage();
    await karta.setViewport(widok);
    return {
      karta,
      otworz: (adres) => karta.goto(adres),
      ocen: (funkcja, ...argumenty) => karta.evaluate(funkcja, ...argumenty),
      wpisz: (tekst) => karta.keyboard.type(tekst),
      klawisz: async (nazwa, modyfikatory = []) => {
        for (const m of modyfikatory) await karta.keyboard.down(m);
        await karta.keyboard.press(modyfikatory.length > 0 ? nazwaKlawisza(nazwa) : nazwa);
        for (const m of [...modyfikatory].reverse()) await karta.keyboard.up(m);
      },
      kliknij: (selektor) => karta.click(selektor),
      zrzut: (plik) => karta.screenshot({ path: plik }),
      // The viewport made `w` by `h` CSS pixels, at `skala` device pixels to a CSS pixel (a
      // zoom) where given.
      rozmiar: (w, h, skala) => karta.setViewport({ ...widok, width: w, height: h,
                                                     deviceScaleFactor: skala || widok.deviceScaleFactor }),
    };
  };
  return {
    silnik,
    przegladarka,
    ...(await naKarcie({ width: szerokosc, height: wysokosc })),
    // Another tab with puppeteer's viewport options, and a phone's: 390 by 844 CSS pixels,
    // touch and all (Chromium's emulation).
    nowaKarta: naKarcie,
    telefon: () => naKarcie({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                              hasTouch: true }),
    zamknij: async () => {
      await przegladarka.close();
      fs.rmSync(katalog, { recursive: true, force: true });
    },
  };
}

function wolnyPort() {
  return new Promise((gotowe, blad) => {
    const serwer = net.createServer();
    serwer.on('error', blad);
    serwer.listen(0, '127.0.0.1', () => {
      const { port } = serwer.address();
      serwer.close(() => gotowe(port));
    });
  });
}

// The driver answers once it listens, which on a loaded machine takes a while: it is asked
// until then, for up to 60 s. A port found free can be taken before the driver binds it, and the
// driver then exits: it is started again on another port. A browser that has not started within
// 60 s (once, in a CI run, none started in 600 s) is the driver's own failure: the driver is
// ended and started again, once, and the test says so.
async function webkit() {
  const { Builder, By, Key } = require('selenium-webdriver');
  let koniec = Date.now() + 60000;
  let sterownik = null;
  let ponowiono = false;
  let d;
  for (;;) {
    if (sterownik === null || sterownik.exitCode !== null) {
      const port = await wolnyPort();
      // Skia paints on the CPU: under Xvfb its GPU painting runs on Mesa's software rasteriser,
      // which once crashed MiniBrowser's web process mid-test (a segfault in swrast_dri.so).
      sterownik = spawn(process.env.WEBKITWEBDRIVER || 'WebKitWebDriver', [`--port=${port}`],
                        { stdio: 'ignore', env: { ...process.env, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1' } });
      sterownik.adres = `http://127.0.0.1:${port}`;
    }
    let czas = null;
    try {
      d = await Promise.race([
        new Builder().usingServer(sterownik.adres).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': {
            binary: process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation'],
          },
        }).build(),
        new Promise((_, nie) => {
          czas = setTimeout(() => nie(Object.assign(new Error('MiniBrowser did not start within 60 s'), { zawieszony: true })),
                            Math.max(0, koniec - Date.now()));
        }),
      ]);
      clearTimeout(czas);
      break;
    } catch (e) {
      clearTimeout(czas);
      if (e.zawieszony && !ponowiono) {
        console.log('webkit: MiniBrowser did not start within 60 s; its driver is started again, once');
        sterownik.kill('SIGKILL');
        sterownik = null;
        ponowiono = true;
        koniec = Date.now() + 60000;
        continue;
      }
      if (Date.now() > koniec) { sterownik.kill(); throw e; }
      await new Promise((r) => setTimeout(r, 250)); // the driver is still starting
    }
  }
  await d.manage().window().setRect({ width: szerokosc, height: wysokosc });
  const klucze = { Enter: Key.ENTER, Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
    Home: Key.HOME, End: Key.END, Escape: Key.ESCAPE, Tab: Key.TAB, Control: Key.CONTROL,
    Shift: Key.SHIFT, F2: Key.F2 };
  return {
    silnik: 'webkit',
    otworz: (url) => d.get(url),
    ocen: (funkcja, ...argumenty) => d.executeScript(funkcja, ...argumenty),
    wpisz: (tekst) => d.actions().sendKeys(tekst.replaceAll('\r', Key.ENTER)).perform(),
    klawisz: (nazwa, modyfikatory = []) => {
      let a = d.actions();
      for (const m of modyfikatory) a = a.keyDown(klucze[m]);
      a = a.sendKeys(klucze[nazwa] || nazwa);
      for (const m of [...modyfikatory].reverse()) a = a.keyUp(klucze[m]);
      return a.perform();
    },
    kliknij: async (selektor) => (await d.findElement(By.css(selektor))).click(),
    // The viewport made `w` by `h` CSS pixels: the window, less what the browser takes of it.
    // WebKitWebDriver cannot zoom: a scale is not made.
    rozmiar: async (w, h) => {
      let okno = { width: w, height: h };
      const widok = () => d.executeScript(() => [innerWidth, innerHeight]);
      for (let proba = 0; proba < 5; proba++) {
        const przed = await widok();
        await d.manage().window().setRect(okno);
        // The page takes the window's new size a while later: for up to 5 s, until it has.
        let [szer, wys] = przed;
        for (let czekanie = 0; czekanie < 100 && szer === przed[0] && wys === przed[1]; czekanie++) {
          if (szer === w && wys === h) return;
          await new Promise((r) => setTimeout(r, 50));
          [szer, wys] = await widok();
        }
        if (szer === w && wys === h) return;
        okno = { width: okno.width + w - szer, height: okno.height + h - wys };
      }
    },
    zrzut: async (plik) => fs.writeFileSync(plik, Buffer.from(await d.takeScreenshot(), 'base64')),
    zamknij: async () => {
      try { await d.quit(); } finally { sterownik.kill(); }
    },
  };
}

module.exports = {
  otworzPrzegladarke: (silnik) => (silnik === 'webkit' ? webkit() : puppeteerowy(silnik)),
  flagiChromium,
};
