// The site as it is built and served: each text file and the program packed
// beside itself and sent packed to a client that takes gzip, the page and the
// service worker asked for again on every visit while the rest is kept, and a
// Content Security Policy that the page keeps to and the browser enforces.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync }
  from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gunzipSync, gzipSync } from 'node:zlib';
import { test, site, startServer, launchBrowser, openPage, windowShown } from './support.mjs';

const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
                "img-src 'self' data:";
const kPacked = /\.(html|css|js|webmanifest|svg|txt|wasm)$/;

function filesIn(folder, top = folder) {
  return readdirSync(folder).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? filesIn(full, top) : [path.relative(top, full)];
  });
}

// The file of the site that the build named `plain` before it put the hash of
// its content into the name.
function named(plain) {
  const file = filesIn(site).find((f) => f !== plain && f.replace(/\.[0-9a-f]{8}(\.[^./]+)$/, '$1') === plain);
  assert.ok(file, `${plain} is in the site under a name with its hash`);
  return file;
}

function get(url, headers = {}, agent = undefined) {
  return new Promise((resolve, reject) => {
    const request = http.get(url, { headers, agent }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks),
                                         reused: request.reusedSocket }));
      response.on('error', reject);
    }).on('error', reject);
  });
}

test('every text file and the program have a reproducible gzip sibling that the worker does not list', () => {
  const all = filesIn(site);
  const plain = all.filter((f) => !f.endsWith('.gz'));
  assert.deepEqual(all.filter((f) => f.endsWith('.gz')).sort(),
                   plain.filter((f) => kPacked.test(f)).map((f) => f + '.gz').sort(),
                   'a sibling for each text file and brindle.wasm, and for nothing else');
  for (const file of plain.filter((f) => kPacked.test(f))) {
    const packed = readFileSync(path.join(site, file + '.gz'));
    assert.deepEqual(gunzipSync(packed), readFileSync(path.join(site, file)), file);
    // gzip's header: no name (flag 0x08), no time, the slowest packing (2).
    assert.equal(packed[3] & 0x08, 0, `${file}: no name`);
    assert.equal(packed.readUInt32LE(4), 0, `${file}: no time`);
    assert.equal(packed[8], 2, `${file}: packed with -9`);
  }

  const worker = readFileSync(path.join(site, 'sw.js'), 'utf8');
  const list = (name) => JSON.parse(worker.match(new RegExp(`const ${name} = (\\[.*\\]);`))[1]
    .replaceAll("'", '"'));
  // Every file is the worker's: those a clip brings once asked for, the rest
  // as it installs.
  const later = list('LATER');
  assert.deepEqual(later.map((f) => f.replace(/\.[0-9a-f]{8}\./, '.')).sort(),
                   ['MediaInfoModule.wasm', 'clip.js', 'mediainfo.js']);
  assert.deepEqual([...list('FILES'), ...later].sort(),
                   ['./', ...plain.filter((f) => f !== 'sw.js')].sort());
});

// What a client asks for, with which Accept-Encoding, and whether the gzip
// sibling comes back.
const kYear = 365 * 24 * 3600;
const requests = [
  { path: '', file: 'index.html', accept: 'gzip, deflate, br', packed: true, type: 'text/html', fresh: true },
  { path: 'index.html', accept: undefined, packed: false, type: 'text/html', fresh: true },
  { path: 'sw.js', accept: 'gzip', packed: true, type: 'text/javascript', fresh: true },
  { path: 'sw.js', accept: 'identity', packed: false, type: 'text/javascript', fresh: true },
  { path: named('brindle.wasm'), accept: 'gzip, deflate, br', packed: true, type: 'application/wasm' },
  { path: named('brindle.wasm'), accept: 'br', packed: false, type: 'application/wasm' },
  { path: named('brindle.js'), accept: 'gzip;q=0, deflate', packed: false, type: 'text/javascript' },
  { path: named('brindle.css'), accept: 'identity, *;q=0.5', packed: true, type: 'text/css' },
  { path: named('plan.js'), accept: 'br;q=1.0, GZIP;q=0.8', packed: true, type: 'text/javascript' },
  { path: named('manifest.webmanifest'), accept: 'x-gzip', packed: true,
    type: 'application/manifest+json' },
  { path: named('icons/org.brindleproject.Brindle.svg'), accept: 'gzip', packed: true,
    type: 'image/svg+xml' },
  { path: named('fonts/LICENSE-LiberationSans.txt'), accept: 'deflate', packed: false,
    type: 'text/plain; charset=utf-8' },
  { path: named('fonts/LiberationSans-Regular-Shown.woff2'), accept: 'gzip', packed: false, type: 'font/woff2' },
  { path: named('icons/32x32/org.brindleproject.Brindle.png'), accept: 'gzip', packed: false,
    type: 'image/png' },
];

