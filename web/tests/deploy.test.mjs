// A new build put on the host: every file but index.html and sw.js is named by
// its content (web/fingerprint.mjs) and may be kept for a year
// (scripts/serve-web), so what a browser or the service worker kept of the
// last build must never stand in for the new one. The site is built twice
// here as the build puts it together (web/assemble.cmake, with the program
// from build/wasm), the second time with a changed app.js and a changed QR
// code library, a file that only report.js names.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync,
         statSync, utimesSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { test, startServer, launchBrowser, openPage, windowShown, wasmBuild, acornFile }
  from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const fingerprint = path.join(root, 'web/fingerprint.mjs');
const kHash = /\.([0-9a-f]{8})(\.[^./]+)$/;

function filesIn(folder, top = folder) {
  return readdirSync(folder).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? filesIn(full, top) : [path.relative(top, full)];
  });
}

const plainName = (file) => file.replace(kHash, '$2');

// What web/CMakeLists.txt gives web/assemble.cmake, with the page's files, the
// program, the font and the QR code library taken from `inputs`, and a clip's
// container library from npm's package.
function assemble(site, inputs, pageFiles) {
  const appId = readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8')
    .match(/set\(BRINDLE_APP_ID (\S+)\)/)[1];
  const args = [
    `-DSITE=${site}`,
    `-DPAGE_FILES=${pageFiles.map((f) => path.join(inputs, f)).join(';')}`,
    `-DSERVICE_WORKER=${path.join(root, 'web/sw.js.in')}`,
    `-DPROGRAM=${path.join(inputs, 'brindle')}`,
    `-DFONT_SHOWN=${path.join(inputs, 'LiberationSans-Regular-Shown.woff2')}`,
    `-DFONT_REST=${path.join(inputs, 'LiberationSans-Regular-Rest.woff2')}`,
    `-DFONT_RANGES=${path.join(inputs, 'ranges.cmake')}`,
    '-DFONT_LICENCE=/usr/share/doc/fonts-liberation/copyright',
    `-DICONS=${path.join(root, 'res/icons')}`,
    `-DAPP_ID=${appId}`,
    `-DNODE=${process.execPath}`,
    `-DMODULES=${path.join(root, 'web/modules.mjs')}`,
    `-DACORN=${acornFile()}`,
    `-DPRERENDER=${path.join(root, 'web/prerender.mjs')}`,
    `-DFINGERPRINT=${fingerprint}`,
    '-DGZIP=gzip',
    `-DQRCODE=${path.join(inputs, 'qrcode.js')}`,
    `-DMEDIAINFO_JS=${path.join(root, 'node_modules/mediainfo.js/dist/esm-bundle/index.min.js')}`,
    `-DMEDIAINFO_WASM=${path.join(root, 'node_modules/mediainfo.js/dist/MediaInfoModule.wasm')}`,
    `-DMEDIAINFO_LICENCE=${path.join(root, 'node_modules/mediainfo.js/LICENSE.txt')}`,
    '-P', path.join(root, 'web/assemble.cmake'),
  ];
  return new Promise((resolve, reject) => {
    const cmake = spawn('cmake', args, { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    cmake.stdout.on('data', (chunk) => { output += chunk; });
    cmake.stderr.on('data', (chunk) => { output += chunk; });
    cmake.on('error', reject);
    cmake.on('exit', (code) => (code === 0 ? resolve()
                                           : reject(new Error(`assembling ${site} failed:\n${output}`))));
  });
}

const work = mkdtempSync(path.join(tmpdir(), 'brindle-deploy-'));
const served = path.join(work, 'served');
// Each build: its folder, and its files' names by their names without hash.
const builds = {};
let server;

before(async () => {
  const program = path.join(wasmBuild, 'app/web/brindle');
  const fonts = ['LiberationSans-Regular-Shown.woff2', 'LiberationSans-Regular-Rest.woff2', 'ranges.cmake']
    .map((file) => path.join(wasmBuild, 'web/fonts', file));
  for (const file of [program + '.js', program + '.wasm', ...fonts]) {
    if (!existsSync(file)) {
      throw new Error(`no ${file}: build the web face with "cmake --build --preset web"`);
    }
  }
  const pageFiles = readFileSync(path.join(root, 'web/CMakeLists.txt'), 'utf8')
    .match(/set\(page_files ([^)]*)\)/)[1].trim().split(/\s+/);
  // The same program and font in both: a copy, in case build/wasm is built
  // again meanwhile.
  const common = path.join(work, 'common');
  mkdirSync(common);
  for (const file of [program + '.js', program + '.wasm', ...fonts]) {
    copyFileSync(file, path.join(common, path.basename(file)));
  }
  const qrcode = readFileSync(path.join(root, 'node_modules/qrcode-generator/dist/qrcode.js'), 'utf8');
  await Promise.all([1, 2].map(async (n) => {
    const inputs = path.join(work, `inputs-${n}`);
    cpSync(common, inputs, { recursive: true });
    for (const file of pageFiles) copyFileSync(path.join(root, 'web', file), path.join(inputs, file));
    const app = readFileSync(path.join(inputs, 'app.js'), 'utf8');
    writeFileSync(path.join(inputs, 'app.js'), app + `\nwindow.brindleTestBuild = ${n};\n`);
    writeFileSync(path.join(inputs, 'qrcode.js'), n === 1 ? qrcode : qrcode + '\n// the next build\n');
    const site = path.join(work, `site-${n}`);
    await assemble(site, inputs, pageFiles);
    const names = new Map(filesIn(site).filter((f) => kHash.test(f)).map((f) => [plainName(f), f]));
    const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
    builds[n] = { site, names, version: worker.match(/const VERSION = '([^']*)'/)[1] };
  }));
  deploy(1);
  server = await startServer(served);
}, { timeout: 5 * 60 * 1000 });

after(async () => {
  await server?.stop();
  rmSync(work, { recursive: true, force: true });
});

// Puts build n on the host in place of what is there. The server tells a
// changed index.html by its date, to the second: each deploy's files are
// dated a minute after the last one's.
let deploys = 0;
function deploy(n) {
  rmSync(served, { recursive: true, force: true });
  cpSync(builds[n].site, served, { recursive: true });
  const date = Date.now() / 1000 - 3600 + 60 * ++deploys;
  for (const file of filesIn(served)) utimesSync(path.join(served, file), date, date);
}

// The files only build n has: the ones its change renamed.
function onlyIn(n) {
  const other = builds[3 - n].names;
  return [...builds[n].names.values()].filter((f) => ![...other.values()].includes(f));
}

// What the browser asks the server's origin for from now on: each path, and
// whether a service worker asked (in place of a page, or for itself).
function requestsOf(context) {
  const asked = [];
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin === new URL(server.url).origin) {
      asked.push({ path: url.pathname.slice(1), byWorker: request.serviceWorker() !== null });
    }
  });
  return asked;
}

