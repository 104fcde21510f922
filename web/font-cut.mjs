// Cuts the dialog font in two for the page: the characters its own texts
// show, which is all a first visit fetches, and the rest of the font's own:
//
//   node web/font-cut.mjs FONT.ttf OUT_DIR UNICODES PYFTSUBSET TTX WOFF2_COMPRESS
//
// writes OUT_DIR/NAME-Shown.woff2 (NAME: FONT's name), the font with only the
// characters UNICODES lists ("U+0020-007E,U+00D7"), OUT_DIR/NAME-Rest.woff2
// with every other character FONT has, and OUT_DIR/ranges.cmake, which sets
// FONT_SHOWN_RANGE and FONT_REST_RANGE to the characters of each as CSS
// unicode-range values. With those ranges in the page's style sheet, the
// browser fetches the rest only for a text that holds one of its characters
// (a name typed into the site, say), and never for one FONT does not have at
// all (Hangul, which the platform's font shows).
//
// Both keep every glyph's outline and metrics, kerning and the font's names,
// so every text and box stays where it is, and leave out the TrueType hinting
// instructions, two thirds of the size: macOS never uses them, and Chromium on
// Linux draws the page the same to the pixel with or without them (its text
// is hinted "slight"). Windows may draw the small sizes a little softer.

import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import path from 'node:path';

const [font, out, unicodes, pyftsubset, ttx, woff2Compress] = process.argv.slice(2);
if (!woff2Compress) {
  console.error('usage: node web/font-cut.mjs FONT.ttf OUT_DIR UNICODES PYFTSUBSET TTX WOFF2_COMPRESS');
  process.exit(2);
}

function fail(message) {
  console.error(`web/font-cut.mjs: ${message}`);
  process.exit(1);
}

// "U+0020-007E,U+00D7" as code points.
function codePoints(list) {
  const points = new Set();
  for (const part of list.split(',')) {
    const match = part.trim().match(/^U\+([0-9A-Fa-f]{1,6})(?:-([0-9A-Fa-f]{1,6}))?$/);
    if (!match) fail(`"${part}" is not U+HEX or U+HEX-HEX`);
    const first = parseInt(match[1], 16);
    const last = match[2] !== undefined ? parseInt(match[2], 16) : first;
    if (last < first) fail(`"${part}" ends before it starts`);
    for (let c = first; c <= last; ++c) points.add(c);
  }
  return points;
}

// Code points as a unicode-range value, runs joined: "U+20-7E, U+A0".
function unicodeRange(points) {
  const sorted = [...points].sort((a, b) => a - b);
  const runs = [];
  for (const c of sorted) {
    const run = runs.at(-1);
    if (run && c === run[1] + 1) run[1] = c;
    else runs.push([c, c]);
  }
  const hex = (c) => c.toString(16).toUpperCase();
  return runs.map(([a, b]) => (a === b ? `U+${hex(a)}` : `U+${hex(a)}-${hex(b)}`)).join(', ');
}

mkdirSync(out, { recursive: true });
const name = path.basename(font, path.extname(font));
const shown = codePoints(unicodes);

// The characters the font has, from its character maps.
const cmap = path.join(out, `${name}.cmap.ttx`);
execFileSync(ttx, ['-q', '-t', 'cmap', '-o', cmap, font], { stdio: ['ignore', 'ignore', 'inherit'] });
const own = new Set([...readFileSync(cmap, 'utf8').matchAll(/<map code="0x([0-9a-fA-F]+)"/g)]
  .map((m) => parseInt(m[1], 16)));
rmSync(cmap);
const missing = [...shown].filter((c) => !own.has(c));
if (missing.length) fail(`${font} has no ${unicodeRange(missing)}`);
// Control characters draw nothing.
const rest = new Set([...own].filter((c) => !shown.has(c) && c >= 0x20 && !(c >= 0x7f && c < 0xa0)));

function cut(part, points) {
  const ttf = path.join(out, `${name}-${part}.ttf`);
  execFileSync(pyftsubset, [font, `--unicodes=${unicodeRange(points).replaceAll(' ', '')}`,
                            '--layout-features=*', '--no-hinting', '--drop-tables+=FFTM',
                            `--output-file=${ttf}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  execFileSync(woff2Compress, [ttf], { stdio: ['ignore', 'ignore', 'inherit'] });
  rmSync(ttf);
}
cut('Shown', shown);
cut('Rest', rest);

writeFileSync(path.join(out, 'ranges.cmake'),
              `set(FONT_SHOWN_RANGE "${unicodeRange(shown)}")\n` +
              `set(FONT_REST_RANGE "${unicodeRange(rest)}")\n`);
