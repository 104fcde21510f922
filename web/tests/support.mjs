// What the browser tests share: the site served as `make web` serves it,
// Debian's Chromium on a fresh profile, a page watched for every error, the
// window's state read from the DOM by the element contract, and the same
// actions run through `brindle-calc --replay` for the answer to compare with.

import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after, test as nodeTest } from 'node:test';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.BRINDLE_WEB_SITE ?? path.join(root, 'build/web');
export const brindleCalc = process.env.BRINDLE_CALC ?? path.join(root, 'build/dev/cli/brindle-calc');
export const wasmBuild = process.env.BRINDLE_WASM_BUILD ?? path.join(root, 'build/wasm');
const chromiumPath = process.env.BRINDLE_CHROMIUM ?? '/usr/bin/chromium';

export const kTabCount = 5;

// The ECMAScript parser web/modules.mjs reads the page's scripts with, as the
// web build found it.
export function acornFile() {
  const cache = readFileSync(path.join(wasmBuild, 'CMakeCache.txt'), 'utf8');
  return cache.match(/^BRINDLE_ACORN:FILEPATH=(.*)$/m)[1];
}

// A test of the page: fails after five minutes instead of hanging the run
// (set here, not on the command line: Debian 12's Node 18 has no
// --test-timeout).
export function test(name, fn) {
  return nodeTest(name, { timeout: 5 * 60 * 1000 }, fn);
}

