// Figures of the web face (build/web), measured in headless Chromium:
//
//   node bench/web/measure.mjs [--runs N] [--before DIR]
//   BRINDLE_WEB_SITE=DIR node bench/web/measure.mjs ...   (another build's site)
//
// - transfer size: every file the site serves, gzip-compressed (level 9), and
//   what a first visit loads before the service worker fetches the rest (the
//   .gz siblings the build writes are those files again, so they count once);
// - first contentful paint of the page, against static-form.html beside this
//   file, a plain page with as many form controls, each loaded N times from a
//   local server into a browser context with an empty cache.
//
// With --before, another build's site (a copy of build/web made before a
// change) is loaded too, in turn with the two others, so that whatever else
// the machine does falls on all three; the median of the differences between
// each load of this site and the one of DIR beside it is printed too.
//
// Timings vary with the machine's load: compare the ratio, not the figures.

import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = process.env.BRINDLE_WEB_SITE ?? path.join(root, 'build/web');
const runsArg = process.argv.indexOf('--runs');
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 15;
const beforeArg = process.argv.indexOf('--before');
const beforeSite = beforeArg > 0 ? path.resolve(process.argv[beforeArg + 1]) : null;

function files(folder) {
  return readdirSync(folder).filter((name) => !name.endsWith('.gz')).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}

function gzipped(file) {
  return gzipSync(readFileSync(file), { level: 9 }).length;
}

async function serve(folder) {
  const server = spawn('python3', [path.join(root, 'scripts/serve-web'), folder, '--port', '0', '--quiet'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve) => {
    server.stdout.on('data', (chunk) => {
      const match = String(chunk).match(/localhost:(\d+)/);
      if (match) resolve(match[1]);
    });
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';

const all = files(site).map((file) => ({ file: path.relative(site, file), raw: statSync(file).size,
                                         gzip: gzipped(file) }));
console.log('Files served (raw, gzip -9):');
for (const f of all) console.log(`  ${f.file.padEnd(48)} ${kb(f.raw).padStart(10)} ${kb(f.gzip).padStart(10)}`);
const total = all.reduce((sum, f) => sum + f.gzip, 0);
console.log(`  ${'all files'.padEnd(48)} ${kb(all.reduce((s, f) => s + f.raw, 0)).padStart(10)} ${kb(total).padStart(10)}`);

const app = await serve(site);
const earlier = beforeSite ? await serve(beforeSite) : null;
const yardstick = await serve(here);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});

async function firstPaint(url, ready) {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  const page = await context.newPage();
  const loaded = [];
  page.on('response', (response) => loaded.push(new URL(response.url()).pathname));
  await page.goto(url);
  await page.locator(ready).first().waitFor();
  const paint = await page.evaluate(() => new Promise((resolve) => {
    const find = () => performance.getEntriesByName('first-contentful-paint')[0];
    if (find()) return resolve(find().startTime);
    new PerformanceObserver(() => find() && resolve(find().startTime)).observe({ type: 'paint', buffered: true });
  }));
  await context.close();
  return { paint, loaded };
}

const pages = { brindle: [], before: [], static: [] };
let firstVisit = [];
for (let i = 0; i < runs; ++i) {
  const ours = await firstPaint(app.url, '[role="tab"][aria-selected="true"]');
  pages.brindle.push(ours.paint);
  firstVisit = ours.loaded;
  pages.static.push((await firstPaint(yardstick.url + 'static-form.html', 'select')).paint);
  if (earlier) pages.before.push((await firstPaint(earlier.url, '[role="tab"][aria-selected="true"]')).paint);
}
await browser.close();
app.stop();
yardstick.stop();
earlier?.stop();

const firstVisitBytes = [...new Set(firstVisit)]
  .map((p) => all.find((f) => '/' + f.file === p || (p === '/' && f.file === 'index.html')))
  .filter(Boolean)
  .reduce((sum, f) => sum + f.gzip, 0);
console.log(`First visit loads ${kb(firstVisitBytes)} gzip before the service worker caches the rest`);
console.log(`First contentful paint, median of ${runs}:`);
console.log(`  Brindle             ${median(pages.brindle).toFixed(0)} ms`);
console.log(`  static form         ${median(pages.static).toFixed(0)} ms`);
console.log(`  ratio               ${(median(pages.brindle) / median(pages.static)).toFixed(2)}`);
if (earlier) {
  const differences = pages.brindle.map((paint, i) => paint - pages.before[i]);
  console.log(`  before              ${median(pages.before).toFixed(0)} ms (${beforeSite})`);
  console.log(`  ratio before        ${(median(pages.before) / median(pages.static)).toFixed(2)}`);
  console.log(`  this site - before  ${median(differences).toFixed(0)} ms (median of the ${runs} pairs)`);
}
