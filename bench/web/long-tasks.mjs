// The web face's start-up on the main thread: its long tasks (over 50 ms),
// which keep a phone from answering a tap while they run.
//
//   node bench/web/long-tasks.mjs [--runs N] [--desktop] [--slow-4g] [--trace] [SITE [BEFORE]]
//
// SITE (build/web by default) is opened N times (9) in Debian's Chromium as
// Lighthouse's phone opens it: 412 by 823 pixels, 1.75 device pixels to the
// pixel, a touch screen, and the processor slowed four times (--desktop: a
// large window at full speed); with --slow-4g, the network is slowed as
// Lighthouse's phone has it (150 ms to and fro, 1.6 Mbit/s down, 750 kbit/s
// up), so that the files the page asks for share the little there is. Each load starts from an empty cache and is
// followed until the program's window has replaced the picture of the start
// state and three quiet seconds have passed. For each load it takes the first
// and the largest contentful paint, when the program's window appeared, and
// the long tasks as the page's PerformanceObserver sees them: their blocking
// time (the part of each over 50 ms) after the first paint, as Lighthouse
// counts it, and the longest. It prints the medians.
//
// With BEFORE, another build of the site (a copy of build/web made before a
// change), the two are loaded alternately, so that whatever else the machine
// does falls on both, and the median of the pairs' differences is printed
// too. --trace records one more load of SITE with Chromium's tracing and
// prints what each long task spent its time on.
//
// Timings follow the machine's load: compare paired runs, not the figures.

import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');

const args = process.argv.slice(2);
function option(name) {
  const at = args.indexOf(name);
  if (at < 0) return null;
  return args.splice(at, name.startsWith('--runs') ? 2 : 1).at(-1);
}
const runs = Number(option('--runs') ?? 9);
const desktop = option('--desktop') !== null;
const traced = option('--trace') !== null;
const slow4g = option('--slow-4g') !== null;
const sites = (args.length > 0 ? args : ['build/web']).map((s) => path.resolve(s));
if (sites.length > 2 || !(runs > 0)) {
  console.error('usage: node bench/web/long-tasks.mjs [--runs N] [--desktop] [--slow-4g] [--trace] ' +
                '[SITE [BEFORE]]');
  process.exit(2);
}

const kForm = desktop
  ? { context: { viewport: { width: 1350, height: 940 } }, slowdown: 1 }
  : { context: { viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true,
                 hasTouch: true },
      slowdown: 4 };
const kQuietMs = 3000;
const kBlockingOver = 50;