test('serves gzip siblings to clients that take them, with the policy and cache headers', async () => {
  const server = await startServer();
  // Every answer goes over the one connection, kept alive: each must say
  // where it ends.
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
  let answers = 0;
  const answered = async (url, headers) => {
    const response = await get(url, headers, agent);
    assert.equal(response.reused, answers++ > 0, `${url}: over the connection kept alive`);
    return response;
  };
  try {
    for (const c of requests) {
      const what = `${c.path || '/'} (Accept-Encoding: ${c.accept})`;
      const asked = c.accept === undefined ? {} : { 'accept-encoding': c.accept };
      const response = await answered(server.url + c.path, asked);
      const headers = response.headers;
      assert.equal(response.status, 200, what);
      assert.equal(headers['content-type'], c.type, what);
      assert.equal(headers['content-encoding'], c.packed ? 'gzip' : undefined, what);
      assert.match(headers.vary ?? '', /accept-encoding/i, what);
      assert.equal(Number(headers['content-length']), response.body.length, what);
      const plain = readFileSync(path.join(site, c.file ?? c.path));
      assert.deepEqual(c.packed ? gunzipSync(response.body) : response.body, plain, what);
      if (c.packed) assert.ok(response.body.length < plain.length, what);
      assert.equal(headers['content-security-policy'], kPolicy, what);
      if (c.fresh) {
        assert.equal(headers['cache-control'], 'no-cache', what);
      } else {
        assert.ok(Number(headers['cache-control']?.match(/max-age=(\d+)/)?.[1]) >= kYear, what);
        assert.match(headers['cache-control'], /\bpublic\b.*\bimmutable\b/, what);
      }
    }

    // Asked again as a browser revalidates a no-cache page: nothing to send.
    for (const accept of ['gzip', 'identity']) {
      const first = await answered(server.url, { 'accept-encoding': accept });
      const again = await answered(server.url, { 'accept-encoding': accept,
                                                 'if-modified-since': first.headers['last-modified'] });
      assert.equal(again.status, 304, accept);
      assert.equal(again.body.length, 0, accept);
      assert.equal(again.headers['cache-control'], 'no-cache', accept);
    }

    // A folder named without its slash is sent on to it.
    const folder = await answered(server.url + 'icons', {});
    assert.equal(folder.status, 301);
    assert.equal(folder.headers.location, '/icons/');

    // Last, since an error closes the connection.
    const missing = await answered(server.url + 'nothing.js', { 'accept-encoding': 'gzip' });
    assert.equal(missing.status, 404);
    assert.equal(missing.headers['cache-control'], 'no-cache', 'an error is not kept');
  } finally {
    agent.destroy();
    await server.stop();
  }
});

test('the page names the policy itself, keeps to it, and the tests hear of any breach', async () => {
  const html = readFileSync(path.join(site, 'index.html'), 'utf8');
  const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  assert.equal(meta?.[1], kPolicy, 'for a host that sends no header');
  assert.ok(html.indexOf(meta[0]) < html.search(/<(link|script)\b/), 'before anything it governs');
  assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>|\sstyle=/, 'no inline script or style');

  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const { page, problems } = await openPage(browser.context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.deepEqual(problems, [], 'the font, the manifest, the program and the worker load under it');

    // The eval runs from a timer: code that the test itself evaluates is let
    // through by the browser whatever the policy says.
    const refused = await page.evaluate(() => new Promise((resolve) => {
      const marked = document.createElement('p');
      marked.setAttribute('style', 'color: red');
      document.body.append(marked);
      const inline = document.createElement('script');
      inline.textContent = 'window.inlineRan = true;';
      document.body.append(inline);
      setTimeout(() => {
        let evaluated;
        try {
          evaluated = eval('"evaluated"');
        } catch (error) {
          evaluated = error.name;
        }
        resolve({ styled: getComputedStyle(marked).color === 'rgb(255, 0, 0)',
                  inlineRan: window.inlineRan === true, evaluated });
      });
    }));
    assert.deepEqual(refused, { styled: false, inlineRan: false, evaluated: 'EvalError' });
    const directives = () => ['style-src-attr', 'script-src-elem', 'script-src']
      .filter((d) => problems.some((p) => p.includes(`Content Security Policy: ${d} `)));
    for (let i = 0; i < 50 && directives().length < 3; ++i) await page.waitForTimeout(100);
    assert.deepEqual(directives(), ['style-src-attr', 'script-src-elem', 'script-src']);
  } finally {
    await browser.close();
    await server.stop();
  }
});

// The files other than the page are kept for a year under the same names, so
// a browser holds the last build's in its own cache: the next build's worker
// must still keep that build's files, and only those.
test('a new build reaches a browser that kept the last one, whole', async () => {
  const copy = mkdtempSync(path.join(tmpdir(), 'brindle-site-'));
  cpSync(site, copy, { recursive: true });
  const anHourAgo = Date.now() / 1000 - 3600;
  for (const file of filesIn(copy)) utimesSync(path.join(copy, file), anHourAgo, anHourAgo);
  const server = await startServer(copy);
  const browser = await launchBrowser();
  try {
    const { page, problems } = await openPage(browser.context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    const rewrite = (file, change) => {
      const text = change(readFileSync(path.join(copy, file), 'utf8'));
      writeFileSync(path.join(copy, file), text);
      writeFileSync(path.join(copy, file + '.gz'), gzipSync(text, { level: 9 }));
    };
    rewrite(named('plan.js'), (text) => text + '\n// the next build\n');
    rewrite('sw.js', (text) => text.replace(/const VERSION = '[^']*'/, "const VERSION = 'brindle-next'"));

    // Opening the page again looks for a new worker; it takes over once it has
    // kept every file.
    await page.reload();
    await windowShown(page);
    const kept = () => page.evaluate(() => caches.keys());
    for (let i = 0; i < 200 && (await kept()).join() !== 'brindle-next'; ++i) await page.waitForTimeout(100);
    assert.deepEqual(await kept(), ['brindle-next']);
    const plan = await page.evaluate(async (file) => (await caches.match(file)).text(), named('plan.js'));
    assert.ok(plan.endsWith('// the next build\n'), 'plan.js of the next build');
    await page.reload();
    await windowShown(page);
    assert.deepEqual(problems, []);
  } finally {
    await browser.close();
    await server.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});