test('each file is named by its content, and a changed file renames those that name it', () => {
  for (const n of [1, 2]) {
    const { site, names } = builds[n];
    const unnamed = filesIn(site).filter((f) => !f.endsWith('.gz') && !kHash.test(f));
    assert.deepEqual(unnamed.sort(), ['index.html', 'sw.js'], `build ${n}: only these keep their names`);
    for (const file of names.values()) {
      const digest = createHash('sha256').update(readFileSync(path.join(site, file))).digest('hex');
      assert.equal(file.match(kHash)[1], digest.slice(0, 8), `build ${n}: ${file}`);
    }
  }
  assert.deepEqual([...builds[2].names.keys()].sort(), [...builds[1].names.keys()].sort());
  const renamed = [...builds[2].names].filter(([plain, file]) => builds[1].names.get(plain) !== file)
    .map(([plain]) => plain);
  assert.deepEqual(renamed.sort(), ['app.js', 'plan.js', 'qrcode.js', 'report.js'],
                   'report.js is unchanged but names the new library, and plan.js imports report.js');
  const reportJs = readFileSync(path.join(builds[2].site, builds[2].names.get('report.js')), 'utf8');
  assert.ok(reportJs.includes(`'${builds[2].names.get('qrcode.js')}'`));
  assert.notEqual(builds[1].version, builds[2].version, 'a new worker for the new set');
});

