// A clip read in the browser (web/clip.js, through plan.js's readClip): the
// clips of tests/clip/fixtures handed to the page as the File a user would
// choose, each measured within 0.5 % of its size over the duration ffprobe
// gave as they were made, and each broken one refused in the words
// brindle-calc uses for it. The container library is no part of a first
// visit: it comes with the first clip, and the service worker keeps it then.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test, serveAndBrowse, openPage, brindleCalc, site } from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const fixtures = path.join(root, 'tests/clip/fixtures');
const shared = serveAndBrowse();

const kGood = [
  { file: 'h264.mp4', container: 'MPEG-4' },
  { file: 'h264.mkv', container: 'Matroska' },
  { file: 'h264.avi', container: 'AVI' },
  { file: 'h264.ts', container: 'MPEG-TS' },
  { file: 'with-sound.mp4', container: 'MPEG-4' },
];
const kFfprobeSeconds = 4.0;
const kBroken = ['empty.mp4', 'cut-in-half.mp4', 'picture.mp4', 'notes.mp4'];

// The site's name of a file, with its hash.
function served(plain) {
  const [stem, ext] = [plain.slice(0, plain.lastIndexOf('.')), plain.slice(plain.lastIndexOf('.'))];
  const name = readdirSync(site).find((f) => f.startsWith(stem + '.') && f.endsWith(ext) &&
                                             /^[^.]+\.[0-9a-f]{8}\.[a-z]+$/.test(f));
  assert.ok(name, `${plain} is in the site`);
  return name;
}

// What the page answers of a fixture, handed to it as a File of its bytes.
function readInPage(page, file) {
  const bytes = readFileSync(path.join(fixtures, file)).toString('base64');
  return page.evaluate(async ({ plan, file, bytes }) => {
    const data = Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0));
    const module = await import('./' + plan);
    return module.readClip(new File([data], file));
  }, { plan: served('plan.js'), file, bytes });
}

// brindle-calc's refusal of a clip, after its argument.
function calcRefusal(file) {
  const run = spawnSync(brindleCalc, ['MQ4', `--clip=1=${file}`], { cwd: fixtures, encoding: 'utf8' });
  assert.equal(run.status, 2, `${file}: ${run.stderr}`);
  return run.stderr.trim().replace(`brindle-calc: --clip 1=${file}: `, '');
}

test('the container library comes with the first clip, not with the page', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  const asked = [];
  page.on('request', (request) => asked.push(path.basename(new URL(request.url()).pathname)));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                    navigator.serviceWorker.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const library = [served('clip.js'), served('mediainfo.js'), served('MediaInfoModule.wasm')];
  const kept = () => page.evaluate(async () => {
    const names = [];
    for (const key of await caches.keys()) {
      for (const request of await (await caches.open(key)).keys()) {
        names.push(new URL(request.url).pathname.split('/').pop());
      }
    }
    return names;
  });
  assert.deepEqual(asked.filter((name) => library.includes(name)), [], 'nothing of it before');
  assert.deepEqual((await kept()).filter((name) => library.includes(name)), [],
                   'the worker does not keep it as it installs');

  const answer = await readInPage(page, 'h264.mp4');
  assert.equal(answer.container, 'MPEG-4', JSON.stringify(answer));
  assert.deepEqual(library.filter((name) => !asked.includes(name)), [], 'all of it with the clip');
  // The worker keeps each file of it once it has come through.
  await page.waitForFunction(async (names) => {
    const all = [];
    for (const key of await caches.keys()) {
      for (const request of await (await caches.open(key)).keys()) {
        all.push(new URL(request.url).pathname.split('/').pop());
      }
    }
    return names.every((name) => all.includes(name));
  }, library, { timeout: 10000 });
  assert.deepEqual(problems, []);
  await page.close();
});

test('each clip is measured from its size and its container\'s duration', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  for (const good of kGood) {
    const answer = await readInPage(page, good.file);
    const bytes = readFileSync(path.join(fixtures, good.file)).length;
    assert.equal(answer.refusal, undefined, `${good.file}: ${answer.refusal}`);
    assert.equal(answer.bytes, bytes, good.file);
    assert.equal(answer.hasVideo, true, good.file);
    assert.equal(answer.container, good.container, good.file);
    const expected = bytes * 8 / kFfprobeSeconds;
    const measured = bytes * 8 / answer.seconds;
    assert.ok(Math.abs(measured - expected) <= expected * 0.005,
              `${good.file}: ${answer.seconds} s gives ${measured} bit/s, not ${expected}`);
  }
  assert.deepEqual(problems, []);
  await page.close();
});

test('a broken clip is refused in the words brindle-calc uses', async () => {
  const { page, problems } = await openPage(shared.browser.context, shared.server.url);
  for (const file of kBroken) {
    const answer = await readInPage(page, file);
    assert.deepEqual(answer, { refusal: calcRefusal(file) }, file);
  }
  assert.deepEqual(problems, []);
  await page.close();
});