// Serves the site (or a copy of it in folder) with scripts/serve-web on a free
// port.
export async function startServer(folder = site) {
  if (!existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`no web face in ${folder}: build it with "cmake --build --preset web"`);
  }
  const server = spawn('python3', [path.join(root, 'scripts/serve-web'), folder, '--port', '0', '--quiet'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = seen.match(/http:\/\/localhost:(\d+)\//);
      if (match) resolve(`http://127.0.0.1:${match[1]}/`);
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended with ${code}`)));
  });
  return {
    url,
    stop: () => new Promise((resolve) => {
      if (server.exitCode !== null || server.signalCode !== null) return resolve();
      server.on('exit', resolve);
      server.kill();
    }),
  };
}

// A phone held upright, as Chromium's device emulation makes one: the page is
// laid out 360 px wide, touched rather than clicked, drawn at two device
// pixels to the pixel.
export const kPhone = {
  viewport: { width: 360, height: 740 },
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 2,
};

// Chromium with a profile of its own, which goes when the browser closes.
// The options are the browser context's (viewport, locale, isMobile, ...).
export async function launchBrowser(options = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'brindle-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 900, height: 700 },
    locale: 'en-US',
    ...options,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page and keeps every problem it reports: console errors, uncaught
// exceptions, failed requests, HTTP errors and anything its Content Security
// Policy refused. Chromium names most refusals on the console too, but not an
// eval that the page's own code catches, so the page's securitypolicyviolation
// events are reported as well (a refusal may then show twice).
export async function openPage(context, url) {
  const page = await context.newPage();
  const problems = [];
  await page.exposeBinding('brindleTestRefused', (_source, refusal) => {
    problems.push(`refused by the Content Security Policy: ${refusal}`);
  });
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      window.brindleTestRefused(`${event.effectiveDirective} ${event.blockedURI} ` +
                                `at ${event.sourceFile}:${event.lineNumber}`);
    });
  });
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  page.on('requestfailed', (request) => {
    problems.push(`failed: ${request.url()} ${request.failure()?.errorText}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  await page.goto(url);
  await windowShown(page);
  return { page, problems };
}

// The program's window, not the picture of its start state that index.html
// brings.
export async function windowShown(page) {
  await page.locator('.dialog.main:not([data-prerendered]) [data-id="1000"] ' +
                     '[role="tab"][aria-selected="true"]').waitFor();
}

// Does `act` to the page, which opens an address in the page as it stands,
// and waits for the window the program makes anew for it: a main window
// other than the one shown before (the page reads every action of the
// address into the window before the new one is on view). Fails if the page
// was loaded again, which ends the value the page holds.
export async function reopenedBy(page, act) {
  await page.evaluate(() => {
    document.querySelector('.dialog.main').dataset.testBefore = '';
    window.brindleTestSamePage = performance.timeOrigin;
  });
  await act();
  await page.locator('.dialog.main:not([data-test-before])').waitFor({ state: 'attached' });
  await windowShown(page);
  const same = await page.evaluate(() => window.brindleTestSamePage === performance.timeOrigin);
  if (!same) throw new Error('the page was loaded again');
}

// What a user sees of the page: the window as domState reads it, the notice,
// the Plan panel and its site, and the address.
export async function pageState(page) {
  const window = await domState(page);
  const around = await page.evaluate(() => {
    const shown = (id) => {
      const el = document.getElementById(id);
      return el.hidden ? null : el.innerText;
    };
    const fields = [...document.querySelectorAll('#plan input')].map((input) => input.value);
    return {
      notice: shown('notice'), plan: shown('plan'), fields,
      siteNotes: shown('site-notes'), closed: shown('closed'), address: location.href,
    };
  });
  return { window, ...around };
}

// The window's state as brindle-calc --replay writes it, read from the DOM.
export function domState(page) {
  return page.evaluate(() => {
    const tabs = [...document.querySelectorAll('[data-id="1000"] [role="tab"]')];
    const pages = tabs.map((tab) => document.getElementById(tab.getAttribute('aria-controls')));
    const visible = [];
    pages.forEach((p, i) => { if (!p.hidden) visible.push(i); });
    const control = (el) => {
      if (el instanceof HTMLSelectElement) {
        return {
          items: [...el.options].map((o) => [o.text, Number(o.value)]),
          sel: el.selectedIndex,
          enabled: !el.disabled,
        };
      }
      if (el instanceof HTMLInputElement && el.type === 'checkbox') {
        return { checked: el.checked, enabled: !el.disabled };
      }
      if (el.classList.contains('static')) return { text: el.innerText };
      return null;
    };
    const controls = {};
    const add = (el) => {
      const state = control(el);
      if (state) controls[el.dataset.id] = state;
    };
    add(document.querySelector('select[data-id="1004"]'));
    const shown = pages.find((p) => !p.hidden);
    if (shown) {
      [...shown.querySelectorAll('[data-id]')]
        .sort((a, b) => Number(a.dataset.id) - Number(b.dataset.id))
        .forEach(add);
    }
    return {
      tab: tabs.findIndex((tab) => tab.getAttribute('aria-selected') === 'true'),
      visible,
      label: document.querySelector('[data-id="1003"]').innerText,
      controls,
    };
  });
}

// Runs the lines through brindle-calc --replay: one record for the start and
// one per action. It exits 1 when an action was refused, which its record
// says.
export function calcReplay(lines) {
  const dir = mkdtempSync(path.join(tmpdir(), 'brindle-replay-'));
  try {
    const file = path.join(dir, 'actions.replay');
    writeFileSync(file, lines.join('\n') + '\n');
    const run = spawnSync(brindleCalc, ['--replay', file], { encoding: 'utf8' });
    const records = run.stdout.trim().split('\n').map((line) => JSON.parse(line));
    const refused = records.some((record) => 'refused' in record);
    if (run.status !== (refused ? 1 : 0)) {
      throw new Error(`brindle-calc --replay exited with ${run.status}: ${run.stderr}`);
    }
    return records;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The record's state, without what only the command line writes.
export function stateOf(record) {
  return { tab: record.tab, visible: record.visible, label: record.label, controls: record.controls };
}

// The shown control with this number, on the main window or the page on view.
export function shownControl(page, id) {
  return page.locator(`[data-id="${id}"]:visible`);
}

// Performs an action line as a user does, by clicks (or, with touch, taps)
// and choices on the page. Returns null when the action was taken, or what
// kept the user from it.
export async function performAsUser(page, line, { touch = false } = {}) {
  const press = (locator) => (touch ? locator.tap() : locator.click());
  const words = line.trim().split(/\s+/);
  const [verb, first, second] = words;
  const number = (word) => (/^-?\d+$/.test(word ?? '') ? Number(word) : NaN);
  if (verb === 'tab' && words.length === 2 && !Number.isNaN(number(first))) {
    const tab = page.locator('[data-id="1000"] [role="tab"]').nth(number(first));
    if (number(first) < 0 || !(await tab.count())) return 'no such tab';
    await press(tab);
    return null;
  }
  if ((verb === 'select' && words.length === 3) || (verb === 'click' && words.length === 2)) {
    if (Number.isNaN(number(first)) || (verb === 'select' && Number.isNaN(number(second)))) {
      return 'not a number';
    }
    const control = shownControl(page, number(first));
    if (!(await control.count())) return 'not shown';
    if (await control.isDisabled()) return 'disabled';
    const tag = await control.evaluate((el) => el.tagName.toLowerCase() + ':' + (el.type ?? ''));
    if (verb === 'select') {
      if (!tag.startsWith('select')) return 'not a list';
      if (number(second) < 0 || number(second) >= (await control.locator('option').count())) {
        return 'no such entry';
      }
      await control.selectOption({ index: number(second) });
      return null;
    }
    if (!tag.startsWith('button') && tag !== 'input:checkbox') return 'not a button';
    await press(control);
    return null;
  }
  return 'not an action a user can take';
}

// Prints the site's report as its Print report button does, to an A4 PDF in
// `dir`: the PDF's path and its text as poppler's pdftotext lays it out, each
// run of blanks one space.
export async function printedReport(page, dir) {
  await page.evaluate(() => new Promise((resolve) => {
    window.print = resolve;
    document.getElementById('site-print').click();
  }));
  const pdf = path.join(dir, 'report.pdf');
  writeFileSync(pdf, await page.pdf({ format: 'A4' }));
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  return { pdf, text: text.replace(/[ \t]+/g, ' ') };
}

// A browser for the tests of one file, started before them and closed after:
// read `holder.browser` inside a test.
export function browseAs(options) {
  const holder = {};
  before(async () => {
    holder.browser = await launchBrowser(options);
  });
  after(async () => {
    await holder.browser?.close();
  });
  return holder;
}

// The served site and a browser for the tests of one file: started before
// them, stopped after. Read `shared.server` and `shared.browser` inside a test.
export function serveAndBrowse() {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.stop();
  });
  return shared;
}