// A small site with what web/fingerprint.mjs expects of the real one.
const kSmallSite = {
  'index.html': '<link rel="stylesheet" href="brindle.css">\n' +
                '<link rel="preload" href="brindle.wasm" as="fetch" crossorigin>\n' +
                '<link rel="preload" href="/fonts/LiberationSans-Regular-Shown.woff2" as="font" crossorigin>\n' +
                '<script src="brindle.js"></script><script src="./site.js"></script>\n' +
                '<script type="module" src="app.js"></script>\n',
  'brindle.css': '/* brindle.css: the page\'s style */\n' +
                 '@font-face { src: url(fonts/LiberationSans-Regular-Shown.woff2) format("woff2"); }\n',
  'brindle.js': 'var wasmBinaryFile;wasmBinaryFile="brindle.wasm";\n',
  'brindle.wasm': '\0asm',
  'site.js': "// Loads qrcode.js when a report needs it.\nscript.src = 'qrcode.js?v';\n",
  'app.js': "import * as site from './site.js';\n",
  'qrcode.js': 'var qrcode = 1;\n',
  'fonts/LiberationSans-Regular-Shown.woff2': 'wOF2',
  'fonts/LICENSE-LiberationSans.txt': 'The font\'s licence, which no page names.\n',
};

function runFingerprint(files, ...options) {
  const folder = mkdtempSync(path.join(tmpdir(), 'brindle-fingerprint-'));
  try {
    for (const [file, text] of Object.entries(files)) {
      mkdirSync(path.dirname(path.join(folder, file)), { recursive: true });
      writeFileSync(path.join(folder, file), text);
    }
    const run = spawnSync(process.execPath, [fingerprint, ...options, folder], { encoding: 'utf8' });
    const read = (file) => readFileSync(path.join(folder, file), 'utf8');
    const site = Object.fromEntries(filesIn(folder).map((f) => [f, read(f)]));
    return { status: run.status, stderr: run.stderr, site };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('only references are rewritten, in the forms a page writes them', () => {
  const { status, stderr, site } = runFingerprint(kSmallSite);
  assert.equal(status, 0, stderr);
  const name = (plain) => Object.keys(site).find((f) => plainName(f) === plain && f !== plain);
  const index = site['index.html'];
  for (const [plain, written] of [['brindle.css', 'href="%"'], ['brindle.wasm', 'href="%"'],
                                  ['fonts/LiberationSans-Regular-Shown.woff2', 'href="/%"'],
                                  ['brindle.js', 'src="%"'], ['site.js', 'src="./%"']]) {
    assert.ok(index.includes(written.replace('%', name(plain))), `index.html: ${plain}`);
  }
  const css = site[name('brindle.css')];
  assert.ok(css.startsWith("/* brindle.css: the page's style */"), 'a comment keeps its words');
  assert.ok(css.includes(`url(${name('fonts/LiberationSans-Regular-Shown.woff2')})`));
  assert.ok(site[name('brindle.js')].includes(`"${name('brindle.wasm')}"`));
  assert.ok(site[name('site.js')].includes(`'${name('qrcode.js')}?v'`), 'the query stays');
  assert.ok(site[name('app.js')].includes(`from './${name('site.js')}'`), 'a module\'s import');
  assert.ok(name('fonts/LICENSE-LiberationSans.txt'), 'a licence is named by its content too');
});

// What a later change could do that the renaming would not follow: the build
// stops and says so.
const kBroken = [
  { what: 'a name made of parts',
    change: { 'site.js': "script.src = 'qr' + 'code.js';\n" },
    says: /nothing refers to qrcode\.[0-9a-f]{8}\.js/ },
  { what: 'a program that names its wasm otherwise, while the page preloads it',
    change: { 'brindle.js': 'wasmBinaryFile=name+".wasm";\n' },
    says: /brindle\.[0-9a-f]{8}\.js does not name brindle\.[0-9a-f]{8}\.wasm/ },
  { what: 'files that name each other',
    change: { 'qrcode.js': "load('site.js');\n" },
    says: /refer to each other in a circle: .*qrcode\.js/ },
];

// The same, found by the check that runs once the worker is written too.
const kStale = [
  { what: 'a name without its hash, left in the worker',
    change: { 'sw.js': "const FILES = ['./', 'qrcode.js'];\n" },
    says: /sw\.js refers to qrcode\.js, which is qrcode\.[0-9a-f]{8}\.js now/ },
  { what: 'a file put in after the renaming',
    change: { 'notes.js': '' },
    says: /notes\.js has no hash of its content in its name/ },
];

test('the build stops on a reference it cannot follow', () => {
  for (const c of kBroken) {
    const { status, stderr } = runFingerprint({ ...kSmallSite, ...c.change }, ...(c.options ?? []));
    assert.equal(status, 1, c.what);
    assert.match(stderr, c.says, c.what);
  }
  const { site } = runFingerprint(kSmallSite);
  for (const c of kStale) {
    const { status, stderr } = runFingerprint({ ...site, ...c.change }, '--check');
    assert.equal(status, 1, c.what);
    assert.match(stderr, c.says, c.what);
  }
});

function headers(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (response) => {
      response.resume();
      response.on('end', () => resolve({ status: response.statusCode,
                                         cache: response.headers['cache-control'] }));
    }).on('error', reject);
  });
}

