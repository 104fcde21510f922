// The program waits for the browser in two imports, its stack suspended by
// Asyncify, and only the functions the build names for it (app/web/ and
// framework/web/CMakeLists.txt) and those that reach the imports by direct
// calls are made to be suspended. These tests run the program linked with
// Binaryen's checks of that list (brindle-asyncify-check.wasm, in place of
// brindle.wasm in a copy of the site), in which a wait with any other function
// on the stack traps at once. Every path to a wait is taken, and every action
// a user can take on every tab, so that a path the list misses, a new one
// included, fails here and not in a user's page.

import assert from 'node:assert/strict';
import {
  cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { before, after } from 'node:test';
import {
  test, site, wasmBuild, startServer, launchBrowser, openPage, domState, calcReplay,
  stateOf, performAsUser, reopenedBy, kTabCount,
} from './support.mjs';

const programs = path.join(wasmBuild, 'app/web');
const checked = path.join(programs, 'brindle-asyncify-check');

// The site with the checked program in place of brindle.wasm, under its name.
function checkedSite() {
  if (!existsSync(checked + '.wasm')) {
    throw new Error(`no ${checked}.wasm: build the web face with "cmake --build --preset web"`);
  }
  const folder = mkdtempSync(path.join(tmpdir(), 'brindle-asyncify-'));
  cpSync(site, folder, { recursive: true });
  const wasm = readdirSync(folder).find((f) => /^brindle\.[0-9a-f]{8}\.wasm$/.test(f));
  const code = readFileSync(checked + '.wasm');
  writeFileSync(path.join(folder, wasm), code);
  writeFileSync(path.join(folder, wasm + '.gz'), gzipSync(code, { level: 9 }));
  return folder;
}

const shared = {};
before(async () => {
  shared.folder = checkedSite();
  shared.server = await startServer(shared.folder);
  shared.browser = await launchBrowser();
  // A trap ends the program, and whatever a test waits for then never comes:
  // the test fails at once instead, with the page's error.
  shared.browser.context.on('page', (page) => {
    page.on('pageerror', (error) => {
      shared.trapped?.(new Error(`the program stopped: ${error.stack ?? error.message}`));
    });
  });
});
after(async () => {
  await shared.browser?.close();
  await shared.server?.stop();
  if (shared.folder) rmSync(shared.folder, { recursive: true, force: true });
});

// A test of paths to a wait, in pages of the checked program it opens with
// `open(url)`: failed as soon as one of them reports an error, and when any
// reported a problem once it is done.
function pathTest(name, fn) {
  test(name, async () => {
    const opened = [];
    const trapped = new Promise((_, reject) => { shared.trapped = reject; });
    const open = async (url) => {
      const one = await Promise.race([openPage(shared.browser.context, url), trapped]);
      opened.push(one);
      return one.page;
    };
    try {
      await Promise.race([fn(open), trapped]);
      for (const { page, problems } of opened) assert.deepEqual(problems, [], page.url());
    } finally {
      shared.trapped = undefined;
      for (const { page } of opened) await page.close();
    }
  });
}

const about = (page) => page.locator('[role="dialog"]');

async function openAbout(page, how) {
  if (how === 'link') {
    await page.locator('#window-commands button').click();
  } else {
    await page.locator('.dialog.main').click({ button: 'right', position: { x: 420, y: 260 } });
    await page.getByRole('menuitem').click();
  }
  await about(page).waitFor();
}

test('the checked program runs under brindle.js as the build wrote it', () => {
  const glue = readFileSync(path.join(programs, 'brindle.js'), 'utf8');
  const checkedGlue = readFileSync(checked + '.js', 'utf8');
  assert.equal(checkedGlue.replaceAll('brindle-asyncify-check.wasm', 'brindle.wasm'), glue,
               'the same imports, exports and runtime, so that it can take brindle.wasm\'s place');
  assert.notDeepEqual(readFileSync(checked + '.wasm'),
                      readFileSync(path.join(programs, 'brindle.wasm')));
});

pathTest('start-up, in steps over the picture, and a link replayed with refused actions',
         async (open) => {
  const plain = await open(shared.server.url);
  assert.deepEqual(await domState(plain), stateOf(calcReplay([])[0]));

  const lines = ['tab 2', 'select 1082 2', 'click 1098', 'click 1086', 'select 1004 3', 'tab 9',
                 'click 1005'];
  const fragment = lines.map((l) => l.replaceAll(' ', '.')).join(',');
  const page = await open(`${shared.server.url}#${fragment}`);
  assert.deepEqual(await domState(page), stateOf(calcReplay(lines).at(-1)));
  assert.ok(await page.locator('#notice').isVisible(), 'the refused actions are named');
});

pathTest('the About box opens and closes every way, and waits while the address changes',
         async (open) => {
  const page = await open(`${shared.server.url}#tab.2`);
  // Its OK button, Escape, its close box, and Enter where no button has the
  // focus (which the box's default button takes).
  const closings = [
    ['link', () => about(page).getByRole('button', { name: 'OK' }).click()],
    ['menu', () => page.keyboard.press('Escape')],
    ['link', () => about(page).getByRole('button', { name: 'Close' }).click()],
    ['menu', () => about(page).locator('.static').first().dispatchEvent('keydown', { key: 'Enter' })],
  ];
  for (const [how, close] of closings) {
    await openAbout(page, how);
    await close();
    await about(page).waitFor({ state: 'detached' });
    assert.equal(await performAsUser(page, 'click 1005'), null, `the main loop runs on (${how})`);
  }

  // The address changed while the box is open ends the main window, which is
  // made again from it once the box has closed.
  await openAbout(page, 'link');
  await page.evaluate(() => { location.hash = '#tab.3,click.1005'; });
  await page.waitForFunction(() => location.hash === '#tab.3,click.1005');
  await reopenedBy(page, () => about(page).getByRole('button', { name: 'OK' }).click());
  assert.deepEqual(await domState(page), stateOf(calcReplay(['tab 3', 'click 1005']).at(-1)));
});

pathTest('the window made again in place: the site\'s Open, Back, a link followed', async (open) => {
  const page = await open(`${shared.server.url}#tab.4`);
  await page.locator('#site-add').click();
  await page.locator('#site-table tbody tr[data-recorder]').waitFor();
  const withSite = page.url();
  await reopenedBy(page, () => {
    return page.locator('#site-table tbody tr').nth(0).getByRole('button', { name: /Open/ }).click();
  });
  assert.notEqual(page.url(), withSite);
  await reopenedBy(page, () => page.goBack());
  assert.equal(page.url(), withSite);
  await reopenedBy(page, () => page.evaluate(() => { location.hash = '#tab.1,click.1005'; }));
  assert.deepEqual(await domState(page), stateOf(calcReplay(['tab 1', 'click 1005']).at(-1)));
});

// Each list's every entry, each box clicked on and off and each button, on
// the page on view and the main window (all but Close), as the view hears a
// user's choice; the program has answered each before the next is made.
function everyAction() {
  const shown = (el) => el.getClientRects().length > 0 && !el.disabled;
  const ids = [...document.querySelectorAll('.dialog.main [data-id]')]
    .filter((el) => el.matches('select, button, input[type="checkbox"]') && el.dataset.id !== '1')
    .map((el) => el.dataset.id);
  let taken = 0;
  for (const id of ids) {
    const find = () => [...document.querySelectorAll(`.dialog.main [data-id="${id}"]`)].find(shown);
    const el = find();
    if (!el) continue;
    if (el instanceof HTMLSelectElement) {
      for (let i = 0; i < el.options.length; ++i) {
        const list = find();
        if (!list) break;
        list.selectedIndex = i;
        list.dispatchEvent(new Event('change'));
        ++taken;
      }
    } else {
      for (let i = 0; i < (el.type === 'checkbox' ? 2 : 1); ++i) {
        find()?.click();
        ++taken;
      }
    }
  }
  return taken;
}

pathTest('every action a user can take on every tab, and the link that replays them',
         async (open) => {
  const page = await open(shared.server.url);
  for (let tab = 0; tab < kTabCount; ++tab) {
    assert.equal(await performAsUser(page, `tab ${tab}`), null);
    assert.ok(await page.evaluate(everyAction) > 0, `tab ${tab}`);
  }
  await page.keyboard.press('Escape');
  const state = await domState(page);

  const replayed = await open(page.url());
  assert.deepEqual(await domState(replayed), state);
});

// The main loop ends on its Close button, on Enter (the default button), and
// in a link's replay, before it has waited at all.
pathTest('the window closed by its Close button, by Enter and by a link that closes it',
         async (open) => {
  const closings = [
    ['#tab.1', (page) => page.locator('[data-id="1"]').click()],
    ['#tab.3', (page) => page.locator('[data-id="1003"]').dispatchEvent('keydown', { key: 'Enter' })],
  ];
  for (const [fragment, close] of closings) {
    const page = await open(shared.server.url + fragment);
    await close(page);
    await page.locator('#closed').waitFor();
    assert.equal(new URL(page.url()).hash, fragment);

    // Closed, the page loads the next address it is given.
    await Promise.all([page.waitForEvent('load'),
                       page.evaluate(() => { location.hash = '#tab.2,click.1'; })]);
    await page.locator('#closed').waitFor();
    assert.equal(new URL(page.url()).hash, '#tab.2');
  }
});
