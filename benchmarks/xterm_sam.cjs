// xterm.js alone, for the benchmarks' floors: the package the page bundles, bundled by esbuild
// as one script that sets window.Terminal, and its style sheet; each as text for a page of
// their own.
'use strict';
const fs = require('fs');
const path = require('path');
const esbuild = require('esbuild');

const katalog = () => path.dirname(require.resolve('@xterm/xterm/package.json'));

module.exports = {
  // The script, safe inside a script element.
  skrypt: () => esbuild.buildSync({
    stdin: { contents: "import { Terminal } from '@xterm/xterm'; window.Terminal = Terminal;", resolveDir: katalog() },
    bundle: true, format: 'iife', minifyWhitespace: true, write: false,
  }).outputFiles[0].text.replaceAll('</script', '<\\/script'),
  styl: () => fs.readFileSync(path.join(katalog(), 'css', 'xterm.css'), 'utf8'),
};