test('a file without a hash in its name is not kept', async () => {
  writeFileSync(path.join(served, 'notes.txt'), 'put here by hand\n');
  try {
    assert.deepEqual(await headers(server.url + 'notes.txt'), { status: 200, cache: 'no-cache' });
    const font = builds[1].names.get('fonts/LICENSE-LiberationSans.txt');
    assert.match((await headers(server.url + font)).cache, /immutable/);
  } finally {
    rmSync(path.join(served, 'notes.txt'));
  }
});

test('without a service worker, a page opened after a deploy runs the new build only', async () => {
  deploy(1);
  const browser = await launchBrowser({ serviceWorkers: 'block' });
  try {
    const asked = requestsOf(browser.context);
    const first = await openPage(browser.context, server.url);
    assert.equal(await first.page.evaluate(() => window.brindleTestBuild), 1);
    const wasm = builds[1].names.get('brindle.wasm');
    assert.deepEqual(asked.map((r) => r.path).filter((p) => p === wasm), [wasm],
                     'the program fetches the file the page preloads, which comes once');
    // The page says that it cannot keep itself for offline use.
    assert.deepEqual(first.problems.filter((p) => !/Service Worker registration blocked/.test(p)), []);
    await first.page.close();

    deploy(2);
    asked.length = 0;
    const second = await openPage(browser.context, server.url);
    assert.equal(await second.page.evaluate(() => window.brindleTestBuild), 2);
    const files = new Set(builds[2].names.values());
    assert.deepEqual(asked.map((r) => r.path).filter((p) => p !== '' && !files.has(p)), [],
                     'nothing but build 2');
    assert.ok(asked.some((r) => r.path === builds[2].names.get('app.js')));
    assert.deepEqual(second.problems.filter((p) => !/Service Worker registration blocked/.test(p)), []);

    // The browser has kept the last build's script for a year, under its own
    // name, which the server no longer has.
    const kept = await second.page.evaluate(async (file) => (await fetch(file)).text(),
                                            builds[1].names.get('app.js'));
    assert.match(kept, /window\.brindleTestBuild = 1;/);
  } finally {
    await browser.close();
  }
});