async function serve(folder) {
  const server = spawn('python3', [path.join(root, 'scripts/serve-web'), folder, '--port', '0', '--quiet'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = String(chunk).match(/localhost:(\d+)/);
      if (match) resolve(match[1]);
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended with ${code} for ${folder}`)));
  });
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// Watches the load from its start: paints, long tasks, and the moment the
// program's window takes the picture's place in #window-view, or the picture
// over.
function watch() {
  const seen = { longTasks: [], lcp: 0, shown: 0 };
  window.brindleBench = seen;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) seen.longTasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) seen.lcp = e.startTime;
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  document.addEventListener('DOMContentLoaded', () => {
    const view = document.getElementById('window-view');
    const look = () => {
      if (!seen.shown && view.querySelector('.dialog.main:not([data-prerendered])')) {
        seen.shown = performance.now();
      }
    };
    // The program makes its window anew, or takes the picture over and
    // unmarks it.
    new MutationObserver(look).observe(view, { childList: true, subtree: true, attributes: true,
                                               attributeFilter: ['data-prerendered'] });
    look();
  });
}

async function load(browser, url, trace) {
  const context = await browser.newContext(kForm.context);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: kForm.slowdown });
  if (slow4g) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: 1.6 * 1024 * 1024 / 8,
      uploadThroughput: 750 * 1024 / 8,
    });
  }
  await page.addInitScript(watch);
  if (trace) {
    await browser.startTracing(page, {
      categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm',
                   'toplevel', 'loading', 'blink.user_timing'],
    });
  }
  await page.goto(url);
  const seen = await page.evaluate((quiet) => new Promise((resolve, reject) => {
    const wait = () => {
      const shown = window.brindleBench.shown;
      if (!shown && performance.now() > 60000) reject(new Error("the program's window did not show"));
      if (shown && performance.now() > shown + quiet) {
        const fcp = performance.getEntriesByName('first-contentful-paint')[0];
        resolve({ ...window.brindleBench, fcp: fcp ? fcp.startTime : 0 });
      } else {
        setTimeout(wait, 100);
      }
    };
    wait();
  }), kQuietMs);
  const events = trace ? JSON.parse(await browser.stopTracing()).traceEvents : null;
  await context.close();
  const after = seen.longTasks.filter(([start]) => start >= seen.fcp);
  return {
    fcp: seen.fcp,
    lcp: seen.lcp,
    shown: seen.shown,
    blocking: after.reduce((sum, [, d]) => sum + Math.max(0, d - kBlockingOver), 0),
    longest: Math.max(0, ...seen.longTasks.map(([, d]) => d)),
    count: seen.longTasks.length,
    events,
    url,
  };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

const kFigures = [
  ['fcp', 'first contentful paint'], ['lcp', 'largest contentful paint'],
  ['shown', "program's window shown"], ['blocking', 'blocking time after FCP'],
  ['longest', 'longest task'], ['count', 'long tasks'],
];

function figure(key, value) {
  return key === 'count' ? value.toFixed(1).padStart(8) + '   ' : value.toFixed(0).padStart(8) + ' ms';
}

// A long task of a trace, with the events in it that took the most time.
function describeTrace(events, url) {
  const port = new URL(url).port;
  const parse = events.find((e) => e.name === 'ParseHTML' &&
                                   String(e.args?.beginData?.url ?? '').includes(`:${port}/`));
  if (!parse) return;
  const thread = events.filter((e) => e.pid === parse.pid && e.tid === parse.tid && e.ph === 'X');
  const start = events.filter((e) => e.name === 'navigationStart' && e.pid === parse.pid &&
                                     String(e.args?.data?.documentLoaderURL ?? '').includes(`:${port}/`))
    .reduce((latest, e) => Math.max(latest, e.ts), parse.ts);
  const kInteresting = /^(EvaluateScript|FunctionCall|v8\.callFunction|ParseHTML|ParseAuthorStyleSheet|UpdateLayoutTree|Layout|Paint|PrePaint|Commit|MajorGC|MinorGC|EventDispatch|TimerFire|FireAnimationFrame|RunMicrotasks|v8\.wasm\.\w+|wasm\.\w+|BlinkScheduler_PerformMicrotaskCheckpoint|v8\.compile|v8\.run|V8\.DeserializeContext|DocumentLoader::CommitNavigation)$/;
  for (const task of thread.filter((e) => e.name === 'RunTask' && e.dur > kBlockingOver * 1000)) {
    console.log(`  task at ${((task.ts - start) / 1000).toFixed(0)} ms, ${(task.dur / 1000).toFixed(0)} ms:`);
    const inside = thread.filter((e) => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur &&
                                        e.dur >= 5000 && kInteresting.test(e.name));
    for (const e of inside) {
      const data = e.args?.data ?? {};
      const where = [data.url ? data.url.replace(/.*\//, '') : '', data.functionName ?? '', data.type ?? '']
        .filter(Boolean).join(' ');
      console.log(`    ${((e.ts - task.ts) / 1000).toFixed(0).padStart(5)} ms +` +
                  `${(e.dur / 1000).toFixed(0).padStart(4)} ms  ${e.name} ${where}`);
    }
  }
}

const servers = await Promise.all(sites.map(serve));
const browser = await chromium.launch({
  executablePath: process.env.BRINDLE_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run'],
});
try {
  const results = sites.map(() => []);
  const [load1] = readFileSync('/proc/loadavg', 'utf8').split(' ');
  for (let i = 0; i < runs; ++i) {
    for (let s = 0; s < sites.length; ++s) results[s].push(await load(browser, servers[s].url, false));
  }
  const [load2] = readFileSync('/proc/loadavg', 'utf8').split(' ');
  console.log(`${desktop ? 'Desktop' : 'Phone, processor slowed 4 times'}` +
              `${slow4g ? ', on slow 4G' : ''}: median of ${runs} loads` +
              ` (load average ${load1} before, ${load2} after)`);
  const heads = sites.length > 1 ? ['site', 'before', 'difference'] : ['site'];
  console.log(`  ${''.padEnd(26)}${heads.map((h) => h.padStart(11)).join(' ')}`);
  for (const [key, title] of kFigures) {
    const cells = results.map((r) => figure(key, median(r.map((x) => x[key]))));
    if (sites.length > 1) {
      cells.push(figure(key, median(results[0].map((x, i) => x[key] - results[1][i][key]))));
    }
    console.log(`  ${title.padEnd(26)}${cells.join(' ')}`);
  }
  if (traced) {
    console.log(`Long tasks of one traced load of ${sites[0]}:`);
    const one = await load(browser, servers[0].url, true);
    describeTrace(one.events, one.url);
  }
} finally {
  await browser.close();
  servers.forEach((s) => s.stop());
}
