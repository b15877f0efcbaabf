// The module '#kod-sortowania' under node, for the tests of the page's modules: made at load from
// the sources' headers, as the page's build makes it (web/budowa/kod_sortowania.cjs).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { modulKodu } = createRequire(import.meta.url)('./kod_sortowania.cjs');
const czytaj = (plik) => readFileSync(new URL('../../' + plik, import.meta.url), 'utf8');
const tekst = modulKodu(czytaj('src/numbers/sortowanie.hpp'), 'src/numbers/sortowanie.hpp',
                        czytaj('src/numbers/kroki.hpp'));
const modul = await import('data:text/javascript,' + encodeURIComponent(tekst));

export const { rodzaje, rodzaj, kod } = modul;