test('with the worker, the reload after a deploy runs the new build, and keeps it offline', async () => {
  deploy(1);
  const browser = await launchBrowser();
  try {
    const { page, problems } = await openPage(browser.context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal(await page.evaluate(() => window.brindleTestBuild), 1);

    deploy(2);
    const asked = requestsOf(browser.context);
    await page.reload();
    await windowShown(page);
    assert.equal(await page.evaluate(() => window.brindleTestBuild), 2, 'the reload runs the new build');
    const old = new Set(onlyIn(1));
    assert.deepEqual(asked.filter((r) => old.has(r.path)), [], 'nothing of build 1 is asked for');
    const wasm = builds[2].names.get('brindle.wasm');
    assert.equal(asked.filter((r) => r.path === wasm && !r.byWorker).length, 1,
                 'the page asks for the program once');

    // The new worker takes over with the new build's files, and the page
    // opens from them with the server gone.
    await page.evaluate(async (version) => {
      while ((await caches.keys()).join() !== version ||
             navigator.serviceWorker.controller?.state !== 'activated') {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }, builds[2].version);
    await server.stop();
    await page.reload();
    await windowShown(page);
    assert.equal(await page.evaluate(() => window.brindleTestBuild), 2, 'offline');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.stop();
    server = await startServer(served);
  }
});

// A host in front of the served site whose connection can be slowed: each
// request is passed on to scripts/serve-web after `delay` ms, or held
// unanswered while the delay is Infinity, until it changes. `asked` is every
// path asked for; `held()` the paths still waiting for their answer.
async function startSlowHost(upstream) {
  const waiting = new Set();
  const sockets = new Set();
  let delay = 0;
  const later = (entry) => setTimeout(() => {
    if (waiting.delete(entry)) entry.passOn();
  }, delay);
  const host = http.createServer((request, response) => {
    const entry = {
      path: request.url.slice(1),
      passOn() {
        const onward = http.request(upstream + entry.path, { method: request.method,
                                                             headers: request.headers }, (answer) => {
          response.writeHead(answer.statusCode, answer.headers);
          answer.pipe(response);
        });
        onward.on('error', () => response.destroy());
        onward.end();
      },
    };
    slow.asked.push(entry.path);
    waiting.add(entry);
    response.on('close', () => waiting.delete(entry));
    if (delay !== Infinity) later(entry);
  });
  host.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => host.listen(0, '127.0.0.1', resolve));
  const slow = {
    url: `http://127.0.0.1:${host.address().port}/`,
    asked: [],
    held: () => [...waiting].map((entry) => entry.path),
    setDelay(ms) {
      delay = ms;
      if (ms !== Infinity) for (const entry of waiting) later(entry);
    },
    stop: () => new Promise((resolve) => {
      for (const socket of sockets) socket.destroy();
      host.close(resolve);
    }),
  };
  return slow;
}

// The time a page waits for the server before the worker answers with the
// page it keeps (kServerPatience in web/sw.js.in), and what the tests allow
// around it.
const kPatience = 3000;

test('on a connection that stalls the worker answers with the page it keeps, once it has waited', async () => {
  deploy(1);
  const host = await startSlowHost(server.url);
  const browser = await launchBrowser();
  try {
    const { page, problems } = await openPage(browser.context, host.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    // The next build is on the host, which accepts every request from now on
    // and answers none: the kept page, build 1, opens from the worker's files.
    deploy(2);
    host.setDelay(Infinity);
    host.asked.length = 0;
    const started = Date.now();
    await page.reload({ waitUntil: 'commit' });
    const waited = Date.now() - started;
    await windowShown(page);
    assert.equal(await page.evaluate(() => window.brindleTestBuild), 1);
    assert.ok(host.held().includes(''), 'the page was asked of the host, which has not answered');
    assert.ok(waited >= kPatience - 500, `the host was given its time (${waited} ms)`);
    assert.ok(waited < kPatience + 15000, `then the kept page came (${waited} ms)`);
    const kept = new Set(builds[1].names.values());
    assert.deepEqual(host.asked.filter((p) => kept.has(p)), [], 'build 1 came from the worker');

    // Slow, but within the time: the host's page, the new build's.
    host.setDelay(kPatience / 6);
    await page.reload({ waitUntil: 'commit' });
    await windowShown(page);
    assert.equal(await page.evaluate(() => window.brindleTestBuild), 2, 'the new build');

    // A page the worker does not keep is waited for, however long it takes.
    writeFileSync(path.join(served, 'notes.txt'), 'put here by hand\n');
    host.setDelay(kPatience + 1500);
    const notes = await page.goto(host.url + 'notes.txt');
    assert.equal(notes.status(), 200);
    assert.equal(await page.evaluate(() => document.body.innerText.trim()), 'put here by hand');
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await host.stop();
    rmSync(path.join(served, 'notes.txt'), { force: true });
  }
});

// Adds the window's recorder to the site and presses Print report, and tells
// what the report shows once it is drawn and the page prints.
async function printedReport(page) {
  const before = await page.locator('#site-table tbody tr[data-recorder]').count();
  await page.locator('#site-add').click();
  await page.waitForFunction((n) => {
    return document.querySelectorAll('#site-table tbody tr[data-recorder]').length === n;
  }, before + 1);
  return page.evaluate(() => new Promise((resolve) => {
    window.print = () => {
      const img = document.querySelector('#report .report-link img');
      const notice = document.getElementById('notice');
      resolve({ code: !img.hidden && img.src.startsWith('data:image/'),
                address: document.querySelector('#report .report-address').textContent,
                notice: notice.hidden ? null : notice.innerText, build: window.brindleTestBuild });
    };
    document.getElementById('site-print').click();
  }));
}

test('a page left open on the last build draws its QR code after the next build\'s worker took over', async () => {
  deploy(1);
  const browser = await launchBrowser();
  try {
    const { page, problems } = await openPage(browser.context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    // The browser looks for a new worker, as it does when another tab opens
    // the site; the new one takes this page over with build 2's files only.
    deploy(2);
    await page.evaluate(async (version) => {
      await (await navigator.serviceWorker.getRegistration()).update();
      while ((await caches.keys()).join() !== version ||
             navigator.serviceWorker.controller?.state !== 'activated') {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }, builds[2].version);
    // What the browser's own cache holds of build 1 may be gone too: it is a
    // cache, and nothing the page counts on.
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send('Network.clearBrowserCache');

    const report = await printedReport(page);
    assert.equal(report.build, 1);
    assert.equal(report.code, true, 'the QR code is drawn');
    assert.equal(report.notice, null);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
  }
});

test('a page that cannot load the QR code says to reload, and the reload draws it', async () => {
  deploy(1);
  // No worker, and the deploy lands while the page loads: the library the
  // page names is gone when the page asks for it.
  const browser = await launchBrowser({ serviceWorkers: 'block' });
  try {
    const gone = builds[1].names.get('qrcode.js');
    let deployed = false;
    await browser.context.route(`**/${gone}`, (route) => {
      if (!deployed) deploy(2);
      deployed = true;
      return route.continue();
    });
    const { page, problems } = await openPage(browser.context, server.url);
    const missing = await printedReport(page);
    assert.equal(missing.build, 1);
    assert.equal(missing.code, false);
    assert.match(missing.notice, /QR code could not be loaded.*Reload the page/);
    assert.match(missing.address, /\(the QR code could not be loaded: reload the page to draw it\)$/,
                 'the paper says so too');
    // The report's layout, asked for beside the library, may land on the
    // deploy too; Print report asks for it again, from the new build.
    const layout = builds[1].names.get('paper.js');
    const expected = (p) => /Service Worker registration blocked|status of 404/.test(p) ||
                            p.includes(gone) || p.includes(layout);
    assert.deepEqual(problems.filter((p) => !expected(p)), []);
    assert.ok(problems.some((p) => p === `HTTP 404: ${server.url}${gone}`), 'the library was asked for');

    // The address keeps the site: the reload opens it in the new build.
    await page.reload();
    await windowShown(page);
    const drawn = await printedReport(page);
    assert.equal(drawn.build, 2);
    assert.equal(drawn.code, true);
    assert.equal(drawn.notice, null);
    assert.doesNotMatch(drawn.address, /could not be loaded/);
    assert.equal(await page.locator('#site-table tbody tr[data-recorder]').count(), 2);
  } finally {
    await browser.close();
  }
});
